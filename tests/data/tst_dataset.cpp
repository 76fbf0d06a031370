// The dataset layer against the real server: reading, lazy paging, look-ups,
// field access, and row changes written at once.
#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// SELECT statements the program's own connection has run in its current
// session, as the server counts them (SHOW STATUS is not one of them). Never
// the server-wide figure, which tests running at the same time move.
qint64 programSelects()
{
    QSqlQuery st(DM->Baseakademik->db());
    if (!st.exec("SHOW SESSION STATUS LIKE 'Com_select'") || !st.next())
        return -1;
    return st.value(1).toLongLong();
}

} // namespace

class TestDataset : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDb::init("dataset");
        DM->ConnectDatabase();
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"mahasiswa", "cuti", "mata_kuliah", "penilaian"});
        Dataset::pageSize = 200;
        DM->ConnectDatabase();
    }

    void readsRowsInOrderWithTypedFields()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Tgl_lahir, Status) VALUES "
                     "('32100002','BUDI','2001-02-03','Aktif'),('11100001','ANI',NULL,NULL)");
        Dataset* q = DM->Qmahasiswa;   // design-time text orders by NIM
        q->open();
        QCOMPARE(q->recordCount(), 2);
        QCOMPARE(q->asString("nim"), QString("11100001"));   // field names ignore case
        QVERIFY(q->asDate("Tgl_lahir").isNull());
        QCOMPARE(q->asString("Status"), QString());
        QVERIFY(q->bof());
        q->next();
        QCOMPARE(q->asString("NIM"), QString("32100002"));
        QCOMPARE(q->asDate("Tgl_lahir"), QDate(2001, 2, 3));
        QCOMPARE(q->asString("Tgl_lahir"), QString("03/02/2001"));
        QVERIFY(!q->eof());
        q->next();
        QVERIFY(q->eof());
        QCOMPARE(q->asString("NIM"), QString("32100002"));  // stays on the last row
    }

    void missingFieldIsAClearError()
    {
        QueryMahasiswa();
        try {
            DM->Qmahasiswa->asString("Judul_KP");
            QFAIL("no error");
        } catch (const DataError& e) {
            QVERIFY(e.message().contains("Judul_KP"));
        }
    }

    void emptyDatasetIsEofAndBof()
    {
        QueryMahasiswa();
        QVERIFY(DM->Qmahasiswa->eof());
        QVERIFY(DM->Qmahasiswa->bof());
        QVERIFY(DM->Qmahasiswa->isEmpty());
        QCOMPARE(DM->Qmahasiswa->recordCount(), 0);
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString());
    }

    // Many rows: the first page is read at once, the rest only when needed,
    // and a walk, a count and a look-up see every row in order.
    void pagingIsInvisibleToCallers()
    {
        Dataset::pageSize = 7;
        for (int i = 0; i < 30; ++i)
            TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, ?)",
                         {QString("3210%1").arg(i, 4, 10, QChar('0')), QString("NAMA %1").arg(i % 3)});
        QueryMahasiswa(Condition().orderBy("NIM"));
        Dataset* q = DM->Qmahasiswa;
        QCOMPARE(q->fetchedCount(), 7);
        QVERIFY(!q->allFetched());
        int n = 0;
        QString last;
        for (q->first(); !q->eof(); q->next()) {
            QVERIFY(q->asString("NIM") > last);
            last = q->asString("NIM");
            ++n;
        }
        QCOMPARE(n, 30);
        QueryMahasiswa(Condition().orderBy("NIM"));
        QVERIFY(q->locate("NIM", "32100025"));
        QCOMPARE(q->recNo(), 25);
        QCOMPARE(q->recordCount(), 30);
        // Ordered on a column with many equal values: every row still comes once.
        QueryMahasiswa(Condition().orderBy("Nm_mhs"));
        QSet<QString> seen;
        for (q->first(); !q->eof(); q->next())
            seen.insert(q->asString("NIM"));
        QCOMPARE(seen.size(), 30);
    }

    // Reading on by the listing's order, with empty values (NULL sorts first
    // ascending, last descending), equal values across page ends and letter
    // case: a walk in small pages gives the rows of one whole read, in its order.
    void pagesFollowTheOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("date, NIM") << "Tgl_cuti, NIM";
        QTest::newRow("date descending, NIM") << "Tgl_cuti DESC, NIM";
        QTest::newRow("year descending") << "Thn_akademik DESC";
        QTest::newRow("NIM descending, date descending") << "NIM desc, Tgl_cuti desc";
        QTest::newRow("semester, year, date") << "Semester_berjalan, Thn_akademik, Tgl_cuti";
    }
    void pagesFollowTheOrder()
    {
        QFETCH(QString, order);
        Dataset::pageSize = 3;
        for (int i = 0; i < 25; ++i)
            TestDb::exec("INSERT INTO cuti (NIM, Tgl_cuti, Semester_berjalan, Thn_akademik) VALUES (?, ?, ?, ?)",
                         {QString("3210%1").arg(i % 7, 4, 10, QChar('0')),
                          i % 4 == 0 ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(QDate(2011, 1, 1 + i % 5)),
                          i % 3 == 0 ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString::number(i % 2 + 1)),
                          QStringList{"GANJIL", "ganjil", "Genap "}[i % 3]});
        const QString sql = "select * from cuti order by " + order;
        auto rowText = [](const QVariantList& r) {
            QStringList s;
            for (const QVariant& v : r)
                s << (v.isNull() ? "NULL" : DisplayText(v));
            return s.join('|');
        };
        // Keys as the server compares them: letter case and trailing blanks do not count.
        auto keyText = [&](const QVariantList& k) { return rowText(k).toLower().remove(QRegularExpression(" +(?=\\||$)")); };
        // One whole read: the keys in order, and the rows.
        QStringList keys, rows;
        const QStringList orderColumns = QString(order).remove(QRegularExpression("(?i)\\s+desc")).split(", ");
        QSqlQuery whole(TestDb::db());
        QVERIFY(whole.exec(sql));
        while (whole.next()) {
            QVariantList k, r;
            for (const QString& c : orderColumns)
                k << whole.value(c.trimmed());
            for (int c = 0; c < whole.record().count(); ++c)
                r << whole.value(c);
            keys << keyText(k);
            rows << rowText(r);
        }
        Dataset* q = DM->Qcuti;
        q->setSql({"select * from cuti", "order by " + order});
        q->setUpdateTable("cuti");
        q->open();
        QStringList pagedKeys, pagedRows;
        for (q->first(); !q->eof(); q->next()) {
            QVariantList k, r;
            for (const QString& c : orderColumns)
                k << q->value(c.trimmed());
            for (const QString& f : q->fieldNames())
                r << q->value(f);
            pagedKeys << keyText(k);
            pagedRows << rowText(r);
        }
        QCOMPARE(pagedKeys, keys);
        rows.sort();
        pagedRows.sort();
        QCOMPARE(pagedRows, rows);
    }

    void locateIgnoresCaseAndTakesFirstMatch()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','SITI'),('32100002','siti'),('32100003','ANI')");
        QueryMahasiswa(Condition().orderBy("NIM"));
        Dataset* q = DM->Qmahasiswa;
        q->last();
        QVERIFY(q->locate("Nm_mhs", "Siti"));
        QCOMPARE(q->asString("NIM"), QString("32100001"));
        QVERIFY(q->locate("NIM", "32100003"));
        QVERIFY(!q->locate("NIM", "99999999"));
        QCOMPARE(q->asString("NIM"), QString("32100003"));   // stays where it was
    }

    void appendEditDeleteOnKeyedTable()
    {
        QueryMahasiswa(Condition().orderBy("NIM"));
        Dataset* q = DM->Qmahasiswa;
        q->append();
        q->setValue("NIM", "32100009");
        q->setValue("Nm_mhs", "CANDRA");
        q->setValue("Tgl_lahir", QDate(2002, 12, 31));
        q->post();
        QCOMPARE(TestDb::scalar("SELECT Nm_mhs FROM mahasiswa WHERE NIM='32100009'").toString(), QString("CANDRA"));
        QCOMPARE(TestDb::scalar("SELECT Tgl_lahir FROM mahasiswa WHERE NIM='32100009'").toDate(), QDate(2002, 12, 31));
        q->edit();
        q->setValue("Nm_mhs", "CANDRA WIJAYA");
        q->post();
        QCOMPARE(q->asString("Nm_mhs"), QString("CANDRA WIJAYA"));
        QCOMPARE(TestDb::scalar("SELECT Nm_mhs FROM mahasiswa WHERE NIM='32100009'").toString(), QString("CANDRA WIJAYA"));
        q->remove();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM mahasiswa").toInt(), 0);
        QVERIFY(q->isEmpty());
    }

    // cuti has no key: a row is found by all its original values, null-safe,
    // and only one of two identical rows changes.
    void editAndDeleteWithoutKey()
    {
        TestDb::exec("INSERT INTO cuti (NIM, Tgl_cuti, Semester_berjalan, Thn_akademik) VALUES "
                     "('32100001', NULL, '3', '2010/2011'), ('32100001', NULL, '3', '2010/2011'),"
                     "('32100002', '2011-01-05', '2', NULL)");
        Dataset* q = DM->Qcuti;
        q->setSql({"select * from cuti", "order by NIM"});
        q->setUpdateTable("cuti");
        q->open();
        q->edit();
        q->setValue("Semester_berjalan", "4");
        q->post();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM cuti WHERE Semester_berjalan='4'").toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM cuti WHERE Semester_berjalan='3'").toInt(), 1);
        QVERIFY(q->locate("NIM", "32100002"));
        q->remove();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM cuti").toInt(), 2);
        q->first();
        q->remove();   // one of the twins only
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM cuti WHERE NIM='32100001'").toInt(), 1);
        q->append();
        q->setValue("NIM", "32100005");
        q->post();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM cuti WHERE NIM='32100005' AND Tgl_cuti IS NULL").toInt(), 1);
    }

    // A row changed by a builder with joins: only the first table's columns are written.
    void joinedColumnsAreReadOnly()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI')");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai) VALUES ('32100001','MI001','2010/2011','')");
        QueryPenilaianDetail(Condition().eq("n.NIM", "32100001"));
        Dataset* q = DM->Qpenilaian;
        q->edit();
        q->setValue("Nilai", "A");
        QVERIFY_THROWS_EXCEPTION(DataError, q->setValue("Nm_mhs", "X"));
        q->post();
        QCOMPARE(TestDb::scalar("SELECT Nilai FROM penilaian").toString(), QString("A"));
        QCOMPARE(TestDb::scalar("SELECT Nm_mhs FROM mahasiswa").toString(), QString("ANI"));
    }

    // A post the server refuses leaves nothing behind: the dataset drops the
    // pending row and the table is unchanged.
    void failedPostLeavesNothing()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI')");
        QueryMahasiswa(Condition().eq("s.NIM", "zzz"));   // the listing does not show it
        Dataset* q = DM->Qmahasiswa;
        q->append();
        q->setValue("NIM", "32100001");
        q->setValue("Nm_mhs", "DUPLICATE");
        QVERIFY_THROWS_EXCEPTION(DataError, q->post());
        QCOMPARE(q->state(), Dataset::Browse);
        QCOMPARE(q->recordCount(), 0);
        QCOMPARE(TestDb::scalar("SELECT Nm_mhs FROM mahasiswa").toString(), QString("ANI"));
    }

    void conditionValuesAreData_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("double quote") << "AN\"I" << QStringList{"32100003"};
        QTest::newRow("backslash") << "B\\C" << QStringList{"32100004"};
        QTest::newRow("percent is plain") << "50%" << QStringList{"32100005"};
        QTest::newRow("underscore is plain") << "A_B" << QStringList{"32100006"};
        QTest::newRow("single quote") << "O'NEIL" << QStringList{"32100007"};
        QTest::newRow("plain text") << "ANI" << QStringList{"32100001"};
    }
    void conditionValuesAreData()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANITA'),('32100002','AXB'),"
                     "('32100003','AN\"I'),('32100004','B\\\\C'),('32100005','50% OFF'),('32100006','A_B'),"
                     "('32100007','O''NEIL'),('32100008','50X OFF')");
        QueryMahasiswa(Condition().contains("s.Nm_mhs", typed).orderBy("NIM"));
        QStringList got;
        for (DM->Qmahasiswa->first(); !DM->Qmahasiswa->eof(); DM->Qmahasiswa->next())
            got << DM->Qmahasiswa->asString("NIM");
        QCOMPARE(got, expected);
    }

    void sqlTextSurvivesCloseAndReconnect()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI'),('32100002','BUDI')");
        OpenAllDatasets();
        QueryMahasiswa(Condition().eq("s.NIM", "32100002"));
        const QString text = DM->Qmahasiswa->sqlText();
        CloseAllDatasets();
        QVERIFY(!DM->Qmahasiswa->active());
        OpenAllDatasets();
        QCOMPARE(DM->Qmahasiswa->recordCount(), 1);
        QCOMPARE(DM->Qmahasiswa->asString("Nm_mhs"), QString("BUDI"));
        DM->ConnectDatabase();
        QVERIFY(!DM->Qmahasiswa->active());
        QCOMPARE(DM->Qmahasiswa->sqlText(), text);
        OpenAllDatasets();
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString("32100002"));
    }

    // Opening the shared datasets runs no statement until one is read.
    void openAllIsLazy()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI')");
        DM->Qmahasiswa->setSql({"select * from mahasiswa", "order by NIM"});
        DM->ConnectDatabase();
        const qint64 s0 = programSelects();
        OpenAllDatasets();
        QCOMPARE(programSelects() - s0, 0);
        QCOMPARE(DM->Qmatakuliah->active(), true);
        QCOMPARE(DM->Qpegawai->active(), false);   // not one of the shared set
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString("32100001"));
    }

    // A dataset that a grid shows is not read by OpenAllDatasets either: a
    // window that re-queries it at once costs one statement, and a grid over
    // a dataset nobody re-queries still fills once events are processed.
    void gridDatasetsOpenLazilyToo()
    {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI'),('32100002','BUDI')");
        DM->ConnectDatabase();
        QueryMahasiswa(Condition().orderBy("NIM"));
        DatasetModel* m = DM->Qmahasiswa->model();
        QCOMPARE(m->rowCount(), 2);
        DM->ConnectDatabase();
        const qint64 s0 = programSelects();
        OpenAllDatasets();
        QueryMahasiswa(Condition().eq("s.NIM", "32100002"));
        QCoreApplication::processEvents();
        QCOMPARE(programSelects() - s0, 1);   // the re-query only
        QCOMPARE(m->rowCount(), 1);

        DM->ConnectDatabase();
        QCOMPARE(m->rowCount(), 0);
        OpenAllDatasets();
        QCOMPARE(m->rowCount(), 0);
        QTRY_COMPARE(m->rowCount(), 1);
        QCOMPARE(m->data(m->index(0, 0)).toString(), QString("32100002"));
    }

    void namedParametersInOwnStatements()
    {
        TestDb::exec("INSERT INTO cuti (NIM, Thn_akademik) VALUES ('32100001','2010/2011'),('32100001','2011/2012')");
        Dataset* q = DM->MyQuery1;
        q->setSql({"delete from cuti", "where nim=:nim and thn_akademik=:thn"});
        q->setParam("nim", "32100001");
        q->setParam("thn", "2010/2011");
        QCOMPARE(q->execSql(), 1);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM cuti").toInt(), 1);
    }

    void invalidStatementReportsAndStaysClosed()
    {
        Dataset* q = DM->MyQuery1;
        q->setSql({"select * from no_such_table"});
        QVERIFY_THROWS_EXCEPTION(DataError, q->open());
        QVERIFY(!q->active());
    }

    void modelShowsFirstPageAndFetchesMore()
    {
        Dataset::pageSize = 5;
        for (int i = 0; i < 12; ++i)
            TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, 'X')", {QString("321000%1").arg(i, 2, 10, QChar('0'))});
        QueryMahasiswa(Condition().orderBy("NIM"));
        DatasetModel* m = DM->Qmahasiswa->model();
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(m->columnCount(), 14);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("NIM"));
        QVERIFY(m->canFetchMore(QModelIndex()));
        m->fetchMore(QModelIndex());   // a page at a time, not the whole table
        QCOMPARE(m->rowCount(), 10);
        QVERIFY(m->canFetchMore(QModelIndex()));
        m->fetchMore(QModelIndex());
        QCOMPARE(m->rowCount(), 12);
        QVERIFY(!m->canFetchMore(QModelIndex()));
        QCOMPARE(m->data(m->index(11, 0)).toString(), QString("32100011"));
    }
};

QTEST_MAIN(TestDataset)
#include "tst_dataset.moc"
