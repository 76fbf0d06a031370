// akademik-feeder-standin: the stand-in of the Neo Feeder web service as a
// process of its own, for the sync benchmark (its memory and time stay apart
// from the program's). Prints "URL <address>" once it listens; GET
// /standin/stats answers its figures. Stops on SIGTERM or when its standard
// input closes.
#include "FeederStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"port", "Port on 127.0.0.1 (0: any free port).", "port", "0"});
    p.addOption({"user", "Feeder account.", "user", "feeder"});
    p.addOption({"password-file", "First line: the account's password (-: standard input).", "file"});
    p.process(app);
    FeederStandIn s;
    s.user = p.value("user");
    if (p.isSet("password-file")) {
        FILE* f = p.value("password-file") == "-" ? stdin : std::fopen(qPrintable(p.value("password-file")), "r");
        char line[256] = {};
        if (!f || !std::fgets(line, sizeof line, f)) {
            std::fprintf(stderr, "Cannot read the password\n");
            return 2;
        }
        s.password = QString::fromUtf8(line).trimmed();
    }
    if (!s.listen(static_cast<quint16>(p.value("port").toUInt()))) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%s\n", qPrintable(p.value("port")));
        return 1;
    }
    std::printf("URL %s\n", qPrintable(s.url().toString()));
    std::fflush(stdout);
    // The driver ends it by closing our standard input.
    QSocketNotifier in(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&in, &QSocketNotifier::activated, &app, [&] {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0)
            app.quit();
    });
    return app.exec();
}
