/*
 * Declares the partnership window on RegisterForm: public pointers to the agreement's fields, the
 * two scope boxes whose slots keep them paired, and the institution search box, which the
 * constructor disables.
 */
#pragma once
#include "RegisterForm.h"

#include <QDateEdit>
#include <QPlainTextEdit>

// The partnership register: agreements of cooperation kept in tb_kerjasama.
class Tfrmkerjasama : public RegisterForm {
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

public slots:
    void ckdalamClick();
    void ckluarClick();
};
