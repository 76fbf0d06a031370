// akademik-bench: times the program's own code, headless, against a college
// written by akademik-generate, and sets each figure beside the bare QtSql
// read of the same rows.
//
//   QT_QPA_PLATFORM=offscreen akademik-bench --port 34399 --user u --password p --database akd_bench_l
#include "DialogDriver.h"
#include "MyUnit.h"
#include "U_DM.h"

#include "DBGrid.h"
#include "Report.h"
#include "ReportCapture.h"
#include "ReportPreview.h"
#include "U_menukhs.h"
#include "U_matakuliah.h"
#include "SheetGrid.h"
#include "U_Nilai_UTS.h"
#include "U_inputdatanilai.h"
#include "U_nilai.h"
#include "U_cetakmahasiswa.h"
#include "U_menuabsensi.h"
#include "U_menucetakkartu.h"
#include "U_menu.h"
#include "U_FRS.h"
#include "U_SP.h"
#include "U_carifrs.h"
#include <QListWidget>

#include "U_dosen.h"
#include "U_mahasiswa.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <ctime>

namespace {

// ------------------------------------------------------------ figures

double median(QVector<double> v)
{
    // An empty sample set gives 0 instead of indexing into nothing, so a figure with no runs
    // prints 0 ms rather than reading out of range.
    if (v.isEmpty())
        return 0;
    // The vector is taken by value, so sorting here leaves the caller's samples in the order the
    // runs produced them.
    std::sort(v.begin(), v.end());
    const int n = v.size();
    // An odd count takes the middle element and an even count averages the two middle ones. For
    // example {4, 1, 3, 2} sorts to {1, 2, 3, 4}, n is 4, and the result is (2 + 3) / 2 = 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// This is the high-water mark of resident memory since the process started. It never falls, so a
// section can only show growth beyond the largest use before it, and an earlier large peak hides a
// later smaller one.
long peakRssKb()
{
    // The struct is zero-initialised, so a failed getrusage leaves ru_maxrss at 0 rather than an
    // indeterminate value.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;   // kilobytes on Linux
}

// The resident size of the process now, in kilobytes.
long residentKb()
{
    // Only Linux has this status file. Where the open fails, 0 is returned, and any difference of
    // two readings is then 0 as well.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A matching line looks like "VmRSS:   123456 kB". Skipping the six-character tag and trimming
    // leaves "123456 kB", and the first space-separated word, 123456, is returned as kilobytes.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    // Reached when the file has no VmRSS line.
    return 0;
}

// One printed row of the results table. print() sets the median of ms beside the median of refMs
// and judges the target from the two.
struct Figure {
    QString name;
    // One sample per run of the program's own code, in milliseconds; only the median is printed.
    QVector<double> ms;
    QVector<double> refMs;   // empty: no reference
    // Free text printed after the verdict column. Most figures fill it from their first run, and
    // some prepend the CPU note after the bare runs.
    QString note;
    // Held to "within 3 times the bare read, or within 30 ms of it when that is below 10 ms".
    bool target = true;
};

// Every figure printed, in the order printed. Sections only append to it.
QList<Figure> g_figures;
// Runs per figure. main sets it from --repeat with a floor of 1, so any figure that runs g_repeat
// times has at least one sample.
int g_repeat = 15;
QStringList g_only;   // figures to run (empty: all)
// The keys checked are the section keys main uses ("open", "student", "records", ...). With no
// --only given, the list is empty and every section runs.
bool wanted(const char* key) { return g_only.isEmpty() || g_only.contains(QLatin1String(key)); }

// nsecsElapsed is used instead of elapsed() so sub-millisecond reads keep their fraction. For
// example, 1,250,000 ns becomes 1.25 ms.
double nowMs(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Prints one row under the header main prints: the name padded to 44 columns, the program median,
// the bare median, the ratio, the verdict and the note.
void print(const Figure& f)
{
    const double m = median(f.ms);
    // A figure without bare samples shows "-" in the bare and ratio columns and gets no verdict.
    if (f.refMs.isEmpty()) {
        std::printf("%-44s %10.2f ms %12s %8s  %s\n", qPrintable(f.name), m, "-", "-", qPrintable(f.note));
    } else {
        const double r = median(f.refMs);
        // Within 3 times the bare read, or within 30 ms of it when that is below 10 ms.
        const bool met = m <= 3 * r || (r < 10 && m <= r + 30);
        // A bare median of 0 prints a ratio of 0.0x instead of dividing by zero. A figure with
        // target false prints "-" in the verdict column whatever its numbers.
        std::printf("%-44s %10.2f ms %9.2f ms %7.1fx %-6s %s\n", qPrintable(f.name), m, r, r > 0 ? m / r : 0.0,
                    !f.target ? "-" : (met ? "met" : "MISSED"), qPrintable(f.note));
    }
    // Flushing after every row keeps the rows already measured on the output even if a later
    // fail() ends the process.
    std::fflush(stdout);
}

// Any failed setup, statement or check ends the whole run with status 1. std::exit does not unwind
// the stack, so the tidy-up at the end of a section, such as dropping its copy of the college or
// rewriting akademik.ini, does not happen.
void fail(const QString& what)
{
    std::fprintf(stderr, "akademik-bench: %s\n", qPrintable(what));
    std::exit(1);
}

// ------------------------------------------------------------ bare SQL

QSqlDatabase g_ref;

// Runs a statement with its named parameters and reads every value of every row.
// (On `db` when given: a temporary table of the program's own connection.)
int bareRead(const QString& sql, const QVariantMap& params = {}, const QSqlDatabase& db = QSqlDatabase())
{
    // A default-constructed database handle is invalid, so g_ref, the benchmark's own connection,
    // is used. Passing DM->Baseakademik->db() reads through the program's connection instead,
    // which is the only one that sees its temporary tables.
    QSqlQuery q(db.isValid() ? db : g_ref);
    // Forward-only lets the driver drop each row once it has been passed, matching a single pass
    // over the result.
    q.setForwardOnly(true);
    bool ok;
    // Without parameters the text runs as it stands. With parameters it is prepared, and each map
    // key k is bound to the placeholder ":k".
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        // Binding stops as soon as ok is false, so a failed prepare goes straight to the error
        // report below.
        for (auto it = params.cbegin(); ok && it != params.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        ok = ok && q.exec();
    }
    // The server's error text is printed together with the statement, and the run ends.
    if (!ok)
        fail(QStringLiteral("%1\n%2").arg(q.lastError().text(), sql));
    int rows = 0;
    // The column count is taken once from the active result, then used for every row.
    const int cols = q.record().count();
    while (q.next()) {
        for (int c = 0; c < cols; ++c)
            (void)q.value(c);
        ++rows;
    }
    // The row count is used by callers as the figure behind their notes, for example the students
    // of the attendance list or the rows listed in a student list.
    return rows;
}

// The statement a dataset holds now, with the values of its parameters.
struct Statement {
    // The text exactly as the dataset holds it, placeholders included.
    QString sql;
    // One value per placeholder, keyed by the name without its colon, for example "c0".
    QVariantMap params;
};
// Rebuilds the dataset's current query so the bare side reads the very rows the program read. Each
// placeholder name found in the text is looked up with ds->param().
Statement statementOf(Dataset* ds)
{
    Statement s{ds->sqlText(), {}};
    // A name must start with a letter or underscore, so ":c0" yields "c0" while ":30" inside a
    // time literal is not taken as a parameter. The pattern is static so it is compiled once. A
    // name used twice is inserted twice with the same value.
    static const QRegularExpression placeholder(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto it = placeholder.globalMatch(s.sql); it.hasNext();) {
        const QString name = it.next().captured(1);
        s.params.insert(name, ds->param(name));
    }
    return s;
}
// The first page of a statement, as the dataset reads it.
QString firstPage(const QString& sql) { return sql + QStringLiteral("\nLIMIT %1").arg(Dataset::pageSize + 1); }

// ------------------------------------------------------------ message boxes

// Time the program's message boxes stay open (the driver answers them after a
// short poll); it is the user's time, not the program's, and is taken off.
class BoxTimer : public QObject {
public:
    // Milliseconds that non-window dialogs were visible, summed over the whole run. Callers read
    // it before and after a timed step and subtract the difference.
    double openMs = 0;
    // How many such dialogs were shown; counted here and not read elsewhere in this file.
    int boxes = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The filter is installed on the application, so every object's events pass through here.
        // Only QDialogs that are not program windows (TForm) are timed, which leaves message boxes
        // and similar prompts.
        if (o->isWidgetType() && qobject_cast<QDialog*>(o) && !qobject_cast<TForm*>(o)) {
            if (e->type() == QEvent::Show) {
                // Show starts the timer. The matching Hide adds the elapsed time and invalidates
                // the timer, so a Hide with no preceding Show adds nothing.
                m_t.start();
                ++boxes;
            } else if (e->type() == QEvent::Hide && m_t.isValid()) {
                openMs += nowMs(m_t);
                m_t.invalidate();
            }
        }
        // The filter only watches and never consumes an event; every event still reaches its
        // dialog.
        return false;
    }

private:
    QElapsedTimer m_t;
};
BoxTimer* g_boxes = nullptr;

// ------------------------------------------------------------ windows

void closeWindow(TForm* w)
{
    // The driver lives through close and delete, so a box the window raises while closing is
    // answered instead of waiting for a person.
    DialogDriver driver;
    w->close();
    // The window is deleted at once rather than through deleteLater, so the next run starts
    // without the old window's widgets. processEvents then runs whatever the teardown posted.
    delete w;
    QCoreApplication::processEvents();
}

// The grid on screen (a window with tabs has grids on hidden pages too).
DBGrid* shownGrid(QWidget* w)
{
    // findChildren searches recursively, and isVisible is false for grids on hidden tab pages. The
    // first visible grid in child order is therefore the one on screen, which a plain findChild
    // could miss.
    for (DBGrid* g : w->findChildren<DBGrid*>())
        if (g->isVisible())
            return g;
    // fail() never returns; the return after it only satisfies the compiler.
    fail(QStringLiteral("%1 has no grid on screen").arg(w->objectName()));
    return nullptr;
}

// Notes the first paint of a widget (for which `when` holds, when given),
// and the time of it on `clock` when given.
class PaintWatch : public QObject {
public:
    // An optional condition checked at each paint. Paints before it holds are ignored and do not
    // count as the first.
    std::function<bool()> when;
    // When set, atMs records this clock's elapsed time at the first counted paint.
    const QElapsedTimer* clock = nullptr;
    bool painted = false;
    // Stays at -1 if nothing was painted. activate subtracts box time from it, so an unpainted
    // window yields a negative g_firstPaintMs.
    double atMs = -1;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only the first paint that qualifies is recorded. Later paints leave painted and atMs
        // unchanged.
        if (e->type() == QEvent::Paint && !painted && (!when || when())) {
            painted = true;
            if (clock)
                atMs = nowMs(*clock);
        }
        return false;
    }
};

// The time of the last activation's first paint of the window, ms.
double g_firstPaintMs = 0;

// Creates the window, shows it and waits until its grid has painted rows; returns ms.
double activate(const std::function<TForm*()>& make, TForm** out)
{
    // The driver answers any box raised while the window opens. Its collected messages are checked
    // after the wait, and any message counts as a failure.
    DialogDriver driver;
    // A snapshot of box time, so that only boxes shown during this activation are taken off.
    const double boxesBefore = g_boxes->openMs;
    QElapsedTimer t;
    t.start();
    // The clock starts before the constructor, so construction, show, queries and the painting of
    // the first rows all count.
    TForm* w = make();
    PaintWatch window;
    window.clock = &t;
    w->installEventFilter(&window);
    w->show();
    // The grid is looked up after show(), because visibility decides which grid is chosen.
    DBGrid* grid = shownGrid(w);
    // The grid painted while its model has rows (the model may be set after the first paint).
    PaintWatch rows;
    rows.clock = &t;
    // The condition holds only once a model is set and has rows. A paint of an empty grid, or of
    // one whose model comes later, is not taken as the first rows.
    rows.when = [grid] { return grid->model() && grid->model()->rowCount() > 0; };
    grid->viewport()->installEventFilter(&rows);
    // A do-while processes events at least once, which lets the show's paint and any deferred
    // loading run. It gives up after 30 s.
    do {
        QCoreApplication::processEvents();
    } while (!rows.painted && t.elapsed() < 30000);
    const double boxes = g_boxes->openMs - boxesBefore;
    // Worked case: rows painted at 180 ms while a box stayed open 50 ms gives 130 ms. On a timeout
    // the elapsed time is used, but the run then fails below.
    const double ms = (rows.painted ? rows.atMs : nowMs(t)) - boxes;
    // The same box time is taken off the window's own first paint. activation() in the records
    // section reads this value right after each call.
    g_firstPaintMs = window.atMs - boxes;
    // Both watches are removed here, so paints after this function, such as closing or the
    // callers' reads, are not routed to filters that are about to go out of scope.
    grid->viewport()->removeEventFilter(&rows);
    w->removeEventFilter(&window);
    // No painted rows within 30 s ends the run.
    if (!rows.painted)
        fail(QStringLiteral("%1 showed no rows").arg(w->objectName()));
    // Any box shown during activation ends the run, since the figure would otherwise time an error
    // path.
    if (!driver.messages().isEmpty())
        fail(QStringLiteral("%1 said: %2").arg(w->objectName(), driver.messages().join(" | ")));
    // With out given, the window stays open and the caller must close it. Without it, the window
    // is closed here.
    if (out)
        *out = w;
    else
        closeWindow(w);
    return ms;
}

void benchActivation(const QString& name, const std::function<TForm*()>& make)
{
    // target stays true, so activation figures are held to the bare read.
    Figure f{name, {}, {}, {}};
    Statement st;
    // Each run builds a fresh window. The statement and row count come from the first run only, on
    // the premise that every run shows the same listing.
    for (int i = 0; i < g_repeat; ++i) {
        TForm* w = nullptr;
        f.ms << activate(make, &w);
        auto* grid = shownGrid(w);
        if (i == 0) {
            // The statement is read while the window is still open, before closeWindow can leave
            // the dataset in another state.
            st = statementOf(grid->dataset());
            f.note = QStringLiteral("%1 rows shown").arg(grid->model()->rowCount());
        }
        closeWindow(w);
    }
    // The bare runs follow all program runs and read only the first page, as many rows as the
    // grid's first read.
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        bareRead(firstPage(st.sql), st.params);
        f.refMs << nowMs(t);
    }
    print(f);
    g_figures << f;
}

// Ticks the name search of a record window and types a word into it, key by
// key, as staff do; each key re-runs the listing.
void benchNameSearch(const QString& name, const std::function<TForm*()>& make, const QString& checkBox,
                     const QString& word)
{
    // The fifth field is false, so the figure is printed against the bare reads but gets no
    // verdict.
    Figure f{name, {}, {}, {}, false};
    // The statements after each key of the first run. The bare side replays them all, so a
    // seven-letter word gives seven first-page reads per run.
    QList<Statement> perKey;
    for (int i = 0; i < g_repeat; ++i) {
        TForm* w = nullptr;
        activate(make, &w);
        // checkBox names the box that turns the name search on. The edit box is expected to be
        // called "edcarinama" in every window measured here.
        auto* box = w->findChild<QCheckBox*>(checkBox);
        auto* ed = w->findChild<QLineEdit*>(QStringLiteral("edcarinama"));
        if (!box || !ed)
            fail(QStringLiteral("%1 has no name search (%2, edcarinama)").arg(w->objectName(), checkBox));
        // Ticking happens before the clock starts, so any re-query the tick causes is not part of
        // the figure.
        box->setChecked(true);
        QCoreApplication::processEvents();
        // Any DBGrid is taken here rather than the visible one; its dataset supplies the
        // statements replayed by the bare side.
        auto* grid = w->findChild<DBGrid*>();
        DialogDriver driver;
        const double boxesBefore = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        for (const QChar c : word) {
            // toLatin1 means the word must be Latin-1 text. Each click goes through the widget's
            // key handling, so editing signals fire as they do when typing.
            QTest::keyClick(ed, c.toLatin1());
            // Events are processed after every key so work queued by the key runs before the next
            // one, as it would between real keystrokes.
            QCoreApplication::processEvents();
            if (i == 0)
                perKey << statementOf(grid->dataset());
        }
        // The figure is the time for the whole word, with box time taken off.
        f.ms << nowMs(t) - (g_boxes->openMs - boxesBefore);
        if (i == 0)
            f.note = QStringLiteral("\"%1\" typed, %2 keys, %3 rows shown")
                         .arg(word)
                         .arg(word.size())
                         .arg(grid->model()->rowCount());
        // The box must hold the whole word at the end. A handler that reset or changed the text
        // would end the run here.
        if (ed->text() != word)
            fail(QStringLiteral("%1: the search box holds \"%2\"").arg(w->objectName(), ed->text()));
        closeWindow(w);
    }
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        // Per run, each key's statement is read once in order, first page only.
        for (const Statement& st : perKey)
            bareRead(firstPage(st.sql), st.params);
        f.refMs << nowMs(t);
    }
    print(f);
    g_figures << f;
}

