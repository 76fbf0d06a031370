#include "U_menutranskrip.h"
#include "KeyFilters.h"

#include "BatchPrint.h"
#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "TranscriptService.h"
#include "U_DM.h"
#include "U_transkrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringListModel>
#include <QToolButton>

namespace {

// The signer written back whenever the accreditation number is edited, and
// the number written back whenever the signer is edited.
const char* const DefaultSigner = "Dr. Rahmat Santika, SE., M.Si.Ak., CA.";
const char* const DefaultDecreeS1 = "027/BAN-PT/Ak-IX/S1/III/2011";

// The button "Edit" beside a number kept in note.ini.
QToolButton* editButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("Edit"));
    return b;
}

}   // namespace

Tfrmmenutranskrip::Tfrmmenutranskrip(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmmenutranskrip", QStringLiteral("Menu Cetak Transkrip"));
    xpPanel1 = p.banner();
    cksementara = p.check("cksementara", QStringLiteral("Transkrip Sementara"));
    ckpenuh = p.check("ckpenuh", QStringLiteral("Transkrip Penuh"));
    ckteknik = p.check("ckteknik", QStringLiteral("Informatika"));
    cbmi = p.check("cbmi", QStringLiteral("Sistem Informasi"));
    cbnim = p.students("cbnim");
    cbnim->setMaxVisibleItems(20);
    m_students = new QStringListModel(cbnim);
    cbnim->setModel(m_students);
    datetgl = p.date("datetgl");
    edbanpt = p.edit("edbanpt");
    edbanpt->setReadOnly(true);
    SpeedButton1 = editButton(this, "SpeedButton1");
    edpk = p.edit("edpk");
    edpk->setReadOnly(true);
    SpeedButton2 = editButton(this, "SpeedButton2");

    p.row(nullptr, QString(), {cksementara, ckpenuh});
    p.row("Label1", QStringLiteral("Jurusan"), {ckteknik, cbmi});
    p.row("Label2", QStringLiteral("NIM"), cbnim);
    p.columns("Label3", QStringLiteral("Tanggal SK Lulus"), {datetgl});
    p.columns("Label4", QStringLiteral("Nomor BAN-PT"), {edbanpt, SpeedButton1});
    p.columns("Label5", QStringLiteral("PK Bidang Akademik"), {edpk, SpeedButton2});
    p.grid()->setColumnStretch(1, 1);
    xpBitBtn2 = p.button("xpBitBtn2", QStringLiteral("Cetak"));
    btncetakmassal = p.button("btncetakmassal", QStringLiteral("Cetak &Massal"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn2, btncetakmassal, xpBitBtn3});

    edprogram = p.hiddenEdit("edprogram");
    edtgllahir = p.hiddenEdit("edtgllahir");
    tgllulus = p.hiddenEdit("tgllulus");
    edipk = p.hiddenEdit("edipk");
    edsks = p.hiddenEdit("edsks");
    edbobot = p.hiddenEdit("edbobot");
    edyudisium = p.hiddenEdit("edyudisium");
    edketua = p.hiddenEdit("edketua");
    edjurusan = p.hiddenEdit("edjurusan");
    edjenjang = p.hiddenEdit("edjenjang");
    resize(520, 0);   // as high as its contents

    OnKeyPress(cbnim, [this](QChar& k) { cbnimKeyPress(k); });
    connect(cksementara, &QCheckBox::clicked, this, &Tfrmmenutranskrip::cksementaraClick);
    connect(ckpenuh, &QCheckBox::clicked, this, &Tfrmmenutranskrip::ckpenuhClick);
    connect(ckteknik, &QCheckBox::clicked, this, &Tfrmmenutranskrip::ckteknikClick);
    connect(cbmi, &QCheckBox::clicked, this, &Tfrmmenutranskrip::cbmiClick);
    connect(cbnim, qOverload<int>(&QComboBox::activated), this, &Tfrmmenutranskrip::cbnimClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tfrmmenutranskrip::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tfrmmenutranskrip::SpeedButton2Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmmenutranskrip::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenutranskrip::xpBitBtn3Click);
    connect(btncetakmassal, &QPushButton::clicked, this, &Tfrmmenutranskrip::btncetakmassalClick);
}

// ---------------------------------------------------------------- activation

