// Qt's own dialogs speak Indonesian: the program's translation of the Qt texts
// it shows is built into it and installed at start.
#include "Application.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>
#include <memory>

namespace {

// Collects the texts of the menu's actions, skipping separators. Any text after a tab is cut off,
// so "&Salin\tCtrl+C" gives "&Salin". Mnemonic ampersands stay, which is why the expected items
// carry them.
QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section('\t', 0, 0);
    return texts;
}

// Gathers label texts, group box titles and button texts from every descendant, since findChildren
// searches recursively by default. Texts of hidden widgets and duplicates are kept; callers only
// ask whether a text is contained.
QStringList labelTexts(QWidget* w)
{
    QStringList texts;
    for (auto* l : w->findChildren<QLabel*>())
        texts << l->text();
    for (auto* g : w->findChildren<QGroupBox*>())
        texts << g->title();
    for (auto* b : w->findChildren<QAbstractButton*>())
        texts << b->text();
    return texts;
}

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot. If no translator were installed, every comparison below
    // would meet Qt's English texts instead.
    void initTestCase() { QVERIFY(InstallIndonesianQtTexts(*qApp) >= 1); }

    void messageBoxButtons_data()
    {
        // The button is stored as an int and cast back to QMessageBox::StandardButton in the test.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << "&Ya";
        QTest::newRow("No") << int(QMessageBox::No) << "&Tidak";
        QTest::newRow("OK") << int(QMessageBox::Ok) << "OK";
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "Batal";
        QTest::newRow("Save") << int(QMessageBox::Save) << "Simpan";
        QTest::newRow("Close") << int(QMessageBox::Close) << "Tutup";
        QTest::newRow("Retry") << int(QMessageBox::Retry) << "Coba Lagi";
    }
    void messageBoxButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        // The box is given only this one standard button, so button() returns it only if the box
        // created it; the QVERIFY stops the test before a null pointer is dereferenced.
        QMessageBox box(QMessageBox::Question, "Akademik", "?", QMessageBox::StandardButton(button));
        QVERIFY(box.button(QMessageBox::StandardButton(button)));
        QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
    }

    void inputBoxButtons()
    {
        QInputDialog dlg;
        // The dialog is put in text input mode and shown, then its button box is looked up by
        // type.
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.show();
        auto* box = dlg.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("OK"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QString("Batal"));
    }

    void fileDialogLabels_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("accept");
        QTest::newRow("save") << true << "&Simpan";
        QTest::newRow("open") << false << "&Buka";
    }
    void fileDialogLabels()
    {
        QFETCH(bool, save);
        QFETCH(QString, accept);
        QFileDialog dlg(nullptr, "Simpan Sebagai", QDir::tempPath(), "CSV (*.csv)");
        // Forces Qt's own widget dialog, whose children carry the object names looked up below; a
        // native dialog would have no such children.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        // The accept button's caption depends on the mode: "&Simpan" for saving, "&Buka" for
        // opening.
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.show();
        QCOMPARE(dlg.findChild<QLabel*>("lookInLabel")->text(), QString("Cari di:"));
        QCOMPARE(dlg.findChild<QLabel*>("fileNameLabel")->text(), QString("&Nama berkas:"));
        QCOMPARE(dlg.findChild<QLabel*>("fileTypeLabel")->text(), QString("Jenis berkas:"));
        auto* box = dlg.findChild<QDialogButtonBox*>("buttonBox");
        QVERIFY(box);
        QStringList buttons;
        // The buttons are collected rather than looked up by role, so a failure message can list
        // every caption found.
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        QVERIFY2(buttons.contains(accept) && buttons.contains("Batal"), qPrintable(buttons.join(", ")));
        auto* tree = dlg.findChild<QTreeView*>("treeView");
        QVERIFY(tree);
        // Columns 0 and 1 of the file list's model are the name and size headers.
        QCOMPARE(tree->model()->headerData(0, Qt::Horizontal).toString(), QString("Nama"));
        QCOMPARE(tree->model()->headerData(1, Qt::Horizontal).toString(), QString("Ukuran"));
        QCOMPARE(dlg.findChild<QAbstractButton*>("newFolderButton")->toolTip(), QString("Buat Folder Baru"));
    }

    void printDialogLabels()
    {
        QPrinter printer;
        QPrintDialog dlg(&printer);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("Cetak"));
        const QStringList texts = labelTexts(&dlg);
        // Each expected caption must appear somewhere among the dialog's texts; the failure
        // message names the missing one and lists all texts found.
        for (const char* expected : {"Printer", "&Nama:", "Rentang cetak", "Cetak semua", "Halaman dari", "sampai",
                                     "Jumlah rangkap:", "&Cetak", "Batal", "&Pilihan >>"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)),
                     qPrintable(QString("%1 not among: %2").arg(expected, texts.join(" | "))));
        // The English originals must be absent as well, so a dialog showing both translated and
        // untranslated texts fails.
        QVERIFY2(!texts.contains("Print range") && !texts.contains("Copies:"), qPrintable(texts.join(" | ")));
    }

    void editContextMenus()
    {
        QLineEdit line;
        line.setText("abc");
        // createStandardContextMenu hands the menu to the caller, so unique_ptr deletes it when
        // the test ends.
        std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
        const QStringList lineItems = actionTexts(lineMenu.get());
        for (const char* item : {"&Batalkan", "&Ulangi", "&Potong", "&Salin", "&Tempel", "Hapus", "Pilih Semua"})
            QVERIFY2(lineItems.contains(item), qPrintable(lineItems.join(", ")));
        QTextEdit text;
        text.setPlainText("abc");
        std::unique_ptr<QMenu> textMenu(text.createStandardContextMenu());
        const QStringList textItems = actionTexts(textMenu.get());
        // Only these three items are required in the text edit's menu.
        for (const char* item : {"&Salin", "&Tempel", "Pilih Semua"})
            QVERIFY2(textItems.contains(item), qPrintable(textItems.join(", ")));
    }
};

// Creates the application and runs the private slots, initTestCase first.
QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