// The study result card of one student: preview pressed with the report
// captured (laid out, not shown).
void benchKhs(const QString& nim, const QString& semester, const QString& firstYear)
{
    // Held to the bare read: target stays true.
    Figure f{QStringLiteral("KHS preview (query, IP, IPK, counter, layout)"), {}, {}, {}};
    int gradeRows = 0, pages = 0;
    for (int i = 0; i < g_repeat; ++i) {
        // A fresh window each run. It is shown and its events processed before the fields are set,
        // so its activation work finishes outside the timed part.
        auto* w = new Tfrmmenukhs;
        w->show();
        QCoreApplication::processEvents();
        w->ednim->setText(nim);
        w->cbsemester2->setCurrentText(semester);
        w->edtahun1->setText(firstYear);
        // From here until end(), documents laid out are captured instead of shown. The check below
        // requires exactly one per press.
        ReportCapture::begin();
        DialogDriver driver;
        // The OK answer is queued before the press, for the one message box the handler is
        // expected to raise.
        driver.press(QMessageBox::Ok);
        const double boxesBefore = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        // The handler is invoked by name through the meta-object system, as a button click would
        // reach it. If no such invokable exists, nothing runs and the capture check below fails.
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
        f.ms << nowMs(t) - (g_boxes->openMs - boxesBefore);
        if (ReportCapture::count() != 1)
            fail(QStringLiteral("KHS of %1: no document laid out; boxes: %2").arg(nim, driver.messages().join(" | ")));
        const QStringList msgs = driver.messages();
        // Exactly one message must come, and it must begin with "Mahasiswa dengan NIM". Any other
        // or additional box ends the run.
        if (msgs.size() != 1 || !msgs.first().startsWith(QStringLiteral("Mahasiswa dengan NIM")))
            fail(QStringLiteral("KHS of %1 said: %2").arg(nim, msgs.join(" | ")));
        if (i == 0) {
            // The rows the shared grades dataset holds after the press; the note reports the
            // figure from the first run.
            gradeRows = DM->Qpenilaian->recordCount();
            pages = ReportCapture::last().pageCount();
        }
        // Capture ends before the window closes, so documents the close might produce are not
        // captured.
        ReportCapture::end();
        closeWindow(w);
    }
    // The same rows read bare: the semester's grades, all the student's grades, the semester again.
    const QString lines =
        QStringLiteral("select n.NIM as NIM, s.Nm_mhs as Nm_mhs, n.Kd_matakuliah as Kd_matakuliah, "
                       "m.Nm_matakuliah as Nm_matakuliah, m.Jurusan as Jurusan, m.SKS as SKS, "
                       "n.Semester as Semester, n.Thn_akademik as Thn_akademik, n.Nilai as Nilai\n"
                       "from penilaian as n\nleft outer join mahasiswa as s on(n.NIM=s.NIM)\n"
                       "left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)\nwhere 1=1\n");
    // The semester's grades. The academic year is the four-digit first year, a slash, and the year
    // after it.
    const QString sem = lines + QStringLiteral("AND n.NIM=:c0 AND n.Semester=:c1 AND n.Thn_akademik=:c2");
    const QString all = lines + QStringLiteral("AND n.NIM=:c0");
    const QVariantMap semP{
        {"c0", nim}, {"c1", semester}, {"c2", QStringLiteral("%1/%2").arg(firstYear).arg(firstYear.toInt() + 1)}};
    const QVariantMap allP{{"c0", nim}};
    int allRows = 0;
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        // The three reads mirror the program's order: the semester, all of the student's grades,
        // then the semester again. The count of all grades is kept for the note.
        bareRead(sem, semP);
        allRows = bareRead(all, allP);
        bareRead(sem, semP);
        f.refMs << nowMs(t);
    }
    // Set after the bare loop so it can include allRows alongside the first run's counts.
    f.note = QStringLiteral("%1 sem %2 %3/%4: %5 rows of the semester, %6 in all, %7 page(s)")
                 .arg(nim, semester, firstYear)
                 .arg(firstYear.toInt() + 1)
                 .arg(gradeRows)
                 .arg(allRows)
                 .arg(pages);
    print(f);
    g_figures << f;
}

// Prints the peak resident size in MB (kilobytes / 1024). As a peak it never falls, so each line
// shows the largest use up to that point.
void memory(const QString& after)
{
    std::printf("%-44s %10.1f MB\n", qPrintable(QStringLiteral("peak memory after ") + after), peakRssKb() / 1024.0);
    std::fflush(stdout);
}


// ------------------------------------------------------------ dataset layer

// A count and look-ups on the shared plan dataset holding every plan row (the
// largest table): the server answers, the rows are not read into memory.
void benchDatasetLayer()
{
    // The program connection is remade and the shared datasets are opened, as before any window.
    DM->ConnectDatabase();
    OpenAllDatasets();
    QSqlQuery q(g_ref);
    // The highest NIM with plan rows becomes the target of the late locate. A college without plan
    // rows ends the run.
    if (!q.exec(QStringLiteral("select NIM from frs order by NIM desc limit 1")) || !q.next())
        fail(QStringLiteral("no plan rows"));
    const QString lastNim = q.value(0).toString();

    Figure count{QStringLiteral("frs: recordCount of every plan row"), {}, {}, {}};
    Figure missed{QStringLiteral("frs: missed locate"), {}, {}, {}};
    Figure found{QStringLiteral("frs: locate of a late row"), {}, {}, {}};
    qint64 rowsRead = 0;
    // The peak before these figures; the growth line at the end subtracts it.
    long rssBefore = peakRssKb();
    for (int i = 0; i < g_repeat; ++i) {
        // Each run reloads the shared plan dataset ordered by year, so the count and the missed
        // locate start from a fresh dataset.
        QueryFRS(Condition().orderBy(QStringLiteral("f.Thn_akademik")));
        Dataset* ds = DM->QFRS;
        // rowsRead is cumulative for the dataset, so differences give what one run read.
        const qint64 before = ds->rowsRead();
        QElapsedTimer t;
        t.start();
        const int n = ds->recordCount();
        count.ms << nowMs(t);
        t.restart();
        // The locate uses a NIM taken as absent. A hit means the look-up matched a row it should
        // not have, and the run ends.
        if (ds->locate(QStringLiteral("NIM"), QStringLiteral("00000000")))
            fail(QStringLiteral("a locate found a student who does not exist"));
        missed.ms << nowMs(t);
        // The difference covers both the count and the missed locate of the last run, as the note
        // says.
        rowsRead = ds->rowsRead() - before;
        t.restart();
        // Bare counterpart of recordCount: one count(*) on the server.
        bareRead(QStringLiteral("select count(*) from frs"));
        count.refMs << nowMs(t);
        t.restart();
        // Bare counterpart of the missed locate: one indexed look-up that finds nothing.
        bareRead(QStringLiteral("select * from frs where NIM = :n limit 1"),
                 {{QStringLiteral("n"), QStringLiteral("00000000")}});
        missed.refMs << nowMs(t);
        // Checked after timing, so the check does not enter the figure.
        if (n <= 0)
            fail(QStringLiteral("no plan rows counted"));
    }
    count.note = QStringLiteral("count(*) on the server; ") + QString::number(rowsRead)
        + QStringLiteral(" rows read by count and missed locate");
    missed.note = QStringLiteral("asks the server before reading on");
    print(count);
    print(missed);
    // A match far down the listing is read up to that row only.
    for (int i = 0; i < std::max(1, g_repeat / 5); ++i) {
        // Ordered by NIM, lastNim is the final row, so the locate must read on through the whole
        // listing to reach it.
        QueryFRS(Condition().orderBy(QStringLiteral("f.NIM")));
        QElapsedTimer t;
        t.start();
        if (!DM->QFRS->locate(QStringLiteral("NIM"), lastNim))
            fail(QStringLiteral("the last student was not found"));
        found.ms << nowMs(t);
        t.restart();
        // The bare side reads every plan row, as the note says.
        bareRead(QStringLiteral("select * from frs order by NIM"));
        found.refMs << nowMs(t);
    }
    found.note = QStringLiteral("the last student in NIM order; reads on up to the row (bare: every row)");
    print(found);
    g_figures << count << missed << found;
    // A difference of peaks: it shows only growth beyond the largest use before these figures.
    std::printf("%-44s %10.1f MB\n", "  peak memory growth in these figures", (peakRssKb() - rssBefore) / 1024.0);
    // Closes the shared datasets, releasing the rows the late locate read.
    CloseAllDatasets();
}
}   // namespace

// The offscreen platform's notes about window hints say nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    // Only messages mentioning "propagateSizeHints" are dropped. Everything else is formatted with
    // Qt's message pattern and written to stderr.
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}

// ------------------------------------------------------------ institutional records (src/records)
// Activation of the record windows and their "already registered" checks, on a
// copy of the college (<database>_records) whose administrative tables are
// filled with synthetic rows, so the college itself is never written.
#include "U_alumni.h"
#include "U_inputtamu.h"
#include "U_kerjasama.h"
#include "U_sk.h"
#include "U_pegawai.h"
#include "U_rekap_mhs.h"
#include "U_sarana.h"

namespace records_bench {

// Runs one statement on g_ref; a failure prints the statement and ends the run.
void exec(const QString& sql)
{
    QSqlQuery q(g_ref);
    if (!q.exec(sql))
        fail(q.lastError().text() + "\n" + sql);
}

// Returns the first column of the first row. An empty result ends the run just as an error does.
QVariant scalarOf(const QString& sql)
{
    QSqlQuery q(g_ref);
    if (!q.exec(sql) || !q.next())
        fail(q.lastError().text() + "\n" + sql);
    return q.value(0);
}

// Points akademik.ini at another database of the same server.
void useDatabase(const QString& db)
{
    // main points XDG_CONFIG_HOME at a temporary folder, and the program reads its connection
    // settings from this file. Rewriting it is how the windows are steered to another database.
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/akademik/akademik.ini");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    // Only the value of the NamaDatabase line changes; the host, user, password and port lines are
    // kept.
    text.replace(QRegularExpression(QStringLiteral("NamaDatabase=[^\n]*")), QStringLiteral("NamaDatabase=") + db);
    // The file is reopened with Truncate, so a shorter text leaves no bytes of the old one at the
    // end.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(path));
    f.write(text.toUtf8());
}

// The copy: every table of the college, the people and graduates copied, and
// the administrative registers filled (sizes of a large college's files).
QString makeCopy(const QString& source)
{
    // The copy is named after the source with "_records". A leftover copy from an earlier run is
    // dropped first, so none of its rows carry over.
    const QString copy = source + QStringLiteral("_records");
    exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
    exec(QStringLiteral("CREATE DATABASE `%1`").arg(copy));
    QStringList tables;
    {
        QSqlQuery q(g_ref);
        // Every table of the source is listed, and each is recreated LIKE its source with the same
        // columns and indexes. Only the tables copied below start with rows.
        if (!q.exec(QStringLiteral("SHOW TABLES FROM `%1`").arg(source)))
            fail(q.lastError().text());
        while (q.next())
            tables << q.value(0).toString();
    }
    for (const QString& t : tables)
        exec(QStringLiteral("CREATE TABLE `%1`.`%2` LIKE `%3`.`%2`").arg(copy, t, source));
    // Only the people, graduates, final projects and the schema version table are copied with
    // rows. The registers filled below start empty.
    for (const char* t : {"mahasiswa", "dosen", "pegawai", "alumni", "tugas_akhir", "versi_skema"})
        exec(QStringLiteral("INSERT INTO `%1`.%2 SELECT * FROM `%3`.%2").arg(copy, QLatin1String(t), source));
    const QString c = QStringLiteral("`%1`.").arg(copy);
    // A small college may have no graduates yet: the first 200 students become graduates of the copy.
    exec("INSERT IGNORE INTO " + c
         + "alumni SELECT NIM, '2020', 'Programmer', 'Staf', 'PT CONTOH', "
           "IF(LEFT(NIM, 2) = '32', 'Manajemen Informatika', 'Teknik Informatika'), 'Jl. Contoh' FROM "
         + c + "mahasiswa WHERE (SELECT COUNT(*) FROM " + c + "alumni) = 0 ORDER BY NIM LIMIT 200");
    // seq_1_to_10000 is a table of MariaDB's sequence engine, so one statement yields 10000 rows.
    // The codes are "SR" plus a six-digit number: seq 9999 gives "SR009999", the code the facility
    // check below expects to be taken.
    exec("INSERT INTO " + c
         + "sarana SELECT CONCAT('SR', LPAD(seq, 6, '0')), CONCAT(ELT(1 + seq % 5, 'KOMPUTER ', "
           "'MEJA ', 'KURSI ', 'PROYEKTOR ', 'GEDUNG '), seq), IF(seq % 5 = 4, 'Prasarana', 'Sarana'), seq % 40, "
           "DATE_ADD('2000-01-01', INTERVAL seq DAY), '', seq % 900, IF(seq % 3, 'SD', 'SW'), 'Terawat', seq % 60, "
           "seq * 1000, LPAD(MONTH(DATE_ADD('2000-01-01', INTERVAL seq DAY)), 2, '0'), "
           "YEAR(DATE_ADD('2000-01-01', INTERVAL seq DAY)), '' FROM seq_1_to_10000");
    // The decree numbers are "SK/<seq>/STMIK". Number 4999 is among them, and the decree check
    // relies on that.
    exec("INSERT INTO " + c
         + "tb_SK SELECT CONCAT('SK/', seq, '/STMIK'), CONCAT('Keputusan tentang hal ', seq), "
           "DATE_ADD('2000-01-01', INTERVAL seq DAY) FROM seq_1_to_5000");
    // The agreement numbers are "MOU/<seq>" for seq from 1 to 2000, so "MOU/1999", used by the
    // agreement check, exists.
    exec("INSERT INTO " + c
         + "tb_kerjasama SELECT CONCAT('MOU/', seq), CONCAT('INSTANSI ', seq), 'Magang', "
           "DATE_ADD('2005-01-01', INTERVAL seq DAY), 'Tempat magang', IF(seq % 4, 'Dalam Negeri', 'Luar Negeri') "
           "FROM seq_1_to_2000");
    // Two thousand head-count rows whose values cycle with seq, giving the head-count window a
    // listing to show.
    exec("INSERT INTO " + c
         + "tb_rekap_mhs SELECT CONCAT(1990 + seq % 40, '/', 1991 + seq % 40), "
           "IF(seq % 2, 'MI', 'TI'), IF(seq % 3, 'Reguler', 'Non Reguler'), IF(seq % 5, 'Non Transfer', 'Transfer'), "
           "seq % 500, seq % 400, seq % 20, seq % 30, seq % 100 FROM seq_1_to_2000");
    // Twenty thousand guest rows, the largest register of the copy. The date offset wraps at 9000
    // days.
    exec("INSERT INTO " + c
         + "tb_tamu SELECT CONCAT(2000 + seq % 25, '/', 2001 + seq % 25), "
           "DATE_ADD('2000-01-01', INTERVAL seq % 9000 DAY), CONCAT('TAMU ', seq), CONCAT('SMA ', seq % 90), '08', "
           "'Brosur', 'Panitia' FROM seq_1_to_20000");
    // Only the named columns are filled; the others take their defaults. The numbers "PMB-<six
    // digits>" include "PMB-009999", used by the registration check.
    exec(
        "INSERT INTO " + c
        + "tb_pendaftaran (No_daftar, Nama_siswa, Tgl_lahir, Alamat_sekarang, Jenis_kelamin, "
          "Asal_sekolah, Tgl_daftar, Uang_daftar) SELECT CONCAT('PMB-', LPAD(seq, 6, '0')), CONCAT('PENDAFTAR ', seq), "
          "'2000-01-01', 'Jl. Kini', IF(seq % 2, 'L', 'P'), 'SMA', '2020-07-01', 150000 FROM seq_1_to_10000");
    return copy;
}

// CPU time of this thread: unlike the wall time, it hardly moves with the
// load that other work puts on the machine.
double threadCpuMs()
{
    // CLOCK_THREAD_CPUTIME_ID counts CPU time of this thread only. Time spent waiting on the
    // server or for a core is left out. For example, 2 s and 500000000 ns give 2500 ms.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Window activation as benchActivation measures it, with the CPU time of the
// activation in the note.
void activation(const QString& name, const std::function<TForm*()>& make)
{
    // Times the activation as benchActivation does and compares it to the same first-page read. It
    // also keeps the median CPU time and the window's first paint for the note.
    Figure f{name, {}, {}, {}};
    QVector<double> cpu, firstPaint;
    Statement st;
    int rows = 0;
    for (int i = 0; i < g_repeat; ++i) {
        TForm* w = nullptr;
        // The CPU reading brackets the whole activate call, box answering included; box time is
        // not taken off it as it is off the wall time.
        const double c0 = threadCpuMs();
        f.ms << activate(make, &w);
        cpu << threadCpuMs() - c0;
        // g_firstPaintMs is read right after activate, before the next activation overwrites it.
        firstPaint << g_firstPaintMs;
        auto* grid = shownGrid(w);
        if (i == 0) {
            st = statementOf(grid->dataset());
            rows = grid->model()->rowCount();
        }
        closeWindow(w);
    }
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        bareRead(firstPage(st.sql), st.params);
        f.refMs << nowMs(t);
    }
    // Both medians are printed with one decimal (format 'f', precision 1).
    f.note = QStringLiteral("%1 rows shown; CPU %2 ms; window first painted at %3 ms")
                 .arg(rows)
                 .arg(median(cpu), 0, 'f', 1)
                 .arg(median(firstPaint), 0, 'f', 1);
    print(f);
    g_figures << f;
}

// Runs a handler of an open window with the boxes answered; the time the
// boxes stay open is the user's and is taken off.
double timeHandler(QObject* w, const char* slot, const std::function<void(DialogDriver&)>& answers)
{
    // The caller queues its answers first. The driver stays alive until the handler returns, so
    // every box the handler raises is answered.
    DialogDriver d;
    answers(d);
    const double before = g_boxes->openMs;
    QElapsedTimer t;
    t.start();
    // invokeMethod on an object of this thread calls the slot directly and returns once it has
    // finished, so the clock covers the whole handler.
    QMetaObject::invokeMethod(w, slot);
    // Box time is taken off, as everywhere in these figures.
    return nowMs(t) - (g_boxes->openMs - before);
}

// One key check through its window, beside the bare statement of the same question.
struct KeyCheck {
    QString name;
    // Builds a fresh window for each run; a lambda can reset shared datasets before constructing
    // it.
    std::function<TForm*()> make;
    std::function<void(TForm*)> prepare;   // fills the boxes (after a search that narrows the grid)
    // The handler invoked by name, for example "btnsaveClick".
    const char* slot;
    // Queues the answers for the boxes the handler raises, such as OK, or text typed into an input
    // box followed by OK.
    std::function<void(DialogDriver&)> answers;
    QString expect;   // the message that must come
    QStringList bare;   // the statements of the same question
    // Bound to every bare statement of the check, so each must use only the placeholders named
    // here.
    QVariantMap params;
    Dataset* listing;   // the dataset whose rows must not be walked
};

// Times one refusal through its window and sets it beside the bare existence query. The note
// records the most rows of the listing dataset that any run read.
void benchKeyCheck(const KeyCheck& k)
{
    Figure f{k.name, {}, {}, {}};
    qint64 walked = 0;
    for (int i = 0; i < g_repeat; ++i) {
        TForm* w = nullptr;
        activate(k.make, &w);
        k.prepare(w);
        QCoreApplication::processEvents();
        // The counter is read after activation and preparation, so only rows the handler itself
        // read count as walked.
        const qint64 readBefore = k.listing->rowsRead();
        f.ms << timeHandler(w, k.slot, k.answers);
        // The largest count over all runs is kept, so a single run that walked the listing shows
        // up in the note.
        walked = std::max(walked, k.listing->rowsRead() - readBefore);
        closeWindow(w);
    }
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        // Each run executes every bare statement of the check with the same parameters.
        for (const QString& sql : k.bare)
            bareRead(sql, k.params);
        f.refMs << nowMs(t);
    }
    f.note = QStringLiteral("%1 rows of %2 read").arg(walked).arg(k.listing->objectName());
    print(f);
    g_figures << f;
}

// The message a handler gives, to check that a key check really refused.
QStringList messagesOf(TForm* w, const char* slot, const std::function<void(DialogDriver&)>& answers)
{
    // Runs the handler once, untimed, with the answers queued, and returns every message the
    // driver saw.
    DialogDriver d;
    answers(d);
    QMetaObject::invokeMethod(w, slot);
    return d.messages();
}

