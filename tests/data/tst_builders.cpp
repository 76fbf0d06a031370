// The fifteen query builders: their field names, rows, order, and the
// shared datasets they leave open.
#include "DataError.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"

#include <QtTest>
#include <functional>

using Builder = std::function<void(const Condition&)>;
// Registers the std::function type with Qt's metatype system, which QTest needs before a data
// column can hold a builder.
Q_DECLARE_METATYPE(Builder)

class TestBuilders : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test: a fresh database named for this test, a small fixture shared by
    // all tests, then the shared data module's connection; the connection is made only after the
    // rows are in.
    void initTestCase()
    {
        TestDb::init("builders");
        // NIM 32100002 is inserted before 11100001, so a first row of 11100001 in orderByNim comes
        // from the order clause, not from insertion order.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Alamat, Tempat_lahir, Tgl_lahir, Status) VALUES "
                     "('32100002','BUDI','Jl. Mawar','Cisarani','2001-01-01','Aktif'),"
                     "('11100001','ANI','Jl. Melati','Bandung','2000-05-05','Aktif')");
        // The course's Semester is '1' while its plan rows below say '3', so frsKeepsBothSemesters
        // can tell the two columns apart.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Status, Jurusan, matakuliah_english) VALUES "
                     "('MI101','Algoritma',3,'DR. X','1','Ganjil','Manajemen Informatika','Algorithms')");
        // XX999 has no catalogue row; it is the orphan plan that makes QueryFRS return 2 rows and
        // that leftJoinsKeepOrphans looks for.
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jml_matakuliah, Jurusan, Keterangan, Status_kelas) VALUES "
                     "('32100002','MI101','3','2010/2011','21','7','Manajemen Informatika','Ganjil','Reguler'),"
                     "('32100002','XX999','3','2010/2011','21','7','Manajemen Informatika','Ganjil','Reguler')");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai, Bobot) VALUES "
                     "('32100002','MI101','2010/2011','3','A','12')");
        TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) VALUES ('32100002','MI101','2010/2011','Manajemen Informatika','Reguler')");
        TestDb::exec("INSERT INTO tugas_akhir (NIM, Judul_SK_TA, Tgl_lulus, Nilai) VALUES ('32100002','Sistem Informasi','2013-08-01','A')");
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen, Honor_teori) VALUES ('D01','DR. X',50000)");
        // User and Password are quoted with backticks because both are MySQL keywords; the stored
        // name 'Admin' is capitalised, so conditionsAndTheirCase tests a lowercase lookup.
        TestDb::exec("INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('Admin','x','Admin')");
        TestDb::exec("INSERT INTO pegawai (NIK, Nama, Pendidikan_akhir) VALUES ('P01','SITI','S2')");
        // 99999999 has no mahasiswa row, so QueryAlumni counts 2 rows, one of them with an empty
        // student name.
        TestDb::exec("INSERT INTO alumni (NIM, Tahun_lulus) VALUES ('32100002','2013'),('99999999','2012')");
        TestDb::exec("INSERT INTO sarana (Kode_sarana, Nama_sarana, Jumlah) VALUES ('S01','Komputer',20)");
        TestDb::exec("INSERT INTO tb_list_susulan (NIM, Thn_akademik, Kd_matakuliah, Jenis_ujian) VALUES ('32100002','2010/2011','MI101','UTS')");
        TestDb::exec("INSERT INTO surat_ijin (NIM, Kd_matakuliah, Ujian, Thn_akademik) VALUES ('32100002','MI101','UAS','2010/2011')");
        DM->ConnectDatabase();
    }
    void cleanupTestCase() { TestDb::cleanup(); }

    // Each row pairs a builder with the object name of the data-module dataset it fills, that
    // dataset's field names in their exact order, and its row count over the fixture with no
    // condition.
    void fieldsAndRows_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("rows");
        QTest::newRow("QueryPegawai") << Builder(QueryPegawai) << "Qpegawai"
            << QStringList{"NIK", "Nama", "Tempat_lahir", "Tanggal_lahir", "Alamat", "Jenis_kelamin", "Telepon", "Pendidikan_awal",
                           "Pendidikan_akhir", "Golongan_awal", "Golongan_akhir", "Jabatan_struk_awal", "Jabatan_struk_akhir",
                           "Jabatan_fung_awal", "Jabatan_fung_akhir", "TMT", "No_SK", "Status_pegawai", "Status_aktif"} << 1;
        // Two rows: the graduate 32100002 and the orphan 99999999.
        QTest::newRow("QueryAlumni") << Builder(QueryAlumni) << "Qalumni"
            << QStringList{"NIM", "Nm_mhs", "Alamat", "Tahun_lulus", "Pekerjaan", "Jabatan", "Instansi", "Jurusan", "Alamat_instansi"} << 2;
        QTest::newRow("QuerySarana") << Builder(QuerySarana) << "Qsarana"
            << QStringList{"Kode_sarana", "Nama_sarana", "Jenis", "Jumlah", "Tgl_beli", "No_sertifikat", "Total_luas", "Kepemilikan",
                           "Kondisi", "Utilisasi", "Harga", "Keterangan"} << 1;
        QTest::newRow("QueryListSusulan") << Builder(QueryListSusulan) << "Qlistsusulan"
            << QStringList{"NIM", "Nm_mhs", "Kd_matakuliah", "Thn_akademik", "Jurusan", "Jenis_ujian", "Semester", "Kelas"} << 1;
        QTest::newRow("QuerySuratIjin") << Builder(QuerySuratIjin) << "Qsuratijin"
            << QStringList{"NIM", "Nm_mhs", "Kd_matakuliah", "Nm_matakuliah", "Tingkat", "Semester", "Ujian", "Thn_akademik", "Jurusan"} << 1;
        QTest::newRow("QueryTugasAkhir") << Builder(QueryTugasAkhir) << "Qtugasakhir"
            << QStringList{"NIM", "Judul_SK_TA", "Judul_KP", "Tgl_lulus", "Thn_akademik", "Nilai", "Jurusan"} << 1;
        QTest::newRow("QueryTugasAkhirMahasiswa") << Builder(QueryTugasAkhirMahasiswa) << "Qtugasakhir"
            << QStringList{"NIM", "Nm_mhs", "Judul_SK_TA", "Judul_KP", "Tgl_lulus", "Thn_akademik", "Nilai", "Jurusan"} << 1;
        QTest::newRow("QueryPenilaianDetail") << Builder(QueryPenilaianDetail) << "Qpenilaian"
            << QStringList{"NIM", "Kd_matakuliah", "Thn_akademik", "Nilai", "Bobot", "Nm_mhs", "Tempat_lahir", "Tgl_lahir", "Judul_SK_TA",
                           "Judul_KP", "Tgl_lulus", "Nm_matakuliah", "Semester", "matakuliah_english", "SKS", "Jurusan"} << 1;
        QTest::newRow("QueryMahasiswa") << Builder(QueryMahasiswa) << "Qmahasiswa"
            << QStringList{"NIM", "Nm_mhs", "Tempat_lahir", "Tgl_lahir", "Jenis_kelamin", "Alamat", "Telepon_mhs", "Nm_ortu",
                           "Alamat_ortu", "Pekerjaan", "Telepon_ortu", "Status", "Photo", "Asal_sekolah"} << 2;
        // Two rows: one for the listed course MI101 and one for the orphan XX999.
        QTest::newRow("QueryFRS") << Builder(QueryFRS) << "QFRS"
            << QStringList{"NIM", "Kd_matakuliah", "Nm_matakuliah", "SKS", "Nm_dosen", "Semester", "Nm_mhs", "Semester_1",
                           "Thn_akademik", "Jml_SKS", "Jml_matakuliah", "Tgl_FRS", "Tgl_PRS", "Jurusan", "Keterangan", "Status_kelas"} << 2;
        QTest::newRow("QuerySP") << Builder(QuerySP) << "QSP"
            << QStringList{"NIM", "Nm_mhs", "Kd_matakuliah", "Nm_matakuliah", "Nm_dosen", "Semester", "SKS", "Thn_akademik", "Jurusan", "Kelas"} << 1;
        QTest::newRow("QueryPenilaian") << Builder(QueryPenilaian) << "Qpenilaian"
            << QStringList{"NIM", "Kd_matakuliah", "Thn_akademik", "Semester", "Nilai", "Bobot"} << 1;
        QTest::newRow("QueryMatakuliah") << Builder(QueryMatakuliah) << "Qmatakuliah"
            << QStringList{"Kd_matakuliah", "Nm_matakuliah", "SKS", "Nm_dosen", "Semester", "Status", "Jurusan", "matakuliah_english"} << 1;
        QTest::newRow("QueryDosen") << Builder(QueryDosen) << "Qdosen"
            << QStringList{"No_induk", "Nm_dosen", "Status_dosen", "Jabatan", "Honor_teori", "Honor_praktek", "Jabatan_fungsional", "Pendidikan"} << 1;
        // The login builder fills the dataset named Qpassword, not one named after the table.
        QTest::newRow("QueryLogin") << Builder(QueryLogin) << "Qpassword" << QStringList{"User", "Password", "Hak_akses"} << 1;
    }
    void fieldsAndRows()
    {
        QFETCH(Builder, builder);
        QFETCH(QString, dataset);
        QFETCH(QStringList, fields);
        QFETCH(int, rows);
        // An empty Condition means no filter, so the row count equals every fixture row the
        // builder's joins keep.
        builder(Condition());
        // The dataset is looked up by object name among the data module's children; a null result
        // means the builder filled a different dataset than the row names.
        Dataset* ds = DM->findChild<Dataset*>(dataset);
        QVERIFY(ds);
        QVERIFY(ds->active());
        // QStringList comparison is element by element, so the column order is checked as well as
        // the names.
        QCOMPARE(ds->fieldNames(), fields);
        QCOMPARE(ds->recNo(), 0);   // open on its first row
        QCOMPARE(ds->recordCount(), rows);
        // Even with no condition, the generated text keeps the base clause "where 1=1".
        QVERIFY(ds->sqlText().contains("where 1=1"));
    }

    void frsKeepsBothSemesters()
    {
        // The filter names the plan table through its alias f; with the fixture this leaves the
        // single MI101 plan row.
        QueryFRS(Condition().eq("f.Kd_matakuliah", "MI101"));
        QCOMPARE(DM->QFRS->asString("Semester"), QString("1"));    // the course's
        QCOMPARE(DM->QFRS->asString("Semester_1"), QString("3"));  // the plan's
        QCOMPARE(DM->QFRS->asString("Nm_mhs"), QString("BUDI"));
    }

    // A plan whose course is missing from the catalogue is still listed, with empty course columns.
    void leftJoinsKeepOrphans()
    {
        QueryFRS(Condition().eq("f.Kd_matakuliah", "XX999"));
        QCOMPARE(DM->QFRS->recordCount(), 1);
        QCOMPARE(DM->QFRS->asString("Nm_matakuliah"), QString());
        // The missing course's SKS reads back as 0, and its name as an empty string, rather than
        // failing.
        QCOMPARE(DM->QFRS->asInteger("SKS"), 0);
        // On the alumni side the filter uses the alias c; the row survives although no student
        // matches it.
        QueryAlumni(Condition().eq("c.NIM", "99999999"));
        QCOMPARE(DM->Qalumni->recordCount(), 1);
        QCOMPARE(DM->Qalumni->asString("Nm_mhs"), QString());
    }

    void orderByNim()
    {
        QueryMahasiswa(Condition().orderBy("NIM"));
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString("11100001"));
        // Descending order puts 32100002 first; together with the ascending case this rules out a
        // fixed order.
        QueryMahasiswa(Condition().orderBy("NIM DESC"));
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString("32100002"));
    }

    void conditionsAndTheirCase()
    {
        QueryLogin(Condition().eq("l.User", "admin"));   // names match whatever their case
        QCOMPARE(DM->Qpassword->recordCount(), 1);
        QueryMahasiswa(Condition().eq("s.NIM", "32100002").eq("s.Status", "Aktif"));
        QCOMPARE(DM->Qmahasiswa->recordCount(), 1);
        // The lowercase prefix "an" matches the stored name ANI, so startsWith ignores case just
        // as eq does.
        QueryMahasiswa(Condition().startsWith("s.Nm_mhs", "an"));
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString("11100001"));
    }

    void unsafeConditionPiecesAreRefused()
    {
        // Each call throws DataError while the Condition is being built, before any builder or
        // query runs; a field name holding an operator and an order clause holding a statement
        // separator are both refused.
        QVERIFY_THROWS_EXCEPTION(DataError, Condition().eq("s.NIM=1 OR 1", 1));
        QVERIFY_THROWS_EXCEPTION(DataError, Condition().orderBy("NIM; DROP TABLE mahasiswa"));
        QVERIFY_THROWS_EXCEPTION(DataError, Condition().like("s.Nm_mhs", "_", "x", "%"));
    }

    void builderWithoutConnectionRaises()
    {
        // Closing the shared connection makes the next builder throw DataError; the reconnect
        // afterwards is needed because the tests that follow use the same connection.
        DM->Baseakademik->close();
        QVERIFY_THROWS_EXCEPTION(DataError, QueryMahasiswa());
        DM->ConnectDatabase();
        QueryMahasiswa();
        QVERIFY(DM->Qmahasiswa->active());
    }

    void openAndCloseAllDatasets()
    {
        // Connects again, so this test does not depend on the state the earlier tests left.
        DM->ConnectDatabase();
        OpenAllDatasets();
        const QStringList opened = {"Qmatakuliah", "Qmahasiswa", "QFRS", "Qpenilaian", "Qdosen", "MyQuery1", "QSP",
                                    "Qpassword", "Qtempmahasiswa", "Qcuti", "Qtugasakhir", "Qtransisi",
                                    "Qmatakuliahkaryawan", "QlapTA", "Qfrskaryawan", "Qdaftarnilai", "Qjmlcetak",
                                    "Qlistsusulan", "Qtemphitungsiswa", "Qsarana", "Qalumni", "Qnilaiuts", "Qmatakuliahmalam"};
        // Pins the list's own length, so an edit to the list that drops or adds a name fails here
        // instead of silently changing what is checked.
        QCOMPARE(opened.size(), 23);
        // A dataset must be active exactly when it is listed; with 32 datasets in all, the 9
        // unlisted ones must stay closed after OpenAllDatasets.
        for (Dataset* ds : DM->allDatasets())
            QCOMPARE(ds->active(), opened.contains(ds->objectName()));
        // Every opened dataset reads without error with its current text.
        for (const QString& n : opened)
            DM->findChild<Dataset*>(n)->isEmpty();
        CloseAllDatasets();
        // CloseAllDatasets leaves these three open; every other dataset, including the other
        // twenty that were opened, must be inactive afterwards.
        const QStringList stayOpen = {"MyQuery1", "Qnilaiuts", "Qmatakuliahmalam"};
        for (Dataset* ds : DM->allDatasets())
            QCOMPARE(ds->active(), stayOpen.contains(ds->objectName()));
        QCOMPARE(DM->allDatasets().size(), 32);
    }
};

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared; the moc include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBuilders)
#include "tst_builders.moc"
