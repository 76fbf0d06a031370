#pragma once
#include "WindowFactories.h"

#include <QPointer>
#include <QString>
#include <vector>
#include "WidgetsFwd.h"

// Where each menu item, button and link label of the main window leads.
//
// A route names the control (its objectName), the class of the window it
// opens and the set-up done around the opening. The windows themselves are
// made by the factories their subsystems register (WindowFactories.h),
// looked up by class name: a route whose class has no factory opens nothing.
namespace Navigation {

enum class Setup {
    None,
    WindowEdit1,   // the opened window's hidden mode box Edit1 := word, after creating it
    OwnerEdit1,   // the main window's hidden box Edit1 := word before creating the window, which
    // gets the word as its mode (the exam kind)
};

struct Route {
    QString control;   // objectName of the menu item, button or link label
    QString windowClass;   // class of the window it opens
    Setup setup = Setup::None;
    QString word;   // the mode word of the set-up
};

// Every route of the main window, in menu and panel order.
const std::vector<Route>& routes();
// The route of a control, or nullptr for a control that opens nothing.
const Route* routeOf(const QString& control);

// A window the main window reaches, as its route opens it.
struct Visit {
    QString windowClass;
    Setup setup = Setup::None;
    QString word;
};
// Every built window the main window reaches: once per class and mode word, in route order,
// then the built windows reached only by a hand-over (as the picture tool and the window
// tests walk them).
std::vector<Visit> reachableWindows();
// Makes the window of a visit, owned by `owner` and set up as its route says, without
// showing it; null when its window is not built.
QPointer<QDialog> make(const Visit& visit, QWidget* owner);

// Registers the windows of every subsystem (WindowFactories.h) once; the
// functions below do it themselves before their first use.
void registerWindows();

// Opens the window of a control: a new instance owned by `owner`, set up as
// the route says and shown modally; it is released once it has closed.
// Returns false, and does nothing at all, when the control has no route or
// its window is not built.
// When the window closes after handOver(), the window class it named is
// opened next in the same way (and so on), by the opener, never inside the
// closing window's handler.
bool open(const QString& control, QWidget* owner);

}   // namespace Navigation
