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
#include "U_menu.h"
#include "perwalian/U_FRS.h"
#include "perwalian/U_SP.h"
#include "perwalian/U_carifrs.h"
#include <QListWidget>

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
#include <ctime>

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


} // namespace

// The offscreen platform's notes about window hints say nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}

// ------------------------------------------------------------ study plans, plan search, short semester
//
// Figures of TfrmFRS, Tfrmcarifrs and Tfrmsp. The plan save writes, so these
// figures run on a copy of the college (<database>_frs: every table's
// structure, and the rows of the tables these windows read), dropped after.
namespace perwalian {

QSqlDatabase g_copy;   // bare connection to the copy

// CPU time of this thread, ms: on a loaded machine it tells the program's own
// work from the time it waited for a core.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
struct Cpu {
    QVector<double> ms;
    double at = 0;
    void start() { at = cpuMs(); }
    void stop() { ms << cpuMs() - at; }
    QString note() const { return QStringLiteral("cpu %1 ms").arg(median(ms), 0, 'f', 2); }
};

QSqlQuery must(QSqlDatabase& db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(db);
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
    const QString copy = original + QStringLiteral("_frs");
    must(g_ref, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
    must(g_ref, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(copy));
    QSqlQuery tables = must(g_ref, QStringLiteral("SHOW TABLES"));
    const QStringList withRows = {"mahasiswa", "mata_kuliah", "frs", "sp", "login"};
    while (tables.next()) {
        const QString t = tables.value(0).toString();
        must(g_ref, QStringLiteral("CREATE TABLE `%1`.`%2` LIKE `%3`.`%2`").arg(copy, t, original));
        if (withRows.contains(t, Qt::CaseInsensitive))
            must(g_ref, QStringLiteral("INSERT INTO `%1`.`%2` SELECT * FROM `%3`.`%2`").arg(copy, t, original));
    }
    QFile ini(iniPath);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(iniPath));
    ini.write(QString(iniText).replace(QStringLiteral("NamaDatabase=") + original, QStringLiteral("NamaDatabase=") + copy).toUtf8());
    ini.close();
    g_copy = QSqlDatabase::cloneDatabase(g_ref, QStringLiteral("bench_copy"));
    g_copy.setDatabaseName(copy);
    if (!g_copy.open())
        fail(g_copy.lastError().text());
    return copy;
}

void dropCopy(const QString& iniPath, const QString& iniText, const QString& copy)
{
    g_copy.close();
    g_copy = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_copy"));
    must(g_ref, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(copy));
    QFile ini(iniPath);
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(iniText.toUtf8());
}

void pick(QComboBox* cb, const QString& text)
{
    const int i = cb->findText(text);
    if (i < 0)
        fail(QStringLiteral("%1 has no item %2").arg(cb->objectName(), text));
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

struct Reads {
    qint64 frs = 0, students = 0;
    void start() { frs = DM->QFRS->rowsRead(); students = DM->Qmahasiswa->rowsRead(); }
    QString note() const
    {
        return QStringLiteral("dataset rows read: frs %1, mahasiswa %2")
            .arg(DM->QFRS->rowsRead() - frs)
            .arg(DM->Qmahasiswa->rowsRead() - students);
    }
};

// Window activation: created, shown (FormActivate runs), painted once.
template <class W>
void benchOpen(const QString& name, const std::function<void(QVector<double>&)>& bare)
{
    Figure f{name, {}, {}, {}};
    Reads r;
    Cpu cpu;
    for (int i = 0; i < g_repeat; ++i) {
        DialogDriver driver;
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
        if (!driver.messages().isEmpty())
            fail(QStringLiteral("%1 said: %2").arg(w->objectName(), driver.messages().join(" | ")));
        if (i == 0)
            f.note = r.note();
        closeWindow(w);
    }
    bare(f.refMs);
    f.note = cpu.note() + QStringLiteral("; ") + f.note;
    print(f);
    g_figures << f;
}

const QString PlanSelect = QStringLiteral(
    "select f.NIM as `NIM`, f.Kd_matakuliah as `Kd_matakuliah`, m.Nm_matakuliah as `Nm_matakuliah`, "
    "f.Semester as `Semester`, f.Thn_akademik as `Thn_akademik`, f.Jml_SKS as `Jml_SKS`, "
    "f.Jml_matakuliah as `Jml_matakuliah`, f.Tgl_FRS as `Tgl_FRS`, f.Tgl_PRS as `Tgl_PRS`, "
    "f.Jurusan as `Jurusan`, f.Keterangan as `Keterangan`, f.Status_kelas as `Status_kelas`\n"
    "from frs as f\nleft outer join mata_kuliah as m on f.Kd_matakuliah = m.Kd_matakuliah\nwhere 1=1\n");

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
    auto* menu = new Tfrmmenu;   // the access right the plan window reads
    menu->edhak->setText(QStringLiteral("Admin"));
    menu->eduser->setText(QStringLiteral("admin"));
    const QString copy = makeCopy(iniPath, iniText, original);

    // Students of MI without a plan in 2030/2031 (the save figure), and a stored plan to revise.
    QStringList students;
    {
        QSqlQuery q = must(g_copy, QStringLiteral("select NIM from mahasiswa where NIM like '32%' order by NIM limit %1")
                                       .arg(g_repeat + 1));
        while (q.next())
            students << q.value(0).toString();
    }
    QSqlQuery stored = must(g_copy, QStringLiteral("select NIM, Thn_akademik, Semester, Keterangan, Jurusan from frs "
                                                   "where NIM like '32%' and Keterangan='Ganjil' order by NIM limit 1"));
    if (!stored.next() || students.size() < g_repeat)
        fail(QStringLiteral("the college has no plans of Manajemen Informatika"));
    const QString planNim = stored.value(0).toString(), planYear = stored.value(1).toString(),
                  planSem = stored.value(2).toString();

    // ---- activation of the three windows
    benchOpen<TfrmFRS>(QStringLiteral("plan window (FRS) activation"), [&](QVector<double>& ref) {
        timeBare(ref, [&] {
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
            w->ednama->clear();
            w->edkdjurusan->setText(nim.left(2));
            w->ednim->setText(nim.mid(2));
            w->ednim->setFocus();
            QElapsedTimer t;
            t.start();
            cpu.start();
            QTest::keyClick(w->ednim, Qt::Key_Return);
            cpu.stop();
            f.ms << nowMs(t);
            if (w->ednama->text().isEmpty() || !driver.messages().isEmpty())
                fail(QStringLiteral("look-up of %1 found nothing").arg(nim));
        }
        f.note = cpu.note() + QStringLiteral("; ") + r.note();
        timeBare(f.refMs, [&] { bareRead(QStringLiteral("SELECT * FROM mahasiswa WHERE NIM = :n LIMIT 1"), {{"n", nim}}); });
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
            const QString nim = students[i];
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
            QSqlQuery n = must(g_copy, QStringLiteral("select count(*) from frs where NIM=? and Thn_akademik='2030/2031'"), {nim});
            n.next();
            if (n.value(0).toInt() != 10 || !driver.messages().isEmpty())
                fail(QStringLiteral("plan of %1: %2 rows stored; %3").arg(nim).arg(n.value(0).toInt()).arg(driver.messages().join(" | ")));
        }
        // Bare: the same statements on the same rows (another year, so that nothing collides).
        QStringList codes;
        {
            QSqlQuery q = must(g_copy, QStringLiteral("select Kd_matakuliah from mata_kuliah where Jurusan='Manajemen Informatika' "
                                                      "and Status='Ganjil' order by SKS, Kd_matakuliah limit 10"));
            while (q.next())
                codes << q.value(0).toString();
        }
        int run = 0;
        timeBare(f.refMs, [&] {
            const QString nim = students[run++ % students.size()];
            const QVariantList key{nim, QStringLiteral("2040/2041"), QStringLiteral("Ganjil"), QStringLiteral("1")};
            QSqlQuery a = must(g_copy, PlanSelect + QStringLiteral("AND f.NIM=? AND f.Thn_akademik=? AND f.Keterangan=? AND f.Semester=? LIMIT 201"), key);
            readAll(a);
            QSqlQuery e = must(g_copy, QStringLiteral("SELECT 1 FROM frs WHERE NIM=? AND Thn_akademik=? AND Keterangan=? AND Semester=? LIMIT 1"), key);
            readAll(e);
            g_copy.transaction();
            for (const QString& c : codes)
                must(g_copy, QStringLiteral("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jml_matakuliah, "
                                            "Tgl_FRS, Jurusan, Keterangan, Status_kelas) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                     {nim, c, QStringLiteral("1"), QStringLiteral("2040/2041"), QStringLiteral("20"), QStringLiteral("10"),
                      QDate::currentDate(), QStringLiteral("Manajemen Informatika"), QStringLiteral("Ganjil"), QStringLiteral("Reguler")});
            must(g_copy, QStringLiteral("update mahasiswa set Status = ? where NIM = ?"), {QStringLiteral("Aktif"), nim});
            g_copy.commit();
            QSqlQuery b = must(g_copy, PlanSelect + QStringLiteral("AND f.NIM=? AND f.Thn_akademik=? AND f.Keterangan=? AND f.Semester=? LIMIT 201"), key);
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
            QMetaObject::invokeMethod(w, "xpBitBtn2Click");
            w->ednim2->setText(planNim);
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
            if (w->EntryMode != 2 || !driver.messages().isEmpty() || w->ednama->text().isEmpty())
                fail(QStringLiteral("plan of %1 not loaded: %2").arg(planNim, driver.messages().join(" | ")));
            QMetaObject::invokeMethod(w, "xpBitBtn8Click");
        }
        timeBare(f.refMs, [&] {
            bareRead(firstPage(PlanSelect + QStringLiteral("AND f.NIM=:a AND f.Thn_akademik=:b AND f.Semester=:c")),
                     {{"a", planNim}, {"b", planYear}, {"c", planSem}});
            bareRead(QStringLiteral("SELECT * FROM mahasiswa WHERE NIM = :n LIMIT 1"), {{"n", planNim}});
            bareRead(QStringLiteral("select m.Kd_matakuliah, m.Nm_matakuliah, m.SKS, m.Nm_dosen, m.Semester, m.Status, "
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
        QSqlQuery c = must(g_copy, QStringLiteral("select m.Nm_matakuliah from frs as f join mata_kuliah as m "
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
            pick(s->cbmatakuliah, course);
            QCoreApplication::processEvents();
            cpu.stop();
            f.ms << nowMs(t);
            if (i == 0) {
                st = statementOf(DM->QFRS);
                f.note = QStringLiteral("\"%1\", %2 rows in all; %3").arg(course).arg(DM->QFRS->recordCount()).arg(r.note());
            }
        }
        timeBare(f.refMs, [&] { bareRead(firstPage(st.sql), st.params); });
        f.note = cpu.note() + QStringLiteral("; ") + f.note;
        print(f);
        g_figures << f;
        closeWindow(s);
    }
    memory("plan windows");

    dropCopy(iniPath, iniText, copy);
    delete menu;
    frmmenu = nullptr;
}

} // namespace perwalian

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
                         "course-search, khs, frs (for profiling one of them).", "list"});
    p.process(app);
    g_repeat = std::max(1, p.value("repeat").toInt());
    if (p.isSet("only"))
        g_only = p.value("only").split(',', Qt::SkipEmptyParts);

    // A private configuration folder whose akademik.ini reaches the database.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QDir().mkpath(config.path() + "/akademik");
    const QString iniPath = config.path() + "/akademik/akademik.ini";
    const QString iniText = QStringLiteral("[KoneksiBD]\nNamaHost=%1\nNamaUser=%2\nPassword=%3\nPort=%4\nNamaDatabase=%5\n")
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

    // 5. Study plans, their search and the short semester (on a copy of the college).
    if (wanted("frs"))
        perwalian::run(iniPath, iniText, p.value("database"));

    delete DM;
    DM = nullptr;
    return 0;
}
