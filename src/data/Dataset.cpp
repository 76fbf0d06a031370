/*
 * Dataset holds the rows of one SQL statement read through a Connection, a cursor over them, and a
 * one-row edit buffer written back to one declared table. execute runs the statement, with LIMIT
 * pageSize + 1 when it allows that, to learn the columns and the first page. readOn continues
 * later, by keyset when the statement ends in an ORDER BY of plain columns found among the fields,
 * else by offset with an overlap, and matches rows that come again against the rows held. append
 * and edit fill m_buffer; post writes an INSERT or an UPDATE matched on every original column
 * value, and remove issues a DELETE matched the same way. A write matching no row goes to
 * staleRow, which reloads and throws StaleRowError. StreamRow reads rows without keeping them, and
 * RowEdit cancels an edit its scope left unposted.
 */
#include "Dataset.h"
#include "SchemaUpgrade.h"
#include "Connection.h"
#include "DataError.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

// Rows per page; execute asks for one row more so it can tell whether more rows exist.
int Dataset::pageSize = 200;

namespace {

const QRegularExpression& placeholderRe()
{
    static const QRegularExpression re(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    return re;
}

// Positions of text outside quoted literals, so that ":name" inside a string
// literal or a time value is not taken for a parameter.
QString unquoted(const QString& text)
{
    // Blanks every quoted span, its quotes and escapes included, with spaces of the same length,
    // so positions still match the original text. In "a = 'x:y' and b = :b", only :b stays
    // visible.
    QString out = text;
    QChar quote;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (!quote.isNull()) {
            // Inside ' or " quotes a backslash escapes the next character, so \' does not close
            // the literal; inside backticks it does not.
            if (c == '\\' && quote != '`') {
                out[i] = ' ';
                if (i + 1 < out.size())
                    out[++i] = ' ';
                continue;
            }
            // A doubled quote, as in 'it''s', closes and at once reopens the literal, so the whole
            // span is still blanked.
            if (c == quote)
                quote = QChar();
            out[i] = ' ';
        } else if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            out[i] = ' ';
        }
    }
    return out;
}

QStringList placeholders(const QString& text)
{
    // Names come in order of appearance, duplicates kept; bindAndRun binds each one it finds.
    QStringList names;
    const QString bare = unquoted(text);
    auto it = placeholderRe().globalMatch(bare);
    while (it.hasNext()) {
        const auto m = it.next();
        // "a::b" or a time like 10:30 is no parameter
        if (m.capturedStart() > 0
            && (bare[m.capturedStart() - 1] == ':' || bare[m.capturedStart() - 1].isLetterOrNumber()))
            continue;
        names << m.captured(1);
    }
    return names;
}

