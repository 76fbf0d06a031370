#pragma once
#include "SchemaSteps.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QStringList>
#include <QVector>
#include <functional>

// Runs the schema steps (SchemaSteps.h) on a database: the work behind
// `akademik-admin setup` and `upgrade`, the test fixture and the college
// generator. Every function takes an open connection to the database itself
// and throws DataError; statements of the server's that fail carry the
// server's text.
namespace SchemaUpgrade {

// Runs a statement with bound values, forward only; DataError with the
// server's text (and the statement as its detail) when it fails.
QSqlQuery query(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});
// A table's or column's name as a quoted identifier (`a``b` for a`b).
QString quoted(const QString& name);

// The statements of a text (or of the resource ":/..." it names), split at
// the semicolons that end a line; lines of comment ("--") are left out.
QStringList statementsIn(const QString& text);

// Where a database stands.
struct State {
    QStringList tables;   // its base tables
    bool versioned = false;   // it records its steps (the version table exists)
    int version = 0;   // the last step recorded; 0 when none is
    // It holds the program's core tables with their columns: a database of
    // the academic office, with or without a version.
    bool akademik = false;
    bool empty() const { return tables.isEmpty(); }
};
State inspect(QSqlDatabase db);

// The steps an upgrade runs: those after the recorded version, or every step
// for a database that records none (each change then skips what is there).
QVector<SchemaStep> pendingSteps(const State& state);

// Rows that a new key of a pending step would refuse: duplicates of the key,
// or (for a primary key) rows with an empty key column. Nothing is changed.
struct Obstacle {
    int step = 0;
    QString table;
    QString problem;   // "duplicates of (NIM, Semester)", "no value in NIM or Semester"
    QStringList columns;   // the key's columns
    qint64 groups = 0;   // duplicate groups, or rows without a value
    QStringList rows;   // up to `listed` of them, as "NIM=..., Semester=... (3 rows)"
};
QVector<Obstacle> obstacles(QSqlDatabase db, const QVector<SchemaStep>& steps, int listed = 20);
// The obstacles as lines for the administrator.
QStringList describe(const QVector<Obstacle>& found);

// Hears every statement that changes the schema, before it runs (the
// benchmark replays them as bare SQL).
using Trace = std::function<void(const QString& sql)>;

// Runs the steps in order, each change only where it is not in place yet,
// and records each step in the version table (when, the server account, the
// program's version). The obstacles of all the steps are looked for before
// anything is changed: when there are any, DataError names them and the
// database is as it was. `progress` hears a line per step.
void apply(QSqlDatabase db, const QVector<SchemaStep>& steps, const std::function<void(const QString&)>& progress = {},
           const Trace& trace = {});

// Brings a database to the current version: every step on an empty database,
// the pending ones on an older one, nothing on a current one. Throws for a
// database newer than the program. (akademik-admin upgrade also refuses a
// database of another program; this does not ask.)
void bringUpToDate(QSqlDatabase db, const std::function<void(const QString&)>& progress = {});

// Makes the change-log triggers from the tables' columns: those missing, or
// (replace) every one, each in one statement so that no table is ever left
// without its log.
void makeTriggers(QSqlDatabase db, bool replace, const Trace& trace = {});

// What the current schema has and the database lacks: tables, primary keys,
// unique keys and indexes, the change-log triggers. Empty when complete.
QStringList missing(QSqlDatabase db);

// The rights on the database that running steps needs, which the connected
// account lacks ("ALTER", "TRIGGER", ...).
QStringList missingRights(QSqlDatabase db, const QString& database, const QStringList& needed);
// The rights the steps need on the database.
QStringList upgradeRights();

// At the program's start: DataError with a message for the office (in
// Indonesian) when the database's version is not the program's: a newer
// database is refused, an older one needs `akademik-admin upgrade`.
void checkVersion(QSqlDatabase db);
// The texts of checkVersion.
QString newerDatabaseText(int database, int program);
QString olderDatabaseText(int database, int program);

}   // namespace SchemaUpgrade
