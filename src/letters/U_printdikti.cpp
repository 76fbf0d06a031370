#include "U_printdikti.h"

#include "Dataset.h"
#include "Report.h"
#include "U_DM.h"
#include "StudentListService.h"

namespace {
struct Cell {
    double x, w;
};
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
    setAttribute(Qt::WA_DontShowOnScreen);

    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    Report* r = QuickRep1;
    r->setCustomPageSize(QSizeF(215, 290));
    r->orientation = QPageLayout::Portrait;
    r->margins = QMarginsF(12.7, 12.7, 12.7, 12.7);
    r->printIfEmpty = true;
    const double W = r->contentWidth();
    const ReportFont arial;

    TitleBand1 = r->addBand(ReportBand::Title, 62, QStringLiteral("TitleBand1"));
    ReportBand* t = TitleBand1;
    t->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, W, 6), QStringLiteral("YAYASAN NIRMALA CIPTA"),
                arial.withSize(12).withBold(), Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel2"), QRectF(0, 6, W, 5),
                QStringLiteral("SEKOLAH TINGGI MANAJEMEN INFORMATIKA & KOMPUTER - KTZ"), arial.withSize(10).withBold(),
                Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel3"), QRectF(0, 11, W, 8), QStringLiteral("STMIK - KTZ"),
                arial.withSize(16).withBold(), Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel4"), QRectF(0, 19, W, 5),
                QStringLiteral("Jl. Kenanga No. 22 Telp. (0200) 512301 Fax.(0200) 512302 Cisarani"),
                arial.withSize(10).withBold(), Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel5"), QRectF(0, 24, W, 5), QStringLiteral("home page : www.stmik-ktz.ac.id"),
                arial.withSize(10), Qt::AlignHCenter);
    t->addLine(QStringLiteral("QRShape1"), QPointF(0, 30.5), QPointF(W, 30.5), 0.6);
    lbjudul = t->addLabel(QStringLiteral("lbjudul"), QRectF(0, 33, W, 6), QStringLiteral("DATA MAHASISWA"),
                          arial.withSize(11).withBold(), Qt::AlignHCenter);
    auto line = [&](int i, const QString& caption, const char* name) {
        const double y = 42 + i * 5.5;
        t->addLabel(QStringLiteral("QRLabel%1").arg(6 + i * 2), QRectF(0, y, 32, 5), caption, arial);
        t->addLabel(QStringLiteral("QRLabel%1").arg(7 + i * 2), QRectF(32, y, 3, 5), QStringLiteral(":"), arial);
        return t->addLabel(QLatin1String(name), QRectF(35, y, W - 35, 5), QString(), arial);
    };
    lbjurusan = line(0, QStringLiteral("Jurusan"), "lbjurusan");
    lbtahun = line(1, QStringLiteral("Tahun Akademik"), "lbtahun");
    lbsemester = line(2, QStringLiteral("Semester"), "lbsemester");

    ColumnHeaderBand1 = r->addBand(ReportBand::ColumnHeader, 7, QStringLiteral("ColumnHeaderBand1"));
    int n = 20;
    auto head = [&](const Cell& c, const QString& text) {
        ReportElement* e = ColumnHeaderBand1->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(c.x, 0, c.w, 7),
                                                       text, arial.withBold(), Qt::AlignCenter);
        e->frame = Qt::Edges(0xF);
    };
    head(ColNo, QStringLiteral("No"));
    head(ColNim, QStringLiteral("NIM"));
    head(ColNama, QStringLiteral("Nama"));
    head(ColStatus, QStringLiteral("Status"));
    head(ColJk, QStringLiteral("Jenis Kelamin"));

    DetailBand1 = r->addBand(ReportBand::Detail, 5, QStringLiteral("DetailBand1"));
    const ReportFont small = arial.withSize(8);
    auto cell = [&](ReportElement* e) {
        e->frame = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
        return e;
    };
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
    auto sum = [&](int i, const QString& caption, const char* name) {
        const double y = 3 + i * 5;
        SummaryBand1->addLabel(QStringLiteral("QRLabel%1").arg(30 + i * 2), QRectF(0, y, 36, 5), caption, it);
        SummaryBand1->addLabel(QStringLiteral("QRLabel%1").arg(31 + i * 2), QRectF(36, y, 3, 5), QStringLiteral(":"),
                               it);
        return SummaryBand1->addLabel(QLatin1String(name), QRectF(39, y, 30, 5), QString(), it);
    };
    lbjumlah = sum(0, QStringLiteral("Jumlah Mahasiswa"), "lbjumlah");
    lblaki = sum(1, QStringLiteral("Jumlah Laki - Laki"), "lblaki");
    lbperempuan = sum(2, QStringLiteral("Jumlah Perempuan"), "lbperempuan");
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
    QuickRep1->setRows(m_rows);
    const struct {
        ReportElement* e;
        const char* field;
    } binds[] = {{QRDBText1, "NIM"}, {QRDBText2, "Nama"}, {QRDBText3, "Status"}, {QRDBText4, "Jenis_kelamin"}};
    for (const auto& b : binds)
        b.e->field = QLatin1String(b.field);
    if (!m_header.judul.isEmpty())
        lbjudul->setCaption(m_header.judul);
    lbjurusan->setCaption(m_header.jurusan);
    lbtahun->setCaption(m_header.tahun);
    lbsemester->setCaption(m_header.semester);
    lbjumlah->setCaption(QString::number(m_rows.size()));
    lblaki->setCaption(QString::number(m_header.laki));
    lbperempuan->setCaption(QString::number(m_header.perempuan));
}
