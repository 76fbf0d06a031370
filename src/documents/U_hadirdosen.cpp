/*
 * Builds the lecturer teaching-attendance report, one landscape Legal sheet per course row, and
 * fills it before printing. The constructor lays out a title band with the emblem, a centred
 * academic-year line whose two years are printed over runs of dots, and the course and programme
 * identity, then one detail band holding the table headings and fourteen empty meeting rows.
 * setSheets stores the course rows and the two year halves; QuickRep1BeforePrint must run after
 * it, because it hands those rows to the report and writes the years into lbth1 and lbth2.
 */
#include "U_hadirdosen.h"

#include "Report.h"
#include "ReportKit.h"
#include "ReportPictures.h"

#include <QFontMetricsF>
#include <QImage>

namespace {

// Width of a text in millimetres, measured at a fine fixed resolution.
double textWidthMm(const ReportFont& font, const QString& text)
{
    // A 1x1 image set to 1200 dots per inch (about 47244 dots per metre) serves as the measuring
    // device; it is built once and kept for every later call.
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(1200 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    QFontMetricsF fm(font.toQFont(), &device);
    // The advance is in 1200-per-inch device units, so dividing by 1200 gives inches and
    // multiplying by 25.4 gives millimetres; an advance of 600 units is 12.7 mm.
    return fm.horizontalAdvance(text) / 1200.0 * 25.4;
}

// A table column: its left edge and its width, in millimetres.
struct Cell {
    double x, w;
};

}   // namespace

Tfrmhadirdosen::Tfrmhadirdosen(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmhadirdosen"));
    setAttribute(Qt::WA_DontShowOnScreen);

    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::of(QPageSize::Legal, QPageLayout::Landscape));
    Report* r = QuickRep1;
    const double W = r->contentWidth();   // 330.2 mm
    const ReportFont base;
    const ReportFont bold = base.withBold();
    const ReportFont cell = base.withSize(9);
    const ReportFont head = base.withSize(9).withBold();
    // next hands out generated label names from this one run, so labels of the title and the
    // detail band never share a name.
    ElementNames names = ElementNames::oneRun();
    auto next = [&] { return names.label(); };

    // ---- title: emblem, title, academic year over its dots, the course
    ReportBand* title = r->addBand(ReportBand::Title, 31, QStringLiteral("TitleBand1"));
    title->addPicture(QStringLiteral("QRImage1"), QRectF(0, 0, 17, 17), ReportPictures::emblem());
    title->addLabel(next(), QRectF(22, 1.5, W - 44, 7), QStringLiteral("FORM KEHADIRAN MENGAJAR DOSEN - STMIK KTZ"),
                    base.withSize(14).withBold(), Qt::AlignHCenter);
    // "Tahun Akademik............. /................": the years are printed over the two runs of dots.
    const QString lead = QStringLiteral("Tahun Akademik");
    const QString dots1 = QStringLiteral(".............");
    const QString mid = QStringLiteral(" /");
    const QString dots2 = QStringLiteral("................");
    // The four pieces are measured in the bold font they print in, so the labels abut without gaps
    // or overlaps.
    const double wLead = textWidthMm(bold, lead), wDots1 = textWidthMm(bold, dots1), wMid = textWidthMm(bold, mid),
                 wDots2 = textWidthMm(bold, dots2);
    // The whole line is centred by starting half the leftover width from the left.
    double x = (W - (wLead + wDots1 + wMid + wDots2)) / 2;
    const double y = 10;
    // Each printed piece is 0.5 mm wider than its measured text so its last character is not cut
    // off.
    title->addLabel(next(), QRectF(x, y, wLead + 0.5, 5), lead, bold);
    x += wLead;
    title->addLabel(next(), QRectF(x, y, wDots1 + 0.5, 5), dots1, bold);
    // The first year label has the width of the dots it covers and is raised 1.2 mm so the year
    // sits just above them, centred.
    lbth1 = title->addLabel(QStringLiteral("lbth1"), QRectF(x, y - 1.2, wDots1, 5), QString(), bold, Qt::AlignHCenter);
    x += wDots1;
    title->addLabel(next(), QRectF(x, y, wMid + 0.5, 5), mid, bold);
    x += wMid;
    title->addLabel(next(), QRectF(x, y, wDots2 + 0.5, 5), dots2, bold);
    lbth2 = title->addLabel(QStringLiteral("lbth2"), QRectF(x, y - 1.2, wDots2, 5), QString(), bold, Qt::AlignHCenter);

