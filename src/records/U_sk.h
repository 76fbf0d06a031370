#pragma once
#include "RecordForm.h"
#include "RecordBinder.h"

#include <QDateEdit>
#include <QPlainTextEdit>

class DBGrid;

// The decree register: the college's decrees kept in tb_SK.
class Tfrmsk : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmsk(QWidget* parent = nullptr);

    QLineEdit* edno;
    QPlainTextEdit* edtentang;
    QDateEdit* tglsk;
    DBGrid* DBGrid1;

    QString shownKey() const { return m_fields.shownKey(); }

public slots:
    void FormActivate() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void tglskKeyPress(QChar& Key);
    void edcarinamaChange();
    void DBGrid1CellClick();

private:
    bool Complete();
    void SaveDecree();
    void Clear();
    RecordBinder m_fields;   // the decree's fields, and the decree shown
};
