/*
 * Widget helpers: a start-up check that the short date format is day-first, keeping the second
 * academic-year box one year above the first, and refilling combo boxes without firing their
 * handlers.
 */
#include "MyUnitWidgets.h"
#include "DataError.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

bool CheckRegionalSetting()
{
    if (IsDayFirstFormat(QLocale::system().dateFormat(QLocale::ShortFormat)))
        return true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Peringatan"),
                    QStringLiteral("Regional Setting Tidak Sesuai!\r\nUbah Regional Setting\r\nMenjadi Indonesian"),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    // The message box is modal, so termination is requested only after the user has closed it.
    RequestTerminate();
    return false;
}

void FollowFirstYear(const QLineEdit* first, QLineEdit* second, const QString& whenEmpty)
{
    const QString t = first->text();
    if (t.isEmpty()) {
        second->setText(whenEmpty);
        return;
    }
    bool ok = false;
    // Surrounding spaces are ignored, so " 2012 " gives "2013". The error quotes the text
    // untrimmed.
    const int year = t.trimmed().toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' bukan bilangan bulat yang sah").arg(t));
    second->setText(QString::number(year + 1));
}

void Refill(QComboBox* box, const QStringList& items, TypedText typed)
{
    const QSignalBlocker block(box);
    // Captured before the items change, so it can be put back once setCurrentIndex(-1) has left no
    // item chosen.
    const QString kept = box->isEditable() && typed == TypedText::Kept ? box->currentText() : QString();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(kept);
}
