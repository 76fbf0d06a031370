/*
 * Opens MySQL sessions through Qt's SQL layer, with time-outs, optional TLS and role activation,
 * then runs statements, caches table columns and primary keys, and nests transactions by a depth
 * count. Every Connection is kept in a module-wide list, so a new session user can be pushed to
 * each live link. Each connection also tracks the datasets bound to it, so closing, destroying or
 * rolling back can close or refresh them. fail() turns a server error into DataError or its
 * lost-link or duplicate-key kind. A lost link is flagged and reopened by ensureAlive before the
 * next action outside a transaction.
 */
#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"

#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSysInfo>

namespace {
// Last user given to setSessionUser; tellSessionUser sends it again to every session that
// openDatabase opens or reopens.
QString g_sessionUser;
// Every live Connection, added by the constructor and removed by the destructor, so setSessionUser
// can reach all of them.
QList<Connection*> g_connections;
} // namespace

void Connection::setSessionUser(const QString& user)
{
    g_sessionUser = user;
    for (Connection* c : g_connections) {
        // Only open links not flagged lost are told. A failure on one is swallowed so the rest
        // still get the user, and a lost link learns it when it is reopened.
        if (c->connected() && !c->m_lost) {
            try {
                c->tellSessionUser();
            } catch (const DataError&) {
            }
        }
    }
}

QString Connection::sessionUser()
{
    return g_sessionUser;
}

void Connection::tellSessionUser()
{
    // Sets the session variables @akd_user and @akd_host, which later statements in the same
    // session can read.
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("SET @akd_user = ?, @akd_host = ?")))
        fail(q.lastError());
    // An empty user is bound as SQL NULL.
    q.addBindValue(g_sessionUser.isEmpty() ? QVariant() : QVariant(g_sessionUser));
    q.addBindValue(QSysInfo::machineHostName());
    run(q);
}

Connection::Connection(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    setObjectName(name);
    g_connections.append(this);
    // The driver entry is added once per name; a second Connection with the same name uses the
    // existing entry.
    if (!QSqlDatabase::contains(m_name))
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
}

