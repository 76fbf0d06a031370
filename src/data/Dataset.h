#pragma once
#include "Condition.h"
#include "Connection.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class DatasetModel;
class QSqlQuery;
class StreamRow;

// A query dataset: SQL text as lines, named parameters, a cursor over the rows
// the statement returns, field access by name, and row changes written to the
// server at once.
//
// Rows are read lazily. A dataset opened with openDeferred() runs its
// statement only when something reads it; a statement that is run reads a
// first page of rows, and the rest only when a caller needs them (a count, a
// look-up that found nothing in the first page, a move past the page, a grid
// scrolled down). Callers see the same rows in the same order either way.
// Reading on continues where the server's result stood, by the statement's
// ORDER BY when it names plain columns (keyset), else by position; rows saved
// here or changed elsewhere meanwhile show once (docs/data-safety.md).
// A count, or a look-up that misses the rows read so far, asks the server
// instead of reading every row; a walk over every row streams (stream()).
//
// Writing: a dataset writes only the table its owner declares
// (setUpdateTable), and only the fields that come from that table. Updates
// and deletes match the row on every value it was read with, so a row that
// another workstation changed meanwhile is never overwritten: nothing is
// written, StaleRowError is thrown and the dataset shows the server's rows
// again. A row being appended or edited must be posted or cancelled before
// the cursor moves (RowEdit does this); moving over it is an error.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };

    Dataset(const QString& name, Connection* connection, QObject* parent = nullptr);
    ~Dataset() override;

    // ---- SQL text and parameters (kept through close and open)
    QStringList sql() const { return m_lines; }
    QString sqlText() const { return m_lines.join('\n'); }
    void setSql(const QStringList& lines);   // closes the dataset
    void clearSql();   // closes the dataset
    void addSql(const QString& line);   // closes the dataset
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams();
    // SQL text := lines + the condition as the last line; its values become parameters.
    void setQuery(const QStringList& lines, const Condition& condition);

    // ---- the table this dataset writes (declared after the SQL text:
    // setSql, setQuery and clearSql forget it; addSql keeps it).
    // `alias` is the name the table has in the FROM clause (default: the
    // table's own name); fields of other tables and expressions stay
    // read-only. `keyColumns` find the row again after a refresh (default: the
    // table's primary key). Without a declaration the dataset is read-only.
    void setUpdateTable(const QString& table, const QStringList& keyColumns = {}, const QString& alias = {});
    QString updateTable() const { return m_updateTable; }

    // ---- opening and closing
    void open();   // runs the statement now
    void openDeferred();   // opens; the statement runs at the first read
    void close();
    void refresh();   // runs the statement again, keeping the SQL text
    bool active() const { return m_active; }
    // True once the statement of the open dataset has run.
    bool executed() const { return m_active && m_executed; }
    State state() const { return m_state; }
    // Runs the SQL text as a statement that returns no rows; returns the rows matched.
    int execSql();

    // ---- cursor
    bool eof();
    bool bof();
    bool isEmpty();
    void first();
    void next();
    void prior();
    void last();
    int recNo();   // 0-based position of the current row, -1 when there is none
    void setRecNo(int row);
    // Rows of the statement: the rows read when all are, else count(*) on the server.
    int recordCount();
    int fetchedCount() const { return m_rows.size(); }
    bool allFetched() const { return m_complete; }
    // Moves to the first row whose field equals the value, ignoring letter
    // case; returns false (and stays put) when no row matches. When the rows
    // read so far hold no match the server is asked first, and rows are read
    // on only when it has one.
    bool locate(const QString& field, const QVariant& value);
    // Reads every row (for callers that really need them all in memory, such
    // as a document, which never reads page by page).
    void fetchAll();
    // Reads the next page of rows (a grid scrolled to its end).
    void fetchNextPage();

    // Runs the statement again and calls `row` once per row in order, keeping
    // no row in memory; `row` returns false to stop. The cursor, the rows
    // held and the grid are not touched.
    void stream(const std::function<bool(const StreamRow&)>& row);
    // Calls `row` once per row of the statement that the dataset has not read
    // yet (the rows a grid scrolled to its end would read next), in order,
    // keeping none; nothing when every row is read. With the rows held
    // (valueAt) they are the whole listing a grid on the dataset shows.
    void streamUnread(const std::function<bool(const StreamRow&)>& row);

    // Rows read from the server into this dataset since it was made (tests
    // and benchmarks use it to see that a look-up did not read a table).
    qint64 rowsRead() const { return m_rowsRead; }

    // ---- fields of the current row
    QStringList fieldNames();
    bool hasField(const QString& field);
    int indexOfField(const QString& field);   // -1 when the select list has no such field
    QVariant value(const QString& field);
    QString asString(const QString& field);
    double asFloat(const QString& field);
    qint64 asInteger(const QString& field);
    QDate asDate(const QString& field);
    void setValue(const QString& field, const QVariant& value);
    QVariant valueAt(int row, int column);

    // ---- changes, written to the server when posted (RowEdit wraps
    // append/edit so that an abandoned row is always cancelled)
    void append();
    void edit();
    void post();
    void cancel();
    void remove();   // deletes the current row; StaleRowError when it changed meanwhile

    DatasetModel* model();
    Connection* connection() const { return m_connection; }
    void detachConnection();

    // Rows read by the first page of a statement.
    static int pageSize;

