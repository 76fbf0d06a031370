/*
 * Lays out the ministry's student list report in a window that is never shown on screen, and fills
 * it at print time. The constructor builds four bands. The title band holds the letterhead, the
 * title and the programme, year and semester rows. The column header is framed, and the detail
 * band has one framed row per student bound to NIM, Nama, Status and Jenis_kelamin. The summary
 * band holds head counts and the print date. setList only stores the header and rows, and
 * QuickRep1BeforePrint hands them to the report on each print, so setList must come before a
 * preview or print.
 */
#include "U_printdikti.h"

#include "Dataset.h"
#include "Report.h"
#include "ReportKit.h"
#include "U_DM.h"
#include "StudentListService.h"

namespace {
struct Cell {
    double x, w;
};
// Columns sit edge to edge: each x is the previous x plus its width (0+12=12, 12+28=40, 40+82=122,
// 122+30=152), and the last column ends at 152+37.6=189.6. Header and detail cells share these
// cells so they line up.
constexpr Cell ColNo{0, 12};
constexpr Cell ColNim{12, 28};
constexpr Cell ColNama{40, 82};
constexpr Cell ColStatus{122, 30};
constexpr Cell ColJk{152, 37.6};
}   // namespace

ReportRows MinistryReportRows() { return StudentListService::WorkingTableRows(); }

