#pragma once
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Dataset;

// The one database connection of the program. Closing it closes every
// dataset bound to it; the datasets keep their SQL text.
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(const QString& name, QObject* parent = nullptr);
    ~Connection() override;

    QString server;
    QString userName;
    QString password;
    QString database = QStringLiteral("akademik");
    int port = 0;               // 0: the server's standard port
    int connectTimeout = 60;    // seconds

    void open();                // throws DataError
    void close();
    bool connected() const;

    QSqlDatabase db() const;

    // Runs a statement that returns no rows, with named or positional
    // parameters; returns the number of rows it matched. Throws DataError.
    int exec(const QString& sql, const QVariantMap& params = {});
    int exec(const QString& sql, const QVariantList& positional);

    // Columns of a table and its primary key, as the server declares them.
    QStringList tableColumns(const QString& table);
    QStringList primaryKey(const QString& table);

    void registerDataset(Dataset* ds);
    void unregisterDataset(Dataset* ds);
    const QVector<Dataset*>& datasets() const { return m_datasets; }

private:
    void checkOpen() const;
    QString m_name;
    QVector<Dataset*> m_datasets;
    QHash<QString, QStringList> m_columns;
    QHash<QString, QStringList> m_keys;
};
