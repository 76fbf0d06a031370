#pragma once
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A MariaDB server of a test's own (mariadb-install-db and mariadbd of the
// MariaDB packages) in a temporary folder on a free loopback port, for tests
// that stop, restart or configure the server. It trusts every client
// (--skip-grant-tables): it lives only as long as the test.
class ThrowawayServer {
public:
    // Extra options of mariadbd (for example the TLS files).
    explicit ThrowawayServer(QStringList options = {});
    ~ThrowawayServer();

    static bool available();
    bool install();        // makes the data folder; false on failure
    bool start();          // starts and waits until it answers
    void kill();           // as a crash or a pulled cable
    void stop();
    int port() const { return m_port; }
    QString folder() const { return m_dir.path(); }
    // Creates the database with the program's schema and runs the statements.
    bool createDatabase(const QString& name, const QStringList& statements = {});

private:
    QTemporaryDir m_dir;
    QStringList m_options;
    std::unique_ptr<QProcess> m_server;
    int m_port = 0;
};
