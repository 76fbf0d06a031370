/*
 * Turns a read-only data grid into one whose cells write straight back to the dataset.
 * DatasetEditModel sits between the grid and the dataset's model, marks every cell editable and
 * turns each committed edit into a one-field row edit on the matching record. MakeGridEditable
 * puts that proxy in place when the grid shows another dataset and sets the edit triggers. It also
 * adds, once per grid, a filter through which Ctrl+Delete asks and then removes the current
 * record; errors on both paths reach the standard error box through Guarded.
 */
#include "EditableGrid.h"

#include "DBGrid.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"

#include <QKeyEvent>

DatasetEditModel::DatasetEditModel(Dataset* ds, QObject* parent) : QIdentityProxyModel(parent), m_ds(ds)
{
    setSourceModel(ds->model());
}

Qt::ItemFlags DatasetEditModel::flags(const QModelIndex& index) const
{
    return QIdentityProxyModel::flags(index) | Qt::ItemIsEditable;
}

bool DatasetEditModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const QString field = m_ds->model()->fieldOfColumn(index.column());
    return Guarded([&] {
        // The row edit works on the current record, so the dataset is first moved to the edited
        // row. An identity proxy keeps source row numbers, so index.row() is the dataset's row.
        if (m_ds->recNo() != index.row())
            m_ds->setRecNo(index.row());
        // An emptied cell stores no value.
        const bool empty = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
        // If setting or posting throws, the row edit's destructor undoes it while the error
        // unwinds, the box shows, and setData reports false.
        RowEdit row(m_ds, RowEdit::Edit);
        row.set(field, empty ? QVariant() : value);
        row.post();
    });
}

namespace {
class DeleteKeyFilter : public QObject {
public:
    DeleteKeyFilter(DBGrid* grid) : QObject(grid), m_grid(grid) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Delete || !(k->modifiers() & Qt::ControlModifier))
            return false;
        Guarded([&] {
            Dataset* ds = m_grid->dataset();
            if (!ds || !ds->active() || ds->isEmpty())
                return;
            if (MessageDlg(QStringLiteral("Delete record?"), QStringLiteral("Confirm"), QMessageBox::Question,
                           QMessageBox::Ok | QMessageBox::Cancel)
                == QMessageBox::Ok)
                ds->remove();
        });
        // Ctrl+Delete is consumed even when there is nothing to delete, so the grid itself never
        // receives it.
        return true;
    }

private:
    DBGrid* m_grid;
};
}   // namespace

void MakeGridEditable(DBGrid* grid)
{
    Dataset* ds = grid->dataset();
    if (!ds)
        return;
    auto* old = qobject_cast<DatasetEditModel*>(grid->model());
    // A new proxy is made only when the grid shows no edit model or one over another dataset;
    // calling again for the same dataset keeps the current one.
    if (!old || old->dataset() != ds) {
        // Editable models of earlier listings, no longer shown, go.
        for (DatasetEditModel* m : grid->findChildren<DatasetEditModel*>(QString(), Qt::FindDirectChildrenOnly))
            m->deleteLater();
        auto* edit = new DatasetEditModel(ds, grid);
        grid->setModel(edit);
        // Every new listing fits the columns again (connected after the grid
        // and its headers, which have then taken the listing).
        QObject::connect(edit, &QAbstractItemModel::modelReset, grid, [grid] { grid->fitColumns(); });
    }
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    // The dynamic property marks grids that already carry the filter, so repeated calls add no
    // second filter and ask no second question.
    if (!grid->property("akdDeleteKey").toBool()) {
        grid->installEventFilter(new DeleteKeyFilter(grid));
        grid->setProperty("akdDeleteKey", true);
    }
}
