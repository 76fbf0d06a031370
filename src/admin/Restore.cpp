// akademik-admin restore: a backup loaded into a scratch database under an
// account that can reach nothing else, checked, brought to the program's
// schema, and only then swapped in for the live tables in one RENAME TABLE.
#include "Admin.h"
#include "DataError.h"
#include "DumpFile.h"
#include "SchemaUpgrade.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QDir>

#include <cstdio>
#include <iostream>

namespace Admin {

namespace {

// Tables a dump of the program holds whatever its version.
const QStringList CoreTables = {QStringLiteral("mahasiswa"), QStringLiteral("mata_kuliah"), QStringLiteral("dosen"),
                                QStringLiteral("frs"),       QStringLiteral("penilaian"),   QStringLiteral("login")};

// Each of the n characters is one hex digit from the system generator, so randomHex(8) gives one
// of 16^8 strings.
QString randomHex(int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return out;
}

// The driver formats the value as a quoted string literal of its SQL dialect. Names and passwords
// can then go straight into statements that take no bound values, such as CREATE USER.
QString literal(QSqlDatabase db, const QString& text)
{
    QSqlField f(QStringLiteral("v"), QMetaType(QMetaType::QString));
    f.setValue(text);
    return db.driver()->formatValue(f);
}

// A value of an option file, quoted so that any character survives.
QByteArray optionValue(const QString& v)
{
    QByteArray b = v.toUtf8();
    // Backslashes are doubled before quotes are escaped; in the other order, the backslash added
    // before each quote would be doubled as well. Example: a"b\c becomes "a\"b\\c".
    b.replace('\\', "\\\\");
    b.replace('"', "\\\"");
    return '"' + b + '"';
}

QString clientTool()
{
    // The name mariadb is tried first, then mysql, each looked up on PATH.
    for (const char* name : {"mariadb", "mysql"}) {
        QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty())
            return p;
    }
    throw Failure(QStringLiteral("the MariaDB client (mariadb) is not installed: package mariadb-client"));
}

QStringList triggersOf(QSqlDatabase server, const QString& database)
{
    QSqlQuery q =
        query(server, QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?"),
              {database});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Loads the file into `scratch` with the client in sandbox mode (a command of
// the client in the file, such as a shell escape, stops the load and runs
// nothing), as an account whose rights end at the scratch database. The
// definers of triggers are taken out on the way: what the file makes belongs
// to that account. Failure with the client's message when the load stops.
void load(const Server& s, const QString& file, const QString& scratch, const QString& user, const QString& password)
{
    // The account and password reach the client in an option file rather than on its command line.
    // QTemporaryFile removes the file when cnf goes out of scope at the end of load().
    QTemporaryFile cnf(QDir::temp().filePath(QStringLiteral("akademik-restore-XXXXXX.cnf")));
    if (!cnf.open())
        throw Failure(QStringLiteral("cannot make a temporary file: %1").arg(cnf.errorString()));
    cnf.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray options = "[client]\nuser=" + optionValue(user) + "\npassword=" + optionValue(password) + "\n";
    // With no host the client goes through the socket; a port is written only when one above 0 was
    // given.
    if (s.host.isEmpty())
        options += "socket=" + optionValue(s.socket) + "\n";
    else
        options += "host=" + optionValue(s.host) + "\n"
            + (s.port > 0 ? "port=" + QByteArray::number(s.port) + "\n" : QByteArray());
    cnf.write(options);
    // Flushed so that the client finds the whole option file on disk when it starts.
    cnf.flush();

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("cannot read %1").arg(file));
    QProcess p;
    // Errors and output share one channel, so the search for ERROR below looks at one buffer.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(clientTool(),
            {QStringLiteral("--defaults-file=%1").arg(cnf.fileName()), QStringLiteral("--sandbox"),
             QStringLiteral("--batch"), QStringLiteral("--default-character-set=utf8mb4"),
             QStringLiteral("--database=%1").arg(scratch)});
    if (!p.waitForStarted(30000))
        throw Failure(QStringLiteral("the MariaDB client cannot be started: %1").arg(p.errorString()));
    DumpFile::Scanner scan;
    QByteArray out;
    QByteArray chunk;
    // Writes the gathered lines and waits until the client has taken them, then reads its output
    // so that the output pipe does not fill up. It does nothing once the client has exited.
    auto flush = [&] {
        if (chunk.isEmpty() || p.state() != QProcess::Running)
            return;
        p.write(chunk);
        chunk.clear();
        while (p.bytesToWrite() > 0 && p.state() == QProcess::Running)
            p.waitForBytesWritten(1000);
        out += p.readAll();
    };
    // Feeding stops as soon as the client exits, for example after its first error.
    while (!in.atEnd() && p.state() == QProcess::Running) {
        const QByteArray line = in.readLine();
        // A line that begins while no statement is open loses its DEFINER clause. A line that
        // continues an INSERT goes unchanged, so row data on such a line is not touched.
        chunk += scan.feed(line) ? DumpFile::withoutDefiner(line) : line;
        // Lines are sent in batches of at least 1 MiB (1 << 20 bytes) rather than one by one.
        if (chunk.size() >= (1 << 20))
            flush();
    }
    flush();
    p.closeWriteChannel();
    // Waits with no time limit, because a large dump can take longer than any fixed timeout.
    p.waitForFinished(-1);
    out += p.readAll();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QString why = QString::fromUtf8(out).trimmed();
        const int err = why.indexOf(QStringLiteral("ERROR"));
        why = (err >= 0 ? why.mid(err) : why).section(QLatin1Char('\n'), 0, 0);
        throw Failure(
            QStringLiteral("loading %1 stopped: %2; the live database is unchanged")
                .arg(file, why.isEmpty() ? QStringLiteral("the client ended with code %1").arg(p.exitCode()) : why));
    }
}