// A null equals only a null, and a date on either side compares as dates. Everything else compares
// as case-insensitive text. locate and staleRow use this.
bool equalIgnoringCase(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.metaType().id() == QMetaType::QDate || b.metaType().id() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

bool isAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString withoutAccents(QStringView s)
{
    // Decomposition splits an accented letter into its base letter and a combining mark; dropping
    // the marks and case folding turns "Élan" into "elan".
    const QString d = s.toString().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

// Two texts the server's case-insensitive collation takes for the same, or
// coarser: letter case, accents and trailing blanks ignored.
bool looseTextEqual(QStringView a, QStringView b)
{
    // Trailing blanks are ignored, so "abc  " equals "ABC".
    while (a.endsWith(QLatin1Char(' ')))
        a.chop(1);
    while (b.endsWith(QLatin1Char(' ')))
        b.chop(1);
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    // Two ASCII texts with no accents to remove cannot become equal beyond case, so normalisation
    // is skipped for them.
    if (isAscii(a) && isAscii(b))
        return false;
    return withoutAccents(a) == withoutAccents(b);
}

// Two values the server would take for the same (see looseTextEqual).
bool looseEqual(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.metaType() == b.metaType() && a == b)
        return true;
    const int ta = a.metaType().id(), tb = b.metaType().id();
    // A date on either side compares both values as dates; a datetime on either side compares as
    // datetimes; only then as loose text.
    if (ta == QMetaType::QDate || tb == QMetaType::QDate)
        return a.toDate() == b.toDate();
    if (ta == QMetaType::QDateTime || tb == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return looseTextEqual(a.toString(), b.toString());
}

// One column of a statement's closing ORDER BY.
struct OrderItem {
    QString table;   // qualifier, empty when none
    QString column;
    bool descending;
};

// The closing ORDER BY of a statement when it lists plain columns only
// ("order by s.NIM", "ORDER BY Nm_matakuliah, Kd_matakuliah DESC"); empty
// when the statement has none, or orders on anything else.
QVector<OrderItem> trailingOrder(const QString& text)
{
    // Only an ORDER BY at parenthesis depth 0 counts; the last such one wins, so an ORDER BY
    // inside a sub-query is passed over.
    static const QRegularExpression orderRe(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The text after ORDER BY must be a comma list of optionally qualified names, each with an
    // optional ASC or DESC, and an optional closing semicolon.
    static const QRegularExpression listRe(
        QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?(\\s+(asc|desc))?"
                       "(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?(\\s+(asc|desc))?)*\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression itemRe(
        QStringLiteral("^\\s*(?:([A-Za-z_][A-Za-z0-9_]*)\\.)?([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(asc|desc))?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString bare = unquoted(text);
    int at = -1;
    auto it = orderRe.globalMatch(bare);
    while (it.hasNext()) {
        const auto m = it.next();
        int depth = 0;
        for (int i = 0; i < m.capturedStart(); ++i)
            depth += bare[i] == QLatin1Char('(') ? 1 : bare[i] == QLatin1Char(')') ? -1 : 0;
        if (depth == 0)
            at = m.capturedEnd();
    }
    if (at < 0)
        return {};
    const QString tail = text.mid(at);
    // Quoted text after ORDER BY is blanked in `bare`, so a mismatch here means the order list
    // holds a literal; such an order is refused.
    if (tail != bare.mid(at) || !listRe.match(tail).hasMatch())
        return {};
    QVector<OrderItem> items;
    // "order by s.NIM, Nm desc" gives {s, NIM, ascending} and {"", Nm, descending}.
    for (const QString& part : tail.split(QLatin1Char(','))) {
        const auto m = itemRe.match(part);
        if (!m.hasMatch())
            return {};
        items.append(
            {m.captured(1), m.captured(2), m.captured(3).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0});
    }
    return items;
}

// Rows read again before a page by position: a few rows the server may have
// gained or lost ahead of the position (another workstation's inserts and
// deletes) are recognised rather than skipped or shown twice.
constexpr int PositionOverlap = 16;

}   // namespace

namespace {

// A value as a number: NULL and blank text are 0; other text that `parse`
// refuses is the conversion error, naming `what` it should have been.
template <class T, class Parse> T NumberOf(const QVariant& v, Parse parse, const char* what)
{
    // Null and blank text give 0. Other text is trimmed and parsed: " 12 " gives 12, while "12a"
    // throws DataError naming the kind of value expected.
    if (v.isNull())
        return 0;
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool ok;
    const T n = parse(s, &ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid %2").arg(s, QLatin1String(what)));
    return n;
}

}   // namespace

double FloatOf(const QVariant& v)
{
    return NumberOf<double>(
        v, [](const QString& s, bool* ok) { return s.toDouble(ok); }, "floating point value");
}

qint64 IntegerOf(const QVariant& v)
{
    return NumberOf<qint64>(
        v, [](const QString& s, bool* ok) { return s.toLongLong(ok); }, "integer value");
}

QDate DateOf(const QVariant& v)
{
    // Date and datetime values convert directly. Text is tried as yyyy-MM-dd, then dd/MM/yyyy;
    // anything else throws. Null or blank text gives an invalid QDate.
    if (v.isNull())
        return QDate();
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return QDate();
    QDate d = QDate::fromString(s, Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw DataError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

// Dates are shown as dd/MM/yyyy, a form DateOf also accepts, so a displayed date parses back.
QString DisplayText(const QVariant& v)
{
    if (v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return v.toString();
    }
}

// ------------------------------------------------------------------ Dataset

Dataset::Dataset(const QString& name, Connection* connection, QObject* parent)
    : QObject(parent), m_name(name), m_connection(connection)
{
    // The connection is told of the dataset here and, in the destructor, told again when it ends.
    setObjectName(name);
    if (m_connection)
        m_connection->registerDataset(this);
}

Dataset::~Dataset()
{
    if (m_connection)
        m_connection->unregisterDataset(this);
}

// Afterwards every operation that needs the server throws "Not connected".
void Dataset::detachConnection()
{
    close();
    m_connection = nullptr;
}

void Dataset::setSql(const QStringList& lines)
{
    // A new statement forgets the update table, alias and keys; parameters are kept.
    close();
    m_lines = lines;
    m_updateTable.clear();
    m_updateAlias.clear();
    m_updateKeys.clear();
    m_baseResolved = false;
}

void Dataset::clearSql() { setSql({}); }

// Adding a line closes the dataset but keeps the update table and its keys.
void Dataset::addSql(const QString& line)
{
    close();
    m_lines << line;
}

void Dataset::setUpdateTable(const QString& table, const QStringList& keyColumns, const QString& alias)
{
    m_updateTable = table;
    m_updateKeys = keyColumns;
    // The alias defaults to the table name, so matching field origins works with either name.
    m_updateAlias = alias.isEmpty() ? table : alias;
    m_baseResolved = false;
}

void Dataset::setParam(const QString& name, const QVariant& value)
{
    // The leading colon is optional: ":nim" and "nim" name the same parameter.
    m_params.insert(name.startsWith(':') ? name.mid(1) : name, value);
}

QVariant Dataset::param(const QString& name) const { return m_params.value(name.startsWith(':') ? name.mid(1) : name); }

void Dataset::clearParams() { m_params.clear(); }

// Every earlier parameter is dropped; the condition's values are bound as c0, c1, … in their
// order.
void Dataset::setQuery(const QStringList& lines, const Condition& condition)
{
    QStringList all = lines;
    all << condition.sql(QStringLiteral("c"));
    setSql(all);
    clearParams();
    for (int i = 0; i < condition.values().size(); ++i)
        setParam(QStringLiteral("c%1").arg(i), condition.values()[i]);
}

// A closed dataset throws, unless the connection is recovering and a statement is set. In that
// case it reconnects and reopens without running; the next access runs it.
void Dataset::ensureActive()
{
    if (m_active)
        return;
    // Closed because the server went away while a window was open: the next
    // action reconnects and reopens, as the window's activation would have.
    if (m_connection && m_connection->recovering() && !m_lines.isEmpty()) {
        m_connection->ensureAlive();
        openDeferred();
        return;
    }
    throw DataError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_name));
}

// If running fails, the dataset is closed again before the error goes on.
void Dataset::open()
{
    if (m_active)
        return;
    openDeferred();
    try {
        ensureExecuted();
    } catch (...) {
        close();
        throw;
    }
}

// Becomes active with no rows and no columns; the statement runs on the first ensureExecuted.
void Dataset::openDeferred()
{
    if (m_active)
        return;
    if (m_connection)
        m_connection->ensureAlive();
    if (!m_connection || !m_connection->connected())
        throw DataError(QStringLiteral("%1: Not connected to the database server.").arg(m_name));
    m_fields.clear();
    startEmpty(true);
}

void Dataset::close()
{
    if (!m_active)
        return;
    // Closing drops any pending edit or insert without writing it.
    m_buffer.clear();
    startEmpty(false);
}

// Shared by open and close: the cursor goes to -1, eof and bof are set, and views are told to
// reset.
void Dataset::startEmpty(bool active)
{
    m_active = active;
    m_executed = false;
    m_complete = false;
    m_state = active ? Browse : Inactive;
    m_rows.clear();
    m_flags.clear();
    m_cur = -1;
    m_eof = m_bof = true;
    emit reset();
}

// A pending edit is cancelled, then the statement runs again from its first page; on failure the
// dataset is left closed.
void Dataset::refresh()
{
    ensureActive();
    if (m_state != Browse)
        cancel();
    m_executed = false;
    try {
        ensureExecuted();
    } catch (...) {
        close();
        throw;
    }
}

void Dataset::ensureExecuted()
{
    if (!m_executed) {
        ensureActive();
        execute();
    }
}

// A statement with no placeholders runs as plain text. Otherwise each name is looked up first in
// `extra`, then in the dataset's parameters, so paging binds cannot be shadowed. A name in neither
// throws.
void Dataset::bindAndRun(QSqlQuery& q, const QString& text, const QVariantMap& extra)
{
    m_connection->ensureAlive();
    // Forward-only: rows are read once, in order.
    q.setForwardOnly(true);
    const QStringList names = placeholders(text);
    if (names.isEmpty()) {
        m_connection->run(q, text);
        return;
    }
    if (!q.prepare(text))
        m_connection->raise(q.lastError());
    for (const QString& n : names) {
        auto it = extra.constFind(n);
        if (it == extra.constEnd()) {
            it = m_params.constFind(n);
            if (it == m_params.constEnd())
                throw DataError(QStringLiteral("%1: Parameter '%2' not found").arg(m_name, n));
        }
        q.bindValue(':' + n, *it);
    }
    m_connection->run(q);
}

// A LIMIT can be appended only to a statement that begins with SELECT, optionally after "(".
// Outside quotes it must also hold no LIMIT, FOR UPDATE, LOCK IN, INTO or PROCEDURE.
bool Dataset::pageable() const
{
    static const QRegularExpression selectRe(QStringLiteral("^\\s*\\(?\\s*select\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limitRe(
        QStringLiteral("\\blimit\\b|\\bfor\\s+update\\b|\\block\\s+in\\b|\\binto\\b|\\bprocedure\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = sqlText();
    return selectRe.match(text).hasMatch() && !limitRe.match(unquoted(text)).hasMatch();
}

// The statement as a named sub-query whose columns carry the dataset's
// unique field names (a column shown twice would otherwise be refused).
QString Dataset::wrapped(const QString& outerSelect, const QString& outerWhere) const
{
    // Field names are quoted with backticks, inner backticks doubled. Columns NIM, Nama, NIM
    // become NIM, Nama, NIM_1, so the WITH column list holds no duplicate.
    QStringList cols;
    for (const Field& f : m_fields)
        cols << QStringLiteral("`%1`").arg(QString(f.name).replace('`', QStringLiteral("``")));
    return QStringLiteral("WITH akd_q(%1) AS (\n%2\n) SELECT %3 FROM akd_q%4")
        .arg(cols.join(','), sqlText(), outerSelect,
             outerWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + outerWhere);
}

void Dataset::execute()
{
    if (!m_connection)
        throw DataError(QStringLiteral("%1: Not connected to the database server.").arg(m_name));
    m_connection->ensureAlive();
    if (!m_connection->connected())
        throw DataError(QStringLiteral("%1: Not connected to the database server.").arg(m_name));
    m_pageable = pageable();
    QString text = sqlText();
    // With pageSize 200 it asks for 201; getting 201 back means more rows exist, and 200 are kept.
    if (m_pageable)
        text += QStringLiteral("\nLIMIT %1").arg(pageSize + 1);

    QSqlQuery q(m_connection->db());
    bindAndRun(q, text);
    if (!q.isSelect())
        throw DataError(QStringLiteral("%1: The statement returns no rows").arg(m_name));

    const QSqlRecord rec = q.record();
    QVector<Field> fields;
    QHash<QString, int> seen;
    // Duplicates are counted case-insensitively: a second "nim" becomes "nim_1" and a third
    // "nim_2".
    for (int i = 0; i < rec.count(); ++i) {
        const QString base = rec.fieldName(i);
        const QString key = base.toLower();
        QString name = base;
        const int n = seen.value(key, 0);
        if (n > 0)
            name = QStringLiteral("%1_%2").arg(base).arg(n);
        seen.insert(key, n + 1);
        // Each field stores its unique name, the column name, and the table or alias the server
        // reports. Its base column stays empty until resolveBaseTable fills it.
        fields.append({name, base, rec.field(i).tableName(), QString()});
    }
    QVector<QVector<QVariant>> rows;
    const int cols = rec.count();
    while (q.next()) {
        QVector<QVariant> r(cols);
        for (int c = 0; c < cols; ++c)
            r[c] = q.value(c);
        rows.append(std::move(r));
    }
    m_rowsRead += rows.size();
    bool complete = true;
    if (m_pageable && rows.size() > pageSize) {
        rows.resize(pageSize);
        complete = false;
    }

    m_fields = fields;
    m_baseResolved = false;
    m_executed = true;
    m_complete = complete;
    m_rows = std::move(rows);
    m_flags = QVector<quint8>(m_rows.size(), 0);
    // m_serverRead is the position reached in the server's result, and m_lastRead the last row
    // read; readOn continues from these, not from the rows held.
    m_serverRead = m_rows.size();
    m_lastRead = m_rows.isEmpty() ? QVector<QVariant>() : m_rows.last();
    m_pagingResolved = false;
    m_state = Browse;
    m_buffer.clear();
    if (m_rows.isEmpty()) {
        m_cur = -1;
        m_eof = m_bof = true;
    } else {
        // The cursor starts on the first row with bof set.
        m_cur = 0;
        m_eof = false;
        m_bof = true;
    }
    emit reset();
    emit currentRowChanged(m_cur);
}

// The order of the listing and the key of the table it writes, once the
// statement has run (its columns are known then).
void Dataset::resolvePaging()
{
    // Done once per execution. Each ORDER BY item must match a field by column name, and also by
    // origin when qualified. An unqualified name matching several fields falls back to positional
    // reading.
    if (m_pagingResolved)
        return;
    m_pagingResolved = true;
    m_sortKeys.clear();
    m_identity.clear();
    for (const OrderItem& item : trailingOrder(sqlText())) {
        int found = -1;
        int matches = 0;
        for (int i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].column.compare(item.column, Qt::CaseInsensitive) != 0)
                continue;
            if (!item.table.isEmpty() && m_fields[i].origin.compare(item.table, Qt::CaseInsensitive) != 0)
                continue;
            if (found < 0)
                found = i;
            ++matches;
        }
        if (found < 0 || (item.table.isEmpty() && matches > 1)) {
            m_sortKeys.clear();   // a column the rows do not carry (or not clearly): by position
            break;
        }
        m_sortKeys.append({found, item.descending});
    }
    if (m_updateTable.isEmpty())
        return;
    QStringList key;
    // A DataError here leaves no identity, so sameRow compares whole rows; a lost connection still
    // propagates.
    try {
        key = m_connection->primaryKey(m_updateTable);
    } catch (const ConnectionLostError&) {
        throw;
    } catch (const DataError&) {
        return;
    }
    for (const QString& k : key) {
        int found = -1;
        for (int i = 0; i < m_fields.size() && found < 0; ++i)
            if (m_fields[i].column.compare(k, Qt::CaseInsensitive) == 0
                && (m_fields[i].origin.compare(m_updateAlias, Qt::CaseInsensitive) == 0
                    || m_fields[i].origin.compare(m_updateTable, Qt::CaseInsensitive) == 0))
                found = i;
        if (found < 0) {
            m_identity.clear();
            return;
        }
        m_identity.append(found);
    }
}

// The statement that reads on. By the listing's order: the rows that sort
// at or after the last row read (NULLs first when ascending, last when
// descending, as the server sorts them). Otherwise by position: from a few
// rows before the position reached.
QString Dataset::continuation(const ReadPosition& at, qint64 limit, QVariantMap& binds, int& offset) const
{
    // Limit 0 means unlimited. OFFSET needs a LIMIT, so the largest unsigned 64-bit value stands
    // in.
    const QString limitText = limit > 0 ? QString::number(limit) : QStringLiteral("18446744073709551615");
    if (m_sortKeys.isEmpty()) {
        // With 200 rows read it continues at OFFSET 184, so 16 rows come again and are matched
        // against rows held.
        offset = qMax(0, at.serverRead - PositionOverlap);
        return sqlText() + QStringLiteral("\nLIMIT %1 OFFSET %2").arg(limitText).arg(offset);
    }
    offset = 0;
    QString atOrAfter;
    QStringList order;
    // Built from the last key inward. For keys a, b ascending it gives (`a` > :akd_k0a OR (`a` =
    // :akd_k0e AND (`b` > :akd_k1a OR `b` = :akd_k1e))). A null value ascending makes every
    // non-null value "after"; descending, nothing is after it.
    for (int i = m_sortKeys.size() - 1; i >= 0; --i) {
        const SortKey& k = m_sortKeys[i];
        const QString col = SchemaUpgrade::quoted(m_fields[k.field].name);
        const QVariant& v = at.lastRead[k.field];
        auto bound = [&](const char* role) {
            const QString name = QStringLiteral("akd_k%1%2").arg(i).arg(QLatin1String(role));
            binds.insert(name, v);
            return QLatin1Char(':') + name;
        };
        const QString equal = v.isNull() ? col + QStringLiteral(" IS NULL") : col + QStringLiteral(" = ") + bound("e");
        QString after;
        if (!k.descending)
            after = v.isNull() ? col + QStringLiteral(" IS NOT NULL") : col + QStringLiteral(" > ") + bound("a");
        else if (!v.isNull())
            after = QStringLiteral("(%1 < %2 OR %1 IS NULL)").arg(col, bound("a"));
        if (i == m_sortKeys.size() - 1)
            atOrAfter = after.isEmpty() ? equal : QStringLiteral("(%1 OR %2)").arg(after, equal);
        else
            atOrAfter = after.isEmpty() ? QStringLiteral("(%1 AND %2)").arg(equal, atOrAfter)
                                        : QStringLiteral("(%1 OR (%2 AND %3))").arg(after, equal, atOrAfter);
        order.prepend(col + (k.descending ? QStringLiteral(" DESC") : QString()));
    }
    // Rows equal to the last one read come again by design; mayComeAgain and sameRow recognise
    // them.
    return wrapped(QStringLiteral("*"), atOrAfter) + QStringLiteral("\nORDER BY ") + order.join(QStringLiteral(", "))
        + (limit > 0 ? QStringLiteral("\nLIMIT ") + limitText : QString());
}

// The rows held that the next statement may return again: every row
// appended or changed here (`written`: its server copy sorts where the server
// puts it), and (`read`) by order the rows read that sort equal to the last
// row read, by position the last rows read.
void Dataset::mayComeAgain(const ReadPosition& at, QVector<int>& written, QVector<int>& read) const
{
    // Every row with a flag (appended or changed here) is a candidate, wherever it sits.
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_flags[i])
            written << i;
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_flags[i])
            continue;
        if (m_sortKeys.isEmpty()) {
            // By position, at most 32 unflagged rows from the end are candidates: twice the
            // overlap, to allow for inserts and deletes elsewhere.
            if (read.size() >= qsizetype{2} * PositionOverlap)
                break;
        } else if (!sortsEqual(m_rows[i], at.lastRead)) {
            break;   // rows read sort in order: none further back is equal
        }
        read << i;
    }
}

// looseEqual is used, so "Ana" and "ana " sort equal, as under the server's case-insensitive
// collation.
bool Dataset::sortsEqual(const QVector<QVariant>& a, const QVector<QVariant>& b) const
{
    for (const SortKey& k : m_sortKeys)
        if (!looseEqual(a[k.field], b[k.field]))
            return false;
    return true;
}

// Whether a row read is the row held: the same primary key, else the same
// values (a row appended or changed here: the values it wrote).
bool Dataset::sameRow(int held, const QVector<QVariant>& fetched) const
{
    // The primary key is used only when every key value held is non-null. Otherwise all columns
    // are compared. For a row written here, computed columns and nulls held are skipped, since the
    // server may have filled them. If nothing was compared, the rows do not count as the same.
    const QVector<QVariant>& h = m_rows[held];
    bool keyed = !m_identity.isEmpty();
    for (int k : m_identity)
        keyed = keyed && !h[k].isNull();
    if (keyed) {
        for (int k : m_identity)
            if (!looseEqual(h[k], fetched[k]))
                return false;
        return true;
    }
    const bool written = m_flags[held] != 0;
    bool compared = false;
    for (int c = 0; c < m_fields.size(); ++c) {
        if (written && (m_fields[c].baseColumn.isEmpty() || h[c].isNull()))
            continue;
        if (!looseEqual(h[c], fetched[c]))
            return false;
        compared = true;
    }
    return compared;
}

// Reads on from where the server's result stood when the last row was read,
// never from the number of rows held: rows appended, changed or deleted here
// since, and rows another workstation inserted or deleted meanwhile, would
// shift that. A listing ordered on plain columns continues by its order
// (keyset); any other continues by position, a few rows early. The rows that
// come again are recognised against the rows held and left out, so that every
// row shows once.
void Dataset::fetchMore(const std::function<bool(const QVector<QVariant>&)>& until, int want)
{
    readOn(until, want, nullptr);
}

// With `hand`, every row the dataset does not hold yet goes to `hand` instead
// of being kept (false stops), and the dataset stays where it was: the rows a
// grid scrolled to its end would show, without reading them into memory.
void Dataset::readOn(const std::function<bool(const QVector<QVariant>&)>& until, int want,
                     const std::function<bool(const QVector<QVariant>&)>& hand)
{
    ensureExecuted();
    if (m_complete)
        return;
    resolvePaging();
    const int before = m_rows.size();
    const int cols = m_fields.size();
    ReadPosition at{m_lastRead, m_serverRead};
    bool complete = false;
    int taken = 0;
    bool stopped = false;
    while (!complete && !stopped) {
        QVector<int> written, read;
        mayComeAgain(at, written, read);
        QVector<int> again = written + read;
        QVector<bool> seen(again.size(), false);
        // The limit is the remaining wanted rows, plus the candidates that may come again, plus
        // one to show more exist. With want 200, taken 0 and 5 candidates it is 206; want 0 means
        // no limit.
        const qint64 limit = want > 0 ? qint64(want - taken) + again.size() + 1 : 0;
        const QVector<QVariant> from = at.lastRead;
        const int behind = at.serverRead;
        QVariantMap binds;
        int offset = 0;
        const QString text = continuation(at, limit, binds, offset);
        QSqlQuery q(m_connection->db());
        try {
            bindAndRun(q, text, binds);
        } catch (const ConnectionLostError&) {
            throw;
        } catch (const DataError&) {
            // The server refused the keyset statement, so the loop retries by position.
            if (m_sortKeys.isEmpty())
                throw;
            m_sortKeys.clear();   // the server cannot take it as a sub-query: by position
            continue;
        }
        qint64 returned = 0;
        while (q.next()) {
            QVector<QVariant> r(cols);
            for (int c = 0; c < cols; ++c)
                r[c] = q.value(c);
            ++returned;
            ++m_rowsRead;
            at.lastRead = r;
            // The rows read before come first: by order those equal to the
            // last one read, by position those up to the position reached
            // (give or take the rows others inserted or deleted meanwhile).
            if (again.size() > written.size()
                && (m_sortKeys.isEmpty() ? offset + returned > behind + PositionOverlap : !sortsEqual(r, from))) {
                again.resize(written.size());
            }
            bool held = false;
            // Each candidate can absorb one fetched row at most, so two equal server rows are not
            // both dropped.
            for (int i = 0; i < again.size() && !held; ++i)
                if (!seen[i] && sameRow(again[i], r))
                    held = seen[i] = true;
            // By position, serverRead follows the offset plus every row returned, repeats
            // included; by order it counts only new rows.
            if (m_sortKeys.isEmpty())
                at.serverRead = offset + int(returned);
            if (held)
                continue;
            if (!m_sortKeys.isEmpty())
                ++at.serverRead;
            ++taken;
            // Rows handed over are not kept, and the dataset's position is not updated afterwards.
            if (hand) {
                if (!hand(r)) {
                    stopped = true;
                    break;
                }
                continue;
            }
            m_rows.append(std::move(r));
            m_flags.append(0);
            if ((until && until(m_rows.last())) || (want > 0 && taken >= want)) {
                stopped = true;
                break;
            }
        }
        // The result ran out before the limit: the server has no more rows.
        const bool exhausted = !(stopped && q.next());
        complete = exhausted && (limit == 0 || returned < limit);
    }
    if (hand)
        return;
    m_lastRead = at.lastRead;
    m_serverRead = at.serverRead;
    m_complete = complete;
    // -1 tells views that rows were added at the end.
    if (m_rows.size() > before)
        emit rowInserted(-1);
}

void Dataset::fetchAll() { fetchMore(nullptr, 0); }

void Dataset::fetchNextPage() { fetchMore(nullptr, pageSize); }

// Runs the full statement again, apart from the rows held and the cursor. Names follow execute's
// nim_1 rule, lower-cased. The StreamRow refers to locals and is valid only during each call.
void Dataset::stream(const std::function<bool(const StreamRow&)>& row)
{
    ensureActive();
    if (m_state != Browse)
        throw DataError(QStringLiteral("%1: Post or cancel the row being edited before reading on").arg(m_name));
    QSqlQuery q(m_connection->db());
    bindAndRun(q, sqlText());
    const QSqlRecord rec = q.record();
    QHash<QString, int> index;
    QHash<QString, int> seen;
    for (int i = 0; i < rec.count(); ++i) {
        const QString base = rec.fieldName(i);
        const int n = seen.value(base.toLower(), 0);
        seen.insert(base.toLower(), n + 1);
        index.insert((n > 0 ? QStringLiteral("%1_%2").arg(base).arg(n) : base).toLower(), i);
    }
    StreamRow r;
    r.m_query = &q;
    r.m_index = &index;
    r.m_dataset = m_name;
    while (q.next()) {
        if (!row(r))
            break;
    }
}

// Hands over only the rows beyond those held, through readOn; the dataset's rows and position stay
// as they were.
void Dataset::streamUnread(const std::function<bool(const StreamRow&)>& row)
{
    ensureActive();
    if (m_state != Browse)
        throw DataError(QStringLiteral("%1: Post or cancel the row being edited before reading on").arg(m_name));
    ensureExecuted();
    QHash<QString, int> index;
    for (int i = 0; i < m_fields.size(); ++i)
        index.insert(m_fields[i].name.toLower(), i);
    StreamRow r;
    r.m_index = &index;
    r.m_dataset = m_name;
    readOn(nullptr, 0, [&](const QVector<QVariant>& values) {
        r.m_values = &values;
        return row(r);
    });
}

// Only placeholders that appear in the text are bound; a missing one throws before anything runs.
int Dataset::execSql()
{
    if (!m_connection)
        throw DataError(QStringLiteral("%1: Not connected to the database server.").arg(m_name));
    close();
    const QString text = sqlText();
    QVariantMap used;
    for (const QString& n : placeholders(text)) {
        if (!m_params.contains(n))
            throw DataError(QStringLiteral("%1: Parameter '%2' not found").arg(m_name, n));
        used.insert(n, m_params.value(n));
    }
    return m_connection->exec(text, used);
}

// ---- cursor

void Dataset::setCurrent(int row)
{
    // The signal is sent only when the row actually changes.
    if (row != m_cur) {
        m_cur = row;
        emit currentRowChanged(m_cur);
    }
}

void Dataset::checkBrowse()
{
    // A pending row is never posted by a cursor move: the code that began it
    // posts or cancels it (RowEdit).
    if (m_state == Edit || m_state == Insert)
        throw DataError(QStringLiteral("%1: A row is being edited; post or cancel it before moving").arg(m_name));
}

bool Dataset::eof()
{
    ensureActive();
    ensureExecuted();
    return m_eof;
}

bool Dataset::bof()
{
    ensureActive();
    ensureExecuted();
    return m_bof;
}

bool Dataset::isEmpty()
{
    ensureActive();
    ensureExecuted();
    // A dataset with no rows is not empty while a row is being inserted.
    return m_rows.isEmpty() && m_state != Insert;
}

void Dataset::first()
{
    ensureActive();
    checkBrowse();
    ensureExecuted();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
}

void Dataset::next()
{
    ensureActive();
    checkBrowse();
    ensureExecuted();
    // Reaching the end of the rows held reads one more page. eof is set only when no row follows
    // even then, and the cursor stays on the last row.
    if (m_cur + 1 >= m_rows.size() && !m_complete)
        fetchNextPage();   // the next page, not the rest of the table
    if (m_cur + 1 < m_rows.size()) {
        setCurrent(m_cur + 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    ensureActive();
    checkBrowse();
    ensureExecuted();
    if (m_cur > 0) {
        setCurrent(m_cur - 1);
        m_eof = false;
        m_bof = false;
    } else {
        m_bof = true;
    }
}

void Dataset::last()
{
    ensureActive();
    checkBrowse();
    // Reads every remaining row so the cursor can sit on the true last row.
    fetchAll();
    m_eof = true;
    m_bof = m_rows.isEmpty();
    setCurrent(m_rows.size() - 1);
}

int Dataset::recNo()
{
    ensureActive();
    ensureExecuted();
    return m_cur;
}

void Dataset::setRecNo(int row)
{
    ensureActive();
    checkBrowse();
    ensureExecuted();
    // Reads just enough rows to reach `row`; a row still out of range is ignored without error.
    if (row >= m_rows.size() && !m_complete)
        fetchMore(nullptr, row + 1 - m_rows.size());
    if (row < 0 || row >= m_rows.size())
        return;
    m_eof = false;
    m_bof = row == 0;
    setCurrent(row);
}

// A complete dataset counts the rows held. Otherwise the server counts the wrapped statement, and
// if it refuses, every row is read and counted.
int Dataset::recordCount()
{
    ensureActive();
    ensureExecuted();
    if (m_complete)
        return m_rows.size();
    try {
        QSqlQuery q(m_connection->db());
        bindAndRun(q, wrapped(QStringLiteral("COUNT(*)"), QString()));
        ++m_rowsRead;
        if (q.next())
            return q.value(0).toInt();
    } catch (const ConnectionLostError&) {
        throw;
    } catch (const DataError&) {
        // A statement the server cannot take as a sub-query: count by reading.
    }
    fetchAll();
    return m_rows.size();
}

bool Dataset::locate(const QString& field, const QVariant& value)
{
    ensureActive();
    checkBrowse();
    ensureExecuted();
    const int idx = fieldIndex(field);
    // Held rows are scanned with equalIgnoringCase.
    auto scan = [&](int from) {
        for (int i = from; i < m_rows.size(); ++i)
            if (equalIgnoringCase(m_rows[i][idx], value))
                return i;
        return -1;
    };
    int found = scan(0);
    // Before reading on, the server is asked whether any row matches. The appended " LIMIT 1" ends
    // the outer SELECT, and reading happens only if a row exists.
    if (found < 0 && !m_complete) {
        bool onServer = true;
        try {
            QSqlQuery q(m_connection->db());
            const QString col =
                QStringLiteral("`%1`").arg(QString(m_fields[idx].name).replace('`', QStringLiteral("``")));
            bindAndRun(
                q, wrapped(QStringLiteral("1"), col + QStringLiteral(" = :akd_locate") + QStringLiteral(" LIMIT 1")),
                {{QStringLiteral("akd_locate"), value}});
            onServer = q.next();
            m_rowsRead += onServer ? 1 : 0;
        } catch (const ConnectionLostError&) {
            throw;
        } catch (const DataError&) {
            // If the server cannot answer, rows are read until a match or the end.
            onServer = true;   // cannot ask: read on
        }
        if (onServer) {
            const int from = m_rows.size();
            fetchMore([&](const QVector<QVariant>& r) { return equalIgnoringCase(r[idx], value); }, 0);
            found = scan(from);
        }
    }
    if (found < 0)
        return false;
    m_eof = false;
    m_bof = found == 0;
    setCurrent(found);
    return true;
}

// ---- fields

QStringList Dataset::fieldNames()
{
    ensureActive();
    ensureExecuted();
    QStringList names;
    for (const Field& f : m_fields)
        names << f.name;
    return names;
}

int Dataset::fieldIndex(const QString& field)
{
    ensureActive();
    ensureExecuted();
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    throw DataError(QStringLiteral("%1: Field '%2' not found").arg(m_name, field));
}

int Dataset::indexOfField(const QString& field)
{
    ensureActive();
    ensureExecuted();
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Dataset::hasField(const QString& field)
{
    ensureActive();
    ensureExecuted();
    for (const Field& f : m_fields)
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// During edit or insert the current values come from the buffer, not from the row held.
QVariant Dataset::currentValue(int idx)
{
    if (m_state == Edit || m_state == Insert)
        return m_buffer[idx];
    if (m_cur < 0 || m_cur >= m_rows.size())
        return QVariant();
    return m_rows[m_cur][idx];
}

QVariant Dataset::value(const QString& field) { return currentValue(fieldIndex(field)); }

QVariant Dataset::valueAt(int row, int column)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return QVariant();
    if (row == m_cur && (m_state == Edit || m_state == Insert))
        return m_buffer[column];
    return m_rows[row][column];
}

QString Dataset::asString(const QString& field) { return DisplayText(value(field)); }

double Dataset::asFloat(const QString& field) { return FloatOf(value(field)); }

qint64 Dataset::asInteger(const QString& field) { return IntegerOf(value(field)); }

QDate Dataset::asDate(const QString& field) { return DateOf(value(field)); }

void Dataset::setValue(const QString& field, const QVariant& value)
{
    const int idx = fieldIndex(field);
    if (m_state != Edit && m_state != Insert)
        throw DataError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name));
    // Only fields mapped to a column of the update table can be set.
    if (m_fields[idx].baseColumn.isEmpty())
        throw DataError(QStringLiteral("%1: Field '%2' cannot be modified").arg(m_name, m_fields[idx].name));
    m_buffer[idx] = value;
    // Only edit signals a change; an inserted row is not shown until posted.
    if (m_state == Edit)
        emit rowChanged(m_cur);
}

// ---- changes

// The fields that come from the declared table, by the origin the server
// reports for each column (the table or its alias in the FROM clause).
void Dataset::resolveBaseTable()
{
    // Each field whose origin is the update table or its alias gets the table's own spelling of
    // the column. If no field matches, m_baseTable stays empty and the dataset is read-only.
    if (m_baseResolved)
        return;
    ensureExecuted();
    for (Field& f : m_fields)
        f.baseColumn.clear();
    m_baseTable.clear();
    m_baseResolved = true;
    if (m_updateTable.isEmpty())
        return;
    const QStringList tableCols = m_connection->tableColumns(m_updateTable);
    bool any = false;
    for (Field& f : m_fields) {
        if (f.origin.compare(m_updateAlias, Qt::CaseInsensitive) != 0
            && f.origin.compare(m_updateTable, Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& tc : tableCols) {
            if (tc.compare(f.column, Qt::CaseInsensitive) == 0) {
                f.baseColumn = tc;
                any = true;
                break;
            }
        }
    }
    // A column shown twice is written once, through its first field.
    for (int i = 0; i < m_fields.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (!m_fields[i].baseColumn.isEmpty() && m_fields[j].baseColumn == m_fields[i].baseColumn)
                m_fields[i].baseColumn.clear();
    if (any)
        m_baseTable = m_updateTable;
}

void Dataset::append()
{
    ensureActive();
    checkBrowse();
    ensureExecuted();
    resolveBaseTable();
    if (m_baseTable.isEmpty())
        throw DataError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(m_name));
    // The insert buffer starts as all nulls, one per field.
    m_buffer = QVector<QVariant>(m_fields.size());
    m_state = Insert;
}

void Dataset::edit()
{
    ensureActive();
    if (m_state == Edit || m_state == Insert)
        return;
    ensureExecuted();
    if (m_cur < 0 || m_cur >= m_rows.size())
        throw DataError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(m_name));
    resolveBaseTable();
    if (m_baseTable.isEmpty())
        throw DataError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(m_name));
    // Edit starts from a copy of the current row.
    m_buffer = m_rows[m_cur];
    m_state = Edit;
}

void Dataset::cancel()
{
    if (m_state != Edit && m_state != Insert)
        return;
    const bool wasEdit = m_state == Edit;
    m_state = Browse;
    m_buffer.clear();
    if (wasEdit)
        emit rowChanged(m_cur);
}

// Every value of the table's columns as it was read: a change by anyone to
// any of them makes the statement match nothing.
QString Dataset::whereOriginal(const QVector<QVariant>& original, QVariantList& binds)
{
    // `<=>` is null-safe equality, so a NULL read matches a NULL on the server. A row read as (NIM
    // '1', Nama NULL) gives "`NIM` <=> ? AND `Nama` <=> ?".
    QStringList parts;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].baseColumn.isEmpty())
            continue;
        parts << QStringLiteral("`%1` <=> ?").arg(m_fields[i].baseColumn);
        binds << original[i];
    }
    return parts.join(QStringLiteral(" AND "));
}

