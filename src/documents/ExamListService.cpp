#include "ExamListService.h"

#include "Dataset.h"
#include "U_DM.h"

namespace ExamListService {

ReportRows MidtermStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas)
{
    Dataset q(QStringLiteral("QMidtermList"), DM->Baseakademik);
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

} // namespace ExamListService
