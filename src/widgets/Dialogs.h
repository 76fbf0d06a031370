#pragma once
#include <QMessageBox>
#include <QString>

// The program's message and input boxes. Every window shows its messages
// through these, so that all boxes look alike and tests can answer them.

// Title of a box for which the window gives no caption.
extern const char* const DefaultCaption;

// A plain message: no icon, an OK button.
void ShowMessage(const QString& text);
// A message with a caption, an icon and buttons; returns the button pressed.
QMessageBox::StandardButton MessageDlg(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// A Yes/No question; true for Yes.
bool AskYesNo(const QString& text, const QString& caption = QString::fromLatin1(DefaultCaption),
              QMessageBox::Icon icon = QMessageBox::Question);
// An input box; Cancel gives empty text.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText = QString());
