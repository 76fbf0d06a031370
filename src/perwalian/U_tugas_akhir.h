#pragma once
#include "RecordForm.h"
#include "RecordBinder.h"

#include <QComboBox>

class DBGrid;

// Final project records: one record per student in tugas_akhir (titles of
// the final project and of the internship report, grade, graduation date,
// academic year and programme).
class Tfrmtugasakhir : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmtugasakhir(QWidget* parent = nullptr);

    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbjurusan;
    QComboBox* cbnim;
    QPlainTextEdit* edjudulta;
    QPlainTextEdit* edjudulkp;
    QLineEdit* ednilai;
    QDateEdit* edtanggal;
    QGroupBox* gbcari;
    QLineEdit* edcari;
    DBGrid* DBGrid1;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void edth1Change();
    void ednilaiKeyPress(QChar& Key);
    void edcariChange();
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid1CellClick();

private:
    void declareFields();
    void AppendProject();
    void UpdateProject();
    void ShowProject();
    void ClearProjectFields();
    void StartNewEntry();
    void fitColumns();
    void SetEntryButtons() { SetNewState(); }
    void SetBrowseButtons() { SetSelectedState(); }
    RecordBinder m_fields;   // the record's fields, and the record shown
};
