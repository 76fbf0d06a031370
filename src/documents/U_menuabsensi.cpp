/*
 * Drives the attendance-list selection window. Two mode boxes show either the regular-semester
 * group or the short-semester group, and the check boxes inside each group act like radio buttons
 * through tickOnly. Programme and class ticks store their words in the static jurusan and kelas
 * and refill that group's course combo from a catalogue. Preview reads the ticks, asks
 * AttendanceListService for the students and, when any are found, hands them to a new Tfrmabsen
 * whose numbered report is previewed. Every toggle handler returns at once when its box is
 * unticked, so the unticking done by tickOnly reaches the other handlers without effect.
 */
#include "U_menuabsensi.h"
#include "KeyFilters.h"

#include "AttendanceListService.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "ListsShared.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "U_DM.h"
#include "U_absensi2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lists;

// Both groups write the same two words, so a tick in one group changes what the other group's
// preview reads.
QString Tfrmmenuabsensi::jurusan;
QString Tfrmmenuabsensi::kelas;

namespace {
// The programme names serve both as check-box captions and as the values stored in jurusan.
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");

// Item formatter for the regular group: the combo shows bare names, so previewNormal passes its
// current text to PlanStudents as the course name.
QString nameOnly(const QString&, const QString& name) { return name; }

// Item formatter for the short-semester group: three spaces separate code and name, and previewSp
// takes the code back out with KeyOfItem.
QString codeAndName(const QString& code, const QString& name) { return code + QStringLiteral("   ") + name; }
}   // namespace

Tfrmmenuabsensi::Tfrmmenuabsensi(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmmenuabsensi", QStringLiteral("Menu Cetak Absensi"));
    xpPanel1 = p.banner();
    ckabnormal = p.check("ckabnormal", QStringLiteral("Absen Normal"));
    ckabsp = p.check("ckabsp", QStringLiteral("Absen SP"));
    p.row(nullptr, QString(), {ckabnormal, ckabsp});
    // Both groups are built hidden; ticking a mode box shows one of them.
    p.column()->addWidget(boxnormal = MakeNormalBox());
    p.column()->addWidget(boxsp = MakeSpBox());
    xpButton1 = p.button("xpButton1", QStringLiteral("Preview"));
    xpButton2 = p.button("xpButton2", QStringLiteral("Close"));
    p.buttons({xpButton1, xpButton2});
    // Runs only after every control exists, because the connections take the widget pointers as
    // they are at this point.
    ConnectHandlers();
    // As wide as a box it shows, as high as what it shows (a box shown later fits it again).
    resize(560, 0);
}

