// akademik-upgrade-bench: the upgrade of a college made by the previous
// release (its schema and triggers, tests/admin/release-1.0.sql, filled by the
// generator at the size asked), timed as the administrator runs it
// (akademik-admin upgrade, backup included) and beside the bare SQL: the same
// schema statements, as the upgrade sent them, run one after the other on a
// second copy of the college. See README.md.
#include "DataError.h"
#include "DatabaseBackup.h"
#include "Generator.h"
#include "SchemaUpgrade.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The server settings every connection here uses, filled once in main from the options before the
// first connection.
struct Server {
    QString host, socket, user, password;
    int port = 0;
};
Server g_server;

// Prints the reason and ends the program with status 1; callers rely on it never returning, as sql
// does after its catch.
[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "akademik-upgrade-bench: %s\n", qPrintable(why));
    std::exit(1);
}

QSqlDatabase connectTo(const QString& database)
{
    // One named connection per database name; the empty name gives "bench_" without a default
    // database, used for CREATE and DROP DATABASE.
    const QString name = "bench_" + database;
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    // A connection still open is reused; one that was closed (makeCollege closes its own) is set
    // up again and reopened.
    if (db.isOpen())
        return db;
    // A socket wins over the host and port whenever it is given.
    if (g_server.socket.isEmpty()) {
        db.setHostName(g_server.host);
        db.setPort(g_server.port);
    } else {
        db.setHostName(QStringLiteral("localhost"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + g_server.socket);
    }
    db.setUserName(g_server.user);
    db.setPassword(g_server.password);
    db.setDatabaseName(database);
    if (!db.open())
        fail(db.lastError().text());
    return db;
}

QSqlQuery sql(QSqlDatabase db, const QString& text)
{
    try {
        // On error the program ends, showing the first 200 characters of the statement with the
        // message.
        return SchemaUpgrade::query(db, text);
    } catch (const DataError& e) {
        fail(text.left(200) + QStringLiteral(": ") + e.message());
    }
}

// Nanoseconds to seconds: 1500000000 ns gives 1.5.
double seconds(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

// A college of the previous release: its schema file, then the generator's rows.
double makeCollege(const QString& database, const QStringList& schema, const Generator::Size& size)
{
    // The time covers the drop, the creation, the schema and the rows, so each printed line is the
    // whole making of one college.
    QElapsedTimer t;
    t.start();
    // Dropped first, so a database left by --keep or by a stopped run starts over.
    sql(connectTo(QString()), QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database));
    sql(connectTo(QString()),
        QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(database));
    QSqlDatabase db = connectTo(database);
    // The statements as SchemaUpgrade::statementsIn split them from the release file, run one by
    // one.
    for (const QString& s : schema)
        sql(db, s);
    try {
        Generator::generate(db, size, QStringLiteral("Admin123"));
    } catch (const DataError& e) {
        fail(e.message());
    }
    // connectTo reopens the closed connection when this college is used again.
    db.close();
    return seconds(t);
}

// Every table's definition (without its next auto-increment value).
QStringList definitions(const QString& database)
{
    QStringList out;
    QSqlDatabase db = connectTo(database);
    QSqlQuery tables = sql(db, QStringLiteral("SHOW TABLES"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString& t : names) {
        // Bare SQL writes no version record, so this table would differ between the bare copy and
        // the other two.
        if (t == QLatin1String(VersionTable))
            continue;   // the record of the steps: not part of the bare SQL
        QSqlQuery q = sql(db, QStringLiteral("SHOW CREATE TABLE `%1`").arg(t));
        q.next();
        // The counter of the next id is removed so the counter alone does not count as a
        // difference.
        out << q.value(1).toString().remove(QRegularExpression(QStringLiteral(" AUTO_INCREMENT=\\d+")));
    }
    // Triggers are compared by name and body only, sorted by name.
    QSqlQuery triggers = sql(db,
                             QStringLiteral("SELECT TRIGGER_NAME, ACTION_STATEMENT FROM information_schema.TRIGGERS "
                                            "WHERE TRIGGER_SCHEMA = DATABASE() ORDER BY TRIGGER_NAME"));
    while (triggers.next())
        out << triggers.value(0).toString() + QLatin1Char(' ') + triggers.value(1).toString();
    return out;
}

// Rows and a checksum of the data of every table the college had before.
QString checksum(const QString& database, const QStringList& tables)
{
    QStringList out;
    QSqlDatabase db = connectTo(database);
    for (const QString& t : tables) {
        // Columns in their order in the table; columns marked INVISIBLE are left out.
        QSqlQuery cols = sql(db,
                             QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                            "DATABASE() AND TABLE_NAME = '%1' AND EXTRA NOT LIKE '%INVISIBLE%' "
                                            "ORDER BY ORDINAL_POSITION")
                                 .arg(t));
        QStringList parts;
        while (cols.next())
            parts << QStringLiteral("IFNULL(`%1`, '<NULL>')").arg(cols.value(0).toString());
        // A sum of row checksums does not depend on row order; COALESCE gives 0 where SUM of no
        // rows is NULL, so an empty table reads "t 0 0".
        QSqlQuery q = sql(db,
                          QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CRC32(CONCAT_WS('|', %1))), 0) FROM `%2`")
                              .arg(parts.join(QStringLiteral(", ")), t));
        q.next();
        // One line per table, "name count sum", in the order of the list given.
        out << QStringLiteral("%1 %2 %3").arg(t, q.value(0).toString(), q.value(1).toString());
    }
    return out.join(QLatin1Char('\n'));
}

