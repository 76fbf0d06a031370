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
#include "documents/U_menukhs.h"
#include "master/U_matakuliah.h"

#if __has_include("master/U_mahasiswa.h")
#include "master/U_mahasiswa.h"
#define AKD_HAVE_STUDENT_WINDOW 1
#else
#define AKD_HAVE_STUDENT_WINDOW 0
#endif
#if __has_include("master/U_dosen.h")
#include "master/U_dosen.h"
#define AKD_HAVE_LECTURER_WINDOW 1
#else
#define AKD_HAVE_LECTURER_WINDOW 0
#endif

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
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

namespace {

// ------------------------------------------------------------ figures

double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;   // kilobytes on Linux
}

struct Figure {
    QString name;
    QVector<double> ms;
    QVector<double> refMs;   // empty: no reference
    QString note;
    // Held to "within 3 times the bare read, or within 30 ms of it when that is below 10 ms".
    bool target = true;
};

QList<Figure> g_figures;
int g_repeat = 15;
QStringList g_only;   // figures to run (empty: all)
bool wanted(const char* key) { return g_only.isEmpty() || g_only.contains(QLatin1String(key)); }

double nowMs(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

void print(const Figure& f)
{
    const double m = median(f.ms);
    if (f.refMs.isEmpty()) {
        std::printf("%-44s %10.2f ms %12s %8s  %s\n", qPrintable(f.name), m, "-", "-", qPrintable(f.note));
    } else {
        const double r = median(f.refMs);
        // Within 3 times the bare read, or within 30 ms of it when that is below 10 ms.
        const bool met = m <= 3 * r || (r < 10 && m <= r + 30);
        std::printf("%-44s %10.2f ms %9.2f ms %7.1fx %-6s %s\n", qPrintable(f.name), m, r, r > 0 ? m / r : 0.0,
                    !f.target ? "-" : (met ? "met" : "MISSED"), qPrintable(f.note));
    }
    std::fflush(stdout);
}

void fail(const QString& what)
{
    std::fprintf(stderr, "akademik-bench: %s\n", qPrintable(what));
    std::exit(1);
}

// ------------------------------------------------------------ bare SQL

QSqlDatabase g_ref;

// Runs a statement with its named parameters and reads every value of every row.
int bareRead(const QString& sql, const QVariantMap& params = {})
{
    QSqlQuery q(g_ref);
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (auto it = params.cbegin(); ok && it != params.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        ok = ok && q.exec();
    }
    if (!ok)
        fail(QStringLiteral("%1\n%2").arg(q.lastError().text(), sql));
    int rows = 0;
    const int cols = q.record().count();
    while (q.next()) {
        for (int c = 0; c < cols; ++c)
            (void)q.value(c);
        ++rows;
    }
    return rows;
}

// The statement a dataset holds now, with the values of its parameters.
struct Statement {
    QString sql;
    QVariantMap params;
};
Statement statementOf(Dataset* ds)
{
    Statement s{ds->sqlText(), {}};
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
    double openMs = 0;
    int boxes = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->isWidgetType() && qobject_cast<QDialog*>(o) && !qobject_cast<TForm*>(o)) {
            if (e->type() == QEvent::Show) {
                m_t.start();
                ++boxes;
            } else if (e->type() == QEvent::Hide && m_t.isValid()) {
                openMs += nowMs(m_t);
                m_t.invalidate();
            }
        }
        return false;
    }

private:
    QElapsedTimer m_t;
};
BoxTimer* g_boxes = nullptr;

// ------------------------------------------------------------ windows

void closeWindow(TForm* w)
{
    DialogDriver driver;
    w->close();
    delete w;
    QCoreApplication::processEvents();
}

QAbstractItemModel* gridModel(QWidget* w)
{
    auto* grid = w->findChild<DBGrid*>();
    if (!grid)
        fail(QStringLiteral("%1 has no grid").arg(w->objectName()));
    return grid->model();
}

