/*
 * Reads the student lists of one course for exam attendance sheets. Each function builds its own
 * local Dataset on DM->Baseakademik, so no shared dataset is disturbed, and returns the rows as
 * ReportRows. The midterm list uses its own two-table select. The final and short-semester lists
 * use the shared plan query (alias f) and the short-semester query (alias p) from MyUnit, with the
 * same four filters.
 */
#include "ExamListService.h"

#include "Dataset.h"
#include "MyUnit.h"
#include "U_DM.h"

namespace ExamListService {

ReportRows MidtermStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas)
{
    Dataset q(QStringLiteral("QMidtermList"), DM->Baseakademik);
    // The join is written in WHERE, so it acts as an inner join: a plan row whose NIM has no
    // mahasiswa row is left off this list, unlike the left joins of the other queries.
    q.setQuery({QStringLiteral("SELECT frs.NIM, mahasiswa.Nm_mhs as Nm_mahasiswa FROM frs, mahasiswa"),
                QStringLiteral("WHERE frs.NIM = mahasiswa.NIM")},
               Condition()
                   .eq(QStringLiteral("frs.Thn_akademik"), year)
                   .eq(QStringLiteral("frs.Kd_matakuliah"), kode)
                   .eq(QStringLiteral("frs.Jurusan"), jurusan)
                   .eq(QStringLiteral("frs.Status_kelas"), kelas)
                   .orderBy(QStringLiteral("frs.NIM")));
    q.open();
    return ReportRows::of(&q);
}

// The class type is filtered on frs.Status_kelas here and on p.Kelas for the short semester, so
// the two lists take their kelas argument from different columns.
ReportRows FinalStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas)
{
    Dataset q(QStringLiteral("QFinalList"), DM->Baseakademik);
    QueryFRSInto(&q,
                 Condition()
                     .eq(QStringLiteral("f.Jurusan"), jurusan)
                     .eq(QStringLiteral("f.Thn_akademik"), year)
                     .eq(QStringLiteral("f.Kd_matakuliah"), kode)
                     .eq(QStringLiteral("f.Status_kelas"), kelas)
                     .orderBy(QStringLiteral("NIM")));
    return ReportRows::of(&q);
}

ReportRows ShortSemesterStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas)
{
    Dataset q(QStringLiteral("QShortSemesterList"), DM->Baseakademik);
    QuerySPInto(&q,
                Condition()
                    .eq(QStringLiteral("p.Jurusan"), jurusan)
                    .eq(QStringLiteral("p.Thn_akademik"), year)
                    .eq(QStringLiteral("p.Kd_matakuliah"), kode)
                    .eq(QStringLiteral("p.Kelas"), kelas)
                    .orderBy(QStringLiteral("NIM")));
    return ReportRows::of(&q);
}

}   // namespace ExamListService
