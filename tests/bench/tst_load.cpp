// akademik-load against a small college: every workstation ends normally,
// every save and print it was told of is found, and the run's report says so.
// A change that breaks how the workstations log in or drive the windows
// shows here, not first in a long run.
#include "Generator.h"
#include "TestDb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_load : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestDb::init(QStringLiteral("load"));
        Generator::Size s;
        QVERIFY(Generator::sizeByName(QStringLiteral("S"), &s));
        Generator::generate(TestDb::db(), s);
    }
    void cleanupTestCase() { TestDb::cleanup(); }

    void shortRunKeepsEveryInvariant()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile pw(dir.filePath(QStringLiteral("pw")));
        QVERIFY(pw.open(QIODevice::WriteOnly));
        pw.write(qgetenv("AKADEMIK_TEST_PASSWORD") + '\n');
        pw.close();

        QProcess load;
        load.setWorkingDirectory(dir.path());
        load.setProcessChannelMode(QProcess::MergedChannels);
        load.start(QStringLiteral(AKADEMIK_LOAD_PROGRAM),
                   {QStringLiteral("--hosts"),
                    QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(qgetenv("AKADEMIK_TEST_HOST")),
                                                QString::fromLocal8Bit(qgetenv("AKADEMIK_TEST_PORT"))),
                    QStringLiteral("--user"), QString::fromLocal8Bit(qgetenv("AKADEMIK_TEST_USER")),
                    QStringLiteral("--password-file"), pw.fileName(), QStringLiteral("--database"),
                    TestDb::databaseName(), QStringLiteral("--workstations"), QStringLiteral("2"),
                    QStringLiteral("--seconds"), QStringLiteral("8"), QStringLiteral("--think"),
                    QStringLiteral("100")});
        QVERIFY(load.waitForFinished(180000));
        const QString out = QString::fromLocal8Bit(load.readAll());
        QVERIFY2(load.exitStatus() == QProcess::NormalExit && load.exitCode() == 0, qPrintable(out));
        QVERIFY2(!out.contains(QLatin1String("BROKEN")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("0 did not end normally")), qPrintable(out));
        // Work was done and confirmed: plans and grades were saved, cards printed.
        for (const char* op : {"plan save ", "grade save ", "card print "})
            QVERIFY2(out.contains(QLatin1String(op)), qPrintable(out));
        QVERIFY2(!out.contains(QRegularExpression(QStringLiteral("\\(0 plans|\\(0 grades|\\(0 prints"))),
                 qPrintable(out));
    }
};

QTEST_MAIN(tst_load)
#include "tst_load.moc"
