#pragma once
#include "Form.h"
#include "GradeListService.h"

class Report;
class ReportElement;

// Grade list per course: one course of one programme and one academic year;
// "Cetak" reads every student's final grade of that course and year and
// previews the list ("DAFTAR NILAI UAS") that the window holds.
class Tfrmnilaiall : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnilaiall(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckteknik;
    QCheckBox* ckmanajemen;
    QComboBox* cbmatakuliah;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QPushButton* xpButton1;
    QPushButton* xpButton2;

    // The list's template.
    Report* QuickRep2;
    ReportElement* lbkode;
    ReportElement* lbtahun;
    ReportElement* lbmatakuliah;
    ReportElement* lbsemester;
    ReportElement* lbdosen;
    ReportElement* lbsks;
    ReportElement* lbdosen2;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckteknikClick();
    void ckmanajemenClick();
    void edth1Change();
    void xpButton1Click();
    void xpButton2Click();
    void QuickRep2BeforePrint();

private:
    void buildReport();
    void FillCourses(const QString& jurusan);
    QString courseCode() const;

    GradeList m_list;   // the list of the last "Cetak" (GradeListService)
};
