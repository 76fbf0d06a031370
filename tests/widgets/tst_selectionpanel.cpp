// The selection windows' builder (src/widgets/SelectionPanel.h): a window
// named and titled, the banner over its rows, captions in one column with
// their colons in line, the year boxes side by side, hidden holders, and the
// command buttons at the bottom right in their order.
#include "Banner.h"
#include "Form.h"
#include "SelectionPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QRect placeIn(QWidget* w, QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// A small selection window as the print menus make theirs.
struct Window {
    TForm form;
    QLabel* banner = nullptr;
    QLabel* programmeCaption = nullptr;
    QLabel* nimCaption = nullptr;
    QLabel* yearCaption = nullptr;
    QCheckBox* first = nullptr;
    QCheckBox* second = nullptr;
    QLineEdit* nim = nullptr;
    QLineEdit* year1 = nullptr;
    QLineEdit* year2 = nullptr;
    QPushButton* after = nullptr;
    QLineEdit* holder = nullptr;
    QList<QPushButton*> commands;

    explicit Window(SelectionPanel::Body body = SelectionPanel::Fixed)
    {
        SelectionPanel p(&form, "frmpilih", QStringLiteral("Menu Cetak Percobaan"), body);
        banner = p.banner();
        first = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
        second = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
        nim = p.edit("ednim", 8);
        year1 = p.edit("edtahun1", 4);
        year2 = p.edit("edtahun2");
        after = p.button("btnproses", QStringLiteral("Proses"));
        programmeCaption = p.row("Label1", QStringLiteral("Jurusan            :"), {first, second});
        nimCaption = p.row("Label2", QStringLiteral("NIM"), nim);
        yearCaption = p.years("Label3", QStringLiteral("Tahun Akademik :"), year1, "Label4", year2,
                              QStringLiteral("/"), {after});
        holder = p.hiddenEdit("edsks");
        commands = {p.button("xpBitBtn1", QStringLiteral("&Preview")),
                    p.button("btncetakmassal", QStringLiteral("Cetak &Massal")),
                    p.button("xpBitBtn3", QStringLiteral("Close"))};
        p.buttons({commands[0], commands[1], commands[2]});
        form.resize(600, 0);
    }
};

}   // namespace

class TestSelectionPanel : public QObject {
    Q_OBJECT
private slots:
    void windowNamedTitledAndLaidOutTopToBottom_data()
    {
        QTest::addColumn<int>("body");
        QTest::newRow("fixed") << int(SelectionPanel::Fixed);
        QTest::newRow("scrolled") << int(SelectionPanel::Scrolled);
    }
    void windowNamedTitledAndLaidOutTopToBottom()
    {
        QFETCH(int, body);
        Window w{SelectionPanel::Body(body)};
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QCOMPARE(w.form.objectName(), QString("frmpilih"));
        QCOMPARE(w.form.windowTitle(), QString("Menu Cetak Percobaan"));
        QCOMPARE(w.banner->objectName(), QString("xpPanel1"));
        QCOMPARE(w.banner->text(), QString("Menu Cetak Percobaan"));
        QCOMPARE(w.form.findChild<QLabel*>("xpPanel1"), w.banner);
        // Every control is found by its name.
        for (const char* name : {"ckteknik", "ckmanajemen", "ednim", "edtahun1", "edtahun2", "Label4", "xpBitBtn1"})
            QVERIFY2(w.form.findChild<QWidget*>(name), name);
        // Banner, then the rows top to bottom, then the commands.
        const QRect banner = placeIn(w.banner, &w.form);
        QVERIFY(banner.bottom() < placeIn(w.programmeCaption, &w.form).top());
        QVERIFY(placeIn(w.programmeCaption, &w.form).bottom() < placeIn(w.nimCaption, &w.form).top());
        QVERIFY(placeIn(w.nimCaption, &w.form).bottom() < placeIn(w.yearCaption, &w.form).top());
        QVERIFY(placeIn(w.yearCaption, &w.form).bottom() < placeIn(w.commands.first(), &w.form).top());
        // The captions in one column, each control right of it.
        for (QLabel* c : {w.programmeCaption, w.nimCaption, w.yearCaption})
            QCOMPARE(placeIn(c, &w.form).left(), placeIn(w.programmeCaption, &w.form).left());
        QVERIFY(placeIn(w.first, &w.form).left() > placeIn(w.programmeCaption, &w.form).right());
        QVERIFY(placeIn(w.first, &w.form).right() < placeIn(w.second, &w.form).left());
        QCOMPARE(placeIn(w.nim, &w.form).left(), placeIn(w.first, &w.form).left());
        // A scrolled body lies below the banner in a scroll area.
        auto* area = w.form.findChild<QScrollArea*>("scrolledContents");
        QCOMPARE(area != nullptr, body == SelectionPanel::Scrolled);
        if (area)
            QVERIFY(area->widget()->isAncestorOf(w.nim));
    }

