#pragma once
#include "Report.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

// What a transcript prints about one student: who the student is, the grade
// rows and the totals computed over them.
struct Transcript {
    QString nim;   // as registered
    QString name;   // Nm_mhs
    QString birthPlace;   // Tempat_lahir
    QString birthDate;   // Tgl_lahir as a short date text ("05/11/1990"); empty when missing
    QString graduationDate;   // Tgl_lulus of the first row, as a short date text; empty without one
    QString program;   // "Diploma III" for a number beginning "32", else "Sarjana (S1)"
    ReportRows rows;   // the grade rows with the course and the final project
    QString ipk;   // the cumulative average as printed (" 3.60")
    QString sks;   // credits of the graded rows
    QString bobot;   // weight points
    QString yudisium;   // the graduation predicate
};

// The texts of a transcript that are not the student's: the programme, the
// accreditation number, the signers and the decree date. The selection
// window passes what it shows; batch printing takes the programme of each
// student's number.
struct TranscriptTexts {
    bool informatika = true;   // the S1 programme's captions (else those of Sistem Informasi)
    QString jurusan;   // "Informatics" / "Informatics System"
    QString jenjang;   // "Stratum-1" / "Diploma III"
    QString banpt;   // accreditation decree number
    QString ketua;   // the signer's office on the temporary transcript
    QString signer;   // the name of the official who signs
    QDate decree;   // date of the graduation decree
};

// The data of the academic transcript: it reads the student and the grade
// rows, computes the totals and stores the weight points. The selection
// window's "Cetak", its batch printing and the tests call it alike.
namespace TranscriptService {

// The registered student's row of `mahasiswa`; empty when the number is
// empty or not registered.
QVariantMap FindStudent(const QString& nim);

// The transcript of a registered student (`student` as FindStudent gives
// it): the grade rows of `nim` in course-name order (`byCourseName`, as
// printed) or in semester order (as shown when the student is chosen), and
// the totals over them.
Transcript Read(const QString& nim, const QVariantMap& student, bool byCourseName);

// The cumulative average, the graded credits, the weight points and the
// predicate over a transcript's rows (fields Nilai and SKS); rows without a
// grade count in neither.
void ComputeTranscriptGpa(Transcript& t);

// Stores every grade's weight points (`penilaian.Bobot`), in one
// transaction: the course's credits from the catalogue, rounded to whole
// credits (halves up), times the weight of the grade letter. A grade whose
// course is not in the catalogue keeps its value; a row that holds its value
// is not written.
void ComputeWeights(const QString& nim);

// What printing does for a number: nothing (and nothing written) when it is
// not a registered student; else the weight points stored, then the rows
// read in course-name order.
std::optional<Transcript> Prepare(const QString& nim);

// The programme texts of the S1 programme Informatika (`informatika`) or of
// the D3 programme Sistem Informasi, with its accreditation number from
// note.ini ("B" or "C"). Signer and decree date are left to the caller.
TranscriptTexts ProgrammeTexts(bool informatika);

// Whether a student number belongs to Sistem Informasi (it begins "32").
bool IsSistemInformasi(const QString& nim);

}   // namespace TranscriptService