Connection::~Connection()
{
    g_connections.removeAll(this);
    // Datasets are closed and cut loose first, so none keeps a pointer to this object after it is
    // gone.
    for (Dataset* ds : m_datasets)
        ds->detachConnection();
    {
        // The handle lives in its own scope so that no QSqlDatabase copy is alive when
        // removeDatabase runs, as Qt requires.
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Connection::connected() const
{
    return db().isOpen();
}

// Tables that makeWorkTables gives a per-session temporary copy on every open and reconnect.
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
    // server shutting down (1053), idle time-out (4031).
    static const QSet<QString> codes = {"2002", "2003", "2006", "2013", "2055", "1927", "1053", "4031"};
    // The driver reports the native code as text, so it is trimmed and compared as a string.
    return codes.contains(e.nativeErrorCode().trimmed());
}

bool Connection::isDuplicateKey(const QSqlError& e)
{
    // Duplicate entry for a key (1062, 1586 naming the key), duplicate key on write (1022).
    static const QSet<QString> codes = {"1062", "1586", "1022"};
    return codes.contains(e.nativeErrorCode().trimmed());
}

void Connection::fail(const QSqlError& e)
{
    // Always throws. A lost link also sets m_lost and m_recovering so that the next action
    // reconnects; the kind of exception lets callers tell a lost link or a duplicate key from
    // other failures.
    if (isConnectionLost(e)) {
        m_lost = m_recovering = true;
        throw ConnectionLostError(e.text());
    }
    if (isDuplicateKey(e))
        throw DuplicateKeyError(e.text());
    throw DataError(e.text());
}

void Connection::openDatabase()
{
    // Closing first lets open() and ensureAlive reconnect through the same path. The cached
    // columns, keys and transaction state are reset below because a new session starts with none
    // of them.
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    if (!d.isValid())
        throw DataError(QStringLiteral("The MySQL driver is not available."));
    d.setHostName(server);
    d.setUserName(userName);
    d.setPassword(password);
    // An account whose rights come with a role reaches its database only
    // once the role is on: it connects to none and enters it then.
    d.setDatabaseName(roles.isEmpty() ? database : QString());
    // A port of 0 or below becomes -1, which makes the driver use the server's default port.
    d.setPort(port > 0 ? port : -1);
    // Read and write time-outs keep a statement from hanging on a server
    // that stopped answering; a stopped server is noticed at once anyway.
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                     "MYSQL_OPT_WRITE_TIMEOUT=%2;CLIENT_FOUND_ROWS=1")
                          .arg(connectTimeout)
                          .arg(qMax(connectTimeout, 120));
    if (!tlsCa.trimmed().isEmpty()) {
        // The driver splits its options at ';': a file name holding one cannot be passed.
        if (tlsCa.contains(QLatin1Char(';')))
            throw DataError(QStringLiteral("Nama file sertifikat tidak boleh memuat ';': %1").arg(tlsCa));
        options += QStringLiteral(";SSL_CA=") + tlsCa.trimmed();
    }
    // Example: connectTimeout 60 gives a 60 s connect time-out and 120 s read and write time-outs;
    // with 300 all three are 300. CLIENT_FOUND_ROWS makes an UPDATE report matched rows, so an
    // update that changes no value still returns 1.
    d.setConnectOptions(options);
    m_columns.clear();
    m_keys.clear();
    m_txDepth = 0;
    m_rollbackOnly = false;
    m_txWriters.clear();
    if (!d.open()) {
        const QSqlError e = d.lastError();
        // A server that cannot be reached is treated like a lost link, so the next action tries
        // again.
        if (isConnectionLost(e)) {
            m_lost = m_recovering = true;
            throw ConnectionLostError(e.text());
        }
        const QString msg = e.text();
        // Wrong account or password (1045), a server that blocked the account
        // after too many wrong passwords (4151).
        const QString code = e.nativeErrorCode().trimmed();
        // AccessDeniedError carries whether the account is blocked (4151) rather than only given a
        // wrong password.
        if (code == QLatin1String("1045") || code == QLatin1String("4151"))
            throw AccessDeniedError(msg, code == QLatin1String("4151"));
        throw DataError(msg.trimmed().isEmpty() ? QStringLiteral("Cannot connect to the database server.") : msg);
    }
    m_lost = false;
    // When TLS is required, a session that opened without a cipher is closed again before any
    // statement runs in it.
    if (tlsRequired && encryption().isEmpty()) {
        d.close();
        throw DataError(QStringLiteral("Koneksi ke server basis data tidak terenkripsi, padahal akademik.ini mewajibkannya "
                                       "(TLS_Wajib). Periksa sertifikat server dan TLS_CA."));
    }
    m_activeRole.clear();
    // Roles are tried in the order listed and the first one the account holds is activated. If
    // none is held, the session goes on without a role but still enters the database.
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
        // Backticks in the database name are doubled so that the name stays one quoted identifier.
        run(q, QStringLiteral("USE `%1`").arg(name.replace(QLatin1Char('`'), QStringLiteral("``"))));
    }
    // Temporary tables and user variables last only as long as the session, so both are set up
    // again after every connect.
    makeWorkTables();
    tellSessionUser();
}

QString Connection::encryption()
{
    // A closed connection reports no cipher rather than throwing.
    if (!connected())
        return QString();
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")))
        fail(q.lastError());
    // The second column of SHOW STATUS holds the value; an empty value means the session is not
    // encrypted.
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
        // The temporary table takes the permanent table's name, so later statements using that
        // name in this session reach the private copy.
        if (!q.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1` LIKE `%2`").arg(scratch, t))
            || !q.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1` LIKE `%2`").arg(t, scratch))
            || !q.exec(QStringLiteral("DROP TEMPORARY TABLE `%1`").arg(scratch)))
            fail(q.lastError());
    }
}

void Connection::open()
{
    // Closing first also closes every bound dataset, so none keeps rows from the previous session.
    close();
    openDatabase();
}

void Connection::close()
{
    // Datasets are closed but keep their SQL, so they can be opened again after open().
    for (Dataset* ds : m_datasets)
        ds->close();
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    m_txDepth = 0;
    m_rollbackOnly = false;
    m_txWriters.clear();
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
    // Reconnecting inside a transaction would start a fresh session without the earlier
    // uncommitted statements, so the caller gets an error instead.
    if (m_txDepth > 0)
        throw ConnectionLostError(QStringLiteral("The connection was lost inside a transaction."));
    // Once per action: a failure leaves the flag set for the next one.
    openDatabase();
}

