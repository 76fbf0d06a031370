/*
 * Enters a student's study plan (FRS). The header picks class, programme, academic year, parity,
 * date and student, and these choices fill four package lists with the programme's courses, one
 * list per semester number of the parity. Ticking courses recounts the per-list and overall
 * credits. Save writes one frs row per ticked course and marks the student "Aktif". A hidden
 * panel, told apart by its title, either deletes a plan or loads one for revision; EntryMode 1
 * means a new plan and 2 a revision under the Loaded key, and StartNewPlan puts the window back to
 * 1. A student's own account gets the NIM from the user name and cannot edit, revise or change
 * plans.
 */
#include "U_FRS.h"

#include "DBGrid.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "KeyFilters.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "RecordWidgets.h"
#include "Session.h"
#include "Transaction.h"
#include "U_DM.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Programme names; they must match the Jurusan values stored in mata_kuliah and frs, because the
// course query and the programme code compare against them exactly.
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");
// Parity names; they are stored in mata_kuliah.Status and in frs.Keterangan, and they choose which
// list of semester numbers applies.
const QString Ganjil = QStringLiteral("Ganjil");
const QString Genap = QStringLiteral("Genap");
const QString DeleteTitle = QStringLiteral("PENGHAPUSAN DATA FRS");

// The select list for courses ends in "where 1=1", so that each term of a Condition can follow it
// as one more clause.
const QStringList CourseLines = {
    QStringLiteral("select m.Kd_matakuliah as `Kd_matakuliah`, m.Nm_matakuliah as `Nm_matakuliah`, m.SKS as `SKS`, "
                   "m.Nm_dosen as `Nm_dosen`, m.Semester as `Semester`, m.Status as `Status`, m.Jurusan as `Jurusan`"),
    QStringLiteral("from mata_kuliah as m"),
    QStringLiteral("where 1=1"),
};

// The left outer join keeps a plan row whose course code is missing from mata_kuliah; that row
// shows an empty course name.
const QStringList PlanLines = {
    QStringLiteral("select f.NIM as `NIM`, f.Kd_matakuliah as `Kd_matakuliah`, m.Nm_matakuliah as `Nm_matakuliah`, "
                   "f.Semester as `Semester`, f.Thn_akademik as `Thn_akademik`, f.Jml_SKS as `Jml_SKS`, "
                   "f.Jml_matakuliah as `Jml_matakuliah`, f.Tgl_FRS as `Tgl_FRS`, f.Tgl_PRS as `Tgl_PRS`, "
                   "f.Jurusan as `Jurusan`, f.Keterangan as `Keterangan`, f.Status_kelas as `Status_kelas`"),
    QStringLiteral("from frs as f"),
    QStringLiteral("left outer join mata_kuliah as m on f.Kd_matakuliah = m.Kd_matakuliah"),
    QStringLiteral("where 1=1"),
};

// A semester's position in its parity list is the package list it goes to. For example, "5" under
// Ganjil is at index 2, which is list3. Ganjil fills all four lists.
const QStringList OddSemesters = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")};
// Genap has only three semesters, so the fourth list and its caption stay empty for an even plan.
const QStringList EvenSemesters = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")};


// Read-only boxes are grey, the others white (through the palette).
void setReadOnlyLook(QLineEdit* e, bool readOnly)
{
    e->setReadOnly(readOnly);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, readOnly ? QColor(0xe8, 0xe8, 0xe8) : QColor(Qt::white));
    e->setPalette(p);
}

}   // namespace

TfrmFRS::TfrmFRS(QWidget* parent)
    : RecordForm(QStringLiteral("frmFRS"), QStringLiteral("FORMULIR RENCANA STUDI"), parent)
{
    // Everything except the edit panel is laid out in the form's body.
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    top->setSpacing(6);

    // ---- header: class, programme, academic year, parity, date | student, current semester
    auto* header = new QHBoxLayout;
    top->addLayout(header);
    // The plan box and the student box share the header's width equally.
    header->addWidget(makePlanBox(b), 1);
    header->addWidget(makeStudentBox(b), 1);

    // ---- the four package lists, the totals and commands, the plan's rows
    top->addWidget(makePackageLists(b), 3);
    // This row also creates the command buttons, among them xpBitBtn6, which the code below
    // enables and which connectHandlers uses.
    top->addLayout(makeTotalsRow());

    top->addWidget(makeLabel(QStringLiteral("Mata Kuliah yang diambil :")));
    DBGrid2 = new DBGrid(b);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setMinimumHeight(150);
    top->addWidget(DBGrid2, 2);

    // ---- the edit panel, hidden, over the middle of the window
    makeEditPanel();
    // This must come after every widget exists, including the edit panel's boxes and buttons,
    // because it connects them all.
    connectHandlers();

    // Buttons at the start: "Save" waits for a ticked course; the rest are open.
    xpBitBtn1->setEnabled(false);
    // These states hold only until FormActivate, which turns Edit (xpBitBtn2) and PRS (xpBitBtn6)
    // off for a student's own account.
    for (QPushButton* p : {xpBitBtn2, xpBitBtn3, xpBitBtn4, xpBitBtn5, xpBitBtn6})
        p->setEnabled(true);

    resize(1340, 730);
}

// ---------------------------------------------------------------- building the window

QGroupBox* TfrmFRS::makePlanBox(QWidget* b)
{
    auto* plan = new QGroupBox(QStringLiteral("Data Perwalian"), b);
    plan->setObjectName(QStringLiteral("gbperwalian"));
    auto* pg = new QGridLayout(plan);
    ckreguler = makeCheck(QStringLiteral("ckreguler"), QStringLiteral("Reguler"));
    ckkaryawan = makeCheck(QStringLiteral("ckkaryawan"), QStringLiteral("Karyawan"));
    cbjurusan = MakeEditableList(plan, QStringLiteral("cbjurusan"), {MI, TI});
    edth1 = makeEdit(QStringLiteral("edth1"), 4);
    edth2 = makeEdit(QStringLiteral("edth2"));
    // edth2 is read-only; its text is left to FollowFirstYear, which runs on each change of edth1.
    setReadOnlyLook(edth2, true);
    cbsemester = MakeEditableList(plan, QStringLiteral("cbsemester"), {Ganjil, Genap});
    edtanggal = new QDateEdit(QDate::currentDate(), plan);
    edtanggal->setObjectName(QStringLiteral("edtanggal"));
    edtanggal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtanggal->setCalendarPopup(true);
    // The helpers do not take the group box as parent, so these widgets are moved into it here
    // before they are laid out.
    for (QWidget* w : {static_cast<QWidget*>(ckreguler), static_cast<QWidget*>(ckkaryawan),
                       static_cast<QWidget*>(edth1), static_cast<QWidget*>(edth2)})
        w->setParent(plan);
    auto* classes = new QHBoxLayout;
    classes->addWidget(ckreguler);
    classes->addWidget(ckkaryawan);
    classes->addStretch(1);
    QHBoxLayout* years = YearPair(edth1, new QLabel(QStringLiteral("/"), plan), edth2);
    // Each label and field pair takes one grid row; r counts the rows.
    int r = 0;
    pg->addWidget(new QLabel(QStringLiteral("Kelas"), plan), r, 0);
    pg->addLayout(classes, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("Jurusan"), plan), r, 0);
    pg->addWidget(cbjurusan, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("Tahun Akademik"), plan), r, 0);
    pg->addLayout(years, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("Semester"), plan), r, 0);
    pg->addWidget(cbsemester, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("Tanggal"), plan), r, 0);
    pg->addWidget(edtanggal, r++, 1);
    pg->setColumnMinimumWidth(1, 240);
    return plan;
}

