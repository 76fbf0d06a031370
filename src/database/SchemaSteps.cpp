/*
 * Lists the numbered schema steps, each a version, a description and an ordered sequence of
 * SchemaChange records. Small constructors fill a record's kind, table, name, columns and text,
 * and leave empty the fields that kind does not use. SchemaSteps builds the list once and keeps
 * it. SchemaVersion is the version of its last step, describe turns one change into a line of
 * text, and ProgramVersion reports the build's version string.
 */
#include "SchemaSteps.h"

#ifndef AKADEMIK_VERSION
// Used when the build passes no AKADEMIK_VERSION, so ProgramVersion always has a value.
#define AKADEMIK_VERSION "development"
#endif

// The name of the hidden column that RowId changes add. It is kept in the change's name field, so
// describe can print it.
const char* const HiddenRowIdColumn = "Id_baris";
const char* const VersionTable = "versi_skema";

QString ProgramVersion() { return QStringLiteral(AKADEMIK_VERSION); }

namespace {

// Only the text is set. The steps pass either a resource path such as ":/database/tables.sql" or
// the SQL itself, and step 10 gives two statements separated by semicolons.
SchemaChange Sql(const QString& text) { return {SchemaChange::Sql, {}, {}, {}, text}; }
SchemaChange Primary(const QString& table, const QStringList& columns)
{
    // The name is always "PRIMARY", the name MySQL gives every primary key; describe leaves it out
    // for this kind.
    return {SchemaChange::PrimaryKey, table, QStringLiteral("PRIMARY"), columns, {}};
}
SchemaChange Unique(const QString& table, const QString& name, const QStringList& columns)
{
    // Unlike Primary, a unique key or index carries its own name, and DropIndex later refers to it
    // by that name.
    return {SchemaChange::UniqueKey, table, name, columns, {}};
}
SchemaChange Index(const QString& table, const QString& name, const QStringList& columns)
{
    return {SchemaChange::Index, table, name, columns, {}};
}
SchemaChange DropIndex(const QString& table, const QString& name)
{
    // No columns are needed: the index is named by table and name alone, as step 4 does with
    // ix_jmlcetak_nim.
    return {SchemaChange::DropIndex, table, name, {}, {}};
}
SchemaChange RowId(const QString& table)
{
    return {SchemaChange::HiddenRowId, table, QString::fromLatin1(HiddenRowIdColumn), {}, {}};
}
// The column goes in the name field and the new type in the text field, which is why describe
// prints name and text for this kind.
SchemaChange Type(const QString& table, const QString& column, const QString& type)
{
    return {SchemaChange::ColumnType, table, column, {}, type};
}
// Only the table and columns are set. describe prints the columns joined, e.g. "frs: NIM,
// Thn_akademik, … never NULL".
SchemaChange NoNull(const QString& table, const QStringList& columns)
{
    return {SchemaChange::EmptyNotNull, table, {}, columns, {}};
}
// Both trigger changes carry only their kind, and describe gives them the same text. The trigger
// statements themselves are built from the tables' current columns by ChangeLogTriggers.
SchemaChange Triggers() { return {SchemaChange::Triggers, {}, {}, {}, {}}; }
SchemaChange ReplaceTriggers() { return {SchemaChange::ReplaceTriggers, {}, {}, {}, {}}; }

// Step 2: the keys and indexes of the first release.
QVector<SchemaChange> FirstReleaseKeys()
{
    // Several of these are replaced in later steps. Step 6 drops ix_frs_nim (NIM, Thn_akademik),
    // because the new primary key of frs begins with the same two columns. ix_jmlcetak_nim is
    // dropped in step 4 for a unique key on (NIM, Semester).
    return {Primary("mahasiswa", {"NIM"}),
            Index("mahasiswa", "ix_mahasiswa_nama", {"Nm_mhs"}),
            Primary("mata_kuliah", {"Kd_matakuliah"}),
            Index("mata_kuliah", "ix_mata_kuliah_nama", {"Nm_matakuliah"}),
            Primary("matakuliah_karyawan", {"Kd_matakuliah"}),
            Index("matakuliah_karyawan", "ix_matakuliah_karyawan_nama", {"Nm_matakuliah"}),
            Primary("matakuliah_malam", {"Kd_matakuliah"}),
            Index("matakuliah_malam", "ix_matakuliah_malam_nama", {"Nm_matakuliah"}),
            Primary("dosen", {"No_induk"}),
            Index("dosen", "ix_dosen_nama", {"Nm_dosen"}),
            Index("frs", "ix_frs_nim", {"NIM", "Thn_akademik"}),
            Index("frs", "ix_frs_kode", {"Kd_matakuliah", "Thn_akademik"}),
            Index("frs", "ix_frs_tahun", {"Thn_akademik"}),
            Index("sp", "ix_sp_nim", {"NIM", "Thn_akademik"}),
            Index("sp", "ix_sp_kode", {"Kd_matakuliah", "Thn_akademik"}),
            Index("sp", "ix_sp_tahun", {"Thn_akademik"}),
            Index("penilaian", "ix_penilaian_nim", {"NIM", "Thn_akademik"}),
            Index("penilaian", "ix_penilaian_kode", {"Kd_matakuliah", "Thn_akademik"}),
            Index("penilaian", "ix_penilaian_tahun", {"Thn_akademik"}),
            Index("tb_nilai_uts", "ix_nilai_uts_nim", {"NIM", "Thn_akademik"}),
            Index("tb_nilai_uts", "ix_nilai_uts_kode", {"Kd_matakuliah", "Thn_akademik"}),
            Index("tb_nilai_uts", "ix_nilai_uts_tahun", {"Thn_akademik"}),
            Index("cuti", "ix_cuti_nim", {"NIM"}),
            Index("cuti", "ix_cuti_tahun", {"Thn_akademik"}),
            Primary("tugas_akhir", {"NIM"}),
            Index("tugas_akhir", "ix_tugas_akhir_tahun", {"Thn_akademik"}),
            Index("login", "ix_login_user", {"User"}),
            Primary("pegawai", {"NIK"}),
            Index("pegawai", "ix_pegawai_nama", {"Nama"}),
            Primary("alumni", {"NIM"}),
            Primary("sarana", {"Kode_sarana"}),
            Index("sarana", "ix_sarana_nama", {"Nama_sarana"}),
            Index("tb_rekap_mhs", "ix_rekap_tahun", {"Thn_akademik"}),
            Primary("tb_kerjasama", {"No_MOU"}),
            Primary("tb_SK", {"No_SK"}),
            Index("tb_tamu", "ix_tamu_tahun", {"Thn_akademik"}),
            Primary("tb_pendaftaran", {"No_daftar"}),
            Unique("surat_ijin", "ux_surat_ijin", {"NIM", "Ujian", "Thn_akademik"}),
            Unique("tb_list_susulan", "ux_list_susulan", {"NIM", "Thn_akademik", "Jenis_ujian", "Kd_matakuliah"}),
            Index("tbl_jmlcetakkhs", "ix_jmlcetak_nim", {"NIM", "Semester"}),
            Index("tempmahasiswa", "ix_tempmahasiswa_nim", {"NIM"}),
            Index("temp_nilai_dikti", "ix_temp_nilai_dikti_nim", {"NIM"})};
}

// The natural key where the records have one: the rows of a study plan
// (student, year, parity, semester, course), of a short-semester
// registration and of the final and midterm grades (student, year,
// course), the letters and make-up list (their former unique keys) and
// the print counter. The key's columns take no NULL; an insert that
// leaves one out stores an empty text, as before it stored NULL. The
// index that the new primary key begins with goes. Tables whose rows may repeat (leave, accounts of the same name,
// head counts, guests, the working tables) get a hidden row number.
QVector<SchemaChange> KeyOnEveryTable()
{
    // For each table the order is: drop the index the key makes redundant, make the key columns
    // non-null, then add the primary key. A primary key cannot hold NULL, so NoNull must come
    // before Primary. For tbl_jmlcetakkhs the index dropped is ux_jmlcetak_nim from step 4, not
    // ix_jmlcetak_nim, which step 4 already dropped. surat_ijin and tb_list_susulan swap their
    // unique keys for primary keys on the same columns.
    return {DropIndex("frs", "ix_frs_nim"),
            NoNull("frs", {"NIM", "Thn_akademik", "Keterangan", "Semester", "Kd_matakuliah"}),
            Primary("frs", {"NIM", "Thn_akademik", "Keterangan", "Semester", "Kd_matakuliah"}),
            DropIndex("sp", "ix_sp_nim"),
            NoNull("sp", {"NIM", "Thn_akademik", "Kd_matakuliah"}),
            Primary("sp", {"NIM", "Thn_akademik", "Kd_matakuliah"}),
            DropIndex("penilaian", "ix_penilaian_nim"),
            NoNull("penilaian", {"NIM", "Thn_akademik", "Kd_matakuliah"}),
            Primary("penilaian", {"NIM", "Thn_akademik", "Kd_matakuliah"}),
            DropIndex("tb_nilai_uts", "ix_nilai_uts_nim"),
            NoNull("tb_nilai_uts", {"NIM", "Thn_akademik", "Kd_matakuliah"}),
            Primary("tb_nilai_uts", {"NIM", "Thn_akademik", "Kd_matakuliah"}),
            DropIndex("surat_ijin", "ux_surat_ijin"),
            NoNull("surat_ijin", {"NIM", "Ujian", "Thn_akademik"}),
            Primary("surat_ijin", {"NIM", "Ujian", "Thn_akademik"}),
            DropIndex("tb_list_susulan", "ux_list_susulan"),
            NoNull("tb_list_susulan", {"NIM", "Thn_akademik", "Jenis_ujian", "Kd_matakuliah"}),
            Primary("tb_list_susulan", {"NIM", "Thn_akademik", "Jenis_ujian", "Kd_matakuliah"}),
            DropIndex("tbl_jmlcetakkhs", "ux_jmlcetak_nim"),
            NoNull("tbl_jmlcetakkhs", {"NIM", "Semester"}),
            Primary("tbl_jmlcetakkhs", {"NIM", "Semester"}),
            RowId("cuti"),
            RowId("login"),
            RowId("tb_rekap_mhs"),
            RowId("tb_tamu"),
            RowId("tempmahasiswa"),
            RowId("temp_hitung_siswa"),
            RowId("temp_nilai_dikti"),
            RowId("temp_lap_ta"),
            RowId("tb_keterangan_lulus"),
            RowId("tb_transisi")};
}

}   // namespace