// The group "Absensi Normal": class, programme, class status (a transition
// class picks its semester), academic year and course; hidden at first.
QGroupBox* Tfrmmenuabsensi::MakeNormalBox()
{
    auto* box = new QGroupBox(QStringLiteral("Absensi Normal"), this);
    box->setObjectName(QStringLiteral("boxnormal"));
    SelectionRows rows(box);
    ckreguler = rows.check("ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = rows.check("ckkaryawan", QStringLiteral("Karyawan"));
    ckmalam = rows.check("ckmalam", QStringLiteral("Sore/Malam"));
    ckkhusus = rows.check("ckkhusus", QStringLiteral("Kelas Khusus"));
    ckmanejemen = rows.check("ckmanejemen", MI);
    ckteknik = rows.check("ckteknik", TI);
    cknormal = rows.check("cknormal", QStringLiteral("Normal"));
    cktransisi = rows.check("cktransisi", QStringLiteral("Transisi"));
    // The semester picker has its own box inside the status row, so ticking Transisi can show it
    // and ticking Normal can hide it. previewNormal tests whether this box is hidden to tell a
    // transition class.
    boxsemester = new QGroupBox(box);
    boxsemester->setObjectName(QStringLiteral("boxsemester"));
    cbsemester = rows.combo("cbsemester", {"1", "2", "3", "4", "5", "6", "7"});
    auto* semester = new QHBoxLayout(boxsemester);
    semester->addWidget(rows.caption("Label10", QStringLiteral("Semester :")));
    semester->addWidget(cbsemester);
    semester->addStretch();
    boxsemester->hide();
    // The first year takes four characters; the second year is read-only and follows the first
    // through edth1Change.
    edth1 = rows.edit("edth1", 4);
    edth2 = rows.edit("edth2");
    edth2->setReadOnly(true);
    cbmatakuliah = rows.combo("cbmatakuliah");
    cbmatakuliah->setMinimumWidth(320);
    rows.row("Label1", QStringLiteral("Kelas :"), {ckreguler, ckkaryawan, ckmalam, ckkhusus});
    rows.row("Label2", QStringLiteral("Jurusan :"), {ckmanejemen, ckteknik});
    rows.row("Label3", QStringLiteral("Status Kelas :"), {cknormal, cktransisi, boxsemester});
    rows.years("Label4", QStringLiteral("Tahun Akademik"), edth1, "Label5", edth2);
    rows.row("Label6", QStringLiteral("Matakuliah :"), cbmatakuliah);
    box->hide();
    return box;
}

// The group "Absensi Semester Pendek (SP)": programme, class, academic year
// and course; hidden at first.
QGroupBox* Tfrmmenuabsensi::MakeSpBox()
{
    auto* box = new QGroupBox(QStringLiteral("Absensi Semester Pendek (SP)"), this);
    box->setObjectName(QStringLiteral("boxsp"));
    SelectionRows rows(box);
    ckmi = rows.check("ckmi", MI);
    ckti = rows.check("ckti", TI);
    ckreg = rows.check("ckreg", QStringLiteral("Reguler"));
    ckkar = rows.check("ckkar", QStringLiteral("Karyawan"));
    cksore = rows.check("cksore", QStringLiteral("Sore/Malam"));
    edtahun1 = rows.edit("edtahun1", 4);
    edtahun2 = rows.edit("edtahun2");
    edtahun2->setReadOnly(true);
    cbmtkuliah = rows.combo("cbmtkuliah");
    cbmtkuliah->setMinimumWidth(320);
    rows.row("Label11", QStringLiteral("Jurusan :"), {ckmi, ckti});
    rows.row("Label12", QStringLiteral("Kelas :"), {ckreg, ckkar, cksore});
    rows.years("Label13", QStringLiteral("Tahun Akademik :"), edtahun1, "Label14", edtahun2);
    rows.row("Label15", QStringLiteral("Matakuliah :"), cbmtkuliah);
    box->hide();
    return box;
}

void Tfrmmenuabsensi::ConnectHandlers()
{
    // toggled fires on ticking and on unticking, and also for setChecked from code. The bool is
    // dropped, and each slot reads its own box.
    auto onTick = [this](QCheckBox* box, void (Tfrmmenuabsensi::*slot)()) {
        connect(box, &QCheckBox::toggled, this, [this, slot](bool) { (this->*slot)(); });
    };
    onTick(ckabnormal, &Tfrmmenuabsensi::ckabnormalClick);
    onTick(ckabsp, &Tfrmmenuabsensi::ckabspClick);
    onTick(ckreguler, &Tfrmmenuabsensi::ckregulerClick);
    onTick(ckkaryawan, &Tfrmmenuabsensi::ckkaryawanClick);
    onTick(ckmalam, &Tfrmmenuabsensi::ckmalamClick);
    onTick(ckkhusus, &Tfrmmenuabsensi::ckkhususClick);
    onTick(ckmanejemen, &Tfrmmenuabsensi::ckmanejemenClick);
    onTick(ckteknik, &Tfrmmenuabsensi::ckteknikClick);
    onTick(cknormal, &Tfrmmenuabsensi::cknormalClick);
    onTick(cktransisi, &Tfrmmenuabsensi::cktransisiClick);
    onTick(ckmi, &Tfrmmenuabsensi::ckmiClick);
    onTick(ckti, &Tfrmmenuabsensi::cktiClick);
    onTick(ckreg, &Tfrmmenuabsensi::ckregClick);
    onTick(ckkar, &Tfrmmenuabsensi::ckkarClick);
    onTick(cksore, &Tfrmmenuabsensi::cksoreClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmmenuabsensi::edth1Change);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmmenuabsensi::edtahun1Change);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmmenuabsensi::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmmenuabsensi::xpButton2Click);
    // The years take digits only (a pasted text is reported when converted).
    OnKeyPress(edth1, DigitsKey);
    OnKeyPress(edtahun1, DigitsKey);
}

