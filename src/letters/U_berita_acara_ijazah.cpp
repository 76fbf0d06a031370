/*
 * Builds the window for the diploma and transcript hand-over record. It has two programme boxes on
 * the selection panel, a student picker whose pop-up action prints, and a one-band report
 * document. The programme boxes act as a pair: ticking one clears the other. Printing first
 * records which programme is ticked and then previews the document. The document's beforePrint
 * handler binds the selected student's row to the name and number fields, and sets the programme
 * heading from the recorded choice.
 */
#include "U_berita_acara_ijazah.h"

#include "ErrorBox.h"
#include "Report.h"
#include "ReportKit.h"
#include "SelectionPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>


Tfrmberitaacaraijazah::Tfrmberitaacaraijazah(QWidget* parent)
    : DiplomaStudentForm("frmberitaacaraijazah", QStringLiteral("Berita Acara Pengambilan Ijazah"), parent)
{
    ckmi = panel().check("ckmi", QStringLiteral("Manajemen Informatika"));
    ckti = panel().check("ckti", QStringLiteral("Teknik Informatika"));
    // Both boxes share one labelled row. With neither box ticked, the print takes
    // m_diplomaProgramme as false and the heading names Teknik Informatika.
    panel().row("Label1", QStringLiteral("Jurusan"), {ckmi, ckti});
    CETAKBERITAACARA1 =
        addStudentPicker(QStringLiteral("Nama Mahasiswa"), "CETAKBERITAACARA1", QStringLiteral("CETAK BERITA ACARA"));

    connect(ckmi, &QCheckBox::toggled, this, &Tfrmberitaacaraijazah::ckmiClick);
    connect(ckti, &QCheckBox::toggled, this, &Tfrmberitaacaraijazah::cktiClick);
    connect(CETAKBERITAACARA1, &QAction::triggered, this, &Tfrmberitaacaraijazah::CETAKBERITAACARA1Click);
    // Creates QuickRep2, lbjurusan and the three record fields, and connects beforePrint.
    // QuickRep2BeforePrint depends on all of these existing.
    buildRecord();
}

// Runs on every toggle. Unticking returns at once, so both boxes can be left clear. Ticking clears
// the other box, whose own handler then returns because that box is now unchecked, and moves focus
// to the name search.
void Tfrmberitaacaraijazah::ckmiClick()
{
    if (!ckmi->isChecked())
        return;
    ckti->setChecked(false);
    edcarinama->setFocus();
}

// Mirror of ckmiClick for the Teknik Informatika box.
void Tfrmberitaacaraijazah::cktiClick()
{
    if (!ckti->isChecked())
        return;
    ckmi->setChecked(false);
    edcarinama->setFocus();
}

void Tfrmberitaacaraijazah::CETAKBERITAACARA1Click()
{
    Guarded([&] {
        // The record prints the selected student under the ticked programme.
        m_diplomaProgramme = ckmi->isChecked();
        // The flag is set before the preview, so beforePrint sees the programme that was ticked at
        // this click.
        previewSelected(QuickRep2);
    });
}

