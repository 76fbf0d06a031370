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
#include "ShortExamCardService.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lists;

Tfrmkartusp::Tfrmkartusp(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmkartusp"));
    setWindowTitle(QStringLiteral("Menu Cetak Kartu Ujian SP"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Menu Cetak Kartu Ujian SP"));
    ckteknik = Check(this, "ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = Check(this, "ckmanajemen", QStringLiteral("Manajemen Informatika"));
    ednim = new QComboBox(this);
    ednim->setObjectName(QStringLiteral("ednim"));
    ednim->setEditable(true);
    ednim->setInsertPolicy(QComboBox::NoInsert);
    ednim->setMinimumWidth(320);
    // Sized by a fixed length, not by measuring every student of the college.
    ednim->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ednim->setMinimumContentsLength(40);
    edtahun1 = Edit(this, "edtahun1", 4);
    edtahun2 = Edit(this, "edtahun2", 4);
    edtahun2->setReadOnly(true);
    xpBitBtn1 = new QPushButton(QStringLiteral("&Preview"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));
    Qdaftarmhs = new Dataset(QStringLiteral("Qdaftarmhs"), DM->Baseakademik, this);

    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    m_card = BuildExamCard(QuickRep1, nullptr, true);
    lbsks = m_card.lbsks;
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmkartusp::QuickRep1BeforePrint);

    auto* g = new QGridLayout;
    QLabel* captions[] = {Caption(this, "Label1", QStringLiteral("Jurusan            :")),
                          Caption(this, "Label2", QStringLiteral("NPM                 :")),
                          Caption(this, "Label4", QStringLiteral("Tahun Akademik :"))};
    AlignColons({std::begin(captions), std::end(captions)});
    for (int row = 0; row < 3; ++row)
        g->addWidget(captions[row], row, 0);
    auto* jur = new QHBoxLayout;
    jur->addWidget(ckteknik);
    jur->addWidget(ckmanajemen);
    jur->addStretch();
    g->addLayout(jur, 0, 1);
    g->addWidget(ednim, 1, 1);
    g->addLayout(YearPair(edtahun1, Caption(this, "Label5", QStringLiteral("/")), edtahun2), 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn1);
    buttons->addWidget(xpBitBtn3);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(g);
    lay->addStretch();
    lay->addLayout(buttons);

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
        FillStudents(ednim, Qdaftarmhs, StudentsOf::All, QStringLiteral(" | "));
    });
}

void Tfrmkartusp::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmkartusp::ckteknikClick()
{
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
        const QString jurusan =
            ckteknik->isChecked() ? QStringLiteral("Teknik Informatika") : QStringLiteral("Manajemen Informatika");
        const std::optional<ShortExamCard> card =
            ShortExamCardService::Read(KeyOfItem(ednim->currentText()), jurusan, YearText(edtahun1, edtahun2));
        if (!card) {
            MessageDlg(QStringLiteral("Mahasiswa Tersebut Tidak Mengambil SP,Dasar Mahasiswa Maless ha..ha.."),
                       QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }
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
    lbsks->setCaption(GeneralNumber(m_data.sks));
}