Tfrmprintdikti::Tfrmprintdikti(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmprintdikti"));
    // The widget exists only to own the report and is never drawn itself.
    setAttribute(Qt::WA_DontShowOnScreen);

    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::custom(215, 290).printedWhenEmpty());
    Report* r = QuickRep1;
    const double W = r->contentWidth();
    const ReportFont arial;

    TitleBand1 = r->addBand(ReportBand::Title, 62, QStringLiteral("TitleBand1"));
    ReportBand* t = TitleBand1;
    Letterhead letterhead = Letterhead::foundation();
    // The letterhead rule sits at 30.5, just above the title label at y 33.
    letterhead.ruleY = 30.5;
    ElementNames names;
    AddLetterhead(t, letterhead, names);
    lbjudul = t->addLabel(QStringLiteral("lbjudul"), QRectF(0, 33, W, 6), QStringLiteral("DATA MAHASISWA"),
                          arial.withSize(11).withBold(), Qt::AlignHCenter);
    ElementNames rowNames(6);
    const QList<ReportElement*> heading =
        AddIdentityRows(t, IdentityColumns::at(0, 32, 3, W - 35, 5, arial, arial), 42, 5.5,
                        {IdentityRow::ofLabel(QStringLiteral("Jurusan"), QStringLiteral("lbjurusan")),
                         IdentityRow::ofLabel(QStringLiteral("Tahun Akademik"), QStringLiteral("lbtahun")),
                         IdentityRow::ofLabel(QStringLiteral("Semester"), QStringLiteral("lbsemester"))},
                        rowNames);
    // The returned elements follow the order of the rows passed in: department, year, semester.
    lbjurusan = heading[0];
    lbtahun = heading[1];
    lbsemester = heading[2];

    ColumnHeaderBand1 = r->addBand(ReportBand::ColumnHeader, 7, QStringLiteral("ColumnHeaderBand1"));
    ElementNames headNames(20);
    auto head = [&](const Cell& c, const QString& text) {
        Framed(ColumnHeaderBand1->addLabel(headNames.label(), QRectF(c.x, 0, c.w, 7), text, arial.withBold(),
                                           Qt::AlignCenter));
    };
    head(ColNo, QStringLiteral("No"));
    head(ColNim, QStringLiteral("NIM"));
    head(ColNama, QStringLiteral("Nama"));
    head(ColStatus, QStringLiteral("Status"));
    head(ColJk, QStringLiteral("Jenis Kelamin"));

    DetailBand1 = r->addBand(ReportBand::Detail, 5, QStringLiteral("DetailBand1"));
    const ReportFont small = arial.withSize(8);
    // Every detail cell is framed with RowCellEdges. The row number is a system element, not a
    // bound field.
    auto cell = [](ReportElement* e) { return Framed(e, RowCellEdges); };
    cell(DetailBand1->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(ColNo.x, 0, ColNo.w, 5),
                                QString(), small, Qt::AlignCenter));
    QRDBText1 = cell(DetailBand1->addField(QStringLiteral("QRDBText1"), QRectF(ColNim.x, 0, ColNim.w, 5),
                                           QStringLiteral("NIM"), small, Qt::AlignCenter));
    QRDBText2 = cell(DetailBand1->addField(QStringLiteral("QRDBText2"), QRectF(ColNama.x, 0, ColNama.w, 5),
                                           QStringLiteral("Nama"), small, Qt::AlignLeft | Qt::AlignVCenter));
    QRDBText3 = cell(DetailBand1->addField(QStringLiteral("QRDBText3"), QRectF(ColStatus.x, 0, ColStatus.w, 5),
                                           QStringLiteral("Status"), small, Qt::AlignCenter));
    QRDBText4 = cell(DetailBand1->addField(QStringLiteral("QRDBText4"), QRectF(ColJk.x, 0, ColJk.w, 5),
                                           QStringLiteral("Jenis_kelamin"), small, Qt::AlignCenter));

    SummaryBand1 = r->addBand(ReportBand::Summary, 34, QStringLiteral("SummaryBand1"));
    const ReportFont it = arial.withSize(9).withItalic();
    ElementNames sumNames(30);
    const QList<ReportElement*> counts =
        AddIdentityRows(SummaryBand1, IdentityColumns::at(0, 36, 3, 30, 5, it, it), 3, 5,
                        {IdentityRow::ofLabel(QStringLiteral("Jumlah Mahasiswa"), QStringLiteral("lbjumlah")),
                         IdentityRow::ofLabel(QStringLiteral("Jumlah Laki - Laki"), QStringLiteral("lblaki")),
                         IdentityRow::ofLabel(QStringLiteral("Jumlah Perempuan"), QStringLiteral("lbperempuan"))},
                        sumNames);
    lbjumlah = counts[0];
    lblaki = counts[1];
    lbperempuan = counts[2];
    // The footer is placed from the right edge W: the college name ends at W, and the date box
    // runs from W-67 to W with its caption just left of it.
    SummaryBand1->addLabel(QStringLiteral("QRLabel40"), QRectF(W - 70, 20, 70, 5), QStringLiteral("STMIK KTZ"), it,
                           Qt::AlignRight);
    SummaryBand1->addLabel(QStringLiteral("QRLabel41"), QRectF(W - 110, 26, 42, 5),
                           QStringLiteral("Dicetak Tanggal / Jam :"), it, Qt::AlignRight);
    SummaryBand1->addSystem(ReportElement::PrintDate, QStringLiteral("QRSysData2"), QRectF(W - 67, 26, 67, 5),
                            QStringLiteral("dd/MM/yyyy HH:mm:ss"), it, Qt::AlignRight);

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmprintdikti::QuickRep1BeforePrint);
}

void Tfrmprintdikti::setList(const MinistryReportHeader& header, const ReportRows& rows)
{
    m_header = header;
    m_rows = rows;
}

void Tfrmprintdikti::QuickRep1BeforePrint()
{
    // The rows are set again on every print, so a later setList shows up in the next preview.
    QuickRep1->setRows(m_rows);
    BindToRows({{QRDBText1, "NIM"}, {QRDBText2, "Nama"}, {QRDBText3, "Status"}, {QRDBText4, "Jenis_kelamin"}});
    // An empty title keeps the "DATA MAHASISWA" caption set in the constructor.
    if (!m_header.judul.isEmpty())
        lbjudul->setCaption(m_header.judul);
    lbjurusan->setCaption(m_header.jurusan);
    lbtahun->setCaption(m_header.tahun);
    lbsemester->setCaption(m_header.semester);
    // The total is counted from the rows themselves, while the two gender counts are taken as the
    // header gives them.
    lbjumlah->setCaption(QString::number(m_rows.size()));
    lblaki->setCaption(QString::number(m_header.laki));
    lbperempuan->setCaption(QString::number(m_header.perempuan));
}
