/*
 * Creates the small controls the record windows share and delays reading a grid's dataset until
 * the grid first paints. ListAfterPaint opens the dataset in deferred form and, if its statement
 * has not run, hangs a ReadAfterPaint filter on the grid's viewport, which fires once and then
 * removes and deletes itself.
 */
#include "RecordWidgets.h"

#include "Connection.h"
#include "DBGrid.h"
#include "Dataset.h"
#include "ErrorBox.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
// Reads a dataset's first rows once the grid's area has been painted.
class ReadAfterPaint : public QObject {
public:
    // Parented to the viewport, so it is deleted with the grid even if no paint ever arrives.
    ReadAfterPaint(QWidget* viewport, Dataset* ds) : QObject(viewport), m_ds(ds) { viewport->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QPointer<Dataset> ds = m_ds;
            // A zero timer lets the paint finish before the read, and the QPointer skips a dataset
            // deleted in between.
            QTimer::singleShot(0, parent(), [ds] {
                if (ds && ds->active() && !ds->executed())
                    Guarded([&] { ds->isEmpty(); });   // runs the statement: its first rows
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<Dataset> m_ds;
};
}   // namespace

QComboBox* MakeEditableList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->setEditable(true);
    // NoInsert keeps typed text out of the item list.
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

QStringList CivilServiceGrades()
{
    QStringList out;
    // 9 grades times 5 steps (0 to 4) give 45 items, from IVA.0 to IVA.4 and onward.
    for (const char* g : {"IVA", "IVB", "IIIA", "IIIB", "IIA", "IIB", "IA", "IB", "IC"})
        for (int step = 0; step <= 4; ++step)
            out << QStringLiteral("%1.%2").arg(QLatin1String(g)).arg(step);
    return out;
}

void ListAfterPaint(DBGrid* grid, Dataset* ds)
{
    grid->setDataset(ds);
    ds->openDeferred();
    if (!ds->executed())
        new ReadAfterPaint(grid->viewport(), ds);
}
