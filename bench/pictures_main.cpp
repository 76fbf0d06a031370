// akademik-pictures: renders every window that the main window reaches and
// the first page of every document of every window to PNG files, headless,
// against the database of akademik.ini (scripts/pictures makes a throwaway
// one with the demo college), and compares two such folders.
//
// Windows are found by walking the main window's routes (and the windows
// they hand over to), so a window wired into Navigation later shows up by
// itself. Documents are made from sample input typed into the selection
// windows: a real student, semester, year, course and class of the college
// in the database (the table `documentCases` below). A window that has no
// row there gets its preview buttons pressed as it opens (never a batch
// button).
//
// Unattended: no dialog ever waits for an answer. Message boxes get their
// default button, input boxes the queued sample text or Cancel, file, print,
// progress and any other dialog is rejected, and each is logged. A watchdog
// ends the run, naming the window and step, when one step takes longer than
// its limit or the whole run longer than its own.
//
// Deterministic: the screen is 1366x768 at 96 dpi, windows keep the size they
// give themselves, documents are rendered at a fixed resolution with their
// print time fixed, and the names are stable (window-Tfrmmahasiswa.png,
// doc-Tfrmmenukhs-KHS.png), so that two runs on the same data and clock
// (scripts/pictures fixes the date) give the same files: --compare says which
// differ.
#include "Application.h"
#include "DBGrid.h"
#include "Dataset.h"
#include "Form.h"
#include "MyUnit.h"
#include "Navigation.h"
#include "Report.h"
#include "ReportCapture.h"
#include "ReportPreview.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// ------------------------------------------------------------------ watchdog

// Ends the process when a step runs past its limit, naming the step. Runs in
// its own thread, so that it fires even when the main thread is stuck.
class Watchdog {
public:
    Watchdog(int stepSeconds, int totalSeconds) : m_step(stepSeconds), m_total(totalSeconds)
    {
        m_start = Clock::now();
        m_thread = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }
    void step(const QString& what)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_what = what.toStdString();
        m_stepStart = Clock::now();
    }

private:
    using Clock = std::chrono::steady_clock;
    void watch()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        while (!m_stop) {
            m_cv.wait_for(l, std::chrono::milliseconds(250));
            if (m_stop)
                return;
            const auto now = Clock::now();
            const bool stepOver = !m_what.empty() && now - m_stepStart > std::chrono::seconds(m_step);
            const bool runOver = now - m_start > std::chrono::seconds(m_total);
            if (stepOver || runOver) {
                std::fprintf(stderr,
                             "akademik-pictures: stopped by the watchdog: %s took longer than %d s (%s). "
                             "A dialog or a loop in that window waits for something no one gives.\n",
                             m_what.c_str(), stepOver ? m_step : m_total, stepOver ? "one step" : "the whole run");
                std::fflush(stderr);
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }
    int m_step;
    int m_total;
    Clock::time_point m_start;
    Clock::time_point m_stepStart;
    std::string m_what;
    bool m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
};

Watchdog* g_watchdog = nullptr;
QString g_window;   // the window being pictured, for the log

void step(const QString& what)
{
    if (g_watchdog)
        g_watchdog->step(what);
}

// ------------------------------------------------------------------ dialogs

// Answers every dialog that opens over the windows while the run goes on.
// Nothing waits: message boxes get their default button (Yes where they ask),
// input boxes the queued text or Cancel, everything else is rejected.
class DialogGuard : public QObject {
public:
    DialogGuard()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &DialogGuard::poll);
        m_timer.start();
    }
    // The windows being pictured: never closed by the guard.
    void allow(QWidget* w) { m_allowed.insert(w); }
    void disallow(QWidget* w) { m_allowed.remove(w); }
    // Text for the next input box (else it is cancelled).
    void queueInput(const QString& text) { m_inputs << text; }
    void clearInputs() { m_inputs.clear(); }
    // What the dialogs said since the last call.
    QStringList takeSeen()
    {
        QStringList s = m_seen;
        m_seen.clear();
        return s;
    }
    QStringList log;   // every dialog answered, with its window

private:
    void note(const QString& kind, const QString& text, const QString& answer)
    {
        const QString t = text.simplified();
        m_seen << t;
        log << QStringLiteral("%1: %2 \"%3\" -> %4").arg(g_window, kind, t, answer);
    }
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || m_allowed.contains(w)) {
            // A dialog shown without being modal over a pictured window.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(top);
                if (d && d->isVisible() && !m_allowed.contains(d) && !qobject_cast<ReportPreview*>(d)
                    && !d->inherits("TForm")) {
                    w = d;
                    break;
                }
            }
            if (!w || m_allowed.contains(w))
                return;
        }
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* b = mb->button(QMessageBox::Yes);
            if (!b)
                b = mb->defaultButton();
            if (!b && !mb->buttons().isEmpty())
                b = mb->buttons().first();
            note(QStringLiteral("message"), mb->text(), b ? b->text() : QStringLiteral("closed"));
            if (b)
                b->click();
            else
                mb->reject();
        } else if (auto* in = qobject_cast<QInputDialog*>(w)) {
            if (!m_inputs.isEmpty()) {
                const QString t = m_inputs.takeFirst();
                note(QStringLiteral("input"), in->labelText(), QLatin1Char('"') + t + QLatin1Char('"'));
                in->setTextValue(t);
                in->accept();
            } else {
                note(QStringLiteral("input"), in->labelText(), QStringLiteral("Cancel"));
                in->reject();
            }
        } else if (auto* pd = qobject_cast<QProgressDialog*>(w)) {
            note(QStringLiteral("progress"), pd->labelText(), QStringLiteral("Batal"));
            pd->cancel();
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            const QString kind = qobject_cast<QFileDialog*>(d) ? QStringLiteral("file dialog")
                : qobject_cast<QPrintDialog*>(d)               ? QStringLiteral("print dialog")
                                                 : QStringLiteral("dialog ") + d->metaObject()->className();
            note(kind, d->windowTitle(), QStringLiteral("rejected"));
            d->reject();
        } else {
            note(QStringLiteral("window ") + QString::fromLatin1(w->metaObject()->className()), w->windowTitle(),
                 QStringLiteral("closed"));
            w->close();
        }
    }
    QTimer m_timer;
    QSet<QWidget*> m_allowed;
    QStringList m_inputs;
    QStringList m_seen;
};

