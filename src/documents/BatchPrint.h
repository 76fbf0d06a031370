#pragma once
#include "ReportDocument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "WidgetsFwd.h"

// Printing one document for every student of a selection: the study result
// cards, transcripts or exam cards of an intake or a programme, into one PDF
// or into one PDF per student in a folder.
//
// The documents are made one at a time: the window's function prepares a
// student's document (computing and writing what a single print writes, in
// one transaction for that student) and hands back the laid-out pages; the
// pages are painted into the open PDF and dropped before the next student,
// so the memory used does not grow with the number of documents.
//
// A progress dialog shows "n dari N" and can be cancelled. Cancelling stops
// after the student being printed: every file left is complete. Files are
// written under a temporary name (".part" added) and renamed when complete,
// so an error leaves no half-written file under the final name.
namespace BatchPrint {

// OnePreview: every student's pages in one preview window (from which the
// user prints them or saves them as one PDF); the pages are kept as laid-out
// items until the preview closes.
enum Mode { OnePdf, PdfPerStudent, OnePreview };

// What the user chose: which students, and where the documents go.
struct Selection {
    QString intake;   // the year of entry as written in the NIM (its 3rd and 4th characters), e.g. "22"
    QString programme;   // "MI" (NIM beginning with "32"), "TI" (any other NIM), empty: both
    QString kelas;   // "Reguler" or "Karyawan": students with a plan of that class type; empty: any
    Mode mode = OnePdf;
    QString path;   // OnePdf: the file; PdfPerStudent: the folder; OnePreview: unused
};

// Makes one student's document; no message box. An empty result skips the
// student (e.g. no grade in the semester), who then gets no page and no count.
using Prepare = std::function<std::optional<ReportDocument>(const QString& nim)>;

struct Result {
    int total = 0;   // students of the selection
    int documents = 0;   // documents written
    int pages = 0;   // pages written
    QStringList skipped;   // students the window had nothing to print for
    QStringList files;   // files written (final names)
    bool cancelled = false;
};

// The students of a selection in NIM order. `kelas` keeps the students who
// have a study plan of that class type ("Reguler", "Karyawan"); empty: all.
QStringList studentsOf(const QString& intake, const QString& programme, const QString& kelas = QString());

// Prints the documents of `nims` to `path` with the progress dialog.
// Throws DataError when a file cannot be written or a document cannot be
// made; the files already completed stay, the one being written is removed.
Result run(QWidget* parent, const QStringList& nims, const Prepare& prepare, Mode mode, const QString& path);

// What the windows' "Cetak Massal" button does: asks the selection
// (askSelection), prints with progress and tells what was written.
// `kind` names the documents in the messages ("KHS", "transkrip", ...);
// `defaultFile` is the file name proposed for one PDF.
void runForWindow(QWidget* parent, const QString& kind, const QString& defaultFile, const Prepare& prepare);

// The semester and academic year a batch of one term prints ("5" and
// "2012-2013", as the default file name writes them), or nothing after the
// warning "Isi semester dan tahun akademik lebih dulu" when either is empty.
struct Term {
    QString semester;
    QString year;
    QString chosen;   // the semester box's text as it stands, for the services
    QString firstYear;   // the two year boxes' texts as they stand
    QString secondYear;
    // "<stem>_smt5_2012-2013.pdf"
    QString fileName(const QString& stem) const;
};
std::optional<Term> ChosenTerm(const QComboBox* semester, const QLineEdit* firstYear, const QLineEdit* secondYear);

// Asks the selection in a small dialog; false when cancelled. Replaceable,
// so that tests give the choices without a dialog.
using AskSelection = std::function<bool(QWidget* parent, const QString& defaultFile, Selection& selection)>;
extern AskSelection askSelection;

// Called after every student with the documents done and the total; returns
// false to cancel as the dialog's "Batal" button does. Empty by default;
// tests use it to cancel in the middle.
using Step = std::function<bool(int done, int total)>;
extern Step afterStudent;

}   // namespace BatchPrint
