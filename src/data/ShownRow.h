#pragma once
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class Dataset;

// The record a window shows in its fields, kept as it was read when it was
// shown. An edit or delete of that record writes through write() (or
// KeyedRecord::write, src/widgets/RecordRow.h), which compares the record
// with it first: a record that another workstation changed since it was
// shown is never overwritten, even when the window reads the record again
// before writing (its listing searched or refreshed meanwhile, or the record
// read on its own).
//
//     void ShowItem()  { ...fill the fields from q...; m_shown.take(q, "sarana"); }
//     void ClearItem() { ...; m_shown.clear(); }
//     KeyedRecord rec(DM->Qsarana, "sarana", "Kode_sarana", m_shownCode);
//     if (rec.found())
//         rec.write(m_shown, [&](Dataset* ds) { RowEdit row(ds, RowEdit::Edit); ...; row.post(); });
class ShownRow {
public:
    // Remembers the current row of `ds`: the values of the columns of `table` it holds.
    void take(Dataset* ds, const QString& table);
    void clear();
    bool isEmpty() const { return m_values.isEmpty(); }

    // Runs `write` (an edit or delete of the current row of `ds`). When that row
    // is the record shown (same key) and differs from it, nothing is written:
    // the record as it is now becomes the shown row, `listing` (when given and
    // not `ds`) is read again, and StaleRowError is thrown, which the error box
    // shows as the standard message. A StaleRowError of the write itself
    // updates the shown row the same way, so that the change can be repeated.
    void write(Dataset* ds, const std::function<void()>& write, Dataset* listing = nullptr);

    // True when the current row of `ds` is the record shown (its key values
    // are equal, letter case ignored as the server compares them; in a table
    // without a key every row counts as the record).
    bool isRecordOf(Dataset* ds) const;
    // True when the current row of `ds` is the record shown and any value it
    // holds differs from the row as shown.
    bool changedIn(Dataset* ds) const;

private:
    QString m_table;
    QVector<QPair<QString, QVariant>> m_values;   // field, value as shown
    QStringList m_key;   // key columns of the table
};
