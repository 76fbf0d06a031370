/*
 * Grade arithmetic and date wording for the reports. CreditThousandths turns credits into integer
 * thousandths, GradeSums sums points and credits in that form, and RoundedHundredths turns a ratio
 * into hundredths with halves rounded up; GpaText, GpaField and GraduationPredicate work from
 * those hundredths.
 */
#include "Grades.h"

#include <QLocale>
#include <cmath>

int GradeWeight(const QString& nilai)
{
    // Exactly "A", "B", "C" or "D" (asked for every grade row of the college).
    if (nilai.size() != 1)
        return 0;
    switch (nilai.front().unicode()) {
    case 'A':
        return 4;
    case 'B':
        return 3;
    case 'C':
        return 2;
    case 'D':
        return 1;
    default:
        return 0;
    }
}

qint64 CreditThousandths(double sks)
{
    if (!std::isfinite(sks))
        return 0;
    // llround rounds halves away from zero: 2.5 gives 2500, 0.0004 gives 0; NaN and infinities
    // count as 0.
    return std::llround(sks * 1000.0);
}

void GradeSums::add(const QString& nilai, double sks)
{
    ++rows;
    const qint64 k = CreditThousandths(sks);
    // A letter outside A to D, such as "E", still counts its credits as graded with 0 points,
    // lowering the average.
    if (!nilai.isEmpty()) {
        pointsK += GradeWeight(nilai) * k;
        gradedK += k;
    }
    creditsK += k;
}

qint64 GradeSums::gpaHundredths() const
{
    if (pointsK == 0 || gradedK <= 0)
        return 0;
    // Example: A on 3 credits and B on 2 give pointsK 4·3000 + 3·2000 = 18000 and gradedK 5000, so
    // 360, that is 3.60.
    return RoundedHundredths(pointsK, gradedK);
}

qint64 RoundedHundredths(qint64 numerator, qint64 denominator)
{
    if (denominator <= 0)
        return 0;
    const bool negative = numerator < 0;
    const qint64 n = negative ? -numerator : numerator;
    // floor(100 n / d + 1/2) = floor((200 n + d) / (2 d))
    const qint64 h = (200 * n + denominator) / (2 * denominator);
    return negative ? -h : h;
}

double RoundedGpa(double points, double graded)
{
    const qint64 g = CreditThousandths(graded);
    if (g <= 0)
        return 0;
    // Both become thousandths, so only their ratio matters: 10.7 over 3 gives 10700 / 3000,
    // rounded to 357.
    return RoundedHundredths(CreditThousandths(points), g) / 100.0;
}

QString GpaText(qint64 hundredths)
{
    // The sign is written apart because a / 100 of -5 is 0; -5 gives "-0.05".
    const qint64 a = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString GpaField(qint64 hundredths) { return GpaText(hundredths).rightJustified(5, QLatin1Char(' ')); }

QString GraduationPredicate(qint64 hundredths)
{
    // Thresholds are inclusive: 375 is Cum Laude, 374 Sangat Memuaskan.
    if (hundredths >= 375)
        return QStringLiteral("Cum Laude");
    if (hundredths >= 350)
        return QStringLiteral("Sangat Memuaskan");
    if (hundredths >= 275)
        return QStringLiteral("Memuaskan");
    return QStringLiteral("-");
}

QString GeneralNumber(double value)
{
    QLocale loc = QLocale::system();
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString IndonesianMonth(int month)
{
    static const char* const names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                        "Juli",    "Agustus",  "September", "Oktober", "Nopember", "Desember"};
    // Out-of-range values return empty text instead of indexing past the table.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

QString EnglishMonth(int month)
{
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

QString IndonesianDay(int dayOfWeek)
{
    static const char* const names[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(names[dayOfWeek - 1]) : QString();
}

QString IndonesianDate(const QDate& d)
{
    if (!d.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3").arg(d.day()).arg(IndonesianMonth(d.month())).arg(d.year());
}

QString IndonesianDayDate(const QDate& d)
{
    if (!d.isValid())
        return QString();
    return IndonesianDay(d.dayOfWeek()) + QStringLiteral(", ") + d.toString(QStringLiteral("dd/MM/yyyy"));
}
