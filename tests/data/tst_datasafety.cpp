// What keeps the data sound when several workstations, multi-statement saves
// and large tables meet: transactions, abandoned rows, stale saves, counters
// on the server, key questions asked of the table, per-connection working
// tables, server-side counts and look-ups, and the grade arithmetic.
#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_menukhs.h"
#include "U_dosen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

namespace {

// A second workstation: its own connection to the same database.
std::unique_ptr<Connection> otherWorkstation(const QString& name)
{
    auto c = std::make_unique<Connection>(name);
    c->server = qEnvironmentVariable("AKADEMIK_TEST_HOST", "127.0.0.1");
    c->port = qEnvironmentVariable("AKADEMIK_TEST_PORT", "3306").toInt();
    c->userName = qEnvironmentVariable("AKADEMIK_TEST_USER", "root");
    c->password = qEnvironmentVariable("AKADEMIK_TEST_PASSWORD");
    c->database = TestDb::databaseName();
    c->open();
    return c;
}

int count(const QString& table, const QString& where = "1=1")
{
    return TestDb::scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, where)).toInt();
}

// The paged listings of the reading-on tests, 45 rows in pages of 21:
// students ordered on their key; final projects without any order; leaves
// (a table without a key) ordered on NIM, two per student, so that one
// student's leaves cross the first page's end.
const int ListingRows = 45;
const int ListingPage = 21;
Dataset* openPagedListing(const QString& listing)
{
    TestDb::clear({"mahasiswa", "tugas_akhir", "cuti"});
    Dataset::pageSize = ListingPage;
    Dataset* q = nullptr;
    if (listing == "students by NIM") {
        for (int i = 0; i < ListingRows; ++i)
            TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, ?)",
                         {QString("321001%1").arg(i + 10), QString("NAMA %1").arg(i)});
        QueryMahasiswa(Condition().orderBy("NIM"));
        q = DM->Qmahasiswa;
    } else if (listing == "final projects unordered") {
        for (int i = 0; i < ListingRows; ++i)
            TestDb::exec("INSERT INTO tugas_akhir (NIM, Judul_KP) VALUES (?, ?)",
                         {QString("321001%1").arg(i + 10), QString("JUDUL %1").arg(i)});
        QueryTugasAkhir();
        q = DM->Qtugasakhir;
    } else {
        for (int i = 0; i < ListingRows; ++i)
            TestDb::exec("INSERT INTO cuti (NIM, Semester_berjalan, Thn_akademik) VALUES (?, '3', ?)",
                         {QString("321001%1").arg(i / 2 + 10), QString("20%1/20%2").arg(10 + i % 2).arg(11 + i % 2)});
        q = DM->Qcuti;
        q->setSql({"select * from cuti", "order by NIM"});
        q->setUpdateTable("cuti", {"NIM"});
        q->open();
    }
    return q;
}

QString keyOf(const QString& listing, const QString& nim, const QString& year = QString())
{
    return listing == "leaves by NIM" ? nim + '/' + year : nim;
}

// The rows a grid on the dataset shows once scrolled to its end, sorted.
QStringList shownRows(Dataset* q)
{
    DatasetModel* m = q->model();
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());
    const bool leaves = q->hasField("Tgl_cuti");
    QStringList keys;
    for (int r = 0; r < m->rowCount(); ++r)
        keys << (leaves ? q->valueAt(r, q->indexOfField("NIM")).toString() + '/'
                              + q->valueAt(r, q->indexOfField("Thn_akademik")).toString()
                        : q->valueAt(r, q->indexOfField("NIM")).toString());
    keys.sort();
    return keys;
}

// The rows the server holds, keyed as shownRows keys them, sorted.
QStringList serverRows(const QString& listing)
{
    QSqlQuery s(TestDb::db());
    if (listing == "students by NIM")
        s.exec("select NIM from mahasiswa");
    else if (listing == "final projects unordered")
        s.exec("select NIM from tugas_akhir");
    else
        s.exec("select NIM, coalesce(Thn_akademik, '') from cuti");
    QStringList keys;
    while (s.next())
        keys << keyOf(listing, s.value(0).toString(), s.record().count() > 1 ? s.value(1).toString() : QString());
    keys.sort();
    return keys;
}

} // namespace