// Runs every records figure on a fresh copy, then points everything back at the source and drops
// the copy.
void run(const QString& source)
{
    QElapsedTimer made;
    made.start();
    // The copy is rebuilt on every call, so a partial copy from an earlier run cannot skew the
    // registers.
    const QString copy = makeCopy(source);
    std::printf("records: copy %s made in %.1f s (sarana 10000, tb_SK 5000, tb_kerjasama 2000, tb_rekap_mhs 2000, "
                "tb_tamu 20000, tb_pendaftaran 10000 rows)\n",
                qPrintable(copy), made.elapsed() / 1000.0);
    // The ini now names the copy. The USE makes g_ref's unqualified bare reads ask the copy too,
    // so both sides read the same rows.
    useDatabase(copy);
    exec(QStringLiteral("USE `%1`").arg(copy));   // the bare reads ask the copy too
    // The program reconnects now that the ini names the copy.
    DM->ConnectDatabase();

    // The largest staff number, graduate NIM and student NIM exist by construction, so each check
    // that uses them must refuse.
    const QString nik = scalarOf(QStringLiteral("select max(NIK) from `%1`.pegawai").arg(copy)).toString();
    const QString graduate = scalarOf(QStringLiteral("select max(NIM) from `%1`.alumni").arg(copy)).toString();
    const QString student = scalarOf(QStringLiteral("select max(NIM) from `%1`.mahasiswa").arg(copy)).toString();

    activation(QStringLiteral("records: staff window activation"), [] { return new Tfrmpegawai; });
    activation(QStringLiteral("records: graduate window activation"), [] { return new Tfrmalumni; });
    activation(QStringLiteral("records: facility window activation"), [] { return new Tfrmsarana; });
    activation(QStringLiteral("records: head-count window activation"), [] { return new Tfrmrekapmahasiswa; });
    activation(QStringLiteral("records: partnership window activation"), [] { return new Tfrmkerjasama; });
    activation(QStringLiteral("records: decree window activation"), [] { return new Tfrmsk; });
    activation(QStringLiteral("records: admissions desk activation"), [] { return new Tfrminputtamu; });
    activation(QStringLiteral("records: (student window, for comparison)"), [] { return new Tfrmmahasiswa; });

    // Answers a box with OK.
    const auto ok = [](DialogDriver& d) { d.press(QMessageBox::Ok); };
    // Looks up a line edit by object name and sets its text; an absent box ends the run with the
    // window's name.
    auto edit = [](TForm* w, const char* name, const QString& text) {
        auto* e = w->findChild<QLineEdit*>(QLatin1String(name));
        if (!e)
            fail(QStringLiteral("%1 has no %2").arg(w->objectName(), QLatin1String(name)));
        e->setText(text);
    };
    // An existence query that stops at the first match, for example "select 1 from sarana where
    // Kode_sarana=:k limit 1".
    const QString one = QStringLiteral("select 1 from %1 where %2=:k limit 1");
    QList<KeyCheck> checks;
    // The first check also narrows the grid with a name search that fills in "ZZZ", so the taken
    // number has to be found by the check itself, not among the rows shown.
    checks << KeyCheck{QStringLiteral("records: staff number taken (grid narrowed)"),
                       [] {
                           // The staff window reopens with the last search of the run: start from all staff.
                           DM->Qpegawai->setSql({QStringLiteral("select * from pegawai")});
                           DM->Qpegawai->setUpdateTable(QStringLiteral("pegawai"));
                           return new Tfrmpegawai;
                       },
                       [&](TForm* w) {
                           // The name-search box is ticked and "ZZZ" typed before the key fields
                           // are filled, as the figure's name says.
                           w->findChild<QCheckBox*>(QStringLiteral("xpCheckBox2"))->setChecked(true);
                           edit(w, "edcarinama", QStringLiteral("ZZZ"));
                           edit(w, "ednik", nik);
                           edit(w, "ednama", QStringLiteral("X"));
                       },
                       "btnsaveClick",
                       ok,
                       QStringLiteral("MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"),
                       {one.arg("pegawai", "NIK")},
                       {{"k", nik}},
                       DM->Qpegawai};
    checks << KeyCheck{QStringLiteral("records: facility code taken"),
                       [] { return new Tfrmsarana; },
                       [&](TForm* w) {
                           edit(w, "edkode", QStringLiteral("SR009999"));
                           edit(w, "ednama", QStringLiteral("X"));
                       },
                       "xpBitBtn1Click",
                       ok,
                       QStringLiteral("MAAF,KODE SARANA DAN PRASARANA SUDAH TERDAFTAR,SILAHKAN GANTI"),
                       {one.arg("sarana", "Kode_sarana")},
                       {{"k", QStringLiteral("SR009999")}},
                       DM->Qsarana};
    checks << KeyCheck{QStringLiteral("records: agreement number taken"),
                       [] { return new Tfrmkerjasama; },
                       [&](TForm* w) { edit(w, "edno", QStringLiteral("MOU/1999")); },
                       "xpBitBtn1Click",
                       ok,
                       QStringLiteral("MAAF,NOMOR MOU SUDAH TERDAFTAR,SILAHKAN GANTI"),
                       {one.arg("tb_kerjasama", "No_MOU")},
                       {{"k", QStringLiteral("MOU/1999")}},
                       DM->Qkerjasama};
    checks << KeyCheck{
        QStringLiteral("records: decree number taken"),
        [] { return new Tfrmsk; },
        [&](TForm* w) {
            edit(w, "edno", QStringLiteral("SK/4999/STMIK"));
            w->findChild<QPlainTextEdit*>(QStringLiteral("edtentang"))->setPlainText(QStringLiteral("X"));
        },
        "xpBitBtn1Click",
        ok,
        QStringLiteral("MAAF,NOMOR SK SUDAH TERDAFTAR"),
        {one.arg("tb_SK", "No_SK")},
        {{"k", QStringLiteral("SK/4999/STMIK")}},
        DM->QSK};
    checks << KeyCheck{QStringLiteral("records: registration number taken"),
                       [] { return new Tfrminputtamu; },
                       [&](TForm* w) { static_cast<Tfrminputtamu*>(w)->edno->setText(QStringLiteral("PMB-009999")); },
                       "BitBtn1Click",
                       ok,
                       QStringLiteral("MAAF,NOMOR PENDAFTARAN SUDAH TERDAFTAR,SILAHKAN GANTI"),
                       {one.arg("tb_pendaftaran", "No_daftar")},
                       {{"k", QStringLiteral("PMB-009999")}},
                       DM->Qpendaftaran};
    // The graduate check is compared with two bare reads: the student by NIM, and the graduates by
    // that NIM.
    checks << KeyCheck{QStringLiteral("records: graduate already registered"),
                       [] { return new Tfrmalumni; },
                       [&](TForm* w) {
                           w->findChild<QComboBox*>(QStringLiteral("cbnim"))->setEditText(graduate);
                           edit(w, "edtahun", QStringLiteral("2020"));
                       },
                       "xpBitBtn1Click",
                       ok,
                       QStringLiteral("MAAF,DATA MAHASISWA SUDAH TERDAFTAR DI DATA ALUMNI"),
                       {QStringLiteral("select * from mahasiswa where NIM=:k limit 1"),
                        QStringLiteral("select * from alumni where NIM=:k")},
                       {{"k", graduate}},
                       DM->Qmahasiswa};
    // This check fills nothing beforehand. The handler asks for a number, the student NIM is typed
    // into the box and OK is pressed, and the handler must refuse the taken NIM.
    checks << KeyCheck{QStringLiteral("records: To Registrasi, number taken"),
                       [] { return new Tfrminputtamu; },
                       [](TForm*) {},
                       "oRegistrasi1Click",
                       [&](DialogDriver& d) {
                           d.type(student);
                           d.press(QMessageBox::Ok);
                       },
                       QStringLiteral("MAAF,NIM SUDAH TERDAFTAR,SILAHKAN GANTI"),
                       {QStringLiteral("select * from mahasiswa where NIM=:k")},
                       {{"k", student}},
                       DM->Qmahasiswa};
    // Each check is first run untimed and its messages are searched for the expected text. A check
    // that does not refuse ends the run before any timing.
    for (const KeyCheck& k : checks) {
        TForm* w = nullptr;
        activate(k.make, &w);
        k.prepare(w);
        const QStringList said = messagesOf(w, k.slot, k.answers);
        closeWindow(w);
        if (!said.contains(k.expect))
            fail(QStringLiteral("%1: expected \"%2\", got: %3").arg(k.name, k.expect, said.join(" | ")));
        // Only a check that has just refused is timed.
        benchKeyCheck(k);
    }

    // A student made from an applicant: the new number is checked and written
    // without walking the student table.
    {
        // Times the handler on a number that is not taken. The student table must not be walked,
        // and the note records the rows read.
        Figure f{QStringLiteral("records: To Registrasi, new student written"), {}, {}, {}};
        qint64 walked = 0;
        for (int i = 0; i < g_repeat; ++i) {
            // "99" and a six-digit run number padded with zeros: run 0 gives "99000000" and run 12
            // gives "99000012", so each run writes a new student.
            const QString nim = QStringLiteral("99%1").arg(i, 6, 10, QLatin1Char('0'));
            TForm* w = nullptr;
            activate([] { return new Tfrminputtamu; }, &w);
            const qint64 before = DM->Qmahasiswa->rowsRead();
            // Only the number is typed into the handler's input box; no OK is queued here.
            f.ms << timeHandler(w, "oRegistrasi1Click", [&](DialogDriver& d) { d.type(nim); });
            walked = std::max(walked, DM->Qmahasiswa->rowsRead() - before);
            closeWindow(w);
            // Exactly one row with the number must exist afterwards, or the run ends.
            if (scalarOf(QStringLiteral("select count(*) from `%1`.mahasiswa where NIM='%2'").arg(copy, nim)).toInt()
                != 1)
                fail(QStringLiteral("To Registrasi did not write %1").arg(nim));
        }
        // QString::arg replaces only %1 and leaves "%%" as it is. In LIKE, two % wildcards match
        // the same as one, so every "99" number is removed.
        exec(QStringLiteral("DELETE FROM `%1`.mahasiswa WHERE NIM LIKE '99%%'").arg(copy));
        for (int i = 0; i < g_repeat; ++i) {
            QElapsedTimer t;
            t.start();
            // The bare look-up uses a number none of the program runs wrote, so it finds nothing,
            // like the handler's check.
            bareRead(QStringLiteral("select * from mahasiswa where NIM=:k"), {{"k", QStringLiteral("99999999")}});
            QSqlQuery q(g_ref);
            q.prepare(
                QStringLiteral("insert into `%1`.mahasiswa (NIM, Nm_mhs, Status) values (:k, 'X', 'Aktif')").arg(copy));
            // Bare inserts use the prefix "98", so they cannot collide with the program's "99"
            // rows; they are removed after the loop.
            q.bindValue(QStringLiteral(":k"), QStringLiteral("98%1").arg(i, 6, 10, QLatin1Char('0')));
            if (!q.exec())
                fail(q.lastError().text());
            f.refMs << nowMs(t);
        }
        exec(QStringLiteral("DELETE FROM `%1`.mahasiswa WHERE NIM LIKE '98%%'").arg(copy));
        f.note = QStringLiteral("%1 rows of Qmahasiswa read; bare: look-up and insert").arg(walked);
        print(f);
        g_figures << f;
    }

    // The program's connection is closed before the ini is pointed back and the copy dropped.
    DM->Baseakademik->close();
    useDatabase(source);
    exec(QStringLiteral("USE `%1`").arg(source));
    exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
}

}   // namespace records_bench
// ------------------------------------------------------------ transcript
// The academic transcript of one student ("Cetak", full transcript, report
// captured), and the selection window's activation with its student list.
#include "U_menutranskrip.h"
#include <QToolButton>

namespace {

// The student's grade rows as they stand, to put back if a run changed them.
struct TranscriptRows {
    // The student whose grade rows are kept.
    QString nim;
    // Each row as NIM, course code, year, semester, letter and weight points, the column order of
    // the restoring insert.
    QList<QVariantList> rows;
    // The fingerprint from transcriptSum at the time of saving.
    QString sum;
};
// The fingerprint is the row count plus the XOR of a CRC32 of each row's key and grade columns.
// XOR makes it independent of row order. Two identical rows cancel out in the XOR, but the count
// still tells them apart.
QString transcriptSum(const QString& nim)
{
    QSqlQuery q(g_ref);
    q.prepare(QStringLiteral("select count(*), coalesce(bit_xor(crc32(concat_ws('|', Kd_matakuliah, Thn_akademik, "
                             "Semester, Nilai, Bobot))), 0) from penilaian where NIM=:n"));
    q.bindValue(QStringLiteral(":n"), nim);
    if (!q.exec() || !q.next())
        fail(q.lastError().text());
    // Returned as "count/xor", for example "42/123456789". An empty table gives "0/0" through the
    // coalesce.
    return q.value(0).toString() + '/' + q.value(1).toString();
}
// The fingerprint is taken before the rows are read; both describe the state before any timed run.
TranscriptRows transcriptSave(const QString& nim)
{
    TranscriptRows t{nim, {}, transcriptSum(nim)};
    QSqlQuery q(g_ref);
    q.prepare(
        QStringLiteral("select NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai, Bobot from penilaian where NIM=:n"));
    q.bindValue(QStringLiteral(":n"), nim);
    if (!q.exec())
        fail(q.lastError().text());
    while (q.next())
        t.rows << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};
    return t;
}
// Puts the rows back when the weight points written differ from the stored ones.
bool transcriptRestore(const TranscriptRows& t)
{
    // An unchanged fingerprint means nothing is rewritten, and false tells the caller so.
    if (transcriptSum(t.nim) == t.sum)
        return false;
    // The delete and the re-inserts run in one transaction on g_ref.
    g_ref.transaction();
    QSqlQuery q(g_ref);
    q.prepare(QStringLiteral("delete from penilaian where NIM=:n"));
    q.bindValue(QStringLiteral(":n"), t.nim);
    q.exec();
    // Positional markers, bound in the order transcriptSave stored the values.
    q.prepare(QStringLiteral("insert into penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai, Bobot) "
                             "values (?, ?, ?, ?, ?, ?)"));
    for (const QVariantList& r : t.rows) {
        for (int i = 0; i < r.size(); ++i)
            q.bindValue(i, r[i]);
        if (!q.exec())
            fail(q.lastError().text());
    }
    g_ref.commit();
    return true;
}

void benchTranscript()
{
    // The student with the most grade rows.
    QSqlQuery pick(g_ref);
    // The student with the most grade rows; ties go to the lowest NIM.
    if (!pick.exec(QStringLiteral("select NIM from penilaian group by NIM order by count(*) desc, NIM limit 1"))
        || !pick.next())
        fail(QStringLiteral("no grades in the college"));
    const QString nim = pick.value(0).toString();
    // The rows are saved before any run, since the transcript's print path writes weight points,
    // as the bare update below does.
    const TranscriptRows saved = transcriptSave(nim);

    // Activation (the student list filled) and re-activation (nothing changed).
    Figure first{QStringLiteral("transcript window activation (list filled)"), {}, {}, {}};
    Figure again{QStringLiteral("transcript re-activation, students unchanged"), {}, {}, {}};
    Figure print1{QStringLiteral("full transcript of one student (Cetak)"), {}, {}, {}};
    int items = 0, fills = 0, pages = 0, rows = 0;
    for (int i = 0; i < g_repeat; ++i) {
        // One driver covers activation, re-activation and the print. The check below expects
        // exactly two messages over all three.
        DialogDriver driver;
        double before = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        // The clock starts before the constructor, so activation includes construction, show and
        // filling the student list.
        auto* w = new Tfrmmenutranskrip;
        w->show();
        QCoreApplication::processEvents();
        first.ms << nowMs(t) - (g_boxes->openMs - before);
        before = g_boxes->openMs;
        t.restart();
        // A second activation with nothing changed. studentListFills, read after the first run,
        // tells whether the list was rebuilt.
        w->reactivate();
        again.ms << nowMs(t) - (g_boxes->openMs - before);

        // Full transcript. ckteknik is clicked rather than set, so its click handler runs as it
        // would for a person.
        w->ckpenuh->setChecked(true);
        w->ckteknik->click();
        w->cbnim->setEditText(nim);
        ReportCapture::begin();
        before = g_boxes->openMs;
        t.restart();
        QMetaObject::invokeMethod(w, "xpBitBtn2Click");
        print1.ms << nowMs(t) - (g_boxes->openMs - before);
        // Exactly one document and exactly two messages over the three steps, or the run ends.
        if (ReportCapture::count() != 1 || driver.messages().size() != 2)
            fail(QStringLiteral("transcript of %1: %2").arg(nim, driver.messages().join(" | ")));
        if (i == 0) {
            items = w->cbnim->count();
            fills = w->studentListFills();
            pages = ReportCapture::last().pageCount();
            // Counts the student's grade rows, read bare, for the note.
            rows = bareRead(QStringLiteral("select NIM from penilaian where NIM=:n"), {{QStringLiteral("n"), nim}});
        }
        ReportCapture::end();
        closeWindow(w);
    }
    // Bare: the student, the weight points written by one statement, the rows read.
    const QString update = QStringLiteral(
        "UPDATE penilaian AS n INNER JOIN mata_kuliah AS m ON (n.Kd_matakuliah = m.Kd_matakuliah) "
        "SET n.Bobot = CAST(CAST(FLOOR(COALESCE(m.SKS, 0) + 0.5) AS SIGNED) * "
        "(CASE WHEN BINARY n.Nilai = 'A' THEN 4 WHEN BINARY n.Nilai = 'B' THEN 3 "
        "WHEN BINARY n.Nilai = 'C' THEN 2 WHEN BINARY n.Nilai = 'D' THEN 1 ELSE 0 END) AS CHAR) WHERE n.NIM = :n");
    // The transcript's detail: each grade row with the student, the course and the final project,
    // ordered by course name.
    const QString detail = QStringLiteral(
        "select n.NIM, n.Kd_matakuliah, n.Thn_akademik, n.Nilai, n.Bobot, s.Nm_mhs, s.Tempat_lahir, s.Tgl_lahir, "
        "t.Judul_SK_TA, t.Judul_KP, t.Tgl_lulus, m.Nm_matakuliah, m.Semester, m.matakuliah_english, m.SKS, m.Jurusan "
        "from penilaian as n left outer join mahasiswa as s on(n.NIM=s.NIM) "
        "left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah) "
        "left outer join tugas_akhir as t on(n.NIM=t.NIM) where n.NIM=:n order by Nm_matakuliah");
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        bareRead(QStringLiteral("select * from mahasiswa where NIM=:n"), {{"n", nim}});
        QSqlQuery u(g_ref);
        u.prepare(update);
        u.bindValue(QStringLiteral(":n"), nim);
        if (!u.exec())
            fail(u.lastError().text());
        bareRead(detail, {{"n", nim}});
        print1.refMs << nowMs(t);
        t.restart();
        // The bare side of activation reads every student's NIM and name, the contents of the
        // selection list.
        bareRead(QStringLiteral("SELECT NIM, Nm_mhs FROM mahasiswa ORDER BY NIM"));
        first.refMs << nowMs(t);
    }
    // Runs after the bare updates too, so weight points rewritten by either side are put back if
    // the fingerprint changed.
    const bool restored = transcriptRestore(saved);
    first.note = QStringLiteral("%1 items").arg(items);
    again.note = QStringLiteral("list filled %1 time(s) in two activations").arg(fills);
    // The targets of the work are the transcript's and that the list is not
    // rebuilt when nothing changed; activation reconnects as every window does.
    first.target = false;
    again.target = false;
    print1.note = QStringLiteral("%1: %2 rows, %3 page(s)%4")
                      .arg(nim)
                      .arg(rows)
                      .arg(pages)
                      .arg(restored ? QStringLiteral(", weight points put back") : QString());
    print(first);
    print(again);
    print(print1);
    g_figures << first << again << print1;
}

}   // namespace

