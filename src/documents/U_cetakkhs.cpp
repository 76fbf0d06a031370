/*
 * Builds the A4 template of a student's study result card and fills it at print time from the card
 * given by setCard. The title band holds the letterhead, the student's identity and, on the right,
 * fixed labels plus total credits, IP and IPK. A child band carries the grade-table headings, the
 * detail band prints one course per row and the summary shows three computed totals. The band
 * frames are chosen so that together they draw one outline around the card. The before-print slot
 * sets the rows, binds every data field, copies the computed values into their labels and sets the
 * document title and suggested file name.
 */
#include "U_cetakkhs.h"

#include "Report.h"
#include "ReportKit.h"

namespace {
// Column cells of the grade table: code, course name, credits, grade.
struct Cell {
    // x is the left edge and w the width, in the same units as every other rectangle on the page.
    double x, w;
};
// The cells are contiguous (4 + 32 = 36, 36 + 98 = 134, 134 + 20 = 154), so the table runs from 4
// to 180.6. The headings and the detail cells both use these constants, which keeps them aligned.
constexpr Cell ColKode{4, 32};
constexpr Cell ColNama{36, 98};
constexpr Cell ColSks{134, 20};
constexpr Cell ColNilai{154, 26.6};
}   // namespace

Tfrmcetakkhs::Tfrmcetakkhs(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmcetakkhs"));
    setAttribute(Qt::WA_DontShowOnScreen);

    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::of(QPageSize::A4).printedWhenEmpty());
    Report* r = QuickRep1;

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont heading = base.withSize(12).withBold();
    const ReportFont caption = base.withSize(10).withBold();
    const ReportFont value = base.withSize(10);
    const ReportFont cellHead = base.withSize(8).withBold();
    const ReportFont cell = base.withSize(9);

    // ---- title band: the heading, the student at the left, the programme and the totals at the right
    TitleBand1 = r->addBand(ReportBand::Title, 66, QStringLiteral("TitleBand1"));
    // The title is open at the bottom, the child and detail bands are open at top and bottom, and
    // the summary is open at the top. Stacked, they form one closed box around the card.
    TitleBand1->frame = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge;
    Letterhead letterhead;
    letterhead.emblem = QRectF(4, 3, 24, 24);
    letterhead.lines = {{QStringLiteral("KARTU HASIL STUDI"), heading, 8, 6}, {College::NameAndTown(), heading, 15, 6}};
    letterhead.ruleY = 30;
    letterhead.ruleWidth = 0.4;
    ElementNames names;
    AddLetterhead(TitleBand1, letterhead, names);

    // AddIdentityRows returns one element per row in the order given, and the indexing below
    // relies on that order.
    const QList<ReportElement*> student = AddIdentityRows(
        TitleBand1, IdentityColumns::at(4, 32, 3, 60, 5, caption, value), 34, 6,
        {IdentityRow::ofField(QStringLiteral("NIM"), QStringLiteral("QRDBText1"), QStringLiteral("NIM")),
         IdentityRow::ofField(QStringLiteral("Nama"), QStringLiteral("QRDBText2"), QStringLiteral("Nm_mhs")),
         IdentityRow::ofField(QStringLiteral("Jurusan"), QStringLiteral("QRDBText3"), QStringLiteral("Jurusan")),
         IdentityRow::ofField(QStringLiteral("Tahun Akademik"), QStringLiteral("QRDBText4"),
                              QStringLiteral("Thn_akademik")),
         IdentityRow::ofField(QStringLiteral("Semester"), QStringLiteral("QRDBText5"), QStringLiteral("Semester"))},
        names);
    QRDBText1 = student[0];
    QRDBText2 = student[1];
    QRDBText3 = student[2];
    QRDBText4 = student[3];
    QRDBText5 = student[4];
    // Only the last three returned elements are kept. Status and Nomor are fixed captions set here
    // and never changed.
    const QList<ReportElement*> totals =
        AddIdentityRows(TitleBand1, IdentityColumns::at(102, 22, 3, W - 129, 5, caption, value), 34, 6,
                        {IdentityRow::ofLabel(QStringLiteral("Status"), QStringLiteral("QRLabel20"),
                                              QStringLiteral("Terakreditasi BAN-PT")),
                         IdentityRow::ofLabel(QStringLiteral("Nomor"), QStringLiteral("QRLabel21"),
                                              QStringLiteral("035/BAN-PT/Ak-IV/S1/IX/2007")),
                         IdentityRow::ofLabel(QStringLiteral("Total SKS"), QStringLiteral("lbtotalsks")),
                         IdentityRow::ofLabel(QStringLiteral("IP"), QStringLiteral("lbip2")),
                         IdentityRow::ofLabel(QStringLiteral("IPK"), QStringLiteral("lbipk"))},
                        names);
    lbtotalsks = totals[2];
    lbip2 = totals[3];
    lbipk = totals[4];

    // ---- column headings (child of the title, first page only)
    ChildBand1 = r->addChild(TitleBand1, 8, QStringLiteral("ChildBand1"));
    ChildBand1->frame = Qt::LeftEdge | Qt::RightEdge;
    auto head = [&](const char* name, const Cell& c, const QString& text) {
        return Framed(
            ChildBand1->addLabel(QLatin1String(name), QRectF(c.x, 1, c.w, 7), text, cellHead, Qt::AlignCenter));
    };
    head("QRLabel30", ColKode, QStringLiteral("Kode Matakuliah"));
    head("QRLabel31", ColNama, QStringLiteral("Nama Matakuliah"));
    head("QRLabel32", ColSks, QStringLiteral("SKS"));
    head("QRLabel33", ColNilai, QStringLiteral("Nilai"));

    // ---- detail band
    DetailBand1 = r->addBand(ReportBand::Detail, 6, QStringLiteral("DetailBand1"));
    DetailBand1->frame = Qt::LeftEdge | Qt::RightEdge;
    // Detail cells are vertically centred and framed with RowCellEdges, while the heading cells
    // use Framed's default edges.
    auto cellOf = [&](const char* name, const Cell& c, const QString& field, Qt::Alignment a) {
        return Framed(
            DetailBand1->addField(QLatin1String(name), QRectF(c.x, 0, c.w, 6), field, cell, a | Qt::AlignVCenter),
            RowCellEdges);
    };
    QRDBText6 = cellOf("QRDBText6", ColKode, QStringLiteral("Kd_matakuliah"), Qt::AlignHCenter);
    QRDBText7 = cellOf("QRDBText7", ColNama, QStringLiteral("Nm_matakuliah"), Qt::AlignLeft);
    QRDBText8 = cellOf("QRDBText8", ColSks, QStringLiteral("SKS"), Qt::AlignHCenter);
    QRDBText9 = cellOf("QRDBText9", ColNilai, QStringLiteral("Nilai"), Qt::AlignHCenter);

    // ---- summary band
    SummaryBand1 = r->addBand(ReportBand::Summary, 22, QStringLiteral("SummaryBand1"));
    SummaryBand1->frame = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    // Three equal columns lie between x 4 and W - 4. The i-th starts at 4 + i * colW, with its
    // caption at y 5 and its value at y 12.
    const double colW = (W - 8) / 3;
    auto total = [&](int i, const char* capName, const QString& text, const char* valName) {
        const double x = 4 + i * colW;
        SummaryBand1->addLabel(QLatin1String(capName), QRectF(x, 5, colW, 5), text, caption, Qt::AlignHCenter);
        return SummaryBand1->addLabel(QLatin1String(valName), QRectF(x, 12, colW, 5), QString(), value,
                                      Qt::AlignHCenter);
    };
    lbjmlmatakuliah = total(0, "QRLabel40", QStringLiteral("Jumlah Matakuliah"), "lbjmlmatakuliah");
    lbsks = total(1, "QRLabel41", QStringLiteral("Jumlah SKS"), "lbsks");
    lbip = total(2, "QRLabel42", QStringLiteral("Indeks Prestasi"), "lbip");

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmcetakkhs::QuickRep1BeforePrint);
}

