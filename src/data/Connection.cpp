/*
 * Wraps one named Qt MySQL connection and routes every statement through `run()`, which counts it
 * and converts failures via `fail()` into typed errors. `fail()` also records a lost link, so the
 * next `ensureAlive()` reconnects once through `openDatabase()`. `openDatabase()` walks the host
 * list from `m_nextIndex`, and `openOn()` sets a role, enters the database, makes the temporary
 * work tables and sends the session user. Transactions are a depth counter: only the outermost
 * level starts, commits or rolls back on the server. A rollback refreshes or closes the datasets
 * that wrote inside the transaction.
 */
#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSysInfo>

namespace {
// Shared by all connections. `g_connections` lists each live Connection so a new session user
// reaches all of them.
QString g_sessionUser;
QList<Connection*> g_connections;
}   // namespace

void Connection::setSessionUser(const QString& user)
{
    g_sessionUser = user;
    // Only open, unlost links are told now; an error is swallowed because `openOn()` sends the
    // user again on the next connect.
    for (Connection* c : g_connections) {
        if (c->connected() && !c->m_lost) {
            try {
                c->tellSessionUser();
            } catch (const DataError&) {}
        }
    }
}

QString Connection::sessionUser() { return g_sessionUser; }

void Connection::tellSessionUser()
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("SET @akd_user = ?, @akd_host = ?")))
        fail(q.lastError());
    // An empty user is bound as NULL, not as an empty string.
    q.addBindValue(g_sessionUser.isEmpty() ? QVariant() : QVariant(g_sessionUser));
    q.addBindValue(QSysInfo::machineHostName());
    run(q);
}

Connection::Connection(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    setObjectName(name);
    g_connections.append(this);
    // If a database of this name is already registered with Qt, it is reused.
    if (!QSqlDatabase::contains(m_name))
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
}

