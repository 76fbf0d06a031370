#include "U_carifrs.h"

#include "DBGrid.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QStringList SearchLines = {
    QStringLiteral("select f.NIM as `NIM`, s.Nm_mhs as `Nm_mhs`, f.Kd_matakuliah as `Kd_matakuliah`, "
                   "m.Nm_matakuliah as `Nm_matakuliah`, f.Semester as `Semester`, f.Thn_akademik as `Thn_akademik`, "
                   "f.Jml_SKS as `Jml_SKS`, f.Jml_matakuliah as `Jml_matakuliah`, f.Tgl_FRS as `Tgl_FRS`, "
                   "f.Tgl_PRS as `Tgl_PRS`, f.Jurusan as `Jurusan`, f.Keterangan as `Keterangan`"),
    QStringLiteral("from frs as f"),
    QStringLiteral("left outer join mata_kuliah as m on f.Kd_matakuliah = m.Kd_matakuliah"),
    QStringLiteral("left outer join mahasiswa as s on f.NIM = s.NIM"),
    QStringLiteral("where 1=1"),
};

}   // namespace

Tfrmcarifrs::Tfrmcarifrs(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmcarifrs"));
    setWindowTitle(QStringLiteral("Data FRS MAHASISWA"));

    xpPanel1 = new QLabel(QStringLiteral("Data FRS MAHASISWA"), this);
    xpPanel1->setObjectName(QStringLiteral("xpPanel1"));
    xpPanel1->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; padding: 6px 8px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #7fa7d9); }"));

    gbpencarian = new QGroupBox(QStringLiteral("Pencarian Data"), this);
    gbpencarian->setObjectName(QStringLiteral("gbpencarian"));
    ednpm = new QLineEdit(gbpencarian);
    ednpm->setObjectName(QStringLiteral("ednpm"));
    ednpm->setMaxLength(8);
    ednpm->setFixedWidth(110);
    cbsemester = new QComboBox(gbpencarian);
    cbsemester->setObjectName(QStringLiteral("cbsemester"));
    cbsemester->setEditable(true);
    cbsemester->setInsertPolicy(QComboBox::NoInsert);
    cbsemester->addItems({"1", "2", "3", "4", "5", "6", "7"});
    cbsemester->setCurrentIndex(-1);
    cbsemester->setEditText(QString());
    cbsemester->setFixedWidth(70);
    edtahun1 = new QLineEdit(gbpencarian);
    edtahun1->setObjectName(QStringLiteral("edtahun1"));
    edtahun1->setMaxLength(4);
    edtahun1->setFixedWidth(70);
    edtahun2 = new QLineEdit(gbpencarian);
    edtahun2->setObjectName(QStringLiteral("edtahun2"));
    edtahun2->setReadOnly(true);
    edtahun2->setFixedWidth(70);
    QPalette grey = edtahun2->palette();
    grey.setColor(QPalette::Base, QColor(0xe8, 0xe8, 0xe8));
    edtahun2->setPalette(grey);
    ckmanajemen = new QCheckBox(QStringLiteral("Manajemen Informatika"), gbpencarian);
    ckmanajemen->setObjectName(QStringLiteral("ckmanajemen"));
    ckteknik = new QCheckBox(QStringLiteral("Teknik Informatika"), gbpencarian);
    ckteknik->setObjectName(QStringLiteral("ckteknik"));
    xpButton1 = new QPushButton(QStringLiteral("Cari"), gbpencarian);
    xpButton1->setObjectName(QStringLiteral("xpButton1"));
    xpButton2 = new QPushButton(QStringLiteral("Close"), gbpencarian);
    xpButton2->setObjectName(QStringLiteral("xpButton2"));
    for (QPushButton* b : {xpButton1, xpButton2}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
    }
    gbmatakuliah = new QGroupBox(QStringLiteral("Berdasarkan Nama Matakuliah"), gbpencarian);
    gbmatakuliah->setObjectName(QStringLiteral("gbmatakuliah"));
    cbmatakuliah = new QComboBox(gbmatakuliah);
    cbmatakuliah->setObjectName(QStringLiteral("cbmatakuliah"));
    cbmatakuliah->setMinimumWidth(320);
    cbmatakuliah->setMaxVisibleItems(20);
    auto* ml = new QHBoxLayout(gbmatakuliah);
    ml->addWidget(cbmatakuliah, 1);

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("NPM"), gbpencarian), r, 0);
    g->addWidget(ednpm, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Semester"), gbpencarian), r, 0);
    g->addWidget(cbsemester, r++, 1);
    auto* years = new QHBoxLayout;
    years->addWidget(edtahun1);
    years->addWidget(new QLabel(QStringLiteral("/"), gbpencarian));
    years->addWidget(edtahun2);
    years->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Tahun Akademik"), gbpencarian), r, 0);
    g->addLayout(years, r++, 1);
    auto* progs = new QHBoxLayout;
    progs->addWidget(ckmanajemen);
    progs->addWidget(ckteknik);
    progs->addStretch(1);
    g->addLayout(progs, r++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(xpButton1);
    buttons->addWidget(xpButton2);
    buttons->addStretch(1);
    g->addLayout(buttons, r++, 0, 1, 2);
    auto* sl = new QHBoxLayout(gbpencarian);
    sl->addLayout(g);
    sl->addSpacing(20);
    auto* right = new QVBoxLayout;
    right->addWidget(gbmatakuliah);
    right->addStretch(1);
    sl->addLayout(right, 1);

    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setMinimumHeight(200);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addWidget(gbpencarian);
    lay->addWidget(DBGrid2, 1);

    connect(ckmanajemen, &QCheckBox::toggled, this, &Tfrmcarifrs::ckmanajemenClick);
    connect(ckteknik, &QCheckBox::toggled, this, &Tfrmcarifrs::ckteknikClick);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmcarifrs::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmcarifrs::xpButton2Click);
    connect(cbmatakuliah, &QComboBox::activated, this, &Tfrmcarifrs::cbmatakuliahClick);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmcarifrs::edtahun1Change);

    resize(1100, 650);
}

