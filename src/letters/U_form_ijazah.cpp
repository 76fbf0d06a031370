/*
 * Builds the diploma collection form window. It has a student picker whose Cetak Formulir action,
 * also bound to Ctrl+F, previews a one-band checklist for the selected student. The document shows
 * the student's name and number from the record, then a ruled two-row table of graduation and
 * diploma requirements with tick boxes and an initials column, then notes. Element names are
 * numbered by hand from the counter n so that labels and boxes get distinct names. beforePrint
 * binds the two fields to the selected student's row.
 */
#include "U_form_ijazah.h"

#include "ErrorBox.h"
#include "LetterCommon.h"
#include "Report.h"
#include "ReportKit.h"
#include "SelectionPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>

using namespace Letters;

Tfrmsyaratijazah::Tfrmsyaratijazah(QWidget* parent)
    : DiplomaStudentForm("frmsyaratijazah", QStringLiteral("Formulir Pengambilan Ijazah"), parent)
{
    CetakFormulir1 = addStudentPicker(QStringLiteral("Berdasarkan Nama Mahasiswa"), "CetakFormulir1",
                                      QStringLiteral("Cetak Formulir"));
    // The action is also added to the window itself, so Ctrl+F works while the pop-up menu is
    // closed.
    CetakFormulir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(CetakFormulir1);
    connect(CetakFormulir1, &QAction::triggered, this, &Tfrmsyaratijazah::CetakFormulir1Click);
    buildForm();
}

void Tfrmsyaratijazah::CetakFormulir1Click()
{
    Guarded([&] { previewSelected(QuickRep1); });
}

