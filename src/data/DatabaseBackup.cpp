/*
 * Runs the database server's dump tool as a child process to write the connected database into a
 * dated SQL file. targetOf gathers the server address, credentials, table count and change-log
 * trigger definitions from an open Connection into a Target. dump then writes the password to an
 * owner-only temporary option file and builds the command line with dumpArguments. It streams the
 * tool's standard output into a ".part" file and reads its standard error to count tables for the
 * Progress callback. The partial file is renamed to its final name only after a normal exit, the
 * tool's completion marker and any appended triggers.
 */
#include "DatabaseBackup.h"
#include "Schema.h"

#include "Connection.h"
#include "DataError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace DatabaseBackup {

namespace {

// An AKADEMIK_DUMP_TOOL environment value wins. Otherwise the first of mariadb-dump and mysqldump
// found on the search path is used, in that order. If none is found, DataError is thrown before
// any file is made.
QString dumpTool()
{
    QString env = qEnvironmentVariable("AKADEMIK_DUMP_TOOL");
    if (!env.isEmpty())
        return env;
    for (const char* name : {"mariadb-dump", "mysqldump"}) {
        QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty())
            return p;
    }
    throw DataError(QStringLiteral("Program mariadb-dump tidak ditemukan. Pasang paket mariadb-client."));
}

// A value of an option file, quoted so that any character survives.
QByteArray optionValue(const QString& v)
{
    QByteArray b = v.toUtf8();
    b.replace('\\', "\\\\");
    b.replace('"', "\\\"");
    b.replace('\n', "\\n");
    return '"' + b + '"';
}

// The last bytes of a file.
QByteArray tailOf(const QString& path, qint64 n)
{
    // An unreadable file gives an empty result, which makes dump's completion check fail. For a
    // 1000-byte file and n = 200 it seeks to 800 and returns the last 200 bytes.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (f.size() > n)
        f.seek(f.size() - n);
    return f.readAll();
}

}   // namespace

Target targetOf(Connection* c)
{
    Target t;
    // Counts only base tables of the current database, so views are left out of the progress
    // total. tables stays 0 (unknown) when no row comes back.
    QSqlQuery q(c->db());
    c->run(q,
           QStringLiteral("select count(*) from information_schema.tables "
                          "where table_schema = database() and table_type = 'BASE TABLE'"));
    if (q.next())
        t.tables = q.value(0).toInt();
    // The server in use (of a host list, the one that answered).
    t.host = c->serverAddressInUse().host;
    t.port = c->serverAddressInUse().port;
    t.user = c->userName;
    t.password = c->password;
    t.database = c->database;
    // Trigger definitions are read here through the open connection, for dump to append after the
    // tool's output.
    t.triggers = ChangeLogTriggers(c->db());
    return t;
}

QString fileNameFor(const QDateTime& when)
{
    // Minute precision means two dumps in the same minute would share a name; dump then falls back
    // to seconds and a counter.
    return QStringLiteral("akademik_%1.sql").arg(when.toString(QStringLiteral("yyyy-MM-dd_HHmm")));
}

QStringList dumpArguments(const Target& t)
{
    QStringList args{
        QStringLiteral("--single-transaction"),   // one snapshot, read without locks
        QStringLiteral("--skip-lock-tables"),
        QStringLiteral("--quick"),   // rows streamed, not buffered by the tool
        QStringLiteral("--no-tablespaces"),
        QStringLiteral("--hex-blob"),
        QStringLiteral("--default-character-set=utf8mb4"),
        QStringLiteral("--verbose"),   // table progress on standard error
    };
    if (!t.toolWritesTriggers)
        args << QStringLiteral("--skip-triggers");   // written by the program (Target::triggers)
    // A non-blank host wins over the socket. The port is passed only when no socket is set: with
    // an empty host and a socket set, only --socket is given.
    if (!t.host.trimmed().isEmpty())
        args << QStringLiteral("--host=%1").arg(t.host.trimmed());
    else if (!t.socket.isEmpty())
        args << QStringLiteral("--socket=%1").arg(t.socket);
    if (t.port > 0 && t.socket.isEmpty())
        args << QStringLiteral("--port=%1").arg(t.port);
    if (!t.user.isEmpty())
        args << QStringLiteral("--user=%1").arg(t.user);
    // "--" ends the options, so a database name beginning with "-" is still taken as the name.
    args << QStringLiteral("--") << t.database;
    return args;
}

