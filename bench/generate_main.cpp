// akademik-generate: writes a synthetic college into a database.
#include "DataError.h"
#include "Generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("akademik-generate"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Writes a synthetic college into an Akademik database."));
    p.addHelpOption();
    p.addOption({"host", "Database server host.", "host", "127.0.0.1"});
    p.addOption({"port", "Database server port.", "port", "3306"});
    p.addOption({"user", "Database user.", "user", "root"});
    p.addOption({"password", "Database password.", "password", ""});
    p.addOption({"database", "Database to fill (created when missing).", "name", "akademik"});
    p.addOption({"size", "Size of the college: demo, S, M or L.", "size", "demo"});
    p.addOption({"admin-password", "Adds the account Admin with this password.", "password"});
    p.process(app);

    Generator::Size size;
    if (!Generator::sizeByName(p.value("size"), &size)) {
        std::fprintf(stderr, "Unknown size \"%s\"; use one of: %s\n", qPrintable(p.value("size")),
                     qPrintable(Generator::sizeNames().join(", ")));
        return 2;
    }
    bool portOk = false;
    const int port = p.value("port").toInt(&portOk);
    if (!portOk) {
        std::fprintf(stderr, "Invalid port \"%s\"\n", qPrintable(p.value("port")));
        return 2;
    }
    try {
        QElapsedTimer t;
        t.start();
        Generator::Counts counts;
        {
            QSqlDatabase db = Generator::openDatabase(QStringLiteral("akd_generate"), p.value("host"), port,
                                                      p.value("user"), p.value("password"), p.value("database"));
            counts = Generator::generate(db, size, p.value("admin-password"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("akd_generate"));
        std::printf("College of size %s written to %s in %.1f s:\n", qPrintable(size.name),
                    qPrintable(p.value("database")), t.elapsed() / 1000.0);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            std::printf("  %-20s %8lld rows\n", qPrintable(it.key()), static_cast<long long>(it.value()));
    } catch (const DataError& e) {
        std::fprintf(stderr, "akademik-generate: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
