#pragma once
#include "Form.h"

#include <QString>

class Report;
class ReportBand;
class ReportElement;

// Graduation statement letter for a student with a final-project record:
// programme and level, examination day and date, IPK and predicate (as the
// transcript forms them), project title, letter number and date.
class Tfrmketeranganlulus : public TForm {
    Q_OBJECT
public:
    explicit Tfrmketeranganlulus(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckmi;
    QCheckBox* ckti;
    QLineEdit* ednosurat;
    QPushButton* BitBtn1;
    QComboBox* cbnim;
    QDateEdit* edtglcetak;
    QPushButton* xpBitBtn2;
    QPushButton* xpBitBtn3;

    Report* QuickRep1;
    ReportBand* DetailBand1;
    ReportElement* lbnomor;
    ReportElement* lbnama;
    ReportElement* lbnim;
    ReportElement* lbjenjang;
    ReportElement* lbjurusan;
    ReportElement* lbtanggal;
    ReportElement* lbipk;
    ReportElement* lbyudisium;
    ReportElement* lbjudul;
    ReportElement* lbtglcetak;

    // Values of the letter being printed (set by "Cetak", copied by the preparation step).
    struct Values {
        QString nama, nim, jenjang, jurusan, tanggal, ipk, yudisium, judul, nomor, tglcetak;
    } values;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckmiClick();
    void cktiClick();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void QuickRep1BeforePrint();

private:
    void buildLetter();
};
