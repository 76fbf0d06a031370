/*
 * Declares the staff window, a RecordForm whose public widget pointers are filled by the make*
 * helpers in the constructor. Its slots handle the buttons, grid clicks, tick boxes and search.
 * One RecordBinder, m_fields, ties the fields to pegawai and remembers the employee last shown,
 * which Edit, Delete and shownNik rely on.
 */
#pragma once
#include "RecordForm.h"
#include "RecordBinder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>

class DBGrid;

// The staff window: keeps the table pegawai through the shared dataset Qpegawai.
class Tfrmpegawai : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmpegawai(QWidget* parent = nullptr);

    QLineEdit* ednik;
    QLineEdit* ednama;
    QLineEdit* edtempat;
    QDateEdit* edtgl;
    QCheckBox* cklaki;
    QCheckBox* ckperempuan;
    QPlainTextEdit* edalamat;
    QLineEdit* edtelepon;
    QComboBox* edpendidikanawal;
    QComboBox* edpendidikanakhir;
    QComboBox* edgolonganawal;
    QComboBox* edgolonganakhir;
    QLineEdit* edstrukawal;
    QLineEdit* edstrukakhir;
    QLineEdit* edfungawal;
    QLineEdit* edfungakhir;
    QDateEdit* edtmt;
    QLineEdit* ednosk;
    QComboBox* cbstatus;
    QCheckBox* ckaktif;
    QCheckBox* cklulus;
    QCheckBox* ckcuti;
    // btnsave to btnclose alias xpBitBtn1 to xpBitBtn5 as made by makeButtons; they are not
    // separate buttons.
    QPushButton* btnsave;
    QPushButton* btnedit;
    QPushButton* btncancel;
    QPushButton* btndelete;
    QPushButton* btnclose;
    // The photo buttons, both disabled by makeSearchAndPhoto.
    QPushButton* xpBitBtn6;
    QPushButton* xpBitBtn7;
    DBGrid* DBGrid1;
    // The search criteria, NIK and name; ticking one unticks the other through their slots.
    QCheckBox* xpCheckBox1;
    QCheckBox* xpCheckBox2;

    // The staff number of the employee last shown (empty when none is).
    QString shownNik() const { return m_fields.shownKey(); }

public slots:
    void FormActivate() override;
    void btnsaveClick();
    void btneditClick();
    void btncancelClick();
    void btndeleteClick();
    void btncloseClick();
    void DBGrid1CellClick();
    void cklakiClick();
    void ckperempuanClick();
    void ckaktifClick();
    void cklulusClick();
    void ckcutiClick();
    void xpCheckBox1Click();
    void xpCheckBox2Click();
    void edcarinamaChange();

private:
    QWidget* makePersonalData();
    QWidget* makeEmploymentData();
    QWidget* makeSearchAndPhoto();
    void makeButtonsAndGrid(QVBoxLayout* top);
    // With edited true the shown employee is updated; with false a new employee is inserted.
    void SaveEmployee(bool edited);
    void ShowEmployee();
    void ClearEmployeeFields();
    RecordBinder m_fields;   // the employee's fields, and the employee shown
};
