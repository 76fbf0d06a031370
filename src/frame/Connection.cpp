#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"

#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>

Connection::Connection(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    setObjectName(name);
    if (!QSqlDatabase::contains(m_name))
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
}

Connection::~Connection()
{
    for (Dataset* ds : m_datasets)
        ds->detachConnection();
    {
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

void Connection::open()
{
    close();
    QSqlDatabase d = db();
    if (!d.isValid())
        throw DataError(QStringLiteral("The MySQL driver is not available."));
    d.setHostName(server);
    d.setUserName(userName);
    d.setPassword(password);
    d.setDatabaseName(database);
    d.setPort(port > 0 ? port : -1);
    d.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;CLIENT_FOUND_ROWS=1").arg(connectTimeout));
    m_columns.clear();
    m_keys.clear();
    if (!d.open()) {
        const QString msg = d.lastError().text();
        throw DataError(msg.trimmed().isEmpty() ? QStringLiteral("Cannot connect to the database server.") : msg);
    }
}

void Connection::close()
{
    for (Dataset* ds : m_datasets)
        ds->close();
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
}

void Connection::checkOpen() const
{
    if (!connected())
        throw DataError(QStringLiteral("Not connected to the database server."));
}

int Connection::exec(const QString& sql, const QVariantMap& params)
{
    checkOpen();
    QSqlQuery q(db());
    if (params.isEmpty()) {
        if (!q.exec(sql))
            throw DataError(q.lastError().text());
    } else {
        if (!q.prepare(sql))
            throw DataError(q.lastError().text());
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(it.key().startsWith(':') ? it.key() : ':' + it.key(), it.value());
        if (!q.exec())
            throw DataError(q.lastError().text());
    }
    return q.numRowsAffected();
}

int Connection::exec(const QString& sql, const QVariantList& positional)
{
    checkOpen();
    QSqlQuery q(db());
    if (!q.prepare(sql))
        throw DataError(q.lastError().text());
    for (int i = 0; i < positional.size(); ++i)
        q.bindValue(i, positional[i]);
    if (!q.exec())
        throw DataError(q.lastError().text());
    return q.numRowsAffected();
}

QStringList Connection::tableColumns(const QString& table)
{
    const QString k = table.toLower();
    auto it = m_columns.find(k);
    if (it != m_columns.end())
        return *it;
    checkOpen();
    const QSqlRecord rec = db().record(table);
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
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
    checkOpen();
    const QSqlIndex idx = db().primaryIndex(table);
    QStringList cols;
    for (int i = 0; i < idx.count(); ++i)
        cols << idx.fieldName(i);
    m_keys.insert(k, cols);
    return cols;
}

void Connection::registerDataset(Dataset* ds)
{
    if (!m_datasets.contains(ds))
        m_datasets.append(ds);
}

void Connection::unregisterDataset(Dataset* ds)
{
    m_datasets.removeAll(ds);
}
