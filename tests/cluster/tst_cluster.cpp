// The program against a three-node Galera cluster on loopback (scripts/cluster,
// started by scripts/test): two workstations on two nodes editing one grade,
// a node killed while plans are saved, and the node coming back.
//
// AKADEMIK_CLUSTER_PORTS holds the SQL ports of the three nodes,
// AKADEMIK_CLUSTER_USER and AKADEMIK_CLUSTER_PASSWORD the test account,
// AKADEMIK_CLUSTER_DIR and AKADEMIK_CLUSTER_SCRIPT the cluster's folder and
// its command (to kill and restart a node). Without them the test says why
// and is skipped.
#include "Config.h"
#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "IniFile.h"
#include "TestDb.h"
#include "Transaction.h"
#include "U_DM.h"
#include "U_menu.h"
#include "U_FRS.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QSqlError>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {

const char* const Catalogue =
    "INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Status, Jurusan) VALUES "
    "('MI101','Algoritma',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI102','Basis Data',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI103','Kalkulus',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI104','Pengantar TI',4,'X','1','Ganjil','Manajemen Informatika')";
const QStringList Courses = {"Algoritma", "Basis Data", "Kalkulus", "Pengantar TI"};

QStringList ports()
{
    return qEnvironmentVariable("AKADEMIK_CLUSTER_PORTS").split(',', Qt::SkipEmptyParts);
}

// A plain connection to node n (1 to 3), for checking what it holds; made
// anew each time, as a node may have been restarted since.
QSqlDatabase node(int n)
{
    const QString name = QStringLiteral("node%1").arg(n);
    QSqlDatabase d = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                  : QSqlDatabase::addDatabase("QMYSQL", name);
    d.setHostName("127.0.0.1");
    d.setPort(ports().value(n - 1).toInt());
    d.setUserName(qEnvironmentVariable("AKADEMIK_CLUSTER_USER"));
    d.setPassword(qEnvironmentVariable("AKADEMIK_CLUSTER_PASSWORD"));
    d.setDatabaseName(TestDb::databaseName());
    d.close();
    d.open();
    return d;
}

QVariant scalarOn(int n, const QString& sql)
{
    QSqlDatabase d = node(n);
    QSqlQuery q(d);
    // Waits until the node has applied what the cluster committed before.
    q.exec("SET SESSION wsrep_sync_wait = 1");
    if (!q.exec(sql) || !q.next()) {
        qWarning() << "node" << n << sql << q.lastError().text();
        return {};
    }
    return q.value(0);
}

bool cluster(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start("bash", QStringList{qEnvironmentVariable("AKADEMIK_CLUSTER_SCRIPT")} + args);
    return p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString hostList()
{
    QStringList l;
    for (const QString& p : ports())
        l << "127.0.0.1:" + p;
    return l.join(',');
}

} // namespace

class TestCluster : public QObject {
    Q_OBJECT
    Tfrmmenu* menu = nullptr;

    static void pick(QComboBox* cb, const QString& text)
    {
        const int i = cb->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }

private slots:
    void initTestCase()
    {
        if (ports().size() != 3)
            QSKIP(qPrintable("No Galera cluster to test against: "
                             + qEnvironmentVariable("AKADEMIK_CLUSTER_UNAVAILABLE",
                                                    "AKADEMIK_CLUSTER_PORTS is not set (scripts/test starts the cluster)")));
        // Every node up (a run stopped half-way may have left one down).
        for (int n = 1; n <= 3; ++n)
            QVERIFY(cluster({"restart", qEnvironmentVariable("AKADEMIK_CLUSTER_DIR"), QString::number(n)}));
        // The fixture's database and checking connection on the first node;
        // the cluster copies them to the others.
        qputenv("AKADEMIK_TEST_HOST", "127.0.0.1");
        qputenv("AKADEMIK_TEST_PORT", ports().first().toLocal8Bit());
        qputenv("AKADEMIK_TEST_USER", qgetenv("AKADEMIK_CLUSTER_USER"));
        qputenv("AKADEMIK_TEST_PASSWORD", qgetenv("AKADEMIK_CLUSTER_PASSWORD"));
        TestDb::init("cluster");
        IniFile(AkademikIniPath(), true).writeString("KoneksiBD", "NamaHost", hostList());
        menu = new Tfrmmenu;
        menu->edhak->setText("Admin");
        menu->eduser->setText("admin");
        Session::current().begin(Session::Mode::Shared, "admin", "Admin");
    }