DialogGuard* g_guard = nullptr;

// ------------------------------------------------------------------ output

QDir g_out;
int g_written = 0;
QStringList g_failures;   // documents that could not be made, with why

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool save(const QImage& img, const QString& name)
{
    const QString path = g_out.filePath(name + QStringLiteral(".png"));
    // No time or software text in the file, so that equal pictures give equal files.
    QImage copy = img.convertToFormat(QImage::Format_RGB32);
    for (const QString& k : copy.textKeys())
        copy.setText(k, QString());
    if (copy.save(path, "PNG")) {
        ++g_written;
        std::printf("  %s\n", qPrintable(name + QStringLiteral(".png")));
        return true;
    }
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return false;
}

QString fileNamePart(const QString& s)
{
    QString out;
    for (const QChar c : s)
        out += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return out;
}

// ------------------------------------------------------------------ sample input

// One row of a query on the program's connection (empty when none).
QVariantList firstRow(const QString& sql)
{
    QSqlQuery q(DM->Baseakademik->db());
    QVariantList out;
    if (q.exec(sql) && q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out << q.value(i);
    return out;
}

// The sample college has no plans in the employee and evening classes and no
// short semester of the employee class. For their attendance lists, a few
// students of the previous intake take the first course of that class's
// catalogue this term (the database is the pictures' own).
void addSampleClass(const QString& catalogue, const QString& kelas, bool shortSemester)
{
    QSqlQuery q(DM->Baseakademik->db());
    const QString students =
        QStringLiteral("(select NIM from mahasiswa where Status = 'Aktif' and NIM like '11%' and NIM not like '1125%' "
                       "order by NIM limit 6) s");
    const QString course =
        QStringLiteral("(select Kd_matakuliah, SKS, Jurusan from %1 where Jurusan = 'Teknik Informatika' "
                       "order by Semester, Kd_matakuliah limit 1) c")
            .arg(catalogue);
    if (shortSemester) {
        q.prepare(QStringLiteral("insert ignore into sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) "
                                 "select s.NIM, c.Kd_matakuliah, '2024/2025', c.Jurusan, :kelas from %1 join %2")
                      .arg(students, course));
    } else {
        q.prepare(QStringLiteral("insert ignore into frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, "
                                 "Jml_matakuliah, Tgl_FRS, Jurusan, Keterangan, Status_kelas) "
                                 "select s.NIM, c.Kd_matakuliah, '3', '2025/2026', c.SKS, '1', '2025-09-01', "
                                 "c.Jurusan, 'Ganjil', :kelas from %1 join %2")
                      .arg(students, course));
    }
    q.bindValue(QStringLiteral(":kelas"), kelas);
    if (!q.exec())
        std::fprintf(stderr, "sample plans of the %s class: %s\n", qPrintable(kelas), qPrintable(q.lastError().text()));
}

// What a user does in a window, by the names of its controls.
class Hands {
public:
    explicit Hands(QWidget* w) : m_w(w) {}
    QWidget* window() const { return m_w; }

    template <class T> T* get(const char* name) const
    {
        T* c = m_w->findChild<T*>(QLatin1String(name));
        if (!c)
            throw std::runtime_error(std::string("no control ") + name);
        return c;
    }
    // Ticks a check box (as a click does) unless it is ticked.
    void tick(const char* name) const
    {
        auto* c = get<QAbstractButton>(name);
        if (!c->isChecked())
            c->click();
        settle();
    }
    void click(const char* name) const
    {
        get<QAbstractButton>(name)->click();
        settle();
    }
    // Types into a line edit as the keyboard does (textEdited and textChanged).
    void type(const char* name, const QString& text) const
    {
        auto* e = get<QLineEdit>(name);
        e->selectAll();
        e->insert(text);
        settle();
    }
    // Chooses the first item that begins with `prefix` (as a pick from the list does), or types the
    // text into an editable combo box when no item does.
    void choose(const char* name, const QString& prefix) const
    {
        auto* c = get<QComboBox>(name);
        for (int i = 0; i < c->count(); ++i) {
            if (c->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                settle();
                return;
            }
        }
        if (c->isEditable()) {
            c->setEditText(prefix);
            settle();
        }
    }
    void date(const char* name, const QDate& d) const
    {
        get<QDateEdit>(name)->setDate(d);
        settle();
    }
    // Runs a handler as its button or menu item would.
    void run(const char* slot) const
    {
        step(QStringLiteral("%1, %2").arg(g_window, QLatin1String(slot)));
        QMetaObject::invokeMethod(m_w, slot);
        settle();
    }

private:
    QWidget* m_w;
};

// A document of a window: its name in the file name, and what the user does
// to have it previewed.
struct DocumentCase {
    QString name;
    std::function<void(const Hands&)> make;
};

QString programmeOf(const QString& nim)
{
    return nim.startsWith(QLatin1String("32")) ? QStringLiteral("Manajemen Informatika")
                                               : QStringLiteral("Teknik Informatika");
}

// The sample documents of each selection window, one function a window.
using H = const Hands&;
using Add = std::function<void(const QString&, std::function<void(H)>)>;

void casesOfMenukhs(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("KHS"), [](H h) {
        // A semester with graded courses, the most courses first.
        const QVariantList r =
            firstRow(QStringLiteral("select NIM, Semester, Thn_akademik from penilaian where Nilai<>'' "
                                    "group by NIM, Semester, Thn_akademik order by count(*) desc, NIM limit 1"));
        h.type("ednim", r.value(0).toString());
        h.choose("cbsemester2", r.value(1).toString());
        h.type("edtahun1", r.value(2).toString().left(4));
        h.run("xpBitBtn1Click");
    });
}

