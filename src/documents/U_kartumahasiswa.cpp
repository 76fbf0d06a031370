/*
 * Builds the student exam card, shared by the regular card window here and the short-semester
 * window. BuildExamCard lays out the card on an A4 page: the student in the title band, course
 * headings, one framed row per course and a summary with the credit total, notes, a drawn
 * signature and the signer. It returns the data-bound elements in card.fields and the total label,
 * so BindExamCard can later point all fields at one dataset and the windows can set the total.
 * Tfrmkartumahasiswa owns a regular card and fills it in QuickRep1BeforePrint from m_data.
 */
#include "U_kartumahasiswa.h"

#include "Connection.h"
#include "Dataset.h"
#include "ListsShared.h"
#include "Report.h"
#include "ReportKit.h"

#include <QPainter>
#include <QPainterPath>

using namespace Lists;

QImage SignaturePicture()
{
    // Drawn once on first use and returned by value after that.
    static const QImage drawn = [] {
        QImage img(360, 140, QImage::Format_ARGB32_Premultiplied);
        // A transparent background lets the stroke print over the summary without a white block.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 30, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // One continuous pen stroke of five cubic curves, from 30 to 335 across, followed by a
        // separate line under it.
        QPainterPath path(QPointF(30, 95));
        path.cubicTo(60, 10, 90, 10, 95, 80);
        path.cubicTo(100, 120, 130, 40, 150, 60);
        path.cubicTo(170, 85, 185, 30, 210, 55);
        path.cubicTo(235, 80, 250, 40, 275, 60);
        path.cubicTo(295, 75, 310, 50, 335, 45);
        p.drawPath(path);
        p.drawLine(QPointF(60, 115), QPointF(300, 105));
        p.end();
        return img;
    }();
    return drawn;
}

