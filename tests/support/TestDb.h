#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "Session.h"

class TDM;
class Tfrmmenu;

// The fixture every test program shares: its own database on the test server
// (named after the program, made fresh with the schema), its own
// configuration folder with an akademik.ini that reaches that database, and
// the data module DM.
//
// The server is given by AKADEMIK_TEST_HOST, AKADEMIK_TEST_PORT,
// AKADEMIK_TEST_USER and AKADEMIK_TEST_PASSWORD (scripts/test sets them).
namespace TestDb {

// Creates the database, the config folder and DM. Call from initTestCase().
void init(const QString& name);
// Drops the database and DM. Call from cleanupTestCase().
void cleanup();

QString databaseName();
QString configFolder();
// Writes akademik.ini so that ConnectDatabase reaches the test database.
void writeIni();
// A second connection to the test database, for checking what was stored.
QSqlDatabase db();
// A new connection (not opened) to the test database under `connection`,
// for another workstation in a thread of its own: call it in that thread.
QSqlDatabase addConnection(const QString& connection);
// Runs a statement on db(); fails the test on error.
void exec(const QString& sql, const QVariantList& values = {});
// First column of the first row of a query on db().
QVariant scalar(const QString& sql, const QVariantList& values = {});
// Empties the listed tables.
void clear(const QStringList& tables);

// ---- the persons' own server accounts (docs/accounts.md)
//
// They need the server's administrator: AKADEMIK_TEST_SOCKET (scripts/test)
// is its socket. Accounts are server-wide while the test programs run side by
// side: a test names its accounts after itself, and a name always gets the
// same password (TestDb::passwordOf), so two programs never disagree.

// A connection to the test database as the server's administrator.
QSqlDatabase adminDb();
// Makes the roles, the procedures and the Client's database for the test
// database (Accounts::enable), once per test program.
void enableAccounts();
// Makes or changes the account of a person with a right (through the
// database's procedure, as the server's administrator does).
void makeAccount(const QString& name, Right right);
QString passwordOf(const QString& name);
// A raw connection as that person, with its role switched on; `database`
// empty: the test database. Fails the test program when refused.
QSqlDatabase personDb(const QString& name, const QString& database = {});
void dropPersonDb(const QString& name);
// akademik.ini for log-ins with the persons' accounts: it names no account.
void writeAccountsIni();
// A session of the fixture's shared account with a right, as a log-in
// leaves it (for tests of windows where the log-in is not the point).
void actAs(const QString& right, const QString& user = QStringLiteral("admin"));
// Logs in through the main window as the person (its account made first with
// the right); true when the window logged in.
bool logInAs(Tfrmmenu* menu, const QString& name, Right right);

} // namespace TestDb
