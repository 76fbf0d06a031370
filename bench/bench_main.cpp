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
#include "documents/U_cetakmahasiswa.h"
#include "documents/U_menuabsensi.h"
#include "documents/U_menucetakkartu.h"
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

} // namespace

// The offscreen platform's notes about window hints say nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}


// ------------------------------------------------------------ lists: attendance lists, exam cards, student lists
// (the class attendance list of the largest class, one exam card, and every
// student list printout filled set-based into the connection's working table)
namespace lists_bench {

// Presses a handler `g_repeat` times with the report captured; `prepare` sets
// the window up before each press. Returns the pages of the first document.
int timePress(Figure& f, TForm* w, const char* handler, const std::function<void()>& prepare = {})
{
    int pages = -1;
    for (int i = 0; i < g_repeat; ++i) {
        if (prepare)
            prepare();
        ReportCapture::begin();
        DialogDriver driver;
        const double boxesBefore = g_boxes->openMs;
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(w, handler);
        f.ms << nowMs(t) - (g_boxes->openMs - boxesBefore);
        if (ReportCapture::count() != 1)
            fail(QStringLiteral("%1: no document laid out; boxes: %2").arg(f.name, driver.messages().join(" | ")));
        if (pages < 0)
            pages = ReportCapture::last().pageCount();
        ReportCapture::end();
    }
    return pages;
}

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
    const int pages = timePress(f, w, "xpButton1Click");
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
    struct Kind {
        const char* name;
        Tfrmcetakmahasiswa::List list;
        const char* handler;
        const char* qualifies;   // the students of a cohort that the list holds
    };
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
        if (!q.exec(QStringLiteral("select substr(s.NIM,3,2) yy, sum(case when %1 then 1 else 0 end) c, count(*) n "
                                   "from mahasiswa s where s.NIM like '32%' group by yy order by c desc, n desc limit 1")
                        .arg(QLatin1String(k.qualifies)))
            || !q.next())
            fail(QStringLiteral("%1: no intake").arg(QLatin1String(k.name)));
        const QString yy = q.value(0).toString(), year = QStringLiteral("20") + yy;
        const bool employee = k.list == Tfrmcetakmahasiswa::ActiveEmployee;
        auto prepare = [&] {
            w->edjurusan->setCurrentIndex(w->edjurusan->findText(QStringLiteral("Manajemen Informatika")));
            w->edtahun->setText(year);
            w->ckreguler->setChecked(!employee);
        };
        const QString bare =
            employee ? QStringLiteral("select f.NIM, max(s.Nm_mhs), max(s.Jenis_kelamin) from frs f left join mahasiswa s "
                                      "on s.NIM=f.NIM where f.Status_kelas='Karyawan' and f.NIM is not null "
                                      "group by f.NIM order by f.NIM")
                     : (k.list == Tfrmcetakmahasiswa::DropOut
                            ? QStringLiteral("select s.NIM, s.Nm_mhs from mahasiswa s where (s.Status is null or "
                                             "s.Status not in ('Aktif','Lulus')) and s.NIM like :p order by s.NIM")
                            : QStringLiteral("select s.NIM, s.Nm_mhs, s.Jenis_kelamin from mahasiswa s where %1 "
                                             "and s.NIM like :p order by s.NIM")
                                  .arg(QLatin1String(k.qualifies)));
        const QVariantMap params{{QStringLiteral("p"), QStringLiteral("32") + yy + QLatin1Char('%')}};

        // The fill: the working table emptied and filled by the window.
        Figure fill{QStringLiteral("%1: fill").arg(QLatin1String(k.name)), {}, {}, {}};
        for (int i = 0; i < g_repeat; ++i) {
            prepare();
            QElapsedTimer t;
            t.start();
            w->CollectList(k.list);
            fill.ms << nowMs(t);
        }
        DM->Qtempmahasiswa->setSql({QStringLiteral("select * from tempmahasiswa")});
        DM->Qtempmahasiswa->open();
        const int listed = DM->Qtempmahasiswa->recordCount();
        const int rows = timeBare(fill, bare, employee ? QVariantMap() : params);
        if (rows != listed)
            fail(QStringLiteral("%1: %2 rows listed, %3 selected bare").arg(fill.name).arg(listed).arg(rows));
        fill.note = QStringLiteral("%1 students%2").arg(rows).arg(employee ? QString() : QStringLiteral(", intake ") + year);
        print(fill);
        g_figures << fill;
        if (median(fill.ms) >= 1000)
            std::printf("%-44s %s\n", "", "OVER 1 s");

        // The whole press: fill, then the list laid out (not held to the bare read).
        Figure press{QStringLiteral("%1: press").arg(QLatin1String(k.name)), {}, {}, {}, false};
        const int pages = timePress(press, w, k.handler, prepare);
        press.note = QStringLiteral("fill and layout, %1 page(s)").arg(pages);
        print(press);
        g_figures << press;
    }
    closeWindow(w);
}

} // namespace lists_bench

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
                         "course-search, khs, lists (for profiling one of them).", "list"});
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

    // 5. Lists: the attendance list of the largest class, an exam card, every student list.
    if (wanted("lists")) {
        lists_bench::benchAttendance();
        lists_bench::benchExamCard();
        lists_bench::benchStudentLists();
        memory("5 (lists)");
    }

    delete DM;
    DM = nullptr;
    return 0;
}
