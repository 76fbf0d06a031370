/*
 * Builds the common frame of the record windows and the helpers that fill it: a frameless dialog
 * holding a bordered panel, its title banner and a scrolled body widget. Every maker below parents
 * its control to that body, so the constructor must run before any of them. makeButtons creates
 * the five command buttons in the new state, and the state setters and inNewState then write and
 * read their enabled flags, doing nothing or answering false before the buttons exist.
 * makeSearchGroup records its check boxes for searchBox, and AskDelete checks the listing for rows
 * before asking the delete question.
 */
#include "RecordForm.h"

#include "Banner.h"
#include "DBGrid.h"
#include "Dataset.h"
#include "Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

RecordForm::RecordForm(const QString& name, const QString& title, QWidget* parent) : TForm(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("xpPanel1"));
    panel->setFrameShape(QFrame::Box);
    // The id selector matches only the object named xpPanel1, so child widgets keep their own look
    // instead of inheriting this border and background.
    panel->setStyleSheet(QStringLiteral("#xpPanel1 { border: 1px solid #3a6ea5; background: #eef3fa; }"));
    m_panel = panel;
    outer->addWidget(panel);

    auto* pl = new QVBoxLayout(panel);
    pl->setContentsMargins(1, 1, 1, 1);
    pl->setSpacing(0);

    m_title = Banner(panel, title, QStringLiteral("xpPanel1Title"));
    pl->addWidget(m_title);

    // The window's controls, scrolled where the screen is too small for them.
    m_body = new QWidget;
    pl->addWidget(Scrolled(m_body, panel), 1);
}

QWidget* RecordForm::makeButtons()
{
    auto* row = new QWidget(m_body);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    xpBitBtn1 = makeButton(QStringLiteral("xpBitBtn1"), QStringLiteral("Save"));
    xpBitBtn2 = makeButton(QStringLiteral("xpBitBtn2"), QStringLiteral("Edit"));
    xpBitBtn3 = makeButton(QStringLiteral("xpBitBtn3"), QStringLiteral("Cancel"));
    xpBitBtn4 = makeButton(QStringLiteral("xpBitBtn4"), QStringLiteral("Delete"));
    xpBitBtn5 = makeButton(QStringLiteral("xpBitBtn5"), QStringLiteral("Close"));
    // makeButton parented each button to m_body; here they move into the row, and clearing
    // autoDefault keeps Enter in a field from pressing one of them.
    for (QPushButton* b : {xpBitBtn1, xpBitBtn2, xpBitBtn3, xpBitBtn4, xpBitBtn5}) {
        b->setParent(row);
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        l->addWidget(b);
    }
    l->addStretch(1);
    // Must follow the five assignments above, because the null check on xpBitBtn1 would otherwise
    // skip every change.
    SetNewState();
    return row;
}

void RecordForm::SetNewState()
{
    // Only xpBitBtn1 is tested because makeButtons sets all five together; Close is never changed
    // by either state.
    if (!xpBitBtn1)
        return;
    xpBitBtn1->setEnabled(true);
    xpBitBtn2->setEnabled(false);
    xpBitBtn3->setEnabled(false);
    xpBitBtn4->setEnabled(false);
}

void RecordForm::SetSelectedState()
{
    if (!xpBitBtn1)
        return;
    xpBitBtn1->setEnabled(false);
    xpBitBtn2->setEnabled(true);
    xpBitBtn3->setEnabled(true);
    xpBitBtn4->setEnabled(true);
}

void RecordForm::SetSaveEditDelete(bool entry)
{
    if (!xpBitBtn1)
        return;
    xpBitBtn1->setEnabled(entry);
    xpBitBtn2->setEnabled(!entry);
    xpBitBtn4->setEnabled(!entry);
}

bool RecordForm::inNewState() const
{
    // After SetEntryState with Cancel still enabled this reads false; before makeButtons it reads
    // false through the null check.
    return xpBitBtn1 && xpBitBtn1->isEnabled() && !xpBitBtn2->isEnabled() && !xpBitBtn3->isEnabled()
        && !xpBitBtn4->isEnabled();
}

