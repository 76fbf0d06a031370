// The database server goes away while the program runs, and comes back: one
// clear message, no crash, nothing half-written, and the next action after
// the server is back works without closing the window or the program.
//
// The test runs its own throwaway server (mariadb-install-db and mariadbd,
// from the MariaDB packages), so that it can stop and start it.
#include "DataError.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "IniFile.h"
#include "Config.h"
#include "MyUnit.h"
#include "ThrowawayServer.h"
#include "U_DM.h"
#include "Lookup.h"
#include "U_dosen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestServerLoss : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;
    std::unique_ptr<ThrowawayServer> m_server;

    bool startServer() { return m_server->start(); }
    void killServer() { m_server->kill(); }
    static void run(QObject* w, const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }

private slots:
    void initTestCase()
    {
        if (!ThrowawayServer::available())
            QSKIP("mariadbd is not installed");
        m_server = std::make_unique<ThrowawayServer>();
        QVERIFY(m_server->install());
        QVERIFY(startServer());
        QVERIFY(m_server->createDatabase("akademik", {"INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D001','BUDI')"}));
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QDir().mkpath(m_config.path() + "/akademik");
        IniFile ini(AkademikIniPath(), true);
        ini.writeString("KoneksiBD", "NamaHost", "127.0.0.1");
        ini.writeString("KoneksiBD", "NamaUser", "root");
        ini.writeString("KoneksiBD", "Password", "");
        ini.writeString("KoneksiBD", "Port", QString::number(m_server->port()));
        ini.writeString("KoneksiBD", "NamaDatabase", "akademik");
        DM = new TDM;
    }

    void cleanupTestCase()
    {
        delete DM;
        DM = nullptr;
        m_server.reset();
    }

    // An open window whose server stops: the next action says so in one
    // Indonesian message (the driver's text as its detail) and writes
    // nothing; once the server is back the same window works again.
    void openWindowSurvivesARestart()
    {
        auto w = std::make_unique<Tfrmdosen>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(DM->Qdosen->locate("No_induk", "D001"));
        killServer();

        DialogDriver d;
        w->edkode->setText("D002");
        w->ednama->setText("CITRA");
        QElapsedTimer t;
        t.start();
        run(w.get(), "xpBitBtn1Click");
        QVERIFY(t.elapsed() < 15000);
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(ConnectionLostError::Text)});
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QCOMPARE(DM->Qdosen->state(), Dataset::Browse);   // no half-made row waits to be posted

        // Still down: the same message again, at once.
        d.clearSeen();
        run(w.get(), "xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(ConnectionLostError::Text)});

        QVERIFY(startServer());
        d.clearSeen();
        w->edkode->setText("D002");
        w->ednama->setText("CITRA");
        run(w.get(), "xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QVERIFY(KeyExists("dosen", "No_induk", "D002"));
        QCOMPARE(DM->Baseakademik->recovering(), true);
        w->close();
    }

    // The server is down when a window becomes active: the activation fails
    // with the same message; once the server is back the next action in that
    // window reconnects and reopens what it reads, and the next window
    // activates as usual.
    void activationWhileDownThenBack()
    {
        killServer();
        auto w = std::make_unique<Tfrmdosen>();
        DialogDriver d;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(!d.messages().isEmpty());
        QCOMPARE(d.messages().first(), QString::fromUtf8(ConnectionLostError::Text));
        QVERIFY(startServer());
        d.clearSeen();
        d.type("D001");
        w->ckno->setChecked(true);   // asks for the number and looks it up
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(w->edkode->text(), QString("D001"));
        w->close();
        auto w2 = std::make_unique<Tfrmdosen>();
        w2->show();
        QVERIFY(QTest::qWaitForWindowExposed(w2.get()));
        QVERIFY(DM->Qdosen->locate("No_induk", "D002"));
        w2->close();
    }
};

QTEST_MAIN(TestServerLoss)
#include "tst_serverloss.moc"
