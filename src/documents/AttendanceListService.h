#pragma once
#include "ListsShared.h"
#include "Report.h"

#include <QString>

// The students of the class attendance lists, with the course of the class's
// catalogue (NIM, Nm_mhs, Kd_matakuliah, Nm_matakuliah, Nm_dosen, Semester,
// Thn_akademik, Jurusan, ...), in NIM order. The selection window's preview
// and the tests call it alike.
namespace AttendanceListService {

// A regular-semester list: every plan row of the course (by its name in the
// catalogue) of a programme, class type (Status_kelas) and academic year
// ("2010/2011"), once each.
ReportRows PlanStudents(Lists::Catalogue catalogue, const QString& jurusan, const QString& courseName,
                        const QString& classWord, const QString& year);

// A short-semester list: every short-semester registration of the course (by
// its code) of a programme, class (Kelas) and academic year.
ReportRows ShortSemesterStudents(Lists::Catalogue catalogue, const QString& jurusan, const QString& kode,
                                 const QString& kelas, const QString& year);

}   // namespace AttendanceListService
