/*
 * Builds the printable student list: a title band with the letterhead, title and intake, then a
 * five-column table with one student per row, then a summary with the count and the print time.
 * The widget is never shown on screen. The owning window hands over the rows through setStudents
 * and previews QuickRep1, whose beforePrint copies the rows, the title and the intake into the
 * template.
 */
#include "U_printmahasiswa.h"

#include "ListsShared.h"
#include "Report.h"
#include "ReportKit.h"

using namespace Lists;

Tfrmprintmahasiswa::Tfrmprintmahasiswa(QWidget* owner, const QString& title, const QString& angkatan)
    : QWidget(owner, Qt::Window), m_title(title), m_angkatan(angkatan)
{
    setObjectName(QStringLiteral("frmprintmahasiswa"));
    // The widget only hosts the report and is never drawn on screen.
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::custom(215, 290).printedWhenEmpty());
    Report* r = QuickRep1;

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont bold = base.withBold();
    const ReportFont head = base.withSize(10).withBold();
    const ReportFont cell = base.withSize(10);

    // ---- title band: the letterhead, the title and the intake
    ReportBand* t = r->addBand(ReportBand::Title, 50, QStringLiteral("TitleBand1"));
    Letterhead letterhead = Letterhead::foundation();
    letterhead.emblem = QRectF(0, 0, 26, 26);
    // Indexing lines[4] requires the foundation letterhead to have at least five lines; only that
    // line's font is changed, to 9 pt.
    letterhead.lines[4].font = base.withSize(9);
    ElementNames names;
    AddLetterhead(t, letterhead, names);
    lbtitle = t->addLabel(QStringLiteral("lbtitle"), QRectF(0, 33, W, 6), QStringLiteral("DATA MAHASISWA"),
                          base.withSize(11).withBold(), Qt::AlignHCenter);
    t->addLabel(QStringLiteral("QRLabel6"), QRectF(0, 41, 35, 5), QStringLiteral("Tahun Angkatan :"), bold);
    lbangkatan = t->addLabel(QStringLiteral("lbangkatan"), QRectF(36, 41, 40, 5), QString(), bold);

    // ---- columns
    const double widths[] = {12, 30, 0, 30, 30};
    // The name column takes whatever the four fixed columns (12 + 30 + 30 + 30 = 102 mm) leave, so
    // the table always spans the content width.
    const double wNama = W - 12 - 30 - 30 - 30;
    // Each x is the sum of the widths before it; the last column starts at 72 + wNama and ends at
    // 102 + wNama, which is W.
    const double xs[] = {0, 12, 42, 42 + wNama, 72 + wNama};
    const double ws[] = {widths[0], widths[1], wNama, widths[3], widths[4]};

    ReportBand* ch = r->addBand(ReportBand::ColumnHeader, 8, QStringLiteral("ColumnHeaderBand1"));
    const char* const heads[] = {"No", "NIM", "Nama", "Status", "Jenis Kelamin"};
    for (int i = 0; i < 5; ++i)
        BoxedLabel(ch, QStringLiteral("QRLabel%1").arg(10 + i), QRectF(xs[i], 0, ws[i], 8), QLatin1String(heads[i]),
                   head);

    ReportBand* d = r->addBand(ReportBand::Detail, 6, QStringLiteral("DetailBand1"));
    Framed(d->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(xs[0], 0, ws[0], 6), QString(),
                        cell, Qt::AlignCenter));
    // The four data cells are collected in m_fields so that QuickRep1BeforePrint can clear their
    // dataset before each print.
    m_fields << BoxedField(d, QStringLiteral("QRDBText1"), QRectF(xs[1], 0, ws[1], 6), QStringLiteral("NIM"), cell,
                           Qt::AlignCenter);
    m_fields << BoxedField(d, QStringLiteral("QRDBText2"), QRectF(xs[2], 0, ws[2], 6), QStringLiteral("Nama"), cell);
    m_fields << BoxedField(d, QStringLiteral("QRDBText3"), QRectF(xs[3], 0, ws[3], 6), QStringLiteral("Status"), cell,
                           Qt::AlignCenter);
    m_fields << BoxedField(d, QStringLiteral("QRDBText4"), QRectF(xs[4], 0, ws[4], 6), QStringLiteral("Jenis_kelamin"),
                           cell, Qt::AlignCenter);

    ReportBand* s = r->addBand(ReportBand::Summary, 20, QStringLiteral("SummaryBand1"));
    const ReportFont italic = base.withItalic();
    s->addLabel(QStringLiteral("QRLabel20"), QRectF(0, 3, 40, 5), QStringLiteral("Jumlah Mahasiswa"), italic);
    s->addLabel(QStringLiteral("QRLabel21"), QRectF(40, 3, 3, 5), QStringLiteral(":"), italic);
    lbjumlah = s->addLabel(QStringLiteral("lbjumlah"), QRectF(44, 3, 30, 5), QString(), italic);
    s->addLabel(QStringLiteral("QRLabel22"), QRectF(W - 80, 3, 80, 5), QStringLiteral("STMIK KTZ"), italic,
                Qt::AlignRight);
    s->addLabel(QStringLiteral("QRLabel23"), QRectF(W - 80, 9, 45, 5), QStringLiteral("Dicetak Tanggal / Jam :"),
                italic);
    s->addSystem(ReportElement::PrintDate, QStringLiteral("QRSysData2"), QRectF(W - 35, 9, 35, 5),
                 QStringLiteral("dd/MM/yyyy HH:mm"), italic, Qt::AlignRight);

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmprintmahasiswa::QuickRep1BeforePrint);
}

void Tfrmprintmahasiswa::QuickRep1BeforePrint()
{
    // Runs at every print, so the rows given through setStudents after construction are the ones
    // printed.
    QuickRep1->setRows(m_students);
    for (ReportElement* e : m_fields)
        e->dataset = nullptr;   // the students' rows
    // An empty title falls back to the default heading, the same text the label was built with.
    lbtitle->setCaption(m_title.isEmpty() ? QStringLiteral("DATA MAHASISWA") : m_title);
    lbangkatan->setCaption(m_angkatan);
    lbjumlah->setCaption(QString::number(m_students.size()));   // the number of rows printed
}