QGroupBox* TfrmFRS::makeStudentBox(QWidget* b)
{
    auto* student = new QGroupBox(QStringLiteral("Data Mahasiswa"), b);
    student->setObjectName(QStringLiteral("gbmahasiswa"));
    auto* sg = new QGridLayout(student);
    // The two-character programme code and the six-character number make up the NIM (see planNim).
    // For example, "13" and "123456" give "13123456".
    edkdjurusan = makeEdit(QStringLiteral("edkdjurusan"), 2);
    ednim = makeEdit(QStringLiteral("ednim"), 6);
    ednama = makeEdit(QStringLiteral("ednama"));
    setReadOnlyLook(ednama, true);
    // These seven items hold only until a parity is picked; cbsemesterClick then replaces them
    // with that parity's semesters.
    cbberjalan = MakeEditableList(student, QStringLiteral("cbberjalan"), {"1", "2", "3", "4", "5", "6", "7"});
    for (QWidget* w : {static_cast<QWidget*>(edkdjurusan), static_cast<QWidget*>(ednim), static_cast<QWidget*>(ednama)})
        w->setParent(student);
    edkdjurusan->setFixedWidth(40);
    ednim->setFixedWidth(90);
    cbberjalan->setFixedWidth(70);
    auto* nimRow = new QHBoxLayout;
    nimRow->addWidget(edkdjurusan);
    nimRow->addWidget(ednim);
    nimRow->addStretch(1);
    auto* semRow = new QHBoxLayout;
    semRow->addWidget(cbberjalan);
    semRow->addStretch(1);
    int r = 0;
    sg->addWidget(new QLabel(QStringLiteral("NIM"), student), r, 0);
    sg->addLayout(nimRow, r++, 1);
    sg->addWidget(new QLabel(QStringLiteral("Nama"), student), r, 0);
    sg->addWidget(ednama, r++, 1);
    sg->addWidget(new QLabel(QStringLiteral("Semester Berjalan"), student), r, 0);
    sg->addLayout(semRow, r++, 1);
    sg->setRowStretch(r, 1);
    sg->setColumnMinimumWidth(1, 320);
    return student;
}

QGroupBox* TfrmFRS::makePackageLists(QWidget* b)
{
    auto* packages = new QGroupBox(QStringLiteral("Mata Kuliah"), b);
    packages->setObjectName(QStringLiteral("gbpaket"));
    auto* pl = new QHBoxLayout(packages);
    // Pointers to the fields let one loop build all four columns and store each button, list and
    // sum box in its field.
    QPushButton** buttons[] = {&xpButton1, &xpButton2, &xpButton3, &xpButton4};
    QListWidget** lists[] = {&list1, &list2, &list3, &list4};
    QLineEdit** sums[] = {&edjum1, &edjum2, &edjum3, &edjum4};
    for (int i = 0; i < 4; ++i) {
        auto* col = new QVBoxLayout;
        // The button starts without a caption; SetPackageCaptions or LoadPlanForRevision later
        // gives it "Paket Semester n". Clicking it ticks the whole list.
        QPushButton* pb = makeButton(QStringLiteral("xpButton%1").arg(i + 1), QString());
        pb->setParent(packages);
        *buttons[i] = pb;
        auto* lw = new QListWidget(packages);
        lw->setObjectName(QStringLiteral("list%1").arg(i + 1));
        lw->setMinimumHeight(150);
        *lists[i] = lw;
        QLineEdit* sum = makeEdit(QStringLiteral("edjum%1").arg(i + 1));
        sum->setParent(packages);
        setReadOnlyLook(sum, true);
        sum->setFixedWidth(50);
        *sums[i] = sum;
        auto* sumRow = new QHBoxLayout;
        sumRow->addWidget(new QLabel(QStringLiteral("Jumlah SKS Per Semester :"), packages));
        sumRow->addWidget(sum);
        sumRow->addStretch(1);
        col->addWidget(pb);
        col->addWidget(lw, 1);
        col->addLayout(sumRow);
        pl->addLayout(col, 1);
    }
    return packages;
}

QHBoxLayout* TfrmFRS::makeTotalsRow()
{
    auto* totals = new QHBoxLayout;
    edjumsks = makeEdit(QStringLiteral("edjumsks"));
    edjumkuliah = makeEdit(QStringLiteral("edjumkuliah"));
    setReadOnlyLook(edjumsks, true);
    setReadOnlyLook(edjumkuliah, true);
    edjumsks->setFixedWidth(50);
    edjumkuliah->setFixedWidth(50);
    totals->addWidget(makeLabel(QStringLiteral("Jumlah SKS Yang Diambil :")));
    totals->addWidget(edjumsks);
    totals->addSpacing(20);
    totals->addWidget(makeLabel(QStringLiteral("Jumlah Mata Kuliah :")));
    totals->addWidget(edjumkuliah);
    totals->addStretch(1);

    auto* commands = new QHBoxLayout;
    commands->addWidget(makeButtons());
    xpBitBtn6 = makeButton(QStringLiteral("xpBitBtn6"), QStringLiteral("PRS"));
    xpBitBtn6->setMinimumWidth(80);
    xpBitBtn1->setMinimumWidth(100);   // room for "Save Kembali"
    commands->addWidget(xpBitBtn6);
    commands->addStretch(1);
    totals->addLayout(commands);
    return totals;
}

