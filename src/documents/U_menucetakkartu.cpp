/*
 * Selection window for the semester exam card: ticking one of two programmes narrows the student
 * list, and the student, semester and academic year decide which card is read. "&Preview" reads
 * one card through ExamCardService on the shared query DM->QFRS, keeps it in m_card and edsks, and
 * opens a new Tfrmkartumahasiswa preview. "Cetak Massal" gives BatchPrint a callback that reads
 * each card through a local dataset. FormActivate must run first: it connects the database, opens
 * the datasets and fills the student list.
 */
#include "U_menucetakkartu.h"
#include "KeyFilters.h"

#include "BatchPrint.h"
#include "ExamCardService.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "ListsShared.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "U_DM.h"
#include "U_kartumahasiswa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Lists;

Tfrmmenucetakkartu::Tfrmmenucetakkartu(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmmenucetakkartu", QStringLiteral("Menu Cetak Kartu Ujian"));
    xpPanel1 = p.banner();
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    ednim = p.students("ednim");
    cbsemester2 = p.combo("cbsemester2", {"1", "2", "3", "4", "5", "6", "7"});
    cbsemester2->setFixedWidth(70);
    edtahun1 = p.edit("edtahun1", 4);
    edtahun2 = p.edit("edtahun2", 4);
    // Read-only because only edtahun1Change writes it, running FollowFirstYear on both year edits.
    edtahun2->setReadOnly(true);
    p.row("Label1", QStringLiteral("Jurusan            :"), {ckteknik, ckmanajemen});
    p.row("Label2", QStringLiteral("NPM                 :"), ednim);
    p.row("Label3", QStringLiteral("Semester           :"), {cbsemester2});
    p.years("Label4", QStringLiteral("Tahun Akademik :"), edtahun1, "Label5", edtahun2);
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    btncetakmassal = p.button("btncetakmassal", QStringLiteral("Cetak &Massal"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, btncetakmassal, xpBitBtn3});
    edsks = p.hiddenEdit("edsks");
    // Parented to the window, so it is deleted with it; FillStudents refills it whenever a
    // programme is ticked.
    Qdaftarmhs = new Dataset(QStringLiteral("Qdaftarmhs"), DM->Baseakademik, this);

    // toggled also fires on setChecked, so unticking the other box calls that box's handler too;
    // the handler sees its box unchecked and returns, so the list is filled once.
    connect(ckteknik, &QCheckBox::toggled, this, [this](bool) { ckteknikClick(); });
    connect(ckmanajemen, &QCheckBox::toggled, this, [this](bool) { ckmanajemenClick(); });
    connect(cbsemester2, &QComboBox::currentTextChanged, this, &Tfrmmenucetakkartu::cbsemester2Change);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmmenucetakkartu::edtahun1Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenucetakkartu::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenucetakkartu::xpBitBtn3Click);
    connect(btncetakmassal, &QPushButton::clicked, this, &Tfrmmenucetakkartu::btncetakmassalClick);
    OnKeyPress(edtahun1, DigitsKey);
}

// Sets the text of DM->QFRS through ExamCardService from the student, the withSemester flag, the
// combo's semester and the year text of both edits, then marks table frs, alias f, as the one it
// updates.
void Tfrmmenucetakkartu::openCardQuery(const QString& nim, bool withSemester)
{
    ExamCardService::SetQuery(DM->QFRS, nim, withSemester, cbsemester2->currentText(), YearText(edtahun1, edtahun2));
    DM->QFRS->setUpdateTable(QStringLiteral("frs"), {}, QStringLiteral("f"));
}

void Tfrmmenucetakkartu::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // The student list is filled only after this, so the key comes from whatever text the box
        // holds now, and the query is set without the semester flag.
        openCardQuery(KeyOfItem(ednim->currentText()), false);
        DM->QFRS->openDeferred();
        FillStudents(ednim, Qdaftarmhs, StudentsOf::All, QStringLiteral("  "));
    });
}

void Tfrmmenucetakkartu::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmmenucetakkartu::ckteknikClick()
{
    Guarded([&] {
        // Unticking leaves the list as last filled; only a tick changes it.
        if (!ckteknik->isChecked())
            return;
        ckmanajemen->setChecked(false);
        FillStudents(ednim, Qdaftarmhs, StudentsOf::Teknik, QStringLiteral("   "));
    });
}

void Tfrmmenucetakkartu::ckmanajemenClick()
{
    Guarded([&] {
        if (!ckmanajemen->isChecked())
            return;
        ckteknik->setChecked(false);
        FillStudents(ednim, Qdaftarmhs, StudentsOf::Manajemen, QStringLiteral("   "));
    });
}

void Tfrmmenucetakkartu::cbsemester2Change() { edtahun1->setFocus(); }

void Tfrmmenucetakkartu::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

// The card of the student for the typed semester and year
// (ExamCardService), read through the window's plan query; the total
// credits shown in the holder.
bool Tfrmmenucetakkartu::PrepareCard(const QString& nim)
{
    openCardQuery(nim, true);
    const std::optional<ExamCard> card =
        ExamCardService::Read(DM->QFRS, nim, cbsemester2->currentText(), YearText(edtahun1, edtahun2));
    // Without a card, m_card and edsks keep the values of the previous successful read.
    if (!card)
        return false;
    m_card = *card;
    edsks->setText(m_card.sks);
    return true;
}

void Tfrmmenucetakkartu::xpBitBtn1Click()
{
    Guarded([&] {
        // The student number is the item's text before the separator; without a card only the
        // message is shown.
        if (!PrepareCard(KeyOfItem(ednim->currentText()))) {
            MessageDlg(QStringLiteral("Data Kosong,Tidak Bisa Ditampilkan"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
        // Each preview makes a new form parented to this window; the pointer keeps only the
        // latest.
        frmkartumahasiswa = new Tfrmkartumahasiswa(this);
        frmkartumahasiswa->setCard(m_card);
        frmkartumahasiswa->QuickRep1->preview(this);
    });
}

// "Cetak Massal": every card is made as "&Preview" makes it, for each
// student of the selection who has a plan in the semester.
void Tfrmmenucetakkartu::btncetakmassalClick()
{
    Guarded([&] {
        const auto term = BatchPrint::ChosenTerm(cbsemester2, edtahun1, edtahun2);
        if (!term)
            return;
        // Read through a plan query of its own: the window's student, holder
        // and plan query stay as they are.
        const QString academicYear = YearText(edtahun1, edtahun2);
        // Local to this click, so it is gone when the batch returns, and DM->QFRS still holds the
        // window's own student.
        Dataset plans(QStringLiteral("QExamCard"), DM->Baseakademik);
        BatchPrint::runForWindow(this, QStringLiteral("kartu ujian"), term->fileName(QStringLiteral("Kartu_Ujian")),
                                 [&](const QString& nim) -> std::optional<ReportDocument> {
                                     const std::optional<ExamCard> card =
                                         ExamCardService::Read(&plans, nim, term->chosen, academicYear);
                                     // A student with no card for the term gives no document.
                                     if (!card)
                                         return std::nullopt;
                                     Tfrmkartumahasiswa form(this);
                                     form.setCard(*card);
                                     ReportDocument doc = form.QuickRep1->layout();
                                     // Each document suggests its own name, Kartu_Ujian_ followed
                                     // by the student number, passed through term->fileName like
                                     // the batch's name.
                                     doc.suggestedFileName = term->fileName(QStringLiteral("Kartu_Ujian_") + nim);
                                     return doc;
                                 });
    });
}

void Tfrmmenucetakkartu::xpBitBtn3Click() { close(); }
