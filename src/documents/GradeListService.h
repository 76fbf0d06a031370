#pragma once
#include "Report.h"

#include <QString>

// What the grade list of a course ("DAFTAR NILAI UAS") prints: the course
// from the catalogue, the academic year, every student's grade.
struct GradeList {
    QString kode;   // the catalogue's code; the chosen code when the catalogue lacks it
    QString matakuliah;   // course name, lecturer, semester: empty when the catalogue lacks the course
    QString dosen;
    QString semester;
    QString sks;   // as the catalogue holds it; empty when it holds none
    QString tahun;   // academic year, "2010/2011"
    ReportRows rows;   // NIM, Nm_mhs, Kd_matakuliah, Thn_akademik, Semester, Nilai, Bobot in NIM order
};

// The data of the grade list per course. Its window and the tests call it alike.
namespace GradeListService {

// Every student's grade of a course (by code) and academic year, with the
// course; no student yet gives a list without rows (a blank form).
GradeList Read(const QString& kode, const QString& year);

}   // namespace GradeListService
