#pragma once
#include "Report.h"

#include <QString>
#include <QWidget>

class ReportBand;
class ReportElement;

// The head of the ministry's student report: what the window chose and counted.
struct MinistryReportHeader {
    QString judul;   // the list's title; empty keeps "DATA MAHASISWA"
    QString jurusan;   // programme
    QString tahun;   // academic year, "2010/2011"
    QString semester;   // "Ganjil" or "Genap"
    int laki = 0;   // head counts
    int perempuan = 0;
};

// The rows of the report: the working table tempmahasiswa of the program's
// connection (NIM, Nama, Status, Jenis_kelamin), in NIM order.
ReportRows MinistryReportRows();

// Report template of the student report for the ministry: the working table
// tempmahasiswa in NIM order under the college's letterhead, with the
// window's title, programme, academic year, parity and head counts.
class Tfrmprintdikti : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmprintdikti(QWidget* owner);

    // The head of the report and its rows (MinistryReportRows).
    void setList(const MinistryReportHeader& header, const ReportRows& rows);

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
    MinistryReportHeader m_header;
    ReportRows m_rows;
};
