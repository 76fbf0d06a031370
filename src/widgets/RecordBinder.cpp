#include "RecordBinder.h"

#include "Dataset.h"
#include "RecordRow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

RecordBinder& RecordBinder::text(QLineEdit* box, const QString& column, Need need)
{
    Field f;
    f.kind = Field::Text;
    f.column = column;
    f.box = box;
    f.need = need;
    m_fields.push_back(f);
    return *this;
}

RecordBinder& RecordBinder::number(QLineEdit* box, const QString& column, const QVariant& whenEmpty)
{
    Field f;
    f.kind = Field::Number;
    f.column = column;
    f.box = box;
    f.whenEmpty = whenEmpty;
    m_fields.push_back(f);
    return *this;
}

RecordBinder& RecordBinder::date(QDateEdit* box, const QString& column)
{
    Field f;
    f.kind = Field::Date;
    f.column = column;
    f.dateBox = box;
    m_fields.push_back(f);
    return *this;
}

RecordBinder& RecordBinder::choice(QCheckBox* first, const QString& firstWord, QCheckBox* second,
                                   const QString& secondWord, const QString& column)
{
    Field f;
    f.kind = Field::Choice;
    f.column = column;
    f.first = first;
    f.second = second;
    f.firstWord = firstWord;
    f.secondWord = secondWord;
    m_fields.push_back(f);
    return *this;
}

RecordBinder& RecordBinder::derived(const QString& column, std::function<QVariant()> value)
{
    Field f;
    f.kind = Field::Derived;
    f.column = column;
    f.value = std::move(value);
    m_fields.push_back(f);
    return *this;
}

void RecordBinder::show(Dataset* ds) const
{
    for (const Field& f : m_fields) {
        switch (f.kind) {
        case Field::Text:
            f.box->setText(ds->asString(f.column));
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
            (ds->asString(f.column) == f.firstWord ? f.first : f.second)->setChecked(true);
            break;
        case Field::Derived:
            break;
        }
    }
}

RecordBinder::Values RecordBinder::values() const
{
    Values out;
    for (const Field& f : m_fields) {
        switch (f.kind) {
        case Field::Text:
            out.push_back({f.column, f.box->text()});
            break;
        case Field::Number:
            out.push_back({f.column, WholeNumberOf(f.box, f.whenEmpty)});
            break;
        case Field::Date:
            out.push_back({f.column, f.dateBox->date()});
            break;
        case Field::Choice:
            out.push_back({f.column, f.first->isChecked() ? f.firstWord : f.secondWord});
            break;
        case Field::Derived:
            out.push_back({f.column, f.value()});
            break;
        }
    }
    return out;
}

void RecordBinder::write(const Values& values, RowEdit& row) const
{
    for (const auto& [column, value] : values)
        row.set(column, value);
}

void RecordBinder::clear() const
{
    for (const Field& f : m_fields) {
        if (f.box)
            f.box->clear();
        if (f.first) {
            f.first->setChecked(false);
            f.second->setChecked(false);
        }
    }
}

bool RecordBinder::complete() const
{
    for (const Field& f : m_fields)
        if (f.need == Required && f.box->text().isEmpty())
            return false;
    return true;
}
