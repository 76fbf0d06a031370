#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class Connection;

// A backup of the database to an SQL file with the MariaDB client's dump
// tool (mariadb-dump, or mysqldump where only that is installed).
//
// - The dump is one consistent snapshot (--single-transaction): InnoDB
//   tables are read in one transaction, and no table lock is held while the
//   dump runs, so the workstations go on working.
// - The password never appears on a command line: it goes to the dump tool
//   in a defaults file only this user can read (--defaults-extra-file),
//   removed when the dump ends.
// - The file is written under a temporary name in the folder and renamed to
//   its dated name (akademik_2026-12-13_0930.sql) only when the dump tool
//   finished without error and the dump is complete; a failed or cancelled
//   dump leaves nothing under that name. The file is readable by its owner
//   only: it holds every record and the accounts' password hashes.
//
// scripts/restore loads such a file back.
namespace DatabaseBackup {

struct Target {
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString database;
    int tables = 0;   // tables in the database, for the progress (0: not known)
    // The change-log triggers, written at the end of the dump: the program's
    // own account may not read trigger definitions (it has no TRIGGER right),
    // so the tool leaves them out and the program writes them from the tables.
    QStringList triggers;
    // The dump tool writes the triggers itself, as they are (an administrator's
    // account may read them): the backup that akademik-admin upgrade makes.
    bool toolWritesTriggers = false;
    QString socket;   // a server on this machine, reached through its socket (when host is empty)
};

// The server and database of an open connection, with its count of tables.
Target targetOf(Connection* c);

// The dated file name of a dump made at `when`: akademik_yyyy-MM-dd_HHmm.sql.
QString fileNameFor(const QDateTime& when);

// The dump tool's arguments (without the defaults file, which comes first).
QStringList dumpArguments(const Target& t);

// Called while the dump runs with the tables done and Target::tables;
// returns false to cancel.
using Progress = std::function<bool(int done, int total)>;

// Dumps the database into `folder`; returns the full path of the file made.
// Throws DataError (with the dump tool's message) when it fails, and
// Cancelled when `progress` stopped it.
QString dump(const Target& t, const QString& folder, const Progress& progress = {},
             const QDateTime& when = QDateTime::currentDateTime());

struct Cancelled {};

}   // namespace DatabaseBackup
