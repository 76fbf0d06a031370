// The program's start as main() runs it, in a child process under a given
// date setting: a workstation whose dates are not day-first is warned and the
// program ends (exit code 1) instead of showing the log-in; the package's menu
// entry starts it whatever the desktop's language.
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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LC_ALL");
        env.insert("LANG", "C.UTF-8");
        env.insert("LC_TIME", lcTime);
        const Run run = start(QCoreApplication::applicationFilePath(), {"--start-child"}, env);
        QVERIFY2(run.ended, "the program did not end");
        if (accepted) {
            QVERIFY2(run.out.contains("WAITING FOR LOG-IN"), qPrintable(run.out));
            QVERIFY2(!run.out.contains("BOX"), qPrintable(run.out));
            QCOMPARE(run.exitCode, 0);
        } else {
            QVERIFY2(run.out.contains("BOX Peringatan: Regional Setting Tidak Sesuai! Ubah Regional Setting Menjadi "
                                      "Indonesian"),
                     qPrintable(run.out));
            QVERIFY2(!run.out.contains("WAITING FOR LOG-IN"), qPrintable(run.out));
            QCOMPARE(run.exitCode, 1);
        }
    }

    // The menu entry of the package starts the program on a desktop set to
    // English (or any other language) all through: its command gives the
    // program the Indonesian date setting.
    void desktopEntryStartsOnAnEnglishDesktop_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("LANG en_US") << QStringList{"LANG=en_US.UTF-8"};
        QTest::newRow("LC_ALL en_US") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"};
        QTest::newRow("LC_TIME en_US") << QStringList{"LANG=C.UTF-8", "LC_TIME=en_US.UTF-8"};
        QTest::newRow("LC_ALL sv_SE") << QStringList{"LANG=sv_SE.UTF-8", "LC_ALL=sv_SE.UTF-8"};
    }
    void desktopEntryStartsOnAnEnglishDesktop()
    {
        QFETCH(QStringList, settings);
        QFile entry(QStringLiteral(AKD_SOURCE_DIR "/packaging/akademik.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QString exec;
        for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
            if (line.startsWith("Exec="))
                exec = line.mid(5);
        QStringList command = QProcess::splitCommand(exec);
        QVERIFY2(!command.isEmpty() && command.last() == "akademik", qPrintable(exec));
        // The installed program, here this test in the program's place.
        command.last() = QCoreApplication::applicationFilePath();
        command << "--start-child";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"})
            env.remove(v);
        for (const QString& s : settings)
            env.insert(s.section('=', 0, 0), s.section('=', 1));
        const Run run = start(command.takeFirst(), command, env);
        QVERIFY2(run.ended, "the program did not end");
        QVERIFY2(run.out.contains("WAITING FOR LOG-IN"), qPrintable(run.out));
        QVERIFY2(!run.out.contains("BOX"), qPrintable(run.out));
        QCOMPARE(run.exitCode, 0);
    }

private:
    struct Run {
        bool ended = false;
        QString out;
        int exitCode = -1;
    };
    // Starts the program in a child process with its own configuration folder
    // and waits until it ends (a program left waiting for its log-in is ended).
    static Run start(const QString& program, const QStringList& args, QProcessEnvironment env)
    {
        QTemporaryDir config;
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", config.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(program, args);
        Run run;
        if (!child.waitForStarted())
            return run;
        run.ended = child.waitForFinished(60000);
        if (!run.ended) {
            child.kill();
            child.waitForFinished();
        }
        run.out = QString::fromLocal8Bit(child.readAllStandardOutput());
        if (child.exitStatus() == QProcess::NormalExit)
            run.exitCode = child.exitCode();
        return run;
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
