#pragma once
#include "Report.h"

#include <QWidget>

// Report template of the final-project report: the final-project records
// given (FinalProjectReportService), one line each, with their count.
class TfrmlapTA : public QWidget {
    Q_OBJECT
public:
    explicit TfrmlapTA(QWidget* owner);

    void setRows(const ReportRows& rows) { m_rows = rows; }

    Report* QuickRep1;
    ReportBand* TitleBand1;
    ReportBand* ChildBand1;
    ReportBand* DetailBand1;
    ReportBand* SummaryBand1;
    ReportElement* QRDBText1;   // NIM
    ReportElement* QRDBText2;   // Nm_mhs
    ReportElement* QRDBText3;   // Judul_SK_TA
    ReportElement* QRDBText4;   // Tgl_lulus
    ReportElement* QRDBText5;   // Nilai
    ReportElement* lbjumlah;

public slots:
    void QuickRep1BeforePrint();

private:
    ReportRows m_rows;
};
