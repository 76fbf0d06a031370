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
#include "Schema.h"
#include "U_DM.h"
#include "Lookup.h"
#include "master/U_dosen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TestServerLoss : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    std::unique_ptr<QProcess> m_server;
    int m_port = 0;

    // A port on the loopback interface that nothing listens on.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }

    bool startServer()
    {
        m_server = std::make_unique<QProcess>();
        QStringList args{"--no-defaults", "--datadir=" + m_dir.path() + "/data", "--socket=" + m_dir.path() + "/s.sock",
                         "--port=" + QString::number(m_port), "--bind-address=127.0.0.1", "--skip-name-resolve",
                         "--skip-grant-tables", "--pid-file=" + m_dir.path() + "/p.pid",
                         "--character-set-server=utf8mb4", "--innodb-buffer-pool-size=16M",
                         "--log-error=" + m_dir.path() + "/error.log"};
        if (geteuid() == 0)
            args << "--user=root";
        m_server->start(QStringLiteral("mariadbd"), args);
        if (!m_server->waitForStarted(10000))
            return false;
        for (int i = 0; i < 200; ++i) {
            QSqlDatabase d = QSqlDatabase::addDatabase("QMYSQL", "probe");
            d.setHostName("127.0.0.1");
            d.setPort(m_port);
            d.setUserName("root");
            const bool ok = d.open();
            d.close();
            d = QSqlDatabase();
            QSqlDatabase::removeDatabase("probe");
            if (ok)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void killServer()
    {
        m_server->kill();   // as a crash or a pulled cable: no goodbye to the clients
        m_server->waitForFinished(10000);
    }

    static void run(QObject* w, const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("mariadbd").isEmpty() || QStandardPaths::findExecutable("mariadb-install-db").isEmpty())
            QSKIP("mariadbd is not installed");
        QStringList args{"--no-defaults", "--datadir=" + m_dir.path() + "/data", "--auth-root-authentication-method=normal"};
        if (geteuid() == 0)
            args << "--user=root";
        QProcess install;
        install.start("mariadb-install-db", args);
        QVERIFY(install.waitForFinished(120000));
        QCOMPARE(install.exitCode(), 0);
        m_port = freePort();
        QVERIFY(startServer());
        {
            QSqlDatabase d = QSqlDatabase::addDatabase("QMYSQL", "setup");
            d.setHostName("127.0.0.1");
            d.setPort(m_port);
            d.setUserName("root");
            QVERIFY(d.open());
            QSqlQuery q(d);
            QVERIFY(q.exec("CREATE DATABASE akademik CHARACTER SET utf8mb4"));
            d.setDatabaseName("akademik");
            d.close();
            QVERIFY(d.open());
            CreateSchema(d);
            QSqlQuery(d).exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D001','BUDI')");
            d.close();
        }
        QSqlDatabase::removeDatabase("setup");
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QDir().mkpath(m_config.path() + "/akademik");
        IniFile ini(AkademikIniPath(), true);
        ini.writeString("KoneksiBD", "NamaHost", "127.0.0.1");
        ini.writeString("KoneksiBD", "NamaUser", "root");
        ini.writeString("KoneksiBD", "Password", "");
        ini.writeString("KoneksiBD", "Port", QString::number(m_port));
        ini.writeString("KoneksiBD", "NamaDatabase", "akademik");
        DM = new TDM;
    }

    void cleanupTestCase()
    {
        delete DM;
        DM = nullptr;
        if (m_server && m_server->state() != QProcess::NotRunning) {
            m_server->terminate();
            if (!m_server->waitForFinished(20000))
                killServer();
        }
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
