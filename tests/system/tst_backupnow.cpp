// "Backup Sekarang" and scripts/restore: a populated database dumped from the
// backup window, restored into an empty database (by the server's
// administrator, through the socket) and compared table by table.
#include "DataError.h"
#include "DatabaseBackup.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_backup.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Dumps the test database through the backup window and DatabaseBackup, then runs scripts/restore
// on the files. copyDb is the database the files are restored into.
class TestBackupNow : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    // The test database's name plus "_pulih". It is dropped at the start and at the end of the
    // run.
    QString copyDb;

    // Creates the subfolder if it is missing and returns its absolute path. Calling it again with
    // the same name returns the same path.
    QString folder(const QString& name)
    {
        QDir(tmp.path()).mkpath(name);
        return QDir(tmp.path()).absoluteFilePath(name);
    }
    static QStringList filesIn(const QString& dir)
    {
        // Hidden files are listed too, and the list is sorted by name. A leftover partial or
        // temporary file therefore breaks an exact comparison.
        return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Tables of a database with their row count and checksum.
    static QMap<QString, QPair<qint64, qint64>> tablesOf(const QString& db)
    {
        QMap<QString, QPair<qint64, qint64>> out;
        QSqlQuery q(TestDb::db());
        // Only base tables are counted, so views are not compared. If the query fails, the map
        // stays empty.
        if (!q.exec(QString("SELECT table_name FROM information_schema.tables WHERE table_schema='%1' "
                            "AND table_type='BASE TABLE'").arg(db)))
            return out;
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        for (const QString& t : names) {
            const qint64 rows = TestDb::scalar(QString("SELECT count(*) FROM `%1`.`%2`").arg(db, t)).toLongLong();
            QSqlQuery c(TestDb::db());
            c.exec(QString("CHECKSUM TABLE `%1`.`%2`").arg(db, t));
            c.next();
            // Keys are lowercased, so the case of table names does not affect the comparison. The
            // value pairs the row count with the checksum, the second column of CHECKSUM TABLE's
            // result.
            out.insert(t.toLower(), {rows, c.value(1).toLongLong()});
        }
        return out;
    }

    // code is the script's exit code, or -1 when the script did not exit normally. out holds
    // stdout and stderr merged.
    struct Run {
        int code;
        QString out;
    };
    static Run restore(const QStringList& args, const QByteArray& input = {})
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("AKADEMIK_ADMIN", AKD_ADMIN);
        p.setProcessEnvironment(env);
        // The script reaches the server through the test server's socket, with the administrator
        // name taken from the environment.
        const QString socket = qEnvironmentVariable("AKADEMIK_TEST_SOCKET");
        p.start("bash", QStringList{AKD_SOURCE_DIR "/scripts/restore", "--socket", socket} + args);
        p.write(input);
        // stdin is closed after the input is written, so a prompt reading stdin sees end of input.
        // With empty input, this is the "no answer" case.
        p.closeWriteChannel();
        p.waitForFinished(300000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }
    QString backupNow()
    {
        DialogDriver d;
        Tfrmbackup w;
        w.Dlistbox->setDirectory(folder("backup"));
        w.btnBackupSekarang->click();
        // The run goes on even when the expected single information box is missing. lastBackup()
        // is then empty, and the caller checks for that.
        if (d.seen.size() != 1 || d.seen[0].icon != QMessageBox::Information)
            qWarning() << d.messages();
        return w.lastBackup();
    }

public slots:
    // Registered as the handler for file URLs, so "Buka Folder" records the URL instead of opening
    // a file manager.
    void openedUrl(const QUrl& url) { opened << url; }

private:
    QList<QUrl> opened;

private slots:
    void initTestCase()
    {
        TestDb::init("backupnow");
        // A temporary folder of this test's own: the check below that the dump's option file is gone
        // must not see the files of other programs running beside it.
        qputenv("TMPDIR", QFile::encodeName(folder("tmp")));
        QVERIFY2(!qEnvironmentVariable("AKADEMIK_TEST_SOCKET").isEmpty(),
                 "AKADEMIK_TEST_SOCKET: the test server's socket, as scripts/test sets it");
        DM->ConnectDatabase();
        copyDb = TestDb::databaseName() + "_pulih";
        // Drops a copy left by an earlier run, so the CREATE DATABASE in the round trip succeeds.
        TestDb::exec(QString("DROP DATABASE IF EXISTS `%1`").arg(copyDb));
        // A college in small: non-ASCII names, dates, quotes, NULLs, grades and an account.
        TestDb::exec(QString::fromUtf8(
            "INSERT INTO mahasiswa (NIM, Nm_mhs, Tgl_lahir, Alamat, Status) VALUES "
            "('32100001','Ni Luh Putu Ségara','2001-02-03','Jl. O''Neil \\\\ 5\nBali','Aktif'),"
            "('32100002','Muhammad Ḥusain',NULL,NULL,'Aktif'),('11100003','Siti Rahayu','1999-12-31','',NULL)"));
        TestDb::exec("INSERT INTO dosen VALUES ('D001','ANI, M.Kom','Tetap','Dosen',40000,NULL,'Lektor','S2')");
        TestDb::exec("INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('Admin','x$hash$y','Admin')");
        QStringList many;
        // Adds NIMs 50000000 to 50000499. With the three rows above, mahasiswa holds 503 rows.
        for (int i = 0; i < 500; ++i)
            many << QString("('%1','Mahasiswa %1','2000-01-01')").arg(50000000 + i);
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Tgl_lahir) VALUES " + many.join(','));
    }
    void cleanupTestCase()
    {
        TestDb::exec(QString("DROP DATABASE IF EXISTS `%1`").arg(copyDb));
        TestDb::cleanup();
    }

    void fileNameIsDatedAndThePasswordStaysOffTheCommandLine()
    {
        // The seconds are dropped: 09:30:59 becomes 0930.
        QCOMPARE(DatabaseBackup::fileNameFor(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 59))),
                 QString("akademik_2026-12-13_0930.sql"));
        DatabaseBackup::Target t{"db.kampus", 3306, "akademik", "rahasia \"sekali\"", "akademik", 0, {}, false, {}};
        const QStringList args = DatabaseBackup::dumpArguments(t);
        // A password with a blank and quotes must not show up in any argument, since command lines
        // are visible to other processes.
        QVERIFY(!args.join(' ').contains("rahasia"));
        QVERIFY(args.contains("--single-transaction"));
        QVERIFY(args.contains("--skip-lock-tables"));
        QCOMPARE(args.last(), QString("akademik"));
    }

    // The round trip: the window's dump restored into an empty database holds
    // the same tables with the same rows.
    void backupAndRestoreRoundTrip()
    {
        const QString file = backupNow();
        QVERIFY(!file.isEmpty());
        QCOMPARE(QFileInfo(file).dir().absolutePath(), folder("backup"));
        QVERIFY(QFileInfo(file).fileName().startsWith("akademik_" + QDate::currentDate().toString("yyyy-MM-dd") + "_"));
        // The finished dump is the only file in the folder, so no temporary or partial file is
        // left beside it.
        QCOMPARE(filesIn(folder("backup")), QStringList{QFileInfo(file).fileName()});   // no partial file
        // Group and others get no read permission on the dump.
        QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
        // TMPDIR points at the test's own folder, so this finds only option files left by this
        // program's dump.
        QVERIFY(filesIn(QDir::tempPath()).filter(QRegularExpression("^akademik-dump-.*\\.cnf$")).isEmpty());

        TestDb::exec(QString("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(copyDb));
        // --yes skips the question. --source-database names the database the file was dumped from,
        // which differs from the target.
        const Run r = restore({"--yes", "--database", copyDb, "--source-database", TestDb::databaseName(), file});
        QVERIFY2(r.code == 0, qPrintable(r.out));
        const auto original = tablesOf(TestDb::databaseName());
        const auto copy = tablesOf(copyDb);
        // More than 20 tables, so the comparison below cannot pass on two nearly empty maps.
        QVERIFY(original.size() > 20);
        QCOMPARE(copy.keys(), original.keys());
        for (auto it = original.begin(); it != original.end(); ++it)
            QVERIFY2(copy.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(copy.value("mahasiswa").first, qint64(503));
        QCOMPARE(TestDb::scalar(QString("SELECT Nm_mhs FROM `%1`.mahasiswa WHERE NIM='32100002'").arg(copyDb)).toString(),
                 QString::fromUtf8("Muhammad Ḥusain"));
        // The change log goes on in the restored database: the dump carries the
        // triggers, and loading it logged nothing.
        const QString triggers = "SELECT COUNT(*) FROM information_schema.triggers WHERE trigger_schema=?";
        QCOMPARE(TestDb::scalar(triggers, {copyDb}).toInt(), TestDb::scalar(triggers, {TestDb::databaseName()}).toInt());
        // The test schema carries 15 triggers, and the restored copy must have all of them.
        QCOMPARE(TestDb::scalar(triggers, {copyDb}).toInt(), 15);
        // The log table is identical in both databases, so loading the dump fired no trigger.
        QCOMPARE(copy.value("log_perubahan"), original.value("log_perubahan"));
        TestDb::exec(QString("UPDATE `%1`.mahasiswa SET Nm_mhs='X' WHERE NIM='32100002'").arg(copyDb));
        // One UPDATE in the copy adds exactly one log row for that key, which shows the triggers
        // work after the restore.
        QCOMPARE(TestDb::scalar(QString("SELECT COUNT(*) FROM `%1`.log_perubahan WHERE Kunci='32100002' AND Aksi='UPDATE'")
                                    .arg(copyDb)).toInt(), 1);
    }

    // The message names the file written; "Buka Folder" opens its folder.
    void messageNamesTheFileAndOpensItsFolder()
    {
        QDesktopServices::setUrlHandler("file", this, "openedUrl");
        DialogDriver d;
        // Answers the next box with its Open button, which the window labels "Buka Folder".
        d.press(QMessageBox::Open);
        Tfrmbackup w;
        w.Dlistbox->setDirectory(folder("dibuka"));
        w.btnBackupSekarang->click();
        // The handler is unset right after the click, so a failing check below does not leave it
        // in place.
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(!w.lastBackup().isEmpty());
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, "Backup berhasil disimpan di " + QDir::toNativeSeparators(w.lastBackup()));
        QCOMPARE(d.seen[0].answer, QString("Buka Folder"));
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder("dibuka"))});
        QVERIFY(QFile::remove(w.lastBackup()));
    }

    // Progress counts the tables of the database; a cancel leaves no file.
    void progressAndCancel()
    {
        const DatabaseBackup::Target t = DatabaseBackup::targetOf(DM->Baseakademik);
        const int tables = TestDb::scalar("SELECT count(*) FROM information_schema.tables WHERE table_schema = database() "
                                          "AND table_type = 'BASE TABLE'").toInt();
        QCOMPARE(t.tables, tables);
        int lastDone = -1, seenTotal = -1;
        bool backwards = false;
        // The callback returns true to go on. It notes whether done ever decreased, and keeps the
        // last done and total values. Both must end equal to the table count.
        const QString file = DatabaseBackup::dump(t, folder("kemajuan"), [&](int done, int total) -> bool {
            backwards = backwards || done < lastDone;
            lastDone = done;
            seenTotal = total;
            return true;
        });
        QVERIFY(!backwards);
        QCOMPARE(seenTotal, tables);
        QCOMPARE(lastDone, tables);
        QVERIFY(QFile::remove(file));

        bool cancelled = false;
        try {
            // A callback that returns false cancels the dump. That surfaces as Cancelled, and the
            // folder must stay empty.
            DatabaseBackup::dump(t, folder("batal"), [](int, int) { return false; });
        } catch (const DatabaseBackup::Cancelled&) {
            cancelled = true;
        }
        QVERIFY(cancelled);
        QCOMPARE(filesIn(folder("batal")), QStringList());
    }

    // The restore asks first; anything but "ya"/"yes" changes nothing.
    void restoreAsksForConfirmation_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("loads");
        QTest::newRow("ya") << QByteArray("ya\n") << true;
        QTest::newRow("YES") << QByteArray("YES\n") << true;
        QTest::newRow("tidak") << QByteArray("tidak\n") << false;
        QTest::newRow("no answer") << QByteArray() << false;
    }
    void restoreAsksForConfirmation()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, loads);
        // Each row makes a fresh dump and restores it into a freshly emptied copy.
        const QString file = DatabaseBackup::dump(DatabaseBackup::targetOf(DM->Baseakademik), folder("tanya"));
        TestDb::exec(QString("DROP DATABASE IF EXISTS `%1`").arg(copyDb));
        TestDb::exec(QString("CREATE DATABASE `%1`").arg(copyDb));
        // No --yes is passed, so the answer comes from stdin.
        const Run r = restore({"--database", copyDb, "--source-database", TestDb::databaseName(), file}, answer);
        QVERIFY2((r.code == 0) == loads, qPrintable(r.out));
        // The prompt is printed in every row, whatever the answer.
        QVERIFY(r.out.contains("Ketik \"ya\""));
        QCOMPARE(tablesOf(copyDb).size() > 0, loads);
        QFile::remove(file);
    }

    // Files that are no dump of this database are refused before anything is loaded.
    void restoreRefusesOtherFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain SQL") << "plain" << "not a dump";
        QTest::newRow("other database") << "other" << "not '";
        QTest::newRow("other program") << "foreign" << "has no table";
        QTest::newRow("cut short") << "truncated" << "not complete";
    }
    void restoreRefusesOtherFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString dumpFile = DatabaseBackup::dump(DatabaseBackup::targetOf(DM->Baseakademik), folder("tolak"));
        QFile f(dumpFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        // The real dump is only a source of text for the variants below, so it is deleted at once.
        QFile::remove(dumpFile);
        QStringList args{"--yes", "--database", copyDb};
        if (kind == "plain") {
            text = "DROP TABLE IF EXISTS mahasiswa;\nCREATE TABLE mahasiswa (NIM int);\n-- Dump completed\n";
        } else if (kind == "other") {
            // the file names the test database; the target is the copy
        } else if (kind == "foreign") {
            args << "--source-database" << TestDb::databaseName();
            // Renaming one table gives a dump with a table the program's schema lacks, which is
            // refused with "has no table".
            text.replace("CREATE TABLE `penilaian` (", "CREATE TABLE `nilai_lain` (");
        } else {
            args << "--source-database" << TestDb::databaseName();
            // Chopping the last 60 bytes removes the dump's closing lines, which is refused as
            // "not complete".
            text.chop(60);   // the end of the dump is missing
        }
        const QString file = tmp.filePath("tolak.sql");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        TestDb::exec(QString("DROP DATABASE IF EXISTS `%1`").arg(copyDb));
        TestDb::exec(QString("CREATE DATABASE `%1`").arg(copyDb));
        const Run r = restore(args << file);
        QVERIFY2(r.code != 0, qPrintable(r.out));
        QVERIFY2(r.out.contains(reason) && r.out.contains("refused"), qPrintable(r.out));
        // After a refusal, the freshly created copy still has no tables.
        QCOMPARE(tablesOf(copyDb).size(), 0);
    }

    // A server that cannot be reached: the error box, and no file in the folder.
    void failedDumpLeavesNoFile()
    {
        DatabaseBackup::Target t = DatabaseBackup::targetOf(DM->Baseakademik);
        // A wrong password makes the dump fail with "Access denied", reported as a DataError.
        t.password = "salah";
        const QString dir = folder("gagal");
        try {
            DatabaseBackup::dump(t, dir);
            QFAIL("no error");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), QString("Backup gagal."));
            QVERIFY2(e.detail().contains("Access denied"), qPrintable(e.detail()));
        }
        QCOMPARE(filesIn(dir), QStringList());

        // Through the window: a dump tool that fails shows the standard error
        // box, and the folder stays empty.
        qputenv("AKADEMIK_DUMP_TOOL", "/bin/false");
        DialogDriver d;
        Tfrmbackup w;
        w.Dlistbox->setDirectory(dir);
        w.btnBackupSekarang->click();
        // Unset right after the click, so later tests use the normal dump tool.
        qunsetenv("AKADEMIK_DUMP_TOOL");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
        QVERIFY(d.seen[0].text.contains("Backup gagal."));
        // After a failed dump, lastBackup() is empty and the folder holds no file.
        QVERIFY(w.lastBackup().isEmpty());
        QCOMPARE(filesIn(dir), QStringList());
    }
};

QTEST_MAIN(TestBackupNow)
#include "tst_backupnow.moc"
