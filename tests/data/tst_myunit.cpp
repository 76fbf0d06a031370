// Shared routines that need no database: the regional check, the password
// forms, note.ini defaults and the domain helpers.
#include "Config.h"
#include "DialogDriver.h"
#include "IniFile.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

class TestMyUnit : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    // Sets XDG_CONFIG_HOME to the directory held by m_config, which lives as long as the test
    // object, so anything found through that variable lands in a throwaway directory for every
    // test.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    // Day-first means the day field comes before the month. Letter case of d does not matter, but
    // a single d does not count ("d/M/yyyy" is false). The locale rows use each locale's short
    // date format.
    void dayFirstFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("dayFirst");
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy" << true;
        QTest::newRow("DD-MM-YY") << "DD-MM-YY" << true;
        QTest::newRow("dd-MMM-yy") << "dd-MMM-yy" << true;
        QTest::newRow("Dd.MM.yyyy") << "Dd.MM.yyyy" << true;
        QTest::newRow("d/M/yyyy (one d)") << "d/M/yyyy" << false;
        QTest::newRow("M/d/yyyy") << "M/d/yyyy" << false;
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << false;
        QTest::newRow("Indonesian locale") << QLocale(QLocale::Indonesian, QLocale::Indonesia).dateFormat(QLocale::ShortFormat) << true;
        QTest::newRow("US locale") << QLocale(QLocale::English, QLocale::UnitedStates).dateFormat(QLocale::ShortFormat) << false;
        QTest::newRow("C locale") << QLocale::c().dateFormat(QLocale::ShortFormat) << false;
    }
    void dayFirstFormats()
    {
        QFETCH(QString, format);
        QFETCH(bool, dayFirst);
        QCOMPARE(IsDayFirstFormat(format), dayFirst);
    }

    // The workstation's own setting: the test runs once under the Indonesian
    // setting and once under the US one (see CMakeLists.txt).
    void regionalCheckOfThisWorkstation()
    {
        // When the variable is unset, as in a plain run, the test is skipped; "1" expects the
        // setting to pass, and any other value expects it to fail.
        const QByteArray expect = qgetenv("AKD_EXPECT_DAYFIRST");
        if (expect.isEmpty())
            QSKIP("run by ctest with a fixed LC_TIME");
        // Clears any earlier termination request, so TerminateRequested below reflects this check
        // alone.
        ResetTerminateRequest();
        DialogDriver d;
        const bool ok = CheckRegionalSetting();
        // Waits until d has no pending answers before its seen list is inspected.
        QTRY_VERIFY(d.pendingAnswers() == 0);
        // A passing setting shows no message and asks for no termination; a failing one shows
        // exactly one critical warning and asks the program to terminate.
        if (expect == "1") {
            QVERIFY(ok);
            QVERIFY(d.seen.isEmpty());
            QVERIFY(!TerminateRequested());
        } else {
            QVERIFY(!ok);
            QCOMPARE(d.seen.size(), 1);
            QCOMPARE(d.seen[0].title, QString("Peringatan"));
            QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
            QCOMPARE(d.seen[0].text, QString("Regional Setting Tidak Sesuai!\r\nUbah Regional Setting\r\nMenjadi Indonesian"));
            QVERIFY(TerminateRequested());
        }
    }

    void passwordShiftRoundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ten characters") << "rahasia123";
        QTest::newRow("near 255 wraps") << QString::fromLatin1("\xfb\xfc\xfd\xfe\xff");
        QTest::newRow("mixed case") << "AbC dEf";
        QTest::newRow("empty") << "";
    }
    void passwordShiftRoundTrip()
    {
        QFETCH(QString, password);
        // The stored form keeps the length, differs from the input unless it is empty, and keeps
        // every character below 256; decoding must give back the original.
        const QString stored = EncodePassword(password);
        QCOMPARE(stored.size(), password.size());
        if (!password.isEmpty())
            QVERIFY(stored != password);
        for (const QChar c : stored)
            QVERIFY(c.unicode() < 256);
        QCOMPARE(DecodePassword(stored), password);
    }

    void highCodesWrapToLowCodes()
    {
        // Encoding wraps round the top of the range: a character at 0xff comes out as a code under
        // 16.
        const QString stored = EncodePassword(QString(QChar(0xff)));
        QVERIFY(stored[0].unicode() < 16);
    }

    void hashVerifies()
    {
        // Two hashes of the same text differ, neither contains the plain text, and verification is
        // case sensitive and rejects the empty password.
        const QString h = HashPassword("Rahasia");
        QVERIFY(IsPasswordHash(h));
        QVERIFY(!h.contains("Rahasia"));
        QVERIFY(h != HashPassword("Rahasia"));   // salted
        QVERIFY(VerifyPassword(h, "Rahasia"));
        QVERIFY(!VerifyPassword(h, "rahasia"));
        QVERIFY(!VerifyPassword(h, ""));
    }

    void shiftedFormStillVerifies()
    {
        // VerifyPassword also accepts the shifted form that IsPasswordHash rejects, and an empty
        // stored value never verifies, not even against an empty password.
        const QString legacy = EncodePassword("admin01");
        QVERIFY(!IsPasswordHash(legacy));
        QVERIFY(VerifyPassword(legacy, "admin01"));
        QVERIFY(!VerifyPassword(legacy, "ADMIN01"));
        QVERIFY(!VerifyPassword(QString(), QString()));
    }

    void noteIniDefaults()
    {
        // The second call overwrites B and P from the first. C is never written, so its value
        // comes from the defaults, read here through other letter case; an unknown key gives an
        // empty string.
        WriteNoteIni("B-1", "P-1");
        WriteNoteIni("027/BAN-PT/Ak-IX/S1/III/2011", "Dr. Rahmat Santika, SE., M.Si.Ak., CA.");
        QCOMPARE(ReadNoteIni("Config", "B"), QString("027/BAN-PT/Ak-IX/S1/III/2011"));
        QCOMPARE(ReadNoteIni("CONFIG", "c"), QString("019/BAN-PT/Ak-VII/DPL-III/IV/2009"));
        QCOMPARE(ReadNoteIni("Config", "P"), QString("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));
        QCOMPARE(ReadNoteIni("Config", "X"), QString());
    }

    void akademikIniIsWrittenForItsOwnerOnly()
    {
        // The password is stored with the host and user, and the file at AkademikIniPath must stay
        // unreadable by group and others.
        WriteAkademikIni("db.kampus", "staf", "s3cret");
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "NamaHost"), QString("db.kampus"));
        QCOMPARE(ReadAkademikIni("KONEKSIBD", "Password"), QString("s3cret"));
        const auto perms = QFile::permissions(AkademikIniPath());
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }

    void programmeOfNim_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("programme");
        // NIMs starting 11 or 13 give Teknik Informatika; the other rows, 32, 45 and the empty
        // NIM, all give Manajemen Informatika.
        QTest::newRow("11") << "11100001" << "Teknik Informatika";
        QTest::newRow("13") << "13100001" << "Teknik Informatika";
        QTest::newRow("32") << "32100001" << "Manajemen Informatika";
        QTest::newRow("other") << "45100001" << "Manajemen Informatika";
        QTest::newRow("empty") << "" << "Manajemen Informatika";
    }
    void programmeOfNim()
    {
        QFETCH(QString, nim);
        QFETCH(QString, programme);
        QCOMPARE(ProgrammeOfNim(nim), programme);
    }

    void academicYearAndParity()
    {
        // A four-digit year Y becomes "Y/Y+1", so 2010 gives 2010/2011, and text that is not a
        // number gives an empty string. Semester 7 is Ganjil, 6 is Genap, and 8 gives an empty
        // string.
        QCOMPARE(AcademicYear("2010"), QString("2010/2011"));
        QCOMPARE(AcademicYear("20x0"), QString());
        QCOMPARE(ParityOfSemester("7"), QString("Ganjil"));
        QCOMPARE(ParityOfSemester("6"), QString("Genap"));
        QCOMPARE(ParityOfSemester("8"), QString());
    }
};

QTEST_MAIN(TestMyUnit)
#include "tst_myunit.moc"
