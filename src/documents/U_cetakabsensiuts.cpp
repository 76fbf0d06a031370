/*
 * Builds one A4 template for a midterm attendance-and-mark list and fills its header captions and
 * student rows at print time. The constructor lays out a letterhead page header and a column
 * header holding the course identity and six column headings. It then adds a detail band per
 * student and a summary with blank rows, a note and signature blocks. setList stores the course
 * header and the students. The before-print slot hands the rows to the report, binds the two data
 * fields and copies the header strings into the identity labels, so setList must come before
 * printing.
 */
#include "U_cetakabsensiuts.h"

#include "ListsShared.h"
#include "Report.h"
#include "ReportKit.h"

using namespace Lists;

Tfrmcetakabsensiuts::Tfrmcetakabsensiuts(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmcetakabsensiuts"));
    setAttribute(Qt::WA_DontShowOnScreen);
    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::of(QPageSize::A4));
    Report* r = QuickRep1;

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont info = base.withSize(10);
    const ReportFont head = base.withSize(9).withBold();
    const ReportFont cell = base.withSize(9);

    // ---- page header (every page), a rule beneath
    ReportBand* ph = r->addBand(ReportBand::PageHeader, 28, QStringLiteral("PageHeaderBand1"));
    ElementNames heading;
    AddLetterhead(ph, Letterhead::examList(QStringLiteral("DAFTAR KEHADIRAN & NILAI UTS")), heading);

    // ---- column header (every page): the course, then the headings
    ReportBand* ch = r->addBand(ReportBand::ColumnHeader, 30, QStringLiteral("ColumnHeaderBand1"));
    ElementNames names(4);
    const IdentityColumns left = IdentityColumns::at(0, 30, 4, 90, 5, info, info);
    const IdentityColumns right = IdentityColumns::at(W - 68, 24, 4, 40, 5, info, info);
    // Each call adds a caption and an empty value label at row y and returns the value label,
    // which the before-print slot later fills from the header.
    auto pair = [&](const IdentityColumns& cols, double y, const QString& caption, const char* name) {
        return AddIdentityRow(ch, cols, y, IdentityRow::ofLabel(caption, QLatin1String(name)), names);
    };
    labelkode = pair(left, 1, QStringLiteral("Kode Matakuliah"), "labelkode");
    labeltahunakademik = pair(right, 1, QStringLiteral("Th. Akademik"), "labeltahunakademik");
    labelmatakuliah = pair(left, 7, QStringLiteral("Mata Kuliah"), "labelmatakuliah");
    labelsemester = pair(right, 7, QStringLiteral("Semester"), "labelsemester");
    labelnamadosen = pair(left, 13, QStringLiteral("Nama Dosen"), "labelnamadosen");
    labelsks = pair(right, 13, QStringLiteral("SKS"), "labelsks");

    // The last column takes the rest of the width. The first five widths sum to 154, so the
    // offsets come out as 0, 10, 34, 96, 132 and 154 and the remarks column ends exactly at W.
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
    Framed(d->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(xs[0], 0, widths[0], 7),
                        QString(), cell, Qt::AlignCenter));
    QRDBText1 = BoxedField(d, QStringLiteral("QRDBText1"), QRectF(xs[1], 0, widths[1], 7), QStringLiteral("NIM"), cell,
                           Qt::AlignCenter);
    QRDBText2 = BoxedField(d, QStringLiteral("QRDBText2"), QRectF(xs[2], 0, widths[2], 7),
                           QStringLiteral("Nm_mahasiswa"), cell);
    // The signature, mark and remarks cells (columns 3 to 5) stay empty for handwriting.
    for (int i = 3; i < 6; ++i)
        EmptyBox(d, QStringLiteral("QRShape%1").arg(i), QRectF(xs[i], 0, widths[i], 7));

    // ---- summary: three spare rows, the note and the signatures
    ReportBand* s = r->addBand(ReportBand::Summary, 80, QStringLiteral("SummaryBand1"));
    // The three blank rows sit at y 0, 7 and 14 with the same column offsets and widths, so they
    // line up under the student rows.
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
    // Lets the long dotted note break over more than one line.
    note->wordWrap = true;
    ElementNames signers(32);
    // The signature lines run top to bottom: the place line at y 40 on the right, "Mengetahui"
    // centred at 46, then the two titled blocks at 52 with their parentheses at 72.
    AddSignature(s,
                 {W - 75,
                  75,
                  5,
                  Qt::AlignLeft,
                  {{40, QStringLiteral("Cisarani,...................................."), {}, info}}},
                 signers);
    AddSignature(s, {0, W, 5, Qt::AlignHCenter, {{46, QStringLiteral("Mengetahui"), {}, info}}}, signers);
    const QString parens = QStringLiteral("(                                                   )");
    AddSignatures(
        s,
        {{0, 75, 5, Qt::AlignHCenter, {{52, QStringLiteral("Ketua Jurusan,"), {}, info}, {72, parens, {}, info}}},
         {W - 75,
          75,
          5,
          Qt::AlignHCenter,
          {{52, QStringLiteral("Dosen yang bersangkutan"), {}, info}, {72, parens, {}, info}}}},
        signers);
    // This label sits at y 72 inside the right-hand block, so the lecturer's name prints over the
    // parentheses of "Dosen yang bersangkutan".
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
    // Rows are set before binding so the fields bind to the current student list. The header
    // captions are reassigned from m_header on every print, so each print uses whatever setList
    // stored last.
    QuickRep1->setRows(m_students);
    BindToRows({{QRDBText1, "NIM"}, {QRDBText2, "Nm_mahasiswa"}});
    labelkode->setCaption(m_header.kode);
    labelmatakuliah->setCaption(m_header.matakuliah);
    labelnamadosen->setCaption(m_header.dosen);
    labelnamadosen2->setCaption(m_header.dosen);
    labelsemester->setCaption(m_header.semester);
    labelsks->setCaption(m_header.sks);
    labeltahunakademik->setCaption(m_header.tahun);
}
