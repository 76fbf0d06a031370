-- The tables of the sync with the college's Neo Feeder (PDDikti): what the feeder
-- requires of a student beyond the student record, the feeder's codes for the
-- college's values, the feeder's code lists, the ids it returned, and each run
-- with what happened to every record in it.

-- Supplementary data of a student. Empty columns are data the feeder
-- lacks; "Periksa" names them. Agama, Jenis_daftar, Jalur_masuk,
-- Pembiayaan and Jenis_keluar hold the college's own words, which
-- feeder_kode maps to the feeder's codes.
CREATE TABLE IF NOT EXISTS feeder_mahasiswa (
  NIM               VARCHAR(8) NOT NULL,
  NIK               VARCHAR(16),
  NISN              VARCHAR(10),
  Agama             VARCHAR(30),
  Kewarganegaraan   VARCHAR(2),
  Kelurahan         VARCHAR(60),
  Id_wilayah        VARCHAR(8),
  Kode_pos          VARCHAR(5),
  Nama_ibu          VARCHAR(100),
  Nama_ayah         VARCHAR(100),
  Handphone         VARCHAR(20),
  Email             VARCHAR(60),
  Penerima_kps      VARCHAR(1),
  Jenis_daftar      VARCHAR(40),
  Jalur_masuk       VARCHAR(40),
  Tgl_daftar        DATE,
  Pembiayaan        VARCHAR(40),
  Biaya_masuk       DECIMAL(16,2),
  Biaya_kuliah      DECIMAL(16,2),
  Tgl_keluar        DATE,
  Jenis_keluar      VARCHAR(40),
  Keterangan_keluar VARCHAR(200),
  No_sk_yudisium    VARCHAR(80),
  Tgl_sk_yudisium   DATE,
  No_ijazah         VARCHAR(80),
  PRIMARY KEY (NIM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Jenis: prodi, periode, agama, jenis_daftar, jalur_masuk, pembiayaan,
-- status, jenis_keluar (codes of the feeder), nama_kelas and
-- nilai_angka (what the college sends for a class type and a letter).
-- Nilai_lokal '' stands for "not filled in".
CREATE TABLE IF NOT EXISTS feeder_kode (
  Jenis       VARCHAR(20) NOT NULL,
  Nilai_lokal VARCHAR(60) NOT NULL,
  Kode_feeder VARCHAR(80),
  PRIMARY KEY (Jenis, Nilai_lokal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Induk: the programme (id_prodi) of a course; empty for the code lists.
CREATE TABLE IF NOT EXISTS feeder_referensi (
  Jenis VARCHAR(20) NOT NULL,
  Kode  VARCHAR(80) NOT NULL,
  Induk VARCHAR(80) NOT NULL DEFAULT '',
  Nama  VARCHAR(200),
  PRIMARY KEY (Jenis, Kode, Induk),
  KEY ix_feeder_referensi_nama (Jenis, Nama(40))
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Status 'ok': Id_feeder is in the feeder and Data_kirim is what it
-- accepted (NULL when the record was found there, not sent by us).
-- Status 'kirim': an insert went out and its answer never came; the
-- next run asks the feeder before sending it again.
CREATE TABLE IF NOT EXISTS feeder_id (
  Jenis      VARCHAR(12) NOT NULL,
  Kunci      VARCHAR(80) NOT NULL,
  Id_feeder  VARCHAR(120),
  Status     VARCHAR(6) NOT NULL,
  Data_kirim TEXT,
  Log_id     BIGINT,
  Waktu      DATETIME NOT NULL,
  PRIMARY KEY (Jenis, Kunci),
  KEY ix_feeder_id_id (Jenis, Id_feeder)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS feeder_sinkron (
  Id        BIGINT NOT NULL AUTO_INCREMENT,
  Mulai     DATETIME NOT NULL,
  Selesai   DATETIME,
  Periode   VARCHAR(5) NOT NULL,
  Mode      VARCHAR(8) NOT NULL,
  Pengguna  VARCHAR(50),
  Hasil     VARCHAR(20),
  Ringkasan TEXT,
  PRIMARY KEY (Id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS feeder_hasil (
  Sinkron    BIGINT NOT NULL,
  Nomor      INT NOT NULL,
  Jenis      VARCHAR(20) NOT NULL,
  Kunci      VARCHAR(80) NOT NULL,
  Nama       VARCHAR(120),
  Hasil      VARCHAR(20) NOT NULL,
  Keterangan TEXT,
  PRIMARY KEY (Sinkron, Nomor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
