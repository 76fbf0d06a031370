/*
 * Collects students into the working table tempmahasiswa and counts them by gender for a ministry
 * report previewed through Tfrmprintdikti. Active students come from the study-plan listing loaded
 * by ListPlans. Non-active students are the programme's students with no plan matching that same
 * listing's condition. So m_planFilter, which ListPlans sets, shapes both runs, and FormActivate
 * resets it to no condition. Button1 adds active students of one intake and previews the working
 * table as a student list. Button2 writes per-intake head counts into temp_hitung_siswa and
 * narrows the student grid to the last intake.
 */
#include "U_lapdikti.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_printdikti.h"
#include "StudentListService.h"
#include "U_printmahasiswa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Letters;

namespace {

// Runs `lines`, the condition and `tail` on a scratch dataset and hands each row over.
void Walk(const QStringList& lines, const Condition& c, const QStringList& tail,
          const std::function<bool(const StreamRow&)>& row)
{
    // Uses the shared scratch query, so whatever that query held before is replaced. The
    // condition's clauses get placeholders named c0, c1 and so on, which the loop below binds by
    // position. Each caller ends `lines` with "where 1=1" so those clauses can follow it even when
    // the condition is empty.
    Dataset* q = DM->MyQuery1;
    q->setSql(QStringList(lines) << c.sql(QStringLiteral("c")) << tail);
    q->clearParams();
    for (int i = 0; i < c.values().size(); ++i)
        q->setParam(QStringLiteral("c%1").arg(i), c.values()[i]);
    q->openDeferred();
    // The callback's return value goes to stream. Callers that want every row return true, and
    // Button2's single-row count returns false after its one row.
    q->stream(row);
}

struct WorkRow {
    QString nim, nama, status, gender, tahun;
};

// Appends rows to tempmahasiswa with multi-row statements.
void InsertWorkRows(const QVector<WorkRow>& rows)
{
    // At most 1000 rows, and so 5000 bound values, go in each statement. For example, 2500 rows
    // give statements of 1000, 1000 and 500 rows, because the last n is min(1000, 2500 - 2000).
    const int chunk = 1000;
    for (int from = 0; from < rows.size(); from += chunk) {
        const int n = qMin(chunk, int(rows.size()) - from);
        QStringList tuples;
        QVariantList values;
        for (int i = from; i < from + n; ++i) {
            const WorkRow& r = rows[i];
            tuples << QStringLiteral("(?,?,?,?,?)");
            // A null year is bound as a null string-typed value, so the column gets NULL rather
            // than an empty string. The non-active rows rely on this, since they pass QString().
            values << r.nim << r.nama << r.status << r.gender
                   << (r.tahun.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.tahun));
        }
        // There is one "(?,?,?,?,?)" tuple per row, in the same order as the five values appended
        // for it, so the placeholder and value counts always agree.
        DM->Baseakademik->exec(
            QStringLiteral("insert into tempmahasiswa (NIM, Nama, Status, Jenis_kelamin, Thn_akademik) "
                           "values ")
                + tuples.join(QLatin1Char(',')),
            values);
    }
}

// Adds the rows to the working table in one transaction; hands the rows back for counting.
const QVector<WorkRow>& StoreWorkRows(const QVector<WorkRow>& rows)
{
    // Every chunk of one call goes in under this transaction, and commit is reached only if every
    // insert returns.
    Transaction t(DM->Baseakademik);
    InsertWorkRows(rows);
    t.commit();
    // Handing the same rows back lets callers count exactly the rows just stored, and only after
    // the commit.
    return rows;
}

// Adds the men ("L") and the women (any other gender) of `rows` to the counts.
void CountGenders(const QVector<WorkRow>& rows, int& men, int& women)
{
    // Only "L" counts as a man; an empty gender from the left join counts as a woman. For example,
    // the genders L, P and "" add 1 to men and 2 to women.
    for (const WorkRow& r : rows) {
        if (r.gender == QLatin1String("L"))
            ++men;
        else
            ++women;
    }
}

// NIMs already in the working table, letter case ignored.
QSet<QString> WorkNims()
{
    // Lower-cased here to match AddActive's nim.toLower() lookup, so "ab1" and "AB1" count as the
    // same student.
    QSet<QString> out;
    Walk({QStringLiteral("select NIM from tempmahasiswa"), QStringLiteral("where 1=1")}, Condition(), {},
         [&](const StreamRow& r) {
             out.insert(r.asString(QStringLiteral("NIM")).toLower());
             return true;
         });
    return out;
}

}   // namespace

