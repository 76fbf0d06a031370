/*
 * Sets up and tears down each test program's own MySQL database, configuration folder and data
 * module, and gives helpers to run and check SQL on that database. init must come first: it names
 * the database after the program, points XDG_CONFIG_HOME at a temporary folder, recreates the
 * database with the schema, writes akademik.ini and makes DM; cleanup undoes this. Connections are
 * kept by name in Qt's connection registry, so db(), adminDb() and personDb() hand back the same
 * connection on later calls. The account helpers connect as the server's administrator over a Unix
 * socket, or as persons whose passwords follow from their names.
 */
#include "TestDb.h"

#include "Config.h"
#include "IniFile.h"
#include "Schema.h"
#include "U_DM.h"
#include "Accounts.h"
#include "SchemaUpgrade.h"
#include "DataError.h"
#include "Navigation.h"
#include "U_menu.h"
#include "DialogDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// The lowercased program name; databaseName prefixes it, so init("Sync") gives "akd_sync".
QString g_name;
// Owns the temporary configuration folder; resetting it deletes the folder, and configFolder
// answers an empty string while it is null.
std::unique_ptr<QTemporaryDir> g_config;
const char* const kConn = "akd_test_check";

// An empty variable counts as unset and falls back, the same as a missing one.
QString env(const char* name, const char* fallback)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

// A statement of the fixture that fails stops the test program: a typo in a
// check must never pass as "0 rows".
[[noreturn]] void stop(const QString& sql, const QString& error)
{
    qFatal("TestDb: %s: %s", qPrintable(sql), qPrintable(error));
}

QSqlDatabase serverConnection(const QString& connName, const QString& database)
{
    // A registered connection is fetched without opening it, so the settings below are applied
    // before the first open; an open connection skips the open.
    QSqlDatabase d = QSqlDatabase::contains(connName) ? QSqlDatabase::database(connName, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connName);
    d.setHostName(env("AKADEMIK_TEST_HOST", "127.0.0.1"));
    d.setPort(env("AKADEMIK_TEST_PORT", "3306").toInt());
    d.setUserName(env("AKADEMIK_TEST_USER", "root"));
    d.setPassword(env("AKADEMIK_TEST_PASSWORD", ""));
    d.setDatabaseName(database);
    // Fatal rather than a failed check: no test can run without the server.
    if (!d.isOpen() && !d.open())
        qFatal("Cannot reach the test database server: %s", qPrintable(d.lastError().text()));
    return d;
}

} // namespace

namespace TestDb {

QString databaseName()
{
    return QStringLiteral("akd_") + g_name;
}

QString configFolder()
{
    return g_config ? g_config->path() + QStringLiteral("/akademik") : QString();
}

void writeIni()
{
    QDir().mkpath(configFolder());
    IniFile ini(AkademikIniPath(), true);
    ini.writeString("KoneksiBD", "NamaHost", env("AKADEMIK_TEST_HOST", "127.0.0.1"));
    ini.writeString("KoneksiBD", "NamaUser", env("AKADEMIK_TEST_USER", "root"));
    ini.writeString("KoneksiBD", "Password", env("AKADEMIK_TEST_PASSWORD", ""));
    ini.writeString("KoneksiBD", "Port", env("AKADEMIK_TEST_PORT", "3306"));
    ini.writeString("KoneksiBD", "NamaDatabase", databaseName());
}

void init(const QString& name)
{
    g_name = name.toLower();
    g_config = std::make_unique<QTemporaryDir>();
    // Points the XDG configuration home at the temporary folder, which configFolder builds on.
    qputenv("XDG_CONFIG_HOME", g_config->path().toLocal8Bit());
    {
        // No database is named, since the test database may not exist yet; the inner block ends
        // this handle before removeDatabase below, which needs every copy gone.
        QSqlDatabase admin = serverConnection(QStringLiteral("akd_test_admin"), QString());
        QSqlQuery q(admin);
        // Dropping first removes whatever a crashed earlier run left behind.
        if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(databaseName()))
            || !q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(databaseName())))
            qFatal("Cannot create the test database: %s", qPrintable(q.lastError().text()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("akd_test_admin"));
    CreateSchema(db());
    writeIni();
    // An existing DM is kept rather than made twice.
    if (!DM)
        DM = new TDM;
    // Every window of the program can be made by name, as in the program.
    Navigation::registerWindows();
}

void cleanup()
{
    // DM goes before the database it works on.
    delete DM;
    DM = nullptr;
    {
        QSqlDatabase d = db();
        QSqlQuery q(d);
        // Its result is not checked, so cleanup always goes on to release the connection and the
        // folder.
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(databaseName()));
        d.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kConn));
    g_config.reset();
}

QSqlDatabase addConnection(const QString& connection)
{
    // addDatabase with a name already registered replaces that connection.
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
    d.setHostName(env("AKADEMIK_TEST_HOST", "127.0.0.1"));
    d.setPort(env("AKADEMIK_TEST_PORT", "3306").toInt());
    d.setUserName(env("AKADEMIK_TEST_USER", "root"));
    d.setPassword(env("AKADEMIK_TEST_PASSWORD", ""));
    d.setDatabaseName(databaseName());
    return d;
}

QSqlDatabase db()
{
    return serverConnection(QString::fromLatin1(kConn), databaseName());
}

