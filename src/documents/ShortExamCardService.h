#pragma once
#include "Report.h"

#include <QString>
#include <optional>

// What a short-semester exam card prints: the student's short-semester
// courses of one programme and academic year, and their credits.
struct ShortExamCard {
    ReportRows
        rows;   // NIM, Nm_mhs, Kd_matakuliah, Nm_matakuliah, Nm_dosen, Semester, SKS, Thn_akademik, Jurusan, Kelas
    double sks =
        0;   // the credits of the printed rows, each a whole number (a course missing from the catalogue has none)
};

// The data of the short-semester exam card. The card's window and the tests
// call it alike.
namespace ShortExamCardService {

// The card of a student for a programme ("Teknik Informatika") and an
// academic year ("2010/2011"), read through a query of its own; nothing when
// the student registered no short-semester course there.
std::optional<ShortExamCard> Read(const QString& nim, const QString& jurusan, const QString& year);

}   // namespace ShortExamCardService