// Nothing was written because the row changed on the server: show the
// server's rows again, on the same row where it still exists, and tell.
void Dataset::staleRow(const QVector<QVariant>& original)
{
    // Key columns come from setUpdateTable, else from the table's primary key; their values come
    // from the row as first read.
    QStringList keys = m_updateKeys;
    if (keys.isEmpty() && !m_baseTable.isEmpty())
        keys = m_connection->primaryKey(m_baseTable);
    QVector<QPair<int, QVariant>> key;
    for (const QString& k : keys)
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].baseColumn.compare(k, Qt::CaseInsensitive) == 0) {
                key.append({i, original[i]});
                break;
            }
    const int oldRow = m_cur;
    // Reloads from the first page; the row is found by key, else the old position is restored.
    // StaleRowError is thrown in every case.
    refresh();
    bool placed = false;
    if (!key.isEmpty()) {
        for (int r = 0; r < m_rows.size() && !placed; ++r) {
            bool same = true;
            for (const auto& k : key)
                same = same && equalIgnoringCase(m_rows[r][k.first], k.second);
            if (same) {
                setRecNo(r);
                placed = true;
            }
        }
    }
    if (!placed && oldRow >= 0 && oldRow < m_rows.size())
        setRecNo(oldRow);
    throw StaleRowError();
}

