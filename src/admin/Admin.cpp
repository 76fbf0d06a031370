/*
 * Implements the setup, upgrade and status commands of akademik-admin and the helpers they share.
 * Each command builds its own QCommandLineParser from the shared server options plus its own,
 * turns them into a Server (workstation ini first, then options, then a default socket), and opens
 * named Qt connections with connect. Errors from SchemaUpgrade, Accounts and DatabaseBackup arrive
 * as DataError and are rethrown as Failure, with exit code 2 for usage errors. Setup reads every
 * password before it changes anything and removes what it made when any step throws. Upgrade
 * checks obstacles, takes a named server lock, makes a backup, runs the pending steps and then
 * handles the accounts; status only reads.
 */
#include "Admin.h"
#include "DataError.h"
#include "DatabaseBackup.h"
#include "IniFile.h"
#include "MyUnit.h"
#include "SchemaUpgrade.h"
#include "Accounts.h"
#include "Session.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <pwd.h>
#include <termios.h>
#include <unistd.h>

namespace Admin {

namespace {

// Tried in this order when neither a host nor a socket is given; the first one is the path named
// when none exists.
const QStringList DefaultSockets = {QStringLiteral("/run/mysqld/mysqld.sock"),
                                    QStringLiteral("/var/run/mysqld/mysqld.sock")};

// The name of the effective user, as the socket's own authentication sees it; "root" when the
// lookup finds no entry.
QString osUser()
{
    if (const passwd* pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("root");
}

// Set by readSecret the first time "-" is read, so a second "-" fails instead of reading an input
// already consumed by the first.
bool g_stdinUsed = false;

// A line of a terminal without echo.
QString askHidden(const QString& prompt)
{
    std::fprintf(stderr, "%s", qPrintable(prompt));
    std::fflush(stderr);
    // Echo is turned off only when standard input is a terminal, and the old settings come back
    // after the line is read; at end of input getline leaves the line empty.
    termios old{};
    const bool tty = tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty)
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
    // The Enter typed was not echoed, so the newline is printed here to keep the next output on
    // its own line.
    std::fprintf(stderr, "\n");
    return QString::fromStdString(line);
}

QString quotedLiteral(QSqlDatabase db, const QString& text)
{
    // The driver's formatValue turns the text into a quoted, escaped string literal, used where
    // account names and passwords are written into CREATE USER and ALTER USER text instead of
    // being bound.
    QSqlField f(QStringLiteral("v"), QMetaType(QMetaType::QString));
    f.setValue(text);
    return db.driver()->formatValue(f);
}

QString accountLiteral(QSqlDatabase db, const QString& name, const QString& host)
{
    // Gives the 'name'@'host' form the account statements take, each half quoted on its own.
    return quotedLiteral(db, name) + QLatin1Char('@') + quotedLiteral(db, host);
}

void checkDatabaseName(const QString& name)
{
    // The name is later written between backticks into CREATE DATABASE, DROP and GRANT text, so
    // only 1 to 64 letters, digits and underscores pass; anything else is a usage error, exit 2.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!re.match(name).hasMatch())
        throw Failure(
            QStringLiteral("'%1' is no database name this command makes (letters, digits and _ only)").arg(name), 2);
}

// The options of a command, parsed; Failure (exit 2) for an unknown option.
void parse(QCommandLineParser& p, const QString& command, const QStringList& args)
{
    // Single-dash words are read as long options, so -host works like --host.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser takes the first element as the program's name, so a name is put before the
    // command's own arguments.
    if (!p.parse(QStringList{QStringLiteral("akademik-admin ") + command} + args))
        throw Failure(p.errorText() + QStringLiteral(" (see akademik-admin %1 --help)").arg(command), 2);
}

// Runs the pending steps, printing each. When they stop: what stood in the
// way (the rows, or the statement) on standard error, then the cause in one line.
void runSteps(QSqlDatabase db, const QVector<SchemaStep>& steps)
{
    try {
        // Each line the steps report goes to standard output, indented by two spaces.
        SchemaUpgrade::apply(db, steps, [](const QString& line) { say(QStringLiteral("  ") + line); });
    } catch (const DataError& e) {
        // The detail of the error (the rows or the statement) goes to standard error line by line,
        // blank lines dropped, before the one-line cause is thrown.
        for (const QString& line : e.detail().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        throw Failure(e.message());
    }
}

}   // namespace

// ------------------------------------------------------------ accounts

void addAccountOptions(QCommandLineParser& p)
{
    p.addOption(
        {QStringLiteral("require-tls"),
         QStringLiteral(
             "The persons' accounts accept only encrypted links (REQUIRE SSL): for workstations whose "
             "driver cannot insist on encryption itself. The server needs its certificate (ssl_cert, ssl_key).")});
    p.addOption(
        {QStringLiteral("max-password-errors"),
         QStringLiteral("Wrong passwords in a row after which the server blocks an account until its administrator "
                        "runs FLUSH PRIVILEGES (the server's max_password_errors; default 5, 0 leaves the server's "
                        "setting as it is)."),
         QStringLiteral("n"), QStringLiteral("5")});
}

AccountOptions accountOptionsFrom(const QCommandLineParser& p)
{
    AccountOptions o;
    o.requireTls = p.isSet(QStringLiteral("require-tls"));
    bool ok = false;
    // Default 5 when the option is absent; 0 is accepted and leaves the server's setting alone, a
    // negative or non-numeric value is a usage error.
    o.maxPasswordErrors = p.value(QStringLiteral("max-password-errors")).toInt(&ok);
    if (!ok || o.maxPasswordErrors < 0)
        throw Failure(
            QStringLiteral("'%1' is no number of wrong passwords").arg(p.value(QStringLiteral("max-password-errors"))),
            2);
    return o;
}

void enableAccounts(QSqlDatabase db, const AccountOptions& o)
{
    try {
        // Encryption is required when asked for on the command line or when Accounts::requiresTls
        // reports it for this database.
        Accounts::enable(db, o.requireTls || Accounts::requiresTls(db));
    } catch (const DataError& e) {
        throw Failure(
            QStringLiteral("the roles and procedures of the accounts could not be made: %1").arg(e.message()));
    }
    if (o.maxPasswordErrors > 0) {
        // Only lowered: a server whose administrator chose a stricter count keeps it.
        QSqlQuery q = query(db, QStringLiteral("SELECT @@GLOBAL.max_password_errors"));
        // For example, a server at 10 with the option at 5 is set to 5, while a server at 3 stays
        // at 3.
        if (q.next() && q.value(0).toULongLong() > quint64(o.maxPasswordErrors))
            exec(db, QStringLiteral("SET GLOBAL max_password_errors = %1").arg(o.maxPasswordErrors));
    }
}

void reportAccounts(const AccountOptions& o)
{
    say(QStringLiteral(
            "The persons' accounts hold the roles akd_admin, akd_user or akd_client; Admin makes them in the "
            "program through the database's procedures%1.")
            .arg(o.requireTls ? QStringLiteral(", and they accept only encrypted links") : QString()));
    // The note about the configuration file is printed only when a count was asked for, matching
    // when enableAccounts may have changed it.
    if (o.maxPasswordErrors > 0)
        say(QStringLiteral(
                "The server blocks an account after %1 wrong passwords in a row. It forgets this at its restart: "
                "put max_password_errors = %1 in the [mariadb] section of its configuration.")
                .arg(o.maxPasswordErrors));
}

// ------------------------------------------------------------ shared

QString Server::where() const
{
    // No host means the socket is used; a port is shown only when one is set, so host "srv" with
    // port 3307 reads "srv:3307" and without a port just "srv".
    if (host.isEmpty())
        return QStringLiteral("localhost (socket %1)").arg(socket);
    return port > 0 ? QStringLiteral("%1:%2").arg(host).arg(port) : host;
}

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool interactive() { return isatty(STDIN_FILENO) != 0; }

void addServerOptions(QCommandLineParser& p)
{
    p.addOption({QStringLiteral("host"),
                 QStringLiteral("The server's host name or address (default: this machine, through its socket)."),
                 QStringLiteral("host")});
    p.addOption({QStringLiteral("port"), QStringLiteral("The server's port (default 3306)."), QStringLiteral("port")});
    p.addOption({QStringLiteral("socket"),
                 QStringLiteral("The server's socket on this machine (default /run/mysqld/mysqld.sock)."),
                 QStringLiteral("path")});
    p.addOption({QStringLiteral("user"),
                 QStringLiteral("The server administrator's account (default: this system user's name, as the socket "
                                "authenticates it)."),
                 QStringLiteral("name")});
    p.addOption({QStringLiteral("password-file"),
                 QStringLiteral("Reads the administrator's password from the first line of this file (\"-\": standard "
                                "input). Without it no password is sent (the socket's own authentication)."),
                 QStringLiteral("file")});
    p.addOption({QStringLiteral("database"), QStringLiteral("The college's database (default akademik)."),
                 QStringLiteral("name")});
    p.addOption(
        {QStringLiteral("ini"),
         QStringLiteral("Takes the host, port and database from a workstation's akademik.ini (never its account)."),
         QStringLiteral("file")});
}

Server serverFrom(const QCommandLineParser& p)
{
    Server s;
    // The ini only gives host, port and database; options given after it win over its values.
    if (p.isSet(QStringLiteral("ini"))) {
        const QString path = p.value(QStringLiteral("ini"));
        if (!QFileInfo(path).isReadable())
            throw Failure(QStringLiteral("cannot read %1").arg(path), 2);
        IniFile ini(path);
        s.host = ini.readString(QStringLiteral("KoneksiBD"), QStringLiteral("NamaHost")).trimmed();
        s.port = ini.readString(QStringLiteral("KoneksiBD"), QStringLiteral("Port")).trimmed().toInt();
        const QString db = ini.readString(QStringLiteral("KoneksiBD"), QStringLiteral("NamaDatabase")).trimmed();
        if (!db.isEmpty())
            s.database = db;
    }
    if (p.isSet(QStringLiteral("host")))
        s.host = p.value(QStringLiteral("host")).trimmed();
    if (p.isSet(QStringLiteral("port"))) {
        bool ok = false;
        s.port = p.value(QStringLiteral("port")).toInt(&ok);
        if (!ok || s.port <= 0 || s.port > 65535)
            throw Failure(QStringLiteral("'%1' is no port number").arg(p.value(QStringLiteral("port"))), 2);
    }
    if (p.isSet(QStringLiteral("socket"))) {
        s.socket = p.value(QStringLiteral("socket"));
        // A socket always wins, even over a host taken from the ini, so connect uses the socket
        // whenever one is set.
        s.host.clear();
    }
    // With neither a host nor a socket, the first default socket file that exists is taken; none
    // found is a Failure with the usual exit code.
    if (s.host.isEmpty() && s.socket.isEmpty()) {
        for (const QString& candidate : DefaultSockets)
            if (QFileInfo::exists(candidate)) {
                s.socket = candidate;
                break;
            }
        if (s.socket.isEmpty())
            throw Failure(QStringLiteral("no database server socket at %1 on this machine: is the server running here? "
                                         "(otherwise give --host, or --socket)")
                              .arg(DefaultSockets.first()));
    }
    if (p.isSet(QStringLiteral("database")))
        s.database = p.value(QStringLiteral("database")).trimmed();
    // Checked whatever its source (Server's own default, the ini or --database), since every
    // command later writes the name into SQL text.
    checkDatabaseName(s.database);
    s.user = p.isSet(QStringLiteral("user")) ? p.value(QStringLiteral("user")) : osUser();
    if (p.isSet(QStringLiteral("password-file")))
        s.password = readSecret(p.value(QStringLiteral("password-file")), QString(), false);
    return s;
}

QSqlDatabase connect(const Server& s, const QString& connectionName, const QString& database)
{
    // Each caller gives its own connection name, so setup and upgrade can hold a server connection
    // and a database connection at once.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    if (!db.isValid())
        throw Failure(QStringLiteral("the MySQL driver of Qt is missing (package libqt6sql6-mysql)"));
    // The 10-second connect timeout keeps an unreachable host from hanging the command.
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10");
    if (s.host.isEmpty()) {
        db.setHostName(QStringLiteral("localhost"));
        options += QStringLiteral(";UNIX_SOCKET=") + s.socket;
    } else {
        db.setHostName(s.host);
        if (s.port > 0)
            db.setPort(s.port);
    }
    db.setConnectOptions(options);
    db.setUserName(s.user);
    db.setPassword(s.password);
    db.setDatabaseName(database);
    if (db.open()) {
        // Every connection talks utf8mb4; the result of this statement is not checked.
        QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
        return db;
    }
    const QSqlError e = db.lastError();
    const QString code = e.nativeErrorCode().trimmed();
    QString line;
    // The server's native error code picks a one-line message; a code not listed falls back to the
    // driver's own text.
    if (code == QLatin1String("1045") || code == QLatin1String("1698"))
        line = QStringLiteral("the server at %1 refused the account '%2': wrong password, or no such account%3")
                   .arg(s.where(), s.user,
                        s.password.isEmpty() ? QStringLiteral(" (no password was given: --password-file)") : QString());
    else if (code == QLatin1String("1044"))
        line = QStringLiteral("the account '%1' may not use database '%2'").arg(s.user, database);
    else if (code == QLatin1String("1049"))
        line = QStringLiteral("database '%1' does not exist on %2").arg(database, s.where());
    else if (code == QLatin1String("2002") || code == QLatin1String("2003") || code == QLatin1String("2005")
             || code == QLatin1String("2013"))
        line = QStringLiteral("cannot reach the database server at %1: is it running, and is the address right?")
                   .arg(s.where());
    else
        line = QStringLiteral("cannot connect to %1: %2").arg(s.where(), e.text().trimmed());
    // The handle is emptied before removeDatabase, because Qt warns about and keeps a connection
    // still in use; afterwards the same name can be added again.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw Failure(line);
}

void disconnect(const QString& connectionName)
{
    {
        // The handle lives in its own block so it is gone before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlQuery query(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    try {
        // The DataError's detail is dropped: only its message reaches the Failure.
        return SchemaUpgrade::query(db, sql, binds);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
}

void exec(QSqlDatabase db, const QString& sql, const QVariantList& binds) { query(db, sql, binds); }

bool databaseExists(QSqlDatabase server, const QString& name)
{
    // The name is bound, and the query runs on the server connection, which needs no default
    // database.
    return query(server, QStringLiteral("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {name})
        .next();
}

QStringList tablesOf(QSqlDatabase db, const QString& database)
{
    // Only base tables count, so views do not make a database look filled; the list is sorted by
    // name.
    QSqlQuery q = query(db,
                        QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                       "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"),
                        {database});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void requireRights(QSqlDatabase server, const Server& s, const QString& database, const QStringList& rights,
                   const QString& why)
{
    QStringList lacking;
    try {
        lacking = SchemaUpgrade::missingRights(server, database, rights);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
    // For example, lacking TRIGGER and CREATE USER gives "lacks the rights TRIGGER, CREATE USER on
    // database …", the plural taken from the count.
    if (!lacking.isEmpty())
        throw Failure(QStringLiteral("the account '%1' lacks the right%2 %3 on database '%4' (needed %5)")
                          .arg(s.user, lacking.size() > 1 ? QStringLiteral("s") : QString(),
                               lacking.join(QStringLiteral(", ")), database, why));
}

QString readSecret(const QString& path, const QString& prompt, bool confirm)
{
    QString secret;
    // No file given: asked on the terminal, twice when confirm is set; without a terminal this is
    // a usage error.
    if (path.isEmpty()) {
        if (!interactive())
            throw Failure(
                QStringLiteral("%1: standard input is no terminal to ask on (give the password in a file)").arg(prompt),
                2);
        secret = askHidden(prompt + QStringLiteral(": "));
        if (confirm && askHidden(prompt + QStringLiteral(" (again): ")) != secret)
            throw Failure(QStringLiteral("the two passwords typed differ: nothing was changed"), 2);
    } else {
        QFile f;
        if (path == QLatin1String("-")) {
            if (g_stdinUsed)
                throw Failure(QStringLiteral("standard input (\"-\") can give one password only"), 2);
            g_stdinUsed = true;
            if (!f.open(stdin, QIODevice::ReadOnly))
                throw Failure(QStringLiteral("cannot read standard input"), 2);
        } else {
            f.setFileName(path);
            if (!f.open(QIODevice::ReadOnly))
                throw Failure(QStringLiteral("cannot read the password file %1").arg(path), 2);
        }
        // Only the first line counts, with its trailing CR and LF removed, so "pw\r\n" gives "pw".
        QByteArray line = f.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        secret = QString::fromUtf8(line);
        // An empty prompt means the caller accepts no password; with a prompt an empty file is
        // refused, naming the file or standard input.
        if (secret.isEmpty() && !prompt.isEmpty())
            throw Failure(QStringLiteral("%1: the file %2 holds no password")
                              .arg(prompt, path == QLatin1String("-") ? QStringLiteral("standard input") : path),
                          2);
    }
    // Reached also for an empty line typed on the terminal.
    if (secret.isEmpty() && !prompt.isEmpty())
        throw Failure(QStringLiteral("%1: an empty password is refused").arg(prompt), 2);
    return secret;
}

bool helpGiven(QCommandLineParser& p, const QStringList& args, const QString& command, const QString& usage,
               const QString& description)
{
    // The raw arguments are looked at, so help is shown even when other options are missing or
    // wrong.
    if (!args.contains(QStringLiteral("--help")) && !args.contains(QStringLiteral("-h")))
        return false;
    QString options = p.helpText();
    // Qt's own usage line names the binary's path: ours names the command as installed.
    options = options.mid(options.indexOf(QStringLiteral("\nOptions:")) + 1);
    say(QStringLiteral("Usage: akademik-admin %1 %2\n\n%3\n\n%4").arg(command, usage, description, options.trimmed()));
    return true;
}

// ------------------------------------------------------------ setup

namespace {

// The options of setup, parsed; false when the help was asked for (and shown).
bool parseSetupOptions(QCommandLineParser& p, const QStringList& args)
{
    addServerOptions(p);
    p.addOption({QStringLiteral("program-account"),
                 QStringLiteral("Also makes the former shared database account of every workstation, as NAME@HOST (for "
                                "example akademik@192.168.1.%), and keeps Admin's password in the login table for it. "
                                "Without it every person logs in with an account of their own (docs/accounts.md)."),
                 QStringLiteral("name@host")});
    p.addOption(
        {QStringLiteral("program-password-file"),
         QStringLiteral(
             "The program account's password, first line of this file (\"-\": standard input); asked "
             "twice on the terminal otherwise. An account that exists keeps its password unless this is given."),
         QStringLiteral("file")});
    p.addOption(
        {QStringLiteral("admin-password-file"),
         QStringLiteral("The password of the program's first user \"Admin\" (1 to 10 characters), first line of "
                        "this file (\"-\": standard input); asked twice on the terminal otherwise."),
         QStringLiteral("file")});
    addAccountOptions(p);
    p.addOption({QStringLiteral("help"), QStringLiteral("This help.")});
    // Parsed before the help check, so an unknown option fails even together with --help.
    parse(p, QStringLiteral("setup"), args);
    return !helpGiven(
        p, args, QStringLiteral("setup"), QStringLiteral("[options]"),
        QStringLiteral(
            "Makes a new college database on the server: the database, its tables with their keys and\n"
            "indexes, the change-log triggers, the record of the schema's version, the roles\n"
            "akd_admin, akd_user and akd_client with the procedures that make the persons' accounts,\n"
            "and the server account of the program's first user \"Admin\". Run it as the server's administrator, through the socket (sudo akademik-admin\n"
            "setup) or with an administrator's account and --password-file. A database that already\n"
            "holds tables is refused: akademik-admin upgrade brings an existing one up to date."));
}

// The shared account of the workstations (--program-account NAME@HOST).
struct ProgramAccount {
    bool shared = false;   // asked for
    QString name;
    QString host;
    bool exists = false;   // on the server already
    QString password;   // empty: an existing account keeps its own
};

// The account asked for, its name checked; Failure (exit 2) for no NAME@HOST.
ProgramAccount programAccountFrom(const QCommandLineParser& p)
{
    ProgramAccount a;
    a.shared = p.isSet(QStringLiteral("program-account"));
    const QString accountText = p.value(QStringLiteral("program-account"));
    // Split at the last '@', and without one the host is "%": "prog" gives prog@% and "prog@lan"
    // gives prog@lan.
    const int at = accountText.lastIndexOf(QLatin1Char('@'));
    a.name = at < 0 ? accountText : accountText.left(at);
    a.host = at < 0 ? QStringLiteral("%") : accountText.mid(at + 1);
    static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9_.-]{1,80}$"));
    // The name and host are checked only when the option was given; without it the empty name is
    // never used.
    if (a.shared && (!nameRe.match(a.name).hasMatch() || a.host.isEmpty() || a.host.contains(QLatin1Char('\''))))
        throw Failure(QStringLiteral("'%1' is no account as NAME@HOST").arg(accountText), 2);
    return a;
}

// Whether the database exists; Failure when it already holds tables.
bool refuseFilledDatabase(QSqlDatabase server, const Server& s)
{
    // True means an existing but empty database: setup then skips CREATE DATABASE and, on failure,
    // drops its tables instead of the database.
    if (!databaseExists(server, s.database))
        return false;
    const QStringList tables = tablesOf(server, s.database);
    if (!tables.isEmpty())
        throw Failure(
            QStringLiteral("database '%1' already holds %2 tables: akademik-admin upgrade brings it up to date")
                .arg(s.database)
                .arg(tables.size()));
    return true;
}

// Admin's password, read before anything is made: at most 10 characters, as the log-in window takes.
QString adminPasswordFrom(const QCommandLineParser& p)
{
    QString adminPassword =
        readSecret(p.value(QStringLiteral("admin-password-file")), QStringLiteral("Password of the user Admin"), true);
    // The length is counted in QString characters after reading.
    if (adminPassword.size() > 10)
        throw Failure(QStringLiteral("the password of Admin has %1 characters; the log-in window takes at most 10")
                          .arg(adminPassword.size()),
                      2);
    return adminPassword;
}

// The tables, triggers, roles and procedures of a new college, with the server account of Admin.
void makeCollege(const Server& s, const QString& conn, const AccountOptions& accountOptions,
                 const QString& adminPassword, bool shared)
{
    // A second connection on the college database itself, named conn + "_db"; setup closes it
    // after this and in its cleanup.
    QSqlDatabase db = connect(s, conn + QStringLiteral("_db"), s.database);
    // A new college gets every step from the start, not only the pending ones.
    runSteps(db, SchemaSteps());
    enableAccounts(db, accountOptions);
    try {
        Accounts::saveAccount(db, QStringLiteral("Admin"), adminPassword, QStringLiteral("Admin"), false);
    } catch (const DataError& e) {
        throw Failure(QStringLiteral("the server account of Admin could not be made: %1").arg(e.message()));
    }
    // With the shared account the login table must hold Admin's password hash as well, as the help
    // of --program-account says.
    if (shared)
        exec(db, QStringLiteral("UPDATE login SET `Password` = ? WHERE `User` = 'Admin'"),
             {HashPassword(adminPassword)});
}

// What setup says at the end: the schema version, the accounts and the lines
// of each workstation's akademik.ini.
void reportSetup(const Server& s, const AccountOptions& accountOptions, const ProgramAccount& program)
{
    say(QStringLiteral("Database '%1' is at schema version %2 (Akademik %3).")
            .arg(s.database)
            .arg(SchemaVersion())
            .arg(ProgramVersion()));
    reportAccounts(accountOptions);
    // Through the socket no host name is known, so a placeholder is printed; the port falls back
    // to 3306 when none was given.
    const QString host = s.host.isEmpty() ? QStringLiteral("<this server's name or address>") : s.host;
    const int port = s.port > 0 ? s.port : 3306;
    if (!program.shared) {
        say(QStringLiteral(
            "The user \"Admin\" logs in with the server account admin; Admin makes the others in the program "
            "(Sistem, Add User). Each workstation's akademik.ini names no account:"));
        say(QStringLiteral("    [KoneksiBD]\n    NamaHost=%1\n    Port=%2\n    NamaDatabase=%3")
                .arg(host)
                .arg(port)
                .arg(s.database));
        // Without the shared account the ini lines name no NamaUser or Password.
        return;
    }
    say(QStringLiteral("The program's account %1@%2 may read and write its rows%3.")
            .arg(program.name, program.host,
                 program.exists && program.password.isEmpty() ? QStringLiteral(" (it existed: password kept)")
                                                              : QString()));
    say(QStringLiteral("The user \"Admin\" can log in. Each workstation's akademik.ini:"));
    say(QStringLiteral(
            "    [KoneksiBD]\n    NamaHost=%1\n    Port=%2\n    NamaUser=%3\n    Password=...\n    NamaDatabase=%4")
            .arg(host)
            .arg(port)
            .arg(program.name, s.database));
}

}   // namespace

int setup(const QStringList& args)
{
    QCommandLineParser p;
    // Help shown means exit 0 before anything connects.
    if (!parseSetupOptions(p, args))
        return 0;
    // Every option is read and checked before the first connection, so usage errors change nothing
    // on the server.
    const Server s = serverFrom(p);
    const AccountOptions accountOptions = accountOptionsFrom(p);
    ProgramAccount program = programAccountFrom(p);

    const QString conn = QStringLiteral("setup");
    // The server connection has no default database, so it works whether or not the college
    // database exists yet.
    QSqlDatabase server = connect(s, conn, QString());
    const bool existed = refuseFilledDatabase(server, s);
    // The rights of an upgrade plus those needed to create users and grant rights, checked before
    // any change.
    requireRights(server, s, s.database,
                  SchemaUpgrade::upgradeRights()
                      + QStringList{QStringLiteral("CREATE USER"), QStringLiteral("GRANT OPTION")},
                  QStringLiteral("to make the tables, triggers and the program's account"));
    // Looked up only for the shared account, by exact name and host in mysql.user.
    program.exists = program.shared
        && query(server, QStringLiteral("SELECT 1 FROM mysql.user WHERE User = ? AND Host = ?"),
                 {program.name, program.host})
               .next();
    // Every password before anything is made.
    if (program.shared && (!program.exists || p.isSet(QStringLiteral("program-password-file"))))
        program.password =
            readSecret(p.value(QStringLiteral("program-password-file")),
                       QStringLiteral("Password of the database account %1@%2").arg(program.name, program.host), true);
    const QString adminPassword = adminPasswordFrom(p);

    const QString account = accountLiteral(server, program.name, program.host);
    const QString dbName = QStringLiteral("`%1`").arg(s.database);
    // Set only after CREATE USER succeeds, so the cleanup drops an account only when this run made
    // it.
    bool madeAccount = false;
    try {
        if (!existed)
            exec(server,
                 QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(dbName));
        say(QStringLiteral("Setting up database '%1' on %2:").arg(s.database, s.where()));
        makeCollege(s, conn, accountOptions, adminPassword, program.shared);
        // Closed before the accounts are made, so the cleanup's own disconnect finds nothing open.
        disconnect(conn + QStringLiteral("_db"));
        // No shared account: nothing to make or change here.
        if (!program.shared) {
        } else if (!program.exists) {
            exec(server,
                 QStringLiteral("CREATE USER %1 IDENTIFIED BY %2")
                     .arg(account, quotedLiteral(server, program.password)));
            madeAccount = true;
        } else if (!program.password.isEmpty()) {
            exec(
                server,
                QStringLiteral("ALTER USER %1 IDENTIFIED BY %2").arg(account, quotedLiteral(server, program.password)));
        }
        // Rows of this database and the working tables of each connection: no
        // table, trigger or account can be made or changed with it.
        if (program.shared)
            exec(server,
                 QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE TEMPORARY TABLES ON %1.* TO %2")
                     .arg(dbName, account));
    } catch (...) {
        // Nothing half-made stays behind.
        disconnect(conn + QStringLiteral("_db"));
        // The cleanup statements run unchecked, so one that fails does not stop the others, and
        // the original exception is rethrown.
        QSqlQuery undo(server);
        if (madeAccount)
            undo.exec(QStringLiteral("DROP USER IF EXISTS %1").arg(account));
        // The database named by Accounts::clientDatabase may have been made by enableAccounts, so
        // it is dropped as well.
        undo.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(Accounts::clientDatabase(s.database)));
        if (!existed)
            undo.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(dbName));
        else
            for (const QString& t : tablesOf(server, s.database))
                undo.exec(QStringLiteral("DROP TABLE IF EXISTS %1.`%2`").arg(dbName, t));
        throw;
    }
    // The handle is emptied before disconnect so the connection is not in use when removed.
    server = QSqlDatabase();
    disconnect(conn);
    reportSetup(s, accountOptions, program);
    return 0;
}

// ------------------------------------------------------------ upgrade

namespace {

// After the steps: the accounts of a database that has them get the rights on
// the tables it has now; another one is switched to them when asked.
void upgradeAccounts(QSqlDatabase server, QSqlDatabase db, const Server& s, const QCommandLineParser& p,
                     const AccountOptions& options)
{
    bool on = false;
    try {
        // Tells whether the database already uses one account per person.
        on = Accounts::enabled(db);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
    if (on) {
        // Run again so the roles get rights on the tables the steps may have added.
        enableAccounts(db, options);
        say(QStringLiteral("The roles of the persons' accounts have their rights on the tables of this version."));
        return;
    }
    bool wanted = p.isSet(QStringLiteral("accounts"));
    // Asked only on a terminal; otherwise, without --accounts, the database is not switched.
    if (!wanted && interactive()) {
        std::fprintf(stderr,
                     "Switch '%s' to one server account per person (every row of login gets an account with a "
                     "one-time password)? [y/N] ",
                     qPrintable(s.database));
        std::fflush(stderr);
        std::string answer;
        std::getline(std::cin, answer);
        // Any other answer, an empty one included, means no.
        wanted = answer == "y" || answer == "Y" || answer == "ya";
    }
    if (!wanted) {
        say(QStringLiteral(
            "The workstations still share one account. akademik-admin upgrade --accounts gives every person "
            "an account of their own on the server (docs/accounts.md)."));
        return;
    }
    // Checked only now, because a database that stays on the shared account needs none of these
    // rights.
    requireRights(server, s, s.database, {QStringLiteral("CREATE USER"), QStringLiteral("GRANT OPTION")},
                  QStringLiteral("to make the persons' accounts"));
    enableAccounts(db, options);
    // All login rows are read before any account is made.
    QSqlQuery rows = query(db, QStringLiteral("SELECT `User`, Hak_akses FROM login ORDER BY `User`"));
    QVector<QPair<QString, QString>> people;
    while (rows.next())
        people.append({rows.value(0).toString(), rows.value(1).toString()});
    say(QStringLiteral("One-time passwords (shown only now; each is changed at the first log-in):"));
    QStringList refused;
    for (const auto& person : people) {
        // A row with a blank user name gets no account and is reported at the end, after the table
        // of passwords.
        if (person.first.trimmed().isEmpty()) {
            refused << QStringLiteral("a login row without a user name (left as it is)");
            continue;
        }
        const QString password = Accounts::oneTimePassword();
        try {
            Accounts::saveAccount(db, person.first, password, person.second, true);
        } catch (const DataError& e) {
            refused << QStringLiteral("%1: %2").arg(person.first, e.message());
            continue;
        }
        // Names are padded to 15 columns and rights to 6, left-aligned, so the passwords line up.
        say(QStringLiteral("  %1  %2  %3")
                .arg(person.first, -15)
                .arg(RightText(RightFrom(person.second)), -6)
                .arg(password));
    }
    for (const QString& r : refused)
        std::fprintf(stderr, "  no account: %s\n", qPrintable(r));
    reportAccounts(options);
    say(QStringLiteral("Each workstation's akademik.ini now names no account (NamaUser and Password go). The former "
                       "shared account still reaches every row: drop it once every workstation has switched."));
}

}   // namespace

int upgrade(const QStringList& args)
{
    QCommandLineParser p;
    addServerOptions(p);
    p.addOption({QStringLiteral("backup-dir"),
                 QStringLiteral("Folder of the backup made before the first change (default: the current folder)."),
                 QStringLiteral("folder"), QStringLiteral(".")});
    p.addOption({QStringLiteral("no-backup"), QStringLiteral("Makes no backup first.")});
    p.addOption(
        {QStringLiteral("accounts"),
         QStringLiteral("Switches the database to one server account per person: an account for every row of the "
                        "login table, each with a one-time password printed once, to be changed at the first log-in "
                        "(asked on a terminal when not given).")});
    addAccountOptions(p);
    p.addOption({QStringLiteral("help"), QStringLiteral("This help.")});
    parse(p, QStringLiteral("upgrade"), args);
    // Help is checked only after parse, so an unknown option fails first.
    if (helpGiven(
            p, args, QStringLiteral("upgrade"), QStringLiteral("[options]"),
            QStringLiteral("Brings a college database of any earlier version to the program's schema, step by step:\n"
                           "also one made by hand from the table list or by an earlier release, which record no\n"
                           "version. Every step's conditions are checked before anything changes: rows that a new key\n"
                           "would refuse (duplicates, or no value in a key column) are listed and nothing is changed;\n"
                           "the command never deletes or merges rows. Then a backup is made with mariadb-dump\n"
                           "(unless --no-backup), and the steps run. Running it again is harmless.")))
        return 0;
    const Server s = serverFrom(p);
    const AccountOptions accountOptions = accountOptionsFrom(p);
    const QString conn = QStringLiteral("upgrade");
    // A server connection for the existence and rights checks, apart from the one on the college
    // database.
    QSqlDatabase server = connect(s, conn + QStringLiteral("_server"), QString());
    if (!databaseExists(server, s.database))
        throw Failure(QStringLiteral("database '%1' does not exist on %2: akademik-admin setup makes a new one")
                          .arg(s.database, s.where()));
    requireRights(server, s, s.database, SchemaUpgrade::upgradeRights(),
                  QStringLiteral("to add keys, tables and triggers"));
    QSqlDatabase db = connect(s, conn, s.database);
    SchemaUpgrade::State state;
    try {
        state = SchemaUpgrade::inspect(db);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
    // An empty database is left to setup and a foreign one is refused, both before any change.
    if (state.empty())
        throw Failure(QStringLiteral("database '%1' holds no tables: akademik-admin setup makes a new college database")
                          .arg(s.database));
    if (!state.versioned && !state.akademik)
        throw Failure(
            QStringLiteral("database '%1' holds tables of another program (no students, courses, plans and grades "
                           "of Akademik): nothing was changed")
                .arg(s.database));
    // A newer database is refused rather than run through steps meant for an older one.
    if (state.version > SchemaVersion())
        throw Failure(QStringLiteral("database '%1' has schema version %2, newer than this program's %3 (Akademik %4): "
                                     "upgrade the program instead")
                          .arg(s.database)
                          .arg(state.version)
                          .arg(SchemaVersion())
                          .arg(ProgramVersion()));
    const QVector<SchemaStep> steps = SchemaUpgrade::pendingSteps(state);
    // At the program's version the account handling still runs, so --accounts works without any
    // schema step.
    if (steps.isEmpty()) {
        say(QStringLiteral("Database '%1' is at schema version %2, the program's: nothing to do.")
                .arg(s.database)
                .arg(state.version));
        upgradeAccounts(server, db, s, p, accountOptions);
        return 0;
    }
    QVector<SchemaUpgrade::Obstacle> found;
    try {
        // The obstacle check runs before the lock and the backup, so rows in the way stop the
        // command before it writes anything.
        found = SchemaUpgrade::obstacles(db, steps);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
    if (!found.isEmpty()) {
        for (const QString& line : SchemaUpgrade::describe(found))
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        throw Failure(
            QStringLiteral("upgrade stopped before changing anything: rows of '%1' stand in the way of new keys "
                           "(listed above); correct or remove them in the program or by hand, then run it again")
                .arg(s.database));
    }
    // One upgrade at a time on a database.
    {
        QSqlQuery lock(db);
        // The timeout 0 means no wait: 0 says another session holds the lock and stops the
        // command; a failing query or NULL lets it go on. The server drops the lock when this
        // connection ends.
        if (lock.exec(QStringLiteral("SELECT GET_LOCK(CONCAT('akademik-admin:', DATABASE()), 0)")) && lock.next()
            && !lock.value(0).isNull() && lock.value(0).toInt() == 0)
            throw Failure(QStringLiteral("another akademik-admin is changing database '%1' now").arg(s.database));
    }
    // The backup is taken after the lock, so it shows the database as the steps find it.
    if (!p.isSet(QStringLiteral("no-backup"))) {
        DatabaseBackup::Target t;
        t.host = s.host;
        // The port is passed as given, 0 when none was set.
        t.port = s.port;
        t.socket = s.socket;
        t.user = s.user;
        t.password = s.password;
        t.database = s.database;
        t.toolWritesTriggers = true;
        QString file;
        try {
            file = DatabaseBackup::dump(t, QDir(p.value(QStringLiteral("backup-dir"))).absolutePath());
        } catch (const DataError& e) {
            // Only the first line of the detail is shown when there is one, otherwise the message.
            throw Failure(QStringLiteral("the backup failed, nothing was changed: %1")
                              .arg(e.detail().isEmpty() ? e.message() : e.detail().section(QLatin1Char('\n'), 0, 0)));
        }
        say(QStringLiteral("Backup of '%1': %2").arg(s.database, file));
    }
    say(QStringLiteral("Upgrading database '%1' from %2 to schema version %3:")
            .arg(s.database,
                 state.versioned ? QStringLiteral("schema version %1").arg(state.version)
                                 : QStringLiteral("a database without a recorded version"))
            .arg(SchemaVersion()));
    // The steps run on the locked connection, so the lock covers them.
    runSteps(db, steps);
    say(QStringLiteral("Database '%1' is at schema version %2 (Akademik %3).")
            .arg(s.database)
            .arg(SchemaVersion())
            .arg(ProgramVersion()));
    upgradeAccounts(server, db, s, p, accountOptions);
    return 0;
}

// ------------------------------------------------------------ status

int status(const QStringList& args)
{
    QCommandLineParser p;
    addServerOptions(p);
    p.addOption({QStringLiteral("help"), QStringLiteral("This help.")});
    parse(p, QStringLiteral("status"), args);
    if (helpGiven(
            p, args, QStringLiteral("status"), QStringLiteral("[options]"),
            QStringLiteral("Shows the database's schema version and the program's, the steps it has had (when, by\n"
                           "which account, with which program), the steps an upgrade would run, and the tables,\n"
                           "keys and triggers it lacks. Exit code 0 when it is at the program's version and lacks\n"
                           "nothing, 3 when an upgrade or a repair is needed.")))
        return 0;
    const Server s = serverFrom(p);
    QSqlDatabase db = connect(s, QStringLiteral("status"), s.database);
    SchemaUpgrade::State state;
    QStringList missing;
    try {
        state = SchemaUpgrade::inspect(db);
        // Missing parts are looked for only in a database that is versioned or recognised as
        // Akademik's.
        if (!state.empty() && (state.versioned || state.akademik))
            missing = SchemaUpgrade::missing(db);
    } catch (const DataError& e) {
        throw Failure(e.message());
    }
    say(QStringLiteral("Database:        %1 on %2").arg(s.database, s.where()));
    // An empty database exits 3, like any other that needs setup or an upgrade.
    if (state.empty()) {
        say(QStringLiteral("Schema version:  none: the database holds no tables (akademik-admin setup makes them)"));
        return 3;
    }
    // A database of another program is a Failure, not exit 3.
    if (!state.versioned && !state.akademik)
        throw Failure(QStringLiteral("database '%1' holds tables of another program").arg(s.database));
    say(QStringLiteral("Schema version:  %1 (the program's: %2, Akademik %3)")
            .arg(state.versioned ? QString::number(state.version) : QStringLiteral("not recorded"))
            .arg(SchemaVersion())
            .arg(ProgramVersion()));
    if (state.versioned) {
        QSqlQuery q =
            query(db,
                  QStringLiteral("SELECT Versi, Waktu, Akun, Versi_program, Keterangan FROM %1 ORDER BY Versi")
                      .arg(QString::fromLatin1(VersionTable)));
        say(QStringLiteral("Steps had:"));
        while (q.next())
            say(QStringLiteral("  %1  %2  %3  Akademik %4  %5")
                    .arg(q.value(0).toInt(), 2)
                    .arg(q.value(1).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), q.value(2).toString(),
                         q.value(3).toString(), q.value(4).toString()));
    }
    const bool newer = state.version > SchemaVersion();
    if (newer)
        say(QStringLiteral("The database is newer than this program: use the program of its version."));
    // A newer database gets no pending steps listed, but it still exits 3.
    const QVector<SchemaStep> pending = newer ? QVector<SchemaStep>() : SchemaUpgrade::pendingSteps(state);
    if (pending.isEmpty()) {
        say(QStringLiteral("Pending steps:   none"));
    } else {
        say(QStringLiteral("Pending steps (akademik-admin upgrade):"));
        for (const SchemaStep& st : pending)
            say(QStringLiteral("  %1  %2").arg(st.version, 2).arg(st.title));
    }
    if (missing.isEmpty()) {
        say(QStringLiteral("Missing:         nothing"));
    } else {
        say(QStringLiteral("Missing:"));
        for (const QString& m : missing)
            say(QStringLiteral("  ") + m);
    }
    // 0 only when nothing is pending, nothing is missing and the database is not newer; otherwise
    // 3.
    return pending.isEmpty() && missing.isEmpty() && !newer ? 0 : 3;
}

}   // namespace Admin
