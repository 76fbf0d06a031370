/*
 * Reads the database's structure from information_schema into a Catalog, decides for every
 * SchemaChange whether it is already in place, and runs what is not. The path is inspect, then
 * pendingSteps, then apply. apply first asks obstacles whether any existing rows would be refused
 * by the new keys or NOT NULL columns. Only then does it run each step: its Sql statements, then
 * one ALTER TABLE per table, then the change-log triggers, and last a row in the version table.
 * missing, missingRights and checkVersion report on a database without changing it.
 */
#include "SchemaUpgrade.h"
#include "DataError.h"
#include "Schema.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

// The resources live in the program's library; a command that links it
// registers them before reading a schema file.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace SchemaUpgrade {

// Runs one statement and throws DataError with the server's message and the SQL on any failure, so
// callers never check a result. With binds the statement is prepared and the values are bound by
// position to its `?` marks. Without binds it is executed directly. The returned query is
// forward-only and stands before its first row.
QSqlQuery query(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < binds.size(); ++i)
            q.bindValue(i, binds[i]);
        ok = ok && q.exec();
    }
    if (!ok)
        throw DataError(q.lastError().text().trimmed(), sql);
    return q;
}

// Backquotes an identifier and doubles any backquote inside it, so a name can never end the
// quoting early: a`b becomes `a``b`.
QString quoted(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}

namespace {

// ------------------------------------------------------------ statements

QString columnList(const QStringList& columns)
{
    // Joins the quoted names with comma and space: NIM and SKS give `NIM`, `SKS`.
    QStringList q;
    for (const QString& c : columns)
        q << quoted(c);
    return q.join(QStringLiteral(", "));
}

// For DDL and other statements whose rows are not read; failures still throw through query.
void exec(QSqlDatabase db, const QString& sql) { query(db, sql); }

}   // namespace