// ------------------------------------------------------------ study plans, plan search, short semester
//
// Figures of TfrmFRS, Tfrmcarifrs and Tfrmsp. The plan save writes, so these
// figures run on a copy of the college (<database>_frs: every table's
// structure, and the rows of the tables these windows read), dropped after.
namespace perwalian {

// Opened by makeCopy and closed by dropCopy; it uses the bare reads' connection settings with the
// copy's name.
QSqlDatabase g_copy;   // bare connection to the copy

// CPU time of this thread, ms: on a loaded machine it tells the program's own
// work from the time it waited for a core.
double cpuMs()
{
    // Same clock as threadCpuMs: thread CPU only, so time spent waiting for a core does not count.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
// Collects one CPU sample per run. start() must come before each stop(), which appends the
// difference.
struct Cpu {
    QVector<double> ms;
    double at = 0;
    void start() { at = cpuMs(); }
    void stop() { ms << cpuMs() - at; }
    // The median CPU time with two decimals, for example "cpu 12.34 ms".
    QString note() const { return QStringLiteral("cpu %1 ms").arg(median(ms), 0, 'f', 2); }
};

// Without binds the text runs as it stands. With binds it is prepared, and the values are bound by
// position. The returned query sits before its first row; any failure ends the run.
QSqlQuery must(QSqlDatabase& db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(db);
    // With binds, ok here holds the result of prepare, and the exec below only runs if it
    // succeeded.
    bool ok = binds.isEmpty() ? q.exec(sql) : q.prepare(sql);
    if (!binds.isEmpty()) {
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds[i]);
        ok = ok && q.exec();
    }
    if (!ok)
        fail(q.lastError().text() + "\n" + sql);
    return q;
}

// Reads every value of every row, as bareRead does, for queries run through must().
void readAll(QSqlQuery& q)
{
    const int cols = q.record().count();
    while (q.next())
        for (int c = 0; c < cols; ++c)
            (void)q.value(c);
}

// Makes <database>_frs from the college and points akademik.ini at it.
QString makeCopy(const QString& iniPath, const QString& iniText, const QString& original)
{
    // The copy is named after the original with "_frs", and any leftover copy is dropped first.
    const QString copy = original + QStringLiteral("_frs");
    must(g_ref, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
    // The copy is created with an explicit utf8mb4 character set and general collation.
    must(g_ref, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(copy));
    // SHOW TABLES lists the tables of g_ref's current database, which must be the college at this
    // point.
    QSqlQuery tables = must(g_ref, QStringLiteral("SHOW TABLES"));
    // Only these tables get rows; the rest keep their structure and start empty. Names are
    // compared without regard to case.
    const QStringList withRows = {"mahasiswa", "mata_kuliah", "frs", "sp", "login", "versi_skema"};
    while (tables.next()) {
        const QString t = tables.value(0).toString();
        must(g_ref, QStringLiteral("CREATE TABLE `%1`.`%2` LIKE `%3`.`%2`").arg(copy, t, original));
        if (withRows.contains(t, Qt::CaseInsensitive))
            must(g_ref, QStringLiteral("INSERT INTO `%1`.`%2` SELECT * FROM `%3`.`%2`").arg(copy, t, original));
    }
    QFile ini(iniPath);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(iniPath));
    // The ini is rebuilt from main's text, with "NamaDatabase=<original>" replaced. The
    // replacement only happens if the text holds that exact line, as main writes it.
    ini.write(QString(iniText)
                  .replace(QStringLiteral("NamaDatabase=") + original, QStringLiteral("NamaDatabase=") + copy)
                  .toUtf8());
    ini.close();
    // The clone takes g_ref's driver, host, port, user and password under a new connection name;
    // only the database name is changed.
    g_copy = QSqlDatabase::cloneDatabase(g_ref, QStringLiteral("bench_copy"));
    g_copy.setDatabaseName(copy);
    if (!g_copy.open())
        fail(g_copy.lastError().text());
    return copy;
}

// Undoes makeCopy: it closes and removes the copy's connection, drops the database and writes
// main's ini text back. A failed open of the ini is ignored here.
void dropCopy(const QString& iniPath, const QString& iniText, const QString& copy)
{
    g_copy.close();
    // The handle is replaced with an invalid one before removeDatabase, since a connection should
    // have no live handles when it is removed.
    g_copy = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_copy"));
    must(g_ref, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
    QFile ini(iniPath);
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(iniText.toUtf8());
}

// Selects an item by its text and emits activated, the signal a user's choice gives.
// setCurrentIndex alone only emits the index-change signals.
void pick(QComboBox* cb, const QString& text)
{
    const int i = cb->findText(text);
    // An absent item ends the run, naming the combo box and the text.
    if (i < 0)
        fail(QStringLiteral("%1 has no item %2").arg(cb->objectName(), text));
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

// Snapshots the rows read by the shared plan and student datasets. note() reports the growth since
// start().
struct Reads {
    qint64 frs = 0, students = 0;
    void start()
    {
        frs = DM->QFRS->rowsRead();
        students = DM->Qmahasiswa->rowsRead();
    }
    QString note() const
    {
        return QStringLiteral("dataset rows read: frs %1, mahasiswa %2")
            .arg(DM->QFRS->rowsRead() - frs)
            .arg(DM->Qmahasiswa->rowsRead() - students);
    }
};

// Window activation: created, shown (FormActivate runs), painted once.
template <class W> void benchOpen(const QString& name, const std::function<void(QVector<double>&)>& bare)
{
    // Times creation, show and one round of event processing of a window type. The bare callback
    // fills the reference samples.
    Figure f{name, {}, {}, {}};
    Reads r;
    Cpu cpu;
    for (int i = 0; i < g_repeat; ++i) {
        DialogDriver driver;
        // The read counters start on the first run only, and the note is taken right after it, so
        // it gives the reads of one activation.
        if (i == 0)
            r.start();
        QElapsedTimer t;
        t.start();
        cpu.start();
        auto* w = new W;
        w->show();
        QCoreApplication::processEvents();
        cpu.stop();
        f.ms << nowMs(t);
        // Any box during activation ends the run.
        if (!driver.messages().isEmpty())
            fail(QStringLiteral("%1 said: %2").arg(w->objectName(), driver.messages().join(" | ")));
        if (i == 0)
            f.note = r.note();
        closeWindow(w);
    }
    bare(f.refMs);
    // The CPU median goes in front of the read counts in the note.
    f.note = cpu.note() + QStringLiteral("; ") + f.note;
    print(f);
    g_figures << f;
}

// The plan listing's columns with its join. "where 1=1" lets every condition be appended as "AND
// ...".
const QString PlanSelect =
    QStringLiteral("select f.NIM as `NIM`, f.Kd_matakuliah as `Kd_matakuliah`, m.Nm_matakuliah as `Nm_matakuliah`, "
                   "f.Semester as `Semester`, f.Thn_akademik as `Thn_akademik`, f.Jml_SKS as `Jml_SKS`, "
                   "f.Jml_matakuliah as `Jml_matakuliah`, f.Tgl_FRS as `Tgl_FRS`, f.Tgl_PRS as `Tgl_PRS`, "
                   "f.Jurusan as `Jurusan`, f.Keterangan as `Keterangan`, f.Status_kelas as `Status_kelas`\n"
                   "from frs as f\nleft outer join mata_kuliah as m on f.Kd_matakuliah = m.Kd_matakuliah\nwhere 1=1\n");

// Runs body g_repeat times and appends each run's milliseconds.
void timeBare(QVector<double>& out, const std::function<void()>& body)
{
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        body();
        out << nowMs(t);
    }
}

void run(const QString& iniPath, const QString& iniText, const QString& original)
{
    // The session begins in shared mode as user "admin" with the right "Admin" before the copy is
    // made.
    auto* menu = new Tfrmmenu;   // the access right the plan window reads
    Session::current().begin(Session::Mode::Shared, QStringLiteral("admin"), QStringLiteral("Admin"));
    const QString copy = makeCopy(iniPath, iniText, original);

    // Students of MI without a plan in 2030/2031 (the save figure), and a stored plan to revise.
    QStringList students;
    {
        // The first g_repeat + 1 MI students by NIM: the save figure uses one per run, and the
        // last is kept for the look-up figure.
        QSqlQuery q = must(
            g_copy,
            QStringLiteral("select NIM from mahasiswa where NIM like '32%' order by NIM limit %1").arg(g_repeat + 1));
        while (q.next())
            students << q.value(0).toString();
    }
    // The first stored odd-term MI plan by NIM, loaded for revision later.
    QSqlQuery stored = must(g_copy,
                            QStringLiteral("select NIM, Thn_akademik, Semester, Keterangan, Jurusan from frs "
                                           "where NIM like '32%' and Keterangan='Ganjil' order by NIM limit 1"));
    // Too few students, or no stored plan, ends the run.
    if (!stored.next() || students.size() < g_repeat)
        fail(QStringLiteral("the college has no plans of Manajemen Informatika"));
    const QString planNim = stored.value(0).toString(), planYear = stored.value(1).toString(),
                  planSem = stored.value(2).toString();

    // ---- activation of the three windows
    benchOpen<TfrmFRS>(QStringLiteral("plan window (FRS) activation"), [&](QVector<double>& ref) {
        timeBare(ref, [&] {
            // The bare reads stand for activation: the plan listing filtered on one NIM value, and
            // the first page of the student listing.
            bareRead(firstPage(PlanSelect + QStringLiteral("AND f.NIM=:c0")), {{"c0", "1"}});
            bareRead(firstPage(QStringLiteral("select s.NIM, s.Nm_mhs, s.Tempat_lahir, s.Tgl_lahir, s.Jenis_kelamin, "
                                              "s.Alamat, s.Telepon_mhs, s.Nm_ortu, s.Alamat_ortu, s.Pekerjaan, "
                                              "s.Telepon_ortu, s.Status, s.Photo, s.Asal_sekolah from mahasiswa as s "
                                              "where 1=1 ORDER BY NIM")));
        });
    });
    benchOpen<Tfrmcarifrs>(QStringLiteral("plan search window activation"), [&](QVector<double>& ref) {
        timeBare(ref, [&] {
            bareRead(firstPage(QStringLiteral("select f.NIM, s.Nm_mhs from frs as f left outer join mahasiswa as s "
                                              "on f.NIM = s.NIM where 1=1 AND f.NIM=:c0")),
                     {{"c0", QString()}});
            bareRead(QStringLiteral("select m.Nm_matakuliah from mata_kuliah as m where 1=1 ORDER BY m.Kd_matakuliah"));
        });
    });
    benchOpen<Tfrmsp>(QStringLiteral("short-semester window activation"), [&](QVector<double>& ref) {
        timeBare(ref, [&] {
            bareRead(firstPage(QStringLiteral(
                "select p.NIM, s.Nm_mhs, p.Kd_matakuliah, m.Nm_matakuliah, m.Nm_dosen, m.Semester, m.SKS, "
                "p.Thn_akademik, p.Jurusan, p.Kelas from sp as p left outer join mahasiswa as s on(p.NIM=s.NIM) "
                "left outer join mata_kuliah as m on(p.Kd_matakuliah=m.Kd_matakuliah) where 1=1")));
        });
    });
    memory("plan windows' activation");

    // One plan window serves the look-up, save and revision figures, and is closed after the last
    // of them.
    auto* w = new TfrmFRS;
    w->show();
    QCoreApplication::processEvents();

    // ---- a student looked up by NIM (Enter in the NIM box)
    {
        Figure f{QStringLiteral("plan window: student look-up by NIM"), {}, {}, {}};
        Reads r;
        Cpu cpu;
        r.start();
        const QString nim = students.last();
        for (int i = 0; i < g_repeat; ++i) {
            DialogDriver driver;
            // The name box is cleared first, so a filled name afterwards shows the look-up worked.
            w->ednama->clear();
            // The NIM is split across two boxes: the first two characters and the rest, so
            // "32123456" becomes "32" and "123456".
            w->edkdjurusan->setText(nim.left(2));
            w->ednim->setText(nim.mid(2));
            w->ednim->setFocus();
            QElapsedTimer t;
            t.start();
            cpu.start();
            // The Return key reaches the NIM box synchronously, so the clock covers the whole
            // look-up.
            QTest::keyClick(w->ednim, Qt::Key_Return);
            cpu.stop();
            f.ms << nowMs(t);
            if (w->ednama->text().isEmpty() || !driver.messages().isEmpty())
                fail(QStringLiteral("look-up of %1 found nothing").arg(nim));
        }
        f.note = cpu.note() + QStringLiteral("; ") + r.note();
        timeBare(f.refMs, [&] {
            bareRead(QStringLiteral("SELECT * FROM mahasiswa WHERE NIM = :n LIMIT 1"), {{"n", nim}});
        });
        print(f);
        g_figures << f;
    }

    // ---- a new plan of 10 courses saved (a different student each run)
    {
        Figure f{QStringLiteral("plan window: saving a 10-course plan"), {}, {}, {}};
        Reads r;
        Cpu cpu;
        for (int i = 0; i < g_repeat; ++i) {
            DialogDriver driver;
            // students[i] gives each run its own student, so every save writes a new plan.
            const QString nim = students[i];
            // pick emits activated, so each combo box's handler runs as it does for a choice made
            // by hand.
            pick(w->cbjurusan, QStringLiteral("Manajemen Informatika"));
            w->edth1->setText(QStringLiteral("2030"));
            pick(w->cbsemester, QStringLiteral("Ganjil"));
            pick(w->cbberjalan, QStringLiteral("1"));
            w->edkdjurusan->setText(nim.left(2));
            w->ednim->setText(nim.mid(2));
            // The ten courses of fewest credits.
            QList<QListWidgetItem*> all;
            for (QListWidget* l : {w->list1, w->list2, w->list3, w->list4})
                for (int j = 0; j < l->count(); ++j)
                    all << l->item(j);
            std::stable_sort(all.begin(), all.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
                return a->data(TfrmFRS::PlanItemCredits).toDouble() < b->data(TfrmFRS::PlanItemCredits).toDouble();
            });
            for (int j = 0; j < 10; ++j)
                all[j]->setCheckState(Qt::Checked);
            // Reads are counted from the first save only, matching the note taken after it.
            if (i == 0)
                r.start();
            QElapsedTimer t;
            t.start();
            cpu.start();
            QMetaObject::invokeMethod(w, "xpBitBtn1Click");
            cpu.stop();
            f.ms << nowMs(t);
            if (i == 0)
                f.note = r.note();
            // Exactly ten rows must be stored for the student in the year written, and no box may
            // appear.
            QSqlQuery n = must(
                g_copy, QStringLiteral("select count(*) from frs where NIM=? and Thn_akademik='2030/2031'"), {nim});
            n.next();
            if (n.value(0).toInt() != 10 || !driver.messages().isEmpty())
                fail(QStringLiteral("plan of %1: %2 rows stored; %3")
                         .arg(nim)
                         .arg(n.value(0).toInt())
                         .arg(driver.messages().join(" | ")));
        }
        // Bare: the same statements on the same rows (another year, so that nothing collides).
        QStringList codes;
        {
            // Ten MI odd-term courses, fewest credits first and then by code: the bare side's
            // counterpart of the ten items ticked.
            QSqlQuery q =
                must(g_copy,
                     QStringLiteral("select Kd_matakuliah from mata_kuliah where Jurusan='Manajemen Informatika' "
                                    "and Status='Ganjil' order by SKS, Kd_matakuliah limit 10"));
            while (q.next())
                codes << q.value(0).toString();
        }
        // Cycles through the students, one per bare run.
        int run = 0;
        timeBare(f.refMs, [&] {
            const QString nim = students[run++ % students.size()];
            // The plan's key: NIM, year, term and semester, bound by position to each statement
            // below.
            const QVariantList key{nim, QStringLiteral("2040/2041"), QStringLiteral("Ganjil"), QStringLiteral("1")};
            // Listing before the save, existence check, ten inserts and a status update in one
            // transaction, listing after. Every row of the year is then deleted, so each bare run
            // starts from nothing.
            QSqlQuery a = must(
                g_copy,
                PlanSelect
                    + QStringLiteral("AND f.NIM=? AND f.Thn_akademik=? AND f.Keterangan=? AND f.Semester=? LIMIT 201"),
                key);
            readAll(a);
            QSqlQuery e =
                must(g_copy,
                     QStringLiteral(
                         "SELECT 1 FROM frs WHERE NIM=? AND Thn_akademik=? AND Keterangan=? AND Semester=? LIMIT 1"),
                     key);
            readAll(e);
            g_copy.transaction();
            for (const QString& c : codes)
                must(g_copy,
                     QStringLiteral(
                         "INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jml_matakuliah, "
                         "Tgl_FRS, Jurusan, Keterangan, Status_kelas) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                     {nim, c, QStringLiteral("1"), QStringLiteral("2040/2041"), QStringLiteral("20"),
                      QStringLiteral("10"), QDate::currentDate(), QStringLiteral("Manajemen Informatika"),
                      QStringLiteral("Ganjil"), QStringLiteral("Reguler")});
            must(g_copy, QStringLiteral("update mahasiswa set Status = ? where NIM = ?"),
                 {QStringLiteral("Aktif"), nim});
            g_copy.commit();
            QSqlQuery b = must(
                g_copy,
                PlanSelect
                    + QStringLiteral("AND f.NIM=? AND f.Thn_akademik=? AND f.Keterangan=? AND f.Semester=? LIMIT 201"),
                key);
            readAll(b);
            must(g_copy, QStringLiteral("delete from frs where Thn_akademik='2040/2041'"));
        });
        f.note = cpu.note() + QStringLiteral("; ") + f.note;
        print(f);
        g_figures << f;
    }
    memory("plan saves");

    // ---- a stored plan loaded for revision (Edit, the panel filled, OK)
    {
        Figure f{QStringLiteral("plan window: loading a plan for revision"), {}, {}, {}};
        Reads r;
        Cpu cpu;
        for (int i = 0; i < g_repeat; ++i) {
            DialogDriver driver;
            // xpBitBtn2Click runs first and the panel is filled; only the press of xpBitBtn7Click
            // and the events it leaves are timed.
            QMetaObject::invokeMethod(w, "xpBitBtn2Click");
            w->ednim2->setText(planNim);
            // The year box takes the first four characters of the stored year.
            w->edtahun1->setText(planYear.left(4));
            w->ckganjil->setChecked(true);
            w->ckmanajemen->setChecked(true);
            pick(w->cbsem, planSem);
            if (i == 0)
                r.start();
            QElapsedTimer t;
            t.start();
            cpu.start();
            QMetaObject::invokeMethod(w, "xpBitBtn7Click");
            QCoreApplication::processEvents();
            cpu.stop();
            f.ms << nowMs(t);
            if (i == 0)
                f.note = QStringLiteral("%1 %2 sem %3: %4 rows, %5 courses listed; %6")
                             .arg(planNim, planYear, planSem)
                             .arg(DM->QFRS->recordCount())
                             .arg(w->list1->count() + w->list2->count() + w->list3->count() + w->list4->count())
                             .arg(r.note());
            // The run fails unless EntryMode is 2, no box was shown and the name box holds a name.
            if (w->EntryMode != 2 || !driver.messages().isEmpty() || w->ednama->text().isEmpty())
                fail(QStringLiteral("plan of %1 not loaded: %2").arg(planNim, driver.messages().join(" | ")));
            // xpBitBtn8Click runs after each timed load, outside the timing.
            QMetaObject::invokeMethod(w, "xpBitBtn8Click");
        }
        timeBare(f.refMs, [&] {
            bareRead(firstPage(PlanSelect + QStringLiteral("AND f.NIM=:a AND f.Thn_akademik=:b AND f.Semester=:c")),
                     {{"a", planNim}, {"b", planYear}, {"c", planSem}});
            bareRead(QStringLiteral("SELECT * FROM mahasiswa WHERE NIM = :n LIMIT 1"), {{"n", planNim}});
            bareRead(
                QStringLiteral("select m.Kd_matakuliah, m.Nm_matakuliah, m.SKS, m.Nm_dosen, m.Semester, m.Status, "
                               "m.Jurusan from mata_kuliah as m where 1=1 AND m.Jurusan=:j ORDER BY m.Kd_matakuliah"),
                {{"j", QStringLiteral("Manajemen Informatika")}});
        });
        f.note = cpu.note() + QStringLiteral("; ") + f.note;
        print(f);
        g_figures << f;
    }
    closeWindow(w);

    // ---- the plan search by course name
    {
        Figure f{QStringLiteral("plan search by course name"), {}, {}, {}};
        auto* s = new Tfrmcarifrs;
        s->show();
        QCoreApplication::processEvents();
        // The course name with the most plan rows, so the search returns the largest listing.
        QSqlQuery c = must(g_copy,
                           QStringLiteral("select m.Nm_matakuliah from frs as f join mata_kuliah as m "
                                          "on f.Kd_matakuliah = m.Kd_matakuliah group by m.Nm_matakuliah "
                                          "order by count(*) desc limit 1"));
        c.next();
        const QString course = c.value(0).toString();
        Reads r;
        r.start();
        Cpu cpu;
        Statement st;
        for (int i = 0; i < g_repeat; ++i) {
            QElapsedTimer t;
            t.start();
            cpu.start();
            // Each run picks the same course again; pick emits activated every time, so the search
            // runs every time.
            pick(s->cbmatakuliah, course);
            QCoreApplication::processEvents();
            cpu.stop();
            f.ms << nowMs(t);
            if (i == 0) {
                // The statement is taken after the first pick. The bare side reads its first page,
                // as the grid shows.
                st = statementOf(DM->QFRS);
                f.note =
                    QStringLiteral("\"%1\", %2 rows in all; %3").arg(course).arg(DM->QFRS->recordCount()).arg(r.note());
            }
        }
        timeBare(f.refMs, [&] { bareRead(firstPage(st.sql), st.params); });
        f.note = cpu.note() + QStringLiteral("; ") + f.note;
        print(f);
        g_figures << f;
        closeWindow(s);
    }
    memory("plan windows");

    // The copy is dropped and the ini restored, then the menu window is deleted and the global
    // pointer to it cleared.
    dropCopy(iniPath, iniText, copy);
    delete menu;
    frmmenu = nullptr;
}

}   // namespace perwalian