Connection::~Connection()
{
    g_connections.removeAll(this);
    // Each registered dataset is detached before the connection goes away.
    for (Dataset* ds : m_datasets)
        ds->detachConnection();
    {
        // The QSqlDatabase copy lives in its own block so it is destroyed before `removeDatabase`.
        // Qt warns when copies of a removed connection still exist.
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const { return QSqlDatabase::database(m_name, false); }

bool Connection::connected() const { return db().isOpen(); }

const QStringList& Connection::WorkTables()
{
    static const QStringList tables = {QStringLiteral("tempmahasiswa"), QStringLiteral("temp_hitung_siswa"),
                                       QStringLiteral("temp_nilai_dikti"), QStringLiteral("temp_lap_ta")};
    return tables;
}

bool Connection::isConnectionLost(const QSqlError& e)
{
    // Client errors: cannot connect (2002, 2003), server gone or lost
    // (2006, 2013, 2055); server errors: connection killed (1927),
    // server shutting down (1053), idle time-out (4031); a cluster node
    // cut off from the cluster's majority refuses all work (1047).
    static const QSet<QString> codes = {"2002", "2003", "2006", "2013", "2055", "1927", "1053", "4031", "1047"};
    // Codes are compared as trimmed text of the driver's native error code.
    return codes.contains(e.nativeErrorCode().trimmed());
}

bool Connection::isDuplicateKey(const QSqlError& e)
{
    // Duplicate entry for a key (1062, 1586 naming the key), duplicate key on write (1022).
    static const QSet<QString> codes = {"1062", "1586", "1022"};
    return codes.contains(e.nativeErrorCode().trimmed());
}

bool Connection::isConflict(const QSqlError& e) { return e.nativeErrorCode().trimmed() == QLatin1String("1213"); }

void Connection::fail(const QSqlError& e)
{
    if (isConnectionLost(e)) {
        // If server index 2 of a three-server list is lost, `m_nextIndex` becomes 3, and
        // `openDatabase` wraps it to 0. The lost server is thus tried last.
        m_lost = m_recovering = true;
        // The reconnect starts at the next server of the list.
        if (m_inUseIndex >= 0)
            m_nextIndex = m_inUseIndex + 1;
        throw ConnectionLostError(e.text());
    }
    // Checked after connection loss. Inside a transaction the server has already rolled back, so
    // `m_txAborted` makes `refuseIfAborted` block every further statement until the transaction
    // ends.
    if (isConflict(e)) {
        if (m_txDepth > 0)
            m_txAborted = true;
        throw ConflictError(e.text());
    }
    if (isDuplicateKey(e))
        throw DuplicateKeyError(e.text());
    throw DataError(e.text());
}

QVector<ServerAddress> Connection::parseServerList(const QString& text)
{
    // An empty or blank text yields a single entry of empty host and port 0, so the driver's
    // default host is used.
    if (text.trimmed().isEmpty())
        return {ServerAddress{}};
    // A host name (letters, digits, '-', '_', '.') or an IPv4 address; an IPv6
    // address in brackets when it has a port.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]([A-Za-z0-9_.-]{0,252}[A-Za-z0-9_.])?$"));
    auto isV6 = [](const QString& h) { return QHostAddress(h).protocol() == QAbstractSocket::IPv6Protocol; };
    QVector<ServerAddress> out;
    const QStringList entries = text.split(QLatin1Char(','));
    for (int i = 0; i < entries.size(); ++i) {
        const QString e = entries[i].trimmed();
        // The error names the 1-based position of the entry and the entry as written.
        auto refuse = [&] {
            throw DataError(
                QStringLiteral("Daftar server NamaHost di akademik.ini memuat entri ke-%1 yang tidak sah: \"%2\". "
                               "Tulis nama atau alamat setiap server, bila perlu dengan :port "
                               "(misalnya db1.kampus.local:3306), dipisah koma.")
                    .arg(i + 1)
                    .arg(entries[i].trimmed()));
        };
        ServerAddress a;
        QString portText;
        bool hasPort = false;
        // "[::1]:3307" gives host "::1" and port 3307, and "[::1]" keeps port 0. "[::1]x" or a
        // missing ']' is refused, as is a bracketed host that is not IPv6.
        if (e.startsWith(QLatin1Char('['))) {
            const int close = e.indexOf(QLatin1Char(']'));
            if (close < 0)
                refuse();
            a.host = e.mid(1, close - 1);
            const QString rest = e.mid(close + 1);
            if (!rest.isEmpty()) {
                if (!rest.startsWith(QLatin1Char(':')))
                    refuse();
                hasPort = true;
                portText = rest.mid(1);
            }
            if (!isV6(a.host))
                refuse();
        } else if (e.count(QLatin1Char(':')) > 1) {
            a.host = e;   // a bare IPv6 address, without port
            if (!isV6(a.host))
                refuse();
        } else {
            // Split at the first colon: "db1:3306" gives "db1" and port 3306, while "db1" keeps
            // port 0.
            const int colon = e.indexOf(QLatin1Char(':'));
            a.host = colon < 0 ? e : e.left(colon);
            if (colon >= 0) {
                hasPort = true;
                portText = e.mid(colon + 1);
            }
            if (!name.match(a.host).hasMatch())
                refuse();
        }
        if (hasPort) {
            // At most five digits, so `toInt` cannot overflow. The range check then refuses 0 and
            // values such as 99999.
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
            if (!digits.match(portText).hasMatch())
                refuse();
            a.port = portText.toInt();
            if (a.port < 1 || a.port > 65535)
                refuse();
        }
        out << a;
    }
    return out;
}

QString Connection::serverInUse() const
{
    if (m_inUseIndex < 0)
        return QString();
    // An empty host shows as "localhost", an IPv6 host is bracketed so the port stays readable,
    // and port 0 shows as 3306, e.g. "[::1]:3306".
    const QString host = m_inUse.host.isEmpty()   ? QStringLiteral("localhost")
        : m_inUse.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_inUse.host + QLatin1Char(']')
                                                  : m_inUse.host;
    return QStringLiteral("%1:%2").arg(host).arg(m_inUse.port > 0 ? m_inUse.port : 3306);
}

void Connection::openOn(const ServerAddress& a, int timeout)
{
    QSqlDatabase d = db();
    d.setHostName(a.host);
    d.setUserName(userName);
    d.setPassword(password);
    // An account whose rights come with a role reaches its database only
    // once the role is on: it connects to none and enters it then.
    d.setDatabaseName(roles.isEmpty() ? database : QString());
    // -1 leaves the port to the driver's default.
    d.setPort(a.port > 0 ? a.port : -1);
    // Read and write time-outs keep a statement from hanging on a server
    // that stopped answering; a stopped server is noticed at once anyway.
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                     "MYSQL_OPT_WRITE_TIMEOUT=%2;CLIENT_FOUND_ROWS=1")
                          .arg(timeout)
                          .arg(qMax(connectTimeout, 120));
    if (!tlsCa.trimmed().isEmpty()) {
        // The driver splits its options at ';': a file name holding one cannot be passed.
        if (tlsCa.contains(QLatin1Char(';')))
            throw DataError(QStringLiteral("Nama file sertifikat tidak boleh memuat ';': %1").arg(tlsCa));
        options += QStringLiteral(";SSL_CA=") + tlsCa.trimmed();
    }
    d.setConnectOptions(options);
    if (!d.open()) {
        const QSqlError e = d.lastError();
        // Only this error lets `openDatabase` try the next server. Access and other errors escape
        // the walk over the list at once.
        if (isConnectionLost(e))
            throw ConnectionLostError(e.text());
        const QString msg = e.text();
        // Wrong account or password (1045), a server that blocked the account
        // after too many wrong passwords (4151).
        const QString code = e.nativeErrorCode().trimmed();
        if (code == QLatin1String("1045") || code == QLatin1String("4151"))
            throw AccessDeniedError(msg, code == QLatin1String("4151"));
        throw DataError(msg.trimmed().isEmpty() ? QStringLiteral("Cannot connect to the database server.") : msg);
    }
    // Cleared as soon as the link is up, before the role, USE, work tables and session user steps
    // that follow through `run()`.
    m_lost = false;
    // Checked only after the link is open; an unencrypted link is closed before the error is
    // thrown.
    if (tlsRequired && encryption().isEmpty()) {
        d.close();
        throw DataError(
            QStringLiteral("Koneksi ke server basis data tidak terenkripsi, padahal akademik.ini mewajibkannya "
                           "(TLS_Wajib). Periksa sertifikat server dan TLS_CA."));
    }
    m_activeRole.clear();
    // The first role in `roles` order that the account holds is switched on. If none is held, no
    // role is set but the `USE` still runs.
    if (!roles.isEmpty()) {
        QSqlQuery q(d);
        run(q, QStringLiteral("SELECT ROLE_NAME FROM information_schema.APPLICABLE_ROLES"));
        QSet<QString> held;
        while (q.next())
            held.insert(q.value(0).toString());
        for (const QString& r : roles)
            if (held.contains(r)) {
                run(q, QStringLiteral("SET ROLE `%1`").arg(r));
                m_activeRole = r;
                break;
            }
        QString name = database;
        // Backticks inside the name are doubled, so the name stays one quoted identifier.
        run(q, QStringLiteral("USE `%1`").arg(name.replace(QLatin1Char('`'), QStringLiteral("``"))));
    }
    // Both steps throw through `fail()`. A connection loss here sends `openDatabase` on to the
    // next server.
    makeWorkTables();
    tellSessionUser();
}

void Connection::openDatabase()
{
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    if (!d.isValid())
        throw DataError(QStringLiteral("The MySQL driver is not available."));
    // A malformed list throws DataError here, after the old link has already been closed.
    const QVector<ServerAddress> servers = parseServerList(server);
    // Another list (or default port) than before: start again at its first server.
    if (server != m_listText || port != m_listPort) {
        m_listText = server;
        m_listPort = port;
        m_nextIndex = 0;
        m_inUseIndex = -1;
    }
    // The column and key caches are dropped because the server reached may differ.
    m_columns.clear();
    m_keys.clear();
    m_txDepth = 0;
    m_rollbackOnly = false;
    m_txAborted = false;
    m_txWriters.clear();
    const int n = servers.size();
    // Three servers with `connectTimeout` 60 give each server 5 seconds; a single server keeps 60.
    const int timeout = n > 1 ? qMin(connectTimeout, ListConnectTimeout) : connectTimeout;
    // The modulo wraps an index that `fail()` pushed past the end.
    const int first = m_nextIndex % n;
    QString lostText;
    for (int i = 0; i < n; ++i) {
        const int k = (first + i) % n;
        ServerAddress a = servers[k];
        // An entry without its own port takes the connection's `port`, which may itself be 0 and
        // fall to the driver default.
        if (a.port == 0)
            a.port = port;
        try {
            // `m_inUse` and both indexes are set only after `openOn` fully succeeded.
            openOn(a, timeout);
            m_inUse = a;
            m_inUseIndex = m_nextIndex = k;
            return;
        } catch (const ConnectionLostError& e) {
            // Not there, or not ready for work: the next server of the list.
            if (db().isOpen())
                db().close();
            lostText += (lostText.isEmpty() ? QString() : QStringLiteral("\n"))
                + QStringLiteral("%1:%2: %3").arg(a.host).arg(a.port > 0 ? a.port : 3306).arg(e.detail());
        }
    }
    // When every server fails, the start index returns to where this walk began and the connection
    // is marked lost. The next `ensureAlive` therefore tries again, and the message lists one line
    // per server.
    m_nextIndex = first;
    m_lost = m_recovering = true;
    throw ConnectionLostError(lostText);
}

QString Connection::encryption()
{
    if (!connected())
        return QString();
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")))
        fail(q.lastError());
    // SHOW STATUS returns name and value, and column 1 holds the cipher. Without a row it returns
    // empty.
    return q.next() ? q.value(1).toString() : QString();
}

QString Connection::encryptionText()
{
    const QString cipher = encryption();
    return cipher.isEmpty() ? QStringLiteral("Koneksi tidak terenkripsi")
                            : QStringLiteral("Koneksi terenkripsi (TLS, %1)").arg(cipher);
}

void Connection::makeWorkTables()
{
    QSqlQuery q(db());
    for (const QString& t : WorkTables()) {
        // A temporary table cannot be made LIKE itself: go through a scratch copy.
        const QString scratch = QStringLiteral("akd_work_") + t;
        // For "tempmahasiswa": the scratch table "akd_work_tempmahasiswa" is made LIKE the shared
        // table, then a temporary "tempmahasiswa" is made LIKE the scratch, and the scratch is
        // dropped. For this session the temporary table shadows the shared one. These statements
        // bypass `run()` and are not counted.
        if (!q.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1` LIKE `%2`").arg(scratch, t))
            || !q.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1` LIKE `%2`").arg(t, scratch))
            || !q.exec(QStringLiteral("DROP TEMPORARY TABLE `%1`").arg(scratch)))
            fail(q.lastError());
    }
}

void Connection::open()
{
    // Always closes first, so datasets are closed and transaction state is dropped before
    // reconnecting.
    close();
    openDatabase();
}

void Connection::close()
{
    // Datasets are closed before the link they read through.
    for (Dataset* ds : m_datasets)
        ds->close();
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    m_txDepth = 0;
    m_rollbackOnly = false;
    m_txAborted = false;
    m_txWriters.clear();
    // Only an explicit `close` or `open` clears `m_recovering`; a reconnect through `ensureAlive`
    // leaves it set.
    m_lost = false;
    m_recovering = false;
}

void Connection::checkOpen() const
{
    if (!connected())
        throw DataError(QStringLiteral("Not connected to the database server."));
}

void Connection::ensureAlive()
{
    if (!m_lost)
        return;
    // A reconnect would start a new server session without the transaction's work, so a loss
    // inside a transaction is reported instead.
    if (m_txDepth > 0)
        throw ConnectionLostError(QStringLiteral("The connection was lost inside a transaction."));
    // Once per action: a failure leaves the flag set for the next one.
    openDatabase();
}

void Connection::refuseIfAborted()
{
    // Outside a transaction a leftover aborted flag blocks nothing.
    if (m_txAborted && m_txDepth > 0)
        throw ConflictError(QStringLiteral("The server rolled this transaction back."));
}

void Connection::run(QSqlQuery& q)
{
    refuseIfAborted();
    // Counted even when the statement then fails.
    ++m_statements;
    if (!q.exec())
        fail(q.lastError());
}

void Connection::run(QSqlQuery& q, const QString& text)
{
    refuseIfAborted();
    ++m_statements;
    if (!q.exec(text))
        fail(q.lastError());
}

int Connection::exec(const QString& sql, const QVariantMap& params)
{
    ensureAlive();
    checkOpen();
    QSqlQuery q(db());
    if (params.isEmpty()) {
        run(q, sql);
    } else {
        if (!q.prepare(sql))
            fail(q.lastError());
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(it.key().startsWith(':') ? it.key() : ':' + it.key(), it.value());
        run(q);
    }
    // Because of CLIENT_FOUND_ROWS this counts rows matched, including rows whose values did not
    // change.
    return q.numRowsAffected();
}

int Connection::exec(const QString& sql, const QVariantList& positional)
{
    ensureAlive();
    checkOpen();
    QSqlQuery q(db());
    if (!q.prepare(sql))
        fail(q.lastError());
    // Values bind in order to the "?" placeholders of `sql`.
    for (int i = 0; i < positional.size(); ++i)
        q.bindValue(i, positional[i]);
    run(q);
    return q.numRowsAffected();
}

QStringList Connection::tableColumns(const QString& table)
{
    // The cache is keyed in lower case, so "Mahasiswa" and "mahasiswa" share an entry. A cache hit
    // needs no server.
    const QString k = table.toLower();
    auto it = m_columns.find(k);
    if (it != m_columns.end())
        return *it;
    ensureAlive();
    checkOpen();
    const QSqlRecord rec = db().record(table);
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    // An empty record means no such table; it is not cached, so a later call asks the server
    // again.
    if (cols.isEmpty())
        throw DataError(QStringLiteral("Table '%1' does not exist.").arg(table));
    m_columns.insert(k, cols);
    return cols;
}

QStringList Connection::primaryKey(const QString& table)
{
    const QString k = table.toLower();
    auto it = m_keys.find(k);
    if (it != m_keys.end())
        return *it;
    ensureAlive();
    checkOpen();
    const QSqlIndex idx = db().primaryIndex(table);
    QStringList cols;
    for (int i = 0; i < idx.count(); ++i)
        cols << idx.fieldName(i);
    // An empty key (a table without a primary key) is cached like any other.
    m_keys.insert(k, cols);
    return cols;
}

// ---------------------------------------------------------------- transactions

void Connection::beginTransaction()
{
    // Only the outermost level talks to the server; inner levels only count. If START TRANSACTION
    // throws, the depth stays unchanged.
    if (m_txDepth == 0) {
        ensureAlive();
        checkOpen();
        QSqlQuery q(db());
        m_txAborted = false;
        m_txAgainstRead = false;
        run(q, QStringLiteral("START TRANSACTION"));
        m_rollbackOnly = false;
        m_txWriters.clear();
    }
    ++m_txDepth;
}

void Connection::commitTransaction()
{
    if (m_txDepth <= 0)
        throw DataError(QStringLiteral("No transaction to commit."));
    // An inner commit only drops a level; the outermost one decides.
    if (m_txDepth > 1) {
        --m_txDepth;
        return;
    }
    // An aborted or rollback-only transaction is rolled back at the outer commit, and an error is
    // thrown, so nothing is written.
    if (m_txAborted) {
        rollbackTransaction();
        throw ConflictError(QStringLiteral("The server rolled this transaction back."));
    }
    if (m_rollbackOnly) {
        rollbackTransaction();
        throw DataError(QStringLiteral("An inner step of the transaction failed; nothing was written."));
    }
    QSqlQuery q(db());
    try {
        run(q, QStringLiteral("COMMIT"));
    } catch (...) {
        // The server did not confirm the commit: roll back what may be left
        // and show the server's rows again in the datasets that wrote inside
        // (read at once, or on their next use when the link was lost).
        rollbackTransaction();
        throw;
    }
    m_txDepth = 0;
    m_txWriters.clear();
}

void Connection::rollbackTransaction()
{
    if (m_txDepth <= 0)
        return;
    if (m_txDepth > 1) {
        --m_txDepth;
        // One inner rollback dooms the whole transaction: the outer commit will refuse.
        m_rollbackOnly = true;
        return;
    }
    // Depth is zero before datasets refresh, so their reads run outside a transaction and
    // `noteWrite` records nothing.
    m_txDepth = 0;
    m_rollbackOnly = false;
    m_txAborted = false;
    const QSet<Dataset*> writers = std::exchange(m_txWriters, {});
    // No ROLLBACK is sent on a lost link. If the ROLLBACK itself loses the link, the connection is
    // marked for reconnect; other ROLLBACK errors are ignored.
    if (!m_lost && connected()) {
        QSqlQuery q(db());
        ++m_statements;
        if (!q.exec(QStringLiteral("ROLLBACK")) && isConnectionLost(q.lastError()))
            m_lost = m_recovering = true;
    }
    // Datasets that posted inside the transaction show the server's rows again.
    for (Dataset* ds : writers) {
        // A dataset unregistered in the meantime is skipped.
        if (!m_datasets.contains(ds))
            continue;
        try {
            // An open dataset on a live link is read again. Otherwise, or if the refresh throws,
            // it is closed.
            if (!m_lost && ds->active())
                ds->refresh();
            else
                ds->close();
        } catch (...) {
            ds->close();
        }
    }
}

void Connection::noteWrite(Dataset* ds, WriteKind kind)
{
    // Outside a transaction nothing is recorded. Once `m_txAgainstRead` is set it stays set until
    // the next outermost begin.
    if (m_txDepth > 0) {
        m_txWriters.insert(ds);
        m_txAgainstRead = m_txAgainstRead || kind == AgainstRowRead;
    }
}

void Connection::registerDataset(Dataset* ds)
{
    // A dataset registers once, whatever the number of calls.
    if (!m_datasets.contains(ds))
        m_datasets.append(ds);
}

void Connection::unregisterDataset(Dataset* ds)
{
    m_datasets.removeAll(ds);
    // It is also dropped from the pending writers, so a later rollback leaves it alone.
    m_txWriters.remove(ds);
}