void Dataset::post()
{
    ensureActive();
    if (m_state != Edit && m_state != Insert)
        return;
    const bool inserting = m_state == Insert;
    bool stale = false;
    try {
        // Only fields mapped to table columns go into the INSERT.
        if (inserting) {
            QStringList cols, marks;
            QVariantList binds;
            for (int i = 0; i < m_fields.size(); ++i) {
                if (m_fields[i].baseColumn.isEmpty())
                    continue;
                cols << QStringLiteral("`%1`").arg(m_fields[i].baseColumn);
                marks << QStringLiteral("?");
                binds << m_buffer[i];
            }
            m_connection->exec(
                QStringLiteral("INSERT INTO `%1` (%2) VALUES (%3)").arg(m_baseTable, cols.join(','), marks.join(',')),
                binds);
        } else {
            const QVector<QVariant>& original = m_rows[m_cur];
            QStringList sets;
            QVariantList binds;
            for (int i = 0; i < m_fields.size(); ++i) {
                if (m_fields[i].baseColumn.isEmpty())
                    continue;
                const QVariant& a = original[i];
                const QVariant& b = m_buffer[i];
                // Unchanged columns are left out; when none changed no statement runs, though the
                // row is still flagged as changed.
                if (a.isNull() == b.isNull() && a == b)
                    continue;
                sets << QStringLiteral("`%1`=?").arg(m_fields[i].baseColumn);
                binds << b;
            }
            if (!sets.isEmpty()) {
                const QString where = whereOriginal(original, binds);
                m_connection->noteWrite(this, Connection::AgainstRowRead);
                const int n = m_connection->exec(
                    QStringLiteral("UPDATE `%1` SET %2 WHERE %3 LIMIT 1").arg(m_baseTable, sets.join(','), where),
                    binds);
                // No row matched: some column changed on the server since it was read, or the row
                // is gone.
                stale = n == 0;
            }
        }
    } catch (...) {
        // Nothing half-written stays behind: the row keeps what the server holds.
        cancel();
        throw;
    }
    if (stale) {
        // The original is copied before cancelling, since staleRow reloads the rows.
        const QVector<QVariant> original = m_rows[m_cur];
        cancel();
        staleRow(original);
    }
    m_connection->noteWrite(this);
    if (inserting) {
        // The new row goes at the end, flagged so later reads recognise its server copy and a
        // delete leaves serverRead alone.
        m_rows.append(m_buffer);
        m_flags.append(LocalRow);
        m_state = Browse;
        m_buffer.clear();
        m_eof = false;
        m_bof = m_rows.size() == 1;
        emit rowInserted(m_rows.size() - 1);
        setCurrent(m_rows.size() - 1);
    } else {
        m_rows[m_cur] = m_buffer;
        m_flags[m_cur] |= ChangedRow;
        m_state = Browse;
        m_buffer.clear();
        emit rowChanged(m_cur);
    }
}

