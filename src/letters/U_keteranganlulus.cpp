#include "U_keteranganlulus.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace Letters;

namespace {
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
    buildLetter();
}

void Tfrmketeranganlulus::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryTugasAkhirMahasiswa(Condition().orderBy(QStringLiteral("t.NIM")));
        QStringList items;
        DM->Qtugasakhir->stream([&](const StreamRow& row) {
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
        const QString nim = ItemKey(cbnim->currentText());
        if (nim.isEmpty()) {
            MessageDlg(QStringLiteral("Pilih NIM Mahasiswa Terlebih Dahulu"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
        QueryTugasAkhirMahasiswa(Condition().eq(QStringLiteral("t.NIM"), nim));
        Dataset* t = DM->Qtugasakhir;
        if (t->isEmpty()) {
            MessageDlg(QStringLiteral("Data Mahasiswa Tidak Ditemukan"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
        // Programme by the boxes; with neither checked, by the student number.
        const QString jurusan = ckmi->isChecked() ? QStringLiteral("Manajemen Informatika")
            : ckti->isChecked()                   ? QStringLiteral("Teknik Informatika")
                                                  : ProgrammeOfNim(t->asString(QStringLiteral("NIM")));
        values.nama = t->asString(QStringLiteral("Nm_mhs"));
        values.nim = t->asString(QStringLiteral("NIM"));
        values.jurusan = jurusan;
        values.jenjang = jurusan == QLatin1String("Manajemen Informatika") ? QStringLiteral("Diploma III (D3)")
                                                                           : QStringLiteral("Strata Satu (S1)");
        const QDate lulus = t->asDate(QStringLiteral("Tgl_lulus"));
        values.tanggal = lulus.isValid()
            ? IndonesianDay(lulus.dayOfWeek()) + QStringLiteral(", ") + IndonesianDate(lulus)
            : QString();
        values.judul = t->asString(QStringLiteral("Judul_SK_TA"));
        values.nomor = ednosurat->text();
        values.tglcetak = IndonesianDate(edtglcetak->date());

        // IPK and predicate over every grade of the student, as the
        // transcript forms them; nothing is written.
        Dataset* g = DM->Qpenilaian;
        g->setQuery({QStringLiteral("select n.Nilai as Nilai, m.SKS as SKS"), QStringLiteral("from penilaian as n"),
                     QStringLiteral("left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)"),
                     QStringLiteral("where 1=1")},
                    Condition().eq(QStringLiteral("n.NIM"), values.nim));
        g->openDeferred();
        GradeSums sums;
        g->stream([&](const StreamRow& row) {
            const QVariant sks = row.value(QStringLiteral("SKS"));
            sums.add(row.asString(QStringLiteral("Nilai")), sks.isNull() ? 0.0 : sks.toDouble());
            return true;
        });
        const qint64 ipk = sums.gpaHundredths();
        values.ipk = GpaField(ipk).trimmed();
        values.yudisium = GraduationPredicate(ipk);
        QuickRep1->preview(this);
    });
}

void Tfrmketeranganlulus::xpBitBtn3Click() { close(); }

// ---------------------------------------------------------------- the letter

void Tfrmketeranganlulus::buildLetter()
{
    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    QuickRep1->setCustomPageSize(QSizeF(215.9, 330));
    QuickRep1->orientation = QPageLayout::Portrait;
    QuickRep1->margins = QMarginsF(40.7, 30.7, 30.7, 30);
    QuickRep1->printIfEmpty = true;
    const ReportFont f{QStringLiteral("Times New Roman"), 12};
    QuickRep1->font = f;
    const double W = QuickRep1->contentWidth();
    DetailBand1 = QuickRep1->addBand(ReportBand::Detail, 255, QStringLiteral("DetailBand1"));
    ReportBand* b = DetailBand1;
    int n = 0;
    auto label = [&](double x, double y, double w, const QString& text, const ReportFont& font,
                     Qt::Alignment a = Qt::AlignLeft) {
        return b->addLabel(QStringLiteral("QRLabel%1").arg(++n), QRectF(x, y, w, 6.5), text, font, a);
    };
    label(0, 0, W, QStringLiteral("SURAT KETERANGAN LULUS"), f.withSize(16).withUnderline(), Qt::AlignHCenter);
    label(0, 9, W, QStringLiteral("Nomor"), f, Qt::AlignHCenter);
    lbnomor = b->addLabel(QStringLiteral("lbnomor"), QRectF(0, 15, W, 6.5), QString(), f, Qt::AlignHCenter);

    label(0, 28, W, QStringLiteral("Yang bertanda tangan dibawah ini  :"), f);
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
    auto value = [&](const QString& cap, const char* name, double height = 6.5) {
        label(capX, y, valX - capX, cap, f);
        label(valX, y, 4, QStringLiteral(":"), f);
        ReportElement* e = b->addLabel(QLatin1String(name), QRectF(valX + 4, y, W - valX - 4, height), QString(), f);
        y += height + 0.5;
        return e;
    };
    lbnama = value(QStringLiteral("Nama Mahasiswa"), "lbnama");
    lbnim = value(QStringLiteral("NPM"), "lbnim");
    lbjenjang = value(QStringLiteral("Jenjang Pendidikan"), "lbjenjang");
    lbjurusan = value(QStringLiteral("Program Studi"), "lbjurusan");

    y += 4;
    ReportElement* lulus = b->addLabel(
        QStringLiteral("QRLabel%1").arg(++n), QRectF(0, y, W, 13),
        QStringLiteral("yang bersangkutan adalah benar telah LULUS dari Sekolah Tinggi Manajemen Informatika dan "
                       "Komputer, STMIK KTZ Cisarani."),
        f);
    lulus->wordWrap = true;
    lulus->maxLines = 2;
    y += 17;
    label(0, y, W, QStringLiteral("Adapun mata kuliah Tugas Akhir telah disidangkan pada :"), f);
    y += 8;
    lbtanggal = value(QStringLiteral("Hari / Tanggal"), "lbtanggal");
    lbipk = value(QStringLiteral("IPK"), "lbipk");
    lbyudisium = value(QStringLiteral("Yudisium"), "lbyudisium");
    lbjudul = value(QStringLiteral("Judul Tugas Akhir"), "lbjudul", 19.5);
    lbjudul->wordWrap = true;
    lbjudul->maxLines = 3;

    y += 4;
    label(0, y, W, QStringLiteral("Transkrip Nilai dan Ijazah Asli masih dalam proses pembuatan."), f);
    y += 8;
    ReportElement* demikian =
        b->addLabel(QStringLiteral("QRLabel%1").arg(++n), QRectF(0, y, W, 13),
                    QStringLiteral("Demikian surat keterangan ini dibuat untuk dipergunakan sebagaimana mestinya."), f);
    demikian->wordWrap = true;
    y += 20;
    const double sx = W / 2 - 10, sw = W / 2 + 10;
    lbtglcetak = b->addLabel(QStringLiteral("lbtglcetak"), QRectF(sx, y, sw, 6.5), QStringLiteral("Cisarani,..."), f,
                             Qt::AlignHCenter);
    label(sx, y + 7, sw, QStringLiteral("Wakil Ketua,"), f, Qt::AlignHCenter);
    label(sx, y + 32, sw, QLatin1String(Signatory), f.withBold(), Qt::AlignHCenter);

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmketeranganlulus::QuickRep1BeforePrint);
}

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
