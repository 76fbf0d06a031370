#pragma once
#include "ExamCardService.h"
#include "Form.h"

class Dataset;
class Tfrmkartumahasiswa;

// Selection window of the semester exam card: programme, student,
// semester and academic year.
class Tfrmmenucetakkartu : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmenucetakkartu(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckteknik;
    QCheckBox* ckmanajemen;
    QComboBox* ednim;
    QComboBox* cbsemester2;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;
    // "Cetak Massal": the exam cards of every student of an intake or
    // programme for the semester and year typed here (BatchPrint).
    QPushButton* btncetakmassal;
    QLineEdit* edsks;   // total credits handed to the card

    // The student list's own query (never a shared dataset's leftover rows).
    Dataset* Qdaftarmhs;
    Tfrmkartumahasiswa* frmkartumahasiswa = nullptr;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckteknikClick();
    void ckmanajemenClick();
    void cbsemester2Change();
    void edtahun1Change();
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void btncetakmassalClick();

private:
    void openCardQuery(const QString& nim, bool withSemester);
    // Reads the student's plan of the semester and hands its credits to the
    // card; false when the student has no plan row in the semester.
    bool PrepareCard(const QString& nim);

    ExamCard m_card;   // the card last read
};