void Dataset::remove()
{
    ensureActive();
    // Removing during an insert only drops the pending row.
    if (m_state == Insert) {
        cancel();
        return;
    }
    cancel();
    ensureExecuted();
    if (m_cur < 0 || m_cur >= m_rows.size())
        throw DataError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(m_name));
    resolveBaseTable();
    if (m_baseTable.isEmpty())
        throw DataError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(m_name));
    QVariantList binds;
    const QString where = whereOriginal(m_rows[m_cur], binds);
    m_connection->noteWrite(this, Connection::AgainstRowRead);
    const int n =
        m_connection->exec(QStringLiteral("DELETE FROM `%1` WHERE %2 LIMIT 1").arg(m_baseTable, where), binds);
    if (n == 0)
        staleRow(m_rows[m_cur]);
    m_connection->noteWrite(this);
    const int row = m_cur;
    // A row read from the server lowers serverRead by one, as the server's result now has one row
    // fewer before the position. After 200 rows read it becomes 199, so the next OFFSET skips
    // nothing.
    if (!(m_flags[row] & LocalRow))
        m_serverRead = qMax(0, m_serverRead - 1);
    m_rows.remove(row);
    m_flags.remove(row);
    emit rowRemoved(row);
    if (m_rows.isEmpty()) {
        m_cur = -1;
        m_eof = m_bof = true;
    } else {
        // Deleting the last row moves the cursor onto the new last row.
        if (m_cur >= m_rows.size()) {
            m_cur = m_rows.size() - 1;
        }
        m_eof = false;
        m_bof = m_cur == 0;
    }
    emit currentRowChanged(m_cur);
}

