// Log-in to the main window with the persons' own server accounts, beside the
// bare SQL of the same connection, on a generated college (README.md).
//
//   QT_QPA_PLATFORM=offscreen build/bench/akademik-bench-login --socket /path/mysqld.sock
//       --host 127.0.0.1 --port 34399 --database akd_bench_l [--repeat 15]
//   (one command line)
//
// The server's administrator (the socket) makes the roles, the procedures and
// two accounts; the log-in then goes through the main window as a person.
#include "Accounts.h"
#include "Config.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "IniFile.h"
#include "MyUnit.h"
#include "Session.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <pwd.h>
#include <unistd.h>

namespace {

// Prints the text after the program's name on standard error and ends the process with status 1,
// so a failed setup or log-in never prints figures.
[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "akademik-bench-login: %s\n", qPrintable(text));
    std::exit(1);
}

// Takes the vector by value so sorting leaves the caller's list alone. With an even count it
// returns the upper middle value (4 runs give index 2), and with no runs it returns 0.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Times each call of f on its own. The nanoseconds are turned into milliseconds (2,500,000 ns
// gives 2.5), and the median of the runs is returned.
double timed(int repeat, const std::function<void()>& f)
{
    QVector<double> runs;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        runs << t.nsecsElapsed() / 1e6;
    }
    return median(runs);
}

}   // namespace

int main(int argc, char** argv)
{
    // Clears LC_ALL so that it cannot override LC_TIME. Both are set before QApplication is built.
    qputenv("LC_ALL", "");
    qputenv("LC_TIME", "id_ID.UTF-8");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({"socket", "The server administrator's socket.", "path"});
    p.addOption({"host", "The server's address for the persons.", "host", "127.0.0.1"});
    p.addOption({"port", "The server's port.", "port", "3306"});
    p.addOption({"database", "The generated college.", "name"});
    p.addOption({"repeat", "Runs per figure (the median is shown).", "n", "15"});
    p.process(app);
    const QString database = p.value("database");
    // A value that is not a number gives 0, so each figure then runs zero times and reports 0.
    const int repeat = p.value("repeat").toInt();
    if (database.isEmpty() || !p.isSet("socket"))
        fail("--socket and --database are needed");

    // The administrator's connection goes over the Unix socket as the operating-system user
    // running the bench (the effective user's name), with no password set.
    QSqlDatabase admin = QSqlDatabase::addDatabase("QMYSQL", "bench_admin");
    admin.setHostName("localhost");
    admin.setConnectOptions("UNIX_SOCKET=" + p.value("socket"));
    admin.setUserName(QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
    admin.setDatabaseName(database);
    if (!admin.open())
        fail(admin.lastError().text());
    // The student with the highest NIM becomes the Client account. An empty table gives an empty
    // name.
    const QString nim = [&] {
        QSqlQuery q(admin);
        q.exec("SELECT MAX(NIM) FROM mahasiswa");
        return q.next() ? q.value(0).toString() : QString();
    }();
    // The Accounts calls report a failure by throwing DataError, whose message and detail are
    // printed before exiting.
    try {
        Accounts::enable(admin);
        Accounts::saveAccount(admin, "bench_admin", "Bench-01", "Admin", false);
        Accounts::saveAccount(admin, nim, "Bench-02", "Client", false);
    } catch (const DataError& e) {
        fail(e.message() + " " + e.detail());
    }

    QTemporaryDir config;
    // Points XDG_CONFIG_HOME at a temporary folder that lasts until main returns. The ini file
    // below is written under it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QDir().mkpath(ConfigFolder());
    {
        // Kept in its own block so that the IniFile object is destroyed before the main window is
        // built.
        IniFile ini(AkademikIniPath(), true);
        ini.writeString("KoneksiBD", "NamaHost", p.value("host"));
        ini.writeString("KoneksiBD", "Port", p.value("port"));
        ini.writeString("KoneksiBD", "NamaDatabase", database);
    }
    DM = new TDM;
    auto* menu = new Tfrmmenu;
    DialogDriver d;
    // Returns a closure for timed. Each run first logs off when a session is open, then fills the
    // user and password fields and calls DoLogin. A failed log-in ends the program with the
    // messages that the DialogDriver collected.
    auto logIn = [&](const QString& name, const QString& password) {
        return [=, &d]() {
            if (menu->loggedIn())
                menu->LogOFF1Click();
            menu->eduser->setText(name);
            menu->edpassword->setText(password);
            menu->DoLogin();
            if (!menu->loggedIn())
                fail("the log-in of " + name + " failed: " + d.messages().join(" | "));
        };
    };
    // The bare SQL of the same: connect as the person, switch the role on, enter the database, read its version.
    const QString host = p.value("host");
    const int port = p.value("port").toInt();
    // Each run makes a fresh connection named bench_bare with the lower-cased name. It switches on
    // the first applicable role, enters the database and reads its schema version. The inner block
    // destroys c and q before removeDatabase, so no handle on the connection is still in use.
    auto bare = [&](const QString& name, const QString& password, const QString& db) {
        return [=]() {
            {
                QSqlDatabase c = QSqlDatabase::addDatabase("QMYSQL", "bench_bare");
                c.setHostName(host);
                c.setPort(port);
                c.setUserName(name.toLower());
                c.setPassword(password);
                if (!c.open())
                    fail(c.lastError().text());
                QSqlQuery q(c);
                q.exec("SELECT ROLE_NAME FROM information_schema.APPLICABLE_ROLES");
                q.next();
                q.exec("SET ROLE " + q.value(0).toString());
                q.exec("USE `" + db + "`");
                q.exec("SELECT MAX(Versi) FROM versi_skema");
                q.next();
                c.close();
            }
            QSqlDatabase::removeDatabase("bench_bare");
        };
    };
    // The Admin figures use the generated database. The Client's bare run enters
    // Accounts::clientDatabase(database) instead.
    const double adminLogin = timed(repeat, logIn("bench_admin", "Bench-01"));
    const double adminBare = timed(repeat, bare("bench_admin", "Bench-01", database));
    const double clientLogin = timed(repeat, logIn(nim, "Bench-02"));
    const double clientBare = timed(repeat, bare(nim, "Bench-02", Accounts::clientDatabase(database)));
    std::printf("log-in to the main window, own server account (ms, median of %d)\n", repeat);
    std::printf("  Admin   %8.1f   bare SQL %6.1f\n", adminLogin, adminBare);
    std::printf("  Client  %8.1f   bare SQL %6.1f  (the student's own database: two connects)\n", clientLogin,
                clientBare);
    // Logs off first, then deletes the window and afterwards DM.
    menu->LogOFF1Click();
    delete menu;
    delete DM;
    return 0;
}
