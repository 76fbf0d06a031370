#pragma once
#include <QChar>
#include <QObject>
#include <functional>

class QWidget;

// Key-press handlers in the manner of the record windows: the handler gets the
// typed character (Enter as '\r', Backspace as '\b'); setting it to QChar()
// drops the key, anything else lets it through. Keys that type no character (arrows,
// Delete, function keys) do not reach the handler.
using KeyPressHandler = std::function<void(QChar& key)>;

// Routes the widget's key presses through the handler (an event filter owned
// by the widget). For combo boxes with typing, the filter is put on the line edit too.
void OnKeyPress(QWidget* w, KeyPressHandler handler);

// The handler of a pick-only combo box: everything typed is dropped except
// Backspace, so the value comes from the list.
void PickOnlyKey(QChar& key);
// Digits "0"-"9" and Backspace pass; every other key is dropped.
void DigitsOnlyKey(QChar& key);

inline bool IsEnterKey(QChar key) { return key == QChar('\r'); }
