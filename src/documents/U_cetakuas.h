#pragma once
#include "ExamListService.h"

#include <QWidget>

class Report;
class ReportElement;

// Report form of the final exam attendance-and-grade lists ("DAFTAR
// KEHADIRAN & NILAI UAS"): QuickRep1 for a semester course
// (ExamListService::FinalStudents), QuickRep2 for a short-semester course
// (ExamListService::ShortSemesterStudents).
class Tfrmcetakuas : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcetakuas(QWidget* owner);

    // The course at the head of the list (the lecturer signs it) and its
    // students; the course's code, name, year, semester and credits print
    // from the first student's row.
    void setList(const ExamListHeader& header, const ReportRows& students)
    {
        m_header = header;
        m_students = students;
    }

    Report* QuickRep1;
    Report* QuickRep2;

public slots:
    void QuickRep1BeforePrint();

private:
    Report* build(const QString& name, const QStringList& marks);
    ExamListHeader m_header;
    ReportRows m_students;
};