// Creates the window, shows it and waits until its grid shows rows; returns ms.
double activate(const std::function<TForm*()>& make, TForm** out)
{
    DialogDriver driver;
    const double boxesBefore = g_boxes->openMs;
    QElapsedTimer t;
    t.start();
    TForm* w = make();
    w->show();
    QAbstractItemModel* model = gridModel(w);
    do {
        QCoreApplication::processEvents();
    } while (model->rowCount() == 0 && t.elapsed() < 30000);
    const double ms = nowMs(t) - (g_boxes->openMs - boxesBefore);
    if (model->rowCount() == 0)
        fail(QStringLiteral("%1 showed no rows").arg(w->objectName()));
    if (!driver.messages().isEmpty())
        fail(QStringLiteral("%1 said: %2").arg(w->objectName(), driver.messages().join(" | ")));
    if (out)
        *out = w;
    else
        closeWindow(w);
    return ms;
}

void benchActivation(const QString& name, const std::function<TForm*()>& make)
{
    Figure f{name, {}, {}, {}};
    Statement st;
    for (int i = 0; i < g_repeat; ++i) {
        TForm* w = nullptr;
        f.ms << activate(make, &w);
        auto* grid = w->findChild<DBGrid*>();
        if (i == 0) {
            st = statementOf(grid->dataset());
            f.note = QStringLiteral("%1 rows shown").arg(grid->model()->rowCount());
        }
        closeWindow(w);
    }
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
    Figure f{name, {}, {}, {}, false};
    QList<Statement> perKey;
    for (int i = 0; i < g_repeat; ++i) {
        TForm* w = nullptr;
        activate(make, &w);
        auto* box = w->findChild<QCheckBox*>(checkBox);
        auto* ed = w->findChild<QLineEdit*>(QStringLiteral("edcarinama"));
        if (!box || !ed)
            fail(QStringLiteral("%1 has no name search (%2, edcarinama)").arg(w->objectName(), checkBox));
        box->setChecked(true);
        QCoreApplication::processEvents();
        auto* grid = w->findChild<DBGrid*>();
        DialogDriver driver;
        const double boxesBefore = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        for (const QChar c : word) {
            QTest::keyClick(ed, c.toLatin1());
            QCoreApplication::processEvents();
            if (i == 0)
                perKey << statementOf(grid->dataset());
        }
        f.ms << nowMs(t) - (g_boxes->openMs - boxesBefore);
        if (i == 0)
            f.note = QStringLiteral("\"%1\" typed, %2 keys, %3 rows shown")
                         .arg(word)
                         .arg(word.size())
                         .arg(grid->model()->rowCount());
        if (ed->text() != word)
            fail(QStringLiteral("%1: the search box holds \"%2\"").arg(w->objectName(), ed->text()));
        closeWindow(w);
    }
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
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
    Figure f{QStringLiteral("KHS preview (query, IP, IPK, counter, layout)"), {}, {}, {}};
    int gradeRows = 0, pages = 0;
    for (int i = 0; i < g_repeat; ++i) {
        auto* w = new Tfrmmenukhs;
        w->show();
        QCoreApplication::processEvents();
        w->ednim->setText(nim);
        w->cbsemester2->setCurrentText(semester);
        w->edtahun1->setText(firstYear);
        ReportCapture::begin();
        DialogDriver driver;
        driver.press(QMessageBox::Ok);
        const double boxesBefore = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
        f.ms << nowMs(t) - (g_boxes->openMs - boxesBefore);
        if (ReportCapture::count() != 1)
            fail(QStringLiteral("KHS of %1: no document laid out; boxes: %2").arg(nim, driver.messages().join(" | ")));
        const QStringList msgs = driver.messages();
        if (msgs.size() != 1 || !msgs.first().startsWith(QStringLiteral("Mahasiswa dengan NIM")))
            fail(QStringLiteral("KHS of %1 said: %2").arg(nim, msgs.join(" | ")));
        if (i == 0) {
            gradeRows = DM->Qpenilaian->recordCount();
            pages = ReportCapture::last().pageCount();
        }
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
    const QString sem = lines + QStringLiteral("AND n.NIM=:c0 AND n.Semester=:c1 AND n.Thn_akademik=:c2");
    const QString all = lines + QStringLiteral("AND n.NIM=:c0");
    const QVariantMap semP{{"c0", nim}, {"c1", semester}, {"c2", QStringLiteral("%1/%2").arg(firstYear).arg(firstYear.toInt() + 1)}};
    const QVariantMap allP{{"c0", nim}};
    int allRows = 0;
    for (int i = 0; i < g_repeat; ++i) {
        QElapsedTimer t;
        t.start();
        bareRead(sem, semP);
        allRows = bareRead(all, allP);
        bareRead(sem, semP);
        f.refMs << nowMs(t);
    }
    f.note = QStringLiteral("%1 sem %2 %3/%4: %5 rows of the semester, %6 in all, %7 page(s)")
                 .arg(nim, semester, firstYear)
                 .arg(firstYear.toInt() + 1)
                 .arg(gradeRows)
                 .arg(allRows)
                 .arg(pages);
    print(f);
    g_figures << f;
}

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
    DM->ConnectDatabase();
    OpenAllDatasets();
    QSqlQuery q(g_ref);
    if (!q.exec(QStringLiteral("select NIM from frs order by NIM desc limit 1")) || !q.next())
        fail(QStringLiteral("no plan rows"));
    const QString lastNim = q.value(0).toString();

    Figure count{QStringLiteral("frs: recordCount of every plan row"), {}, {}, {}};
    Figure missed{QStringLiteral("frs: missed locate"), {}, {}, {}};
    Figure found{QStringLiteral("frs: locate of a late row"), {}, {}, {}};
    qint64 rowsRead = 0;
    long rssBefore = peakRssKb();
    for (int i = 0; i < g_repeat; ++i) {
        QueryFRS(Condition().orderBy(QStringLiteral("f.Thn_akademik")));
        Dataset* ds = DM->QFRS;
        const qint64 before = ds->rowsRead();
        QElapsedTimer t;
        t.start();
        const int n = ds->recordCount();
        count.ms << nowMs(t);
        t.restart();
        if (ds->locate(QStringLiteral("NIM"), QStringLiteral("00000000")))
            fail(QStringLiteral("a locate found a student who does not exist"));
        missed.ms << nowMs(t);
        rowsRead = ds->rowsRead() - before;
        t.restart();
        bareRead(QStringLiteral("select count(*) from frs"));
        count.refMs << nowMs(t);
        t.restart();
        bareRead(QStringLiteral("select * from frs where NIM = :n limit 1"), {{QStringLiteral("n"), QStringLiteral("00000000")}});
        missed.refMs << nowMs(t);
        if (n <= 0)
            fail(QStringLiteral("no plan rows counted"));
    }
    count.note = QStringLiteral("count(*) on the server; ") + QString::number(rowsRead) + QStringLiteral(" rows read by count and missed locate");
    missed.note = QStringLiteral("asks the server before reading on");
    print(count);
    print(missed);
    // A match far down the listing is read up to that row only.
    for (int i = 0; i < std::max(1, g_repeat / 5); ++i) {
        QueryFRS(Condition().orderBy(QStringLiteral("f.NIM")));
        QElapsedTimer t;
        t.start();
        if (!DM->QFRS->locate(QStringLiteral("NIM"), lastNim))
            fail(QStringLiteral("the last student was not found"));
        found.ms << nowMs(t);
        t.restart();
        bareRead(QStringLiteral("select * from frs order by NIM"));
        found.refMs << nowMs(t);
    }
    found.note = QStringLiteral("the last student in NIM order; reads on up to the row (bare: every row)");
    print(found);
    g_figures << count << missed << found;
    std::printf("%-44s %10.1f MB\n", "  peak memory growth in these figures", (peakRssKb() - rssBefore) / 1024.0);
    CloseAllDatasets();
}
} // namespace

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
    const int runs = std::max(1, std::min(g_repeat, 5));
    for (const auto format : {GridExport::Xlsx, GridExport::Csv}) {
        const bool xlsx = format == GridExport::Xlsx;
        Figure f{xlsx ? QStringLiteral("export: every student to .xlsx") : QStringLiteral("export: every student to .csv"),
                 {}, {}, {}};
        f.target = false;
        const long rssBefore = peakRssKb();
        qint64 rows = 0, bytes = 0;
        for (int i = 0; i < runs; ++i) {
            QueryMahasiswa(Condition().orderBy(QStringLiteral("NIM")));
            const QString path = dir.filePath(xlsx ? QStringLiteral("m.xlsx") : QStringLiteral("m.csv"));
            QElapsedTimer t;
            t.start();
            rows = GridExport::exportDataset(DM->Qmahasiswa, path, format, [](qint64, qint64) { return true; });
            f.ms << nowMs(t);
            bytes = QFileInfo(path).size();
            if (DM->Qmahasiswa->fetchedCount() > Dataset::pageSize)
                fail(QStringLiteral("the export read the rows into the dataset"));
            t.restart();
            bareRead(QStringLiteral("select * from mahasiswa order by NIM"));
            f.refMs << nowMs(t);
        }
        f.note = QStringLiteral("%1 rows, %2 KB file, peak memory +%3 MB; median of %4")
                     .arg(rows).arg(bytes / 1024).arg((peakRssKb() - rssBefore) / 1024.0, 0, 'f', 1).arg(runs);
        print(f);
        g_figures << f;
    }
    CloseAllDatasets();
}
} // namespace
// ------------------------------------------------------------ end of extras

