#pragma once
#include "RecordForm.h"
#include "RecordBinder.h"

#include <QDateEdit>
#include <QPlainTextEdit>

class DBGrid;

// The partnership register: agreements of cooperation kept in tb_kerjasama.
class Tfrmkerjasama : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmkerjasama(QWidget* parent = nullptr);

    QLineEdit* edno;
    QLineEdit* edinstansi;
    QPlainTextEdit* edkegiatan;
    QDateEdit* tglwaku;
    QPlainTextEdit* edmanfaat;
    QCheckBox* ckdalam;
    QCheckBox* ckluar;
    QCheckBox* cknama;
    DBGrid* DBGrid1;

    QString shownKey() const { return m_fields.shownKey(); }

public slots:
    void FormActivate() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid1CellClick();
    void ckdalamClick();
    void ckluarClick();

private:
    void Clear();
    void Save(bool edited);
    RecordBinder m_fields;   // the agreement's fields, and the agreement shown
};
