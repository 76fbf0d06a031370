/*
 * Builds two transcript layouts, full (QuickRep1) and temporary (QuickRep2), once in the
 * constructor on a hidden widget, and fills both from one Transcript and one TranscriptTexts. A
 * caller stores the data with setTranscript and picks a report with chosenReport, which also
 * switches the temporary sheet's programme-dependent labels. The caller then previews or lays out
 * that report. beforePrint of either report runs QuickRep1BeforePrint, which copies the rows and
 * captions into both templates. Only the full transcript repeats the student's name and number at
 * the top of later pages, through QuickRep1StartPage. BatchDocument runs the same path for one
 * student without a visible window.
 */
#include "U_transkrip.h"

#include "Grades.h"
#include "MyUnit.h"
#include "Report.h"
#include "ReportKit.h"
#include "ReportPictures.h"

namespace {

// Columns of the grade table, shared by both transcripts (millimetres from
// the left margin; together the printable width of Legal paper, 190.5 mm).
struct Cell {
    double x, w;
};
constexpr Cell ColNo{0, 10};
constexpr Cell ColKode{10, 22};
constexpr Cell ColNama{32, 116.5};
constexpr Cell ColNilai{148.5, 14};
constexpr Cell ColSks{162.5, 14};
constexpr Cell ColBobot{176.5, 14};
// Inside the course-name cell: the Indonesian name at the left, the English one at the right.
constexpr double NamaSplit = 54;

// Height of one grade row, shared by both detail bands and by the temporary summary's totals row,
// so the totals line up as one more table row.
constexpr double DetailHeight = 5.5;

// Legal paper, portrait; 12.7 mm at the top and sides, 40 mm at the bottom.
PageSetup transcriptPage(const ReportFont& base)
{
    // The base font is also the page's default font: Times New Roman 9 pt for the full transcript,
    // the ReportFont default for the temporary one.
    return PageSetup::of(QPageSize::Legal).withMargins(12.7, 12.7, 12.7, 40).printedWhenEmpty().withFont(base);
}

// The six two-line heading cells (bold Indonesian over italic English).
void addHeadings(ReportBand* band, double y, const ReportFont& base, ElementNames& n)
{
    // Each heading is a 10 mm box with the Indonesian caption in its upper half (y + 0.8) and the
    // English one in its lower half (y + 5).
    const struct {
        Cell c;
        const char* id;
        const char* en;
    } heads[] = {{ColNo, "No", "No"},           {ColKode, "Kode", "Code"}, {ColNama, "Nama Matakuliah", "Subject"},
                 {ColNilai, "Nilai", "Grades"}, {ColSks, "SKS", "Credit"}, {ColBobot, "Bobot", "Weight"}};
    for (const auto& h : heads) {
        band->addBox(n.shape(), QRectF(h.c.x, y, h.c.w, 10));
        band->addLabel(n.label(), QRectF(h.c.x, y + 0.8, h.c.w, 4.5), QString::fromLatin1(h.id), base.withBold(),
                       Qt::AlignHCenter);
        band->addLabel(n.label(), QRectF(h.c.x, y + 5, h.c.w, 4.5), QString::fromLatin1(h.en), base.withItalic(),
                       Qt::AlignHCenter);
    }
}

// The six cells of one grade row.
void addDetailCells(ReportBand* band, const ReportFont& base, const ReportFont& names, ElementNames& n)
{
    const double h = DetailHeight;
    // Row cells have no top edge; the heading boxes above and each earlier row's bottom edge close
    // them.
    const Qt::Edges sides = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    auto cell = [&](ReportElement* e) {
        e->frame = sides;
        return e;
    };
    cell(band->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(ColNo.x, 0, ColNo.w, h),
                         QString(), base, Qt::AlignCenter));
    cell(band->addField(QStringLiteral("QRDBText3"), QRectF(ColKode.x, 0, ColKode.w, h),
                        QStringLiteral("Kd_matakuliah"), base, Qt::AlignCenter));
    // The course-name cell is one framed box holding two unframed fields, so no line divides the
    // Indonesian name from the English one.
    band->addBox(n.shape(), QRectF(ColNama.x, 0, ColNama.w, h), sides);
    // A name longer than its half of the cell is cut at a word, never drawn over the next one.
    ReportElement* id = band->addField(QStringLiteral("QRDBText4"), QRectF(ColNama.x + 1, 0, NamaSplit - 2, h),
                                       QStringLiteral("Nm_matakuliah"), names, Qt::AlignLeft | Qt::AlignVCenter);
    id->wordWrap = true;
    id->maxLines = 1;
    // The English half starts 54 mm into the cell and stops 1 mm before its right edge, 116.5 − 54
    // − 1 = 61.5 mm wide, against 52 mm for the Indonesian half that starts 1 mm in.
    ReportElement* en =
        band->addField(QStringLiteral("QRDBText5"), QRectF(ColNama.x + NamaSplit, 0, ColNama.w - NamaSplit - 1, h),
                       QStringLiteral("matakuliah_english"), names.withItalic(), Qt::AlignLeft | Qt::AlignVCenter);
    en->wordWrap = true;
    en->maxLines = 1;
    cell(band->addField(QStringLiteral("QRDBText6"), QRectF(ColNilai.x, 0, ColNilai.w, h), QStringLiteral("Nilai"),
                        base, Qt::AlignCenter));
    cell(band->addField(QStringLiteral("QRDBText7"), QRectF(ColSks.x, 0, ColSks.w, h), QStringLiteral("SKS"), base,
                        Qt::AlignCenter));
    cell(band->addField(QStringLiteral("QRDBText8"), QRectF(ColBobot.x, 0, ColBobot.w, h), QStringLiteral("Bobot"),
                        base, Qt::AlignCenter));
}

