#pragma once
#include "DataError.h"

#include <QString>
#include <exception>

class QWidget;

// The standard error box: critical icon, the layer's message, an OK button.
void ShowDataError(const QString& message);

// Runs a handler body; an error of the data layer stops it and is shown by
// the standard error box. Returns true when the body ran to its end.
template <class F>
bool Guarded(F&& body)
{
    try {
        body();
        return true;
    } catch (const DataError& e) {
        ShowDataError(e.message());
    } catch (const std::exception& e) {
        ShowDataError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
