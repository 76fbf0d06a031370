#pragma once
#include "Form.h"

#include <QString>

class TfrmlapTA;

// Selection window of the final-project report: programme and academic year.
class Tfrmmenulapta : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmenulapta(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckteknik;
    QCheckBox* ckmanajemen;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;

    // The chosen programme name (empty until a box is checked).
    QString jurusan;

    TfrmlapTA* frmlapTA = nullptr;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckteknikClick();
    void ckmanajemenClick();
    void edtahun1Change();
    void xpBitBtn1Click();
    void xpBitBtn3Click();
};