// A date text "dd/MM/yyyy" split as the transcript reads it: day (two
// digits), month number, year.
bool splitDate(const QString& shortDate, QString& day, int& month, QString& year)
{
    // Surrounding spaces are ignored; any text not matching dd/MM/yyyy, an impossible date or an
    // empty text fails.
    const QDate d = QDate::fromString(shortDate.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return false;
    // For "05/03/2001" the outputs are day "05", month 3 and year "2001".
    day = d.toString(QStringLiteral("dd"));
    month = d.month();
    year = d.toString(QStringLiteral("yyyy"));
    return true;
}

// "Place, date": either part alone when the other is empty.
QString placeAndDate(const QString& place, const QString& date)
{
    // A place of only spaces counts as empty, while the date is used as given; with both empty the
    // result is empty.
    if (place.trimmed().isEmpty())
        return date;
    if (date.isEmpty())
        return place;
    return place + QStringLiteral(", ") + date;
}

}   // namespace

QString Tfrmtranskrip::IndonesianWords(const QString& shortDate)
{
    QString day, year;
    int month = 0;
    // An empty or unreadable date gives an empty caption rather than a partial one.
    if (!splitDate(shortDate, day, month, year))
        return QString();
    // Day first: "05/03/2001" gives "05 " + IndonesianMonth(3) + " 2001".
    return day + QLatin1Char(' ') + IndonesianMonth(month) + QLatin1Char(' ') + year;
}

QString Tfrmtranskrip::EnglishWords(const QString& shortDate)
{
    QString day, year;
    int month = 0;
    if (!splitDate(shortDate, day, month, year))
        return QString();
    // Month first, with a comma before the year: "05/03/2001" gives EnglishMonth(3) + " 05, 2001".
    return EnglishMonth(month) + QLatin1Char(' ') + day + QStringLiteral(", ") + year;
}

Tfrmtranskrip::Tfrmtranskrip(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmtranskrip"));
    // The widget only hosts the two reports and is never drawn on screen.
    setAttribute(Qt::WA_DontShowOnScreen);
    buildFull();
    buildTemporary();
    // Both reports share one fill slot, so whichever one prints, both templates receive the same
    // data.
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmtranskrip::QuickRep1BeforePrint);
    connect(QuickRep2, &Report::beforePrint, this, &Tfrmtranskrip::QuickRep1BeforePrint);
    // Only the full transcript reacts to new pages; the temporary one has no per-page name header.
    connect(QuickRep1, &Report::startPage, this, &Tfrmtranskrip::QuickRep1StartPage);
}

// ---------------------------------------------------------------- full transcript