// The options of restore, parsed; false when the help was asked for (and shown).
bool parseOptions(QCommandLineParser& p, const QStringList& args)
{
    addServerOptions(p);
    p.addOption({QStringLiteral("source-database"),
                 QStringLiteral("The file is a dump of this database (default: the database restored into)."),
                 QStringLiteral("name")});
    p.addOption({{QStringLiteral("yes"), QStringLiteral("y")}, QStringLiteral("Asks nothing (for scripts).")});
    p.addOption({QStringLiteral("help"), QStringLiteral("This help.")});
    p.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral(
            "A backup made by \"Backup Sekarang\", by akademik-admin upgrade or by mariadb-dump of the database."));
    // Single-dash words such as -yes are read as the long option --yes.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser expects the program's name first, so the command's name is put before the
    // arguments. A parse error exits with code 2.
    if (!p.parse(QStringList{QStringLiteral("akademik-admin restore")} + args))
        throw Failure(p.errorText() + QStringLiteral(" (see akademik-admin restore --help)"), 2);
    return !helpGiven(
        p, args, QStringLiteral("restore"), QStringLiteral("[options] FILE"),
        QStringLiteral("Loads a backup of the college's database back. The file must be a complete dump of the\n"
                       "database (mariadb-dump) holding the program's tables. It is loaded with the client's\n"
                       "sandbox (a command of the client in the file runs nothing) into a scratch database, under\n"
                       "an account that can reach nothing else; its tables and row counts are checked against the\n"
                       "file, it is brought to the program's schema version, and only then are the live tables\n"
                       "swapped for it in one RENAME TABLE. A load that fails or a file cut short leaves the live\n"
                       "database untouched. The tables replaced are kept in a database of their own, named at the\n"
                       "end. Asks for confirmation: type \"ya\" (--yes for scripts)."));
}