void TfrmFRS::makeEditPanel()
{
    // The panel is a child of the window itself and sits in no layout, so showPanel has to size
    // and centre it by hand over the other widgets.
    paneledit = new QFrame(this);
    paneledit->setObjectName(QStringLiteral("paneledit"));
    paneledit->setFrameShape(QFrame::Box);
    paneledit->setStyleSheet(QStringLiteral("#paneledit { border: 2px solid #1f4e8c; background: #eef3fa; }"));
    auto* el = new QVBoxLayout(paneledit);
    el->setContentsMargins(2, 2, 2, 8);
    lbtitle = new QLabel(paneledit);
    lbtitle->setObjectName(QStringLiteral("lbtitle"));
    lbtitle->setAlignment(Qt::AlignCenter);
    lbtitle->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; padding: 5px 8px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #7fa7d9); }"));
    el->addWidget(lbtitle);
    auto* eg = new QGridLayout;
    eg->setContentsMargins(10, 6, 10, 0);
    el->addLayout(eg);
    ednim2 = new QLineEdit(paneledit);
    ednim2->setObjectName(QStringLiteral("ednim2"));
    // Eight characters hold a whole NIM, that is the programme code plus the number, as
    // LoadPlanForRevision and DeletePlan expect.
    ednim2->setMaxLength(8);
    edtahun1 = new QLineEdit(paneledit);
    edtahun1->setObjectName(QStringLiteral("edtahun1"));
    edtahun1->setMaxLength(4);
    edtahun2 = new QLineEdit(paneledit);
    edtahun2->setObjectName(QStringLiteral("edtahun2"));
    // edtahun2 follows edtahun1 through FollowFirstYear, in the same way as the header's year
    // pair.
    setReadOnlyLook(edtahun2, true);
    auto panelCheck = [&](const char* name, const QString& caption) {
        auto* ck = new QCheckBox(caption, paneledit);
        ck->setObjectName(QLatin1String(name));
        return ck;
    };
    ckganjil = panelCheck("ckganjil", Ganjil);
    ckgenap = panelCheck("ckgenap", Genap);
    ckmanajemen = panelCheck("ckmanajemen", QStringLiteral("Manejemen Informatika"));
    ckteknik = panelCheck("ckteknik", TI);
    // The box starts empty; ticking Ganjil or Genap fills it with that parity's semester numbers.
    cbsem = MakeEditableList(paneledit, QStringLiteral("cbsem"), {});
    cbsem->setFixedWidth(70);
    xpBitBtn7 = new QPushButton(QStringLiteral("OK"), paneledit);
    xpBitBtn7->setObjectName(QStringLiteral("xpBitBtn7"));
    xpBitBtn8 = new QPushButton(QStringLiteral("Cancel"), paneledit);
    xpBitBtn8->setObjectName(QStringLiteral("xpBitBtn8"));
    // Neither panel button becomes the default, so pressing Enter in the panel's boxes presses
    // neither of them.
    for (QPushButton* pb : {xpBitBtn7, xpBitBtn8})
        pb->setAutoDefault(false);
    QHBoxLayout* py = YearPair(edtahun1, new QLabel(QStringLiteral("/"), paneledit), edtahun2);
    auto* pp = new QHBoxLayout;
    pp->addWidget(ckganjil);
    pp->addWidget(ckgenap);
    pp->addStretch(1);
    auto* pj = new QHBoxLayout;
    pj->addWidget(ckmanajemen);
    pj->addWidget(ckteknik);
    pj->addStretch(1);
    auto* pb = new QHBoxLayout;
    pb->addStretch(1);
    pb->addWidget(xpBitBtn7);
    pb->addWidget(xpBitBtn8);
    int r = 0;
    eg->addWidget(new QLabel(QStringLiteral("NPM"), paneledit), r, 0);
    eg->addWidget(ednim2, r++, 1);
    eg->addWidget(new QLabel(QStringLiteral("Tahun Akademik"), paneledit), r, 0);
    eg->addLayout(py, r++, 1);
    eg->addLayout(pp, r++, 1);
    eg->addLayout(pj, r++, 1);
    eg->addWidget(new QLabel(QStringLiteral("Semester ke"), paneledit), r, 0);
    eg->addWidget(cbsem, r++, 1, Qt::AlignLeft);
    eg->addLayout(pb, r++, 0, 1, 2);
    // This size is only a starting point; showPanel resizes the panel to its contents and keeps it
    // at least 440 wide.
    paneledit->resize(440, 240);
    paneledit->hide();
}

void TfrmFRS::connectHandlers()
{
    // toggled also fires when the code itself ticks a box. For that reason the paired boxes are
    // unticked under a QSignalBlocker in their handlers.
    connect(ckreguler, &QCheckBox::toggled, this, &TfrmFRS::ckregulerClick);
    connect(ckkaryawan, &QCheckBox::toggled, this, &TfrmFRS::ckkaryawanClick);
    // Both picking an item and typing into the programme box refill the lists and reset the
    // programme code.
    connect(cbjurusan, &QComboBox::activated, this, &TfrmFRS::cbjurusanChange);
    connect(cbjurusan->lineEdit(), &QLineEdit::textEdited, this, &TfrmFRS::cbjurusanChange);
    connect(cbsemester, &QComboBox::activated, this, &TfrmFRS::cbsemesterClick);
    connect(cbberjalan, &QComboBox::activated, this, &TfrmFRS::cbberjalanClick);
    // textChanged also fires on setText, so the second year follows the first even when
    // LoadPlanForRevision writes the first year.
    connect(edth1, &QLineEdit::textChanged, this, &TfrmFRS::edth1Change);
    connect(edtahun1, &QLineEdit::textChanged, this, &TfrmFRS::edtahun1Change);
    OnKeyPress(ednim, [this](QChar& k) { ednimKeyPress(k); });
    OnKeyPress(edth1, [this](QChar& k) { edth1KeyPress(k); });
    OnKeyPress(cbsemester, [this](QChar& k) { cbsemesterKeyPress(k); });
    OnKeyPress(cbberjalan, [this](QChar& k) { cbberjalanKeyPress(k); });
    OnKeyPress(cbsem, [](QChar& k) { PickOnlyKey(k); });
    // itemChanged fires on each tick change. addCourse, emptyList and packageClicked block it so
    // that building or mass-ticking a list does not recount at every item.
    connect(list1, &QListWidget::itemChanged, this, &TfrmFRS::list1Click);
    connect(list2, &QListWidget::itemChanged, this, &TfrmFRS::list2Click);
    connect(list3, &QListWidget::itemChanged, this, &TfrmFRS::list3Click);
    connect(list4, &QListWidget::itemChanged, this, &TfrmFRS::list4Click);
    connect(xpButton1, &QPushButton::clicked, this, &TfrmFRS::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &TfrmFRS::xpButton2Click);
    connect(xpButton3, &QPushButton::clicked, this, &TfrmFRS::xpButton3Click);
    connect(xpButton4, &QPushButton::clicked, this, &TfrmFRS::xpButton4Click);
    connect(xpBitBtn1, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn1Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn3Click);
    connect(xpBitBtn4, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn4Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn5Click);
    connect(xpBitBtn6, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn6Click);
    connect(ckganjil, &QCheckBox::toggled, this, &TfrmFRS::ckganjilClick);
    connect(ckgenap, &QCheckBox::toggled, this, &TfrmFRS::ckgenapClick);
    connect(ckmanajemen, &QCheckBox::toggled, this, &TfrmFRS::ckmanajemenClick);
    connect(ckteknik, &QCheckBox::toggled, this, &TfrmFRS::ckteknikClick);
    connect(xpBitBtn7, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn7Click);
    connect(xpBitBtn8, &QPushButton::clicked, this, &TfrmFRS::xpBitBtn8Click);
}

