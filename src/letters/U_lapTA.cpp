/*
 * Lays out a legal-size landscape report of final-project records and fills it from the rows
 * handed in through setRows. The title band carries two centred headings, and a child band under
 * it draws a silver strip with six framed column titles. The detail band prints one framed line
 * per row, from a running row number to the mark, and the summary band shows how many rows there
 * are. The rows reach the report only in QuickRep1BeforePrint, so setRows must be called before
 * the report is printed or previewed.
 */
#include "U_lapTA.h"

#include "LetterCommon.h"
#include "Report.h"
#include "ReportKit.h"

namespace {
// Left edge and width of one table column, in the report's length units. The header and detail
// bands share one array of these, so their frames line up.
struct Cell {
    double x, w;
};
}   // namespace

TfrmlapTA::TfrmlapTA(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmlapTA"));
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 = NewReport(
        this, QStringLiteral("QuickRep1"),
        PageSetup::of(QPageSize::Legal, QPageLayout::Landscape).withMargins(12.7, 50, 12.7, 12.7).printedWhenEmpty());
    Report* r = QuickRep1;
    const double W = r->contentWidth();
    const ReportFont arial;
    const ReportFont head = arial.withSize(12).withBold();

    TitleBand1 = r->addBand(ReportBand::Title, 16, QStringLiteral("TitleBand1"));
    TitleBand1->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, W, 6.5),
                         QStringLiteral("LAPORAN MAHASISWA STUDI KASUS/TUGAS AKHIR"), head, Qt::AlignHCenter);
    TitleBand1->addLabel(QStringLiteral("QRLabel2"), QRectF(0, 7, W, 6.5), QStringLiteral("STMIK KTZ"), head,
                         Qt::AlignHCenter);

    // Every column except the title has a fixed width. The title column takes what is left, from
    // 110 up to W - 60, so the six widths always add up to W. With W = 300, for example, the title
    // column is 130 wide and the mark column runs from 275 to 300.
    const Cell cols[] = {{0, 12}, {12, 28}, {40, 70}, {110, W - 110 - 60}, {W - 60, 35}, {W - 25, 25}};
    ChildBand1 = r->addChild(TitleBand1, 8, QStringLiteral("ChildBand1"));
    ChildBand1->addPicture(QStringLiteral("QRShape1"), QRectF(0, 0, W, 8), Letters::SilverFill(QSizeF(W, 8)));
    // The titles are in the same order as cols, and the loop names their labels QRLabel3 to
    // QRLabel8.
    const char* heads[] = {"NO", "NIM", "NAMA", "JUDUL TUGAS AKHIR", "TGL SIDANG", "NILAI"};
    for (int i = 0; i < 6; ++i) {
        Framed(ChildBand1->addLabel(QStringLiteral("QRLabel%1").arg(3 + i), QRectF(cols[i].x, 0, cols[i].w, 8),
                                    QLatin1String(heads[i]), arial.withBold(), Qt::AlignCenter));
    }

    DetailBand1 = r->addBand(ReportBand::Detail, 10, QStringLiteral("DetailBand1"));
    // Frames each detail cell with the row-cell edges and returns the element, so each field
    // pointer below is kept in the same expression that creates it.
    auto cell = [](ReportElement* e) { return Framed(e, RowCellEdges); };
    const Qt::Alignment mid = Qt::AlignCenter;
    cell(DetailBand1->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"),
                                QRectF(cols[0].x, 0, cols[0].w, 10), QString(), arial, mid));
    QRDBText1 = cell(DetailBand1->addField(QStringLiteral("QRDBText1"), QRectF(cols[1].x, 0, cols[1].w, 10),
                                           QStringLiteral("NIM"), arial, mid));
    QRDBText2 = cell(DetailBand1->addField(QStringLiteral("QRDBText2"), QRectF(cols[2].x, 0, cols[2].w, 10),
                                           QStringLiteral("Nm_mhs"), arial, Qt::AlignLeft | Qt::AlignVCenter));
    QRDBText3 = cell(DetailBand1->addField(QStringLiteral("QRDBText3"), QRectF(cols[3].x, 0, cols[3].w, 10),
                                           QStringLiteral("Judul_SK_TA"), arial, Qt::AlignLeft | Qt::AlignVCenter));
    OneLine(QRDBText3, 2);
    QRDBText4 = cell(DetailBand1->addField(QStringLiteral("QRDBText4"), QRectF(cols[4].x, 0, cols[4].w, 10),
                                           QStringLiteral("Tgl_lulus"), arial, mid));
    QRDBText5 = cell(DetailBand1->addField(QStringLiteral("QRDBText5"), QRectF(cols[5].x, 0, cols[5].w, 10),
                                           QStringLiteral("Nilai"), arial, mid));

    SummaryBand1 = r->addBand(ReportBand::Summary, 10, QStringLiteral("SummaryBand1"));
    SummaryBand1->addLabel(QStringLiteral("QRLabel9"), QRectF(0, 3, 40, 6), QStringLiteral("Jumlah Mahasiswa"),
                           arial.withBold());
    lbjumlah = SummaryBand1->addLabel(QStringLiteral("lbjumlah"), QRectF(40, 3, 30, 6), QString(), arial.withBold());

    connect(QuickRep1, &Report::beforePrint, this, &TfrmlapTA::QuickRep1BeforePrint);
}

void TfrmlapTA::QuickRep1BeforePrint()
{
    // The rows are taken when printing starts, so rows set after this runs show only at the next
    // print. The names bound here must match the field names given to addField above.
    QuickRep1->setRows(m_rows);
    BindToRows({{QRDBText1, "NIM"},
                {QRDBText2, "Nm_mhs"},
                {QRDBText3, "Judul_SK_TA"},
                {QRDBText4, "Tgl_lulus"},
                {QRDBText5, "Nilai"}});
    lbjumlah->setCaption(QString::number(m_rows.size()));   // the number of rows printed
}
