/*
 * Runs a read-only search over stored study plan rows, each shown with its student's and its
 * course's name, in a grid bound to DM->QFRS. Every search goes through QueryPlanSearch, which
 * sets the shared SearchLines text with a Condition and reopens that dataset. The condition comes
 * either from the NPM, semester, year and programme fields or from the course-name box. Activation
 * first runs a search by whatever is in the NPM box, then fills the course box from the catalogue.
 * Closing puts QFRS back on the empty-NIM condition before the datasets are closed.
 */
#include "U_carifrs.h"

#include "DBGrid.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "SelectionPanel.h"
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

// Both joins are left outer joins, so a plan row whose course or student is missing from its table
// still appears, with an empty name. The column aliases fix the field names the grid shows, and
// "where 1=1" gives conditions an existing where clause to extend.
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
    SelectionPanel p(this, "frmcarifrs", QStringLiteral("Data FRS MAHASISWA"));
    xpPanel1 = p.banner();

    gbpencarian = new QGroupBox(QStringLiteral("Pencarian Data"), this);
    gbpencarian->setObjectName(QStringLiteral("gbpencarian"));
    SelectionRows rows(gbpencarian, new QGridLayout);
    ednpm = rows.edit("ednpm", 8);
    ednpm->setFixedWidth(110);
    cbsemester = rows.combo("cbsemester", {"1", "2", "3", "4", "5", "6", "7"}, SelectionRows::Typed);
    cbsemester->setFixedWidth(70);
    edtahun1 = rows.edit("edtahun1", 4);
    // The second year is never typed: edtahun1Change fills it from the first, and the grey base
    // only marks the box as read-only.
    edtahun2 = rows.edit("edtahun2");
    edtahun2->setReadOnly(true);
    QPalette grey = edtahun2->palette();
    grey.setColor(QPalette::Base, QColor(0xe8, 0xe8, 0xe8));
    edtahun2->setPalette(grey);
    ckmanajemen = rows.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    ckteknik = rows.check("ckteknik", QStringLiteral("Teknik Informatika"));
    xpButton1 = rows.button("xpButton1", QStringLiteral("Cari"));
    xpButton2 = rows.button("xpButton2", QStringLiteral("Close"));
    // With auto-default off, neither button takes the Enter key as a default button while the user
    // is typing in an edit.
    for (QPushButton* b : {xpButton1, xpButton2})
        b->setAutoDefault(false);
    rows.row(nullptr, QStringLiteral("NPM"), {ednpm});
    rows.row(nullptr, QStringLiteral("Semester"), {cbsemester});
    rows.years(nullptr, QStringLiteral("Tahun Akademik"), edtahun1, nullptr, edtahun2);
    rows.row(nullptr, QString(), {ckmanajemen, ckteknik});
    rows.row(nullptr, QString(), {xpButton1, xpButton2});

    // The course-name box sits inside the search box but to the right of the field grid, and it
    // searches on its own.
    gbmatakuliah = new QGroupBox(QStringLiteral("Berdasarkan Nama Matakuliah"), gbpencarian);
    gbmatakuliah->setObjectName(QStringLiteral("gbmatakuliah"));
    cbmatakuliah = new QComboBox(gbmatakuliah);
    cbmatakuliah->setObjectName(QStringLiteral("cbmatakuliah"));
    cbmatakuliah->setMinimumWidth(320);
    cbmatakuliah->setMaxVisibleItems(20);
    auto* ml = new QHBoxLayout(gbmatakuliah);
    ml->addWidget(cbmatakuliah, 1);

    auto* sl = new QHBoxLayout(gbpencarian);
    sl->addLayout(rows.grid());
    sl->addSpacing(20);
    auto* right = new QVBoxLayout;
    right->addWidget(gbmatakuliah);
    right->addStretch(1);
    sl->addLayout(right, 1);
    p.column()->addWidget(gbpencarian);

    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setMinimumHeight(200);
    p.column()->addWidget(DBGrid2, 1);

    connect(ckmanajemen, &QCheckBox::toggled, this, &Tfrmcarifrs::ckmanajemenClick);
    connect(ckteknik, &QCheckBox::toggled, this, &Tfrmcarifrs::ckteknikClick);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmcarifrs::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmcarifrs::xpButton2Click);
    // activated fires only on a user's choice, so the clear and setCurrentIndex(-1) in
    // FormActivate never start a course search.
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
        // The dataset is bound to the grid before this first search, so the grid shows its result
        // straight away.
        QueryPlanSearch(Condition().eq(QStringLiteral("f.NIM"), ednpm->text()));
        cbmatakuliah->clear();
        QStringList names;
        // Every course name, in the catalogue's order (by code), read in one pass.
        Dataset* q = DM->Qmatakuliah;
        // Only the name column is read, and the order by code sets the order of the box's items.
        q->setQuery({QStringLiteral("select m.Nm_matakuliah as `Nm_matakuliah`"),
                     QStringLiteral("from mata_kuliah as m"), QStringLiteral("where 1=1")},
                    Condition().orderBy(QStringLiteral("m.Kd_matakuliah")));
        q->openDeferred();
        // Each streamed row appends its name, and the callback returns true for every row. The box
        // is filled once, after the stream ends.
        q->stream([&](const StreamRow& row) {
            names << row.asString(QStringLiteral("Nm_matakuliah"));
            return true;
        });
        cbmatakuliah->addItems(names);
        // No course is current after filling, so nothing looks chosen until the user picks a name.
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
    // Columns are resized after every open, because each search can change the widths of the
    // values.
    DBGrid2->resizeColumnsToContents();
}

// Either box sets its programme, whether it ends up ticked or not.
void Tfrmcarifrs::ckmanajemenClick()
{
    Guarded([&] {
        {
            // The blocker keeps the other box's handler from running while it is unticked. Without
            // it, that handler would overwrite Programme with its own programme.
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
        // All four fields go into one condition. The year is joined with a slash, so "2023" and
        // "2024" become "2023/2024".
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
        // Only the course name is used here, whatever the other fields hold, and the rows come
        // ordered by NIM.
        QueryPlanSearch(Condition()
                            .eq(QStringLiteral("m.Nm_matakuliah"), cbmatakuliah->currentText())
                            .orderBy(QStringLiteral("NIM")));
    });
}

void Tfrmcarifrs::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}