// ---------------------------------------------------------------- access

bool TfrmFRS::clientAccess() const { return Session::current().right() == Right::Client; }

QString TfrmFRS::userName() const { return Session::current().ownNim(); }

// ---------------------------------------------------------------- activation and closing

void TfrmFRS::FormActivate()
{
    // The order matters: the grid is bound to QFRS only after the datasets are open, and the
    // window is put in new-plan mode before any plan is shown.
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DBGrid2->setDataset(DM->QFRS);
        StartNewPlan();
        // The grid starts empty.
        QueryPlans(Condition().eq(QStringLiteral("f.NIM"), QStringLiteral("1")));
        QueryMahasiswa(Condition().orderBy(QStringLiteral("NIM")));
        // Ticking Reguler runs classClicked. It refills the lists only when a programme is already
        // showing.
        ckreguler->setChecked(true);
        // Staff accounts type the NIM themselves and may edit and change plans; the name box stays
        // read-only because it comes from the lookup.
        if (!clientAccess()) {
            setReadOnlyLook(edkdjurusan, false);
            setReadOnlyLook(ednim, false);
            setReadOnlyLook(ednama, true);
            xpBitBtn2->setEnabled(true);
            xpBitBtn6->setEnabled(true);
            return;
        }
        // A student's own account: the NIM is the user name.
        const QString user = userName();
        // The user name is split like a NIM. For example, "32123456" gives "32" and "123456";
        // planNim then joins them again for the lookup.
        edkdjurusan->setText(user.left(2));
        ednim->setText(user.mid(2, 6));
        const QVariantMap s = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), planNim());
        // An unknown NIM leaves the name empty and the focus where it was, and no message is
        // shown.
        if (!s.isEmpty()) {
            ednama->setText(s.value(QStringLiteral("Nm_mhs")).toString());
            cbberjalan->setFocus();
        }
        setReadOnlyLook(edkdjurusan, true);
        setReadOnlyLook(ednim, true);
        setReadOnlyLook(ednama, true);
        xpBitBtn2->setEnabled(false);
        xpBitBtn6->setEnabled(false);
    });
}

void TfrmFRS::FormClose()
{
    Guarded([&] {
        // The plan dataset is left with the empty listing, not Edit's listing of every plan.
        DM->QFRS->setQuery(PlanLines, Condition().eq(QStringLiteral("f.NIM"), QStringLiteral("1")));
        CloseAllDatasets();
    });
}

// ---------------------------------------------------------------- queries

void TfrmFRS::QueryCourses(const Condition& c)
{
    Dataset* q = DM->Qmatakuliah;
    q->setQuery(CourseLines, c);
    // The course dataset is only read through FillPackageLists and LoadPlanForRevision, which
    // stream its rows.
    q->openDeferred();
}

void TfrmFRS::QueryPlans(const Condition& c)
{
    Dataset* q = DM->QFRS;
    q->setQuery(PlanLines, c);
    // Each reopen makes frs (key NIM, alias f) the table that row edits on QFRS write to.
    // InsertPlanRow appends through QFRS, and xpBitBtn1Click always queries before it saves.
    q->setUpdateTable(QStringLiteral("frs"), {QStringLiteral("NIM")}, QStringLiteral("f"));
    q->open();
    DBGrid2->resizeColumnsToContents();
}

// ---------------------------------------------------------------- header

QString TfrmFRS::planNim() const { return edkdjurusan->text() + ednim->text(); }

// The first year, a "/" and the second year, exactly as typed. This form has to match Thn_akademik
// in frs.
QString TfrmFRS::planYear() const { return edth1->text() + QLatin1Char('/') + edth2->text(); }

void TfrmFRS::ednimKeyPress(QChar& Key)
{
    // Only Enter acts. It is emptied before the lookup, and any other key is left as it is.
    if (!IsEnterKey(Key))
        return;
    // The NIM is looked up as programme code plus number; a miss shows "NIM Tidak Ditemukan" and
    // leaves the name as it was.
    Key = QChar();
    Guarded([&] {
        const QVariantMap s = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), planNim());
        if (s.isEmpty()) {
            ShowMessage(QStringLiteral("NIM Tidak Ditemukan"));
            return;
        }
        ednama->setText(s.value(QStringLiteral("Nm_mhs")).toString());
        cbberjalan->setFocus();
    });
}

void TfrmFRS::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

void TfrmFRS::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

void TfrmFRS::edth1KeyPress(QChar& Key)
{
    // Enter moves on to the parity box; every other key goes through the digits-only filter.
    if (IsEnterKey(Key)) {
        Key = QChar();
        edth1KeyDown();
        return;
    }
    DigitsOnlyKey(Key);
}

void TfrmFRS::edth1KeyDown() { cbsemester->setFocus(); }

void TfrmFRS::cbsemesterKeyPress(QChar& Key) { PickOnlyKey(Key); }

void TfrmFRS::cbberjalanKeyPress(QChar& Key) { PickOnlyKey(Key); }

// The programme code of the NIM follows the event that set it: "13" (for
// Teknik Informatika) only when "Reguler" was just clicked off; a programme
// change or any click on "Karyawan" gives "11", whatever the boxes show.
// A student's own code comes from the user name, and a plan being revised
// keeps the code it was loaded with.
void TfrmFRS::SetProgrammeCode(bool regulerClickedOff)
{
    if (clientAccess() || EntryMode == 2)
        return;
    const QString programme = cbjurusan->currentText();
    // Any other programme text leaves the code box as it is; Manajemen Informatika always gives
    // "32", whatever the class.
    if (programme == MI)
        edkdjurusan->setText(QStringLiteral("32"));
    else if (programme == TI)
        edkdjurusan->setText(regulerClickedOff ? QStringLiteral("13") : QStringLiteral("11"));
}

void TfrmFRS::cbjurusanChange()
{
    Guarded([&] {
        // A programme change always unticks every course, because the lists are rebuilt. It also
        // passes false, so Teknik Informatika gets "11".
        FillPackageLists();
        SetProgrammeCode(false);
        edth1->setFocus();
    });
}

void TfrmFRS::classClicked(QCheckBox* box)
{
    Guarded([&] {
        QCheckBox* other = box == ckreguler ? ckkaryawan : ckreguler;
        // Ticking one class unticks the other silently, so that the other's handler does not run.
        // Unticking a box leaves both boxes unticked.
        if (box->isChecked()) {
            const QSignalBlocker quiet(other);
            other->setChecked(false);
        }
        cbjurusan->setFocus();
        // Without a programme there is nothing to list, and the programme code is left as it is.
        if (cbjurusan->currentText().isEmpty())
            return;
        FillPackageLists();
        // The argument is true only when Reguler itself was just unticked. For example, with
        // Teknik Informatika chosen, unticking Reguler sets "13", while ticking Reguler or any
        // click on Karyawan sets "11".
        SetProgrammeCode(box == ckreguler && !box->isChecked());
    });
}

