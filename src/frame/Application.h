#pragma once
#include <QApplication>

// The application object. An error of the data layer that a handler did not
// catch itself ends up here and is shown by the standard error box; the
// program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
