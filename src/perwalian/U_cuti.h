#pragma once
#include "RecordForm.h"

#include <QComboBox>

class DBGrid;

// Study leave: records a student's leave in cuti and marks the student "Cuti".
class Tfrmcuti : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmcuti(QWidget* parent = nullptr);

    QComboBox* cbnim;
    QLineEdit* ednama;
    QLineEdit* edtgl;
    QComboBox* cbsemester;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QLineEdit* edangkatan;
    DBGrid* DBGrid2;

    // The NIM of the chosen student (the text before the separator).
    QString chosenNim() const { return m_nim; }

public slots:
    void FormActivate() override;
    void FormClose() override;
    void cbnimClick();
    void cbnimChange();
    void cbsemesterChange();
    void cbsemesterKeyPress(QChar& Key);
    void edth1Change();
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid2CellClick();

private:
    void chooseStudent();
    void AppendLeave();
    void UpdateLeave();
    void ShowLeave();
    void ClearLeaveFields();
    void StartNewEntry();
    void SetBrowseButtons() { SetSelectedState(); }
    void SetEntryButtons() { SetNewState(); }
    // Puts the leave dataset back on the row picked in the grid; false when none is.
    bool backOnPickedRow();
    QString m_nim;
    int m_picked = -1;
};
