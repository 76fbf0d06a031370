// The schema as versioned steps: what the steps make, that they run again
// harmlessly, the obstacles an upgrade lists, the program's start on a
// database of another version, the typed duplicate-key error, and the hidden
// row number that no dataset sees.
#include "Connection.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "Schema.h"
#include "SchemaUpgrade.h"
#include "TestDb.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

QStringList column(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(TestDb::db());
    q.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// The definition of every table of the test database.
QStringList definitions()
{
    QStringList out;
    for (const QString& t : column("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                   "ORDER BY TABLE_NAME")) {
        QSqlQuery q(TestDb::db());
        q.exec("SHOW CREATE TABLE `" + t + "`");
        q.next();
        out << q.value(1).toString().remove(QRegularExpression(" AUTO_INCREMENT=\\d+"));
    }
    return out;
}

const QStringList HiddenRowTables = {"cuti", "login", "tb_rekap_mhs", "tb_tamu", "tempmahasiswa", "temp_hitung_siswa",
                                     "temp_nilai_dikti", "temp_lap_ta", "tb_keterangan_lulus", "tb_transisi"};

} // namespace

class TestSchema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestDb::init("schema"); }
    void cleanupTestCase() { TestDb::cleanup(); }

    // Every step on the empty database: every table keyed, the version and its history recorded.
    void everyStepOnAnEmptyDatabase()
    {
        QCOMPARE(column("SELECT TABLE_NAME FROM information_schema.TABLES t WHERE TABLE_SCHEMA = DATABASE() AND NOT EXISTS "
                        "(SELECT 1 FROM information_schema.STATISTICS s WHERE s.TABLE_SCHEMA = t.TABLE_SCHEMA "
                        "AND s.TABLE_NAME = t.TABLE_NAME AND s.INDEX_NAME = 'PRIMARY')"),
                 QStringList());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()").toInt(), 39);   // the office's, the change log, the version, the feeder's six
        QCOMPARE(TestDb::scalar("SELECT MAX(Versi) FROM versi_skema").toInt(), SchemaVersion());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM versi_skema").toInt(), SchemaVersion());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM versi_skema WHERE Versi_program = ? AND Akun <> ''",
                                {ProgramVersion()}).toInt(), SchemaVersion());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()").toInt(), 15);
        QCOMPARE(SchemaUpgrade::missing(TestDb::db()), QStringList());
        const SchemaUpgrade::State s = SchemaUpgrade::inspect(TestDb::db());
        QVERIFY(s.versioned && s.akademik);
        QCOMPARE(s.version, SchemaVersion());
        QVERIFY(SchemaUpgrade::pendingSteps(s).isEmpty());
    }

    // Every step again on a database that has them all: nothing changes.
    void stepsRunAgainChangeNothing()
    {
        const QStringList before = definitions();
        TestDb::exec("DELETE FROM versi_skema");
        SchemaUpgrade::apply(TestDb::db(), SchemaSteps());
        QCOMPARE(definitions(), before);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM versi_skema").toInt(), SchemaVersion());
    }

    // A step cut short (its DDL done in part, its version not recorded) is finished by the next run.
    void aStepCutShortIsFinished()
    {
        const QStringList before = definitions();
        TestDb::exec("ALTER TABLE penilaian DROP PRIMARY KEY, ADD KEY ix_penilaian_nim (NIM, Thn_akademik)");
        TestDb::exec("ALTER TABLE tb_tamu DROP COLUMN Id_baris");
        TestDb::exec("DROP TRIGGER trg_log_frs_update");
        TestDb::exec("DELETE FROM versi_skema WHERE Versi >= 6");
        QCOMPARE(SchemaUpgrade::missing(TestDb::db()),
                 (QStringList{"penilaian: no primary key", "tb_tamu: no primary key", "trigger trg_log_frs_update"}));
        CreateSchema(TestDb::db());
        QCOMPARE(definitions(), before);
        QCOMPARE(SchemaUpgrade::missing(TestDb::db()), QStringList());
    }

    // A step that stops (here: another connection holds the table) names itself; the steps before it stay
    // recorded, and the next run finishes it.
    void aStepThatStopsNamesItself()
    {
        TestDb::exec("ALTER TABLE penilaian DROP PRIMARY KEY");
        TestDb::exec("DELETE FROM versi_skema WHERE Versi >= 6");
        QSqlDatabase locker = QSqlDatabase::cloneDatabase(TestDb::db(), "locker");
        QVERIFY(locker.open());
        QVERIFY(QSqlQuery(locker).exec("LOCK TABLES penilaian READ"));
        TestDb::exec("SET SESSION lock_wait_timeout = 1");
        try {
            CreateSchema(TestDb::db());
            QFAIL("the step went through");
        } catch (const DataError& e) {
            QVERIFY2(e.message().startsWith("step 6 (A key on every table) stopped (Lock wait timeout exceeded"),
                     qPrintable(e.message()));
            QVERIFY(e.message().endsWith("running the upgrade again once the cause is mended finishes it"));
            QVERIFY(e.detail().startsWith("ALTER TABLE `penilaian`"));
        }
        QCOMPARE(TestDb::scalar("SELECT MAX(Versi) FROM versi_skema").toInt(), 5);
        QSqlQuery(locker).exec("UNLOCK TABLES");
        locker.close();
        locker = QSqlDatabase();
        QSqlDatabase::removeDatabase("locker");
        TestDb::exec("SET SESSION lock_wait_timeout = DEFAULT");
        CreateSchema(TestDb::db());
        QCOMPARE(TestDb::scalar("SELECT MAX(Versi) FROM versi_skema").toInt(), SchemaVersion());
        QCOMPARE(SchemaUpgrade::missing(TestDb::db()), QStringList());
    }

    // Rows a new key would refuse are listed, and nothing is changed.
    void obstaclesAreListedAndNothingChanges()
    {
        TestDb::exec("DELETE FROM versi_skema WHERE Versi >= 6");
        TestDb::exec("ALTER TABLE frs DROP PRIMARY KEY");
        TestDb::exec("ALTER TABLE frs MODIFY Keterangan VARCHAR(10) NULL");
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Keterangan, Jurusan) VALUES "
                     "('32100001','MI101','1','2010/2011','Ganjil','A'),('32100001','mi101','1','2010/2011','Ganjil','B'),"
                     "('32100002','MI101','1','2010/2011',NULL,'C'),('32100003','MI101','1','2010/2011','Ganjil','D')");
        const QStringList before = definitions();
        const SchemaUpgrade::State s = SchemaUpgrade::inspect(TestDb::db());
        const auto found = SchemaUpgrade::obstacles(TestDb::db(), SchemaUpgrade::pendingSteps(s));
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].table, QString("frs"));
        QCOMPARE(found[0].rows, QStringList{"NIM='32100002', Thn_akademik='2010/2011', Keterangan=NULL, Semester='1', "
                                            "Kd_matakuliah='MI101'"});
        QCOMPARE(found[1].groups, qint64(1));   // letter case ignored, as the key compares
        QVERIFY2(found[1].rows.value(0).endsWith("(2 rows)"), qPrintable(found[1].rows.value(0)));
        try {
            CreateSchema(TestDb::db());
            QFAIL("no obstacle reported");
        } catch (const DataError& e) {
            QVERIFY(e.message().startsWith("Nothing was changed"));
            QVERIFY(e.detail().contains("step 6, table frs: rows that share (NIM, Thn_akademik, Keterangan, Semester, Kd_matakuliah) (1):"));
        }
        QCOMPARE(definitions(), before);
        QCOMPARE(TestDb::scalar("SELECT MAX(Versi) FROM versi_skema").toInt(), 5);
        // Once the rows are put right, the steps go through.
        TestDb::exec("DELETE FROM frs WHERE Jurusan IN ('B', 'C')");
        CreateSchema(TestDb::db());
        QCOMPARE(SchemaUpgrade::missing(TestDb::db()), QStringList());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM frs").toInt(), 2);
        TestDb::clear({"frs"});
    }

    // The program's start: a database of another version is refused with a message naming both versions,
    // and no window gets a connection.
    void startRefusesAnotherVersion_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        const int v = SchemaVersion();
        QTest::newRow("newer") << QString("INSERT INTO versi_skema (Versi, Keterangan) VALUES (%1, 'x')").arg(v + 1)
                               << SchemaUpgrade::newerDatabaseText(v + 1, v);
        QTest::newRow("older") << "DELETE FROM versi_skema WHERE Versi > 5" << SchemaUpgrade::olderDatabaseText(5, v);
        QTest::newRow("no version") << "RENAME TABLE versi_skema TO versi_skema_x" << SchemaUpgrade::olderDatabaseText(0, v);
    }
    void startRefusesAnotherVersion()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QVERIFY(message.contains("versi"));
        TestDb::exec("CREATE TABLE versi_lama LIKE versi_skema");
        TestDb::exec("INSERT INTO versi_lama SELECT * FROM versi_skema");
        TestDb::exec(change);
        try {
            DM->ConnectDatabase();
            QFAIL("connected");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(!DM->Baseakademik->connected());
        // Through the log-in window: the error box, nobody logged in, no attempt counted.
        TestDb::exec("INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('Admin', ?, 'Admin')", {HashPassword("x")});
        {
            Tfrmmenu w;
            DialogDriver d;
            w.eduser->setText("Admin");
            w.edpassword->setText("x");
            w.DoLogin();
            QCOMPARE(d.seen.size(), 1);
            QCOMPARE(d.seen[0].text, message);
            QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
            QVERIFY(!w.loggedIn());
            QCOMPARE(w.failedAttempts(), 0);
        }
        frmmenu = nullptr;
        TestDb::exec("DROP TABLE IF EXISTS versi_skema_x");
        TestDb::exec("DROP TABLE IF EXISTS versi_skema");
        TestDb::exec("RENAME TABLE versi_lama TO versi_skema");
        TestDb::clear({"login"});
        DM->ConnectDatabase();
        QVERIFY(DM->Baseakademik->connected());
    }

    // A row refused for its key: the typed error, in Indonesian, and nothing written.
    void duplicateKeyIsATypedError()
    {
        DM->ConnectDatabase();
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D1', 'ANI')");
        try {
            DM->Baseakademik->exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('d1', 'BUDI')");
            QFAIL("stored twice");
        } catch (const DuplicateKeyError& e) {
            QCOMPARE(e.message(), QString::fromUtf8(DuplicateKeyError::Text));
            QVERIFY(e.detail().contains("Duplicate entry"));
        }
        // In a transaction: everything of it rolls back, and the caller goes on.
        const bool stored = StoreUnlessDuplicate([&] {
            Transaction t(DM->Baseakademik);
            DM->Baseakademik->exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D2', 'CITRA')");
            DM->Baseakademik->exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D1', 'DEDI')");
            t.commit();
        });
        QVERIFY(!stored);
        QCOMPARE(TestDb::scalar("SELECT GROUP_CONCAT(No_induk) FROM dosen").toString(), QString("D1"));
        // Other errors go on to the caller.
        QVERIFY_THROWS_EXCEPTION(DataError, StoreUnlessDuplicate([&] { DM->Baseakademik->exec("INSERT INTO no_such_table VALUES (1)"); }));
        TestDb::clear({"dosen"});
    }

    // The hidden row number: no "select *" and so no dataset or grid sees it; a row a dataset appended is
    // edited and deleted like any other, and of two identical rows one changes.
    void theHiddenRowNumberStaysHidden()
    {
        DM->ConnectDatabase();
        for (const QString& t : HiddenRowTables) {
            QSqlQuery q(TestDb::db());
            QVERIFY(q.exec("SELECT * FROM `" + t + "` LIMIT 0"));
            QVERIFY2(q.record().indexOf("Id_baris") < 0, qPrintable(t));
            QVERIFY(q.exec("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '"
                           + t + "' AND COLUMN_NAME = 'Id_baris' AND EXTRA LIKE '%INVISIBLE%'"));
            QVERIFY(q.next() && q.value(0).toInt() == 1);
        }
        TestDb::exec("INSERT INTO tb_rekap_mhs VALUES ('2010/2011','MI','Reguler','Transfer',1,1,0,0,0),"
                     "('2010/2011','MI','Reguler','Transfer',1,1,0,0,0)");
        Dataset* q = DM->Qrekapmhs;
        q->setSql({"select * from tb_rekap_mhs"});
        q->setUpdateTable("tb_rekap_mhs");
        q->open();
        QCOMPARE(q->fieldNames().contains("Id_baris"), false);
        {
            RowEdit row(q, RowEdit::Append);
            row.set("Thn_akademik", "2011/2012");
            row.set("Awal", 7);
            row.post();
        }
        {
            RowEdit row(q, RowEdit::Edit);   // the row just appended
            row.set("Awal", 8);
            row.post();
        }
        QCOMPARE(TestDb::scalar("SELECT Awal FROM tb_rekap_mhs WHERE Thn_akademik = '2011/2012'").toInt(), 8);
        q->first();
        {
            RowEdit row(q, RowEdit::Edit);
            row.set("Awal", 5);
            row.post();
        }
        QCOMPARE(TestDb::scalar("SELECT GROUP_CONCAT(Awal ORDER BY Awal) FROM tb_rekap_mhs WHERE Thn_akademik = '2010/2011'")
                     .toString(),
                 QString("1,5"));
        q->first();
        q->remove();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_rekap_mhs").toInt(), 2);
        q->close();
        TestDb::clear({"tb_rekap_mhs"});
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
