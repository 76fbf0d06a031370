#pragma once
#include <QApplication>

// The application object. An error of the data layer that a handler did not
// catch itself ends up here and is shown by the standard error box; the
// program goes on. Qt's own dialogs speak Indonesian (InstallIndonesianQtTexts).
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Qt's own texts (message-box buttons, file, print and input dialogs, the
// context menus of edit boxes) in Indonesian: the program's translation
// (translations/qtbase_id.ts, built into the program), over Qt's own where the
// installed Qt ships one. Returns the number of translations installed.
int InstallIndonesianQtTexts(QCoreApplication& app);

// The program's start once the application object exists, as main() runs it:
// the main window and the data module are made, the main window is shown
// maximized (its first showing checks the workstation's regional setting) and
// the event loop runs. A workstation refused before the event loop started
// ends the program at once with exit code 1.
int RunAkademik(TApplication& app);
