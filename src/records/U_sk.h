#pragma once
#include "RecordForm.h"
#include "ShownRow.h"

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

    QString shownKey() const { return m_shownKey; }

public slots:
    void FormActivate() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void xpBitBtn5Click();
    void tglskKeyPress(QChar& Key);
    void edcarinamaChange();
    void DBGrid1CellClick();

private:
    bool Complete();
    void SaveDecree();
    void Clear();
    QString m_shownKey;
    ShownRow m_shown;   // the row in the fields, as shown
};
