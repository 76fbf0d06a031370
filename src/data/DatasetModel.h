#pragma once
#include <QAbstractTableModel>
#include <QHash>

class Dataset;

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
    QStringList m_columns;   // shown fields
    QVector<int> m_fieldIndex;   // dataset field of each shown column
    QStringList m_visible;   // requested fields (empty: all)
    QHash<QString, QString> m_titles;
    int m_shownRows = 0;
};
