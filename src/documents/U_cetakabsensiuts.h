#pragma once
#include "ExamListService.h"

#include <QWidget>

class Report;
class ReportElement;

// Report form of the midterm attendance-and-grade list ("DAFTAR KEHADIRAN &
// NILAI UTS"): A4 portrait, the students of the course with boxes for the
// signature, the midterm mark and a remark.
class Tfrmcetakabsensiuts : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcetakabsensiuts(QWidget* owner);

    // The course at the head of the list and its students (NIM, Nm_mahasiswa).
    void setList(const ExamListHeader& header, const ReportRows& students);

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
    ExamListHeader m_header;
    ReportRows m_students;
};
