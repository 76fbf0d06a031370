#pragma once
#include "RegisterForm.h"

#include <QDateEdit>
#include <QPlainTextEdit>

// The decree register: the college's decrees kept in tb_SK.
class Tfrmsk : public RegisterForm {
    Q_OBJECT
public:
    explicit Tfrmsk(QWidget* parent = nullptr);

    QLineEdit* edno;
    QPlainTextEdit* edtentang;
    QDateEdit* tglsk;

public slots:
    void tglskKeyPress(QChar& Key);
    void edcarinamaChange();

protected:
    void RecordShown() override;
};
