#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The schema of the Akademik database as an ordered list of steps. A new
// database gets every step in order (akademik-admin setup); an older one the
// steps it has not had yet (akademik-admin upgrade). The database records the
// steps it had in the table `versi_skema`; its version is the number of the
// last one. How to add a step: docs/database.md.
//
// Every change of a step can tell whether it is already in place, so that a
// step interrupted half-way (a DDL statement cannot be rolled back) is simply
// run again, and a database that has no record of its version (made by hand
// from the table list, or by the first releases of the program) is brought
// up without doing anything twice.

struct SchemaChange {
    enum Kind {
        Sql,   // statements that guard themselves (CREATE TABLE IF NOT EXISTS): `text`,
        // either the statements or a resource ":/database/..." holding them
        PrimaryKey,   // the table's primary key on `columns`
        UniqueKey,   // unique key `name` on `columns`
        Index,   // plain index `name` on `columns`
        DropIndex,   // index or unique key `name` goes
        HiddenRowId,   // primary key on an invisible auto-increment column (HiddenRowIdColumn), for a
        // table whose rows may repeat: no window, grid, export or "select *" sees it
        ColumnType,   // column `name` gets the type `text`
        EmptyNotNull,   // `columns` take no NULL; an insert that leaves one out stores ''
        // (the text columns of a natural key)
        Triggers,   // the change-log triggers that do not exist yet
        ReplaceTriggers,   // every change-log trigger made again from the tables' columns
    };
    Kind kind;
    QString table;
    QString name;
    QStringList columns;
    QString text;

    // Rows this change would refuse: duplicates of a key, NULL in a column
    // that takes none.
    bool refusesDuplicates() const { return kind == PrimaryKey || kind == UniqueKey; }
    bool refusesNull() const { return kind == PrimaryKey || kind == EmptyNotNull; }
    // A short description for the administrator ("frs: primary key (NIM, ...)").
    QString describe() const;
};

struct SchemaStep {
    int version;
    QString title;
    QVector<SchemaChange> changes;
};

// Every step, in order; step n has version n.
const QVector<SchemaStep>& SchemaSteps();
// The version of the schema this program works with: the number of its last step.
int SchemaVersion();
// The program's own version (the package's), recorded with every step applied.
QString ProgramVersion();

// The invisible surrogate key column of the tables whose rows may repeat.
extern const char* const HiddenRowIdColumn;
// The table that records the steps a database has had.
extern const char* const VersionTable;