void Tfrmmenutranskrip::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        datetgl->setDate(QDate::currentDate());
        ShowMessage(QStringLiteral("HATI-HATI TANGGAL LULUS DIPERHATIKAN"));
        QueryPenilaianDetail(Condition().eq(QStringLiteral("n.NIM"), chosenNim()));
        FillStudentList();
        edbanpt->setText(ReadNoteIni(QStringLiteral("Config"), QStringLiteral("B")));
        edpk->setText(ReadNoteIni(QStringLiteral("Config"), QStringLiteral("P")));
    });
}

void Tfrmmenutranskrip::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// The student list: every student as "NIM | name" in NIM order. It is read
// again only when the students changed since it was filled (a count and a
// checksum of numbers and names, computed by the server), so that coming
// back from a preview does not rebuild thousands of items.
void Tfrmmenutranskrip::FillStudentList()
{
    QueryMahasiswa(Condition().orderBy(QStringLiteral("NIM")));
    Connection* c = DM->Baseakademik;
    QSqlQuery sig(c->db());
    c->run(sig,
           QStringLiteral("SELECT COUNT(*), COALESCE(BIT_XOR(CRC32(CONCAT_WS(CHAR(31), NIM, "
                          "COALESCE(Nm_mhs, '')))), 0) FROM mahasiswa"));
    QString signature;
    if (sig.next())
        signature = sig.value(0).toString() + QLatin1Char('/') + sig.value(1).toString();
    if (signature == m_listSignature && m_listFills > 0)
        return;

    QStringList items;
    QSqlQuery q(c->db());
    q.setForwardOnly(true);
    c->run(q, QStringLiteral("SELECT NIM, Nm_mhs FROM mahasiswa ORDER BY NIM"));
    while (q.next())
        items << q.value(0).toString() + QStringLiteral(" | ") + q.value(1).toString();

    // One list model swapped in whole (thousands of items added one by one
    // cost far more).
    const QString typed = cbnim->currentText();
    m_students->setStringList(items);
    cbnim->setCurrentIndex(-1);
    cbnim->setEditText(typed);
    m_listSignature = signature;
    ++m_listFills;
}

// ---------------------------------------------------------------- selection

void Tfrmmenutranskrip::cksementaraClick()
{
    if (cksementara->isChecked()) {
        ckpenuh->setChecked(false);
        cbnim->setFocus();
    }
}

void Tfrmmenutranskrip::ckpenuhClick()
{
    if (ckpenuh->isChecked()) {
        cksementara->setChecked(false);
        cbnim->setFocus();
    }
}

void Tfrmmenutranskrip::ckteknikClick()
{
    Guarded([&] {
        if (!ckteknik->isChecked())
            return;
        cbmi->setChecked(false);
        ShowProgramme(TranscriptService::ProgrammeTexts(true));
    });
}

void Tfrmmenutranskrip::cbmiClick()
{
    Guarded([&] {
        if (!cbmi->isChecked())
            return;
        ckteknik->setChecked(false);
        ShowProgramme(TranscriptService::ProgrammeTexts(false));
    });
}

void Tfrmmenutranskrip::ShowProgramme(const TranscriptTexts& texts)
{
    edketua->setText(texts.ketua);
    edjurusan->setText(texts.jurusan);
    edjenjang->setText(texts.jenjang);
    edbanpt->setText(texts.banpt);
}

void Tfrmmenutranskrip::cbnimKeyPress(QChar& Key) { DigitsKey(Key); }


// The student number of the list item or of the typed text: the text before
// the separator.
QString Tfrmmenutranskrip::chosenNim() const { return KeyOfItem(cbnim->currentText()); }

void Tfrmmenutranskrip::cbnimClick()
{
    Guarded([&] { ChooseStudent(chosenNim(), false); });
}

QVariantMap Tfrmmenutranskrip::FindStudent(const QString& nim, bool quiet)
{
    QVariantMap student = TranscriptService::FindStudent(nim);
    if (student.isEmpty() && !quiet)
        ShowMessage(QStringLiteral("Data Mahasiswa Tidak Ditemukan"));
    return student;
}

bool Tfrmmenutranskrip::ChooseStudent(const QString& nim, bool orderByCourseName, bool quiet)
{
    const QVariantMap student = FindStudent(nim, quiet);
    if (student.isEmpty())
        return false;
    ShowStudent(nim, student, orderByCourseName);
    return true;
}