// `text` is either SQL itself or a resource path starting with ":/", which is read as UTF-8. Whole
// lines that are blank or start with "--" are dropped. A statement ends only where a trimmed line
// ends with ';', and that semicolon is cut off. A ';' in the middle of a line does not split. Text
// left after the last ';' becomes one more statement. For example, "CREATE TABLE a (x INT);\n--
// note\nINSERT INTO a VALUES (1)" gives two statements.
QStringList statementsIn(const QString& text)
{
    QString source = text;
    if (text.startsWith(QLatin1String(":/"))) {
        // The resources must be registered before QFile can open a ":/" path.
        initResources();
        QFile f(text);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw DataError(QStringLiteral("The schema file %1 is missing from the program.").arg(text));
        source = QString::fromUtf8(f.readAll());
    }
    QStringList out;
    QString current;
    for (const QString& raw : source.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        // The untrimmed line is kept, so a statement keeps its indentation; only its ends are
        // trimmed at 145.
        current += raw + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            out << current.trimmed().chopped(1);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

namespace {

// The tables a Sql change makes.
QStringList tablesMadeBy(const SchemaChange& c)
{
    // Captures the table name after CREATE TABLE, with or without IF NOT EXISTS and backquotes.
    // Only the first match in each statement counts, and statements that make no table add
    // nothing.
    static const QRegularExpression re(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?`?(\\w+)`?"),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString& s : statementsIn(c.text)) {
        const auto m = re.match(s);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

// ------------------------------------------------------------ the catalogue

struct IndexInfo {
    // One index as information_schema lists it: its name, whether duplicates are refused, and its
    // columns in key order.
    QString name;
    bool unique = false;
    QStringList columns;
};

// One column of a table, filled from information_schema.COLUMNS by loadCatalog.
struct ColumnInfo {
    QString name;
    QString type;   // COLUMN_TYPE, lower case
    bool nullable = true;
    QString defaultValue;   // as information_schema gives it: NULL, '' (quoted), ...
    // Empty for columns that are not text. alterClause then writes no CHARACTER SET clause for
    // them.
    QString charset;
    QString collation;
};

// Lookups by name in both vectors ignore letter case. The pointers they return point into the
// vectors and stay valid while this TableInfo is not changed.
struct TableInfo {
    QString name;
    QVector<ColumnInfo> columns;
    QVector<IndexInfo> indexes;

    const ColumnInfo* column(const QString& n) const
    {
        for (const ColumnInfo& c : columns)
            if (c.name.compare(n, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }
    const IndexInfo* index(const QString& n) const
    {
        for (const IndexInfo& i : indexes)
            if (i.name.compare(n, Qt::CaseInsensitive) == 0)
                return &i;
        return nullptr;
    }
    // The server names a table's primary key index PRIMARY.
    const IndexInfo* primary() const { return index(QStringLiteral("PRIMARY")); }
};

// Order matters and case does not: (NIM, SKS) equals (nim, sks) but not (SKS, NIM).
bool sameColumns(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A snapshot of the database taken once. Anything a statement changes is seen only after
// loadCatalog runs again.
struct Catalog {
    QHash<QString, TableInfo> tables;   // by lower-case name
    QSet<QString> triggers;   // lower-case names

    const TableInfo* table(const QString& n) const
    {
        auto it = tables.constFind(n.toLower());
        return it == tables.constEnd() ? nullptr : &*it;
    }
};

// Four queries fill the catalogue, each limited to the current database. Only base tables are
// kept, so views are left out, and columns or indexes of anything not in the first list are
// skipped.
Catalog loadCatalog(QSqlDatabase db)
{
    Catalog c;
    {
        QSqlQuery q = query(db,
                            QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                           "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'"));
        while (q.next()) {
            TableInfo t;
            t.name = q.value(0).toString();
            c.tables.insert(t.name.toLower(), t);
        }
    }
    {
        QSqlQuery q = query(db,
                            QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, "
                                           "CHARACTER_SET_NAME, COLLATION_NAME FROM information_schema.COLUMNS "
                                           "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, ORDINAL_POSITION"));
        while (q.next()) {
            auto it = c.tables.find(q.value(0).toString().toLower());
            if (it != c.tables.end())
                it->columns.append({q.value(1).toString(), q.value(2).toString().toLower(),
                                    q.value(3).toString() == QLatin1String("YES"),
                                    q.value(4).isNull() ? QStringLiteral("NULL") : q.value(4).toString(),
                                    q.value(5).toString(), q.value(6).toString()});
        }
    }
    {
        QSqlQuery q = query(
            db,
            QStringLiteral("SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, COLUMN_NAME FROM information_schema.STATISTICS "
                           "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"));
        // The ORDER BY keeps the rows of one index together and in key order. A new IndexInfo
        // starts whenever the index name differs from the last one appended, and each row adds one
        // column to the current index.
        while (q.next()) {
            auto it = c.tables.find(q.value(0).toString().toLower());
            if (it == c.tables.end())
                continue;
            const QString name = q.value(1).toString();
            if (it->indexes.isEmpty() || it->indexes.last().name != name)
                it->indexes.append({name, q.value(2).toInt() == 0, {}});
            it->indexes.last().columns << q.value(3).toString();
        }
    }
    {
        QSqlQuery q = query(db,
                            QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS "
                                           "WHERE TRIGGER_SCHEMA = DATABASE()"));
        while (q.next())
            c.triggers.insert(q.value(0).toString().toLower());
    }
    return c;
}

// The change-log trigger names, as the program makes them.
QStringList triggerNames()
{
    // Three names per logged table: for a table frs these are trg_log_frs_insert,
    // trg_log_frs_update and trg_log_frs_delete. The Triggers check in done and the report in
    // missing both compare against these names.
    QStringList out;
    for (const LoggedTable& t : LoggedTables())
        for (const char* when : {"insert", "update", "delete"})
            out << QStringLiteral("trg_log_%1_%2").arg(QString::fromLatin1(t.table), QLatin1String(when));
    return out;
}

// Whether a change is in place.
bool done(const SchemaChange& c, const Catalog& cat)
{
    // A change on a table that does not exist counts as not done, except DropIndex. Sql and
    // ReplaceTriggers always count as not done, so they always run.
    const TableInfo* t = cat.table(c.table);
    switch (c.kind) {
    case SchemaChange::Sql:
        return false;   // guards itself
    case SchemaChange::PrimaryKey:
        // The primary key must have exactly these columns in this order; a key on other columns
        // leaves the change pending.
        return t && t->primary() && sameColumns(t->primary()->columns, c.columns);
    case SchemaChange::UniqueKey:
        if (!t)
            return false;
        for (const IndexInfo& i : t->indexes)
            if (i.unique && sameColumns(i.columns, c.columns))
                return true;
        return false;
    case SchemaChange::Index:
        // Any index that begins with these columns serves the same look-ups.
        if (!t)
            return false;
        for (const IndexInfo& i : t->indexes)
            if (sameColumns(i.columns.mid(0, c.columns.size()), c.columns)
                || i.name.compare(c.name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    case SchemaChange::DropIndex:
        // Done once the index is gone, or when the table itself is absent.
        return !t || !t->index(c.name);
    case SchemaChange::HiddenRowId:
        // The column named by the change must exist and be the one and only column of the primary
        // key.
        return t && t->column(c.name) && t->primary() && sameColumns(t->primary()->columns, {c.name});
    case SchemaChange::ColumnType: {
        const ColumnInfo* col = t ? t->column(c.name) : nullptr;
        // A prefix match on the lower-cased type: a wanted "int" is satisfied by "int(11)
        // unsigned", and "VARCHAR(20)" by "varchar(20)".
        return col && col->type.startsWith(c.text.toLower());
    }
    case SchemaChange::EmptyNotNull:
        for (const QString& n : c.columns) {
            const ColumnInfo* col = t ? t->column(n) : nullptr;
            // Every listed column must exist, refuse NULL and default to the empty string; one
            // column that falls short leaves the whole change pending.
            if (!col || col->nullable || col->defaultValue != QLatin1String("''"))
                return false;
        }
        return true;
    case SchemaChange::Triggers:
        for (const QString& n : triggerNames())
            if (!cat.triggers.contains(n.toLower()))
                return false;
        return true;
    case SchemaChange::ReplaceTriggers:
        return false;
    }
    return false;
}

// The clause of ALTER TABLE that makes a change.
QString alterClause(const SchemaChange& c, const TableInfo& t)
{
    // Builds the clause from the catalogue taken before the ALTER. Every column of an EmptyNotNull
    // change must exist in `t`, since its type is copied from there. Kinds that are not made by
    // ALTER TABLE give an empty string.
    switch (c.kind) {
    case SchemaChange::EmptyNotNull: {
        // The column keeps its type, character set and collation.
        QStringList parts;
        for (const QString& n : c.columns) {
            const ColumnInfo* col = t.column(n);
            // MODIFY restates the whole column, so the existing type, character set and collation
            // are written back, or they would be lost. For example, varchar(10) in utf8mb4 gives
            // "MODIFY COLUMN `Kelas` varchar(10) CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci
            // NOT NULL DEFAULT ''".
            QString def = QStringLiteral("MODIFY COLUMN %1 %2").arg(quoted(col->name), col->type);
            if (!col->charset.isEmpty())
                def += QStringLiteral(" CHARACTER SET %1 COLLATE %2").arg(col->charset, col->collation);
            parts << def + QStringLiteral(" NOT NULL DEFAULT ''");
        }
        return parts.join(QStringLiteral(", "));
    }
    case SchemaChange::PrimaryKey:
        return QStringLiteral("ADD PRIMARY KEY (%1)").arg(columnList(c.columns));
    case SchemaChange::UniqueKey:
        return QStringLiteral("ADD UNIQUE KEY %1 (%2)").arg(quoted(c.name), columnList(c.columns));
    case SchemaChange::Index:
        return QStringLiteral("ADD KEY %1 (%2)").arg(quoted(c.name), columnList(c.columns));
    case SchemaChange::DropIndex:
        return QStringLiteral("DROP INDEX %1").arg(quoted(c.name));
    case SchemaChange::HiddenRowId:
        // The column and the primary key on it are added in one clause. %1 is used twice, so both
        // name the same quoted column.
        return QStringLiteral(
                   "ADD COLUMN %1 BIGINT UNSIGNED NOT NULL AUTO_INCREMENT INVISIBLE FIRST, ADD PRIMARY KEY (%1)")
            .arg(quoted(c.name));
    case SchemaChange::ColumnType:
        return QStringLiteral("MODIFY COLUMN %1 %2").arg(quoted(c.name), c.text.toUpper());
    default:
        return QString();
    }
}

// Order of the clauses of one ALTER TABLE: what goes first, then columns, then keys.
int clauseRank(SchemaChange::Kind k)
{
    // apply sorts the clauses of one ALTER TABLE by this rank with a stable sort. Changes of equal
    // rank keep the order of the step: DropIndex comes first, then ColumnType and EmptyNotNull,
    // then HiddenRowId, then every key and index.
    switch (k) {
    case SchemaChange::DropIndex:
        return 0;
    case SchemaChange::ColumnType:
    case SchemaChange::EmptyNotNull:
        return 1;
    case SchemaChange::HiddenRowId:
        return 2;
    default:
        return 3;
    }
}

QString valueText(const QVariant& v)
{
    // Writes a value for the administrator's list: NULL bare, anything else in single quotes, as
    // in NIM='123'.
    return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
}

void createVersionTable(QSqlDatabase db)
{
    // IF NOT EXISTS lets every apply call this. Versi is the primary key, so recording the same
    // step twice fails at the INSERT in apply.
    exec(db,
         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\n"
                        "  Versi         INT NOT NULL,\n"
                        "  Keterangan    VARCHAR(200) NOT NULL,\n"
                        "  Waktu         DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,\n"
                        "  Akun          VARCHAR(300) NOT NULL DEFAULT '',\n"
                        "  Versi_program VARCHAR(30) NOT NULL DEFAULT '',\n"
                        "  PRIMARY KEY (Versi)\n"
                        ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci")
             .arg(QString::fromLatin1(VersionTable)));
}

}   // namespace

// ------------------------------------------------------------ state

State inspect(QSqlDatabase db)
{
    // tables lists every base table, sorted. version stays at the State's own default when the
    // version table is absent, and is 0 when that table is empty.
    State s;
    const Catalog cat = loadCatalog(db);
    for (const TableInfo& t : cat.tables)
        s.tables << t.name;
    s.tables.sort();
    s.versioned = cat.table(QString::fromLatin1(VersionTable)) != nullptr;
    if (s.versioned) {
        QSqlQuery q =
            query(db, QStringLiteral("SELECT COALESCE(MAX(Versi), 0) FROM %1").arg(QString::fromLatin1(VersionTable)));
        s.version = q.next() ? q.value(0).toInt() : 0;
    }
    // The core tables with their columns: a database of another program that
    // happens to have a table of the same name is no college.
    const QVector<QPair<const char*, QStringList>> core = {
        {"mahasiswa", {"NIM", "Nm_mhs", "Status"}},
        {"mata_kuliah", {"Kd_matakuliah", "Nm_matakuliah", "SKS"}},
        {"dosen", {"No_induk", "Nm_dosen"}},
        {"frs", {"NIM", "Kd_matakuliah", "Thn_akademik", "Keterangan"}},
        {"penilaian", {"NIM", "Kd_matakuliah", "Thn_akademik", "Nilai"}},
        {"login", {"User", "Password", "Hak_akses"}},
    };
    // akademik stays true only if every core table exists with every listed column, names compared
    // without case. A database lacking any one of them, or with no tables at all, is not taken for
    // one.
    s.akademik = true;
    for (const auto& t : core) {
        const TableInfo* info = cat.table(QString::fromLatin1(t.first));
        for (const QString& col : t.second)
            s.akademik = s.akademik && info && info->column(col);
    }
    return s;
}

QVector<SchemaStep> pendingSteps(const State& state)
{
    // The steps after the recorded version, in order; a database at version 0 gets every step.
    QVector<SchemaStep> out;
    for (const SchemaStep& s : SchemaSteps())
        if (s.version > state.version)
            out << s;
    return out;
}

// ------------------------------------------------------------ obstacles

QVector<Obstacle> obstacles(QSqlDatabase db, const QVector<SchemaStep>& steps, int listed)
{
    // Checks the data against every pending change at once, before anything is altered. Only
    // tables that exist now and changes not yet in place are examined. Each problem becomes one
    // Obstacle carrying the step, the table, a sentence and up to `listed` sample rows.
    QVector<Obstacle> out;
    const Catalog cat = loadCatalog(db);
    // The duplicate checks group a large table by its new key: in memory
    // rather than in a temporary table on disk (a few times faster for the
    // plans and grades of a large college). The session's own sizes come
    // back afterwards.
    QSqlQuery sizes = query(db, QStringLiteral("SELECT @@SESSION.tmp_table_size, @@SESSION.max_heap_table_size"));
    sizes.next();
    const qint64 tmpSize = sizes.value(0).toLongLong(), heapSize = sizes.value(1).toLongLong();
    const qint64 wanted = 256LL * 1024 * 1024;
    struct Restore {
        QSqlDatabase db;
        qint64 tmp, heap;
        // Runs on every exit from obstacles, a thrown DataError included, and ignores its own
        // failure so it never throws from a destructor.
        ~Restore()
        {
            QSqlQuery(db).exec(
                QStringLiteral("SET SESSION tmp_table_size = %1, max_heap_table_size = %2").arg(tmp).arg(heap));
        }
    } restore{db, tmpSize, heapSize};
    query(db,
          QStringLiteral("SET SESSION tmp_table_size = %1, max_heap_table_size = %1")
              .arg(std::max({wanted, tmpSize, heapSize})));
    QSet<QString> checked;
    for (const SchemaStep& step : steps) {
        for (const SchemaChange& c : step.changes) {
            const TableInfo* t = cat.table(c.table);
            if (!t || done(c, cat))
                continue;
            // HiddenRowId neither refuses duplicates nor NULL, so this case is tested before the
            // skip at 501. A table that already has a primary key cannot take the hidden one, and
            // groups is set to 1 so that the obstacle counts.
            if (c.kind == SchemaChange::HiddenRowId && t->primary()) {
                out << Obstacle{
                    step.version,
                    t->name,
                    QStringLiteral("it has a primary key of its own (%1); the program's is the hidden column %2")
                        .arg(t->primary()->columns.join(QStringLiteral(", ")), c.name),
                    t->primary()->columns,
                    1,
                    {}};
                continue;
            }
            if (!c.refusesDuplicates() && !c.refusesNull())
                continue;
            // A different primary key blocks the new one; no row is listed. A primary key on the
            // same columns is already caught by done at 488.
            if (c.kind == SchemaChange::PrimaryKey && t->primary()) {
                out << Obstacle{
                    step.version,
                    t->name,
                    QStringLiteral("it has another primary key (%1) where the program needs (%2)")
                        .arg(t->primary()->columns.join(QStringLiteral(", ")), c.columns.join(QStringLiteral(", "))),
                    c.columns,
                    1,
                    {}};
                continue;
            }
            // Without the key's columns the checks below could not be run, so the missing columns
            // are reported instead.
            QStringList missingColumns;
            for (const QString& col : c.columns)
                if (!t->column(col))
                    missingColumns << col;
            if (!missingColumns.isEmpty()) {
                out << Obstacle{step.version,
                                t->name,
                                QStringLiteral("it has no column %1").arg(missingColumns.join(QStringLiteral(", "))),
                                c.columns,
                                1,
                                {}};
                continue;
            }
            const QString cols = columnList(c.columns);
            // Identifies a table and a column set, as in "frs|nim,kd_matakuliah". The same columns
            // met again in a later change or step, for a primary key and later a unique key say,
            // are checked only once, with separate marks for the NULL check and the duplicate
            // check.
            const QString what = t->name.toLower() + QLatin1Char('|') + c.columns.join(QLatin1Char(',')).toLower();
            auto eachColumn = [&](const char* test) {
                QStringList tests;
                for (const QString& col : c.columns)
                    tests << quoted(col) + QLatin1String(test);
                return tests;
            };
            // The rows of a check, the first `listed` of them written out.
            auto collect = [&](QSqlQuery& q, const QString& problem, bool counted) {
                Obstacle o{step.version, t->name, problem, c.columns, 0, {}};
                while (q.next()) {
                    if (o.rows.size() < listed) {
                        QStringList parts;
                        for (int i = 0; i < c.columns.size(); ++i)
                            parts << c.columns[i] + QLatin1Char('=') + valueText(q.value(i));
                        o.rows << parts.join(QStringLiteral(", "))
                                + (counted ? QStringLiteral(" (%1 rows)").arg(q.value(c.columns.size()).toLongLong())
                                           : QString());
                    }
                    ++o.groups;
                }
                if (o.groups > 0)
                    out << o;
            };
            // No row without a value where a NULL is no longer taken.
            if (c.refusesNull() && !checked.contains(what + QStringLiteral("|null"))) {
                checked.insert(what + QStringLiteral("|null"));
                // Returns one row per offending row, not grouped, so groups is the number of rows
                // lacking a value in any of the key columns.
                QSqlQuery q =
                    query(db,
                          QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                              .arg(cols, quoted(t->name), eachColumn(" IS NULL").join(QStringLiteral(" OR "))));
                collect(q, QStringLiteral("rows without a value in %1").arg(c.columns.join(QStringLiteral(" or "))),
                        false);
            }
            // No two rows of one key (as the server compares text: letter case
            // and trailing blanks ignored).
            if (c.refusesDuplicates() && !checked.contains(what + QStringLiteral("|dup"))) {
                checked.insert(what + QStringLiteral("|dup"));
                // Rows with NULL in a key column are left out here; for a primary key the NULL
                // check above reports them. %1 appears twice, once in the select list and once in
                // GROUP BY.
                QSqlQuery q =
                    query(db,
                          QStringLiteral("SELECT %1, COUNT(*) FROM %2 WHERE %3 GROUP BY %1 HAVING COUNT(*) > 1")
                              .arg(cols, quoted(t->name), eachColumn(" IS NOT NULL").join(QStringLiteral(" AND "))));
                collect(q, QStringLiteral("rows that share (%1)").arg(c.columns.join(QStringLiteral(", "))), true);
            }
        }
    }
    return out;
}

QStringList describe(const QVector<Obstacle>& found)
{
    QStringList out;
    for (const Obstacle& o : found) {
        // For example "step 3, table frs: rows that share (NIM, Kd_matakuliah) (5):", followed by
        // the sample rows indented. An obstacle without rows gets no count.
        out << QStringLiteral("step %1, table %2: %3%4")
                   .arg(o.step)
                   .arg(o.table, o.problem, o.rows.isEmpty() ? QString() : QStringLiteral(" (%1):").arg(o.groups));
        for (const QString& r : o.rows)
            out << QStringLiteral("    ") + r;
        // The remainder of the groups that were not written out: five groups with two listed add
        // "... and 3 more".
        if (o.groups > o.rows.size() && !o.rows.isEmpty())
            out << QStringLiteral("    ... and %1 more").arg(o.groups - o.rows.size());
    }
    return out;
}

// ------------------------------------------------------------ applying

void makeTriggers(QSqlDatabase db, bool replace, const Trace& trace)
{
    // With `replace`, the head of each statement from ChangeLogTriggers is rewritten so that an
    // existing trigger is made again. "CREATE TRIGGER IF NOT EXISTS x" becomes "CREATE OR REPLACE
    // TRIGGER x". Each statement goes to `trace` before it runs.
    static const QRegularExpression head(QStringLiteral("^CREATE\\s+TRIGGER\\s+(IF\\s+NOT\\s+EXISTS\\s+)?"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (QString s : ChangeLogTriggers(db)) {
        if (replace)
            s.replace(head, QStringLiteral("CREATE OR REPLACE TRIGGER "));
        if (trace)
            trace(s);
        exec(db, s);
    }
}

void apply(QSqlDatabase db, const QVector<SchemaStep>& steps, const std::function<void(const QString&)>& progress,
           const Trace& trace)
{
    const auto run = [&](const QString& sql) {
        if (trace)
            trace(sql);
        exec(db, sql);
    };
    // No steps means no queries at all: no obstacle scan and no version table.
    if (steps.isEmpty())
        return;
    const QVector<Obstacle> found = obstacles(db, steps);
    // Every obstacle of every pending step is gathered first, so the database is left untouched
    // when any key or NOT NULL column would refuse its rows.
    if (!found.isEmpty())
        throw DataError(QStringLiteral("Nothing was changed: rows of the database stand in the way of the new keys."),
                        describe(found).join(QLatin1Char('\n')));
    createVersionTable(db);
    for (const SchemaStep& step : steps) {
        if (progress)
            progress(QStringLiteral("step %1: %2").arg(step.version).arg(step.title));
        try {
            Catalog cat = loadCatalog(db);
            // Tables first, then one ALTER TABLE per table with everything it
            // still lacks (one rebuild of a large table instead of several), then
            // the triggers, which read the columns the tables have by then.
            for (const SchemaChange& c : step.changes)
                if (c.kind == SchemaChange::Sql)
                    for (const QString& s : statementsIn(c.text))
                        run(s);
            // Reloaded after the Sql statements, so tables made by this step are found and changes
            // already in place are skipped.
            cat = loadCatalog(db);
            QStringList order;
            QHash<QString, QVector<SchemaChange>> byTable;
            for (const SchemaChange& c : step.changes) {
                // Changes without a table, the trigger kinds for instance, are left to the loop at
                // 666. Tables are kept in the order they first appear in the step.
                if (c.table.isEmpty() || done(c, cat))
                    continue;
                if (!cat.table(c.table))
                    throw DataError(QStringLiteral("Table %1 does not exist.").arg(c.table));
                const QString key = c.table.toLower();
                if (!byTable.contains(key))
                    order << key;
                byTable[key] << c;
            }
            for (const QString& key : order) {
                QVector<SchemaChange> changes = byTable.value(key);
                // Sorted by clauseRank. The stable sort keeps the step's own order within each
                // rank.
                std::stable_sort(changes.begin(), changes.end(), [](const SchemaChange& a, const SchemaChange& b) {
                    return clauseRank(a.kind) < clauseRank(b.kind);
                });
                QStringList clauses;
                for (const SchemaChange& c : changes)
                    clauses << alterClause(c, *cat.table(key));
                run(QStringLiteral("ALTER TABLE %1 %2")
                        .arg(quoted(cat.table(key)->name), clauses.join(QStringLiteral(", "))));
            }
            // A later step of this run makes every trigger again: making them here
            // too would be work thrown away (should the run stop in between, that
            // step is still pending and makes them).
            const bool remadeLater =
                std::any_of(&step + 1, steps.constData() + steps.size(), [](const SchemaStep& later) {
                    return std::any_of(later.changes.begin(), later.changes.end(),
                                       [](const SchemaChange& c) { return c.kind == SchemaChange::ReplaceTriggers; });
                });
            for (const SchemaChange& c : step.changes)
                if ((c.kind == SchemaChange::Triggers || c.kind == SchemaChange::ReplaceTriggers) && !remadeLater)
                    makeTriggers(db, c.kind == SchemaChange::ReplaceTriggers, trace);
            // The version row comes last in the step, so a step counts as done only once every
            // statement before it succeeded. The account and the program version are recorded with
            // it.
            query(db,
                  QStringLiteral(
                      "INSERT INTO %1 (Versi, Keterangan, Akun, Versi_program) VALUES (?, ?, CURRENT_USER(), ?)")
                      .arg(QString::fromLatin1(VersionTable)),
                  {step.version, step.title, ProgramVersion()});
        } catch (const DataError& e) {
            // What the step did stays: each of its changes is found in place
            // when the upgrade runs again, which finishes the step.
            throw DataError(QStringLiteral("step %1 (%2) stopped (%3); the steps before it are done, and running the "
                                           "upgrade again once the cause is mended finishes it")
                                .arg(step.version)
                                .arg(step.title, e.message()),
                            e.detail());
        }
    }
}

void bringUpToDate(QSqlDatabase db, const std::function<void(const QString&)>& progress)
{
    // Refuses a database newer than the program, rather than running steps against it. Progress is
    // passed on, and no trace.
    const State s = inspect(db);
    if (s.version > SchemaVersion())
        throw DataError(QStringLiteral("The database has schema version %1; this program knows up to %2.")
                            .arg(s.version)
                            .arg(SchemaVersion()));
    apply(db, pendingSteps(s), progress);
}

// ------------------------------------------------------------ status

QStringList missing(QSqlDatabase db)
{
    // What the steps add up to.
    QStringList tables;
    // Folds all steps into the schema they add up to. The last PrimaryKey or HiddenRowId change
    // for a table wins. A DropIndex removes an earlier key of that table and name. Column type and
    // NOT NULL changes are not reported here.
    QHash<QString, SchemaChange> primary;   // by table
    QHash<QString, SchemaChange> keys;   // by table|name
    QStringList keyOrder;
    bool triggers = false;
    for (const SchemaStep& step : SchemaSteps()) {
        for (const SchemaChange& c : step.changes) {
            const QString k = c.table.toLower() + QLatin1Char('|') + c.name.toLower();
            switch (c.kind) {
            case SchemaChange::Sql:
                tables << tablesMadeBy(c);
                break;
            case SchemaChange::PrimaryKey:
            case SchemaChange::HiddenRowId:
                primary.insert(c.table.toLower(), c);
                break;
            case SchemaChange::UniqueKey:
            case SchemaChange::Index:
                if (!keys.contains(k))
                    keyOrder << k;
                keys.insert(k, c);
                break;
            case SchemaChange::DropIndex:
                keys.remove(k);
                keyOrder.removeAll(k);
                break;
            case SchemaChange::Triggers:
            case SchemaChange::ReplaceTriggers:
                triggers = true;
                break;
            case SchemaChange::ColumnType:
            case SchemaChange::EmptyNotNull:
                break;
            }
        }
    }
    const Catalog cat = loadCatalog(db);
    QStringList out;
    if (!cat.table(QString::fromLatin1(VersionTable)))
        out << QStringLiteral("table %1 (the record of the schema's version)").arg(QString::fromLatin1(VersionTable));
    for (const QString& t : tables) {
        const TableInfo* info = cat.table(t);
        if (!info) {
            out << QStringLiteral("table %1").arg(t);
            continue;
        }
        const auto pk = primary.constFind(t.toLower());
        // A table made by the steps but having no primary key is reported whatever the steps ask
        // for. A table with one is checked against the steps' key.
        if (!info->primary())
            out << QStringLiteral("%1: no primary key").arg(t);
        else if (pk != primary.constEnd() && !done(*pk, cat))
            out << pk->describe()
                    + QStringLiteral(" (it has (%1))").arg(info->primary()->columns.join(QStringLiteral(", ")));
    }
    for (const QString& k : keyOrder) {
        // Keys are reported in the order they were first added, and only for tables that exist; a
        // missing table is already reported above.
        const SchemaChange& c = keys[k];
        if (cat.table(c.table) && !done(c, cat))
            out << c.describe();
    }
    if (triggers)
        for (const QString& n : triggerNames())
            if (!cat.triggers.contains(n.toLower()))
                out << QStringLiteral("trigger %1").arg(n);
    return out;
}

// ------------------------------------------------------------ rights

QStringList upgradeRights()
{
    // The privileges checked for an account that is to run the upgrade, in the form PRIVILEGE_TYPE
    // takes.
    return {QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("CREATE"), QStringLiteral("ALTER"),
            QStringLiteral("INDEX"),  QStringLiteral("DROP"),   QStringLiteral("TRIGGER")};
}

QStringList missingRights(QSqlDatabase db, const QString& database, const QStringList& needed)
{
    // The grants of the account and of its enabled roles, on every database
    // or on a pattern that takes this one in.
    QSqlQuery q = query(
        db,
        QStringLiteral(
            "SELECT p.PRIVILEGE_TYPE, p.IS_GRANTABLE FROM information_schema.USER_PRIVILEGES p "
            "WHERE p.GRANTEE = CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''') "
            "   OR p.GRANTEE IN (SELECT CONCAT('''', ROLE_NAME, '''') FROM information_schema.ENABLED_ROLES) "
            "UNION "
            "SELECT s.PRIVILEGE_TYPE, s.IS_GRANTABLE FROM information_schema.SCHEMA_PRIVILEGES s "
            "WHERE (s.GRANTEE = CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''') "
            "       OR s.GRANTEE IN (SELECT CONCAT('''', ROLE_NAME, '''') FROM information_schema.ENABLED_ROLES)) "
            "  AND ? LIKE s.TABLE_SCHEMA"),
        {database});
    QSet<QString> have;
    while (q.next()) {
        have.insert(q.value(0).toString().toUpper());
        // Any grant that is grantable also gives GRANT OPTION.
        if (q.value(1).toString() == QLatin1String("YES"))
            have.insert(QStringLiteral("GRANT OPTION"));
    }
    QStringList out;
    // Compared in upper case. The result keeps the order of `needed` and is empty when every right
    // is held.
    for (const QString& r : needed)
        if (!have.contains(r.toUpper()))
            out << r;
    return out;
}

// ------------------------------------------------------------ at start

QString newerDatabaseText(int database, int program)
{
    // The message, in Indonesian, that a user sees when the program is older than the database's
    // schema.
    return QStringLiteral("Basis data memakai skema versi %1, lebih baru daripada versi yang dikenal program ini "
                          "(versi %2). Pasang program Akademik yang lebih baru di workstation ini.")
        .arg(database)
        .arg(program);
}

QString olderDatabaseText(int database, int program)
{
    // A version of 0 or less means no version is recorded, and the message then says so rather
    // than naming a version.
    if (database <= 0)
        return QStringLiteral(
                   "Basis data belum mencatat versi skemanya, sedangkan program ini memerlukan skema versi %1. "
                   "Administrator basis data perlu menjalankan: akademik-admin upgrade")
            .arg(program);
    return QStringLiteral("Basis data masih memakai skema versi %1, sedangkan program ini memerlukan versi %2. "
                          "Administrator basis data perlu menjalankan: akademik-admin upgrade")
        .arg(database)
        .arg(program);
}

// Checks at start that the database's version equals SchemaVersion and throws the message for a
// user otherwise. It runs the query by hand rather than through query, so that the error can be
// inspected.
void checkVersion(QSqlDatabase db)
{
    QSqlQuery q(db);
    int version = 0;
    if (q.exec(QStringLiteral("SELECT COALESCE(MAX(Versi), 0) FROM %1").arg(QString::fromLatin1(VersionTable)))) {
        version = q.next() ? q.value(0).toInt() : 0;
    } else if (q.lastError().nativeErrorCode().trimmed() != QLatin1String("1146")) {
        throw DataError(q.lastError().text().trimmed());
    }
    if (version > SchemaVersion())
        throw DataError(newerDatabaseText(version, SchemaVersion()));
    if (version < SchemaVersion())
        throw DataError(olderDatabaseText(version, SchemaVersion()));
}

}   // namespace SchemaUpgrade

// Runs every pending step; an empty database gets them all.
void CreateSchema(QSqlDatabase db) { SchemaUpgrade::bringUpToDate(db); }