namespace {

// Left column of the full title: caption pairs (Indonesian over English), ":", value.
void addStudentColumn(Tfrmtranskrip& t, ReportBand* title, double y0, const ReportFont& base, ElementNames& n)
{
    const ReportFont capId = base.withBold();
    const ReportFont capEn = base.withBold().withItalic();
    // Captions are 44 mm wide with the colon at 44 mm; values start at 47 mm and are 49 mm wide,
    // ending at 96 mm, short of the programme column at 98 mm.
    const double lCapW = 44, lValX = 47, lValW = 49;
    // Each caption pair is 8.5 mm tall, with the English line starting 4 mm under the Indonesian
    // one.
    auto leftPair = [&](double y, const char* id, const char* en) {
        title->addLabel(n.label(), QRectF(0, y, lCapW, 4.5), QString::fromLatin1(id), capId);
        title->addLabel(n.label(), QRectF(0, y + 4, lCapW, 4.5), QString::fromLatin1(en), capEn);
        title->addLabel(n.label(), QRectF(lCapW, y, 3, 4.5), QStringLiteral(":"), capId);
    };
    leftPair(y0, "NAMA", "Name");
    t.lbnama = title->addLabel(QStringLiteral("lbnama"), QRectF(lValX, y0, lValW, 8.5), QString(), base.withBold());
    t.lbnama->wordWrap = true;   // a long name takes the second line
    // Rows sit 9 mm apart; birth and graduation have two value lines each, Indonesian on the row
    // and English 4 mm below.
    leftPair(y0 + 9, "TEMPAT, TANGGAL LAHIR", "Place and Date of Birth");
    t.lblahir = OneLine(title->addLabel(QStringLiteral("lblahir"), QRectF(lValX, y0 + 9, lValW, 4.5), QString(), base));
    t.lblahirenglish =
        OneLine(title->addLabel(QStringLiteral("lblahirenglish"), QRectF(lValX, y0 + 13, lValW, 4.5), QString(), base));
    leftPair(y0 + 18, "NPM", "Registration Number");
    t.lbnpm = title->addLabel(QStringLiteral("lbnpm"), QRectF(lValX, y0 + 18, lValW, 4.5), QString(), base);
    leftPair(y0 + 27, "TANGGAL LULUS", "Date of Completion");
    t.lbtanggal =
        OneLine(title->addLabel(QStringLiteral("lbtanggal"), QRectF(lValX, y0 + 27, lValW, 4.5), QString(), base));
    t.lbtgllulusenglish = OneLine(
        title->addLabel(QStringLiteral("lbtgllulusenglish"), QRectF(lValX, y0 + 31, lValW, 4.5), QString(), base));
}

// Right column of the full title: one caption a line, ":", value.
void addProgrammeColumn(Tfrmtranskrip& t, ReportBand* title, double y0, double W, const ReportFont& base,
                        ElementNames& n)
{
    const ReportFont capId = base.withBold();
    const ReportFont capEn = base.withBold().withItalic();
    // Values start at 98 + 31 + 3 = 132 mm and run to the right margin, 58.5 mm on the 190.5 mm
    // width.
    const double rCapX = 98, rCapW = 31, rValX = rCapX + rCapW + 3, rValW = W - rValX;
    // Line n sits n × 4.5 mm under y0; a null name gets a generated element name, which is used
    // for the fixed texts.
    auto rightLine = [&](int line, const char* caption, bool english, const char* name, const QString& text) {
        const double y = y0 + line * 4.5;
        title->addLabel(n.label(), QRectF(rCapX, y, rCapW, 4.5), QString::fromLatin1(caption), english ? capEn : capId);
        title->addLabel(n.label(), QRectF(rCapX + rCapW, y, 3, 4.5), QStringLiteral(":"), capId);
        return OneLine(
            title->addLabel(name ? QString::fromLatin1(name) : n.label(), QRectF(rValX, y, rValW, 4.5), text, base));
    };
    t.lbprogramstudi = rightLine(0, "PROGRAM STUDI", false, "lbprogramstudi", QString());
    t.lbstudi = rightLine(1, "Field of Study", true, "lbstudi", QString());
    t.lbjurusan1 = rightLine(2, "JURUSAN", false, "lbjurusan1", QString());
    t.lbjurusan = rightLine(3, "Field of Study", true, "lbjurusan", QString());
    t.lbpendidikan = rightLine(4, "JENJANG", false, "lbpendidikan", QString());
    t.lblevel = rightLine(5, "Level of Study", true, "lblevel", QString());
    rightLine(6, "STATUS", false, nullptr, QStringLiteral("Terakreditasi BAN-PT"));
    ReportElement* no = rightLine(7, "Status", true, nullptr, QStringLiteral("No :"));
    // The "No :" value is narrowed to 7 mm so that lbnoban can follow it on the same line at 139
    // mm.
    no->rect.setWidth(7);
    t.lbnoban = OneLine(
        title->addLabel(QStringLiteral("lbnoban"), QRectF(rValX + 7, y0 + 7 * 4.5, rValW - 7, 4.5), QString(), base));
}

// Title: letterhead, title, student and programme.
void addFullTitle(Tfrmtranskrip& t, Report* r, double W, const ReportFont& base, ElementNames& n)
{
    // 84 mm holds the 28.5 mm letterhead picture, both titles and the two columns, whose last
    // value line starts at 47 + 31 mm and ends at 82.5 mm.
    ReportBand* title = r->addBand(ReportBand::Title, 84, QStringLiteral("TitleBand1"));
    title->addPicture(QStringLiteral("QRImage1"), QRectF(0, 0, W, 28.5), ReportPictures::letterhead());
    title->addLabel(n.label(), QRectF(0, 31, W, 7), QStringLiteral("TRANSKRIP NILAI"), base.withSize(14).withBold(),
                    Qt::AlignHCenter);
    title->addLabel(n.label(), QRectF(0, 38, W, 5.5), QStringLiteral("Academic Transcript"),
                    base.withSize(11).withBold().withItalic(), Qt::AlignHCenter);
    const double y0 = 47;
    addStudentColumn(t, title, y0, base, n);
    addProgrammeColumn(t, title, y0, W, base, n);
}

// Column headers, every page: who the sheet belongs to (from the second page
// on), the table's title and its headings.
void addFullColumnHeader(Tfrmtranskrip& t, Report* r, double W, const ReportFont& base, ElementNames& n)
{
    ReportBand* heads = r->addBand(ReportBand::ColumnHeader, 24, QStringLiteral("ColumnHeaderBand1"));
    // Left empty here; QuickRep1StartPage fills it from the second page on, and it is 9 mm tall
    // for its two lines.
    t.QRLblNim = heads->addLabel(QStringLiteral("QRLblNim"), QRectF(0, 0.5, 68, 9), QString(), base);
    // The titles are centred in the middle W − 140 mm, leaving 70 mm on each side, which clears
    // the 68 mm name block at the left.
    heads->addLabel(n.label(), QRectF(70, 1, W - 140, 5.5), QStringLiteral("DAFTAR NILAI"),
                    base.withSize(12).withBold(), Qt::AlignHCenter);
    heads->addLabel(n.label(), QRectF(70, 6.5, W - 140, 5.5), QStringLiteral("List of Grades"),
                    base.withSize(12).withBold().withItalic(), Qt::AlignHCenter);
    // Headings at 14 mm with a height of 10 mm end exactly at the 24 mm band height.
    addHeadings(heads, 14, base, n);
}

// Summary, left: the titles of the projects and the totals.
void addTitlesAndTotals(Tfrmtranskrip& t, ReportBand* sum, const ReportFont& base, ElementNames& n)
{
    const ReportFont capId = base.withBold();
    const ReportFont capEn = base.withBold().withItalic();
    // Captions are 50 mm wide with the colon at 50 mm; values start at 53 mm and are 70 mm wide.
    const double sCapW = 50, sValX = 53, sValW = 70;
    auto sumPair = [&](double y, const char* id, const char* en, const char* idName = nullptr,
                       const char* enName = nullptr) {
        ReportElement* a = sum->addLabel(idName ? QString::fromLatin1(idName) : n.label(), QRectF(0, y, sCapW, 4.5),
                                         QString::fromLatin1(id), capId);
        ReportElement* b = sum->addLabel(enName ? QString::fromLatin1(enName) : n.label(), QRectF(0, y + 4, sCapW, 4.5),
                                         QString::fromLatin1(en), capEn);
        sum->addLabel(n.label(), QRectF(sCapW, y, 3, 4.5), QStringLiteral(":"), capId);
        return qMakePair(a, b);
    };
    auto title3 = [&](const char* name, double y, const char* field) {
        ReportElement* e = sum->addField(QLatin1String(name), QRectF(sValX, y, sValW, 12), QLatin1String(field), base);
        e->wordWrap = true;   // up to three lines
        return e;
    };
    sumPair(4, "Judul Proyek Perangkat Lunak", "Title of Software Project");
    title3("QRDBText9", 4, "Judul_KP");
    // The final-project captions follow the programme; both pairs sit in one place.
    auto ti = sumPair(17, "Judul Tugas Akhir", "Title of Final Assignment", "lbtitleti", "lbfinal");
    // Both pairs are built in the same place; QuickRep1BeforePrint enables the Tugas Akhir pair
    // for informatika and the Studi Kasus pair otherwise, so only one is printed.
    auto sk = sumPair(17, "Judul Studi Kasus", "Title of Final Project", "lbtitlesk", "lbproject");
    t.lbtitleti = ti.first;
    t.lbfinal = ti.second;
    t.lbtitlesk = sk.first;
    t.lbproject = sk.second;
    // One field serves both caption pairs: the same Judul_SK_TA value prints beside whichever pair
    // is enabled.
    title3("QRDBText10", 17, "Judul_SK_TA");
    auto total = [&](int i, const char* id, const char* en, const char* name) {
        // Total rows start at 30 mm and sit 9 mm apart, at 30, 39, 48 and 57 mm; the last pair
        // ends at 65.5 mm, inside the 68 mm band.
        const double y = 30 + i * 9;
        sumPair(y, id, en);
        // The value is a label, not a field, because QuickRep1BeforePrint sets it from the
        // transcript's totals.
        return sum->addLabel(QLatin1String(name), QRectF(sValX, y, sValW, 4.5), QString(), base.withBold());
    };
    t.lbjmlmatakuliah = total(0, "Jumlah Matakuliah", "Total Subject", "lbjmlmatakuliah");
    t.lbjmlsks = total(1, "Jumlah SKS", "Total Credits", "lbjmlsks");
    t.lbipk = total(2, "Index Prestasi Komulatif", "Grade Point Average", "lbipk");
    t.lbyudisum = total(3, "Yudisium", "Yudicium", "lbyudisum");
}

// Summary, right: the chairman's signature under the place and date of the decree.
void addChairmanSignature(Tfrmtranskrip& t, ReportBand* sum, double W, const ReportFont& base, ElementNames& n)
{
    // The signature block starts at 128 mm and takes the rest of the width, 62.5 mm on the 190.5
    // mm width.
    const double sigX = 128, sigW = W - sigX;
    sum->addLabel(n.label(), QRectF(sigX, 4, 15, 4.5), QStringLiteral("Cisarani,"), base);
    // The decree date in Indonesian, with its English form 4.5 mm below; both are filled from
    // texts.decree.
    t.lbtglsk = sum->addLabel(QStringLiteral("lbtglsk"), QRectF(sigX + 15, 4, sigW - 15, 4.5), QString(), base);
    t.lbtglskenglish = sum->addLabel(QStringLiteral("lbtglskenglish"), QRectF(sigX + 15, 8.5, sigW - 15, 4.5),
                                     QString(), base.withItalic());
    sum->addLabel(n.label(), QRectF(sigX, 15, sigW, 4.5), QStringLiteral("Ketua STMIK KTZ"), base.withBold());
    sum->addLabel(n.label(), QRectF(sigX, 19.5, sigW, 4.5), QStringLiteral("(Chairman of STMIK KTZ)"),
                  base.withItalic());
    // The signer's name sits at 48 mm, leaving room above it for the signature, and may wrap to a
    // second line within its 9 mm.
    t.lbpk =
        sum->addLabel(QStringLiteral("lbpk"), QRectF(sigX, 48, sigW, 9), QString(), base.withBold().withUnderline());
    t.lbpk->wordWrap = true;
}

// Page footer: a rule and the page number in both languages.
void addFullFooter(Report* r, double W, const ReportFont& base, ElementNames& n)
{
    ReportBand* foot = r->addBand(ReportBand::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    // Two page-number fields, one after each language's word, separated by a short vertical rule
    // at W − 28.
    foot->addLine(n.shape(), QPointF(0, 1), QPointF(W, 1), 0.3);
    foot->addLabel(n.label(), QRectF(W - 52, 2.5, 14, 4.5), QStringLiteral("Halaman"), base, Qt::AlignRight);
    foot->addSystem(ReportElement::PageNumber, QStringLiteral("QRSysData2"), QRectF(W - 37, 2.5, 8, 4.5), QString(),
                    base);
    foot->addLine(n.shape(), QPointF(W - 28, 2.5), QPointF(W - 28, 6.5), 0.3);
    foot->addLabel(n.label(), QRectF(W - 26, 2.5, 9, 4.5), QStringLiteral("Page"), base.withItalic());
    foot->addSystem(ReportElement::PageNumber, QStringLiteral("QRSysData3"), QRectF(W - 16, 2.5, 8, 4.5), QString(),
                    base.withItalic());
}

}   // namespace

void Tfrmtranskrip::buildFull()
{
    // The full transcript uses a 9 pt Times New Roman base, while the temporary one keeps the
    // ReportFont default.
    const ReportFont base = ReportFont{QStringLiteral("Times New Roman"), 9};
    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), transcriptPage(base));
    Report* r = QuickRep1;
    const double W = r->contentWidth();
    ElementNames n;

    addFullTitle(*this, r, W, base, n);
    addFullColumnHeader(*this, r, W, base, n);
    // One row per grade, in course-name order.
    ReportBand* detail = r->addBand(ReportBand::Detail, DetailHeight, QStringLiteral("DetailBand1"));
    // Codes and course names share one font here; the temporary transcript sets the names one size
    // smaller.
    addDetailCells(detail, base, base, n);
    // Summary: titles, totals and the chairman's signature.
    ReportBand* sum = r->addBand(ReportBand::Summary, 68, QStringLiteral("SummaryBand1"));
    addTitlesAndTotals(*this, sum, base, n);
    addChairmanSignature(*this, sum, W, base, n);
    addFullFooter(r, W, base, n);
}

