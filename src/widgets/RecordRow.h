#pragma once
#include "ShownRow.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include "WidgetsFwd.h"

class Dataset;

// Finds one record by its key for an edit or a delete, so that the record
// changed is always the one the window showed, whatever a search has since
// done to the window's listing.
//
// The listing is used when it holds the record (a change made meanwhile by
// another workstation is then caught, as for every row edit); otherwise the
// record is read on its own from the table. After writing, call done(): a
// record read on its own is then read again into the listing, so that the
// grid shows the change.
//
//     KeyedRecord rec(DM->Qpegawai, "pegawai", "NIK", shownNik);
//     if (!rec.found()) return;
//     { RowEdit row(rec.dataset(), RowEdit::Edit); ...; row.post(); }
//     rec.done();
class KeyedRecord {
public:
    // listing may be null: the record is then always read on its own (for a
    // window whose listing does not hold every column it writes).
    KeyedRecord(Dataset* listing, const QString& table, const QString& column, const QVariant& key);
    ~KeyedRecord();

    bool found() const { return m_ds != nullptr; }
    // The dataset positioned on the record; null when the table has none.
    Dataset* dataset() const { return m_ds; }
    // A dataset that writes the table with every column, for appending a new
    // record beside this one (read on its own, empty when not found).
    Dataset* ownRows();
    void done();
    // Runs `write` on dataset() through shown.write (the record is compared
    // with the row as shown first), then done(). `shownIn` is the listing the
    // record was shown from, read again when the record turns out changed
    // (by default the listing given above).
    void write(ShownRow& shown, const std::function<void(Dataset*)>& write, Dataset* shownIn = nullptr);

    KeyedRecord(const KeyedRecord&) = delete;
    KeyedRecord& operator=(const KeyedRecord&) = delete;

private:
    void readOwn();
    Dataset* m_listing;
    QString m_table;
    QString m_column;
    QVariant m_key;
    Dataset* m_ds = nullptr;
    std::unique_ptr<Dataset> m_own;
};

// The whole number typed in a box, converted before any row is opened so that
// a non-number stores nothing: empty text gives `whenEmpty`; anything else
// that is not a whole number raises the number conversion error.
QVariant WholeNumberOf(const QLineEdit* box, const QVariant& whenEmpty);
QVariant WholeNumberOf(const QString& text, const QVariant& whenEmpty);
