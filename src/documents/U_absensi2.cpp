/*
 * Builds five attendance-list templates on landscape Legal pages. They differ in the number of
 * meeting columns, in whether a remarks column exists, in whether the short-semester heading line
 * is shown and in whether the semester prints from the data. The constructor calls build once per
 * template and connects every one to the same before-print slot, and report maps a number to a
 * template. Before printing, that slot hands the rows stored by setStudents to whichever report is
 * printing and binds its named data fields to row columns. setStudents therefore has to be called
 * before the report prints.
 */
#include "U_absensi2.h"

#include "ListsShared.h"
#include "Report.h"
#include "ReportKit.h"
#include "ReportPictures.h"

using namespace Lists;

Tfrmabsen::Tfrmabsen(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmabsen"));
    setAttribute(Qt::WA_DontShowOnScreen);
    // QuickRep1, 4 and 5 get 16 meetings with a remarks column. QuickRep2 and 3 get 10 meetings,
    // the short-semester line and no remarks, and only QuickRep3 leaves the semester as a bare
    // caption.
    QuickRep1 = build(QStringLiteral("QuickRep1"), 16, true, false, true);
    QuickRep2 = build(QStringLiteral("QuickRep2"), 10, false, true, true);
    QuickRep3 = build(QStringLiteral("QuickRep3"), 10, false, true, false);
    QuickRep4 = build(QStringLiteral("QuickRep4"), 16, true, false, true);
    QuickRep5 = build(QStringLiteral("QuickRep5"), 16, true, false, true);
    // One slot serves all five templates, so it cannot hold per-report state and must work out
    // from its caller which report is printing.
    for (Report* r : {QuickRep1, QuickRep2, QuickRep3, QuickRep4, QuickRep5})
        connect(r, &Report::beforePrint, this, &Tfrmabsen::QuickRep1BeforePrint);
}

Report* Tfrmabsen::report(int number) const
{
    // Any number other than 2 to 5, including 0, 1 and negatives, falls back to QuickRep1.
    switch (number) {
    case 2:
        return QuickRep2;
    case 3:
        return QuickRep3;
    case 4:
        return QuickRep4;
    case 5:
        return QuickRep5;
    default:
        return QuickRep1;
    }
}

