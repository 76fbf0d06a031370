#pragma once
#include "Form.h"
#include "ShortExamCardService.h"
#include "U_kartumahasiswa.h"

class Dataset;
class Report;
class ReportElement;

// The short-semester exam card: one window that is both the selection
// panel (programme, student, academic year) and the card's report.
class Tfrmkartusp : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkartusp(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckteknik;
    QCheckBox* ckmanajemen;
    QComboBox* ednim;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;

    Report* QuickRep1;
    ReportElement* lbsks;
    Dataset* Qdaftarmhs;   // the student list's own query

    // The total credits of the last preview (sum of the printed rows).
    double totalSks = 0;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckteknikClick();
    void ckmanajemenClick();
    void edtahun1Change();
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void QuickRep1BeforePrint();

private:
    ExamCardLayout m_card;
    ShortExamCard m_data;   // the card of the last preview (ShortExamCardService)
};
