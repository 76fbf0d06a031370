/*
 * Tests IniFile, the INI reader and writer, each in its own QTemporaryDir so every file it makes
 * is removed afterwards. A missing file reads as defaults. Section and key names match in any
 * letter case. A write changes only the line or section it names and keeps comments and other
 * sections. Values may hold '=' and ';'. An owner-only file is created along with any missing
 * parent directory.
 */
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void missingFileReadsEmpty()
    {
        QTemporaryDir dir;
        IniFile ini(dir.path() + "/none.ini");
        // No file exists yet: both reads fall back to the default, an empty string when none is
        // passed, so callers can read before anything has been written.
        QCOMPARE(ini.readString("KONEKSIBD", "NamaHost"), QString());
        QCOMPARE(ini.readString("KONEKSIBD", "NamaHost", "x"), QString("x"));
    }

    void namesIgnoreCase_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("as written") << "KoneksiBD" << "NamaHost";
        QTest::newRow("upper section") << "KONEKSIBD" << "NamaHost";
        QTest::newRow("lower both") << "koneksibd" << "namahost";
    }
    void namesIgnoreCase()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QTemporaryDir dir;
        IniFile ini(dir.path() + "/a.ini");
        // The value is always written under the mixed-case names; each data row reads it back
        // through a different spelling of section and key.
        QVERIFY(ini.writeString("KoneksiBD", "NamaHost", "db.kampus"));
        QCOMPARE(ini.readString(section, key), QString("db.kampus"));
    }

    void writingKeepsOtherLines()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/note.ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Seeded with a comment line, a blank line and two sections, so the checks below can show
        // that a rewrite keeps everything it was not asked to change.
        f.write("; kept comment\n[Other]\nX=1\n\n[Config]\nB=old\nZ=keep me\n");
        f.close();
        IniFile ini(path);
        QVERIFY(ini.writeString("Config", "B", "new"));
        QVERIFY(ini.writeString("config", "C", "c-value"));   // same section, other case
        // A section that is not yet in the file is added, while the existing ones stay in place.
        QVERIFY(ini.writeString("Third", "Q", "q"));
        QCOMPARE(ini.readString("Other", "X"), QString("1"));
        QCOMPARE(ini.readString("Config", "B"), QString("new"));
        QCOMPARE(ini.readString("Config", "C"), QString("c-value"));
        QCOMPARE(ini.readString("Config", "Z"), QString("keep me"));
        QCOMPARE(ini.readString("Third", "Q"), QString("q"));
        // The file is read again from disk, so the checks cover what writeString saved and not
        // only what the object holds.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.startsWith("; kept comment\n"));
        QCOMPARE(text.count("[Config]", Qt::CaseInsensitive), 1);  // no second section made
    }

    void emptyValuesAndEqualsInValue()
    {
        QTemporaryDir dir;
        IniFile ini(dir.path() + "/a.ini");
        QVERIFY(ini.writeString("S", "Password", "a=b;c"));
        QVERIFY(ini.writeString("S", "Empty", ""));
        QCOMPARE(ini.readString("S", "Password"), QString("a=b;c"));
        // A value written as empty counts as present, so the default is not used; a key or section
        // that is absent gives an empty string.
        QCOMPARE(ini.readString("S", "Empty", "default"), QString());
        QCOMPARE(ini.readString("S", "Missing"), QString());
        QCOMPARE(ini.readString("Nosection", "Password"), QString());
    }

    void ownerOnlyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/sub/akademik.ini";
        // The second argument asks for owner-only permissions; the sub directory does not exist
        // yet, so the write must create it before the permission checks can pass.
        IniFile ini(path, true);
        QVERIFY(ini.writeString("KoneksiBD", "Password", "secret"));
        const auto perms = QFile::permissions(path);
        QVERIFY(perms & QFileDevice::ReadOwner);
        QVERIFY(!(perms & QFileDevice::ReadGroup));
        QVERIFY(!(perms & QFileDevice::ReadOther));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
