-- Step 1 of the Akademik schema: the tables of the academic office as the
-- program first knew them, with their columns and no keys.
--
-- This file is never edited: a change to the schema is a new step
-- (src/database/SchemaSteps.cpp, docs/database.md). A database made by hand
-- from this list is what `akademik-admin upgrade` starts from.
--
-- Every table is InnoDB, utf8mb4 with a case-insensitive collation, so key
-- look-ups ignore letter case.

CREATE TABLE IF NOT EXISTS mahasiswa (
  NIM           VARCHAR(8),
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
  Asal_sekolah  VARCHAR(100)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS mata_kuliah (
  Kd_matakuliah      VARCHAR(8),
  Nm_matakuliah      VARCHAR(100),
  matakuliah_english VARCHAR(100),
  SKS                INT,
  Nm_dosen           VARCHAR(100),
  Semester           VARCHAR(1),
  Status             VARCHAR(10),
  Jurusan            VARCHAR(30),
  Keterangan         VARCHAR(1),
  Kelas              VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS matakuliah_karyawan (
  Kd_matakuliah      VARCHAR(8),
  Nm_matakuliah      VARCHAR(100),
  matakuliah_english VARCHAR(100),
  SKS                INT,
  Nm_dosen           VARCHAR(100),
  Semester           VARCHAR(1),
  Status             VARCHAR(10),
  Jurusan            VARCHAR(30),
  Keterangan         VARCHAR(1),
  Kelas              VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS matakuliah_malam (
  Kd_matakuliah      VARCHAR(8),
  Nm_matakuliah      VARCHAR(100),
  matakuliah_english VARCHAR(100),
  SKS                INT,
  Nm_dosen           VARCHAR(100),
  Semester           VARCHAR(1),
  Status             VARCHAR(10),
  Jurusan            VARCHAR(30),
  Keterangan         VARCHAR(1),
  Kelas              VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS dosen (
  No_induk           VARCHAR(30),
  Nm_dosen           VARCHAR(100),
  Status_dosen       VARCHAR(15),
  Jabatan            VARCHAR(30),
  Honor_teori        BIGINT,
  Honor_praktek      BIGINT,
  Jabatan_fungsional VARCHAR(20),
  Pendidikan         VARCHAR(2)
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
  Status_kelas   VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS sp (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Thn_akademik  VARCHAR(9),
  Jurusan       VARCHAR(30),
  Kelas         VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS penilaian (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Thn_akademik  VARCHAR(9),
  Semester      VARCHAR(1),
  Nilai         VARCHAR(1),
  Bobot         VARCHAR(4)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_nilai_uts (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Semester      VARCHAR(1),
  Nilai         VARCHAR(10),
  Thn_akademik  VARCHAR(9)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cuti (
  NIM                VARCHAR(8),
  Tgl_cuti           DATE,
  Semester_berjalan  VARCHAR(1),
  Thn_akademik       VARCHAR(9),
  Thn_angkatan       VARCHAR(4),
  Batas_max_semester VARCHAR(2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tugas_akhir (
  NIM          VARCHAR(8),
  Judul_SK_TA  TEXT,
  Judul_KP     TEXT,
  Tgl_lulus    DATE,
  Thn_akademik VARCHAR(9),
  Nilai        VARCHAR(1),
  Jurusan      VARCHAR(30)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS login (
  `User`      VARCHAR(15),
  `Password`  VARCHAR(255),
  Hak_akses   VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS pegawai (
  NIK                VARCHAR(30),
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
  Status_aktif       VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS alumni (
  NIM             VARCHAR(8),
  Tahun_lulus     VARCHAR(10),
  Pekerjaan       VARCHAR(100),
  Jabatan         VARCHAR(100),
  Instansi        VARCHAR(100),
  Jurusan         VARCHAR(30),
  Alamat_instansi TEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS sarana (
  Kode_sarana   VARCHAR(30),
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
  Keterangan    TEXT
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
  Lulus            INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_kerjasama (
  No_MOU            VARCHAR(100),
  Instansi          VARCHAR(100),
  Jenis_kegiatan    TEXT,
  Waktu_mulai       DATE,
  Manfaat           TEXT,
  Lingkup_kerjasama VARCHAR(12)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_SK (
  No_SK   VARCHAR(100),
  Tentang TEXT,
  Tgl_SK  DATE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_tamu (
  Thn_akademik VARCHAR(9),
  Tanggal      DATE,
  Nama         VARCHAR(100),
  Asal_sekolah VARCHAR(100),
  Telepon      VARCHAR(50),
  Informasi    VARCHAR(15),
  Penerima     VARCHAR(100)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_pendaftaran (
  No_daftar           VARCHAR(30),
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
  Ref_penerima        VARCHAR(100)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS surat_ijin (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Tingkat       VARCHAR(3),
  Semester      VARCHAR(1),
  Ujian         VARCHAR(3),
  Thn_akademik  VARCHAR(9),
  Jurusan       VARCHAR(30)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_list_susulan (
  NIM           VARCHAR(8),
  Thn_akademik  VARCHAR(9),
  Kd_matakuliah VARCHAR(8),
  Jurusan       VARCHAR(2),
  Jenis_ujian   VARCHAR(3),
  Semester      VARCHAR(10),
  Kelas         VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tbl_jmlcetakkhs (
  NIM          VARCHAR(8),
  Semester     VARCHAR(1),
  Jumlah_cetak INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tempmahasiswa (
  NIM           VARCHAR(8),
  Nama          VARCHAR(100),
  Status        VARCHAR(10),
  Jenis_kelamin VARCHAR(1),
  Thn_akademik  VARCHAR(9)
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
  IPK         VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS temp_lap_ta (
  NIM          VARCHAR(8),
  Nm_mhs       VARCHAR(100),
  Judul_SK_TA  TEXT,
  Thn_akademik VARCHAR(9),
  Jurusan      VARCHAR(30)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_keterangan_lulus (
  NIM          VARCHAR(8),
  Nm_mhs       VARCHAR(100),
  Thn_akademik VARCHAR(9)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS tb_transisi (
  NIM           VARCHAR(8),
  Kd_matakuliah VARCHAR(8),
  Thn_akademik  VARCHAR(9)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
