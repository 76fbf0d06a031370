/*
 * Carries out a batch print. askWithDialog, the default askSelection, fills a Selection, and
 * studentsOf turns it into a list of NIMs. run calls the window's Prepare once per NIM and routes
 * each document by mode: into a CombinedPdf, into its own ".part" file renamed by finish, or onto
 * one growing ReportDocument shown at the end. runForWindow chains these steps, normalises the
 * path first and reports the Result in a message box.
 */
#include "BatchPrint.h"
#include "Form.h"
#include "ReportPreview.h"
#include "ReportCapture.h"

#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FileReplace.h"
#include "U_DM.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace BatchPrint {

namespace {

// The temporary file sits beside the final one, so "/out/khs.pdf" is written as
// "/out/khs.pdf.part" and the rename stays within one folder.
QString partName(const QString& path) { return path + QStringLiteral(".part"); }

// Puts a completed temporary file under its final name, replacing an older
// file of that name in one step (never removing it first).
void finish(const QString& part, const QString& path)
{
    // If the replace fails, the part file is removed so no temporary is left behind, and the
    // message names the final path.
    if (!ReplaceFile(part, path)) {
        QFile::remove(part);
        throw DataError(QStringLiteral("File %1 tidak dapat ditulis").arg(QDir::toNativeSeparators(path)));
    }
}

// One PDF that the documents' pages are painted into, one after another.
class CombinedPdf {
public:
    // m_writer is built from m_part, which is declared before it, so the member order m_path,
    // m_part, m_writer must stay as it is.
    explicit CombinedPdf(const QString& path) : m_path(path), m_part(partName(path)), m_writer(m_part)
    {
        m_writer.setResolution(300);
        m_writer.setCreator(QStringLiteral("Akademik"));
        // completeBaseName drops only the last suffix: "khs_smt5_2012-2013.pdf" becomes the title
        // "khs_smt5_2012-2013".
        m_writer.setTitle(QFileInfo(path).completeBaseName());
    }
    // Unless close succeeded (after an exception, or when nothing was painted), the part file is
    // deleted so no incomplete PDF stays. The painter is ended first.
    ~CombinedPdf()
    {
        if (m_painter.isActive())
            m_painter.end();
        if (!m_done)
            QFile::remove(m_part);
    }
    // The layout is set before each page, so documents of different page sizes can share one PDF.
    // The painter begins on the very first page, and every later page calls newPage, including a
    // new document's first page. A document with zero pages adds nothing and returns 0.
    int add(const ReportDocument& doc)
    {
        for (int i = 0; i < doc.pageCount(); ++i) {
            m_writer.setPageLayout(doc.pageLayout());
            if (!m_painter.isActive()) {
                if (!m_painter.begin(&m_writer))
                    throw DataError(
                        QStringLiteral("File %1 tidak dapat ditulis").arg(QDir::toNativeSeparators(m_path)));
            } else {
                m_writer.newPage();
            }
            doc.paintPage(&m_painter, i, m_writer.logicalDpiX(), m_writer.logicalDpiY());
        }
        return doc.pageCount();
    }
    // False when nothing was painted (no file is left then).
    bool close()
    {
        // The painter is active only once some page was painted.
        if (!m_painter.isActive())
            return false;
        if (!m_painter.end())
            throw DataError(QStringLiteral("File %1 tidak dapat ditulis").arg(QDir::toNativeSeparators(m_path)));
        finish(m_part, m_path);
        // m_done is set only after the rename succeeds. If finish throws, the flag stays false.
        m_done = true;
        return true;
    }

private:
    QString m_path, m_part;
    QPdfWriter m_writer;
    QPainter m_painter;
    bool m_done = false;
};

// Fills s only when the dialog is accepted; s.intake seeds the intake box. The lambdas capture
// locals by reference, which holds because exec runs inside this function.
bool askWithDialog(QWidget* parent, const QString& defaultFile, Selection& s)
{
    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("dlgcetakmassal"));
    dlg.setWindowTitle(QStringLiteral("Cetak Massal"));
    auto* edangkatan = new QLineEdit(s.intake, &dlg);
    edangkatan->setObjectName(QStringLiteral("edangkatan"));
    edangkatan->setMaxLength(2);
    // Accepts zero to two digits; empty means every intake.
    edangkatan->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), edangkatan));
    edangkatan->setPlaceholderText(QStringLiteral("mis. 22 (kosong: semua)"));
    auto* cbprodi = new QComboBox(&dlg);
    cbprodi->setObjectName(QStringLiteral("cbprodi"));
    // The item data, not the text, goes into the Selection: an empty string for "Semua", otherwise
    // "MI", "TI" or the class word.
    cbprodi->addItem(QStringLiteral("Semua"), QString());
    cbprodi->addItem(QStringLiteral("MI - Manajemen Informatika"), QStringLiteral("MI"));
    cbprodi->addItem(QStringLiteral("TI - Teknik Informatika"), QStringLiteral("TI"));
    auto* cbkelas = new QComboBox(&dlg);
    cbkelas->setObjectName(QStringLiteral("cbkelas"));
    cbkelas->addItem(QStringLiteral("Semua"), QString());
    cbkelas->addItem(QStringLiteral("Reguler"), QStringLiteral("Reguler"));
    cbkelas->addItem(QStringLiteral("Karyawan"), QStringLiteral("Karyawan"));
    auto* rbsatu = new QRadioButton(QStringLiteral("Satu file PDF"), &dlg);
    rbsatu->setObjectName(QStringLiteral("rbsatu"));
    auto* rbper = new QRadioButton(QStringLiteral("Satu file PDF per mahasiswa (dalam folder)"), &dlg);
    rbper->setObjectName(QStringLiteral("rbper"));
    auto* rbpratinjau = new QRadioButton(QStringLiteral("Satu pratinjau (cetak atau simpan dari sana)"), &dlg);
    rbpratinjau->setObjectName(QStringLiteral("rbpratinjau"));
    rbsatu->setChecked(true);
    auto* edtujuan = new QLineEdit(&dlg);
    edtujuan->setObjectName(QStringLiteral("edtujuan"));
    edtujuan->setMinimumWidth(280);
    auto* btnpilih = new QPushButton(QStringLiteral("..."), &dlg);
    btnpilih->setObjectName(QStringLiteral("btnpilih"));
    // One-PDF mode asks for a file, starting in the field's folder (or home) with defaultFile
    // proposed. The other modes ask for a folder. A cancelled file dialog returns an empty string
    // and the field stays as it was.
    QObject::connect(btnpilih, &QPushButton::clicked, &dlg, [&] {
        const QString start = edtujuan->text().isEmpty() ? QDir::homePath() : edtujuan->text();
        const QString chosen = rbsatu->isChecked()
            ? QFileDialog::getSaveFileName(
                &dlg, QStringLiteral("Simpan PDF"),
                QDir(QFileInfo(start).isDir() ? start : QDir::homePath()).filePath(defaultFile),
                QStringLiteral("PDF (*.pdf)"))
            : QFileDialog::getExistingDirectory(&dlg, QStringLiteral("Pilih Folder"), start);
        if (!chosen.isEmpty())
            edtujuan->setText(QDir::toNativeSeparators(chosen));
    });
    auto* tujuan = new QHBoxLayout;
    tujuan->addWidget(edtujuan);
    tujuan->addWidget(btnpilih);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Angkatan (NIM digit 3-4)"), edangkatan);
    form->addRow(QStringLiteral("Program studi"), cbprodi);
    form->addRow(QStringLiteral("Kelas"), cbkelas);
    form->addRow(QStringLiteral("Hasil"), rbsatu);
    form->addRow(QString(), rbper);
    form->addRow(QString(), rbpratinjau);
    form->addRow(QStringLiteral("Tujuan"), tujuan);
    // Preview mode writes no file, so the destination field and its button are disabled.
    QObject::connect(rbpratinjau, &QRadioButton::toggled, &dlg, [&](bool on) {
        edtujuan->setEnabled(!on);
        btnpilih->setEnabled(!on);
    });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Cetak"));
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Batal"));
    // accepted goes to a lambda rather than straight to accept. An empty destination therefore
    // keeps the dialog open after the warning, except in preview mode.
    QObject::connect(box, &QDialogButtonBox::accepted, &dlg, [&] {
        if (!rbpratinjau->isChecked() && edtujuan->text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Tujuan belum dipilih"), QStringLiteral("Peringatan"), QMessageBox::Warning);
            return;
        }
        dlg.accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* lay = new QVBoxLayout(&dlg);
    lay->addLayout(form);
    lay->addWidget(box);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    s.intake = edangkatan->text();
    s.programme = cbprodi->currentData().toString();
    s.kelas = cbkelas->currentData().toString();
    // Radio buttons sharing a parent are exclusive by default, so one of the three is checked;
    // preview is the case left over.
    s.mode = rbsatu->isChecked() ? OnePdf : rbper->isChecked() ? PdfPerStudent : OnePreview;
    // The path is stored with forward slashes, whatever the field shows.
    s.path = QDir::fromNativeSeparators(edtujuan->text().trimmed());
    return true;
}

}   // namespace