// What the file holds, once it is known to be a complete dump of the database
// `source` made by mariadb-dump; Failure otherwise.
DumpFile::Facts checkedDump(const QString& file, const QString& source, const QString& target)
{
    // An unreadable path exits with code 2, like the other usage errors; the later refusals use
    // code 1.
    if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
        throw Failure(QStringLiteral("cannot read %1").arg(file), 2);
    if (QFileInfo(file).size() == 0)
        throw Failure(QStringLiteral("%1 is empty: refused").arg(file));
    DumpFile::Facts facts = DumpFile::read(file);
    if (!facts.fromDumpTool)
        throw Failure(QStringLiteral("%1 is not a dump made by mariadb-dump: refused").arg(file));
    if (facts.database.isEmpty())
        throw Failure(QStringLiteral("%1 does not name its database: refused").arg(file));
    // Example: a dump naming 'akademik_lama' that is restored into 'akademik' is refused unless
    // --source-database akademik_lama is given.
    if (facts.database != source)
        throw Failure(
            QStringLiteral(
                "%1 is a dump of database '%2', not '%3': refused (use --source-database %2 to load it into '%4')")
                .arg(file, facts.database, source, target));
    if (!facts.complete)
        throw Failure(QStringLiteral("%1 is not complete (the dump did not finish): refused").arg(file));
    for (const QString& t : CoreTables)
        if (!facts.scan.createdTables.contains(t))
            throw Failure(QStringLiteral("%1 has no table %2 of this program: refused").arg(file, t));
    // A dump made with --databases carries its own USE or CREATE DATABASE, which would take its
    // statements out of the scratch database. Such a file is refused before anything is loaded.
    if (facts.scan.switchLine)
        throw Failure(
            QStringLiteral("%1 switches to another database on line %2 (%3): refused (make the dump of the one "
                           "database, without --databases)")
                .arg(file)
                .arg(facts.scan.switchLine)
                .arg(facts.scan.switchText));
    if (facts.scan.clientCommandLine)
        throw Failure(QStringLiteral("%1 holds a command of the client on line %2 (%3), which no dump holds: refused")
                          .arg(file)
                          .arg(facts.scan.clientCommandLine)
                          .arg(facts.scan.clientCommandText));
    return facts;
}

// "ya" typed on the terminal, or Failure: nothing was changed.
void askConfirmation(const QString& where)
{
    say(QStringLiteral("Every table of the program in %1 is replaced by the tables of the file.").arg(where));
    std::fprintf(stdout, "Ketik \"ya\" untuk melanjutkan: ");
    std::fflush(stdout);
    std::string answer;
    std::getline(std::cin, answer);
    // The answer is trimmed and lower-cased, and "ya" or "yes" is accepted; at end of input the
    // answer is empty and is refused.
    const QString a = QString::fromStdString(answer).trimmed().toLower();
    if (a != QLatin1String("ya") && a != QLatin1String("yes")) {
        // An empty line ends the line the prompt left open, before the Failure is printed.
        say(QString());
        throw Failure(QStringLiteral("not confirmed: nothing was changed"));
    }
}

// The scratch database the file is loaded into and the account that loads it,
// made and dropped again; drop() leaves nothing of them behind.
class ScratchArea {
public:
    ScratchArea(QSqlDatabase server, const QString& scratch) : m_server(server), m_scratch(scratch)
    {
        // If USER() returns no row, the loader's host part stays localhost.
        QString host = QStringLiteral("localhost");
        {
            // The loader gets the host part of the administrator's own account, so it can log in
            // from where the administrator does.
            QSqlQuery q = query(server, QStringLiteral("SELECT SUBSTRING_INDEX(USER(), '@', -1)"));
            if (q.next())
                host = q.value(0).toString();
        }
        // Each run gets a random name and a 32-digit password, so an earlier loader account is
        // never reused.
        m_loaderName = QStringLiteral("akd_pulih_") + randomHex(8);
        m_loaderPassword = randomHex(32);
        m_loader = literal(server, m_loaderName) + QLatin1Char('@') + literal(server, host);
    }

    // Loads the file into the scratch database as an account whose rights end there.
    void load(const Server& s, const QString& file)
    {
        exec(m_server,
             QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(m_scratch));
        // Each flag is set as soon as its object exists, so drop() undoes exactly what was made if
        // a later step throws.
        m_madeScratch = true;
        exec(m_server,
             QStringLiteral("CREATE USER %1 IDENTIFIED BY %2").arg(m_loader, literal(m_server, m_loaderPassword)));
        m_madeLoader = true;
        // The loader's rights cover only the scratch database, so the file's statements cannot
        // reach the live database or any other.
        exec(m_server, QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO %2").arg(m_scratch, m_loader));
        say(QStringLiteral("Loading into the scratch database '%1' ...").arg(m_scratch));
        Admin::load(s, file, m_scratch, m_loaderName, m_loaderPassword);
        // The loader is dropped as soon as the load succeeds; when the load fails, drop() removes
        // it.
        exec(m_server, QStringLiteral("DROP USER %1").arg(m_loader));
        m_madeLoader = false;
    }

    void drop()
    {
        // Uses a plain QSqlQuery with its errors ignored rather than exec(), which throws, because
        // drop() runs while a Failure is being handled. Resetting the flags makes a second call do
        // nothing.
        QSqlQuery q(m_server);
        if (m_madeLoader)
            q.exec(QStringLiteral("DROP USER IF EXISTS %1").arg(m_loader));
        if (m_madeScratch)
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_scratch));
        m_madeLoader = m_madeScratch = false;
    }