QString SchemaChange::describe() const
{
    // Computed once for the kinds that print columns; it is an empty string when the change has
    // none.
    const QString cols = columns.join(QStringLiteral(", "));
    switch (kind) {
    case Sql:
        // An Sql change is described only as "tables", whatever its text holds.
        return QStringLiteral("tables");
    case PrimaryKey:
        return QStringLiteral("%1: primary key (%2)").arg(table, cols);
    case UniqueKey:
        return QStringLiteral("%1: unique key %2 (%3)").arg(table, name, cols);
    case Index:
        return QStringLiteral("%1: index %2 (%3)").arg(table, name, cols);
    case DropIndex:
        return QStringLiteral("%1: index %2 dropped").arg(table, name);
    case HiddenRowId:
        return QStringLiteral("%1: primary key on the hidden column %2").arg(table, name);
    case ColumnType:
        return QStringLiteral("%1: column %2 of type %3").arg(table, name, text);
    case EmptyNotNull:
        return QStringLiteral("%1: %2 never NULL").arg(table, cols);
    case Triggers:
    case ReplaceTriggers:
        return QStringLiteral("change-log triggers");
    }
    // Reached only when kind matches none of the cases above.
    return QString();
}

// The steps. A step, once released, never changes: what a later program
// needs is a new step at the end (docs/database.md).
const QVector<SchemaStep>& SchemaSteps()
{
    // Built on the first call and shared after that. Versions run 1 to 10, one per entry, in list
    // order. Within a step, order matters: step 10 creates log_nonaktif before ReplaceTriggers,
    // because the triggers from ChangeLogTriggers query that table. It also drops ix_login_user
    // before adding ux_login_user on the same User column. It widens Pengguna to varchar(200)
    // because the triggers now store USER() with the claimed log-in name after " / ".
    static const QVector<SchemaStep> steps = {
        {1,
         QStringLiteral("The tables of the academic office, without keys"),
         {Sql(QStringLiteral(":/database/tables.sql"))}},

        {2, QStringLiteral("Keys and indexes of the first release"), FirstReleaseKeys()},

        {3,
         QStringLiteral("Course credits keep their fraction"),
         {Type("mata_kuliah", "SKS", "double"), Type("matakuliah_karyawan", "SKS", "double"),
          Type("matakuliah_malam", "SKS", "double")}},

        {4,
         QStringLiteral("One print counter per student and semester"),
         {DropIndex("tbl_jmlcetakkhs", "ix_jmlcetak_nim"),
          Unique("tbl_jmlcetakkhs", "ux_jmlcetak_nim", {"NIM", "Semester"})}},

        {5,
         QStringLiteral("Change log of grades, midterm grades, students, plans and short-semester registrations"),
         {Sql(QStringLiteral(
              // Pengguna and Workstation are the log-in and the machine that the
              // program's connection names; changes made outside the program leave
              // them empty.
              "CREATE TABLE IF NOT EXISTS log_perubahan (\n"
              "  Id           BIGINT NOT NULL AUTO_INCREMENT,\n"
              "  Waktu        DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),\n"
              "  Pengguna     VARCHAR(50),\n"
              "  Workstation  VARCHAR(100),\n"
              "  Tabel        VARCHAR(30) NOT NULL,\n"
              "  Aksi         VARCHAR(6) NOT NULL,\n"
              "  Kunci        VARCHAR(255),\n"
              "  Data_lama    LONGTEXT,\n"
              "  Data_baru    LONGTEXT,\n"
              "  PRIMARY KEY (Id),\n"
              "  KEY ix_log_waktu (Waktu),\n"
              "  KEY ix_log_kunci (Tabel, Kunci)\n"
              ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci")),
          Triggers()}},

        {6, QStringLiteral("A key on every table"), KeyOnEveryTable()},

        // The scans the benchmarks found (bench/README.md).
        {7,
         QStringLiteral("Indexes for the lists that read a whole table"),
         {Index("frs", "ix_frs_kelas", {"Status_kelas", "NIM"})}},

        {8,
         QStringLiteral("Change log: the triggers made again; an update that changes nothing is not logged"),
         {ReplaceTriggers()}},

        {9,
         QStringLiteral("Tables of the sync with the college's Neo Feeder"),
         {Sql(QStringLiteral(":/database/feeder.sql"))}},

        // The server, not the workstation, tells who changed what: the log
        // names the account the server authenticated (docs/accounts.md), and
        // a session writes no log only when the server's administrator has
        // entered it in log_nonaktif. One row of `login` per account name.
        {10,
         QStringLiteral("Accounts of the server: one login row per name, the change log names the server's account"),
         {Sql(QStringLiteral("CREATE TABLE IF NOT EXISTS log_nonaktif (\n"
                             "  Koneksi  BIGINT UNSIGNED NOT NULL,\n"
                             "  Akun     VARCHAR(200) NOT NULL,\n"
                             "  PRIMARY KEY (Koneksi)\n"
                             ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;\n"
                             "CREATE TABLE IF NOT EXISTS akun_sekali (\n"
                             "  Akun     VARCHAR(80) NOT NULL,\n"
                             "  Dibuat   DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,\n"
                             "  PRIMARY KEY (Akun)\n"
                             ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;\n")),
          DropIndex("login", "ix_login_user"), Unique("login", "ux_login_user", {"User"}),
          Type("log_perubahan", "Pengguna", "varchar(200)"), ReplaceTriggers()}},
    };
    return steps;
}

// Reads the last entry, so appending step 11 raises the result from 10 to 11. It relies on the
// list never being empty and on the last entry holding the highest version.
int SchemaVersion() { return SchemaSteps().last().version; }
