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
#include "U_DM.h"
#include "U_cetakabsensiuts.h"
#include "U_cetakuas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lists;

namespace {
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");
const QString Uts = QStringLiteral("Absen UTS");
const QString Uas = QStringLiteral("Absen UAS");
}   // namespace

ExamKind ExamKindOfWord(const QString& word) { return word == Uts ? ExamKind::Midterm : ExamKind::Final; }

QString WordOfExamKind(ExamKind kind) { return kind == ExamKind::Midterm ? Uts : Uas; }

Tfrmmenuabsensiuts::Tfrmmenuabsensiuts(QWidget* parent, ExamKind kind) : TForm(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("frmmenuabsensiuts"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Menu Cetak Absensi UAS"));
    Edit1 = HiddenEdit(this, "Edit1");
    Edit1->setText(WordOfExamKind(kind));
    ckuas = Check(this, "ckuas", QStringLiteral("Absen UAS/UTS"));
    cksp = Check(this, "cksp", QStringLiteral("Absen SP"));
    ckmanejemen = Check(this, "ckmanejemen", MI);
    ckteknik = Check(this, "ckteknik", TI);
    ckreguler = Check(this, "ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = Check(this, "ckkaryawan", QStringLiteral("Karyawan"));
    ckmalam = Check(this, "ckmalam", QStringLiteral("Kelas Malam"));
    edth1 = Edit(this, "edth1", 4);
    edth2 = Edit(this, "edth2");
    edth2->setReadOnly(true);
    cbmatakuliah = new QComboBox(this);
    cbmatakuliah->setObjectName(QStringLiteral("cbmatakuliah"));
    cbmatakuliah->setMinimumWidth(340);
    ednamadosen = Edit(this, "ednamadosen");
    edsemester = Edit(this, "edsemester");
    edsks = Edit(this, "edsks");
    for (QLineEdit* e : {ednamadosen, edsemester, edsks})
        e->setReadOnly(true);
    xpBitBtn1 = new QPushButton(QStringLiteral("&Preview"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn2 = new QPushButton(QStringLiteral("Cetak"), this);
    xpBitBtn2->setObjectName(QStringLiteral("xpBitBtn2"));
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));

    auto* g = new QGridLayout;
    auto row = [&](int r, const char* name, const QString& text, std::initializer_list<QWidget*> ws) {
        g->addWidget(Caption(this, name, text), r, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch();
        g->addLayout(h, r, 1);
    };
    row(0, "Label1", QString(), {ckuas, cksp});
    row(1, "Label2", QStringLiteral("Jurusan "), {ckmanejemen, ckteknik});
    row(2, "Label3", QStringLiteral("Kelas    "), {ckreguler, ckkaryawan, ckmalam});
    g->addWidget(Caption(this, "Label4", QStringLiteral("Tahun Akademik")), 3, 0);
    g->addLayout(YearPair(edth1, Caption(this, "Label5", QStringLiteral("/")), edth2), 3, 1);
    row(4, "Label6", QStringLiteral("Mata Kuliah "), {cbmatakuliah});
    row(5, "Label7", QStringLiteral("Nama Dosen"), {ednamadosen});
    row(6, "Label8", QStringLiteral("Semester"), {edsemester});
    row(7, "Label9", QStringLiteral("SKS"), {edsks});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn1);
    buttons->addWidget(xpBitBtn2);
    buttons->addWidget(xpBitBtn3);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(g);
    lay->addStretch();
    lay->addLayout(buttons);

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
    connect(ckteknik, &QCheckBox::clicked, this, &Tfrmmenuabsensiuts::ckteknikClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmmenuabsensiuts::edth1Change);
    connect(cbmatakuliah, &QComboBox::currentTextChanged, this, &Tfrmmenuabsensiuts::cbmatakuliahChange);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenuabsensiuts::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenuabsensiuts::xpBitBtn3Click);
    OnKeyPress(edth1, DigitsKey);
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
    xpPanel1->setText(m_kind == ExamKind::Midterm ? QStringLiteral("Menu Cetak Absensi UTS")
                                                  : QStringLiteral("Menu Cetak Absensi UAS"));
    setWindowTitle(xpPanel1->text());
}

void Tfrmmenuabsensiuts::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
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
    FillCourses(cbmatakuliah, c,
                [](const QString& code, const QString& name) { return code + QStringLiteral(" | ") + name; });
}

void Tfrmmenuabsensiuts::programmeClicked(QCheckBox* box, QCheckBox* other)
{
    Guarded([&] {
        other->setChecked(false);
        jurusan = box->text().left(40);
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
        for (QCheckBox* c : {ckreguler, ckkaryawan, ckmalam})
            if (c != box)
                c->setChecked(false);
        kelas = word;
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
    const int bar = item.indexOf(QLatin1String(" | "));
    return bar >= 0 ? item.mid(bar + 3).trimmed() : QString();
}

// The lecturer, semester and credits of the chosen course, from the
// catalogue of the ticked class; a code the catalogue lacks leaves them.
void Tfrmmenuabsensiuts::cbmatakuliahChange()
{
    Guarded([&] {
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
        if (ckreguler->isChecked())
            kelas = QStringLiteral("Reguler");
        if (ckkaryawan->isChecked())
            kelas = QStringLiteral("Karyawan");
        if (ckmalam->isChecked())
            kelas = QStringLiteral("Malam");
        kode = KeyOfItem(cbmatakuliah->currentText());
        const QString year = YearText(edth1, edth2);
        const QString empty = QStringLiteral("Data Kosong,Tidak Bisa Ditampilkan");

        if (ckuas->isChecked() && m_kind == ExamKind::Final) {
            xpPanel1->setText(QStringLiteral("Menu Cetak Absensi UAS"));
            const ReportRows students = ExamListService::FinalStudents(year, kode, jurusan, kelas);
            if (students.isEmpty()) {
                ShowMessage(empty);
                return;
            }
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
