/*
 * Shared helpers for the list windows. Each Catalogue value maps to one table name and one shared
 * DM dataset. OpenCatalogue rewrites that dataset, and FillCourses then reads it, so a combo shows
 * only the courses of the last OpenCatalogue call for the same catalogue. The report-cell helpers
 * add elements to a band and frame them. FillStudents queries mahasiswa through the caller's
 * dataset, optionally split by the NIM prefix "32". Both combo fillers refill under a signal
 * blocker and keep the typed text.
 */
#include "ListsShared.h"

#include "DataError.h"
#include "Dataset.h"
#include "Report.h"
#include "U_DM.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace Lists {

QString CatalogueTable(Catalogue c)
{
    // Regular falls through to the default return, as would any value outside the three
    // enumerators.
    switch (c) {
    case Catalogue::Employee:
        return QStringLiteral("matakuliah_karyawan");
    case Catalogue::Evening:
        return QStringLiteral("matakuliah_malam");
    case Catalogue::Regular:
        break;
    }
    return QStringLiteral("mata_kuliah");
}

Dataset* CatalogueDataset(Catalogue c)
{
    switch (c) {
    case Catalogue::Employee:
        return DM->Qmatakuliahkaryawan;
    case Catalogue::Evening:
        return DM->Qmatakuliahmalam;
    case Catalogue::Regular:
        break;
    }
    return DM->Qmatakuliah;
}

void OpenCatalogue(Catalogue c, const Condition& condition)
{
    Dataset* ds = CatalogueDataset(c);
    ds->setQuery(
        {QStringLiteral("select m.Kd_matakuliah as Kd_matakuliah,       m.Nm_matakuliah as Nm_matakuliah,       "
                        "m.SKS as SKS,       m.Nm_dosen as Nm_dosen,       m.Semester as Semester,       "
                        "m.Status as Status,       m.Jurusan as Jurusan"),
         QStringLiteral("from %1 as m").arg(CatalogueTable(c)), QStringLiteral("where 1=1")},
        condition);
    ds->setUpdateTable(CatalogueTable(c), {}, QStringLiteral("m"));
    ds->openDeferred();
}

Condition CatalogueOfProgramme(const QString& programme)
{
    Condition c;
    // An empty programme adds no filter. The course-name ordering is added in both cases.
    if (!programme.isEmpty())
        c.eq(QStringLiteral("m.Jurusan"), programme);
    c.orderBy(QStringLiteral("Nm_matakuliah"));
    return c;
}

void FillCourses(QComboBox* combo, Catalogue c, const std::function<QString(const QString&, const QString&)>& item)
{
    // The text is captured before clear(), because clearing the combo also clears its edit text. A
    // non-editable combo captures nothing and is not restored.
    const QString typed = combo->isEditable() ? combo->currentText() : QString();
    QStringList items;
    CatalogueDataset(c)->stream([&](const StreamRow& row) {
        items << item(row.asString(QStringLiteral("Kd_matakuliah")), row.asString(QStringLiteral("Nm_matakuliah")));
        return true;
    });
    // The blocker silences the combo's signals during clear, addItems and the index reset.
    // Handlers therefore never see the intermediate empty or first-item state. It unblocks when it
    // leaves scope.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    // Index -1 leaves no course selected after the refill, instead of Qt's usual selection of the
    // first item.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(typed);
}

// No check is made on the halves: two empty fields give "/".
QString YearText(QLineEdit* first, QLineEdit* second) { return first->text() + QLatin1Char('/') + second->text(); }

ReportElement* BoxedLabel(ReportBand* band, const QString& name, const QRectF& r, const QString& text,
                          const ReportFont& font, Qt::Alignment a)
{
    ReportElement* e = band->addLabel(name, r, text, font, a);
    // 0xF is Top|Left|Right|Bottom (0x1|0x2|0x4|0x8), which draws all four sides.
    e->frame = Qt::Edges(0xF);
    return e;
}

ReportElement* BoxedField(ReportBand* band, const QString& name, const QRectF& r, const QString& field,
                          const ReportFont& font, Qt::Alignment a)
{
    ReportElement* e = band->addField(name, r, field, font, a);
    e->frame = Qt::Edges(0xF);
    return e;
}

ReportElement* EmptyBox(ReportBand* band, const QString& name, const QRectF& r) { return band->addBox(name, r); }

}   // namespace Lists

void FillStudents(QComboBox* combo, Dataset* ds, StudentsOf which, const QString& separator)
{
    QStringList lines{QStringLiteral("select s.NIM as NIM, s.Nm_mhs as Nm_mhs"), QStringLiteral("from mahasiswa as s")};
    // All adds no WHERE clause. The two programme filters split the NIMs on the "32" prefix, so
    // together they cover every student exactly once.
    if (which == StudentsOf::Manajemen)
        lines << QStringLiteral("where s.NIM like '32%'");
    else if (which == StudentsOf::Teknik)
        lines << QStringLiteral("where s.NIM not like '32%'");
    lines << QStringLiteral("order by s.NIM");
    ds->setSql(lines);
    ds->openDeferred();
    QStringList items;
    ds->stream([&](const StreamRow& row) {
        items << row.asString(QStringLiteral("NIM")) + separator + row.asString(QStringLiteral("Nm_mhs"));
        return true;
    });
    // Unlike FillCourses, the text is always captured. setEditText only has an effect when the
    // combo has a line edit.
    const QString typed = combo->currentText();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(typed);
}
