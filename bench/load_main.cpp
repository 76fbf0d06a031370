// akademik-load: many workstations at once against one server or a cluster.
//
// The coordinator starts N workstation processes (this program again, with
// --worker), each of which drives the program's own windows headless for a
// bounded time, doing the academic office's mix: open a window, search
// students, save and revise study plans, enter grades, print study result
// cards. Each workstation writes what it did and what the program confirmed
// to a file; the coordinator then checks the database against it:
//   - every confirmed save is there exactly once (plans with their rows,
//     grades);
//   - every print counter grew by the prints made;
//   - no plan or grade row without its student;
// and prints throughput and p50/p95/p99 per operation, and each
// workstation's memory at its start and end. Loopback servers only; every
// loop is bounded in count and in time.
#include "Config.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "ReportCapture.h"
#include "Session.h"
#include "U_DM.h"
#include "U_menu.h"
#include "U_menukhs.h"
#include "U_dosen.h"
#include "U_mahasiswa.h"
#include "U_FRS.h"
#include "U_inputdatanilai.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Caps the operations per workstation, whatever --seconds allows, so that a very short think time
// still ends.
constexpr int MaxOperations = 100000;   // per workstation, whatever the time
constexpr int MaxWorkstations = 200;
const char* const LoadYear = "2040";   // plans of the run: years from 2040 on, which no college has
// Set only in the coordinator; workers get the password through their akademik.ini.
QString g_password;   // of --password or --password-file

// Exits at once with code 1 and no cleanup; in a worker, the coordinator counts that exit as a
// failed workstation.
[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "akademik-load: %s\n", qPrintable(why));
    std::exit(1);
}

// Drops messages that mention propagateSizeHints and prints all others formatted to standard
// error.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}

// Reads the line "VmRSS:   12345 kB", which gives 12345 in kilobytes. The function returns 0 when
// the line or file is missing.
qint64 rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

bool loopbackOnly(const QString& hosts)
{
    for (const QString& e : hosts.split(',', Qt::SkipEmptyParts)) {
        const QString h =
            e.trimmed().startsWith('[') ? e.trimmed().mid(1).section(']', 0, 0) : e.trimmed().section(':', 0, 0);
        if (h != QLatin1String("127.0.0.1") && h != QLatin1String("localhost") && h != QLatin1String("::1"))
            return false;
    }
    return true;
}

// Opens the connection the checks use, to the first listed server only, taking the port from the
// entry or from --port.
QSqlDatabase openChecking(const QCommandLineParser& p)
{
    // The first server of the list.
    const QString first = p.value("hosts").split(',').first().trimmed();
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("load_check"));
    d.setHostName(first.section(':', 0, 0));
    d.setPort(first.contains(':') ? first.section(':', 1).toInt() : p.value("port").toInt());
    d.setUserName(p.value("user"));
    d.setPassword(g_password);
    d.setDatabaseName(p.value("database"));
    if (!d.open())
        fail(d.lastError().text());
    // On a cluster: reads wait until the node has applied what was committed.
    QSqlQuery(d).exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    return d;
}

// Binds the values positionally and returns the first column of the first row. A failed query or
// an empty result ends the program with the SQL attached.
QVariant scalar(QSqlDatabase d, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(d);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        fail(q.lastError().text() + "\n" + sql);
    return q.value(0);
}

// ------------------------------------------------------------ one workstation

class Workstation {
public:
    // The seed is derived from the index, so each workstation repeats the same operation mix
    // across runs.
    Workstation(int index, int count, QTextStream& out, quint32 seed)
        : m_index(index), m_count(count), m_out(out), m_rnd(seed)
    {}

