/*
 * Runs the short-semester exam card window: the selection panel and the card report live in one
 * form. FormActivate opens the data and fills the student list; the two programme boxes act as a
 * pair; the second year follows the first. The Preview button reads the card through
 * ShortExamCardService, stores it in m_data and previews; QuickRep1BeforePrint then hands m_data's
 * rows and credit total to the card built by BuildExamCard in its short-semester form.
 */
#include "U_kartu_sp.h"
#include "KeyFilters.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "ListsShared.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "ShortExamCardService.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Lists;

Tfrmkartusp::Tfrmkartusp(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmkartusp", QStringLiteral("Menu Cetak Kartu Ujian SP"));
    xpPanel1 = p.banner();
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    ednim = p.students("ednim");
    edtahun1 = p.edit("edtahun1", 4);
    edtahun2 = p.edit("edtahun2", 4);
    // The second year is never typed; edtahun1Change fills it from the first.
    edtahun2->setReadOnly(true);
    p.row("Label1", QStringLiteral("Jurusan            :"), {ckteknik, ckmanajemen});
    p.row("Label2", QStringLiteral("NPM                 :"), ednim);
    p.years("Label4", QStringLiteral("Tahun Akademik :"), edtahun1, "Label5", edtahun2);
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, xpBitBtn3});
    Qdaftarmhs = new Dataset(QStringLiteral("Qdaftarmhs"), DM->Baseakademik, this);

    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    // No dataset is given: the card's fields get their values from the rows set before printing.
    m_card = BuildExamCard(QuickRep1, nullptr, true);
    lbsks = m_card.lbsks;
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmkartusp::QuickRep1BeforePrint);

    connect(ckteknik, &QCheckBox::toggled, this, [this](bool) { ckteknikClick(); });
    connect(ckmanajemen, &QCheckBox::toggled, this, [this](bool) { ckmanajemenClick(); });
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmkartusp::edtahun1Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmkartusp::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmkartusp::xpBitBtn3Click);
    OnKeyPress(edtahun1, DigitsKey);
}

void Tfrmkartusp::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // Items in the student list are joined with " | "; the preview takes the key of the chosen
        // item with KeyOfItem.
        FillStudents(ednim, Qdaftarmhs, StudentsOf::All, QStringLiteral(" | "));
    });
}

void Tfrmkartusp::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmkartusp::ckteknikClick()
{
    // Unchecking a box changes nothing else, so both boxes can end up unchecked.
    if (!ckteknik->isChecked())
        return;
    ckmanajemen->setChecked(false);
    ednim->setFocus();
}

void Tfrmkartusp::ckmanajemenClick()
{
    if (!ckmanajemen->isChecked())
        return;
    ckteknik->setChecked(false);
    ednim->setFocus();
}

void Tfrmkartusp::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

void Tfrmkartusp::xpBitBtn1Click()
{
    Guarded([&] {
        // Any state other than Teknik Informatika checked, including both unchecked, selects
        // Manajemen Informatika.
        const QString jurusan =
            ckteknik->isChecked() ? QStringLiteral("Teknik Informatika") : QStringLiteral("Manajemen Informatika");
        const std::optional<ShortExamCard> card =
            ShortExamCardService::Read(KeyOfItem(ednim->currentText()), jurusan, YearText(edtahun1, edtahun2));
        // With no card the preview is skipped and m_data keeps the previous card.
        if (!card) {
            MessageDlg(QStringLiteral("Mahasiswa Tersebut Tidak Mengambil SP,Dasar Mahasiswa Maless ha..ha.."),
                       QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }
        // The card is stored before preview because the report reads it back in
        // QuickRep1BeforePrint.
        m_data = *card;
        totalSks = m_data.sks;
        QuickRep1->preview(this);
    });
}

void Tfrmkartusp::xpBitBtn3Click() { close(); }

void Tfrmkartusp::QuickRep1BeforePrint()
{
    QuickRep1->setRows(m_data.rows);
    BindExamCard(m_card, nullptr);   // the fields read the card's rows
    // The total is formatted with GeneralNumber from the card's credits, not from the rows.
    lbsks->setCaption(GeneralNumber(m_data.sks));
}
