/*
 * Presents a Dataset to Qt views as a flat table and follows the dataset's reset and row signals
 * so the view stays in step. m_shownRows is the row count the view has been told about; it changes
 * only between begin and end notifications. refreshColumns maps each shown column to a dataset
 * field index in m_fieldIndex, which data uses to read values. Paging goes through canFetchMore
 * and fetchMore.
 */
#include "DatasetModel.h"
#include "Dataset.h"
#include "Connection.h"
#include "DataError.h"
#include "FieldTitle.h"

#include <QTimer>

// ------------------------------------------------------------- DatasetModel

DatasetModel::DatasetModel(Dataset* ds) : QAbstractTableModel(ds), m_ds(ds)
{
    // The whole model is reset, since columns as well as rows may have changed, and the new count
    // must be set between begin and end so views ask for it again.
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
                // With this as the timer's context, the call is dropped if the model is destroyed
                // first. Only the call's effect matters; the result of isEmpty is discarded.
                if (!m_ds->active() || m_ds->executed())
                    return;
                try {
                    m_ds->isEmpty();
                } catch (const DataError& e) {
                    ReportDataError(e.message());
                }
            });
        }
    });
    connect(ds, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_shownRows)
            emit dataChanged(index(row, 0), index(row, qMax(0, m_columns.size() - 1)));
    });
    // The row number is ignored: every row fetched past m_shownRows is appended at the end, e.g.
    // 50 shown and 52 fetched announces rows 50 to 51.
    connect(ds, &Dataset::rowInserted, this, [this](int) {
        const int n = m_ds->fetchedCount();
        if (n > m_shownRows) {
            beginInsertRows(QModelIndex(), m_shownRows, n - 1);
            m_shownRows = n;
            endInsertRows();
        }
    });
    // The count is taken again from the dataset rather than decremented.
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

// Columns stay empty until the dataset is open and executed, or when fieldNames throws.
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
        if (m_visible.isEmpty()) {
            m_columns << all[i];
            m_fieldIndex << i;
        }
    }
    // Requested names match without regard to case, keep the request's order and take the
    // dataset's spelling; unknown names are skipped and a name listed twice gives two columns.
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
    // Lower-cased so headerData finds the title whatever the case of the field name.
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

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownRows; }

int DatasetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns.size(); }

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // A column outside m_fieldIndex reads field -1; display gets text through DisplayText, edit
    // the raw value.
    const QVariant v = m_ds->valueAt(index.row(), m_fieldIndex.value(index.column(), -1));
    return role == Qt::DisplayRole ? QVariant(DisplayText(v)) : v;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString f = m_columns.value(section);
    return m_titles.value(f.toLower(), FieldTitle(f));
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_ds->active() && !m_ds->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    // Runs inside the view's layout: an error is reported once control is
    // back in the event loop instead of being thrown through the view.
    try {
        m_ds->fetchNextPage();
    } catch (const DataError& e) {
        const QString msg = e.message();
        // Without a context object and with msg captured by value, the report is made even if the
        // model is gone.
        QTimer::singleShot(0, [msg] { ReportDataError(msg); });
    }
}
