#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// What a file made by the dump tool (mariadb-dump) holds, read in one pass
// without loading it: the database it names, whether it ended, its tables, the
// rows of each, and anything no plain dump of one database holds (a switch to
// another database, a command of the client).
namespace DumpFile {

// Follows the statements of a dump line by line. A line that starts while no
// statement is open is "idle"; the rows of an INSERT are counted across the
// lines it spans, with quotes and escapes followed, so that text holding
// brackets, semicolons or line breaks counts right.
class Scanner {
public:
    // Takes the next line (with or without its line end). Returns true when the
    // line began outside any INSERT statement.
    bool feed(const QByteArray& raw);

    QMap<QString, qint64> rows;   // table -> rows inserted
    QStringList createdTables;   // CREATE TABLE, in order
    int lines = 0;
    int switchLine = 0;   // first USE / CREATE DATABASE
    QString switchText;
    int clientCommandLine = 0;   // first line that is a command of the client ("\!", "\.")
    QString clientCommandText;

private:
    void scanInsert(const QByteArray& text, int from);
    bool m_inInsert = false;
    QString m_table;
    char m_quote = 0;
    bool m_escape = false;
    int m_depth = 0;
    bool m_afterValues = false;
    QByteArray m_word;
};

struct Facts {
    bool readable = false;
    qint64 size = 0;
    bool fromDumpTool = false;   // "-- MariaDB dump" / "-- MySQL dump" at the top
    QString database;   // "-- Host: ... Database: X"
    bool complete = false;   // "-- Dump completed" at the end
    Scanner scan;
};

// Reads the whole file once.
Facts read(const QString& path);

// A line of a statement outside INSERT with the definer of a trigger, view or
// routine taken out (`DEFINER=`x`@`y``): what the file makes belongs to the
// account that loads it.
QByteArray withoutDefiner(const QByteArray& line);

}   // namespace DumpFile
