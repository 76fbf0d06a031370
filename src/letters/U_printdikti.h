#pragma once
#include <QWidget>

class Report;
class ReportBand;
class ReportElement;
class Tfrmlapdikti;

// Report template of the student report for the ministry: the working table
// tempmahasiswa in NIM order under the college's letterhead, with the
// window's title, programme, academic year, parity and head counts.
class Tfrmprintdikti : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmprintdikti(Tfrmlapdikti* owner);

    Report* QuickRep1;
    ReportBand* TitleBand1;
    ReportBand* ColumnHeaderBand1;
    ReportBand* DetailBand1;
    ReportBand* SummaryBand1;
    ReportElement* lbjudul;
    ReportElement* lbjurusan;
    ReportElement* lbtahun;
    ReportElement* lbsemester;
    ReportElement* QRDBText1;   // NIM
    ReportElement* QRDBText2;   // Nama
    ReportElement* QRDBText3;   // Status
    ReportElement* QRDBText4;   // Jenis_kelamin
    ReportElement* lbjumlah;
    ReportElement* lblaki;
    ReportElement* lbperempuan;

public slots:
    void QuickRep1BeforePrint();

private:
    Tfrmlapdikti* m_owner;
};
