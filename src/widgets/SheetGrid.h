#pragma once
#include "DBGrid.h"
#include "KeyFilters.h"

#include <QHash>
#include <QSet>
#include <QString>

class QIdentityProxyModel;

// The grid of the grade sheets: a DBGrid whose listed columns can be typed
// into. A finished cell is written to the dataset's table at once, through a
// row edit that matches the row on every value it was read with (the grade
// tables have no key), so an edit never lands on another student's or
// another year's row, and an edit of a row that another workstation changed
// meanwhile writes nothing and says so.
class SheetGrid : public DBGrid {
    Q_OBJECT
public:
    explicit SheetGrid(QWidget* parent = nullptr);

    // Shows the dataset; only `editable` fields can be typed into. `widths`
    // limits the characters a field's editor takes.
    void setSheet(Dataset* ds, const QStringList& editable, const QHash<QString, int>& widths = {});
    // Every key typed into a cell editor passes this filter first.
    void setKeyFilter(KeyPressHandler filter) { m_keyFilter = std::move(filter); }
    // Accepts or refuses a finished cell text before it is written (refused: nothing is written).
    void setCellCheck(std::function<bool(const QString& field, const QString& text)> check)
    {
        m_check = std::move(check);
    }

    // Turns a finished cell's text into the value written (a date, a number,
    // NULL for an empty cell), or refuses it by returning false. Without it
    // the text is written as it is.
    using CellValue = std::function<bool(int row, const QString& field, const QString& text, QVariant* value)>;
    void setCellValue(CellValue convert) { m_value = std::move(convert); }

    // Column widths in pixels by field, kept whenever the rows are queried again.
    void setColumnWidths(const QHash<QString, int>& pixels);

    bool isEditableField(const QString& field) const;
    int widthOf(const QString& field) const { return m_widths.value(field.toLower(), 0); }
    KeyPressHandler keyFilter() const { return m_keyFilter; }

    // What typing `text` into the cell of `field` in `row` and leaving the
    // cell does: writes it to the row. Returns true when it was written.
    bool writeCell(int row, const QString& field, const QString& text);
    // Writes the cells finished in the grid and not written yet (they are
    // written once the editor has closed; a window that closes first calls this).
    void flushPendingWrites();
    // Called by the grid's model when an editor has finished a cell.
    void queueWrite(int row, const QString& field, const QString& text);

signals:
    void cellWritten(int row, const QString& field);

private:
    struct PendingWrite {
        int row;
        QString field;
        QString text;
    };
    QList<PendingWrite> m_pending;
    void applyColumnWidths();
    QIdentityProxyModel* m_proxy = nullptr;
    QHash<QString, int> m_pixels;   // lower-case field name -> pixels
    QSet<QString> m_editable;   // lower-case field names
    QHash<QString, int> m_widths;   // lower-case field name -> characters
    KeyPressHandler m_keyFilter;
    std::function<bool(const QString&, const QString&)> m_check;
    CellValue m_value;
};
