/*
 * Turns a DBGrid into an editable sheet. A SheetModel proxy over the dataset's model marks the
 * listed fields editable. When an editor commits a changed text, the proxy queues the cell instead
 * of writing it. A zero-delay timer later drains the queue through writeCell, which checks the
 * text, converts it, moves the dataset to the row and posts a RowEdit only when the value differs.
 * The delegate gives each editor the field's character limit and the sheet's key filter. setSheet
 * fills the lower-cased field sets, attaches the proxy and applies the pixel widths again after
 * each model reset.
 */
#include "SheetGrid.h"

#include "Connection.h"
#include "Dataset.h"
#include "ErrorBox.h"

#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// The dataset's model with the sheet's editable columns; a finished cell is
// handed to the grid once the editor has closed, so that a refresh of the
// rows (after a refused write) never happens under an open editor.
class SheetModel : public QIdentityProxyModel {
public:
    // The grid is the proxy's QObject parent, and it is also where the proxy finds the editable
    // set and the write queue.
    SheetModel(SheetGrid* grid) : QIdentityProxyModel(grid), m_grid(grid) {}

    // Maps a view column to the dataset's field name. The name is empty when the source is not a
    // DatasetModel, for example after setSourceModel(nullptr), and an empty name is never
    // editable.
    QString fieldOf(const QModelIndex& index) const
    {
        auto* src = qobject_cast<DatasetModel*>(sourceModel());
        return src ? src->fieldOfColumn(index.column()) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QIdentityProxyModel::flags(index);
        // Only the field decides: every row of a listed column is editable, and other columns keep
        // the source's flags unchanged.
        if (index.isValid() && m_grid->isEditableField(fieldOf(index)))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Other roles, unlisted fields and unchanged text return false, so nothing is queued. For
        // example, typing '80' again over a cell showing '80' writes nothing.
        if (role != Qt::EditRole || !index.isValid())
            return false;
        const QString field = fieldOf(index);
        if (!m_grid->isEditableField(field))
            return false;
        const QString text = value.toString();
        if (text == data(index, Qt::EditRole).toString())
            return false;
        // The source is not changed here. The write happens later in flushPendingWrites, once the
        // editor has closed.
        m_grid->queueWrite(index.row(), field, text);
        return true;
    }

private:
    SheetGrid* m_grid;
};

class SheetDelegate : public QStyledItemDelegate {
public:
    SheetDelegate(SheetGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // A frameless line edit for every editable cell, whatever the field's type.
        auto* ed = new QLineEdit(parent);
        ed->setFrame(false);
        // The index belongs to the grid's model, which setSheet sets to this proxy.
        auto* m = static_cast<const SheetModel*>(index.model());
        const int width = m_grid->widthOf(m->fieldOf(index));
        // A width of 0, meaning the field was not given in `widths`, leaves the line edit's own
        // default limit.
        if (width > 0)
            ed->setMaxLength(width);
        if (KeyPressHandler f = m_grid->keyFilter())
            OnKeyPress(ed, f);
        return ed;
    }

private:
    SheetGrid* m_grid;
};

}   // namespace

SheetGrid::SheetGrid(QWidget* parent) : DBGrid(parent)
{
    // Any key starts editing a selected cell, as well as a double click or the platform's edit
    // key.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);   // an editable sheet: Tab moves from cell to cell
    setItemDelegate(new SheetDelegate(this));
}

