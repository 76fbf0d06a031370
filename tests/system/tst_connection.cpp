// ConnectDatabase and the connection-settings window.
#include "Config.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "IniFile.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_connection.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Tests how DM->ConnectDatabase takes its settings from akademik.ini and how the window
// Tfrmconnect shows and saves them. init writes a fresh ini with the test server's settings before
// each test, so a test that breaks the file leaves nothing behind for the next. A refused or empty
// setting makes ConnectDatabase throw DataError. Under Guarded, that error is shown as one
// critical ErrorBox, which DialogDriver records.
class TestConnection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init("connection"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init() { TestDb::writeIni(); }

    void connectsWithTheFileSettings()
    {
        DM->ConnectDatabase();
        QVERIFY(DM->Baseakademik->connected());
        QCOMPARE(DM->Baseakademik->database, TestDb::databaseName());
        QCOMPARE(DM->Baseakademik->connectTimeout, 60);
    }

    // Each call reads the file again: a change takes effect without a restart.
    void rereadsTheFileEachTime()
    {
        DM->ConnectDatabase();
        // Qmahasiswa is opened so the failed reconnect can be seen to close it.
        QueryMahasiswa();
        IniFile(AkademikIniPath()).writeString("KoneksiBD", "Password", "wrong-password");
        QVERIFY_THROWS_EXCEPTION(DataError, DM->ConnectDatabase());
        QVERIFY(!DM->Baseakademik->connected());
        QVERIFY(!DM->Qmahasiswa->active());   // closing the connection closed the datasets
        // The correct file is written back to show that the next call picks it up.
        TestDb::writeIni();
        DM->ConnectDatabase();
        QVERIFY(DM->Baseakademik->connected());
    }

    // A failure stops the handler and reaches the standard error box; the program goes on.
    void failureReachesTheErrorBox()
    {
        IniFile(AkademikIniPath()).writeString("KoneksiBD", "Password", "wrong-password");
        DialogDriver d;
        bool after = false;
        // Guarded returns false, and after stays false because the throw ended the body at
        // ConnectDatabase.
        const bool ran = Guarded([&] {
            DM->ConnectDatabase();
            after = true;
        });
        QVERIFY(!ran);
        QVERIFY(!after);
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
        // The box shows the server's own refusal text.
        QVERIFY(d.seen[0].text.contains("Access denied", Qt::CaseInsensitive));
    }

    void missingFileConnectsWithEmptyValues()
    {
        QFile::remove(AkademikIniPath());
        // A missing file reads as empty values instead of an error; ConnectDatabase then tries
        // with them and fails.
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaHost"), QString());
        QVERIFY_THROWS_EXCEPTION(DataError, DM->ConnectDatabase());
    }

    void windowShowsTheFileAndSavesEmptyValues()
    {
        Tfrmconnect w;
        w.show();   // FormActivate
        QCOMPARE(w.windowTitle(), QString("Connection To MySQL-Host"));
        QCOMPARE(w.edhost->text(), qEnvironmentVariable("AKADEMIK_TEST_HOST", "127.0.0.1"));
        QCOMPARE(w.edpassword->echoMode(), QLineEdit::Password);
        QSignalSpy saved(&w, &Tfrmconnect::settingsSaved);
        w.edhost->clear();
        w.eduser->clear();
        w.edpassword->clear();
        // BitBtn4Click writes the fields to the file, emits settingsSaved with host and user, and
        // hides the window.
        QMetaObject::invokeMethod(&w, "BitBtn4Click");
        QVERIFY(!w.isVisible());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0][0].toString(), QString());
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaUser"), QString());
        // The optional keys a site added by hand stay.
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaDatabase"), TestDb::databaseName());
        // The next connection fails with the layer's message.
        QVERIFY_THROWS_EXCEPTION(DataError, DM->ConnectDatabase());
    }

    void windowSavesNewValuesAndCancelWritesNothing()
    {
        Tfrmconnect w;
        w.show();
        w.edhost->setText("10.0.0.5");
        // Cancel hides the window and leaves the file as init wrote it.
        QMetaObject::invokeMethod(&w, "BitBtn2Click");   // Batal
        QVERIFY(!w.isVisible());
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaHost"), qEnvironmentVariable("AKADEMIK_TEST_HOST", "127.0.0.1"));

        Tfrmconnect w2;
        QSignalSpy saved(&w2, &Tfrmconnect::settingsSaved);
        w2.show();
        w2.edhost->setText("db.kampus");
        w2.eduser->setText("staf");
        QMetaObject::invokeMethod(&w2, "BitBtn4Click");
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0][0].toString(), QString("db.kampus"));
        QCOMPARE(saved[0][1].toString(), QString("staf"));
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaHost"), QString("db.kampus"));
    }

    void enterMovesTheFocus()
    {
        Tfrmconnect w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.edhost->setFocus();
        QTest::keyClick(w.edhost, Qt::Key_Return);
        QVERIFY(w.eduser->hasFocus());
        QTest::keyClick(w.eduser, Qt::Key_Return);
        QVERIFY(w.edpassword->hasFocus());
        // Return on the last field neither saves nor closes; only the save button writes.
        QTest::keyClick(w.edpassword, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaHost"), qEnvironmentVariable("AKADEMIK_TEST_HOST", "127.0.0.1"));
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
