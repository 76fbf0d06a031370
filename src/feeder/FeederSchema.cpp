#include "FeederSchema.h"

#include "DataError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Feeder {

QStringList FeederTableStatements()
{
    return {
        // Supplementary data of a student. Empty columns are data the feeder
        // lacks; "Periksa" names them. Agama, Jenis_daftar, Jalur_masuk,
        // Pembiayaan and Jenis_keluar hold the college's own words, which
        // feeder_kode maps to the feeder's codes.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS feeder_mahasiswa (\n"
            "  NIM               VARCHAR(8) NOT NULL,\n"
            "  NIK               VARCHAR(16),\n"
            "  NISN              VARCHAR(10),\n"
            "  Agama             VARCHAR(30),\n"
            "  Kewarganegaraan   VARCHAR(2),\n"
            "  Kelurahan         VARCHAR(60),\n"
            "  Id_wilayah        VARCHAR(8),\n"
            "  Kode_pos          VARCHAR(5),\n"
            "  Nama_ibu          VARCHAR(100),\n"
            "  Nama_ayah         VARCHAR(100),\n"
            "  Handphone         VARCHAR(20),\n"
            "  Email             VARCHAR(60),\n"
            "  Penerima_kps      VARCHAR(1),\n"
            "  Jenis_daftar      VARCHAR(40),\n"
            "  Jalur_masuk       VARCHAR(40),\n"
            "  Tgl_daftar        DATE,\n"
            "  Pembiayaan        VARCHAR(40),\n"
            "  Biaya_masuk       DECIMAL(16,2),\n"
            "  Biaya_kuliah      DECIMAL(16,2),\n"
            "  Tgl_keluar        DATE,\n"
            "  Jenis_keluar      VARCHAR(40),\n"
            "  Keterangan_keluar VARCHAR(200),\n"
            "  No_sk_yudisium    VARCHAR(80),\n"
            "  Tgl_sk_yudisium   DATE,\n"
            "  No_ijazah         VARCHAR(80),\n"
            "  PRIMARY KEY (NIM)\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
        // Jenis: prodi, periode, agama, jenis_daftar, jalur_masuk, pembiayaan,
        // status, jenis_keluar (codes of the feeder), nama_kelas and
        // nilai_angka (what the college sends for a class type and a letter).
        // Nilai_lokal '' stands for "not filled in".
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS feeder_kode (\n"
            "  Jenis       VARCHAR(20) NOT NULL,\n"
            "  Nilai_lokal VARCHAR(60) NOT NULL,\n"
            "  Kode_feeder VARCHAR(80),\n"
            "  PRIMARY KEY (Jenis, Nilai_lokal)\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
        // Induk: the programme (id_prodi) of a course; empty for the code lists.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS feeder_referensi (\n"
            "  Jenis VARCHAR(20) NOT NULL,\n"
            "  Kode  VARCHAR(80) NOT NULL,\n"
            "  Induk VARCHAR(80) NOT NULL DEFAULT '',\n"
            "  Nama  VARCHAR(200),\n"
            "  PRIMARY KEY (Jenis, Kode, Induk),\n"
            "  KEY ix_feeder_referensi_nama (Jenis, Nama(40))\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
        // Status 'ok': Id_feeder is in the feeder and Data_kirim is what it
        // accepted (NULL when the record was found there, not sent by us).
        // Status 'kirim': an insert went out and its answer never came; the
        // next run asks the feeder before sending it again.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS feeder_id (\n"
            "  Jenis      VARCHAR(12) NOT NULL,\n"
            "  Kunci      VARCHAR(80) NOT NULL,\n"
            "  Id_feeder  VARCHAR(120),\n"
            "  Status     VARCHAR(6) NOT NULL,\n"
            "  Data_kirim TEXT,\n"
            "  Log_id     BIGINT,\n"
            "  Waktu      DATETIME NOT NULL,\n"
            "  PRIMARY KEY (Jenis, Kunci),\n"
            "  KEY ix_feeder_id_id (Jenis, Id_feeder)\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS feeder_sinkron (\n"
            "  Id        BIGINT NOT NULL AUTO_INCREMENT,\n"
            "  Mulai     DATETIME NOT NULL,\n"
            "  Selesai   DATETIME,\n"
            "  Periode   VARCHAR(5) NOT NULL,\n"
            "  Mode      VARCHAR(8) NOT NULL,\n"
            "  Pengguna  VARCHAR(50),\n"
            "  Hasil     VARCHAR(20),\n"
            "  Ringkasan TEXT,\n"
            "  PRIMARY KEY (Id)\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS feeder_hasil (\n"
            "  Sinkron    BIGINT NOT NULL,\n"
            "  Nomor      INT NOT NULL,\n"
            "  Jenis      VARCHAR(20) NOT NULL,\n"
            "  Kunci      VARCHAR(80) NOT NULL,\n"
            "  Nama       VARCHAR(120),\n"
            "  Hasil      VARCHAR(20) NOT NULL,\n"
            "  Keterangan TEXT,\n"
            "  PRIMARY KEY (Sinkron, Nomor)\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
    };
}

QStringList FeederTables()
{
    return {QStringLiteral("feeder_mahasiswa"), QStringLiteral("feeder_kode"), QStringLiteral("feeder_referensi"),
            QStringLiteral("feeder_id"),        QStringLiteral("feeder_sinkron"), QStringLiteral("feeder_hasil")};
}

void CreateFeederTables(QSqlDatabase db)
{
    for (const QString& s : FeederTableStatements()) {
        QSqlQuery q(db);
        if (!q.exec(s))
            throw DataError(q.lastError().text());
    }
}

} // namespace Feeder
