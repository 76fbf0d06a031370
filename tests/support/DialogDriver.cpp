/*
 * Answers modal dialogs from a 5 ms timer. press, type and cancelInput queue answers in order, and
 * poll inspects the active modal widget. When the kind of answer at the front of the queue fits
 * the box, poll takes it, records the box in seen and closes it. Poll runs inside the event loop
 * that the box's own exec keeps spinning.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QInputDialog>
#include <QPointer>

DialogDriver::DialogDriver()
{
    // Fires only while some event loop runs, which a modal exec provides, so each box is answered
    // a few milliseconds after it opens.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
    m_timer.start();
}

DialogDriver::~DialogDriver() = default;

void DialogDriver::press(QMessageBox::StandardButton button)
{
    Answer a;
    a.button = button;
    m_queue << a;
}

void DialogDriver::type(const QString& text)
{
    Answer a;
    a.input = true;
    a.text = text;
    m_queue << a;
}

void DialogDriver::cancelInput()
{
    Answer a;
    a.input = true;
    a.cancel = true;
    m_queue << a;
}

QStringList DialogDriver::messages() const
{
    QStringList out;
    for (const Box& b : seen)
        if (b.kind == QLatin1String("message"))
            out << b.text;
    return out;
}

void DialogDriver::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    if (auto* mb = qobject_cast<QMessageBox*>(w)) {
        Box b;
        b.kind = QStringLiteral("message");
        b.title = mb->windowTitle();
        b.text = mb->text();
        b.icon = mb->icon();
        b.objectName = mb->objectName();
        QMessageBox::StandardButton which = QMessageBox::NoButton;
        // An input answer at the front is left queued for a later input box, so this message box
        // falls back to its default button, else its first button.
        if (!m_queue.isEmpty() && !m_queue.first().input)
            which = m_queue.takeFirst().button;
        QAbstractButton* btn = which != QMessageBox::NoButton ? mb->button(which) : nullptr;
        if (!btn)
            btn = mb->defaultButton() ? static_cast<QAbstractButton*>(mb->defaultButton())
                                      : (mb->buttons().isEmpty() ? nullptr : mb->buttons().first());
        // With no button at all, answer stays empty and the box is only closed.
        b.answer = btn ? btn->text() : QString();
        seen << b;
        if (btn)
            btn->click();
        else
            mb->close();
        return;
    }
    if (auto* in = qobject_cast<QInputDialog*>(w)) {
        Box b;
        b.kind = QStringLiteral("input");
        b.title = in->windowTitle();
        b.text = in->labelText();
        b.objectName = in->objectName();
        Answer a;
        a.input = true;
        a.cancel = true;
        // A queued button answer at the front is likewise left in place, and this input box is
        // cancelled.
        if (!m_queue.isEmpty() && m_queue.first().input)
            a = m_queue.takeFirst();
        if (a.cancel) {
            b.answer = QStringLiteral("<cancel>");
            seen << b;
            in->reject();
        } else {
            b.answer = a.text;
            seen << b;
            in->setTextValue(a.text);
            in->accept();
        }
    }
}
