#pragma once
#include "Report.h"

#include <QString>

// The head of an exam attendance-and-grade list: the course and its
// lecturer as chosen in the selection window.
struct ExamListHeader {
    QString kode;   // course code
    QString matakuliah;   // course name
    QString dosen;   // lecturer
    QString semester;
    QString sks;
    QString tahun;   // academic year, "2010/2011"
};

// The students of the exam attendance lists.
namespace ExamListService {

// The midterm list of a course: NIM and Nm_mahasiswa of every plan row of
// the course in the year, programme and class type, in NIM order.
ReportRows MidtermStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas);

// The final list of a semester course: every plan row of the course in the
// year, programme and class type (Status_kelas), in NIM order, with the
// course (Kd_matakuliah, Nm_matakuliah, SKS, Semester) and the student (NIM,
// Nm_mhs) of each.
ReportRows FinalStudents(const QString& year, const QString& kode, const QString& jurusan, const QString& kelas);

// The final list of a short-semester course: every short-semester
// registration of the course in the year, programme and class (Kelas), in
// NIM order, with the same fields.
ReportRows ShortSemesterStudents(const QString& year, const QString& kode, const QString& jurusan,
                                 const QString& kelas);

}   // namespace ExamListService
