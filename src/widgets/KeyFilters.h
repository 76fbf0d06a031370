#pragma once
#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include "WidgetsFwd.h"

// Key-press handlers in the manner of the record windows: the handler gets the
// typed character (Enter as '\r', Backspace as '\b'); setting it to QChar()
// drops the key, anything else lets it through. Keys that type no character (arrows,
// Delete, function keys) do not reach the handler.
using KeyPressHandler = std::function<void(QChar& key)>;

// Routes the widget's key presses through the handler (an event filter owned
// by the widget). This is the one way every window filters typed keys: an
// editable combo box receives the keys itself (it has the focus and hands them
// on to its line edit directly, past any filter installed there), so the filter
// sits on the combo box, and on the line edit too for keys delivered to it.
void OnKeyPress(QWidget* w, KeyPressHandler handler);

// The handler of a pick-only combo box: everything typed is dropped except
// Backspace, so the value comes from the list.
void PickOnlyKey(QChar& key);
// Digits "0"-"9" and Backspace pass; every other key is dropped.
void DigitsOnlyKey(QChar& key);
// The handler of a year or student-number box: digits and Backspace pass, and
// Enter, so that an Enter handler of the window still runs; every other key is dropped.
void DigitsKey(QChar& key);
// A handler that lets only the characters of `allowed` and Backspace pass
// (Enter passes too, so that an Enter handler of the window still runs).
KeyPressHandler KeysOnly(const QString& allowed);

inline bool IsEnterKey(QChar key) { return key == QChar('\r'); }