void casesOfMenutranskrip(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    for (const bool full : {true, false}) {
        add(full ? QStringLiteral("Transkrip") : QStringLiteral("Transkrip-Sementara"), [full](H h) {
            const QString nim =
                firstRow(
                    QStringLiteral(
                        "select NIM from penilaian where Nilai<>'' group by NIM order by count(*) desc, NIM limit 1"))
                    .value(0)
                    .toString();
            h.tick(full ? "ckpenuh" : "cksementara");
            h.tick(nim.startsWith(QLatin1String("32")) ? "cbmi" : "ckteknik");
            h.choose("cbnim", nim);
            h.run("xpBitBtn2Click");
        });
    }
}

void casesOfNilaiall(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Nilai-Per-Matakuliah"), [](H h) {
        const QVariantList r = firstRow(
            QStringLiteral("select n.Kd_matakuliah, n.Thn_akademik, m.Jurusan from penilaian n join mata_kuliah m "
                           "on n.Kd_matakuliah=m.Kd_matakuliah where n.Nilai<>'' group by 1, 2, 3 "
                           "order by count(*) desc, 1, 2 limit 1"));
        h.tick(r.value(2).toString() == QLatin1String("Manajemen Informatika") ? "ckmanajemen" : "ckteknik");
        h.choose("cbmatakuliah", r.value(0).toString());
        h.type("edth1", r.value(1).toString().left(4));
        h.run("xpButton1Click");
    });
}

void casesOfMenuhadirdosen(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Kehadiran-Dosen"), [](H h) {
        const QVariantList r = firstRow(QStringLiteral(
            "select f.Kd_matakuliah, f.Thn_akademik, m.Jurusan from frs f join mata_kuliah m "
            "on f.Kd_matakuliah=m.Kd_matakuliah group by 1, 2, 3 order by 2 desc, count(*) desc, 1 limit 1"));
        h.tick(r.value(2).toString() == QLatin1String("Manajemen Informatika") ? "ckmanejemen" : "ckteknik");
        h.choose("cbmatakuliah", r.value(0).toString());
        h.type("edth1", r.value(1).toString().left(4));
        h.run("xpBitBtn1Click");
    });
}

void casesOfMenuabsensi(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    // Attendance lists of the plans of a class, and of the short semester.
    for (const char* kelas : {"Reguler", "Karyawan", "Malam"}) {
        add(QStringLiteral("Absensi-%1").arg(QLatin1String(kelas)), [kelas](H h) {
            const QString k = QLatin1String(kelas);
            const QString catalogue = k == QLatin1String("Reguler") ? QStringLiteral("mata_kuliah")
                : k == QLatin1String("Karyawan")                    ? QStringLiteral("matakuliah_karyawan")
                                                                    : QStringLiteral("matakuliah_malam");
            const QString busiest =
                QStringLiteral("select m.Nm_matakuliah, f.Thn_akademik, f.Jurusan from frs f join %1 m "
                               "on f.Kd_matakuliah=m.Kd_matakuliah where f.Status_kelas='%2' group by 1, 2, 3 "
                               "order by 2 desc, count(*) desc, 1 limit 1")
                    .arg(catalogue, k);
            QVariantList r = firstRow(busiest);
            if (r.isEmpty()) {
                addSampleClass(catalogue, k, false);
                r = firstRow(busiest);
            }
            h.tick("ckabnormal");
            h.tick(k == QLatin1String("Reguler")        ? "ckreguler"
                       : k == QLatin1String("Karyawan") ? "ckkaryawan"
                                                        : "ckmalam");
            h.tick(r.value(2).toString() == QLatin1String("Manajemen Informatika") ? "ckmanejemen" : "ckteknik");
            h.type("edth1", r.value(1).toString().left(4));
            h.choose("cbmatakuliah", r.value(0).toString());
            h.run("xpButton1Click");
        });
    }
    for (const char* kelas : {"Reguler", "Karyawan"}) {
        add(QStringLiteral("Absensi-SP-%1").arg(QLatin1String(kelas)), [kelas](H h) {
            const QString k = QLatin1String(kelas);
            const QString busiest =
                QStringLiteral("select Kd_matakuliah, Thn_akademik, Jurusan from sp where Kelas='%1' group by 1, 2, 3 "
                               "order by count(*) desc, 2 desc, 1 limit 1")
                    .arg(k);
            QVariantList r = firstRow(busiest);
            if (r.isEmpty()) {
                addSampleClass(k == QLatin1String("Reguler") ? QStringLiteral("mata_kuliah")
                                                             : QStringLiteral("matakuliah_karyawan"),
                               k, true);
                r = firstRow(busiest);
            }
            h.tick("ckabsp");
            h.tick(r.value(2).toString() == QLatin1String("Manajemen Informatika") ? "ckmi" : "ckti");
            h.tick(k == QLatin1String("Reguler") ? "ckreg" : "ckkar");
            h.type("edtahun1", r.value(1).toString().left(4));
            h.choose("cbmtkuliah", r.value(0).toString());
            h.run("xpButton1Click");
        });
    }
}

