// akademik-admin against the test server, as the server's administrator
// through its socket: setup on an empty server (the new Admin logs in through
// the log-in window), upgrade from the first table list and from the previous
// release with every row kept, an upgrade that stops at duplicates having
// changed nothing, restore of good and of bad files, and the refusals of bad
// input, each one line with a non-zero exit.
#include "DataError.h"
#include "DatabaseBackup.h"
#include "DialogDriver.h"
#include "Generator.h"
#include "IniFile.h"
#include "Config.h"
#include "MyUnit.h"
#include "Schema.h"
#include "SchemaUpgrade.h"
#include "Accounts.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// The outcome of one akademik-admin run. The code is -1 when the process did not exit normally,
// otherwise its exit code; both outputs are decoded as UTF-8.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

QString socketPath()
{
    // Set by the test scripts; initTestCase stops the whole test when it is empty.
    return qEnvironmentVariable("AKADEMIK_TEST_SOCKET");
}

// The command; the socket goes after the command's name unless the arguments reach the server otherwise.
Run admin(QStringList args, const QByteArray& input = {})
{
    // For example, {"status", "--database", "x"} becomes {"status", "--socket", <socket>,
    // "--database", "x"}. Runs with --host, --socket or --help, and runs with no arguments, go
    // unchanged.
    if (!args.contains("--host") && !args.contains("--socket") && args.size() > 0 && !args.contains("--help"))
        args = QStringList{args.first(), "--socket", socketPath()} + args.mid(1);
    QProcess p;
    p.start(AKD_ADMIN, args);
    // The input is written and the channel closed before waiting, so a command reading passwords
    // from standard input meets end of file after them rather than waiting for more.
    p.write(input);
    p.closeWriteChannel();
    // Waits up to 600000 ms, which is ten minutes; the outputs read so far are returned either
    // way.
    p.waitForFinished(600000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The server's administrator, through the socket, on a database (or none).
QSqlDatabase server(const QString& database = {})
{
    // One named connection per database, 'admin_' plus its name ('admin_' alone for none), opened
    // once and reused while it stays open.
    const QString name = "admin_" + database;
    QSqlDatabase d = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                  : QSqlDatabase::addDatabase("QMYSQL", name);
    if (!d.isOpen()) {
        d.setHostName("localhost");
        d.setConnectOptions("UNIX_SOCKET=" + socketPath());
        // Logs in through the socket as the operating-system user running the test; no password is
        // set.
        d.setUserName(QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
        d.setDatabaseName(database);
        // A failed connection aborts the test program, like a failed statement in run().
        if (!d.open())
            qFatal("admin connection: %s", qPrintable(d.lastError().text()));
    }
    return d;
}

// A statement of the test itself; one that fails stops the test program.
QSqlQuery run(QSqlDatabase db, const QString& sql, const QVariantList& binds = {})
{
    try {
        // A DataError from SchemaUpgrade::query is turned into a fatal stop naming the statement,
        // so every helper below returns only on success.
        return SchemaUpgrade::query(db, sql, binds);
    } catch (const DataError& e) {
        qFatal("%s: %s", qPrintable(sql), qPrintable(e.message()));
    }
}

QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q = run(db, sql, binds);
    // A query with no rows gives a null QVariant.
    return q.next() ? q.value(0) : QVariant();
}

QStringList column(QSqlDatabase db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q = run(db, sql, binds);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void dropDatabase(const QString& name)
{
    // Drops both the college database and its Client's database.
    run(server(), QString("DROP DATABASE IF EXISTS `%1`").arg(name));
    run(server(), QString("DROP DATABASE IF EXISTS `%1`").arg(Accounts::clientDatabase(name)));   // its Client's database
    // The cached connection is removed too, so a later server(name) opens a fresh one on a new
    // database.
    QSqlDatabase::removeDatabase("admin_" + name);
}

// The visible columns of every table of a database.
QMap<QString, QStringList> dataColumns(const QString& database)
{
    QMap<QString, QStringList> out;
    // Views and invisible columns are left out. The columns come in table order, so the checksum
    // expressions built from them are the same on each call.
    QSqlQuery q = run(server(), "SELECT c.TABLE_NAME, c.COLUMN_NAME FROM information_schema.COLUMNS c "
                                                 "JOIN information_schema.TABLES t ON t.TABLE_SCHEMA = c.TABLE_SCHEMA "
                                                 "AND t.TABLE_NAME = c.TABLE_NAME AND t.TABLE_TYPE = 'BASE TABLE' "
                                                 "WHERE c.TABLE_SCHEMA = ? AND c.EXTRA NOT LIKE '%INVISIBLE%' "
                                                 "ORDER BY c.TABLE_NAME, c.ORDINAL_POSITION",
                                       {database});
    while (q.next())
        out[q.value(0).toString()] << q.value(1).toString();
    return out;
}

// Rows and a checksum of the given columns of each table, whatever the order of the rows.
QMap<QString, QString> checksums(const QString& database, const QMap<QString, QStringList>& columns)
{
    QMap<QString, QString> out;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        QStringList parts;
        for (const QString& c : it.value())
            parts << QString("IFNULL(`%1`, '<NULL>')").arg(c);
        // The sum of the rows' CRC32 values does not depend on row order. A table with 2 rows
        // gives '2 rows, <sum>', and an empty one gives '0 rows, 0'.
        out.insert(it.key(), scalar(server(database), QString("SELECT CONCAT(COUNT(*), ' rows, ', COALESCE(SUM(CRC32(CONCAT_WS('|', %1))), 0)) "
                                                              "FROM `%2`")
                                                          .arg(parts.join(", "), it.key()))
                                 .toString());
    }
    return out;
}

QStringList unkeyedTables(const QString& database)
{
    // Tables without a PRIMARY index; an upgraded database must have none.
    return column(server(), "SELECT TABLE_NAME FROM information_schema.TABLES t WHERE TABLE_SCHEMA = ? AND NOT EXISTS "
                            "(SELECT 1 FROM information_schema.STATISTICS s WHERE s.TABLE_SCHEMA = t.TABLE_SCHEMA "
                            "AND s.TABLE_NAME = t.TABLE_NAME AND s.INDEX_NAME = 'PRIMARY')",
                  {database});
}

int triggers(const QString& database)
{
    return scalar(server(), "SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?", {database}).toInt();
}

// SHOW CREATE TABLE of each table, in name order. Equal lists before and after a refused command
// show the structure did not change.
QStringList definitions(const QString& database)
{
    QStringList out;
    for (const QString& t : column(server(), "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                             "ORDER BY TABLE_NAME", {database})) {
        QSqlQuery q = run(server(database), QString("SHOW CREATE TABLE `%1`").arg(t));
        q.next();
        out << q.value(1).toString();
    }
    return out;
}

// A college database made by hand: the statements of a schema file, then the demo college's rows and a few
// rows of every table the generator leaves empty.
void makeCollege(const QString& database, const QStringList& statements)
{
    // Starts from nothing each time, including the Client's database.
    dropDatabase(database);
    run(server(), QString("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(database));
    QSqlDatabase db = server(database);
    for (const QString& s : statements)
        run(db, s);
    // The demo size, which gives frs more than a thousand rows, as upgradeKeepsEveryRow checks.
    Generator::Size size;
    Generator::sizeByName("demo", &size);
    try {
        Generator::generate(db, size, "Admin123");
    } catch (const DataError& e) {
        qFatal("generate: %s", qPrintable(e.message()));
    }
    run(db, "SET @akd_nolog = NULL");   // the generator's session wrote no log; what follows is logged
    // Two more people, so the login table holds three for the account switch. 'adm_budi' is also
    // the name upgradeStopsAtDuplicates repeats in capitals.
    run(db, "INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('adm_budi', 'x', 'User'), ('51100077', 'y', 'Client')");
    // Two identical rows in a table the hand-made schema leaves without a key. The checksums prove
    // the upgrade keeps both.
    run(db, "INSERT INTO tb_tamu (Thn_akademik, Tanggal, Nama) VALUES ('2024/2025', '2024-08-01', 'ANI'), "
            "('2024/2025', '2024-08-01', 'ANI')");
    run(db, "INSERT INTO tb_rekap_mhs (Thn_akademik, Program_studi, Awal) VALUES ('2024/2025', 'MI', 10), ('2024/2025', 'MI', 10)");
    run(db, "INSERT INTO surat_ijin (NIM, Tingkat, Semester, Ujian, Thn_akademik, Jurusan) "
            "SELECT NIM, 'I', '1', 'UTS', '2025/2026', 'Manajemen Informatika' FROM mahasiswa ORDER BY NIM LIMIT 5");
    run(db, "INSERT INTO tb_list_susulan (NIM, Thn_akademik, Kd_matakuliah, Jurusan, Jenis_ujian, Semester, Kelas) "
            "SELECT NIM, '2025/2026', 'MI101', 'MI', 'UAS', 'Ganjil', 'Reguler' FROM mahasiswa ORDER BY NIM LIMIT 3");
    run(db, "INSERT INTO tb_nilai_uts (NIM, Kd_matakuliah, Semester, Nilai, Thn_akademik) "
            "SELECT NIM, Kd_matakuliah, Semester, '80', Thn_akademik FROM frs ORDER BY NIM LIMIT 40");
    run(db, "INSERT INTO sarana (Kode_sarana, Nama_sarana, Jumlah) VALUES ('S1', 'KOMPUTER', 20)");
    run(db, "INSERT INTO tb_SK (No_SK, Tentang, Tgl_SK) VALUES ('SK-1', 'Kurikulum', '2020-01-02')");
    run(db, "INSERT INTO tb_kerjasama (No_MOU, Instansi) VALUES ('MOU-1', 'PT MAJU')");
    run(db, "INSERT INTO tb_pendaftaran (No_daftar, Nama_siswa) VALUES ('P-1', 'CALON')");
    // A repeated NIM in tb_transisi, so the upgrade also has to keep duplicates there.
    run(db, "INSERT INTO tb_transisi (NIM) VALUES ('32100001'), ('32100001')");
    if (column(db, "SHOW TABLES").contains("log_perubahan")) {   // a grade changed in the program logs itself
        run(db, "UPDATE penilaian SET Nilai = 'A' WHERE Nilai = 'B' ORDER BY NIM LIMIT 3");
        // Three updated grades must give exactly three log rows, one per row.
        if (scalar(db, "SELECT COUNT(*) FROM log_perubahan WHERE Tabel = 'penilaian'").toInt() != 3)
            qFatal("the previous release's triggers logged no grade");
    }
}

QString writeFile(QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    // Truncate replaces an earlier file of the same name in the temporary directory.
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(text);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Databases and accounts the restore may have left behind.
QStringList leftovers(const QString& database)
{
    // '\\_' makes each underscore literal in LIKE, so only names starting with '<database>_pulih_'
    // match. A name with another character in those places does not match.
    return column(server(), "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE ?",
                  {database + "\\_pulih\\_%"})
        // The loading accounts of this database's restores only (their rights name its scratch database):
        // another test's restore on the same server may have one of its own at this moment.
        + column(server(), "SELECT DISTINCT User FROM mysql.db WHERE User LIKE 'akd\\_pulih\\_%' AND Db LIKE ?",
                 {database + "\\_pulih\\_%"});
}

} // namespace

// Each test makes the databases it needs and drops those it alone uses. akd_adm_live and
// akd_adm_newer are made only when missing, reused by later tests and rows, and dropped in
// cleanupTestCase.
class TestAdmin : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    // The path of a file holding a password with a single quote, double quotes and a trailing
    // newline. The tests connect with the text without the newline, so the command must drop it
    // and keep the quotes.
    QString programPassword;

private slots:
    void initTestCase()
    {
        QVERIFY2(!socketPath().isEmpty(), "AKADEMIK_TEST_SOCKET: the test server's socket, as scripts/test sets it");
        TestDb::init("admin");
        programPassword = writeFile(tmp, "program-password", "Prog'ram \"1\"\n");
    }
    void cleanupTestCase()
    {
        // Every database a test may have left behind, then the kept-aside copies of restores, then
        // both test accounts.
        for (const QString d : {"akd_adm_new", "akd_adm_hand", "akd_adm_release", "akd_adm_dup", "akd_adm_other",
                                 "akd_adm_live", "akd_adm_newer", "akd_adm_empty"})
            dropDatabase(d);
        for (const QString& d : column(server(), "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                                 "'akd\\_adm\\_live\\_sebelum\\_%'"))
            dropDatabase(d);
        run(server(), "DROP USER IF EXISTS 'akd_adm_prog'@'127.0.0.1', 'akd_adm_ro'@'127.0.0.1'");
        TestDb::cleanup();
    }

    void helpNamesTheCommandAsInstalled_data()
    {
        QTest::addColumn<QString>("command");
        // One row per command, named after it.
        for (const char* c : {"setup", "upgrade", "status", "restore"})
            QTest::newRow(c) << c;
    }
    void helpNamesTheCommandAsInstalled()
    {
        QFETCH(QString, command);
        const Run r = admin({command, "--help"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith("Usage: akademik-admin " + command + " [options]"), qPrintable(r.out));
        QVERIFY(r.out.contains("--password-file"));
        // The usage names the command as installed, not the build path held in AKD_ADMIN.
        QVERIFY(!r.out.contains(AKD_ADMIN));
    }

    // A new college: every table keyed, the triggers, the version, an account that may write rows and nothing
    // more, and an Admin who logs in through the log-in window.
    void setupOnAnEmptyServer()
    {
        dropDatabase("akd_adm_new");
        run(server(), "DROP USER IF EXISTS 'akd_adm_prog'@'127.0.0.1'");
        // The Admin password comes from standard input ('-') and the program account's password
        // from the file.
        const Run r = admin({"setup", "--database", "akd_adm_new", "--program-account", "akd_adm_prog@127.0.0.1",
                             "--program-password-file", programPassword, "--admin-password-file", "-"},
                            "Sandi-01\n");
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QString("schema version %1").arg(SchemaVersion())));
        QCOMPARE(unkeyedTables("akd_adm_new"), QStringList());
        QCOMPARE(scalar(server(), "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'akd_adm_new'").toInt(), 39);   // the office's, the change log and its switch, the version, the one-time passwords, the feeder's six
        // Fifteen change-log triggers; the upgrade and restore tests expect the same count.
        QCOMPARE(triggers("akd_adm_new"), 15);
        QCOMPARE(scalar(server("akd_adm_new"), "SELECT MAX(Versi) FROM versi_skema").toInt(), SchemaVersion());
        // Every version row records one and the same account.
        QCOMPARE(scalar(server("akd_adm_new"), "SELECT COUNT(DISTINCT Akun) FROM versi_skema").toInt(), 1);
        const Run st = admin({"status", "--database", "akd_adm_new"});
        QCOMPARE(st.code, 0);
        QVERIFY2(st.out.contains("Missing:         nothing") && st.out.contains("Pending steps:   none"), qPrintable(st.out));

        // The program's account: rows yes, tables, triggers and accounts no.
        {
            QSqlDatabase p = QSqlDatabase::addDatabase("QMYSQL", "program");
            p.setHostName("127.0.0.1");
            p.setPort(qEnvironmentVariableIntValue("AKADEMIK_TEST_PORT"));
            p.setUserName("akd_adm_prog");
            p.setPassword("Prog'ram \"1\"");
            p.setDatabaseName("akd_adm_new");
            QVERIFY2(p.open(), qPrintable(p.lastError().text()));
            QSqlQuery q(p);
            QVERIFY(q.exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D1', 'ANI')"));
            // The account may make temporary tables, but not lasting ones.
            QVERIFY(q.exec("CREATE TEMPORARY TABLE t LIKE tempmahasiswa"));
            QVERIFY(!q.exec("CREATE TABLE x (a INT)"));
            QVERIFY(!q.exec("DROP TRIGGER trg_log_frs_insert"));
            QVERIFY(!q.exec("ALTER TABLE frs DROP PRIMARY KEY"));
            QVERIFY(!q.exec("CREATE USER 'x'@'%'"));
            // It may not read the server's account table either.
            QVERIFY(!q.exec("SELECT * FROM mysql.user"));
            QVERIFY(q.exec("DELETE FROM dosen"));
            p.close();
        }
        QSqlDatabase::removeDatabase("program");

        // The new Admin logs in through the log-in window, on the program's account.
        IniFile ini(AkademikIniPath(), true);
        // The log-in window reads its connection from the ini file; TestDb::writeIni puts the
        // test's own settings back after the window is gone.
        ini.writeString("KoneksiBD", "NamaUser", "akd_adm_prog");
        ini.writeString("KoneksiBD", "Password", "Prog'ram \"1\"");
        ini.writeString("KoneksiBD", "NamaDatabase", "akd_adm_new");
        {
            Tfrmmenu w;
            DialogDriver d;
            w.eduser->setText("Admin");
            w.edpassword->setText("Sandi-01");
            w.DoLogin();
            // No message box at all during the log-in.
            QCOMPARE(d.messages(), QStringList());
            QVERIFY(w.loggedIn());
            QCOMPARE(w.edhak->text(), QString("Admin"));
        }
        frmmenu = nullptr;
        TestDb::writeIni();

        // A database with tables is refused, and stays as it was.
        const QStringList before = definitions("akd_adm_new");
        const Run again = admin({"setup", "--database", "akd_adm_new", "--program-account", "akd_adm_prog@127.0.0.1",
                                 "--admin-password-file", "-"},
                                "Sandi-02\n");
        QVERIFY(again.code != 0);
        QVERIFY2(again.err.contains("already holds 39 tables") && again.err.contains("akademik-admin upgrade"), qPrintable(again.err));
        // The refusal is exactly one line of error output.
        QCOMPARE(again.err.count('\n'), 1);
        QCOMPARE(definitions("akd_adm_new"), before);
        // Still a single login row: the second run stored no second Admin.
        QCOMPARE(scalar(server("akd_adm_new"), "SELECT COUNT(*) FROM login").toInt(), 1);
    }

    // Bad input: one line naming the cause, a non-zero exit, nothing made.
    void setupRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("cause");
        const QString port = qEnvironmentVariable("AKADEMIK_TEST_PORT");
        const QString host = qEnvironmentVariable("AKADEMIK_TEST_HOST");
        // PROGRAM is replaced by the password file's path when setupRefusals runs the row.
        const QStringList base{"setup", "--database", "akd_adm_refused", "--program-account", "akd_adm_refused@127.0.0.1",
                               "--program-password-file", "PROGRAM"};
        // Eleven characters, one over the log-in window's limit of ten.
        QTest::newRow("Admin password too long") << (base + QStringList{"--admin-password-file", "-"}) << QByteArray("12345678901\n")
                                                 << "the password of Admin has 11 characters; the log-in window takes at most 10";
        QTest::newRow("empty Admin password") << (base + QStringList{"--admin-password-file", "-"}) << QByteArray("\n")
                                              << "holds no password";
        // Both passwords come from standard input, which the command refuses before reading
        // either.
        QTest::newRow("two passwords on standard input")
            << QStringList{"setup", "--database", "akd_adm_refused", "--program-account", "akd_adm_refused@127.0.0.1",
                           "--program-password-file", "-", "--admin-password-file", "-"}
            << QByteArray("a\nb\n") << "standard input (\"-\") can give one password only";
        // No input and no --admin-password-file, so the command would have to ask, and standard
        // input is not a terminal.
        QTest::newRow("no terminal to ask on") << base << QByteArray() << "standard input is no terminal to ask on";
        QTest::newRow("unreachable server")
            << (QStringList{"setup", "--host", "127.0.0.1", "--port", "1", "--database", "akd_adm_refused"})
            << QByteArray() << "cannot reach the database server at 127.0.0.1:1";
        QTest::newRow("wrong administrator password")
            << (QStringList{"setup", "--host", host, "--port", port, "--user", "akd_test", "--password-file", "-",
                            "--database", "akd_adm_refused"})
            << QByteArray("salah\n") << "refused the account 'akd_test': wrong password, or no such account";
        // The test account's correct password: the log-in works, but the account cannot create
        // users or grant rights.
        QTest::newRow("a right missing")
            << (QStringList{"setup", "--host", host, "--port", port, "--user", "akd_test", "--password-file", "-",
                            "--database", "akd_adm_refused"})
            << (qgetenv("AKADEMIK_TEST_PASSWORD") + "\n") << "lacks the rights CREATE USER, GRANT OPTION on database 'akd_adm_refused'";
        // A semicolon makes the text no database name.
        QTest::newRow("no database name") << QStringList{"setup", "--database", "akd;x"} << QByteArray()
                                          << "'akd;x' is no database name";
        QTest::newRow("unknown option") << QStringList{"setup", "--password", "x"} << QByteArray() << "Unknown option 'password'";
    }
    void setupRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, cause);
        args.replaceInStrings("PROGRAM", programPassword);
        // The database is dropped before the run, so the checks after it show the command made
        // nothing.
        dropDatabase("akd_adm_refused");
        const Run r = admin(args, input);
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(cause), qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
        // After any refusal there is neither a database nor an account of that name.
        QVERIFY(column(server(), "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'akd_adm_refused'").isEmpty());
        QVERIFY(column(server(), "SELECT User FROM mysql.user WHERE User = 'akd_adm_refused'").isEmpty());
    }

    // An upgrade keeps every row: the first table list made by hand, and the previous release with its
    // triggers, each with the demo college.
    void upgradeKeepsEveryRow_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("schema");
        QTest::newRow("the original table list") << "akd_adm_hand" << ":/database/tables.sql";
        QTest::newRow("the previous release") << "akd_adm_release" << AKD_TEST_DIR "/release-1.0.sql";
    }
    void upgradeKeepsEveryRow()
    {
        QFETCH(QString, database);
        QFETCH(QString, schema);
        // A resource path is passed to SchemaUpgrade::statementsIn as it is, and a file path is
        // read here first; upgradeStopsAtDuplicates passes the same resource path the same way.
        const QString text = schema.startsWith(":/") ? schema : QString::fromUtf8(readFile(schema));
        makeCollege(database, SchemaUpgrade::statementsIn(text));
        // Columns are taken before the upgrade, so columns it adds are left out of the comparison.
        const auto columns = dataColumns(database);
        const auto before = checksums(database, columns);
        QVERIFY2(before.value("frs").section(' ', 0, 0).toInt() > 1000, qPrintable(before.value("frs")));   // the demo college
        // The hand-made database has unkeyed tables and no version table, so the upgrade has work
        // to do.
        QVERIFY(!unkeyedTables(database).isEmpty());
        QVERIFY(column(server(database), "SHOW TABLES").contains("versi_skema") == false);

        const QString backups = tmp.filePath("backup-" + database);
        QDir().mkpath(backups);
        // With a backup directory, where the run must leave exactly one dump.
        const Run r = admin({"upgrade", "--database", database, "--backup-dir", backups});
        QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
        QVERIFY(r.out.contains("from a database without a recorded version"));

        // Same row counts and checksums over the old columns: no row lost, added or changed.
        QCOMPARE(checksums(database, columns), before);
        QCOMPARE(unkeyedTables(database), QStringList());
        QCOMPARE(triggers(database), 15);
        QCOMPARE(scalar(server(database), "SELECT MAX(Versi) FROM versi_skema").toInt(), SchemaVersion());
        QCOMPARE(SchemaUpgrade::missing(server(database)), QStringList());
        QCOMPARE(admin({"status", "--database", database}).code, 0);
        // The backup came first: the database as it was, with its rows.
        const QStringList files = QDir(backups).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QByteArray dump = readFile(QDir(backups).filePath(files.first()));
        QVERIFY(dump.contains("CREATE TABLE `frs`") && dump.contains("-- Dump completed"));
        // The dump holds no versi_skema, so it was taken before the upgrade changed anything.
        QVERIFY(!dump.contains("versi_skema"));
        // The change log goes on after the upgrade.
        run(server(database), "UPDATE mahasiswa SET Nm_mhs = 'X' WHERE NIM = (SELECT MIN(NIM) FROM (SELECT NIM FROM mahasiswa) m)");
        QVERIFY(scalar(server(database), "SELECT COUNT(*) FROM log_perubahan WHERE Tabel = 'mahasiswa'").toInt() >= 1);
        // Again: nothing to do.
        const Run again = admin({"upgrade", "--database", database, "--backup-dir", backups});
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains("nothing to do"));
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);
        dropDatabase(database);
    }

    // The switch to the server's accounts: every person of the login table gets an account with a one-time
    // password, printed once and kept nowhere in the clear, and logs in with it through the log-in window.
    void upgradeSwitchesToTheServersAccounts()
    {
        makeCollege("akd_adm_switch", SchemaUpgrade::statementsIn(QString::fromUtf8(readFile(AKD_TEST_DIR "/release-1.0.sql"))));
        // A plain upgrade leaves the login table in use and only points to --accounts.
        const Run plain = admin({"upgrade", "--database", "akd_adm_switch", "--no-backup"});
        QVERIFY2(plain.code == 0, qPrintable(plain.err));
        QVERIFY(plain.out.contains("upgrade --accounts"));
        // The server's accounts are still off after a plain upgrade.
        QVERIFY(!Accounts::enabled(server("akd_adm_switch")));

        // The schema is already current, so this run does only the account switch.
        const Run r = admin({"upgrade", "--database", "akd_adm_switch", "--accounts", "--max-password-errors", "0"});
        QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
        QVERIFY(r.out.contains("nothing to do"));
        // A printed account line: indentation, the user, the right, then a password of exactly ten
        // characters, e.g. '  adm_budi  User  ' followed by ten characters.
        static const QRegularExpression line("^\\s+(\\S+)\\s+(Admin|User|Client)\\s+(\\S{10})$",
                                             QRegularExpression::MultilineOption);
        QHash<QString, QPair<QString, QString>> printed;   // user -> right, password
        for (auto it = line.globalMatch(r.out); it.hasNext();) {
            const auto m = it.next();
            printed.insert(m.captured(1), {m.captured(2), m.captured(3)});
        }
        // Exactly the three people of the login table: the generated Admin and the two makeCollege
        // added.
        QCOMPARE(QSet<QString>(printed.keyBegin(), printed.keyEnd()), (QSet<QString>{"Admin", "adm_budi", "51100077"}));
        // No password is left in the login table.
        QCOMPARE(scalar(server("akd_adm_switch"), "SELECT COUNT(*) FROM login WHERE `Password` <> ''").toInt(), 0);
        for (auto it = printed.begin(); it != printed.end(); ++it)
            QVERIFY(!readFile(AkademikIniPath()).contains(it->second.toUtf8()));

        IniFile ini(AkademikIniPath(), true);
        // With no program account in the ini file, each person logs in with the printed user and
        // password.
        ini.writeString("KoneksiBD", "NamaUser", "");
        ini.writeString("KoneksiBD", "Password", "");
        ini.writeString("KoneksiBD", "NamaDatabase", "akd_adm_switch");
        for (auto it = printed.begin(); it != printed.end(); ++it) {
            Tfrmmenu w;
            DialogDriver d;
            w.eduser->setText(it.key());
            w.edpassword->setText(it->second);
            w.DoLogin();
            QVERIFY2(w.loggedIn(), qPrintable(it.key() + ": " + d.messages().join(" | ")));
            QCOMPARE(w.edhak->text(), it->first);
            // The one message is the notice about a one-time password.
            QCOMPARE(d.messages(), QStringList{Tfrmmenu::OneTimePasswordText()});
            // With a one-time password, changing it is enabled and the student window is not.
            QVERIFY(!w.Mahasiswa1->isEnabled() && w.ChangePassword1->isEnabled());
            // Logs off before the next person's window is made.
            w.LogOFF1Click();
        }
        frmmenu = nullptr;
        TestDb::writeIni();
        // Running it again keeps the accounts and gives the roles the tables of this version.
        const Run again = admin({"upgrade", "--database", "akd_adm_switch", "--max-password-errors", "0"});
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains("rights on the tables"));
        dropDatabase("akd_adm_switch");
    }

    // Rows that a new key would refuse: the upgrade lists them, changes nothing and makes no backup.
    void upgradeStopsAtDuplicates()
    {
        makeCollege("akd_adm_dup", SchemaUpgrade::statementsIn(":/database/tables.sql"));
        QSqlDatabase db = server("akd_adm_dup");
        // Two more copies of rows of the student with the lowest NIM, which the new key on frs
        // would refuse.
        run(db, "INSERT INTO frs SELECT * FROM frs WHERE NIM = (SELECT MIN(NIM) FROM (SELECT NIM FROM frs) f) LIMIT 2");
        // A grade whose course code differs only in case. Under the database's case-insensitive
        // collation the new key counts it as the same row.
        run(db, "INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai) "
                "SELECT NIM, LOWER(Kd_matakuliah), Thn_akademik, 'E' FROM penilaian ORDER BY NIM DESC LIMIT 1");
        // A NULL NIM, which a key column cannot hold.
        run(db, "INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik) VALUES (NULL, 'MI101', '2024/2025')");
        // The same name as adm_budi in capitals. The case-insensitive key on User refuses it too.
        run(db, "INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('ADM_BUDI', 'z', 'Admin')");   // one name, other letters
        const auto columns = dataColumns("akd_adm_dup");
        const auto before = checksums("akd_adm_dup", columns);
        const QStringList structure = definitions("akd_adm_dup");
        const QString backups = tmp.filePath("backup-dup");
        QDir().mkpath(backups);

        const Run r = admin({"upgrade", "--database", "akd_adm_dup", "--backup-dir", backups});
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains("upgrade stopped before changing anything"), qPrintable(r.err));
        QVERIFY2(r.err.contains("table frs: rows that share (NIM, Thn_akademik, Keterangan, Semester, Kd_matakuliah) (2):"),
                 qPrintable(r.err));
        QVERIFY(r.err.contains("(2 rows)"));
        QVERIFY(r.err.contains("table penilaian: rows that share (NIM, Thn_akademik, Kd_matakuliah) (1):"));
        QVERIFY(r.err.contains("table sp: rows without a value in NIM or Thn_akademik or Kd_matakuliah (1):"));
        QVERIFY(r.err.contains("NIM=NULL, Thn_akademik='2024/2025', Kd_matakuliah='MI101'"));
        QVERIFY2(r.err.contains("table login: rows that share (User) (1):"), qPrintable(r.err));
        QCOMPARE(definitions("akd_adm_dup"), structure);
        QCOMPARE(checksums("akd_adm_dup", columns), before);
        // Still no trigger: the first table list has none, and the stopped upgrade added none.
        QCOMPARE(triggers("akd_adm_dup"), 0);
        // The duplicates stop the upgrade before any backup is made, so no file is left.
        QVERIFY(QDir(backups).entryList(QDir::Files).isEmpty());
        // Let go of the connection first: one removed while a handle is held is torn down unclosed.
        db = QSqlDatabase();
        dropDatabase("akd_adm_dup");
    }

    // Databases an upgrade refuses, and an account that lacks a right: nothing changes.
    void upgradeRefusals_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("cause");
        QTest::newRow("another program") << "akd_adm_other" << "holds tables of another program";
        QTest::newRow("newer than the program") << "akd_adm_newer" << "newer than this program's";
        QTest::newRow("no tables") << "akd_adm_empty" << "holds no tables: akademik-admin setup";
        QTest::newRow("no database") << "akd_adm_none" << "database 'akd_adm_none' does not exist";
        QTest::newRow("a right missing") << "akd_adm_ro" << "lacks the rights";
    }
    void upgradeRefusals()
    {
        QFETCH(QString, database);
        QFETCH(QString, cause);
        QStringList args{"upgrade", "--database", database, "--no-backup"};
        QByteArray input;
        // The two fixture databases are made again for each row, so every row starts from the same
        // state.
        dropDatabase("akd_adm_other");
        dropDatabase("akd_adm_empty");
        run(server(), "CREATE DATABASE akd_adm_other");
        run(server("akd_adm_other"), "CREATE TABLE orders (id INT PRIMARY KEY, customer VARCHAR(20))");
        // A table with the college's name among another program's tables.
        run(server("akd_adm_other"), "CREATE TABLE mahasiswa (nim INT)");
        run(server(), "CREATE DATABASE akd_adm_empty");
        // Made once through setup. Its version is then raised one above the program's by a row in
        // versi_skema.
        if (column(server(), "SHOW DATABASES LIKE 'akd\\_adm\\_newer'").isEmpty()) {
            QVERIFY(admin({"setup", "--database", "akd_adm_newer", "--program-account", "akd_adm_prog@127.0.0.1",
                           "--program-password-file", programPassword, "--admin-password-file", "-"},
                          "x\n").code == 0);
            run(server("akd_adm_newer"), QString("INSERT INTO versi_skema (Versi, Keterangan) VALUES (%1, 'x')").arg(SchemaVersion() + 1));
        }
        if (database == "akd_adm_ro") {
            // An account that may read the college but not change its tables.
            run(server(), "CREATE USER IF NOT EXISTS 'akd_adm_ro'@'127.0.0.1' IDENTIFIED BY 'ro-pass'");
            // Row rights only, on akd_adm_newer: enough to log in, not the rights an upgrade
            // needs.
            run(server(), "GRANT SELECT, INSERT, UPDATE, DELETE ON akd_adm_newer.* TO 'akd_adm_ro'@'127.0.0.1'");
            args = QStringList{"upgrade", "--host", qEnvironmentVariable("AKADEMIK_TEST_HOST"), "--port",
                               qEnvironmentVariable("AKADEMIK_TEST_PORT"), "--user", "akd_adm_ro", "--password-file", "-",
                               "--database", "akd_adm_newer", "--no-backup"};
            input = "ro-pass\n";
        }
        // Both structures are taken before the run, to show the refused command changed neither.
        const QStringList other = definitions("akd_adm_other"), newer = definitions("akd_adm_newer");
        const Run r = admin(args, input);
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(cause), qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
        if (database == "akd_adm_ro")
            QVERIFY2(r.err.contains("CREATE, ALTER, INDEX, DROP, TRIGGER on database 'akd_adm_newer'"), qPrintable(r.err));
        QCOMPARE(definitions("akd_adm_other"), other);
        QCOMPARE(definitions("akd_adm_newer"), newer);
        // The empty database stays empty.
        QCOMPARE(column(server(), "SHOW TABLES FROM akd_adm_empty"), QStringList());
    }

    // A backup swapped in: the live tables get the file's rows, the replaced ones are kept aside, the log goes on.
    void restoreSwapsTheBackupIn()
    {
        dropDatabase("akd_adm_live");
        QVERIFY(admin({"setup", "--database", "akd_adm_live", "--program-account", "akd_adm_prog@127.0.0.1",
                       "--program-password-file", programPassword, "--admin-password-file", "-"},
                      "x\n").code == 0);
        QSqlDatabase db = server("akd_adm_live");
        run(db, "INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('32100001', 'ANI', 'Aktif'), ('32100002', 'BUDI', 'Aktif')");
        // Two identical guest rows; their Id_baris values must come back unchanged.
        run(db, "INSERT INTO tb_tamu (Nama) VALUES ('TAMU'), ('TAMU')");
        // The backup window's own dump, made with the program's account.
        DatabaseBackup::Target t;
        t.host = qEnvironmentVariable("AKADEMIK_TEST_HOST");
        t.port = qEnvironmentVariableIntValue("AKADEMIK_TEST_PORT");
        t.user = "akd_adm_prog";
        t.password = "x";
        // Gives the program account the password that t.password holds for the dump.
        run(server(), "ALTER USER 'akd_adm_prog'@'127.0.0.1' IDENTIFIED BY 'x'");
        t.database = "akd_adm_live";
        t.triggers = ChangeLogTriggers(db);
        const QString file = DatabaseBackup::dump(t, tmp.path());
        const auto columns = dataColumns("akd_adm_live");
        const auto saved = checksums("akd_adm_live", columns);
        const QVariant tamuIds = scalar(db, "SELECT GROUP_CONCAT(Id_baris ORDER BY Id_baris) FROM tb_tamu");
        // Changes after the dump. The restore must bring back the dumped rows, and the kept-aside
        // copy must hold these changed ones.
        run(db, "DELETE FROM mahasiswa WHERE NIM = '32100001'");
        run(db, "INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100009', 'BARU')");
        const auto changed = checksums("akd_adm_live", columns);

        const Run r = admin({"restore", "--database", "akd_adm_live", "--yes", file});
        QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
        QCOMPARE(checksums("akd_adm_live", columns), saved);
        // The same row identifiers come back, not only the same contents.
        QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(Id_baris ORDER BY Id_baris) FROM tb_tamu"), tamuIds);
        QCOMPARE(triggers("akd_adm_live"), 15);
        QCOMPARE(SchemaUpgrade::missing(db), QStringList());
        // No scratch database and no loading account are left.
        QCOMPARE(leftovers("akd_adm_live"), QStringList());
        const QStringList kept = column(server(), "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                                  "'akd\\_adm\\_live\\_sebelum\\_%'");
        // Exactly one kept-aside copy, and the output names it.
        QCOMPARE(kept.size(), 1);
        QVERIFY(r.out.contains(kept.first()));
        // The copy holds the rows as they were just before the restore.
        QCOMPARE(checksums(kept.first(), columns), changed);
        // The program works on it, and its changes are logged.
        run(db, "UPDATE mahasiswa SET Nm_mhs = 'ANI S' WHERE NIM = '32100001'");
        // The restored database still logs changes: exactly one UPDATE of the restored student.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM log_perubahan WHERE Kunci = '32100001' AND Aksi = 'UPDATE'").toInt(), 1);
        // Only the kept copy is dropped; akd_adm_live stays for the next test.
        dropDatabase(kept.first());
    }

    // Files that must not reach the live database: refused before loading, or stopped while loading in the
    // scratch database; the live database is untouched, nothing runs, nothing is left behind.
    void restoreLeavesTheLiveDatabaseUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty file") << "empty" << "is empty: refused";
        QTest::newRow("cut short") << "cut" << "is not complete (the dump did not finish): refused";
        QTest::newRow("cut short inside a statement, end line kept") << "cut-inside" << "the live database is unchanged";
        QTest::newRow("rows missing, end line kept") << "rows-missing" << "rows after loading where the file has";
        QTest::newRow("shell escape") << "shell" << "holds a command of the client on line";
        QTest::newRow("shell command of the client") << "system" << "Not allowed in the sandbox mode";
        QTest::newRow("a write into the live database") << "live" << "loading";
        QTest::newRow("dump of another database") << "other" << "is a dump of database 'akd_adm_other', not 'akd_adm_live': refused";
        QTest::newRow("switch to another database") << "use" << "switches to another database";
    }
    void restoreLeavesTheLiveDatabaseUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        // Made only when an earlier test or row has not made it already.
        if (column(server(), "SHOW DATABASES LIKE 'akd\\_adm\\_live'").isEmpty())
            QVERIFY(admin({"setup", "--database", "akd_adm_live", "--program-account", "akd_adm_prog@127.0.0.1",
                           "--program-password-file", programPassword, "--admin-password-file", "-"},
                          "x\n").code == 0);
        QSqlDatabase db = server("akd_adm_live");
        // A single known row, so any row the file loaded into the live database would change the
        // checksums.
        run(db, "DELETE FROM mahasiswa");
        run(db, "INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001', 'ASLI')");
        const QString marker = tmp.filePath("ran");
        QFile::remove(marker);
        // A good dump of the live database, made by the dump tool, then spoilt.
        QProcess p;
        p.setStandardOutputFile(tmp.filePath("good.sql"));
        // A real dump through the socket, as the server's administrator.
        p.start("mariadb-dump", {"--no-defaults", "--socket=" + socketPath(),
                                 "--user=" + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name), "akd_adm_live"});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        QByteArray text = readFile(tmp.filePath("good.sql"));
        QVERIFY(text.contains("-- Dump completed"));
        // The offset where mahasiswa's rows begin. Each insertion below goes there, before those
        // rows load.
        const int rows = text.indexOf("LOCK TABLES `mahasiswa` WRITE");
        QVERIFY(rows > 0);
        if (kind == "empty") {
            text.clear();
        } else if (kind == "cut") {
            // Cut 20 bytes into that line, leaving no end line, so the file is refused before
            // loading.
            text.truncate(rows + 20);
        } else if (kind == "cut-inside") {
            // The last table's rows cut in the middle, the end line of a dump put back.
            const int last = text.indexOf("INSERT INTO `versi_skema` VALUES");
            QVERIFY(last > 0);
            // Cut 50 bytes into the last table's insert, with an end line added so the file looks
            // complete.
            text = text.left(last + 50) + "\n-- Dump completed on 2026-12-13\n";
        } else if (kind == "rows-missing") {
            // A complete file whose last statement empties mahasiswa, so the loaded row count
            // differs from the file's.
            text.replace("-- Dump completed", "DELETE FROM `mahasiswa`;\n-- Dump completed");
        } else if (kind == "shell") {
            // The client's shell escape; if it ran, it would create the marker file.
            text.insert(rows, "\\! touch " + marker.toUtf8() + "\n");
        } else if (kind == "system") {
            // The client's system command, with the same marker.
            text.insert(rows, "system touch " + marker.toUtf8() + "\n");
        } else if (kind == "live") {
            // A write that names the live database rather than the scratch one it is loaded into.
            text.insert(rows, "INSERT INTO `akd_adm_live`.`mahasiswa` (NIM, Nm_mhs) VALUES ('66666666', 'DARI FILE');\n");
        } else if (kind == "other") {
            // The dump's header names another database.
            text.replace("Database: akd_adm_live", "Database: akd_adm_other");
        } else if (kind == "use") {
            // A USE of the live database placed among the statements.
            text.insert(rows, "USE `akd_adm_live`;\n");
        }
        const QString file = writeFile(tmp, "spoilt.sql", text);
        const auto columns = dataColumns("akd_adm_live");
        const auto before = checksums("akd_adm_live", columns);
        const QStringList structure = definitions("akd_adm_live");

        const Run r = admin({"restore", "--database", "akd_adm_live", "--yes", file});
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(cause), qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
        // A refusal during loading must also say the live database is unchanged.
        if (r.err.contains("loading"))
            QVERIFY(r.err.contains("the live database is unchanged"));
        QCOMPARE(checksums("akd_adm_live", columns), before);
        QCOMPARE(definitions("akd_adm_live"), structure);
        QCOMPARE(triggers("akd_adm_live"), 15);
        // The marker does not exist, so no shell command ran.
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(leftovers("akd_adm_live"), QStringList());
        // No kept-aside copy either: a refused restore swaps nothing in.
        QVERIFY(column(server(), "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                 "'akd\\_adm\\_live\\_sebelum\\_%'").isEmpty());
    }
};

QTEST_MAIN(TestAdmin)
#include "tst_admin.moc"
