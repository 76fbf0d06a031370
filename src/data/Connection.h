#pragma once
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Dataset;
class QSqlQuery;
class QSqlError;

// One database server of the host list: a name or address and its port
// (0: the connection's default port).
struct ServerAddress {
    QString host;
    int port = 0;
    bool operator==(const ServerAddress& o) const { return host == o.host && port == o.port; }
};

// The one database connection of the program. Closing it closes every
// dataset bound to it; the datasets keep their SQL text.
//
// Every statement of the program goes through here or through a dataset
// bound here, so that three things hold everywhere:
// - a lost server is reported in one clear message (ConnectionLostError),
//   and the next statement reconnects once by itself;
// - transactions nest (Transaction, src/data/Transaction.h): the outermost
//   one commits or rolls back, an inner one that is left without commit makes
//   the whole rollback;
// - the working tables of the printouts are this connection's own temporary
//   tables (WorkTables), made whenever the connection opens.
//
// `server` may list several servers of one cluster, comma-separated, each
// with an optional ":port" (`db1:3306, db2:3306`). The connection takes the
// first that answers; after a lost link the one automatic reconnect moves on
// to the next server of the list (the lost one is tried last). Later opens
// start from the server in use, so a switched-off first server delays only
// the first connection. With a list, each server has ListConnectTimeout
// seconds to answer before the next is tried.
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(const QString& name, QObject* parent = nullptr);
    ~Connection() override;

    QString server;
    QString userName;
    QString password;
    QString database = QStringLiteral("akademik");
    int port = 0;   // 0: the server's standard port
    int connectTimeout = 60;   // seconds
    // Encrypted link (TLS): the certificate authority that signed the
    // server's certificate; with it the link is encrypted. `tlsRequired`
    // refuses a link that is not encrypted, whatever the server offers.
    QString tlsCa;
    bool tlsRequired = false;
    // Server roles, in order of preference: after every connect the first
    // of them that the account holds is switched on (a person's own account
    // holds one of akd_admin, akd_user, akd_client). Empty: none.
    QStringList roles;
    QString activeRole() const { return m_activeRole; }

    // Servers of a list get this many seconds each to answer (a single
    // server keeps connectTimeout).
    static constexpr int ListConnectTimeout = 5;

    // The servers of a host list, in order. Throws DataError naming the
    // first malformed entry (empty, a port that is not 1 to 65535, a name
    // with spaces or other characters no host name has). An empty text is
    // one server of empty name (the driver's default), as before lists.
    static QVector<ServerAddress> parseServerList(const QString& text);
    // The server in use (or last in use): "host:port"; empty before the
    // first connection.
    QString serverInUse() const;
    ServerAddress serverAddressInUse() const { return m_inUse; }

    void open();   // throws DataError
    void close();
    bool connected() const;

    QSqlDatabase db() const;

    // The cipher of an encrypted link; empty when the link is not encrypted.
    QString encryption();
    // The text the connection window shows about the link.
    QString encryptionText();

    // Runs a statement that returns no rows, with named or positional
    // parameters; returns the number of rows it matched. Throws DataError.
    int exec(const QString& sql, const QVariantMap& params = {});
    int exec(const QString& sql, const QVariantList& positional);

    // Runs a prepared query (bound by the caller) or a plain text; on failure
    // throws DataError, or ConnectionLostError when the server went away.
    void run(QSqlQuery& q);
    void run(QSqlQuery& q, const QString& text);
    // Before a statement: reconnects once when the server was lost earlier.
    void ensureAlive();
    // Throws the error of a failed statement: ConnectionLostError when the
    // server went away (and the next statement reconnects), else DataError.
    [[noreturn]] void raise(const QSqlError& e) { fail(e); }
    // True from a lost server until the next explicit open() or close(): a
    // dataset closed meanwhile reopens by itself on its next use.
    bool recovering() const { return m_recovering; }

    // Columns of a table and its primary key, as the server declares them.
    QStringList tableColumns(const QString& table);
    QStringList primaryKey(const QString& table);

    // ---- transactions (use the RAII Transaction, not these)
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();
    int transactionDepth() const { return m_txDepth; }
    bool inTransaction() const { return m_txDepth > 0; }
    // A dataset that wrote a row inside the running transaction; it is read
    // again if the transaction rolls back, so that it never shows what the
    // server does not hold.
    // A write that matches a row on the values it was read with (an edit or
    // delete of a row shown) is noted before it runs: when the transaction
    // then meets a conflict, another workstation changed that row at the
    // same moment, and a second run would compare against the row as read
    // again, not as the user saw it (Transaction::run reports a stale row).
    enum WriteKind { PlainWrite, AgainstRowRead };
    void noteWrite(Dataset* ds, WriteKind kind = PlainWrite);
    bool wroteAgainstRowsRead() const { return m_txAgainstRead; }

    // The working tables of the printouts: made as temporary tables of this
    // connection (same names and columns as the shared tables of the schema),
    // so that two workstations printing at once never see or delete each
    // other's rows. Filled, read and emptied through this connection only.
    static const QStringList& WorkTables();

    // True when the error means the server cannot be reached.
    static bool isConnectionLost(const QSqlError& e);
    // True when the server refused a row for a key another row holds
    // (fail() throws DuplicateKeyError then).
    static bool isDuplicateKey(const QSqlError& e);
    // True when the server rolled the transaction back for a conflict with
    // another one: an InnoDB deadlock, or a cluster's certification conflict
    // (both 1213). fail() throws ConflictError then.
    static bool isConflict(const QSqlError& e);

    void registerDataset(Dataset* ds);
    void unregisterDataset(Dataset* ds);
    const QVector<Dataset*>& datasets() const { return m_datasets; }

    // Who works on this workstation: the log-in name (empty before a log-in)
    // and the machine. Every connection tells the server, so that the change
    // log names them; set at log-in and log-off.
    static void setSessionUser(const QString& user);
    static QString sessionUser();

    // Statements run since the connection was made (for tests and benchmarks).
    qint64 statementCount() const { return m_statements; }

private:
    void checkOpen() const;
    void openDatabase();
    void openOn(const ServerAddress& a, int timeout);
    void refuseIfAborted();
    void makeWorkTables();
    void tellSessionUser();
    [[noreturn]] void fail(const QSqlError& e);
    QString m_name;
    QVector<Dataset*> m_datasets;
    QHash<QString, QStringList> m_columns;
    QHash<QString, QStringList> m_keys;
    int m_txDepth = 0;
    bool m_rollbackOnly = false;
    bool m_lost = false;
    bool m_recovering = false;
    // The server rolled back the running transaction (a conflict): its later
    // statements are refused until the transaction ends, so that none of
    // them runs outside it.
    bool m_txAborted = false;
    bool m_txAgainstRead = false;
    // The host list last opened, the server in use, and where the next
    // connection starts in that list.
    QString m_listText;
    int m_listPort = -1;
    ServerAddress m_inUse;
    int m_inUseIndex = -1;
    int m_nextIndex = 0;
    QSet<Dataset*> m_txWriters;
    qint64 m_statements = 0;
    QString m_activeRole;
};
