/*
 * Builds the SQL tail of a query from AND pieces and an optional ORDER BY. `add` checks the column
 * and stores a piece holding a literal "%1" slot, and appends the value to `m_values` at the same
 * index. Piece i therefore belongs to value i, and `sql()` later fills each slot with ":prefix" +
 * i. `like` and `orderBy` check their own text before it can reach the SQL.
 */
#include "Condition.h"
#include "DataError.h"

#include <QRegularExpression>

namespace {

void checkColumn(const QString& column)
{
    // Accepts one identifier or a table.column pair such as "m.nim". Spaces, quotes, operators or
    // a second dot make it throw.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!re.match(column).hasMatch())
        throw DataError(QStringLiteral("Invalid column name in condition: %1").arg(column));
}

}   // namespace

Condition& Condition::add(const QString& column, const char* op, const QVariant& value)
{
    checkColumn(column);
    // The third argument inserts the text "%1", which is left as a slot. For eq("nim", x) this
    // stores "AND nim=%1".
    m_pieces << QStringLiteral("AND %1%2%3").arg(column, QLatin1String(op), QStringLiteral("%1"));
    m_values << value;
    return *this;
}

Condition& Condition::eq(const QString& column, const QVariant& value) { return add(column, "=", value); }

Condition& Condition::ne(const QString& column, const QVariant& value) { return add(column, "<>", value); }

Condition& Condition::ge(const QString& column, const QVariant& value) { return add(column, ">=", value); }

Condition& Condition::lt(const QString& column, const QVariant& value) { return add(column, "<", value); }

QString Condition::escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        // Each backslash, "%" and "_" gets a backslash before it. For example, "50%_a" becomes
        // "50\%\_a", so these characters match only themselves.
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

Condition& Condition::like(const QString& column, const QString& prefix, const QString& text, const QString& suffix)
{
    // Prefix and suffix must each be empty or exactly "%"; anything else throws before the column
    // is even checked.
    static const QRegularExpression wild(QStringLiteral("^%?$"));
    if (!wild.match(prefix).hasMatch() || !wild.match(suffix).hasMatch())
        throw DataError(QStringLiteral("Invalid LIKE wildcard in condition"));
    return add(column, " LIKE ", prefix + escapeLike(text) + suffix);
}

Condition& Condition::orderBy(const QString& columns)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*[A-Za-z_][A-Za-z0-9_.]*(\\s+(?i:asc|desc))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_.]*(\\s+(?i:asc|desc))?)*\\s*$"));
    if (!re.match(columns).hasMatch())
        throw DataError(QStringLiteral("Invalid ORDER BY in condition: %1").arg(columns));
    // Stored trimmed. A second call replaces the earlier ordering instead of adding to it.
    m_order = columns.trimmed();
    return *this;
}

QString Condition::sql(const QString& placeholderPrefix) const
{
    QStringList parts;
    for (int i = 0; i < m_pieces.size(); ++i)
        parts << m_pieces[i].arg(QStringLiteral(":%1%2").arg(placeholderPrefix).arg(i));
    if (!m_order.isEmpty())
        parts << QStringLiteral("ORDER BY ") + m_order;
    return parts.join(' ');
}