Tfrmlapdikti::Tfrmlapdikti(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmlapdikti", QStringLiteral("Menu Laporan DIKTI"));
    xpPanel1 = p.banner();
    ckgenap = p.check("ckgenap", QStringLiteral("Genap"));
    ckganjil = p.check("ckganjil", QStringLiteral("Ganjil"));
    edjurusan = p.combo("edjurusan", {QStringLiteral("Teknik Informatika"), QStringLiteral("Manajemen Informatika")},
                        SelectionPanel::Typed);
    edjurusan->setMinimumWidth(220);
    edth1 = p.edit("edth1", 4);
    edth2 = p.edit("edth2", 4);
    // The second year box is never typed into; edth1Change fills it from edth1 through
    // FollowFirstYear.
    edth2->setReadOnly(true);
    edangkatan = p.edit("edangkatan", 4);
    edangkatan2 = p.edit("edangkatan2", 4);
    Button1 = p.button("Button1", QStringLiteral("Proses"));
    Button2 = p.button("Button2", QStringLiteral("Klik"));
    rbaktif = p.radio("rbaktif", QStringLiteral("Mahasiswa Aktif"));
    rbnon = p.radio("rbnon", QStringLiteral("Mahasiswa Non Aktif"));
    rbcuti = p.radio("rbcuti", QStringLiteral("Mahasiswa Cuti"));
    rbdo = p.radio("rbdo", QStringLiteral("Mahasiswa Drop Out"));
    p.row("Label1", QStringLiteral("Semester"), {ckgenap, ckganjil});
    p.row("Label2", QStringLiteral("Jurusan"), {edjurusan});
    p.years("Label3", QStringLiteral("Tahun Akademik"), edth1, "Label4", edth2);
    p.years("Label5", QStringLiteral("Tahun Angkatan"), edangkatan, "Label6", edangkatan2, QStringLiteral("s/d"),
            {Button1, Button2});
    auto* lists = new QHBoxLayout;
    for (QRadioButton* r : {rbaktif, rbnon, rbcuti, rbdo})
        lists->addWidget(r);
    lists->addStretch();
    p.column()->addLayout(lists);
    p.column()->addWidget(DBGrid1 = ListingGrid(this, "DBGrid1", 240), 1);
    xpButton1 = p.button("xpButton1", QStringLiteral("Close"));
    p.buttons({xpButton1});

    connect(ckgenap, &QCheckBox::clicked, this, &Tfrmlapdikti::ckgenapClick);
    connect(ckganjil, &QCheckBox::clicked, this, &Tfrmlapdikti::ckganjilClick);
    connect(edjurusan, &QComboBox::currentTextChanged, this, &Tfrmlapdikti::edjurusanChange);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmlapdikti::edth1Change);
    connect(rbaktif, &QRadioButton::clicked, this, &Tfrmlapdikti::rbaktifClick);
    connect(rbnon, &QRadioButton::clicked, this, &Tfrmlapdikti::rbnonClick);
    connect(rbcuti, &QRadioButton::clicked, this, &Tfrmlapdikti::rbcutiClick);
    connect(Button1, &QPushButton::clicked, this, &Tfrmlapdikti::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfrmlapdikti::Button2Click);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmlapdikti::xpButton1Click);
}

void Tfrmlapdikti::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // With both conditions reset, a run before ListPlans or Button2 uses the unfiltered
        // listings.
        m_studentFilter = Condition();
        m_planFilter = Condition();
        QueryMahasiswa(m_studentFilter);
        QueryFRS(m_planFilter);
        DBGrid1->setDataset(DM->Qmahasiswa);
        // The working tables are this connection's own; the lists of one
        // visit add up in them until the window is activated again.
        Transaction t(DM->Baseakademik);
        DM->Baseakademik->exec(QStringLiteral("delete from tempmahasiswa"));
        DM->Baseakademik->exec(QStringLiteral("delete from temp_hitung_siswa"));
        t.commit();
    });
}

void Tfrmlapdikti::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// The parity is that of the box last clicked, whether the click checked or unchecked it, so
// unchecking "Genap" still sets semester to "Genap".
void Tfrmlapdikti::ckgenapClick() { semester = QStringLiteral("Genap"); }
void Tfrmlapdikti::ckganjilClick() { semester = QStringLiteral("Ganjil"); }

void Tfrmlapdikti::edjurusanChange()
{
    // Any other text, including text typed into the combo, gives "32"; "Manajemen Informatika"
    // also gives "32".
    kodeJurusan =
        edjurusan->currentText() == QLatin1String("Teknik Informatika") ? QStringLiteral("11") : QStringLiteral("32");
}