void TfrmFRS::ckregulerClick() { classClicked(ckreguler); }

void TfrmFRS::ckkaryawanClick() { classClicked(ckkaryawan); }

void TfrmFRS::SetPackageCaptions(const QString& parity)
{
    // Any text other than "Ganjil", including an empty one, takes the even semesters.
    const QStringList sems = parity == Ganjil ? OddSemesters : EvenSemesters;
    // Buttons beyond the parity's semester count lose their caption; under Genap that is the
    // fourth button.
    for (int i = 0; i < 4; ++i)
        packageAt(i)->setText(i < sems.size() ? QStringLiteral("Paket Semester ") + sems[i] : QString());
}

void TfrmFRS::cbsemesterClick()
{
    Guarded([&] {
        FillPackageLists();
        SetPackageCaptions(cbsemester->currentText());
        // The current-semester choices follow the parity: 1, 3, 5, 7 for Ganjil and 2, 4, 6
        // otherwise.
        cbberjalan->clear();
        cbberjalan->addItems(cbsemester->currentText() == Ganjil ? OddSemesters : EvenSemesters);
        ClearList(cbberjalan);
        ednim->setFocus();
    });
}

void TfrmFRS::cbberjalanClick()
{
    Guarded([&] {
        // A change of current semester rebuilds the lists, and that unticks every course.
        FillPackageLists();
        SetPackageCaptions(cbsemester->currentText());
    });
}

// ---------------------------------------------------------------- package lists

QListWidget* TfrmFRS::listAt(int i) const
{
    // i must be 0 to 3; the array lookup is not checked.
    QListWidget* const all[] = {list1, list2, list3, list4};
    return all[i];
}

QLineEdit* TfrmFRS::sumAt(int i) const
{
    QLineEdit* const all[] = {edjum1, edjum2, edjum3, edjum4};
    return all[i];
}

QPushButton* TfrmFRS::packageAt(int i) const
{
    QPushButton* const all[] = {xpButton1, xpButton2, xpButton3, xpButton4};
    return all[i];
}