// The student's transcript as the service reads and computes it, shown in
// the holders: birth and graduation dates, programme, average, credits,
// weight points and predicate.
void Tfrmmenutranskrip::ShowStudent(const QString& nim, const QVariantMap& student, bool orderByCourseName)
{
    m_transcript = TranscriptService::Read(nim, student, orderByCourseName);
    const Transcript& t = m_transcript;
    edtgllahir->setText(t.birthDate);
    tgllulus->setText(t.graduationDate);
    edprogram->setText(t.program);
    edipk->setText(t.ipk);
    edsks->setText(t.sks);
    edbobot->setText(t.bobot);
    edyudisium->setText(t.yudisium);
}

// The texts chosen in the window, as the transcript prints them.
TranscriptTexts Tfrmmenutranskrip::ChosenTexts() const
{
    TranscriptTexts x;
    x.informatika = ckteknik->isChecked();
    x.jurusan = edjurusan->text();
    x.jenjang = edjenjang->text();
    x.banpt = edbanpt->text();
    x.ketua = edketua->text();
    x.signer = edpk->text();
    x.decree = datetgl->date();
    return x;
}

// ---------------------------------------------------------------- note.ini

void Tfrmmenutranskrip::SpeedButton1Click()
{
    Guarded([&] {
        const QString b = InputBox(QStringLiteral("Nomor BAN-PT Baru"), QStringLiteral("Nomor : "));
        WriteNoteIni(b, QString::fromLatin1(DefaultSigner));
        edbanpt->setText(ReadNoteIni(QStringLiteral("Config"), QStringLiteral("B")));
        edpk->setText(ReadNoteIni(QStringLiteral("Config"), QStringLiteral("P")));
    });
}

void Tfrmmenutranskrip::SpeedButton2Click()
{
    Guarded([&] {
        const QString p = InputBox(QStringLiteral("PEMBANTU KETUA BIDANG AKADEMIK"), QStringLiteral("Nama : "));
        WriteNoteIni(QString::fromLatin1(DefaultDecreeS1), p);
        edbanpt->setText(ReadNoteIni(QStringLiteral("Config"), QStringLiteral("B")));
        edpk->setText(ReadNoteIni(QStringLiteral("Config"), QStringLiteral("P")));
    });
}

// ---------------------------------------------------------------- printing

// "Cetak": the student in the box (chosen from the list or typed) is looked
// up first, and a number that is not registered writes nothing; then the
// weight points are stored, the student's rows are read in course-name order
// and computed, so that the transcript always shows that student's values,
// and the chosen transcript is previewed.
void Tfrmmenutranskrip::xpBitBtn2Click()
{
    Guarded([&] {
        const bool full = ckpenuh->isChecked();
        const bool temporary = cksementara->isChecked();
        if (!full && !temporary)
            return;
        const QString nim = chosenNim();
        const QVariantMap student = FindStudent(nim, false);
        if (student.isEmpty())
            return;
        TranscriptService::ComputeWeights(nim);
        ShowStudent(nim, student, true);
        frmtranskrip = new Tfrmtranskrip(this);
        frmtranskrip->setTranscript(m_transcript, ChosenTexts());
        frmtranskrip->chosenReport(full)->preview(this);
    });
}

// "Cetak Massal": every transcript is made as "Cetak" makes it (the weight
// points stored for the student in one transaction, the rows read in
// course-name order), with the programme texts of the student's own number
// ("32..." Sistem Informasi, others Informatika) and the signer and decree
// date shown here. The window's ticks, texts and holders stay as they are.
void Tfrmmenutranskrip::btncetakmassalClick()
{
    Guarded([&] {
        const bool full = ckpenuh->isChecked();
        if (!full && !cksementara->isChecked()) {
            MessageDlg(QStringLiteral("Pilih Transkrip Sementara atau Transkrip Penuh lebih dulu"),
                       QStringLiteral("Peringatan"), QMessageBox::Warning);
            return;
        }
        const QString signer = edpk->text();
        const QDate decree = datetgl->date();
        BatchPrint::runForWindow(
            this, QStringLiteral("transkrip"),
            full ? QStringLiteral("Transkrip.pdf") : QStringLiteral("Transkrip_Sementara.pdf"),
            [&](const QString& nim) { return Tfrmtranskrip::BatchDocument(this, nim, full, signer, decree); });
    });
}

void Tfrmmenutranskrip::xpBitBtn3Click() { close(); }