void casesOfMenuabsensiuts(const Add& add, const QString& /*windowClass*/, const QString& word)
{
    // The exam kind comes from the route; the short semester's list from either.
    const bool uas = word.contains(QLatin1String("UAS"));
    add(uas ? QStringLiteral("Absensi-UAS") : QStringLiteral("Absensi-UTS"), [](H h) {
        const QVariantList r = firstRow(QStringLiteral(
            "select f.Kd_matakuliah, f.Thn_akademik, f.Jurusan from frs f where f.Status_kelas='Reguler' "
            "group by 1, 2, 3 order by 2 desc, count(*) desc, 1 limit 1"));
        h.tick(r.value(2).toString() == QLatin1String("Manajemen Informatika") ? "ckmanejemen" : "ckteknik");
        h.tick("ckreguler");
        h.tick("ckuas");
        h.type("edth1", r.value(1).toString().left(4));
        h.choose("cbmatakuliah", r.value(0).toString());
        h.run("xpBitBtn1Click");
    });
    if (uas) {
        add(QStringLiteral("Absensi-SP"), [](H h) {
            const QVariantList r = firstRow(QStringLiteral(
                "select Kd_matakuliah, Thn_akademik, Jurusan from sp where Kelas='Reguler' group by 1, 2, 3 "
                "order by count(*) desc, 2 desc, 1 limit 1"));
            h.tick(r.value(2).toString() == QLatin1String("Manajemen Informatika") ? "ckmanejemen" : "ckteknik");
            h.tick("ckreguler");
            h.tick("cksp");
            h.type("edth1", r.value(1).toString().left(4));
            h.choose("cbmatakuliah", r.value(0).toString());
            h.run("xpBitBtn1Click");
        });
    }
}

void casesOfMenucetakkartu(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Kartu-Ujian"), [](H h) {
        const QVariantList r = firstRow(QStringLiteral(
            "select NIM, Semester, Thn_akademik from frs group by 1, 2, 3 order by 3 desc, count(*) desc, 1 limit 1"));
        h.tick(r.value(0).toString().startsWith(QLatin1String("32")) ? "ckmanajemen" : "ckteknik");
        h.choose("ednim", r.value(0).toString());
        h.choose("cbsemester2", r.value(1).toString());
        h.type("edtahun1", r.value(2).toString().left(4));
        h.run("xpBitBtn1Click");
    });
}

void casesOfKartusp(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Kartu-SP"), [](H h) {
        const QVariantList r = firstRow(
            QStringLiteral("select NIM, Thn_akademik from sp group by 1, 2 order by count(*) desc, 2 desc, 1 limit 1"));
        h.tick(r.value(0).toString().startsWith(QLatin1String("32")) ? "ckmanajemen" : "ckteknik");
        h.choose("ednim", r.value(0).toString());
        h.type("edtahun1", r.value(1).toString().left(4));
        h.run("xpBitBtn1Click");
    });
}

void casesOfCetakmahasiswa(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    // The student lists of an intake (the one with students on leave), by status.
    const struct {
        const char* name;
        const char* radio;
        bool regular;
    } lists[] = {{"Aktif", "rbaktif", true},
                 {"Aktif-Karyawan", "rbaktif", false},
                 {"Non-Aktif", "rbnon", true},
                 {"Cuti", "rbcuti", true},
                 {"Drop-Out", "rbdo", true}};
    for (const auto& l : lists) {
        add(QStringLiteral("Mahasiswa-%1").arg(QLatin1String(l.name)), [l](H h) {
            const QString nim =
                firstRow(QStringLiteral("select NIM from mahasiswa where Status='Cuti' order by NIM limit 1"))
                    .value(0)
                    .toString();
            h.tick(l.regular ? "ckreguler" : "ckkaryawan");
            h.choose("edjurusan", programmeOf(nim));
            h.type("edtahun", QStringLiteral("20") + nim.mid(2, 2));
            h.click(l.radio);
        });
    }
}

void casesOfSuratijin(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Surat-Izin-Ujian"), [](H h) {
        const QVariantList r = firstRow(
            QStringLiteral("select NIM, Semester, Thn_akademik from frs group by 1, 2, 3 order by 3 desc, 1 limit 1"));
        h.tick("ckuts");
        h.tick(r.value(0).toString().startsWith(QLatin1String("32")) ? "ckmanajemen" : "ckteknik");
        h.choose("cbnim", r.value(0).toString());
        // The year of study of the semester: 1-2 I, 3-4 II, 5-6 III, 7-8 IV.
        const int year = (r.value(1).toInt() + 1) / 2;
        h.choose("cbtingkat", QStringList{"I", "II", "III", "IV"}.value(qBound(1, year, 4) - 1));
        h.choose("cbsemester", r.value(1).toString());
        h.choose("cbsem", QString());
        h.type("edtahun1", r.value(2).toString().left(4));
        h.run("xpBitBtn1Click");
    });
}

