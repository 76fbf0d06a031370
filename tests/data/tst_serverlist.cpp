// NamaHost as a list of servers: the entries the program takes and refuses,
// the first server that answers, the next one after a lost link, and the
// server in use in the connection window.
#include "Config.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "IniFile.h"
#include "Lookup.h"
#include "TestDb.h"
#include "ThrowawayServer.h"
#include "U_DM.h"
#include "U_connection.h"
#include "U_dosen.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>
#include <memory>

namespace {

QString testPort()
{
    const QString p = qEnvironmentVariable("AKADEMIK_TEST_PORT");
    return p.isEmpty() ? QStringLiteral("3306") : p;
}

QString testHost()
{
    const QString h = qEnvironmentVariable("AKADEMIK_TEST_HOST");
    return h.isEmpty() ? QStringLiteral("127.0.0.1") : h;
}

// A loopback port nothing listens on.
int closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

void setHosts(const QString& list)
{
    IniFile ini(AkademikIniPath(), true);
    ini.writeString("KoneksiBD", "NamaHost", list);
}

} // namespace

class TestServerList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestDb::init("serverlist"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init() { TestDb::writeIni(); }

    void parsesTheList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("servers");   // "host|port"; empty when refused
        QTest::addColumn<QString>("refusedEntry");  // the entry the message names

        QTest::newRow("one name") << "db1" << QStringList{"db1|0"} << QString();
        QTest::newRow("empty: the driver's default") << "" << QStringList{"|0"} << QString();
        QTest::newRow("name and port") << "db1.kampus.local:3307" << QStringList{"db1.kampus.local|3307"} << QString();
        QTest::newRow("list with blanks") << " db1 , 10.0.0.2:3308,db-3_x "
                                          << QStringList{"db1|0", "10.0.0.2|3308", "db-3_x|0"} << QString();
        QTest::newRow("IPv6 in brackets with port") << "[::1]:3307" << QStringList{"::1|3307"} << QString();
        QTest::newRow("bare IPv6") << "fe80::1,db2" << QStringList{"fe80::1|0", "db2|0"} << QString();
        QTest::newRow("empty entry in the middle") << "db1,,db2" << QStringList() << "entri ke-2 yang tidak sah: \"\"";
        QTest::newRow("trailing comma") << "db1:3306," << QStringList() << "entri ke-2 yang tidak sah: \"\"";
        QTest::newRow("port not a number") << "db1,db2:abc" << QStringList() << "\"db2:abc\"";
        QTest::newRow("port zero") << "db1:0" << QStringList() << "\"db1:0\"";
        QTest::newRow("port too large") << "db1:70000" << QStringList() << "\"db1:70000\"";
        QTest::newRow("empty port") << "db1:" << QStringList() << "\"db1:\"";
        QTest::newRow("port without host") << ":3306" << QStringList() << "\":3306\"";
        QTest::newRow("blank inside a name") << "db 1" << QStringList() << "\"db 1\"";
        QTest::newRow("a path") << "db1/x" << QStringList() << "\"db1/x\"";
        QTest::newRow("semicolon") << "db1;db2" << QStringList() << "\"db1;db2\"";
        QTest::newRow("two colons, no address") << "db1:33:06" << QStringList() << "\"db1:33:06\"";
        QTest::newRow("bracket not closed") << "[::1:3306" << QStringList() << "\"[::1:3306\"";
        QTest::newRow("brackets around a name") << "[db1]:3306" << QStringList() << "\"[db1]:3306\"";
    }

    void parsesTheList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, servers);
        QFETCH(QString, refusedEntry);
        try {
            QStringList got;
            for (const ServerAddress& a : Connection::parseServerList(text))
                got << a.host + "|" + QString::number(a.port);
            QVERIFY2(refusedEntry.isEmpty(), "a malformed list was taken");
            QCOMPARE(got, servers);
        } catch (const DataError& e) {
            QVERIFY2(!refusedEntry.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(refusedEntry), qPrintable(e.message()));
            QVERIFY(e.message().contains("NamaHost"));
        }
    }

    // A closed port first: the next server is taken at once, and the
    // connection window names it.
    void closedPortFirstConnectsToTheNext()
    {
        const int closed = closedPort();
        setHosts(QStringLiteral("127.0.0.1:%1, %2:%3").arg(closed).arg(testHost(), testPort()));
        QElapsedTimer t;
        t.start();
        DM->ConnectDatabase();
        QVERIFY(t.elapsed() < Connection::ListConnectTimeout * 1000);
        QCOMPARE(DM->Baseakademik->serverInUse(), QStringLiteral("%1:%2").arg(testHost(), testPort()));
        QVERIFY(DM->Baseakademik->exec("update dosen set Nm_dosen = Nm_dosen") >= 0);

        Tfrmconnect w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.lbserveraktif->text(), QStringLiteral("Server yang dipakai: %1:%2").arg(testHost(), testPort()));
        w.close();
    }

    // A server that accepts the link but never answers (switched off behind
    // a router, hung): the next one is tried after the list's time-out.
    void silentServerFirstConnectsToTheNextWithinTheTimeout()
    {
        QTcpServer silent;   // the kernel accepts; no greeting ever comes
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        setHosts(QStringLiteral("127.0.0.1:%1,%2:%3").arg(silent.serverPort()).arg(testHost(), testPort()));
        QElapsedTimer t;
        t.start();
        DM->ConnectDatabase();
        QVERIFY2(t.elapsed() < (Connection::ListConnectTimeout + 5) * 1000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(DM->Baseakademik->serverInUse(), QStringLiteral("%1:%2").arg(testHost(), testPort()));
    }

    // Every server down: the lost-server message, as with one server.
    void allDownGivesTheLostServerMessage()
    {
        setHosts(QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(closedPort()).arg(closedPort() + 1));
        DialogDriver d;
        QVERIFY(!Guarded([] { DM->ConnectDatabase(); }));
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(ConnectionLostError::Text)});
        QVERIFY(!DM->Baseakademik->connected());
    }

    // A malformed entry is refused before any server is tried, naming it.
    void malformedEntryIsRefusedByName()
    {
        setHosts(QStringLiteral("%1:%2, db2:33x6").arg(testHost(), testPort()));
        DialogDriver d;
        QVERIFY(!Guarded([] { DM->ConnectDatabase(); }));
        QCOMPARE(d.messages().size(), 1);
        QVERIFY2(d.messages().first().contains("\"db2:33x6\""), qPrintable(d.messages().first()));
        QVERIFY(!DM->Baseakademik->connected());
    }

    // The server in use goes away under an open window: one message, and the
    // next action reconnects to the next server of the list and saves there.
    // A later window activation stays on that server.
    void lostLinkMovesOnToTheNextServer()
    {
        if (!ThrowawayServer::available())
            QSKIP("mariadbd is not installed");
        ThrowawayServer first;
        QVERIFY(first.install());
        QVERIFY(first.start());
        QVERIFY(first.createDatabase(TestDb::databaseName()));
        TestDb::exec("delete from dosen");
        setHosts(QStringLiteral("127.0.0.1:%1,%2:%3").arg(first.port()).arg(testHost(), testPort()));

        auto w = std::make_unique<Tfrmdosen>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(DM->Baseakademik->serverInUse(), QStringLiteral("127.0.0.1:%1").arg(first.port()));
        first.kill();

        DialogDriver d;
        w->edkode->setText("D101");
        w->ednama->setText("CITRA");
        QVERIFY(QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click"));
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(ConnectionLostError::Text)});

        d.clearSeen();
        w->edkode->setText("D101");
        w->ednama->setText("CITRA");
        QVERIFY(QMetaObject::invokeMethod(w.get(), "xpBitBtn1Click"));
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(DM->Baseakademik->serverInUse(), QStringLiteral("%1:%2").arg(testHost(), testPort()));
        QCOMPARE(TestDb::scalar("select count(*) from dosen where No_induk = 'D101'").toInt(), 1);
        w->close();

        // The first server back: the next activation keeps the server in use.
        QVERIFY(first.start());
        DM->ConnectDatabase();
        QCOMPARE(DM->Baseakademik->serverInUse(), QStringLiteral("%1:%2").arg(testHost(), testPort()));
    }
};

QTEST_MAIN(TestServerList)
#include "tst_serverlist.moc"
