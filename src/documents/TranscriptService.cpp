/*
 * Builds academic transcripts. FindStudent looks up the student row. Read runs the grade query and
 * fills the identity fields, while ComputeTranscriptGpa derives the totals from the rows.
 * ComputeWeights rewrites the stored weight points in one transaction. Prepare chains lookup,
 * weights and read in that order, so the Bobot values it prints are the ones just written.
 * ProgrammeTexts supplies the captions of either programme. IsSistemInformasi decides the
 * programme from the "32" NIM prefix.
 */
#include "TranscriptService.h"

#include "Dataset.h"
#include "Grades.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "Transaction.h"
#include "U_DM.h"
#include "WeightPoints.h"

#include <cmath>

namespace TranscriptService {

QVariantMap FindStudent(const QString& nim)
{
    // An empty number returns an empty map without querying, which Prepare treats as unregistered.
    if (nim.isEmpty())
        return QVariantMap();
    return LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim, QString(), DM->Baseakademik);
}

Transcript Read(const QString& nim, const QVariantMap& student, bool byCourseName)
{
    Transcript t;
    // The identity comes from the looked-up student map. The nim argument is used only for the
    // grade filter and the programme.
    t.nim = student.value(QStringLiteral("NIM")).toString();
    t.name = student.value(QStringLiteral("Nm_mhs")).toString();
    t.birthPlace = student.value(QStringLiteral("Tempat_lahir")).toString();
    // A missing or unreadable birth date stays empty.
    t.birthDate = ShortDate(student.value(QStringLiteral("Tgl_lahir")).toDate());

    // The grade rows with their course and the student's final project.
    Dataset q(QStringLiteral("QTranscript"), DM->Baseakademik);
    // Left outer joins keep grades whose course or final project is missing, with those fields
    // null. The course-name order breaks ties between same-named courses by code.
    q.setQuery(
        {QStringLiteral("select n.NIM as `NIM`, n.Kd_matakuliah as `Kd_matakuliah`, "
                        "n.Thn_akademik as `Thn_akademik`, n.Nilai as `Nilai`, n.Bobot as `Bobot`, "
                        "s.Nm_mhs as `Nm_mhs`, s.Tempat_lahir as `Tempat_lahir`, s.Tgl_lahir as `Tgl_lahir`, "
                        "t.Judul_SK_TA as `Judul_SK_TA`, t.Judul_KP as `Judul_KP`, t.Tgl_lulus as `Tgl_lulus`, "
                        "m.Nm_matakuliah as `Nm_matakuliah`, m.Semester as `Semester`, "
                        "m.matakuliah_english as `matakuliah_english`, m.SKS as `SKS`, m.Jurusan as `Jurusan`"),
         QStringLiteral("from penilaian as n"), QStringLiteral("left outer join mahasiswa as s on(n.NIM=s.NIM)"),
         QStringLiteral("left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)"),
         QStringLiteral("left outer join tugas_akhir as t on(n.NIM=t.NIM)"), QStringLiteral("where 1=1")},
        Condition()
            .eq(QStringLiteral("n.NIM"), nim)
            .orderBy(byCourseName ? QStringLiteral("Nm_matakuliah, Kd_matakuliah") : QStringLiteral("Semester")));
    q.open();
    t.rows = ReportRows::of(&q);
    // No final-project row (or no grades at all): no graduation date.
    t.graduationDate = t.rows.isEmpty() ? QString() : ShortDate(DateOf(t.rows.value(0, QStringLiteral("Tgl_lulus"))));
    // The degree follows the number's prefix, not the courses' Jurusan column.
    t.program = IsSistemInformasi(nim) ? QStringLiteral("Diploma III") : QStringLiteral("Sarjana (S1)");
    ComputeTranscriptGpa(t);
    return t;
}

void ComputeTranscriptGpa(Transcript& t)
{
    GradeSums s;
    // Column indexes are looked up once. If a column is missing, QVector::value returns a null
    // QVariant for every row, so SKS counts as 0.
    const int nilai = t.rows.column(QStringLiteral("Nilai"));
    const int sksColumn = t.rows.column(QStringLiteral("SKS"));
    for (const QVector<QVariant>& row : std::as_const(t.rows.rows)) {
        // A course missing from the catalogue has no credits.
        const QVariant sks = row.value(sksColumn);
        s.add(DisplayText(row.value(nilai)), sks.isNull() ? 0.0 : sks.toDouble());
    }
    // One hundredths value feeds both the printed average and the predicate, so the two always
    // agree.
    const qint64 ipk = s.gpaHundredths();
    t.ipk = GpaField(ipk);
    t.sks = GeneralNumber(s.graded());
    t.bobot = GeneralNumber(s.points());
    t.yudisium = GraduationPredicate(ipk);
}

void ComputeWeights(const QString& nim)
{
    // The read of every grade and the write of the weights run inside one transaction. It commits
    // only after the write has finished.
    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
        WeightPointUpdate weights;
        Dataset q(QStringLiteral("QWeightPoints"), DM->Baseakademik);
        // The inner join streams only grades whose course is in the catalogue. The others are
        // never noted, so their Bobot stays untouched.
        q.setSql({QStringLiteral(
                      "select m.Kd_matakuliah as Kd_matakuliah, m.SKS as SKS, n.Nilai as Nilai, n.Bobot as Bobot"),
                  QStringLiteral("from penilaian as n inner join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)"),
                  QStringLiteral("where n.NIM=:nim")});
        q.setParam(QStringLiteral("nim"), nim);
        q.openDeferred();
        q.stream([&](const StreamRow& r) {
            const QVariant sks = r.value(QStringLiteral("SKS"));
            // Halves round up: 2.5 credits counts as 3 and 2.4 as 2, while a null SKS counts as 0.
            // With 3 credits and a grade weight of 4, the stored text is "12".
            const qint64 credits = sks.isNull() ? 0 : qint64(std::floor(sks.toDouble() + 0.5));
            const QString nilai = r.value(QStringLiteral("Nilai")).toString();
            weights.note(r.asString(QStringLiteral("Kd_matakuliah")), nilai, r.value(QStringLiteral("Bobot")),
                         QString::number(credits * GradeWeight(nilai)));
            return true;
        });
        // The write happens only after the stream has noted every row.
        weights.write(DM->Baseakademik, nim);
        t.commit();
    });
}

std::optional<Transcript> Prepare(const QString& nim)
{
    const QVariantMap student = FindStudent(nim);
    // An unregistered number returns before ComputeWeights, so nothing is written.
    if (student.isEmpty())
        return std::nullopt;
    ComputeWeights(nim);
    return Read(nim, student, true);
}

TranscriptTexts ProgrammeTexts(bool informatika)
{
    TranscriptTexts x;
    x.informatika = informatika;
    x.ketua = QStringLiteral("Pembantu Ketua Bidang Akademik");
    x.jurusan = informatika ? QStringLiteral("Informatics") : QStringLiteral("Informatics System");
    x.jenjang = informatika ? QStringLiteral("Stratum-1") : QStringLiteral("Diploma III");
    // The accreditation number is read per call, with key "B" for Informatika and "C" for Sistem
    // Informasi.
    x.banpt = ReadNoteIni(QStringLiteral("config"), informatika ? QStringLiteral("B") : QStringLiteral("C"));
    return x;
}

// A number shorter than two characters never matches.
bool IsSistemInformasi(const QString& nim) { return nim.left(2) == QLatin1String("32"); }

}   // namespace TranscriptService
