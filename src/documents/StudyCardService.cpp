#include "StudyCardService.h"

#include "Connection.h"
#include "Dataset.h"
#include "Grades.h"
#include "Transaction.h"
#include "U_DM.h"

namespace {

const QStringList GradeQueryLines = {
    QStringLiteral("select n.NIM as NIM,       s.Nm_mhs as Nm_mhs,       n.Kd_matakuliah as Kd_matakuliah,       "
                   "m.Nm_matakuliah as Nm_matakuliah,       m.Jurusan as Jurusan,       m.SKS as SKS,       "
                   "n.Semester as Semester,       n.Thn_akademik as Thn_akademik,       n.Nilai as Nilai"),
    QStringLiteral("from penilaian as n"),
    QStringLiteral("left outer join mahasiswa as s on(n.NIM=s.NIM)"),
    QStringLiteral("left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)"),
    QStringLiteral("where 1=1"),
};

GradeSums sumRows(Dataset* q)
{
    GradeSums s;
    q->fetchAll();   // the rows the card prints, read whole
    for (q->first(); !q->eof(); q->next()) {
        // A grade whose course is missing from the catalogue has no credits.
        const QVariant sks = q->value(QStringLiteral("SKS"));
        s.add(q->asString(QStringLiteral("Nilai")), sks.isNull() ? 0.0 : sks.toDouble());
    }
    return s;
}

}   // namespace

namespace StudyCardService {

void OpenGrades(Dataset* grades, const Condition& filter)
{
    grades->setQuery(GradeQueryLines, filter);
    grades->open();
}

std::optional<StudyCard> Read(Dataset* grades, const QString& nim, const QString& semester, const QString& firstYear,
                              const QString& secondYear)
{
    const Condition student = Condition().eq(QStringLiteral("n.NIM"), nim);
    const Condition inSemester = Condition(student)
                                     .eq(QStringLiteral("n.Semester"), semester)
                                     .eq(QStringLiteral("n.Thn_akademik"), firstYear + QLatin1Char('/') + secondYear);
    StudyCard card;
    card.nim = nim;
    card.semester = semester;
    card.firstYear = firstYear;
    card.secondYear = secondYear;

    OpenGrades(grades, inSemester);
    const GradeSums term = sumRows(grades);
    if (term.gradedK == 0)
        return std::nullopt;
    card.ip = GeneralNumber(RoundedHundredths(term.pointsK, term.gradedK) / 100.0);
    card.sks = GeneralNumber(term.credits());
    card.jmlmatakuliah = QString::number(term.rows);

    OpenGrades(grades, student);
    const GradeSums all = sumRows(grades);
    card.ipk = GeneralNumber(all.gpa());
    card.jmlsks = GeneralNumber(all.credits());

    OpenGrades(grades, inSemester);
    card.rows = ReportRows::of(grades);
    return card;
}

double CountRequest(const QString& nim, const QString& semester)
{
    // The counter grows on the server, so that two workstations printing the
    // same card at once count two requests and a first request makes one row
    // (the table is unique by student and semester). The count read back in
    // the same transaction is this request's own.
    Dataset* q = DM->Qjmlcetak;
    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
        DM->Baseakademik->exec(
            QStringLiteral("INSERT INTO tbl_jmlcetakkhs (NIM, Semester, Jumlah_cetak) VALUES (:pnim, :psemester, 1)"
                           " ON DUPLICATE KEY UPDATE Jumlah_cetak = Jumlah_cetak + 1"),
            QVariantMap{{QStringLiteral("pnim"), nim}, {QStringLiteral("psemester"), semester}});
        q->setSql({QStringLiteral("select * from tbl_jmlcetakkhs"), QStringLiteral("where NIM=:pnim"),
                   QStringLiteral("AND Semester=:psemester")});
        q->setParam(QStringLiteral("pnim"), nim);
        q->setParam(QStringLiteral("psemester"), semester);
        q->open();
        t.commit();
    });
    return q->asFloat(QStringLiteral("Jumlah_cetak"));
}

}   // namespace StudyCardService
