/*
 * Reads the schema script bundled as a Qt resource, splits it into single statements and runs them
 * in order on the given database, throwing DataError at the first that fails.
 */
#include "Schema.h"
#include "DataError.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

static void initSchemaResource()
{
    // Registers the resource bundle so that ":/schema.sql" can be opened.
    Q_INIT_RESOURCE(resources);
}

QStringList SchemaStatements()
{
    initSchemaResource();
    QFile f(QStringLiteral(":/schema.sql"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DataError(QStringLiteral("The database schema is missing from the program."));
    QStringList statements;
    QString current;
    // Blank lines and lines starting with "--" are dropped. Other lines are added untrimmed until
    // one ends in ';', which closes the statement without its semicolon. Text after the last ';'
    // is discarded.
    for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("--")) || line.isEmpty())
            continue;
        current += raw + '\n';
        if (line.endsWith(';')) {
            statements << current.trimmed().chopped(1);
            current.clear();
        }
    }
    return statements;
}

void CreateSchema(QSqlDatabase db)
{
    for (const QString& s : SchemaStatements()) {
        QSqlQuery q(db);
        if (!q.exec(s))
            throw DataError(q.lastError().text());
    }
}