void Tfrmmenuabsensi::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DM->Qmatakuliahmalam->openDeferred();
        DM->Qfrsmalam->openDeferred();
        // The programme boxes start unticked; the remembered values stay.
        for (QCheckBox* c : {ckmanejemen, ckteknik}) {
            // The blocker keeps the untick from sending toggled to the programme handlers while
            // the window activates.
            const QSignalBlocker b(c);
            c->setChecked(false);
        }
    });
}

void Tfrmmenuabsensi::FormClose()
{
    // Closing the window closes the datasets that FormActivate opened.
    Guarded([&] { CloseAllDatasets(); });
}

// Acts only when box is ticked, then unticks each of the others. Unticking the ticked box itself
// leaves none ticked; previewNormal then falls through to its evening case.
void Tfrmmenuabsensi::tickOnly(QCheckBox* box, std::initializer_list<QCheckBox*> others)
{
    if (!box->isChecked())
        return;
    for (QCheckBox* o : others)
        o->setChecked(false);
}

void Tfrmmenuabsensi::ckabnormalClick()
{
    if (!ckabnormal->isChecked())
        return;
    // Showing one group hides the other and unticks the other mode box; the resulting call to
    // ckabspClick returns at once because that box is now unticked.
    boxnormal->show();
    boxsp->hide();
    ckabsp->setChecked(false);
    FitToContents();
}

void Tfrmmenuabsensi::ckabspClick()
{
    if (!ckabsp->isChecked())
        return;
    boxsp->show();
    boxnormal->hide();
    ckabnormal->setChecked(false);
    FitToContents();
}

void Tfrmmenuabsensi::ckregulerClick()
{
    if (!ckreguler->isChecked())
        return;
    tickOnly(ckreguler, {ckkaryawan, ckmalam, ckkhusus});
    kelas = QStringLiteral("Reguler");
}

void Tfrmmenuabsensi::ckkaryawanClick()
{
    if (!ckkaryawan->isChecked())
        return;
    tickOnly(ckkaryawan, {ckreguler, ckmalam, ckkhusus});
    kelas = QStringLiteral("Karyawan");
}

void Tfrmmenuabsensi::ckmalamClick()
{
    if (!ckmalam->isChecked())
        return;
    tickOnly(ckmalam, {ckreguler, ckkaryawan, ckkhusus});
    // Sore/Malam is stored as the word Malam.
    kelas = QStringLiteral("Malam");
}

void Tfrmmenuabsensi::ckkhususClick()
{
    if (!ckkhusus->isChecked())
        return;
    tickOnly(ckkhusus, {ckreguler, ckkaryawan, ckmalam});
    // Khusus is stored as its own word. Outside a transition class, refillNormalCourses and
    // previewNormal still treat it like the evening class.
    kelas = QStringLiteral("Khusus");
}

void Tfrmmenuabsensi::ckmanejemenClick()
{
    Guarded([&] {
        if (!ckmanejemen->isChecked())
            return;
        tickOnly(ckmanejemen, {ckteknik});
        jurusan = MI;
        // jurusan is set before the refill, which reads it together with the current kelas.
        refillNormalCourses();
    });
}

