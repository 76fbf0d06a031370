#pragma once
#include "DataError.h"

#include <QString>
#include <exception>
#include "WidgetsFwd.h"

// The standard error box: critical icon, the layer's message, an OK button;
// a driver text behind our own message is shown under "Detail".
void ShowDataError(const QString& message, const QString& detail = QString());

// Runs a handler body; an error of the data layer stops it and is shown by
// the standard error box. Returns true when the body ran to its end.
// Transactions and row edits opened in the body are undone by their
// destructors while the error unwinds, before the box shows.
template <class F> bool Guarded(F&& body)
{
    try {
        body();
        return true;
    } catch (const DataError& e) {
        ShowDataError(e.message(), e.detail());
    } catch (const std::exception& e) {
        ShowDataError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