// These are globals, so they can be reassigned in place of the dialog and the per-student hook.
AskSelection askSelection = askWithDialog;
Step afterStudent;

// Only the filters that are set add SQL lines, and their values are bound as parameters.
QStringList studentsOf(const QString& intake, const QString& programme, const QString& kelas)
{
    Dataset q(QStringLiteral("QBatchStudents"), DM->Baseakademik);
    QStringList sql{QStringLiteral("select NIM from mahasiswa"), QStringLiteral("where 1=1")};
    // substring is 1-based, so NIM "3222001" has intake "22" in characters 3 and 4.
    if (!intake.isEmpty())
        sql << QStringLiteral("AND substring(NIM, 3, 2)=:pangkatan");
    // The programme is in the NIM: "32..." is Manajemen Informatika, any
    // other number Teknik Informatika.
    if (programme == QLatin1String("MI"))
        sql << QStringLiteral("AND NIM like '32%'");
    else if (programme == QLatin1String("TI"))
        sql << QStringLiteral("AND NIM not like '32%'");
    // exists keeps each student once, however many plan rows of that class type they have.
    if (!kelas.isEmpty())
        sql << QStringLiteral(
            "AND exists (select 1 from frs as f where f.NIM=mahasiswa.NIM and f.Status_kelas=:pkelas)");
    sql << QStringLiteral("order by NIM");
    q.setSql(sql);
    if (!intake.isEmpty())
        q.setParam(QStringLiteral("pangkatan"), intake);
    if (!kelas.isEmpty())
        q.setParam(QStringLiteral("pkelas"), kelas);
    q.openDeferred();
    QStringList nims;
    // Each row's NIM is appended, and the callback returns true for every row.
    q.stream([&](const StreamRow& row) {
        nims << row.value(QStringLiteral("NIM")).toString();
        return true;
    });
    return nims;
}