QString dump(const Target& t, const QString& folder, const Progress& progress, const QDateTime& when)
{
    // All preconditions are checked before any temporary or partial file exists.
    if (t.database.trimmed().isEmpty())
        throw DataError(QStringLiteral("Nama database belum diatur."));
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        throw DataError(QStringLiteral("Folder backup %1 tidak ada.").arg(QDir::toNativeSeparators(folder)));
    const QString tool = dumpTool();

    // The password, in a file of this user's only, for the tool to read.
    QTemporaryFile defaults(QDir::temp().filePath(QStringLiteral("akademik-dump-XXXXXX.cnf")));
    if (!defaults.open())
        throw DataError(QStringLiteral("Tidak dapat membuat file sementara: %1").arg(defaults.errorString()));
    defaults.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    defaults.write("[client]\npassword=" + optionValue(t.password) + "\n");
    // The flush is needed because the tool, a separate process, reads the file from disk.
    defaults.flush();

    // The file takes its dated name only when complete; an existing backup
    // is never overwritten.
    QString final = dir.filePath(fileNameFor(when));
    // Name collisions go through akademik_<date>_HHmm.sql, then _HHmmss.sql, then _HHmmss_2.sql,
    // _3 and so on, until a free name is found.
    if (QFileInfo::exists(final))
        final = dir.filePath(QStringLiteral("akademik_%1.sql").arg(when.toString(QStringLiteral("yyyy-MM-dd_HHmmss"))));
    for (int n = 2; QFileInfo::exists(final); ++n)
        final = dir.filePath(
            QStringLiteral("akademik_%1_%2.sql").arg(when.toString(QStringLiteral("yyyy-MM-dd_HHmmss"))).arg(n));
    const QString partial = final + QStringLiteral(".part");
    {
        QFile f(partial);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw DataError(QStringLiteral("Tidak dapat membuat file %1: %2")
                                .arg(QDir::toNativeSeparators(partial), f.errorString()));
        // Owner-only permissions are set before the tool writes any row into the file.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // From here on, every exit (a throw, a cancel, or a rename that fails) deletes the partial
    // file. After a successful rename, no file remains under that path.
    struct RemovePartial {
        QString path;
        ~RemovePartial() { QFile::remove(path); }
    } cleanup{partial};

    QProcess p;
    p.setStandardOutputFile(partial, QIODevice::Truncate);
    // --defaults-extra-file has to be the tool's first option, so it precedes everything
    // dumpArguments returns.
    QStringList args{QStringLiteral("--defaults-extra-file=%1").arg(defaults.fileName())};
    args << dumpArguments(t);
    p.start(tool, args);
    if (!p.waitForStarted(30000))
        throw DataError(QStringLiteral("Program %1 tidak dapat dijalankan: %2").arg(tool, p.errorString()));

    const int total = t.tables;
    int done = 0;
    QByteArray err;   // the tool's own messages, less its progress lines
    QByteArray pending;
    // Standard error arrives in pieces, so an incomplete last line waits in `pending` until its
    // newline arrives. Each verbose line starting "-- " that reports a table structure counts one
    // table done. Other non-blank lines are kept as the tool's messages.
    auto readErr = [&] {
        pending += p.readAllStandardError();
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl);
            pending.remove(0, nl + 1);
            if (line.startsWith("-- ")) {
                if (line.contains("Retrieving table structure for table"))
                    ++done;
            } else if (!line.trimmed().isEmpty()) {
                err += line + '\n';
            }
        }
    };
    bool cancelled = false;
    // Polling every 100 ms lets the progress callback run and a cancel take effect while the tool
    // works.
    while (p.state() != QProcess::NotRunning) {
        p.waitForFinished(100);
        readErr();
        if (progress && !progress(done, total)) {
            cancelled = true;
            // The killed tool is waited on so its handle on the partial file is closed before
            // cleanup removes the file.
            p.kill();
            p.waitForFinished(30000);
            break;
        }
    }
    readErr();
    // A last message without a trailing newline is still reported.
    err += pending;
    if (cancelled)
        throw Cancelled{};
    // A final progress call after the tool exits shows the end count; its return value is ignored.
    if (progress)
        progress(done, total);
    // When the tool printed nothing, the detail falls back to the tool's file name and its exit
    // code.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw DataError(
            QStringLiteral("Backup gagal."),
            QString::fromLocal8Bit(err).trimmed().isEmpty()
                ? QStringLiteral("%1 berhenti dengan kode %2").arg(QFileInfo(tool).fileName()).arg(p.exitCode())
                : QString::fromLocal8Bit(err).trimmed());
    // The tool writes the "-- Dump completed" line last, so output cut short lacks it within its
    // final 200 bytes.
    if (!tailOf(partial, 200).contains("-- Dump completed"))
        throw DataError(QStringLiteral("Backup gagal: file backup tidak lengkap."),
                        QString::fromLocal8Bit(err).trimmed());
    if (!t.triggers.isEmpty()) {
        // After every table's rows, so that loading the file logs nothing.
        QFile f(partial);
        QByteArray text = "\n-- Change-log triggers of the program\n";
        for (const QString& s : t.triggers) {
            // Takes the text between the first and second backtick: "CREATE TRIGGER `t_ins` AFTER
            // ..." yields t_ins.
            const QString name = s.section(QLatin1Char('`'), 1, 1);
            text += "DROP TRIGGER IF EXISTS `" + name.toUtf8() + "`;\n" + s.toUtf8() + ";\n";
        }
        // Keeps a "-- Dump completed" line at the very end of the file after the appended
        // triggers.
        text += "-- Dump completed (change-log triggers written by the program)\n";
        if (!f.open(QIODevice::Append) || f.write(text) != text.size() || !f.flush())
            throw DataError(QStringLiteral("Backup gagal: %1").arg(f.errorString()));
    }
    // If renaming fails, cleanup still deletes the partial file.
    if (!QFile::rename(partial, final))
        throw DataError(QStringLiteral("Tidak dapat menamai file %1").arg(QDir::toNativeSeparators(final)));
    return final;
}

}   // namespace DatabaseBackup