void casesOfKeteranganlulus(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Keterangan-Lulus"), [](H h) {
        const QString nim =
            firstRow(QStringLiteral("select NIM from tugas_akhir where Tgl_lulus is not null order by NIM limit 1"))
                .value(0)
                .toString();
        h.tick(nim.startsWith(QLatin1String("32")) ? "ckmi" : "ckti");
        h.choose("cbnim", nim);
        h.type("ednosurat", QStringLiteral("012/STMIK-KTZ/AK/X/2025"));
        h.run("xpBitBtn2Click");
    });
}

void casesOfLapdikti(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    // The ministry's lists of a programme and year: active, not active, and the student list.
    const struct {
        const char* name;
        const char* how;
    } lists[] = {{"Dikti-Aktif", "rbaktif"}, {"Dikti-Non-Aktif", "rbnon"}, {"Dikti-Daftar", "Button1"}};
    for (const auto& l : lists) {
        add(QLatin1String(l.name), [l](H h) {
            const QVariantList r = firstRow(QStringLiteral(
                "select Jurusan, Thn_akademik, min(NIM) from frs group by 1, 2 order by 2 desc, 1 desc limit 1"));
            h.tick("ckganjil");
            h.choose("edjurusan", r.value(0).toString());
            h.type("edth1", r.value(1).toString().left(4));
            h.type("edangkatan", QStringLiteral("20") + r.value(2).toString().mid(2, 2));
            h.type("edangkatan2", r.value(1).toString().left(4));
            h.click(l.how);
        });
    }
}

void casesOfDaftarnilai(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Daftar-Nilai-IPK"), [](H h) { h.run("Button1Click"); });
}

void casesOfMenulapta(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Laporan-TA"), [](H h) {
        const QVariantList r = firstRow(QStringLiteral(
            "select Jurusan, Thn_akademik from tugas_akhir group by 1, 2 order by count(*) desc, 2 desc, 1 limit 1"));
        h.tick(r.value(0).toString() == QLatin1String("Manajemen Informatika") ? "ckmanajemen" : "ckteknik");
        h.type("edtahun1", r.value(1).toString().left(4));
        h.run("xpBitBtn1Click");
    });
}

void casesOfInputtamu(const Add& add, const QString& /*windowClass*/, const QString& /*word*/)
{
    add(QStringLiteral("Kartu-USM"), [](H h) {
        // An applicant registered through the window, then the test's day, hour and head
        // (each page of the window is built when it is first shown).
        auto* pages = h.window()->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        if (pages)
            pages->setCurrentIndex(1);
        h.type("edno", QStringLiteral("PMB-2025-0001"));
        h.type("ednmsiswa", QStringLiteral("RINA MARLINA"));
        h.type("edtempat", QStringLiteral("Cisarani"));
        h.date("edlahir", QDate(2007, 3, 14));
        h.type("edalamatsiswa", QStringLiteral("Jl. Raya Cisarani No. 12"));
        h.type("edkabupatensiswa", QStringLiteral("Cisarani"));
        h.tick("ckperempuan");
        h.type("edasal", QStringLiteral("SMA Negeri 1 Cisarani"));
        h.choose("cbjurusan", QStringLiteral("S1"));
        h.tick("ckreguler");
        h.run("BitBtn1Click");
        if (pages)
            pages->setCurrentIndex(3);
        h.type("edth1", QStringLiteral("2025"));
        h.choose("cbgelombang", QStringLiteral("I"));
        h.date("edtanggal", QDate(2025, 10, 18));
        h.type("edjam", QStringLiteral("08.00"));
        h.choose("cbketuapmb", QString());
        h.run("CetakKartuUSM1Click");
    });
}

void casesOfSyaratijazah(const Add& add, const QString& windowClass, const QString& /*word*/)
{
    const bool form = windowClass == QLatin1String("Tfrmsyaratijazah");
    add(form ? QStringLiteral("Formulir-Ijazah") : QStringLiteral("Berita-Acara-Ijazah"), [form](H h) {
        // A graduate, found by name in the window's list and picked.
        const QVariantList r =
            firstRow(QStringLiteral("select NIM, Nm_mhs from mahasiswa where Status='Lulus' order by NIM limit 1"));
        if (!form)
            h.tick(r.value(0).toString().startsWith(QLatin1String("32")) ? "ckmi" : "ckti");
        h.tick("cknama");
        h.type("edcarinama", r.value(1).toString());
        if (auto* grid = h.window()->findChild<DBGrid*>(QStringLiteral("DBGrid2")))
            grid->clickRow(0);
        h.run(form ? "CetakFormulir1Click" : "CETAKBERITAACARA1Click");
    });
}