signals:
    void reset();   // rows replaced, dataset opened or closed
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentRowChanged(int row);

private:
    struct Field {
        QString name;   // unique name in this dataset (a repeated name gets "_1", "_2"...)
        QString column;   // name the server gave the column
        QString origin;   // table (or its alias) the column comes from; empty for expressions
        QString baseColumn;   // column of the updatable table, empty when read-only
    };
    void ensureActive();
    void ensureExecuted();
    // Opened (Browse) or closed (Inactive) with no row read, not yet run; views are told to reset.
    void startEmpty(bool active);
    void execute();
    // Reads on from where the server's result stood: at most `want` more rows
    // (every row when 0), stopping after the row `until` accepts.
    void fetchMore(const std::function<bool(const QVector<QVariant>&)>& until, int want);
    struct ReadPosition {
        QVector<QVariant> lastRead;   // the last row read from the server
        int serverRead = 0;   // position reached in the server's result
    };
    void readOn(const std::function<bool(const QVector<QVariant>&)>& until, int want,
                const std::function<bool(const QVector<QVariant>&)>& hand);
    void resolvePaging();
    QString continuation(const ReadPosition& at, qint64 limit, QVariantMap& binds, int& offset) const;
    void mayComeAgain(const ReadPosition& at, QVector<int>& written, QVector<int>& read) const;
    bool sortsEqual(const QVector<QVariant>& a, const QVector<QVariant>& b) const;
    bool sameRow(int held, const QVector<QVariant>& fetched) const;
    bool pageable() const;
    QString wrapped(const QString& outerSelect, const QString& outerWhere) const;
    void bindAndRun(QSqlQuery& q, const QString& text, const QVariantMap& extra = {});
    int fieldIndex(const QString& field);
    void resolveBaseTable();
    void checkBrowse();
    void setCurrent(int row);
    QVariant currentValue(int idx);
    QString whereOriginal(const QVector<QVariant>& original, QVariantList& binds);
    [[noreturn]] void staleRow(const QVector<QVariant>& original);

    QString m_name;
    QPointer<Connection> m_connection;
    QStringList m_lines;
    QVariantMap m_params;

    bool m_active = false;
    bool m_executed = false;
    bool m_complete = false;
    bool m_eof = true;
    bool m_bof = true;
    int m_cur = -1;
    State m_state = Inactive;

    QVector<Field> m_fields;
    QVector<QVector<QVariant>> m_rows;
    QVector<QVariant> m_buffer;   // row being edited or inserted
    bool m_baseResolved = false;
    QString m_baseTable;
    QString m_updateTable;
    QString m_updateAlias;
    QStringList m_updateKeys;
    bool m_pageable = false;
    qint64 m_rowsRead = 0;

    // Reading on (fetchMore). Each row held is flagged when it was appended
    // (LocalRow) or changed (ChangedRow) here rather than read as it is.
    enum RowFlag : quint8 { LocalRow = 1, ChangedRow = 2 };
    struct SortKey {
        int field;
        bool descending;
    };
    QVector<quint8> m_flags;   // one per held row
    int m_serverRead = 0;   // position reached in the server's result
    QVector<QVariant> m_lastRead;   // the last row read from the server
    bool m_pagingResolved = false;
    QVector<SortKey> m_sortKeys;   // the listing's order; empty: continue by position
    QVector<int> m_identity;   // fields of the written table's primary key
    DatasetModel* m_model = nullptr;
};

// One row of Dataset::stream(): field access by name, as on the dataset.
class StreamRow {
public:
    QVariant value(const QString& field) const;
    QString asString(const QString& field) const;
    double asFloat(const QString& field) const;
    qint64 asInteger(const QString& field) const;
    QDate asDate(const QString& field) const;

private:
    friend class Dataset;
    const QSqlQuery* m_query = nullptr;   // the row of a statement being read, or
    const QVector<QVariant>* m_values = nullptr;   // the values of a row read on
    const QHash<QString, int>* m_index = nullptr;
    QString m_dataset;
};

// A row being appended or edited, cancelled unless it is posted:
//
//     RowEdit row(DM->Qdosen, RowEdit::Append);
//     row.set("No_induk", code);
//     if (refused) return;      // the row is cancelled here
//     row.post();
class RowEdit {
public:
    enum Mode { Append, Edit };
    RowEdit(Dataset* ds, Mode mode);
    ~RowEdit();
    void set(const QString& field, const QVariant& value);
    void post();
    void cancel();
    Dataset* dataset() const { return m_ds; }

    RowEdit(const RowEdit&) = delete;
    RowEdit& operator=(const RowEdit&) = delete;

private:
    Dataset* m_ds;
    bool m_done = false;
};

// A field value as a number or a date, as asFloat, asInteger and asDate read
// it: empty or NULL gives 0 (an invalid date); other text that is no number or
// date is a DataError.
double FloatOf(const QVariant& v);
qint64 IntegerOf(const QVariant& v);
QDate DateOf(const QVariant& v);

// Text of a value as the windows show it: dates as dd/MM/yyyy, numbers plain.
QString DisplayText(const QVariant& v);

// The grid model lives in its own file; every user of a dataset may show it.
#include "DatasetModel.h"