void Connection::run(QSqlQuery& q)
{
    // Every statement sent through run is counted, including ones that fail.
    ++m_statements;
    if (!q.exec())
        fail(q.lastError());
}

void Connection::run(QSqlQuery& q, const QString& text)
{
    ++m_statements;
    if (!q.exec(text))
        fail(q.lastError());
}

int Connection::exec(const QString& sql, const QVariantMap& params)
{
    ensureAlive();
    checkOpen();
    QSqlQuery q(db());
    // Without parameters the text is executed directly instead of being prepared.
    if (params.isEmpty()) {
        run(q, sql);
    } else {
        if (!q.prepare(sql))
            fail(q.lastError());
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(it.key().startsWith(':') ? it.key() : ':' + it.key(), it.value());
        run(q);
    }
    // With CLIENT_FOUND_ROWS this counts rows matched, not only rows changed.
    return q.numRowsAffected();
}

int Connection::exec(const QString& sql, const QVariantList& positional)
{
    ensureAlive();
    checkOpen();
    QSqlQuery q(db());
    if (!q.prepare(sql))
        fail(q.lastError());
    // Values bind to the ? marks by position, first value to first mark.
    for (int i = 0; i < positional.size(); ++i)
        q.bindValue(i, positional[i]);
    run(q);
    return q.numRowsAffected();
}

QStringList Connection::tableColumns(const QString& table)
{
    // The cache key is lower-cased, so 'ABC' and 'abc' share one entry; openDatabase clears the
    // cache.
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
    // The driver returns an empty record for an unknown table, so that case throws instead of
    // caching an empty list.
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
    // An empty key list is cached too, so a table without a primary key is looked up only once per
    // session.
    m_keys.insert(k, cols);
    return cols;
}

// ---------------------------------------------------------------- transactions

void Connection::beginTransaction()
{
    // Only the outermost begin starts a server transaction; an inner one only deepens the count.
    if (m_txDepth == 0) {
        ensureAlive();
        checkOpen();
        QSqlQuery q(db());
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
    // An inner commit only pops a level. Example: begin, begin, commit, commit sends a single
    // COMMIT, on the last call.
    if (m_txDepth > 1) {
        --m_txDepth;
        return;
    }
    // An inner rollback marked the whole transaction, so the outer commit rolls back and reports
    // failure.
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
    // An inner rollback cannot undo part of the work, so it pops a level and leaves the undoing to
    // the outermost call.
    if (m_txDepth > 1) {
        --m_txDepth;
        m_rollbackOnly = true;
        return;
    }
    m_txDepth = 0;
    m_rollbackOnly = false;
    // The writer set is taken out before any refresh, so it is left empty even if a refresh
    // throws.
    const QSet<Dataset*> writers = std::exchange(m_txWriters, {});
    if (!m_lost && connected()) {
        QSqlQuery q(db());
        ++m_statements;
        // A failing ROLLBACK is ignored unless the link is lost, which is flagged for
        // reconnecting.
        if (!q.exec(QStringLiteral("ROLLBACK")) && isConnectionLost(q.lastError()))
            m_lost = m_recovering = true;
    }
    // Datasets that posted inside the transaction show the server's rows again.
    for (Dataset* ds : writers) {
        // A dataset destroyed after it wrote is no longer registered and is skipped.
        if (!m_datasets.contains(ds))
            continue;
        try {
            if (!m_lost && ds->active())
                ds->refresh();
            else
                ds->close();
        } catch (...) {
            // A refresh that fails leaves the dataset closed rather than showing rows the server
            // may not hold.
            ds->close();
        }
    }
}

void Connection::noteWrite(Dataset* ds)
{
    // Writes outside a transaction are not tracked.
    if (m_txDepth > 0)
        m_txWriters.insert(ds);
}

void Connection::registerDataset(Dataset* ds)
{
    // A dataset is listed once, however often it registers.
    if (!m_datasets.contains(ds))
        m_datasets.append(ds);
}

void Connection::unregisterDataset(Dataset* ds)
{
    m_datasets.removeAll(ds);
    // The dataset is also forgotten as a writer, so a later rollback does not touch it.
    m_txWriters.remove(ds);
}
