// Every window the main window opens, as a keyboard user and a small or
// scaled screen meet it: Tab reaches every visible enabled control in reading
// order, Esc closes the window, and no named control lies outside the window
// or the window outside the screen (1366x768 at 100, 125 and 150 %, as the
// test's screen and QT_SCALE_FACTOR set it).
#include "DialogDriver.h"
#include "Form.h"
#include "Navigation.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QtTest>

namespace {

// A control the user works with by keyboard: takes focus by Tab, shown and
// enabled, not a part of another such control; of a group of radio buttons
// the checked one (the first while none is).
bool isInput(QWidget* w, QWidget* window)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window) || w->focusProxy())
        return false;
    if (auto* r = qobject_cast<QRadioButton*>(w); r && r->autoExclusive() && !r->isChecked())
        for (auto* other : r->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != r && other->autoExclusive() && other->isVisibleTo(window)
                && (other->isChecked() || (other->y() < r->y() || (other->y() == r->y() && other->x() < r->x()))))
                return false;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p)
            || qobject_cast<QTextEdit*>(p) || qobject_cast<QPlainTextEdit*>(p))
            return false;
    return true;
}

QList<QWidget*> inputsOf(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->window() == window && isInput(w, window))
            out << w;
    return out;
}

QWidget* inputHolding(QWidget* focus, const QList<QWidget*>& inputs)
{
    for (QWidget* p = focus; p; p = p->parentWidget())
        if (inputs.contains(p))
            return p;
    return nullptr;
}

QString nameOf(QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       w->objectName().isEmpty() ? QStringLiteral("(no name)") : w->objectName());
}

// The grid layout that holds `w` and the column it lies in (null when no grid holds it).
std::pair<QGridLayout*, int> gridColumnOf(QWidget* w)
{
    QList<QLayout*> layouts;
    if (w->parentWidget() && w->parentWidget()->layout())
        layouts << w->parentWidget()->layout();
    while (!layouts.isEmpty()) {
        QLayout* l = layouts.takeFirst();
        const int i = l->indexOf(w);
        if (auto* grid = qobject_cast<QGridLayout*>(l); grid && i >= 0) {
            int row, column, rows, columns;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            return {grid, column};
        }
        for (int k = 0; k < l->count(); ++k)
            if (QLayout* inner = l->itemAt(k)->layout())
                layouts << inner;
    }
    return {nullptr, 0};
}

// Where the ink of a label ends, as drawn, from the label's left edge: the
// rightmost column of pixels that stands out from the label's background.
qreal inkEnd(QLabel* l)
{
    const QImage image = l->grab().toImage();
    QHash<int, int> grays;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++grays[qGray(image.pixel(x, y))];
    int background = 0;
    for (auto it = grays.cbegin(); it != grays.cend(); ++it)
        if (it.value() > grays.value(background))
            background = it.key();
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qAbs(qGray(image.pixel(x, y)) - background) > 60)
                return (x + 1) / image.devicePixelRatio();
    return 0;
}

// Whether `b` comes before `a` in reading order: seen from the innermost
// panel holding both, b's part lies in an earlier row, or in the same row
// (their heights overlap at a middle) further left.
bool readsBefore(QWidget* b, QWidget* a)
{
    QList<QWidget*> chainA;
    for (QWidget* p = a; p; p = p->parentWidget())
        chainA.prepend(p);
    QList<QWidget*> chainB;
    for (QWidget* p = b; p; p = p->parentWidget())
        chainB.prepend(p);
    int i = 0;
    while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i])
        ++i;
    if (i >= chainA.size() || i >= chainB.size())
        return false;   // one holds the other
    const QRect ra = chainA[i]->geometry();
    const QRect rb = chainB[i]->geometry();
    const bool sameRow = (rb.center().y() >= ra.top() && rb.center().y() <= ra.bottom())
                         || (ra.center().y() >= rb.top() && ra.center().y() <= rb.bottom());
    return sameRow ? rb.x() < ra.x() : rb.center().y() < ra.center().y();
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
    // A window of the current row, shown; its message boxes are answered, and
    // it is deleted when the test ends.
    struct ShownWindow {
        DialogDriver boxes;
        QPointer<QDialog> w;
        ~ShownWindow() { delete w.data(); }
    };
    void showRow(ShownWindow& shown)
    {
        QFETCH(QString, windowClass);
        QFETCH(int, setup);
        QFETCH(QString, word);
        shown.w = open(windowClass, setup, word);
        QVERIFY(shown.w);
        shown.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.w));
    }
    QPointer<QDialog> open(const QString& cls, int setup, const QString& word)
    {
        return Navigation::make({cls, Navigation::Setup(setup), word}, frmmenu);
    }