namespace {
void addCourse(QListWidget* list, const QString& name, const QString& code, double credits)
{
    // Signals are blocked because setCheckState on a new item would otherwise fire itemChanged and
    // recount.
    const QSignalBlocker quiet(list);
    auto* item = new QListWidgetItem(name, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // The code and the credits travel with the item; SavePlanRows reads the code and creditsOf
    // reads the credits.
    item->setData(TfrmFRS::PlanItemCode, code);
    item->setData(TfrmFRS::PlanItemCredits, credits);
}

void emptyList(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clear();
}
}   // namespace

void TfrmFRS::FillPackageLists()
{
    // Emptying first means every rebuilt course starts unticked.
    for (int i = 0; i < 4; ++i)
        emptyList(listAt(i));
    const QString parity = cbsemester->currentText();
    // Only the courses of the header's programme and parity (m.Status) are read, in code order.
    QueryCourses(Condition()
                     .eq(QStringLiteral("m.Jurusan"), cbjurusan->currentText())
                     .eq(QStringLiteral("m.Status"), parity)
                     .orderBy(QStringLiteral("m.Kd_matakuliah")));
    const QStringList& sems = parity == Ganjil ? OddSemesters : EvenSemesters;
    DM->Qmatakuliah->stream([&](const StreamRow& row) {
        // A course whose semester is not in the parity's list is left out. For example, under
        // Genap "6" goes to list3 and "7" appears nowhere.
        const int at = sems.indexOf(row.value(QStringLiteral("Semester")).toString());
        if (at >= 0)
            addCourse(listAt(at), row.value(QStringLiteral("Nm_matakuliah")).toString(),
                      row.value(QStringLiteral("Kd_matakuliah")).toString(),
                      row.value(QStringLiteral("SKS")).toDouble());
        return true;
    });
}

double TfrmFRS::creditsOf(int list) const
{
    // Only ticked items count. A list with nothing ticked sums to 0.
    double sum = 0;
    QListWidget* l = listAt(list);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            sum += l->item(i)->data(PlanItemCredits).toDouble();
    return sum;
}

void TfrmFRS::SumPackageCredits(int list) { sumAt(list)->setText(GeneralNumber(creditsOf(list))); }

// Both totals come from the ticks alone. For example, 3 and 2 credits ticked in list1 and 4 in
// list2 give 9 credits and 3 courses.
void TfrmFRS::RecountTotals()
{
    double total = 0;
    int courses = 0;
    for (int i = 0; i < 4; ++i) {
        SumPackageCredits(i);
        total += creditsOf(i);
        QListWidget* l = listAt(i);
        for (int j = 0; j < l->count(); ++j)
            if (l->item(j)->checkState() == Qt::Checked)
                ++courses;
    }
    edjumsks->setText(GeneralNumber(total));
    edjumkuliah->setText(QString::number(courses));
}

void TfrmFRS::listClicked(int list)
{
    Guarded([&] {
        SumPackageCredits(list);
        RecountTotals();
        // Any tick change, even an untick, enables Save. Save itself refuses a new plan with no
        // course.
        xpBitBtn1->setEnabled(true);
    });
}

void TfrmFRS::list1Click() { listClicked(0); }
void TfrmFRS::list2Click() { listClicked(1); }
void TfrmFRS::list3Click() { listClicked(2); }
void TfrmFRS::list4Click() { listClicked(3); }

void TfrmFRS::packageClicked(int list)
{
    Guarded([&] {
        QListWidget* l = listAt(list);
        {
            // Signals are blocked while every item is ticked, so that listClicked runs once after
            // the loop and not once per item.
            const QSignalBlocker quiet(l);
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setCheckState(Qt::Checked);
        }
        listClicked(list);
    });
}

void TfrmFRS::xpButton1Click() { packageClicked(0); }
void TfrmFRS::xpButton2Click() { packageClicked(1); }
void TfrmFRS::xpButton3Click() { packageClicked(2); }
void TfrmFRS::xpButton4Click() { packageClicked(3); }

// ---------------------------------------------------------------- saving

void TfrmFRS::InsertPlanRow(const QString& nim, const QString& code, const QString& semester, const QString& year,
                            const QString& totalCredits, const QString& courseCount, const QString& programme,
                            const QString& parity, const QDate& date)
{
    // The row is appended through QFRS, so QFRS must have been opened by QueryPlans with frs as
    // its update table.
    RowEdit row(DM->QFRS, RowEdit::Append);
    row.set(QStringLiteral("NIM"), nim);
    row.set(QStringLiteral("Kd_matakuliah"), code);
    row.set(QStringLiteral("Semester"), semester);
    row.set(QStringLiteral("Thn_akademik"), year);
    row.set(QStringLiteral("Jml_SKS"), totalCredits);
    row.set(QStringLiteral("Jml_matakuliah"), courseCount);
    // Tgl_FRS takes the header's date; Tgl_PRS is never set here.
    row.set(QStringLiteral("Tgl_FRS"), date);
    row.set(QStringLiteral("Jurusan"), programme);
    // Keterangan stores the parity, and the duplicate checks look it up by that name.
    row.set(QStringLiteral("Keterangan"), parity);
    // Both boxes cannot be ticked together; "Karyawan" wins if they ever are.
    if (ckkaryawan->isChecked())
        row.set(QStringLiteral("Status_kelas"), QStringLiteral("Karyawan"));
    else if (ckreguler->isChecked())
        row.set(QStringLiteral("Status_kelas"), QStringLiteral("Reguler"));
    row.post();
}

// One row per ticked course, under the code its item carries, for the plan
// of that NIM, semester number and year. Returns the rows written.
int TfrmFRS::SavePlanRows(const QString& nim, const QString& semester, const QString& year)
{
    int written = 0;
    for (int i = 0; i < 4; ++i) {
        QListWidget* l = listAt(i);
        for (int j = 0; j < l->count(); ++j) {
            QListWidgetItem* item = l->item(j);
            if (item->checkState() != Qt::Checked)
                continue;
            // Each row of the plan carries the same plan totals, taken as the texts of the total
            // boxes.
            InsertPlanRow(nim, item->data(PlanItemCode).toString(), semester, year, edjumsks->text(),
                          edjumkuliah->text(), cbjurusan->currentText(), cbsemester->currentText(), edtanggal->date());
            ++written;
        }
    }
    return written;
}

// The student's status becomes "Aktif": an update of the student's own row,
// which never makes a row for a number that is not registered.
void TfrmFRS::MarkStudentActive(const QString& nim)
{
    // A student with an account of its own writes no student record: the
    // server's procedure makes its own row active.
    if (clientAccess() && Session::current().mode() == Session::Mode::Accounts) {
        DM->Baseakademik->exec(QStringLiteral("CALL `%1`.akd_mahasiswa_aktif()").arg(CollegeDatabase()));
        return;
    }
    DM->Baseakademik->exec(
        QStringLiteral("update mahasiswa set Status = :status where NIM = :nim"),
        QVariantMap{{QStringLiteral("status"), QStringLiteral("Aktif")}, {QStringLiteral("nim"), nim}});
}

void TfrmFRS::DeletePlan(const QString& nim, const QString& semester, const QString& year)
{
    // The delete matches NIM, semester number and year but not the parity, so every course row of
    // that plan goes.
    DM->Baseakademik->exec(
        QStringLiteral("delete from frs where nim = :nim AND semester = :smt AND thn_akademik= :thn_akademik"),
        QVariantMap{
            {QStringLiteral("nim"), nim}, {QStringLiteral("smt"), semester}, {QStringLiteral("thn_akademik"), year}});
    // The reopen shows what is left, which is normally nothing, and sets QFRS's update table again
    // for the rows written next.
    QueryPlans(Condition()
                   .eq(QStringLiteral("f.NIM"), nim)
                   .eq(QStringLiteral("f.Semester"), semester)
                   .eq(QStringLiteral("f.Thn_akademik"), year));
}

void TfrmFRS::ClearWorkArea()
{
    // Only the lists and the panel are cleared here; the header keeps programme, year and student.
    for (int i = 0; i < 4; ++i) {
        emptyList(listAt(i));
        sumAt(i)->clear();
        packageAt(i)->setText(QString());
    }
    edjumsks->clear();
    edjumkuliah->clear();
    ednim2->clear();
    // Unticking the parity boxes runs their handlers, which return at once, so PanelParity keeps
    // its last value.
    ckganjil->setChecked(false);
    ckgenap->setChecked(false);
}

// The key of the plan (programme code, NIM, year, parity, semester) while a
// loaded plan is revised: fixed, so that the revision replaces that plan.
void TfrmFRS::LockPlanKey(bool locked)
{
    const bool client = clientAccess();
    // A student's own NIM is never editable, locked or not. The programme box is not locked either
    // way.
    setReadOnlyLook(edkdjurusan, locked || client);
    setReadOnlyLook(ednim, locked || client);
    setReadOnlyLook(edth1, locked);
    cbsemester->setEnabled(!locked);
    cbberjalan->setEnabled(!locked);
}

// The end of every Save: back to a new plan.
void TfrmFRS::FinishEntry()
{
    xpBitBtn1->setText(QStringLiteral("Save"));
    // The student dataset shows the new status at its next read (nothing here shows it now).
    DM->Qmahasiswa->close();
    DM->Qmahasiswa->openDeferred();
    StartNewPlan();
}

// New-plan mode: the next Save is checked as a new plan, and no loaded plan
// is remembered any more.
void TfrmFRS::StartNewPlan()
{
    // Mode 1 sends the next Save through the duplicate and credit checks for a new plan.
    EntryMode = 1;
    LoadedNim.clear();
    LoadedSemester.clear();
    LoadedYear.clear();
    LockPlanKey(false);
}

void TfrmFRS::xpBitBtn1Click()
{
    Guarded([&] {
        // A revision deletes and writes under the key of the plan it loaded,
        // never under whatever the header shows.
        const bool revising = EntryMode == 2 && !LoadedNim.isEmpty();
        // A revision counts only with mode 2 and a remembered NIM; otherwise the key is taken from
        // the header as it stands.
        const QString nim = revising ? LoadedNim : planNim();
        const QString year = revising ? LoadedYear : planYear();
        // The parity always comes from the header, even in a revision. xpBitBtn7Click sets it from
        // the panel when a plan is loaded.
        const QString parity = cbsemester->currentText();
        const QString semester = revising ? LoadedSemester : cbberjalan->currentText();
        // Querying first shows the plan under this key and opens QFRS for the rows InsertPlanRow
        // appends.
        QueryPlans(Condition()
                       .eq(QStringLiteral("f.NIM"), nim)
                       .eq(QStringLiteral("f.Thn_akademik"), year)
                       .eq(QStringLiteral("f.Keterangan"), parity)
                       .eq(QStringLiteral("f.Semester"), semester));
        const QString incomplete = QStringLiteral("Data FRS Tidak Lengkap, Silahkan Lengkapi Terlebih Dahulu");
        // Every refusal below ends in FinishEntry, which also ends a revision, so the plan must be
        // loaded again before it can be saved.
        if (cbjurusan->currentText().isEmpty() || edth1->text().isEmpty() || parity.isEmpty() || ednim->text().isEmpty()
            || semester.isEmpty()) {
            ShowMessage(incomplete);
            FinishEntry();
            return;
        }
        // The totals are counted again from the ticks, whatever changed since.
        RecountTotals();
        const auto showStored = [&] {
            QueryPlans(Condition()
                           .eq(QStringLiteral("f.NIM"), nim)
                           .eq(QStringLiteral("f.Thn_akademik"), year)
                           .eq(QStringLiteral("f.Keterangan"), parity)
                           .eq(QStringLiteral("f.Semester"), semester));
        };
        if (!revising) {
            // The check covers all four key fields: NIM, year, parity and semester number.
            if (KeyExists(QStringLiteral("frs"),
                          {{QStringLiteral("NIM"), nim},
                           {QStringLiteral("Thn_akademik"), year},
                           {QStringLiteral("Keterangan"), parity},
                           {QStringLiteral("Semester"), semester}})) {
                ShowMessage(QStringLiteral("Data FRS Sudah Terdaftar"));
                FinishEntry();
                return;
            }
            double total = 0;
            for (int i = 0; i < 4; ++i)
                total += creditsOf(i);
            // The limit applies to all lists together. For example, 22 credits plus a 3-credit
            // course gives 25 and is refused, while exactly 24 passes.
            if (total > 24) {
                ShowMessage(QStringLiteral("Jumlah SKS Tidak Boleh Lebih Dari 24 SKS"));
                FinishEntry();
                return;
            }
            // A plan needs at least one course: nothing is stored and the
            // student's status stays as it is.
            if (edjumkuliah->text() == QLatin1String("0")) {
                ShowMessage(incomplete);
                FinishEntry();
                return;
            }
            // Another workstation may store a plan of the same key after the check.
            if (!StoreUnlessDuplicate([&] {
                    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                        // The key is checked again inside the transaction, before any row is
                        // written.
                        RefuseIfStoredMeanwhile(QStringLiteral("frs"),
                                                {{QStringLiteral("NIM"), nim},
                                                 {QStringLiteral("Thn_akademik"), year},
                                                 {QStringLiteral("Keterangan"), parity},
                                                 {QStringLiteral("Semester"), semester}},
                                                nim);
                        SavePlanRows(nim, semester, year);
                        MarkStudentActive(nim);
                        t.commit();
                    });
                })) {
                ShowMessage(QStringLiteral("Data FRS Sudah Terdaftar"));
                FinishEntry();
                return;
            }
        } else {
            // A revision checks each list on its own, not the total. For example, lists of 20 and
            // 10 credits pass here, although 30 would refuse a new plan.
            for (int i = 0; i < 4; ++i) {
                if (creditsOf(i) > 24) {
                    ShowMessage(QStringLiteral("Jumlah SKS Per Semester Tidak Boleh Lebih Dari 24 SKS"));
                    FinishEntry();
                    return;
                }
            }
            // The revision replaces the plan it loaded: the old rows go and
            // the new ones come in one transaction, so a failure leaves the
            // old plan as it was.
            {
                Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                    DeletePlan(nim, semester, year);
                    // With nothing ticked, the revision only deletes the old plan, and the
                    // student's status is left as it is.
                    if (SavePlanRows(nim, semester, year) > 0)
                        MarkStudentActive(nim);
                    t.commit();
                });
            }
        }
        // After a successful save the grid shows the stored rows, the lists are emptied and the
        // window returns to new-plan mode.
        showStored();
        ClearWorkArea();
        cbjurusan->setFocus();
        FinishEntry();
    });
}

