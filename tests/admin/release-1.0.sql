-- The schema of release 1.0.0 of Akademik, as its package installed it
-- (/usr/share/akademik/schema.sql), followed by the change-log triggers that
-- the program of that release made with it. The tests upgrade a college made
-- from it.

-- ---------------------------------------------------------------- core
CREATE TABLE IF NOT EXISTS mahasiswa (
  NIM           VARCHAR(8)   NOT NULL,
  Nm_mhs        VARCHAR(100),
  Tempat_lahir  VARCHAR(100),
  Tgl_lahir     DATE,
  Jenis_kelamin VARCHAR(1),
  Alamat        TEXT,
  Telepon_mhs   VARCHAR(50),
  Nm_ortu       VARCHAR(100),
  Alamat_ortu   TEXT,
  Pekerjaan     VARCHAR(100),
  Telepon_ortu  VARCHAR(50),
  Status        VARCHAR(10),
  Photo         VARCHAR(255),
  Asal_sekolah  VARCHAR(100),
  PRIMARY KEY (NIM),
  KEY ix_mahasiswa_nama (Nm_mhs)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Credits (SKS) may carry a fraction: the catalogue windows write them as floating-point numbers.
CREATE TABLE IF NOT EXISTS mata_kuliah (
  Kd_matakuliah      VARCHAR(8) NOT NULL,
  Nm_matakuliah      VARCHAR(100),
  matakuliah_english VARCHAR(100),
  SKS                DOUBLE,
  Nm_dosen           VARCHAR(100),
  Semester           VARCHAR(1),
  Status             VARCHAR(10),
  Jurusan            VARCHAR(30),
  Keterangan         VARCHAR(1),
  Kelas              VARCHAR(10),
  PRIMARY KEY (Kd_matakuliah),
  KEY ix_mata_kuliah_nama (Nm_matakuliah)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS matakuliah_karyawan (
  Kd_matakuliah      VARCHAR(8) NOT NULL,
  Nm_matakuliah      VARCHAR(100),
  matakuliah_english VARCHAR(100),
  SKS                DOUBLE,
  Nm_dosen           VARCHAR(100),
  Semester           VARCHAR(1),
  Status             VARCHAR(10),
  Jurusan            VARCHAR(30),
  Keterangan         VARCHAR(1),
  Kelas              VARCHAR(10),
  PRIMARY KEY (Kd_matakuliah),
  KEY ix_matakuliah_karyawan_nama (Nm_matakuliah)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS matakuliah_malam (
  Kd_matakuliah      VARCHAR(8) NOT NULL,
  Nm_matakuliah      VARCHAR(100),
  matakuliah_english VARCHAR(100),
  SKS                DOUBLE,
  Nm_dosen           VARCHAR(100),
  Semester           VARCHAR(1),
  Status             VARCHAR(10),
  Jurusan            VARCHAR(30),
  Keterangan         VARCHAR(1),
  Kelas              VARCHAR(10),
  PRIMARY KEY (Kd_matakuliah),
  KEY ix_matakuliah_malam_nama (Nm_matakuliah)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS dosen (
  No_induk           VARCHAR(30) NOT NULL,
  Nm_dosen           VARCHAR(100),
  Status_dosen       VARCHAR(15),
  Jabatan            VARCHAR(30),
  Honor_teori        BIGINT,
  Honor_praktek      BIGINT,
  Jabatan_fungsional VARCHAR(20),
  Pendidikan         VARCHAR(2),
  PRIMARY KEY (No_induk),
  KEY ix_dosen_nama (Nm_dosen)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS frs (
  NIM            VARCHAR(8),
  Kd_matakuliah  VARCHAR(8),
  Semester       VARCHAR(1),
  Thn_akademik   VARCHAR(9),
  Jml_SKS        VARCHAR(4),
  Jml_matakuliah VARCHAR(4),
  Tgl_FRS        DATE,
  Tgl_PRS        DATE,
  Jurusan        VARCHAR(30),
  Keterangan     VARCHAR(10),
  Status_kelas   VARCHAR(10),
  KEY ix_frs_nim (NIM, Thn_akademik),
  KEY ix_frs_kode (Kd_matakuliah, Thn_akademik),
  KEY ix_frs_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS sp (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Thn_akademik  VARCHAR(9),
  Jurusan       VARCHAR(30),
  Kelas         VARCHAR(10),
  KEY ix_sp_nim (NIM, Thn_akademik),
  KEY ix_sp_kode (Kd_matakuliah, Thn_akademik),
  KEY ix_sp_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS penilaian (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Thn_akademik  VARCHAR(9),
  Semester      VARCHAR(1),
  Nilai         VARCHAR(1),
  Bobot         VARCHAR(4),
  KEY ix_penilaian_nim (NIM, Thn_akademik),
  KEY ix_penilaian_kode (Kd_matakuliah, Thn_akademik),
  KEY ix_penilaian_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_nilai_uts (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Semester      VARCHAR(1),
  Nilai         VARCHAR(10),
  Thn_akademik  VARCHAR(9),
  KEY ix_nilai_uts_nim (NIM, Thn_akademik),
  KEY ix_nilai_uts_kode (Kd_matakuliah, Thn_akademik),
  KEY ix_nilai_uts_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cuti (
  NIM                VARCHAR(8),
  Tgl_cuti           DATE,
  Semester_berjalan  VARCHAR(1),
  Thn_akademik       VARCHAR(9),
  Thn_angkatan       VARCHAR(4),
  Batas_max_semester VARCHAR(2),
  KEY ix_cuti_nim (NIM),
  KEY ix_cuti_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tugas_akhir (
  NIM          VARCHAR(8) NOT NULL,
  Judul_SK_TA  TEXT,
  Judul_KP     TEXT,
  Tgl_lulus    DATE,
  Thn_akademik VARCHAR(9),
  Nilai        VARCHAR(1),
  Jurusan      VARCHAR(30),
  PRIMARY KEY (NIM),
  KEY ix_tugas_akhir_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Password holds a salted password hash (see HashPassword).
CREATE TABLE IF NOT EXISTS login (
  `User`      VARCHAR(15),
  `Password`  VARCHAR(255),
  Hak_akses   VARCHAR(10),
  KEY ix_login_user (`User`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------- administrative
CREATE TABLE IF NOT EXISTS pegawai (
  NIK                VARCHAR(30) NOT NULL,
  Nama               VARCHAR(100),
  Tempat_lahir       VARCHAR(100),
  Tanggal_lahir      DATE,
  Alamat             TEXT,
  Jenis_kelamin      VARCHAR(1),
  Telepon            VARCHAR(50),
  Pendidikan_awal    VARCHAR(20),
  Pendidikan_akhir   VARCHAR(20),
  Golongan_awal      VARCHAR(10),
  Golongan_akhir     VARCHAR(10),
  Jabatan_struk_awal  VARCHAR(100),
  Jabatan_struk_akhir VARCHAR(100),
  Jabatan_fung_awal   VARCHAR(100),
  Jabatan_fung_akhir  VARCHAR(100),
  TMT                DATE,
  No_SK              VARCHAR(100),
  Status_pegawai     VARCHAR(10),
  Status_aktif       VARCHAR(10),
  PRIMARY KEY (NIK),
  KEY ix_pegawai_nama (Nama)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS alumni (
  NIM             VARCHAR(8) NOT NULL,
  Tahun_lulus     VARCHAR(10),
  Pekerjaan       VARCHAR(100),
  Jabatan         VARCHAR(100),
  Instansi        VARCHAR(100),
  Jurusan         VARCHAR(30),
  Alamat_instansi TEXT,
  PRIMARY KEY (NIM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS sarana (
  Kode_sarana   VARCHAR(30) NOT NULL,
  Nama_sarana   VARCHAR(100),
  Jenis         VARCHAR(10),
  Jumlah        BIGINT,
  Tgl_beli      DATE,
  No_sertifikat VARCHAR(100),
  Total_luas    BIGINT,
  Kepemilikan   VARCHAR(2),
  Kondisi       VARCHAR(15),
  Utilisasi     BIGINT,
  Harga         BIGINT,
  Bulan         VARCHAR(2),
  Tahun         VARCHAR(4),
  Keterangan    TEXT,
  PRIMARY KEY (Kode_sarana),
  KEY ix_sarana_nama (Nama_sarana)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_rekap_mhs (
  Thn_akademik     VARCHAR(9),
  Program_studi    VARCHAR(2),
  Kelas            VARCHAR(11),
  Status_mahasiswa VARCHAR(12),
  Awal             INT,
  Aktif            INT,
  Cuti             INT,
  Keluar           INT,
  Lulus            INT,
  KEY ix_rekap_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_kerjasama (
  No_MOU            VARCHAR(100) NOT NULL,
  Instansi          VARCHAR(100),
  Jenis_kegiatan    TEXT,
  Waktu_mulai       DATE,
  Manfaat           TEXT,
  Lingkup_kerjasama VARCHAR(12),
  PRIMARY KEY (No_MOU)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_SK (
  No_SK   VARCHAR(100) NOT NULL,
  Tentang TEXT,
  Tgl_SK  DATE,
  PRIMARY KEY (No_SK)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_tamu (
  Thn_akademik VARCHAR(9),
  Tanggal      DATE,
  Nama         VARCHAR(100),
  Asal_sekolah VARCHAR(100),
  Telepon      VARCHAR(50),
  Informasi    VARCHAR(15),
  Penerima     VARCHAR(100),
  KEY ix_tamu_tahun (Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_pendaftaran (
  No_daftar           VARCHAR(30) NOT NULL,
  Nama_siswa          VARCHAR(100),
  Tempat_lahir        VARCHAR(100),
  Tgl_lahir           DATE,
  Alamat_siswa        TEXT,
  Desa_siswa          VARCHAR(100),
  RT_siswa            VARCHAR(10),
  RW_siswa            VARCHAR(10),
  Kecamatan_siswa     VARCHAR(100),
  Kabupaten_siswa     VARCHAR(100),
  Telepon_siswa       VARCHAR(50),
  Alamat_sekarang     TEXT,
  Jenis_kelamin       VARCHAR(1),
  Agama               VARCHAR(30),
  Warga_negara        VARCHAR(30),
  Asal_sekolah        VARCHAR(100),
  Jml_saudara         VARCHAR(10),
  Anak_ke             VARCHAR(10),
  Jml_saudara_bekerja VARCHAR(10),
  Tinggal_bersama     VARCHAR(50),
  Informasi           VARCHAR(50),
  Nama_orang_tua      VARCHAR(100),
  Alamat_orang_tua    TEXT,
  Desa_orang_tua      VARCHAR(100),
  RT_orang_tua        VARCHAR(10),
  RW_orang_tua        VARCHAR(10),
  Kode_pos            VARCHAR(10),
  Kecamatan_orang_tua VARCHAR(100),
  Kabupaten_orang_tua VARCHAR(100),
  Telepon_orang_tua   VARCHAR(50),
  Pekerjaan           VARCHAR(100),
  Penghasilan         VARCHAR(50),
  Jurusan             VARCHAR(2),
  Kelas               VARCHAR(10),
  Syarat              VARCHAR(4),
  Tgl_daftar          DATE,
  Uang_daftar         BIGINT,
  Ref_penerima        VARCHAR(100),
  PRIMARY KEY (No_daftar)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ------------------------------------------------ letters and exam lists
CREATE TABLE IF NOT EXISTS surat_ijin (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Tingkat       VARCHAR(3),
  Semester      VARCHAR(1),
  Ujian         VARCHAR(3),
  Thn_akademik  VARCHAR(9),
  Jurusan       VARCHAR(30),
  UNIQUE KEY ux_surat_ijin (NIM, Ujian, Thn_akademik)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_list_susulan (
  NIM           VARCHAR(8),
  Thn_akademik  VARCHAR(9),
  Kd_matakuliah VARCHAR(8),
  Jurusan       VARCHAR(2),
  Jenis_ujian   VARCHAR(3),
  Semester      VARCHAR(10),
  Kelas         VARCHAR(10),
  UNIQUE KEY ux_list_susulan (NIM, Thn_akademik, Jenis_ujian, Kd_matakuliah)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ------------------------------------------- print-support and working
CREATE TABLE IF NOT EXISTS tbl_jmlcetakkhs (
  NIM          VARCHAR(8),
  Semester     VARCHAR(1),
  Jumlah_cetak INT,
  UNIQUE KEY ux_jmlcetak_nim (NIM, Semester)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tempmahasiswa (
  NIM           VARCHAR(8),
  Nama          VARCHAR(100),
  Status        VARCHAR(10),
  Jenis_kelamin VARCHAR(1),
  Thn_akademik  VARCHAR(9),
  KEY ix_tempmahasiswa_nim (NIM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS temp_hitung_siswa (
  Angkatan VARCHAR(4),
  Awal     INT,
  Aktif    INT,
  Cuti     INT,
  Keluar   INT,
  Lulus    INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS temp_nilai_dikti (
  NIM         VARCHAR(8),
  Jml_sks     INT,
  Total_nilai INT,
  IPK         VARCHAR(10),
  KEY ix_temp_nilai_dikti_nim (NIM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Rows of this table are only ever deleted (final-project report window).
CREATE TABLE IF NOT EXISTS temp_lap_ta (
  NIM          VARCHAR(8),
  Nm_mhs       VARCHAR(100),
  Judul_SK_TA  TEXT,
  Thn_akademik VARCHAR(9),
  Jurusan      VARCHAR(30)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Declared for its dataset only; no window reads or writes it.
CREATE TABLE IF NOT EXISTS tb_keterangan_lulus (
  NIM          VARCHAR(8),
  Nm_mhs       VARCHAR(100),
  Thn_akademik VARCHAR(9)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Opened with the shared datasets; no window reads or writes it.
CREATE TABLE IF NOT EXISTS tb_transisi (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Thn_akademik  VARCHAR(9)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ------------------------------------------- change log
-- Every insert, update and delete of grades, midterm grades, students, plans
-- and short-semester registrations, written by triggers in the same
-- transaction as the change (the triggers are made by the program with the
-- schema). Pengguna and Workstation are the log-in and the machine that the
-- program's connection names; changes made outside the program leave them
-- empty.
CREATE TABLE IF NOT EXISTS log_perubahan (
  Id           BIGINT NOT NULL AUTO_INCREMENT,
  Waktu        DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  Pengguna     VARCHAR(50),
  Workstation  VARCHAR(100),
  Tabel        VARCHAR(30) NOT NULL,
  Aksi         VARCHAR(6) NOT NULL,
  Kunci        VARCHAR(255),
  Data_lama    LONGTEXT,
  Data_baru    LONGTEXT,
  PRIMARY KEY (Id),
  KEY ix_log_waktu (Waktu),
  KEY ix_log_kunci (Tabel, Kunci)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The change-log triggers of release 1.0.0.
CREATE TRIGGER IF NOT EXISTS `trg_log_penilaian_insert` AFTER INSERT ON `penilaian` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'penilaian', 'INSERT', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), NULL, JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Thn_akademik', NEW.`Thn_akademik`, 'Semester', NEW.`Semester`, 'Nilai', NEW.`Nilai`, 'Bobot', NEW.`Bobot`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_penilaian_update` AFTER UPDATE ON `penilaian` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'penilaian', 'UPDATE', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Thn_akademik', OLD.`Thn_akademik`, 'Semester', OLD.`Semester`, 'Nilai', OLD.`Nilai`, 'Bobot', OLD.`Bobot`), JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Thn_akademik', NEW.`Thn_akademik`, 'Semester', NEW.`Semester`, 'Nilai', NEW.`Nilai`, 'Bobot', NEW.`Bobot`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_penilaian_delete` AFTER DELETE ON `penilaian` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'penilaian', 'DELETE', CONCAT_WS(' / ', OLD.`NIM`, OLD.`Kd_matakuliah`, OLD.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Thn_akademik', OLD.`Thn_akademik`, 'Semester', OLD.`Semester`, 'Nilai', OLD.`Nilai`, 'Bobot', OLD.`Bobot`), NULL FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_tb_nilai_uts_insert` AFTER INSERT ON `tb_nilai_uts` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'tb_nilai_uts', 'INSERT', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), NULL, JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Semester', NEW.`Semester`, 'Nilai', NEW.`Nilai`, 'Thn_akademik', NEW.`Thn_akademik`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_tb_nilai_uts_update` AFTER UPDATE ON `tb_nilai_uts` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'tb_nilai_uts', 'UPDATE', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Semester', OLD.`Semester`, 'Nilai', OLD.`Nilai`, 'Thn_akademik', OLD.`Thn_akademik`), JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Semester', NEW.`Semester`, 'Nilai', NEW.`Nilai`, 'Thn_akademik', NEW.`Thn_akademik`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_tb_nilai_uts_delete` AFTER DELETE ON `tb_nilai_uts` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'tb_nilai_uts', 'DELETE', CONCAT_WS(' / ', OLD.`NIM`, OLD.`Kd_matakuliah`, OLD.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Semester', OLD.`Semester`, 'Nilai', OLD.`Nilai`, 'Thn_akademik', OLD.`Thn_akademik`), NULL FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_mahasiswa_insert` AFTER INSERT ON `mahasiswa` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'mahasiswa', 'INSERT', CONCAT_WS(' / ', NEW.`NIM`), NULL, JSON_OBJECT('NIM', NEW.`NIM`, 'Nm_mhs', NEW.`Nm_mhs`, 'Tempat_lahir', NEW.`Tempat_lahir`, 'Tgl_lahir', NEW.`Tgl_lahir`, 'Jenis_kelamin', NEW.`Jenis_kelamin`, 'Alamat', NEW.`Alamat`, 'Telepon_mhs', NEW.`Telepon_mhs`, 'Nm_ortu', NEW.`Nm_ortu`, 'Alamat_ortu', NEW.`Alamat_ortu`, 'Pekerjaan', NEW.`Pekerjaan`, 'Telepon_ortu', NEW.`Telepon_ortu`, 'Status', NEW.`Status`, 'Photo', NEW.`Photo`, 'Asal_sekolah', NEW.`Asal_sekolah`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_mahasiswa_update` AFTER UPDATE ON `mahasiswa` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'mahasiswa', 'UPDATE', CONCAT_WS(' / ', NEW.`NIM`), JSON_OBJECT('NIM', OLD.`NIM`, 'Nm_mhs', OLD.`Nm_mhs`, 'Tempat_lahir', OLD.`Tempat_lahir`, 'Tgl_lahir', OLD.`Tgl_lahir`, 'Jenis_kelamin', OLD.`Jenis_kelamin`, 'Alamat', OLD.`Alamat`, 'Telepon_mhs', OLD.`Telepon_mhs`, 'Nm_ortu', OLD.`Nm_ortu`, 'Alamat_ortu', OLD.`Alamat_ortu`, 'Pekerjaan', OLD.`Pekerjaan`, 'Telepon_ortu', OLD.`Telepon_ortu`, 'Status', OLD.`Status`, 'Photo', OLD.`Photo`, 'Asal_sekolah', OLD.`Asal_sekolah`), JSON_OBJECT('NIM', NEW.`NIM`, 'Nm_mhs', NEW.`Nm_mhs`, 'Tempat_lahir', NEW.`Tempat_lahir`, 'Tgl_lahir', NEW.`Tgl_lahir`, 'Jenis_kelamin', NEW.`Jenis_kelamin`, 'Alamat', NEW.`Alamat`, 'Telepon_mhs', NEW.`Telepon_mhs`, 'Nm_ortu', NEW.`Nm_ortu`, 'Alamat_ortu', NEW.`Alamat_ortu`, 'Pekerjaan', NEW.`Pekerjaan`, 'Telepon_ortu', NEW.`Telepon_ortu`, 'Status', NEW.`Status`, 'Photo', NEW.`Photo`, 'Asal_sekolah', NEW.`Asal_sekolah`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_mahasiswa_delete` AFTER DELETE ON `mahasiswa` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'mahasiswa', 'DELETE', CONCAT_WS(' / ', OLD.`NIM`), JSON_OBJECT('NIM', OLD.`NIM`, 'Nm_mhs', OLD.`Nm_mhs`, 'Tempat_lahir', OLD.`Tempat_lahir`, 'Tgl_lahir', OLD.`Tgl_lahir`, 'Jenis_kelamin', OLD.`Jenis_kelamin`, 'Alamat', OLD.`Alamat`, 'Telepon_mhs', OLD.`Telepon_mhs`, 'Nm_ortu', OLD.`Nm_ortu`, 'Alamat_ortu', OLD.`Alamat_ortu`, 'Pekerjaan', OLD.`Pekerjaan`, 'Telepon_ortu', OLD.`Telepon_ortu`, 'Status', OLD.`Status`, 'Photo', OLD.`Photo`, 'Asal_sekolah', OLD.`Asal_sekolah`), NULL FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_frs_insert` AFTER INSERT ON `frs` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'frs', 'INSERT', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), NULL, JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Semester', NEW.`Semester`, 'Thn_akademik', NEW.`Thn_akademik`, 'Jml_SKS', NEW.`Jml_SKS`, 'Jml_matakuliah', NEW.`Jml_matakuliah`, 'Tgl_FRS', NEW.`Tgl_FRS`, 'Tgl_PRS', NEW.`Tgl_PRS`, 'Jurusan', NEW.`Jurusan`, 'Keterangan', NEW.`Keterangan`, 'Status_kelas', NEW.`Status_kelas`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_frs_update` AFTER UPDATE ON `frs` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'frs', 'UPDATE', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Semester', OLD.`Semester`, 'Thn_akademik', OLD.`Thn_akademik`, 'Jml_SKS', OLD.`Jml_SKS`, 'Jml_matakuliah', OLD.`Jml_matakuliah`, 'Tgl_FRS', OLD.`Tgl_FRS`, 'Tgl_PRS', OLD.`Tgl_PRS`, 'Jurusan', OLD.`Jurusan`, 'Keterangan', OLD.`Keterangan`, 'Status_kelas', OLD.`Status_kelas`), JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Semester', NEW.`Semester`, 'Thn_akademik', NEW.`Thn_akademik`, 'Jml_SKS', NEW.`Jml_SKS`, 'Jml_matakuliah', NEW.`Jml_matakuliah`, 'Tgl_FRS', NEW.`Tgl_FRS`, 'Tgl_PRS', NEW.`Tgl_PRS`, 'Jurusan', NEW.`Jurusan`, 'Keterangan', NEW.`Keterangan`, 'Status_kelas', NEW.`Status_kelas`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_frs_delete` AFTER DELETE ON `frs` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'frs', 'DELETE', CONCAT_WS(' / ', OLD.`NIM`, OLD.`Kd_matakuliah`, OLD.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Semester', OLD.`Semester`, 'Thn_akademik', OLD.`Thn_akademik`, 'Jml_SKS', OLD.`Jml_SKS`, 'Jml_matakuliah', OLD.`Jml_matakuliah`, 'Tgl_FRS', OLD.`Tgl_FRS`, 'Tgl_PRS', OLD.`Tgl_PRS`, 'Jurusan', OLD.`Jurusan`, 'Keterangan', OLD.`Keterangan`, 'Status_kelas', OLD.`Status_kelas`), NULL FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_sp_insert` AFTER INSERT ON `sp` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'sp', 'INSERT', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), NULL, JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Thn_akademik', NEW.`Thn_akademik`, 'Jurusan', NEW.`Jurusan`, 'Kelas', NEW.`Kelas`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_sp_update` AFTER UPDATE ON `sp` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'sp', 'UPDATE', CONCAT_WS(' / ', NEW.`NIM`, NEW.`Kd_matakuliah`, NEW.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Thn_akademik', OLD.`Thn_akademik`, 'Jurusan', OLD.`Jurusan`, 'Kelas', OLD.`Kelas`), JSON_OBJECT('NIM', NEW.`NIM`, 'Kd_matakuliah', NEW.`Kd_matakuliah`, 'Thn_akademik', NEW.`Thn_akademik`, 'Jurusan', NEW.`Jurusan`, 'Kelas', NEW.`Kelas`) FROM DUAL WHERE @akd_nolog IS NULL;
CREATE TRIGGER IF NOT EXISTS `trg_log_sp_delete` AFTER DELETE ON `sp` FOR EACH ROW INSERT INTO log_perubahan (Pengguna, Workstation, Tabel, Aksi, Kunci, Data_lama, Data_baru) SELECT @akd_user, @akd_host, 'sp', 'DELETE', CONCAT_WS(' / ', OLD.`NIM`, OLD.`Kd_matakuliah`, OLD.`Thn_akademik`), JSON_OBJECT('NIM', OLD.`NIM`, 'Kd_matakuliah', OLD.`Kd_matakuliah`, 'Thn_akademik', OLD.`Thn_akademik`, 'Jurusan', OLD.`Jurusan`, 'Kelas', OLD.`Kelas`), NULL FROM DUAL WHERE @akd_nolog IS NULL;
