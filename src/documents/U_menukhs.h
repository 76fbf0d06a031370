#pragma once
#include "Condition.h"
#include "Form.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tfrmcetakkhs;

// ---- grade points, shared by the study result card and the transcript

// Weight of a grade letter (exact, case-sensitive): A 4, B 3, C 2, D 1, anything else 0.
int GradeWeight(const QString& nilai);

// Sums over grade rows: weight points, credits of graded rows, all credits.
struct GradeSums {
    double points = 0;
    double graded = 0;
    double credits = 0;
    int rows = 0;
    // Adds one row; an empty grade counts in the credits only. A course
    // missing from the catalogue has no credits and adds 0.
    void add(const QString& nilai, double sks);
};

// points / graded rounded to two decimals, halves upward (3.125 -> 3.13).
// graded must not be 0.
double RoundedGpa(double points, double graded);

// A number in general (shortest) decimal form with the workstation's decimal
// separator: 3.5 -> "3,5" under Indonesian settings, 3.0 -> "3".
QString GeneralNumber(double value);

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
    // Key filters (src/master/KeyFilters.h): a key set to QChar() is dropped.
    void ednimKeyPress(QChar& Key);
    void cbsemester2KeyPress(QChar& Key);
    void edtahun1KeyPress(QChar& Key);
    void xpBitBtn1Click();
    void xpBitBtn3Click();

private:
    void OpenGradeQuery(const Condition& filter);
    Condition semesterFilter() const;
    Condition studentFilter() const;
    // False when the semester has no graded row (no average can be computed).
    bool ComputeSemesterGpa();
    void ComputeCumulativeGpa();
    void CountPrint();
};