DatasetModel* Dataset::model()
{
    // Created on first use with the dataset as its parent.
    if (!m_model)
        m_model = new DatasetModel(this);
    return m_model;
}


// ------------------------------------------------------------------ StreamRow

QVariant StreamRow::value(const QString& field) const
{
    auto it = m_index->constFind(field.toLower());
    if (it == m_index->constEnd())
        throw DataError(QStringLiteral("%1: Field '%2' not found").arg(m_dataset, field));
    // The values come from the rows readOn hands over (streamUnread) or from the live query
    // (stream).
    return m_values ? m_values->value(*it) : m_query->value(*it);
}

QString StreamRow::asString(const QString& field) const { return DisplayText(value(field)); }

double StreamRow::asFloat(const QString& field) const { return FloatOf(value(field)); }

qint64 StreamRow::asInteger(const QString& field) const { return IntegerOf(value(field)); }

QDate StreamRow::asDate(const QString& field) const { return DateOf(value(field)); }

// ------------------------------------------------------------------ RowEdit

RowEdit::RowEdit(Dataset* ds, Mode mode) : m_ds(ds)
{
    // The constructor throws, leaving nothing pending, if append or edit refuses.
    if (mode == Append)
        ds->append();
    else
        ds->edit();
}

RowEdit::~RowEdit()
{
    // Leaving the scope without post or cancel, for instance by an exception, drops the pending
    // row.
    if (!m_done)
        m_ds->cancel();
}

void RowEdit::set(const QString& field, const QVariant& value) { m_ds->setValue(field, value); }

void RowEdit::post()
{
    // Marked done before posting: a failing post already cancels inside Dataset, so the destructor
    // must not cancel again.
    m_done = true;
    m_ds->post();
}

void RowEdit::cancel()
{
    m_done = true;
    m_ds->cancel();
}
