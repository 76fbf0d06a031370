#include "Application.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <utility>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Akademik"));
    setOrganizationName(QStringLiteral("STMIK KTZ"));
    InstallIndonesianQtTexts(*this);
}

int InstallIndonesianQtTexts(QCoreApplication& app)
{
    int installed = 0;
    // Qt's own translation where the installed Qt ships one, then the program's, which is
    // searched first and so wins where both have a text.
    for (const auto& [name, dir] :
         {std::pair{QStringLiteral("qtbase_id"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
          std::pair{QStringLiteral("qtbase_id"), QStringLiteral(":/translations")}}) {
        auto* t = new QTranslator(&app);
        if (t->load(name, dir) && QCoreApplication::installTranslator(t)) {
            ++installed;
        } else {
            delete t;
        }
    }
    return installed;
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

int RunAkademik(TApplication& app)
{
    QPointer<Tfrmmenu> menu = frmmenu = new Tfrmmenu;
    DM = new TDM(&app);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->showMaximized();
    // The first showing may refuse the workstation (regional setting) and ask
    // the program to end. The event loop has not started yet, so the quit it
    // asked for went nowhere: end here instead of letting anyone log in.
    int rc = 1;
    if (!TerminateRequested())
        rc = TApplication::exec();
    delete menu;
    frmmenu = nullptr;
    delete DM;
    DM = nullptr;
    return rc;
}
