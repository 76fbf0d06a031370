#pragma once
#include "Report.h"

#include <QString>
#include <optional>

class Dataset;

// What a semester exam card prints: the student's plan rows of the semester
// and the total credits stored with the plan.
struct ExamCard {
    ReportRows rows;   // NIM, Nm_mhs, Kd_matakuliah, Nm_matakuliah, SKS, Semester, Thn_akademik, Jml_SKS, ...
    QString sks;   // the plan's total credits (Jml_SKS of the first row; 0 when unreadable)
};

// The data of the semester exam card. The selection window's preview, its
// batch printing and the tests call it alike.
namespace ExamCardService {

// Rewrites `plans` with the card's plan query of a student, of one semester
// and academic year ("2022/2023") when `withSemester`; it is not run yet.
void SetQuery(Dataset* plans, const QString& nim, bool withSemester, const QString& semester, const QString& year);

// The card of a student for a semester and year, read through `plans`,
// which is left on those rows; nothing when there is no plan row.
std::optional<ExamCard> Read(Dataset* plans, const QString& nim, const QString& semester, const QString& year);

}   // namespace ExamCardService
