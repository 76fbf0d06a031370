#pragma once
#include "Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <utility>

class DBGrid;
class Dataset;

// Base of the record windows (students, courses, lecturers, staff...): a
// borderless modal window filled by a titled panel, the five command buttons
// with their two states, and the group "Pencarian Data".
//
// The base holds no behaviour of its own: each window wires its controls to
// its handlers and decides what its handlers do. See docs/master-windows.md.
class RecordForm : public TForm {
    Q_OBJECT
public:
    // name: the window's objectName (frmdosen); title: the panel's title ("Data DOSEN").
    RecordForm(const QString& name, const QString& title, QWidget* parent = nullptr);

public slots:
    // "Close": the same in every record window.
    void xpBitBtn5Click();

public:
    // The two button states. New: "Save" enabled; "Edit", "Cancel", "Delete"
    // disabled. Selected: the reverse. "Close" is always enabled.
    void SetNewState();
    void SetSelectedState();

    // The same two states for the windows whose "Cancel" is always offered: "Cancel" is left
    // as it is. Entry: "Save" enabled, "Edit" and "Delete" disabled. A record shown: the reverse.
    void SetEntryState() { SetSaveEditDelete(true); }
    void SetRecordShownState() { SetSaveEditDelete(false); }

    // The question before "Delete": Empty after the message `empty` when the listing holds
    // no row, else the user's answer to `question` (Yes or No).
    enum class DeleteAnswer { Empty, No, Yes };
    static DeleteAnswer AskDelete(Dataset* listing, const QString& empty, const QString& question);

    // Whether each window's entry buttons read the new state.
    bool inNewState() const;

    QWidget* panel() const { return m_panel; }   // the titled panel (objectName xpPanel1)
    QLabel* panelTitle() const { return m_title; }

    // The command buttons "Save", "Edit", "Cancel", "Delete", "Close", and the
    // name search box of "Pencarian Data" (null until made).
    QPushButton* xpBitBtn1 = nullptr;
    QPushButton* xpBitBtn2 = nullptr;
    QPushButton* xpBitBtn3 = nullptr;
    QPushButton* xpBitBtn4 = nullptr;
    QPushButton* xpBitBtn5 = nullptr;
    QLineEdit* edcarinama = nullptr;

protected:
    // The area inside the panel below its title; the window lays its controls here.
    QWidget* body() const { return m_body; }

    // The command buttons "Save", "Edit", "Cancel", "Delete", "Close"
    // (xpBitBtn1..xpBitBtn5), made in the new state. Returns a row holding them.
    QWidget* makeButtons();

    // A column of controls laid out by `layout`, as one block: Tab goes
    // through the whole column before the block beside it.
    QWidget* makeColumn(QLayout* layout);

    // The group "Pencarian Data" with one check box per (name, caption), in
    // order, and below them the name search box edcarinama, hidden.
    QGroupBox* makeSearchGroup(const QList<QPair<QString, QString>>& boxes);
    QCheckBox* searchBox(const QString& name) const;

    // A labelled check box; its handler runs on every change of its tick,
    // whether made by the user or by the program, like a click handler.
    QCheckBox* makeCheck(const QString& name, const QString& caption, const char* handlerSlot = nullptr);
    QLineEdit* makeEdit(const QString& name, int maxLength = 0);
    QLabel* makeLabel(const QString& text);
    QPushButton* makeButton(const QString& name, const QString& caption, const char* handlerSlot = nullptr);

    // For boxes that exclude each other: when `ticked` is ticked, unticks the others.
    static void UntickOthers(QCheckBox* ticked, std::initializer_list<QCheckBox*> group);

    // The body as most record windows lay it out: a row holding the grid of labelled fields,
    // a stretch and a column on the right (for the search group), over what `top` gets next
    // (the buttons and the listing). WideForm: the fields take the room the stretch would.
    struct BodyLayout {
        QVBoxLayout* top;
        QHBoxLayout* upper;
        QGridLayout* form;
        QVBoxLayout* right;
    };
    enum FormWidth { FormThenStretch, WideForm };
    BodyLayout makeBodyLayout(FormWidth width = FormThenStretch);
    // The listing grid `name` at the bottom of `into`, at least `minimumHeight` high, taking the
    // room left.
    DBGrid* addGrid(QBoxLayout* into, const QString& name, int minimumHeight);
    // Connects "Save", "Edit", "Cancel", "Delete" and "Close" to the window's handlers of those
    // names (a null handler: the button is left unconnected).
    template <class W>
    void connectButtons(void (W::*save)(), void (W::*edit)(), void (W::*cancel)(), void (W::*erase)(),
                        void (W::*closing)())
    {
        W* w = static_cast<W*>(this);
        const std::pair<QPushButton*, void (W::*)()> handlers[] = {
            {xpBitBtn1, save}, {xpBitBtn2, edit}, {xpBitBtn3, cancel}, {xpBitBtn4, erase}, {xpBitBtn5, closing}};
        for (const auto& [button, handler] : handlers)
            if (handler)
                connect(button, &QPushButton::clicked, w, handler);
    }

private:
    void SetSaveEditDelete(bool entry);
    QWidget* m_panel = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_body = nullptr;
    QList<QCheckBox*> m_searchBoxes;
};
