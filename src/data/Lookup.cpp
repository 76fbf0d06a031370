/*
 * SQL helpers for key checks and single-row reads. Table and column names pass through ident,
 * which accepts only plain identifiers and backquotes them, while values are bound as positional
 * parameters; conn picks the connection and run checks it, prepares, binds and executes.
 * KeyTakenByOther checks a key while leaving out the row being edited, and RefuseIfStoredMeanwhile
 * rechecks a key under locks inside a transaction, throwing the DuplicateKeyError that
 * StoreUnlessDuplicate turns into false.
 */
#include "Lookup.h"
#include "Connection.h"
#include "DataError.h"
#include "U_DM.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A null connection means DM's Baseakademik; a DataError is thrown when DM is null.
Connection* conn(Connection* c)
{
    if (c)
        return c;
    if (!DM)
        throw DataError(QStringLiteral("The data module does not exist."));
    return DM->Baseakademik;
}

QString ident(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(name).hasMatch())
        throw DataError(QStringLiteral("'%1' is not a table or column name.").arg(name));
    return QStringLiteral("`%1`").arg(name);
}

QString orderClause(const QString& orderBy)
{
    if (orderBy.trimmed().isEmpty())
        return QString();
    static const QRegularExpression re(
        QStringLiteral(
            "^\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(asc|desc))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(asc|desc))?)*\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // Only comma-separated column names, each optionally followed by asc or desc, are accepted;
    // the text is then appended as given.
    if (!re.match(orderBy).hasMatch())
        throw DataError(QStringLiteral("'%1' is not an ordering.").arg(orderBy));
    return QStringLiteral(" ORDER BY ") + orderBy;
}

QString whereOf(const KeyValues& key, QVariantList& binds)
{
    QStringList parts;
    for (const auto& kv : key) {
        parts << ident(kv.first) + QStringLiteral(" = ?");
        binds << kv.second;
    }
    // An empty key gives "1=1", matching every row, so KeyExists with no key asks whether the
    // table has any row. Binds are appended in the same order as the "?" marks.
    return parts.isEmpty() ? QStringLiteral("1=1") : parts.join(QStringLiteral(" AND "));
}

void run(Connection* c, QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    c->ensureAlive();
    if (!c->connected())
        throw DataError(QStringLiteral("Not connected to the database server."));
    q.setForwardOnly(true);
    // A failed prepare is handed to the connection's raise with the query's error.
    if (!q.prepare(sql))
        c->raise(q.lastError());
    // Values are bound by position, so binds must follow the order of the "?" marks in sql.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    c->run(q);
}

}   // namespace

bool KeyExists(const QString& table, const KeyValues& key, Connection* connection)
{
    Connection* c = conn(connection);
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(ident(table), whereOf(key, binds));
    QSqlQuery q(c->db());
    run(c, q, sql, binds);
    return q.next();
}

bool KeyExists(const QString& table, const QString& column, const QVariant& value, Connection* connection)
{
    return KeyExists(table, KeyValues{{column, value}}, connection);
}

bool KeyTakenByOther(const QString& table, const KeyValues& key, const KeyValues& self, Connection* connection)
{
    Connection* c = conn(connection);
    QVariantList binds;
    QString where = whereOf(key, binds);
    QStringList not_;
    for (const auto& kv : self) {
        // "<=>" is MySQL's NULL-safe equality, so a NULL in self still identifies the row being
        // edited. Example: key NIM x with self id 7 asks whether a row other than id 7 holds NIM
        // x; an empty self adds nothing.
        not_ << ident(kv.first) + QStringLiteral(" <=> ?");
        binds << kv.second;
    }
    if (!not_.isEmpty())
        where += QStringLiteral(" AND NOT (") + not_.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    QSqlQuery q(c->db());
    run(c, q, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(ident(table), where), binds);
    return q.next();
}

QVariantMap LookupRow(const QString& table, const KeyValues& key, const QString& orderBy, Connection* connection)
{
    Connection* c = conn(connection);
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2%3 LIMIT 1")
                            .arg(ident(table), whereOf(key, binds), orderClause(orderBy));
    QSqlQuery q(c->db());
    run(c, q, sql, binds);
    QVariantMap row;
    if (q.next()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), q.value(i));
    }
    return row;
}

QVariantMap LookupRow(const QString& table, const QString& column, const QVariant& value, const QString& orderBy,
                      Connection* connection)
{
    return LookupRow(table, KeyValues{{column, value}}, orderBy, connection);
}

bool StoreUnlessDuplicate(const std::function<void()>& store)
{
    try {
        // Only DuplicateKeyError becomes false; any other exception from store propagates.
        store();
        return true;
    } catch (const DuplicateKeyError&) {
        return false;
    }
}

void RefuseIfStoredMeanwhile(const QString& table, const KeyValues& key, const QString& nim, Connection* connection)
{
    Connection* c = conn(connection);
    // The locks taken below last until the transaction ends, which is why one is required.
    if (!c->inTransaction())
        throw DataError(QStringLiteral("RefuseIfStoredMeanwhile needs a transaction."));
    if (!nim.isEmpty()) {
        QSqlQuery lock(c->db());
        // Locking the student's row makes another transaction that locks the same NIM wait until
        // this one commits or rolls back.
        run(c, lock, QStringLiteral("SELECT 1 FROM mahasiswa WHERE NIM = ? FOR UPDATE"), {nim});
    }
    // A locking read waits for rows another workstation is writing and sees
    // what it committed, past this transaction's snapshot.
    QVariantList binds;
    const QString where = whereOf(key, binds);
    QSqlQuery q(c->db());
    run(c, q, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1 LOCK IN SHARE MODE").arg(ident(table), where), binds);
    if (q.next())
        throw DuplicateKeyError(QStringLiteral("%1: a record with this key was stored meanwhile").arg(table));
}
