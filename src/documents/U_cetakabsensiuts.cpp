#include "U_cetakabsensiuts.h"

#include "ListsShared.h"
#include "Report.h"
#include "ReportPictures.h"

using namespace Lists;

Tfrmcetakabsensiuts::Tfrmcetakabsensiuts(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmcetakabsensiuts"));
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    Report* r = QuickRep1;
    r->setPageSize(QPageSize::A4);
    r->orientation = QPageLayout::Portrait;
    r->margins = QMarginsF(12.7, 12.7, 12.7, 12.7);
    r->font = ReportFont();

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont bold = base.withBold();
    const ReportFont info = base.withSize(10);
    const ReportFont head = base.withSize(9).withBold();
    const ReportFont cell = base.withSize(9);

    // ---- page header (every page), a rule beneath
    ReportBand* ph = r->addBand(ReportBand::PageHeader, 28, QStringLiteral("PageHeaderBand1"));
    ph->addPicture(QStringLiteral("QRImage1"), QRectF(0, 0, 22, 22), ReportPictures::emblem());
    ph->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 1, W, 6), QStringLiteral("DAFTAR KEHADIRAN & NILAI UTS"),
                 base.withSize(12).withBold(), Qt::AlignHCenter);
    ph->addLabel(QStringLiteral("QRLabel2"), QRectF(0, 8, W, 7), QStringLiteral("STMIK KTZ"),
                 base.withSize(14).withBold(), Qt::AlignHCenter);
    ph->addLabel(QStringLiteral("QRLabel3"), QRectF(0, 16, W, 5),
                 QStringLiteral("Jl. Cempaka Raya No. 158A Telp. (0200) 512303 Fax. (0200) 512304 Cisarani"), bold,
                 Qt::AlignHCenter);
    ph->addLine(QStringLiteral("QRShape1"), QPointF(0, 25), QPointF(W, 25), 0.5);

    // ---- column header (every page): the course, then the headings
    ReportBand* ch = r->addBand(ReportBand::ColumnHeader, 30, QStringLiteral("ColumnHeaderBand1"));
    int n = 4;
    auto pair = [&](double x, double y, const QString& caption, double capW, const char* name) {
        ch->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(x, y, capW, 5), caption, info);
        ch->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(x + capW, y, 3, 5), QStringLiteral(":"), info);
        return ch->addLabel(QLatin1String(name), QRectF(x + capW + 4, y, x == 0 ? 90 : 40, 5), QString(), info);
    };
    const double xr = W - 68;
    labelkode = pair(0, 1, QStringLiteral("Kode Matakuliah"), 30, "labelkode");
    labeltahunakademik = pair(xr, 1, QStringLiteral("Th. Akademik"), 24, "labeltahunakademik");
    labelmatakuliah = pair(0, 7, QStringLiteral("Mata Kuliah"), 30, "labelmatakuliah");
    labelsemester = pair(xr, 7, QStringLiteral("Semester"), 24, "labelsemester");
    labelnamadosen = pair(0, 13, QStringLiteral("Nama Dosen"), 30, "labelnamadosen");
    labelsks = pair(xr, 13, QStringLiteral("SKS"), 24, "labelsks");

    const double widths[] = {10, 24, 62, 36, 22, W - 154};
    double xs[6];
    xs[0] = 0;
    for (int i = 1; i < 6; ++i)
        xs[i] = xs[i - 1] + widths[i - 1];
    const char* const heads[] = {"NO", "NPM", "NAMA MAHASISWA", "PARAF MAHASISWA", "NILAI UTS", "KETERANGAN"};
    for (int i = 0; i < 6; ++i)
        BoxedLabel(ch, QStringLiteral("QRLabel%1").arg(20 + i), QRectF(xs[i], 21, widths[i], 9),
                   QLatin1String(heads[i]), head);

    // ---- one row per student
    ReportBand* d = r->addBand(ReportBand::Detail, 7, QStringLiteral("DetailBand1"));
    ReportElement* no = d->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"),
                                     QRectF(xs[0], 0, widths[0], 7), QString(), cell, Qt::AlignCenter);
    no->frame = Qt::Edges(0xF);
    QRDBText1 = BoxedField(d, QStringLiteral("QRDBText1"), QRectF(xs[1], 0, widths[1], 7), QStringLiteral("NIM"), cell,
                           Qt::AlignCenter);
    QRDBText2 = BoxedField(d, QStringLiteral("QRDBText2"), QRectF(xs[2], 0, widths[2], 7),
                           QStringLiteral("Nm_mahasiswa"), cell);
    for (int i = 3; i < 6; ++i)
        EmptyBox(d, QStringLiteral("QRShape%1").arg(i), QRectF(xs[i], 0, widths[i], 7));

    // ---- summary: three spare rows, the note and the signatures
    ReportBand* s = r->addBand(ReportBand::Summary, 80, QStringLiteral("SummaryBand1"));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 6; ++i)
            EmptyBox(s, QStringLiteral("QRShapeSisa%1_%2").arg(row).arg(i), QRectF(xs[i], row * 7, widths[i], 7));
    s->addLabel(QStringLiteral("QRLabel30"), QRectF(0, 24, 40, 5), QStringLiteral("Catatan :"), info);
    ReportElement* note = s->addLabel(
        QStringLiteral("QRLabel31"), QRectF(0, 30, W, 5),
        QStringLiteral("-UTS dilaksanakan hari : ........................................ Tanggal : "
                       "........................................ Pengawas : ........................................ "
                       "Paraf : .........."),
        base.withSize(8));
    note->wordWrap = true;
    s->addLabel(QStringLiteral("QRLabel32"), QRectF(W - 75, 40, 75, 5),
                QStringLiteral("Cisarani,...................................."), info);
    s->addLabel(QStringLiteral("QRLabel33"), QRectF(0, 46, W, 5), QStringLiteral("Mengetahui"), info, Qt::AlignHCenter);
    s->addLabel(QStringLiteral("QRLabel34"), QRectF(0, 52, 75, 5), QStringLiteral("Ketua Jurusan,"), info,
                Qt::AlignHCenter);
    s->addLabel(QStringLiteral("QRLabel35"), QRectF(W - 75, 52, 75, 5), QStringLiteral("Dosen yang bersangkutan"), info,
                Qt::AlignHCenter);
    const QString parens = QStringLiteral("(                                                   )");
    s->addLabel(QStringLiteral("QRLabel36"), QRectF(0, 72, 75, 5), parens, info, Qt::AlignHCenter);
    s->addLabel(QStringLiteral("QRLabel37"), QRectF(W - 75, 72, 75, 5), parens, info, Qt::AlignHCenter);
    labelnamadosen2 =
        s->addLabel(QStringLiteral("labelnamadosen2"), QRectF(W - 72, 72, 69, 5), QString(), info, Qt::AlignHCenter);

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmcetakabsensiuts::QuickRep1BeforePrint);
}

void Tfrmcetakabsensiuts::setList(const ExamListHeader& header, const ReportRows& students)
{
    m_header = header;
    m_students = students;
}

void Tfrmcetakabsensiuts::QuickRep1BeforePrint()
{
    QuickRep1->setRows(m_students);
    QRDBText1->field = QStringLiteral("NIM");
    QRDBText2->field = QStringLiteral("Nm_mahasiswa");
    labelkode->setCaption(m_header.kode);
    labelmatakuliah->setCaption(m_header.matakuliah);
    labelnamadosen->setCaption(m_header.dosen);
    labelnamadosen2->setCaption(m_header.dosen);
    labelsemester->setCaption(m_header.semester);
    labelsks->setCaption(m_header.sks);
    labeltahunakademik->setCaption(m_header.tahun);
}
