/*
 * Implements a cursor-style dataset over a SQL statement built from text lines and named
 * parameters, together with a table model that shows it in a view. Opening can be deferred; the
 * first run adds a LIMIT of pageSize+1, and fetchAll re-runs the statement in full when the
 * cursor, a count or a search needs more rows. Changes go through a row buffer: edit or append
 * fills it, setValue changes it, and post writes it to the first table of the FROM clause as an
 * INSERT or UPDATE, found by primary key or by every mapped column. The reset, rowChanged,
 * rowInserted, rowRemoved and currentRowChanged signals keep DatasetModel in step with the rows.
 */
#include "Dataset.h"
#include "FieldTitle.h"
#include "Connection.h"
#include "DataError.h"
#include "ErrorBox.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

// The first run reads at most this many rows, plus one extra row to tell whether more exist.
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
    // Quoted text, quote marks included, is blanked to spaces rather than removed, so positions in
    // the result equal those in the input. A doubled quote inside a literal closes and reopens it,
    // which leaves it blanked all the same.
    QString out = text;
    QChar quote;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (!quote.isNull()) {
            // A backslash escapes the next character inside string literals but not inside
            // backtick identifiers.
            if (c == '\\' && quote != '`') {
                out[i] = ' ';
                if (i + 1 < out.size())
                    out[++i] = ' ';
                continue;
            }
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
    QStringList names;
    const QString bare = unquoted(text);
    auto it = placeholderRe().globalMatch(bare);
    while (it.hasNext()) {
        const auto m = it.next();
        // "a::b" or a time like 10:30 is no parameter
        if (m.capturedStart() > 0 && (bare[m.capturedStart() - 1] == ':' || bare[m.capturedStart() - 1].isLetterOrNumber()))
            continue;
        names << m.captured(1);
    }
    return names;
}

// Used by locate. A null matches only a null, dates compare as dates, and anything else compares
// as text without case. Example: 5 matches '5', and 'Abc' matches 'ABC'.
bool equalIgnoringCase(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.metaType().id() == QMetaType::QDate || b.metaType().id() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// Splits at commas that are not inside brackets or quotes.
QStringList splitTopLevel(const QString& s)
{
    // Example: a, IF(b, c, d) AS e, 'x,y' splits into three items; brackets and quotes hide their
    // commas.
    QStringList out;
    int depth = 0;
    QChar quote;
    int start = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == '\'' || c == '"' || c == '`')
            quote = c;
        else if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == ',' && depth == 0) {
            out << s.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    out << s.mid(start).trimmed();
    return out;
}

// Only a name wrapped in backticks at both ends is unwrapped; any other text is only trimmed.
QString unquoteIdent(QString s)
{
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith('`') && s.endsWith('`'))
        s = s.mid(1, s.size() - 2);
    return s;
}

} // namespace

// A date shows as day/month/year and a date-time also shows the time; a null shows as empty text,
// and any other type as its own string form.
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
    // Registering lets the connection close this dataset when it closes and refresh it after a
    // rollback.
    setObjectName(name);
    if (m_connection)
        m_connection->registerDataset(this);
}

Dataset::~Dataset()
{
    if (m_connection)
        m_connection->unregisterDataset(this);
}

void Dataset::detachConnection()
{
    // Closed before the pointer is dropped; afterwards open and execSql throw 'Not connected'.
    close();
    m_connection = nullptr;
}

void Dataset::setSql(const QStringList& lines)
{
    // Changing the text closes the dataset, since its rows and fields belong to the old statement;
    // parameters are kept.
    close();
    m_lines = lines;
}

void Dataset::clearSql()
{
    setSql({});
}

void Dataset::addSql(const QString& line)
{
    close();
    m_lines << line;
}

void Dataset::setParam(const QString& name, const QVariant& value)
{
    // A leading colon is stripped, so ':id' and 'id' name the same parameter.
    m_params.insert(name.startsWith(':') ? name.mid(1) : name, value);
}

QVariant Dataset::param(const QString& name) const
{
    return m_params.value(name.startsWith(':') ? name.mid(1) : name);
}

void Dataset::clearParams()
{
    m_params.clear();
}

void Dataset::setQuery(const QStringList& lines, const Condition& condition)
{
    QStringList all = lines;
    // Every earlier parameter is dropped, and the condition's values are set as c0, c1, … in
    // order.
    all << condition.sql(QStringLiteral("c"));
    setSql(all);
    clearParams();
    for (int i = 0; i < condition.values().size(); ++i)
        setParam(QStringLiteral("c%1").arg(i), condition.values()[i]);
}

