#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include "WidgetsFwd.h"

class TForm;

// Rows of captions and controls in a grid, as the selection windows lay
// them out: each row's caption in the first column, its controls to the
// right of it. Captions that end in a colon line up their colons
// (TForm::AlignColons). The controls it makes are children of its owner
// (the window, or a group box of it), named as given.
class SelectionRows {
public:
    // Rows in a grid that becomes the layout of `owner` (a group box).
    explicit SelectionRows(QWidget* owner);
    // Rows in `grid`, which the caller places within `owner`.
    SelectionRows(QWidget* owner, QGridLayout* grid);

    QWidget* owner() const { return m_owner; }
    // The grid itself, for what the rows below do not cover.
    QGridLayout* grid() const { return m_grid; }

    // ---- controls
    QLineEdit* edit(const char* name, int maxLength = 0) const;
    // A box that only holds a value for a report: never shown.
    QLineEdit* hiddenEdit(const char* name) const;
    QCheckBox* check(const char* objectName, const QString& text) const;
    QRadioButton* radio(const char* objectName, const QString& text) const;
    QLabel* caption(const char* name, const QString& text) const;
    // A command button, as wide as the record windows' (CommandButton).
    QPushButton* button(const char* name, const QString& text) const;
    // A list to choose from, nothing chosen; an editable one adds no typed
    // item, and takes at most `maxLength` characters where that is given.
    enum Typing { PickOnly, Typed };
    QComboBox* combo(const char* name, const QStringList& items = {}, Typing typing = PickOnly,
                     int maxLength = 0) const;
    // A date shown as dd/MM/yyyy with a calendar to pick from, today at first.
    QDateEdit* date(const char* name) const;
    // The student picker: a typed list of "NIM<separator>name" items, as wide
    // as a student's name, sized without measuring every student.
    QComboBox* students(const char* name) const;

    // ---- rows; each returns its caption. A row made with no name and no
    // text has no caption.
    // One control filling the row.
    QLabel* row(const char* name, const QString& text, QWidget* control);
    // Controls side by side at their own widths, the rest of the row empty
    // (the programme pair, a short box).
    QLabel* row(const char* name, const QString& text, std::initializer_list<QWidget*> controls);
    // Controls in a column each, lined up with those of the rows around.
    QLabel* columns(const char* name, const QString& text, std::initializer_list<QWidget*> controls);
    // The two boxes of an academic year side by side (TForm::YearPair) with
    // the named label `between` ("/") between them, and `after` behind them.
    // The window makes the second box follow the first (FollowFirstYear).
    QLabel* years(const char* name, const QString& text, QLineEdit* first, const char* betweenName, QLineEdit* second,
                  const QString& between = QStringLiteral("/"), std::initializer_list<QWidget*> after = {});

private:
    QLabel* startRow(const char* name, const QString& text);
    QLabel* endRow(QLabel* label);

    QWidget* m_owner;
    QGridLayout* m_grid;
    int m_row = 0;
    QList<QLabel*> m_colonCaptions;
};

// A selection window: the window that picks what to print (programme, year,
// student...) and previews it. The window is named and titled, and laid out
// top to bottom: the banner `xpPanel1` with the title, the rows, the parts
// the window adds to column(), and the command buttons at the bottom right.
//
//   SelectionPanel p(this, "frmmenukhs", QStringLiteral("Menu Cetak Kartu Hasil Studi"));
//   xpPanel1 = p.banner();
//   ednim = p.edit("ednim", 8);
//   p.row("Label1", QStringLiteral("NIM"), ednim);
//   p.years("Label3", QStringLiteral("Tahun Akademik :"), edtahun1 = p.edit("edtahun1", 4), "Label4",
//           edtahun2 = p.edit("edtahun2"));
//   p.buttons({xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview")),
//              xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"))});
//
// The window keeps its own: its handlers and their connections, its sizes.
class SelectionPanel : public SelectionRows {
public:
    // Scrolled: everything below the banner lies in TForm::Scrolled, for a
    // window taller than a small screen.
    enum Body { Fixed, Scrolled };
    SelectionPanel(TForm* window, const char* name, const QString& title, Body body = Fixed);

    // The banner xpPanel1 (Banner), showing the title.
    QLabel* banner() const { return m_banner; }
    // The column below the banner, holding the rows: the window adds its
    // own parts (a group box, a grid) below them.
    QVBoxLayout* column() const { return m_column; }
    // The command buttons in a row at the bottom right, in this order.
    void buttons(std::initializer_list<QPushButton*> commands);

private:
    QLabel* m_banner;
    QVBoxLayout* m_column;
};