// ------------------------------------------------------------ lists: attendance lists, exam cards, student lists
// (the class attendance list of the largest class, one exam card, and every
// student list printout filled set-based into the connection's working table)
namespace lists_bench {

// Presses a handler `g_repeat` times with the report captured; `prepare` sets
// the window up before each press. Returns the pages of the first document.
int timePress(Figure& f, TForm* w, const char* handler, const std::function<void()>& prepare = {})
{
    // Stays -1 until the first document, so only the first document's page count is returned.
    int pages = -1;
    for (int i = 0; i < g_repeat; ++i) {
        // The window is set up before each press, outside the timing.
        if (prepare)
            prepare();
        ReportCapture::begin();
        DialogDriver driver;
        const double boxesBefore = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(w, handler);
        f.ms << nowMs(t) - (g_boxes->openMs - boxesBefore);
        // Each press must lay out exactly one document.
        if (ReportCapture::count() != 1)
            fail(QStringLiteral("%1: no document laid out; boxes: %2").arg(f.name, driver.messages().join(" | ")));
        if (pages < 0)
            pages = ReportCapture::last().pageCount();
        ReportCapture::end();
    }
    return pages;
}

// Returns the rows of the last bare run, which callers report as the document's row count.
int timeBare(Figure& f, const QString& sql, const QVariantMap& params = {})
{
    int rows = 0;
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        rows = bareRead(sql, params);
        f.refMs << nowMs(t);
    }
    return rows;
}

void benchAttendance()
{
    // The largest regular class: the course name, programme and year with the most plan rows.
    QSqlQuery q(g_ref);
    // The regular class with the most plan rows, grouped by course name, programme and year.
    if (!q.exec(QStringLiteral("select m.Nm_matakuliah, f.Jurusan, f.Thn_akademik, count(*) c from frs f "
                               "join mata_kuliah m on m.Kd_matakuliah=f.Kd_matakuliah where f.Status_kelas='Reguler' "
                               "group by m.Nm_matakuliah, f.Jurusan, f.Thn_akademik order by c desc limit 1"))
        || !q.next())
        fail(QStringLiteral("no regular class in the college"));
    const QString name = q.value(0).toString(), jurusan = q.value(1).toString(), year = q.value(2).toString();
    Figure f{QStringLiteral("attendance list, largest class"), {}, {}, {}};
    auto* w = new Tfrmmenuabsensi;
    w->show();
    QCoreApplication::processEvents();
    w->ckabnormal->setChecked(true);
    w->ckreguler->setChecked(true);
    (jurusan == QLatin1String("Teknik Informatika") ? w->ckteknik : w->ckmanejemen)->setChecked(true);
    w->edth1->setText(year.left(4));
    w->cbmatakuliah->setCurrentIndex(w->cbmatakuliah->findText(name));
    // The attendance list is pressed g_repeat times with capture on.
    const int pages = timePress(f, w, "xpButton1Click");
    // The statement the shared plan dataset holds after the press. The bare side reads all its
    // rows, not one page, as a printout does.
    const Statement st = statementOf(DM->QFRS);
    const int rows = timeBare(f, st.sql, st.params);
    f.note = QStringLiteral("\"%1\" %2 %3: %4 students, %5 pages").arg(name, jurusan, year).arg(rows).arg(pages);
    print(f);
    g_figures << f;
    closeWindow(w);
}

void benchExamCard()
{
    QSqlQuery q(g_ref);
    // An MI plan of the newest year, lowest NIM first.
    if (!q.exec(QStringLiteral("select NIM, Semester, Thn_akademik from frs where NIM like '32%' "
                               "order by Thn_akademik desc, NIM limit 1"))
        || !q.next())
        fail(QStringLiteral("no plan in the college"));
    const QString nim = q.value(0).toString(), semester = q.value(1).toString(), year = q.value(2).toString();
    // The window's activation lists every student of the college.
    // Not held to the bare read: it also reconnects and opens the shared datasets, as every window does.
    Figure a{QStringLiteral("exam card window activation"), {}, {}, {}, false};
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        auto* w = new Tfrmmenucetakkartu;
        w->show();
        QCoreApplication::processEvents();
        a.ms << nowMs(t);
        if (i == 0)
            a.note = QStringLiteral("%1 students listed; with ConnectDatabase").arg(w->ednim->count());
        closeWindow(w);
    }
    timeBare(a, QStringLiteral("select s.NIM, s.Nm_mhs from mahasiswa as s order by s.NIM"));
    print(a);
    g_figures << a;

    Figure f{QStringLiteral("exam card (query, layout)"), {}, {}, {}};
    auto* w = new Tfrmmenucetakkartu;
    w->show();
    QCoreApplication::processEvents();
    w->ednim->setEditText(nim);
    // Semester "1" maps to index 0, so the combo box must list the semesters from 1 upward.
    w->cbsemester2->setCurrentIndex(semester.toInt() - 1);
    w->edtahun1->setText(year.left(4));
    const int pages = timePress(f, w, "xpBitBtn1Click");
    const Statement st = statementOf(DM->QFRS);
    const int rows = timeBare(f, st.sql, st.params);
    f.note = QStringLiteral("%1 sem %2 %3: %4 courses, %5 page(s)").arg(nim, semester, year).arg(rows).arg(pages);
    print(f);
    g_figures << f;
    closeWindow(w);
}

void benchStudentLists()
{
    auto* w = new Tfrmcetakmahasiswa;
    w->show();
    QCoreApplication::processEvents();
    // One student list: its label, the list kind passed to CollectList, the button handler and a
    // condition.
    struct Kind {
        const char* name;
        Tfrmcetakmahasiswa::List list;
        const char* handler;
        const char* qualifies;   // the students of a cohort that the list holds
    };
    // Five kinds. The drop-out test also requires the intake digits below '18'.
    const Kind kinds[] = {
        {"student list, active", Tfrmcetakmahasiswa::Active, "rbaktifClick", "1=1"},
        {"student list, active employee class", Tfrmcetakmahasiswa::ActiveEmployee, "rbaktifClick", "1=1"},
        {"student list, non-active", Tfrmcetakmahasiswa::NonActive, "rbnonClick", "(s.Status is null or s.Status='')"},
        {"student list, on leave", Tfrmcetakmahasiswa::OnLeave, "rbcutiClick", "s.Status='Cuti'"},
        {"student list, drop-out", Tfrmcetakmahasiswa::DropOut, "rbdoClick",
         "(s.Status is null or s.Status not in ('Aktif','Lulus')) and substr(s.NIM,3,2) < '18'"},
    };
    for (const Kind& k : kinds) {
        // The Manajemen Informatika intake with the most students of this kind.
        QSqlQuery q(g_ref);
        // For each kind, the MI intake, that is the two digits after "32", with the most
        // qualifying students; ties go to the larger intake.
        if (!q.exec(
                QStringLiteral("select substr(s.NIM,3,2) yy, sum(case when %1 then 1 else 0 end) c, count(*) n "
                               "from mahasiswa s where s.NIM like '32%' group by yy order by c desc, n desc limit 1")
                    .arg(QLatin1String(k.qualifies)))
            || !q.next())
            fail(QStringLiteral("%1: no intake").arg(QLatin1String(k.name)));
        // The two intake digits are prefixed with "20" to form the four-digit year the window
        // takes.
        const QString yy = q.value(0).toString(), year = QStringLiteral("20") + yy;
        const bool employee = k.list == Tfrmcetakmahasiswa::ActiveEmployee;
        auto prepare = [&] {
            w->edjurusan->setCurrentIndex(w->edjurusan->findText(QStringLiteral("Manajemen Informatika")));
            w->edtahun->setText(year);
            // The regular box is cleared only for the employee-class list.
            w->ckreguler->setChecked(!employee);
        };
        // The employee list's bare read takes every student with a Karyawan plan row, across
        // intakes, so it needs no intake parameter. The drop-out read has the status test without
        // the intake-digit condition.
        const QString bare = employee
            ? QStringLiteral("select f.NIM, max(s.Nm_mhs), max(s.Jenis_kelamin) from frs f left join mahasiswa s "
                             "on s.NIM=f.NIM where f.Status_kelas='Karyawan' and f.NIM is not null "
                             "group by f.NIM order by f.NIM")
            : (k.list == Tfrmcetakmahasiswa::DropOut
                   ? QStringLiteral("select s.NIM, s.Nm_mhs from mahasiswa s where (s.Status is null or "
                                    "s.Status not in ('Aktif','Lulus')) and s.NIM like :p order by s.NIM")
                   : QStringLiteral("select s.NIM, s.Nm_mhs, s.Jenis_kelamin from mahasiswa s where %1 "
                                    "and s.NIM like :p order by s.NIM")
                         .arg(QLatin1String(k.qualifies)));
        // The intake pattern, "32" followed by the two digits and a wildcard.
        const QVariantMap params{{QStringLiteral("p"), QStringLiteral("32") + yy + QLatin1Char('%')}};

        // The fill: the working table emptied and filled by the window.
        Figure fill{QStringLiteral("%1: fill").arg(QLatin1String(k.name)), {}, {}, {}};
        for (int i = 0; i < g_repeat; ++i) {
            prepare();
            QElapsedTimer t;
            t.start();
            // CollectList fills the working table directly; no document is laid out in this part.
            w->CollectList(k.list);
            fill.ms << nowMs(t);
        }
        // The working table is read through the shared dataset to count what the fill wrote.
        DM->Qtempmahasiswa->setSql({QStringLiteral("select * from tempmahasiswa")});
        DM->Qtempmahasiswa->open();
        const int listed = DM->Qtempmahasiswa->recordCount();
        const int rows = timeBare(fill, bare, employee ? QVariantMap() : params);
        // The listed rows must equal the bare selection's rows, or the run ends.
        if (rows != listed)
            fail(QStringLiteral("%1: %2 rows listed, %3 selected bare").arg(fill.name).arg(listed).arg(rows));
        fill.note =
            QStringLiteral("%1 students%2").arg(rows).arg(employee ? QString() : QStringLiteral(", intake ") + year);
        print(fill);
        g_figures << fill;
        // An extra line flags a fill whose median reaches one second.
        if (median(fill.ms) >= 1000)
            std::printf("%-44s %s\n", "", "OVER 1 s");

        // The whole press: fill, then the list laid out (not held to the bare read).
        Figure press{QStringLiteral("%1: press").arg(QLatin1String(k.name)), {}, {}, {}, false};
        // Each press runs prepare, then the button's handler, which fills the list and lays it
        // out.
        const int pages = timePress(press, w, k.handler, prepare);
        press.note = QStringLiteral("fill and layout, %1 page(s)").arg(pages);
        print(press);
        g_figures << press;
    }
    closeWindow(w);
}

}   // namespace lists_bench

// ------------------------------------------------------------ grades (grade sheet, single entry, midterm sheet)
//
// These figures write grade rows, so they run against a copy of the college
// (<database>_grades, dropped at the end) in which one course has 300
// students planned in one year.
namespace {

// Opened on the grades copy by benchGrades and removed at its end.
QSqlDatabase g_gradesRef;

// Always prepares and binds the values by position with addBindValue, in the order of the markers.
// A failed prepare or exec ends the run.
void gradesExec(QSqlDatabase db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!ok || !q.exec())
        fail(QStringLiteral("%1\n%2").arg(q.lastError().text(), sql));
}

// The first column of the first row, read on the grades copy.
QVariant gradesScalar(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(g_gradesRef);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        fail(QStringLiteral("%1\n%2").arg(q.lastError().text(), sql));
    return q.value(0);
}

// Writes the whole ini from the command-line options, with the given database.
void writeIni(const QString& iniPath, const QCommandLineParser& p, const QString& database)
{
    QFile ini(iniPath);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(iniPath));
    ini.write(QStringLiteral("[KoneksiBD]\nNamaHost=%1\nNamaUser=%2\nPassword=%3\nPort=%4\nNamaDatabase=%5\n")
                  .arg(p.value("host"), p.value("user"), p.value("password"), p.value("port"), database)
                  .toUtf8());
}

// One multi-row insert of the given students into a grade table (the bare reference).
double bareMultiRowInsert(const QString& table, const QStringList& nims, const QString& code, const QString& year)
{
    // One "(?,?,?)" group per student, so three students give three groups and nine values.
    QStringList marks;
    QVariantList values;
    for (const QString& n : nims) {
        marks << QStringLiteral("(?,?,?)");
        values << n << code << year;
    }
    // Only the execution is timed; building the statement text is left out.
    QElapsedTimer t;
    t.start();
    gradesExec(
        g_gradesRef,
        QStringLiteral("INSERT INTO %1 (NIM, Kd_matakuliah, Thn_akademik) VALUES %2").arg(table, marks.join(',')),
        values);
    return nowMs(t);
}

// Shows the window (activation), then ticks the programme, types the year and
// chooses the course; the two parts are timed apart.
template <class W>
W* openGradeWindow(const QString& programme, const QString& year, const QString& code, double* activationMs = nullptr,
                   double* chooseMs = nullptr)
{
    // The first part, activation, runs from the constructor to one round of event processing after
    // show().
    QElapsedTimer t;
    t.start();
    auto* w = new W;
    w->show();
    QCoreApplication::processEvents();
    if (activationMs)
        *activationMs = nowMs(t);
    if (programme == QLatin1String("Teknik Informatika"))
        w->ckteknik->setChecked(true);
    else
        w->ckmanajemen->setChecked(true);
    w->edth1->setText(year.left(4));
    // Matching on the code followed by " | " keeps a code from matching another code that merely
    // starts with it.
    const int i = w->cbmatakuliah->findText(code + QStringLiteral(" | "), Qt::MatchStartsWith);
    if (i < 0)
        fail(QStringLiteral("%1 does not list %2").arg(w->objectName(), code));
    w->cbmatakuliah->setCurrentIndex(i);
    // The second part times the course choice handler and the events it leaves.
    t.restart();
    QMetaObject::invokeMethod(w, "cbmatakuliahClick");
    QCoreApplication::processEvents();
    if (chooseMs)
        *chooseMs = nowMs(t);
    return w;
}

// The window's own dataset, which may be null, plus every shared dataset: the total rows read so
// far.
qint64 rowsReadSoFar(Dataset* own)
{
    qint64 n = own ? own->rowsRead() : 0;
    for (Dataset* ds : DM->allDatasets())
        n += ds->rowsRead();
    return n;
}

