/*
 * Keeps one registry of window factories, keyed by class name, in a function-local static made on
 * first use. A lookup of an unknown name returns an empty Factory. Registering an empty factory
 * removes the entry. handOver only names a closing dialog's successor and closes it.
 */
#include "WindowFactories.h"

#include <QDialog>

#include <map>

namespace Navigation {

const char* const HandOverProperty = "akdHandOverTo";

namespace {

std::map<QString, Factory>& factories()
{
    static std::map<QString, Factory> f;
    return f;
}

}   // namespace

Factory factoryOf(const QString& windowClass)
{
    const auto it = factories().find(windowClass);
    return it == factories().end() ? Factory() : it->second;
}

bool isBuilt(const QString& windowClass) { return static_cast<bool>(factoryOf(windowClass)); }

void setFactory(const QString& windowClass, Factory factory)
{
    if (factory)
        factories()[windowClass] = std::move(factory);
    else
        factories().erase(windowClass);
}

std::vector<QString> windowClasses()
{
    std::vector<QString> out;
    for (const auto& f : factories())
        out.push_back(f.first);
    return out;
}

void handOver(QDialog* closing, const QString& windowClass)
{
    if (!closing)
        return;
    // The property is set before close(), so whatever reacts to the close can already read the
    // successor's class.
    closing->setProperty(HandOverProperty, windowClass);
    closing->close();
}

}   // namespace Navigation