// Without values the statement runs directly; with values it is prepared and bound by position,
// and a failed prepare skips binding and execution.
void exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db());
    bool ok;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ok = ok && q.exec();
    }
    if (!ok)
        stop(sql, q.lastError().text());
}

// Always prepared; a query that yields no row returns a null QVariant rather than stopping.
QVariant scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db());
    if (!q.prepare(sql))
        stop(sql, q.lastError().text());
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        stop(sql, q.lastError().text());
    return q.next() ? q.value(0) : QVariant();
}

// Tables are emptied in list order, and the first failing DELETE stops the program.
void clear(const QStringList& tables)
{
    for (const QString& t : tables)
        exec(QStringLiteral("DELETE FROM `%1`").arg(t));
}

} // namespace TestDb

namespace TestDb {

// Logs in over the socket as the name of this process's effective user, with no password set.
QSqlDatabase adminDb()
{
    const QString socket = qEnvironmentVariable("AKADEMIK_TEST_SOCKET");
    if (socket.isEmpty())
        qFatal("TestDb: AKADEMIK_TEST_SOCKET names no socket of the server's administrator (scripts/test sets it)");
    const QString name = QStringLiteral("akd_test_server_admin");
    QSqlDatabase d = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                  : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    if (!d.isOpen()) {
        d.setHostName(QStringLiteral("localhost"));
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
        d.setUserName(QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
        d.setDatabaseName(databaseName());
        if (!d.open())
            qFatal("TestDb: the server's administrator: %s", qPrintable(d.lastError().text()));
    }
    return d;
}

void enableAccounts()
{
    try {
        Accounts::enable(adminDb());
    } catch (const DataError& e) {
        qFatal("TestDb: accounts: %s (%s)", qPrintable(e.message()), qPrintable(e.detail()));
    }
}

// "Sandi-" plus the first four letters of the lowercased name: "Budi_Sync" gives "Sandi-budi";
// shorter names are used whole.
QString passwordOf(const QString& name)
{
    return QStringLiteral("Sandi-") + name.toLower().left(4);
}

void makeAccount(const QString& name, Right right)
{
    try {
        Accounts::saveAccount(adminDb(), name, passwordOf(name), RightText(right), false);
    } catch (const DataError& e) {
        qFatal("TestDb: account %s: %s", qPrintable(name), qPrintable(e.message()));
    }
}

QSqlDatabase personDb(const QString& name, const QString& database)
{
    // One connection per person, named after them; the server login is the lowercased name.
    const QString conn = QStringLiteral("akd_person_") + name;
    QSqlDatabase d = QSqlDatabase::contains(conn) ? QSqlDatabase::database(conn, false)
                                                  : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), conn);
    if (!d.isOpen()) {
        d.setHostName(env("AKADEMIK_TEST_HOST", "127.0.0.1"));
        d.setPort(env("AKADEMIK_TEST_PORT", "3306").toInt());
        d.setUserName(name.toLower());
        d.setPassword(passwordOf(name));
        if (!d.open())
            qFatal("TestDb: %s cannot connect: %s", qPrintable(name), qPrintable(d.lastError().text()));
        try {
            // The role is switched on before the USE, and a DataError from either ends the
            // program.
            Accounts::takeRole(d);
            SchemaUpgrade::query(d, QStringLiteral("USE `%1`").arg(database.isEmpty() ? databaseName() : database));
        } catch (const DataError& e) {
            qFatal("TestDb: %s: %s", qPrintable(name), qPrintable(e.message()));
        }
    }
    return d;
}

// The handle lives in its own block so that removeDatabase finds no copy still in use.
void dropPersonDb(const QString& name)
{
    const QString conn = QStringLiteral("akd_person_") + name;
    {
        QSqlDatabase d = QSqlDatabase::database(conn, false);
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(conn);
}

void writeAccountsIni()
{
    QDir().mkpath(configFolder());
    // Removed first so no NamaUser or Password left by writeIni survives into the file.
    QFile::remove(AkademikIniPath());
    IniFile ini(AkademikIniPath(), true);
    ini.writeString("KoneksiBD", "NamaHost", env("AKADEMIK_TEST_HOST", "127.0.0.1"));
    ini.writeString("KoneksiBD", "Port", env("AKADEMIK_TEST_PORT", "3306"));
    ini.writeString("KoneksiBD", "NamaDatabase", databaseName());
}

// Logs the menu off if it is logged in, restores the shared-account ini, then starts the session
// directly without any log-in dialog.
void actAs(const QString& right, const QString& user)
{
    if (frmmenu && frmmenu->loggedIn())
        frmmenu->LogOFF1Click();
    writeIni();
    Session::current().begin(Session::Mode::Shared, user, right);
}

// The account is made before the ini is rewritten and the form filled; any message box is answered
// with No, and its texts are only warned about, so the result rests on loggedIn alone.
bool logInAs(Tfrmmenu* menu, const QString& name, Right right)
{
    makeAccount(name, right);
    writeAccountsIni();
    if (menu->loggedIn())
        menu->LogOFF1Click();
    menu->eduser->setText(name);
    menu->edpassword->setText(passwordOf(name));
    DialogDriver d;   // a refusal is answered, never left waiting
    d.press(QMessageBox::No);
    menu->DoLogin();
    if (!d.seen.isEmpty())
        qWarning("TestDb: log-in of %s: %s", qPrintable(name), qPrintable(d.messages().join(" | ")));
    return menu->loggedIn();
}

} // namespace TestDb
