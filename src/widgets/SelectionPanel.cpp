/*
 * Lays out selection windows as a grid of captioned rows. SelectionRows makes controls parented to
 * one owner widget and places them row by row, with the caption in column 0 and the controls from
 * column 1, advancing a row counter after each row. SelectionPanel builds the window around those
 * rows: a banner, then the grid placed either straight in the window or inside a scrolled body;
 * buttons adds a bottom line of commands. Captions ending in a colon are collected across rows so
 * their colons can be aligned together.
 */
#include "SelectionPanel.h"

#include "Banner.h"
#include "Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The student picker's width: a number and a long name.
constexpr int StudentPickerWidth = 320;
constexpr int StudentPickerChars = 40;

void name(QWidget* w, const char* objectName)
{
    if (objectName)
        w->setObjectName(QLatin1String(objectName));
}

}   // namespace

// ---------------------------------------------------------------- rows

SelectionRows::SelectionRows(QWidget* owner) : SelectionRows(owner, new QGridLayout(owner)) {}

// This grid has no parent yet, so the caller must place it in a layout, as SelectionPanel does;
// the one-argument constructor instead makes the grid owner's layout.
SelectionRows::SelectionRows(QWidget* owner, QGridLayout* grid) : m_owner(owner), m_grid(grid) {}

QLineEdit* SelectionRows::edit(const char* objectName, int maxLength) const
{
    auto* e = new QLineEdit(m_owner);
    name(e, objectName);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLineEdit* SelectionRows::hiddenEdit(const char* objectName) const
{
    QLineEdit* e = edit(objectName);
    e->setGeometry(-500, -500, 40, 20);
    e->hide();
    return e;
}

QCheckBox* SelectionRows::check(const char* objectName, const QString& text) const
{
    auto* c = new QCheckBox(text, m_owner);
    name(c, objectName);
    return c;
}

QRadioButton* SelectionRows::radio(const char* objectName, const QString& text) const
{
    auto* r = new QRadioButton(text, m_owner);
    name(r, objectName);
    return r;
}

QLabel* SelectionRows::caption(const char* objectName, const QString& text) const
{
    auto* l = new QLabel(text, m_owner);
    name(l, objectName);
    return l;
}

QPushButton* SelectionRows::button(const char* objectName, const QString& text) const
{
    return CommandButton(m_owner, QLatin1String(objectName), text);
}

QComboBox* SelectionRows::combo(const char* objectName, const QStringList& items, Typing typing, int maxLength) const
{
    auto* c = new QComboBox(m_owner);
    name(c, objectName);
    // Only a Typed combo takes free text; maxLength then limits that text, and 0 sets no limit.
    if (typing == Typed) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        if (maxLength > 0)
            c->lineEdit()->setMaxLength(maxLength);
    }
    c->addItems(items);
    // Index -1 leaves nothing selected, and a typed combo also clears its edit text.
    c->setCurrentIndex(-1);
    if (typing == Typed)
        c->setEditText(QString());
    return c;
}