// The offscreen platform's notes about window hints say nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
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
    p.addOption({"only", "Figures to run, comma-separated: open, student, lecturer, course, student-search, "
                         "course-search, khs, dataset, export (for profiling one of them).", "list"});
    p.process(app);
    g_repeat = std::max(1, p.value("repeat").toInt());
    if (p.isSet("only"))
        g_only = p.value("only").split(',', Qt::SkipEmptyParts);

    // A private configuration folder whose akademik.ini reaches the database.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QDir().mkpath(config.path() + "/akademik");
    {
        QFile ini(config.path() + "/akademik/akademik.ini");
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
            fail(QStringLiteral("cannot write %1").arg(ini.fileName()));
        ini.write(QStringLiteral("[KoneksiBD]\nNamaHost=%1\nNamaUser=%2\nPassword=%3\nPort=%4\nNamaDatabase=%5\n")
                      .arg(p.value("host"), p.value("user"), p.value("password"), p.value("port"), p.value("database"))
                      .toUtf8());
    }

    // The student window reads its photograph folder from DirPhoto.txt beside
    // the program and asks for one when the file is missing: give it an empty
    // folder for the run.
    QTemporaryDir photos;
    const QString dirPhoto = ExeFolder() + QStringLiteral("DirPhoto.txt");
    struct Remove {
        QString file;
        ~Remove() { if (!file.isEmpty()) QFile::remove(file); }
    } removeDirPhoto;
    if (!QFile::exists(dirPhoto)) {
        QFile f(dirPhoto);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            f.write(photos.path().toUtf8() + "\n");
            removeDirPhoto.file = dirPhoto;
        }
    }

    g_ref = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bench_ref"));
    g_ref.setHostName(p.value("host"));
    g_ref.setPort(p.value("port").toInt());
    g_ref.setUserName(p.value("user"));
    g_ref.setPassword(p.value("password"));
    g_ref.setDatabaseName(p.value("database"));
    if (!g_ref.open())
        fail(g_ref.lastError().text());
    auto scalar = [](const QString& sql) {
        QSqlQuery q(g_ref);
        if (!q.exec(sql) || !q.next())
            fail(q.lastError().text() + "\n" + sql);
        return q.value(0);
    };
    std::printf("akademik-bench on %s: %lld students, %lld courses, %lld plan rows, %lld grade rows; median of %d runs\n",
                qPrintable(p.value("database")), scalar("select count(*) from mahasiswa").toLongLong(),
                scalar("select count(*) from mata_kuliah").toLongLong(), scalar("select count(*) from frs").toLongLong(),
                scalar("select count(*) from penilaian").toLongLong(), g_repeat);
    std::printf("%-44s %13s %12s %8s %-6s\n", "figure", "program", "bare SQL", "ratio", "target");
    memory("start");

    g_boxes = new BoxTimer;
    app.installEventFilter(g_boxes);
    DM = new TDM;

    // 1. Opening the shared datasets after connecting.
    if (wanted("open")) {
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
            CloseAllDatasets();
        }
        print(c);
        print(o);
        g_figures << c << o;
    }
    memory("1 (shared datasets)");

    // 2. Window activation until the grid shows its first rows.
