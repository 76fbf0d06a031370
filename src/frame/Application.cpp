/*
 * Wraps every event delivery so that a data-layer error or other standard exception escaping a
 * handler is shown in the error box, and the event counts as unhandled.
 */
#include "Application.h"
#include "ErrorBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Akademik"));
    setOrganizationName(QStringLiteral("STMIK KTZ"));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataError& e) {
        ShowDataError(e.message());
    } catch (const std::exception& e) {
        ShowDataError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