void Tfrmlapdikti::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

// The first and second year boxes joined by a slash. While edth2 is empty, the result ends in "/".
QString Tfrmlapdikti::tahunAkademik() const { return edth1->text() + QLatin1Char('/') + edth2->text(); }

void Tfrmlapdikti::ListPlans(const QString& parity)
{
    // The condition is replaced rather than combined. In rbaktifClick with both boxes checked, the
    // Ganjil call runs last, so AddActive sees only the Ganjil plans.
    m_planFilter = Condition()
                       .eq(QStringLiteral("f.Jurusan"), edjurusan->currentText())
                       .eq(QStringLiteral("f.Thn_akademik"), tahunAkademik())
                       .eq(QStringLiteral("f.Keterangan"), parity);
    QueryFRS(m_planFilter);
}

void Tfrmlapdikti::AddActive(const QString& prefix)
{
    // One row per student of the listed plans (a student with several
    // courses once), skipping those already in the working table; the
    // student's gender comes from the student table.
    Condition c = m_planFilter;
    if (!prefix.isNull())
        c.startsWith(QStringLiteral("f.NIM"), prefix);
    const QSet<QString> present = WorkNims();
    QVector<WorkRow> rows;
    Walk({QStringLiteral("select f.NIM as NIM, min(s.Nm_mhs) as Nm_mhs, min(f.Thn_akademik) as Thn_akademik,"
                         " min(s.Jenis_kelamin) as Jenis_kelamin"),
          QStringLiteral("from frs as f"), QStringLiteral("left outer join mahasiswa as s on(f.NIM=s.NIM)"),
          QStringLiteral("where 1=1")},
         c, {QStringLiteral("group by f.NIM")}, [&](const StreamRow& r) {
             const QString nim = r.asString(QStringLiteral("NIM"));
             // The prefix is checked again on each row, case-sensitively, before the presence
             // check.
             if (prefix.isNull() || nim.startsWith(prefix)) {
                 if (!present.contains(nim.toLower()))
                     rows.append({nim, r.asString(QStringLiteral("Nm_mhs")), QStringLiteral("Aktif"),
                                  r.asString(QStringLiteral("Jenis_kelamin")),
                                  r.asString(QStringLiteral("Thn_akademik"))});
             }
             return true;
         });
    // Only the students added by this call are counted, so students already in the working table
    // from an earlier run add nothing to jmlLaki or jmlPerempuan.
    CountGenders(StoreWorkRows(rows), jmlLaki, jmlPerempuan);
}

void Tfrmlapdikti::Preview(const QString& title)
{
    judul = title;
    // A new print window is created for each preview, with this window as its parent.
    // frmprintdikti always points at the latest one.
    frmprintdikti = new Tfrmprintdikti(this);
    MinistryReportHeader header;
    header.judul = judul;
    header.jurusan = edjurusan->currentText();
    header.tahun = tahunAkademik();
    header.semester = semester;
    header.laki = jmlLaki;
    header.perempuan = jmlPerempuan;
    frmprintdikti->setList(header, MinistryReportRows());
    frmprintdikti->QuickRep1->preview(this);
}

void Tfrmlapdikti::rbaktifClick()
{
    Guarded([&] {
        // The counts restart for each run, while the working table keeps the rows of earlier runs
        // until the window is activated again.
        jmlLaki = 0;
        jmlPerempuan = 0;
        if (ckgenap->isChecked())
            ListPlans(QStringLiteral("Genap"));
        if (ckganjil->isChecked())
            ListPlans(QStringLiteral("Ganjil"));
        AddActive(QString());
        Preview(QStringLiteral("MAHASISWA AKTIF"));
    });
}

