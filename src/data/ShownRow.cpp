/*
 * Remembers the values a window shows of one row, limited to the columns of its table, together
 * with the table's primary key. isRecordOf finds whether a dataset still stands on that record by
 * its key, and changedIn whether any kept value differs there. write refuses with StaleRowError
 * and shows the row again when the row changed before the write or the write itself reports it
 * stale.
 */
#include "ShownRow.h"

#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"

namespace {
// Values as read from one column compare exactly; NULL equals only NULL.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}
}   // namespace

void ShownRow::take(Dataset* ds, const QString& table)
{
    clear();
    if (!ds || !ds->active() || ds->isEmpty() || ds->recNo() < 0)
        return;
    m_table = table;
    const QStringList columns = ds->connection()->tableColumns(table);
    // Only fields that are real columns of the table are kept, so joined fields such as a
    // student's name are never compared.
    for (const QString& field : ds->fieldNames())
        if (columns.contains(field, Qt::CaseInsensitive))
            m_values.append({field, ds->value(field)});
    m_key = ds->connection()->primaryKey(table);
}

void ShownRow::clear()
{
    m_table.clear();
    m_values.clear();
    m_key.clear();
}

bool ShownRow::isRecordOf(Dataset* ds) const
{
    if (isEmpty() || !ds || !ds->active() || ds->isEmpty() || ds->recNo() < 0)
        return false;
    for (const QString& k : m_key) {
        bool held = false;
        for (const auto& v : m_values) {
            if (v.first.compare(k, Qt::CaseInsensitive) != 0)
                continue;
            held = true;
            if (!ds->hasField(v.first))
                return false;
            const QVariant now = ds->value(v.first);
            // Key values compare as text ignoring letter case, so "kk101" still finds the record
            // "KK101"; the other columns compare exactly in changedIn.
            if (v.second.isNull() != now.isNull()
                || v.second.toString().compare(now.toString(), Qt::CaseInsensitive) != 0)
                return false;
        }
        if (!held)
            return false;
    }
    return true;
}

bool ShownRow::changedIn(Dataset* ds) const
{
    if (!isRecordOf(ds))
        return false;
    for (const auto& v : m_values)
        if (ds->hasField(v.first) && !sameValue(v.second, ds->value(v.first)))
            return true;
    return false;
}

void ShownRow::write(Dataset* ds, const std::function<void()>& write, Dataset* listing)
{
    // The name is copied because take() clears m_table before it reads its argument.
    const QString table = m_table;
    const auto showAgain = [&] {
        if (isRecordOf(ds))
            take(ds, table);
        if (listing && listing != ds && listing->active())
            listing->refresh();
    };
    if (changedIn(ds)) {
        showAgain();
        throw StaleRowError();
    }
    try {
        write();
    } catch (const StaleRowError&) {
        // The dataset has read its rows again and stands on the record when it still exists.
        showAgain();
        throw;
    }
}