// ---------------------------------------------------------------- temporary transcript

void Tfrmtranskrip::buildTemporary()
{
    const ReportFont base;   // Arial
    QuickRep2 = NewReport(this, QStringLiteral("QuickRep2"), transcriptPage(base));
    Report* r = QuickRep2;
    const ReportFont val = base.withSize(9);
    const ReportFont cap = base.withSize(9).withBold();
    const double W = r->contentWidth();
    ElementNames n;

    // ---- title: emblem, college, address, title, student
    ReportBand* title = r->addBand(ReportBand::Title, 66, QStringLiteral("TitleBand1"));
    Letterhead head;
    // The 22 mm emblem is centred, starting 11 mm left of the middle of the line.
    head.emblem = QRectF(W / 2 - 11, 0, 22, 22);
    head.lines = {{College::NameAndTown(), base.withSize(18).withBold(), 23, 8},
                  {College::CampusAddress(), val.withUnderline(), 31.5, 5},
                  {QStringLiteral("TRANSKRIP NILAI SEMENTARA"), base.withSize(12).withBold(), 39, 6}};
    AddLetterhead(title, head, n);

    const double y0 = 49;
    // Student identity rows have 42 mm captions, a 3 mm colon and 53 mm values.
    const IdentityColumns student = IdentityColumns::at(0, 42, 3, 53, 4.5, cap, val);
    lbnama2 = OneLine(
        AddIdentityRow(title, student, y0, IdentityRow::ofLabel(QStringLiteral("Nama"), QStringLiteral("lbnama")), n));
    lbnpm2 = AddIdentityRow(title, student, y0 + 5,
                            IdentityRow::ofLabel(QStringLiteral("Nomor Pokok Mahasiswa"), QStringLiteral("lbnpm")), n);
    const double rValX = 137;
    // Programme identity captions start at 100 mm and are 34 mm wide; with the 3 mm colon, values
    // start at 137 mm and run to the right margin.
    const IdentityColumns programme = IdentityColumns::at(100, 34, 3, W - rValX, 4.5, cap, val);
    lbprogram =
        AddIdentityRow(title, programme, y0,
                       IdentityRow::ofLabel(QStringLiteral("Program Pendidikan"), QStringLiteral("lbprogram")), n);
    // Status has only its caption; the fixed accreditation text is placed by hand in the value
    // column.
    AddIdentityRow(title, programme, y0 + 5, IdentityRow::captionOnly(QStringLiteral("Status")), n);
    title->addLabel(n.label(), QRectF(rValX, y0 + 5, W - rValX, 4.5), QStringLiteral("Terakreditasi BAN - PT"), val);
    title->addLabel(n.label(), QRectF(rValX, y0 + 10, 13, 4.5), QStringLiteral("Nomor :"), val);
    // lbnomor is printed only for informatika; chosenReport switches it.
    lbnomor = title->addLabel(QStringLiteral("lbnomor"), QRectF(rValX + 13, y0 + 10, W - rValX - 13, 4.5), QString(),
                              val.withSize(8.5));

    // ---- headings, every page
    ReportBand* heads = r->addBand(ReportBand::ColumnHeader, 11, QStringLiteral("ColumnHeaderBand1"));
    addHeadings(heads, 1, val, n);

    // ---- grade rows
    ReportBand* detail = r->addBand(ReportBand::Detail, DetailHeight, QStringLiteral("DetailBand1"));
    // Course names are set at 8 pt, one point smaller than the other cells.
    addDetailCells(detail, val, val.withSize(8), n);

    // ---- summary: totals under the table, titles, legend, signature
    ReportBand* sum = r->addBand(ReportBand::Summary, 66, QStringLiteral("SummaryBand1"));
    const Qt::Edges sides = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    auto boxed = [&](ReportElement* e, Qt::Edges edges) {
        e->frame = edges;
        return e;
    };
    // The totals row sits right under the last grade row, in the Nilai, SKS and Bobot columns with
    // the same cell edges, so it reads as one more table row.
    boxed(sum->addLabel(n.label(), QRectF(ColNilai.x, 0, ColNilai.w, DetailHeight), QStringLiteral("Jumlah"), cap,
                        Qt::AlignCenter),
          sides);
    lbsks = boxed(sum->addLabel(QStringLiteral("lbsks"), QRectF(ColSks.x, 0, ColSks.w, DetailHeight), QString(), cap,
                                Qt::AlignCenter),
                  sides);
    lbbobot = boxed(sum->addLabel(QStringLiteral("lbbobot"), QRectF(ColBobot.x, 0, ColBobot.w, DetailHeight), QString(),
                                  cap, Qt::AlignCenter),
                    sides);
    // The IP caption starts 26 mm left of the Nilai column, at 122.5 mm, and reaches the Bobot
    // column, 54 mm wide; Qt::Edges(0xF) frames all four sides.
    const double ipX = ColNilai.x - 26;
    boxed(sum->addLabel(n.label(), QRectF(ipX, DetailHeight, ColBobot.x - ipX, DetailHeight),
                        QStringLiteral("Indeks Prestasi        :"), cap, Qt::AlignRight | Qt::AlignVCenter),
          Qt::Edges(0xF));
    lbprestasi =
        boxed(sum->addLabel(QStringLiteral("lbprestasi"), QRectF(ColBobot.x, DetailHeight, ColBobot.w, DetailHeight),
                            QString(), cap, Qt::AlignCenter),
              Qt::Edges(0xF));

    const double tCapW = 42, tValX = 45, tValW = 75;
    // The two title lines sit 10 mm apart, at 16 and 26 mm, and each value field is 8.5 mm tall.
    auto titleLine = [&](double y, const char* caption, const char* name, const char* field) {
        sum->addLabel(n.label(), QRectF(0, y, tCapW, 4.5), QString::fromLatin1(caption), cap);
        sum->addLabel(n.label(), QRectF(tCapW, y, 3, 4.5), QStringLiteral(":"), cap);
        ReportElement* e = sum->addField(QLatin1String(name), QRectF(tValX, y, tValW, 8.5), QLatin1String(field), val);
        e->wordWrap = true;   // up to two lines
    };
    titleLine(16, "JUDUL TUGAS AKHIR", "QRDBText10", "Judul_SK_TA");
    titleLine(26, "JUDUL KERJA PRAKTEK", "QRDBText9", "Judul_KP");
    sum->addLabel(n.label(), QRectF(0, 37, 40, 4.5), QStringLiteral("Keterangan"), cap.withUnderline());
    const char* legend[] = {"A = 4 = Memuaskan", "B = 3 = Baik", "C = 2 = Cukup", "D = 1 = Kurang",
                            "E = 0 = Tidak Lulus"};
    for (int i = 0; i < 5; ++i)
        sum->addLabel(n.label(), QRectF(0, 42 + i * 4.2, 50, 4.2), QString::fromLatin1(legend[i]), val);

    const double sigX = 128, sigW = W - sigX;
    sum->addLabel(n.label(), QRectF(sigX, 16, 16, 4.5), QStringLiteral("Cisarani,"), val);
    // The temporary transcript carries the print date, not the decree date.
    sum->addSystem(ReportElement::PrintDate, QStringLiteral("QRSysData2"), QRectF(sigX + 16, 16, sigW - 16, 4.5),
                   QStringLiteral("dd/MM/yyyy"), val);
    // lbti and lbmi share one position; chosenReport enables exactly one of them according to the
    // programme.
    lbti = sum->addLabel(QStringLiteral("lbti"), QRectF(sigX, 21, sigW, 4.5), QString(), val);
    lbmi = sum->addLabel(QStringLiteral("lbmi"), QRectF(sigX, 21, sigW, 4.5),
                         QStringLiteral("Pembantu Ketua Bidang Akademik"), val);
    lbketua = sum->addLabel(QStringLiteral("lbketua"), QRectF(sigX, 47, sigW, 9), QString(), cap.withUnderline());
    lbketua->wordWrap = true;

    // ---- page footer: the sheet number in a box
    ReportBand* foot = r->addBand(ReportBand::PageFooter, 8, QStringLiteral("PageFooterBand1"));
    // The sheet number is boxed against the right margin, 36 mm wide.
    foot->addBox(n.shape(), QRectF(W - 36, 1, 36, 6));
    foot->addLabel(n.label(), QRectF(W - 34, 1.8, 18, 4.5), QStringLiteral("Lembar  :"), val);
    foot->addSystem(ReportElement::PageNumber, QStringLiteral("QRSysData3"), QRectF(W - 16, 1.8, 14, 4.5), QString(),
                    val);
}

