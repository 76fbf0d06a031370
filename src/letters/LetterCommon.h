#pragma once
#include "Condition.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include "WidgetsFwd.h"

class DBGrid;

// Pieces the letter and ministry-report windows share.
namespace Letters {

// The banner xpPanel1 of a letter window that has no selection panel (Banner).
QLabel* PanelTitle(QWidget* parent, const QString& text);

// The group "Pencarian Data" (GroupBox1) of a window listing students or
// entries: its search boxes side by side, the search text filling the rest.
QGroupBox* SearchGroup(QWidget* parent, std::initializer_list<QCheckBox*> searches, QLineEdit* text);
// The read-only grid of a window's listing, at least `minimumHeight` high.
DBGrid* ListingGrid(QWidget* parent, const char* name, int minimumHeight);
// The grid's pop-up menu: shown where the grid is right-clicked.
void ShowMenuOnGrid(DBGrid* grid, QMenu* menu);

// The whole number of a text, or a DataError naming the text.
int WholeNumber(const QString& text);

// The key of an item "KEY| name" or "KEY  name": the text before the bar,
// else before the first blank run.
QString ItemKey(const QString& item);

// True when the user who logged in last holds the access right "Client"
// (a student's own account).
bool IsClientAccount();
// The message shown when a student account tries to store or delete.
QString ClientRefusal();

// A silver area of a report cell (drawn beneath the cell's texts).
QImage SilverFill(const QSizeF& millimetres);

}   // namespace Letters