private:
    QSqlDatabase m_server;
    QString m_scratch;
    QString m_loaderName;
    QString m_loaderPassword;
    QString m_loader;
    bool m_madeScratch = false;
    bool m_madeLoader = false;
};

// What was loaded is what the file holds: every table, every row.
void checkLoaded(QSqlDatabase server, QSqlDatabase db, const QString& scratch, const DumpFile::Facts& facts)
{
    // Every CREATE TABLE of the file must exist in the scratch database. Each table with an INSERT
    // must hold exactly the rows the scanner counted: 1200 counted and 1199 loaded stops the
    // restore.
    const QStringList loaded = tablesOf(server, scratch);
    for (const QString& t : facts.scan.createdTables)
        if (!loaded.contains(t))
            throw Failure(
                QStringLiteral("table %1 of the file is missing after loading: the live database is unchanged").arg(t));
    for (auto it = facts.scan.rows.cbegin(); it != facts.scan.rows.cend(); ++it) {
        QSqlQuery q = query(db, QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(it.key()));
        if (!q.next() || q.value(0).toLongLong() != it.value())
            throw Failure(
                QStringLiteral(
                    "table %1 holds %2 rows after loading where the file has %3: the live database is unchanged")
                    .arg(it.key())
                    .arg(q.value(0).toLongLong())
                    .arg(it.value()));
    }
}

