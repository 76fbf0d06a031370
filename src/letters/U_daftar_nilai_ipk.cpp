/*
 * Shows a window with one Cetak button that runs the grade-point computation and previews the
 * result as a list with a title, a heading row and detail rows. The click first calls Compute,
 * which stores the student count in lastRunRows, and then reads that run's lines into m_rows. The
 * report's beforePrint hands m_rows to the report, so the rows must be fetched before the preview.
 * Activation connects the database and opens the datasets; closing closes them.
 */
#include "U_daftar_nilai_ipk.h"

#include "ErrorBox.h"
#include "GradePointListService.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "Report.h"
#include "ReportKit.h"
#include "U_DM.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Letters;

Tfrmdaftarnilai::Tfrmdaftarnilai(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmdaftarnilai"));
    setWindowTitle(QStringLiteral("Daftar Nilai IPK Dikti"));
    xpPanel1 = PanelTitle(this, QStringLiteral("Daftar Nilai IPK Dikti"));
    Button1 = new QPushButton(QStringLiteral("Cetak"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    auto* row = new QHBoxLayout;
    row->addWidget(Button1);
    row->addStretch();
    lay->addLayout(row);
    lay->addStretch();
    connect(Button1, &QPushButton::clicked, this, &Tfrmdaftarnilai::Button1Click);
    buildReport();
}

void Tfrmdaftarnilai::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
    });
}

void Tfrmdaftarnilai::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// Compute leaves m_rows untouched. Only Button1Click reads the rows that get printed.
int Tfrmdaftarnilai::Compute()
{
    lastRunRows = GradePointListService::Compute();
    return lastRunRows;
}

void Tfrmdaftarnilai::Button1Click()
{
    Guarded([&] {
        Compute();
        // Read after Compute so that the lines belong to the run just made.
        m_rows = GradePointListService::Rows();
        QuickRep1->preview(this);
    });
}

// ---------------------------------------------------------------- the list

void Tfrmdaftarnilai::buildReport()
{
    // The page is 215.9 by 330 and is printed even with no rows, so an empty run still shows the
    // title and column headings.
    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"), PageSetup::custom(215.9, 330).printedWhenEmpty());
    Report* r = QuickRep1;
    const double W = r->contentWidth();
    const ReportFont arial;
    TitleBand1 = r->addBand(ReportBand::Title, 12, QStringLiteral("TitleBand1"));
    TitleBand1->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 1, W, 8), QStringLiteral("DAFTAR NILAI IPK"),
                         arial.withSize(14).withBold(), Qt::AlignHCenter);
    // A 7-high heading row attached as a child of the title band.
    ChildBand1 = r->addChild(TitleBand1, 7, QStringLiteral("ChildBand1"));
    struct Col {
        double x, w;
    };
    // The columns share edges: NPM runs 0–30, the name 30 to W−50, credits W−50 to W−25, and IPK
    // takes the last 25. For example, W 190 gives the name column 110.
    const Col cols[] = {{0, 30}, {30, W - 80}, {W - 50, 25}, {W - 25, 25}};
    const char* heads[] = {"NPM", "NAMA", "JML SKS", "IPK"};
    for (int i = 0; i < 4; ++i) {
        // The headings are named QRLabel2 to QRLabel5, following QRLabel1, the title.
        Framed(ChildBand1->addLabel(QStringLiteral("QRLabel%1").arg(2 + i), QRectF(cols[i].x, 0, cols[i].w, 7),
                                    QLatin1String(heads[i]), arial.withBold(), Qt::AlignCenter));
    }
    DetailBand1 = r->addBand(ReportBand::Detail, 5, QStringLiteral("DetailBand1"));
    const char* fields[] = {"NIM", "Nm_mhs", "Jml_sks", "IPK"};
    const Qt::Alignment aligns[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                    Qt::AlignCenter};
    // Pointers to the four members, so the loop can both create each field and store it. Their
    // order matches fields, aligns and cols.
    ReportElement** slots_[] = {&QRDBText1, &QRDBText2, &QRDBText3, &QRDBText4};
    for (int i = 0; i < 4; ++i) {
        *slots_[i] =
            Framed(DetailBand1->addField(QStringLiteral("QRDBText%1").arg(i + 1), QRectF(cols[i].x, 0, cols[i].w, 5),
                                         QLatin1String(fields[i]), arial.withSize(9), aligns[i]),
                   RowCellEdges);
    }
    connect(QuickRep1, &Report::beforePrint, this, &Tfrmdaftarnilai::QuickRep1BeforePrint);
}

void Tfrmdaftarnilai::QuickRep1BeforePrint()
{
    // The lines of the run just made, in the order of the student listing.
    QuickRep1->setRows(m_rows);
}
