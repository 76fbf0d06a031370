/*
 * Drives the exam attendance-list window, which is opened for one ExamKind fixed at construction.
 * Programme and class ticks set the jurusan and kelas members and refill the course combo with
 * "code | name" items from a catalogue. Choosing a course looks up its lecturer, semester and
 * credits for the read-only fields. Preview reads the ticks, asks ExamListService for the students
 * and hands them, with a header built from the controls, to a new report form whose report is
 * previewed. The exam kind picks the midterm or final list only while the UAS/UTS box is ticked;
 * otherwise the short-semester list is used.
 */
#include "U_menuabsensi_uts.h"
#include "KeyFilters.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "ExamListService.h"
#include "ListsShared.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "U_DM.h"
#include "U_cetakabsensiuts.h"
#include "U_cetakuas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Lists;

namespace {
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");
const QString Uts = QStringLiteral("Absen UTS");
const QString Uas = QStringLiteral("Absen UAS");
}   // namespace

// Only the exact word "Absen UTS" gives Midterm; any other text, empty included, gives Final.
// WordOfExamKind maps back, so a kind survives a round trip through Edit1's text.
ExamKind ExamKindOfWord(const QString& word) { return word == Uts ? ExamKind::Midterm : ExamKind::Final; }

QString WordOfExamKind(ExamKind kind) { return kind == ExamKind::Midterm ? Uts : Uas; }

Tfrmmenuabsensiuts::Tfrmmenuabsensiuts(QWidget* parent, ExamKind kind) : TForm(parent), m_kind(kind)
{
    // The banner starts with the UAS title whatever the kind; setTitle replaces it when the window
    // activates.
    SelectionPanel p(this, "frmmenuabsensiuts", QStringLiteral("Menu Cetak Absensi UAS"));
    xpPanel1 = p.banner();
    Edit1 = p.hiddenEdit("Edit1");
    Edit1->setText(WordOfExamKind(kind));
    ckuas = p.check("ckuas", QStringLiteral("Absen UAS/UTS"));
    cksp = p.check("cksp", QStringLiteral("Absen SP"));
    ckmanejemen = p.check("ckmanejemen", MI);
    ckteknik = p.check("ckteknik", TI);
    ckreguler = p.check("ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = p.check("ckkaryawan", QStringLiteral("Karyawan"));
    ckmalam = p.check("ckmalam", QStringLiteral("Kelas Malam"));
    edth1 = p.edit("edth1", 4);
    edth2 = p.edit("edth2");
    edth2->setReadOnly(true);
    cbmatakuliah = p.combo("cbmatakuliah");
    cbmatakuliah->setMinimumWidth(340);
    ednamadosen = p.edit("ednamadosen");
    edsemester = p.edit("edsemester");
    edsks = p.edit("edsks");
    // These three fields are filled only by cbmatakuliahChange, from the catalogue row of the
    // chosen course.
    for (QLineEdit* e : {ednamadosen, edsemester, edsks})
        e->setReadOnly(true);
    p.row("Label1", QString(), {ckuas, cksp});
    p.row("Label2", QStringLiteral("Jurusan "), {ckmanejemen, ckteknik});
    p.row("Label3", QStringLiteral("Kelas    "), {ckreguler, ckkaryawan, ckmalam});
    p.years("Label4", QStringLiteral("Tahun Akademik"), edth1, "Label5", edth2);
    p.row("Label6", QStringLiteral("Mata Kuliah "), {cbmatakuliah});
    p.row("Label7", QStringLiteral("Nama Dosen"), {ednamadosen});
    p.row("Label8", QStringLiteral("Semester"), {edsemester});
    p.row("Label9", QStringLiteral("SKS"), {edsks});
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    xpBitBtn2 = p.button("xpBitBtn2", QStringLiteral("Cetak"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, xpBitBtn2, xpBitBtn3});

    auto onTick = [this](QCheckBox* box, void (Tfrmmenuabsensiuts::*slot)()) {
        connect(box, &QCheckBox::toggled, this, [this, slot](bool) { (this->*slot)(); });
    };
    onTick(ckuas, &Tfrmmenuabsensiuts::ckuasClick);
    onTick(cksp, &Tfrmmenuabsensiuts::ckspClick);
    onTick(ckreguler, &Tfrmmenuabsensiuts::ckregulerClick);
    onTick(ckkaryawan, &Tfrmmenuabsensiuts::ckkaryawanClick);
    onTick(ckmalam, &Tfrmmenuabsensiuts::ckmalamClick);
    // The programme boxes act on every click, ticking or unticking.
    connect(ckmanejemen, &QCheckBox::clicked, this, &Tfrmmenuabsensiuts::ckmanejemenClick);
    // clicked, unlike toggled, is not sent by setChecked, so programmeClicked unticking the other
    // box does not call that box's handler.
    connect(ckteknik, &QCheckBox::clicked, this, &Tfrmmenuabsensiuts::ckteknikClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmmenuabsensiuts::edth1Change);
    // currentTextChanged is sent for every change of the current text, including changes made by a
    // refill, not only those made by the user.
    connect(cbmatakuliah, &QComboBox::currentTextChanged, this, &Tfrmmenuabsensiuts::cbmatakuliahChange);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenuabsensiuts::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenuabsensiuts::xpBitBtn3Click);
    OnKeyPress(edth1, DigitsKey);
    // Clears the course detail fields, so each new window starts with them empty.
    FormCreate();
}

