/*
 * Builds and drives the per-course grade list window. Ticking a programme fills the course list
 * from the course dataset, and typing the first academic year fills the second. "Cetak" reads the
 * chosen course's grades for that year into m_list and then previews the report. The report
 * template is built once in the constructor: its column header carries the course identity, its
 * detail band holds one student per row, and its summary holds two signature blocks.
 * QuickRep2BeforePrint copies m_list into the template at each print, so m_list has to be read
 * before preview is called.
 */
#include "U_nilaiall.h"

#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "GradeListService.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "ReportKit.h"
#include "ReportPictures.h"
#include "SelectionPanel.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Horizontal extent of one table column in millimetres: left edge x and width w.
struct Cell {
    double x, w;
};
constexpr Cell ColNo{0, 12};
constexpr Cell ColNpm{12, 30};
constexpr Cell ColNama{42, 118.5};
constexpr Cell ColNilai{160.5, 30};

}   // namespace

Tfrmnilaiall::Tfrmnilaiall(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmnilaiall", QStringLiteral("Cetak Nilai Per Matakuliah"));
    xpPanel1 = p.banner();
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    cbmatakuliah = p.combo("cbmatakuliah");
    cbmatakuliah->setMinimumContentsLength(36);
    edth1 = p.edit("edth1", 4);
    edth2 = p.edit("edth2");
    edth2->setReadOnly(true);
    p.row("Label1", QStringLiteral("Jurusan"), {ckteknik, ckmanajemen});
    p.row("Label2", QStringLiteral("Matakuliah"), cbmatakuliah);
    p.years("Label3", QStringLiteral("Tahun Akademik"), edth1, "Label4", edth2);
    xpButton1 = p.button("xpButton1", QStringLiteral("Cetak"));
    xpButton2 = p.button("xpButton2", QStringLiteral("Close"));
    p.buttons({xpButton1, xpButton2});

    // buildReport also connects the report's beforePrint to QuickRep2BeforePrint, so only the
    // widget signals are connected here.
    buildReport();

    connect(ckteknik, &QCheckBox::clicked, this, &Tfrmnilaiall::ckteknikClick);
    connect(ckmanajemen, &QCheckBox::clicked, this, &Tfrmnilaiall::ckmanajemenClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmnilaiall::edth1Change);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmnilaiall::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmnilaiall::xpButton2Click);
}

// ---------------------------------------------------------------- the list's template

