#pragma once
#include "StudyCardService.h"

#include <QWidget>

class Report;
class ReportBand;
class ReportElement;

// Report template of the study result card (KHS). The selection window
// creates one per preview and gives it the card (StudyCardService); its
// before-print step binds the grade fields and copies the computed values.
class Tfrmcetakkhs : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcetakkhs(QWidget* owner);

    void setCard(const StudyCard& card) { m_card = card; }

    Report* QuickRep1;
    ReportBand* TitleBand1;
    ReportBand* ChildBand1;
    ReportBand* DetailBand1;
    ReportBand* SummaryBand1;

    // Title: values of the first row.
    ReportElement* QRDBText1;   // NIM
    ReportElement* QRDBText2;   // Nm_mhs
    ReportElement* QRDBText3;   // Jurusan
    ReportElement* QRDBText4;   // Thn_akademik
    ReportElement* QRDBText5;   // Semester
    // Detail cells.
    ReportElement* QRDBText6;   // Kd_matakuliah
    ReportElement* QRDBText7;   // Nm_matakuliah
    ReportElement* QRDBText8;   // SKS
    ReportElement* QRDBText9;   // Nilai
    // Computed values.
    ReportElement* lbtotalsks;
    ReportElement* lbip2;
    ReportElement* lbipk;
    ReportElement* lbjmlmatakuliah;
    ReportElement* lbsks;
    ReportElement* lbip;

public slots:
    void QuickRep1BeforePrint();

private:
    StudyCard m_card;
};
