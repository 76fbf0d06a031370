#include "DBGrid.h"

#include "Connection.h"
#include "Dataset.h"
#include "ErrorBox.h"
#include "GridExport.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTimer>
#include <QStyledItemDelegate>

namespace {

// Paints the hook's colour behind a row's cells, over the selection colour,
// so that a row keeps its colour when it is selected.
class RowColourDelegate : public QStyledItemDelegate {
public:
    explicit RowColourDelegate(DBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A text of several lines (an address) is shown on one line. The
        // base class has already turned its line feeds into line separators.
        const QString& t = option->text;
        if (t.contains(QChar::LineSeparator) || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))
            || t.contains(QChar::ParagraphSeparator)) {
            static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n\\x{2028}\\x{2029}]+\\s*"));
            option->text = option->text.trimmed().replace(breaks, QStringLiteral(", "));
        }
        const QColor c = m_grid->rowColour(index.row());
        if (!c.isValid())
            return;
        const bool selected = option->state & QStyle::State_Selected;
        option->backgroundBrush = c;
        option->state &= ~QStyle::State_Selected;
        option->palette.setColor(QPalette::Text, Qt::black);
        if (selected)
            option->font.setBold(true);
    }

private:
    DBGrid* m_grid;
};

}   // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);   // read only: Tab goes on to the next control
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(false);
    setShowGrid(true);
    setCursor(Qt::PointingHandCursor);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // Column widths follow the first rows rather than every row read.
    horizontalHeader()->setResizeContentsPrecision(50);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new RowColourDelegate(this));
    connect(this, &QTableView::clicked, this, &DBGrid::onCellClicked);
    GridExport::install(this);   // "Ekspor ke Excel (.xlsx)" / "Ekspor ke CSV" on the context menu
}

void DBGrid::setDataset(Dataset* ds)
{
    if (m_ds) {
        disconnect(m_ds, nullptr, this, nullptr);
        disconnect(m_ds->model(), nullptr, this, nullptr);
    }
    m_ds = ds;
    setModel(ds ? ds->model() : nullptr);
    if (ds) {
        connect(ds, &Dataset::currentRowChanged, this, &DBGrid::followDataset);
        // After the header view has taken the new listing (it connected first).
        connect(ds->model(), &QAbstractItemModel::modelReset, this, &DBGrid::listingChanged);
        // A title given after the listing may be wider than the column: one
        // refit once the window has given all its titles.
        connect(ds->model(), &QAbstractItemModel::headerDataChanged, this, [this] {
            if (m_refitPending)
                return;
            m_refitPending = true;
            QTimer::singleShot(0, this, [this] {
                m_refitPending = false;
                listingChanged();
            });
        });
        listingChanged();
    }
}

void DBGrid::listingChanged()
{
    // A dataset opened but not read yet has no columns: the fit follows the
    // reset that brings its rows.
    if (model() && model()->columnCount() > 0)
        fitColumns();
}

void DBGrid::fitColumns()
{
    if (!model())
        return;
    QHeaderView* h = horizontalHeader();
    const int cap = fontMetrics().averageCharWidth() * MaxColumnChars;
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        // The wider of the title and the first rows (the precision set above).
        const int w = qMax(h->sectionSizeHint(c), sizeHintForColumn(c));
        h->resizeSection(c, qMin(w, qMax(cap, h->sectionSizeHint(c))));
    }
}

void DBGrid::setRowColour(RowColour hook)
{
    m_colour = std::move(hook);
    viewport()->update();
}

QColor DBGrid::rowColour(int row) const
{
    if (!m_colour || !m_ds)
        return QColor();
    return m_colour(row);
}

QVariant DBGrid::fieldValue(int row, const QString& field) const
{
    if (!m_ds || !m_ds->active() || row < 0 || row >= m_ds->fetchedCount())
        return QVariant();
    try {
        const int i = m_ds->indexOfField(field);
        return i < 0 ? QVariant() : m_ds->valueAt(row, i);
    } catch (const DataError&) {}
    return QVariant();
}

bool DBGrid::moveDataset(int row)
{
    if (!m_ds || row < 0)
        return false;
    return Guarded([&] {
        if (m_ds->active() && m_ds->state() == Dataset::Browse && m_ds->recNo() != row)
            m_ds->setRecNo(row);
    });
}

void DBGrid::clickRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(row, qMax(0, currentIndex().column())));
    onCellClicked(model()->index(row, 0));
}

void DBGrid::onCellClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (moveDataset(index.row()))
        emit CellClick(index.row());
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid() || current.row() == previous.row())
        return;
    if (moveDataset(current.row()))
        emit rowMoved(current.row());
}

void DBGrid::followDataset(int row)
{
    if (!model())
        return;
    m_syncing = true;
    if (row < 0 || row >= model()->rowCount()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    } else {
        const int col = qMax(0, currentIndex().column());
        setCurrentIndex(model()->index(row, col));
        selectRow(row);
        scrollTo(model()->index(row, col));
    }
    m_syncing = false;
}
