/*
 * Runs a private MariaDB server for one test, with its data, temporary files, socket, pid file and
 * error log inside the object's temporary folder. The constructor picks a loopback port. install()
 * builds the data folder with mariadb-install-db. start() launches mariadbd on that folder and
 * port, then polls with root connections until one opens. stop() or kill() ends the process, and
 * the destructor calls stop(). createDatabase() needs a running server: it creates a utf8mb4
 * database, applies the program's schema and runs the caller's statements. So the calls go
 * install, start, then createDatabase.
 */
#include "ThrowawayServer.h"

#include <QDir>

#include <QDebug>
#include <QDir>

#include "Schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on the loopback interface that nothing listens on.
int freePort()
{
    // Binding to port 0 makes the kernel assign a free port, and getsockname reads that port back.
    // The socket is closed before returning, so mariadbd can bind the number later.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// True when a root connection with no password opens on the port. The QSqlDatabase lives in the
// inner block and is gone before removeDatabase, because Qt will not remove a connection while a
// handle to it still exists.
bool answers(int port)
{
    bool ok;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase("QMYSQL", "akd_probe");
        d.setHostName("127.0.0.1");
        d.setPort(port);
        d.setUserName("root");
        ok = d.open();
        d.close();
    }
    QSqlDatabase::removeDatabase("akd_probe");
    return ok;
}

} // namespace

// The port is fixed at construction, so port() already gives the final value before install() or
// start().
ThrowawayServer::ThrowawayServer(QStringList options) : m_options(std::move(options)), m_port(freePort()) {}

ThrowawayServer::~ThrowawayServer()
{
    stop();
}

// A static check that both programs are on PATH, so a test can skip itself when MariaDB is not
// installed.
bool ThrowawayServer::available()
{
    return !QStandardPaths::findExecutable("mariadbd").isEmpty()
        && !QStandardPaths::findExecutable("mariadb-install-db").isEmpty();
}

bool ThrowawayServer::install()
{
    // A folder of its own for temporary files: servers of other tests and
    // users on this machine share /tmp, and their temporary tables' names may meet.
    QDir().mkpath(m_dir.path() + "/tmp");
    QStringList args{"--no-defaults", "--datadir=" + m_dir.path() + "/data", "--tmpdir=" + m_dir.path() + "/tmp",
                     "--auth-root-authentication-method=normal"};
    // mariadbd and its installer refuse to run as root unless --user=root is given.
    if (geteuid() == 0)
        args << "--user=root";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("mariadb-install-db", args);
    // The installer has up to two minutes. A timeout, a crash or a nonzero exit all count as
    // failure, and the warning shows the last 2000 characters of the merged output.
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    // Says why, so that a failure under load can be told from a fault.
    qWarning().noquote() << "mariadb-install-db failed (exit" << p.exitCode() << "):"
                         << QString::fromLocal8Bit(p.readAll()).right(2000);
    return false;
}

bool ThrowawayServer::start()
{
    m_server = std::make_unique<QProcess>();
    QStringList args{"--no-defaults", "--datadir=" + m_dir.path() + "/data", "--socket=" + m_dir.path() + "/s.sock",
                     "--port=" + QString::number(m_port), "--bind-address=127.0.0.1", "--skip-name-resolve",
                     "--tmpdir=" + m_dir.path() + "/tmp",
                     "--skip-grant-tables", "--pid-file=" + m_dir.path() + "/p.pid",
                     "--character-set-server=utf8mb4", "--innodb-buffer-pool-size=16M",
                     "--log-error=" + m_dir.path() + "/error.log", "--tmpdir=" + m_dir.path() + "/tmp"};
    if (geteuid() == 0)
        args << "--user=root";
    // The caller's options come after the defaults, so they can override them.
    args << m_options;
    m_server->start(QStringLiteral("mariadbd"), args);
    if (!m_server->waitForStarted(10000))
        return false;
    // The loop tries up to 300 times with 100 ms between tries, about 30 seconds in all. It ends
    // early with false once the process has exited, for example on a bad option. qWait keeps the
    // event loop running while it waits.
    for (int i = 0; i < 300; ++i) {
        if (answers(m_port))
            return true;
        if (m_server->state() == QProcess::NotRunning)
            return false;
        QTest::qWait(100);
    }
    return false;
}

// Sends SIGKILL with no clean shutdown. It does nothing if the server was never started or has
// already exited.
void ThrowawayServer::kill()
{
    if (m_server && m_server->state() != QProcess::NotRunning) {
        m_server->kill();
        m_server->waitForFinished(10000);
    }
}

// Sends SIGTERM so the server can shut down in order. If it is still running after 20 seconds,
// kill() ends it.
void ThrowawayServer::stop()
{
    if (m_server && m_server->state() != QProcess::NotRunning) {
        m_server->terminate();
        if (!m_server->waitForFinished(20000))
            kill();
    }
}

bool ThrowawayServer::createDatabase(const QString& name, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase("QMYSQL", "akd_setup");
        d.setHostName("127.0.0.1");
        d.setPort(m_port);
        d.setUserName("root");
        // The first connection has no database name, because the database does not exist yet. The
        // second open below names it, so the schema and the statements land in it.
        ok = d.open() && QSqlQuery(d).exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(name));
        if (ok) {
            d.close();
            d.setDatabaseName(name);
            ok = d.open();
        }
        if (ok) {
            CreateSchema(d);
            for (const QString& s : statements)
                ok = ok && QSqlQuery(d).exec(s);
        }
        d.close();
    }
    QSqlDatabase::removeDatabase("akd_setup");
    return ok;
}
