#pragma once
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

class Dataset;
class DBGrid;

// Small makers for the controls the institutional record windows share.

// An editable list (free text accepted, the items offered), starting empty.
QComboBox* MakeEditableList(QWidget* parent, const QString& name, const QStringList& items);
// Empties a list's text.
void ClearList(QComboBox* cb);
// A date picker showing dd/MM/yyyy with a drop-down calendar, on today's date.
QDateEdit* MakeDatePicker(QWidget* parent, const QString& name, const QString& format = QStringLiteral("dd/MM/yyyy"));
// A multi-line memo.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, int height = 48);
// The 45 civil-service grades: IVA.0 .. IC.4.
QStringList CivilServiceGrades();

// Shows the dataset in the grid and reads its rows only once the grid has
// been painted: the window is on screen at once and its grid fills right
// after. The dataset opens with the statement it holds (one already open
// stays as it is); a handler that reads it before then reads it itself.
void ListAfterPaint(DBGrid* grid, Dataset* ds);
