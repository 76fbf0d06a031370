#pragma once
#include <QWidget>

class Report;
class ReportElement;
class Tfrmmenuabsensiuts;

// Report form of the midterm attendance-and-grade list ("DAFTAR KEHADIRAN &
// NILAI UTS"): A4 portrait, the students of the course with boxes for the
// signature, the midterm mark and a remark.
class Tfrmcetakabsensiuts : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcetakabsensiuts(Tfrmmenuabsensiuts* owner);

    Report* QuickRep1;
    ReportElement* labelkode;
    ReportElement* labelmatakuliah;
    ReportElement* labelnamadosen;
    ReportElement* labelnamadosen2;
    ReportElement* labelsemester;
    ReportElement* labelsks;
    ReportElement* labeltahunakademik;
    ReportElement* QRDBText1;   // NIM
    ReportElement* QRDBText2;   // Nm_mahasiswa

public slots:
    void QuickRep1BeforePrint();

private:
    Tfrmmenuabsensiuts* m_owner;
};
