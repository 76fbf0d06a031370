/*
 * Records an exam permission letter for one student and previews it as two side-by-side copies on
 * one Legal sheet. The constructor lays out the selection panel, connects the handlers and builds
 * the letter template once. Activation reconnects the database, resets the exam and programme
 * choices and refills the student list. Preview checks that every choice is made and stores the
 * letter in surat_ijin unless one already exists for the same student, exam type and academic
 * year. It then reads the letter back through PermissionLetterService::Letter, and
 * QuickRep1BeforePrint binds that row to both copies and sets the programme's signatory texts.
 */
#include "U_suratijin.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "LetterCommon.h"
#include "Lookup.h"
#include "PermissionLetterService.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "ReportKit.h"
#include "SelectionPanel.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Letters;

Tfrmsuratijin::Tfrmsuratijin(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmsuratijin", QStringLiteral("Menu Cetak Surat Izin"));
    xpPanel1 = p.banner();
    ckuts = p.check("ckuts", QStringLiteral("UTS"));
    ckuas = p.check("ckuas", QStringLiteral("UAS"));
    cbsem = p.combo("cbsem", {QStringLiteral("Ganjil"), QStringLiteral("Genap")}, SelectionPanel::Typed);
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    cbnim = p.students("cbnim");
    // "IV" is a level too: the box takes two characters so that it is not cut.
    cbtingkat = p.combo("cbtingkat", {"I", "II", "III", "IV"}, SelectionPanel::Typed, 3);
    cbsemester = p.combo("cbsemester", {"1", "2", "3", "4", "5", "6", "7"}, SelectionPanel::Typed, 1);
    edtahun1 = p.edit("edtahun1", 4);
    edtahun2 = p.edit("edtahun2");
    // The second year is read-only: the user types only the first, and edtahun1Change passes both
    // boxes to FollowFirstYear.
    edtahun2->setReadOnly(true);
    p.row("Label1", QStringLiteral("Ujian"), {ckuts, ckuas});
    p.row("Label2", QStringLiteral("Semester"), {cbsem});
    p.row("Label3", QStringLiteral("Jurusan"), {ckteknik, ckmanajemen});
    p.row("Label4", QStringLiteral("NPM"), cbnim);
    p.row("Label5", QStringLiteral("Tingkat"), {cbtingkat});
    p.row("Label6", QStringLiteral("Semester"), {cbsemester});
    p.years("Label7", QStringLiteral("Tahun Akademik"), edtahun1, "Label8", edtahun2);
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, xpBitBtn3});

    connect(ckuts, &QCheckBox::toggled, this, &Tfrmsuratijin::ckutsClick);
    connect(ckuas, &QCheckBox::toggled, this, &Tfrmsuratijin::ckuasClick);
    connect(ckteknik, &QCheckBox::toggled, this, &Tfrmsuratijin::ckteknikClick);
    connect(ckmanajemen, &QCheckBox::toggled, this, &Tfrmsuratijin::ckmanajemenClick);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmsuratijin::edtahun1Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmsuratijin::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmsuratijin::xpBitBtn3Click);

    buildLetter();
}

void Tfrmsuratijin::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // Flags and boxes are reset together so that a choice from an earlier opening cannot pass
        // the preview check.
        ujianChosen = false;
        jurusanChosen = false;
        QuerySuratIjin();
        for (QCheckBox* c : {ckuts, ckuas, ckteknik, ckmanajemen}) {
            // Signals are blocked so that clearing the boxes does not run the click handlers.
            const QSignalBlocker b(c);
            c->setChecked(false);
        }
        // The student list is filled afresh on each activation, ordered by NIM.
        Refill(cbnim, StudentItems(Condition().orderBy(QStringLiteral("s.NIM")), QStringLiteral("  ")));
    });
}

