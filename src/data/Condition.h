#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// The condition that continues a query after "where 1=1": AND-joined pieces
// and an optional ORDER BY. Values never enter the SQL text; they travel as
// bound parameters. Column names and the ordering are the program's own text
// and are checked to be plain (qualified) identifiers.
class Condition {
public:
    Condition() = default;

    // AND column = value
    Condition& eq(const QString& column, const QVariant& value);
    // AND column <> value
    Condition& ne(const QString& column, const QVariant& value);
    // AND column >= value, AND column < value (ranges of dates or numbers)
    Condition& ge(const QString& column, const QVariant& value);
    Condition& lt(const QString& column, const QVariant& value);
    // AND column LIKE pattern, where pattern is prefix + text + suffix;
    // only prefix and suffix may hold the wildcard "%": any "%", "_" or "\"
    // inside the text is matched as that plain character.
    Condition& like(const QString& column, const QString& prefix, const QString& text, const QString& suffix);
    Condition& contains(const QString& column, const QString& text) { return like(column, "%", text, "%"); }
    Condition& startsWith(const QString& column, const QString& text) { return like(column, QString(), text, "%"); }
    // ORDER BY a list of (qualified) columns, each optionally followed by ASC or DESC.
    Condition& orderBy(const QString& columns);

    bool isEmpty() const { return m_pieces.isEmpty() && m_order.isEmpty(); }
    // The SQL text with placeholders ":<prefix>0", ":<prefix>1", ...
    QString sql(const QString& placeholderPrefix = QStringLiteral("c")) const;
    const QVector<QVariant>& values() const { return m_values; }

    static QString escapeLike(const QString& text);

private:
    Condition& add(const QString& column, const char* op, const QVariant& value);
    QStringList m_pieces;   // "AND col=%1" with %1 for the placeholder
    QVector<QVariant> m_values;
    QString m_order;
};
