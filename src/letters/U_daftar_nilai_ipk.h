#pragma once
#include "Form.h"
#include "Report.h"

// Grade-point list for the ministry: for every student the credits of the
// graded courses, the weight points and the IPK, stored in the working table
// temp_nilai_dikti (one row per student and run); on the way every grade
// row's weight points (Bobot) are brought up to date (GradePointListService).
class Tfrmdaftarnilai : public TForm {
    Q_OBJECT
public:
    explicit Tfrmdaftarnilai(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QPushButton* Button1;

    Report* QuickRep1;
    ReportBand* TitleBand1;
    ReportBand* ChildBand1;
    ReportBand* DetailBand1;
    ReportElement* QRDBText1;   // NIM
    ReportElement* QRDBText2;   // Nm_mhs
    ReportElement* QRDBText3;   // Jml_sks
    ReportElement* QRDBText4;   // IPK

    // Students listed by the last run.
    int lastRunRows = 0;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void Button1Click();
    void QuickRep1BeforePrint();

    // The computation of "Cetak" without the preview (also for benchmarks):
    // returns the number of students listed.
    int Compute();

private:
    void buildReport();
    ReportRows m_rows;   // the lines of the run being printed (GradePointListService::Rows)
};
