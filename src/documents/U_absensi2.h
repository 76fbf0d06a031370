#pragma once
#include "Report.h"

#include <QWidget>


// Report form of the class attendance lists: five templates on Legal paper,
// landscape, one per kind of list. The selection window makes one per
// preview and shows the report it chose.
class Tfrmabsen : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmabsen(QWidget* owner);

    // The students of the list (AttendanceListService), one row each; the
    // course, lecturer, programme and year print from the first row.
    void setStudents(const ReportRows& students) { m_students = students; }

    Report* QuickRep1;   // regular class (and any class under "Transisi")
    Report* QuickRep2;   // short semester, regular class
    Report* QuickRep3;   // short semester, employee and evening classes
    Report* QuickRep4;   // employee class
    Report* QuickRep5;   // evening and other classes

    // QuickRep1 .. QuickRep5 by number.
    Report* report(int number) const;

public slots:
    // Binds the data fields of the report to the students' rows.
    void QuickRep1BeforePrint();

private:
    Report* build(const QString& name, int meetings, bool keterangan, bool shortSemester, bool semesterShown);
    ReportRows m_students;
};