void Tfrmcetakkhs::QuickRep1BeforePrint()
{
    // Rows are set first so the bound fields read from this card's rows. The title fields show
    // values of the first row.
    QuickRep1->setRows(m_card.rows);
    BindToRows({{QRDBText1, "NIM"},
                {QRDBText2, "Nm_mhs"},
                {QRDBText3, "Jurusan"},
                {QRDBText4, "Thn_akademik"},
                {QRDBText5, "Semester"},
                {QRDBText6, "Kd_matakuliah"},
                {QRDBText7, "Nm_matakuliah"},
                {QRDBText8, "SKS"},
                {QRDBText9, "Nilai"}});
    lbip->setCaption(m_card.ip);
    lbtotalsks->setCaption(m_card.jmlsks);
    lbjmlmatakuliah->setCaption(m_card.jmlmatakuliah);
    lbsks->setCaption(m_card.sks);
    lbipk->setCaption(m_card.ipk);
    // lbip2 is copied after lbip is set, so the IP in the title always repeats the summary's
    // value.
    lbip2->setCaption(lbip->caption);

    // The card as the user keeps it: "Kartu Hasil Studi 11220001 Semester 3
    // 2023/2024", saved as KHS_11220001_smt3_2023-2024.pdf.
    const QString nim = m_card.nim.trimmed();
    const QString semester = m_card.semester.trimmed();
    const QString year = m_card.firstYear.trimmed() + QLatin1Char('/') + m_card.secondYear.trimmed();
    QuickRep1->setDocumentTitle(QStringLiteral("Kartu Hasil Studi %1 Semester %2 %3").arg(nim, semester, year));
    // The slash of the academic year becomes a dash because a slash is a path separator in file
    // names. A copy is made because replace changes the string in place and year is const.
    QuickRep1->setSuggestedFileName(QStringLiteral("KHS_%1_smt%2_%3.pdf")
                                        .arg(nim, semester, QString(year).replace(QLatin1Char('/'), QLatin1Char('-'))));
}