Report* Tfrmabsen::build(const QString& name, int meetings, bool keterangan, bool shortSemester, bool semesterShown)
{
    Report* r =
        NewReport(this, name, PageSetup::of(QPageSize::Legal, QPageLayout::Landscape).withMargins(10, 35, 10, 10));

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont big = base.withSize(14).withBold();
    const ReportFont mid = base.withSize(12).withBold();
    const ReportFont info = base.withSize(10);
    const ReportFont head = base.withSize(9).withBold();
    const ReportFont cell = base.withSize(9);

    // ---- title band (first page)
    const double shift = shortSemester ? 7 : 0;
    // Short-semester templates print a second heading line at y 7, so the band grows from 48 to 55
    // and every later title line moves down by the same 7.
    ReportBand* title = r->addBand(ReportBand::Title, 48 + shift, QStringLiteral("TitleBand1"));
    title->addPicture(QStringLiteral("QRImage1"), QRectF(0, 0, 20, 20), ReportPictures::emblem());
    title->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, W, 7), QStringLiteral("ABSENSI KEHADIRAN MAHASISWA"), big,
                    Qt::AlignHCenter);
    if (shortSemester)
        title->addLabel(QStringLiteral("QRLabel2"), QRectF(0, 7, W, 7), QStringLiteral("SEMESTER PENDEK WAJIB"), big,
                        Qt::AlignHCenter);
    title->addLabel(QStringLiteral("QRLabel3"), QRectF(W / 2 - 60, 8 + shift, 40, 6), QStringLiteral("Program Studi :"),
                    mid, Qt::AlignRight);
    title->addField(QStringLiteral("QRDBText5"), QRectF(W / 2 - 18, 8 + shift, 90, 6), QStringLiteral("Jurusan"), mid);
    title->addLabel(QStringLiteral("QRLabel4"), QRectF(0, 15 + shift, W, 6), QStringLiteral("STMIK KTZ CISARANI"), mid,
                    Qt::AlignHCenter);

    ElementNames names(5);
    const IdentityColumns left = IdentityColumns::at(0, 25, 4, 120, 5, info, info);
    const IdentityColumns right = IdentityColumns::at(W - 95, 27, 4, 60, 5, info, info);
    const double y0 = 26 + shift;
    // The "Waktu" and "Tingkat" rows are captions only, with no data field behind them, so they
    // print blank beside the caption.
    AddIdentityRows(
        title, left, y0, 6,
        {IdentityRow::ofField(QStringLiteral("Mata Kuliah"), QStringLiteral("QRDBText3"),
                              QStringLiteral("Nm_matakuliah")),
         IdentityRow::ofField(QStringLiteral("Nama Dosen"), QStringLiteral("QRDBText4"), QStringLiteral("Nm_dosen")),
         IdentityRow::captionOnly(QStringLiteral("Waktu"))},
        names);
    // When semesterShown is false (QuickRep3) the semester is a caption only, so no element named
    // QRDBText6 is created on that template.
    AddIdentityRows(title, right, y0, 6,
                    {IdentityRow::captionOnly(QStringLiteral("Tingkat")),
                     semesterShown ? IdentityRow::ofField(QStringLiteral("Semester"), QStringLiteral("QRDBText6"),
                                                          QStringLiteral("Semester"))
                                   : IdentityRow::captionOnly(QStringLiteral("Semester")),
                     IdentityRow::ofField(QStringLiteral("Th. Akademik"), QStringLiteral("QRDBText7"),
                                          QStringLiteral("Thn_akademik"))},
                    names);

    // ---- columns: No., NPM, name, meetings, remarks
    const double wNo = 10, wNim = 24, wNama = 72;
    const double wKet = keterangan ? 38 : 0;
    // Meeting columns share what is left of the content width after the fixed columns. Example
    // with W = 335: 16 meetings with remarks give (335 - 10 - 24 - 72 - 38) / 16 = 11.9375 each,
    // and 10 meetings without remarks give (335 - 106) / 10 = 22.9.
    const double wMeet = (W - wNo - wNim - wNama - wKet) / meetings;
    // xKet starts where the last meeting column ends, so with remarks the columns fill exactly W.
    // Without remarks wKet is 0 and xKet is never drawn.
    const double xNim = wNo, xNama = xNim + wNim, xMeet = xNama + wNama, xKet = xMeet + meetings * wMeet;

    // ---- column headings (every page)
    ReportBand* heads = r->addBand(ReportBand::ColumnHeader, 20, QStringLiteral("ColumnHeaderBand1"));
    // The heading band is 20 high. The meeting caption takes y 0 to 6, the meeting numbers 6 to 12
    // and the empty date boxes 12 to 20, matching the name heading split into 12 and 8.
    BoxedLabel(heads, QStringLiteral("QRLabel20"), QRectF(0, 0, wNo, 20), QStringLiteral("No."), head);
    BoxedLabel(heads, QStringLiteral("QRLabel21"), QRectF(xNim, 0, wNim, 20), QStringLiteral("NPM"), head);
    BoxedLabel(heads, QStringLiteral("QRLabel22"), QRectF(xNama, 0, wNama, 12), QStringLiteral("Nama Mahasiswa"), head);
    BoxedLabel(heads, QStringLiteral("QRLabel23"), QRectF(xNama, 12, wNama, 8), QStringLiteral("Tanggal / bulan --->"),
               cell);
    BoxedLabel(heads, QStringLiteral("QRLabel24"), QRectF(xMeet, 0, meetings * wMeet, 6),
               QStringLiteral("Perkuliahan ke :"), head);
    for (int i = 0; i < meetings; ++i) {
        BoxedLabel(heads, QStringLiteral("QRLabelKe%1").arg(i + 1), QRectF(xMeet + i * wMeet, 6, wMeet, 6),
                   QString::number(i + 1), head);
        EmptyBox(heads, QStringLiteral("QRShapeTgl%1").arg(i + 1), QRectF(xMeet + i * wMeet, 12, wMeet, 8));
    }
    if (keterangan)
        BoxedLabel(heads, QStringLiteral("QRLabel25"), QRectF(xKet, 0, wKet, 20), QStringLiteral("Keterangan"), head);

    // ---- one row per student
    ReportBand* detail = r->addBand(ReportBand::Detail, 6, QStringLiteral("DetailBand1"));
    // The row number comes from the report itself rather than from a data column, so it counts the
    // printed rows.
    Framed(detail->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(0, 0, wNo, 6), QString(),
                             cell, Qt::AlignCenter));
    BoxedField(detail, QStringLiteral("QRDBText1"), QRectF(xNim, 0, wNim, 6), QStringLiteral("NIM"), cell,
               Qt::AlignCenter);
    BoxedField(detail, QStringLiteral("QRDBText2"), QRectF(xNama, 0, wNama, 6), QStringLiteral("Nm_mhs"), cell);
    // Attendance cells are empty frames to be marked by hand, one per meeting, placed at the same
    // x and width as the heading boxes above them.
    for (int i = 0; i < meetings; ++i)
        EmptyBox(detail, QStringLiteral("QRShapeHadir%1").arg(i + 1), QRectF(xMeet + i * wMeet, 0, wMeet, 6));
    if (keterangan)
        EmptyBox(detail, QStringLiteral("QRShapeKet"), QRectF(xKet, 0, wKet, 6));
    return r;
}

void Tfrmabsen::QuickRep1BeforePrint()
{
    // qobject_cast gives null when the slot is not run by a Report's signal, for example when it
    // is called directly, and then nothing is bound.
    auto* r = qobject_cast<Report*>(sender());
    if (!r)
        return;
    r->setRows(m_students);
    // Fields are looked up by element name because build keeps no pointers to them. The same name
    // list is used for all five templates.
    BindNamedToRows(r,
                    {{"QRDBText1", "NIM"},
                     {"QRDBText2", "Nm_mhs"},
                     {"QRDBText3", "Nm_matakuliah"},
                     {"QRDBText4", "Nm_dosen"},
                     {"QRDBText5", "Jurusan"},
                     {"QRDBText6", "Semester"},
                     {"QRDBText7", "Thn_akademik"}});
}
