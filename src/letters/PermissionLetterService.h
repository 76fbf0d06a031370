#pragma once
#include "Report.h"

#include <QString>

// What the exam permission letter prints besides the student's letter row:
// the programme that issues it and the exam period as chosen.
struct PermissionLetterChoice {
    bool teknik = false;   // issued by Teknik Informatika (else Manajemen Informatika)
    QString periode;   // parity and academic year, "Ganjil 2010/2011"
};

// The letter rows of the exam permission letter. Its window and the tests
// call it alike.
namespace PermissionLetterService {

// The letter of a student for an exam ("UTS", "UAS") and academic year
// ("2010/2011") as surat_ijin holds it, with the student's name (NIM,
// Nm_mhs, Kd_matakuliah, Nm_matakuliah, Tingkat, Semester, Ujian,
// Thn_akademik, Jurusan), read through a query of its own; no row when none
// was issued.
ReportRows Letter(const QString& nim, const QString& ujian, const QString& year);

}   // namespace PermissionLetterService
