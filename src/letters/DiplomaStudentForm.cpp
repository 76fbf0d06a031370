/*
 * Serves as the base of the diploma windows. The constructor creates a SelectionPanel; the
 * subclass adds its own rows through panel(), then addStudentPicker lays out the search, grid,
 * Close button and pop-up menu and releases the panel. After that call, panel() has nothing to
 * refer to and must not be used. The grid shows the data module's shared student dataset.
 * previewSelected narrows that dataset to the selected student, reads the student's record through
 * DiplomaStudentService into m_student, then previews the document.
 */
#include "DiplomaStudentForm.h"

#include "DBGrid.h"
#include "DiplomaStudentService.h"
#include "ErrorBox.h"
#include "LetterCommon.h"
#include "MyUnit.h"
#include "ReportKit.h"
#include "SelectionPanel.h"
#include "U_DM.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Letters;

namespace {

// Binds the grid to the student dataset as the data module holds it.
void ShowStudentListing(DBGrid* grid)
{
    // The dataset is opened only when it is closed and the connection is up. An already active
    // dataset is shown with whatever filter the last window left on it.
    Dataset* q = DM->Qmahasiswa;
    // The listing the data module holds, whatever the last window left on it.
    if (!q->active() && DM->Baseakademik->connected())
        q->openDeferred();
    grid->setDataset(q);
}

// Re-lists the student dataset on the student selected in the grid (by its number) and
// returns that number.
QString ListSelectedStudent()
{
    Dataset* q = DM->Qmahasiswa;
    // The number is empty when the dataset is closed, has no rows or has no current row (recNo
    // below 0). The query then looks up an empty NIM.
    QString nim = q->active() && !q->isEmpty() && q->recNo() >= 0 ? q->asString(QStringLiteral("NIM")) : QString();
    // Replacing the SQL narrows the shared dataset itself, so the bound grid shows only this
    // student until the name search lists again.
    q->setSql({QStringLiteral("select * from mahasiswa"), QStringLiteral("where NIM=:pnim")});
    q->setParam(QStringLiteral("pnim"), nim);
    q->open();
    return nim;
}

}   // namespace

DiplomaStudentForm::DiplomaStudentForm(const char* name, const QString& title, QWidget* parent)
    : TForm(parent), m_panel(std::make_unique<SelectionPanel>(this, name, title))
{
    xpPanel1 = m_panel->banner();
}

DiplomaStudentForm::~DiplomaStudentForm() = default;

QAction* DiplomaStudentForm::addStudentPicker(const QString& searchCaption, const char* printName,
                                              const QString& printText)
{
    SelectionPanel& p = *m_panel;
    cknama = p.check("cknama", searchCaption);
    edcarinama = p.edit("edcarinama");
    p.column()->addWidget(GroupBox1 = SearchGroup(this, {cknama}, edcarinama));
    p.column()->addWidget(DBGrid2 = ListingGrid(this, "DBGrid2", 300), 1);
    xpBitBtn5 = p.button("xpBitBtn5", QStringLiteral("Close"));
    p.buttons({xpBitBtn5});
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* print = PopupMenu1->addAction(printText);
    print->setObjectName(QLatin1String(printName));
    ShowMenuOnGrid(DBGrid2, PopupMenu1);

    connect(edcarinama, &QLineEdit::textChanged, this, &DiplomaStudentForm::edcarinamaChange);
    connect(xpBitBtn5, &QPushButton::clicked, this, &DiplomaStudentForm::xpBitBtn5Click);
    // The listing is bound only after the search and grid exist, because the grid must already be
    // in the layout.
    Guarded([&] { ShowStudentListing(DBGrid2); });
    // The panel is released here, so panel() is valid only before this call.
    m_panel.reset();
    return print;
}

Report* DiplomaStudentForm::addDocument(const char* name, const ReportFont& font)
{
    Report* r = NewReport(this, QLatin1String(name),
                          PageSetup::custom(215.9, 165).withMargins(10, 10, 10, 10).printedWhenEmpty().withFont(font));
    DetailBand1 = r->addBand(ReportBand::Detail, 140, QStringLiteral("DetailBand1"));
    return r;
}

void DiplomaStudentForm::edcarinamaChange()
{
    // The name search: students whose name contains the text, or all.
    Guarded([&] {
        const QString text = edcarinama->text();
        // An empty search passes a Condition with no filter and lists every student. Otherwise it
        // matches names containing the text; typing "ani" also matches "Daniel".
        QueryMahasiswa(text.isEmpty() ? Condition() : Condition().contains(QStringLiteral("s.Nm_mhs"), text));
    });
}

void DiplomaStudentForm::xpBitBtn5Click() { close(); }

void DiplomaStudentForm::previewSelected(Report* document)
{
    // m_student is filled before preview() so the document reads this student's row when it
    // renders.
    m_student = DiplomaStudentService::Student(ListSelectedStudent());
    document->preview(this);
}
