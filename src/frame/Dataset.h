#pragma once
#include "Condition.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Connection;
class DatasetModel;
class QSqlQuery;

// A query dataset: SQL text as lines, named parameters, a cursor over the rows
// the statement returns, field access by name, and row changes written to the
// server at once.
//
// Rows are read lazily. A dataset opened with openDeferred() runs its
// statement only when something reads it; a statement that is run reads a
// first page of rows, and the rest only when a caller needs them (a count, a
// look-up that found nothing in the first page, a move past the page, a grid
// scrolled down). Callers see the same rows in the same order either way.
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
    void clearSql();                          // closes the dataset
    void addSql(const QString& line);         // closes the dataset
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams();
    // SQL text := lines + the condition as the last line; its values become parameters.
    void setQuery(const QStringList& lines, const Condition& condition);

    // ---- opening and closing
    void open();           // runs the statement now
    void openDeferred();   // opens; the statement runs at the first read
    void close();
    void refresh();        // runs the statement again, keeping the SQL text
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
    int recNo();            // 0-based position of the current row, -1 when there is none
    void setRecNo(int row);
    int recordCount();      // reads every row
    int fetchedCount() const { return m_rows.size(); }
    bool allFetched() const { return m_complete; }
    // Moves to the first row whose field equals the value, ignoring letter
    // case; returns false (and stays put) when no row matches.
    bool locate(const QString& field, const QVariant& value);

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

    // ---- changes, written to the server when posted
    void append();
    void edit();
    void post();
    void cancel();
    void remove();

    DatasetModel* model();
    Connection* connection() const { return m_connection; }
    void detachConnection();

    // Rows read by the first page of a statement.
    static int pageSize;

signals:
    void reset();              // rows replaced, dataset opened or closed
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentRowChanged(int row);

private:
    struct Field {
        QString name;         // unique name in this dataset (a repeated name gets "_1", "_2"...)
        QString baseColumn;   // column of the updatable table, empty when read-only
    };
    void ensureActive() const;
    void ensureExecuted();
    void execute(bool firstPageOnly);
    void fetchAll();
    void bindAndRun(QSqlQuery& q, const QString& text);
    int fieldIndex(const QString& field);
    void resolveBaseTable();
    void checkBrowse();
    void setCurrent(int row);
    QVariant currentValue(int idx);
    QString whereOriginal(const QVector<QVariant>& original, QVariantList& binds);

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
    QVector<QVariant> m_buffer;     // row being edited or inserted
    bool m_baseResolved = false;
    QString m_baseTable;
    DatasetModel* m_model = nullptr;
};

// Table model over a dataset for the grids. It shows the rows read so far and
// asks the dataset for the rest when the view scrolls to the end.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* ds);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    Dataset* dataset() const { return m_ds; }
    // Column titles shown instead of the field names; fields not listed get a
    // title made from their name (FieldTitle: "Nm_dosen" -> "Nama Dosen").
    void setTitle(const QString& field, const QString& title);
    // When set, only these fields are shown, in this order.
    void setVisibleFields(const QStringList& fields);
    QString fieldOfColumn(int column) const;

private:
    friend class Dataset;
    void refreshColumns();
    Dataset* m_ds;
    QStringList m_columns;        // shown fields
    QVector<int> m_fieldIndex;    // dataset field of each shown column
    QStringList m_visible;        // requested fields (empty: all)
    QHash<QString, QString> m_titles;
    int m_shownRows = 0;
};

// Text of a value as the windows show it: dates as dd/MM/yyyy, numbers plain.
QString DisplayText(const QVariant& v);
