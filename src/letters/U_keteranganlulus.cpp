/*
 * Builds the graduation statement window. It has a selection panel with two programme boxes, a
 * letter-number edit, a student list and a print date, plus a letter document. Activation connects
 * the database and fills the student list from the final-project query as "NIM| name" items. Cetak
 * takes the key of the chosen item, picks the programme from the boxes, reads the statement
 * through GraduationStatementService, and copies it, together with the typed number and the
 * formatted date, into values. The document's beforePrint then writes those values into its
 * labels.
 */
#include "U_keteranganlulus.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "GraduationStatementService.h"
#include "Grades.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "ReportKit.h"
#include "SelectionPanel.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace Letters;

namespace {
// One constant serves both the signatory line near the top and the name under the signature, so
// the two always match.
const char* const Signatory = "Dr. Rahmat Santika, SE., M.Si.Ak.";
}

Tfrmketeranganlulus::Tfrmketeranganlulus(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmketeranganlulus", QStringLiteral("Menu Surat Keterangan Lulus"));
    xpPanel1 = p.banner();
    ckmi = p.check("ckmi", QStringLiteral("Manajemen Informatika"));
    ckti = p.check("ckti", QStringLiteral("Teknik Informatika"));
    ednosurat = p.edit("ednosurat");
    ednosurat->setMinimumWidth(280);   // a letter number: "123/STMIK-KTZ/SKL/X/2025"
    BitBtn1 = p.button("BitBtn1", QStringLiteral("Browse"));
    BitBtn1->setEnabled(false);   // nothing to browse for: the letter number is typed
    // Left empty here; FormActivate fills it.
    cbnim = p.students("cbnim");
    edtglcetak = p.date("edtglcetak");
    p.row("Label1", QStringLiteral("Jurusan"), {ckmi, ckti});
    p.row("Label2", QStringLiteral("No Surat"), {ednosurat, BitBtn1});
    p.row("Label3", QStringLiteral("NIM"), cbnim);
    p.row("Label4", QStringLiteral("Tanggal Cetak"), {edtglcetak});
    xpBitBtn2 = p.button("xpBitBtn2", QStringLiteral("Cetak"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn2, xpBitBtn3});

    connect(ckmi, &QCheckBox::toggled, this, &Tfrmketeranganlulus::ckmiClick);
    connect(ckti, &QCheckBox::toggled, this, &Tfrmketeranganlulus::cktiClick);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmketeranganlulus::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmketeranganlulus::xpBitBtn3Click);
    // Creates every label that QuickRep1BeforePrint writes to; they are set only at print time.
    buildLetter();
}

// Runs on each activation, so the student list is refilled from a fresh query every time.
void Tfrmketeranganlulus::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // No filter, ordered by t.NIM; the rows are then read back from DM->Qtugasakhir.
        QueryTugasAkhirMahasiswa(Condition().orderBy(QStringLiteral("t.NIM")));
        QStringList items;
        DM->Qtugasakhir->stream([&](const StreamRow& row) {
            // ItemKey cuts at the "|" when printing, so the key stays the student number even when
            // the name contains blanks.
            items << row.asString(QStringLiteral("NIM")) + QStringLiteral("| ")
                    + row.asString(QStringLiteral("Nm_mhs"));
            return true;
        });
        Refill(cbnim, items);
    });
}

void Tfrmketeranganlulus::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// Ticking clears the other box. Unticking leaves both clear, which later selects Programme::ByNim.
void Tfrmketeranganlulus::ckmiClick()
{
    if (ckmi->isChecked())
        ckti->setChecked(false);
}

void Tfrmketeranganlulus::cktiClick()
{
    if (ckti->isChecked())
        ckmi->setChecked(false);
}