// The loaded college brought to the program's schema version: a backup of an
// earlier version gets the steps it lacks before it goes live; one of no
// college or of a newer version is refused.
void bringToSchema(QSqlDatabase db, const QString& file)
{
    // A DataError from inspecting or from applying the steps becomes a Failure, so restore()
    // reports it like its own refusals.
    SchemaUpgrade::State state;
    try {
        state = SchemaUpgrade::inspect(db);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
    // A database with neither a recorded version nor the program's tables is not a college of this
    // program.
    if (!state.versioned && !state.akademik)
        throw Failure(
            QStringLiteral("%1 holds no college of this program: refused, the live database is unchanged").arg(file));
    if (state.version > SchemaVersion())
        throw Failure(
            QStringLiteral(
                "%1 has schema version %2, newer than this program's %3: refused, the live database is unchanged")
                .arg(file)
                .arg(state.version)
                .arg(SchemaVersion()));
    const QVector<SchemaStep> steps = SchemaUpgrade::pendingSteps(state);
    // An empty list means the backup already has the program's version, and nothing is said.
    if (steps.isEmpty())
        return;
    say(QStringLiteral("The file has %1; bringing it to schema version %2:")
            .arg(state.versioned ? QStringLiteral("schema version %1").arg(state.version)
                                 : QStringLiteral("no recorded schema version"))
            .arg(SchemaVersion()));
    try {
        SchemaUpgrade::apply(db, steps, [](const QString& line) { say(QStringLiteral("  ") + line); });
    } catch (const DataError& e) {
        // The step's detail follows on a line of its own.
        throw Failure(e.message() + QStringLiteral(" The live database is unchanged.\n") + e.detail());
    }
}

// Checks what was loaded into the scratch database and brings it to the
// program's schema. Triggers cannot move between databases: the scratch
// tables go without them, and the program makes its own on the live tables.
void prepareScratch(QSqlDatabase server, const Server& s, const QString& conn, const QString& scratch,
                    const QString& file, const DumpFile::Facts& facts)
{
    // Uses a connection of its own whose default database is the scratch database, so the counts
    // and schema steps run on unqualified table names there.
    QSqlDatabase db = connect(s, conn + QStringLiteral("_scratch"), scratch);
    checkLoaded(server, db, scratch, facts);
    bringToSchema(db, file);
    // The triggers are dropped after the schema steps, so the scratch tables hold none when they
    // are renamed.
    for (const QString& t : triggersOf(server, scratch))
        exec(server, QStringLiteral("DROP TRIGGER `%1`.`%2`").arg(scratch, t));
    // The handle is released before disconnect(), so no copy of the connection is still held when
    // it is removed.
    db = QSqlDatabase();
    disconnect(conn + QStringLiteral("_scratch"));
}

// The moves of the one RENAME TABLE: the live tables the file replaces to
// `previous`, then every scratch table into the live database.
struct Swap {
    QStringList moves;
    QStringList replaced;
};

Swap planSwap(QSqlDatabase server, const Server& s, const QString& scratch, const QString& previous)
{
    // The live database is made when it does not exist yet, so a restore can also fill a new
    // database.
    if (!databaseExists(server, s.database))
        exec(server,
             QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(s.database));
    const QStringList incoming = tablesOf(server, scratch);
    const QStringList live = tablesOf(server, s.database);
    Swap swap;
    // Live tables that share a name with the file's tables move to previous first, which frees the
    // name for the incoming table within the same statement. Example: with incoming {mahasiswa,
    // frs} and live {mahasiswa, catatan}, live mahasiswa goes to previous, then both scratch
    // tables go live, and catatan stays where it is.
    for (const QString& t : incoming) {
        if (live.contains(t)) {
            // %3 appears twice, and both places get the table name.
            swap.moves << QStringLiteral("`%1`.`%3` TO `%2`.`%3`").arg(s.database, previous, t);
            swap.replaced << t;
        }
    }
    for (const QString& t : incoming)
        swap.moves << QStringLiteral("`%1`.`%3` TO `%2`.`%3`").arg(scratch, s.database, t);
    return swap;
}

// Takes the triggers off the live tables and returns them, kept to be made
// again if the swap fails; makes the database `previous` when tables go there.
QStringList takeLiveTriggers(QSqlDatabase server, const Server& s, const QString& conn, const QString& where,
                             const QString& previous, const Swap& swap)
{
    QStringList liveTriggers;
    const QStringList names = triggersOf(server, s.database);
    // SHOW CREATE TRIGGER runs on a connection to the live database; the third column of its row
    // is the statement that makes the trigger again.
    QSqlDatabase livedb = connect(s, conn + QStringLiteral("_live"), s.database);
    for (const QString& n : names) {
        QSqlQuery c(livedb);
        if (c.exec(QStringLiteral("SHOW CREATE TRIGGER `%1`").arg(n)) && c.next())
            liveTriggers << c.value(2).toString();
    }
    livedb = QSqlDatabase();
    disconnect(conn + QStringLiteral("_live"));
    // If any trigger could not be read, the restore stops here, before any trigger is dropped or
    // previous is made.
    if (liveTriggers.size() != names.size())
        throw Failure(QStringLiteral("cannot read the triggers of %1: the live database is unchanged").arg(where));
    if (!swap.replaced.isEmpty())
        exec(server,
             QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(previous));
    // Without these drops, moving the live tables to previous would carry their triggers across
    // databases.
    for (const QString& n : names)
        exec(server, QStringLiteral("DROP TRIGGER `%1`.`%2`").arg(s.database, n));
    return liveTriggers;
}

// The one RENAME TABLE; when it fails, the live tables get their triggers back
// and Failure says the live database is unchanged.
void swapTables(QSqlDatabase server, const Server& s, const QString& conn, const Swap& swap,
                const QStringList& liveTriggers, const QString& previous)
{
    QSqlQuery rename(server);
    if (rename.exec(QStringLiteral("RENAME TABLE ") + swap.moves.join(QStringLiteral(", "))))
        return;
    // The server's error is kept for the message before the triggers are made again.
    const QString why = rename.lastError().text().trimmed();
    QSqlDatabase livedb = connect(s, conn + QStringLiteral("_live"), s.database);
    // The saved statements name no database, so they run on a connection to the live database; an
    // error in making one is not reported.
    for (const QString& t : liveTriggers)
        QSqlQuery(livedb).exec(t);
    livedb = QSqlDatabase();
    disconnect(conn + QStringLiteral("_live"));
    // previous is dropped only when it was made, that is, when live tables were to go there.
    if (!swap.replaced.isEmpty())
        QSqlQuery(server).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(previous));
    throw Failure(QStringLiteral("the tables could not be swapped (%1): the live database is unchanged").arg(why));
}