QWidget* RecordForm::makeColumn(QLayout* layout)
{
    auto* column = new QWidget(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    column->setLayout(layout);
    return column;
}

QGroupBox* RecordForm::makeSearchGroup(const QList<QPair<QString, QString>>& boxes)
{
    auto* g = new QGroupBox(QStringLiteral("Pencarian Data"), m_body);
    g->setObjectName(QStringLiteral("gbPencarian"));
    auto* l = new QVBoxLayout(g);
    for (const auto& b : boxes) {
        // Boxes get no handler here; each call appends to m_searchBoxes and replaces edcarinama.
        QCheckBox* ck = makeCheck(b.first, b.second);
        ck->setParent(g);
        l->addWidget(ck);
        m_searchBoxes << ck;
    }
    edcarinama = makeEdit(QStringLiteral("edcarinama"));
    edcarinama->setParent(g);
    edcarinama->hide();
    l->addWidget(edcarinama);
    return g;
}

QCheckBox* RecordForm::searchBox(const QString& name) const
{
    // Returns the first box whose objectName matches, or null when none does.
    for (QCheckBox* c : m_searchBoxes)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

QCheckBox* RecordForm::makeCheck(const QString& name, const QString& caption, const char* handlerSlot)
{
    auto* ck = new QCheckBox(caption, m_body);
    ck->setObjectName(name);
    // handlerSlot comes from SLOT(...) and is resolved at run time, so a name that does not match
    // leaves the box unconnected with only a warning.
    if (handlerSlot)
        connect(ck, SIGNAL(toggled(bool)), this, handlerSlot);
    return ck;
}

QLineEdit* RecordForm::makeEdit(const QString& name, int maxLength)
{
    auto* ed = new QLineEdit(m_body);
    ed->setObjectName(name);
    if (maxLength > 0)
        ed->setMaxLength(maxLength);
    return ed;
}

QLabel* RecordForm::makeLabel(const QString& text) { return new QLabel(text, m_body); }

QPushButton* RecordForm::makeButton(const QString& name, const QString& caption, const char* handlerSlot)
{
    auto* b = new QPushButton(caption, m_body);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (handlerSlot)
        connect(b, SIGNAL(clicked()), this, handlerSlot);
    return b;
}

void RecordForm::UntickOthers(QCheckBox* ticked, std::initializer_list<QCheckBox*> group)
{
    // Returning on an untick also ends recursion: each setChecked(false) below fires that box's
    // toggled(false), and a handler that calls this again returns here.
    if (!ticked || !ticked->isChecked())
        return;
    for (QCheckBox* c : group)
        if (c && c != ticked)
            c->setChecked(false);
}

RecordForm::BodyLayout RecordForm::makeBodyLayout(FormWidth width)
{
    BodyLayout l;
    // top is installed as m_body's layout, and a widget holds only one, so this serves a single
    // call per window.
    l.top = new QVBoxLayout(m_body);
    l.upper = new QHBoxLayout;
    l.top->addLayout(l.upper);
    l.form = new QGridLayout;
    // WideForm gives the grid stretch 1 and so the spare width; otherwise the stretch after the
    // grid takes that width and pushes the right column to the edge.
    if (width == WideForm) {
        l.upper->addLayout(l.form, 1);
    } else {
        l.upper->addLayout(l.form);
        l.upper->addStretch(1);
    }
    l.right = new QVBoxLayout;
    l.upper->addLayout(l.right);
    return l;
}

DBGrid* RecordForm::addGrid(QBoxLayout* into, const QString& name, int minimumHeight)
{
    auto* grid = new DBGrid(m_body);
    grid->setObjectName(name);
    grid->setMinimumHeight(minimumHeight);
    // Stretch 1 lets the grid take the height left in `into`, never less than minimumHeight.
    into->addWidget(grid, 1);
    return grid;
}

void RecordForm::xpBitBtn5Click() { close(); }

RecordForm::DeleteAnswer RecordForm::AskDelete(Dataset* listing, const QString& empty, const QString& question)
{
    // listing must not be null; an empty one shows `empty` and never asks the question.
    if (listing->isEmpty()) {
        ShowMessage(empty);
        return DeleteAnswer::Empty;
    }
    return AskYesNo(question) ? DeleteAnswer::Yes : DeleteAnswer::No;
}