void Tfrmcarifrs::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DBGrid2->setDataset(DM->QFRS);
        QueryPlanSearch(Condition().eq(QStringLiteral("f.NIM"), ednpm->text()));
        cbmatakuliah->clear();
        QStringList names;
        // Every course name, in the catalogue's order (by code), read in one pass.
        Dataset* q = DM->Qmatakuliah;
        q->setQuery({QStringLiteral("select m.Nm_matakuliah as `Nm_matakuliah`"),
                     QStringLiteral("from mata_kuliah as m"), QStringLiteral("where 1=1")},
                    Condition().orderBy(QStringLiteral("m.Kd_matakuliah")));
        q->openDeferred();
        q->stream([&](const StreamRow& row) {
            names << row.asString(QStringLiteral("Nm_matakuliah"));
            return true;
        });
        cbmatakuliah->addItems(names);
        cbmatakuliah->setCurrentIndex(-1);
    });
}

void Tfrmcarifrs::FormClose()
{
    Guarded([&] {
        // The plan dataset is left with the empty listing, not the last search:
        // a later window that opens it unread never re-runs a search over every plan.
        DM->QFRS->setQuery(SearchLines, Condition().eq(QStringLiteral("f.NIM"), QString()));
        CloseAllDatasets();
    });
}

void Tfrmcarifrs::QueryPlanSearch(const Condition& c)
{
    Dataset* q = DM->QFRS;
    q->setQuery(SearchLines, c);
    q->open();
    DBGrid2->resizeColumnsToContents();
}

// Either box sets its programme, whether it ends up ticked or not.
void Tfrmcarifrs::ckmanajemenClick()
{
    Guarded([&] {
        {
            const QSignalBlocker quiet(ckteknik);
            ckteknik->setChecked(false);
        }
        Programme = QStringLiteral("Manajemen Informatika");
    });
}

void Tfrmcarifrs::ckteknikClick()
{
    Guarded([&] {
        {
            const QSignalBlocker quiet(ckmanajemen);
            ckmanajemen->setChecked(false);
        }
        Programme = QStringLiteral("Teknik Informatika");
    });
}

void Tfrmcarifrs::xpButton1Click()
{
    Guarded([&] {
        QueryPlanSearch(
            Condition()
                .eq(QStringLiteral("f.NIM"), ednpm->text())
                .eq(QStringLiteral("f.Semester"), cbsemester->currentText())
                .eq(QStringLiteral("f.Thn_akademik"), edtahun1->text() + QLatin1Char('/') + edtahun2->text())
                .eq(QStringLiteral("f.Jurusan"), Programme));
    });
}

void Tfrmcarifrs::xpButton2Click() { close(); }

void Tfrmcarifrs::cbmatakuliahClick()
{
    Guarded([&] {
        QueryPlanSearch(Condition()
                            .eq(QStringLiteral("m.Nm_matakuliah"), cbmatakuliah->currentText())
                            .orderBy(QStringLiteral("NIM")));
    });
}

void Tfrmcarifrs::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}
