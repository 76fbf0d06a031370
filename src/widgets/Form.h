#pragma once
#include <QDialog>
#include "WidgetsFwd.h"

// Base of every window that the main window opens modally.
//
// FormActivate runs when the window is first shown and again when a report
// preview that it opened closes (reactivate()); a message box or input box
// closing over the window does not run it. FormClose runs once when the
// window closes, however it is closed.
//
// Tab and Shift+Tab move through the window's visible, enabled controls in
// reading order (TabOrder), whatever order they were made in; Esc closes the
// window (QDialog). A window first shown larger than the available area of
// its screen is fitted into it; contents it holds in a scroll area (Scrolled)
// then scroll rather than being cut, and the control that takes the focus is
// scrolled into view.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Runs FormActivate again (the report preview calls it when it closes).
    void reactivate();

public slots:
    virtual void FormActivate() {}
    virtual void FormClose() {}

    // The controls Tab reaches, in reading order: the window's children top to
    // bottom, a row (children side by side) left to right, the controls inside
    // a panel or group together in the panel's place. Controls inside a
    // control (the edit box of a combo box) are not stops of their own.
    static QList<QWidget*> TabOrder(QWidget* window);

public:
    // `contents` in a frameless, see-through scroll area made a child of
    // `parent`, which asks for the contents' own size: where the window is
    // smaller than the contents need (a small or scaled screen), they scroll.
    static QScrollArea* Scrolled(QWidget* contents, QWidget* parent);

    // The two boxes of an academic year side by side, each as wide as a
    // year, `between` (the "/" label) between them and the rest of the row
    // empty.
    static QHBoxLayout* YearPair(QLineEdit* first, QWidget* between, QLineEdit* second);

    // Captions of one column that end in a colon, padded with blanks or not
    // ("Jurusan            :", "Tahun Akademik :"): each is as wide as the
    // widest and draws its colon at its right edge, so that the colons line
    // up in any font; the text stays as it is.
    static void AlignColons(const QList<QLabel*>& captions);

protected:
    // After a part of the window was shown or hidden: the window takes the
    // size of what it shows now, within its screen.
    void FitToContents();

    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool focusNextPrevChild(bool next) override;

private:
    void fitIntoScreen();
    bool m_shownOnce = false;
    bool m_closed = false;
};