class TestDataSafety : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init("datasafety"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"mahasiswa", "dosen", "frs", "penilaian", "mata_kuliah", "tbl_jmlcetakkhs"});
        Dataset::pageSize = 200;
        DM->ConnectDatabase();
    }

    // ---------------------------------------------------------- transactions

    // A failing statement in the middle of a save undoes the statements
    // before it; the standard error box tells, and the dataset that posted
    // inside shows the server's rows again.
    void failureInTheMiddleLeavesNothing()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('32100001','ANI','Cuti')");
        QueryFRS(Condition().eq("f.NIM", "32100001"));
        DialogDriver d;
        const bool done = Guarded([&] {
            Transaction t(DM->Baseakademik);
            DM->Baseakademik->exec("DELETE FROM frs WHERE NIM=:n", QVariantMap{{"n", "32100001"}});
            RowEdit row(DM->QFRS, RowEdit::Append);
            row.set("NIM", "32100001");
            row.set("Kd_matakuliah", "MI001");
            row.set("Thn_akademik", "2025/2026");
            row.set("Semester_1", "1");
            row.set("Keterangan", "Ganjil");
            row.post();
            DM->Baseakademik->exec("UPDATE mahasiswa SET Status='Aktif' WHERE NIM=:n", QVariantMap{{"n", "32100001"}});
            DM->Baseakademik->exec("INSERT INTO no_such_table VALUES (1)");
            t.commit();
        });
        QVERIFY(!done);
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QCOMPARE(count("frs"), 0);
        QCOMPARE(TestDb::scalar("select Status from mahasiswa").toString(), QString("Cuti"));
        QVERIFY(DM->QFRS->isEmpty());   // read again: the rolled-back row is gone from the grid too
        QVERIFY(!DM->Baseakademik->inTransaction());
    }

    // A COMMIT that fails on the server (here the link is killed between the
    // last statement and the COMMIT) stores nothing, and the dataset that
    // posted inside shows the server's rows, not the row it never stored.
    void failedCommitLeavesTheDatasetsInStep()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI')");
        QueryFRS(Condition().eq("f.NIM", "32100001"));
        QVERIFY(DM->QFRS->isEmpty());
        QSqlQuery id(DM->Baseakademik->db());
        QVERIFY(id.exec("SELECT CONNECTION_ID()") && id.next());
        const qint64 link = id.value(0).toLongLong();
        DialogDriver d;
        const bool done = Guarded([&] {
            Transaction t(DM->Baseakademik);
            RowEdit row(DM->QFRS, RowEdit::Append);
            row.set("NIM", "32100001");
            row.set("Kd_matakuliah", "MI001");
            row.set("Thn_akademik", "2025/2026");
            row.set("Semester_1", "1");
            row.set("Keterangan", "Ganjil");
            row.post();
            QCOMPARE(DM->QFRS->fetchedCount(), 1);
            TestDb::exec(QString("KILL CONNECTION %1").arg(link));
            QTRY_COMPARE(TestDb::scalar("SELECT COUNT(*) FROM information_schema.processlist WHERE ID = ?", {link}).toInt(), 0);
            t.commit();
        });
        QVERIFY(!done);
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QVERIFY(!DM->Baseakademik->inTransaction());
        QCOMPARE(count("frs"), 0);
        QVERIFY(DM->QFRS->isEmpty());   // read again from the server: the row is not there
        // The next save works on a new link and keeps its row.
        QVERIFY(Guarded([&] {
            Transaction t(DM->Baseakademik);
            RowEdit row(DM->QFRS, RowEdit::Append);
            row.set("NIM", "32100001");
            row.set("Kd_matakuliah", "MI002");
            row.set("Thn_akademik", "2025/2026");
            row.set("Semester_1", "1");
            row.set("Keterangan", "Ganjil");
            row.post();
            t.commit();
        }));
        QCOMPARE(count("frs"), 1);
        QCOMPARE(DM->QFRS->recordCount(), 1);
    }

    void nestedTransactionsCommitOnceAndFailWhole()
    {
        {
            Transaction outer(DM->Baseakademik);
            {
                Transaction inner(DM->Baseakademik);
                DM->Baseakademik->exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D1','A')");
                inner.commit();
            }
            QCOMPARE(count("dosen"), 0);   // not visible to others before the outer commit
            outer.commit();
        }
        QCOMPARE(count("dosen"), 1);
        // An inner step left without commit makes the whole fail.
        Transaction outer(DM->Baseakademik);
        DM->Baseakademik->exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D2','B')");
        { Transaction inner(DM->Baseakademik); }
        QVERIFY_THROWS_EXCEPTION(DataError, outer.commit());
        QCOMPARE(count("dosen"), 1);
    }

    // ---------------------------------------------------------- row edits

    void abandonedAppendLeavesNoRow()
    {
        QueryDosen();
        Dataset* q = DM->Qdosen;
        DialogDriver d;
        Guarded([&] {
            RowEdit row(q, RowEdit::Append);
            row.set("No_induk", "D9");
            throw DataError("refused");
        });
        QCOMPARE(q->state(), Dataset::Browse);
        q->first();   // a later cursor move posts nothing
        q->refresh();
        QCOMPARE(count("dosen"), 0);
        QVERIFY(q->isEmpty());
    }

    // Moving the cursor over a pending row is a fault in the code, never a
    // silent post.
    void cursorMoveOverAPendingRowIsAnError()
    {
        QueryDosen();
        Dataset* q = DM->Qdosen;
        q->append();
        q->setValue("No_induk", "D9");
        QVERIFY_THROWS_EXCEPTION(DataError, q->first());
        QVERIFY_THROWS_EXCEPTION(DataError, q->locate("No_induk", "D9"));
        q->cancel();
        QCOMPARE(count("dosen"), 0);
    }

    void undeclaredDatasetIsReadOnly()
    {
        Dataset* q = DM->MyQuery1;
        q->setSql({"select * from dosen"});   // no table declared
        q->open();
        QVERIFY_THROWS_EXCEPTION(DataError, q->append());
    }

    // Only the declared table's columns are written, found by where each
    // column comes from: the course's Semester shown first stays read-only,
    // the plan's own Semester is written.
    void declaredTableWritesItsOwnColumnsOnly()
    {
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, Semester) VALUES ('MI001','Basis Data','3')");
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik) VALUES ('32100001','MI001','3','2010/2011')");
        QueryFRS(Condition().eq("f.NIM", "32100001"));
        Dataset* q = DM->QFRS;
        RowEdit row(q, RowEdit::Edit);
        QVERIFY_THROWS_EXCEPTION(DataError, row.set("Nm_matakuliah", "X"));
        QVERIFY_THROWS_EXCEPTION(DataError, row.set("Semester", "5"));
        row.set("Semester_1", "5");
        row.post();
        QCOMPARE(TestDb::scalar("select Semester from frs").toString(), QString("5"));
        QCOMPARE(TestDb::scalar("select Semester from mata_kuliah").toString(), QString("3"));
    }

    // ---------------------------------------------------------- two workstations

    // Both workstations show the same lecturer; the other saves first. This
    // window's save writes nothing, says so, and shows the current row again.
    void secondSaveOfTheSameRowIsRefused_data()
    {
        QTest::addColumn<QString>("otherChange");
        QTest::newRow("same column") << "UPDATE dosen SET Nm_dosen='BUDI (OTHER)' WHERE No_induk='D001'";
        QTest::newRow("another column") << "UPDATE dosen SET Pendidikan='S3' WHERE No_induk='D001'";
        QTest::newRow("deleted") << "DELETE FROM dosen WHERE No_induk='D001'";
    }
    void secondSaveOfTheSameRowIsRefused()
    {
        QFETCH(QString, otherChange);
        TestDb::exec("INSERT INTO dosen VALUES ('D001','BUDI','Tetap','Dosen',50000,60000,'Lektor','S2'),"
                     "('D002','CITRA','Tetap','Dosen',50000,60000,'Lektor','S2')");
        auto w = std::make_unique<Tfrmdosen>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(DM->Qdosen->locate("No_induk", "D001"));
        QVERIFY(QMetaObject::invokeMethod(w.get(), "DBGrid2CellClick"));
        QCOMPARE(w->edkode->text(), QString("D001"));
        const QString before = TestDb::scalar("select concat_ws('|',Nm_dosen,Pendidikan) from dosen where No_induk='D001'").toString();
        TestDb::exec(otherChange);
        const QVariant theirs = TestDb::scalar("select concat_ws('|',Nm_dosen,Pendidikan) from dosen where No_induk='D001'");
        QVERIFY(theirs.toString() != before);
        w->ednama->setText("BUDI (THIS DESK)");
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(w.get(), "xpBitBtn2Click"));
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(StaleRowError::Text)});
        QCOMPARE(d.seen.first().icon, QMessageBox::Critical);
        // The other workstation's change survives.
        QCOMPARE(TestDb::scalar("select concat_ws('|',Nm_dosen,Pendidikan) from dosen where No_induk='D001'"), theirs);
        QCOMPARE(count("dosen", "Nm_dosen='BUDI (THIS DESK)'"), 0);
        // The dataset shows the server's rows again.
        Dataset* q = DM->Qdosen;
        QCOMPARE(q->state(), Dataset::Browse);
        if (theirs.isNull()) {
            QVERIFY(!q->locate("No_induk", "D001"));
        } else {
            QVERIFY(q->locate("No_induk", "D001"));
            QCOMPARE(q->asString("Nm_dosen") + "|" + q->asString("Pendidikan"), theirs.toString());
        }
        w->close();
    }

    void deleteOfARowChangedElsewhereIsRefused()
    {
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D001','BUDI')");
        QueryDosen();
        TestDb::exec("UPDATE dosen SET Nm_dosen='BUDI S.' WHERE No_induk='D001'");
        QVERIFY_THROWS_EXCEPTION(StaleRowError, DM->Qdosen->remove());
        QCOMPARE(count("dosen"), 1);
        QCOMPARE(DM->Qdosen->asString("Nm_dosen"), QString("BUDI S."));
    }

    // The print counter grows on the server: a request counted by another
    // workstation meanwhile is never lost, and a first request makes one row.
    void printCounterCountsEveryWorkstation()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI')");
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES ('MI001','Basis Data',3)");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('32100001','MI001','2010/2011','1','A')");
        auto w = std::make_unique<Tfrmmenukhs>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->ednim->setText("32100001");
        w->cbsemester2->setCurrentText("1");
        w->edtahun1->setText("2010");
        auto other = otherWorkstation("other_desk");
        ReportCapture::begin();
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click"));
        other->exec("INSERT INTO tbl_jmlcetakkhs (NIM, Semester, Jumlah_cetak) VALUES ('32100001','1',1)"
                    " ON DUPLICATE KEY UPDATE Jumlah_cetak = Jumlah_cetak + 1");
        QVERIFY(QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click"));
        ReportCapture::end();
        QCOMPARE(count("tbl_jmlcetakkhs"), 1);
        QCOMPARE(TestDb::scalar("select Jumlah_cetak from tbl_jmlcetakkhs").toInt(), 3);
        QVERIFY(d.messages().last().endsWith("Sudah Meminta KHS ke - :  3"));
        // The table itself refuses a second row for one student and semester.
        QVERIFY_THROWS_EXCEPTION(DataError,
                                 other->exec("INSERT INTO tbl_jmlcetakkhs (NIM, Semester, Jumlah_cetak) VALUES ('32100001','1',1)"));
        w->close();
    }

    // ---------------------------------------------------------- working tables

    // Two workstations fill the same working table at once: each reads and
    // empties only its own rows, and the shared table is never touched.
    void workingTablesArePerWorkstation()
    {
        auto other = otherWorkstation("other_desk");
        DM->Baseakademik->exec("INSERT INTO tempmahasiswa (NIM, Nama, Status) VALUES ('32100001','ANI','Aktif')");
        other->exec("INSERT INTO tempmahasiswa (NIM, Nama, Status) VALUES ('32100002','BUDI','Cuti'),('32100003','CICI','Cuti')");
        Dataset* q = DM->Qtempmahasiswa;
        q->setSql({"select * from tempmahasiswa order by NIM"});
        q->open();
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(q->asString("Nama"), QString("ANI"));
        other->exec("DELETE FROM tempmahasiswa");
        q->refresh();
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(count("tempmahasiswa"), 0);   // a third connection sees none of them
        // Every working table of the printouts is separate.
        for (const QString& t : Connection::WorkTables())
            QVERIFY2(TestDb::scalar("select count(*) from information_schema.tables where table_schema=database() and table_name=?", {t}).toInt() == 1,
                     qPrintable(t));
    }

    // ---------------------------------------------------------- key questions

    void keyQuestionsAskTheWholeTable()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI'),('32100002','BUDI')");
        QueryMahasiswa(Condition().eq("s.NIM", "32100002"));   // a search narrowed the shared dataset
        QVERIFY(KeyExists("mahasiswa", "NIM", "32100001"));
        QVERIFY(KeyExists("mahasiswa", "Nm_mhs", "ani"));      // letter case ignored
        QVERIFY(!KeyExists("mahasiswa", "NIM", "3210000%"));   // no pattern
        QVERIFY(KeyExists("mahasiswa", {{"NIM", "32100002"}, {"Nm_mhs", "BUDI"}}));
        QVERIFY(!KeyExists("mahasiswa", {{"NIM", "32100002"}, {"Nm_mhs", "ANI"}}));
        QVERIFY(KeyTakenByOther("mahasiswa", {{"NIM", "32100001"}}, {{"NIM", "32100002"}}));
        QVERIFY(!KeyTakenByOther("mahasiswa", {{"NIM", "32100002"}}, {{"NIM", "32100002"}}));
        QCOMPARE(LookupRow("mahasiswa", "NIM", "32100001").value("Nm_mhs").toString(), QString("ANI"));
        QVERIFY(LookupRow("mahasiswa", "NIM", "x").isEmpty());
        QVERIFY_THROWS_EXCEPTION(DataError, KeyExists("mahasiswa; drop table frs", "NIM", "1"));
    }

    void keyOfItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::newRow("separator") << "11220001 | Budi Santoso" << "11220001";
        QTest::newRow("short code") << "MI01 | Basis Data" << "MI01";
        QTest::newRow("long code") << "MI0010203 | Basis Data" << "MI0010203";
        QTest::newRow("blanks") << "KK101   Basis Data" << "KK101";
        QTest::newRow("key only") << "  32100001 " << "32100001";
        QTest::newRow("empty") << "" << "";
    }
    void keyOfItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QCOMPARE(KeyOfItem(item), key);
    }

    // ---------------------------------------------------------- large datasets

    // A look-up that misses the first page asks the server: a missing value
    // reads no row at all, a found one reads on only up to it; a count reads one.
    void lookUpsAndCountsDoNotReadTheTable()
    {
        Dataset::pageSize = 50;
        QStringList values;
        for (int i = 0; i < 2000; ++i)
            values << QString("('3210%1','NAMA %2')").arg(i, 4, 10, QChar('0')).arg(i);
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES " + values.join(','));
        QueryMahasiswa(Condition().orderBy("NIM"));
        Dataset* q = DM->Qmahasiswa;
        QCOMPARE(q->fetchedCount(), 50);
        qint64 read = q->rowsRead();
        QCOMPARE(q->recordCount(), 2000);
        QCOMPARE(q->rowsRead() - read, qint64(1));
        QCOMPARE(q->fetchedCount(), 50);
        read = q->rowsRead();
        QVERIFY(!q->locate("NIM", "99999999"));
        QVERIFY(q->rowsRead() - read <= 1);
        QCOMPARE(q->fetchedCount(), 50);
        QVERIFY(q->locate("Nm_mhs", "nama 120"));
        QCOMPARE(q->recNo(), 120);
        QVERIFY(q->fetchedCount() <= 121);
        // Reading on continues where it stopped: every row once, in order.
        int n = 0;
        QString last;
        for (q->first(); !q->eof(); q->next()) {
            QVERIFY(q->asString("NIM") > last);
            last = q->asString("NIM");
            ++n;
        }
        QCOMPARE(n, 2000);
        // A walk keeps nothing.
        QueryMahasiswa(Condition().orderBy("NIM"));
        int streamed = 0;
        q->stream([&](const StreamRow& r) {
            if (streamed == 1999)
                [&] { QCOMPARE(r.asString("NIM"), QString("32101999")); }();
            ++streamed;
            return true;
        });
        QCOMPARE(streamed, 2000);
        QCOMPARE(q->fetchedCount(), 50);
    }

    // A dataset that shows one column twice still counts and looks up on the server.
    void repeatedColumnNamesStillCountOnTheServer()
    {
        Dataset::pageSize = 5;
        for (int i = 0; i < 20; ++i)
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik) VALUES (?, 'MI001', '1', '2010/2011')",
                         {QString("3210%1").arg(i, 4, 10, QChar('0'))});
        QueryFRS(Condition().orderBy("f.NIM"));
        Dataset* q = DM->QFRS;
        const qint64 read = q->rowsRead();
        QCOMPARE(q->recordCount(), 20);
        QVERIFY(q->rowsRead() - read <= 1);
        QVERIFY(q->locate("NIM", "32100017"));
        QCOMPARE(q->recNo(), 17);
    }

    // ---------------------------------------------------------- reading on after changes

    // A listing longer than a page, scrolled to its end as a grid does after a
    // save in the window: every row the server holds shows exactly once. The
    // listings: ordered on a key, without any order, and ordered on a column
    // with equal values in a table without a key (one student's leaves cross
    // the page boundary).
    void saveThenScrollShowsEveryRowOnce_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("change");
        for (const char* listing : {"students by NIM", "final projects unordered", "leaves by NIM"}) {
            for (const char* change : {"append sorting last", "append sorting first", "edit a first-page row to sort last",
                                       "delete a first-page row"})
                QTest::addRow("%s, %s", listing, change) << listing << change;
        }
    }
    void saveThenScrollShowsEveryRowOnce()
    {
        QFETCH(QString, listing);
        QFETCH(QString, change);
        Dataset* q = openPagedListing(listing);
        QCOMPARE(q->fetchedCount(), ListingPage);
        QVERIFY(!q->allFetched());
        {
            RowEdit row(q, change.startsWith("append") ? RowEdit::Append : RowEdit::Edit);
            if (change == "append sorting last") {
                row.set("NIM", "32109999");
            } else if (change == "append sorting first") {
                row.set("NIM", "32100001");
            } else if (change.startsWith("edit")) {
                row.set("NIM", "32109998");
            } else {
                row.cancel();
                q->remove();
            }
            if (listing == "leaves by NIM" && change.startsWith("append"))
                row.set("Thn_akademik", "2030/2031");
            if (!change.startsWith("delete"))
                row.post();
        }
        QCOMPARE(shownRows(q), serverRows(listing));
    }

    // Another workstation changes the table while a grid shows the first page:
    // reading on never repeats or skips a row that was there all along.
    void changesByAnotherWorkstationBetweenPages_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("change");
        for (const char* listing : {"students by NIM", "final projects unordered", "leaves by NIM"}) {
            for (const char* change : {"insert sorting first", "insert sorting last", "delete a first-page row"})
                QTest::addRow("%s, %s", listing, change) << listing << change;
        }
        // A keyed row changed under the grid is shown once, in either form.
        QTest::newRow("students by NIM, change the last row read") << "students by NIM" << "change the last row read";
        QTest::newRow("final projects unordered, change the last row read")
            << "final projects unordered" << "change the last row read";
    }
    void changesByAnotherWorkstationBetweenPages()
    {
        QFETCH(QString, listing);
        QFETCH(QString, change);
        Dataset* q = openPagedListing(listing);
        QCOMPARE(q->fetchedCount(), ListingPage);
        const QStringList before = serverRows(listing);
        const QString table = listing.startsWith("students") ? "mahasiswa" : listing.startsWith("final") ? "tugas_akhir" : "cuti";
        const QString lastRead = q->valueAt(ListingPage - 1, q->indexOfField("NIM")).toString();
        QString inserted;
        if (change.startsWith("insert")) {
            inserted = change.endsWith("first") ? "32100001" : "32109999";
            TestDb::exec(QString("INSERT INTO %1 (NIM) VALUES (?)").arg(table), {inserted});
        } else if (change.startsWith("delete")) {
            TestDb::exec(QString("DELETE FROM %1 WHERE NIM=? LIMIT 1").arg(table), {q->valueAt(1, q->indexOfField("NIM"))});
        } else {
            const QString column = table == "mahasiswa" ? "Nm_mhs" : "Judul_KP";
            TestDb::exec(QString("UPDATE %1 SET %2='CHANGED' WHERE NIM=?").arg(table, column), {lastRead});
        }
        QStringList shown = shownRows(q);
        if (!inserted.isEmpty()) {
            // A row inserted behind the rows read may show (where it is read)
            // or not; one inserted ahead of them shows once.
            const int times = shown.count(keyOf(listing, inserted));
            QVERIFY2(times == 1 || (times == 0 && change.endsWith("first")), qPrintable(shown.join(' ')));
            shown.removeAll(keyOf(listing, inserted));
        }
        QCOMPARE(shown, before);
    }

    void gradeAverage_data()
    {
        QTest::addColumn<QStringList>("grades");
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<QString>("gpa");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("predicate");
        // 25/8 = 3.125 exactly: halfway, up.
        QTest::newRow("halfway 3.125") << QStringList{"A", "A", "B", "C"} << QList<double>{2, 1, 3, 2} << "3.13" << " 3.13" << "Memuaskan";
        // 10.7/4 = 2.675: binary floating point makes it 2.67.
        QTest::newRow("halfway 2.675") << QStringList{"A", "B", "C", "E"} << QList<double>{0.8, 1.5, 1.5, 0.2} << "2.68" << " 2.68" << "-";
        QTest::newRow("cum laude boundary") << QStringList{"A", "A", "A", "B"} << QList<double>{1, 1, 1, 1} << "3.75" << " 3.75" << "Cum Laude";
        QTest::newRow("just below 3.75") << QStringList{"A", "B"} << QList<double>{37, 13} << "3.74" << " 3.74" << "Sangat Memuaskan";
        QTest::newRow("memuaskan 2.75") << QStringList{"B", "B", "B", "C"} << QList<double>{1, 1, 1, 1} << "2.75" << " 2.75" << "Memuaskan";
        QTest::newRow("all E") << QStringList{"E", "E"} << QList<double>{3, 2} << "0.00" << " 0.00" << "-";
        QTest::newRow("T and lower case count as 0") << QStringList{"A", "T", "a"} << QList<double>{2, 2, 2} << "1.33" << " 1.33" << "-";
        QTest::newRow("a letter with more text counts as 0") << QStringList{"A", "A ", "AB"} << QList<double>{1, 1, 1} << "1.33" << " 1.33" << "-";
        QTest::newRow("ungraded rows left out") << QStringList{"A", "", ""} << QList<double>{3, 3, 3} << "4.00" << " 4.00" << "Cum Laude";
        QTest::newRow("no grades") << QStringList{} << QList<double>{} << "0.00" << " 0.00" << "-";
    }
    void gradeAverage()
    {
        QFETCH(QStringList, grades);
        QFETCH(QList<double>, credits);
        QFETCH(QString, gpa);
        QFETCH(QString, field);
        QFETCH(QString, predicate);
        GradeSums s;
        for (int i = 0; i < grades.size(); ++i)
            s.add(grades[i], credits[i]);
        QCOMPARE(GpaText(s.gpaHundredths()), gpa);
        QCOMPARE(GpaField(s.gpaHundredths()), field);
        QCOMPARE(GraduationPredicate(s.gpaHundredths()), predicate);
    }

    void predicateBoundaries_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("predicate");
        QTest::newRow("3.75") << 375 << "Cum Laude";
        QTest::newRow("3.70") << 370 << "Sangat Memuaskan";
        QTest::newRow("3.50") << 350 << "Sangat Memuaskan";
        QTest::newRow("3.49") << 349 << "Memuaskan";
        QTest::newRow("2.75") << 275 << "Memuaskan";
        QTest::newRow("2.74") << 274 << "-";
    }
    void predicateBoundaries()
    {
        QFETCH(int, hundredths);
        QFETCH(QString, predicate);
        QCOMPARE(GraduationPredicate(hundredths), predicate);
    }

    void namesInWordsAreIndonesian()
    {
        QCOMPARE(IndonesianMonth(11), QString("Nopember"));
        QCOMPARE(EnglishMonth(11), QString("November"));
        QCOMPARE(IndonesianDate(QDate(2012, 3, 5)), QString("5 Maret 2012"));
        QCOMPARE(IndonesianDayDate(QDate(2026, 12, 13)), QString("Minggu, 13/12/2026"));
        QCOMPARE(IndonesianDay(5), QString("Jumat"));
        QVERIFY(IndonesianMonth(0).isEmpty());
    }
};

QTEST_MAIN(TestDataSafety)
#include "tst_datasafety.moc"
