/*
 * Builds the two final-exam attendance-and-grade list reports and fills them just before printing.
 * The constructor calls build once per report; the two differ only in their mark columns, three
 * for QuickRep1 and two for QuickRep2. build lays out a first-page title, a column header from
 * addCourse and addHeadings, one detail row per student and a summary from addSummary, all placed
 * by one Columns geometry. setList must store the header and the students before printing, because
 * QuickRep1BeforePrint, connected to both reports, hands those rows to whichever report fired and
 * writes the lecturer's name into named labels.
 */
#include "U_cetakuas.h"

#include "ListsShared.h"
#include "Report.h"
#include "ReportKit.h"

using namespace Lists;

Tfrmcetakuas::Tfrmcetakuas(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmcetakuas"));
    // The window is never put on screen; it only owns the reports, which are shown through their
    // own preview or print.
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 =
        build(QStringLiteral("QuickRep1"), {QStringLiteral("UTS"), QStringLiteral("UAS"), QStringLiteral("Abs/Tugas")});
    // The mark headings passed here set the number of mark boxes: Columns splits the 45 mm mark
    // area evenly, 15 mm each for three marks and 22.5 mm each for two.
    QuickRep2 = build(QStringLiteral("QuickRep2"), {QStringLiteral("Ujian"), QStringLiteral("Abs/Tugas")});
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmcetakuas::QuickRep1BeforePrint);
    // Both reports share one slot; it finds out which report to fill from sender().
    connect(QuickRep2, &Report::beforePrint, this, &Tfrmcetakuas::QuickRep1BeforePrint);
}

namespace {

// The six letter boxes printed in every row, in this order, ticked by hand.
const char* const Letters[] = {"A", "B", "C", "D", "E", "T"};

// The columns of the list: number, NPM, name, signature, the marks, the
// index as a number and as a letter (six letters to mark by hand).
struct Columns {
    // Fixed widths in millimetres; only the letter area takes what is left of the page width.
    double wNo = 9, wNim = 20, wNama = 47, wParaf = 22, wNilai = 45, wAngka = 14;
    double wHuruf, xNim, xNama, xParaf, xNilai, xAngka, xHuruf, wMark, wLetter;
    int marks;

