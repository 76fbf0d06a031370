// The change log: every change of grades, midterm grades, students, plans
// and short-semester registrations is recorded with who, where and when, in
// the same transaction as the change; the administrator lists and filters it.
#include "Connection.h"
#include "DBGrid.h"
#include "DataError.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "GridExport.h"
#include "MyUnit.h"
#include "Schema.h"
#include "TestDb.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_logperubahan.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks the change log end to end. Before each test the session user is set to Admin, the program
// reconnects and the tables are emptied. Each test then makes changes either through the program's
// connection DM->Baseakademik or directly through TestDb, and reads log_perubahan back with the
// helpers here. logRows counts the rows matching a condition, sharedAccount names the account the
// server records for the test's connection, and json parses a stored old or new row. The later
// tests open the log window Tfrmlogperubahan and check what its dataset Qlog and its grid list,
// filter, export and page.
int logRows(const QString& where = "1=1")
{
    // The condition is pasted into the SQL text as it stands, so callers quote their own values;
    // the default 1=1 counts every row.
    return TestDb::scalar("select count(*) from log_perubahan where " + where).toInt();
}
// The shared account of the test's akademik.ini, as the server names it in the log.
QString sharedAccount()
{
    // Built as user@host from the same environment variables the test connection uses; a change
    // made with no workstation log-in name is expected to carry exactly this text as its Pengguna.
    return qEnvironmentVariable("AKADEMIK_TEST_USER") + "@" + qEnvironmentVariable("AKADEMIK_TEST_HOST");
}
QJsonObject json(const QVariant& v)
{
    // Text that is not a JSON object yields an empty object, so a missing key then reads as an
    // empty string and the comparison fails rather than throwing.
    return QJsonDocument::fromJson(v.toString().toUtf8()).object();
}
} // namespace

