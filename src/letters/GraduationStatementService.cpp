/*
 * Assembles the graduation statement of one student. It first reads the final-project record by
 * NIM; without a record nothing is returned. The programme comes from the caller's choice or, for
 * ByNim, from the student's number, and the level follows from the programme. The examination date
 * is spelled out in Indonesian. The IPK is summed over every grade of the student, and the
 * predicate is chosen from that same value.
 */
#include "GraduationStatementService.h"

#include "Dataset.h"
#include "Grades.h"
#include "MyUnit.h"
#include "U_DM.h"

namespace GraduationStatementService {

namespace {

QString ProgrammeName(Programme programme, const QString& nim)
{
    switch (programme) {
    case Programme::Manajemen:
        return QStringLiteral("Manajemen Informatika");
    case Programme::Teknik:
        return QStringLiteral("Teknik Informatika");
    case Programme::ByNim:
        break;
    }
    // ByNim, and any value not handled by the switch, derives the programme from the number.
    return ProgrammeOfNim(nim);
}

// The IPK over every grade of the student (hundredths), as the transcript forms it.
qint64 GradePoints(const QString& nim)
{
    Dataset g(QStringLiteral("QGraduationGrades"), DM->Baseakademik);
    // The left join keeps grades whose course is missing from the catalogue. Their SKS is null and
    // counts as 0 credits in the next step.
    g.setQuery({QStringLiteral("select n.Nilai as Nilai, m.SKS as SKS"), QStringLiteral("from penilaian as n"),
                QStringLiteral("left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)"),
                QStringLiteral("where 1=1")},
               Condition().eq(QStringLiteral("n.NIM"), nim));
    g.openDeferred();
    GradeSums sums;
    g.stream([&](const StreamRow& row) {
        const QVariant sks = row.value(QStringLiteral("SKS"));
        sums.add(row.asString(QStringLiteral("Nilai")), sks.isNull() ? 0.0 : sks.toDouble());
        return true;
    });
    return sums.gpaHundredths();
}

}   // namespace

std::optional<GraduationStatement> Read(const QString& nim, Programme programme)
{
    Dataset t(QStringLiteral("QGraduationStatement"), DM->Baseakademik);
    QueryTugasAkhirMahasiswaInto(&t, Condition().eq(QStringLiteral("t.NIM"), nim));
    if (t.isEmpty())
        return std::nullopt;
    GraduationStatement s;
    s.nama = t.asString(QStringLiteral("Nm_mhs"));
    s.nim = t.asString(QStringLiteral("NIM"));
    s.jurusan = ProgrammeName(programme, s.nim);
    // Only the exact text "Manajemen Informatika" gives D3; any other programme, including one
    // derived from the number, gives S1.
    s.jenjang = s.jurusan == QLatin1String("Manajemen Informatika") ? QStringLiteral("Diploma III (D3)")
                                                                    : QStringLiteral("Strata Satu (S1)");
    const QDate lulus = t.asDate(QStringLiteral("Tgl_lulus"));
    s.tanggal =
        lulus.isValid() ? IndonesianDay(lulus.dayOfWeek()) + QStringLiteral(", ") + IndonesianDate(lulus) : QString();
    s.judul = t.asString(QStringLiteral("Judul_SK_TA"));
    const qint64 ipk = GradePoints(s.nim);
    // Trimming removes any padding GpaField adds for column layout, leaving text such as "3.20".
    s.ipk = GpaField(ipk).trimmed();
    // The predicate is chosen from the same hundredths value the printed IPK comes from, so the
    // two always agree.
    s.yudisium = GraduationPredicate(ipk);
    return s;
}

}   // namespace GraduationStatementService
