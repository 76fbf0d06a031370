/*
 * Holds a list of field declarations, each pairing a column with its controls and kind. That one
 * list drives filling the controls from a row, collecting the values to write, emptying the
 * controls and checking required text, always in declaration order. Declaring a key also records
 * the table and key column; show() then remembers the row and its key as displayed, and insert(),
 * update() and removeShown() use them with the duplicate and changed-record checks to store or
 * delete the record.
 */
#include "RecordBinder.h"

#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Lookup.h"
#include "RecordRow.h"
#include "RecordWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

RecordBinder::Field& RecordBinder::add(Field::Kind kind, const QString& column, Need need)
{
    Field f;
    f.kind = kind;
    f.column = column;
    f.need = need;
    m_fields.push_back(f);
    // The reference points into m_fields and is valid only until the next field is added, so each
    // maker uses it at once.
    return m_fields.last();
}

// Each maker declares a field of its kind and names its controls.
RecordBinder& RecordBinder::text(QLineEdit* box, const QString& column, Need need)
{
    add(Field::Text, column, need).box = box;
    return *this;
}
RecordBinder& RecordBinder::memo(QPlainTextEdit* box, const QString& column, Need need)
{
    add(Field::Memo, column, need).memoBox = box;
    return *this;
}
RecordBinder& RecordBinder::list(QComboBox* box, const QString& column, Need need)
{
    add(Field::List, column, need).listBox = box;
    return *this;
}
RecordBinder& RecordBinder::filled(QLineEdit* box)
{
    add(Field::Filled, QString()).box = box;
    return *this;
}
RecordBinder& RecordBinder::filled(QPlainTextEdit* box)
{
    add(Field::Filled, QString()).memoBox = box;
    return *this;
}
RecordBinder& RecordBinder::date(QDateEdit* box, const QString& column)
{
    add(Field::Date, column).dateBox = box;
    return *this;
}

RecordBinder& RecordBinder::number(QLineEdit* box, const QString& column, const QVariant& whenEmpty)
{
    Field& f = add(Field::Number, column);
    f.box = box;
    f.whenEmpty = whenEmpty;
    return *this;
}

RecordBinder& RecordBinder::choice(QCheckBox* first, const QString& firstWord, QCheckBox* second,
                                   const QString& secondWord, const QString& column)
{
    Field& f = add(Field::Choice, column);
    f.boxes = {first, second};
    f.firstWord = firstWord;
    f.secondWord = secondWord;
    return *this;
}

RecordBinder& RecordBinder::oneOf(std::initializer_list<QCheckBox*> boxes, const QString& column)
{
    add(Field::OneOf, column).boxes = QVector<QCheckBox*>(boxes);
    return *this;
}

RecordBinder& RecordBinder::keptOnClear()
{
    // Like as(), this acts on the field declared last, so it must follow a maker call.
    m_fields.last().kept = true;
    return *this;
}

RecordBinder& RecordBinder::as(std::function<QVariant(const QString&)> convert)
{
    m_fields.last().convert = std::move(convert);
    return *this;
}

RecordBinder& RecordBinder::custom(const QString& column, std::function<void(Dataset*)> show,
                                   std::function<QVariant()> value, std::function<void()> clear)
{
    Field& f = add(Field::Custom, column);
    f.show = std::move(show);
    f.value = std::move(value);
    f.clear = std::move(clear);
    return *this;
}

RecordBinder& RecordBinder::years(QLineEdit* first, QLineEdit* second, const QString& column)
{
    // Only the first box is filled, from the first four characters: "2012/2013" gives "2012". The
    // second box is not set here.
    const auto show = [first, column](Dataset* ds) { first->setText(ds->asString(column).left(4)); };
    // Always a valid value, so the column is always written: 2012 and 2013 give "2012/2013".
    const auto value = [first, second]() -> QVariant { return first->text() + QLatin1Char('/') + second->text(); };
    const auto clear = [first, second] {
        first->clear();
        second->clear();
    };
    return custom(column, show, value, clear);
}

RecordBinder& RecordBinder::derived(const QString& column, std::function<QVariant()> value)
{
    add(Field::Derived, column).value = std::move(value);
    return *this;
}