void Tfrmsuratijin::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// Makes two boxes act as a pair: checking self unchecks other, writes word into value and sets
// flag. Unchecking returns early, so value and flag keep the last choice. The nested toggled
// signal from other->setChecked(false) also returns at once. For example, checking UAS after UTS
// sets ujian to "UAS" and clears the UTS box.
static void chooseOne(QCheckBox* self, QCheckBox* other, QString& value, bool& flag, const QString& word)
{
    if (!self->isChecked())
        return;
    other->setChecked(false);
    value = word;
    flag = true;
}

void Tfrmsuratijin::ckutsClick() { chooseOne(ckuts, ckuas, ujian, ujianChosen, QStringLiteral("UTS")); }
void Tfrmsuratijin::ckuasClick() { chooseOne(ckuas, ckuts, ujian, ujianChosen, QStringLiteral("UAS")); }
void Tfrmsuratijin::ckteknikClick()
{
    chooseOne(ckteknik, ckmanajemen, jurusan, jurusanChosen, QStringLiteral("Teknik Informatika"));
}
void Tfrmsuratijin::ckmanajemenClick()
{
    chooseOne(ckmanajemen, ckteknik, jurusan, jurusanChosen, QStringLiteral("Manajemen Informatika"));
}

void Tfrmsuratijin::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