    void prepare()
    {
        // DM is the program's global data module, created here before the menu and before
        // connecting.
        DM = new TDM;
        m_menu = new Tfrmmenu;
        m_menu->edhak->setText(QStringLiteral("Admin"));
        m_menu->eduser->setText(QStringLiteral("load%1").arg(m_index));
        // The session must exist before ConnectDatabase, which reads the connection from this
        // worker's akademik.ini.
        Session::current().begin(Session::Mode::Shared, QStringLiteral("load%1").arg(m_index), QStringLiteral("Admin"));
        DM->ConnectDatabase();
        // This workstation's own students (active, of the two regular
        // programmes): no two workstations save for the same student.
        QSqlQuery q(DM->Baseakademik->db());
        q.prepare(
            QStringLiteral("select NIM from mahasiswa where Status = 'Aktif' and (NIM like '32%' or NIM like '11%') "
                           "and length(NIM) = 8 order by NIM"));
        q.exec();
        int i = 0;
        // Deals the students round robin. With 3 workstations, workstation 0 gets positions 0, 3,
        // 6 and so on. Every worker sees the same NIM order, so the sets do not overlap.
        while (q.next())
            if (i++ % m_count == m_index)
                m_students << q.value(0).toString();
        if (m_students.isEmpty())
            fail(QStringLiteral("no active students for workstation %1").arg(m_index));
        // Cards to print: a semester of one of its students that has grades.
        q.prepare(QStringLiteral("select NIM, Semester, left(Thn_akademik, 4) from penilaian where NIM = ? "
                                 "and Semester <> '' group by NIM, Semester, Thn_akademik limit 3"));
        // Only the first 40 students are looked at, with up to 3 semesters each, so there are at
        // most 120 cards. The query is prepared once and rebound per student.
        for (int k = 0; k < qMin(40, m_students.size()); ++k) {
            q.addBindValue(m_students[k]);
            q.exec();
            while (q.next())
                m_cards.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        }
        // Reads the LD courses that prepareDatabase created for this run.
        q.prepare(QStringLiteral("select Kd_matakuliah from mata_kuliah where Kd_matakuliah like 'LD%' order by 1"));
        q.exec();
        while (q.next())
            m_loadCourses << q.value(0).toString();
        // Reports are captured from here on instead of shown; printCard calls this again after
        // each card to discard the captured one.
        ReportCapture::begin();
        m_out << "rss-start " << rssKb() << "\n";
    }

