#pragma once
#include "Condition.h"
#include "Form.h"
#include "Grades.h"
#include "StudyCardService.h"

#include <QString>

class Tfrmcetakkhs;

// Selection window of the study result card (KHS): student number, semester
// and academic year; computes the semester and cumulative grade-point
// averages, counts the request and previews the card.
class Tfrmmenukhs : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmenukhs(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QLineEdit* ednim;
    QComboBox* cbsemester2;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;
    // "Cetak Massal": the cards of every student of an intake or programme
    // for the semester and year typed here (BatchPrint).
    QPushButton* btncetakmassal;
    // Holders of the computed values that the report copies.
    QLineEdit* edip;
    QLineEdit* edipk;
    QLineEdit* edjmlsks;
    QLineEdit* edjmlmatakuliah;
    QLineEdit* edsks;

    // The report form of the last preview (each preview makes a new one, owned by this window).
    Tfrmcetakkhs* frmcetakkhs = nullptr;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void edtahun1Change();
    void cbsemester2Change();
    // Key filters (src/widgets/KeyFilters.h): a key set to QChar() is dropped.
    void ednimKeyPress(QChar& Key);
    void cbsemester2KeyPress(QChar& Key);
    void edtahun1KeyPress(QChar& Key);
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void btncetakmassalClick();

private:
    void OpenGradeQuery(const Condition& filter);
    Condition studentFilter() const;
    void CountPrint();
    // What a preview computes for the typed student, without the message
    // boxes; false when the semester has no graded row.
    bool PrepareCard();

    StudyCard m_card;   // the card last computed
};