void Tfrmnilaiall::buildReport()
{
    QuickRep2 = NewReport(this, QStringLiteral("QuickRep2"),
                          PageSetup::custom(215.9, 290).withMargins(12.7, 12.7, 12.7, 9.2).printedWhenEmpty());
    Report* r = QuickRep2;
    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont val = base.withSize(9);
    const ReportFont cap = base.withSize(9).withBold();
    ElementNames names;

    // ---- title: emblem, title, college, address, a thick rule
    ReportBand* title = r->addBand(ReportBand::Title, 28, QStringLiteral("TitleBand1"));
    Letterhead head;
    head.emblem = QRectF(0, 0, 22, 22);
    head.x = 24;
    // x 24 with width W - 48 leaves 24 mm free on both sides, so the centred lines clear the 22 mm
    // emblem at the left and stay centred on the page.
    head.width = W - 48;
    head.lines = {{QStringLiteral("DAFTAR NILAI UAS"), base.withSize(12).withBold(), 2, 6},
                  {College::Name(), base.withSize(14).withBold(), 9, 7},
                  {QStringLiteral("Jl. Kenanga No. 22 Telp. (0200) 512301 Cisarani"), base.withBold(), 16.5, 5}};
    head.ruleY = 24.5;
    head.ruleWidth = 0.8;
    AddLetterhead(title, head, names);

    // ---- column header, every page: the course, then the headings
    ReportBand* heads = r->addBand(ReportBand::ColumnHeader, 25, QStringLiteral("ColumnHeaderBand1"));
    // Two identity columns of three rows each: captions at x 0 (30 mm wide) and x 120 (25 mm
    // wide), values 3 mm after them; the right value width W - 148 makes 120 + 25 + 3 + (W - 148)
    // end exactly at W.
    QList<ReportElement*> course =
        AddIdentityRows(heads, IdentityColumns::at(0, 30, 3, 80, 4.5, cap, val), 1, 5,
                        {IdentityRow::ofLabel(QStringLiteral("Kode Matakuliah"), QStringLiteral("lbkode")),
                         IdentityRow::ofLabel(QStringLiteral("Mata Kuliah"), QStringLiteral("lbmatakuliah")),
                         IdentityRow::ofLabel(QStringLiteral("Nama Dosen"), QStringLiteral("lbdosen"))},
                        names);
    course += AddIdentityRows(heads, IdentityColumns::at(120, 25, 3, W - 148, 4.5, cap, val), 1, 5,
                              {IdentityRow::ofLabel(QStringLiteral("Th. Akademik"), QStringLiteral("lbtahun")),
                               IdentityRow::ofLabel(QStringLiteral("Semester"), QStringLiteral("lbsemester")),
                               IdentityRow::ofLabel(QStringLiteral("SKS"), QStringLiteral("lbsks"))},
                              names);
    // Every identity value is held to one line, so a long course or lecturer name cannot run down
    // into the headings at y 18.
    for (ReportElement* e : course)
        OneLine(e);
    // The six values come back in row order, left column first: indices 0 to 2 are code, course
    // and lecturer, and 3 to 5 are year, semester and credits.
    lbkode = course[0];
    lbmatakuliah = course[1];
    lbdosen = course[2];
    lbtahun = course[3];
    lbsemester = course[4];
    lbsks = course[5];
    const struct {
        Cell c;
        const char* text;
    } headings[] = {{ColNo, "NO"}, {ColNpm, "NPM"}, {ColNama, "NAMA MAHASISWA"}, {ColNilai, "Nilai"}};
    // The heading cells use the same Cell columns as the detail rows, so each heading sits exactly
    // over its data column.
    for (const auto& h : headings)
        Framed(heads->addLabel(names.label(), QRectF(h.c.x, 18, h.c.w, 7), QString::fromLatin1(h.text), cap,
                               Qt::AlignCenter));

    // ---- one row per student
    ReportBand* detail = r->addBand(ReportBand::Detail, 6, QStringLiteral("DetailBand1"));
    auto cell = [](ReportElement* e) { return Framed(e, RowCellEdges); };
    cell(detail->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(ColNo.x, 0, ColNo.w, 6),
                           QString(), val, Qt::AlignCenter));
    cell(detail->addField(QStringLiteral("QRDBText1"), QRectF(ColNpm.x, 0, ColNpm.w, 6), QStringLiteral("NIM"), val,
                          Qt::AlignCenter));
    // Only the name cell is held to one line; the NIM and grade cells are narrow, short values.
    OneLine(cell(detail->addField(QStringLiteral("QRDBText2"), QRectF(ColNama.x, 0, ColNama.w, 6),
                                  QStringLiteral("Nm_mhs"), val, Qt::AlignLeft | Qt::AlignVCenter)));
    cell(detail->addField(QStringLiteral("QRDBText3"), QRectF(ColNilai.x, 0, ColNilai.w, 6), QStringLiteral("Nilai"),
                          val, Qt::AlignCenter));

    // ---- summary: place and date to fill in, the two signatures
    ReportBand* sum = r->addBand(ReportBand::Summary, 46, QStringLiteral("SummaryBand1"));
    // The right-hand block starts at 120 mm and takes the rest of the width, 70.5 mm on the 190.5
    // mm content width.
    const double rx = 120, rw = W - rx;
    AddSignature(
        sum,
        {rx, rw, 4.5, Qt::AlignLeft, {{6, QStringLiteral("Cisarani, ....................................."), {}, val}}},
        names);
    AddSignature(sum, {0, 60, 4.5, Qt::AlignLeft, {{12, QStringLiteral("Mengetahui :"), {}, val}}}, names);
    // Two signature blocks side by side, each with two lines, come back in order: chairman
    // caption, chairman blank, lecturer caption, lecturer name.
    const QList<ReportElement*> signers =
        AddSignatures(sum,
                      {{0,
                        60,
                        4.5,
                        Qt::AlignLeft,
                        {{17, QStringLiteral("Ketua Jurusan,"), {}, val},
                         {38, QStringLiteral("(                                 )"), {}, val}}},
                       {rx,
                        rw,
                        4.5,
                        Qt::AlignLeft,
                        {{17, QStringLiteral("Dosen Yang Bersangkutan,"), {}, val},
                         {38, QString(), QStringLiteral("lbdosen2"), cap.withUnderline()}}}},
                      names);
    // signers[3] is the lecturer block's second line, the empty lbdosen2 label that
    // QuickRep2BeforePrint fills with the lecturer's name.
    lbdosen2 = OneLine(signers[3]);

    connect(QuickRep2, &Report::beforePrint, this, &Tfrmnilaiall::QuickRep2BeforePrint);
}

