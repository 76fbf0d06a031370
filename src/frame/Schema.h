#pragma once
#include <QSqlDatabase>
#include <QStringList>

// Statements of the database schema shipped with the program.
QStringList SchemaStatements();
// Creates every table that does not exist yet, and the change-log triggers.
// Throws DataError.
void CreateSchema(QSqlDatabase db);

// The logged tables and the columns that name a row of each in the log's key.
struct LoggedTable {
    const char* table;
    QStringList key;
};
const QVector<LoggedTable>& LoggedTables();
// The trigger statements of the change log, from the columns the tables have.
QStringList ChangeLogTriggers(QSqlDatabase db);