    // Each x is the sum of the widths before it. For a W of 190.5: xNim 9, xNama 29, xParaf 76,
    // xNilai 98, xAngka 143, xHuruf 157, so wHuruf is 33.5 and each of the six letters gets about
    // 5.58 mm.
    Columns(double W, int markCount) : marks(markCount)
    {
        wHuruf = W - wNo - wNim - wNama - wParaf - wNilai - wAngka;
        xNim = wNo;
        xNama = xNim + wNim;
        xParaf = xNama + wNama;
        xNilai = xParaf + wParaf;
        xAngka = xNilai + wNilai;
        xHuruf = xAngka + wAngka;
        // markCount must be at least 1, or the division gives an infinite width.
        wMark = wNilai / marks;
        wLetter = wHuruf / 6;
    }
};

constexpr double RowH = 7;

// The course at the head of every page: code, name and lecturer at the left,
// year, semester and credits at the right.
void addCourse(ReportBand* ch, double W, const ReportFont& info)
{
    ElementNames names(4);
    // Both columns use caption width, gap, value width and line height in that order; the right
    // column starts 68 mm before the right edge so its 24 + 4 + 40 mm fit exactly.
    const IdentityColumns left = IdentityColumns::at(0, 30, 4, 95, 5, info, info);
    const IdentityColumns right = IdentityColumns::at(W - 68, 24, 4, 40, 5, info, info);
    // Rows sit 6 mm apart (1, 7, 13), pairing one item at the left with one at the right; the last
    // ends at 18, just above the headings.
    AddIdentityRow(ch, left, 1,
                   IdentityRow::ofField(QStringLiteral("Kode Matakuliah"), QStringLiteral("QRDBText1"),
                                        QStringLiteral("Kd_matakuliah")),
                   names);
    AddIdentityRow(ch, right, 1,
                   IdentityRow::ofField(QStringLiteral("Th. Akademik"), QStringLiteral("QRDBText3"),
                                        QStringLiteral("Thn_akademik")),
                   names);
    AddIdentityRow(ch, left, 7,
                   IdentityRow::ofField(QStringLiteral("Mata Kuliah"), QStringLiteral("QRDBText2"),
                                        QStringLiteral("Nm_matakuliah")),
                   names);
    AddIdentityRow(
        ch, right, 7,
        IdentityRow::ofField(QStringLiteral("Semester"), QStringLiteral("QRDBText4"), QStringLiteral("Semester")),
        names);
    // The lecturer has no data field; this label's caption is set in QuickRep1BeforePrint from the
    // list header.
    AddIdentityRow(ch, left, 13, IdentityRow::ofLabel(QStringLiteral("Nama Dosen"), QStringLiteral("lbnama")), names);
    AddIdentityRow(ch, right, 13,
                   IdentityRow::ofField(QStringLiteral("SKS"), QStringLiteral("QRDBText5"), QStringLiteral("SKS")),
                   names);
    // A second holder of the lecturer's name, not printed.
    ch->addLabel(QStringLiteral("lbnmdosen"), QRectF(0, 13, 1, 1), QString(), info)->enabled = false;
}

// The two levels of headings under the course.
void addHeadings(ReportBand* ch, const Columns& c, const QStringList& marks, const ReportFont& head)
{
    // The headings start at 20 and take two 6 mm levels, ending at 32, the height of the column
    // header band.
    const double y1 = 20, h1 = 6;
    // Columns without a subdivision span both levels (2 * h1); NILAI and INDEX take only the upper
    // level and their parts fill the lower one.
    BoxedLabel(ch, QStringLiteral("QRLabel20"), QRectF(0, y1, c.wNo, 2 * h1), QStringLiteral("NO"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel21"), QRectF(c.xNim, y1, c.wNim, 2 * h1), QStringLiteral("NPM"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel22"), QRectF(c.xNama, y1, c.wNama, 2 * h1), QStringLiteral("NAMA MAHASISWA"),
               head);
    BoxedLabel(ch, QStringLiteral("QRLabel23"), QRectF(c.xParaf, y1, c.wParaf, 2 * h1), QStringLiteral("PARAF "), head);
    BoxedLabel(ch, QStringLiteral("QRLabel24"), QRectF(c.xNilai, y1, c.wNilai, h1), QStringLiteral("NILAI"), head);
    // Mark headings sit side by side under NILAI, each wMark wide, numbered from 1 in their names.
    for (int i = 0; i < marks.size(); ++i)
        BoxedLabel(ch, QStringLiteral("QRLabelNilai%1").arg(i + 1),
                   QRectF(c.xNilai + i * c.wMark, y1 + h1, c.wMark, h1), marks[i], head);
    // INDEX spans both the number and the letter columns, which are then split on the lower level.
    BoxedLabel(ch, QStringLiteral("QRLabel25"), QRectF(c.xAngka, y1, c.wAngka + c.wHuruf, h1), QStringLiteral("INDEX"),
               head);
    BoxedLabel(ch, QStringLiteral("QRLabel26"), QRectF(c.xAngka, y1 + h1, c.wAngka, h1), QStringLiteral("Angka"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel27"), QRectF(c.xHuruf, y1 + h1, c.wHuruf, h1), QStringLiteral("Huruf"), head);
}

// A row of empty boxes for the signature, the marks and the number, and the
// six letters to mark by hand.
void addBlankRow(ReportBand* b, const Columns& c, double y, const QString& tag, bool withNameCells)
{
    // The detail band prints real NO, NPM and name cells, so only the summary's spare rows ask for
    // empty boxes here.
    if (withNameCells) {
        EmptyBox(b, QStringLiteral("QRShapeNo%1").arg(tag), QRectF(0, y, c.wNo, RowH));
        EmptyBox(b, QStringLiteral("QRShapeNim%1").arg(tag), QRectF(c.xNim, y, c.wNim, RowH));
        EmptyBox(b, QStringLiteral("QRShapeNama%1").arg(tag), QRectF(c.xNama, y, c.wNama, RowH));
    }
    EmptyBox(b, QStringLiteral("QRShapeParaf%1").arg(tag), QRectF(c.xParaf, y, c.wParaf, RowH));
    // Box names join the tag and the mark index, so a spare row "Sisa2" with three marks gets
    // QRShapeNilaiSisa2_0 to _2.
    for (int i = 0; i < c.marks; ++i)
        EmptyBox(b, QStringLiteral("QRShapeNilai%1_%2").arg(tag).arg(i),
                 QRectF(c.xNilai + i * c.wMark, y, c.wMark, RowH));
    EmptyBox(b, QStringLiteral("QRShapeAngka%1").arg(tag), QRectF(c.xAngka, y, c.wAngka, RowH));
    const ReportFont letter = ReportFont().withSize(7).withBold();
    // Each letter is a printed, boxed caption rather than an empty box, so the reader ticks one of
    // the six.
    for (int i = 0; i < 6; ++i)
        BoxedLabel(b, QStringLiteral("QRLabelHuruf%1").arg(Letters[i]),
                   QRectF(c.xHuruf + i * c.wLetter, y, c.wLetter, RowH), QLatin1String(Letters[i]), letter);
}

// Five spare rows, the note and the signatures of the head of the programme
// and the lecturer.
void addSummary(Report* r, const Columns& c, const ReportFont& info)
{
    const double W = r->contentWidth();
    // The band holds five 7 mm spare rows (35 mm) plus 62 mm for the note and signatures, 97 mm in
    // all.
    ReportBand* s = r->addBand(ReportBand::Summary, 5 * RowH + 62, QStringLiteral("SummaryBand1"));
    for (int row = 0; row < 5; ++row)
        addBlankRow(s, c, row * RowH, QStringLiteral("Sisa%1").arg(row), true);
    // Text starts 3 mm under the spare rows: with y = 38 the note is at 44, the place and date
    // line at 54, "Mengetahui" at 60, the offices at 66 and the name lines at 86.
    const double y = 5 * RowH + 3;
    s->addLabel(QStringLiteral("QRLabel30"), QRectF(0, y, 40, 5), QStringLiteral("Catatan :"), info);
    ReportElement* note = s->addLabel(
        QStringLiteral("QRLabel31"), QRectF(0, y + 6, W, 5),
        QStringLiteral("- UAS dilaksanakan hari : .............................tanggal : "
                       "......................................pengawas : "
                       "..................................................paraf : ..........................."),
        info.withSize(8));
    // The note runs across the full width and wraps when its dotted blanks do not fit on one line.
    note->wordWrap = true;
    ElementNames names(32);
    AddSignature(s,
                 {W - 75,
                  75,
                  5,
                  Qt::AlignLeft,
                  {{y + 16, QStringLiteral("Cisarani, ....................................."), {}, info}}},
                 names);
    // This line spans the whole width and is centred, so it sits between the two signatures below
    // it.
    AddSignature(s, {0, W, 5, Qt::AlignHCenter, {{y + 22, QStringLiteral("Mengetahui :"), {}, info}}}, names);
    AddSignatures(s,
                  {{0,
                    75,
                    5,
                    Qt::AlignHCenter,
                    {{y + 28, QStringLiteral("Ketua Jurusan,"), {}, info},
                     {y + 48, QStringLiteral("(                                 )"), {}, info}}},
                   {W - 75,
                    75,
                    5,
                    Qt::AlignHCenter,
                    {{y + 28, QStringLiteral("Dosen Yang Bersangkutan,"), {}, info},
                     {y + 48, QString(), QStringLiteral("lbnm"), info}}}},
                  names);
    // The name as it stands, kept beside the signature line (not printed).
    s->addLabel(QStringLiteral("lbdosen"), QRectF(W - 75, y + 48, 1, 1), QString(), info)->enabled = false;
}

}   // namespace

Report* Tfrmcetakuas::build(const QString& name, const QStringList& marks)
{
    // A custom 215.9 by 290 mm page, with a smaller bottom margin than the other three.
    Report* r = NewReport(this, name, PageSetup::custom(215.9, 290).withMargins(12.7, 12.7, 12.7, 9.2));
    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont info = base.withSize(10);
    const ReportFont cell = base.withSize(9);
    // All bands place their boxes from this one geometry, so headings, detail rows and spare rows
    // line up column by column.
    const Columns c(W, int(marks.size()));

    // ---- title band (first page)
    ReportBand* t = r->addBand(ReportBand::Title, 27, QStringLiteral("TitleBand1"));
    ElementNames heading;
    // The title band is the first-page heading only; the course identity repeats on each page in
    // the column header instead.
    AddLetterhead(t, Letterhead::examList(QStringLiteral("DAFTAR KEHADIRAN & NILAI UAS")), heading);

    // ---- column header (every page): the course, then two levels of headings
    ReportBand* ch = r->addBand(ReportBand::ColumnHeader, 32, QStringLiteral("ColumnHeaderBand1"));
    addCourse(ch, W, info);
    addHeadings(ch, c, marks, base.withSize(8).withBold());

    // ---- one row per student
    ReportBand* d = r->addBand(ReportBand::Detail, RowH, QStringLiteral("DetailBand1"));
    // The row number is generated by the report, so NO counts the printed students from the first
    // one.
    Framed(d->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(0, 0, c.wNo, RowH), QString(),
                        cell, Qt::AlignCenter));
    BoxedField(d, QStringLiteral("QRDBText6"), QRectF(c.xNim, 0, c.wNim, RowH), QStringLiteral("NIM"), cell,
               Qt::AlignCenter);
    BoxedField(d, QStringLiteral("QRDBText7"), QRectF(c.xNama, 0, c.wNama, RowH), QStringLiteral("Nm_mhs"), cell);
    // The detail row passes false because NO, NPM and name were already drawn as framed data cells
    // above.
    addBlankRow(d, c, 0, QString(), false);

    addSummary(r, c, info);
    return r;
}

void Tfrmcetakuas::QuickRep1BeforePrint()
{
    // A call that does not come from a Report signal, such as a direct call, finds no report and
    // does nothing.
    auto* r = qobject_cast<Report*>(sender());
    if (!r)
        return;
    // Rows are set before binding so the named fields read from the students just stored; the
    // course fields take the first student's values.
    r->setRows(m_students);
    BindNamedToRows(r,
                    {{"QRDBText1", "Kd_matakuliah"},
                     {"QRDBText2", "Nm_matakuliah"},
                     {"QRDBText3", "Thn_akademik"},
                     {"QRDBText4", "Semester"},
                     {"QRDBText5", "SKS"},
                     {"QRDBText6", "NIM"},
                     {"QRDBText7", "Nm_mhs"}});
    const QString dosen = m_header.dosen;
    // Every element of every band is checked by name, since the lecturer's name is used in several
    // labels across the header and the summary.
    for (ReportBand* b : r->bands())
        for (ReportElement* e : b->elements()) {
            const QString n = e->objectName();
            if (n == QLatin1String("lbnama") || n == QLatin1String("lbnmdosen") || n == QLatin1String("lbdosen"))
                e->setCaption(dosen);
            else if (n == QLatin1String("lbnm"))
                e->setCaption(QStringLiteral("( ") + dosen + QStringLiteral(" )"));
        }
}
