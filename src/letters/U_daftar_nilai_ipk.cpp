#include "U_daftar_nilai_ipk.h"

#include "DataError.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "Report.h"
#include "ReportKit.h"
#include "Transaction.h"
#include "U_DM.h"
#include "WeightPoints.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <cmath>

using namespace Letters;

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

struct StudentSums {
    GradeSums sums;
};

}   // namespace

Tfrmdaftarnilai::Tfrmdaftarnilai(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmdaftarnilai"));
    setWindowTitle(QStringLiteral("Daftar Nilai IPK Dikti"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Daftar Nilai IPK Dikti"));
    Button1 = new QPushButton(QStringLiteral("Cetak"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    auto* row = new QHBoxLayout;
    row->addWidget(Button1);
    row->addStretch();
    lay->addLayout(row);
    lay->addStretch();
    connect(Button1, &QPushButton::clicked, this, &Tfrmdaftarnilai::Button1Click);
    buildReport();
}

void Tfrmdaftarnilai::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
    });
}

void Tfrmdaftarnilai::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

int Tfrmdaftarnilai::Compute()
{
    Connection* db = DM->Baseakademik;
    Transaction::run(db, [&](Transaction& t) {
        // Every student, in NIM order, read here (never from a shared dataset
        // that another window may have narrowed).
        QStringList students;
        Dataset* q = DM->MyQuery1;
        q->setSql({QStringLiteral("select s.NIM as NIM from mahasiswa as s"), QStringLiteral("order by s.NIM")});
        q->openDeferred();
        q->stream([&](const StreamRow& r) {
            students << r.asString(QStringLiteral("NIM"));
            return true;
        });

        // The whole catalogue, keyed by its code ignoring letter case.
        QHash<QString, Course> catalogue;
        q->setSql({QStringLiteral("select Kd_matakuliah, SKS from mata_kuliah")});
        q->openDeferred();
        q->stream([&](const StreamRow& r) {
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

        // Every grade row once: sums per student (number matched exactly), and
        // the course and grade pairs whose stored Bobot differs from the value due.
        // One entry per listed student, made before the walk, which then only
        // looks entries up (so the pointer to the current one stays valid).
        QHash<QString, GradeSums> sums;
        sums.reserve(students.size());
        for (const QString& nim : students)
            sums.insert(nim, GradeSums());
        WeightPointUpdate weights;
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
                    throw DataError(
                        QStringLiteral("SKS matakuliah %1 bukan bilangan bulat: '%2'. Tidak ada data yang diubah.")
                            .arg(course->code, course->text));
                const QString nilai = g.value(2).toString();
                weights.note(course->code, nilai, g.value(3),
                             QString::number(qint64(course->sks) * GradeWeight(nilai)));
                current->add(nilai, course->sks);
            }
        }

        // Bobot written only where it changes: rows of listed students (number
        // matched exactly), course code ignoring letter case, grade letter exactly.
        weights.write(db);

        // This run's rows: into the scratch table, then appended to temp_nilai_dikti.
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
                values << students[i]
                       << (s.pointsK != 0 ? GpaField(RoundedHundredths(s.pointsK, s.gradedK)) : QString(""));
            }
            db->exec(QStringLiteral("insert into %1 (Urut, NIM, Jml_sks, Total_nilai, IPK) values ")
                             .arg(QLatin1String(RunTable))
                         + tuples.join(QLatin1Char(',')),
                     values);
        }
        db->exec(QStringLiteral("insert into temp_nilai_dikti (NIM, Jml_sks, Total_nilai, IPK)"
                                " select NIM, Jml_sks, Total_nilai, IPK from %1 order by Urut")
                     .arg(QLatin1String(RunTable)));
        t.commit();
        lastRunRows = students.size();
    });
    return lastRunRows;
}

void Tfrmdaftarnilai::Button1Click()
{
    Guarded([&] {
        Compute();
        QuickRep1->preview(this);
    });
}

// ---------------------------------------------------------------- the list

void Tfrmdaftarnilai::buildReport()
{
    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::custom(215.9, 330).printedWhenEmpty());
    Report* r = QuickRep1;
    const double W = r->contentWidth();
    const ReportFont arial;
    TitleBand1 = r->addBand(ReportBand::Title, 12, QStringLiteral("TitleBand1"));
    TitleBand1->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 1, W, 8), QStringLiteral("DAFTAR NILAI IPK"),
                         arial.withSize(14).withBold(), Qt::AlignHCenter);
    ChildBand1 = r->addChild(TitleBand1, 7, QStringLiteral("ChildBand1"));
    struct Col {
        double x, w;
    };
    const Col cols[] = {{0, 30}, {30, W - 80}, {W - 50, 25}, {W - 25, 25}};
    const char* heads[] = {"NPM", "NAMA", "JML SKS", "IPK"};
    for (int i = 0; i < 4; ++i) {
        Framed(ChildBand1->addLabel(QStringLiteral("QRLabel%1").arg(2 + i), QRectF(cols[i].x, 0, cols[i].w, 7),
                                    QLatin1String(heads[i]), arial.withBold(), Qt::AlignCenter));
    }
    DetailBand1 = r->addBand(ReportBand::Detail, 5, QStringLiteral("DetailBand1"));
    const char* fields[] = {"NIM", "Nm_mhs", "Jml_sks", "IPK"};
    const Qt::Alignment aligns[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                    Qt::AlignCenter};
    ReportElement** slots_[] = {&QRDBText1, &QRDBText2, &QRDBText3, &QRDBText4};
    for (int i = 0; i < 4; ++i) {
        *slots_[i] =
            Framed(DetailBand1->addField(QStringLiteral("QRDBText%1").arg(i + 1), QRectF(cols[i].x, 0, cols[i].w, 5),
                                         QLatin1String(fields[i]), arial.withSize(9), aligns[i]),
                   RowCellEdges);
    }
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmdaftarnilai::QuickRep1BeforePrint);
}

void Tfrmdaftarnilai::QuickRep1BeforePrint()
{
    // The lines of the run just made, in the order of the student listing.
    Dataset* q = DM->Qdaftarnilai;
    q->setSql(
        {QStringLiteral("select r.NIM as NIM, s.Nm_mhs as Nm_mhs, r.Jml_sks as Jml_sks, r.Total_nilai as Total_nilai,"
                        " r.IPK as IPK"),
         QStringLiteral("from %1 as r").arg(QLatin1String(RunTable)),
         QStringLiteral("left outer join mahasiswa as s on(s.NIM=r.NIM)"), QStringLiteral("order by r.Urut")});
    q->open();
    QuickRep1->dataset = q;
    for (ReportElement* e : {QRDBText1, QRDBText2, QRDBText3, QRDBText4})
        e->dataset = q;
}
