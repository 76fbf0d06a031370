#include "MyUnitWidgets.h"
#include "DataError.h"

#include <QApplication>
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
    const int year = t.trimmed().toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' bukan bilangan bulat yang sah").arg(t));
    second->setText(QString::number(year + 1));
}
