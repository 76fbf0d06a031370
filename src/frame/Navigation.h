#pragma once
#include <QString>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

// Where each menu item, button and link label of the main window leads.
//
// A route names the control (its objectName), the class of the window it
// opens and the set-up done around the opening. The windows themselves are
// made by factories looked up by class name: a route whose class has no
// factory yet opens nothing.
namespace Navigation {

enum class Setup {
    None,
    WindowEdit1,  // the opened window's hidden mode box Edit1 := word, after creating it
    OwnerEdit1,   // the main window's hidden box Edit1 := word, before creating the window
};

struct Route {
    QString control;      // objectName of the menu item, button or link label
    QString windowClass;  // class of the window it opens
    Setup setup = Setup::None;
    QString word;         // the mode word of the set-up
};

using Factory = std::function<QDialog*(QWidget* owner)>;

// Every route of the main window, in menu and panel order.
const std::vector<Route>& routes();
// The route of a control, or nullptr for a control that opens nothing.
const Route* routeOf(const QString& control);

// The class names of every window the program can open from the main window,
// through a route or through a hand-over, in name order.
std::vector<QString> windowClasses();

// The factory of a window class; empty when that window is not part of the program yet.
Factory factoryOf(const QString& windowClass);
bool isBuilt(const QString& windowClass);
// Adds or replaces the factory of a window class (an empty factory removes it).
void setFactory(const QString& windowClass, Factory factory);

// Opens the window of a control: a new instance owned by `owner`, set up as
// the route says and shown modally; it is released once it has closed.
// Returns false, and does nothing at all, when the control has no route or
// its window is not built.
// When the window closes after handOver(), the window class it named is
// opened next in the same way (and so on), by the opener, never inside the
// closing window's handler.
bool open(const QString& control, QWidget* owner);

// Closes `closing` and asks its opener to open a new window of `windowClass`
// in its place. A window that was not opened through open() just closes.
void handOver(QDialog* closing, const QString& windowClass);
// The property of the closing window that names its successor.
extern const char* const HandOverProperty;

} // namespace Navigation