RecordBinder& RecordBinder::key(QLineEdit* box, const QString& table, const QString& column)
{
    // Declared through text(), so the key box is shown, written and emptied like any text field,
    // but flagged so that values(WithoutKey) can skip it.
    text(box, column, Required);
    m_fields.last().isKey = true;
    m_keyText = [box] { return box->text(); };
    m_keyBox = box;
    m_table = table;
    m_keyColumn = column;
    return *this;
}

RecordBinder& RecordBinder::key(std::function<QString()> typed, const QString& table, const QString& column)
{
    // A derived field is never shown, so the window shows this key itself. Required is set
    // afterwards because derived() declares fields optional.
    derived(column, typed);
    m_fields.last().isKey = true;
    m_fields.last().need = Required;
    m_keyText = std::move(typed);
    m_table = table;
    m_keyColumn = column;
    return *this;
}

QString RecordBinder::textOf(const Field& f) const
{
    switch (f.kind) {
    case Field::Memo:
        return f.memoBox->toPlainText();
    case Field::List:
        return f.listBox->currentText();
    case Field::Derived:
        return f.value().toString();
    // The remaining kinds give the text of their line edit, or empty text when they have none
    // (dates, check boxes, custom fields).
    default:
        return f.box ? f.box->text() : QString();
    }
}

void RecordBinder::show(Dataset* ds)
{
    // m_keyText is set only by key(), so without a key no record is remembered. The row is
    // captured before any field is filled.
    if (m_keyText) {
        m_shown.take(ds, m_table);
        m_shownKey = ds->asString(m_keyColumn);
    }
    for (const Field& f : m_fields) {
        switch (f.kind) {
        case Field::Text:
            f.box->setText(ds->asString(f.column));
            break;
        case Field::Memo:
            f.memoBox->setPlainText(ds->asString(f.column));
            break;
        case Field::List:
            f.listBox->setEditText(ds->asString(f.column));
            break;
        case Field::Number:
            f.box->setText(QString::number(ds->asInteger(f.column)));
            break;
        case Field::Date: {
            const QDate d = ds->asDate(f.column);
            if (d.isValid())
                f.dateBox->setDate(d);
            break;
        }
        case Field::Choice:
            (ds->asString(f.column) == f.firstWord ? f.boxes[0] : f.boxes[1])->setChecked(true);
            break;
        case Field::OneOf: {
            const QString word = ds->asString(f.column);
            for (QCheckBox* c : f.boxes)
                c->setChecked(word == c->text());
            break;
        }
        case Field::Custom:
            f.show(ds);
            break;
        case Field::Filled:
        case Field::Derived:
            break;
        }
    }
}

RecordBinder::Values RecordBinder::values(KeyPart part) const
{
    Values out;
    for (const Field& f : m_fields) {
        if (part == WithoutKey && f.isKey)
            continue;
        switch (f.kind) {
        case Field::Text:
        case Field::Memo:
        case Field::List:
            // The converter receives the raw text; without one, the text is written as a string.
            out.push_back({f.column, f.convert ? f.convert(textOf(f)) : QVariant(textOf(f))});
            break;
        case Field::Number:
            out.push_back({f.column, WholeNumberOf(f.box, f.whenEmpty)});
            break;
        case Field::Date:
            out.push_back({f.column, f.dateBox->date()});
            break;
        case Field::Choice:
            // When neither box is ticked, the second word is written.
            out.push_back({f.column, f.boxes[0]->isChecked() ? f.firstWord : f.secondWord});
            break;
        case Field::OneOf: {
            QString word;
            for (QCheckBox* c : f.boxes)
                if (word.isEmpty() && c->isChecked())
                    word = c->text();
            out.push_back({f.column, word});
            break;
        }
        case Field::Custom: {
            const QVariant v = f.value();
            // An invalid value adds no pair, so write() leaves that column as the row holds it.
            if (v.isValid())
                out.push_back({f.column, v});
            break;
        }
        case Field::Derived:
            out.push_back({f.column, f.value()});
            break;
        case Field::Filled:
            break;
        }
    }
    return out;
}

void RecordBinder::write(const Values& values, RowEdit& row) const
{
    // Columns are set in the order values() produced them, which is declaration order.
    for (const auto& [column, value] : values)
        row.set(column, value);
}

