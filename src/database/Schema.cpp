#include "Schema.h"
#include "DataError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

const QVector<LoggedTable>& LoggedTables()
{
    static const QVector<LoggedTable> tables = {
        {"penilaian", {"NIM", "Kd_matakuliah", "Thn_akademik"}, "Nilai"},
        {"tb_nilai_uts", {"NIM", "Kd_matakuliah", "Thn_akademik"}, "Nilai UTS"},
        {"mahasiswa", {"NIM"}, "Mahasiswa"},
        {"frs", {"NIM", "Kd_matakuliah", "Thn_akademik"}, "FRS"},
        {"sp", {"NIM", "Kd_matakuliah", "Thn_akademik"}, "SP"},
    };
    return tables;
}

// One trigger per table and change. A trigger is a single statement, so the
// schema file's simple statement splitting holds.
//
// Pengguna is the account the server authenticated and the address it came
// from (USER(): inside a trigger CURRENT_USER() would name the trigger's
// definer); a workstation of the shared account adds the log-in name it
// claims after " / ". A session writes no log only when it sets @akd_nolog and
// the server's administrator entered it in log_nonaktif (the synthetic-college
// generator, LogOffStatements): no role may write that table.
QStringList ChangeLogTriggers(QSqlDatabase db)
{
    QStringList out;
    for (const LoggedTable& t : LoggedTables()) {
        const QString table = QString::fromLatin1(t.table);
        const QSqlRecord rec = db.record(table);
        if (rec.isEmpty())
            throw DataError(QStringLiteral("Table '%1' does not exist.").arg(table));
        auto json = [&](const char* row) {
            QStringList pairs;
            for (int i = 0; i < rec.count(); ++i)
                pairs << QStringLiteral("'%1', %2.`%1`").arg(rec.fieldName(i), QLatin1String(row));
            return QStringLiteral("JSON_OBJECT(%1)").arg(pairs.join(QStringLiteral(", ")));
        };
        auto key = [&](const char* row) {
            QStringList cols;
            for (const QString& k : t.key)
                cols << QStringLiteral("%1.`%2`").arg(QLatin1String(row), k);
            return QStringLiteral("CONCAT_WS(' / ', %1)").arg(cols.join(QStringLiteral(", ")));
        };
        // An update that leaves every column as it was (byte for byte: a
        // change of letter case is a change) records nothing.
        auto changed = [&] {
            QStringList same;
            for (int i = 0; i < rec.count(); ++i)
                same << QStringLiteral("BINARY OLD.`%1` <=> BINARY NEW.`%1`").arg(rec.fieldName(i));
            return QStringLiteral(" AND NOT (%1)").arg(same.join(QStringLiteral(" AND ")));
        };
        struct Kind {
            const char* when;
            const char* action;
            const char* keyRow;
            bool old;
            bool neu;
        };
        const Kind kinds[] = {{"INSERT", "INSERT", "NEW", false, true},
                              {"UPDATE", "UPDATE", "NEW", true, true},
                              {"DELETE", "DELETE", "OLD", true, false}};
        for (const Kind& k : kinds) {
            out << QStringLiteral(
                       "CREATE TRIGGER IF NOT EXISTS `trg_log_%1_%2` AFTER %3 ON `%1` FOR EACH ROW "
                       "INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) "
                       "SELECT CONCAT_WS(' / ', USER(), @akd_user), @akd_host, '%1', '%4', %5, %6, %7 FROM DUAL "
                       "WHERE (@akd_nolog IS NULL OR NOT EXISTS (SELECT 1 FROM log_nonaktif n "
                       "WHERE n.Koneksi = CONNECTION_ID() AND n.Akun = USER()))%8")
                       .arg(table, QString::fromLatin1(k.when).toLower(), QLatin1String(k.when),
                            QLatin1String(k.action), key(k.keyRow), k.old ? json("OLD") : QStringLiteral("NULL"),
                            k.neu ? json("NEW") : QStringLiteral("NULL"), k.old && k.neu ? changed() : QString());
        }
    }
    return out;
}

QStringList LogOffStatements()
{
    return {QStringLiteral("REPLACE INTO log_nonaktif (Koneksi, Akun) VALUES (CONNECTION_ID(), USER())"),
            QStringLiteral("SET @akd_nolog = 1")};
}

QStringList LogOnStatements()
{
    return {QStringLiteral("SET @akd_nolog = NULL"),
            QStringLiteral("DELETE FROM log_nonaktif WHERE Koneksi = CONNECTION_ID()")};
}
