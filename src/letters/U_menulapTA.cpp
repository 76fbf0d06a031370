/*
 * Lets the user pick one of two programmes and an academic year range, then previews the
 * final-project report. Activation opens the datasets and runs the final-project query, and
 * closing closes them. Preview empties the working table temp_lap_ta, creates a report window
 * owned by this one, and gives it the rows FinalProjectReportService::Rows returns for the chosen
 * programme and year text. It then previews that report.
 */
#include "U_menulapTA.h"

#include "ErrorBox.h"
#include "FinalProjectReportService.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_lapTA.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

Tfrmmenulapta::Tfrmmenulapta(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmmenulapta", QStringLiteral("Menu Cetak Laporan TA/Studi Kasus"));
    xpPanel1 = p.banner();
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    edtahun1 = p.edit("edtahun1", 4);
    edtahun2 = p.edit("edtahun2", 4);
    p.row("Label1", QStringLiteral("Jurusan            :"), {ckteknik, ckmanajemen});
    p.years("Label2", QStringLiteral("Tahun Akademik :"), edtahun1, "Label3", edtahun2);
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, xpBitBtn3});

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
    // Only a check acts, so unchecking leaves jurusan at its last value. Unchecking the other box
    // re-enters ckmanajemenClick through toggled, and that call returns at once because its box is
    // now unchecked.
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
        // The year is joined as first/second, e.g. 2010 and 2011 give "2010/2011". Each click
        // makes a new report window owned by this one.
        frmlapTA->setRows(
            FinalProjectReportService::Rows(jurusan, edtahun1->text() + QLatin1Char('/') + edtahun2->text()));
        frmlapTA->QuickRep1->preview(this);
    });
}

void Tfrmmenulapta::xpBitBtn3Click() { close(); }