void benchGrades(const QCommandLineParser& p, const QString& iniPath)
{
    const QString source = p.value("database");
    const QString copy = source + QStringLiteral("_grades");
    {
        QElapsedTimer t;
        t.start();
        gradesExec(g_ref, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
        gradesExec(g_ref, QStringLiteral("CREATE DATABASE `%1`").arg(copy));
        QSqlQuery tables(g_ref);
        if (!tables.exec(QStringLiteral("SHOW TABLES")))
            fail(tables.lastError().text());
        // Only these tables get rows; the rest of the schema is copied empty.
        const QStringList withRows{"mahasiswa", "mata_kuliah", "frs", "penilaian", "sp", "tb_nilai_uts", "versi_skema"};
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            gradesExec(g_ref, QStringLiteral("CREATE TABLE `%1`.`%2` LIKE `%3`.`%2`").arg(copy, table, source));
            if (withRows.contains(table))
                gradesExec(g_ref,
                           QStringLiteral("INSERT INTO `%1`.`%2` SELECT * FROM `%3`.`%2`").arg(copy, table, source));
        }
        // Prints how long the copy took; it is not a figure.
        std::printf("%-44s %10.0f ms\n", "(grades: copy of the college made)", nowMs(t));
    }
    g_gradesRef = QSqlDatabase::cloneDatabase(g_ref, QStringLiteral("bench_grades_ref"));
    g_gradesRef.setDatabaseName(copy);
    if (!g_gradesRef.open())
        fail(g_gradesRef.lastError().text());

    // The largest course of a year, filled up to 300 students of its programme.
    QSqlQuery big(g_gradesRef);
    // The Teknik Informatika course and year with the most distinct planned students.
    if (!big.exec(
            QStringLiteral("select Kd_matakuliah, Thn_akademik, Jurusan from frs where Jurusan='Teknik Informatika' "
                           "group by Kd_matakuliah, Thn_akademik, Jurusan order by count(distinct NIM) desc limit 1"))
        || !big.next())
        fail(QStringLiteral("no plans in the college"));
    const QString code = big.value(0).toString(), year = big.value(1).toString(), programme = big.value(2).toString();
    const int planned = gradesScalar(QStringLiteral("select count(distinct NIM) from frs where Kd_matakuliah=? and "
                                                    "Thn_akademik=? and Jurusan=?"),
                                     {code, year, programme})
                            .toInt();
    // Tops the course up toward 300 students with unplanned students whose NIM starts "11". With
    // 240 planned, LIMIT 60 adds up to 60. With 320 planned, LIMIT 0 adds none.
    gradesExec(g_gradesRef,
               QStringLiteral("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan) "
                              "SELECT m.NIM, ?, '3', ?, ? FROM mahasiswa m WHERE m.NIM LIKE '11%' AND NOT EXISTS "
                              "(SELECT 1 FROM frs f WHERE f.NIM=m.NIM AND f.Kd_matakuliah=? AND f.Thn_akademik=?) "
                              "ORDER BY m.NIM LIMIT %1")
                   .arg(qMax(0, 300 - planned)),
               {code, year, programme, code, year});
    QStringList nims;
    {
        QSqlQuery q(g_gradesRef);
        q.prepare(QStringLiteral(
            "select distinct NIM from frs where Kd_matakuliah=? and Thn_akademik=? and Jurusan=? order by NIM"));
        q.addBindValue(code);
        q.addBindValue(year);
        q.addBindValue(programme);
        if (!q.exec())
            fail(q.lastError().text());
        while (q.next())
            nims << q.value(0).toString();
    }
    // The first student keeps one grade row, as resetSheet makes it.
    const QString keep = nims.value(0);
    // Before each run: the course has one grade in the year (the first student's), so the sheet makes the rest.
    const auto resetSheet = [&] {
        gradesExec(g_gradesRef, QStringLiteral("DELETE FROM penilaian WHERE Kd_matakuliah=? AND Thn_akademik=?"),
                   {code, year});
        gradesExec(g_gradesRef,
                   QStringLiteral("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) "
                                  "VALUES (?,?,?,'3','A')"),
                   {keep, code, year});
    };
    // The ini names the copy before any grade window opens.
    writeIni(iniPath, p, copy);
    const QString planSql = QStringLiteral(
        "select f.NIM, f.Kd_matakuliah, m.Nm_matakuliah, f.Semester, f.Thn_akademik, f.Jml_SKS, f.Jml_matakuliah, "
        "f.Tgl_FRS, f.Tgl_PRS, f.Jurusan from frs as f left outer join mata_kuliah as m on f.Kd_matakuliah = m.Kd_matakuliah "
        "where f.Kd_matakuliah=? and f.Thn_akademik=? and f.Jurusan=?");
    const QString sheetSql = QStringLiteral(
        "select n.NIM, m.Nm_mhs, n.Kd_matakuliah, a.Nm_matakuliah, a.SKS, n.Nilai, n.Thn_akademik, n.Bobot "
        "from penilaian as n left outer join mahasiswa as m on n.NIM = m.NIM "
        "left outer join mata_kuliah as a on n.Kd_matakuliah = a.Kd_matakuliah "
        "where n.Kd_matakuliah=? and n.Thn_akademik=? order by n.NIM");
    // Reads every value of every row on the grades copy, with positional values.
    const auto bareRows = [&](const QString& sql, const QVariantList& values) {
        QSqlQuery q(g_gradesRef);
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError().text());
        const int cols = q.record().count();
        while (q.next())
            for (int c = 0; c < cols; ++c)
                (void)q.value(c);
    };

    // A. The grade sheet opened (activation), then the course chosen and its missing rows made.
    Tfrmnilai* sheet = nullptr;
    {
        Figure act{QStringLiteral("grade sheet: activation"), {}, {}, {}};
        Figure f{QStringLiteral("grade sheet: choose course, make its rows"), {}, {}, {}};
        // Stays -1 until the first run's probe window has been measured.
        qint64 activationRows = -1;
        for (int i = 0; i < g_repeat; ++i) {
            resetSheet();
            DialogDriver driver;
            if (i == 0) {
                // A separate probe window measures how many rows activation reads across all
                // datasets, without timing.
                auto* probe = new Tfrmnilai;
                const qint64 before = rowsReadSoFar(probe->Qnilai);
                probe->show();
                QCoreApplication::processEvents();
                activationRows = rowsReadSoFar(probe->Qnilai) - before;
                closeWindow(probe);
            }
            double activationMs = 0, chooseMs = 0;
            Tfrmnilai* w = openGradeWindow<Tfrmnilai>(programme, year, code, &activationMs, &chooseMs);
            act.ms << activationMs;
            f.ms << chooseMs;
            const int made =
                gradesScalar(QStringLiteral("select count(*) from penilaian where Kd_matakuliah=? and Thn_akademik=?"),
                             {code, year})
                    .toInt();
            // After the choice there must be one grade row per planned student, the window's
            // dataset must hold them all, and no box may appear.
            if (made != nims.size() || w->Qnilai->recordCount() != nims.size() || !driver.messages().isEmpty())
                fail(QStringLiteral("the grade sheet holds %1 rows for %2 students").arg(made).arg(nims.size()));
            // The last run's window stays open as the sheet for the next part.
            if (i + 1 < g_repeat)
                closeWindow(w);
            else
                sheet = w;
        }
        for (int i = 0; i < g_repeat; ++i) {
            resetSheet();
            QElapsedTimer t;
            t.start();
            bareRows(planSql, {code, year, programme});
            bareRows(sheetSql, {code, year});
            double ms = nowMs(t);
            // The bare side reads the plan and the sheet, then inserts every student but the
            // first, whose row resetSheet already made.
            ms += bareMultiRowInsert(QStringLiteral("penilaian"), nims.mid(1), code, year);
            f.refMs << ms;
        }
        act.note = QStringLiteral("read %1 rows (no table read whole)").arg(activationRows);
        f.note =
            QStringLiteral("%1 students of %2 %3, %4 rows made").arg(nims.size()).arg(code, year).arg(nims.size() - 1);
        print(act);
        print(f);
        g_figures << act << f;
    }

    // B. One grade typed into the sheet and written back.
    {
        // The sheet is reset and a fresh window opened, so the edits start from rows the window
        // has just made.
        resetSheet();
        sheet->close();
        delete sheet;
        sheet = openGradeWindow<Tfrmnilai>(programme, year, code);
        Figure f{QStringLiteral("grade sheet: edit one grade"), {}, {}, {}};
        const QStringList letters{"A", "B", "C", "D", "E", "T"};
        auto* grid = sheet->findChild<SheetGrid*>(QStringLiteral("DBGrid1"));
        for (int i = 0; i < g_repeat; ++i) {
            QElapsedTimer t;
            t.start();
            // Rows cycle through 1 to 50 and the letters through six. Run 7, for example, writes
            // "B" into row 8.
            if (!grid->writeCell(1 + i % 50, QStringLiteral("Nilai"), letters[i % letters.size()]))
                fail(QStringLiteral("a grade was not written"));
            f.ms << nowMs(t);
        }
        for (int i = 0; i < g_repeat; ++i) {
            QElapsedTimer t;
            t.start();
            // The bare update matches the row on every column with the NULL-safe <=>, as a table
            // without a key must. Nilai and Bobot are bound as null.
            gradesExec(
                g_gradesRef,
                QStringLiteral("UPDATE penilaian SET Nilai=? WHERE NIM<=>? AND Kd_matakuliah<=>? AND Thn_akademik<=>? "
                               "AND Nilai<=>? AND Bobot<=>? LIMIT 1"),
                {letters[(i + 1) % letters.size()], nims.value(60 + i), code, year, QVariant(), QVariant()});
            f.refMs << nowMs(t);
        }
        print(f);
        g_figures << f;
        closeWindow(sheet);
    }

    // C. The single entry's student list (every active student): its activation
    // handler run on the open window (connect, queries, the list filled); the
    // first show of the window, widgets and painting included, is noted.
    {
        Figure f{QStringLiteral("single grade entry: student list"), {}, {}, {}};
        int listed = 0;
        QVector<double> shown;
        for (int i = 0; i < g_repeat; ++i) {
            DialogDriver driver;
            QElapsedTimer t;
            t.start();
            auto* w = new Tfrminputdatanilai;
            w->show();
            QCoreApplication::processEvents();
            shown << nowMs(t);
            t.restart();
            // FormActivate runs again on the shown window and is timed apart from the first show,
            // which goes into the note.
            w->FormActivate();
            f.ms << nowMs(t);
            listed = w->cbnim->count();
            closeWindow(w);
        }
        for (int i = 0; i < g_repeat; ++i) {
            QElapsedTimer t;
            t.start();
            // The bare side reads every active student's columns.
            bareRows(QStringLiteral(
                         "select s.NIM, s.Nm_mhs, s.Tempat_lahir, s.Tgl_lahir, s.Jenis_kelamin, s.Alamat, "
                         "s.Telepon_mhs, s.Nm_ortu, s.Alamat_ortu, s.Pekerjaan, s.Telepon_ortu, s.Status, s.Photo, "
                         "s.Asal_sekolah from mahasiswa as s where s.Status=?"),
                     {QStringLiteral("Aktif")});
            f.refMs << nowMs(t);
        }
        f.note = QStringLiteral("%1 students listed; first show of the window %2 ms")
                     .arg(listed)
                     .arg(median(shown), 0, 'f', 1);
        print(f);
        g_figures << f;
    }

    // D. The midterm sheet of the same course, made on its first choice.
    {
        Figure f{QStringLiteral("midterm sheet: choose course, make its rows"), {}, {}, {}};
        // Deletes the course-year's midterm rows, so each run makes them all again.
        const auto resetMidterm = [&] {
            gradesExec(g_gradesRef, QStringLiteral("DELETE FROM tb_nilai_uts WHERE Kd_matakuliah=? AND Thn_akademik=?"),
                       {code, year});
        };
        for (int i = 0; i < g_repeat; ++i) {
            resetMidterm();
            DialogDriver driver;
            double chooseMs = 0;
            auto* w = openGradeWindow<Tfrmnilaiuts>(programme, year, code, nullptr, &chooseMs);
            f.ms << chooseMs;
            const int made = gradesScalar(QStringLiteral("select count(*) from tb_nilai_uts where Kd_matakuliah=? and "
                                                         "Thn_akademik=?"),
                                          {code, year})
                                 .toInt();
            // One midterm row per planned student, and no box.
            if (made != nims.size() || !driver.messages().isEmpty())
                fail(QStringLiteral("the midterm sheet made %1 rows for %2 students").arg(made).arg(nims.size()));
            closeWindow(w);
        }
        for (int i = 0; i < g_repeat; ++i) {
            resetMidterm();
            QElapsedTimer t;
            t.start();
            bareRows(planSql, {code, year, programme});
            double ms = nowMs(t);
            // The bare side inserts every student, since no midterm row is kept.
            ms += bareMultiRowInsert(QStringLiteral("tb_nilai_uts"), nims, code, year);
            f.refMs << ms;
        }
        resetMidterm();
        f.note = QStringLiteral("%1 rows made").arg(nims.size());
        print(f);
        g_figures << f;
    }

    // The ini points back at the source and the program reconnects before the copy's connection
    // and database are removed.
    writeIni(iniPath, p, source);
    DM->ConnectDatabase();
    g_gradesRef.close();
    g_gradesRef = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_grades_ref"));
    gradesExec(g_ref, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
}

}   // namespace

// ------------------------------------------------------------ letters: ministry reports
//
// The ministry's grade-point list and student report at the generator's sizes.
// The grade-point list writes penilaian.Bobot, so these figures run on a copy
// of the college (<database>_letters: mahasiswa, mata_kuliah, penilaian, frs
// and the working tables' definitions), dropped at the end.
#include "DataError.h"
#include "Schema.h"
#include "U_daftar_nilai_ipk.h"
#include "U_lapdikti.h"

namespace {

// A connection named "letters_ref" to the given database. Each caller removes it before the next
// is made under the same name.
QSqlDatabase lettersRefDb(const QCommandLineParser& p, const QString& database)
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("letters_ref"));
    d.setHostName(p.value("host"));
    d.setPort(p.value("port").toInt());
    d.setUserName(p.value("user"));
    d.setPassword(p.value("password"));
    d.setDatabaseName(database);
    if (!d.open())
        fail(d.lastError().text());
    return d;
}

// Runs one statement on the given connection; a failure ends the run.
void lettersExec(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(QStringLiteral("%1\n%2").arg(q.lastError().text(), sql));
}

// Writes the whole ini under <configPath>/akademik with the given database.
void lettersWriteIni(const QString& configPath, const QCommandLineParser& p, const QString& database)
{
    QFile ini(configPath + "/akademik/akademik.ini");
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(ini.fileName()));
    ini.write(QStringLiteral("[KoneksiBD]\nNamaHost=%1\nNamaUser=%2\nPassword=%3\nPort=%4\nNamaDatabase=%5\n")
                  .arg(p.value("host"), p.value("user"), p.value("password"), p.value("port"), database)
                  .toUtf8());
}

// The same job in bare SQL: Bobot brought up to date where it differs, and
// one row per student with credits, points and the IPK text.
void lettersBareGradePoints(QSqlDatabase db)
{
    // The letter's value: A 4, B 3, C 2, D 1, anything else 0. BINARY keeps lower-case letters
    // from matching.
    const QString weight = QStringLiteral("(case binary n.Nilai when 'A' then 4 when 'B' then 3 when 'C' then 2 "
                                          "when 'D' then 1 else 0 end)");
    // Credits times the value, as text. For example, 2 credits with an "A" gives "8".
    const QString bobot = QStringLiteral("cast(cast(m.SKS as signed) * %1 as char)").arg(weight);
    // A temporary table exists only for this connection; it is created once and emptied each call.
    lettersExec(db,
                QStringLiteral("create temporary table if not exists ref_nilai_dikti "
                               "(NIM varchar(8), Jml_sks int, Total_nilai int, IPK varchar(10))"));
    lettersExec(db, QStringLiteral("delete from ref_nilai_dikti"));
    lettersExec(db, QStringLiteral("start transaction"));
    // Only rows whose Bobot differs, compared null-safe, are updated.
    lettersExec(db,
                QStringLiteral("update penilaian as n join mata_kuliah as m on(m.Kd_matakuliah=n.Kd_matakuliah) "
                               "join mahasiswa as s on(s.NIM=n.NIM and binary s.NIM=binary n.NIM) "
                               "set n.Bobot=%1 where not (n.Bobot <=> %1)")
                    .arg(bobot));
    // Per student: the credits of graded rows, the points, and the IPK as text. For 20 credits and
    // 60 points that is 3.00, padded to " 3.00". Zero points give an empty text.
    lettersExec(
        db,
        QStringLiteral("insert into ref_nilai_dikti "
                       "select s.NIM, coalesce(sum(if(n.Nilai<>'', m.SKS, 0)),0) as G, "
                       "coalesce(sum(cast(m.SKS as signed) * %1),0) as P, "
                       "if(coalesce(sum(cast(m.SKS as signed) * %1),0)=0, '', "
                       "lpad(cast(round(sum(cast(m.SKS as signed) * %1) / sum(if(n.Nilai<>'', m.SKS, 0)), 2) "
                       "as decimal(6,2)), 5, ' ')) "
                       "from mahasiswa as s left join penilaian as n on(n.NIM=s.NIM and binary n.NIM=binary s.NIM) "
                       "left join mata_kuliah as m on(m.Kd_matakuliah=n.Kd_matakuliah) "
                       "group by s.NIM order by s.NIM")
            .arg(weight));
    lettersExec(db, QStringLiteral("commit"));
}

// The bare reads of the rows the list reads (students, catalogue, every
// grade row) and the bare write of what it writes (one multi-row insert of
// the result rows; with `writeBobot`, the Bobot update as one statement).
void lettersBareReadWrite(QSqlDatabase db, bool writeBobot)
{
    // Every student's NIM, in order, read first as the list reads it.
    QStringList nims;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select s.NIM as NIM from mahasiswa as s order by s.NIM")))
            fail(q.lastError().text());
        while (q.next())
            nims << q.value(0).toString();
    }
    // The catalogue and every grade row, read whole.
    for (const char* sql :
         {"select Kd_matakuliah, SKS from mata_kuliah", "select NIM, Kd_matakuliah, Nilai, Bobot from penilaian"}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QLatin1String(sql)))
            fail(q.lastError().text());
        const int cols = q.record().count();
        while (q.next())
            for (int c = 0; c < cols; ++c)
                (void)q.value(c);
    }
    lettersExec(db,
                QStringLiteral("create temporary table if not exists ref_nilai_dikti "
                               "(NIM varchar(8), Jml_sks int, Total_nilai int, IPK varchar(10))"));
    lettersExec(db, QStringLiteral("start transaction"));
    // With writeBobot every grade row's Bobot is written, without the "differs" test.
    if (writeBobot)
        lettersExec(db,
                    QStringLiteral("update penilaian as n join mata_kuliah as m on(m.Kd_matakuliah=n.Kd_matakuliah) "
                                   "join mahasiswa as s on(s.NIM=n.NIM and binary s.NIM=binary n.NIM) "
                                   "set n.Bobot=cast(cast(m.SKS as signed) * (case binary n.Nilai when 'A' then 4 "
                                   "when 'B' then 3 when 'C' then 2 when 'D' then 1 else 0 end) as char)"));
    // One insert with a group per student and fixed values, so the write has the result's shape
    // whatever the grades are.
    QStringList tuples;
    QSqlQuery ins(db);
    for (int i = 0; i < nims.size(); ++i)
        tuples << QStringLiteral("(?,?,?,?)");
    if (!ins.prepare(QStringLiteral("insert into ref_nilai_dikti values ") + tuples.join(',')))
        fail(ins.lastError().text());
    for (int i = 0; i < nims.size(); ++i) {
        ins.addBindValue(nims[i]);
        ins.addBindValue(120);
        ins.addBindValue(360);
        ins.addBindValue(QStringLiteral(" 3.00"));
    }
    if (!ins.exec())
        fail(ins.lastError().text());
    lettersExec(db, QStringLiteral("commit"));
}