    void run(qint64 seconds, int thinkMs)
    {
        QElapsedTimer clock;
        clock.start();
        // The loop ends at whichever comes first, MaxOperations or the time limit.
        for (int n = 0; n < MaxOperations && clock.elapsed() < seconds * 1000; ++n) {
            // The mix is 10 % window opens, 25 % searches, 20 % new plans, 10 % plan revisions, 20
            // % grades and 15 % card prints.
            const int pick = m_rnd.bounded(100);
            if (pick < 10)
                openWindow();
            else if (pick < 35)
                searchStudents();
            else if (pick < 55)
                savePlan();
            else if (pick < 65)
                revisePlan();
            else if (pick < 85)
                enterGrade();
            else
                printCard();
            // The rss-warm sample comes after the first 21 operations, once the windows' first-use
            // costs are paid.
            if (n == 20)
                m_out << "rss-warm " << rssKb() << "\n";
            // The pause is uniform between half and one and a half times thinkMs, with a mean of
            // thinkMs; 1000 gives 500 to 1500 ms. qWait keeps processing events meanwhile.
            QTest::qWait(thinkMs / 2 + int(m_rnd.bounded(thinkMs + 1)));
        }
        m_out << "rss-end " << rssKb() << "\n";
        m_out.flush();
    }

private:
    // Times construction plus the window's first exposure. A window that is never exposed ends the
    // worker.
    template <class W> std::unique_ptr<W> open(const char* name)
    {
        QElapsedTimer t;
        t.start();
        auto w = std::make_unique<W>();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            fail(QStringLiteral("%1 did not show").arg(QLatin1String(name)));
        timed(QStringLiteral("open ") + QLatin1String(name), t);
        return w;
    }
    void timed(const QString& op, QElapsedTimer& t)
    {
        // Spaces become underscores so that the coordinator can split each line on spaces; it
        // turns them back into spaces.
        m_out << "op " << QString(op).replace(' ', '_') << ' ' << QString::number(t.nsecsElapsed() / 1e6, 'f', 2)
              << "\n";
    }
    QString student() { return m_students[m_rnd.bounded(m_students.size())]; }
    // Only NIMs starting with 32 or 11 are selected in prepare(), so everything not 32 is Teknik
    // Informatika.
    static QString programmeOf(const QString& nim)
    {
        return nim.startsWith(QLatin1String("32")) ? QStringLiteral("Manajemen Informatika")
                                                   : QStringLiteral("Teknik Informatika");
    }
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // window's handler as a user's pick would. Missing text selects index -1.
    static void pick(QComboBox* cb, const QString& text)
    {
        const int i = cb->findText(text);
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    // Ticks the first `n` courses of the list; how many it ticked.
    static int tickFirst(QListWidget* l, int n)
    {
        int ticked = 0;
        for (int i = 0; i < l->count() && ticked < n; ++i, ++ticked)
            l->item(i)->setCheckState(Qt::Checked);
        return ticked;
    }

    void openWindow()
    {
        auto w = open<Tfrmdosen>("lecturer window");
        w->close();
    }

    void searchStudents()
    {
        auto w = open<Tfrmmahasiswa>("student window");
        DialogDriver d;
        static const QStringList names = {"ANI", "BUDI", "SRI", "PUTRA", "DEWI", "AGUS", "RINA", "EKO"};
        QElapsedTimer t;
        t.start();
        // The timed step covers only ticking and typing; any search runs inside these calls
        // through the window's own handlers.
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText(names[m_rnd.bounded(names.size())]);
        timed(QStringLiteral("search students"), t);
        w->close();
    }

    // A new plan of 4 courses for one of this workstation's students, under a
    // year of the run.
    void savePlan()
    {
        auto w = open<TfrmFRS>("plan window");
        // Cycles through the students, moving the year by one on each full pass. With 50 students,
        // plans 0–49 use 2040 and plans 50–99 use 2041, so no student and year pair repeats.
        const QString nim = m_students[m_nextPlan % m_students.size()];
        const QString year = QString::number(QString::fromLatin1(LoadYear).toInt() + m_nextPlan / m_students.size());
        ++m_nextPlan;
        DialogDriver d;
        QElapsedTimer t;
        t.start();
        pick(w->cbjurusan, programmeOf(nim));
        w->edth1->setText(year);
        pick(w->cbsemester, QStringLiteral("Ganjil"));
        pick(w->cbberjalan, QStringLiteral("1"));
        // The field takes the NIM without its first two characters.
        w->ednim->setText(nim.mid(2));
        const int rows = tickFirst(w->list1, 4);
        QElapsedTimer s;
        s.start();
        QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click");
        // A save counts as confirmed only if no message appeared and at least one course was
        // ticked. "plan save" times just the click; "plan entry" times the whole form.
        if (d.messages().isEmpty() && rows > 0) {
            timed(QStringLiteral("plan save"), s);
            m_out << "plan " << nim << ' ' << year << ' ' << rows << "\n";
            m_plans.append({nim, year});
        } else {
            m_out << "refused plan " << nim << ' ' << year << ' ' << d.messages().join('/').left(120) << "\n";
        }
        timed(QStringLiteral("plan entry"), t);
        w->close();
    }

    // A plan saved earlier, loaded through the edit panel and saved again
    // with 3 courses.
    void revisePlan()
    {
        // Until a plan exists, a revision turns into a new plan.
        if (m_plans.isEmpty())
            return savePlan();
        const auto [nim, year] = m_plans[m_rnd.bounded(m_plans.size())];
        auto w = open<TfrmFRS>("plan window");
        DialogDriver d;
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(w.get(), "xpBitBtn2Click");
        w->ednim2->setText(nim);
        w->edtahun1->setText(year);
        w->ckganjil->setChecked(true);
        (nim.startsWith(QLatin1String("32")) ? w->ckmanajemen : w->ckteknik)->setChecked(true);
        pick(w->cbsem, QStringLiteral("1"));
        QMetaObject::invokeMethod(w.get(), "xpBitBtn7Click");
        const int rows = tickFirst(w->list1, 3);
        QElapsedTimer s;
        s.start();
        QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click");
        if (d.messages().isEmpty() && rows > 0) {
            timed(QStringLiteral("plan revision save"), s);
            // Same line format as a new plan. The coordinator keeps the last row count per student
            // and year, so 3 replaces 4.
            m_out << "plan " << nim << ' ' << year << ' ' << rows << "\n";
        } else {
            m_out << "refused revision " << nim << ' ' << year << ' ' << d.messages().join('/').left(120) << "\n";
        }
        timed(QStringLiteral("plan revision"), t);
        w->close();
    }

    // A grade of one of the run's courses, through the single grade entry.
    void enterGrade()
    {
        if (m_loadCourses.isEmpty())
            return;
        // The run's courses end in M (Manajemen Informatika) or T (Teknik Informatika).
        const int perProgramme = m_loadCourses.size() / 2;
        // Each student and course pair is used once. With 80 LD courses, 40 belong to each
        // programme, so at most students × 40 grades are entered.
        if (m_nextGrade >= m_students.size() * perProgramme)
            return;   // every pair used
        const QString nim = m_students[m_nextGrade % m_students.size()];
        const QString suffix = nim.startsWith(QLatin1String("32")) ? QStringLiteral("M") : QStringLiteral("T");
        const QStringList own = m_loadCourses.filter(QRegularExpression(suffix + QLatin1Char('$')));
        // The first pass over the students uses their programme's first course and the next pass
        // the second. qMax avoids a modulo by zero when no course matches.
        const QString code = own.value((m_nextGrade / m_students.size()) % qMax(1, int(own.size())));
        ++m_nextGrade;
        auto w = open<Tfrminputdatanilai>("grade entry window");
        DialogDriver d;
        QElapsedTimer t;
        t.start();
        w->edth1->setText(QStringLiteral("2040"));
        // Entries in the combo begin with "<NIM> | ", so the match is on that prefix.
        const int i = w->cbnim->findText(nim + QStringLiteral(" | "), Qt::MatchStartsWith);
        w->cbnim->setCurrentIndex(i);
        QMetaObject::invokeMethod(w.get(), "cbnimClick");
        const int c = w->cbmatakuliah->findText(code + QStringLiteral(" | "), Qt::MatchStartsWith);
        w->cbmatakuliah->setCurrentIndex(c);
        w->ednilai->setText(QStringLiteral("B"));
        QMetaObject::invokeMethod(w.get(), "BitBtn1Click");
        // A grade counts as saved only when the single message is exactly this confirmation; any
        // other or extra message is logged as refused.
        if (d.messages() == QStringList{QStringLiteral("Data Sudah Di Simpan")}) {
            timed(QStringLiteral("grade save"), t);
            m_out << "grade " << nim << ' ' << code << "\n";
        } else {
            m_out << "refused grade " << nim << ' ' << code << ' ' << d.messages().join('/').left(120) << "\n";
        }
        w->close();
    }

    // A study result card: counted, laid out (captured, not shown).
    void printCard()
    {
        if (m_cards.isEmpty())
            return;
        const Card& c = m_cards[m_rnd.bounded(m_cards.size())];
        auto w = open<Tfrmmenukhs>("study result card window");
        DialogDriver d;
        QElapsedTimer t;
        t.start();
        w->ednim->setText(c.nim);
        w->cbsemester2->setEditText(c.semester);
        w->edtahun1->setText(c.year);
        QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click");
        bool counted = false;
        // The print is confirmed by any message containing that text.
        for (const QString& m : d.messages())
            counted = counted || m.contains(QLatin1String("Sudah Meminta KHS ke"));
        if (counted) {
            timed(QStringLiteral("card print"), t);
            m_out << "print " << c.nim << ' ' << c.semester << "\n";
        } else {
            m_out << "refused print " << c.nim << ' ' << c.semester << ' ' << d.messages().join('/').left(120) << "\n";
        }
        ReportCapture::begin();   // forgets the document
        w->close();
    }

    struct Card {
        QString nim, semester, year;
    };
    int m_index, m_count;
    QTextStream& m_out;
    QRandomGenerator m_rnd;
    Tfrmmenu* m_menu = nullptr;
    QStringList m_students, m_loadCourses;
    QVector<Card> m_cards;
    // Student and year pairs of the confirmed new plans, from which revisePlan picks.
    QVector<std::pair<QString, QString>> m_plans;
    // Monotonic counters that make the plan and grade pairs unique within this workstation.
    int m_nextPlan = 0, m_nextGrade = 0;
};

int runWorker(const QCommandLineParser& p)
{
    // Output lines of the form "op", "plan", "grade", "print", "refused" and "rss-*" are parsed by
    // runCoordinator.
    QFile f(p.value("out"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(f.fileName()));
    QTextStream out(&f);
    const int index = p.value("worker").toInt();
    Workstation w(index, p.value("workstations").toInt(), out, 1000u + quint32(index));
    w.prepare();
    // Flushes so that rss-start is on disk even if run() ends the process.
    out.flush();
    w.run(p.value("seconds").toLongLong(), p.value("think").toInt());
    return 0;
}

// ------------------------------------------------------------ the coordinator

void prepareDatabase(QSqlDatabase d)
{
    // The run's courses (for grades no student has), and print counters from zero.
    QSqlQuery q(d);
    // Removes what earlier runs left: LD grades and courses, plans from 2040 on (a string
    // comparison), and every print counter, so that the counters afterwards hold only this run's
    // prints. The first failing statement ends the program.
    if (!q.exec(QStringLiteral("delete from penilaian where Kd_matakuliah like 'LD%'"))
        || !q.exec(QStringLiteral("delete from mata_kuliah where Kd_matakuliah like 'LD%'"))
        || !q.exec(QStringLiteral("delete from frs where Thn_akademik >= '2040'"))
        || !q.exec(QStringLiteral("delete from tbl_jmlcetakkhs")))
        fail(q.lastError().text());
    QStringList rows;
    // Builds 80 courses, LD001M, LD001T up to LD040T. The code is padded to three digits, so 7
    // gives "007", and the suffix follows the programme, as enterGrade expects.
    for (int i = 1; i <= 40; ++i)
        for (const char* programme : {"Manajemen Informatika", "Teknik Informatika"})
            rows << QStringLiteral("('LD%1%2', 'Mata Kuliah Uji %1', 2, 'X', '', '', '%3')")
                        .arg(i, 3, 10, QLatin1Char('0'))
                        .arg(QLatin1String(programme).startsWith('M') ? "M" : "T")
                        .arg(QLatin1String(programme));
    if (!q.exec(
            QStringLiteral(
                "insert into mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Status, Jurusan) values ")
            + rows.join(',')))
        fail(q.lastError().text());
}

double percentile(QVector<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int i = qBound(0, int(std::ceil(p * v.size())) - 1, int(v.size()) - 1);
    return v[i];
}

int runCoordinator(QCoreApplication& app, const QCommandLineParser& p)
{
    const int n = p.value("workstations").toInt();
    const qint64 seconds = p.value("seconds").toLongLong();
    if (n < 1 || n > MaxWorkstations)
        fail(QStringLiteral("--workstations must be 1 to %1").arg(MaxWorkstations));
    if (seconds < 1 || seconds > 3600)
        fail(QStringLiteral("--seconds must be 1 to 3600"));
    if (!loopbackOnly(p.value("hosts")))
        fail(QStringLiteral("--hosts: loopback servers only (127.0.0.1, localhost, ::1)"));

    QSqlDatabase check = openChecking(p);
    prepareDatabase(check);
    // Orphans already present are counted so that the invariant compares the change, not the
    // absolute number.
    const qint64 orphansBefore =
        scalar(check,
               QStringLiteral(
                   "select (select count(*) from frs f left join mahasiswa m on m.NIM = f.NIM where m.NIM is null)"
                   " + (select count(*) from penilaian g left join mahasiswa m on m.NIM = g.NIM where m.NIM is null)"))
            .toLongLong();

    QTemporaryDir work;
    // The student window reads its photograph folder from DirPhoto.txt beside the program.
    const QString dirPhoto = ExeFolder() + QStringLiteral("DirPhoto.txt");
    // The file is created only when absent and removed afterwards only if created here.
    const bool madeDirPhoto = !QFile::exists(dirPhoto);
    if (madeDirPhoto) {
        QDir().mkpath(work.path() + "/photos");
        QFile f(dirPhoto);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text))
            f.write(work.path().toUtf8() + "/photos\n");
    }

