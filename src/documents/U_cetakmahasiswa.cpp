/*
 * Selection window for printing student lists. The user picks a class, a programme and an intake
 * year, then clicks one of four radio buttons to choose the list. Each click runs CollectList,
 * which empties the working table tempmahasiswa and, if the inputs allow, refills it with one
 * query inside a transaction. previewList then reads that table back and previews it through a new
 * print form. FormActivate connects to the database and writes today's date into the hidden
 * tglsistem edit, which the drop-out list reads, so it has to run before that list is chosen.
 */
#include "U_cetakmahasiswa.h"
#include "KeyFilters.h"

#include "Connection.h"
#include "Dataset.h"
#include "ErrorBox.h"
#include "StudentListService.h"
#include "MyUnit.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_printmahasiswa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString TI = QStringLiteral("Teknik Informatika");
const QString MI = QStringLiteral("Manajemen Informatika");
// The four inserted columns match, in order, the four values every select in CollectList returns.
const QString Insert = QStringLiteral("insert into tempmahasiswa (NIM, Nama, Status, Jenis_kelamin) ");
}   // namespace

Tfrmcetakmahasiswa::Tfrmcetakmahasiswa(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmcetakmahasiswa", QStringLiteral("Menu Cetak Mahasiswa"));
    xpPanel1 = p.banner();
    ckreguler = p.check("ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = p.check("ckkaryawan", QStringLiteral("Karyawan"));
    edjurusan = p.combo("edjurusan", {TI, MI});
    edtahun = p.edit("edtahun", 4);
    p.row("Label1", QStringLiteral("Kelas"), {ckreguler, ckkaryawan});
    p.row("Label2", QStringLiteral("Jurusan"), edjurusan);
    p.row("Label3", QStringLiteral("Tahun Angkatan"), edtahun);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    rbaktif = p.radio("rbaktif", QStringLiteral("Mahasiswa Aktif"));
    rbnon = p.radio("rbnon", QStringLiteral("Mahasiswa Non Aktif"));
    rbcuti = p.radio("rbcuti", QStringLiteral("Mahasiswa Cuti"));
    rbdo = p.radio("rbdo", QStringLiteral("Mahasiswa Drop Out"));
    auto* lists = new QVBoxLayout(box);
    for (QRadioButton* r : {rbaktif, rbnon, rbcuti, rbdo})
        lists->addWidget(r);
    p.column()->addWidget(box);
    xpButton1 = p.button("xpButton1", QStringLiteral("Close"));
    p.buttons({xpButton1});
    tglsistem = p.hiddenEdit("tglsistem");
    edtitle = p.hiddenEdit("edtitle");

    // The two class boxes act as a pair that may also both be unchecked, and rbaktifClick decides
    // how that case is read.
    connect(ckreguler, &QCheckBox::toggled, this, [this](bool) { ckregulerClick(); });
    connect(ckkaryawan, &QCheckBox::toggled, this, [this](bool) { ckkaryawanClick(); });
    connect(edjurusan, qOverload<int>(&QComboBox::activated), this, [this](int) { edjurusanChange(); });
    connect(rbaktif, &QRadioButton::clicked, this, &Tfrmcetakmahasiswa::rbaktifClick);
    connect(rbnon, &QRadioButton::clicked, this, &Tfrmcetakmahasiswa::rbnonClick);
    connect(rbcuti, &QRadioButton::clicked, this, &Tfrmcetakmahasiswa::rbcutiClick);
    connect(rbdo, &QRadioButton::clicked, this, &Tfrmcetakmahasiswa::rbdoClick);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmcetakmahasiswa::xpButton1Click);
    OnKeyPress(edtahun, [this](QChar& k) { edtahunKeyPress(k); });
    resize(460, 0);   // as high as its contents
    FormCreate();
}

void Tfrmcetakmahasiswa::edtahunKeyPress(QChar& Key) { DigitsKey(Key); }

void Tfrmcetakmahasiswa::FormCreate()
{
    // An auto-exclusive radio button ignores being unchecked, so exclusivity is switched off
    // around setChecked(false) to start with none selected.
    for (QRadioButton* r : {rbaktif, rbnon, rbcuti, rbdo}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void Tfrmcetakmahasiswa::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        tglsistem->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    });
}

void Tfrmcetakmahasiswa::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmcetakmahasiswa::ckregulerClick()
{
    if (ckreguler->isChecked())
        ckkaryawan->setChecked(false);
}

void Tfrmcetakmahasiswa::ckkaryawanClick()
{
    if (ckkaryawan->isChecked())
        ckreguler->setChecked(false);
}

// Choosing a programme moves focus straight to the year, the next input.
void Tfrmcetakmahasiswa::edjurusanChange() { edtahun->setFocus(); }

QString Tfrmcetakmahasiswa::cohortPrefix() const
{
    // The prefix is two programme digits ("11" for Teknik Informatika, "32" otherwise) plus the
    // third and fourth characters of the year, which for a four-digit year are its last two
    // digits. A two-digit entry leaves just the two programme digits.
    return (edjurusan->currentText() == TI ? QStringLiteral("11") : QStringLiteral("32")) + edtahun->text().mid(2, 2);
}

// Students whose NIM begins with the cohort prefix.
Condition Tfrmcetakmahasiswa::cohort(const QString& column) const
{
    return Condition().startsWith(column, cohortPrefix());
}