// A copy of the college's named tables (and the working tables' definitions)
// as <copy>, which akademik.ini then reaches; the rest of the schema is made
// with the change-log triggers, so that a Bobot written is logged as in the college.
void lettersMakeCopy(const QCommandLineParser& p, const QString& configPath, const QString& copy,
                     std::initializer_list<const char*> tables)
{
    // The listed tables are copied with rows and the working tables as structure, then the rest of
    // the schema is made by CreateSchema.
    const QString source = p.value("database");
    QElapsedTimer t;
    t.start();
    lettersExec(g_ref, QStringLiteral("drop database if exists `%1`").arg(copy));
    lettersExec(g_ref, QStringLiteral("create database `%1`").arg(copy));
    for (const char* table : tables) {
        lettersExec(g_ref, QStringLiteral("create table `%1`.%2 like `%3`.%2").arg(copy, QLatin1String(table), source));
        lettersExec(
            g_ref, QStringLiteral("insert into `%1`.%2 select * from `%3`.%2").arg(copy, QLatin1String(table), source));
    }
    for (const QString& table : Connection::WorkTables())
        lettersExec(g_ref, QStringLiteral("create table `%1`.%2 like `%3`.%2").arg(copy, table, source));
    std::printf("%-44s %10.0f ms\n", qPrintable(QStringLiteral("(copy of the college: %1)").arg(copy)), nowMs(t));
    std::fflush(stdout);
    lettersWriteIni(configPath, p, copy);
    QSqlDatabase ref = lettersRefDb(p, copy);
    try {
        // A DataError from CreateSchema ends the run with its message.
        CreateSchema(ref);
    } catch (const DataError& e) {
        fail(e.message());
    }
    ref.close();
    ref = QSqlDatabase();
    // The handle is cleared before the connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("letters_ref"));
}

void benchLetters(const QCommandLineParser& p, const QString& configPath)
{
    const QString source = p.value("database");
    const QString copy = source + QStringLiteral("_letters");
    lettersMakeCopy(p, configPath, copy, {"mahasiswa", "mata_kuliah", "penilaian", "frs"});
    QSqlDatabase ref = lettersRefDb(p, copy);
    // Between 1 and 5 runs: a repeat of 15 gives 5 and a repeat of 3 gives 3.
    const int runs = std::max(1, std::min(g_repeat, 5));

    // The grade-point list: the computation alone, with Bobot already right
    // and with every Bobot to write, then "Cetak" with the preview laid out.
    {
        auto* w = new Tfrmdaftarnilai;
        w->show();
        QCoreApplication::processEvents();
        Figure same{QStringLiteral("DIKTI IPK list: compute (Bobot right)"), {}, {}, {}};
        Figure all{QStringLiteral("DIKTI IPK list: compute (all Bobot to write)"), {}, {}, {}};
        Figure cetak{QStringLiteral("DIKTI IPK list: Cetak end to end"), {}, {}, {}};
        int students = 0, pages = 0;
        // A first run brings the generated college's Bobot up to date (not timed).
        {
            QElapsedTimer t;
            t.start();
            // The first computation is untimed; the timed runs then start from up-to-date Bobot.
            w->Compute();
            std::printf("%-44s %10.0f ms\n", "(first run of the IPK list on the copy)", nowMs(t));
            std::fflush(stdout);
        }
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            // First with Bobot already right. Then every Bobot is set to NULL so the next
            // computation writes each one.
            students = w->Compute();
            same.ms << nowMs(t);
            lettersExec(ref, QStringLiteral("update penilaian set Bobot=NULL"));
            t.restart();
            w->Compute();
            all.ms << nowMs(t);
            ReportCapture::begin();
            DialogDriver driver;
            t.restart();
            // "Cetak" must lay out exactly one document with no box.
            QMetaObject::invokeMethod(w, "Button1Click");
            cetak.ms << nowMs(t);
            if (ReportCapture::count() != 1 || !driver.messages().isEmpty())
                fail(QStringLiteral("grade-point list: no document; %1").arg(driver.messages().join(" | ")));
            pages = ReportCapture::last().pageCount();
            ReportCapture::end();
        }
        Figure setBased{QStringLiteral("  the same job as set-based SQL (Bobot right)"), {}, {}, {}, false};
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            lettersBareReadWrite(ref, false);
            // The same bare sample serves as the reference for both the computation and the
            // end-to-end press.
            same.refMs << nowMs(t);
            cetak.refMs << nowMs(t);
            // Bobot is nulled again, so the bare write starts from the same state as the
            // program's.
            lettersExec(ref, QStringLiteral("update penilaian set Bobot=NULL"));
            t.restart();
            lettersBareReadWrite(ref, true);
            all.refMs << nowMs(t);
            t.restart();
            // The set-based version is timed as its own figure, with no reference and no verdict.
            lettersBareGradePoints(ref);
            setBased.ms << nowMs(t);
        }
        same.note = QStringLiteral("%1 students").arg(students);
        all.note = QStringLiteral("every grade row's Bobot rewritten");
        cetak.note = QStringLiteral("compute + layout of %1 pages").arg(pages);
        setBased.note = QStringLiteral("server-side update and group-by, for comparison");
        for (Figure* f : {&same, &all, &cetak, &setBased}) {
            print(*f);
            g_figures << *f;
        }
        memory("the DIKTI grade-point list");
        closeWindow(w);
    }

    // The student report: the active list of the current odd term for
    // Manajemen Informatika, then the non-active list of the same visit.
    {
        QSqlQuery q(ref);
        // The newest plan year's first four characters.
        if (!q.exec(QStringLiteral("select Thn_akademik from frs order by Thn_akademik desc limit 1")) || !q.next())
            fail(QStringLiteral("no plans in the college"));
        const QString year = q.value(0).toString().left(4);
        // Held to an absolute target (under 1 s at L), not to the ratio.
        Figure active{QStringLiteral("DIKTI student report: active list"), {}, {}, {}, false};
        Figure inactive{QStringLiteral("DIKTI student report: non-active list"), {}, {}, {}, false};
        int activeRows = 0, allRows = 0;
        auto* w = new Tfrmlapdikti;
        w->show();
        QCoreApplication::processEvents();
        for (int i = 0; i < runs; ++i) {
            // FormActivate runs before each run's settings.
            w->FormActivate();
            w->edjurusan->setEditText(QStringLiteral("Manajemen Informatika"));
            w->edth1->setText(year);
            w->ckganjil->setChecked(true);
            // The click handler is called directly, since setChecked does not emit clicked().
            w->ckganjilClick();
            ReportCapture::begin();
            DialogDriver driver;
            QElapsedTimer t;
            t.start();
            // Each of the two handlers lays out one document, so two must be captured.
            w->rbaktifClick();
            active.ms << nowMs(t);
            activeRows = DM->Qtempmahasiswa->recordCount();
            t.restart();
            w->rbnonClick();
            inactive.ms << nowMs(t);
            // The working table holds both lists after the second press, so the non-active count
            // is the total less the active count.
            allRows = DM->Qtempmahasiswa->recordCount();
            if (ReportCapture::count() != 2 || !driver.messages().isEmpty())
                fail(QStringLiteral("student report: %1").arg(driver.messages().join(" | ")));
            ReportCapture::end();
        }
        // The programme, the academic year as first/next, and the odd term, shared by both bare
        // reads.
        const QVariantMap plan{{"j", QStringLiteral("Manajemen Informatika")},
                               {"t", QStringLiteral("%1/%2").arg(year).arg(year.toInt() + 1)},
                               {"k", QStringLiteral("Ganjil")}};
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            bareRead(QStringLiteral("select f.NIM, s.Nm_mhs, s.Jenis_kelamin, f.Thn_akademik from frs as f "
                                    "left join mahasiswa as s on(f.NIM=s.NIM) "
                                    "where f.Jurusan=:j and f.Thn_akademik=:t and f.Keterangan=:k"),
                     plan);
            active.refMs << nowMs(t);
            t.restart();
            bareRead(
                QStringLiteral("select s.NIM, s.Nm_mhs, s.Jenis_kelamin from mahasiswa as s where s.NIM like '32%' "
                               "and not exists (select 1 from frs as f where f.NIM=s.NIM and f.Jurusan=:j "
                               "and f.Thn_akademik=:t and f.Keterangan=:k)"),
                plan);
            inactive.refMs << nowMs(t);
        }
        active.note = QStringLiteral("%1 %2/%3 Ganjil: %4 students")
                          .arg(QStringLiteral("MI"), year)
                          .arg(year.toInt() + 1)
                          .arg(activeRows);
        inactive.note = QStringLiteral("then %1 non-active: %2 rows printed").arg(allRows - activeRows).arg(allRows);
        print(active);
        print(inactive);
        g_figures << active << inactive;
        closeWindow(w);
        memory("the DIKTI student report");
    }

    DM->Baseakademik->close();
    ref.close();
    ref = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("letters_ref"));
    lettersExec(g_ref, QStringLiteral("drop database if exists `%1`").arg(copy));
    lettersWriteIni(configPath, p, source);
}

// ------------------------------------------------------------ documents on screen: the first page and the whole count
//
// The longest documents shown for real (no capture): from the press of the
// button until the preview has painted its first page, and until its page
// count is final ("Halaman 1 dari N" without the ellipsis). The memory the
// open preview holds is the process's resident size with the preview open
// less the size before the press.


struct OnScreen {
    double firstMs = 0;   // press -> page 1 painted
    double fullMs = 0;   // press -> page count final
    int pages = 0;
    long heldKb = 0;   // resident memory held with the preview open
};

// Presses a button and waits for the new preview's first painted page and its final page count. It
// also returns the resident memory the open preview holds.
OnScreen timeOnScreen(TForm* w, const std::function<void()>& press)
{
    // Pending deletions are flushed first, so a preview closed by an earlier run is not found
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The previews present before the press; the new one is found by difference.
    const QList<ReportPreview*> before = w->findChildren<ReportPreview*>();
    DialogDriver driver;
    const long rss0 = residentKb();
    const double boxesBefore = g_boxes->openMs;
    QElapsedTimer t;
    t.start();
    press();
    ReportPreview* pv = nullptr;
    // The last new preview in child order is taken.
    for (ReportPreview* c : w->findChildren<ReportPreview*>())
        if (!before.contains(c))
            pv = c;
    if (!pv)
        fail(QStringLiteral("%1: no preview opened; %2").arg(w->objectName(), driver.messages().join(" | ")));
    PaintWatch watch;
    auto* view = pv->findChild<QWidget*>(QStringLiteral("pageView"));
    view->installEventFilter(&watch);
    OnScreen r;
    // Waits up to 60 s for the page view to paint.
    while (!watch.painted && t.elapsed() < 60000)
        QCoreApplication::processEvents();
    r.firstMs = nowMs(t) - (g_boxes->openMs - boxesBefore);
    auto* label = pv->findChild<QLabel*>(QStringLiteral("lbPage"));
    // The page label holds an ellipsis (U+2026) while pages are still being counted; the loop
    // waits until it disappears.
    while (label->text().contains(QChar(0x2026)) && t.elapsed() < 60000)
        QCoreApplication::processEvents();
    r.fullMs = nowMs(t) - (g_boxes->openMs - boxesBefore);
    view->removeEventFilter(&watch);
    r.pages = pv->document().pageCount();
    // The held memory is resident size now less the size before the press.
    r.heldKb = residentKb() - rss0;
    // The preview is closed and pending deletions flushed, so its memory is freed before the next
    // run.
    pv->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return r;
}

// Runs a document `runs` times and prints its two figures beside the bare SQL.
void printOnScreen(const QString& name, const QVector<OnScreen>& runs, const QVector<double>& bare, const QString& note)
{
    // Both figures share the bare samples and carry no ratio verdict. The first page is judged
    // against 500 ms in the note instead.
    Figure first{name + QStringLiteral(": first page on screen"), {}, bare, {}, false};
    Figure full{name + QStringLiteral(": page count final"), {}, bare, {}, false};
    QVector<double> held;
    for (const OnScreen& r : runs) {
        first.ms << r.firstMs;
        full.ms << r.fullMs;
        held << r.heldKb / 1024.0;
    }
    first.note = QStringLiteral("%1; target under 500 ms: %2").arg(note, median(first.ms) < 500 ? "met" : "MISSED");
    full.note =
        QStringLiteral("%1 pages; preview open holds %2 MB").arg(runs.value(0).pages).arg(median(held), 0, 'f', 1);
    print(first);
    print(full);
    g_figures << first << full;
}

// Shows a window, answering what it says when it opens.
void showOnScreen(TForm* w)
{
    // The driver answers any box the window raises as it opens.
    DialogDriver driver;
    w->show();
    QCoreApplication::processEvents();
}

void benchOnScreen(const QCommandLineParser& p, const QString& configPath)
{
    const QString source = p.value("database");
    const QString copy = source + QStringLiteral("_onscreen");
    lettersMakeCopy(p, configPath, copy, {"mahasiswa", "mata_kuliah", "penilaian", "frs", "tugas_akhir", "dosen"});
    QSqlDatabase ref = lettersRefDb(p, copy);
    DM->ConnectDatabase();
    const int runs = std::max(1, std::min(g_repeat, 5));

    // 1. The ministry's grade-point list: "Cetak" (the computation, then the list).
    {
        auto* w = new Tfrmdaftarnilai;
        showOnScreen(w);
        w->Compute();   // the copy's Bobot brought up to date (not timed)
        QVector<OnScreen> r;
        QVector<double> bare, compute;
        for (int i = 0; i < runs; ++i) {
            // Each run presses "Cetak" on screen, then times the computation alone and its bare
            // counterpart.
            r << timeOnScreen(w, [&] { QMetaObject::invokeMethod(w, "Button1Click"); });
            QElapsedTimer t;
            t.start();
            w->Compute();
            compute << nowMs(t);
            t.restart();
            lettersBareReadWrite(ref, false);
            bare << nowMs(t);
        }
        printOnScreen(QStringLiteral("IPK list"), r, bare,
                      QStringLiteral("%1 students; the computation alone %2 ms")
                          .arg(w->lastRunRows)
                          .arg(median(compute), 0, 'f', 0));
        // The list alone, after a computation: what the report layer and the preview take.
        QVector<OnScreen> list;
        QVector<double> listBare;
        for (int i = 0; i < runs; ++i) {
            w->Compute();
            // (Read before the preview: closing it reconnects, which ends the run's scratch table.)
            QElapsedTimer t;
            t.start();
            bareRead(QStringLiteral("select r.NIM, s.Nm_mhs, r.Jml_sks, r.Total_nilai, r.IPK "
                                    "from temp_nilai_dikti_run as r left outer join mahasiswa as s "
                                    "on(s.NIM=r.NIM) order by r.Urut"),
                     {}, DM->Baseakademik->db());
            listBare << nowMs(t);
            // The list alone is previewed after the computation.
            list << timeOnScreen(w, [&] { w->QuickRep1->preview(w); });
        }
        printOnScreen(QStringLiteral("IPK list, the list alone"), list, listBare,
                      QStringLiteral("preview() after the computation; bare: the list's rows read"));
        closeWindow(w);
        memory("the IPK list on screen");
    }

    // 2. The longest transcript: the student with the most grade rows, full transcript.
    {
        QSqlQuery pick(ref);
        if (!pick.exec(QStringLiteral("select NIM from penilaian group by NIM order by count(*) desc, NIM limit 1"))
            || !pick.next())
            fail(QStringLiteral("no grades in the college"));
        const QString nim = pick.value(0).toString();
        auto* w = new Tfrmmenutranskrip;
        showOnScreen(w);
        QVector<OnScreen> r;
        QVector<double> bare;
        for (int i = 0; i < runs; ++i) {
            w->ckpenuh->setChecked(true);
            // Clicked only when not yet checked, since a click on a checked box would clear it.
            if (!w->ckteknik->isChecked())
                w->ckteknik->click();
            w->cbnim->setEditText(nim);
            r << timeOnScreen(w, [&] { QMetaObject::invokeMethod(w, "xpBitBtn2Click"); });
            QElapsedTimer t;
            t.start();
            bareRead(QStringLiteral(
                         "select n.NIM, n.Kd_matakuliah, n.Thn_akademik, n.Nilai, n.Bobot, s.Nm_mhs, s.Tempat_lahir, "
                         "s.Tgl_lahir, t.Judul_SK_TA, t.Judul_KP, t.Tgl_lulus, m.Nm_matakuliah, m.Semester, "
                         "m.matakuliah_english, m.SKS, m.Jurusan from penilaian as n left outer join mahasiswa as s "
                         "on(n.NIM=s.NIM) left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah) "
                         "left outer join tugas_akhir as t on(n.NIM=t.NIM) where n.NIM=:n order by Nm_matakuliah"),
                     {{QStringLiteral("n"), nim}}, ref);
            bare << nowMs(t);
        }
        printOnScreen(QStringLiteral("longest transcript"), r, bare,
                      QStringLiteral("%1, %2 grade rows")
                          .arg(nim)
                          .arg(bareRead(QStringLiteral("select NIM from penilaian where NIM=:n"),
                                        {{QStringLiteral("n"), nim}}, ref)));
        closeWindow(w);
    }

    // 3. The attendance list of the largest regular class.
    {
        QSqlQuery q(ref);
        // Ties are broken by name, programme and year, so the same class is chosen every time.
        if (!q.exec(QStringLiteral(
                "select m.Nm_matakuliah, f.Jurusan, f.Thn_akademik, count(*) c from frs f "
                "join mata_kuliah m on m.Kd_matakuliah=f.Kd_matakuliah where f.Status_kelas='Reguler' "
                "group by m.Nm_matakuliah, f.Jurusan, f.Thn_akademik order by c desc, m.Nm_matakuliah, f.Jurusan, "
                "f.Thn_akademik limit 1"))
            || !q.next())
            fail(QStringLiteral("no regular class in the college"));
        const QString name = q.value(0).toString(), jurusan = q.value(1).toString(), year = q.value(2).toString();
        auto* w = new Tfrmmenuabsensi;
        showOnScreen(w);
        QVector<OnScreen> r;
        QVector<double> bare;
        for (int i = 0; i < runs; ++i) {
            w->ckabnormal->setChecked(true);
            w->ckreguler->setChecked(true);
            (jurusan == QLatin1String("Teknik Informatika") ? w->ckteknik : w->ckmanejemen)->setChecked(true);
            w->edth1->setText(year.left(4));
            w->cbmatakuliah->setCurrentIndex(w->cbmatakuliah->findText(name));
            r << timeOnScreen(w, [&] { QMetaObject::invokeMethod(w, "xpButton1Click"); });
            const Statement st = statementOf(DM->QFRS);
            QElapsedTimer t;
            t.start();
            bareRead(st.sql, st.params);
            bare << nowMs(t);
        }
        printOnScreen(QStringLiteral("attendance list, largest class"), r, bare,
                      QStringLiteral("\"%1\" %2 %3").arg(name, jurusan, year));
        closeWindow(w);
    }

    // 4. The longest student list: the active employee-class students of the
    // Manajemen Informatika intake with the most students.
    {
        auto* w = new Tfrmcetakmahasiswa;
        showOnScreen(w);
        QSqlQuery q(ref);
        // The MI intake with the most students.
        if (!q.exec(QStringLiteral("select substr(NIM,3,2) yy from mahasiswa where NIM like '32%' group by yy "
                                   "order by count(*) desc limit 1"))
            || !q.next())
            fail(QStringLiteral("no intake"));
        const QString year = QStringLiteral("20") + q.value(0).toString();
        QVector<OnScreen> r;
        QVector<double> bare;
        for (int i = 0; i < runs; ++i) {
            w->edjurusan->setCurrentIndex(w->edjurusan->findText(QStringLiteral("Manajemen Informatika")));
            w->edtahun->setText(year);
            w->ckreguler->setChecked(false);
            r << timeOnScreen(w, [&] { QMetaObject::invokeMethod(w, "rbaktifClick"); });
            QElapsedTimer t;
            t.start();
            bareRead(
                QStringLiteral("select f.NIM, max(s.Nm_mhs), max(s.Jenis_kelamin) from frs f left join mahasiswa s "
                               "on s.NIM=f.NIM where f.Status_kelas='Karyawan' and f.NIM is not null "
                               "group by f.NIM order by f.NIM"),
                {}, ref);
            bare << nowMs(t);
        }
        printOnScreen(QStringLiteral("student list, active employee class"), r, bare, QStringLiteral("fill and list"));
        closeWindow(w);
    }

    DM->Baseakademik->close();
    ref.close();
    ref = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("letters_ref"));
    lettersExec(g_ref, QStringLiteral("drop database if exists `%1`").arg(copy));
    lettersWriteIni(configPath, p, source);
}

}   // namespace

