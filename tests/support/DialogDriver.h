#pragma once
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the message boxes and input boxes that the program shows, while a
// test drives a window headless, and records what they said.
//
//   DialogDriver d;
//   d.press(QMessageBox::Yes);      // the next message box gets "Yes"
//   d.type("32100001");             // the next input box gets this text and OK
//   d.cancelInput();                // the next input box is cancelled
//   QMetaObject::invokeMethod(w, "xpBitBtn4Click");
//   QCOMPARE(d.seen.size(), 2);
//
// A box with no queued answer is closed with OK (message) or Cancel (input).
class DialogDriver : public QObject {
    Q_OBJECT
public:
    struct Box {
        QString kind;     // "message" or "input"
        QString title;    // window title
        QString text;     // message text or input prompt
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString objectName;
        QString answer;   // button text pressed or text typed
    };

    DialogDriver();
    ~DialogDriver() override;

    void press(QMessageBox::StandardButton button);
    void type(const QString& text);
    void cancelInput();

    QList<Box> seen;
    // Texts of every message box seen, in order.
    QStringList messages() const;
    void clearSeen() { seen.clear(); }
    int pendingAnswers() const { return m_queue.size(); }

private:
    struct Answer {
        bool input = false;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString text;
        bool cancel = false;
    };
    void poll();
    QList<Answer> m_queue;
    QTimer m_timer;
};
