#pragma once
#include "MyUnit.h"

#include <QString>
#include "WidgetsFwd.h"

// The shared routines that show a message or work on a window's boxes; the
// others, which touch no widget, are in MyUnit.h.

// Checks the workstation's short date format; when it is not day-first shows
// the warning and asks the program to end. Returns false in that case.
bool CheckRegionalSetting();

// The second year box of an academic year follows the first: the first year
// plus one, or `whenEmpty` when the first box is empty. A first year that is
// not a number is a DataError ("'x' bukan bilangan bulat yang sah").
void FollowFirstYear(const QLineEdit* first, QLineEdit* second, const QString& whenEmpty = QString());

// Refills a combo box with the items in one call, quietly (no handler runs) and with no item
// chosen. An editable box keeps the text typed, or is emptied with ClearTyped.
enum class TypedText { Kept, Cleared };
void Refill(QComboBox* box, const QStringList& items, TypedText typed = TypedText::Kept);