    // The identity rows start at 19 and are 5.5 mm apart, ending at 29.5, inside the 31 mm title
    // band.
    const QList<ReportElement*> course = AddIdentityRows(
        title, IdentityColumns::at(0, 30, 3, 150, 5, bold, base), 19, 5.5,
        {IdentityRow::ofField(QStringLiteral("MATA KULIAH"), QStringLiteral("QRDBText1"),
                              QStringLiteral("Nm_matakuliah")),
         IdentityRow::ofField(QStringLiteral("NAMA DOSEN"), QStringLiteral("QRDBText2"), QStringLiteral("Nm_dosen"))},
        names);
    // The programme block begins 110 mm before the right edge: 25 + 3 + 82 mm, so it ends at the
    // right edge.
    const QList<ReportElement*> programme = AddIdentityRows(
        title, IdentityColumns::at(W - 110, 25, 3, 82, 5, bold, base), 19, 5.5,
        {IdentityRow::ofField(QStringLiteral("JURUSAN"), QStringLiteral("QRDBText3"), QStringLiteral("Jurusan")),
         IdentityRow::ofField(QStringLiteral("SEMESTER"), QStringLiteral("QRDBText4"), QStringLiteral("Status"))},
        names);
    for (ReportElement* e : course + programme)
        OneLine(e);

    // ---- one sheet per course: headings and fourteen meetings
    const double headH = 12, rowH = 10.4;
    // The band holds the 12 mm headings, fourteen 10.4 mm rows and 1 mm to spare: 158.6 mm.
    ReportBand* detail = r->addBand(ReportBand::Detail, headH + Meetings * rowH + 1, QStringLiteral("DetailBand1"));
    // Each column starts where the previous one ends (18, 44, 64, 84, 194, 224, 254); the last
    // takes what is left, 76.2 mm for a W of 330.2.
    const Cell kuliah{0, 18}, tgl{18, 26}, masuk{44, 20}, keluar{64, 20}, topik{84, 110}, dosen{194, 30}, mhs{224, 30},
        kendala{254, W - 254};
    auto box = [&](const Cell& c, double top, double h) { detail->addBox(names.shape(), QRectF(c.x, top, c.w, h)); };
    auto headText = [&](const Cell& c, double top, double h, const QString& text) {
        box(c, top, h);
        // The text is inset 0.5 mm on each side of its box and wraps, which lets the long last
        // heading span several lines.
        ReportElement* e = detail->addLabel(next(), QRectF(c.x + 0.5, top, c.w - 1, h), text, head, Qt::AlignCenter);
        e->wordWrap = true;
        return e;
    };
    headText(kuliah, 0, headH, QStringLiteral("Kuliah Ke"));
    headText(tgl, 0, headH, QStringLiteral("Tgl / bln"));
    // Jam and Paraf fill only the upper half and span two columns; their parts fill the lower half
    // below them.
    headText(Cell{masuk.x, masuk.w + keluar.w}, 0, headH / 2, QStringLiteral("Jam"));
    headText(masuk, headH / 2, headH / 2, QStringLiteral("Masuk"));
    headText(keluar, headH / 2, headH / 2, QStringLiteral("Keluar"));
    headText(topik, 0, headH, QStringLiteral("Topik materi kuliah"));
    headText(Cell{dosen.x, dosen.w + mhs.w}, 0, headH / 2, QStringLiteral("Paraf"));
    headText(dosen, headH / 2, headH / 2, QStringLiteral("Dosen"));
    headText(mhs, headH / 2, headH / 2, QStringLiteral("Mahasiswa"));
    headText(kendala, 0, headH, QStringLiteral("Kendala / hambatan saat berlangsung perkuliahan"));
    for (int i = 0; i < Meetings; ++i) {
        const double top = headH + i * rowH;
        // Every cell of every meeting row gets its own box, giving the full grid.
        for (const Cell& c : {kuliah, tgl, masuk, keluar, topik, dosen, mhs, kendala})
            box(c, top, rowH);
        // The topic cell holds two printed prompts, 0.6 and 5.3 mm from the row's top, so a 10.4
        // mm row has a line each for material and task; names run lbmateri1 to lbmateri14.
        detail->addLabel(QStringLiteral("lbmateri%1").arg(i + 1), QRectF(topik.x + 1.5, top + 0.6, 30, 4.5),
                         QStringLiteral("Materi  :"), cell);
        detail->addLabel(QStringLiteral("lbtugas%1").arg(i + 1), QRectF(topik.x + 1.5, top + 5.3, 30, 4.5),
                         QStringLiteral("Tugas :"), cell);
    }

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmhadirdosen::QuickRep1BeforePrint);
}

void Tfrmhadirdosen::setSheets(const ReportRows& courses, const QString& firstYear, const QString& secondYear)
{
    // Only stored here; nothing reaches the report until QuickRep1BeforePrint runs.
    m_courses = courses;
    m_firstYear = firstYear;
    m_secondYear = secondYear;
}

void Tfrmhadirdosen::QuickRep1BeforePrint()
{
    // Rows are set before each print so the sheets reflect the last setSheets call.
    QuickRep1->setRows(m_courses);
    lbth1->setCaption(m_firstYear);
    lbth2->setCaption(m_secondYear);
}
