#pragma once
#include "Report.h"

// The rows of the student lists: the working table tempmahasiswa of the
// program's connection (NIM, Nama, Status, Jenis_kelamin), in NIM order, as
// the window that collected it left it. The student list window, the
// ministry's student report and the tests call it alike.
namespace StudentListService {

ReportRows WorkingTableRows();

}   // namespace StudentListService
