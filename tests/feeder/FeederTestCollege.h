#pragma once
// A small college for the sync's tests, in the test database, and the
// matching courses in a feeder stand-in. The period is 2024/2025 Ganjil.
//
//   11240001 BUDI SANTOSO    TI, plan TI101 A, TI102 B
//   11240002 SITI AMINAH     TI, plan TI101 C, TI102 (no grade yet)
//   32240001 MA'RUF HIDAYAT  MI, plan MI101 B, MI102 A
//   13240001 AGUS PRASETYO   TI employee class, plan TI101 A
//   11230007 RINA KARTIKA    TI, plan TI201 E, left ("Keluar") on 15/10/2024
//   11220005 DEWI LESTARI    TI, on leave this term; earlier grades TI201 B, TI101 A
//   32210003 ANDI WIJAYA     MI, graduated 20/11/2024; earlier grades MI301 A, MI101 C
#include "FeederStandIn.h"
#include "FeederSchema.h"
#include "TestDb.h"

#include <QStringList>

namespace FeederTestCollege {

// Period code for the odd term of 2024/2025, matching firstYear 2024 and term 1 in the sync tests;
// load() itself never reads it.
inline const char* const Period = "20241";

// Each test's setup calls this, and every call rebuilds the same college, so a test may change any
// row without affecting the next one.
inline void load()
{
    // Every table this function fills is emptied first, including log_perubahan, so change-log
    // entries from an earlier test are gone; then the tables Feeder::FeederTables() names are
    // emptied as well.
    TestDb::clear({"mahasiswa", "mata_kuliah", "frs", "penilaian", "cuti", "tugas_akhir", "log_perubahan"});
    TestDb::clear(Feeder::FeederTables());
    // The doubled quote in the third name is SQL's escape for a single apostrophe, and the sync
    // test expects that name back with one. The statuses 'Keluar' and 'Lulus' mark the two leavers
    // and 'Cuti' the student on leave.
    TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Tempat_lahir, Tgl_lahir, Jenis_kelamin, Telepon_mhs, Status) VALUES "
                 "('11240001','BUDI SANTOSO','Cisarani','2006-03-14','L','081234567801','Aktif'),"
                 "('11240002','SITI AMINAH','Garut','2006-07-02','P','081234567802','Aktif'),"
                 "('32240001','MA''RUF HIDAYAT','Tasikmalaya','2005-12-30','L','081234567803','Aktif'),"
                 "('13240001','AGUS PRASETYO','Bandung','1998-01-20','L','081234567804','Aktif'),"
                 "('11230007','RINA KARTIKA','Bandung','2005-09-09','P','081234567805','Keluar'),"
                 "('11220005','DEWI LESTARI','Cisarani','2004-05-05','P','081234567806','Cuti'),"
                 "('32210003','ANDI WIJAYA','Garut','2003-02-11','L','081234567807','Lulus')");
    // Supplementary data the feeder needs that the student table lacks. 32240001 has no
    // Pembiayaan, 11230007 carries its leaving date and kind, and 32210003 its diploma number; for
    // the others these columns are NULL.
    TestDb::exec("INSERT INTO feeder_mahasiswa (NIM, NIK, Agama, Kelurahan, Id_wilayah, Nama_ibu, Jenis_daftar, "
                 "Tgl_daftar, Pembiayaan, Biaya_kuliah, Tgl_keluar, Jenis_keluar, No_ijazah) VALUES "
                 "('11240001','3205011403060001','Islam','Sukamaju','026501','SARI','Peserta didik baru','2024-08-01','Mandiri',3500000,NULL,NULL,NULL),"
                 "('11240002','3205014207060002','Kristen','Sukamaju','026501','MARTA','Peserta didik baru','2024-08-01','Mandiri',3500000,NULL,NULL,NULL),"
                 "('32240001','3206013012050003','Islam','Cibeureum','027801','AISYAH','Peserta didik baru','2024-08-02',NULL,3000000,NULL,NULL,NULL),"
                 "('13240001','3273012001980004','Islam','Cicendo','027301','NENENG','Peserta didik baru','2024-08-03','Mandiri',4000000,NULL,NULL,NULL),"
                 "('11230007','3273014909050005','Islam','Cicendo','027301','YATI','Peserta didik baru','2023-08-01','Mandiri',3500000,'2024-10-15','Mengundurkan diri',NULL),"
                 "('11220005','3205014505040006','Islam','Sukamaju','026501','KOKOM','Peserta didik baru','2022-08-01','Mandiri',3500000,NULL,NULL,NULL),"
                 "('32210003','3205011102030007','Islam','Garut Kota','026502','ENTIN','Peserta didik baru','2021-08-01','Mandiri',3000000,NULL,NULL,'IJZ-2024-017')");
    // The SKS here are the weights behind the averages: TI101 at 3 and TI102 at 2 give 11240001 a
    // term average of (4×3 + 3×2) / 5 = 3.6.
    TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Semester, Jurusan, Kelas) VALUES "
                 "('TI101','Algoritma dan Pemrograman',3,'1','Teknik Informatika','Reguler'),"
                 "('TI102','Basis Data',2,'1','Teknik Informatika','Reguler'),"
                 "('TI201','Struktur Data',3,'3','Teknik Informatika','Reguler'),"
                 "('MI101','Pengantar Teknologi Informasi',3,'1','Manajemen Informatika','Reguler'),"
                 "('MI102','Akuntansi Dasar',2,'1','Manajemen Informatika','Reguler'),"
                 "('MI301','Jaringan Komputer',3,'5','Manajemen Informatika','Reguler')");
    // Eight of the eleven plans fall in 2024/2025 Ganjil and make the period's eight participants.
    // 13240001's 'Karyawan' plan puts TI101 in a second class, which gives six classes from five
    // courses. The other three plans belong to earlier terms.
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan, Keterangan, Status_kelas) VALUES "
                 "('11240001','TI101','1','2024/2025','Teknik Informatika','Ganjil','Reguler'),"
                 "('11240001','TI102','1','2024/2025','Teknik Informatika','Ganjil','Reguler'),"
                 "('11240002','TI101','1','2024/2025','Teknik Informatika','Ganjil','Reguler'),"
                 "('11240002','TI102','1','2024/2025','Teknik Informatika','Ganjil','Reguler'),"
                 "('32240001','MI101','1','2024/2025','Manajemen Informatika','Ganjil','Reguler'),"
                 "('32240001','MI102','1','2024/2025','Manajemen Informatika','Ganjil','Reguler'),"
                 "('13240001','TI101','1','2024/2025','Teknik Informatika','Ganjil','Karyawan'),"
                 "('11230007','TI201','3','2024/2025','Teknik Informatika','Ganjil','Reguler'),"
                 "('11220005','TI201','4','2023/2024','Teknik Informatika','Genap','Reguler'),"
                 "('11220005','TI101','1','2022/2023','Teknik Informatika','Ganjil','Reguler'),"
                 "('32210003','MI301','6','2023/2024','Manajemen Informatika','Genap','Reguler')");
    // 11240002's TI102 grade is an empty string, so only seven of the eight participants have a
    // grade to send. The earlier-year grades of 11220005 and 32210003 feed only their cumulative
    // averages, e.g. (3×3 + 4×3) / 6 = 3.5 for 11220005.
    TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                 "('11240001','TI101','2024/2025','1','A'),('11240001','TI102','2024/2025','1','B'),"
                 "('11240002','TI101','2024/2025','1','C'),('11240002','TI102','2024/2025','1',''),"
                 "('32240001','MI101','2024/2025','1','B'),('32240001','MI102','2024/2025','1','A'),"
                 "('13240001','TI101','2024/2025','1','A'),"
                 "('11230007','TI201','2024/2025','3','E'),"
                 "('11220005','TI201','2023/2024','4','B'),('11220005','TI101','2022/2023','1','A'),"
                 "('32210003','MI301','2023/2024','6','A'),('32210003','MI101','2021/2022','1','C')");
    // A leave in this period gives 11220005 activity status C and a term average of 0.
    TestDb::exec("INSERT INTO cuti (NIM, Tgl_cuti, Semester_berjalan, Thn_akademik, Thn_angkatan, Batas_max_semester) "
                 "VALUES ('11220005','2024-09-05','5','2024/2025','2022','7')");
    // The C++ \n puts a real line break inside the SQL literal, so the stored title spans two
    // lines; the sync test expects it sent with a space in its place.
    TestDb::exec("INSERT INTO tugas_akhir (NIM, Judul_SK_TA, Tgl_lulus, Thn_akademik, Nilai, Jurusan) VALUES "
                 "('32210003','Sistem Informasi Perpustakaan\nBerbasis Web','2024-11-20','2024/2025','A','Manajemen Informatika')");
    // What the college sends for a grade letter: set by the Admin before the first run.
    TestDb::exec("INSERT INTO feeder_kode (Jenis, Nilai_lokal, Kode_feeder) VALUES ('nilai_angka','A','85'),"
                 "('nilai_angka','B','75'),('nilai_angka','C','65'),('nilai_angka','D','55'),('nilai_angka','E','30'),"
                 "('nilai_angka','T','0')");
}

// The college's courses in the feeder.
inline void addCourses(FeederStandIn& s)
{
    s.addCourse("TI101", "Algoritma dan Pemrograman", "Teknik Informatika", 3);
    s.addCourse("TI102", "Basis Data", "Teknik Informatika", 2);
    s.addCourse("TI201", "Struktur Data", "Teknik Informatika", 3);
    s.addCourse("MI101", "Pengantar Teknologi Informasi", "Manajemen Informatika", 3);
    s.addCourse("MI102", "Akuntansi Dasar", "Manajemen Informatika", 2);
    s.addCourse("MI301", "Jaringan Komputer", "Manajemen Informatika", 3);
}

// Records of a full sync of the period: 7 students (biodata and history),
// 6 classes, 8 participants, 7 grades, 6 semester activities, 2 leavers.
inline const int Students = 7, Classes = 6, Participants = 8, GradesSent = 7, Activities = 6, Leavers = 2;
// 2 × 7 + 6 + 8 + 7 + 6 + 2 = 43. Students count twice because each needs a biodata record and a
// history record.
inline const int Records = 2 * Students + Classes + Participants + GradesSent + Activities + Leavers;

} // namespace FeederTestCollege