// The documents of each selection window, made from rows of the college in
// the database. `word` is the route's mode word (the exam kind of the
// attendance windows).
std::vector<DocumentCase> documentCases(const QString& windowClass, const QString& word)
{
    using Cases = void (*)(const Add&, const QString&, const QString&);
    static const QHash<QString, Cases> byWindow = {
        {QStringLiteral("Tfrmmenukhs"), casesOfMenukhs},
        {QStringLiteral("Tfrmmenutranskrip"), casesOfMenutranskrip},
        {QStringLiteral("Tfrmnilaiall"), casesOfNilaiall},
        {QStringLiteral("Tfrmmenuhadirdosen"), casesOfMenuhadirdosen},
        {QStringLiteral("Tfrmmenuabsensi"), casesOfMenuabsensi},
        {QStringLiteral("Tfrmmenuabsensiuts"), casesOfMenuabsensiuts},
        {QStringLiteral("Tfrmmenucetakkartu"), casesOfMenucetakkartu},
        {QStringLiteral("Tfrmkartusp"), casesOfKartusp},
        {QStringLiteral("Tfrmcetakmahasiswa"), casesOfCetakmahasiswa},
        {QStringLiteral("Tfrmsuratijin"), casesOfSuratijin},
        {QStringLiteral("Tfrmketeranganlulus"), casesOfKeteranganlulus},
        {QStringLiteral("Tfrmlapdikti"), casesOfLapdikti},
        {QStringLiteral("Tfrmdaftarnilai"), casesOfDaftarnilai},
        {QStringLiteral("Tfrmmenulapta"), casesOfMenulapta},
        {QStringLiteral("Tfrminputtamu"), casesOfInputtamu},
        {QStringLiteral("Tfrmsyaratijazah"), casesOfSyaratijazah},
        {QStringLiteral("Tfrmberitaacaraijazah"), casesOfSyaratijazah},
    };
    std::vector<DocumentCase> cases;
    if (const Cases make = byWindow.value(windowClass))
        make(
            [&](const QString& name, std::function<void(H)> f) {
                cases.push_back({name, std::move(f)});
            },
            windowClass, word);
    return cases;
}

// Buttons that preview a document in a window without sample cases; never a
// batch button (it asks for a selection and prints many).
bool isPreviewButton(const QPushButton* b)
{
    const QString t = b->text().remove(QLatin1Char('&')).toLower();
    if (b->objectName() == QLatin1String("btncetakmassal") || t.contains(QLatin1String("massal")))
        return false;
    return b->isVisible() && b->isEnabled()
        && (t.contains(QLatin1String("preview")) || t.contains(QLatin1String("cetak"))
            || t.contains(QLatin1String("print")) || t.contains(QLatin1String("tampil")));
}

// ------------------------------------------------------------------ compare

QStringList pngsIn(const QDir& d) { return d.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); }

// Compares the pictures of two folders pixel by pixel; prints every file that
// differs or is in one folder only. Returns the number of such files.
int compareFolders(const QString& a, const QString& b)
{
    const QDir da(a), db(b);
    QStringList names = pngsIn(da) + pngsIn(db);
    names.removeDuplicates();
    names.sort();
    int differ = 0;
    for (const QString& n : names) {
        const bool inA = da.exists(n), inB = db.exists(n);
        if (!inA || !inB) {
            std::printf("only in %s: %s\n", qPrintable(inA ? a : b), qPrintable(n));
            ++differ;
            continue;
        }
        const QImage ia = QImage(da.filePath(n)).convertToFormat(QImage::Format_ARGB32);
        const QImage ib = QImage(db.filePath(n)).convertToFormat(QImage::Format_ARGB32);
        if (ia.size() != ib.size()) {
            std::printf("differs: %s (size %dx%d, %dx%d)\n", qPrintable(n), ia.width(), ia.height(), ib.width(),
                        ib.height());
            ++differ;
            continue;
        }
        qint64 pixels = 0;
        QRect box;
        for (int y = 0; y < ia.height(); ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(ia.constScanLine(y));
            const auto* rb = reinterpret_cast<const QRgb*>(ib.constScanLine(y));
            for (int x = 0; x < ia.width(); ++x)
                if (ra[x] != rb[x]) {
                    ++pixels;
                    box = box.united(QRect(x, y, 1, 1));
                }
        }
        if (pixels > 0) {
            std::printf("differs: %s (%lld pixels, in %dx%d at %d,%d)\n", qPrintable(n), pixels, box.width(),
                        box.height(), box.x(), box.y());
            ++differ;
        }
    }
    std::printf("%lld pictures compared, %d differ.\n", qint64(names.size()), differ);
    return differ;
}

// The offscreen screen of every run: 1366x768 at 96 dpi, whatever the machine.
void fixScreen(QTemporaryDir& dir)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens":[{"name":"akademik","x":0,"y":0,"width":1366,"height":768,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// The README's picture of a document: the printed part of the page.
QImage printedPart(const QImage& page)
{
    int bottom = page.height() - 1;
    auto blankRow = [&](int y) {
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 250)
                return false;
        return true;
    };
    while (bottom > 0 && blankRow(bottom))
        --bottom;
    return page.copy(0, 0, page.width(), qMin(page.height(), bottom + 40));
}

}   // namespace

using Navigation::Visit;

// The window of a visit, opened from the main window with its mode word and shown.
QPointer<QDialog> openWindow(const Visit& v)
{
    QPointer<QDialog> w = Navigation::make(v, frmmenu);
    if (!w)
        return w;
    g_guard->allow(w);
    w->show();
    settle();
    g_guard->takeSeen();
    return w;
}

void closeWindow(QPointer<QDialog>& w)
{
    if (w) {
        g_guard->disallow(w);
        w->close();
        delete w.data();
    }
    settle();
}

// The first pages of the documents made so far, by picture name.
struct Made {
    std::map<QString, QImage> pages;
    std::map<QString, ReportDocument> docs;
};

