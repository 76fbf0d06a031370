/*
 * Turns a widget's key presses into single characters for a KeyPressHandler, and swallows the
 * event when the handler clears the character. The remaining functions are ready-made handlers
 * built on the same convention.
 */
#include "KeyFilters.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, KeyPressHandler h) : QObject(parent), m_handler(std::move(h)) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(obj, e);
        auto* ke = static_cast<QKeyEvent*>(e);
        QChar key;
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = QChar('\r');
            break;
        case Qt::Key_Backspace:
            key = QChar('\b');
            break;
        default:
            // Keys whose text is empty or not printable go on untouched, and the handler is not
            // called for them.
            if (ke->text().isEmpty() || !ke->text().at(0).isPrint())
                return false;
            key = ke->text().at(0);
        }
        m_handler(key);
        // True swallows the event only when the handler cleared the key. A replacement character
        // is not typed in its place: any non-null key lets the original key through.
        return key.isNull();
    }

private:
    KeyPressHandler m_handler;
};

}   // namespace

void OnKeyPress(QWidget* w, KeyPressHandler handler)
{
    // The filter is a child of the widget, so Qt deletes it together with the widget.
    auto* f = new KeyPressFilter(w, std::move(handler));
    w->installEventFilter(f);
    if (auto* cb = qobject_cast<QComboBox*>(w))
        if (cb->lineEdit())
            cb->lineEdit()->installEventFilter(f);   // keys delivered to the line edit itself
}

void PickOnlyKey(QChar& key)
{
    if (key != QChar('\b'))
        key = QChar();
}

void DigitsOnlyKey(QChar& key)
{
    if (!(key == QChar('\b') || (key >= QChar('0') && key <= QChar('9'))))
        key = QChar();
}

void DigitsKey(QChar& key)
{
    if (key != QChar('\r'))
        DigitsOnlyKey(key);
}

KeyPressHandler KeysOnly(const QString& allowed)
{
    return [allowed](QChar& key) {
        // Backspace and Enter always pass, so KeysOnly("AB") drops 'c' but keeps Enter.
        if (key == QChar('\b') || key == QChar('\r'))
            return;
        if (!allowed.contains(key))
            key = QChar();
    };
}