QDateEdit* SelectionRows::date(const char* objectName) const
{
    auto* d = new QDateEdit(QDate::currentDate(), m_owner);
    name(d, objectName);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QComboBox* SelectionRows::students(const char* objectName) const
{
    QComboBox* c = combo(objectName, {}, Typed);
    c->setMinimumWidth(StudentPickerWidth);
    // Sized by a fixed length, not by measuring every student of the college.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(StudentPickerChars);
    return c;
}

QLabel* SelectionRows::startRow(const char* objectName, const QString& text)
{
    // A row with neither a name nor text gets no caption and leaves column 0 empty; a null name
    // with text still makes an unnamed caption.
    if (!objectName && text.isEmpty())
        return nullptr;
    QLabel* l = caption(objectName, text);
    m_grid->addWidget(l, m_row, 0);
    return l;
}

QLabel* SelectionRows::endRow(QLabel* label)
{
    // The counter advances even when there is no caption, so the next row never lands on this one.
    ++m_row;
    // A caption such as "Year :" joins the list, and the whole list is realigned each time one is
    // added; "Year" with no colon is left alone.
    if (label && label->text().trimmed().endsWith(QLatin1Char(':'))) {
        m_colonCaptions << label;
        TForm::AlignColons(m_colonCaptions);
    }
    return label;
}

QLabel* SelectionRows::row(const char* objectName, const QString& text, QWidget* control)
{
    QLabel* l = startRow(objectName, text);
    m_grid->addWidget(control, m_row, 1, 1, -1);
    return endRow(l);
}

QLabel* SelectionRows::row(const char* objectName, const QString& text, std::initializer_list<QWidget*> controls)
{
    QLabel* l = startRow(objectName, text);
    auto* side = new QHBoxLayout;
    for (QWidget* c : controls)
        side->addWidget(c);
    side->addStretch(1);
    m_grid->addLayout(side, m_row, 1, 1, -1);
    return endRow(l);
}

QLabel* SelectionRows::columns(const char* objectName, const QString& text, std::initializer_list<QWidget*> controls)
{
    QLabel* l = startRow(objectName, text);
    int column = 1;
    // Three controls fill columns 1, 2 and 3 of this row, one control per column.
    for (QWidget* c : controls)
        m_grid->addWidget(c, m_row, column++);
    return endRow(l);
}

QLabel* SelectionRows::years(const char* objectName, const QString& text, QLineEdit* first, const char* betweenName,
                             QLineEdit* second, const QString& between, std::initializer_list<QWidget*> after)
{
    QLabel* l = startRow(objectName, text);
    QHBoxLayout* pair = TForm::YearPair(first, caption(betweenName, between), second);
    // Each widget goes before the last item, so several widgets keep the order they were given.
    for (QWidget* w : after)
        pair->insertWidget(pair->count() - 1, w);   // before the empty rest of the row
    m_grid->addLayout(pair, m_row, 1, 1, -1);
    return endRow(l);
}

// ---------------------------------------------------------------- the window

namespace {

// Where the rows and the window's parts lie: the window itself, or the
// contents of its scrolled body.
QWidget* bodyOf(TForm* window, SelectionPanel::Body body)
{
    // Fixed rows live on the window itself; otherwise a new parentless widget is made, which the
    // constructor later hands to TForm::Scrolled.
    return body == SelectionPanel::Fixed ? static_cast<QWidget*>(window) : new QWidget;
}

}   // namespace

// The base is built first, so owner() already exists here; its grid has no parent until it is
// added to m_column at the end.
SelectionPanel::SelectionPanel(TForm* window, const char* objectName, const QString& title, Body body)
    : SelectionRows(bodyOf(window, body), new QGridLayout)
{
    window->setObjectName(QLatin1String(objectName));
    window->setWindowTitle(title);
    m_banner = Banner(window, title);
    auto* outer = new QVBoxLayout(window);
    outer->addWidget(m_banner);
    if (body == Fixed) {
        // Fixed: the grid, the stretch and the buttons all go straight into the window's layout
        // under the banner.
        m_column = outer;
    } else {
        m_column = new QVBoxLayout(owner());
        m_column->setContentsMargins(0, 0, 0, 0);
        // Stretch 1 gives the scrolled body all the height below the banner.
        outer->addWidget(TForm::Scrolled(owner(), window), 1);
    }
    m_column->addLayout(grid());
}

void SelectionPanel::buttons(std::initializer_list<QPushButton*> commands)
{
    auto* line = new QHBoxLayout;
    line->addStretch(1);
    for (QPushButton* b : commands)
        line->addWidget(b);
    // The column stretch puts the spare height above the button line and keeps it at the bottom,
    // while the line's leading stretch right-aligns the buttons.
    m_column->addStretch();
    m_column->addLayout(line);
}