void Tfrmsuratijin::xpBitBtn1Click()
{
    Guarded([&] {
        // The student number is the letter's key: a box of blanks holds none.
        if (!ujianChosen || !jurusanChosen || ItemKey(cbnim->currentText()).isEmpty()
            || cbtingkat->currentText().isEmpty() || cbsemester->currentText().isEmpty() || edtahun1->text().isEmpty()
            || edtahun2->text().isEmpty()) {
            MessageDlg(QStringLiteral("Data Belum Lengkap,Silahkan Lengkapi Terlebih Dahulu"),
                       QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }
        // A student's own account does not issue itself letters.
        if (IsClientAccount()) {
            ShowMessage(ClientRefusal());
            return;
        }
        const QString nim = ItemKey(cbnim->currentText());
        // The academic year is first/second, e.g. "2010/2011". It is both stored in Thn_akademik
        // and used in the key.
        const QString tahun = edtahun1->text() + QLatin1Char('/') + edtahun2->text();
        const Condition selection = Condition()
                                        .eq(QStringLiteral("i.NIM"), nim)
                                        .eq(QStringLiteral("i.Ujian"), ujian)
                                        .eq(QStringLiteral("i.Thn_akademik"), tahun);
        // Narrows Qsuratijin to this letter's key, then appends and posts one row with the six
        // chosen values. KeyExists is asked first, and || calls StoreUnlessDuplicate only when it
        // finds no letter.
        const auto issue = [&] {
            QuerySuratIjin(selection);
            RowEdit row(DM->Qsuratijin, RowEdit::Append);
            row.set(QStringLiteral("NIM"), nim);
            row.set(QStringLiteral("Tingkat"), cbtingkat->currentText());
            row.set(QStringLiteral("Semester"), cbsemester->currentText());
            row.set(QStringLiteral("Ujian"), ujian);
            row.set(QStringLiteral("Thn_akademik"), tahun);
            row.set(QStringLiteral("Jurusan"), jurusan);
            row.post();
        };
        // A letter another workstation issued after the check is refused by the key, with the same message.
        if (KeyExists(QStringLiteral("surat_ijin"),
                      {{QStringLiteral("NIM"), nim},
                       {QStringLiteral("Ujian"), ujian},
                       {QStringLiteral("Thn_akademik"), tahun}})
            || !StoreUnlessDuplicate(issue)) {
            // Either kind of duplicate only shows this message. The code then goes on to read and
            // preview the letter already stored for the key.
            MessageDlg(QStringLiteral("Mahasiswa Tersebut Sudah Mendapat Surat Izin Masuk"),
                       QStringLiteral("INFORMASI"), QMessageBox::Information);
        }
        const ReportRows letter = PermissionLetterService::Letter(nim, ujian, tahun);
        // An empty result stops before the preview, leaving the template's rows unchanged.
        if (letter.isEmpty()) {
            MessageDlg(QStringLiteral("Data Tidak DItemukan"), QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }
        PermissionLetterChoice choice;
        choice.teknik = ckteknik->isChecked();
        // The period is printed beside the exam type, e.g. "Ganjil 2010/2011". teknik picks which
        // programme's signatory texts QuickRep1BeforePrint sets.
        choice.periode = cbsem->currentText() + QLatin1Char(' ') + tahun;
        setLetter(letter, choice);
        QuickRep1->preview(this);
    });
}

void Tfrmsuratijin::xpBitBtn3Click() { close(); }

// ---------------------------------------------------------------- the letter

void Tfrmsuratijin::buildLetter()
{
    // One Legal page; the whole letter lives in a single detail band 150 high.
    QuickRep1 =
        NewReport(this, QStringLiteral("QuickRep1"), PageSetup::of(QPageSize::Legal).withMargins(10, 10, 10, 12.7));
    DetailBand1 = QuickRep1->addBand(ReportBand::Detail, 150, QStringLiteral("DetailBand1"));
    const double W = QuickRep1->contentWidth();
    const double gap = 6;
    // Each copy gets half of the width the gap leaves. With a content width of 196, each copy is
    // 95 wide and the right copy starts at 101.
    const double w = (W - gap) / 2;
    buildCopy(0, 0, w);
    buildCopy(1, w + gap, w);
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmsuratijin::QuickRep1BeforePrint);
}

void Tfrmsuratijin::buildCopy(int index, double x0, double w)
{
    ReportBand* b = DetailBand1;
    // Suffixing names with the copy number (1 or 2) keeps the two copies' element names distinct,
    // e.g. "lbnama1" and "lbnama2".
    const QString sfx = QString::number(index + 1);
    auto name = [&](const char* base) { return QLatin1String(base) + sfx; };
    const ReportFont arial;
    const ReportFont times = ReportFont{QStringLiteral("Times New Roman")};
    int n = 0;
    auto label = [&](double x, double y, double width, const QString& text, const ReportFont& f = ReportFont(),
                     Qt::Alignment a = Qt::AlignLeft) {
        // Plain labels are numbered per copy in creation order, e.g. the third label of the right
        // copy is "QRLabel3_2".
        return b->addLabel(QStringLiteral("QRLabel%1_%2").arg(++n).arg(sfx), QRectF(x0 + x, y, width, 5.5), text, f, a);
    };
    auto field = [&](const char* nm, double x, double y, double width, const QString& fieldName) {
        return b->addField(name(nm), QRectF(x0 + x, y, width, 5.5), fieldName, arial);
    };

    label(0, 4, w, QStringLiteral("STMIK KTZ CISARANI"), times.withSize(14), Qt::AlignHCenter);
    label(0, 12, w, QStringLiteral("SURAT IJIN IKUT UJIAN"), times.withSize(11).withBold(), Qt::AlignHCenter);
    label(4, 24, w - 8, QStringLiteral("Yang bertanda tangan dibawah ini :"));

    const double capX = 8, valX = 32;
    Copy& c = copies[index];
    label(capX, 31, 22, QStringLiteral("Nama"));
    // The issuer lines have no colon label; their captions carry the ": " themselves, set in
    // QuickRep1BeforePrint.
    c.issuerName = b->addLabel(name("lbpenerbit"), QRectF(x0 + valX, 31, w - valX - 2, 5.5), QString(), arial);
    label(capX, 37, 22, QStringLiteral("Jabatan"));
    c.issuerPosition = b->addLabel(name("lbjabatan"), QRectF(x0 + valX, 37, w - valX - 2, 5.5), QString(), arial);

    label(4, 46, w - 8, QStringLiteral("Memberi ijin kepada Mahasiswa :"));
    auto line = [&](double y, const QString& caption) {
        label(capX, y, 22, caption);
        label(valX, y, 3, QStringLiteral(":"));
    };
    // Values start after the 3-wide colon column, so vx = 32+3 = 35, and vw stops 2 short of the
    // copy's right edge.
    const double vx = valX + 3, vw = w - vx - 2;
    line(53, QStringLiteral("Nama"));
    c.nama = field("lbnama", vx, 53, vw, QStringLiteral("Nm_mhs"));
    line(59, QStringLiteral("NPM"));
    c.nim = field("lbnim", vx, 59, vw, QStringLiteral("NIM"));
    line(65, QStringLiteral("Tingkat/Sem"));
    // Level and semester share one line: an 8-wide level, a slash at vx+8, then a 10-wide semester
    // at vx+11.
    c.tingkat = field("lbtingkat", vx, 65, 8, QStringLiteral("Tingkat"));
    label(vx + 8, 65, 3, QStringLiteral("/"));
    c.semester = field("lbsemester", vx + 11, 65, 10, QStringLiteral("Semester"));
    line(71, QStringLiteral("Jurusan"));
    c.jurusan = field("lbjurusan", vx, 71, vw, QStringLiteral("Jurusan"));

    label(4, 80, 28, QStringLiteral("Untuk mengikuti"));
    c.ujian = field("lbujian", 32, 80, 11, QStringLiteral("Ujian"));
    c.periode = b->addLabel(name("lbperiode"), QRectF(x0 + 43, 80, w - 45, 5.5), QString(), arial);
    label(4, 87, 68, QStringLiteral("Surat ini berlaku sampai dengan tanggal"));
    // Both the validity date here and the date beside the place name are the print date, not a
    // stored value.
    b->addSystem(ReportElement::PrintDate, name("QRSysData1_"), QRectF(x0 + 72, 87, w - 72, 5.5), QString(), arial);
    label(4, 95, w - 8, QStringLiteral("Atas kerja samanya, saya ucapkan terima kasih."));

    const double sx = w / 2 - 4, sw = w / 2;
    label(sx, 104, 16, QStringLiteral("Cisarani,"));
    b->addSystem(ReportElement::PrintDate, name("QRSysData2_"), QRectF(x0 + sx + 16, 104, sw - 16, 5.5), QString(),
                 arial);
    c.signPosition = b->addLabel(name("lbttdjabatan"), QRectF(x0 + sx, 110, sw, 5.5), QString(), arial);
    // The name sits 18 below the position, leaving room for a signature.
    c.signName = b->addLabel(name("lbttdnama"), QRectF(x0 + sx, 128, sw, 5.5), QString(), arial.withUnderline());

    // Only this box differs between the copies: the left one is marked for the student, the right
    // one for the department.
    Framed(b->addLabel(name("lbuntuk"), QRectF(x0 + 4, 136, 40, 7),
                       index == 0 ? QStringLiteral("Untuk Mahasiswa") : QStringLiteral("Untuk Jurusan"),
                       arial.withBold(), Qt::AlignCenter));
}

void Tfrmsuratijin::QuickRep1BeforePrint()
{
    // The same single letter row feeds the detail band, so both copies show the same student.
    QuickRep1->setRows(m_letter);
    // Every signatory text is chosen by teknik alone: one set for Teknik Informatika, the other
    // for any other programme.
    const bool ti = m_choice.teknik;
    const QString& periode = m_choice.periode;
    for (Copy& c : copies) {
        BindToRows({{c.nama, "Nm_mhs"},
                    {c.nim, "NIM"},
                    {c.tingkat, "Tingkat"},
                    {c.semester, "Semester"},
                    {c.jurusan, "Jurusan"},
                    {c.ujian, "Ujian"}});   // the letter's row
        c.periode->setCaption(periode);
        c.issuerName->setCaption(ti ? QStringLiteral(": Hendra Wiguna Saputra, MT.")
                                    : QStringLiteral(": Yudi Permana Putra, ST."));
        c.issuerPosition->setCaption(ti ? QStringLiteral(": Kajur TI") : QStringLiteral(": Kajur MI"));
        c.signPosition->setCaption(ti ? QStringLiteral("Kajur TI,") : QStringLiteral("Kajur MI,"));
        c.signName->setCaption(ti ? QStringLiteral("Hendra Wiguna Saputra, MT.") : QStringLiteral("Darsono, S.Kom."));
    }
}
