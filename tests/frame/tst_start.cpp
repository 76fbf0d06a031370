// The program's start as main() runs it, in a child process under a given
// date setting: a workstation whose dates are not day-first is warned and the
// program ends (exit code 1) instead of showing the log-in.
#include "Application.h"
#include "DialogDriver.h"
#include "MyUnit.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstring>

namespace {

// Once the program waits for its user with no message box open (the main
// window's log-in), the child says so and quits. Waiting means so twice in a
// row, 100 ms apart: a box that has just been answered leaves a moment with
// no box open before the program ends.
void reportWhenWaiting()
{
    static bool idleBefore = false;
    if (QApplication::activeModalWidget() || TerminateRequested()) {
        idleBefore = false;
        QTimer::singleShot(10, qApp, reportWhenWaiting);
        return;
    }
    if (!idleBefore) {
        idleBefore = true;
        QTimer::singleShot(100, qApp, reportWhenWaiting);
        return;
    }
    std::printf("WAITING FOR LOG-IN\n");
    std::fflush(stdout);
    QCoreApplication::quit();
}

// The child: the real start sequence, with message boxes answered by OK as a
// user would.
int runChild(int argc, char** argv)
{
    TApplication app(argc, argv);
    DialogDriver boxes;
    QTimer::singleShot(0, &app, reportWhenWaiting);
    const int rc = RunAkademik(app);
    for (const DialogDriver::Box& b : boxes.seen)
        std::printf("BOX %s: %s\n", qPrintable(b.title), qPrintable(QString(b.text).replace("\r\n", " ")));
    std::fflush(stdout);
    return rc;
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT
private slots:
    void refusedWorkstationEndsTheProgram_data()
    {
        QTest::addColumn<QString>("lcTime");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("day-first id_ID") << "id_ID.UTF-8" << true;
        QTest::newRow("day-first en_GB") << "en_GB.UTF-8" << true;
        QTest::newRow("month-first en_US") << "en_US.UTF-8" << false;
        QTest::newRow("year-first sv_SE") << "sv_SE.UTF-8" << false;
        QTest::newRow("year-first ja_JP") << "ja_JP.UTF-8" << false;
    }
    void refusedWorkstationEndsTheProgram()
    {
        QFETCH(QString, lcTime);
        QFETCH(bool, accepted);
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LC_ALL");
        env.insert("LANG", "C.UTF-8");
        env.insert("LC_TIME", lcTime);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", config.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--start-child"});
        QVERIFY(child.waitForStarted());
        // A program that stayed open would wait here for its log-in: that is the fault.
        const bool ended = child.waitForFinished(60000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the program did not end");
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (accepted) {
            QVERIFY2(out.contains("WAITING FOR LOG-IN"), qPrintable(out));
            QVERIFY2(!out.contains("BOX"), qPrintable(out));
            QCOMPARE(child.exitCode(), 0);
        } else {
            QVERIFY2(out.contains("BOX Peringatan: Regional Setting Tidak Sesuai! Ubah Regional Setting Menjadi "
                                  "Indonesian"),
                     qPrintable(out));
            QVERIFY2(!out.contains("WAITING FOR LOG-IN"), qPrintable(out));
            QCOMPARE(child.exitCode(), 1);
        }
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[argc - 1], "--start-child") == 0) {
        --argc;
        return runChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_start.moc"