void Tfrmcetakmahasiswa::collect(const QString& select, const Condition& condition, const QString& tail, bool anyone)
{
    // Parameters are named c0, c1, ... after their index in condition.values(), and these are the
    // names the condition's SQL text has to use to receive them.
    QVariantMap params;
    for (int i = 0; i < condition.values().size(); ++i)
        params.insert(QStringLiteral("c%1").arg(i), condition.values()[i]);
    Transaction t(DM->Baseakademik);
    // The table is always emptied, even when nothing is inserted, so a previous list never
    // reappears. Emptying and refilling are committed together.
    DM->Baseakademik->exec(QStringLiteral("delete from tempmahasiswa"));
    if (anyone)
        DM->Baseakademik->exec(Insert + select + QLatin1Char(' ') + condition.sql() + tail, params);
    t.commit();
}

// A cohort prefix shorter than four characters (an intake year typed
// short) matches nobody.
bool Tfrmcetakmahasiswa::wholePrefix() const { return cohortPrefix().size() == 4; }

void Tfrmcetakmahasiswa::previewList(const QString& title)
{
    edtitle->setText(title);
    const QString year = edtahun->text();
    // A new print form is made on each preview with this window as its parent. Its rows are read
    // from the working table that CollectList filled while the argument was evaluated.
    frmprintmahasiswa = new Tfrmprintmahasiswa(this, edtitle->text(), year);
    frmprintmahasiswa->setStudents(StudentListService::WorkingTableRows());
    frmprintmahasiswa->QuickRep1->preview(this);
}

QString Tfrmcetakmahasiswa::CollectList(List list)
{
    switch (list) {
    case Active:
        collect(QStringLiteral("select s.NIM, s.Nm_mhs, 'Aktif', s.Jenis_kelamin from mahasiswa as s where 1=1"),
                cohort(QStringLiteral("s.NIM")), QString(), wholePrefix());
        return QStringLiteral("DATA MAHASISWA AKTIF");
    case ActiveEmployee:
        // Every student with an employee-class plan row, once, whatever the
        // programme, intake or status; the sex from the student.
        collect(QStringLiteral("select f.NIM, max(s.Nm_mhs), 'Aktif', max(s.Jenis_kelamin) from frs as f "
                               "left outer join mahasiswa as s on(f.NIM=s.NIM) where f.NIM is not null"),
                Condition().eq(QStringLiteral("f.Status_kelas"), QStringLiteral("Karyawan")),
                QStringLiteral(" group by f.NIM"));
        return QStringLiteral("DATA MAHASISWA AKTIF ( KARYAWAN )");
    case NonActive:
        // A student who never registered has no status: empty or NULL.
        collect(QStringLiteral("select s.NIM, s.Nm_mhs, 'Non Aktif', NULL from mahasiswa as s "
                               "where (s.Status is null or s.Status = '')"),
                cohort(QStringLiteral("s.NIM")), QString(), wholePrefix());
        return QStringLiteral("DATA MAHASISWA NON AKTIF");
    case OnLeave:
        collect(QStringLiteral("select s.NIM, s.Nm_mhs, 'Cuti', NULL from mahasiswa as s where 1=1"),
                cohort(QStringLiteral("s.NIM")).eq(QStringLiteral("s.Status"), QStringLiteral("Cuti")), QString(),
                wholePrefix());
        return QStringLiteral("DATA MAHASISWA CUTI");
    case DropOut:
        break;
    }
    // Study time: this year less the intake year, over 5 years for the D3
    // programme ("32") and over 7 for the S1 programme ("11").
    bool ok = false;
    // An intake that is not a whole number stops here with a DataError, before the working table
    // is touched.
    const int intake = edtahun->text().trimmed().toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' bukan bilangan bulat yang sah").arg(edtahun->text()));
    // tglsistem holds dd/MM/yyyy, so characters 6 to 9 are the year. An empty edit gives 0, which
    // makes now - intake negative, so no one is listed.
    const int now = tglsistem->text().mid(6, 4).toInt();
    // Example: a difference of 8 years exceeds the S1 limit of 7 and fills the list, while a
    // difference of exactly 7 does not and leaves the table empty. For the "32" prefix the
    // threshold is 5.
    const int limit = cohortPrefix().startsWith(QLatin1String("32")) ? 5 : 7;
    // Neither an active student nor a graduate has dropped out.
    collect(QStringLiteral("select s.NIM, s.Nm_mhs, 'Drop Out', NULL from mahasiswa as s "
                           "where (s.Status is null or s.Status not in ('Aktif', 'Lulus'))"),
            cohort(QStringLiteral("s.NIM")), QString(), wholePrefix() && now - intake > limit);
    return QStringLiteral("DATA MAHASISWA DROP OUT");
}

void Tfrmcetakmahasiswa::rbaktifClick()
{
    // With Reguler unchecked, including when neither class box is checked, the employee-class list
    // is shown.
    Guarded([&] { previewList(CollectList(ckreguler->isChecked() ? Active : ActiveEmployee)); });
}

void Tfrmcetakmahasiswa::rbnonClick()
{
    Guarded([&] { previewList(CollectList(NonActive)); });
}

void Tfrmcetakmahasiswa::rbcutiClick()
{
    Guarded([&] { previewList(CollectList(OnLeave)); });
}

void Tfrmcetakmahasiswa::rbdoClick()
{
    Guarded([&] { previewList(CollectList(DropOut)); });
}

void Tfrmcetakmahasiswa::xpButton1Click() { close(); }