    // The commands at the bottom right in the order given, each at least as
    // wide as a record window's; the holder is never shown.
    void commandsAtTheBottomRight()
    {
        Window w;
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        for (int i = 0; i < w.commands.size(); ++i) {
            QVERIFY(w.commands[i]->width() >= CommandButtonWidth);
            QCOMPARE(w.commands[i]->y(), w.commands.first()->y());
            if (i > 0)
                QVERIFY(w.commands[i - 1]->geometry().right() < w.commands[i]->x());
        }
        const int rightMargin = w.form.width() - w.commands.last()->geometry().right();
        QVERIFY2(rightMargin < 20, qPrintable(QString::number(rightMargin)));
        QVERIFY(w.commands.first()->x() > w.form.width() / 3);
        QVERIFY(!w.holder->isVisible());
        QVERIFY(w.form.findChild<QLineEdit*>("edsks"));
    }

    // Captions ending in a colon are one width (their colons drawn at their
    // right edge line up); a caption without one keeps its own.
    void colonCaptionsOneWidth()
    {
        Window w;
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QCOMPARE(w.programmeCaption->minimumWidth(), w.yearCaption->minimumWidth());
        QVERIFY(w.programmeCaption->minimumWidth() >= w.yearCaption->sizeHint().width());
        QCOMPARE(w.nimCaption->minimumWidth(), 0);
        QCOMPARE(w.programmeCaption->width(), w.yearCaption->width());
    }

    // The year boxes side by side with "/" between, what follows behind them.
    void yearBoxesSideBySide()
    {
        Window w;
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const QRect a = placeIn(w.year1, &w.form);
        const QRect b = placeIn(w.year2, &w.form);
        QCOMPARE(a.center().y(), b.center().y());
        QVERIFY(b.left() > a.right() && b.left() - a.right() <= 40);
        auto* slash = w.form.findChild<QLabel*>("Label4");
        QVERIFY(slash);
        QCOMPARE(slash->text(), QString("/"));
        QVERIFY(placeIn(slash, &w.form).left() > a.right() && placeIn(slash, &w.form).right() < b.left());
        QVERIFY(placeIn(w.after, &w.form).left() > b.right());
    }

    // Lists: nothing chosen; a typed list adds nothing typed and takes at most
    // its length; the student picker is sized without measuring its items.
    void listsStartEmpty()
    {
        QWidget owner;
        SelectionRows rows(&owner);
        QComboBox* pick = rows.combo("cbsemester2", {"1", "2", "3"});
        QVERIFY(!pick->isEditable());
        QCOMPARE(pick->currentIndex(), -1);
        QCOMPARE(pick->count(), 3);
        QComboBox* typed = rows.combo("cbsemester", {"1", "2"}, SelectionRows::Typed, 1);
        QVERIFY(typed->isEditable());
        QCOMPARE(typed->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(typed->lineEdit()->maxLength(), 1);
        QCOMPARE(typed->currentText(), QString());
        QComboBox* students = rows.students("cbnim");
        QVERIFY(students->isEditable());
        QCOMPARE(students->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
        for (QWidget* c : {static_cast<QWidget*>(pick), static_cast<QWidget*>(typed), static_cast<QWidget*>(students)})
            QCOMPARE(c->parentWidget(), &owner);
    }

    // Rows in a group box: its own grid, its own controls.
    void rowsOfAGroupBox()
    {
        TForm form;
        SelectionPanel p(&form, "frmpilih", QStringLiteral("Menu"));
        auto* box = new QGroupBox(QStringLiteral("Absensi Normal"), &form);
        SelectionRows rows(box);
        QCheckBox* c = rows.check("ckreguler", QStringLiteral("Reguler"));
        QLabel* caption = rows.row("Label1", QStringLiteral("Kelas :"), {c});
        p.column()->addWidget(box);
        QCOMPARE(box->layout(), rows.grid());
        QVERIFY(box->isAncestorOf(c));
        QVERIFY(box->isAncestorOf(caption));
        int row, column, rowSpan, columnSpan;
        rows.grid()->getItemPosition(rows.grid()->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(column, 0);
    }
};

QTEST_MAIN(TestSelectionPanel)
#include "tst_selectionpanel.moc"
