// akademik-admin: setup, upgrade, status and restore of a college's database.
#include "Admin.h"
#include "DataError.h"
#include "SchemaSteps.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const char* const Usage =
    "Usage: akademik-admin COMMAND [options]\n"
    "\n"
    "The database of a college, for the server's administrator:\n"
    "\n"
    "  setup          makes a new college database: tables, keys, triggers, the program's account, the user Admin\n"
    "  upgrade        brings a database of an earlier version to this program's schema (a backup first)\n"
    "  status         the database's version and the program's, pending steps, missing keys or triggers\n"
    "  restore FILE   loads a backup into a scratch database, checks it, then swaps it in\n"
    "\n"
    "akademik-admin COMMAND --help tells the options of a command. Passwords never go on the command line:\n"
    "they are asked on the terminal, or read from a file (\"-\": standard input).\n";

}   // namespace

// Dispatches on the first argument; everything after the command is passed to that command's Admin
// function.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("akademik-admin"));
    QCoreApplication::setApplicationVersion(ProgramVersion());
    // `arguments()` begins with the program's own name, so `mid(1)` leaves the command first and
    // its options after it.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")
        || args.first() == QLatin1String("help")) {
        // Running with no arguments is a usage error: the text goes to stderr and the exit code is
        // 2. An explicit help request prints to stdout and exits with 0.
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    // `--version` is recognised only as the first argument; after a command it is passed on to
    // that command's options.
    if (args.first() == QLatin1String("--version")) {
        std::printf("akademik-admin %s (schema version %d)\n", qPrintable(ProgramVersion()), SchemaVersion());
        return 0;
    }
    // The command is removed from `args`, so each Admin function sees only its own options.
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("setup"))
            return Admin::setup(args);
        if (command == QLatin1String("upgrade"))
            return Admin::upgrade(args);
        if (command == QLatin1String("status"))
            return Admin::status(args);
        if (command == QLatin1String("restore"))
            return Admin::restore(args);
        // An unknown command exits with 2, the same code as calling with no arguments.
        std::fprintf(stderr, "akademik-admin: unknown command '%s' (setup, upgrade, status, restore; see --help)\n",
                     qPrintable(command));
        return 2;
    } catch (const Admin::Failure& f) {
        std::fprintf(stderr, "akademik-admin %s: %s\n", qPrintable(command), qPrintable(f.line()));
        return f.exitCode;
    } catch (const DataError& e) {
        std::fprintf(stderr, "akademik-admin %s: %s\n", qPrintable(command), qPrintable(e.message()));
        return 1;
    }
}
