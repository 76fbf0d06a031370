#pragma once
#include "Condition.h"
#include "Form.h"

#include <QString>

class Dataset;
class Report;
struct ReportRows;
class Tfrmabsen;

// Selection window of the class attendance lists: a regular-semester list
// (regular, employee, evening or special class) or a short-semester list
// of one course in one academic year.
class Tfrmmenuabsensi : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmenuabsensi(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckabnormal;
    QCheckBox* ckabsp;
    QPushButton* xpButton1;
    QPushButton* xpButton2;

    // regular semester
    QGroupBox* boxnormal;
    QCheckBox* ckreguler;
    QCheckBox* ckkaryawan;
    QCheckBox* ckmalam;
    QCheckBox* ckkhusus;
    QCheckBox* ckmanejemen;
    QCheckBox* ckteknik;
    QCheckBox* cknormal;
    QCheckBox* cktransisi;
    QGroupBox* boxsemester;
    QComboBox* cbsemester;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbmatakuliah;

    // short semester
    QGroupBox* boxsp;
    QCheckBox* ckmi;
    QCheckBox* ckti;
    QCheckBox* ckreg;
    QCheckBox* ckkar;
    QCheckBox* cksore;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QComboBox* cbmtkuliah;

    // The report form of the last preview (a new one per preview, owned by this window).
    Tfrmabsen* frmabsen = nullptr;

    // The chosen programme and class: kept for the rest of the run, also
    // when the window is opened again.
    static QString jurusan;
    static QString kelas;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckabnormalClick();
    void ckabspClick();
    void ckregulerClick();
    void ckkaryawanClick();
    void ckmalamClick();
    void ckkhususClick();
    void ckmanejemenClick();
    void ckteknikClick();
    void cknormalClick();
    void cktransisiClick();
    void edth1Change();
    void ckmiClick();
    void cktiClick();
    void ckregClick();
    void ckkarClick();
    void cksoreClick();
    void edtahun1Change();
    void xpButton1Click();
    void xpButton2Click();

private:
    QGroupBox* MakeNormalBox();
    QGroupBox* MakeSpBox();
    void ConnectHandlers();
    void tickOnly(QCheckBox* box, std::initializer_list<QCheckBox*> others);
    void refillNormalCourses();
    void refillSpCourses(int catalogue, const QString& programme);
    void previewNormal();
    void previewSp();
    // Shows a new report form's report, chosen by its number (1 to 5), over
    // the students of the list.
    void previewReport(int number, const ReportRows& students);
};
