#pragma once
#include <QSqlDatabase>
#include <QStringList>

// Statements of the database schema shipped with the program.
QStringList SchemaStatements();
// Creates every table that does not exist yet. Throws DataError.
void CreateSchema(QSqlDatabase db);
