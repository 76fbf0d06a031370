#pragma once
#include "RecordForm.h"
#include "RecordBinder.h"

#include <QComboBox>
#include <QPlainTextEdit>

class DBGrid;

// The graduate window: keeps the table alumni, one row per graduated student.
class Tfrmalumni : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmalumni(QWidget* parent = nullptr);

    QCheckBox* ckti;
    QCheckBox* ckmi;
    QComboBox* cbnim;
    QLineEdit* ednama;
    QPlainTextEdit* edalamatmhs;
    QLineEdit* edtahun;
    QLineEdit* edpekerjaan;
    QLineEdit* edjabatan;
    QLineEdit* edinstansi;
    QPlainTextEdit* edalamatinstansi;
    QCheckBox* cknim;
    QCheckBox* cknama;
    DBGrid* DBGrid1;

    // The programme stored with a graduate: set by ticking a programme box or
    // showing a graduate; it lasts for the whole run, across openings.
    static QString currentProgramme();
    static void setCurrentProgramme(const QString& programme);
    QString shownNim() const { return m_fields.shownKey(); }

public slots:
    void FormActivate() override;
    void FormClose() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid1CellClick();
    void cktiClick();
    void ckmiClick();
    void cbnimKeyPress(QChar& Key);
    void cknimClick();
    void cknamaClick();
    void edcarinamaChange();

private:
    QString ReadStudentNumber() const;
    void SaveNewGraduate();
    void SaveEditedGraduate();
    void ShowGraduate();
    void ClearGraduateFields();
    void FillStudentNumbers(const QString& programme);
    void declareFields();
    bool FindTypedStudent();
    QString m_nim;   // the student number written: the typed student's, as the student table holds it
    RecordBinder m_fields;   // the graduate's fields, and the graduate shown
};
