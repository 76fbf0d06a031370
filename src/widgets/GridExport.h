#pragma once
#include <QChar>
#include <QString>
#include <QVector>
#include <functional>
#include "WidgetsFwd.h"

class Dataset;
class DBGrid;

// Export of a grid's rows to a spreadsheet file: an Excel workbook (.xlsx)
// or a CSV file (UTF-8 with a byte order mark, CRLF lines, fields separated
// by "," or by ";": where the workstation's decimal separator is ",", as in
// Indonesia, spreadsheets expect ";" and numbers with a decimal comma).
//
// Every row of the dataset's statement is written, not only the rows the
// grid has read: the statement runs again and its rows are streamed to the
// file one by one. The columns are the grid's columns in the order shown,
// under the titles shown. Dates are written as dates and numeric fields as
// numbers (in the workbook as cells of those types, in CSV as ISO dates and
// plain numbers); text stays text, so a NIM or a telephone number keeps its
// leading zeros.
//
// The file appears under its name only when complete: it is written beside
// it under a temporary name and renamed at the end, and a failed or
// cancelled export leaves no file behind.
namespace GridExport {

enum Format { Xlsx, Csv };

struct Column {
    QString field;   // field of the dataset
    QString title;   // column title in the file
};

// The columns the dataset's grid model shows, with their titles.
QVector<Column> columnsOf(Dataset* ds);
// The columns of a grid: the model's, less the columns hidden in the grid,
// in the order the grid shows them.
QVector<Column> columnsOf(DBGrid* grid);

// Called every few rows with the rows written and the rows expected; returns
// false to stop (the export is then cancelled).
using Progress = std::function<bool(qint64 done, qint64 total)>;

// Writes every row of the dataset to `path`; returns the rows written.
// Throws DataError when the file cannot be written, and
// ExportCancelled when `progress` stopped it.
qint64 exportDataset(Dataset* ds, const QString& path, Format format, const Progress& progress = {});
qint64 exportDataset(Dataset* ds, const QVector<Column>& columns, const QString& path, Format format,
                     const Progress& progress = {}, QChar csvSeparator = QLatin1Char(','));

// The CSV field separator the workstation's spreadsheets expect: ";" where
// its decimal separator is "," (numbers are then written with a decimal
// comma), else ",".
QChar workstationCsvSeparator();

// What the context menu does: asks for the file name (askFileName), writes
// the file with a progress dialog ("n dari N") for exports that take a
// while, and says where the rows went. A cancelled dialog does nothing.
void exportGrid(DBGrid* grid, Format format);

// Asks for the name of the file to write (a save dialog); empty text when the
// user cancels. For CSV the dialog offers both field separators, starting at
// `*separator` (the workstation's), and leaves the one chosen there.
// Replaceable so that tests give the name without a dialog.
using AskFileName = std::function<QString(QWidget* parent, const QString& suggested, Format format, QChar* separator)>;
extern AskFileName askFileName;

// Puts "Ekspor ke Excel (.xlsx)" and "Ekspor ke CSV" on the grid's context
// menu (actions named actEksporXlsx and actEksporCsv).
void install(DBGrid* grid);

// Thrown by exportDataset when its progress callback stops it.
struct ExportCancelled {};

}   // namespace GridExport