// Handles one student at a time and counts each as a document or a skip. A Prepare or write
// failure throws out of the loop, leaving the files finished so far.
Result run(QWidget* parent, const QStringList& nims, const Prepare& prepare, Mode mode, const QString& path)
{
    Result r;
    r.total = nims.size();
    // The folder and its parents are made before anything is printed; mkpath also succeeds when
    // the folder exists.
    if (mode == PdfPerStudent && !QDir().mkpath(path))
        throw DataError(QStringLiteral("Folder %1 tidak dapat dibuat").arg(QDir::toNativeSeparators(path)));

    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("dlgprogress"));
    progress.setWindowTitle(QStringLiteral("Cetak Massal"));
    progress.setCancelButtonText(QStringLiteral("Batal"));
    progress.setRange(0, r.total);
    // The dialog shows at once. With auto close and reset off, reaching the maximum neither hides
    // nor resets it, so wasCanceled can still be read after the loop.
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumWidth(320);
    auto show = [&](int done) {
        progress.setValue(done);
        progress.setLabelText(QStringLiteral("%1 dari %2").arg(done).arg(r.total));
        // The loop runs on the GUI thread; processEvents lets the dialog repaint and its Batal
        // button register between students.
        QApplication::processEvents();
    };
    show(0);

    std::optional<CombinedPdf> combined;
    if (mode == OnePdf)
        combined.emplace(path);
    std::optional<ReportDocument> all;   // OnePreview: every student's pages

    for (int i = 0; i < nims.size(); ++i) {
        // Cancelling is checked only between students, so the student in progress is always
        // finished first.
        if (progress.wasCanceled()) {
            r.cancelled = true;
            break;
        }
        const QString& nim = nims[i];
        {
            std::optional<ReportDocument> doc = prepare(nim);
            // A student with no document is listed as skipped and adds no pages and no document
            // count.
            if (!doc) {
                r.skipped << nim;
            } else if (mode == OnePreview) {
                r.pages += doc->pageCount();
                ++r.documents;
                // The first document becomes the preview, and its suggested file name is cleared
                // because it names one student. Later documents only append their pages, so memory
                // grows in this mode.
                if (!all) {
                    all = std::move(*doc);
                    all->suggestedFileName.clear();
                } else {
                    all->pages += doc->pages;
                }
            } else if (mode == OnePdf) {
                r.pages += combined->add(*doc);
                ++r.documents;
            } else {
                // A document without a name of its own is named after the student.
                const QString file = QDir(path).filePath(doc->suggestedFileName.isEmpty()
                                                             ? SafeFileName(QStringLiteral("%1_%2").arg(doc->name, nim))
                                                             : doc->pdfFileName());
                // Written under the part name, then moved into place by finish. A failed write
                // removes the part and throws.
                const QString part = partName(file);
                if (!doc->writePdf(part)) {
                    QFile::remove(part);
                    throw DataError(QStringLiteral("File %1 tidak dapat ditulis").arg(QDir::toNativeSeparators(file)));
                }
                finish(part, file);
                r.files << file;
                r.pages += doc->pageCount();
                ++r.documents;
            }
        }   // the student's pages are released here
        show(i + 1);
        // A false return cancels the dialog the way its button does, and it takes effect at the
        // next loop check.
        if (afterStudent && !afterStudent(i + 1, r.total))
            progress.cancel();
    }
    // Marks a cancel only when fewer students were handled than selected. For example, total 3
    // with 2 documents and 1 skip sums to 3, so cancelled stays false.
    if (!r.cancelled && progress.wasCanceled() && r.documents + r.skipped.size() < r.total)
        r.cancelled = true;
    // close is false when nothing was painted. No file is listed then, and the destructor removes
    // the part.
    if (combined && combined->close())
        r.files << path;
    // The title is built from the first document's display title. With ReportCapture active, the
    // document is stored instead of shown; otherwise a preview opens only when parent is a TForm.
    if (all) {
        all->title = QStringLiteral("Cetak Massal %1").arg(all->displayTitle());
        if (ReportCapture::active())
            ReportCapture::store(*all);
        else if (auto* owner = qobject_cast<TForm*>(parent))
            (new ReportPreview(*all, owner))->showFitted();
    }
    return r;
}

