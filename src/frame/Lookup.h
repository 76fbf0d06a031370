#pragma once
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class Connection;

// Questions about keys, asked of the whole table with one bound statement,
// never of the rows a dataset happens to hold (a search or another window may
// have narrowed it). Text compares as the server compares it: letter case
// ignored. Table and column names are the program's own and are checked to be
// plain identifiers.
using KeyValues = QVector<QPair<QString, QVariant>>;

// True when the table has a row with these values.
bool KeyExists(const QString& table, const KeyValues& key, Connection* connection = nullptr);
bool KeyExists(const QString& table, const QString& column, const QVariant& value, Connection* connection = nullptr);
// True when a row other than the one whose key is `self` has these values
// (an edit that would move a record onto another record's key).
bool KeyTakenByOther(const QString& table, const KeyValues& key, const KeyValues& self,
                     Connection* connection = nullptr);

// The first row with these values (in the order given, else the server's),
// as column -> value; empty when there is none.
QVariantMap LookupRow(const QString& table, const KeyValues& key, const QString& orderBy = QString(),
                      Connection* connection = nullptr);
QVariantMap LookupRow(const QString& table, const QString& column, const QVariant& value,
                      const QString& orderBy = QString(), Connection* connection = nullptr);
