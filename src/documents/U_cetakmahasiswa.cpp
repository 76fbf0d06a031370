#include "U_cetakmahasiswa.h"
#include "KeyFilters.h"

#include "Connection.h"
#include "Dataset.h"
#include "ErrorBox.h"
#include "ListsShared.h"
#include "StudentListService.h"
#include "MyUnit.h"
#include "Report.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_printmahasiswa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Lists;

namespace {
const QString TI = QStringLiteral("Teknik Informatika");
const QString MI = QStringLiteral("Manajemen Informatika");
const QString Insert = QStringLiteral("insert into tempmahasiswa (NIM, Nama, Status, Jenis_kelamin) ");
}   // namespace

Tfrmcetakmahasiswa::Tfrmcetakmahasiswa(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmcetakmahasiswa"));
    setWindowTitle(QStringLiteral("Menu Cetak Mahasiswa"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Menu Cetak Mahasiswa"));
    ckreguler = Check(this, "ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = Check(this, "ckkaryawan", QStringLiteral("Karyawan"));
    edjurusan = new QComboBox(this);
    edjurusan->setObjectName(QStringLiteral("edjurusan"));
    edjurusan->addItems({TI, MI});
    edjurusan->setCurrentIndex(-1);
    edtahun = Edit(this, "edtahun", 4);
    auto radio = [this](const char* name, const QString& text) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    rbaktif = radio("rbaktif", QStringLiteral("Mahasiswa Aktif"));
    rbnon = radio("rbnon", QStringLiteral("Mahasiswa Non Aktif"));
    rbcuti = radio("rbcuti", QStringLiteral("Mahasiswa Cuti"));
    rbdo = radio("rbdo", QStringLiteral("Mahasiswa Drop Out"));
    xpButton1 = new QPushButton(QStringLiteral("Close"), this);
    xpButton1->setObjectName(QStringLiteral("xpButton1"));
    tglsistem = HiddenEdit(this, "tglsistem");
    edtitle = HiddenEdit(this, "edtitle");

    auto* g = new QGridLayout;
    g->addWidget(Caption(this, "Label1", QStringLiteral("Kelas")), 0, 0);
    auto* kelas = new QHBoxLayout;
    kelas->addWidget(ckreguler);
    kelas->addWidget(ckkaryawan);
    kelas->addStretch();
    g->addLayout(kelas, 0, 1);
    g->addWidget(Caption(this, "Label2", QStringLiteral("Jurusan")), 1, 0);
    g->addWidget(edjurusan, 1, 1);
    g->addWidget(Caption(this, "Label3", QStringLiteral("Tahun Angkatan")), 2, 0);
    g->addWidget(edtahun, 2, 1);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* rb = new QVBoxLayout(box);
    for (QRadioButton* r : {rbaktif, rbnon, rbcuti, rbdo})
        rb->addWidget(r);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(g);
    lay->addWidget(box);
    lay->addStretch();
    lay->addLayout(buttons);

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

void Tfrmcetakmahasiswa::edjurusanChange() { edtahun->setFocus(); }

QString Tfrmcetakmahasiswa::cohortPrefix() const
{
    return (edjurusan->currentText() == TI ? QStringLiteral("11") : QStringLiteral("32")) + edtahun->text().mid(2, 2);
}

// Students whose NIM begins with the cohort prefix.
Condition Tfrmcetakmahasiswa::cohort(const QString& column) const
{
    return Condition().startsWith(column, cohortPrefix());
}

void Tfrmcetakmahasiswa::collect(const QString& select, const Condition& condition, const QString& tail, bool anyone)
{
    QVariantMap params;
    for (int i = 0; i < condition.values().size(); ++i)
        params.insert(QStringLiteral("c%1").arg(i), condition.values()[i]);
    Transaction t(DM->Baseakademik);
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
    const int intake = edtahun->text().trimmed().toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' bukan bilangan bulat yang sah").arg(edtahun->text()));
    const int now = tglsistem->text().mid(6, 4).toInt();
    const int limit = cohortPrefix().startsWith(QLatin1String("32")) ? 5 : 7;
    // Neither an active student nor a graduate has dropped out.
    collect(QStringLiteral("select s.NIM, s.Nm_mhs, 'Drop Out', NULL from mahasiswa as s "
                           "where (s.Status is null or s.Status not in ('Aktif', 'Lulus'))"),
            cohort(QStringLiteral("s.NIM")), QString(), wholePrefix() && now - intake > limit);
    return QStringLiteral("DATA MAHASISWA DROP OUT");
}

void Tfrmcetakmahasiswa::rbaktifClick()
{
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
