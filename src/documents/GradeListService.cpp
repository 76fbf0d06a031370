/*
 * Reads one course's grades for one academic year from penilaian, with the student names, in NIM
 * order. It then looks the course up in mata_kuliah to fill the list's header. When the catalogue
 * has no such course, the header keeps the chosen code and leaves the other course fields empty.
 * The grade rows are read whether or not the course is found.
 */
#include "GradeListService.h"

#include "Dataset.h"
#include "Lookup.h"
#include "U_DM.h"

namespace {
// Every student's grade of one course and year, with the student's name.
const QStringList GradeListLines = {
    QStringLiteral("select n.NIM as NIM,       s.Nm_mhs as Nm_mhs,       n.Kd_matakuliah as Kd_matakuliah,       "
                   "n.Thn_akademik as Thn_akademik,       n.Semester as Semester,       n.Nilai as Nilai,       "
                   "n.Bobot as Bobot"),
    QStringLiteral("from penilaian as n"),
    QStringLiteral("left outer join mahasiswa as s on(n.NIM=s.NIM)"),
    QStringLiteral("where 1=1"),
};
}   // namespace

namespace GradeListService {

GradeList Read(const QString& kode, const QString& year)
{
    GradeList list;
    list.tahun = year;
    Dataset q(QStringLiteral("QGradeList"), DM->Baseakademik);
    q.setQuery(GradeListLines,
               Condition()
                   .eq(QStringLiteral("n.Kd_matakuliah"), kode)
                   .eq(QStringLiteral("n.Thn_akademik"), year)
                   .orderBy(QStringLiteral("NIM")));
    q.open();
    list.rows = ReportRows::of(&q);
    // An empty code skips the lookup entirely. The empty map then leaves every course field empty,
    // and kode stays the empty code.
    const QVariantMap course = kode.isEmpty()
        ? QVariantMap()
        : LookupRow(QStringLiteral("mata_kuliah"), QStringLiteral("Kd_matakuliah"), kode, QString(), DM->Baseakademik);
    const QString code = course.value(QStringLiteral("Kd_matakuliah")).toString();
    // A catalogue match supplies its own stored code; an unknown code falls back to the code that
    // was passed in.
    list.kode = code.isEmpty() ? kode : code;
    list.matakuliah = course.value(QStringLiteral("Nm_matakuliah")).toString();
    list.semester = course.value(QStringLiteral("Semester")).toString();
    list.dosen = course.value(QStringLiteral("Nm_dosen")).toString();
    const QVariant sks = course.value(QStringLiteral("SKS"));
    // A null or absent SKS gives an empty text rather than whatever DisplayText would make of a
    // null value.
    list.sks = sks.isNull() || !sks.isValid() ? QString() : DisplayText(sks);
    return list;
}

}   // namespace GradeListService