void Dataset::ensureActive() const
{
    if (!m_active)
        throw DataError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_name));
}

void Dataset::open()
{
    if (m_active)
        return;
    // open reads the first page at once; if that fails the dataset is closed again rather than
    // left active without rows.
    openDeferred();
    try {
        ensureExecuted();
    } catch (...) {
        close();
        throw;
    }
}

// Marks the dataset active with no rows and no fields; the statement runs on the first call that
// needs data, through ensureExecuted. The reset signal lets a model schedule that read.
void Dataset::openDeferred()
{
    if (m_active)
        return;
    if (!m_connection || !m_connection->connected())
        throw DataError(QStringLiteral("%1: Not connected to the database server.").arg(m_name));
    m_active = true;
    m_executed = false;
    m_complete = false;
    m_state = Browse;
    m_rows.clear();
    m_fields.clear();
    m_cur = -1;
    m_eof = m_bof = true;
    emit reset();
}

void Dataset::close()
{
    if (!m_active)
        return;
    m_active = false;
    m_executed = false;
    m_complete = false;
    m_state = Inactive;
    m_rows.clear();
    m_buffer.clear();
    m_cur = -1;
    m_eof = m_bof = true;
    emit reset();
}

void Dataset::refresh()
{
    ensureActive();
    // Re-runs the statement while staying open; an unposted edit is dropped first, and execute
    // moves the cursor back to the first row.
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
        execute(true);
    }
}

void Dataset::bindAndRun(QSqlQuery& q, const QString& text)
{
    // Rows are read once, in order, so a forward-only query is enough.
    q.setForwardOnly(true);
    const QStringList names = placeholders(text);
    bool ok;
    // A text without parameters runs unprepared. Otherwise every placeholder found outside quotes
    // must have a value, or a DataError naming it is thrown before execution.
    if (names.isEmpty()) {
        ok = q.exec(text);
    } else {
        ok = q.prepare(text);
        if (ok) {
            for (const QString& n : names) {
                auto it = m_params.constFind(n);
                if (it == m_params.constEnd())
                    throw DataError(QStringLiteral("%1: Parameter '%2' not found").arg(m_name, n));
                q.bindValue(':' + n, *it);
            }
            ok = q.exec();
        }
    }
    if (!ok)
        throw DataError(q.lastError().text());
}

