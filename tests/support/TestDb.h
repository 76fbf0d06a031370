#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class TDM;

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

} // namespace TestDb
