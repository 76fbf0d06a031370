// akademik-generate: writes a synthetic college into a database.
#include "DataError.h"
#include "Generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <cstdio>

// The first line of a file, or of standard input for "-".
static bool readSecret(const QString& path, QString* out)
{
    // A missing or unreadable file returns false after a message. An empty file gives an empty
    // secret and still returns true. Only the first line is kept, trimmed.
    QFile f;
    // The comma operator sets the file name before open(); for "-", standard input is wrapped
    // instead.
    const bool ok = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly | QIODevice::Text)
                                               : (f.setFileName(path), f.open(QIODevice::ReadOnly | QIODevice::Text));
    if (!ok) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
        return false;
    }
    *out = QString::fromUtf8(f.readLine()).trimmed();
    return true;
}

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
    p.addOption(
        {"password", "Database password (visible in the process list: prefer --password-file).", "password", ""});
    p.addOption({"password-file",
                 "Reads the database password from the first line of this file (\"-\": standard input).", "file"});
    p.addOption({"socket", "Reaches a server on this machine through its socket instead of host and port.", "path"});
    p.addOption({"database", "Database to fill (created when missing).", "name", "akademik"});
    p.addOption({"size", "Size of the college: demo, S, M or L.", "size", "demo"});
    p.addOption({"admin-password", "Adds the account Admin with this password.", "password"});
    p.addOption({"admin-password-file",
                 "Adds the account Admin with the password on the first line of this file "
                 "(\"-\": standard input).",
                 "file"});
    p.addOption({"photo-folder", "Writes passport photographs of every second student into this folder.", "folder"});
    p.addOption({"only-photos", "Writes only the photographs (--photo-folder) of the students already there."});
    p.process(app);

    // Unknown sizes exit with code 2, as other argument errors do; database errors exit with 1.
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
    // The file options, when set, override --password and --admin-password.
    QString password = p.value("password"), adminPassword = p.value("admin-password");
    if (p.isSet("password-file") && !readSecret(p.value("password-file"), &password))
        return 2;
    if (p.isSet("admin-password-file") && !readSecret(p.value("admin-password-file"), &adminPassword))
        return 2;
    QString host = p.value("host"), options;
    // With --socket, the host becomes "localhost" and the QMYSQL connect option UNIX_SOCKET names
    // the socket path, so the port is not used.
    if (p.isSet("socket")) {
        host = QStringLiteral("localhost");
        options = QStringLiteral("UNIX_SOCKET=") + p.value("socket");
    }
    try {
        QElapsedTimer t;
        t.start();
        Generator::Counts counts;
        {
            // The handle lives in its own block because removeDatabase below needs every
            // QSqlDatabase copy of the connection to be gone.
            QSqlDatabase db = Generator::openDatabase(QStringLiteral("akd_generate"), host, port, p.value("user"),
                                                      password, p.value("database"), options);
            // --only-photos skips generation, so counts then holds only the photograph count.
            if (!p.isSet("only-photos"))
                counts = Generator::generate(db, size, adminPassword);
            if (p.isSet("photo-folder"))
                counts[QStringLiteral("photographs")] = Generator::writePhotos(db, p.value("photo-folder"));
            db.close();
        }
        // Releases the named connection only after the handle's block has closed.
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