// ---------------------------------------------------------------- edit panel

void TfrmFRS::showPanel(const QString& title)
{
    lbtitle->setText(title);
    paneledit->adjustSize();
    // The panel fits its contents but is never narrower than 440, and it is centred on the window.
    paneledit->resize(qMax(paneledit->width(), 440), paneledit->height());
    paneledit->move((width() - paneledit->width()) / 2, (height() - paneledit->height()) / 2);
    // Raising the panel keeps it above the body's widgets, which it overlaps.
    paneledit->raise();
    paneledit->show();
}

void TfrmFRS::xpBitBtn2Click()
{
    Guarded([&] {
        if (clientAccess()) {
            ShowMessage(QStringLiteral("Anda Tidak Punya Akses Untuk Merubah Data"));
            return;
        }
        // An empty condition lists every plan while the panel is open; FormClose later resets this
        // listing.
        QueryPlans(Condition());
        showPanel(QStringLiteral("EDIT DATA FRS MAHASISWA"));
        ednim2->setFocus();
    });
}

void TfrmFRS::xpBitBtn6Click()
{
    Guarded([&] {
        if (clientAccess()) {
            ShowMessage(QStringLiteral("Anda Tidak Punya Akses Untuk PRS") + QLatin1Char('\n')
                        + QStringLiteral("Silahkan Hubungi Ketua Jurusan"));
            return;
        }
        // The button toggles its caption. Only the change to "FRS" opens the panel; a click on
        // "FRS" just restores "PRS" and leaves the panel as it is.
        if (xpBitBtn6->text() == QLatin1String("PRS")) {
            xpBitBtn6->setText(QStringLiteral("FRS"));
            // xpBitBtn7Click treats any title other than DeleteTitle like Edit, so the PRS panel
            // also loads a plan for revision.
            showPanel(QStringLiteral("PERUBAHAN RENCANA STUDI (PRS)"));
        } else {
            xpBitBtn6->setText(QStringLiteral("PRS"));
        }
    });
}

void TfrmFRS::xpBitBtn4Click()
{
    Guarded([&] { showPanel(DeleteTitle); });
}

void TfrmFRS::ckganjilClick()
{
    Guarded([&] {
        // Unticking does nothing, so PanelParity and the semester choices keep the last parity
        // ticked.
        if (!ckganjil->isChecked())
            return;
        {
            const QSignalBlocker quiet(ckgenap);
            ckgenap->setChecked(false);
        }
        // PanelParity is copied into the header's parity box when a plan is loaded.
        PanelParity = Ganjil;
        cbsem->clear();
        cbsem->addItems(OddSemesters);
        ClearList(cbsem);
    });
}

void TfrmFRS::ckgenapClick()
{
    Guarded([&] {
        if (!ckgenap->isChecked())
            return;
        {
            const QSignalBlocker quiet(ckganjil);
            ckganjil->setChecked(false);
        }
        PanelParity = Genap;
        cbsem->clear();
        cbsem->addItems(EvenSemesters);
        ClearList(cbsem);
    });
}

void TfrmFRS::ckmanajemenClick()
{
    Guarded([&] {
        if (!ckmanajemen->isChecked())
            return;
        {
            const QSignalBlocker quiet(ckteknik);
            ckteknik->setChecked(false);
        }
        // PanelProgramme chooses the courses LoadPlanForRevision lists.
        PanelProgramme = MI;
    });
}