void Tfrmsyaratijazah::buildForm()
{
    const ReportFont f{QStringLiteral("Times New Roman"), 11};
    QuickRep1 = addDocument("QuickRep1", f);
    const double W = QuickRep1->contentWidth();
    ReportBand* b = DetailBand1;

    // The student, from the record.
    ElementNames names;
    // Two record rows spaced 5.5 apart from the top; both end above the double rule at y 12.
    const QList<ReportElement*> student = AddIdentityRows(
        b, IdentityColumns::at(0, 34, 4, W - 38, 4.8, f, f.withBold()), 0, 5.5,
        {IdentityRow::ofField(QStringLiteral("Nama Mahasiswa"), QStringLiteral("QRDBText1"), QStringLiteral("Nm_mhs")),
         IdentityRow::ofField(QStringLiteral("NPM"), QStringLiteral("QRDBText2"), QStringLiteral("NIM"))},
        names);
    QRDBText1 = student[0];
    QRDBText2 = student[1];

    // n is set one below the next label number that names would give, so the ++n in label
    // continues that sequence without repeating a name.
    int n = names.nextLabel() - 1;   // the labels below go on from there
    auto label = [&](double x, double y, double w, const QString& text, const ReportFont& font,
                     Qt::Alignment a = Qt::AlignLeft) {
        return b->addLabel(QStringLiteral("QRLabel%1").arg(++n), QRectF(x, y, w, 4.8), text, font, a);
    };
    b->addLine(QStringLiteral("QRShape1"), QPointF(0, 12), QPointF(W, 12), 0.3);
    b->addLine(QStringLiteral("QRShape2"), QPointF(0, 12.8), QPointF(W, 12.8), 0.3);
    label(0, 15, W, QStringLiteral("B. PERSYARATAN WISUDA DAN PENGAMBILAN IJAZAH"), f.withSize(12).withBold());

    // The ruled table: number, description, initials.
    const double cNo = 12, cParaf = 45, xParaf = W - cParaf, top = 22, headH = 7;
    // The silver fill is exactly the header row's size and is drawn beneath the header cells'
    // texts.
    b->addPicture(QStringLiteral("QRShape3"), QRectF(0, top, W, headH), SilverFill(QSizeF(W, headH)));
    auto headCell = [&](double x, double w, const QString& text) {
        ReportElement* e = b->addLabel(QStringLiteral("QRLabel%1").arg(++n), QRectF(x, top, w, headH), text,
                                       f.withBold(), Qt::AlignCenter);
        // 0xF sets all four edges: TopEdge 1 | LeftEdge 2 | RightEdge 4 | BottomEdge 8.
        e->frame = Qt::Edges(0xF);
    };
    headCell(0, cNo, QStringLiteral("NO."));
    headCell(cNo, xParaf - cNo, QStringLiteral("URAIAN"));
    headCell(xParaf, cParaf, QStringLiteral("PARAF PETUGAS"));
    // Box names come from n at the time of the call, so one row's three boxes are named 10+n to
    // 12+n.
    auto rowBoxes = [&](double y, double h) {
        b->addBox(QStringLiteral("QRShape%1").arg(10 + n), QRectF(0, y, cNo, h));
        b->addBox(QStringLiteral("QRShape%1").arg(11 + n), QRectF(cNo, y, xParaf - cNo, h));
        b->addBox(QStringLiteral("QRShape%1").arg(12 + n), QRectF(xParaf, y, cParaf, h));
    };
    const double lh = 4.6;
    // Row 1 starts under the header at 29 and is 52 high. Its ten text lines of 4.6 plus the gaps
    // end 49.5 below its top.
    const double r1 = top + headH, r1h = 52;
    rowBoxes(r1, r1h);
    label(0, r1 + 1.5, cNo, QStringLiteral("1."), f, Qt::AlignHCenter);
    const double tx = cNo + 9;
    auto tick = [&](double x, double y, double size) {
        // The name uses 40+n, and then n advances, so the next label or tick box takes a new
        // number.
        b->addBox(QStringLiteral("QRShape%1").arg(40 + n++), QRectF(x, y, size, size));
    };
    tick(cNo + 2.5, r1 + 2, 4);
    const QStringList item1 = {QStringLiteral("Menyerahkan CD TA yang berisi Program, Makalah dan Ringkasan"),
                               QStringLiteral("Study Kasus (Format Jurnal) yang telah diberi label NIM, Nama dan"),
                               QStringLiteral("Judul.")};
    double y = r1 + 1.5;
    for (const QString& s : item1) {
        label(tx, y, xParaf - tx - 1, s, f);
        y += lh;
    }
    // A 2-unit gap before the second item, whose tick box sits 0.5 below its first line.
    y += 2;
    tick(cNo + 2.5, y + 0.5, 4);
    const QStringList item2 = {QStringLiteral("Mengumpulkan Hard Cover Tugas Akhir"),
                               QStringLiteral("sebanyak 4 (empat) rangkap, dengan warna Biru :"),
                               QStringLiteral("2 buah untuk perpustakaan,"),
                               QStringLiteral("1 buah untuk jurusan"),
                               QStringLiteral("1 buah untuk dokumentasi penulis"),
                               QStringLiteral("yang telah disahkan oleh :"),
                               QStringLiteral("TIM Penguji, Pembimbing dan Ketua Jurusan.")};
    for (const QString& s : item2) {
        label(tx, y, xParaf - tx - 1, s, f);
        y += lh;
    }
    // The date line sits at the top of the initials column, and the office name sits 6 above the
    // row's bottom. Row 2 repeats this layout.
    label(xParaf + 1, r1 + 1.5, cParaf - 2, QStringLiteral("Tgl. ....../....../..........."), f);
    label(xParaf, r1 + r1h - 6, cParaf, QStringLiteral("BAAK"), f.withBold(), Qt::AlignHCenter);

    // Row 2 starts at 29 + 52 = 81 and is 20 high, ending at 101.
    const double r2 = r1 + r1h, r2h = 20;
    rowBoxes(r2, r2h);
    label(0, r2 + 1.5, cNo, QStringLiteral("2."), f, Qt::AlignHCenter);
    label(cNo + 2, r2 + 1.5, xParaf - cNo - 3,
          QStringLiteral("Menunjukkan Bukti tidak ada tunggakan keuangan dan administrasi"), f);
    label(cNo + 2, r2 + 1.5 + lh, 40, QStringLiteral("lainnya :"), f);
    // Two smaller tick boxes on one line, one for each fee, 70 units apart.
    tick(cNo + 6, r2 + 12, 3.5);
    label(cNo + 11, r2 + 11.5, 60, QStringLiteral("Biaya Ijazah dan Transkrip"), f);
    tick(cNo + 76, r2 + 12, 3.5);
    label(cNo + 81, r2 + 11.5, 40, QStringLiteral("Biaya Wisuda"), f);
    label(xParaf + 1, r2 + 1.5, cParaf - 2, QStringLiteral("Tgl. ....../....../..........."), f);
    label(xParaf, r2 + r2h - 6, cParaf, QStringLiteral("BAKU"), f.withBold(), Qt::AlignHCenter);

    // The notes start 2 below the table, at 103.
    const double k = r2 + r2h + 2;
    label(0, k, 40, QStringLiteral("Keterangan :"), f.withItalic());
    const ReportFont note = f.withSize(10);
    label(0, k + 5, W,
          QStringLiteral("- Kepada Petugas pada saat memberikan paraf diharuskan menuliskan tanggak, bulan dan tahun."),
          note);
    // The second note is 9 high and word-wrapped, so it can take two lines.
    ReportElement* last = b->addLabel(
        QStringLiteral("QRLabel%1").arg(++n), QRectF(0, k + 10, W, 9),
        QStringLiteral("- Bagi Mahasiswa yang akan menjilid Draft Tugas Akhir dan Study Kasus diharuskan konfirmasi ke "
                       "koordinator TA dan SK. "),
        note);
    last->wordWrap = true;

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmsyaratijazah::QuickRep1BeforePrint);
}

// m_student comes from DiplomaStudentForm; the two identity fields read its Nm_mhs and NIM.
void Tfrmsyaratijazah::QuickRep1BeforePrint()
{
    QuickRep1->setRows(m_student);
    BindToRows({{QRDBText1, "Nm_mhs"}, {QRDBText2, "NIM"}});   // the student's row
}
