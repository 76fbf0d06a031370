#pragma once
#include "Report.h"

// The ministry's grade-point list: for every student the credits of the
// graded courses, the weight points and the IPK. Its window, the benchmarks
// and the tests call it alike.
namespace GradePointListService {

// One run: every grade row's weight points (Bobot) brought up to date where
// they differ, and one row per student (in NIM order) stored in this
// connection's run table and appended to temp_nilai_dikti (which keeps every
// run's rows), in one transaction. Returns the number of students listed.
int Compute();

// The rows of the last run on this connection, in the order of the student
// listing: NIM, Nm_mhs, Jml_sks, Total_nilai, IPK.
ReportRows Rows();

}   // namespace GradePointListService
