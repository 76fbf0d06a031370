#pragma once
#include "Report.h"

#include <QString>

// The student of the diploma documents (the collection form and the
// hand-over record). Their windows and the tests call it alike.
namespace DiplomaStudentService {

// The student's record (every column of mahasiswa, one row), read through a
// query of its own; no row for a number not registered or empty.
ReportRows Student(const QString& nim);

}   // namespace DiplomaStudentService