void Tfrmmenuabsensiuts::FormCreate()
{
    ednamadosen->clear();
    edsemester->clear();
    edsks->clear();
}

void Tfrmmenuabsensiuts::setTitle()
{
    // The kind alone picks the title. xpBitBtn1Click sets the banner again for each branch but
    // leaves the window title as it is.
    xpPanel1->setText(m_kind == ExamKind::Midterm ? QStringLiteral("Menu Cetak Absensi UTS")
                                                  : QStringLiteral("Menu Cetak Absensi UAS"));
    setWindowTitle(xpPanel1->text());
}

void Tfrmmenuabsensiuts::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // The regular catalogue is opened with a default Condition before any programme is ticked.
        OpenCatalogue(Catalogue::Regular, Condition());
        setTitle();
    });
}

void Tfrmmenuabsensiuts::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmmenuabsensiuts::ckuasClick()
{
    // The untick toggles cksp, whose handler then does nothing. Unticking a mode box leaves both
    // unticked, which Preview treats as the short semester.
    if (ckuas->isChecked())
        cksp->setChecked(false);
}

void Tfrmmenuabsensiuts::ckspClick()
{
    if (cksp->isChecked())
        ckuas->setChecked(false);
}

void Tfrmmenuabsensiuts::refillCourses(int catalogue)
{
    const auto c = static_cast<Catalogue>(catalogue);
    // The regular catalogue is the programme's; the employee and evening
    // catalogues are read whole, from their tables.
    OpenCatalogue(c, CatalogueOfProgramme(c == Catalogue::Regular ? jurusan : QString()));
    // Items read "code | name"; courseName splits at the " | " and KeyOfItem takes the code.
    FillCourses(cbmatakuliah, c,
                [](const QString& code, const QString& name) { return code + QStringLiteral(" | ") + name; });
}

void Tfrmmenuabsensiuts::programmeClicked(QCheckBox* box, QCheckBox* other)
{
    Guarded([&] {
        // Runs on every click. The other programme is unticked, and jurusan takes this box's
        // caption even when the click unticked it. The captions are 21 and 18 characters long, so
        // the 40-character cut leaves them whole.
        other->setChecked(false);
        jurusan = box->text().left(40);
        // Always the regular catalogue, filtered by the new programme, whatever class is ticked.
        refillCourses(int(Catalogue::Regular));
    });
}

void Tfrmmenuabsensiuts::ckmanejemenClick() { programmeClicked(ckmanejemen, ckteknik); }

void Tfrmmenuabsensiuts::ckteknikClick() { programmeClicked(ckteknik, ckmanejemen); }

void Tfrmmenuabsensiuts::classTicked(QCheckBox* box, const QString& word, int catalogue)
{
    Guarded([&] {
        if (!box->isChecked())
            return;
        // Unticking the other class boxes calls classTicked for them, which returns because they
        // are unticked.
        for (QCheckBox* c : {ckreguler, ckkaryawan, ckmalam})
            if (c != box)
                c->setChecked(false);
        kelas = word;
        // For example, ticking Karyawan stores kelas Karyawan and lists the whole employee
        // catalogue.
        refillCourses(catalogue);
    });
}

void Tfrmmenuabsensiuts::ckregulerClick()
{
    classTicked(ckreguler, QStringLiteral("Reguler"), int(Catalogue::Regular));
}

void Tfrmmenuabsensiuts::ckkaryawanClick()
{
    classTicked(ckkaryawan, QStringLiteral("Karyawan"), int(Catalogue::Employee));
}

void Tfrmmenuabsensiuts::ckmalamClick() { classTicked(ckmalam, QStringLiteral("Malam"), int(Catalogue::Evening)); }

