#pragma once
#include "Condition.h"

#include <QDate>
#include <QString>

class Dataset;

// Shared routines of the program.

// ---- configuration files (section and key names ignore letter case)
QString ReadAkademikIni(const QString& section, const QString& key);
void WriteAkademikIni(const QString& host, const QString& user, const QString& password);
QString ReadNoteIni(const QString& section, const QString& key);
void WriteNoteIni(const QString& b, const QString& p);

// The fixed accreditation decree of the D3 programme, written as note.ini Config/C.
extern const char* const NoteDecreeD3;

// ---- regional setting
// True when the short date format (first two characters, upper-cased) is "DD".
bool IsDayFirstFormat(const QString& shortDateFormat);
// CheckRegionalSetting, the check that shows a warning: MyUnitWidgets.h.

// Asks the program to end once the current event is handled, closing the
// database connection first. Tests can see the request through TerminateRequested().
void RequestTerminate();
bool TerminateRequested();
void ResetTerminateRequest();

// ---- shared datasets
void OpenAllDatasets();
void CloseAllDatasets();

// ---- query builders: each rewrites one shared dataset with its select list,
// "where 1=1" and the condition, and opens it on its first row.
void QueryPegawai(const Condition& c = Condition());
void QueryAlumni(const Condition& c = Condition());
void QuerySarana(const Condition& c = Condition());
void QueryListSusulan(const Condition& c = Condition());
void QuerySuratIjin(const Condition& c = Condition());
void QueryTugasAkhir(const Condition& c = Condition());
void QueryTugasAkhirMahasiswa(const Condition& c = Condition());
void QueryPenilaianDetail(const Condition& c = Condition());
void QueryMahasiswa(const Condition& c = Condition());
// The students of the condition (QueryMahasiswa, on the student dataset) as items
// "NIM<separator>Nm_mhs", read in one pass.
QStringList StudentItems(const Condition& c, const QString& separator);
void QueryFRS(const Condition& c = Condition());
void QuerySP(const Condition& c = Condition());
void QueryPenilaian(const Condition& c = Condition());
void QueryMatakuliah(const Condition& c = Condition());
void QueryDosen(const Condition& c = Condition());
void QueryLogin(const Condition& c = Condition());
// The same selects written into a dataset of the caller's own (a document's
// service reads through one, never through a shared dataset another window
// may have moved), opened the same way.
void QueryTugasAkhirMahasiswaInto(Dataset* into, const Condition& c);
void QueryFRSInto(Dataset* into, const Condition& c);
void QuerySPInto(Dataset* into, const Condition& c);
void QuerySuratIjinInto(Dataset* into, const Condition& c);

// ---- program folder: the folder of the program, or the configuration
// folder (Config.h) when this user cannot write to the program's folder.
QString ExeFolder();

// ---- passwords
// The shifted form: each character code raised (or lowered) by one constant, modulo 256.
QString EncodePassword(const QString& password);
QString DecodePassword(const QString& stored);
// A salted password hash, the form the login table stores.
QString HashPassword(const QString& password);
bool IsPasswordHash(const QString& stored);
// True when the typed password matches the stored value: a hash, or a value
// still in the shifted form.
bool VerifyPassword(const QString& stored, const QString& typed);

// ---- domain values
// Programme of a student number: "11" or "13" -> Teknik Informatika, else Manajemen Informatika.
QString ProgrammeOfNim(const QString& nim);
// "2010" -> "2010/2011"; empty when the text is not a year.
QString AcademicYear(const QString& firstYear);
// Parity of a catalogue semester: "Ganjil" for 1,3,5,7, "Genap" for 2,4,6, else empty.
QString ParityOfSemester(const QString& semester);
// A date as the program prints it: dd/MM/yyyy.
QString ShortDate(const QDate& d);

// FollowFirstYear, the second box of a year pair: MyUnitWidgets.h.

// ---- list items that pair a key and a name ("11220001 | Budi", "KK101   Basis Data")
// The key: the text before the separator " | ", else before the first blank
// (keys hold no blanks), else the whole trimmed text. Never a fixed count of
// characters: a key shorter or longer than usual is read whole.
QString KeyOfItem(const QString& item);
