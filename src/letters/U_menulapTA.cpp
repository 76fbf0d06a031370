#include "U_menulapTA.h"

#include "ErrorBox.h"
#include "FinalProjectReportService.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_lapTA.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Letters;

Tfrmmenulapta::Tfrmmenulapta(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmmenulapta"));
    setWindowTitle(QStringLiteral("Menu Cetak Laporan TA/Studi Kasus"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Menu Cetak Laporan TA/Studi Kasus"));
    ckteknik = Check(this, "ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = Check(this, "ckmanajemen", QStringLiteral("Manajemen Informatika"));
    edtahun1 = new QLineEdit(this);
    edtahun1->setObjectName(QStringLiteral("edtahun1"));
    edtahun1->setMaxLength(4);
    edtahun2 = new QLineEdit(this);
    edtahun2->setObjectName(QStringLiteral("edtahun2"));
    edtahun2->setMaxLength(4);
    xpBitBtn1 = new QPushButton(QStringLiteral("&Preview"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));

    auto* grid = new QGridLayout;
    QLabel* jurusanCaption = Caption(this, "Label1", QStringLiteral("Jurusan            :"));
    QLabel* tahunCaption = Caption(this, "Label2", QStringLiteral("Tahun Akademik :"));
    AlignColons({jurusanCaption, tahunCaption});
    auto* programmes = new QHBoxLayout;
    programmes->addWidget(ckteknik);
    programmes->addWidget(ckmanajemen);
    programmes->addStretch(1);
    grid->addWidget(jurusanCaption, 0, 0);
    grid->addLayout(programmes, 0, 1);
    grid->addWidget(tahunCaption, 1, 0);
    grid->addLayout(YearPair(edtahun1, Caption(this, "Label3", QStringLiteral("/")), edtahun2), 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn1);
    buttons->addWidget(xpBitBtn3);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(grid);
    lay->addStretch();
    lay->addLayout(buttons);

    connect(ckteknik, &QCheckBox::toggled, this, &Tfrmmenulapta::ckteknikClick);
    connect(ckmanajemen, &QCheckBox::toggled, this, &Tfrmmenulapta::ckmanajemenClick);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmmenulapta::edtahun1Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenulapta::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenulapta::xpBitBtn3Click);
}

void Tfrmmenulapta::FormActivate()
{
    Guarded([&] {
        OpenAllDatasets();
        QueryTugasAkhirMahasiswa();
    });
}

void Tfrmmenulapta::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmmenulapta::ckteknikClick()
{
    if (!ckteknik->isChecked())
        return;
    ckmanajemen->setChecked(false);
    jurusan = QStringLiteral("Teknik Informatika");
}

void Tfrmmenulapta::ckmanajemenClick()
{
    if (!ckmanajemen->isChecked())
        return;
    ckteknik->setChecked(false);
    jurusan = QStringLiteral("Manajemen Informatika");
}

void Tfrmmenulapta::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

void Tfrmmenulapta::xpBitBtn1Click()
{
    Guarded([&] {
        DM->Baseakademik->exec(QStringLiteral("delete from temp_lap_ta"));
        frmlapTA = new TfrmlapTA(this);
        frmlapTA->setRows(
            FinalProjectReportService::Rows(jurusan, edtahun1->text() + QLatin1Char('/') + edtahun2->text()));
        frmlapTA->QuickRep1->preview(this);
    });
}

void Tfrmmenulapta::xpBitBtn3Click() { close(); }
