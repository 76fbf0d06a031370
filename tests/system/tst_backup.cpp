// The backup folder: the window records the chosen folder in Backup.txt beside the program.
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_backup.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestBackup : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString file;

    QString fileText()
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<none>");
        return QString::fromUtf8(f.readAll());
    }
    QString folder(const QString& name)
    {
        QDir(tmp.path()).mkpath(name);
        return QDir(tmp.path()).absoluteFilePath(name);
    }

private slots:
    void initTestCase()
    {
        TestDb::init("backup");
        file = ExeFolder() + "Backup.txt";
        QCOMPARE(Tfrmbackup::backupFile(), file);
    }
    void cleanupTestCase()
    {
        QFile::remove(file);
        QDir(file).removeRecursively();
        TestDb::cleanup();
    }
    void init()
    {
        QFile::remove(file);
        QDir(file).removeRecursively();
    }

    void okTwiceKeepsOnlyTheSecondFolder()
    {
        Tfrmbackup w;
        QCOMPARE(w.windowTitle(), QString("frmbackup"));
        DialogDriver d;
        w.Dlistbox->setDirectory(folder("pertama"));
        w.BitBtn1Click();
        QCOMPARE(fileText(), QDir::toNativeSeparators(folder("pertama")) + "\n");
        w.Dlistbox->setDirectory(folder("kedua dengan spasi"));
        w.BitBtn1Click();
        QCOMPARE(fileText(), QDir::toNativeSeparators(folder("kedua dengan spasi")) + "\n");
        QCOMPARE(w.chosenFolder(), QDir::toNativeSeparators(folder("kedua dengan spasi")));
        QCOMPARE(d.messages(), QStringList({"Setting Directory Sukses !", "Setting Directory Sukses !"}));
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
    }

    void closingWithoutOkLeavesTheFile()
    {
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("/lama\n");
        }
        DialogDriver d;
        {
            Tfrmbackup w;
            w.show();
            w.Dlistbox->setDirectory(folder("lain"));
            w.BitBtn2->click();   // "Cancel" has no action
            QVERIFY(w.isVisible());
            w.close();
        }
        QCOMPARE(fileText(), QString("/lama\n"));
        QVERIFY(d.seen.isEmpty());
    }

    // Choosing a folder lists its sub-folders and, in the file list, its files.
    void folderListAndFileList()
    {
        const QString base = folder("induk");
        folder("induk/anak");
        QFile f(base + "/data.sql");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Tfrmbackup w;
        w.Dlistbox->setDirectory(base);
        QStringList files;
        for (int i = 0; i < w.Filelist->count(); ++i)
            files << w.Filelist->item(i)->text();
        QCOMPARE(files, QStringList{"data.sql"});
        // The last item is the sub-folder; activating it makes it the folder.
        QListWidgetItem* sub = w.Dlistbox->item(w.Dlistbox->count() - 1);
        QCOMPARE(sub->text().trimmed(), QString("anak"));
        emit w.Dlistbox->itemActivated(sub);
        QCOMPARE(w.Dlistbox->directory(), base + "/anak");
        QCOMPARE(w.Filelist->count(), 0);
    }

    // The folder list starts at the folder recorded by the last "OK" while it
    // exists, else at the user's home folder, never at the working folder.
    void startsAtTheRecordedFolderOrHome_data()
    {
        QTest::addColumn<QString>("recorded");   // Backup.txt's line; "-": no file
        QTest::addColumn<QString>("start");       // "home", or the folder under the temporary folder
        QTest::newRow("no file") << "-" << "home";
        QTest::newRow("recorded folder") << "disimpan" << "disimpan";
        QTest::newRow("folder with blanks") << "folder dengan spasi" << "folder dengan spasi";
        QTest::newRow("folder gone") << "hilang" << "home";
        QTest::newRow("empty file") << "" << "home";
    }
    void startsAtTheRecordedFolderOrHome()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, start);
        const QString working = folder("kerja");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working));
        if (recorded != "-") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QString line = recorded.isEmpty() ? QString()
                                 : recorded == "hilang" ? QDir(tmp.path()).absoluteFilePath("hilang")
                                                        : folder(recorded);
            f.write(QDir::toNativeSeparators(line).toUtf8() + "\n");
        }
        Tfrmbackup w;
        QDir::setCurrent(before);
        const QString expected = start == "home" ? QDir::homePath() : folder(start);
        QCOMPARE(w.Dlistbox->directory(), expected);
        QCOMPARE(w.Filelist->directory(), expected);
        QVERIFY(w.Dlistbox->directory() != working);
    }

    // A folder chosen with "OK" is where the next opening starts.
    void chosenFolderIsRemembered()
    {
        DialogDriver d;
        {
            Tfrmbackup w;
            w.Dlistbox->setDirectory(folder("pilihan"));
            w.BitBtn1Click();
        }
        Tfrmbackup again;
        QCOMPARE(again.Dlistbox->directory(), folder("pilihan"));
    }

    // A file that cannot be written: the standard error box, no success message.
    void unwritableFileShowsTheError()
    {
        QVERIFY(QDir().mkpath(file));   // a folder where the file should be
        DialogDriver d;
        Tfrmbackup w;
        w.Dlistbox->setDirectory(folder("pertama"));
        w.BitBtn1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
        QVERIFY(d.seen[0].text != "Setting Directory Sukses !");
        QVERIFY(QFileInfo(file).isDir());
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
