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
#include "U_DM.h"
#include "U_absensi2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lists;

QString Tfrmmenuabsensi::jurusan;
QString Tfrmmenuabsensi::kelas;

namespace {
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");

QString nameOnly(const QString&, const QString& name) { return name; }

QString codeAndName(const QString& code, const QString& name) { return code + QStringLiteral("   ") + name; }
}   // namespace

Tfrmmenuabsensi::Tfrmmenuabsensi(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmmenuabsensi"));
    setWindowTitle(QStringLiteral("Menu Cetak Absensi"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Menu Cetak Absensi"));

    ckabnormal = Check(this, "ckabnormal", QStringLiteral("Absen Normal"));
    ckabsp = Check(this, "ckabsp", QStringLiteral("Absen SP"));
    xpButton1 = new QPushButton(QStringLiteral("Preview"), this);
    xpButton1->setObjectName(QStringLiteral("xpButton1"));
    xpButton2 = new QPushButton(QStringLiteral("Close"), this);
    xpButton2->setObjectName(QStringLiteral("xpButton2"));

    // ---- regular semester
    boxnormal = new QGroupBox(QStringLiteral("Absensi Normal"), this);
    boxnormal->setObjectName(QStringLiteral("boxnormal"));
    ckreguler = Check(boxnormal, "ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = Check(boxnormal, "ckkaryawan", QStringLiteral("Karyawan"));
    ckmalam = Check(boxnormal, "ckmalam", QStringLiteral("Sore/Malam"));
    ckkhusus = Check(boxnormal, "ckkhusus", QStringLiteral("Kelas Khusus"));
    ckmanejemen = Check(boxnormal, "ckmanejemen", MI);
    ckteknik = Check(boxnormal, "ckteknik", TI);
    cknormal = Check(boxnormal, "cknormal", QStringLiteral("Normal"));
    cktransisi = Check(boxnormal, "cktransisi", QStringLiteral("Transisi"));
    boxsemester = new QGroupBox(boxnormal);
    boxsemester->setObjectName(QStringLiteral("boxsemester"));
    cbsemester = new QComboBox(boxsemester);
    cbsemester->setObjectName(QStringLiteral("cbsemester"));
    for (int i = 1; i <= 7; ++i)
        cbsemester->addItem(QString::number(i));
    cbsemester->setCurrentIndex(-1);
    {
        auto* l = new QHBoxLayout(boxsemester);
        l->addWidget(Caption(boxsemester, "Label10", QStringLiteral("Semester :")));
        l->addWidget(cbsemester);
        l->addStretch();
    }
    boxsemester->hide();
    edth1 = Edit(boxnormal, "edth1", 4);
    edth2 = Edit(boxnormal, "edth2");
    edth2->setReadOnly(true);
    cbmatakuliah = new QComboBox(boxnormal);
    cbmatakuliah->setObjectName(QStringLiteral("cbmatakuliah"));
    cbmatakuliah->setMinimumWidth(320);
    {
        auto* g = new QGridLayout(boxnormal);
        QLabel* kelasCaption = Caption(boxnormal, "Label1", QStringLiteral("Kelas :"));
        QLabel* jurusanCaption = Caption(boxnormal, "Label2", QStringLiteral("Jurusan :"));
        QLabel* statusCaption = Caption(boxnormal, "Label3", QStringLiteral("Status Kelas :"));
        QLabel* courseCaption = Caption(boxnormal, "Label6", QStringLiteral("Matakuliah :"));
        AlignColons({kelasCaption, jurusanCaption, statusCaption, courseCaption});
        g->addWidget(kelasCaption, 0, 0);
        auto* kelasRow = new QHBoxLayout;
        for (QCheckBox* c : {ckreguler, ckkaryawan, ckmalam, ckkhusus})
            kelasRow->addWidget(c);
        kelasRow->addStretch();
        g->addLayout(kelasRow, 0, 1, 1, 3);
        g->addWidget(jurusanCaption, 1, 0);
        auto* jurRow = new QHBoxLayout;
        jurRow->addWidget(ckmanejemen);
        jurRow->addWidget(ckteknik);
        jurRow->addStretch();
        g->addLayout(jurRow, 1, 1, 1, 3);
        g->addWidget(statusCaption, 2, 0);
        auto* stRow = new QHBoxLayout;
        stRow->addWidget(cknormal);
        stRow->addWidget(cktransisi);
        stRow->addWidget(boxsemester);
        stRow->addStretch();
        g->addLayout(stRow, 2, 1, 1, 3);
        g->addWidget(Caption(boxnormal, "Label4", QStringLiteral("Tahun Akademik")), 3, 0);
        g->addLayout(YearPair(edth1, Caption(boxnormal, "Label5", QStringLiteral("/")), edth2), 3, 1, 1, 3);
        g->addWidget(courseCaption, 4, 0);
        g->addWidget(cbmatakuliah, 4, 1, 1, 3);
    }
    boxnormal->hide();

    // ---- short semester
    boxsp = new QGroupBox(QStringLiteral("Absensi Semester Pendek (SP)"), this);
    boxsp->setObjectName(QStringLiteral("boxsp"));
    ckmi = Check(boxsp, "ckmi", MI);
    ckti = Check(boxsp, "ckti", TI);
    ckreg = Check(boxsp, "ckreg", QStringLiteral("Reguler"));
    ckkar = Check(boxsp, "ckkar", QStringLiteral("Karyawan"));
    cksore = Check(boxsp, "cksore", QStringLiteral("Sore/Malam"));
    edtahun1 = Edit(boxsp, "edtahun1", 4);
    edtahun2 = Edit(boxsp, "edtahun2");
    edtahun2->setReadOnly(true);
    cbmtkuliah = new QComboBox(boxsp);
    cbmtkuliah->setObjectName(QStringLiteral("cbmtkuliah"));
    cbmtkuliah->setMinimumWidth(320);
    {
        auto* g = new QGridLayout(boxsp);
        QLabel* jurusanCaption = Caption(boxsp, "Label11", QStringLiteral("Jurusan :"));
        QLabel* kelasCaption = Caption(boxsp, "Label12", QStringLiteral("Kelas :"));
        QLabel* tahunCaption = Caption(boxsp, "Label13", QStringLiteral("Tahun Akademik :"));
        QLabel* courseCaption = Caption(boxsp, "Label15", QStringLiteral("Matakuliah :"));
        AlignColons({jurusanCaption, kelasCaption, tahunCaption, courseCaption});
        g->addWidget(jurusanCaption, 0, 0);
        auto* jurRow = new QHBoxLayout;
        jurRow->addWidget(ckmi);
        jurRow->addWidget(ckti);
        jurRow->addStretch();
        g->addLayout(jurRow, 0, 1, 1, 3);
        g->addWidget(kelasCaption, 1, 0);
        auto* kelasRow = new QHBoxLayout;
        for (QCheckBox* c : {ckreg, ckkar, cksore})
            kelasRow->addWidget(c);
        kelasRow->addStretch();
        g->addLayout(kelasRow, 1, 1, 1, 3);
        g->addWidget(tahunCaption, 2, 0);
        g->addLayout(YearPair(edtahun1, Caption(boxsp, "Label14", QStringLiteral("/")), edtahun2), 2, 1, 1, 3);
        g->addWidget(courseCaption, 3, 0);
        g->addWidget(cbmtkuliah, 3, 1, 1, 3);
    }
    boxsp->hide();

    auto* modes = new QHBoxLayout;
    modes->addWidget(ckabnormal);
    modes->addWidget(ckabsp);
    modes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpButton1);
    buttons->addWidget(xpButton2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(modes);
    lay->addWidget(boxnormal);
    lay->addWidget(boxsp);
    lay->addStretch();
    lay->addLayout(buttons);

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
    // As wide as a box it shows, as high as what it shows (a box shown later fits it again).
    resize(560, 0);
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
            const QSignalBlocker b(c);
            c->setChecked(false);
        }
    });
}