    void cleanupTestCase()
    {
        if (!menu)
            return;
        delete menu;
        frmmenu = nullptr;
        for (int n = 1; n <= 3; ++n)
            QSqlDatabase::removeDatabase(QStringLiteral("node%1").arg(n));
        TestDb::cleanup();
    }

    // Two workstations, on the first and second node, change the same grade.
    // The one whose change comes second (at the same moment: the cluster
    // refuses its commit; one after the other: its row no longer matches) gets
    // the stale-row message and sees the other's grade; nothing is lost, and
    // its repeated change goes through.
    void sameGradeOnTwoNodes_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("one after the other") << false;
        QTest::newRow("at the same moment") << true;
    }
    void sameGradeOnTwoNodes()
    {
        QFETCH(bool, atOnce);
        TestDb::clear({"penilaian", "mahasiswa"});
        TestDb::exec("insert into mahasiswa (NIM, Nm_mhs) values ('32100001', 'ANI')");
        TestDb::exec("insert into penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) "
                     "values ('32100001', 'MI101', '2025/2026', '1', 'B')");
        DM->ConnectDatabase();   // the first node
        QVERIFY(DM->Baseakademik->serverInUse().endsWith(":" + ports()[0]));

        Connection second("second_workstation");
        second.server = "127.0.0.1:" + ports()[1] + ",127.0.0.1:" + ports()[2];
        second.userName = qEnvironmentVariable("AKADEMIK_CLUSTER_USER");
        second.password = qEnvironmentVariable("AKADEMIK_CLUSTER_PASSWORD");
        second.database = TestDb::databaseName();
        second.open();
        QVERIFY(second.serverInUse().endsWith(":" + ports()[1]));
        QVERIFY(second.exec("SET SESSION wsrep_sync_wait = 1") >= 0);   // reads see what the cluster committed
        Dataset other("QgradeOther", &second);
        other.setSql({"select * from penilaian", "order by NIM"});
        other.setUpdateTable("penilaian");

        Dataset* mine = DM->Qpenilaian;
        mine->setSql({"select * from penilaian", "order by NIM"});
        mine->setUpdateTable("penilaian");
        mine->open();
        other.open();
        QCOMPARE(mine->asString("Nilai"), QString("B"));
        QCOMPARE(other.asString("Nilai"), QString("B"));

        auto save = [](Dataset* ds, const QString& grade) {
            Transaction::run(ds->connection(), [&](Transaction& t) {
                RowEdit row(ds, RowEdit::Edit);
                row.set("Nilai", grade);
                row.post();
                t.commit();
            });
        };
        DialogDriver d;
        bool ok = Guarded([&] {
            if (atOnce) {
                // The second node's save is written, not committed, when the
                // first node's save commits.
                Transaction::run(&second, [&](Transaction& t) {
                    RowEdit row(&other, RowEdit::Edit);
                    row.set("Nilai", "C");
                    row.post();
                    save(mine, "A");
                    t.commit();
                });
            } else {
                save(mine, "A");
                save(&other, "C");
            }
        });
        QVERIFY(!ok);
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(StaleRowError::Text)});
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(scalarOn(n, "select group_concat(Nilai) from penilaian").toString(), QString("A"));
        // The second workstation sees the first one's grade and changes it.
        QCOMPARE(other.asString("Nilai"), QString("A"));
        d.clearSeen();
        QVERIFY(Guarded([&] { save(&other, "C"); }));
        QCOMPARE(d.messages(), QStringList());
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(scalarOn(n, "select group_concat(Nilai) from penilaian").toString(), QString("C"));
        other.close();
        second.close();
    }

    // The node in use is killed while the study-plan window saves one plan
    // after another. The save it hits shows the lost-server message; the
    // window carries on on another node; every plan the window confirmed is
    // on the surviving nodes exactly once, none is half-written; and the node,
    // started again, receives the plans it missed.
    void nodeKilledWhilePlansAreSaved()
    {
        TestDb::clear({"frs", "mahasiswa", "mata_kuliah"});
        TestDb::exec(Catalogue);
        QStringList students;
        for (int i = 0; i < 400; ++i)
            students << QStringLiteral("3210%1").arg(i, 4, 10, QLatin1Char('0'));
        TestDb::exec("insert into mahasiswa (NIM, Nm_mhs, Status) values ('" + students.join("','Ani','Cuti'),('")
                     + "','Ani','Cuti')");

        auto w = std::make_unique<TfrmFRS>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString first = DM->Baseakademik->serverInUse();
        const int killed = ports().indexOf(first.section(':', 1)) + 1;
        QVERIFY(killed >= 1);

        // Ends the node in use from another thread once ten plans are
        // saved, in the middle of the saves that follow.
        QSemaphore tenSaved;
        std::unique_ptr<QThread> killer(QThread::create([&] {
            tenSaved.acquire();
            QThread::msleep(100);
            cluster({"kill", qEnvironmentVariable("AKADEMIK_CLUSTER_DIR"), QString::number(killed)});
        }));
        killer->start();
        // Whatever happens below, the node is started again at the end.
        struct Restart {
            int node;
            ~Restart() { cluster({"restart", qEnvironmentVariable("AKADEMIK_CLUSTER_DIR"), QString::number(node)}); }
        } restartAtEnd{killed};

        QStringList confirmed, failed;
        int savesAfterFailure = 0;
        DialogDriver d;
        QElapsedTimer clock;
        clock.start();
        for (const QString& nim : students) {
            if (savesAfterFailure >= 5 || clock.elapsed() > 90000)
                break;
            d.clearSeen();
            pick(w->cbjurusan, "Manajemen Informatika");
            w->edth1->setText("2025");
            pick(w->cbsemester, "Ganjil");
            pick(w->cbberjalan, "1");
            w->ednim->setText(nim.mid(2));
            // The course list stays empty when the link was lost while it was read.
            for (const QString& c : Courses)
                for (QListWidgetItem* item : w->list1->findItems(c, Qt::MatchExactly))
                    item->setCheckState(Qt::Checked);
            QVERIFY(QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click"));
            if (d.messages().isEmpty()) {
                confirmed << nim;
                if (confirmed.size() == 10)
                    tenSaved.release();
                if (!failed.isEmpty())
                    ++savesAfterFailure;
            } else {
                // The lost link is told; while the cluster settles on the
                // surviving nodes, a step may be told so once more.
                QVERIFY2(d.messages().contains(QString::fromUtf8(ConnectionLostError::Text)), qPrintable(d.messages().join('|')));
                failed << nim;
                w->xpBitBtn3Click();   // "Batal": the entry starts anew
            }
        }
        if (confirmed.size() < 10)
            tenSaved.release();
        killer->wait();
        QVERIFY2(failed.size() >= 1 && failed.size() <= 3, qPrintable(failed.join(',')));   // then the window carries on
        QVERIFY(savesAfterFailure >= 5);
        QVERIFY(DM->Baseakademik->serverInUse() != first);

        auto checkNode = [&](int n) {
            // Plans of 4 rows each, never part of one.
            QCOMPARE(scalarOn(n, "select count(*) from (select NIM from frs group by NIM having count(*) <> 4) x").toInt(), 0);
            QCOMPARE(scalarOn(n, "select count(*) from frs where NIM in ('" + confirmed.join("','") + "')").toInt(),
                     4 * confirmed.size());
            QCOMPARE(scalarOn(n, "select count(distinct NIM, Kd_matakuliah) from frs").toInt(),
                     scalarOn(n, "select count(*) from frs").toInt());
            const int stored = scalarOn(n, "select count(distinct NIM) from frs").toInt();
            QVERIFY(stored >= confirmed.size() && stored <= confirmed.size() + failed.size());   // those cut off: whole or not at all
        };
        for (int n = 1; n <= 3; ++n)
            if (n != killed)
                checkNode(n);

        // The node comes back and catches up.
        QVERIFY(cluster({"restart", qEnvironmentVariable("AKADEMIK_CLUSTER_DIR"), QString::number(killed)}));
        checkNode(killed);
        QCOMPARE(scalarOn(killed, "select count(*) from frs").toInt(), scalarOn(killed % 3 + 1, "select count(*) from frs").toInt());
        w->close();
    }
};

QTEST_MAIN(TestCluster)
#include "tst_cluster.moc"
