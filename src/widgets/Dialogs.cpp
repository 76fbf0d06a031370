/*
 * Wraps QMessageBox and QInputDialog as modal boxes whose parent is the active modal widget, or
 * else the active window, so they appear above whatever the user is working in.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>

const char* const DefaultCaption = "Akademik";

// When there is neither, the parent is null and the box opens as a top-level window of its own.
static QWidget* boxParent()
{
    QWidget* p = QApplication::activeModalWidget();
    return p ? p : QApplication::activeWindow();
}

void ShowMessage(const QString& text) { MessageDlg(text, QString::fromLatin1(DefaultCaption), QMessageBox::NoIcon); }

QMessageBox::StandardButton MessageDlg(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, boxParent());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool AskYesNo(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    // No is the default button, so pressing Enter alone answers no.
    return MessageDlg(text, caption, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    QInputDialog dlg(boxParent());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setInputMode(QInputDialog::TextInput);
    // Cancelling returns an empty string, and so does accepting an empty entry.
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}