#if AKD_HAVE_STUDENT_WINDOW
    if (wanted("student"))
        benchActivation(QStringLiteral("student window activation"), [] { return new Tfrmmahasiswa; });
#else
    std::printf("%-44s %s\n", "student window activation", "NOT MEASURED: Tfrmmahasiswa has not landed");
#endif
#if AKD_HAVE_LECTURER_WINDOW
    if (wanted("lecturer"))
        benchActivation(QStringLiteral("lecturer window activation"), [] { return new Tfrmdosen; });
#else
    std::printf("%-44s %s\n", "lecturer window activation", "NOT MEASURED: Tfrmdosen has not landed");
#endif
    const auto courseWindow = [] {
        auto* w = new Tfrmmatakuliah;
        w->Edit1->setText(QStringLiteral("Reguler"));   // regular semesters, as the menu opens it
        return w;
    };
    if (wanted("course"))
        benchActivation(QStringLiteral("course window activation"), courseWindow);
    memory("2 (window activation)");

    // 3. A name typed into the search box.
#if AKD_HAVE_STUDENT_WINDOW
    if (wanted("student-search"))
        benchNameSearch(QStringLiteral("student name search"), [] { return new Tfrmmahasiswa; },
                        QStringLiteral("xpCheckBox2"), QStringLiteral("SANTOSO"));
