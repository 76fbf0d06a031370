#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Errors met where no handler catches them (a grid's deferred read) show in the standard box
// once a window of the program exists.
const bool sinkSet = (SetDataErrorSink(&ShowDataError), true);
}   // namespace

void ShowDataError(const QString& message, const QString& detail)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Akademik"), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    if (!detail.trimmed().isEmpty())
        box.setDetailedText(detail);
    box.exec();
}