    std::printf("akademik-load: %d workstation(s) for %lld s against %s (database %s), think time %s ms\n", n, seconds,
                qPrintable(p.value("hosts")), qPrintable(p.value("database")), qPrintable(p.value("think")));
    std::fflush(stdout);
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < n; ++i) {
        // Each worker gets its own XDG_CONFIG_HOME holding an akademik.ini with the connection, so
        // the program's own configuration reading picks it up.
        const QString config = work.path() + QStringLiteral("/ws%1").arg(i);
        QDir().mkpath(config + "/akademik");
        QFile ini(config + "/akademik/akademik.ini");
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
            fail(ini.fileName());
        // NamaHost receives the whole --hosts list as given.
        ini.write(QStringLiteral("[KoneksiBD]\nNamaHost=%1\nNamaUser=%2\nPassword=%3\nPort=%4\nNamaDatabase=%5\n")
                      .arg(p.value("hosts"), p.value("user"), g_password, p.value("port"), p.value("database"))
                      .toUtf8());
        ini.close();
        auto proc = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        proc->setProcessEnvironment(env);
        proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each worker is this same program with --worker, and writes its results into its own
        // config folder.
        proc->start(app.applicationFilePath(),
                    {"--worker", QString::number(i), "--workstations", QString::number(n), "--seconds",
                     QString::number(seconds), "--think", p.value("think"), "--out", config + "/result.txt"});
        procs.push_back(std::move(proc));
    }
    QElapsedTimer wall;
    wall.start();
    int failedWorkers = 0;
    for (auto& proc : procs) {
        // The run's time, the workstations' start and a margin; then it is ended.
        const qint64 left = qMax<qint64>(1000, (seconds + 300) * 1000 - wall.elapsed());
        if (!proc->waitForFinished(int(left))) {
            proc->kill();
            proc->waitForFinished(5000);
        }
        // A killed worker ends with a crash exit and is counted as failed, as is a nonzero exit
        // code.
        if (proc->exitStatus() != QProcess::NormalExit || proc->exitCode() != 0)
            ++failedWorkers;
    }
    const double wallS = wall.elapsed() / 1000.0;
    if (madeDirPhoto)
        QFile::remove(dirPhoto);

    // Gather.
    std::map<QString, QVector<double>> ops;
    QHash<QString, int> plans;   // "nim year" -> rows of the last confirmed save
    QStringList grades;
    QHash<QString, int> prints;   // "nim semester" -> prints
    QVector<qint64> rssStart, rssWarm, rssEnd;
    QHash<QString, int> refused;
    for (int i = 0; i < n; ++i) {
        QFile f(work.path() + QStringLiteral("/ws%1/result.txt").arg(i));
        // A worker that left no result file contributes nothing.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList w = in.readLine().split(' ');
            // Dispatches on the first word. For "refused" lines, words 4 on are the messages, so
            // the key is the kind plus messages, such as "grade: ...". Plan keys keep the last row
            // count seen.
            if (w.value(0) == "op")
                ops[w.value(1).replace('_', ' ')] << w.value(2).toDouble();
            else if (w.value(0) == "plan")
                plans[w.value(1) + ' ' + w.value(2)] = w.value(3).toInt();
            else if (w.value(0) == "grade")
                grades << w.value(1) + ' ' + w.value(2);
            else if (w.value(0) == "print")
                ++prints[w.value(1) + ' ' + w.value(2)];
            else if (w.value(0) == "refused")
                ++refused[w.value(1) + ": " + w.mid(4).join(' ')];
            else if (w.value(0) == "rss-start")
                rssStart << w.value(1).toLongLong();
            else if (w.value(0) == "rss-warm")
                rssWarm << w.value(1).toLongLong();
            else if (w.value(0) == "rss-end")
                rssEnd << w.value(1).toLongLong();
        }
    }

    qint64 total = 0;
    for (const auto& [name, v] : ops)
        total += v.size();
    std::printf("\n%d workstation(s) ran %.0f s (wall); %d did not end normally\n", n, wallS, failedWorkers);
    std::printf("%-34s %8s %8s %9s %9s %9s\n", "operation", "count", "per s", "p50 ms", "p95 ms", "p99 ms");
    // The rate per second divides by --seconds, not by the measured wall time.
    for (const auto& [name, v] : ops)
        std::printf("%-34s %8d %8.1f %9.1f %9.1f %9.1f\n", qPrintable(name), int(v.size()), v.size() / double(seconds),
                    percentile(v, 0.5), percentile(v, 0.95), percentile(v, 0.99));
    std::printf("%-34s %8lld %8.1f\n", "all timed steps", total, total / double(seconds));
    for (auto it = refused.begin(); it != refused.end(); ++it)
        std::printf("not confirmed: %s (%d)\n", qPrintable(it.key()), it.value());
    // Returns the upper median, s[size/2], and the largest value, converted from kB to MB.
    auto mb = [](const QVector<qint64>& v) {
        if (v.isEmpty())
            return QStringLiteral("-");
        QVector<qint64> s = v;
        std::sort(s.begin(), s.end());
        return QStringLiteral("%1 / %2 MB").arg(s[s.size() / 2] / 1024.0, 0, 'f', 1).arg(s.last() / 1024.0, 0, 'f', 1);
    };
    std::printf("memory per workstation (median / largest): start %s, after 20 operations %s, end %s\n",
                qPrintable(mb(rssStart)), qPrintable(mb(rssWarm)), qPrintable(mb(rssEnd)));

    // Invariants.
    int broken = 0;
    auto report = [&](bool ok, const QString& what) {
        std::printf("%s %s\n", ok ? "ok    " : "BROKEN", qPrintable(what));
        broken += ok ? 0 : 1;
    };
    int badPlans = 0;
    for (auto it = plans.begin(); it != plans.end(); ++it) {
        QSqlQuery q(check);
        q.prepare(QStringLiteral(
            "select count(*), count(distinct Kd_matakuliah) from frs where NIM = ? and Thn_akademik = ?"));
        q.addBindValue(it.key().section(' ', 0, 0));
        // A year such as "2040" is stored as "2040/2041". Both the row count and the distinct
        // course count must equal the confirmed rows, so a duplicated course is caught.
        q.addBindValue(it.key().section(' ', 1, 1) + '/' + QString::number(it.key().section(' ', 1, 1).toInt() + 1));
        if (!q.exec() || !q.next() || q.value(0).toInt() != it.value() || q.value(1).toInt() != it.value())
            ++badPlans;
    }
    report(badPlans == 0,
           QStringLiteral("every confirmed plan is stored once with its rows (%1 plans, %2 not)")
               .arg(plans.size())
               .arg(badPlans));
    int badGrades = 0;
    // Each confirmed grade must exist exactly once. The total of LD grades must equal the
    // confirmed count, so no unconfirmed grade got in.
    for (const QString& g : grades)
        if (scalar(check, QStringLiteral("select count(*) from penilaian where NIM = ? and Kd_matakuliah = ?"),
                   {g.section(' ', 0, 0), g.section(' ', 1, 1)})
                .toInt()
            != 1)
            ++badGrades;
    report(badGrades == 0
               && grades.size()
                   == scalar(check, "select count(*) from penilaian where Kd_matakuliah like 'LD%'").toInt(),
           QStringLiteral("every confirmed grade is stored once, and no other (%1 grades, %2 not)")
               .arg(grades.size())
               .arg(badGrades));
    int badCounters = 0, printsMade = 0;
    for (auto it = prints.begin(); it != prints.end(); ++it) {
        printsMade += it.value();
        // The counters were emptied in prepareDatabase, so each student and semester sum must
        // equal the prints made, as must the grand total.
        if (scalar(check,
                   QStringLiteral(
                       "select coalesce(sum(Jumlah_cetak), 0) from tbl_jmlcetakkhs where NIM = ? and Semester = ?"),
                   {it.key().section(' ', 0, 0), it.key().section(' ', 1, 1)})
                .toInt()
            != it.value())
            ++badCounters;
    }
    report(badCounters == 0
               && printsMade == scalar(check, "select coalesce(sum(Jumlah_cetak), 0) from tbl_jmlcetakkhs").toInt(),
           QStringLiteral("print counters equal the prints made (%1 prints, %2 counters off)")
               .arg(printsMade)
               .arg(badCounters));
    const qint64 orphansAfter =
        scalar(check,
               QStringLiteral(
                   "select (select count(*) from frs f left join mahasiswa m on m.NIM = f.NIM where m.NIM is null)"
                   " + (select count(*) from penilaian g left join mahasiswa m on m.NIM = g.NIM where m.NIM is null)"))
            .toLongLong();
    report(orphansAfter == orphansBefore,
           QStringLiteral("no plan or grade row without its student (%1 before, %2 after)")
               .arg(orphansBefore)
               .arg(orphansAfter));
    // Returns 3 for a broken invariant or a failed worker, distinct from the 1 that fail()
    // returns.
    return broken == 0 && failedWorkers == 0 ? 0 : 3;
}

}   // namespace