void Dataset::execute(bool firstPageOnly)
{
    if (!m_connection || !m_connection->connected())
        throw DataError(QStringLiteral("%1: Not connected to the database server.").arg(m_name));
    QString text = sqlText();
    static const QRegularExpression selectRe(QStringLiteral("^\\s*\\(?\\s*select\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limitRe(QStringLiteral("\\blimit\\b|\\bfor\\s+update\\b|\\block\\s+in\\b|\\binto\\b"), QRegularExpression::CaseInsensitiveOption);
    // Paging applies only to text starting with SELECT, optionally after '('. Text that already
    // holds LIMIT, FOR UPDATE, LOCK IN or INTO outside quotes runs as written.
    const bool pageable = firstPageOnly && selectRe.match(text).hasMatch() && !limitRe.match(unquoted(text)).hasMatch();
    // Example: with pageSize 200, LIMIT 201 is added. If 201 rows come back, 200 are kept and
    // m_complete stays false.
    if (pageable)
        text += QStringLiteral("\nLIMIT %1").arg(pageSize + 1);

    QSqlQuery q(m_connection->db());
    bindAndRun(q, text);
    if (!q.isSelect())
        throw DataError(QStringLiteral("%1: The statement returns no rows").arg(m_name));

    const QSqlRecord rec = q.record();
    QVector<Field> fields;
    QHash<QString, int> seen;
    for (int i = 0; i < rec.count(); ++i) {
        const QString base = rec.fieldName(i);
        const QString key = base.toLower();
        QString name = base;
        // Repeated column names are made unique case-insensitively, keeping the first spelling: a
        // second 'ID' becomes 'ID_1' and a third 'ID_2'.
        const int n = seen.value(key, 0);
        if (n > 0)
            name = QStringLiteral("%1_%2").arg(base).arg(n);
        seen.insert(key, n + 1);
        fields.append({name, QString()});
    }
    QVector<QVector<QVariant>> rows;
    const int cols = rec.count();
    while (q.next()) {
        QVector<QVariant> r(cols);
        for (int c = 0; c < cols; ++c)
            r[c] = q.value(c);
        rows.append(std::move(r));
    }
    bool complete = true;
    if (pageable && rows.size() > pageSize) {
        rows.resize(pageSize);
        complete = false;
    }

    // The base-table mapping is kept when a re-run gives the same number of fields; otherwise
    // resolveBaseTable works it out again on the next change.
    const bool sameFields = m_executed && m_fields.size() == fields.size();
    m_fields = fields;
    if (!sameFields)
        m_baseResolved = false;
    m_executed = true;
    m_complete = complete;
    m_rows = std::move(rows);
    m_state = Browse;
    m_buffer.clear();
    // The cursor lands on the first row with bof set; with no rows the cursor is -1 and both eof
    // and bof are set.
    if (m_rows.isEmpty()) {
        m_cur = -1;
        m_eof = m_bof = true;
    } else {
        m_cur = 0;
        m_eof = false;
        m_bof = true;
    }
    emit reset();
    emit currentRowChanged(m_cur);
}

// Re-runs the statement without a LIMIT and replaces the rows, keeping the cursor where it can.
// Example: the cursor was on row 150 of 200. If the full result starts with the same 200 rows, the
// cursor stays at 150 and views only get rowInserted for the rows added after them.
void Dataset::fetchAll()
{
    ensureExecuted();
    if (m_complete)
        return;
    const QVector<QVector<QVariant>> before = m_rows;
    const int cur = m_cur;
    const bool eof = m_eof, bof = m_bof;
    const QVector<QVariant> current = (cur >= 0 && cur < before.size()) ? before[cur] : QVector<QVariant>();

    QString text = sqlText();
    QSqlQuery q(m_connection->db());
    bindAndRun(q, text);
    // The field list of the first run is reused, so values are read by column position.
    const int cols = m_fields.size();
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> r(cols);
        for (int c = 0; c < cols; ++c)
            r[c] = q.value(c);
        rows.append(std::move(r));
    }
    m_complete = true;

    bool samePrefix = rows.size() >= before.size();
    for (int i = 0; samePrefix && i < before.size(); ++i)
        samePrefix = rows[i] == before[i];
    m_rows = std::move(rows);
    if (samePrefix) {
        m_cur = cur;
        m_eof = eof;
        m_bof = bof;
        if (m_rows.size() > before.size())
            emit rowInserted(-1);
        return;
    }
    // The server ordered rows of equal sort keys differently this time: keep
    // the cursor on the same row.
    int found = m_rows.isEmpty() ? -1 : 0;
    // Rows are matched by all their values, and the first equal row wins. If the old current row
    // is gone, the cursor falls back to the first row, or to -1 when there are no rows.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i] == current) {
            found = i;
            break;
        }
    }
    m_cur = found;
    m_eof = m_rows.isEmpty() ? true : eof;
    m_bof = m_rows.isEmpty() ? true : bof;
    emit reset();
    emit currentRowChanged(m_cur);
}

// Runs a statement that returns no rows and returns the count from Connection::exec. The dataset
// is closed first, so the rows it showed are dropped. Only parameters named in the text are
// passed, and each of them must be set.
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
    // currentRowChanged is emitted only when the row really changes.
    if (row != m_cur) {
        m_cur = row;
        emit currentRowChanged(m_cur);
    }
}

void Dataset::checkBrowse()
{
    // Moving the cursor posts a pending edit or insert first. If the post fails it throws, and the
    // cursor does not move.
    if (m_state == Edit || m_state == Insert)
        post();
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
    // A dataset with no rows but an insert in progress does not count as empty.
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
    // Stepping past the first page reads every row first, so next never stops at the page
    // boundary.
    if (m_cur + 1 >= m_rows.size() && !m_complete)
        fetchAll();
    if (m_cur + 1 < m_rows.size()) {
        setCurrent(m_cur + 1);
        m_bof = false;
        m_eof = false;
    } else {
        // At the end the cursor stays on the last row and only eof is set.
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
        // At the start the cursor stays on row 0 and only bof is set.
        m_bof = true;
    }
}

