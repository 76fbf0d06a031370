#pragma once
#include <QDate>
#include <QString>

// Grade arithmetic of the study result card, the transcript, the ministry
// grade-point list and the graduation letter: one place, exact.
//
// Credits (SKS) may carry a fraction; sums are kept in thousandths of a
// credit as integers, so the averages are exact quotients and a value
// halfway between two hundredths always rounds up (3.125 -> 3.13), which
// binary floating point gets wrong for values such as 2.675.

// Weight of a grade letter (exact, case-sensitive): A 4, B 3, C 2, D 1, anything else 0.
int GradeWeight(const QString& nilai);

// Credits as whole thousandths (2.5 -> 2500), rounded to the nearest.
qint64 CreditThousandths(double sks);

// Sums over grade rows: weight points, credits of graded rows, all credits.
struct GradeSums {
    qint64 pointsK = 0;   // weight points, thousandths
    qint64 gradedK = 0;   // credits of rows with a grade, thousandths
    qint64 creditsK = 0;   // credits of every row, thousandths
    int rows = 0;
    // Adds one row; an empty grade counts in the credits only. A course
    // missing from the catalogue has no credits and adds 0.
    void add(const QString& nilai, double sks);
    double points() const { return pointsK / 1000.0; }
    double graded() const { return gradedK / 1000.0; }
    double credits() const { return creditsK / 1000.0; }
    // The average in hundredths, halves upward; 0 when nothing is graded or
    // the points are 0.
    qint64 gpaHundredths() const;
    double gpa() const { return gpaHundredths() / 100.0; }
};

// numerator / denominator in hundredths, halves upward (both >= 0, denominator > 0).
qint64 RoundedHundredths(qint64 numerator, qint64 denominator);
// points / graded rounded to two decimals, halves upward (3.125 -> 3.13).
// graded must not be 0.
double RoundedGpa(double points, double graded);

// "3.13": two decimals and a decimal point.
QString GpaText(qint64 hundredths);
// The transcript's form: two decimals, a decimal point, right-aligned in five
// characters (" 3.13", "10.00").
QString GpaField(qint64 hundredths);

// The graduation predicate from the rounded average: 3.75 or more "Cum Laude",
// from 3.5 "Sangat Memuaskan", from 2.75 "Memuaskan", below that "-".
QString GraduationPredicate(qint64 hundredths);

// A number in general (shortest) decimal form with the workstation's decimal
// separator: 3.5 -> "3,5" under Indonesian settings, 3.0 -> "3".
QString GeneralNumber(double value);

// ---- names in words, from fixed tables (never the machine's locale)
// 1..12 -> "Januari" .. "Desember" ("Nopember" for 11); empty outside.
QString IndonesianMonth(int month);
// 1..12 -> "January" .. "December".
QString EnglishMonth(int month);
// Qt's day of week 1 (Monday) .. 7 (Sunday) -> "Senin" .. "Minggu".
QString IndonesianDay(int dayOfWeek);
// "5 Maret 2012"; empty for an invalid date.
QString IndonesianDate(const QDate& d);
// "Senin, 05/03/2012" (day name, day/month/year); empty for an invalid date.
QString IndonesianDayDate(const QDate& d);