void TfrmFRS::ckteknikClick()
{
    Guarded([&] {
        if (!ckteknik->isChecked())
            return;
        {
            const QSignalBlocker quiet(ckmanajemen);
            ckmanajemen->setChecked(false);
        }
        PanelProgramme = TI;
    });
}

void TfrmFRS::xpBitBtn7Click()
{
    Guarded([&] {
        // The lists are emptied whichever title the panel has, before anything is deleted or
        // loaded.
        for (int i = 0; i < 4; ++i)
            emptyList(listAt(i));
        const QString nim = ednim2->text();
        const QString year = edtahun1->text() + QLatin1Char('/') + edtahun2->text();
        const QString semester = cbsem->currentText();
        // The panel's title alone decides whether OK deletes or loads.
        if (lbtitle->text() == DeleteTitle) {
            // A student's own account deletes the student's own plans only.
            if (clientAccess() && nim.trimmed().compare(userName().trimmed(), Qt::CaseInsensitive) != 0) {
                ShowMessage(QStringLiteral("Anda Tidak Punya Akses Untuk Menghapus Data"));
                return;
            }
            // Staff accounts delete any NIM typed. The listing after the delete shows the plan's
            // rows gone.
            DeletePlan(nim, semester, year);
            paneledit->hide();
            return;
        }
        // The parity is not in this query, so the plan loaded is whichever row of that NIM, year
        // and semester QFRS is on.
        QueryPlans(Condition()
                       .eq(QStringLiteral("f.NIM"), nim)
                       .eq(QStringLiteral("f.Thn_akademik"), year)
                       .eq(QStringLiteral("f.Semester"), semester));
        paneledit->hide();
        // LoadPlanForRevision has already shown "Data Kosong" when it returns false.
        if (!LoadPlanForRevision()) {
            // Nothing was loaded: the window stays (or goes back) in new-plan
            // mode, so the next Save is checked like any new plan.
            StartNewPlan();
            xpBitBtn2->setEnabled(true);
            xpBitBtn1->setText(QStringLiteral("Save"));
            return;
        }
        // Mode 2 and the locked key make the next Save replace the loaded plan.
        EntryMode = 2;
        LockPlanKey(true);
        xpBitBtn2->setEnabled(false);
        xpBitBtn1->setText(QStringLiteral("Save Kembali"));
        cbsemester->setEditText(PanelParity);
        cbsemester->setCurrentIndex(cbsemester->findText(PanelParity));
    });
}

// Loads the plan the panel's query found; false (after the message) when it found none.
bool TfrmFRS::LoadPlanForRevision()
{
    Dataset* q = DM->QFRS;
    if (q->isEmpty()) {
        ShowMessage(QStringLiteral("Data Kosong,Tidak Bisa Ditampilkan"));
        return false;
    }
    // These values are read from the row the dataset is on; every row of one plan shares them.
    const QString nim = q->asString(QStringLiteral("NIM"));
    // The key the revision deletes and writes under: the plan actually loaded.
    LoadedNim = nim;
    LoadedSemester = q->asString(QStringLiteral("Semester"));
    LoadedYear = q->asString(QStringLiteral("Thn_akademik"));
    cbjurusan->setCurrentIndex(cbjurusan->findText(q->asString(QStringLiteral("Jurusan"))));
    cbjurusan->setEditText(q->asString(QStringLiteral("Jurusan")));
    // The first four characters of Thn_akademik are the first year. Writing them makes edth2
    // follow through edth1Change.
    edth1->setText(q->asString(QStringLiteral("Thn_akademik")).left(4));
    // The stored NIM is split like the user name: two characters of programme code, then six of
    // number.
    edkdjurusan->setText(nim.left(2));
    ednim->setText(nim.mid(2, 6));
    const QVariantMap s = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim);
    if (!s.isEmpty())
        ednama->setText(s.value(QStringLiteral("Nm_mhs")).toString());
    const QString semester = q->asString(QStringLiteral("Semester"));
    cbberjalan->setCurrentIndex(cbberjalan->findText(semester));
    cbberjalan->setEditText(semester);

    // The lists of the panel's programme and parity, unticked: the operator
    // ticks the courses of the revised plan.
    const QStringList& sems = ckganjil->isChecked() ? OddSemesters : EvenSemesters;
    // The courses are filtered by programme alone. Only the parity's semester numbers decide which
    // courses reach the lists.
    QueryCourses(
        Condition().eq(QStringLiteral("m.Jurusan"), PanelProgramme).orderBy(QStringLiteral("m.Kd_matakuliah")));
    // Only lists that receive at least one course get a caption here.
    bool filled[4] = {false, false, false, false};
    DM->Qmatakuliah->stream([&](const StreamRow& row) {
        const int at = sems.indexOf(row.value(QStringLiteral("Semester")).toString());
        if (at >= 0) {
            addCourse(listAt(at), row.value(QStringLiteral("Nm_matakuliah")).toString(),
                      row.value(QStringLiteral("Kd_matakuliah")).toString(),
                      row.value(QStringLiteral("SKS")).toDouble());
            filled[at] = true;
        }
        return true;
    });
    for (int i = 0; i < 4; ++i)
        if (filled[i])
            packageAt(i)->setText(QStringLiteral("Paket Semester ") + sems[i]);
    // The result is true even when no course was listed, because the plan itself was found.
    return true;
}

void TfrmFRS::ClearHeader()
{
    ClearList(cbjurusan);
    // A student's own NIM and name stay, because they come from the user name.
    if (!clientAccess()) {
        edkdjurusan->clear();
        ednim->clear();
        ednama->clear();
    }
    edth1->clear();
    edth2->clear();
    ClearList(cbsemester);
    ClearList(cbberjalan);
}

void TfrmFRS::xpBitBtn8Click()
{
    Guarded([&] {
        paneledit->hide();
        ClearWorkArea();
        xpBitBtn2->setEnabled(true);
        StartNewPlan();
        xpBitBtn1->setText(QStringLiteral("Save"));
        // Save waits for a new tick, as it does at the start.
        xpBitBtn1->setEnabled(false);
        // A student keeps the own NIM, which comes from the user name.
        ClearHeader();
    });
}

void TfrmFRS::xpBitBtn3Click()
{
    Guarded([&] {
        ClearWorkArea();
        xpBitBtn2->setEnabled(true);
        StartNewPlan();
        xpBitBtn1->setText(QStringLiteral("Save"));
        xpBitBtn1->setEnabled(false);
        // For a student's own account the whole header stays, including programme, year and
        // parity.
        if (!clientAccess())
            ClearHeader();
    });
}

void TfrmFRS::xpBitBtn5Click()
{
    // The course dataset is reopened without a condition, and the window closes once that has been
    // tried.
    Guarded([&] { QueryCourses(Condition()); });
    close();
}
