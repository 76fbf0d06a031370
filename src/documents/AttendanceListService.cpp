/*
 * Builds and runs the two attendance-list queries. Each public function looks up the class's
 * catalogue table, takes the SQL lines from planLines or spLines, and adds equality conditions on
 * programme, course, class and year plus an order by NIM. read then opens a Dataset on the
 * academic connection and returns its rows as ReportRows. Both line lists end in "where 1=1", and
 * the Condition's terms follow it.
 */
#include "AttendanceListService.h"

#include "Dataset.h"
#include "U_DM.h"

namespace {

// The study-plan list: every plan row of the course, with the student's
// name and the course from the class's catalogue.
QStringList planLines(const QString& catalogueTable)
{
    // "select distinct" collapses plan rows that repeat every selected column, so each student
    // shows once per course. The left joins keep plan rows whose student or course is not found;
    // those rows get empty name or course columns. The catalogue table's name is written into the
    // SQL text, not bound.
    return {QStringLiteral(
                "select distinct f.NIM as NIM,       s.Nm_mhs as Nm_mhs,       f.Kd_matakuliah as Kd_matakuliah,       "
                "m.Nm_matakuliah as Nm_matakuliah,       m.Semester as Semester,       m.Status as Status,       "
                "m.Nm_dosen as Nm_dosen,       f.Semester as Semester,       f.Thn_akademik as Thn_akademik,       "
                "f.Jml_SKS as Jml_SKS,       f.Jml_matakuliah as Jml_matakuliah,       f.Tgl_FRS as Tgl_FRS,       "
                "f.Tgl_PRS as Tgl_PRS,       f.Jurusan as Jurusan,       f.Status_kelas as Status_kelas"),
            QStringLiteral("from frs as f "), QStringLiteral("left outer join mahasiswa as s on(f.NIM=s.NIM)"),
            QStringLiteral("left outer join %1 as m on(f.Kd_matakuliah=m.Kd_matakuliah)").arg(catalogueTable),
            QStringLiteral("where 1=1")};
}

// The short-semester list over one catalogue.
QStringList spLines(const QString& catalogueTable)
{
    // Unlike the plan list there is no distinct, so every short-semester row is a line. The
    // catalogue is joined only for the course's name, lecturer, semester and credits.
    return {
        QStringLiteral(
            "select p.NIM as NIM,       s.Nm_mhs as Nm_mhs,       p.Kd_matakuliah as Kd_matakuliah,       "
            "m.Nm_matakuliah as Nm_matakuliah,       m.Nm_dosen as Nm_dosen,       m.Semester as Semester,       "
            "m.SKS as SKS,       p.Thn_akademik as Thn_akademik,       p.Jurusan as Jurusan,       p.Kelas as Kelas"),
        QStringLiteral("from sp as p"), QStringLiteral("left outer join mahasiswa as s on(p.NIM=s.NIM)"),
        QStringLiteral("left outer join %1 as m on(p.Kd_matakuliah=m.Kd_matakuliah)").arg(catalogueTable),
        QStringLiteral("where 1=1")};
}

// ReportRows::of reads from q while it is still open; q is destroyed when read returns.
ReportRows read(const QStringList& lines, const Condition& c)
{
    Dataset q(QStringLiteral("QAttendanceList"), DM->Baseakademik);
    q.setQuery(lines, c);
    q.open();
    return ReportRows::of(&q);
}

}   // namespace

namespace AttendanceListService {

// The course is matched by its name in the left-joined catalogue (m.Nm_matakuliah). So a plan row
// whose code is not in that catalogue has no name and fails the condition.
ReportRows PlanStudents(Lists::Catalogue catalogue, const QString& jurusan, const QString& courseName,
                        const QString& classWord, const QString& year)
{
    return read(planLines(Lists::CatalogueTable(catalogue)),
                Condition()
                    .eq(QStringLiteral("f.Jurusan"), jurusan)
                    .eq(QStringLiteral("m.Nm_matakuliah"), courseName)
                    .eq(QStringLiteral("f.Status_kelas"), classWord)
                    .eq(QStringLiteral("f.Thn_akademik"), year)
                    .orderBy(QStringLiteral("NIM")));
}

// Every condition here is on the sp table's own columns, and the course is matched by its code.
ReportRows ShortSemesterStudents(Lists::Catalogue catalogue, const QString& jurusan, const QString& kode,
                                 const QString& kelas, const QString& year)
{
    return read(spLines(Lists::CatalogueTable(catalogue)),
                Condition()
                    .eq(QStringLiteral("p.Jurusan"), jurusan)
                    .eq(QStringLiteral("p.Kd_matakuliah"), kode)
                    .eq(QStringLiteral("p.Kelas"), kelas)
                    .eq(QStringLiteral("p.Thn_akademik"), year)
                    .orderBy(QStringLiteral("NIM")));
}

}   // namespace AttendanceListService