void Tfrmmenuabsensi::ckteknikClick()
{
    Guarded([&] {
        if (!ckteknik->isChecked())
            return;
        tickOnly(ckteknik, {ckmanejemen});
        jurusan = TI;
        refillNormalCourses();
    });
}

// The course names of the programme and class: the regular catalogue of
// Manajemen Informatika, and for Teknik Informatika the catalogue of the
// class (regular, employee, else evening). Each list is read from its
// catalogue table, never from what a shared dataset happens to hold.
void Tfrmmenuabsensi::refillNormalCourses()
{
    Catalogue c = Catalogue::Regular;
    Condition cond = CatalogueOfProgramme(jurusan);
    // Only a Teknik Informatika plan outside the regular class changes catalogue. For example, TI
    // with kelas Karyawan reads the whole employee catalogue; TI with Malam, Khusus or an empty
    // kelas reads the whole evening catalogue; MI with any class stays on the regular catalogue
    // filtered to MI.
    if (jurusan != MI && kelas != QLatin1String("Reguler")) {
        c = kelas == QLatin1String("Karyawan") ? Catalogue::Employee : Catalogue::Evening;
        cond = CatalogueOfProgramme(QString());
    }
    OpenCatalogue(c, cond);
    FillCourses(cbmatakuliah, c, nameOnly);
}

void Tfrmmenuabsensi::cknormalClick()
{
    if (!cknormal->isChecked())
        return;
    tickOnly(cknormal, {cktransisi});
    // A hidden semester picker makes previewNormal treat the class as not transitional.
    boxsemester->hide();
}

void Tfrmmenuabsensi::cktransisiClick()
{
    if (!cktransisi->isChecked())
        return;
    tickOnly(cktransisi, {cknormal});
    boxsemester->show();
    cbsemester->setFocus();
}

void Tfrmmenuabsensi::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

void Tfrmmenuabsensi::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2, QStringLiteral("0")); });
}

void Tfrmmenuabsensi::refillSpCourses(int catalogue, const QString& programme)
{
    // The int is turned back into a Catalogue; every caller here passes int(Catalogue::...).
    const auto c = static_cast<Catalogue>(catalogue);
    // Unlike refillNormalCourses, the programme filter is kept for every catalogue, the employee
    // and evening ones included.
    OpenCatalogue(c, CatalogueOfProgramme(programme));
    FillCourses(cbmtkuliah, c, codeAndName);
}

void Tfrmmenuabsensi::ckmiClick()
{
    Guarded([&] {
        if (!ckmi->isChecked())
            return;
        tickOnly(ckmi, {ckti});
        jurusan = MI;
        refillSpCourses(int(Catalogue::Regular), jurusan);
    });
}

void Tfrmmenuabsensi::cktiClick()
{
    Guarded([&] {
        if (!ckti->isChecked())
            return;
        tickOnly(ckti, {ckmi});
        jurusan = TI;
        refillSpCourses(int(Catalogue::Regular), jurusan);
    });
}

void Tfrmmenuabsensi::ckregClick()
{
    Guarded([&] {
        if (!ckreg->isChecked())
            return;
        // The programme follows ckmi; with neither programme ticked, it falls to Teknik
        // Informatika.
        jurusan = ckmi->isChecked() ? MI : TI;
        refillSpCourses(int(Catalogue::Regular), jurusan);
        // The refill runs before the untick; the unticks reach ckkarClick and cksoreClick, which
        // return at once.
        tickOnly(ckreg, {ckkar, cksore});
        edtahun1->setFocus();
    });
}

void Tfrmmenuabsensi::ckkarClick()
{
    Guarded([&] {
        if (!ckkar->isChecked())
            return;
        // The employee and evening short-semester lists use Teknik Informatika whatever programme
        // box is ticked.
        jurusan = TI;
        refillSpCourses(int(Catalogue::Employee), jurusan);
        tickOnly(ckkar, {ckreg, cksore});
        edtahun1->setFocus();
    });
}

