/*
 * Builders for the record windows' common input widgets, each given an object name, plus a
 * generated list of civil-service grade labels.
 */
#include "RecordWidgets.h"

// NoInsert keeps typed text out of the item list. Index -1 with empty edit text makes the box
// start blank instead of on its first item.
QComboBox* MakeEditableList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->addItems(items);
    cb->setCurrentIndex(-1);
    cb->setEditText(QString());
    return cb;
}

void ClearList(QComboBox* cb)
{
    cb->setCurrentIndex(-1);
    cb->setEditText(QString());
}

QDateEdit* MakeDatePicker(QWidget* parent, const QString& name, const QString& format)
{
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    return d;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, int height)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setFixedHeight(height);
    m->setTabChangesFocus(true);
    return m;
}

// Nine grades times steps 0 to 4 give 45 labels in grade order, from "IVA.0", "IVA.1" through to
// "IC.4".
QStringList CivilServiceGrades()
{
    QStringList out;
    for (const char* g : {"IVA", "IVB", "IIIA", "IIIB", "IIA", "IIB", "IA", "IB", "IC"})
        for (int step = 0; step <= 4; ++step)
            out << QStringLiteral("%1.%2").arg(QLatin1String(g)).arg(step);
    return out;
}
