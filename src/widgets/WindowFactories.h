#pragma once
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>
#include "WidgetsFwd.h"

class QDialog;

// The windows the program can open by class name. Each subsystem registers
// its own windows here (its Register...Windows function); the main window's
// routes (Navigation.h) and a window that hands over to another open them by
// name, so nothing below the application shell includes a window of another
// subsystem.
namespace Navigation {

// Makes a new window of one class, owned by `owner`. `mode` is the word the
// opening control gives (the exam kind "Absen UTS" / "Absen UAS"); a window
// that has modes turns it into its own typed value, the others ignore it.
class Factory {
public:
    using Make = std::function<QDialog*(QWidget* owner, const QString& mode)>;

    Factory() = default;
    template <
        class F,
        std::enable_if_t<
            !std::is_same_v<std::decay_t<F>, Factory> && std::is_invocable_r_v<QDialog*, F&, QWidget*, const QString&>,
            int> = 0>
    Factory(F make) : m_make(std::move(make))
    {}
    template <
        class F,
        std::enable_if_t<
            !std::is_same_v<
                std::decay_t<F>,
                Factory> && std::is_invocable_r_v<QDialog*, F&, QWidget*> && !std::is_invocable_v<F&, QWidget*, const QString&>,
            int> = 0>
    Factory(F make) : m_make([make](QWidget* owner, const QString&) mutable { return make(owner); })
    {}

    explicit operator bool() const { return static_cast<bool>(m_make); }
    QDialog* operator()(QWidget* owner, const QString& mode = QString()) const { return m_make(owner, mode); }

private:
    Make m_make;
};

// The factory of a window class; empty when that window is not part of the program.
Factory factoryOf(const QString& windowClass);
bool isBuilt(const QString& windowClass);
// Adds or replaces the factory of a window class (an empty factory removes it).
void setFactory(const QString& windowClass, Factory factory);
// The class names of every window registered, in name order.
std::vector<QString> windowClasses();

// The factory that makes a `W` with its owner as parent.
template <class W> Factory factoryFor()
{
    return Factory([](QWidget* owner) -> QDialog* { return new W(owner); });
}

// Closes `closing` and asks its opener to open a new window of `windowClass`
// in its place. A window that was not opened through Navigation::open just closes.
void handOver(QDialog* closing, const QString& windowClass);
// The property of the closing window that names its successor.
extern const char* const HandOverProperty;

}   // namespace Navigation