// Only the semester and the first year must be filled; the second year is not checked. Texts
// "2012" and "2013" give year "2012-2013", and the untrimmed texts are kept as well.
std::optional<Term> ChosenTerm(const QComboBox* semester, const QLineEdit* firstYear, const QLineEdit* secondYear)
{
    const QString s = semester->currentText().trimmed();
    if (s.isEmpty() || firstYear->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Isi semester dan tahun akademik lebih dulu"), QStringLiteral("Peringatan"),
                   QMessageBox::Warning);
        return std::nullopt;
    }
    return Term{s, firstYear->text().trimmed() + QLatin1Char('-') + secondYear->text().trimmed(),
                semester->currentText(), firstYear->text(), secondYear->text()};
}

QString Term::fileName(const QString& stem) const
{
    // Stem "khs", semester "5" and year "2012-2013" give "khs_smt5_2012-2013.pdf".
    return QStringLiteral("%1_smt%2_%3.pdf").arg(stem, semester, year);
}

void runForWindow(QWidget* parent, const QString& kind, const QString& defaultFile, const Prepare& prepare)
{
    Selection s;
    // askSelection can be replaced, so an empty path is checked here again for the two file modes.
    if (!askSelection(parent, defaultFile, s) || (s.mode != OnePreview && s.path.isEmpty()))
        return;
    if (s.mode == OnePreview)
        s.path.clear();
    // For example, a folder "C:/out" becomes "C:/out/<defaultFile>", "C:/out/khs" becomes
    // "C:/out/khs.pdf", and "KHS.PDF" is kept as it is.
    if (s.mode == OnePdf) {
        // A folder given for the one file: the proposed name in it; ".pdf" added when missing.
        if (QFileInfo(s.path).isDir())
            s.path = QDir(s.path).filePath(defaultFile);
        else if (!s.path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            s.path += QStringLiteral(".pdf");
    }
    // The students are read before anything is printed; an empty selection only warns.
    const QStringList nims = studentsOf(s.intake, s.programme, s.kelas);
    if (nims.isEmpty()) {
        MessageDlg(QStringLiteral("Tidak ada mahasiswa pada pilihan ini"), QStringLiteral("Peringatan"),
                   QMessageBox::Warning);
        return;
    }
    const Result r = run(parent, nims, prepare, s.mode, s.path);
    // In per-student mode s.path is the folder, so the message names the folder.
    QString text = s.mode == OnePreview
        ? QStringLiteral("%1 %2 dari %3 mahasiswa disiapkan (%4 halaman) dalam satu pratinjau")
              .arg(r.documents)
              .arg(kind)
              .arg(r.total)
              .arg(r.pages)
        : QStringLiteral("%1 %2 dari %3 mahasiswa dicetak (%4 halaman) ke %5")
              .arg(r.documents)
              .arg(kind)
              .arg(r.total)
              .arg(r.pages)
              .arg(QDir::toNativeSeparators(s.path));
    // At most 20 skipped NIMs are listed, with ", ..." added when there are more.
    if (!r.skipped.isEmpty())
        text += QStringLiteral("\n%1 mahasiswa dilewati (tidak ada yang dicetak): %2")
                    .arg(r.skipped.size())
                    .arg(r.skipped.mid(0, 20).join(QStringLiteral(", "))
                         + (r.skipped.size() > 20 ? QStringLiteral(", ...") : QString()));
    if (r.cancelled)
        text += QStringLiteral("\nDibatalkan: file yang ada sudah lengkap.");
    MessageDlg(text, QString::fromLatin1(DefaultCaption), QMessageBox::Information);
}

}   // namespace BatchPrint