void SheetGrid::setSheet(Dataset* ds, const QStringList& editable, const QHash<QString, int>& widths)
{
    // Names are stored lower-cased, so lookups in isEditableField, widthOf and applyColumnWidths
    // ignore case: 'Nilai' and 'NILAI' match.
    m_editable.clear();
    for (const QString& f : editable)
        m_editable.insert(f.toLower());
    m_widths.clear();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        m_widths.insert(it.key().toLower(), it.value());
    setDataset(ds);
    // The proxy is made once and reused for later datasets, and only that first call connects
    // modelReset, so the handler is never connected twice.
    const bool first = !m_proxy;
    if (first)
        m_proxy = new SheetModel(this);
    // A null dataset detaches the proxy's source and leaves the view with no model.
    m_proxy->setSourceModel(ds ? ds->model() : nullptr);
    setModel(ds ? m_proxy : nullptr);
    // After the header has taken the new rows (it resets its sections).
    if (first)
        connect(m_proxy, &QAbstractItemModel::modelReset, this, &SheetGrid::applyColumnWidths, Qt::QueuedConnection);
    // Sizes the columns already shown now; the queued reset handler covers rows that are queried
    // again later.
    applyColumnWidths();
}

void SheetGrid::setColumnWidths(const QHash<QString, int>& pixels)
{
    // Replaces all earlier widths. A field left out keeps whatever width its column has.
    m_pixels.clear();
    for (auto it = pixels.begin(); it != pixels.end(); ++it)
        m_pixels.insert(it.key().toLower(), it.value());
    applyColumnWidths();
}

void SheetGrid::applyColumnWidths()
{
    auto* sm = m_proxy ? qobject_cast<DatasetModel*>(m_proxy->sourceModel()) : nullptr;
    // There is nothing to size before setSheet has shown a dataset, or while the view shows no
    // model.
    if (!sm || model() != m_proxy)
        return;
    for (int c = 0; c < m_proxy->columnCount(); ++c) {
        const int px = m_pixels.value(sm->fieldOfColumn(c).toLower(), 0);
        // A zero or missing width leaves the column as the header sized it.
        if (px > 0)
            setColumnWidth(c, px);
    }
}

void SheetGrid::queueWrite(int row, const QString& field, const QString& text)
{
    // Cells finished before the timer fires stay in finish order. The first flush writes them all,
    // and later timer flushes find the queue empty and do nothing.
    m_pending.append({row, field, text});
    QTimer::singleShot(0, this, &SheetGrid::flushPendingWrites);
}

void SheetGrid::flushPendingWrites()
{
    while (!m_pending.isEmpty()) {
        // Each entry is taken off the queue before it is written, so it is written once even if
        // writing leads back into this loop.
        const PendingWrite w = m_pending.takeFirst();
        writeCell(w.row, w.field, w.text);
    }
}

bool SheetGrid::isEditableField(const QString& field) const
{
    return !field.isEmpty() && m_editable.contains(field.toLower());
}

bool SheetGrid::writeCell(int row, const QString& field, const QString& text)
{
    Dataset* ds = dataset();
    // The field is checked again because a direct caller may name any field.
    if (!ds || !isEditableField(field))
        return false;
    // The check sees the raw text before any conversion. A refused text writes nothing and emits
    // nothing.
    if (m_check && !m_check(field, text))
        return false;
    bool written = false;
    Guarded([&] {
        // A closed dataset, or a row outside those fetched, writes nothing.
        if (!ds->active() || row < 0 || row >= ds->fetchedCount())
            return;
        QVariant value = text;
        // Without a converter the text itself is the value, and a converter that returns false
        // stops the write.
        if (m_value && !m_value(row, field, text, &value))
            return;
        // The dataset is moved to the row so that value() and the RowEdit act on that row.
        ds->setRecNo(row);
        const QVariant now = ds->value(field);
        // With a converter, NULL equals only NULL and other values compare as QVariants. Without
        // one, the stored value is compared as text: stored 80 against typed '80' counts as
        // unchanged, and nothing is posted.
        if (m_value ? (now.isNull() && value.isNull()) || (!now.isNull() && !value.isNull() && now == value)
                    : now.toString() == text)
            return;
        RowEdit edit(ds, RowEdit::Edit);
        edit.set(field, value);
        edit.post();
        // Set only after post() has returned.
        written = true;
    });
    // Emitted outside Guarded, and only for a change that was posted.
    if (written)
        emit cellWritten(row, field);
    return written;
}