void Tfrmmenuabsensiuts::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

QString Tfrmmenuabsensiuts::courseName() const
{
    const QString item = cbmatakuliah->currentText();
    // For "K01 | Basis Data" the separator is at index 3, so the name starts at index 6 and reads
    // "Basis Data". An item without the separator yields an empty name.
    const int bar = item.indexOf(QLatin1String(" | "));
    return bar >= 0 ? item.mid(bar + 3).trimmed() : QString();
}

// The lecturer, semester and credits of the chosen course, from the
// catalogue of the ticked class; a code the catalogue lacks leaves them.
void Tfrmmenuabsensiuts::cbmatakuliahChange()
{
    Guarded([&] {
        // kode is stored even when the lookup below returns early.
        kode = KeyOfItem(cbmatakuliah->currentText());
        Catalogue c;
        if (ckreguler->isChecked())
            c = Catalogue::Regular;
        else if (ckkaryawan->isChecked())
            c = Catalogue::Employee;
        else if (ckmalam->isChecked())
            c = Catalogue::Evening;
        else
            return;
        const QVariantMap row = LookupRow(CatalogueTable(c), QStringLiteral("Kd_matakuliah"), kode);
        if (row.isEmpty())
            return;
        ednamadosen->setText(DisplayText(row.value(QStringLiteral("Nm_dosen"))));
        edsemester->setText(DisplayText(row.value(QStringLiteral("Semester"))));
        edsks->setText(DisplayText(row.value(QStringLiteral("SKS"))));
    });
}

// The course chosen here, as the head of a list prints it.
ExamListHeader Tfrmmenuabsensiuts::ListHeader() const
{
    ExamListHeader h;
    // Code and name come from the combo text; the rest comes from the read-only fields, so the
    // header shows whatever cbmatakuliahChange last filled in.
    h.kode = KeyOfItem(cbmatakuliah->currentText());
    h.matakuliah = courseName();
    h.dosen = ednamadosen->text();
    h.semester = edsemester->text();
    h.sks = edsks->text();
    h.tahun = YearText(edth1, edth2);
    return h;
}

void Tfrmmenuabsensiuts::xpBitBtn1Click()
{
    Guarded([&] {
        // With no class ticked, kelas keeps its previous value; classTicked keeps at most one
        // class ticked.
        if (ckreguler->isChecked())
            kelas = QStringLiteral("Reguler");
        if (ckkaryawan->isChecked())
            kelas = QStringLiteral("Karyawan");
        if (ckmalam->isChecked())
            kelas = QStringLiteral("Malam");
        kode = KeyOfItem(cbmatakuliah->currentText());
        const QString year = YearText(edth1, edth2);
        const QString empty = QStringLiteral("Data Kosong,Tidak Bisa Ditampilkan");

        // The UAS/UTS box with the Final kind gives the final list on QuickRep1 of Tfrmcetakuas;
        // with the Midterm kind, the next branch gives the midterm list on Tfrmcetakabsensiuts.
        if (ckuas->isChecked() && m_kind == ExamKind::Final) {
            xpPanel1->setText(QStringLiteral("Menu Cetak Absensi UAS"));
            const ReportRows students = ExamListService::FinalStudents(year, kode, jurusan, kelas);
            if (students.isEmpty()) {
                ShowMessage(empty);
                return;
            }
            // A new form is made per preview, parented to this window; the member points at the
            // newest one.
            frmcetakuas = new Tfrmcetakuas(this);
            frmcetakuas->setList(ListHeader(), students);
            frmcetakuas->QuickRep1->preview(this);
        } else if (ckuas->isChecked()) {
            xpPanel1->setText(QStringLiteral("Menu Cetak Absensi UTS"));
            const ReportRows students = ExamListService::MidtermStudents(year, kode, jurusan, kelas);
            if (students.isEmpty()) {
                ShowMessage(empty);
                return;
            }
            frmcetakabsensiuts = new Tfrmcetakabsensiuts(this);
            frmcetakabsensiuts->setList(ListHeader(), students);
            frmcetakabsensiuts->QuickRep1->preview(this);
        } else {
            const ReportRows students = ExamListService::ShortSemesterStudents(year, kode, jurusan, kelas);
            if (students.isEmpty()) {
                ShowMessage(empty);
                return;
            }
            frmcetakuas = new Tfrmcetakuas(this);
            frmcetakuas->setList(ListHeader(), students);
            frmcetakuas->QuickRep2->preview(this);
        }
    });
}

void Tfrmmenuabsensiuts::xpBitBtn3Click() { close(); }
