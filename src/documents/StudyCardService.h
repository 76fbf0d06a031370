#pragma once
#include "Report.h"

#include <QString>
#include <optional>

class Condition;
class Dataset;

// What a study result card (KHS) prints: the student's grade rows of one
// semester and the averages over the semester and over every semester.
struct StudyCard {
    QString nim;   // as typed
    QString semester;
    QString firstYear;   // the academic year's two halves, "2023" and "2024"
    QString secondYear;
    ReportRows rows;   // the semester's grade rows (NIM, Nm_mhs, Kd_matakuliah, Nm_matakuliah, ...)
    QString ip;   // the semester's average, halves upward
    QString sks;   // the semester's credits
    QString jmlmatakuliah;   // the semester's rows
    QString ipk;   // the cumulative average
    QString jmlsks;   // the cumulative credits
};

// The data of the study result card. The selection window's preview, its
// batch printing and the tests call it alike.
namespace StudyCardService {

// Rewrites `grades` with the card's grade query (penilaian with the student
// and the course) and the condition, and opens it.
void OpenGrades(Dataset* grades, const Condition& filter);

// The card of a student for a semester and year, read through `grades`,
// which is left on the semester's rows; nothing when the semester has no
// graded row (no average can be computed).
std::optional<StudyCard> Read(Dataset* grades, const QString& nim, const QString& semester, const QString& firstYear,
                              const QString& secondYear);

// Counts one request of the card on the server (one transaction) and
// returns the count this request reached.
double CountRequest(const QString& nim, const QString& semester);

}   // namespace StudyCardService