// Lays out the receipt on DetailBand1, which is read only after addDocument has created the
// document. W is the content width, and every x and width below is measured against it.
void Tfrmberitaacaraijazah::buildRecord()
{
    const ReportFont f{QStringLiteral("Times New Roman"), 10};
    QuickRep2 = addDocument("QuickRep2", f);
    const double W = QuickRep2->contentWidth();
    ReportBand* b = DetailBand1;
    ElementNames names;
    // Each unnamed label takes the next generated name from names and a fixed height of 4.5.
    auto label = [&](double x, double y, double w, const QString& text, const ReportFont& font,
                     Qt::Alignment a = Qt::AlignLeft) {
        return b->addLabel(names.label(), QRectF(x, y, w, 4.5), text, font, a);
    };
    const ReportFont bold = f.withBold();

    // The 17-high box frames the three heading lines at y 1.5, 6.5 and 11.5. Each line is 4.5
    // high, so the last one ends at 16, inside the box.
    b->addBox(QStringLiteral("QRShape1"), QRectF(0, 0, W, 17));
    label(0, 1.5, W, QStringLiteral("BUKTI PENYERAHAN IJAZAH DAN TRANSKRIP NILAI AKADEMIK"), bold, Qt::AlignHCenter);
    // Kept as a member so that beforePrint can replace this default caption with the chosen
    // programme.
    lbjurusan = b->addLabel(QStringLiteral("lbjurusan"), QRectF(0, 6.5, W, 4.5),
                            QStringLiteral("JURUSAN TEKNIK INFORMATIKA (STRATA-I)"), bold, Qt::AlignHCenter);
    label(0, 11.5, W, QStringLiteral("STMIK KTZ CISARANI"), bold, Qt::AlignHCenter);

    ReportElement* intro = b->addLabel(
        names.label(), QRectF(0, 21, W, 9),
        QStringLiteral("Pada hari ini tanggal ........ bulan ..............................tahun..........., yang "
                       "bertanda tangan dibawah ini :"),
        f);
    intro->wordWrap = true;

    // The student: name and number from the record, the rest to fill in.
    const QString dots = QStringLiteral("..........................................................................");
    // Captions start at x 8, colons at 38, and values at 41, running to the right edge.
    IdentityColumns cols;
    cols.x = 8;
    cols.colonX = 38;
    cols.valueX = 41;
    cols.valueWidth = W - 41;
    cols.height = 4.5;
    cols.captionFont = f;
    cols.valueFont = f;
    // Builds five rows from y 31, spaced 5 apart. The first two are record fields; the other three
    // print dotted lines to be filled in by hand. The code takes elements 0 and 1 as the name and
    // number fields.
    const QList<ReportElement*> student = AddIdentityRows(
        b, cols, 31, 5,
        {IdentityRow::ofField(QStringLiteral("Nama"), QStringLiteral("QRDBText1"), QStringLiteral("Nm_mhs")),
         IdentityRow::ofField(QStringLiteral("N.I.M"), QStringLiteral("QRDBText2"), QStringLiteral("NIM")),
         IdentityRow::ofText(QStringLiteral("Alamat"), dots),
         IdentityRow::ofText(QStringLiteral("No. Handphone"), dots),
         IdentityRow::ofText(QStringLiteral("Email"), dots)},
        names);
    QRDBText1 = student[0];
    QRDBText2 = student[1];
    // 31 + 5 × 5 = 56, just below the fifth row.
    double y = 31 + 5 * 5;

    ReportElement* received = b->addLabel(
        names.label(), QRectF(0, y + 2, W, 9),
        QStringLiteral(
            "Telah menerima dari Sekolah Tinggi Manajemen Informatika dan Komputer KTZ Cisarani dalam keadaan "
            "baik berkas-berkas :"),
        f);
    received->wordWrap = true;
    // The 9-high paragraph sits at y + 2, so adding 12 leaves a one-unit gap. The first item
    // starts at 68.
    y += 12;
    const QStringList items = {
        QStringLiteral("1.   Ijazah Asli dengan Nomor Ijazah ................................"),
        QStringLiteral("2.   Fotokopi ijazah yang telah dilegalisir sebanyak 11 lembar (1 lbr ke BAAK)"),
        QStringLiteral("3.   Transkrip Nilai Akademik asli"),
        QStringLiteral("4.   Fotokopi Transkrip Nilai Akademik sebanyak 11 lembar (1 lbr ke BAAK)")};
    // The date-and-initials column takes the right 72 units. Each item starts 4 in and gets the
    // remaining width minus a 6-unit gap; for example, W 190 gives 118 − 6 = 112.
    const double paraf = W - 72;
    for (const QString& it : items) {
        label(4, y, paraf - 6, it, f);
        label(paraf, y, 72, QStringLiteral("Tgl ............................ Paraf.................."), f);
        y += 5;
    }
    y += 2;
    label(0, y, W,
          QStringLiteral("Ijazah dan Transkrip Nilai Akademik asli tidak dapat diganti dan dikeluarkan kembali."), f);
    y += 5;
    label(0, y, W, QStringLiteral("Demikian bukti ini dibuat, untuk diketahui dan dipergunakan sebagaimana mestinya."),
          f);
    y += 8;
    // Both signature columns are 70 wide: the giver on the right and the receiver on the left. The
    // receiver's name is printed from the record 25 below the caption, leaving room to sign.
    const double rx = W - 70;
    label(rx, y, 70, QStringLiteral("Cisarani, ....................................."), f);
    label(rx, y + 5, 70, QStringLiteral("yang menyerahkan,"), f, Qt::AlignHCenter);
    label(0, y + 5, 70, QStringLiteral("Penerima,"), f, Qt::AlignHCenter);
    QRDBText3 = b->addField(QStringLiteral("QRDBText3"), QRectF(0, y + 25, 70, 4.5), QStringLiteral("Nm_mhs"), f,
                            Qt::AlignHCenter);
    label(rx, y + 25, 70, QStringLiteral("............................................."), f, Qt::AlignHCenter);

    // Connected once at build time. The handler fills the report from the window's state just
    // before printing.
    connect(QuickRep2, &Report::beforePrint, this, &Tfrmberitaacaraijazah::QuickRep2BeforePrint);
}

// m_student, from DiplomaStudentForm, holds the selected student's row. The three fields read
// Nm_mhs and NIM from it.
void Tfrmberitaacaraijazah::QuickRep2BeforePrint()
{
    QuickRep2->setRows(m_student);
    BindToRows({{QRDBText1, "Nm_mhs"}, {QRDBText2, "NIM"}, {QRDBText3, "Nm_mhs"}});   // the student's row
    // True (Manajemen ticked) gives the Diploma-III heading. Otherwise the Strata-I caption is set
    // again, so a print after an earlier Manajemen print does not keep the old heading.
    lbjurusan->setCaption(m_diplomaProgramme ? QStringLiteral("JURUSAN MANAJEMEN INFORMATIKA (DIPLOMA-III)")
                                             : QStringLiteral("JURUSAN TEKNIK INFORMATIKA (STRATA-I)"));
}
