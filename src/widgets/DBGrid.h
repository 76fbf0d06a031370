#pragma once
#include <QColor>
#include <QTableView>
#include <functional>

class Dataset;

// A read-only grid on a dataset (through Dataset::model()): whole rows are
// selected, a click or a key move makes the row the dataset's current row,
// and a move of the dataset's cursor moves the selection.
//
// The grid shows the rows the dataset has read (a first page) and asks for
// the rest only when the user scrolls to the end.
//
// Columns fit their contents after every new listing (a search, a cleared
// search, a re-opened dataset): each column is as wide as its title and the
// widest of the first rows (up to MaxColumnChars characters), cells are not
// wrapped, and a text of several lines (an address) shows on one line, its
// lines joined by ", ". Columns the window gives no title get one made from the field name
// (FieldTitle: "Nm_dosen" -> "Nama Dosen").
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataset(Dataset* ds);
    Dataset* dataset() const { return m_ds; }

    // Background colour of a row, asked for every cell drawn; an invalid
    // colour keeps the grid's own colours.
    using RowColour = std::function<QColor(int row)>;
    void setRowColour(RowColour hook);
    QColor rowColour(int row) const;

    // Value of a field in a row the dataset has read (for colour hooks).
    QVariant fieldValue(int row, const QString& field) const;

    // Does what a mouse click on the row does: makes it the current row and
    // emits CellClick. Tests and keyboard-free callers use it.
    void clickRow(int row);

    // Fits every column to its title and the first rows. Runs by itself
    // after every new listing.
    void fitColumns();
    // Widest column, in average characters of the grid's font.
    static constexpr int MaxColumnChars = 64;

signals:
    // A mouse click on a cell, after the dataset moved to its row.
    void CellClick(int row);
    // Any move made by the user (click or keys), after the dataset moved.
    void rowMoved(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void onCellClicked(const QModelIndex& index);
    void followDataset(int row);
    void listingChanged();
    bool moveDataset(int row);

    Dataset* m_ds = nullptr;
    RowColour m_colour;
    bool m_syncing = false;
    bool m_refitPending = false;
};