// ---------------------------------------------------------------- before print

void Tfrmtranskrip::setTranscript(const Transcript& transcript, const TranscriptTexts& texts)
{
    // Only stores the data; the captions are written when a report prints, so setTranscript has to
    // come before preview or layout.
    m_transcript = transcript;
    m_texts = texts;
}

Report* Tfrmtranskrip::chosenReport(bool full)
{
    if (full)
        return QuickRep1;
    // Only the temporary sheet's three programme-dependent labels are switched here (the full
    // report's are switched in QuickRep1BeforePrint), so a temporary transcript must be taken
    // through this call for them to follow m_texts.
    const bool informatika = m_texts.informatika;
    lbti->enabled = informatika;
    lbnomor->enabled = informatika;
    lbmi->enabled = !informatika;
    return QuickRep2;
}

std::optional<ReportDocument> Tfrmtranskrip::BatchDocument(QWidget* owner, const QString& nim, bool full,
                                                           const QString& signer, const QDate& decree)
{
    // A student for whom Prepare returns nothing gets no document.
    const std::optional<Transcript> t = TranscriptService::Prepare(nim);
    if (!t)
        return std::nullopt;
    // Informatika texts unless the number belongs to Sistem Informasi; the batch's signer and
    // decree date replace those in the texts.
    TranscriptTexts texts = TranscriptService::ProgrammeTexts(!TranscriptService::IsSistemInformasi(nim));
    texts.signer = signer;
    texts.decree = decree;
    // The form lives only for this call, and the pages are laid out while it still exists.
    Tfrmtranskrip form(owner);
    form.setTranscript(*t, texts);
    ReportDocument doc = form.chosenReport(full)->layout();
    // For example, NIM 12345 gives "Transkrip_12345.pdf" for the full transcript or
    // "Transkrip_Sementara_12345.pdf" for the temporary one.
    doc.suggestedFileName =
        (full ? QStringLiteral("Transkrip_%1.pdf") : QStringLiteral("Transkrip_Sementara_%1.pdf")).arg(nim);
    return doc;
}