// ------------------------------------------------------------ extras: grid export
// Every student (10,000 at L) from the student dataset to an Excel workbook
// and to a CSV file, as the grid's context menu writes them; beside the bare
// read of the same rows. The rows are streamed: the dataset keeps its first
// page, and the memory growth is printed.
#include "GridExport.h"

namespace {
void extrasBenchExport()
{
    DM->ConnectDatabase();
    OpenAllDatasets();
    QTemporaryDir dir;
    // Between 1 and 5 runs.
    const int runs = std::max(1, std::min(g_repeat, 5));
    for (const auto format : {GridExport::Xlsx, GridExport::Csv}) {
        const bool xlsx = format == GridExport::Xlsx;
        Figure f{xlsx ? QStringLiteral("export: every student to .xlsx")
                      : QStringLiteral("export: every student to .csv"),
                 {},
                 {},
                 {}};
        // Export figures carry no verdict.
        f.target = false;
        const long rssBefore = peakRssKb();
        qint64 rows = 0, bytes = 0;
        for (int i = 0; i < runs; ++i) {
            // The student listing is reset in NIM order before each export.
            QueryMahasiswa(Condition().orderBy(QStringLiteral("NIM")));
            const QString path = dir.filePath(xlsx ? QStringLiteral("m.xlsx") : QStringLiteral("m.csv"));
            QElapsedTimer t;
            t.start();
            // The callback receives two counts and returns true on every call.
            rows = GridExport::exportDataset(DM->Qmahasiswa, path, format, [](qint64, qint64) { return true; });
            f.ms << nowMs(t);
            bytes = QFileInfo(path).size();
            // The dataset must not hold more than one page after the export, or the run ends: the
            // rows must have been streamed.
            if (DM->Qmahasiswa->fetchedCount() > Dataset::pageSize)
                fail(QStringLiteral("the export read the rows into the dataset"));
            t.restart();
            bareRead(QStringLiteral("select * from mahasiswa order by NIM"));
            f.refMs << nowMs(t);
        }
        // Rows, file size in KB, peak growth and the number of runs.
        f.note = QStringLiteral("%1 rows, %2 KB file, peak memory +%3 MB; median of %4")
                     .arg(rows)
                     .arg(bytes / 1024)
                     .arg((peakRssKb() - rssBefore) / 1024.0, 0, 'f', 1)
                     .arg(runs);
        print(f);
        g_figures << f;
    }
    CloseAllDatasets();
}
}   // namespace
// ------------------------------------------------------------ end of extras

// ------------------------------------------------------------ batch printing
// "Cetak Massal" of the study result card window: the cards of intake 22,
// semester 1 of 2022/2023 (500 students at L) into one PDF and into one PDF
// per student, driven through the window's button, on a copy of the tables
// the card reads and writes (the print counter grows). Memory: the peak
// after a first batch of the MI students (220) and after the 500.
#include "BatchPrint.h"
#include "U_menukhs.h"
namespace {

void batchBenchKhs(const QCommandLineParser& p, const QString& configPath)
{
    const QString source = p.value("database");
    const QString copy = source + QStringLiteral("_batch");
    lettersExec(g_ref, QStringLiteral("drop database if exists `%1`").arg(copy));
    lettersExec(g_ref, QStringLiteral("create database `%1`").arg(copy));
    // These four tables are copied with rows, then the working tables as structure, then the rest
    // of the schema.
    for (const char* table : {"mahasiswa", "mata_kuliah", "penilaian", "tbl_jmlcetakkhs"}) {
        lettersExec(g_ref, QStringLiteral("create table `%1`.%2 like `%3`.%2").arg(copy, QLatin1String(table), source));
        lettersExec(
            g_ref, QStringLiteral("insert into `%1`.%2 select * from `%3`.%2").arg(copy, QLatin1String(table), source));
    }
    for (const QString& table : Connection::WorkTables())
        lettersExec(g_ref, QStringLiteral("create table `%1`.%2 like `%3`.%2").arg(copy, table, source));
    lettersWriteIni(configPath, p, copy);
    {
        QSqlDatabase ref = lettersRefDb(p, copy);
        try {
            CreateSchema(ref);
        } catch (const DataError& e) {
            fail(e.message());
        }
        ref.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("letters_ref"));

    QTemporaryDir dir;
    auto* w = new Tfrmmenukhs;
    w->show();
    QCoreApplication::processEvents();
    w->cbsemester2->setEditText(QStringLiteral("1"));
    w->edtahun1->setText(QStringLiteral("2022"));
    // Each batch replaces BatchPrint::askSelection with a function that fills in the intake,
    // programme, mode and path and returns true. The handler then runs without asking anyone. The
    // hook stays installed after the figures.
    auto batch = [&](const QString& programme, BatchPrint::Mode mode, const QString& path, QString* said) {
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = QStringLiteral("22");
            s.programme = programme;
            s.mode = mode;
            s.path = path;
            return true;
        };
        DialogDriver driver;
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(w, "btncetakmassalClick");
        const double ms = nowMs(t);
        *said = driver.messages().join(QStringLiteral(" | "));
        return ms;
    };
    QString said;
    // The resident size before the first batch, for the note.
    const long rssStart = residentKb();
    Figure first{QStringLiteral("batch KHS: intake 22 MI, one PDF"), {}, {}, {}, false};
    // The MI batch first, then the whole intake with the programme left empty.
    first.ms << batch(QStringLiteral("MI"), BatchPrint::OnePdf, dir.filePath(QStringLiteral("mi.pdf")), &said);
    const long peakFirst = peakRssKb(), rssFirst = residentKb();
    first.note = said.left(60)
        + QStringLiteral("; RSS %1 -> %2 MB").arg(rssStart / 1024.0, 0, 'f', 1).arg(rssFirst / 1024.0, 0, 'f', 1);
    print(first);

    Figure one{QStringLiteral("batch KHS: 500 cards, one PDF"), {}, {}, {}, false};
    one.ms << batch(QString(), BatchPrint::OnePdf, dir.filePath(QStringLiteral("semua.pdf")), &said);
    const qint64 bytes = QFileInfo(dir.filePath(QStringLiteral("semua.pdf"))).size();
    one.note = said.left(60)
        + QStringLiteral("; %1 KB; peak RSS %2 MB after 220, %3 MB after 500, RSS now %4 MB")
              .arg(bytes / 1024)
              .arg(peakFirst / 1024.0, 0, 'f', 1)
              .arg(peakRssKb() / 1024.0, 0, 'f', 1)
              .arg(residentKb() / 1024.0, 0, 'f', 1);
    print(one);

    Figure per{QStringLiteral("batch KHS: 500 cards, PDF per student"), {}, {}, {}, false};
    per.ms << batch(QString(), BatchPrint::PdfPerStudent, dir.filePath(QStringLiteral("kartu")), &said);
    per.note = said.left(60)
        + QStringLiteral("; %1 files; peak RSS %2 MB")
              .arg(QDir(dir.filePath(QStringLiteral("kartu"))).entryList(QDir::Files).size())
              .arg(peakRssKb() / 1024.0, 0, 'f', 1);
    print(per);
    g_figures << first << one << per;

    // The copy's print counter for intake 22, semester 1: the cards counted and the sum of
    // requests.
    QSqlQuery counted(g_ref);
    if (counted.exec(QStringLiteral("select count(*), sum(Jumlah_cetak) from `%1`.tbl_jmlcetakkhs where Semester='1' "
                                    "and substring(NIM,3,2)='22'")
                         .arg(copy))
        && counted.next())
        std::printf("%-44s %s cards counted, %s requests\n", "(print counter on the copy)",
                    qPrintable(counted.value(0).toString()), qPrintable(counted.value(1).toString()));
    // The window is closed and deleted, then the program connection is closed before the copy is
    // dropped and the ini restored.
    w->close();
    delete w;
    DM->Baseakademik->close();
    lettersExec(g_ref, QStringLiteral("drop database if exists `%1`").arg(copy));
    lettersWriteIni(configPath, p, source);
}
}   // namespace
// ------------------------------------------------------------ end of batch printing

int main(int argc, char** argv)
{
    // Installed before QApplication exists, so messages from its start-up are filtered too.
    qInstallMessageHandler(quietHandler);
    // Offscreen is set only when no platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Times the program against a generated college."));
    p.addHelpOption();
    p.addOption({"host", "Database server host.", "host", "127.0.0.1"});
    p.addOption({"port", "Database server port.", "port", "3306"});
    p.addOption({"user", "Database user.", "user", "root"});
    p.addOption({"password", "Database password.", "password", ""});
    p.addOption({"database", "Database holding a generated college.", "name", "akd_bench_s"});
    p.addOption({"repeat", "Runs of each figure (the median is printed).", "n", "15"});
    p.addOption({"only", "Figures to run, comma-separated (the names are listed in bench/README.md).", "list"});
    p.process(app);
    // A value of 0 or text that is not a number becomes 1.
    g_repeat = std::max(1, p.value("repeat").toInt());
    // Empty parts are skipped, so "a,,b" gives the keys "a" and "b".
    if (p.isSet("only"))
        g_only = p.value("only").split(',', Qt::SkipEmptyParts);

    // A private configuration folder whose akademik.ini reaches the database.
    QTemporaryDir config;
    // Set before anything reads the configuration, so the program reads only this temporary ini.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QDir().mkpath(config.path() + "/akademik");
    const QString iniPath = config.path() + "/akademik/akademik.ini";
    // Kept for the plan section, which writes it back after its copy.
    const QString iniText =
        QStringLiteral("[KoneksiBD]\nNamaHost=%1\nNamaUser=%2\nPassword=%3\nPort=%4\nNamaDatabase=%5\n")
            .arg(p.value("host"), p.value("user"), p.value("password"), p.value("port"), p.value("database"));
    {
        QFile ini(iniPath);
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
            fail(QStringLiteral("cannot write %1").arg(ini.fileName()));
        ini.write(iniText.toUtf8());
    }

    // The student window reads its photograph folder from DirPhoto.txt beside
    // the program and asks for one when the file is missing: give it an empty
    // folder for the run.
    QTemporaryDir photos;
    const QString dirPhoto = ExeFolder() + QStringLiteral("DirPhoto.txt");
    // Removes DirPhoto.txt at exit only when this run created it.
    struct Remove {
        QString file;
        ~Remove()
        {
            if (!file.isEmpty())
                QFile::remove(file);
        }
    } removeDirPhoto;
    // An existing file is left as it stands.
    if (!QFile::exists(dirPhoto)) {
        QFile f(dirPhoto);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            f.write(photos.path().toUtf8() + "\n");
            removeDirPhoto.file = dirPhoto;
        }
    }

    // The bare side's own connection, apart from the program's.
    g_ref = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bench_ref"));
    g_ref.setHostName(p.value("host"));
    g_ref.setPort(p.value("port").toInt());
    g_ref.setUserName(p.value("user"));
    g_ref.setPassword(p.value("password"));
    g_ref.setDatabaseName(p.value("database"));
    if (!g_ref.open())
        fail(g_ref.lastError().text());
    // The first value of a one-row query; a failure ends the run.
    auto scalar = [](const QString& sql) {
        QSqlQuery q(g_ref);
        if (!q.exec(sql) || !q.next())
            fail(q.lastError().text() + "\n" + sql);
        return q.value(0);
    };
    std::printf(
        "akademik-bench on %s: %lld students, %lld courses, %lld plan rows, %lld grade rows; median of %d runs\n",
        qPrintable(p.value("database")), scalar("select count(*) from mahasiswa").toLongLong(),
        scalar("select count(*) from mata_kuliah").toLongLong(), scalar("select count(*) from frs").toLongLong(),
        scalar("select count(*) from penilaian").toLongLong(), g_repeat);
    std::printf("%-44s %13s %12s %8s %-6s\n", "figure", "program", "bare SQL", "ratio", "target");
    memory("start");

    // The box timer watches the whole application. DM is created after it.
    g_boxes = new BoxTimer;
    app.installEventFilter(g_boxes);
    DM = new TDM;

    // 1. Opening the shared datasets after connecting.
    if (wanted("open")) {
        // The note is the fourth field.
        Figure c{QStringLiteral("ConnectDatabase"), {}, {}, QStringLiteral("reconnect, as every window does")};
        Figure o{QStringLiteral("OpenAllDatasets"), {}, {}, QStringLiteral("after ConnectDatabase")};
        for (int i = 0; i < g_repeat; ++i) {
            QElapsedTimer t;
            t.start();
            DM->ConnectDatabase();
            c.ms << nowMs(t);
            t.restart();
            OpenAllDatasets();
            o.ms << nowMs(t);
            // The datasets are closed each run, so every open starts from closed.
            CloseAllDatasets();
        }
        print(c);
        print(o);
        g_figures << c << o;
    }
    memory("1 (shared datasets)");

    // 2. Window activation until the grid shows its first rows.
    if (wanted("student"))
        benchActivation(QStringLiteral("student window activation"), [] { return new Tfrmmahasiswa; });
    if (wanted("lecturer"))
        benchActivation(QStringLiteral("lecturer window activation"), [] { return new Tfrmdosen; });
    // The course window is given "Reguler" before it opens.
    const auto courseWindow = [] {
        auto* w = new Tfrmmatakuliah;
        w->Edit1->setText(QStringLiteral("Reguler"));   // regular semesters, as the menu opens it
        return w;
    };
    if (wanted("course"))
        benchActivation(QStringLiteral("course window activation"), courseWindow);
    memory("2 (window activation)");

    // 3. A name typed into the search box.
    if (wanted("student-search"))
        benchNameSearch(
            QStringLiteral("student name search"), [] { return new Tfrmmahasiswa; }, QStringLiteral("xpCheckBox2"),
            QStringLiteral("SANTOSO"));
    if (wanted("course-search"))
        benchNameSearch(QStringLiteral("course name search"), courseWindow, QStringLiteral("xpCheckBox2"),
                        QStringLiteral("Basis"));
    memory("3 (name search)");

    // 1 again: datasets that a grid has shown run their statement when opened,
    // with the SQL text the last window left them.
    if (wanted("open")) {
        Figure o{QStringLiteral("OpenAllDatasets after the windows"), {}, {}, {}};
        QStringList read;
        for (int i = 0; i < g_repeat; ++i) {
            DM->ConnectDatabase();
            QElapsedTimer t;
            t.start();
            OpenAllDatasets();
            o.ms << nowMs(t);
            // On the first run, every dataset that opened with rows is listed by name and row
            // count.
            if (i == 0)
                for (Dataset* ds : DM->allDatasets())
                    if (ds->active() && ds->fetchedCount() > 0)
                        read << QStringLiteral("%1 (%2 rows)").arg(ds->objectName()).arg(ds->fetchedCount());
            CloseAllDatasets();
        }
        o.note =
            read.isEmpty() ? QStringLiteral("no statement run") : QStringLiteral("read at once: ") + read.join(", ");
        print(o);
        g_figures << o;
    }

    // 4. The study result card of a student of the oldest intake, third semester.
    if (wanted("khs")) {
        QSqlQuery q(g_ref);
        // The first NIM with a semester-3 grade of A, B, C or D.
        if (!q.exec(QStringLiteral("select NIM, Semester, Thn_akademik from penilaian "
                                   "where Semester='3' and Nilai in ('A','B','C','D') order by NIM limit 1"))
            || !q.next())
            fail(QStringLiteral("no graded third semester in the college"));
        // The year passed on is the first four characters of the academic year.
        benchKhs(q.value(0).toString(), q.value(1).toString(), q.value(2).toString().left(4));
    }
    memory("4 (KHS)");


    // 6. Institutional records, on a copy of the college.
    if (wanted("records"))
        records_bench::run(p.value("database"));

    // 7. The transcript: the selection window and one student's full transcript.
    if (wanted("transcript"))
        benchTranscript();
    memory("7 (transcript)");

    // 8. Study plans, their search and the short semester (on a copy of the college).
    if (wanted("frs"))
        perwalian::run(iniPath, iniText, p.value("database"));

    // 9. Lists: the attendance list of the largest class, an exam card, every student list.
    if (wanted("lists")) {
        lists_bench::benchAttendance();
        lists_bench::benchExamCard();
        lists_bench::benchStudentLists();
        memory("9 (lists)");
    }

    // 10. Grades: the grade sheet, one grade edited, the single entry's list, the midterm sheet (on a copy).
    if (wanted("grades")) {
        benchGrades(p, config.path() + QStringLiteral("/akademik/akademik.ini"));
        memory("10 (grades)");
    }

    // 11. The ministry's grade-point list and student report (letters), on a copy of the college.
    if (wanted("letters"))
        benchLetters(p, config.path());

    // 11b. The longest documents on screen: the first page and the final page count (on a copy).
    if (wanted("preview"))
        benchOnScreen(p, config.path());

    // 12. The grid export of every student.
    if (wanted("export"))
        extrasBenchExport();
    memory("12 (export)");

    // 13. Batch printing: 500 study result cards into PDFs (on a copy of the college).
    if (wanted("batch"))
        batchBenchKhs(p, config.path());

    // 5, run last: the dataset layer on the largest table. Its late look-up
    // holds the plan rows it passes (hundreds of MB at L), which would hide
    // every later figure's peak memory.
    if (wanted("dataset"))
        benchDatasetLayer();
    // Printed even when the dataset section did not run.
    memory("5 (dataset layer)");

    // DM is deleted last, after every section has closed its windows.
    delete DM;
    DM = nullptr;
    return 0;
}
