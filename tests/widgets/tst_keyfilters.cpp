// The shared key filter (src/widgets/KeyFilters.h) on the boxes every window
// uses: keys are typed into the widget that has the focus, as a keyboard
// sends them.
#include "KeyFilters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void typedIntoTheFocusedWidget_data()
    {
        QTest::addColumn<QString>("box");       // "combo" (editable) or "edit"
        QTest::addColumn<QString>("handler");   // "pick", "digits", "1-7"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // "pick" drops every printable key, so this editable combo can only be chosen from, never
        // typed into.
        QTest::newRow("pick-only combo drops letters and digits") << "combo" << "pick" << "ab 12-" << "";
        QTest::newRow("digits-only combo") << "combo" << "digits" << "2a0x2.5" << "2025";
        // Only 1 and 3 survive, because they are the only digits from 1 to 7 in "0819a3".
        QTest::newRow("semester combo") << "combo" << "1-7" << "0819a3" << "13";
        QTest::newRow("digits-only box") << "edit" << "digits" << "1a2 3,4" << "1234";
        QTest::newRow("semester box") << "edit" << "1-7" << "7890" << "7";
        // The year handler (DigitsKey) also keeps only the digits here, so "20a1-0x98" becomes
        // "201098".
        QTest::newRow("year box") << "edit" << "year" << "20a1-0x98" << "201098";
        QTest::newRow("student-number combo") << "combo" << "year" << "11a1-0 0" << "11100";
    }
    void typedIntoTheFocusedWidget()
    {
        QFETCH(QString, box);
        QFETCH(QString, handler);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // A second line edit in the same window gives focus somewhere else to be, so the target
        // has to take focus explicitly.
        QWidget w;
        auto* lay = new QVBoxLayout(&w);
        auto* other = new QLineEdit(&w);
        lay->addWidget(other);
        QWidget* target;
        std::function<QString()> text;
        if (box == "combo") {
            auto* cb = new QComboBox(&w);
            cb->setEditable(true);
            // With NoInsert and index -1, the combo starts with empty text, and typed text never
            // becomes a new item.
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->addItems({"1", "2", "3"});
            cb->setCurrentIndex(-1);
            target = cb;
            // The text is read through a lambda, so the checks below work the same for either kind
            // of box.
            text = [cb] { return cb->currentText(); };
        } else {
            auto* ed = new QLineEdit(&w);
            target = ed;
            text = [ed] { return ed->text(); };
        }
        lay->addWidget(target);
        // Chooses the filter from the handler's name. Any name not listed here falls through to
        // KeysOnly("1234567").
        KeyPressHandler h = handler == "pick"     ? KeyPressHandler(PickOnlyKey)
                            : handler == "digits" ? KeyPressHandler(DigitsOnlyKey)
                            : handler == "year"   ? KeyPressHandler(DigitsKey)
                                                  : KeysOnly("1234567");
        OnKeyPress(target, h);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        target->setFocus();
        // An editable combo passes focus to its inner line edit, so focus may sit on the target
        // itself or on a child of it.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused == target || target->isAncestorOf(focused));
        // Keys are sent to whichever widget actually has focus, just as a keyboard would send
        // them.
        QTest::keyClicks(focused, typed);
        QCOMPARE(text(), kept);
        // Backspace always passes; keys that type nothing (arrows) pass too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        // Left and then End put the cursor back at the end, so Backspace removes the last kept
        // character. When nothing was kept, qMax keeps the count at 0 and the text stays empty.
        QCOMPARE(text(), kept.left(qMax(0, kept.size() - 1)));
    }

    // Enter reaches the box's own Enter handling through a year box's filter,
    // and is dropped by the digits-only one.
    void enterThroughTheFilter_data()
    {
        QTest::addColumn<bool>("yearBox");
        QTest::addColumn<bool>("entered");
        QTest::newRow("year box") << true << true;
        QTest::newRow("digits-only box") << false << false;
    }
    void enterThroughTheFilter()
    {
        QFETCH(bool, yearBox);
        QFETCH(bool, entered);
        // A top-level line edit is shown on its own so that it can become active and receive keys.
        QLineEdit ed;
        OnKeyPress(&ed, yearBox ? KeyPressHandler(DigitsKey) : KeyPressHandler(DigitsOnlyKey));
        bool got = false;
        // got records whether the box's own Enter handling ran behind the filter.
        connect(&ed, &QLineEdit::returnPressed, [&] { got = true; });
        ed.show();
        ed.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ed));
        QTest::keyClick(&ed, Qt::Key_Return);
        QCOMPARE(got, entered);
    }
};

QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"
