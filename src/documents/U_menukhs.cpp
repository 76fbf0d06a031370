/*
 * Selection window for the study result card (KHS), chosen by typed student number, semester and
 * academic year. "&Preview" reads the card through StudyCardService on the shared grade query
 * DM->Qpenilaian, copies its values into m_card and the hidden holders, counts the request,
 * reports the count and opens a new Tfrmcetakkhs preview. "Cetak Massal" does the same for each
 * student through a local grade dataset, counting each request without a message. FormActivate
 * connects the database and opens the grade query, filtered by the typed number, before either
 * button is used.
 */
#include "U_menukhs.h"

#include "BatchPrint.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "StudyCardService.h"
#include "U_DM.h"
#include "SelectionPanel.h"
#include "U_cetakkhs.h"
#include "KeyFilters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

// ---------------------------------------------------------------- window

Tfrmmenukhs::Tfrmmenukhs(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmmenukhs", QStringLiteral("Menu Cetak Kartu Hasil Studi"));
    // Clears the frameless flag, so this window has a title bar and frame.
    setWindowFlag(Qt::FramelessWindowHint, false);
    xpPanel1 = p.banner();
    ednim = p.edit("ednim", 8);
    cbsemester2 = p.combo("cbsemester2", {"1", "2", "3", "4", "5", "6", "7"}, SelectionPanel::Typed, 1);
    cbsemester2->setFixedWidth(70);
    edtahun1 = p.edit("edtahun1", 4);
    edtahun2 = p.edit("edtahun2");
    edtahun2->setReadOnly(true);
    p.row("Label1", QStringLiteral("NIM"), ednim);
    p.row("Label2", QStringLiteral("Semester           :"), {cbsemester2});
    p.years("Label3", QStringLiteral("Tahun Akademik :"), edtahun1, "Label4", edtahun2);
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    btncetakmassal = p.button("btncetakmassal", QStringLiteral("Cetak &Massal"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, btncetakmassal, xpBitBtn3});

    // Hidden holders, written only by PrepareCard from the card it reads.
    edip = p.hiddenEdit("edip");
    edipk = p.hiddenEdit("edipk");
    edjmlsks = p.hiddenEdit("edjmlsks");
    edjmlmatakuliah = p.hiddenEdit("edjmlmatakuliah");
    edsks = p.hiddenEdit("edsks");

    OnKeyPress(ednim, [this](QChar& k) { ednimKeyPress(k); });
    // Only the keys 1 to 7 pass, matching the semester items.
    OnKeyPress(cbsemester2, [this](QChar& k) { cbsemester2KeyPress(k); });
    OnKeyPress(edtahun1, [this](QChar& k) { edtahun1KeyPress(k); });
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmmenukhs::edtahun1Change);
    connect(cbsemester2, &QComboBox::currentTextChanged, this, &Tfrmmenukhs::cbsemester2Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenukhs::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenukhs::xpBitBtn3Click);
    connect(btncetakmassal, &QPushButton::clicked, this, &Tfrmmenukhs::btncetakmassalClick);
    resize(400, 0);   // as high as its contents
}

void Tfrmmenukhs::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // The filter uses the number typed at activation, which may be empty the first time the
        // window opens.
        OpenGradeQuery(studentFilter());
    });
}

void Tfrmmenukhs::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmmenukhs::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

void Tfrmmenukhs::cbsemester2Change() { edtahun1->setFocus(); }

void Tfrmmenukhs::ednimKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmmenukhs::cbsemester2KeyPress(QChar& Key) { KeysOnly(QStringLiteral("1234567"))(Key); }

void Tfrmmenukhs::edtahun1KeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmmenukhs::OpenGradeQuery(const Condition& filter) { StudyCardService::OpenGrades(DM->Qpenilaian, filter); }

// Filters grade rows on n.NIM equal to the typed text.
Condition Tfrmmenukhs::studentFilter() const { return Condition().eq(QStringLiteral("n.NIM"), ednim->text()); }

// The card of the typed student, semester and year (StudyCardService),
// read through the window's grade query, shown in the holders.
bool Tfrmmenukhs::PrepareCard()
{
    // The two year edits are passed as separate texts.
    const std::optional<StudyCard> card = StudyCardService::Read(
        DM->Qpenilaian, ednim->text(), cbsemester2->currentText(), edtahun1->text(), edtahun2->text());
    // With no graded row, the holders and m_card keep the last card's values.
    if (!card)
        return false;
    m_card = *card;
    edip->setText(m_card.ip);
    edsks->setText(m_card.sks);
    edjmlmatakuliah->setText(m_card.jmlmatakuliah);
    edipk->setText(m_card.ipk);
    edjmlsks->setText(m_card.jmlsks);
    return true;
}

// Called only after PrepareCard succeeds, so a failed preview is not counted; the number returned
// is formatted with GeneralNumber into one information box.
void Tfrmmenukhs::CountPrint()
{
    const QString nim = ednim->text();
    const QString semester = cbsemester2->currentText();
    const double count = StudyCardService::CountRequest(nim, semester);
    MessageDlg(QStringLiteral("Mahasiswa dengan NIM :  ") + nim + QStringLiteral(" Semester :  ") + semester
                   + QStringLiteral(" Sudah Meminta KHS ke - :  ") + GeneralNumber(count),
               QString::fromLatin1(DefaultCaption), QMessageBox::Information);
}

void Tfrmmenukhs::xpBitBtn1Click()
{
    Guarded([&] {
        if (!PrepareCard()) {
            MessageDlg(QStringLiteral("Belum ada nilai pada semester ini, IP tidak dapat dihitung"),
                       QStringLiteral("Peringatan"), QMessageBox::Warning);
            return;
        }
        CountPrint();
        // A new form per preview, parented to this window; the pointer keeps only the latest.
        frmcetakkhs = new Tfrmcetakkhs(this);
        frmcetakkhs->setCard(m_card);
        frmcetakkhs->QuickRep1->preview(this);
    });
}

void Tfrmmenukhs::btncetakmassalClick()
{
    Guarded([&] {
        const auto term = BatchPrint::ChosenTerm(cbsemester2, edtahun1, edtahun2);
        if (!term)
            return;
        // Every card is made as a preview makes it (the counter counted), read
        // through a grade query of its own: the window's typed student, its
        // holders and its grade query stay as they are.
        Dataset grades(QStringLiteral("QStudyCard"), DM->Baseakademik);
        BatchPrint::runForWindow(this, QStringLiteral("KHS"), term->fileName(QStringLiteral("KHS")),
                                 [&](const QString& nim) -> std::optional<ReportDocument> {
                                     // Reads with the semester and both years held in term, not
                                     // the edits.
                                     const std::optional<StudyCard> card = StudyCardService::Read(
                                         &grades, nim, term->chosen, term->firstYear, term->secondYear);
                                     if (!card)
                                         return std::nullopt;
                                     // Counted only for students who have a card; the returned
                                     // count is not shown.
                                     StudyCardService::CountRequest(nim, term->chosen);
                                     // A stack form that lives for one layout only.
                                     Tfrmcetakkhs form(this);
                                     form.setCard(*card);
                                     // No suggested file name is set here, so each document keeps
                                     // whatever the layout gives it.
                                     return form.QuickRep1->layout();
                                 });
    });
}

void Tfrmmenukhs::xpBitBtn3Click() { close(); }
