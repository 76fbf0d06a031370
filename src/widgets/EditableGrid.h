#pragma once
#include <QIdentityProxyModel>

class DBGrid;
class Dataset;

// Lets a grid change its dataset's rows in their cells: an edited cell is
// written to the table at once (through a row edit, so a row changed
// meanwhile by another workstation is refused), and Ctrl+Delete deletes the
// current row after the grid's own confirmation.
//
// Call after DBGrid::setDataset (which shows the dataset read-only).
void MakeGridEditable(DBGrid* grid);

class DatasetEditModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    DatasetEditModel(Dataset* ds, QObject* parent);
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Dataset* dataset() const { return m_ds; }

private:
    Dataset* m_ds;
};
