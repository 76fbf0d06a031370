// The record a window showed, compared with the record about to be written:
// what counts as a change made meanwhile, and what does not.
#include "DataError.h"
#include "Dataset.h"
#include "ShownRow.h"
#include "TestDb.h"
#include "U_DM.h"

#include <QtTest>

namespace {
int writes = 0;
void countWrite() { ++writes; }
} // namespace

class TestShownRow : public QObject {
    Q_OBJECT
    Dataset* listing() { return DM->Qpegawai; }
    // The listing of this window: a search's columns only, the name joined in under another name.
    void list()
    {
        Dataset* q = listing();
        q->setSql({"select p.NIK, p.Nama, p.Telepon, p.Tanggal_lahir, upper(p.Nama) as Sebutan from pegawai p",
                   "order by p.NIK"});
        q->setUpdateTable("pegawai", {"NIK"}, "p");
        q->open();
    }

private slots:
    void initTestCase() { TestDb::init("shownrow"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"pegawai"});
        TestDb::exec("INSERT INTO pegawai (NIK, Nama, Telepon, Tanggal_lahir, Alamat) VALUES "
                     "('P001','ANI',NULL,'1980-02-03','Jl. A'),('P002','BUDI','0200','1981-03-04','Jl. B')");
        DM->ConnectDatabase();
        list();
        writes = 0;
    }

    // Changed meanwhile: any column of the table the window showed, NULL and
    // empty text told apart, letter case counted. A column the listing did
    // not show, or a value of another table, is no change of the record.
    void whatCountsAsAChange_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a name") << "Nama='ANI R'" << true;
        QTest::newRow("letter case only") << "Nama='Ani'" << true;
        QTest::newRow("NULL to empty text") << "Telepon=''" << true;
        QTest::newRow("a date") << "Tanggal_lahir='1980-02-04'" << true;
        QTest::newRow("a column not shown") << "Alamat='Jl. Z'" << false;
    }
    void whatCountsAsAChange()
    {
        QFETCH(QString, update);
        QFETCH(bool, changed);
        ShownRow shown;
        QVERIFY(listing()->locate("NIK", "P001"));
        shown.take(listing(), "pegawai");
        QVERIFY(!shown.isEmpty());
        if (!update.isEmpty())
            TestDb::exec("UPDATE pegawai SET " + update + " WHERE NIK='P001'");
        listing()->refresh();   // the window reads its listing again
        QVERIFY(listing()->locate("NIK", "P001"));
        QCOMPARE(shown.changedIn(listing()), changed);
        bool stale = false;
        try {
            shown.write(listing(), countWrite);
        } catch (const StaleRowError&) {
            stale = true;
        }
        QCOMPARE(stale, changed);
        QCOMPARE(writes, changed ? 0 : 1);
        if (changed) {
            // The record as it is now is the shown row: the change can be repeated.
            shown.write(listing(), countWrite);
            QCOMPARE(writes, 1);
        }
    }

    // Another record (the user typed another key) is not the record shown: it
    // is not compared, and the key compares as the server does.
    void anotherRecordIsNotCompared()
    {
        ShownRow shown;
        QVERIFY(listing()->locate("NIK", "P001"));
        shown.take(listing(), "pegawai");
        QVERIFY(listing()->locate("NIK", "P002"));
        QVERIFY(!shown.isRecordOf(listing()));
        QVERIFY(!shown.changedIn(listing()));
        TestDb::exec("UPDATE pegawai SET NIK='p001' WHERE NIK='P001'");
        listing()->refresh();
        QVERIFY(listing()->locate("NIK", "P001"));
        QVERIFY(shown.isRecordOf(listing()));
        shown.clear();
        QVERIFY(!shown.changedIn(listing()));
    }
};

QTEST_MAIN(TestShownRow)
#include "tst_shownrow.moc"