void Dataset::last()
{
    ensureActive();
    checkBrowse();
    // last needs every row, so it reads the whole result.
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
    // A row beyond the page reads all rows. A row that is still out of range is ignored and the
    // cursor stays where it was.
    if (row >= m_rows.size() && !m_complete)
        fetchAll();
    if (row < 0 || row >= m_rows.size())
        return;
    m_eof = false;
    m_bof = row == 0;
    setCurrent(row);
}

int Dataset::recordCount()
{
    ensureActive();
    // Counting reads the complete result, so a large result is fetched in full.
    fetchAll();
    return m_rows.size();
}

bool Dataset::locate(const QString& field, const QVariant& value)
{
    // Searches from the first row and reads the rest only if the loaded page has no match.
    // Example: searching a field for 'ab' finds a row holding 'AB'. An unknown field name throws.
    ensureActive();
    checkBrowse();
    ensureExecuted();
    const int idx = fieldIndex(field);
    auto scan = [&](int from) {
        for (int i = from; i < m_rows.size(); ++i)
            if (equalIgnoringCase(m_rows[i][idx], value))
                return i;
        return -1;
    };
    int found = scan(0);
    if (found < 0 && !m_complete) {
        fetchAll();
        found = scan(0);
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

// Like fieldIndex, but returns -1 for an unknown name instead of throwing.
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

QVariant Dataset::currentValue(int idx)
{
    // While editing or inserting, the buffer is read instead of the stored row; with no current
    // row the result is null.
    if (m_state == Edit || m_state == Insert)
        return m_buffer[idx];
    if (m_cur < 0 || m_cur >= m_rows.size())
        return QVariant();
    return m_rows[m_cur][idx];
}

QVariant Dataset::value(const QString& field)
{
    return currentValue(fieldIndex(field));
}

QVariant Dataset::valueAt(int row, int column)
{
    // Used by the model. An out-of-range cell is null, and the current row shows the edit buffer,
    // so a view displays values not yet posted.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return QVariant();
    if (row == m_cur && (m_state == Edit || m_state == Insert))
        return m_buffer[column];
    return m_rows[row][column];
}

QString Dataset::asString(const QString& field)
{
    return DisplayText(value(field));
}

double Dataset::asFloat(const QString& field)
{
    const QVariant v = value(field);
    if (v.isNull())
        return 0;
    // Null and blank values read as 0; any other text must parse whole, or DataError is thrown.
    // Example: ' 3.5 ' gives 3.5, while '3,5' throws.
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool ok;
    const double d = s.toDouble(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
    return d;
}

qint64 Dataset::asInteger(const QString& field)
{
    const QVariant v = value(field);
    if (v.isNull())
        return 0;
    // Example: ' 12 ' gives 12, while '12.0' throws because only whole numbers parse.
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool ok;
    const qint64 n = s.toLongLong(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return n;
}

QDate Dataset::asDate(const QString& field)
{
    const QVariant v = value(field);
    if (v.isNull())
        return QDate();
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return QDate();
    // Text is tried as ISO yyyy-MM-dd first, then as dd/MM/yyyy, the form DisplayText writes.
    QDate d = QDate::fromString(s, Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw DataError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

void Dataset::setValue(const QString& field, const QVariant& value)
{
    const int idx = fieldIndex(field);
    if (m_state != Edit && m_state != Insert)
        throw DataError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name));
    // Only a field mapped to a column of the base table can be set.
    if (m_fields[idx].baseColumn.isEmpty())
        throw DataError(QStringLiteral("%1: Field '%2' cannot be modified").arg(m_name, m_fields[idx].name));
    m_buffer[idx] = value;
    // An insert row is not in the view yet, so only an edit emits rowChanged.
    if (m_state == Edit)
        emit rowChanged(m_cur);
}

// ---- changes

// Finds the updatable table (the first table of the FROM clause) and, for each
// field, the column of that table it shows.
void Dataset::resolveBaseTable()
{
    // Worked out once per field layout; execute clears m_baseResolved when the number of fields
    // changes.
    if (m_baseResolved)
        return;
    ensureExecuted();
    for (Field& f : m_fields)
        f.baseColumn.clear();
    m_baseTable.clear();
    m_baseResolved = true;

    const QString text = sqlText().simplified();
    static const QRegularExpression selRe(QStringLiteral("^select\\s+(distinct\\s+)?(.*?)\\s+from\\s+(.*)$"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto sm = selRe.match(text);
    // The text is parsed with regular expressions, and DISTINCT makes the dataset read-only. The
    // first table after FROM, with its optional alias, becomes the base table.
    if (!sm.hasMatch() || !sm.captured(1).isEmpty())
        return;
    const QString fromPart = sm.captured(3);
    static const QRegularExpression keyword(QStringLiteral("^(where|left|right|inner|outer|cross|join|natural|straight_join|order|group|having|limit|on|union)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tableRe(QStringLiteral("^(`?[A-Za-z_][A-Za-z0-9_]*`?)(?:\\s+(?:as\\s+)?([A-Za-z_][A-Za-z0-9_]*))?"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto tm = tableRe.match(fromPart);
    if (!tm.hasMatch())
        return;
    const QString baseTable = unquoteIdent(tm.captured(1));
    QString baseAlias = tm.captured(2);
    // A keyword right after the table, as in FROM t WHERE, is not taken as an alias.
    if (keyword.match(baseAlias).hasMatch())
        baseAlias.clear();
    if (baseAlias.isEmpty())
        baseAlias = baseTable;
    if (fromPart.mid(tm.capturedEnd()).trimmed().startsWith(','))
        return;  // old-style join: read-only

    // alias -> table of every joined table
    QHash<QString, QString> aliases;
    QStringList tablesInOrder;
    aliases.insert(baseAlias.toLower(), baseTable);
    tablesInOrder << baseTable;
    static const QRegularExpression joinRe(QStringLiteral("\\bjoin\\s+(`?[A-Za-z_][A-Za-z0-9_]*`?)(?:\\s+(?:as\\s+)?([A-Za-z_][A-Za-z0-9_]*))?"),
                                           QRegularExpression::CaseInsensitiveOption);
    auto jit = joinRe.globalMatch(fromPart);
    bool joined = false;
    while (jit.hasNext()) {
        const auto jm = jit.next();
        joined = true;
        const QString t = unquoteIdent(jm.captured(1));
        QString a = jm.captured(2);
        if (a.isEmpty() || keyword.match(a).hasMatch())
            a = t;
        aliases.insert(a.toLower(), t);
        tablesInOrder << t;
    }

    QStringList baseCols;   // per result column
    static const QRegularExpression qualRe(QStringLiteral("^`?([A-Za-z_][A-Za-z0-9_]*)`?\\.`?([A-Za-z_][A-Za-z0-9_]*|\\*)`?(?:\\s+(?:as\\s+)?`?[A-Za-z_][A-Za-z0-9_]*`?)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainRe(QStringLiteral("^`?([A-Za-z_][A-Za-z0-9_]*)`?(?:\\s+(?:as\\s+)?`?[A-Za-z_][A-Za-z0-9_]*`?)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Each select item maps to a base column or to nothing. A '*' expands every table's columns in
    // join order; 'alias.col' counts only for the base alias; a bare name counts only when there
    // is no join; anything else is an expression.
    for (const QString& item : splitTopLevel(sm.captured(2))) {
        if (item == QLatin1String("*")) {
            for (const QString& t : tablesInOrder) {
                const QStringList cols = m_connection->tableColumns(t);
                for (const QString& c : cols)
                    baseCols << (t == baseTable ? c : QString());
            }
            continue;
        }
        const auto qm = qualRe.match(item);
        if (qm.hasMatch()) {
            const QString alias = qm.captured(1).toLower();
            const QString col = qm.captured(2);
            const bool isBase = alias == baseAlias.toLower();
            if (col == QLatin1String("*")) {
                const QString t = aliases.value(alias);
                // An unknown alias before '.*' leaves the whole dataset read-only.
                if (t.isEmpty())
                    return;
                for (const QString& c : m_connection->tableColumns(t))
                    baseCols << (isBase ? c : QString());
            } else {
                baseCols << (isBase ? col : QString());
            }
            continue;
        }
        const auto pm = plainRe.match(item);
        if (pm.hasMatch() && !joined) {
            baseCols << pm.captured(1);
            continue;
        }
        baseCols << QString();  // an expression
    }
    // If the items do not line up one to one with the result fields, no field is mapped and the
    // dataset stays read-only.
    if (baseCols.size() != m_fields.size())
        return;
    // Only columns that the table really has are written.
    const QStringList tableCols = m_connection->tableColumns(baseTable);
    bool any = false;
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString c = baseCols[i];
        for (const QString& tc : tableCols) {
            if (!c.isEmpty() && tc.compare(c, Qt::CaseInsensitive) == 0) {
                m_fields[i].baseColumn = tc;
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
    // With no field mapped m_baseTable stays empty, which edit, append and remove treat as
    // read-only.
    if (any)
        m_baseTable = baseTable;
}

void Dataset::append()
{
    ensureActive();
    checkBrowse();
    // All rows are read before inserting, so the new row, added at the end, follows the full
    // result.
    fetchAll();
    resolveBaseTable();
    if (m_baseTable.isEmpty())
        throw DataError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(m_name));
    // The buffer starts with every value null, and each mapped column is sent in the INSERT, nulls
    // included.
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
    // Editing starts from a copy of the current row; the stored row stays unchanged until post
    // succeeds.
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

// Builds the WHERE clause that finds the row as it was read: by the primary-key columns when every
// one of them is shown, otherwise by every mapped column. '<=>' matches NULL with NULL. Binds are
// appended after any already in the list, in the same order as the marks in UPDATE … SET … WHERE.
QString Dataset::whereOriginal(const QVector<QVariant>& original, QVariantList& binds)
{
    const QStringList key = m_connection->primaryKey(m_baseTable);
    QVector<int> idx;  // fields that hold the key
    bool haveKey = !key.isEmpty();
    for (const QString& k : key) {
        int found = -1;
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].baseColumn.compare(k, Qt::CaseInsensitive) == 0)
                found = i;
        if (found < 0)
            haveKey = false;
        idx << found;
    }
    if (!haveKey) {
        idx.clear();
        for (int i = 0; i < m_fields.size(); ++i)
            if (!m_fields[i].baseColumn.isEmpty())
                idx << i;
    }
    QStringList parts;
    for (int i : idx) {
        parts << QStringLiteral("`%1` <=> ?").arg(m_fields[i].baseColumn);
        binds << original[i];
    }
    return parts.join(QStringLiteral(" AND "));
}

void Dataset::post()
{
    ensureActive();
    if (m_state != Edit && m_state != Insert)
        return;
    const bool inserting = m_state == Insert;
    try {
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
            m_connection->exec(QStringLiteral("INSERT INTO `%1` (%2) VALUES (%3)")
                                   .arg(m_baseTable, cols.join(','), marks.join(',')),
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
                // Only changed columns are written; a null and a non-null value always count as
                // changed.
                if (a.isNull() == b.isNull() && a == b)
                    continue;
                sets << QStringLiteral("`%1`=?").arg(m_fields[i].baseColumn);
                binds << b;
            }
            // An edit that changes no column sends no statement.
            if (!sets.isEmpty()) {
                const QString where = whereOriginal(original, binds);
                const int n = m_connection->exec(QStringLiteral("UPDATE `%1` SET %2 WHERE %3 LIMIT 1")
                                                     .arg(m_baseTable, sets.join(','), where),
                                                 binds);
                // With matched-row counting, 0 means no row still holds the values it was read
                // with.
                if (n == 0)
                    throw DataError(QStringLiteral("%1: The record was changed or deleted by another user").arg(m_name));
            }
        }
    } catch (...) {
        // Nothing half-written stays behind: the row keeps what the server holds.
        cancel();
        throw;
    }
    // The row shows the values as sent; only a refresh shows what the server stored.
    if (inserting) {
        m_rows.append(m_buffer);
        m_state = Browse;
        m_buffer.clear();
        m_eof = false;
        m_bof = m_rows.size() == 1;
        emit rowInserted(m_rows.size() - 1);
        setCurrent(m_rows.size() - 1);
    } else {
        m_rows[m_cur] = m_buffer;
        m_state = Browse;
        m_buffer.clear();
        emit rowChanged(m_cur);
    }
}

void Dataset::remove()
{
    ensureActive();
    // During an insert, remove only drops the unposted row. During an edit, the changes are
    // discarded before the stored row is deleted.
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
    const int n = m_connection->exec(QStringLiteral("DELETE FROM `%1` WHERE %2 LIMIT 1").arg(m_baseTable, where), binds);
    if (n == 0)
        throw DataError(QStringLiteral("%1: The record was changed or deleted by another user").arg(m_name));
    const int row = m_cur;
    m_rows.remove(row);
    emit rowRemoved(row);
    if (m_rows.isEmpty()) {
        m_cur = -1;
        m_eof = m_bof = true;
    } else {
        // After deleting the last row the cursor moves to the new last row; otherwise it keeps its
        // index, which now holds the next row.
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
    // Created on first use and owned by the dataset, which is its parent.
    if (!m_model)
        m_model = new DatasetModel(this);
    return m_model;
}

// ------------------------------------------------------------- DatasetModel

DatasetModel::DatasetModel(Dataset* ds) : QAbstractTableModel(ds), m_ds(ds)
{
    // On reset the model rereads the field list and shows only rows already fetched, so showing a
    // dataset does not read the rest.
    connect(ds, &Dataset::reset, this, [this] {
        beginResetModel();
        m_shownRows = m_ds->fetchedCount();
        refreshColumns();
        endResetModel();
        if (m_ds->active() && !m_ds->executed()) {
            // Opened but not read yet: the grid reads it once control is back
            // in the event loop, unless the window has re-queried it by then
            // (most windows rewrite a shared dataset right after opening it).
            QTimer::singleShot(0, this, [this] {
                if (!m_ds->active() || m_ds->executed())
                    return;
                try {
                    m_ds->isEmpty();
                } catch (const DataError& e) {
                    ShowDataError(e.message());
                }
            });
        }
    });
    // A change to a row not yet shown is ignored; the row appears when the model grows.
    connect(ds, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_shownRows)
            emit dataChanged(index(row, 0), index(row, qMax(0, m_columns.size() - 1)));
    });
    // The same signal comes for one posted row and for a fetchAll that added many, so the model
    // inserts whatever fetchedCount reports beyond what it shows.
    connect(ds, &Dataset::rowInserted, this, [this](int) {
        const int n = m_ds->fetchedCount();
        if (n > m_shownRows) {
            beginInsertRows(QModelIndex(), m_shownRows, n - 1);
            m_shownRows = n;
            endInsertRows();
        }
    });
    connect(ds, &Dataset::rowRemoved, this, [this](int row) {
        if (row >= 0 && row < m_shownRows) {
            beginRemoveRows(QModelIndex(), row, row);
            m_shownRows = m_ds->fetchedCount();
            endRemoveRows();
        }
    });
    m_shownRows = ds->fetchedCount();
    refreshColumns();
}

void DatasetModel::refreshColumns()
{
    m_columns.clear();
    m_fieldIndex.clear();
    if (!m_ds->active() || !m_ds->executed())
        return;
    QStringList all;
    try {
        all = m_ds->fieldNames();
    } catch (const DataError&) {
        return;
    }
    for (int i = 0; i < all.size(); ++i) {
        // With no visible list every field is a column, in result order. Otherwise only the listed
        // fields are columns, in the list's order, and names missing from the result are skipped.
        if (m_visible.isEmpty()) {
            m_columns << all[i];
            m_fieldIndex << i;
        }
    }
    for (const QString& v : m_visible) {
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].compare(v, Qt::CaseInsensitive) == 0) {
                m_columns << all[i];
                m_fieldIndex << i;
                break;
            }
        }
    }
}

void DatasetModel::setTitle(const QString& field, const QString& title)
{
    // Titles are keyed by lower-cased field name; headerData falls back to FieldTitle for a field
    // without one.
    m_titles.insert(field.toLower(), title);
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, m_columns.size() - 1));
}

void DatasetModel::setVisibleFields(const QStringList& fields)
{
    beginResetModel();
    m_visible = fields;
    refreshColumns();
    endResetModel();
}

QString DatasetModel::fieldOfColumn(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns[column] : QString();
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QVariant v = m_ds->valueAt(index.row(), m_fieldIndex.value(index.column(), -1));
    return role == Qt::DisplayRole ? QVariant(DisplayText(v)) : v;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString f = m_columns.value(section);
    return m_titles.value(f.toLower(), FieldTitle(f));
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    // The view asks for more only while the dataset holds its first page. fetchMore then reads
    // every row at once through recordCount, and the rowInserted that follows extends the model.
    return !parent.isValid() && m_ds->active() && !m_ds->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    // Runs inside the view's layout: an error is reported once control is
    // back in the event loop instead of being thrown through the view.
    try {
        m_ds->recordCount();
    } catch (const DataError& e) {
        const QString msg = e.message();
        QTimer::singleShot(0, [msg] { ShowDataError(msg); });
    }
}