// Saves the first page of each document made since `before` as doc-<base>-<name>.
void keepDocuments(const QString& base, const QString& name, int before, Made* made)
{
    const QStringList said = g_guard->takeSeen();
    if (ReportCapture::count() == before) {
        g_failures << QStringLiteral("doc-%1-%2: no document; the window said: %3")
                          .arg(base, name,
                               said.isEmpty() ? QStringLiteral("nothing") : said.join(QStringLiteral(" / ")));
        return;
    }
    for (int i = before; i < ReportCapture::count(); ++i) {
        const ReportDocument& doc = ReportCapture::all()[i];
        const QString file = QStringLiteral("doc-%1-%2%3")
                                 .arg(base, name, i == before ? QString() : QStringLiteral("-%1").arg(i - before + 1));
        if (doc.pageCount() == 0) {
            g_failures << file + QStringLiteral(": the document has no page");
            continue;
        }
        step(QStringLiteral("%1, rendering %2").arg(base, name));
        const QImage page = doc.renderPage(0, 110);
        if (save(page, file)) {
            made->pages[file] = page;
            made->docs[file] = doc;
        }
    }
}

// A window's sample documents, each from the window as it opened.
void makeSampleDocuments(const Visit& v, const QString& base, const std::vector<DocumentCase>& cases,
                         QPointer<QDialog>& w, Made* made)
{
    for (const DocumentCase& c : cases) {
        if (!w)
            break;
        step(QStringLiteral("%1, %2").arg(base, c.name));
        const int before = ReportCapture::count();
        g_guard->clearInputs();
        try {
            c.make(Hands(w));
        } catch (const std::exception& e) {
            g_failures << QStringLiteral("doc-%1-%2: %3").arg(base, c.name, QString::fromLocal8Bit(e.what()));
        }
        settle();
        keepDocuments(base, c.name, before, made);
        if (&c != &cases.back() && w) {
            // A fresh window for the next document, so that one selection does not leak into the next.
            closeWindow(w);
            w = openWindow(v);
        }
    }
}

// The documents of a window without sample cases: one per preview button.
void pressPreviewButtons(const QString& base, QPointer<QDialog>& w, Made* made)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!w || !isPreviewButton(b))
            continue;
        const QString name = fileNamePart(b->text().remove(QLatin1Char('&')));
        step(QStringLiteral("%1, button %2").arg(base, name));
        const int before = ReportCapture::count();
        b->click();
        settle();
        if (ReportCapture::count() > before)
            keepDocuments(base, name, before, made);
        else
            g_guard->takeSeen();
    }
}

// One window: its picture, then its documents. True when its picture was saved.
bool visitWindow(const Visit& v, Made* made)
{
    const QString base = v.windowClass + (v.word.isEmpty() ? QString() : QLatin1Char('-') + fileNamePart(v.word));
    g_window = base;
    step(QStringLiteral("%1, opening").arg(base));
    QPointer<QDialog> w = openWindow(v);
    if (!w)
        return false;
    const bool saved = save(w->grab().toImage(), QStringLiteral("window-") + base);
    const std::vector<DocumentCase> cases = documentCases(v.windowClass, v.word);
    if (!cases.empty())
        makeSampleDocuments(v, base, cases, w, made);
    else
        pressPreviewButtons(base, w, made);
    step(QStringLiteral("%1, closing").arg(base));
    closeWindow(w);
    return saved;
}

// A document's preview as it opens on a 1366x768 screen.
void savePreviewPicture(const Made& made)
{
    const QString cardName = QStringLiteral("doc-Tfrmmenukhs-KHS");
    if (!made.docs.count(cardName))
        return;
    g_window = QStringLiteral("ReportPreview");
    step(QStringLiteral("the preview of the study result card"));
    auto* pv = new ReportPreview(made.docs.at(cardName), nullptr);
    g_guard->allow(pv);
    pv->show();
    pv->setGeometry(0, 0, 1366, 768);
    settle();
    save(pv->grab().toImage(), QStringLiteral("window-ReportPreview-KHS"));
    g_guard->disallow(pv);
    pv->close();
    delete pv;
}

// The README's pictures: the main window, three documents and two windows.
void writeReadmePictures(const QString& readmeDir, const QImage& mainWindow, const Made& made)
{
    const std::map<QString, QImage>& pages = made.pages;
    step(QStringLiteral("the README's pictures"));
    const QDir readme(readmeDir);
    QDir().mkpath(readme.path());
    bool ok = mainWindow.scaledToWidth(720, Qt::SmoothTransformation)
                  .save(readme.filePath(QStringLiteral("main-window.png")));
    const std::pair<const char*, const char*> shown[] = {
        {"doc-Tfrmmenukhs-KHS", "study-result-card.png"},
        {"doc-Tfrmmenutranskrip-Transkrip", "transcript.png"},
        {"doc-Tfrmmenucetakkartu-Kartu-Ujian", "exam-card.png"},
    };
    for (const auto& s : shown) {
        const auto it = pages.find(QLatin1String(s.first));
        if (it == pages.end()) {
            ok = false;
            continue;
        }
        ok = printedPart(it->second)
                 .scaledToWidth(480, Qt::SmoothTransformation)
                 .save(readme.filePath(QLatin1String(s.second)))
            && ok;
    }
    // Two windows as the office sees them: a selection window and a record form.
    const std::pair<const char*, const char*> shownWindows[] = {
        {"window-Tfrmmenukhs", "selection-window.png"},
        {"window-Tfrmsarana", "record-window.png"},
    };
    for (const auto& w : shownWindows) {
        const QImage img(g_out.filePath(QLatin1String(w.first) + QStringLiteral(".png")));
        ok = !img.isNull()
            && img.scaledToWidth(qMin(img.width(), 560), Qt::SmoothTransformation)
                   .save(readme.filePath(QLatin1String(w.second)))
            && ok;
    }
    std::printf("README pictures %s in %s\n", ok ? "written" : "NOT all written", qPrintable(readme.path()));
}

