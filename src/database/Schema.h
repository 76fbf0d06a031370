#pragma once
#include <QSqlDatabase>
#include <QStringList>

// Brings the database to the program's schema version: every schema step on
// an empty database, the steps it has not had on an older one
// (SchemaUpgrade::bringUpToDate, src/database). Throws DataError.
void CreateSchema(QSqlDatabase db);

// The logged tables and the columns that name a row of each in the log's key.
struct LoggedTable {
    const char* table;
    QStringList key;
    const char* title;   // the table's name for people ("Nilai", "Mahasiswa")
};
const QVector<LoggedTable>& LoggedTables();
// The trigger statements of the change log, from the columns the tables have.
QStringList ChangeLogTriggers(QSqlDatabase db);

// Statements that switch the change log off for this session, and on again:
// only a session of the server's administrator may run the first (no role
// writes log_nonaktif); for the synthetic-college generator.
QStringList LogOffStatements();
QStringList LogOnStatements();
