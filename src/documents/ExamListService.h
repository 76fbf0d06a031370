#pragma once
#include "Report.h"

#include <QString>

// The head of an exam attendance-and-grade list: the course and its
// lecturer as chosen in the selection window.
struct ExamListHeader {
    QString kode;         // course code
    QString matakuliah;   // course name
    QString dosen;        // lecturer
    QString semester;
    QString sks;
    QString tahun;        // academic year, "2010/2011"
};

// The students of the exam attendance lists.
namespace ExamListService {

// The midterm list of a course: NIM and Nm_mahasiswa of every plan row of
// the course in the year, programme and class type, in NIM order.
ReportRows MidtermStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas);

} // namespace ExamListService
