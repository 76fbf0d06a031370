/*
 * Sets up and uses per-person server accounts for the college database. enable() creates three
 * roles, a locked account that owns the stored routines, and the routines that create, drop and
 * re-password accounts and mirror them in login. It also grants the roles their rights on every
 * table and builds a second database, named with the suffix _mhs, in which a Client sees only the
 * rows whose NIM is its login name. The other functions call those routines, report whether they
 * are installed, activate the session's role and turn the routines' SIGNAL codes into messages.
 */
#include "Accounts.h"
#include "DataError.h"
#include "SchemaUpgrade.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Accounts {

// This account is the definer of every routine that procedures() makes. Because the routines use
// SQL SECURITY DEFINER, they run with this account's rights, while the roles get only SELECT on
// login and akun_sekali here.
const char* const Keeper = "'akd_kelola'@'localhost'";

namespace {

using SchemaUpgrade::quoted;

// Tables whose rows no role writes: the log and its switch, the record of the
// schema, the accounts (written by the procedures only).
bool readOnlyForAll(const QString& t)
{
    // Names are compared in lower case, so a table stored as Login still matches.
    static const QSet<QString> s = {"log_perubahan", "log_nonaktif", "versi_skema", "login", "akun_sekali"};
    return s.contains(t.toLower());
}

// What a User never reads: the accounts, the log, the sync with the feeder.
bool hiddenFromUser(const QString& t)
{
    // The feeder_ prefix is also matched regardless of case, so every such table is withheld from
    // akd_user and from the Client's row views.
    static const QSet<QString> s = {"login", "akun_sekali", "log_perubahan", "log_nonaktif"};
    return s.contains(t.toLower()) || t.startsWith(QLatin1String("feeder_"), Qt::CaseInsensitive);
}

const QStringList& workTables()
{
    // These are scratch tables. akd_client may read the main copies, and its own database gets
    // empty copies of them made with CREATE TABLE LIKE.
    static const QStringList t = {"tempmahasiswa", "temp_hitung_siswa", "temp_nilai_dikti", "temp_lap_ta"};
    return t;
}

// The tables a Client reads whole (catalogues, lecturers, the schema's version).
const QStringList& sharedWithClient()
{
    // Each of these becomes a view over the whole main table in the Client's database, with no NIM
    // filter.
    static const QStringList t = {"mata_kuliah", "matakuliah_karyawan", "matakuliah_malam", "dosen", "versi_skema"};
    return t;
}

// The student's own rows, for the tables of a student's records.
bool clientSeesOwnRows(const QString& t) { return !hiddenFromUser(t) && !workTables().contains(t.toLower()); }

// Counts into v_akd how many of the three roles the account named by the routine variable `who`
// holds. A count of zero marks an account holding none of them, and the routines refuse to alter
// or drop such an account.
QString roleCheck(const char* who)
{
    return QStringLiteral("SELECT COUNT(*) INTO v_akd FROM mysql.roles_mapping WHERE User = %1 AND Host = '%' "
                          "AND Role IN ('akd_admin', 'akd_user', 'akd_client');")
        .arg(QLatin1String(who));
}

// Runs the text held in @akd_perintah (a statement built in a procedure) and
// forgets it, so that no password stays in the caller's session.
const char* const RunBuilt = "PREPARE akd_st FROM @akd_perintah; SET @akd_perintah = NULL; "
                             "EXECUTE akd_st; DEALLOCATE PREPARE akd_st;";

// Builds the five routines that enable() installs. With `requireTls`, the CREATE or ALTER USER
// statement that akd_akun_simpan builds ends in REQUIRE SSL, so every account saved afterwards
// demands an encrypted link; requiresTls() later finds that text in the routine body.
QStringList procedures(bool requireTls)
{
    const QString definer = QString::fromLatin1(Keeper);
    QString revokes;
    // Adds one IF per role, and these run before the GRANT. When a person is saved with a new
    // right, every other of the three roles they hold is revoked, so they are left with one of
    // them. For example, a User made Admin loses akd_user.
    for (const QString& r : roles())
        revokes +=
            QStringLiteral(
                "IF v_role <> '%1' AND EXISTS (SELECT 1 FROM mysql.roles_mapping WHERE User = v_nama AND Host = '%' "
                "AND Role = '%1') THEN SET @akd_perintah = CONCAT('REVOKE %1 FROM ', v_akun); %2 END IF; ")
                .arg(r, QLatin1String(RunBuilt));
    // akd_akun_simpan trims and lower-cases the name, which must have at most 15 characters and
    // must not start with akd_. Any right other than exactly Admin or User becomes Client; the
    // comparison is binary, so admin becomes Client. An existing server account holding none of
    // the roles is refused with AKD_AKUN_LAIN. Otherwise the account is created or given the new
    // password, its login row is written with an empty Password, and p_sekali adds the name to
    // akun_sekali or removes it.
    return {
        QStringLiteral(
            "CREATE OR REPLACE DEFINER = %1 PROCEDURE akd_akun_simpan(IN p_nama VARCHAR(80), IN p_password VARCHAR(200), "
            "IN p_hak VARCHAR(20), IN p_sekali BOOLEAN) MODIFIES SQL DATA SQL SECURITY DEFINER "
            "BEGIN "
            "DECLARE v_nama VARCHAR(80) DEFAULT LOWER(TRIM(p_nama)); "
            "DECLARE v_role VARCHAR(20) DEFAULT CASE BINARY p_hak WHEN 'Admin' THEN 'akd_admin' WHEN 'User' THEN 'akd_user' "
            "ELSE 'akd_client' END; "
            "DECLARE v_hak VARCHAR(20) DEFAULT CASE BINARY p_hak WHEN 'Admin' THEN 'Admin' WHEN 'User' THEN 'User' "
            "ELSE 'Client' END; "
            "DECLARE v_akun TEXT; DECLARE v_ada INT DEFAULT 0; DECLARE v_akd INT DEFAULT 0; "
            "IF v_nama IS NULL OR v_nama = '' OR CHAR_LENGTH(v_nama) > 15 OR v_nama LIKE 'akd\\_%' THEN "
            "  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_NAMA_TIDAK_SAH'; END IF; "
            "IF p_password IS NULL OR p_password = '' THEN "
            "  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_PASSWORD_KOSONG'; END IF; "
            "SET v_akun = CONCAT(QUOTE(v_nama), '@''%'''); "
            "SELECT COUNT(*) INTO v_ada FROM mysql.global_priv WHERE User = v_nama AND Host = '%'; "
            "%2 "
            "IF v_ada > 0 AND v_akd = 0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_AKUN_LAIN'; END IF; "
            "SET @akd_perintah = CONCAT(IF(v_ada > 0, 'ALTER USER ', 'CREATE USER '), v_akun, ' IDENTIFIED BY ', "
            "QUOTE(p_password)%5); %3 "
            "%4"
            "SET @akd_perintah = CONCAT('GRANT ', v_role, ' TO ', v_akun); %3 "
            "INSERT INTO login (`User`, `Password`, Hak_akses) VALUES (TRIM(p_nama), '', v_hak) "
            "  ON DUPLICATE KEY UPDATE `Password` = '', Hak_akses = v_hak; "
            "IF p_sekali THEN INSERT IGNORE INTO akun_sekali (Akun) VALUES (v_nama); "
            "ELSE DELETE FROM akun_sekali WHERE Akun = v_nama; END IF; "
            "END")
            .arg(definer, roleCheck("v_nama"), QLatin1String(RunBuilt), revokes,
                 requireTls ? QStringLiteral(", ' REQUIRE SSL'") : QString()),
        QStringLiteral("CREATE OR REPLACE DEFINER = %1 PROCEDURE akd_akun_hapus(IN p_nama VARCHAR(80)) "
                       "MODIFIES SQL DATA SQL SECURITY DEFINER "
                       "BEGIN "
                       "DECLARE v_nama VARCHAR(80) DEFAULT LOWER(TRIM(p_nama)); DECLARE v_akd INT DEFAULT 0; "
                       "IF v_nama = SUBSTRING_INDEX(USER(), '@', 1) THEN "
                       "  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_AKUN_SENDIRI'; END IF; "
                       "%2 "
                       "IF v_akd > 0 THEN "
                       "  SET @akd_perintah = CONCAT('DROP USER ', QUOTE(v_nama), '@''%'''); %3 "
                       "ELSEIF EXISTS (SELECT 1 FROM mysql.global_priv WHERE User = v_nama AND Host = '%') THEN "
                       "  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_AKUN_LAIN'; END IF; "
                       "DELETE FROM login WHERE `User` = TRIM(p_nama); "
                       "DELETE FROM akun_sekali WHERE Akun = v_nama; "
                       "END")
            .arg(definer, roleCheck("v_nama"), QLatin1String(RunBuilt)),
        QStringLiteral(
            "CREATE OR REPLACE DEFINER = %1 PROCEDURE akd_ganti_password(IN p_lama VARCHAR(200), IN p_baru VARCHAR(200)) "
            "MODIFIES SQL DATA SQL SECURITY DEFINER "
            "BEGIN "
            "DECLARE v_nama VARCHAR(80) DEFAULT SUBSTRING_INDEX(USER(), '@', 1); DECLARE v_akd INT DEFAULT 0; "
            "IF p_baru IS NULL OR p_baru = '' THEN "
            "  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_PASSWORD_BARU_KOSONG'; END IF; "
            "%2 "
            "IF v_akd = 0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_AKUN_LAIN'; END IF; "
            "IF p_lama IS NULL OR NOT EXISTS (SELECT 1 FROM mysql.global_priv WHERE User = v_nama AND Host = '%' "
            "    AND JSON_VALUE(Priv, '$.authentication_string') = PASSWORD(p_lama)) THEN "
            "  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'AKD_PASSWORD_LAMA_SALAH'; END IF; "
            "SET @akd_perintah = CONCAT('ALTER USER ', QUOTE(v_nama), '@''%'' IDENTIFIED BY ', QUOTE(p_baru)); %3 "
            "DELETE FROM akun_sekali WHERE Akun = v_nama; "
            "END")
            .arg(definer, roleCheck("v_nama"), QLatin1String(RunBuilt)),
        // A student's plan makes the student active (the study plan window's
        // save): its own row, to "Aktif" only.
        QStringLiteral(
            "CREATE OR REPLACE DEFINER = %1 PROCEDURE akd_mahasiswa_aktif() MODIFIES SQL DATA SQL SECURITY DEFINER "
            "UPDATE mahasiswa SET Status = 'Aktif' WHERE NIM = SUBSTRING_INDEX(USER(), '@', 1)")
            .arg(definer),
        QStringLiteral(
            "CREATE OR REPLACE DEFINER = %1 FUNCTION akd_wajib_ganti() RETURNS INT READS SQL DATA SQL SECURITY DEFINER "
            "RETURN EXISTS (SELECT 1 FROM akun_sekali WHERE Akun = SUBSTRING_INDEX(USER(), '@', 1))")
            .arg(definer),
    };
}

// Returns every base table of the current database, views excluded, in name order. enable() uses
// this one list both for the grants and for the Client database.
QStringList baseTables(QSqlDatabase db)
{
    QSqlQuery q = SchemaUpgrade::query(db,
                                       QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                                      "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE' "
                                                      "ORDER BY TABLE_NAME"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Returns the lower-cased names of the tables that have a NIM column; only these can be filtered
// down to a student's own rows.
QSet<QString> tablesWithNim(QSqlDatabase db)
{
    QSqlQuery q = SchemaUpgrade::query(db,
                                       QStringLiteral("SELECT TABLE_NAME FROM information_schema.COLUMNS "
                                                      "WHERE TABLE_SCHEMA = DATABASE() AND COLUMN_NAME = 'NIM'"));
    QSet<QString> out;
    while (q.next())
        out.insert(q.value(0).toString().toLower());
    return out;
}

// Returns empty when the connection has no default database, and enable() refuses that case.
QString currentDatabase(QSqlDatabase db)
{
    QSqlQuery q = SchemaUpgrade::query(db, QStringLiteral("SELECT DATABASE()"));
    return q.next() ? q.value(0).toString() : QString();
}

}   // namespace

// For example, akademik gives akademik_mhs.
QString clientDatabase(const QString& database) { return database + QStringLiteral("_mhs"); }

// The order, highest first, matches the priority that takeRole() uses.
QStringList roles() { return {QStringLiteral("akd_admin"), QStringLiteral("akd_user"), QStringLiteral("akd_client")}; }

bool enabled(QSqlDatabase db)
{
    QSqlQuery q = SchemaUpgrade::query(db,
                                       QStringLiteral("SELECT COUNT(*) FROM information_schema.ROUTINES "
                                                      "WHERE ROUTINE_SCHEMA = DATABASE() AND ROUTINE_NAME IN "
                                                      "('akd_akun_simpan', 'akd_akun_hapus', 'akd_ganti_password')"));
    // True only when all three account procedures exist in the current database.
    // akd_mahasiswa_aktif and akd_wajib_ganti are not counted.
    return q.next() && q.value(0).toInt() == 3;
}

bool requiresTls(QSqlDatabase db)
{
    QSqlQuery q =
        SchemaUpgrade::query(db,
                             QStringLiteral("SELECT ROUTINE_DEFINITION FROM information_schema.ROUTINES "
                                            "WHERE ROUTINE_SCHEMA = DATABASE() AND ROUTINE_NAME = 'akd_akun_simpan'"));
    // Reports whether the installed akd_akun_simpan demands REQUIRE SSL. It is false when the
    // routine is absent.
    return q.next() && q.value(0).toString().contains(QLatin1String("REQUIRE SSL"));
}

namespace {

using Run = std::function<void(const QString&)>;

// The roles, the procedures' own account and its rights, the procedures;
// with `requireTls`, every person's account asks for an encrypted link.
void makeRolesAndProcedures(QSqlDatabase db, const Run& run, const QString& main, const QString& keeper,
                            bool requireTls)
{
    // IF NOT EXISTS lets a repeated enable() pass over roles that already exist.
    for (const QString& r : roles())
        run(QStringLiteral("CREATE ROLE IF NOT EXISTS %1").arg(r));
    // The procedures' own account: no one logs in with it.
    run(QStringLiteral("CREATE USER IF NOT EXISTS %1 ACCOUNT LOCK").arg(keeper));
    // CREATE USER IF NOT EXISTS leaves an existing account as it is, so this ALTER locks it in
    // that case too.
    run(QStringLiteral("ALTER USER %1 ACCOUNT LOCK").arg(keeper));
    run(QStringLiteral("GRANT CREATE USER ON *.* TO %1").arg(keeper));
    run(QStringLiteral("GRANT SELECT ON mysql.global_priv TO %1").arg(keeper));
    run(QStringLiteral("GRANT SELECT ON mysql.roles_mapping TO %1").arg(keeper));
    // ADMIN OPTION lets the routines grant and revoke the roles.
    for (const QString& r : roles())
        run(QStringLiteral("GRANT %1 TO %2 WITH ADMIN OPTION").arg(r, keeper));
    run(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1.`login` TO %2").arg(main, keeper));
    run(QStringLiteral("GRANT SELECT, INSERT, DELETE ON %1.`akun_sekali` TO %2").arg(main, keeper));
    // These column rights are just what akd_mahasiswa_aktif needs to find a row by NIM and set its
    // Status.
    run(QStringLiteral("GRANT SELECT (NIM), UPDATE (Status) ON %1.`mahasiswa` TO %2").arg(main, keeper));
    run(QStringLiteral("GRANT EXECUTE ON %1.* TO %2").arg(main, keeper));
    for (const QString& p : procedures(requireTls))
        run(p);
    // Accounts that already hold a role are switched to REQUIRE SSL here, while accounts saved
    // later get it from akd_akun_simpan.
    if (requireTls) {
        QSqlQuery q =
            SchemaUpgrade::query(db,
                                 QStringLiteral("SELECT DISTINCT User FROM mysql.roles_mapping WHERE Host = '%' "
                                                "AND Role IN ('akd_admin', 'akd_user', 'akd_client')"));
        QStringList people;
        while (q.next())
            people << q.value(0).toString();
        for (const QString& u : people) {
            // The server quotes each user name, so a name containing a quote still forms a valid
            // statement.
            QSqlQuery quote = SchemaUpgrade::query(db, QStringLiteral("SELECT QUOTE(?)"), {u});
            quote.next();
            run(QStringLiteral("ALTER USER %1@'%' REQUIRE SSL").arg(quote.value(0).toString()));
        }
    }
}

// The rights of the roles on the college's tables, made anew from the
// tables the database has now.
void grantTables(QSqlDatabase db, const Run& run, const QString& database, const QString& main,
                 const QStringList& tables)
{
    {
        // First revokes every table right the three roles hold on the main and Client databases,
        // so that the grants below are the only ones left. GRANTEE arrives wrapped in single
        // quotes, which the IN list matches and remove() strips.
        QSqlQuery q =
            SchemaUpgrade::query(db,
                                 QStringLiteral("SELECT DISTINCT TABLE_SCHEMA, TABLE_NAME, GRANTEE FROM "
                                                "information_schema.TABLE_PRIVILEGES WHERE TABLE_SCHEMA IN (?, ?) "
                                                "AND GRANTEE IN ('''akd_admin''', '''akd_user''', '''akd_client''')"),
                                 {database, clientDatabase(database)});
        QStringList revokes;
        while (q.next())
            revokes << QStringLiteral("REVOKE ALL PRIVILEGES ON %1.%2 FROM %3")
                           .arg(quoted(q.value(0).toString()), quoted(q.value(1).toString()),
                                q.value(2).toString().remove(QLatin1Char('\'')));
        for (const QString& r : revokes)
            run(r);
    }
    for (const QString& t : tables) {
        const QString on = main + QLatin1Char('.') + quoted(t);
        // log_nonaktif is granted to no role at all. The other read-only tables get SELECT only.
        if (t.compare(QLatin1String("log_nonaktif"), Qt::CaseInsensitive) != 0)
            run(QStringLiteral("GRANT %1 ON %2 TO akd_admin")
                    .arg(readOnlyForAll(t) ? QStringLiteral("SELECT")
                                           : QStringLiteral("SELECT, INSERT, UPDATE, DELETE"),
                         on));
        // akd_user receives the same rights as akd_admin on every table not hidden from it.
        if (!hiddenFromUser(t))
            run(QStringLiteral("GRANT %1 ON %2 TO akd_user")
                    .arg(readOnlyForAll(t) ? QStringLiteral("SELECT")
                                           : QStringLiteral("SELECT, INSERT, UPDATE, DELETE"),
                         on));
        // In the main database, akd_client can read only the working tables and versi_skema. All
        // its other reading goes through the views in its own database.
        if (workTables().contains(t.toLower()) || t.compare(QLatin1String("versi_skema"), Qt::CaseInsensitive) == 0)
            run(QStringLiteral("GRANT SELECT ON %1 TO akd_client").arg(on));
    }
    // Every role may create temporary tables, change its own password and ask whether it must
    // change it. Saving and dropping accounts stay with akd_admin.
    for (const QString& r : roles()) {
        run(QStringLiteral("GRANT CREATE TEMPORARY TABLES ON %1.* TO %2").arg(main, r));
        run(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.akd_ganti_password TO %2").arg(main, r));
        run(QStringLiteral("GRANT EXECUTE ON FUNCTION %1.akd_wajib_ganti TO %2").arg(main, r));
    }
    run(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.akd_mahasiswa_aktif TO akd_client").arg(main));
    run(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.akd_akun_simpan TO akd_admin").arg(main));
    run(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.akd_akun_hapus TO akd_admin").arg(main));
}

// The Client's database: the student's own rows, the catalogues, and
// empty copies of the working tables (its own temporary tables are made
// like them).
void makeClientDatabase(QSqlDatabase db, const Run& run, const QString& main, const QString& client,
                        const QStringList& tables)
{
    // IF NOT EXISTS and CREATE OR REPLACE let this step run again on each enable().
    run(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
            .arg(client));
    const QSet<QString> withNim = tablesWithNim(db);
    for (const QString& t : tables) {
        const QString lower = t.toLower();
        // The order of the tests matters. A working table is copied and a shared catalogue is
        // shown whole, even if it has NIM, before the NIM filter is tried. A table matching none
        // of the three tests gets nothing in the Client database.
        if (workTables().contains(lower)) {
            run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 LIKE %3.%2").arg(client, quoted(t), main));
        } else if (sharedWithClient().contains(lower)) {
            run(QStringLiteral("CREATE OR REPLACE SQL SECURITY DEFINER VIEW %1.%2 AS SELECT * FROM %3.%2")
                    .arg(client, quoted(t), main));
        } else if (withNim.contains(lower) && clientSeesOwnRows(t)) {
            // The view runs with its definer's rights and shows only the rows whose NIM equals the
            // login name. CASCADED CHECK OPTION rejects any write that would leave a row outside
            // that filter; for example, user 123 reads and writes only rows with NIM 123.
            run(QStringLiteral("CREATE OR REPLACE SQL SECURITY DEFINER VIEW %1.%2 AS SELECT * FROM %3.%2 "
                               "WHERE `NIM` = SUBSTRING_INDEX(USER(), '@', 1) WITH CASCADED CHECK OPTION")
                    .arg(client, quoted(t), main));
        }
    }
    run(QStringLiteral("GRANT SELECT, CREATE TEMPORARY TABLES ON %1.* TO akd_client").arg(client));
    // In the Client database, frs is the only table given write rights here.
    run(QStringLiteral("GRANT INSERT, UPDATE, DELETE ON %1.`frs` TO akd_client").arg(client));
}

}   // namespace

// Every step goes through `run`, which passes each statement to `trace`, when one is set, before
// executing it.
void enable(QSqlDatabase db, bool requireTls, const std::function<void(const QString&)>& trace)
{
    const auto run = [&](const QString& sql) {
        if (trace)
            trace(sql);
        SchemaUpgrade::query(db, sql);
    };
    const QString database = currentDatabase(db);
    if (database.isEmpty())
        throw DataError(QStringLiteral("No database is selected."));
    const QString main = quoted(database);
    const QString client = quoted(clientDatabase(database));
    const QString keeper = QString::fromLatin1(Keeper);

    // The procedures are made as the server would read them by default, whatever this session's mode.
    QSqlQuery mode = SchemaUpgrade::query(db, QStringLiteral("SELECT @@SESSION.sql_mode"));
    // Saves the session's sql_mode before a fixed mode is set. RestoreMode's destructor puts the
    // saved mode back when enable() leaves, including by an exception.
    const QString savedMode = mode.next() ? mode.value(0).toString() : QString();
    struct RestoreMode {
        QSqlDatabase db;
        QString mode;
        ~RestoreMode()
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SET SESSION sql_mode = ?"));
            q.addBindValue(mode);
            q.exec();
        }
    } restore{db, savedMode};
    run(QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,"
                       "NO_ENGINE_SUBSTITUTION'"));

    // The routines must exist before grantTables grants EXECUTE on them, and the table list is
    // read only once for both later steps.
    makeRolesAndProcedures(db, run, main, keeper, requireTls);
    const QStringList tables = baseTables(db);
    grantTables(db, run, database, main, tables);
    makeClientDatabase(db, run, main, client, tables);
}

// `right` is passed unchanged, and the routine turns anything other than Admin or User into
// Client. On refusal the routine SIGNALs an AKD_ code, which refusalText() maps to a message.
void saveAccount(QSqlDatabase db, const QString& name, const QString& password, const QString& right, bool oneTime)
{
    SchemaUpgrade::query(db, QStringLiteral("CALL akd_akun_simpan(?, ?, ?, ?)"),
                         {name, password, right, oneTime ? 1 : 0});
}

// akd_akun_hapus refuses the caller's own account and any server account holding none of the
// roles. It drops an account that holds a role, then deletes the login and akun_sekali rows; it
// also deletes them when no server account exists.
void dropAccount(QSqlDatabase db, const QString& name)
{
    SchemaUpgrade::query(db, QStringLiteral("CALL akd_akun_hapus(?)"), {name});
}

void changeOwnPassword(QSqlDatabase db, const QString& database, const QString& oldPassword, const QString& newPassword)
{
    // The routine is qualified with `database`, so the call works whichever database the session
    // has selected. akd_ganti_password requires a new password, checks the old one with PASSWORD()
    // against the stored hash, and clears the name from akun_sekali.
    SchemaUpgrade::query(db, QStringLiteral("CALL %1.akd_ganti_password(?, ?)").arg(quoted(database)),
                         {oldPassword, newPassword});
}

bool mustChangePassword(QSqlDatabase db, const QString& database)
{
    QSqlQuery q = SchemaUpgrade::query(db, QStringLiteral("SELECT %1.akd_wajib_ganti()").arg(quoted(database)));
    // False also when no row comes back.
    return q.next() && q.value(0).toInt() != 0;
}

// Picks the highest of the three roles the session can use (akd_admin, then akd_user, then
// akd_client) and activates it with SET ROLE. It returns empty, setting no role, when none
// applies.
QString takeRole(QSqlDatabase db)
{
    QSqlQuery q = SchemaUpgrade::query(
        db,
        QStringLiteral("SELECT ROLE_NAME FROM information_schema.APPLICABLE_ROLES "
                       "WHERE ROLE_NAME IN ('akd_admin', 'akd_user', 'akd_client') "
                       "ORDER BY FIELD(ROLE_NAME, 'akd_admin', 'akd_user', 'akd_client') LIMIT 1"));
    if (!q.next())
        return QString();
    QString role = q.value(0).toString();
    SchemaUpgrade::query(db, QStringLiteral("SET ROLE %1").arg(role));
    return role;
}

QString refusalText(const QString& serverText)
{
    static const QVector<QPair<const char*, const char*>> texts = {
        {"AKD_PASSWORD_LAMA_SALAH", "Password Lama Salah"},
        {"AKD_PASSWORD_BARU_KOSONG", "Password Baru Harus Diisi"},
        {"AKD_PASSWORD_KOSONG", "Password Harus Diisi"},
        {"AKD_NAMA_TIDAK_SAH", "User Name Harus Diisi (paling banyak 15 huruf, tidak diawali akd_)"},
        {"AKD_AKUN_LAIN", "User Name Tersebut Dipakai Akun Lain di Server"},
        {"AKD_AKUN_SENDIRI", "Akun Sendiri Tidak Dapat Dihapus"},
    };
    // An entry matches when its code appears anywhere in the server's error text, and the first
    // matching entry wins. Text containing none of the codes gives an empty string.
    for (const auto& t : texts)
        if (serverText.contains(QLatin1String(t.first)))
            return QString::fromLatin1(t.second);
    return QString();
}

QString oneTimePassword()
{
    // No letters that look alike (0/O, 1/l/I).
    static const char alphabet[] = "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    // Subtracting one from sizeof leaves out the terminating zero, so bounded() picks among all 55
    // characters. Ten picks make up the password.
    for (int i = 0; i < 10; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

}   // namespace Accounts
