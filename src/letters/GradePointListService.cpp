#include "GradePointListService.h"

#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"
#include "Grades.h"
#include "Transaction.h"
#include "U_DM.h"
#include "WeightPoints.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace GradePointListService {

namespace {

// The rows of the run being previewed: this connection's own scratch table,
// copied into temp_nilai_dikti (which keeps every run's rows).
const char* const RunTable = "temp_nilai_dikti_run";

// A course of the catalogue: its whole credits, or the text that is not one.
struct Course {
    QString code;
    int sks = 0;
    bool whole = true;
    QString text;
};

// Every student, in NIM order, read here (never from a shared dataset that
// another window may have narrowed).
QStringList Students(Dataset& q)
{
    QStringList students;
    q.setSql({QStringLiteral("select s.NIM as NIM from mahasiswa as s"), QStringLiteral("order by s.NIM")});
    q.openDeferred();
    q.stream([&](const StreamRow& r) {
        students << r.asString(QStringLiteral("NIM"));
        return true;
    });
    return students;
}

// The whole catalogue, keyed by its code ignoring letter case.
QHash<QString, Course> Catalogue(Dataset& q)
{
    QHash<QString, Course> catalogue;
    q.setSql({QStringLiteral("select Kd_matakuliah, SKS from mata_kuliah")});
    q.openDeferred();
    q.stream([&](const StreamRow& r) {
        Course c;
        c.code = r.asString(QStringLiteral("Kd_matakuliah"));
        const QVariant sks = r.value(QStringLiteral("SKS"));
        c.text = sks.isNull() ? QString() : GeneralNumber(sks.toDouble());
        const double v = sks.isNull() ? NAN : sks.toDouble();
        c.whole = !sks.isNull() && std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e6;
        c.sks = c.whole ? int(v) : 0;
        catalogue.insert(c.code.toLower(), c);
        return true;
    });
    return catalogue;
}

// Every grade row once: sums per student (number matched exactly), and the
// course and grade pairs whose stored Bobot differs from the value due.
// `sums` holds one entry per listed student, made before the walk, which then
// only looks entries up (so the pointer to the current one stays valid).
void SumGrades(Connection* db, const QHash<QString, Course>& catalogue, QHash<QString, GradeSums>& sums,
               WeightPointUpdate& weights)
{
    // Read by column position: this walk visits every grade row of the college.
    db->ensureAlive();
    QSqlQuery g(db->db());
    g.setForwardOnly(true);
    db->run(g, QStringLiteral("select NIM, Kd_matakuliah, Nilai, Bobot from penilaian"));
    QString lastNim;
    GradeSums* current = nullptr;
    // The catalogue entry of each code as the grade rows spell it (found
    // ignoring letter case once per spelling; null: not in the catalogue).
    QHash<QString, const Course*> courseOf;
    while (g.next()) {
        const QString nim = g.value(0).toString();
        if (nim != lastNim || !current) {
            lastNim = nim;
            const auto it = sums.find(nim);
            current = it != sums.end() ? &it.value() : nullptr;
        }
        if (!current)
            continue;
        const QString code = g.value(1).toString();
        auto known = courseOf.constFind(code);
        if (known == courseOf.constEnd()) {
            const auto c = catalogue.constFind(code.toLower());
            known = courseOf.insert(code, c == catalogue.constEnd() ? nullptr : &c.value());
        }
        const Course* course = known.value();
        if (!course)
            continue;   // not in the catalogue: neither rewritten nor counted
        if (!course->whole)
            throw DataError(QStringLiteral("SKS matakuliah %1 bukan bilangan bulat: '%2'. Tidak ada data yang diubah.")
                                .arg(course->code, course->text));
        const QString nilai = g.value(2).toString();
        weights.note(course->code, nilai, g.value(3), QString::number(qint64(course->sks) * GradeWeight(nilai)));
        current->add(nilai, course->sks);
    }
}

// This run's rows: into the scratch table, then appended to temp_nilai_dikti.
void StoreRun(Connection* db, const QStringList& students, const QHash<QString, GradeSums>& sums)
{
    db->exec(QStringLiteral("create temporary table if not exists %1"
                            " (Urut int not null, NIM varchar(8), Jml_sks int, Total_nilai int, IPK varchar(10),"
                            " primary key (Urut))")
                 .arg(QLatin1String(RunTable)));
    db->exec(QStringLiteral("delete from %1").arg(QLatin1String(RunTable)));
    const int chunk = 10000;
    for (int from = 0; from < students.size(); from += chunk) {
        QStringList tuples;
        QVariantList values;
        const int to = qMin<int>(from + chunk, students.size());
        for (int i = from; i < to; ++i) {
            const GradeSums s = sums.value(students[i]);
            const qint64 points = s.pointsK / 1000;
            const qint64 credits = s.gradedK / 1000;
            // The counts are the program's own whole numbers, written as such;
            // the number and the IPK text travel as bound values.
            tuples << QStringLiteral("(%1,?,%2,%3,?)").arg(i).arg(credits).arg(points);
            values << students[i] << (s.pointsK != 0 ? GpaField(RoundedHundredths(s.pointsK, s.gradedK)) : QString(""));
        }
        db->exec(
            QStringLiteral("insert into %1 (Urut, NIM, Jml_sks, Total_nilai, IPK) values ").arg(QLatin1String(RunTable))
                + tuples.join(QLatin1Char(',')),
            values);
    }
    db->exec(QStringLiteral("insert into temp_nilai_dikti (NIM, Jml_sks, Total_nilai, IPK)"
                            " select NIM, Jml_sks, Total_nilai, IPK from %1 order by Urut")
                 .arg(QLatin1String(RunTable)));
}

}   // namespace

int Compute()
{
    Connection* db = DM->Baseakademik;
    int listed = 0;
    Transaction::run(db, [&](Transaction& t) {
        Dataset q(QStringLiteral("QGradePointList"), db);
        const QStringList students = Students(q);
        const QHash<QString, Course> catalogue = Catalogue(q);
        QHash<QString, GradeSums> sums;
        sums.reserve(students.size());
        for (const QString& nim : students)
            sums.insert(nim, GradeSums());
        WeightPointUpdate weights;
        SumGrades(db, catalogue, sums, weights);
        // Bobot written only where it changes: rows of listed students (number
        // matched exactly), course code ignoring letter case, grade letter exactly.
        weights.write(db);
        StoreRun(db, students, sums);
        t.commit();
        listed = students.size();
    });
    return listed;
}

ReportRows Rows()
{
    Dataset q(QStringLiteral("QGradePointRows"), DM->Baseakademik);
    q.setSql(
        {QStringLiteral("select r.NIM as NIM, s.Nm_mhs as Nm_mhs, r.Jml_sks as Jml_sks, r.Total_nilai as Total_nilai,"
                        " r.IPK as IPK"),
         QStringLiteral("from %1 as r").arg(QLatin1String(RunTable)),
         QStringLiteral("left outer join mahasiswa as s on(s.NIM=r.NIM)"), QStringLiteral("order by r.Urut")});
    q.open();
    return ReportRows::of(&q);
}

}   // namespace GradePointListService