void Tfrmketeranganlulus::xpBitBtn2Click()
{
    Guarded([&] {
        // An empty choice gives an empty key, and the click stops here with a notice.
        const QString nim = ItemKey(cbnim->currentText());
        if (nim.isEmpty()) {
            MessageDlg(QStringLiteral("Pilih NIM Mahasiswa Terlebih Dahulu"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
        // Programme by the boxes; with neither checked, by the student number.
        using GraduationStatementService::Programme;
        // For example, only ckti ticked gives Teknik, and neither ticked gives ByNim, where the
        // student number decides.
        const Programme programme = ckmi->isChecked() ? Programme::Manajemen
            : ckti->isChecked()                       ? Programme::Teknik
                                                      : Programme::ByNim;
        const std::optional<GraduationStatement> s = GraduationStatementService::Read(nim, programme);
        // With no statement found, values keep whatever they held and nothing is previewed.
        if (!s) {
            MessageDlg(QStringLiteral("Data Mahasiswa Tidak Ditemukan"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
        // The braced list fills values' members in declaration order, so the letter number and
        // print date must stay in the places beforePrint reads as nomor and tglcetak. Both are
        // read at this click, not at print time.
        values = {s->nama, s->nim,      s->jenjang, s->jurusan,        s->tanggal,
                  s->ipk,  s->yudisium, s->judul,   ednosurat->text(), IndonesianDate(edtglcetak->date())};
        QuickRep1->preview(this);
    });
}

void Tfrmketeranganlulus::xpBitBtn3Click() { close(); }

// ---------------------------------------------------------------- the letter

void Tfrmketeranganlulus::buildLetter()
{
    const ReportFont f{QStringLiteral("Times New Roman"), 12};
    // The letter is never given rows, only captions set in beforePrint, so printedWhenEmpty is
    // needed for it to print at all.
    QuickRep1 =
        NewReport(this, QStringLiteral("QuickRep1"),
                  PageSetup::custom(215.9, 330).withMargins(40.7, 30.7, 30.7, 30).printedWhenEmpty().withFont(f));
    const double W = QuickRep1->contentWidth();
    // A single 255-high detail band holds the whole letter.
    DetailBand1 = QuickRep1->addBand(ReportBand::Detail, 255, QStringLiteral("DetailBand1"));
    ReportBand* b = DetailBand1;
    ElementNames names;
    auto label = [&](double x, double y, double w, const QString& text, const ReportFont& font,
                     Qt::Alignment a = Qt::AlignLeft) {
        return b->addLabel(names.label(), QRectF(x, y, w, 6.5), text, font, a);
    };
    label(0, 0, W, QStringLiteral("SURAT KETERANGAN LULUS"), f.withSize(16).withUnderline(), Qt::AlignHCenter);
    label(0, 9, W, QStringLiteral("Nomor"), f, Qt::AlignHCenter);
    // Starts empty and gets the typed letter number in beforePrint.
    lbnomor = b->addLabel(QStringLiteral("lbnomor"), QRectF(0, 15, W, 6.5), QString(), f, Qt::AlignHCenter);

    label(0, 28, W, QStringLiteral("Yang bertanda tangan dibawah ini  :"), f);
    // Captions start at x 8 and values at 58. The fixed lambda advances the shared y by 7 per
    // line.
    const double capX = 8, valX = 58;
    double y = 36;
    auto fixed = [&](const QString& cap, const QString& value) {
        label(capX, y, valX - capX, cap, f);
        label(valX, y, W - valX, value, f);
        y += 7;
    };
    fixed(QStringLiteral("Nama"), QStringLiteral(":     ") + QLatin1String(Signatory));
    fixed(QStringLiteral("Jabatan"), QStringLiteral(":     Wakil Ketua"));
    fixed(QStringLiteral("Pada Perguruan Tinggi"), QStringLiteral(":     STMIK KTZ Cisarani"));

    y += 4;
    label(0, y, W, QStringLiteral("menyatakan dengan sesungguhnya bahwa  :"), f);
    y += 8;
    // A 4-wide colon column at 58; values start at 62 and run to the right edge.
    IdentityColumns cols;
    cols.x = capX;
    cols.colonX = valX;
    cols.colonWidth = 4;
    cols.valueX = valX + 4;
    cols.valueWidth = W - valX - 4;
    cols.height = 6.5;
    cols.captionFont = f;
    cols.valueFont = f;
    // Each value row advances y by its height plus 0.5. The title row is given 19.5, room for
    // three 6.5 lines.
    auto value = [&](const QString& cap, const char* name, double height = 6.5) {
        ReportElement* e = AddIdentityRow(b, cols, y, IdentityRow::ofLabel(cap, QLatin1String(name)), names);
        e->rect.setHeight(height);
        y += height + 0.5;
        return e;
    };
    lbnama = value(QStringLiteral("Nama Mahasiswa"), "lbnama");
    lbnim = value(QStringLiteral("NPM"), "lbnim");
    lbjenjang = value(QStringLiteral("Jenjang Pendidikan"), "lbjenjang");
    lbjurusan = value(QStringLiteral("Program Studi"), "lbjurusan");

    y += 4;
    OneLine(b->addLabel(names.label(), QRectF(0, y, W, 13),
                        QStringLiteral("yang bersangkutan adalah benar telah LULUS dari Sekolah Tinggi Manajemen "
                                       "Informatika dan Komputer, STMIK KTZ Cisarani."),
                        f),
            2);
    // The 13-high statement starts at y; adding 17 leaves a 4-unit gap below it.
    y += 17;
    label(0, y, W, QStringLiteral("Adapun mata kuliah Tugas Akhir telah disidangkan pada :"), f);
    y += 8;
    lbtanggal = value(QStringLiteral("Hari / Tanggal"), "lbtanggal");
    lbipk = value(QStringLiteral("IPK"), "lbipk");
    lbyudisium = value(QStringLiteral("Yudisium"), "lbyudisium");
    lbjudul = OneLine(value(QStringLiteral("Judul Tugas Akhir"), "lbjudul", 19.5), 3);

    y += 4;
    label(0, y, W, QStringLiteral("Transkrip Nilai dan Ijazah Asli masih dalam proses pembuatan."), f);
    y += 8;
    b->addLabel(names.label(), QRectF(0, y, W, 13),
                QStringLiteral("Demikian surat keterangan ini dibuat untuk dipergunakan sebagaimana mestinya."), f)
        ->wordWrap = true;
    // The 13-high closing sentence plus a 7-unit gap before the signature.
    y += 20;
    // The deputy chair signs under the place and date of printing.
    const QList<ReportElement*> signature =
        AddSignature(b,
                     {W / 2 - 10,
                      W / 2 + 10,
                      6.5,
                      Qt::AlignHCenter,
                      {{y, QStringLiteral("Cisarani,..."), QStringLiteral("lbtglcetak"), f},
                       {y + 7, QStringLiteral("Wakil Ketua,"), {}, f},
                       {y + 32, QLatin1String(Signatory), {}, f.withBold()}}},
                     names);
    lbtglcetak = signature[0];

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmketeranganlulus::QuickRep1BeforePrint);
}

// Writes every caption from values, so each print shows the last statement read by Cetak. The date
// line puts the place name before the stored date, replacing the dotted placeholder.
void Tfrmketeranganlulus::QuickRep1BeforePrint()
{
    lbnomor->setCaption(values.nomor);
    lbnama->setCaption(values.nama);
    lbnim->setCaption(values.nim);
    lbjenjang->setCaption(values.jenjang);
    lbjurusan->setCaption(values.jurusan);
    lbtanggal->setCaption(values.tanggal);
    lbipk->setCaption(values.ipk);
    lbyudisium->setCaption(values.yudisium);
    lbjudul->setCaption(values.judul);
    lbtglcetak->setCaption(QStringLiteral("Cisarani, ") + values.tglcetak);
}