// The program's triggers on the restored tables: the change log goes on from
// the first change after the restore. Failure when the database lacks something.
void finishLive(const Server& s, const QString& conn)
{
    // The swap is done by now, so each Failure here begins "restored, but" while the live database
    // already holds the file's tables.
    QSqlDatabase livedb = connect(s, conn + QStringLiteral("_live"), s.database);
    try {
        SchemaUpgrade::makeTriggers(livedb, true);
        SchemaUpgrade::checkVersion(livedb);
    } catch (const DataError& e) {
        throw Failure(QStringLiteral("restored, but: %1").arg(e.message()));
    }
    // The lacking items are joined with semicolons into one line.
    const QStringList lacking = SchemaUpgrade::missing(livedb);
    livedb = QSqlDatabase();
    disconnect(conn + QStringLiteral("_live"));
    if (!lacking.isEmpty())
        throw Failure(QStringLiteral("restored, but the database lacks: %1").arg(lacking.join(QStringLiteral("; "))));
}

}   // namespace

int restore(const QStringList& args)
{
    QCommandLineParser p;
    if (!parseOptions(p, args))
        return 0;
    const QStringList files = p.positionalArguments();
    // Zero files or several files are a usage error with exit code 2.
    if (files.size() != 1)
        throw Failure(QStringLiteral("give one file (see akademik-admin restore --help)"), 2);
    const QString& file = files.first();
    const Server s = serverFrom(p);
    const QString source =
        p.isSet(QStringLiteral("source-database")) ? p.value(QStringLiteral("source-database")) : s.database;
    // The file is checked before any connection is made, so a wrong file is refused without
    // touching the server.
    const DumpFile::Facts facts = checkedDump(file, source, s.database);

    const QString conn = QStringLiteral("restore");
    QSqlDatabase server = connect(s, conn, QString());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // Only 40 characters of the database name are used. "_pulih_" plus 6 hex digits makes at most
    // 53, and "_sebelum_" plus the 15-character yyyyMMdd_HHmmss stamp makes at most 64, the
    // server's limit for a database name.
    const QString scratch = (s.database.left(40) + QStringLiteral("_pulih_") + randomHex(6));
    const QString previous = s.database.left(40) + QStringLiteral("_sebelum_") + stamp;
    // Besides the upgrade's rights, the account needs CREATE USER and GRANT OPTION to make the
    // loader and grant it the scratch database. Both the live name and the scratch name are
    // checked before anything is made.
    const QStringList rights = SchemaUpgrade::upgradeRights()
        + QStringList{QStringLiteral("UPDATE"), QStringLiteral("DELETE"), QStringLiteral("CREATE USER"),
                      QStringLiteral("GRANT OPTION")};
    requireRights(
        server, s, s.database, rights,
        QStringLiteral("to load the file into a scratch database under an account of its own and swap it in"));
    requireRights(server, s, scratch, rights, QStringLiteral("to make the scratch database the file is loaded into"));

    const QString where = QStringLiteral("database '%1' on %2").arg(s.database, s.where());
    // The size is shown in MB with one decimal: 5242880 bytes shows as 5.0.
    say(QStringLiteral("File:   %1 (%2 MB, dump of '%3')")
            .arg(file)
            .arg(facts.size / 1048576.0, 0, 'f', 1)
            .arg(facts.database));
    say(QStringLiteral("Target: %1").arg(where));
    if (!p.isSet(QStringLiteral("yes")))
        askConfirmation(where);

    // The constructor only picks the loader's name and host; nothing exists on the server until
    // load().
    ScratchArea area(server, scratch);
    try {
        area.load(s, file);
        prepareScratch(server, s, conn, scratch, file, facts);
        const Swap swap = planSwap(server, s, scratch, previous);
        const QStringList liveTriggers = takeLiveTriggers(server, s, conn, where, previous, swap);
        swapTables(server, s, conn, swap, liveTriggers, previous);
        finishLive(s, conn);
        // Reached only when every step succeeded; by then the scratch database is empty, since its
        // tables have moved.
        area.drop();
        say(QStringLiteral("Restored %1 into %2 (schema version %3).").arg(file, where).arg(SchemaVersion()));
        if (!swap.replaced.isEmpty())
            say(QStringLiteral("The %1 tables it replaced are kept in database '%2'; drop it when no longer needed:\n"
                               "    DROP DATABASE `%2`;")
                    .arg(swap.replaced.size())
                    .arg(previous));
    } catch (...) {
        // On any failure, the sub-connections are closed and the loader and scratch database are
        // removed before the exception goes on to the caller.
        disconnect(conn + QStringLiteral("_scratch"));
        disconnect(conn + QStringLiteral("_live"));
        area.drop();
        throw;
    }
    disconnect(conn);
    return 0;
}

}   // namespace Admin