int main(int argc, char** argv)
{
    // Installed before QApplication so that messages during startup are filtered too.
    qInstallMessageHandler(quietHandler);
    // Offscreen is the default unless the caller chose a platform; the workers get it explicitly
    // from the coordinator.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Many workstations at once against a server or a cluster on loopback."));
    p.addHelpOption();
    p.addOption({"hosts", "Servers, as NamaHost takes them (loopback only).", "list", "127.0.0.1"});
    p.addOption({"port", "Port of servers listed without one.", "port", "3306"});
    p.addOption({"user", "Database user.", "user", "root"});
    p.addOption({"password", "Database password.", "password", ""});
    p.addOption({"password-file", "Reads the password from the file's first line.", "file"});
    p.addOption({"database", "Database holding a generated college.", "name", "akd_bench_l"});
    p.addOption({"workstations", "Workstations (processes).", "n", "10"});
    p.addOption({"seconds", "How long each workstation works.", "s", "60"});
    p.addOption({"think", "Mean pause between two operations of a workstation, in ms.", "ms", "1000"});
    p.addOption({"worker", "Internal: runs workstation number i.", "i"});
    p.addOption({"out", "Internal: the workstation's result file.", "file"});
    p.process(app);
    // Workers branch off before the password is read: their connection comes from the akademik.ini
    // the coordinator wrote.
    if (p.isSet("worker"))
        return runWorker(p);
    g_password = p.value("password");
    if (p.isSet("password-file")) {
        QFile f(p.value("password-file"));
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(f.fileName()));
        g_password = QString::fromUtf8(f.readLine()).trimmed();
    }
    return runCoordinator(app, p);
}