void Tfrmlapdikti::rbnonClick()
{
    Guarded([&] {
        // Brings kodeJurusan in line with the combo before it is used as the number prefix.
        edjurusanChange();
        jmlLaki = 0;
        jmlPerempuan = 0;
        // The programme's students of the student listing shown that have
        // no plan in the plan listing last loaded (numbers compared ignoring
        // letter case), in one statement.
        Condition c = m_studentFilter;
        c.startsWith(QStringLiteral("s.NIM"), kodeJurusan);
        QStringList notPlanned{QStringLiteral("AND NOT EXISTS (select 1 from frs as f where f.NIM=s.NIM")};
        // The plan condition gets "p" placeholders so they do not clash with the "c" ones, and
        // both sets are bound below. If the plan condition is empty, as it is after activation,
        // any plan at all excludes the student.
        const QString plan = m_planFilter.sql(QStringLiteral("p"));
        notPlanned << plan << QStringLiteral(")");
        Dataset* q = DM->MyQuery1;
        q->setSql(
            QStringList{QStringLiteral("select s.NIM as NIM, s.Nm_mhs as Nm_mhs, s.Jenis_kelamin as Jenis_kelamin"),
                        QStringLiteral("from mahasiswa as s"), QStringLiteral("where 1=1"), c.sql(QStringLiteral("c"))}
            << notPlanned);
        q->clearParams();
        for (int i = 0; i < c.values().size(); ++i)
            q->setParam(QStringLiteral("c%1").arg(i), c.values()[i]);
        for (int i = 0; i < m_planFilter.values().size(); ++i)
            q->setParam(QStringLiteral("p%1").arg(i), m_planFilter.values()[i]);
        q->openDeferred();
        QVector<WorkRow> rows;
        q->stream([&](const StreamRow& r) {
            const QString nim = r.asString(QStringLiteral("NIM"));
            // The first two characters are compared exactly. For example, with code "11", a number
            // "11..." is kept and "32..." is dropped.
            if (nim.left(2) == kodeJurusan)
                rows.append({nim, r.asString(QStringLiteral("Nm_mhs")), QStringLiteral("Non Aktif"),
                             r.asString(QStringLiteral("Jenis_kelamin")), QString()});
            return true;
        });
        CountGenders(StoreWorkRows(rows), jmlLaki, jmlPerempuan);
        Preview(QStringLiteral("MAHASISWA NON AKTIF"));
    });
}

void Tfrmlapdikti::rbcutiClick()
{
    // Offered, but nothing is listed for it.
}

void Tfrmlapdikti::Button1Click()
{
    Guarded([&] {
        jmlLaki = 0;
        jmlPerempuan = 0;
        ListPlans(semester);
        // The prefix is the programme code plus characters three and four of the intake box. For
        // example, code "11" and intake "1234" give "1134".
        AddActive(kodeJurusan + edangkatan->text().mid(2, 2));
        // The working table under the student list's own title "DATA MAHASISWA".
        auto* list = new Tfrmprintmahasiswa(this);
        list->setStudents(StudentListService::WorkingTableRows());
        list->QuickRep1->preview(this);
    });
}

void Tfrmlapdikti::Button2Click()
{
    Guarded([&] {
        // Only the last two characters of each intake box count. For example, "1215" and "1218"
        // give the years 15 to 18.
        const int first = WholeNumber(edangkatan->text().right(2));
        const int last = WholeNumber(edangkatan2->text().right(2));
        // A range that runs backwards writes nothing.
        if (last < first)
            return;
        Transaction t(DM->Baseakademik);
        QString prefix;
        for (int year = first; year <= last; ++year) {
            // The prefix always starts with "11" whatever programme is chosen, and the year is
            // padded to two digits, so 7 gives "1107".
            prefix = QStringLiteral("11") + QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0'));
            qint64 awal = 0, lulus = 0, cuti = 0;
            // The binary comparison makes the status match case-sensitive, and summing the
            // comparisons counts the matches. coalesce turns the NULL sum over no rows into 0, and
            // count(*) is already 0 then.
            Walk({QStringLiteral("select count(*) as Awal, coalesce(sum(binary s.Status='Lulus'),0) as Lulus,"
                                 " coalesce(sum(binary s.Status='Cuti'),0) as Cuti"),
                  QStringLiteral("from mahasiswa as s"), QStringLiteral("where 1=1")},
                 Condition().startsWith(QStringLiteral("s.NIM"), prefix), {}, [&](const StreamRow& r) {
                     awal = r.asInteger(QStringLiteral("Awal"));
                     lulus = r.asInteger(QStringLiteral("Lulus"));
                     cuti = r.asInteger(QStringLiteral("Cuti"));
                     return false;
                 });
            // Aktif and Keluar are always written as 0. Angkatan is the unpadded year, so 7 is
            // stored as "7".
            DM->Baseakademik->exec(
                QStringLiteral("insert into temp_hitung_siswa (Angkatan, Awal, Aktif, Cuti, Keluar, Lulus) "
                               "values (?, ?, 0, ?, 0, ?)"),
                QVariantList{QString::number(year), awal, cuti, lulus});
        }
        // All the intake years commit together.
        t.commit();
        // After the loop, prefix holds the last year's value, so for the years 15 to 18 the grid
        // shows only the students under "1118".
        m_studentFilter = Condition().startsWith(QStringLiteral("s.NIM"), prefix);
        QueryMahasiswa(m_studentFilter);
    });
}

void Tfrmlapdikti::xpButton1Click() { close(); }