class TestChangeLog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init("changelog"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Runs before every test. The session user is set before ConnectDatabase so that the
    // connection carries it and Pengguna ends in " / Admin". log_perubahan is emptied last, which
    // also drops any rows that clearing the other tables wrote.
    void init()
    {
        Connection::setSessionUser("Admin");
        DM->ConnectDatabase();
        TestDb::clear({"penilaian", "frs", "mahasiswa", "log_perubahan"});
    }

    void gradeEditIsLoggedWithWhoAndWhat()
    {
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('32100001','MI001','2010/2011','1','B')");
        // The insert is logged too; emptying the log here leaves only the edit's row to count and
        // read.
        TestDb::exec("DELETE FROM log_perubahan");
        QueryPenilaian(Condition().eq("n.NIM", "32100001"));
        {
            // Posting through the program's dataset is what adds " / Admin" to Pengguna; the
            // braces end the RowEdit before the log is read.
            RowEdit row(DM->Qpenilaian, RowEdit::Edit);
            row.set("Nilai", "A");
            row.post();
        }
        QCOMPARE(logRows(), 1);
        QCOMPARE(TestDb::scalar("select Tabel from log_perubahan").toString(), QString("penilaian"));
        QCOMPARE(TestDb::scalar("select Aksi from log_perubahan").toString(), QString("UPDATE"));
        // The server's account (the shared one here) and where it came from, then the log-in name the workstation gave.
        QCOMPARE(TestDb::scalar("select Pengguna from log_perubahan").toString(), sharedAccount() + " / Admin");
        QCOMPARE(TestDb::scalar("select Workstation from log_perubahan").toString(), QSysInfo::machineHostName());
        // The key of a grade row is NIM, course code and academic year joined by " / "; Semester
        // is not part of it.
        QCOMPARE(TestDb::scalar("select Kunci from log_perubahan").toString(), QString("32100001 / MI001 / 2010/2011"));
        // Data_lama and Data_baru hold the row before and after as JSON objects keyed by column
        // name.
        QCOMPARE(json(TestDb::scalar("select Data_lama from log_perubahan")).value("Nilai").toString(), QString("B"));
        QCOMPARE(json(TestDb::scalar("select Data_baru from log_perubahan")).value("Nilai").toString(), QString("A"));
        QVERIFY(TestDb::scalar("select Waktu from log_perubahan").toDateTime().secsTo(QDateTime::currentDateTime()) < 60);
    }

    // An update that leaves the row as it was records nothing; any real
    // change does, down to letter case and an empty text for none.
    void updateThatChangesNothingIsNotLogged_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("logged");
        // Bobot=NULL on a NULL column and the same text elsewhere leave the row equal, so nothing
        // is written.
        QTest::newRow("same values") << "Nilai='B', Semester='1', Bobot=NULL" << false;
        QTest::newRow("same key") << "NIM='32100001'" << false;
        // Letter case, NULL against an empty text and a trailing blank each count as a change, so
        // the old and new rows must be compared strictly enough to tell them apart.
        QTest::newRow("letter case") << "Nilai='b'" << true;
        QTest::newRow("none to empty") << "Bobot=''" << true;
        QTest::newRow("trailing blank") << "Kd_matakuliah='MI001 '" << true;
        QTest::newRow("a value") << "Bobot='9'" << true;
    }
    void updateThatChangesNothingIsNotLogged()
    {
        QFETCH(QString, set);
        QFETCH(bool, logged);
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('32100001','MI001','2010/2011','1','B')");
        TestDb::exec("DELETE FROM log_perubahan");
        // With no WHERE clause, this touches the single row inserted above.
        TestDb::exec("UPDATE penilaian SET " + set);
        QCOMPARE(logRows(), logged ? 1 : 0);
    }

    // A plan revision: the rows deleted and inserted are logged; a revision
    // that fails leaves neither the change nor its log.
    void planRevisionIsLoggedInItsTransaction()
    {
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Semester) VALUES ('32100001','MI001','2010/2011','1')");
        TestDb::exec("DELETE FROM log_perubahan");
        auto revise = [](bool fail) {
            return Guarded([&] {
                // A throw leaves the lambda before commit, so the frs rows and the log rows they
                // wrote are rolled back together; the count of zero after the failed run checks
                // this.
                Transaction t(DM->Baseakademik);
                DM->Baseakademik->exec("DELETE FROM frs WHERE NIM='32100001' AND Thn_akademik='2010/2011'");
                DM->Baseakademik->exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Semester) VALUES "
                                       "('32100001','MI002','2010/2011','1'),('32100001','MI003','2010/2011','1')");
                if (fail)
                    throw DataError("stopped");
                t.commit();
            });
        };
        // The failed run makes Guarded show the error box; DialogDriver is in place to receive it.
        DialogDriver d;
        // Guarded returns false when its body threw and true when it ran to the end.
        QVERIFY(!revise(true));
        QCOMPARE(logRows(), 0);
        QVERIFY(revise(false));
        QCOMPARE(logRows("Tabel='frs' and Aksi='DELETE' and Kunci='32100001 / MI001 / 2010/2011'"), 1);
        QCOMPARE(logRows("Tabel='frs' and Aksi='INSERT'"), 2);
        // A delete keeps only the old row and an insert only the new one. So the one DELETE has no
        // Data_baru, and the two INSERTs have no Data_lama.
        QCOMPARE(logRows("Data_baru is null"), 1);
        QCOMPARE(logRows("Data_lama is null"), 2);
    }

    void changesOutsideTheProgramCarryTheServersAccount()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100009','ANI')");
        // Without a workstation log-in name, Pengguna is the server account alone, with no " / "
        // part.
        QCOMPARE(logRows("Tabel='mahasiswa' and Aksi='INSERT' and Pengguna = '" + sharedAccount() + "'"), 1);
        // The variable alone switches nothing off.
        TestDb::exec("SET @akd_nolog = 1");
        TestDb::exec("UPDATE mahasiswa SET Nm_mhs = 'ANA'");
        // The variable is cleared so that the rest of this session's statements are not run with
        // it set.
        TestDb::exec("SET @akd_nolog = NULL");
        QCOMPARE(logRows("Tabel='mahasiswa' and Aksi='UPDATE'"), 1);
        // A session the server's administrator entered (the synthetic-college generator) writes no log.
        for (const QString& s : LogOffStatements())
            TestDb::exec(s);
        TestDb::exec("DELETE FROM mahasiswa");
        for (const QString& s : LogOnStatements())
            TestDb::exec(s);
        QCOMPARE(logRows("Tabel='mahasiswa' and Aksi='DELETE'"), 0);
        // After the log is switched back on, no row is left in log_nonaktif.
        QCOMPARE(TestDb::scalar("select count(*) from log_nonaktif").toInt(), 0);
    }

    void logOffForgetsTheUser()
    {
        // An empty session user must be dropped from the connection, not kept from the earlier
        // log-in, so Pengguna has no " / Admin".
        Connection::setSessionUser(QString());
        DM->Baseakademik->exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100010','BUDI')");
        // A student's key is the NIM alone.
        QCOMPARE(logRows("Kunci='32100010' and Pengguna = '" + sharedAccount() + "'"), 1);
    }

    void administratorListsAndFilters()
    {
        DM->Baseakademik->exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI'),('32100002','BUDI')");
        DM->Baseakademik->exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik) VALUES ('32100001','MI001','2010/2011')");
        Tfrmlogperubahan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Three rows: the two student inserts and the plan insert, since init emptied the log.
        QCOMPARE(w.Qlog->recordCount(), 3);
        // Tabel shows the table's display name (frs as FRS, mahasiswa as Mahasiswa), and the
        // filter below chooses by that name.
        QCOMPARE(w.Qlog->asString("Tabel"), QString("FRS"));   // newest first
        w.cbtabel->setCurrentText("Mahasiswa");
        // The key filter matches a part of the key: "0002" finds 32100002 only.
        w.edkunci->setText("0002");
        // invokeMethod returns true only if a slot of that name exists and was called.
        QVERIFY(QMetaObject::invokeMethod(&w, "xpBitBtn1Click"));
        QCOMPARE(w.Qlog->recordCount(), 1);
        QCOMPARE(w.Qlog->asString("Kunci"), QString("32100002"));
        // Had "%" been taken as a wildcard, every key would match; taken as text, none does.
        w.edkunci->setText("%");   // plain text, not a pattern
        QVERIFY(QMetaObject::invokeMethod(&w, "xpBitBtn1Click"));
        QCOMPARE(w.Qlog->recordCount(), 0);
        // The window's dataset refuses edits; appending a row throws DataError.
        QVERIFY_THROWS_EXCEPTION(DataError, w.Qlog->append());   // read only
        w.close();
    }

    // Each row says what happened in words: the table's name, the action,
    // and for an update only the columns that changed, as "column: old → new";
    // an insert or a delete lists the row's values. No JSON.
    void logReadsAsChanges_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("change");
        const QString grade = "INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                              "('32100001','MI001','2010/2011','1','B')";
        QTest::newRow("grade changed") << QStringList{grade, "UPDATE penilaian SET Nilai='A'"} << "Nilai" << "Ubah"
                                       << "32100001 / MI001 / 2010/2011" << QString::fromUtf8("Nilai: B → A");
        // Empty text is shown as "(kosong)" and NULL as "(tidak ada)". Nilai is listed before
        // Bobot, though the SET clause names Bobot first.
        QTest::newRow("two columns, none and empty")
            << QStringList{grade, "UPDATE penilaian SET Bobot='9', Nilai=''"} << "Nilai" << "Ubah"
            << "32100001 / MI001 / 2010/2011" << QString::fromUtf8("Nilai: B → (kosong); Bobot: (tidak ada) → 9");
        QTest::newRow("letter case") << QStringList{grade, "UPDATE penilaian SET Nilai='b'"} << "Nilai" << "Ubah"
                                     << "32100001 / MI001 / 2010/2011" << QString::fromUtf8("Nilai: B → b");
        QTest::newRow("student added") << QStringList{"INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100009','ANI')"}
                                       << "Mahasiswa" << "Tambah" << "32100009" << "NIM: 32100009; Nama Mahasiswa: ANI";
        // The doubled quote in the SQL stores one apostrophe; double quotes and the apostrophe
        // appear as stored, with no escaping.
        QTest::newRow("student renamed")
            << QStringList{"INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100009','ANI')",
                           "UPDATE mahasiswa SET Nm_mhs='ANI \"Sri\" O''Neil'"}
            << "Mahasiswa" << "Ubah" << "32100009" << QString::fromUtf8("Nama Mahasiswa: ANI → ANI \"Sri\" O'Neil");
        QTest::newRow("plan row deleted")
            << QStringList{"INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Semester) VALUES "
                           "('32100001','MI001','2010/2011','1')",
                           "DELETE FROM frs"}
            << "FRS" << "Hapus" << "32100001 / MI001 / 2010/2011"
            << "NIM: 32100001; Kode Matakuliah: MI001; Semester: 1; Tahun Akademik: 2010/2011";
    }
    void logReadsAsChanges()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, change);
        for (const QString& st : statements)
            DM->Baseakademik->exec(st);
        Tfrmlogperubahan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Qlog->asString("Tabel"), table);   // the newest row
        QCOMPARE(w.Qlog->asString("Aksi"), action);
        QCOMPARE(w.Qlog->asString("Kunci"), key);
        QCOMPARE(w.Qlog->asString("Pengguna"), sharedAccount() + " / Admin");
        QCOMPARE(w.Qlog->asString("Workstation"), QSysInfo::machineHostName());
        const QString shown = w.Qlog->asString("Perubahan");
        // Columns left empty in the table stay out of an insert's or a delete's list.
        QVERIFY2(shown.startsWith(change) && (action != "Ubah" || shown == change), qPrintable(shown));
        QVERIFY2(!shown.contains("(tidak ada)") || action == "Ubah", qPrintable(shown));
        // What the grid shows: no raw row, the columns people read.
        QStringList titles;
        for (int c = 0; c < w.DBGrid1->model()->columnCount(); ++c)
            titles << w.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        // Workstation is titled Komputer, and Data_lama and Data_baru are not shown as columns.
        QCOMPARE(titles, (QStringList{"Waktu", "Pengguna", "Komputer", "Tabel", "Aksi", "Kunci", "Perubahan"}));
        // A cell starting a JSON object, {", in the first row would mean a raw stored row is being
        // shown.
        for (int c = 0; c < w.DBGrid1->model()->columnCount(); ++c)
            QVERIFY(!w.DBGrid1->model()->index(0, c).data().toString().contains("{\""));
        w.close();
    }

    // The grid's export writes what the window shows.
    void exportWritesTheReadableLog()
    {
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('32100001','MI001','2010/2011','1','B')");
        DM->Baseakademik->exec("UPDATE penilaian SET Nilai='A'");
        Tfrmlogperubahan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTemporaryDir dir;
        const QString path = dir.filePath("log.csv");
        // Two rows: the insert made through TestDb and the update made through the program.
        QCOMPARE(GridExport::exportDataset(w.Qlog, GridExport::columnsOf(w.DBGrid1), path, GridExport::Csv), qint64(2));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.contains("Waktu,Pengguna,Komputer,Tabel,Aksi,Kunci,Perubahan"), qPrintable(text));
        // The line starts with a comma because Waktu comes first and its value varies. The line
        // ends in CR LF.
        QVERIFY2(text.contains(QString::fromUtf8(",%1 / Admin,%2,Nilai,Ubah,32100001 / MI001 / 2010/2011,Nilai: B → A\r\n")
                                   .arg(sharedAccount(), QSysInfo::machineHostName())),
                 qPrintable(text));
        // Neither JSON text nor the Data_lama and Data_baru column names may reach the file.
        QVERIFY2(!text.contains("{\"") && !text.contains("Data_"), qPrintable(text));
        w.close();
    }

    // A long log is read a page at a time, by the log's own order (each row once).
    void longLogIsReadInPages()
    {
        const int saved = Dataset::pageSize;
        Dataset::pageSize = 5;
        for (int i = 0; i < 12; ++i)
            DM->Baseakademik->exec(QString("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('321000%1','M%1')").arg(i, 2, 10, QChar('0')));
        Tfrmlogperubahan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Opening the window reads the first page only; the first row is the newest insert.
        QCOMPARE(w.Qlog->fetchedCount(), 5);
        QCOMPARE(w.Qlog->asString("Kunci"), QString("32100011"));
        QStringList keys;
        // Walking with next reads further pages as it goes.
        for (w.Qlog->first(); !w.Qlog->eof(); w.Qlog->next())
            keys << w.Qlog->asString("Kunci");
        QCOMPARE(keys.size(), 12);
        QCOMPARE(keys.last(), QString("32100000"));
        // Twelve distinct keys show that no row is read twice or skipped at a page boundary.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 12);
        Dataset::pageSize = saved;
        w.close();
    }
};

QTEST_MAIN(TestChangeLog)
#include "tst_changelog.moc"
