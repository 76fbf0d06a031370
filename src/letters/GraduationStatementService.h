#pragma once
#include <QString>
#include <optional>

// What the graduation statement prints of a student: the final-project
// record, the programme and the IPK with its predicate over every grade.
struct GraduationStatement {
    QString nama;
    QString nim;
    QString jenjang;   // "Diploma III (D3)" or "Strata Satu (S1)"
    QString jurusan;   // the programme
    QString tanggal;   // the day and date of the examination ("Senin, 5 Maret 2012"); empty when not recorded
    QString ipk;   // "3.20", as the transcript forms it
    QString yudisium;   // the predicate of that IPK
    QString judul;   // the project's title
};

// The data of the graduation statement. Its window and the tests call it alike.
namespace GraduationStatementService {

// Where the programme comes from: a box the user ticked, else the student's number.
enum class Programme { ByNim, Manajemen, Teknik };

// The statement of a student with a final-project record, read through
// queries of its own (nothing is written); nothing for a number without a
// final-project record.
std::optional<GraduationStatement> Read(const QString& nim, Programme programme);

}   // namespace GraduationStatementService