#else
    std::printf("%-44s %s\n", "student name search", "NOT MEASURED: Tfrmmahasiswa has not landed");
#endif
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
            if (i == 0)
                for (Dataset* ds : DM->allDatasets())
                    if (ds->active() && ds->fetchedCount() > 0)
                        read << QStringLiteral("%1 (%2 rows)").arg(ds->objectName()).arg(ds->fetchedCount());
            CloseAllDatasets();
        }
        o.note = read.isEmpty() ? QStringLiteral("no statement run") : QStringLiteral("read at once: ") + read.join(", ");
        print(o);
        g_figures << o;
    }

    // 4. The study result card of a student of the oldest intake, third semester.
    if (wanted("khs")) {
        QSqlQuery q(g_ref);
        if (!q.exec(QStringLiteral("select NIM, Semester, Thn_akademik from penilaian "
                                   "where Semester='3' and Nilai in ('A','B','C','D') order by NIM limit 1"))
            || !q.next())
            fail(QStringLiteral("no graded third semester in the college"));
        benchKhs(q.value(0).toString(), q.value(1).toString(), q.value(2).toString().left(4));
    }
    memory("4 (KHS)");

    // 5. The dataset layer on the largest table.
    if (wanted("dataset"))
        benchDatasetLayer();
    memory("5 (dataset layer)");

    // Extras: the grid export of every student.
    if (wanted("export"))
        extrasBenchExport();
    memory("extras (export)");

    delete DM;
    DM = nullptr;
    return 0;
}
