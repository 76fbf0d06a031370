// An encrypted link to the database server: with the certificate authority
// in akademik.ini the link is encrypted and the connection window says so;
// a required encryption that the server does not offer is refused.
#include "Config.h"
#include "DataError.h"
#include "IniFile.h"
#include "MyUnit.h"
#include "ThrowawayServer.h"
#include "U_DM.h"
#include "U_connection.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestTls : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;
    QTemporaryDir m_certs;
    std::unique_ptr<ThrowawayServer> m_tls;
    std::unique_ptr<ThrowawayServer> m_plain;

    QString cert(const char* name) const { return m_certs.path() + "/" + name; }

    static bool openssl(const QStringList& args)
    {
        QProcess p;
        p.start("openssl", args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    }

    void writeIni(int port, const QString& ca, const QString& required)
    {
        QFile::remove(AkademikIniPath());
        IniFile ini(AkademikIniPath(), true);
        ini.writeString("KoneksiBD", "NamaHost", "127.0.0.1");
        ini.writeString("KoneksiBD", "NamaUser", "root");
        ini.writeString("KoneksiBD", "Password", "");
        ini.writeString("KoneksiBD", "Port", QString::number(port));
        ini.writeString("KoneksiBD", "NamaDatabase", "akademik");
        if (!ca.isEmpty())
            ini.writeString("KoneksiBD", "TLS_CA", ca);
        if (!required.isEmpty())
            ini.writeString("KoneksiBD", "TLS_Wajib", required);
    }

private slots:
    void initTestCase()
    {
        if (!ThrowawayServer::available() || QStandardPaths::findExecutable("openssl").isEmpty())
            QSKIP("mariadbd or openssl is not installed");
        // A certificate authority of the test's own and a server certificate it signs.
        QVERIFY(openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=akademik test CA",
                         "-keyout", cert("ca-key.pem"), "-out", cert("ca.pem")}));
        QVERIFY(openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", cert("server-key.pem"),
                         "-out", cert("server-req.pem")}));
        QVERIFY(openssl({"x509", "-req", "-days", "2", "-in", cert("server-req.pem"), "-CA", cert("ca.pem"), "-CAkey",
                         cert("ca-key.pem"), "-CAcreateserial", "-out", cert("server-cert.pem")}));
        m_tls = std::make_unique<ThrowawayServer>(QStringList{"--ssl-ca=" + cert("ca.pem"), "--ssl-cert=" + cert("server-cert.pem"),
                                                              "--ssl-key=" + cert("server-key.pem")});
        QVERIFY(m_tls->install());
        QVERIFY(m_tls->start());
        QVERIFY(m_tls->createDatabase("akademik"));
        m_plain = std::make_unique<ThrowawayServer>(QStringList{"--skip-ssl"});
        QVERIFY(m_plain->install());
        QVERIFY(m_plain->start());
        QVERIFY(m_plain->createDatabase("akademik"));
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QDir().mkpath(m_config.path() + "/akademik");
        DM = new TDM;
    }
    void cleanupTestCase()
    {
        delete DM;
        DM = nullptr;
    }

    void encryptedWithTheAuthority()
    {
        writeIni(m_tls->port(), cert("ca.pem"), "Ya");
        DM->ConnectDatabase();
        QVERIFY(!DM->Baseakademik->encryption().isEmpty());
        QVERIFY(DM->Baseakademik->encryptionText().startsWith("Koneksi terenkripsi (TLS, "));
        Tfrmconnect w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.lbenkripsi->text().startsWith("Koneksi terenkripsi"));
        w.close();
        QCOMPARE(DM->Baseakademik->exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D1','A')"), 1);
    }

    void plainWithoutSettings()
    {
        writeIni(m_plain->port(), QString(), QString());
        DM->ConnectDatabase();
        QVERIFY(DM->Baseakademik->encryption().isEmpty());
        QCOMPARE(DM->Baseakademik->encryptionText(), QString("Koneksi tidak terenkripsi"));
    }

    // Required but not offered: no connection, whatever else would work.
    // (The driver of Qt 6.4 does not insist on encryption in the handshake:
    // the program refuses the link once connected. Servers that must never
    // see a password in the clear mark the accounts REQUIRE SSL, akademik-admin
    // setup --require-tls.)
    void requiredButNotOffered()
    {
        writeIni(m_plain->port(), cert("ca.pem"), "1");
        QVERIFY_THROWS_EXCEPTION(DataError, DM->ConnectDatabase());
        QVERIFY(!DM->Baseakademik->connected());
        // Required without the authority: refused before any connection is tried.
        writeIni(m_plain->port(), QString(), "1");
        try {
            DM->ConnectDatabase();
            QFAIL("connected without the authority");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), TlsWithoutCaText());
        }
        QVERIFY(!DM->Baseakademik->connected());
    }
};

QTEST_MAIN(TestTls)
#include "tst_tls.moc"