// ---------------------------------------------------------------- handlers

void Tfrmnilaiall::FormActivate()
{
    // Runs on every activation, not only the first, so datasets closed by FormClose are opened
    // again when the window comes back.
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
    });
}

void Tfrmnilaiall::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// Fills the course combo with "code | name" items of one programme, ordered by course name; the
// combo is cleared first, so switching programme replaces the list instead of extending it.
void Tfrmnilaiall::FillCourses(const QString& jurusan)
{
    QueryMatakuliah(Condition().eq(QStringLiteral("m.Jurusan"), jurusan).orderBy(QStringLiteral("Nm_matakuliah")));
    Dataset* q = DM->Qmatakuliah;
    QStringList items;
    for (q->first(); !q->eof(); q->next())
        items << q->asString(QStringLiteral("Kd_matakuliah")) + QStringLiteral(" | ")
                + q->asString(QStringLiteral("Nm_matakuliah"));
    // Rewinds the dataset after the loop, so later readers of Qmatakuliah find it at the first row
    // and not at its end.
    q->first();
    cbmatakuliah->clear();
    cbmatakuliah->addItems(items);
}

void Tfrmnilaiall::ckteknikClick()
{
    Guarded([&] {
        // Unchecking does nothing and the current course list stays; checking one programme
        // unchecks the other, so clicks leave at most one ticked.
        if (!ckteknik->isChecked())
            return;
        ckmanajemen->setChecked(false);
        FillCourses(QStringLiteral("Teknik Informatika"));
    });
}

void Tfrmnilaiall::ckmanajemenClick()
{
    Guarded([&] {
        if (!ckmanajemen->isChecked())
            return;
        ckteknik->setChecked(false);
        FillCourses(QStringLiteral("Manajemen Informatika"));
    });
}

void Tfrmnilaiall::edth1Change()
{
    // edth2 is read-only; its text is only ever set here, from the first year, each time edth1
    // changes.
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

// The course code of the chosen item: the text before its separator.
QString Tfrmnilaiall::courseCode() const { return KeyOfItem(cbmatakuliah->currentText()); }

// "Cetak": every student's grade of the chosen course and year, in NIM
// order, previewed as the grade list (also when no student has a grade yet:
// the list then is a blank form for the course).
void Tfrmnilaiall::xpButton1Click()
{
    Guarded([&] {
        // The academic year is the two fields joined by a slash, e.g. 2023 and 2024 give
        // "2023/2024"; m_list is read before preview because QuickRep2BeforePrint copies it into
        // the template.
        m_list = GradeListService::Read(courseCode(), edth1->text() + QLatin1Char('/') + edth2->text());
        QuickRep2->preview(this);
    });
}

void Tfrmnilaiall::xpButton2Click() { close(); }

void Tfrmnilaiall::QuickRep2BeforePrint()
{
    // Copied again at every print; the lecturer's name goes both into the column header and under
    // the lecturer's signature.
    QuickRep2->setRows(m_list.rows);
    lbkode->setCaption(m_list.kode);
    lbtahun->setCaption(m_list.tahun);
    lbmatakuliah->setCaption(m_list.matakuliah);
    lbsemester->setCaption(m_list.semester);
    lbdosen->setCaption(m_list.dosen);
    lbdosen2->setCaption(m_list.dosen);
    lbsks->setCaption(m_list.sks);
}