void Tfrmmenuabsensi::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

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
    kelas = QStringLiteral("Malam");
}

void Tfrmmenuabsensi::ckkhususClick()
{
    if (!ckkhusus->isChecked())
        return;
    tickOnly(ckkhusus, {ckreguler, ckkaryawan, ckmalam});
    kelas = QStringLiteral("Khusus");
}

void Tfrmmenuabsensi::ckmanejemenClick()
{
    Guarded([&] {
        if (!ckmanejemen->isChecked())
            return;
        tickOnly(ckmanejemen, {ckteknik});
        jurusan = MI;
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
    const auto c = static_cast<Catalogue>(catalogue);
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
        jurusan = ckmi->isChecked() ? MI : TI;
        refillSpCourses(int(Catalogue::Regular), jurusan);
        tickOnly(ckreg, {ckkar, cksore});
        edtahun1->setFocus();
    });
}

void Tfrmmenuabsensi::ckkarClick()
{
    Guarded([&] {
        if (!ckkar->isChecked())
            return;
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
    frmabsen = new Tfrmabsen(this);
    frmabsen->setStudents(students);
    frmabsen->report(number)->preview(this);
}

// The regular-semester list of the chosen course (AttendanceListService).
void Tfrmmenuabsensi::previewNormal()
{
    if (ckreguler->isChecked())
        kelas = QStringLiteral("Reguler");
    Catalogue catalogue = Catalogue::Regular;
    QString classWord = kelas;
    int report = 1;
    QString empty = QStringLiteral("Data Tidak Terdaftar");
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
    const ReportRows students = AttendanceListService::PlanStudents(catalogue, jurusan, cbmatakuliah->currentText(),
                                                                    classWord, YearText(edth1, edth2));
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
        if (ckabnormal->isChecked())
            previewNormal();
        else if (ckabsp->isChecked())
            previewSp();
    });
}

void Tfrmmenuabsensi::xpButton2Click() { close(); }