void line(const char* figure, double s, const QString& note = {})
{
    // The label is left-aligned in 62 columns and the seconds have one decimal in 9, so 12.34
    // prints as "12.3 s" in line with the others.
    std::printf("%-62s %9.1f s   %s\n", figure, s, qPrintable(note));
    // Flushed so each figure shows while the next run is still going.
    std::fflush(stdout);
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Times akademik-admin upgrade of a college of the previous release beside "
                       "the bare SQL of the same schema statements."));
    p.addHelpOption();
    p.addOption({"socket", "The server's socket (as its administrator).", "path"});
    p.addOption({"host", "The server's host (with --user and --password-file).", "host"});
    p.addOption({"port", "The server's port.", "port", "3306"});
    // The default account is the USER environment variable, or root without it.
    p.addOption({"user", "An administrator's account.", "name", qEnvironmentVariable("USER", "root")});
    p.addOption({"password-file", "Its password, first line of this file (\"-\": standard input).", "file"});
    p.addOption({"size", "Size of the college: demo, S, M or L.", "size", "L"});
    p.addOption(
        {"prefix", "Prefix of the three databases made (dropped at the end unless --keep).", "name", "akd_upgrade"});
    p.addOption({"admin", "The akademik-admin command.", "path", AKD_ADMIN});
    p.addOption({"keep", "Keeps the databases."});
    p.process(app);

    g_server.socket = p.value("socket");
    g_server.host = p.value("host");
    g_server.port = p.value("port").toInt();
    g_server.user = p.value("user");
    if (p.isSet("password-file")) {
        QFile f;
        const QString path = p.value("password-file");
        // "-" reads standard input; only the first line is kept, trimmed.
        if (path == QLatin1String("-") ? !f.open(stdin, QIODevice::ReadOnly)
                                       : (f.setFileName(path), !f.open(QIODevice::ReadOnly)))
            fail(QStringLiteral("cannot read %1").arg(path));
        g_server.password = QString::fromUtf8(f.readLine()).trimmed();
    }
    // One of the two is needed; connectTo uses the socket when both are given.
    if (g_server.socket.isEmpty() && g_server.host.isEmpty())
        fail(QStringLiteral("give --socket or --host"));
    Generator::Size size;
    if (!Generator::sizeByName(p.value("size"), &size))
        fail(QStringLiteral("unknown size %1").arg(p.value("size")));
    QFile release(QStringLiteral(AKD_SOURCE_DIR "/tests/admin/release-1.0.sql"));
    if (!release.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(release.fileName()));
    const QStringList schema = SchemaUpgrade::statementsIn(QString::fromUtf8(release.readAll()));
    const QString prefix = p.value("prefix");
    // Three colleges: one for the administrator's command, one for the steps in this process, one
    // for the bare statements.
    const QString viaCommand = prefix + "_cmd", viaSteps = prefix + "_steps", bare = prefix + "_bare";

    std::printf("akademik-upgrade-bench: the previous release's college of size %s, upgraded to schema version %d\n",
                qPrintable(size.name), SchemaVersion());
    // All three get the same schema and size, each from its own drop-and-create.
    for (const QString& db : {viaCommand, viaSteps, bare})
        line(qPrintable(QStringLiteral("(college of the previous release written: %1)").arg(db)),
             makeCollege(db, schema, size));
    QStringList tables;
    {
        // The table list is taken from the bare college before any step, so the checks later look
        // only at the tables the previous release had.
        QSqlQuery q = sql(connectTo(bare), QStringLiteral("SHOW TABLES"));
        while (q.next())
            tables << q.value(0).toString();
    }
    // (Each college's own: the Admin's password hash is salted afresh in each.)
    const QMap<QString, QString> before{{viaCommand, checksum(viaCommand, tables)}, {bare, checksum(bare, tables)}};

    // 1. The administrator's command, backup included.
    QTemporaryDir backups;
    {
        QElapsedTimer t;
        t.start();
        // The child gets the same server settings; over a host its password goes through standard
        // input with --password-file -.
        QStringList args{QStringLiteral("upgrade"),
                         QStringLiteral("--database"),
                         viaCommand,
                         QStringLiteral("--backup-dir"),
                         backups.path(),
                         QStringLiteral("--user"),
                         g_server.user};
        if (g_server.socket.isEmpty())
            args << QStringLiteral("--host") << g_server.host << QStringLiteral("--port")
                 << QString::number(g_server.port) << QStringLiteral("--password-file") << QStringLiteral("-");
        else
            args << QStringLiteral("--socket") << g_server.socket;
        QProcess cmd;
        // Standard error is merged, so the text shown on a non-zero exit includes the command's
        // error lines.
        cmd.setProcessChannelMode(QProcess::MergedChannels);
        cmd.start(p.value("admin"), args);
        // The password is written and the channel closed so the child's read of "-" ends.
        cmd.write(g_server.password.toUtf8() + '\n');
        cmd.closeWriteChannel();
        // No timeout: the time includes starting the process and the backup.
        cmd.waitForFinished(-1);
        if (cmd.exitCode() != 0)
            fail(QString::fromUtf8(cmd.readAll()));
        // The size of the first file in the backup folder, in MB of 1048576 bytes: 52428800 bytes
        // gives 50.0; 0.0 when the folder is empty.
        const QStringList files = QDir(backups.path()).entryList(QDir::Files);
        line(
            "akademik-admin upgrade (backup, checks, steps)", seconds(t),
            QStringLiteral("backup %1 MB")
                .arg(files.isEmpty() ? 0.0 : QFileInfo(backups.filePath(files.first())).size() / 1048576.0, 0, 'f', 1));
    }
    // 2. The same steps in this process: the checks alone, then the steps with the statements traced.
    QStringList statements;
    {
        QSqlDatabase db = connectTo(viaSteps);
        // The inspection happens before the timer starts, so it is not part of either figure.
        const QVector<SchemaStep> steps = SchemaUpgrade::pendingSteps(SchemaUpgrade::inspect(db));
        QElapsedTimer t;
        t.start();
        // The count is only printed; the run goes on even when rows are found.
        const auto found = SchemaUpgrade::obstacles(db, steps);
        line("  checks for rows in the way of the new keys", seconds(t), QStringLiteral("%1 found").arg(found.size()));
        t.restart();
        try {
            // The last argument collects every statement apply sends, in order; they are replayed
            // later on the bare college.
            SchemaUpgrade::apply(db, steps, {}, [&](const QString& s) { statements << s; });
        } catch (const DataError& e) {
            fail(e.message() + QLatin1Char('\n') + e.detail());
        }
        line("  steps (checks again, then every statement)", seconds(t),
             QStringLiteral("%1 statements").arg(statements.size()));
    }
    // 3. The backup alone, and the bare SQL: the traced statements one after the other.
    {
        DatabaseBackup::Target target;
        target.host = g_server.host;
        // The port is 0 when the socket is used.
        target.port = g_server.socket.isEmpty() ? g_server.port : 0;
        target.socket = g_server.socket;
        target.user = g_server.user;
        target.password = g_server.password;
        target.database = bare;
        // Set as the command's own backup does, so the two backup figures are alike.
        target.toolWritesTriggers = true;
        QElapsedTimer t;
        t.start();
        try {
            // Only the time is wanted: the file is removed as soon as the dump returns its path.
            QFile::remove(DatabaseBackup::dump(target, backups.path()));
        } catch (const DataError& e) {
            fail(e.message() + QLatin1Char(' ') + e.detail());
        }
        line("  backup alone (mariadb-dump)", seconds(t));
        QSqlDatabase db = connectTo(bare);
        t.restart();
        // The same statements with no checks and no version record, timed alone.
        for (const QString& s : statements)
            sql(db, s);
        line("bare SQL: the same schema statements", seconds(t),
             QStringLiteral("%1 statements").arg(statements.size()));
    }
    // The three end alike, with every row kept.
    const QStringList result = definitions(viaCommand);
    // The lists are compared in order; on a mismatch each definition of the other two that the
    // command's college lacks is printed, cut to 300 characters.
    bool ok = definitions(viaSteps) == result && definitions(bare) == result;
    if (!ok)
        for (const QStringList& other : {definitions(viaSteps), definitions(bare)})
            for (const QString& d : other)
                if (!result.contains(d))
                    std::printf("differs: %s\n", qPrintable(d.left(300)));
    for (const QString& db : {viaCommand, bare}) {
        const QString after = checksum(db, tables);
        if (after != before.value(db)) {
            ok = false;
            const QStringList a = after.split(QLatin1Char('\n')), b = before.value(db).split(QLatin1Char('\n'));
            // Compared line by line, since both lists follow the same table order; b.value gives
            // an empty line where b is shorter.
            for (int i = 0; i < a.size(); ++i)
                if (a[i] != b.value(i))
                    std::printf("rows changed in %s: %s (before: %s)\n", qPrintable(db), qPrintable(a[i]),
                                qPrintable(b.value(i)));
        }
    }
    std::printf("%s\n",
                ok ? "the upgraded colleges are alike and every row of every table is kept"
                   : "MISMATCH: the upgraded colleges differ or rows changed");
    // Dropped through the server connection unless --keep.
    if (!p.isSet("keep"))
        for (const QString& db : {viaCommand, viaSteps, bare})
            sql(connectTo(QString()), QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(db));
    // Exit 0 only when the three are alike and every row is kept.
    return ok ? 0 : 1;
}
