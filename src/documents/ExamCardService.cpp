/*
 * Builds the exam card's plan query (frs joined with the student and the course) on a dataset the
 * caller owns, and turns its rows into an ExamCard. SetQuery only rewrites the query. Read calls
 * it with the semester filter, opens it, checks for rows, takes the stored credit total from the
 * first row and copies the rows.
 */
#include "ExamCardService.h"

#include "Connection.h"
#include "Dataset.h"

namespace {
// The left outer joins keep plan rows whose student or course is missing; those rows carry null
// names and credits.
const QStringList CardLines = {
    QStringLiteral(
        "select f.NIM as NIM,       s.Nm_mhs as Nm_mhs,       f.Kd_matakuliah as Kd_matakuliah,       "
        "m.Nm_matakuliah as Nm_matakuliah,       m.SKS as SKS,       f.Semester as Semester,       "
        "f.Thn_akademik as Thn_akademik,       f.Jml_SKS as Jml_SKS,       f.Jml_matakuliah as Jml_matakuliah,       "
        "f.Tgl_FRS as Tgl_FRS,       f.Tgl_PRS as Tgl_PRS,       f.Jurusan as Jurusan"),
    QStringLiteral("from frs as f"),
    QStringLiteral("left outer join mahasiswa as s on(f.NIM=s.NIM)"),
    QStringLiteral("left outer join mata_kuliah as m on(f.Kd_matakuliah=m.Kd_matakuliah)"),
    QStringLiteral("where 1=1"),
};
}   // namespace

namespace ExamCardService {

void SetQuery(Dataset* plans, const QString& nim, bool withSemester, const QString& semester, const QString& year)
{
    Condition c;
    c.eq(QStringLiteral("f.NIM"), nim);
    // Without withSemester only the NIM is filtered, so every semester's plan rows of the student
    // match.
    if (withSemester)
        c.eq(QStringLiteral("f.Semester"), semester).eq(QStringLiteral("f.Thn_akademik"), year);
    plans->setQuery(CardLines, c);
}

std::optional<ExamCard> Read(Dataset* plans, const QString& nim, const QString& semester, const QString& year)
{
    SetQuery(plans, nim, true, semester, year);
    // The dataset must be open before isEmpty can report on the new query.
    plans->open();
    if (plans->isEmpty())
        return std::nullopt;
    ExamCard card;
    // The total credits stored with the plan (not a sum of the rows).
    plans->first();
    bool ok = false;
    // Trimmed before parsing: " 21 " gives 21, while an empty or non-numeric value fails the parse
    // and prints "0".
    const int sks = plans->asString(QStringLiteral("Jml_SKS")).trimmed().toInt(&ok);
    card.sks = QString::number(ok ? sks : 0);
    card.rows = ReportRows::of(plans);
    return card;
}

}   // namespace ExamCardService