void Tfrmmenuabsensi::cksoreClick()
{
    Guarded([&] {
        if (!cksore->isChecked())
            return;
        jurusan = TI;
        refillSpCourses(int(Catalogue::Evening), jurusan);
        tickOnly(cksore, {ckreg, ckkar});
        edtahun1->setFocus();
    });
}

void Tfrmmenuabsensi::previewReport(int number, const ReportRows& students)
{
    // A new form is made per preview, parented to this window; frmabsen then points at the newest
    // one.
    frmabsen = new Tfrmabsen(this);
    frmabsen->setStudents(students);
    // Report numbers: for the regular semester, 1 is regular or transition, 4 employee and 5
    // evening; for the short semester, 2 is regular and 3 employee or evening.
    frmabsen->report(number)->preview(this);
}

// The regular-semester list of the chosen course (AttendanceListService).
void Tfrmmenuabsensi::previewNormal()
{
    // kelas may still hold a word from an earlier tick or opening, so a ticked Reguler box sets it
    // again.
    if (ckreguler->isChecked())
        kelas = QStringLiteral("Reguler");
    Catalogue catalogue = Catalogue::Regular;
    QString classWord = kelas;
    int report = 1;
    QString empty = QStringLiteral("Data Tidak Terdaftar");
    // A shown semester picker marks a transition class. It uses the regular catalogue and report
    // 1, with the stored kelas as class word; for example, a transition Khusus class is looked up
    // as Khusus.
    if (!boxsemester->isHidden()) {
        // the class chosen, over the regular catalogue
    } else if (ckkaryawan->isChecked()) {
        catalogue = Catalogue::Employee;
        classWord = QStringLiteral("Karyawan");
        report = 4;
    } else if (ckreguler->isChecked()) {
        classWord = QStringLiteral("Reguler");
    } else {
        catalogue = Catalogue::Evening;
        classWord = QStringLiteral("Malam");
        report = 5;
        empty = QStringLiteral("Data Tidak Terdaftar mang");
    }
    // The course goes by name, and the year text is built from both year edits.
    const ReportRows students = AttendanceListService::PlanStudents(catalogue, jurusan, cbmatakuliah->currentText(),
                                                                    classWord, YearText(edth1, edth2));
    // An empty list shows the message and creates no report form.
    if (students.isEmpty()) {
        ShowMessage(empty);
        return;
    }
    previewReport(report, students);
}

// The short-semester list of the chosen course (AttendanceListService).
void Tfrmmenuabsensi::previewSp()
{
    Catalogue catalogue = Catalogue::Regular;
    int report = 3;
    QString empty = QStringLiteral("Data Tidak Terdaftar");
    // The regular class uses report 2; the employee and evening classes share report 3 and differ
    // only in catalogue.
    if (ckreg->isChecked()) {
        kelas = QStringLiteral("Reguler");
        report = 2;
    } else if (ckkar->isChecked()) {
        kelas = QStringLiteral("Karyawan");
        catalogue = Catalogue::Employee;
    } else {
        kelas = QStringLiteral("Malam");
        catalogue = Catalogue::Evening;
        empty = QStringLiteral("Data Tidak Terdaftar mang");
    }
    // The course goes by code, taken out of the "code   name" item with KeyOfItem.
    const ReportRows students = AttendanceListService::ShortSemesterStudents(
        catalogue, jurusan, KeyOfItem(cbmtkuliah->currentText()), kelas, YearText(edtahun1, edtahun2));
    if (students.isEmpty()) {
        ShowMessage(empty);
        return;
    }
    previewReport(report, students);
}

void Tfrmmenuabsensi::xpButton1Click()
{
    Guarded([&] {
        // Normal mode is checked first; with neither mode ticked, Preview does nothing.
        if (ckabnormal->isChecked())
            previewNormal();
        else if (ckabsp->isChecked())
            previewSp();
    });
}

void Tfrmmenuabsensi::xpButton2Click() { close(); }
