#pragma once
#include "Report.h"

#include <QString>

// The rows of the final-project report. Its selection window and the tests
// call it alike.
namespace FinalProjectReportService {

// Every final-project record of a programme ("Teknik Informatika") and
// academic year ("2010/2011") with the student's name (NIM, Nm_mhs,
// Judul_SK_TA, Judul_KP, Tgl_lulus, Thn_akademik, Nilai, Jurusan), in NIM
// order, read through a query of its own.
ReportRows Rows(const QString& jurusan, const QString& year);

}   // namespace FinalProjectReportService
