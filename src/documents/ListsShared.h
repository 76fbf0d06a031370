#pragma once
// Small pieces shared by the attendance lists, the exam lists, the exam
// cards and the student list printouts: the year pair, the course
// catalogues, the student lists and boxed report cells. (Their selection
// windows are laid out by SelectionPanel.)
#include "Condition.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include "WidgetsFwd.h"

class Dataset;
class ReportBand;
class ReportElement;
struct ReportFont;

namespace Lists {

// The three course catalogues.
enum class Catalogue { Regular, Employee, Evening };
QString CatalogueTable(Catalogue c);
Dataset* CatalogueDataset(Catalogue c);
// Rewrites the catalogue's shared dataset with the course-list select and
// the condition, and opens it (read lazily).
void OpenCatalogue(Catalogue c, const Condition& condition);
// The catalogue of one programme, ordered by course name (empty programme:
// the whole catalogue).
Condition CatalogueOfProgramme(const QString& programme);
// Refills a combo from the open catalogue dataset, one item per course made
// by `item` from the code and the name; the typed text is kept when the
// combo is editable.
void FillCourses(QComboBox* combo, Catalogue c, const std::function<QString(const QString&, const QString&)>& item);

// "2010" and "2011" -> "2010/2011".
QString YearText(QLineEdit* first, QLineEdit* second);

// ---- report cells
// A boxed label (all four sides).
ReportElement* BoxedLabel(ReportBand* band, const QString& name, const QRectF& r, const QString& text,
                          const ReportFont& font, Qt::Alignment a = Qt::AlignCenter);
// A boxed field.
ReportElement* BoxedField(ReportBand* band, const QString& name, const QRectF& r, const QString& field,
                          const ReportFont& font, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
// An empty boxed cell.
ReportElement* EmptyBox(ReportBand* band, const QString& name, const QRectF& r);

}   // namespace Lists

// Fills a student combo with the students of the college in NIM order:
// all of them, or those of one programme (a NIM beginning "32" is
// Manajemen Informatika, every other NIM Teknik Informatika). Each item is
// the NIM, `separator` and the name; the typed text stays.
enum class StudentsOf { All, Manajemen, Teknik };
void FillStudents(QComboBox* combo, Dataset* ds, StudentsOf which, const QString& separator);
