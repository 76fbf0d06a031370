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
#include "U_DM.h"
#include "U_kartumahasiswa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lists;

Tfrmmenucetakkartu::Tfrmmenucetakkartu(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmmenucetakkartu"));
    setWindowTitle(QStringLiteral("Menu Cetak Kartu Ujian"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Menu Cetak Kartu Ujian"));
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
    cbsemester2 = new QComboBox(this);
    cbsemester2->setObjectName(QStringLiteral("cbsemester2"));
    for (int i = 1; i <= 7; ++i)
        cbsemester2->addItem(QString::number(i));
    cbsemester2->setCurrentIndex(-1);
    edtahun1 = Edit(this, "edtahun1", 4);
    edtahun2 = Edit(this, "edtahun2", 4);
    edtahun2->setReadOnly(true);
    xpBitBtn1 = new QPushButton(QStringLiteral("&Preview"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));
    btncetakmassal = new QPushButton(QStringLiteral("Cetak &Massal"), this);
    btncetakmassal->setObjectName(QStringLiteral("btncetakmassal"));
    edsks = HiddenEdit(this, "edsks");
    Qdaftarmhs = new Dataset(QStringLiteral("Qdaftarmhs"), DM->Baseakademik, this);

    auto* g = new QGridLayout;
    QLabel* captions[] = {Caption(this, "Label1", QStringLiteral("Jurusan            :")),
                          Caption(this, "Label2", QStringLiteral("NPM                 :")),
                          Caption(this, "Label3", QStringLiteral("Semester           :")),
                          Caption(this, "Label4", QStringLiteral("Tahun Akademik :"))};
    AlignColons({std::begin(captions), std::end(captions)});
    for (int row = 0; row < 4; ++row)
        g->addWidget(captions[row], row, 0);
    auto* jur = new QHBoxLayout;
    jur->addWidget(ckteknik);
    jur->addWidget(ckmanajemen);
    jur->addStretch();
    g->addLayout(jur, 0, 1);
    g->addWidget(ednim, 1, 1);
    cbsemester2->setFixedWidth(70);
    g->addWidget(cbsemester2, 2, 1, Qt::AlignLeft);
    g->addLayout(YearPair(edtahun1, Caption(this, "Label5", QStringLiteral("/")), edtahun2), 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn1);
    buttons->addWidget(btncetakmassal);
    buttons->addWidget(xpBitBtn3);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(g);
    lay->addStretch();
    lay->addLayout(buttons);

    connect(ckteknik, &QCheckBox::toggled, this, [this](bool) { ckteknikClick(); });
    connect(ckmanajemen, &QCheckBox::toggled, this, [this](bool) { ckmanajemenClick(); });
    connect(cbsemester2, &QComboBox::currentTextChanged, this, &Tfrmmenucetakkartu::cbsemester2Change);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmmenucetakkartu::edtahun1Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenucetakkartu::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenucetakkartu::xpBitBtn3Click);
    connect(btncetakmassal, &QPushButton::clicked, this, &Tfrmmenucetakkartu::btncetakmassalClick);
    OnKeyPress(edtahun1, DigitsKey);
}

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
    if (!card)
        return false;
    m_card = *card;
    edsks->setText(m_card.sks);
    return true;
}

void Tfrmmenucetakkartu::xpBitBtn1Click()
{
    Guarded([&] {
        if (!PrepareCard(KeyOfItem(ednim->currentText()))) {
            MessageDlg(QStringLiteral("Data Kosong,Tidak Bisa Ditampilkan"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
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
        const QString semester = cbsemester2->currentText().trimmed();
        if (semester.isEmpty() || edtahun1->text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Isi semester dan tahun akademik lebih dulu"), QStringLiteral("Peringatan"),
                       QMessageBox::Warning);
            return;
        }
        const QString year = edtahun1->text().trimmed() + QLatin1Char('-') + edtahun2->text().trimmed();
        // Read through a plan query of its own: the window's student, holder
        // and plan query stay as they are.
        const QString chosenSemester = cbsemester2->currentText();
        const QString academicYear = YearText(edtahun1, edtahun2);
        Dataset plans(QStringLiteral("QExamCard"), DM->Baseakademik);
        BatchPrint::runForWindow(
            this, QStringLiteral("kartu ujian"), QStringLiteral("Kartu_Ujian_smt%1_%2.pdf").arg(semester, year),
            [&](const QString& nim) -> std::optional<ReportDocument> {
                const std::optional<ExamCard> card = ExamCardService::Read(&plans, nim, chosenSemester, academicYear);
                if (!card)
                    return std::nullopt;
                Tfrmkartumahasiswa form(this);
                form.setCard(*card);
                ReportDocument doc = form.QuickRep1->layout();
                doc.suggestedFileName = QStringLiteral("Kartu_Ujian_%1_smt%2_%3.pdf").arg(nim, semester, year);
                return doc;
            });
    });
}

void Tfrmmenucetakkartu::xpBitBtn3Click() { close(); }
