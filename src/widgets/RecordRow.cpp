/*
 * Finds the one record a window showed, either in its listing or in a dataset read for that record
 * alone, and converts typed whole numbers before a row is written. KeyedRecord chooses its dataset
 * once, in the constructor; write and done then act on that choice.
 */
#include "RecordRow.h"

#include "Condition.h"
#include "DataError.h"
#include "Connection.h"
#include "Dataset.h"
#include "U_DM.h"

#include <QLineEdit>

KeyedRecord::KeyedRecord(Dataset* listing, const QString& table, const QString& column, const QVariant& key)
    : m_listing(listing), m_table(table), m_column(column), m_key(key)
{
    // An empty key finds nothing: found() stays false and no query runs.
    if (key.toString().isEmpty())
        return;
    if (m_listing && m_listing->active() && m_listing->hasField(column) && m_listing->locate(column, key)) {
        m_ds = m_listing;
        return;
    }
    readOwn();
    if (!m_own->isEmpty())
        m_ds = m_own.get();
}

KeyedRecord::~KeyedRecord() = default;

void KeyedRecord::readOwn()
{
    // The query runs only once; ownRows still runs it when the listing held the record.
    if (m_own)
        return;
    m_own = std::make_unique<Dataset>(QStringLiteral("record_%1").arg(m_table), DM->Baseakademik);
    m_own->setQuery({QStringLiteral("select * from %1").arg(m_table), QStringLiteral("where 1=1")},
                    Condition().eq(m_column, m_key));
    m_own->setUpdateTable(m_table, {m_column});
    m_own->open();
}

Dataset* KeyedRecord::ownRows()
{
    readOwn();
    return m_own.get();
}

void KeyedRecord::done()
{
    // Refreshes whenever the listing was not the dataset written, including when nothing was
    // found.
    if (m_listing && m_ds != m_listing && m_listing->active())
        m_listing->refresh();
}

void KeyedRecord::write(ShownRow& shown, const std::function<void(Dataset*)>& write, Dataset* shownIn)
{
    if (!m_ds)
        return;
    shown.write(
        m_ds, [&] { write(m_ds); }, shownIn ? shownIn : m_listing);
    done();
}

QVariant WholeNumberOf(const QString& text, const QVariant& whenEmpty)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return whenEmpty;
    bool ok = false;
    // " 42 " gives 42; "4.5" or "4a" throws before any row opens.
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

QVariant WholeNumberOf(const QLineEdit* box, const QVariant& whenEmpty)
{
    return WholeNumberOf(box->text(), whenEmpty);
}