void RecordBinder::clear()
{
    for (const Field& f : m_fields) {
        // Kept fields are skipped entirely, including their custom clear.
        if (f.kept)
            continue;
        // Each control pointer is set only for its own kind, so a field resets just its own
        // controls. Date pickers have no reset here and keep their date.
        if (f.box)
            f.box->clear();
        if (f.memoBox)
            f.memoBox->clear();
        if (f.listBox)
            ClearList(f.listBox);
        for (QCheckBox* c : f.boxes)
            c->setChecked(false);
        if (f.clear)
            f.clear();
    }
    // With no shown key, update() returns false until show() runs again.
    m_shownKey.clear();
    m_shown.clear();
}

bool RecordBinder::complete() const
{
    for (const Field& f : m_fields)
        if (f.need == Required && textOf(f).isEmpty())
            return false;
    return true;
}

bool RecordBinder::insert(Dataset* listing, const std::function<void()>& refused,
                          const std::function<bool()>& ready) const
{
    // The key is read once and used both for the existence check and for a record read on its own.
    // A key must have been declared: calling an unset std::function throws std::bad_function_call.
    const QString key = m_keyText();
    if (KeyExists(m_table, m_keyColumn, key)) {
        refused();
        return false;
    }
    // ready runs only once the key is known to be free, and before values() reads any box.
    if (ready && !ready())
        return false;
    // Computed before the row is opened, so a failing conversion throws before any row exists.
    const Values v = values();
    std::optional<KeyedRecord> own;
    if (!listing) {
        own.emplace(nullptr, m_table, m_keyColumn, key);
        // The optional keeps the record alive until return, because the appended row belongs to
        // its dataset.
        listing = own->ownRows();
    }
    RowEdit row(listing, RowEdit::Append);
    write(v, row);
    if (!StoreUnlessDuplicate([&] { row.post(); })) {   // stored meanwhile by another workstation
        refused();
        return false;
    }
    return true;
}

bool RecordBinder::update(Dataset* listing, const std::function<void()>& refused, Dataset* shownIn, KeyPart part)
{
    // No record is shown, so there is nothing to compare against or rewrite.
    if (m_shownKey.isEmpty())
        return false;
    // The typed key is checked against records other than the one under the shown key, so keeping
    // the same key, or changing it to a free one, passes.
    if (part == WithKey && KeyTakenByOther(m_table, {{m_keyColumn, m_keyText()}}, {{m_keyColumn, m_shownKey}})) {
        refused();
        return false;
    }
    const Values v = values(part);
    // Located by the key as shown, not as typed, so a key box that was typed over still edits the
    // original record.
    KeyedRecord rec(listing, m_table, m_keyColumn, m_shownKey);
    if (!rec.found())
        return false;
    // Stays true unless the duplicate check inside the write callback fails; the refusal is
    // reported after write() returns.
    bool stored = true;
    rec.write(
        m_shown,
        [&](Dataset* ds) {
            RowEdit row(ds, RowEdit::Edit);
            write(v, row);
            if (part == WithKey)
                stored = StoreUnlessDuplicate([&] { row.post(); });   // the key taken meanwhile elsewhere
            else
                row.post();
        },
        shownIn);
    if (!stored)
        refused();
    return stored;
}

void RecordBinder::removeShown(Dataset* listing)
{
    KeyedRecord rec(listing, m_table, m_keyColumn, m_shownKey);
    rec.write(m_shown, [](Dataset* ds) { ds->remove(); });
}

void RecordBinder::deleteShown(Dataset* listing, const std::function<void()>& empty)
{
    if (listing->isEmpty())
        empty();
    else if (AskYesNo(QStringLiteral("YAKIN DATA INI AKAN DIHAPUS?")))
        removeShown(listing);
}

void ShowNextYear(const QLineEdit* first, QLineEdit* second)
{
    const QString t = first->text();
    if (t.isEmpty()) {
        second->clear();
        return;
    }
    bool ok = false;
    // Unlike FollowFirstYear, the text is not trimmed, and an empty first box empties the second
    // box. "2012" gives "2013".
    const int year = t.toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(t));
    second->setText(QString::number(year + 1));
}
