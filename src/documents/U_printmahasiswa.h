#pragma once
#include "Report.h"

#include <QString>
#include <QWidget>

// Report form of the student lists: the rows of the working table
// tempmahasiswa (StudentListService) under the college's letterhead, with
// the title handed over by the window that previews it ("DATA MAHASISWA"
// when none is).
class Tfrmprintmahasiswa : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmprintmahasiswa(QWidget* owner, const QString& title = QString(), const QString& angkatan = QString());

    // The students listed (StudentListService::WorkingTableRows); none until given.
    void setStudents(const ReportRows& students) { m_students = students; }

    Report* QuickRep1;
    ReportElement* lbtitle;
    ReportElement* lbangkatan;
    ReportElement* lbjumlah;

public slots:
    void QuickRep1BeforePrint();

private:
    QString m_title;
    QString m_angkatan;
    QList<ReportElement*> m_fields;
    ReportRows m_students;
};