void Tfrmtranskrip::QuickRep1BeforePrint()
{
    const Transcript& t = m_transcript;
    const TranscriptTexts& x = m_texts;
    // Both reports take the same rows, whichever one is printing.
    QuickRep1->setRows(t.rows);
    QuickRep2->setRows(t.rows);

    // Whose transcript it is: the student as registered, so that a student
    // without grade rows still has a name and a number on it.
    for (ReportElement* e : {lbnama, lbnama2})
        e->setCaption(t.name);
    for (ReportElement* e : {lbnpm, lbnpm2})
        e->setCaption(t.nim);

    lblahir->setCaption(placeAndDate(t.birthPlace, IndonesianWords(t.birthDate)));
    lblahirenglish->setCaption(placeAndDate(t.birthPlace, EnglishWords(t.birthDate)));
    lbtanggal->setCaption(IndonesianWords(t.graduationDate));
    lbtgllulusenglish->setCaption(EnglishWords(t.graduationDate));
    // The decree QDate is first turned into its short text, so it is spelled by the same two
    // functions as the stored dates.
    const QString sk = ShortDate(x.decree);
    lbtglsk->setCaption(IndonesianWords(sk));
    lbtglskenglish->setCaption(EnglishWords(sk));
    // All four programme labels, Indonesian and English, show the same jurusan text.
    for (ReportElement* e : {lbprogramstudi, lbstudi, lbjurusan1, lbjurusan})
        e->setCaption(x.jurusan);
    lbpendidikan->setCaption(t.program);
    lbprogram->setCaption(t.program);
    lblevel->setCaption(x.jenjang);
    lbnoban->setCaption(x.banpt);
    lbnomor->setCaption(x.banpt);
    lbpk->setCaption(x.signer);
    lbketua->setCaption(x.signer);
    lbti->setCaption(x.ketua);
    lbjmlsks->setCaption(t.sks);
    lbsks->setCaption(t.sks);
    lbbobot->setCaption(t.bobot);
    lbipk->setCaption(t.ipk);
    lbprestasi->setCaption(t.ipk);
    lbyudisum->setCaption(t.yudisium);
    // The course count is the number of grade rows.
    lbjmlmatakuliah->setCaption(QString::number(t.rows.size()));

    // Of the two final-project caption pairs that share one place, only the one matching the
    // programme is enabled.
    lbtitleti->enabled = x.informatika;
    lbfinal->enabled = x.informatika;
    lbtitlesk->enabled = !x.informatika;
    lbproject->enabled = !x.informatika;
}

void Tfrmtranskrip::QuickRep1StartPage(int page)
{
    // Page 1 already carries the title band, so the header stays empty there; later pages show the
    // name and the number on two lines.
    QRLblNim->setCaption(page <= 1 ? QString()
                                   : QStringLiteral("NAMA     : ") + m_transcript.name + QLatin1Char('\n')
                                 + QStringLiteral("NPM         : ") + m_transcript.nim);
}