private slots:
    void initTestCase()
    {
        // Its own database per scale: the runs at each scale go side by side.
        TestDb::init("windows" + qEnvironmentVariable("QT_SCALE_FACTOR").remove('.'));
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('32100001','ANI','Aktif')");
        frmmenu = new Tfrmmenu;
        frmmenu->edhak->setText("Admin");   // the administrator reaches every window
        Session::current().begin(Session::Mode::Shared, "admin", "Admin");
    }
    void cleanupTestCase()
    {
        delete frmmenu;
        frmmenu = nullptr;
        TestDb::cleanup();
    }

    void windows_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("word");
        for (const Navigation::Visit& v : Navigation::reachableWindows())
            QTest::newRow(qPrintable(v.windowClass + (v.word.isEmpty() ? QString() : ' ' + v.word)))
                << v.windowClass << int(v.setup) << v.word;
    }

    // Tab from any control goes round every input once, in reading order; Esc closes.
    void tabFollowsReadingOrder_data() { windows_data(); }
    void tabFollowsReadingOrder()
    {
        QFETCH(QString, windowClass);
        QFETCH(int, setup);
        QFETCH(QString, word);
        DialogDriver boxes;
        QPointer<QDialog> w = open(windowClass, setup, word);
        QVERIFY(w);
        const auto release = qScopeGuard([&] { delete w.data(); });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::setActiveWindow(w);
        const QList<QWidget*> inputs = inputsOf(w);
        // A stop holds no other stops: Tab would rest on a frame, showing nothing.
        QStringList holders;
        for (QWidget* i : inputs)
            for (QWidget* j : inputs)
                if (i != j && i->isAncestorOf(j))
                    holders << nameOf(i) + " holds " + nameOf(j);
        QVERIFY2(holders.isEmpty(), qPrintable("Tab stops inside Tab stops: " + holders.mid(0, 3).join("; ")));
        if (inputs.size() > 1) {
            inputs.first()->setFocus(Qt::OtherFocusReason);
            QList<QWidget*> round;
            QWidget* last = inputs.first();
            // An editable sheet keeps Tab for its cells: one stop, however many presses.
            int stuck = 0;
            for (int presses = 0; presses < 4 * inputs.size() + 300 && round.size() <= inputs.size(); ++presses) {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus && focus->window() == w, "the focus left the window (a message box?)");
                QTest::keyClick(focus, Qt::Key_Tab);
                QWidget* at = inputHolding(QApplication::focusWidget(), inputs);
                QVERIFY2(at, qPrintable(QStringLiteral("Tab left the inputs at %1")
                                            .arg(QApplication::focusWidget() ? nameOf(QApplication::focusWidget())
                                                                             : QStringLiteral("nothing"))));
                stuck = at == last && !qobject_cast<QAbstractItemView*>(at) ? stuck + 1 : 0;
                QVERIFY2(stuck < 3, qPrintable("Tab stays at " + nameOf(at)));
                if (at != last)
                    round << at;
                last = at;
            }
            QStringList missed;
            for (QWidget* i : inputs)
                if (!round.contains(i))
                    missed << nameOf(i);
            QVERIFY2(missed.isEmpty(), qPrintable("not reached by Tab: " + missed.join(", ")));
            // One round: every input once, back to the first; in reading order but for the wrap.
            round = round.mid(0, inputs.size());
            QStringList backwards;
            QWidget* prev = inputs.first();
            for (QWidget* next : round) {
                if (readsBefore(next, prev))
                    backwards << nameOf(prev) + " -> " + nameOf(next);
                prev = next;
            }
            QVERIFY2(backwards.size() <= 1, qPrintable("Tab against reading order: " + backwards.join("; ")));
        }
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY2(!w || !w->isVisible(), "Esc did not close the window");
    }

    // The two boxes of a year (or of a range of years) sit side by side: the
    // second right after the first, with no more than the "/" between them.
    void yearBoxesSideBySide_data() { windows_data(); }
    void yearBoxesSideBySide()
    {
        ShownWindow shown;
        showRow(shown);
        if (QTest::currentTestFailed())
            return;
        QDialog* w = shown.w;
        const std::pair<const char*, const char*> pairs[] = {{"edth1", "edth2"}, {"edtahun1", "edtahun2"},
                                                             {"edthn1", "edthn2"}, {"edangkatan", "edangkatan2"}};
        QStringList apart;
        for (const auto& [firstName, secondName] : pairs) {
            auto* first = w->findChild<QLineEdit*>(firstName);
            auto* second = w->findChild<QLineEdit*>(secondName);
            if (!first || !second || !first->isVisibleTo(w) || !second->isVisibleTo(w))
                continue;
            const QRect a(first->mapTo(w, QPoint(0, 0)), first->size());
            const QRect b(second->mapTo(w, QPoint(0, 0)), second->size());
            const int gap = b.left() - a.right();
            if (a.center().y() != b.center().y() || gap < 0 || gap > 40)
                apart << QStringLiteral("%1 at %2,%3 and %4 at %5,%6").arg(firstName).arg(a.x()).arg(a.y())
                             .arg(secondName).arg(b.x()).arg(b.y());
        }
        QVERIFY2(apart.isEmpty(), qPrintable("year boxes apart: " + apart.join("; ")));
    }

    // Captions ending in a colon in one column of a grid have their colons
    // line up, as drawn. Each box a window shows on a tick is looked at too.
    void colonsLineUp_data() { windows_data(); }
    void colonsLineUp()
    {
        ShownWindow shown;
        showRow(shown);
        if (QTest::currentTestFailed())
            return;
        QDialog* w = shown.w;
        QList<QGroupBox*> groups;
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (!g->isVisibleTo(w))
                groups << g;
        QStringList crooked;
        auto look = [&] {
            QMultiHash<std::pair<QGridLayout*, int>, std::pair<QLabel*, qreal>> columns;
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(w) || !l->text().trimmed().endsWith(':') || l->text().contains('\n'))
                    continue;
                const auto [grid, column] = gridColumnOf(l);
                if (grid)
                    columns.insert({grid, column}, {l, l->mapTo(w, QPoint(0, 0)).x() + inkEnd(l)});
            }
            for (const auto& key : columns.uniqueKeys()) {
                const auto column = columns.values(key);
                for (const auto& [label, end] : column)
                    if (qAbs(end - column.first().second) > 1)
                        crooked << QStringLiteral("\"%1\" ends at %2, \"%3\" at %4").arg(label->text()).arg(end)
                                       .arg(column.first().first->text()).arg(column.first().second);
            }
        };
        look();
        for (QGroupBox* g : groups) {
            g->show();
            QApplication::processEvents();
            look();
            g->hide();
        }
        crooked.removeDuplicates();
        QVERIFY2(crooked.isEmpty(), qPrintable("colons apart: " + crooked.join("; ")));
    }

    // Every named control lies within its window and the window within the
    // screen's available area, at this test's screen size and scale; an input
    // in the window's scrolled contents comes into view when it takes the focus.
    void namedControlsInsideTheScreen_data() { windows_data(); }
    void namedControlsInsideTheScreen()
    {
        QFETCH(QString, windowClass);
        QFETCH(int, setup);
        QFETCH(QString, word);
        DialogDriver boxes;
        QPointer<QDialog> w = open(windowClass, setup, word);
        QVERIFY(w);
        const auto release = qScopeGuard([&] { delete w.data(); });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect area = w->screen()->availableGeometry();
        QVERIFY2(area.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4 outside the screen %5x%6")
                                .arg(w->frameGeometry().x()).arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width()).arg(w->frameGeometry().height())
                                .arg(area.width()).arg(area.height())));
        QStringList outside;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith("qt_") || !c->isVisibleTo(w) || c->window() != w)
                continue;
            bool scrolled = false;   // a control in a scrolled area is reached by scrolling
            for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
                scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(p);
            if (scrolled)
                continue;
            const QRect r(c->mapTo(w.data(), QPoint(0, 0)), c->size());
            if (!w->rect().contains(r))
                outside << QStringLiteral("%1 at %2,%3 %4x%5").arg(nameOf(c)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("window %1x%2; outside: %3")
                                                   .arg(w->width()).arg(w->height()).arg(outside.join("; "))));
        QApplication::setActiveWindow(w);
        QStringList hidden;
        for (QWidget* c : inputsOf(w)) {
            QScrollArea* scroller = nullptr;
            for (QWidget* p = c->parentWidget(); p && p != w && !scroller; p = p->parentWidget())
                if (auto* a = qobject_cast<QScrollArea*>(p); a && a->widget() && a->widget()->isAncestorOf(c))
                    scroller = a;
            if (!scroller)
                continue;
            c->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect view = scroller->viewport()->rect();
            const QRect r(c->mapTo(scroller->viewport(), QPoint(0, 0)), c->size());
            // Whole where it fits the view, else at least in part.
            const bool fits = r.width() <= view.width() && r.height() <= view.height();
            if (fits ? !view.contains(r) : !view.intersects(r))
                hidden << QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                              .arg(nameOf(c)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                              .arg(view.width()).arg(view.height());
        }
        QVERIFY2(hidden.isEmpty(), qPrintable("not scrolled into view when focused: " + hidden.join(", ")));
        w->close();
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