// The first line of a file ("-": standard input); false when it cannot be read.
bool readFirstLine(const QString& path, QString* line)
{
    QFile f;
    const bool ok = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly | QIODevice::Text)
                                               : (f.setFileName(path), f.open(QIODevice::ReadOnly | QIODevice::Text));
    if (!ok)
        return false;
    *line = QString::fromUtf8(f.readLine()).trimmed();
    return true;
}

int main(int argc, char** argv)
{
    // --compare needs no database and no screen.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--compare") == 0) {
            QCoreApplication core(argc, argv);
            if (argc - i != 3) {
                std::fprintf(stderr, "usage: akademik-pictures --compare DIR1 DIR2\n");
                return 2;
            }
            return compareFolders(QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2])) == 0 ? 0
                                                                                                                 : 1;
        }
    }
    if (qEnvironmentVariableIsEmpty("FAKETIME"))
        std::fprintf(stderr, "Note: the clock is not fixed (scripts/pictures fixes it); dates shown are today's.\n");

    QTemporaryDir screenDir;
    fixScreen(screenDir);
    TApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Renders the program's windows and documents to PNG files."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder for the pictures (made when missing)."));
    p.addOption({"admin-password-file",
                 "The password of the account Admin, first line of this file (\"-\": standard "
                 "input).",
                 "file", "-"});
    p.addOption({"readme", "Also writes the README's pictures into this folder.", "folder"});
    p.addOption(
        {"step-seconds", "Longest time one step (a window opening, a document made) may take.", "seconds", "90"});
    p.addOption({"total-seconds", "Longest time the whole run may take.", "seconds", "1200"});
    p.addOption({"compare", "Compares the pictures of two folders (no database needed): --compare DIR1 DIR2."});
    p.process(app);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    Watchdog watchdog(p.value("step-seconds").toInt(), p.value("total-seconds").toInt());
    g_watchdog = &watchdog;
    step(QStringLiteral("start-up"));

    g_out = QDir(QDir(p.positionalArguments().first()).absolutePath());
    const QString readmeDir = p.isSet("readme") ? QDir(p.value("readme")).absolutePath() : QString();
    if (!QDir().mkpath(g_out.path())) {
        std::fprintf(stderr, "Cannot make %s\n", qPrintable(g_out.path()));
        return 1;
    }
    // Pictures of an earlier run would be taken for this run's.
    for (const QString& old : pngsIn(g_out))
        g_out.remove(old);
    QString adminPassword;
    if (!readFirstLine(p.value("admin-password-file"), &adminPassword)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(p.value("admin-password-file")));
        return 1;
    }

    // Windows that start in the working folder (the backup window's folder
    // tree) show one that is the same in every checkout and run, and empty.
    const QString workdir = QDir(QDir::tempPath()).filePath(QStringLiteral("akademik-pictures-workdir"));
    if (!QDir().mkpath(workdir) || !QDir::setCurrent(workdir))
        std::fprintf(stderr, "Cannot work in %s\n", qPrintable(workdir));

    DialogGuard guard;
    g_guard = &guard;
    frmmenu = new Tfrmmenu;
    DM = new TDM(&app);
    frmmenu->resize(1366, 768);
    frmmenu->show();
    guard.allow(frmmenu);
    if (TerminateRequested()) {
        std::fprintf(stderr, "The program refused this workstation (run with LC_TIME=id_ID.UTF-8).\n");
        return 1;
    }
    std::printf("Pictures in %s:\n", qPrintable(g_out.path()));
    g_window = QStringLiteral("Tfrmmenu");
    step(QStringLiteral("the main window"));
    settle();
    save(frmmenu->grab().toImage(), QStringLiteral("window-Tfrmmenu-login"));
    frmmenu->eduser->setText(QStringLiteral("Admin"));
    frmmenu->edpassword->setText(adminPassword);
    frmmenu->DoLogin();
    settle();
    if (!frmmenu->loggedIn()) {
        std::fprintf(stderr, "Cannot log in as Admin: %s\n", qPrintable(guard.takeSeen().join(" / ")));
        return 1;
    }
    const QImage mainWindow = frmmenu->grab().toImage();
    save(mainWindow, QStringLiteral("window-Tfrmmenu"));

    Made made;
    int windows = 0;
    ReportCapture::begin();
    for (const Visit& v : Navigation::reachableWindows())
        windows += visitWindow(v, &made) ? 1 : 0;
    ReportCapture::end();

    savePreviewPicture(made);

    if (!readmeDir.isEmpty())
        writeReadmePictures(readmeDir, mainWindow, made);

    std::printf("%d pictures: %d windows, %d documents.\n", g_written, windows, int(made.pages.size()));
    if (!guard.log.isEmpty()) {
        std::printf("Dialogs answered (%lld):\n", qint64(guard.log.size()));
        for (const QString& l : guard.log)
            std::printf("  %s\n", qPrintable(l));
    }
    if (!g_failures.isEmpty()) {
        std::printf("Documents not made (%lld):\n", qint64(g_failures.size()));
        for (const QString& f : g_failures)
            std::printf("  %s\n", qPrintable(f));
    }
    step(QStringLiteral("shutting down"));
    delete frmmenu;
    delete DM;
    g_watchdog = nullptr;
    return g_written > 0 ? 0 : 1;
}