ExamCardLayout BuildExamCard(Report* r, Dataset* ds, bool shortSemester)
{
    PageSetup::of(QPageSize::A4).applyTo(r);
    r->dataset = ds;
    ExamCardLayout card;

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont info = base.withSize(10);
    const ReportFont head = base.withSize(8).withBold();
    const ReportFont cell = base.withSize(9);

    // ---- title band: the student, once
    ReportBand* t = r->addBand(ReportBand::Title, 30, QStringLiteral("TitleBand1"));
    // The four bands frame only their outer edges: title top and sides, the middle bands the
    // sides, the summary bottom and sides, so the whole card prints inside one outline.
    t->frame = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge;
    ReportFont times = base.withSize(14).withBold();
    times.family = QStringLiteral("Times New Roman");
    t->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 4, W, 7), QStringLiteral("KARTU TANDA PESERTA UJIAN"), times,
                Qt::AlignHCenter);
    ElementNames names(2);
    const IdentityColumns left = IdentityColumns::at(4, 20, 4, 70, 5, info, info);
    const IdentityColumns right = IdentityColumns::at(W / 2 + 12, 20, 4, 70, 5, info, info);
    // Only data-bound rows are added to card.fields, so BindExamCard reaches each of them.
    card.fields << AddIdentityRow(
        t, left, 15,
        IdentityRow::ofField(QStringLiteral("Nama"), QStringLiteral("QRDBText1"), QStringLiteral("Nm_mhs")), names);
    card.fields << AddIdentityRow(
        t, left, 21, IdentityRow::ofField(QStringLiteral("NIM"), QStringLiteral("QRDBText2"), QStringLiteral("NIM")),
        names);
    card.fields << AddIdentityRow(
        t, right, 15,
        IdentityRow::ofField(QStringLiteral("Jurusan"), QStringLiteral("QRDBText3"), QStringLiteral("Jurusan")), names);
    // The short-semester card prints a fixed semester caption, which is not a field and so stays
    // out of card.fields.
    if (shortSemester)
        AddIdentityRow(
            t, right, 21,
            IdentityRow::ofLabel(QStringLiteral("Semester"), QStringLiteral("QRLabel10"), QStringLiteral("SP WAJIB")),
            names);
    else
        card.fields << AddIdentityRow(
            t, right, 21,
            IdentityRow::ofField(QStringLiteral("Semester"), QStringLiteral("QRDBText4"), QStringLiteral("Semester")),
            names);

    // ---- columns
    const double x0 = 4;
    // The first four columns take 136 mm; the last takes the rest less 8, so starting at x0 = 4
    // the table ends 4 mm before the right edge.
    const double widths[] = {26, 68, 12, 30, W - 8 - 136};
    double xs[5];
    xs[0] = x0;
    // Each column starts where the previous one ends: 4, 30, 98, 110 and 140.
    for (int i = 1; i < 5; ++i)
        xs[i] = xs[i - 1] + widths[i - 1];

    // ---- headings of the course rows
    ReportBand* ch = r->addBand(ReportBand::ColumnHeader, 10, QStringLiteral("ColumnHeaderBand1"));
    ch->frame = Qt::LeftEdge | Qt::RightEdge;
    const char* const heads[] = {"Kode Matakuliah", "Nama Matakuliah", "SKS", "Tanggal Ujian",
                                 "Paraf Pengawas UTS/UAS"};
    for (int i = 0; i < 5; ++i)
        BoxedLabel(ch, QStringLiteral("QRLabel%1").arg(20 + i), QRectF(xs[i], 2, widths[i], 8), QLatin1String(heads[i]),
                   head);

    // ---- one row per course, once each
    ReportBand* d = r->addBand(ReportBand::Detail, 7, QStringLiteral("QRSubDetail1"));
    d->frame = Qt::LeftEdge | Qt::RightEdge;
    card.fields << BoxedField(d, QStringLiteral("QRDBText5"), QRectF(xs[0], 0, widths[0], 7),
                              QStringLiteral("Kd_matakuliah"), cell, Qt::AlignCenter);
    card.fields << BoxedField(d, QStringLiteral("QRDBText6"), QRectF(xs[1], 0, widths[1], 7),
                              QStringLiteral("Nm_matakuliah"), cell);
    card.fields << BoxedField(d, QStringLiteral("QRDBText7"), QRectF(xs[2], 0, widths[2], 7), QStringLiteral("SKS"),
                              cell, Qt::AlignCenter);
    // The exam date and invigilator cells are printed empty, to be filled in by hand.
    EmptyBox(d, QStringLiteral("QRShape1"), QRectF(xs[3], 0, widths[3], 7));
    EmptyBox(d, QStringLiteral("QRShape2"), QRectF(xs[4], 0, widths[4], 7));

    // ---- summary: total credits, the notes and the signature
    ReportBand* s = r->addBand(ReportBand::Summary, 62, QStringLiteral("SummaryBand1"));
    s->frame = Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    // The caption is right-aligned under the course-name column so it ends beside the total in the
    // credits column.
    s->addLabel(QStringLiteral("QRLabel30"), QRectF(xs[1], 2, widths[1] - 2, 6), QStringLiteral("Total SKS :"),
                info.withBold(), Qt::AlignRight | Qt::AlignVCenter);
    card.lbsks = s->addLabel(QStringLiteral("lbsks"), QRectF(xs[2], 2, widths[2], 6), QString(), info.withBold(),
                             Qt::AlignCenter);
    s->addLabel(QStringLiteral("QRLabel31"), QRectF(x0, 14, 30, 5), QStringLiteral("Perhatian  :"), info);
    s->addLabel(QStringLiteral("QRLabel32"), QRectF(x0, 20, 100, 5),
                QStringLiteral("-  Kartu ini harus dibawa pada saat mengikuti ujian"), base.withSize(9));
    s->addLabel(QStringLiteral("QRLabel33"), QRectF(x0, 25, 100, 5),
                QStringLiteral("-  Bila kartu ketinggalan/hilang harap menghubungi BAAK"), base.withSize(9));
    // The signature of the deputy chair: the office, the signature, the name and the staff number.
    const double xs2 = W - 74, ws = 70;
    Signature office{xs2, ws, 5, Qt::AlignHCenter, {}};
    if (shortSemester)
        office.lines = {{12, QStringLiteral("Wakil Ketua"), QStringLiteral("QRLabel34"), info}};
    else
        office.lines = {{12, QStringLiteral("Wakil Ketua I"), QStringLiteral("QRLabel34"), info},
                        {17, QStringLiteral("Bidang Akademik & Kemahasiswaan"), QStringLiteral("QRLabel35"), info}};
    AddSignature(s, office, names);
    // The picture starts where the office lines end: at 17 after one line at 12, or at 22 after
    // the second line at 17.
    const double y = shortSemester ? 17 : 22;
    s->addPicture(QStringLiteral("QRImage1"), QRectF(xs2 + 15, y, 40, 16), SignaturePicture());
    // The name goes 17 mm below the picture's top, just under its 16 mm height.
    Signature signer{xs2,
                     ws,
                     5,
                     Qt::AlignHCenter,
                     {{y + 17, QStringLiteral("Hendra Wiguna Saputra, MT."), QStringLiteral("QRLabel36"),
                       info.withBold().withUnderline()}}};
    // Only the regular card adds the staff-number line, 5 mm under the name.
    if (!shortSemester)
        signer.lines << SignatureLine{y + 22, QStringLiteral("NIK. 120477105016"), QStringLiteral("QRLabel37"), info};
    AddSignature(s, signer, names);
    return card;
}

void BindExamCard(const ExamCardLayout& card, Dataset* ds)
{
    // Only the collected fields are repointed; lbsks and the fixed labels keep their captions.
    for (ReportElement* e : card.fields)
        e->dataset = ds;
}

Tfrmkartumahasiswa::Tfrmkartumahasiswa(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmkartumahasiswa"));
    // The window is never put on screen; it only owns the report.
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    m_card = BuildExamCard(QuickRep1, nullptr, false);
    lbsks = m_card.lbsks;
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmkartumahasiswa::QuickRep1BeforePrint);
}

void Tfrmkartumahasiswa::QuickRep1BeforePrint()
{
    // Rows are set before printing so the card shows the last stored m_data.
    QuickRep1->setRows(m_data.rows);
    BindExamCard(m_card, nullptr);   // the fields read the card's rows
    lbsks->setCaption(m_data.sks);
}
