#pragma once
#include <QDialog>

// Base of every window that the main window opens modally.
//
// FormActivate runs when the window is first shown and again when a report
// preview that it opened closes (reactivate()); a message box or input box
// closing over the window does not run it. FormClose runs once when the
// window closes, however it is closed.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Runs FormActivate again (the report preview calls it when it closes).
    void reactivate();

public slots:
    virtual void FormActivate() {}
    virtual void FormClose() {}

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool m_shownOnce = false;
    bool m_closed = false;
};
