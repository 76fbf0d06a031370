#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QCommandLineParser;

// akademik-admin: a college's own database, set up, upgraded, looked at and
// restored by the server's administrator. The commands share the schema code
// of the program (src/database) and run on the command line of the server or
// of an administrator's workstation. docs/database.md tells what each does.
namespace Admin {

// A command that cannot go on: one line naming the cause, and the exit code.
// Whatever the command had begun is undone before it is thrown.
struct Failure : std::runtime_error {
    explicit Failure(const QString& line, int code = 1) : std::runtime_error(line.toStdString()), exitCode(code) {}
    QString line() const { return QString::fromStdString(what()); }
    int exitCode;
};

// How the command reaches the server, as its administrator.
struct Server {
    QString host;   // empty: through the socket
    int port = 0;
    QString socket;
    QString user;
    QString password;
    QString database = QStringLiteral("akademik");

    QString where() const;   // "localhost (socket /run/mysqld/mysqld.sock)", "db.kampus:3306"
};

// The options every command takes (--host, --port, --socket, --user,
// --password-file, --database, --ini) and the reading of them.
void addServerOptions(QCommandLineParser& p);
Server serverFrom(const QCommandLineParser& p);

// Opens a connection to the server (to `database`, or to none). Failure with
// the cause in one line: the server cannot be reached, the account or
// password is refused, the database does not exist.
QSqlDatabase connect(const Server& s, const QString& connectionName, const QString& database);
void disconnect(const QString& connectionName);

// Runs a statement (forward only); Failure with the server's text.
QSqlQuery query(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});
void exec(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});
bool databaseExists(QSqlDatabase server, const QString& name);
// The base tables of a database, by name.
QStringList tablesOf(QSqlDatabase db, const QString& database);

// Stops with a line naming the rights the account lacks on the database.
void requireRights(QSqlDatabase server, const Server& s, const QString& database, const QStringList& rights,
                   const QString& why);

// A secret from a file's first line ("-": standard input); asked on the
// terminal when `path` is empty: once, or twice with `confirm`. Failure when
// there is no file and no terminal, when the two differ, or when it is empty.
QString readSecret(const QString& path, const QString& prompt, bool confirm);
// Whether standard input is a terminal.
bool interactive();

// The text written to standard output, and lines of progress.
void say(const QString& line);

// The options of the persons' accounts (setup and upgrade), and their making.
struct AccountOptions {
    bool requireTls = false;
    int maxPasswordErrors = 5;   // 0: the server's setting stays
};
void addAccountOptions(QCommandLineParser& p);
AccountOptions accountOptionsFrom(const QCommandLineParser& p);
// The roles, procedures and the Client's database (Accounts::enable); Failure
// with the cause.
void enableAccounts(QSqlDatabase db, const AccountOptions& o);
void reportAccounts(const AccountOptions& o);

// The commands; each returns the exit code.
int setup(const QStringList& args);
int upgrade(const QStringList& args);
int status(const QStringList& args);
int restore(const QStringList& args);

// Help of a command as installed ("Usage: akademik-admin setup [options]"),
// written when --help is given. Returns true when it was.
bool helpGiven(QCommandLineParser& p, const QStringList& args, const QString& command, const QString& usage,
               const QString& description);

}   // namespace Admin
