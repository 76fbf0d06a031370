#include "U_cetakuas.h"

#include "ListsShared.h"
#include "Report.h"
#include "ReportPictures.h"

using namespace Lists;

namespace {
const char* const Letters[] = {"A", "B", "C", "D", "E", "T"};
}

Tfrmcetakuas::Tfrmcetakuas(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmcetakuas"));
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 =
        build(QStringLiteral("QuickRep1"), {QStringLiteral("UTS"), QStringLiteral("UAS"), QStringLiteral("Abs/Tugas")});
    QuickRep2 = build(QStringLiteral("QuickRep2"), {QStringLiteral("Ujian"), QStringLiteral("Abs/Tugas")});
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmcetakuas::QuickRep1BeforePrint);
    connect(QuickRep2, &Report::beforePrint, this, &Tfrmcetakuas::QuickRep1BeforePrint);
}

Report* Tfrmcetakuas::build(const QString& name, const QStringList& marks)
{
    auto* r = new Report(this, name);
    r->setCustomPageSize(QSizeF(215.9, 290));
    r->orientation = QPageLayout::Portrait;
    r->margins = QMarginsF(12.7, 12.7, 12.7, 9.2);
    r->font = ReportFont();

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont bold = base.withBold();
    const ReportFont info = base.withSize(10);
    const ReportFont head = base.withSize(8).withBold();
    const ReportFont cell = base.withSize(9);
    const ReportFont letter = base.withSize(7).withBold();

    // ---- title band (first page)
    ReportBand* t = r->addBand(ReportBand::Title, 27, QStringLiteral("TitleBand1"));
    t->addPicture(QStringLiteral("QRImage1"), QRectF(0, 0, 22, 22), ReportPictures::emblem());
    t->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 1, W, 6), QStringLiteral("DAFTAR KEHADIRAN & NILAI UAS"),
                base.withSize(12).withBold(), Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel2"), QRectF(0, 8, W, 7), QStringLiteral("STMIK KTZ"),
                base.withSize(14).withBold(), Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel3"), QRectF(0, 16, W, 5),
                QStringLiteral("Jl. Cempaka Raya No. 158A Telp. (0200) 512303 Fax. (0200) 512304 Cisarani"), bold,
                Qt::AlignHCenter);
    t->addLine(QStringLiteral("QRShape1"), QPointF(0, 25), QPointF(W, 25), 0.5);

    // ---- columns
    const double wNo = 9, wNim = 20, wNama = 47, wParaf = 22, wNilai = 45, wAngka = 14;
    const double wHuruf = W - wNo - wNim - wNama - wParaf - wNilai - wAngka;
    const double xNim = wNo, xNama = xNim + wNim, xParaf = xNama + wNama, xNilai = xParaf + wParaf,
                 xAngka = xNilai + wNilai, xHuruf = xAngka + wAngka;
    const double wMark = wNilai / marks.size(), wLetter = wHuruf / 6;

    // ---- column header (every page): the course, then two levels of headings
    ReportBand* ch = r->addBand(ReportBand::ColumnHeader, 32, QStringLiteral("ColumnHeaderBand1"));
    int n = 4;
    auto pair = [&](double x, double y, const QString& caption, double capW) {
        ch->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(x, y, capW, 5), caption, info);
        ch->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(x + capW, y, 3, 5), QStringLiteral(":"), info);
        return QRectF(x + capW + 4, y, x == 0 ? 95 : 40, 5);
    };
    const double xr = W - 68;
    ch->addField(QStringLiteral("QRDBText1"), pair(0, 1, QStringLiteral("Kode Matakuliah"), 30),
                 QStringLiteral("Kd_matakuliah"), info);
    ch->addField(QStringLiteral("QRDBText3"), pair(xr, 1, QStringLiteral("Th. Akademik"), 24),
                 QStringLiteral("Thn_akademik"), info);
    ch->addField(QStringLiteral("QRDBText2"), pair(0, 7, QStringLiteral("Mata Kuliah"), 30),
                 QStringLiteral("Nm_matakuliah"), info);
    ch->addField(QStringLiteral("QRDBText4"), pair(xr, 7, QStringLiteral("Semester"), 24), QStringLiteral("Semester"),
                 info);
    ch->addLabel(QStringLiteral("lbnama"), pair(0, 13, QStringLiteral("Nama Dosen"), 30), QString(), info);
    ch->addField(QStringLiteral("QRDBText5"), pair(xr, 13, QStringLiteral("SKS"), 24), QStringLiteral("SKS"), info);
    // A second holder of the lecturer's name, not printed.
    ch->addLabel(QStringLiteral("lbnmdosen"), QRectF(0, 13, 1, 1), QString(), info)->enabled = false;

    const double y1 = 20, h1 = 6;
    BoxedLabel(ch, QStringLiteral("QRLabel20"), QRectF(0, y1, wNo, 2 * h1), QStringLiteral("NO"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel21"), QRectF(xNim, y1, wNim, 2 * h1), QStringLiteral("NPM"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel22"), QRectF(xNama, y1, wNama, 2 * h1), QStringLiteral("NAMA MAHASISWA"),
               head);
    BoxedLabel(ch, QStringLiteral("QRLabel23"), QRectF(xParaf, y1, wParaf, 2 * h1), QStringLiteral("PARAF "), head);
    BoxedLabel(ch, QStringLiteral("QRLabel24"), QRectF(xNilai, y1, wNilai, h1), QStringLiteral("NILAI"), head);
    for (int i = 0; i < marks.size(); ++i)
        BoxedLabel(ch, QStringLiteral("QRLabelNilai%1").arg(i + 1), QRectF(xNilai + i * wMark, y1 + h1, wMark, h1),
                   marks[i], head);
    BoxedLabel(ch, QStringLiteral("QRLabel25"), QRectF(xAngka, y1, wAngka + wHuruf, h1), QStringLiteral("INDEX"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel26"), QRectF(xAngka, y1 + h1, wAngka, h1), QStringLiteral("Angka"), head);
    BoxedLabel(ch, QStringLiteral("QRLabel27"), QRectF(xHuruf, y1 + h1, wHuruf, h1), QStringLiteral("Huruf"), head);

    // A row of empty boxes for the signature, the marks and the number, and
    // the six letters to mark by hand.
    const double rowH = 7;
    auto blankRow = [&](ReportBand* b, double y, const QString& tag, bool withNameCells) {
        if (withNameCells) {
            EmptyBox(b, QStringLiteral("QRShapeNo%1").arg(tag), QRectF(0, y, wNo, rowH));
            EmptyBox(b, QStringLiteral("QRShapeNim%1").arg(tag), QRectF(xNim, y, wNim, rowH));
            EmptyBox(b, QStringLiteral("QRShapeNama%1").arg(tag), QRectF(xNama, y, wNama, rowH));
        }
        EmptyBox(b, QStringLiteral("QRShapeParaf%1").arg(tag), QRectF(xParaf, y, wParaf, rowH));
        for (int i = 0; i < marks.size(); ++i)
            EmptyBox(b, QStringLiteral("QRShapeNilai%1_%2").arg(tag).arg(i),
                     QRectF(xNilai + i * wMark, y, wMark, rowH));
        EmptyBox(b, QStringLiteral("QRShapeAngka%1").arg(tag), QRectF(xAngka, y, wAngka, rowH));
        for (int i = 0; i < 6; ++i)
            BoxedLabel(b, QStringLiteral("QRLabelHuruf%1").arg(Letters[i]),
                       QRectF(xHuruf + i * wLetter, y, wLetter, rowH), QLatin1String(Letters[i]), letter);
    };

    // ---- one row per student
    ReportBand* d = r->addBand(ReportBand::Detail, rowH, QStringLiteral("DetailBand1"));
    ReportElement* no = d->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(0, 0, wNo, rowH),
                                     QString(), cell, Qt::AlignCenter);
    no->frame = Qt::Edges(0xF);
    BoxedField(d, QStringLiteral("QRDBText6"), QRectF(xNim, 0, wNim, rowH), QStringLiteral("NIM"), cell,
               Qt::AlignCenter);
    BoxedField(d, QStringLiteral("QRDBText7"), QRectF(xNama, 0, wNama, rowH), QStringLiteral("Nm_mhs"), cell);
    blankRow(d, 0, QString(), false);

    // ---- summary: five spare rows, the note and the signatures
    ReportBand* s = r->addBand(ReportBand::Summary, 5 * rowH + 62, QStringLiteral("SummaryBand1"));
    for (int row = 0; row < 5; ++row)
        blankRow(s, row * rowH, QStringLiteral("Sisa%1").arg(row), true);
    const double y = 5 * rowH + 3;
    s->addLabel(QStringLiteral("QRLabel30"), QRectF(0, y, 40, 5), QStringLiteral("Catatan :"), info);
    ReportElement* note = s->addLabel(
        QStringLiteral("QRLabel31"), QRectF(0, y + 6, W, 5),
        QStringLiteral("- UAS dilaksanakan hari : .............................tanggal : "
                       "......................................pengawas : "
                       "..................................................paraf : ..........................."),
        base.withSize(8));
    note->wordWrap = true;
    s->addLabel(QStringLiteral("QRLabel32"), QRectF(W - 75, y + 16, 75, 5),
                QStringLiteral("Cisarani, ....................................."), info);
    s->addLabel(QStringLiteral("QRLabel33"), QRectF(0, y + 22, W, 5), QStringLiteral("Mengetahui :"), info,
                Qt::AlignHCenter);
    s->addLabel(QStringLiteral("QRLabel34"), QRectF(0, y + 28, 75, 5), QStringLiteral("Ketua Jurusan,"), info,
                Qt::AlignHCenter);
    s->addLabel(QStringLiteral("QRLabel35"), QRectF(W - 75, y + 28, 75, 5), QStringLiteral("Dosen Yang Bersangkutan,"),
                info, Qt::AlignHCenter);
    s->addLabel(QStringLiteral("QRLabel36"), QRectF(0, y + 48, 75, 5),
                QStringLiteral("(                                 )"), info, Qt::AlignHCenter);
    s->addLabel(QStringLiteral("lbnm"), QRectF(W - 75, y + 48, 75, 5), QString(), info, Qt::AlignHCenter);
    // The name as it stands, kept beside the signature line (not printed).
    s->addLabel(QStringLiteral("lbdosen"), QRectF(W - 75, y + 48, 1, 1), QString(), info)->enabled = false;
    return r;
}

void Tfrmcetakuas::QuickRep1BeforePrint()
{
    auto* r = qobject_cast<Report*>(sender());
    if (!r)
        return;
    static const char* const bound[] = {"QRDBText1", "QRDBText2", "QRDBText3", "QRDBText4",
                                        "QRDBText5", "QRDBText6", "QRDBText7"};
    static const char* const fields[] = {"Kd_matakuliah", "Nm_matakuliah", "Thn_akademik", "Semester",
                                         "SKS",           "NIM",           "Nm_mhs"};
    r->setRows(m_students);
    const QString dosen = m_header.dosen;
    for (ReportBand* b : r->bands())
        for (ReportElement* e : b->elements()) {
            for (int i = 0; i < 7; ++i)
                if (e->objectName() == QLatin1String(bound[i])) {
                    e->dataset = nullptr;   // the list's rows
                    e->field = QLatin1String(fields[i]);
                }
            const QString n = e->objectName();
            if (n == QLatin1String("lbnama") || n == QLatin1String("lbnmdosen") || n == QLatin1String("lbdosen"))
                e->setCaption(dosen);
            else if (n == QLatin1String("lbnm"))
                e->setCaption(QStringLiteral("( ") + dosen + QStringLiteral(" )"));
        }
}
