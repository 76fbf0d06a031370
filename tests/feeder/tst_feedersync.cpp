// The sync with the college's Neo Feeder, against the stand-in of its web
// service and the real database: a full sync, a second run, a changed grade,
// an expired token, a refused record, a cancelled run, a lost answer, a
// dictionary that differs, records already in the feeder, and the check's
// report of what is missing.
#include "FeederClient.h"
#include "FeederStandIn.h"
#include "FeederSync.h"
#include "FeederTestCollege.h"
#include "TestDb.h"
#include "U_DM.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

using namespace Feeder;

class TestFeederSync : public QObject {
    Q_OBJECT
    std::unique_ptr<FeederStandIn> feeder;
    QUrl url;
    QString password;
    // Token renewals of the last sync's client, saved because that client is destroyed when sync()
    // returns.
    int renewals = 0;

    ClientSettings settings() const
    {
        ClientSettings s;
        s.url = url;
        s.user = QStringLiteral("feeder");
        s.password = password;
        // A high rate, so throttling adds little time to a run; requestsNeverGoFasterThanTheRate
        // sets its own lower rate.
        s.requestsPerSecond = 5000;
        s.timeoutMs = 10000;
        return s;
    }

    RunResult sync(bool dryRun = false, std::function<bool(qint64, qint64)> progress = {}, bool matchExisting = false,
                   int parts = AllParts)
    {
        Client client(settings());
        SyncEngine engine(DM->Baseakademik, &client);
        engine.progress = progress;
        RunOptions o;
        o.period.firstYear = 2024;
        o.period.term = 1;
        o.parts = parts;
        o.dryRun = dryRun;
        o.matchExisting = matchExisting;
        o.user = QStringLiteral("Admin");
        const RunResult r = engine.run(o);
        renewals = client.renewals();
        return r;
    }

    // Counts mapping rows of one kind whose send finished ('ok'); rows left as 'kirim' by a lost
    // answer are not counted.
    static int mapped(const QString& kind)
    {
        return TestDb::scalar("SELECT COUNT(*) FROM feeder_id WHERE Jenis = ? AND Status = 'ok'", {kind}).toInt();
    }

    // Every id the mapping holds is in the feeder, and the feeder holds
    // nothing the mapping does not name (no record sent twice or lost).
    // (`oldParticipants`: rows left in the feeder by plans that moved to another class.)
    void verifyMapping(int oldParticipants = 0)
    {
        static const QHash<QString, QString> entityOf = {{"mahasiswa", "mahasiswa"}, {"registrasi", "riwayat"},
                                                         {"kelas", "kelas"},         {"peserta", "peserta"},
                                                         {"nilai", "peserta"},       {"akm", "akm"},
                                                         {"keluar", "lulus"}};
        QSqlQuery q(TestDb::db());
        QVERIFY(q.exec("SELECT Jenis, Kunci, Id_feeder FROM feeder_id WHERE Status = 'ok'"));
        while (q.next())
            QVERIFY2(feeder->hasId(entityOf.value(q.value(0).toString()), q.value(2).toString()),
                     qPrintable(q.value(0).toString() + " " + q.value(1).toString()));
        for (const QString kind : {"mahasiswa", "registrasi", "kelas", "peserta", "akm", "keluar"})
            QCOMPARE(mapped(kind) + (kind == "peserta" ? oldParticipants : 0), feeder->count(entityOf.value(kind)));
        // Any row not marked 'ok', such as a send whose answer never came, fails the check.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_id WHERE Status <> 'ok'").toInt(), 0);
    }

    static QStringList resultsOf(qint64 run, const QString& where = QString())
    {
        QStringList out;
        QSqlQuery q(TestDb::db());
        // `where` is appended after the run filter, so it must begin with AND. Rows come in Nomor
        // order, the order the results were written, which the tests rely on when they index the
        // list.
        q.prepare(QStringLiteral("SELECT Jenis, Kunci, Hasil, Keterangan FROM feeder_hasil WHERE Sinkron = ? %1 ORDER BY Nomor")
                      .arg(where));
        q.addBindValue(run);
        q.exec();
        while (q.next())
            out << QStringLiteral("%1 | %2 | %3 | %4")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        return out;
    }

    QJsonObject akmOf(const QString& nim)
    {
        // The activity row is found through the student's registration id taken from the history
        // rows, because activity rows are keyed by that id rather than by NIM.
        const QString reg = feeder->find("riwayat", "nim", nim).value("id_registrasi_mahasiswa").toString();
        return feeder->find("akm", "id_registrasi_mahasiswa", reg);
    }

private slots:
    void initTestCase()
    {
        TestDb::init("feedersync");
        // Connects the application's data module once; every engine built in sync() works on
        // DM->Baseakademik.
        DM->ConnectDatabase();
    }

    void cleanupTestCase() { TestDb::cleanup(); }

    void init()
    {
        FeederTestCollege::load();
        feeder = std::make_unique<FeederStandIn>();
        QVERIFY(feeder->listen());
        url = feeder->url();
        password = feeder->password;
        FeederTestCollege::addCourses(*feeder);
    }

    void fullSyncOfASmallCollege()
    {
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Done);
        // 43 records: 2×7 + 6 + 8 + 7 + 6 + 2.
        QCOMPARE(r.total, qint64(FeederTestCollege::Records));
        QCOMPARE(r.done, r.total);
        QCOMPARE(r.counts.value(Outcome::Sent), qint64(FeederTestCollege::Records));
        QCOMPARE(feeder->count("mahasiswa"), FeederTestCollege::Students);
        QCOMPARE(feeder->count("riwayat"), FeederTestCollege::Students);
        QCOMPARE(feeder->count("kelas"), FeederTestCollege::Classes);
        QCOMPARE(feeder->count("peserta"), FeederTestCollege::Participants);
        QCOMPARE(feeder->count("akm"), FeederTestCollege::Activities);
        QCOMPARE(feeder->count("lulus"), FeederTestCollege::Leavers);
        verifyMapping();

        // Student biodata from the student record and the supplementary data.
        const QJsonObject maruf = feeder->find("mahasiswa", "nik", "3206013012050003");
        QCOMPARE(maruf.value("nama_mahasiswa").toString(), QStringLiteral("MA'RUF HIDAYAT"));
        QCOMPARE(maruf.value("tanggal_lahir").toString(), QStringLiteral("2005-12-30"));
        QCOMPARE(maruf.value("nama_ibu_kandung").toString(), QStringLiteral("AISYAH"));
        QCOMPARE(maruf.value("handphone").toString(), QStringLiteral("081234567803"));
        QCOMPARE(maruf.value("kewarganegaraan").toString(), QStringLiteral("ID"));
        QCOMPARE(maruf.value("id_agama").toDouble(), 1.0);   // Islam, matched by name; a number per the dictionary
        QCOMPARE(feeder->find("mahasiswa", "nik", "3205014207060002").value("id_agama").toDouble(), 2.0);
        // Education history: programme by name (the diploma one for MI), intake from the NIM.
        const QJsonObject reg = feeder->find("riwayat", "nim", "32240001");
        QCOMPARE(reg.value("id_prodi").toString(), feeder->prodiId("Manajemen Informatika"));
        QCOMPARE(reg.value("id_periode_masuk").toString(), QStringLiteral("20241"));
        QCOMPARE(reg.value("id_perguruan_tinggi").toString(), feeder->ptId());
        // NIM 32240001 gives intake period 20241 and NIM 11220005 gives 20221.
        QCOMPARE(feeder->find("riwayat", "nim", "11220005").value("id_periode_masuk").toString(), QStringLiteral("20221"));
        // The employee class is a class of its own.
        int karyawan = 0;
        // Only 13240001's plan is in the 'Karyawan' class, so exactly one class carries the KRY
        // name.
        for (const QJsonObject& k : feeder->rows("kelas"))
            karyawan += k.value("nama_kelas_kuliah").toString() == QLatin1String("KRY");
        QCOMPARE(karyawan, 1);
        // Grades: letter, index by the grade weights, number from the Admin's table; no grade, no update.
        int graded = 0;
        // There are eight participants but seven grades: 11240002's TI102 grade is an empty
        // string, so that row gets no grade fields.
        for (const QJsonObject& p : feeder->rows("peserta"))
            graded += p.contains("nilai_huruf");
        QCOMPARE(graded, FeederTestCollege::GradesSent);
        const QString budi = feeder->find("riwayat", "nim", "11240001").value("id_registrasi_mahasiswa").toString();
        bool seenA = false;
        for (const QJsonObject& p : feeder->rows("peserta"))
            if (p.value("id_registrasi_mahasiswa").toString() == budi && p.value("nilai_huruf").toString() == "A") {
                // A weighs 4.0, and 85 is the number feeder_kode gives for A.
                QCOMPARE(p.value("nilai_indeks").toDouble(), 4.0);
                QCOMPARE(p.value("nilai_angka").toDouble(), 85.0);
                seenA = true;
            }
        QVERIFY(seenA);
        // Semester activity from the grade module: the term's average and the average up to the term.
        QCOMPARE(akmOf("11240001").value("ips").toDouble(), 3.6);    // A 3 SKS, B 2 SKS
        QCOMPARE(akmOf("11240001").value("sks_semester").toDouble(), 5.0);
        QCOMPARE(akmOf("11240001").value("id_status_mahasiswa").toString(), QStringLiteral("A"));
        QCOMPARE(akmOf("11240002").value("ips").toDouble(), 2.0);    // C 3 SKS; the ungraded course counts in credits only
        QCOMPARE(akmOf("11240002").value("sks_semester").toDouble(), 5.0);
        QCOMPARE(akmOf("11240002").value("biaya_kuliah_smt").toDouble(), 3500000.0);
        QCOMPARE(akmOf("11220005").value("id_status_mahasiswa").toString(), QStringLiteral("C"));   // on leave
        QCOMPARE(akmOf("11220005").value("ips").toDouble(), 0.0);
        QCOMPARE(akmOf("11220005").value("ipk").toDouble(), 3.5);    // B 3 + A 3 of earlier years
        QCOMPARE(akmOf("11220005").value("sks_total").toDouble(), 6.0);
        // Graduate and drop-out.
        const QString andi = feeder->find("riwayat", "nim", "32210003").value("id_registrasi_mahasiswa").toString();
        const QJsonObject lulus = feeder->find("lulus", "id_registrasi_mahasiswa", andi);
        QCOMPARE(lulus.value("id_jenis_keluar").toString(), QStringLiteral("1"));
        QCOMPARE(lulus.value("tanggal_keluar").toString(), QStringLiteral("2024-11-20"));
        QCOMPARE(lulus.value("id_periode_keluar").toString(), QStringLiteral("20241"));
        // MI301 A and MI101 C at 3 SKS each give (4×3 + 2×3) / 6 = 3.0.
        QCOMPARE(lulus.value("ipk").toDouble(), 3.0);
        // The title stored with a line break arrives with a space in its place.
        QCOMPARE(lulus.value("judul_skripsi").toString(), QStringLiteral("Sistem Informasi Perpustakaan Berbasis Web"));
        QCOMPARE(lulus.value("nomor_ijazah").toString(), QStringLiteral("IJZ-2024-017"));
        const QString rina = feeder->find("riwayat", "nim", "11230007").value("id_registrasi_mahasiswa").toString();
        QCOMPARE(feeder->find("lulus", "id_registrasi_mahasiswa", rina).value("id_jenis_keluar").toString(),
                 QStringLiteral("4"));   // "Mengundurkan diri", by name
        // The run and its results are kept.
        QCOMPARE(resultsOf(r.runId).size(), FeederTestCollege::Records);
        QCOMPARE(TestDb::scalar("SELECT Hasil FROM feeder_sinkron WHERE Id = ?", {r.runId}).toString(), QStringLiteral("Selesai"));
    }

    void secondRunSendsNothingNew()
    {
        QCOMPARE(sync().status, RunResult::Done);
        // A second run over unchanged data writes nothing: all 43 records count as unchanged, and
        // no result rows are written for them.
        const int writes = feeder->writeCount();
        const RunResult again = sync();
        QCOMPARE(again.status, RunResult::Done);
        QCOMPARE(feeder->writeCount(), writes);
        QCOMPARE(again.counts.value("Tidak berubah"), qint64(FeederTestCollege::Records));
        QVERIFY(resultsOf(again.runId).isEmpty());
        verifyMapping();
    }

    void changedGradeIsSentAgain()
    {
        QCOMPARE(sync().status, RunResult::Done);
        const int writes = feeder->writeCount();
        // @akd_user is a session variable on the test's connection. The change-log entry for the
        // update takes 'Admin' from it, which the result text then shows after the server account.
        // It is cleared afterwards so later statements are not attributed to that user.
        TestDb::exec("SET @akd_user = 'Admin'");
        TestDb::exec("UPDATE penilaian SET Nilai = 'B' WHERE NIM = '11240001' AND Kd_matakuliah = 'TI101'");
        TestDb::exec("SET @akd_user = NULL");
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Done);
        // The grade, and the semester activity that follows from it.
        QCOMPARE(feeder->actCount("UpdateNilaiPerkuliahanKelas"), FeederTestCollege::GradesSent + 1);
        QCOMPARE(feeder->actCount("UpdatePerkuliahanMahasiswa"), 1);
        QCOMPARE(feeder->writeCount(), writes + 2);
        QCOMPARE(r.counts.value(Outcome::Updated), qint64(2));
        const QStringList results = resultsOf(r.runId);
        QCOMPARE(results.size(), 2);
        QVERIFY2(results[0].startsWith("Nilai | 20241/11240001/TI101 | Diperbarui | Berubah: nilai angka 85 → 75; "
                                       "nilai huruf A → B; nilai indeks 4.00 → 3.00 (log #"),
                 qPrintable(results[0]));
        // Who: the server's account of the change, then the log-in name the workstation gave.
        const QString who = qEnvironmentVariable("AKADEMIK_TEST_USER") + "@" + qEnvironmentVariable("AKADEMIK_TEST_HOST") + " / Admin";
        QVERIFY2(results[0].contains("penilaian 11240001 / TI101 / 2024/2025 UPDATE oleh " + who), qPrintable(results[0]));
        QVERIFY2(results[1].startsWith("Aktivitas kuliah | 20241/11240001 | Diperbarui | Berubah: IPK 3.60 → 3.00; "
                                       "IPS 3.60 → 3.00 (log #"),
                 qPrintable(results[1]));
        QCOMPARE(akmOf("11240001").value("ips").toDouble(), 3.0);
        verifyMapping();
    }

    void planMovedToAnotherClass()
    {
        QCOMPARE(sync().status, RunResult::Done);
        // Budi's TI101 moves to the employee class: a participant of that class, his grade on that row.
        TestDb::exec("UPDATE frs SET Status_kelas = 'Karyawan' WHERE NIM = '11240001' AND Kd_matakuliah = 'TI101'");
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Done);
        const QStringList results = resultsOf(r.runId);
        QCOMPARE(results.size(), 2);
        QVERIFY2(results[0].startsWith("Peserta kelas | 20241/11240001/TI101 | Dikirim | Berubah: kelas di Feeder "),
                 qPrintable(results[0]));
        QVERIFY2(results[1].startsWith("Nilai | 20241/11240001/TI101 | Diperbarui | Berubah: kelas di Feeder "),
                 qPrintable(results[1]));
        QCOMPARE(feeder->count("peserta"), FeederTestCollege::Participants + 1);   // the old row stays
        const QString budi = feeder->find("riwayat", "nim", "11240001").value("id_registrasi_mahasiswa").toString();
        QString karyawan;
        for (const QJsonObject& k : feeder->rows("kelas"))
            if (k.value("nama_kelas_kuliah").toString() == "KRY")
                karyawan = k.value("id_kelas_kuliah").toString();
        bool graded = false;
        for (const QJsonObject& p : feeder->rows("peserta"))
            if (p.value("id_kelas_kuliah").toString() == karyawan && p.value("id_registrasi_mahasiswa").toString() == budi)
                graded = p.value("nilai_huruf").toString() == "A";
        QVERIFY(graded);
        verifyMapping(1);
    }

    void expiredTokenIsRenewedWithoutLosingTheRun()
    {
        feeder->expireTokensAfter(25);
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(r.counts.value(Outcome::Sent), qint64(FeederTestCollege::Records));
        QCOMPARE(renewals, 1);
        QCOMPARE(feeder->tokensIssued(), 2);
        QCOMPARE(feeder->count("peserta"), FeederTestCollege::Participants);
        verifyMapping();
    }

    void refusedRecordDoesNotStopTheOthers()
    {
        // Refusing 11240002's biodata with code 1210 holds back everything that depends on it: the
        // history, two participants, the TI101 grade (TI102 has none) and the activity, which
        // makes five waiting results.
        feeder->refuse("InsertBiodataMahasiswa", "nik", "3205014207060002", 1210,
                       "NIK tidak sesuai dengan data kependudukan");
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(r.counts.value(Outcome::Refused), qint64(1));
        const QStringList refused = resultsOf(r.runId, "AND Hasil = 'Ditolak'");
        QCOMPARE(refused, QStringList{"Mahasiswa | 11240002 | Ditolak | NIK tidak sesuai dengan data kependudukan (kode 1210)"});
        // Her history, places in classes, grade and activity wait for her; everyone else is sent.
        const QStringList waiting = resultsOf(r.runId, "AND Hasil = 'Menunggu'");
        QCOMPARE(waiting.size(), 1 + 2 + 1 + 1);
        QVERIFY(waiting[0].startsWith("Riwayat pendidikan | 11240002 | Menunggu | Mahasiswa 11240002 belum ada di Feeder"));
        QCOMPARE(feeder->count("mahasiswa"), FeederTestCollege::Students - 1);
        QCOMPARE(feeder->count("akm"), FeederTestCollege::Activities - 1);
        QCOMPARE(mapped("mahasiswa"), FeederTestCollege::Students - 1);
        verifyMapping();
    }

    void cancelLeavesTheMappingConsistent_data()
    {
        QTest::addColumn<int>("after");
        // In run order, students are records 1–7, histories 8–14, classes 15–20, participants
        // 21–28, grades 29–35, activities 36–41 and leavers 42–43. Each value falls where its row
        // name says, and Records - 1 = 42 stops just before the last.
        QTest::newRow("among the students") << 3;
        QTest::newRow("among the histories") << 10;
        QTest::newRow("among the participants") << 23;
        QTest::newRow("among the grades") << 31;
        QTest::newRow("at the last record") << FeederTestCollege::Records - 1;
    }

    void cancelLeavesTheMappingConsistent()
    {
        QFETCH(int, after);
        qint64 told = 0;
        const RunResult r = sync(false, [&](qint64 done, qint64 total) {
            told = total;
            // Returns false once done reaches after, so the run stops with exactly after records
            // done; told checks that the callback is given the full total of 43.
            return done < after;
        });
        QCOMPARE(told, qint64(FeederTestCollege::Records));
        QCOMPARE(r.status, RunResult::Cancelled);
        QCOMPARE(r.done, qint64(after));
        verifyMapping();
        QCOMPARE(TestDb::scalar("SELECT Hasil FROM feeder_sinkron WHERE Id = ?", {r.runId}).toString(),
                 QStringLiteral("Dibatalkan"));
        // The next run sends the rest, and nothing twice.
        const RunResult rest = sync();
        QCOMPARE(rest.status, RunResult::Done);
        // The next run sends only what the cancelled run did not, e.g. 43 − 10 = 33 for the
        // history row.
        QCOMPARE(rest.counts.value(Outcome::Sent), qint64(FeederTestCollege::Records - after));
        QCOMPARE(feeder->count("mahasiswa"), FeederTestCollege::Students);
        QCOMPARE(feeder->count("peserta"), FeederTestCollege::Participants);
        verifyMapping();
    }

    void lostAnswerIsAskedForBeforeSendingAgain()
    {
        feeder->loseAnswer("InsertRiwayatPendidikanMahasiswa", 2);
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Stopped);
        QVERIFY2(r.message.startsWith("InsertRiwayatPendidikanMahasiswa: Feeder tidak dapat dihubungi"), qPrintable(r.message));
        // Sent, kept by the feeder, its id never heard: not mapped, marked as sent.
        QCOMPARE(feeder->count("riwayat"), 2);
        QCOMPARE(mapped("registrasi"), 1);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_id WHERE Status = 'kirim'").toInt(), 1);
        const RunResult again = sync();
        QCOMPARE(again.status, RunResult::Done);
        QCOMPARE(feeder->count("riwayat"), FeederTestCollege::Students);
        // The next run lists histories before inserting, finds the row that was kept, and inserts
        // only the other five: 2 + 5 = 7 insert calls in all.
        QVERIFY(feeder->actCount("GetListRiwayatPendidikanMahasiswa") > 0);
        QCOMPARE(feeder->actCount("InsertRiwayatPendidikanMahasiswa"), FeederTestCollege::Students);
        verifyMapping();
    }

    void dictionaryMismatchStopsBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("the feeder wants a field not sent")
            << "InsertBiodataMahasiswa" << "id_jenis_tinggal_baru" << "add"
            << "InsertBiodataMahasiswa: Feeder meminta kolom 'id_jenis_tinggal_baru', yang tidak dikirim program";
        QTest::newRow("a field sent that the feeder does not know")
            << "InsertKelasKuliah" << "nama_kelas_kuliah" << "remove"
            << "InsertKelasKuliah: kolom 'nama_kelas_kuliah' yang dikirim program tidak dikenal Feeder";
        QTest::newRow("a field left out that the feeder requires")
            << "InsertKelasKuliah" << "apa_untuk_pditt" << "require"
            << "InsertKelasKuliah: Feeder mewajibkan kolom 'apa_untuk_pditt', yang tidak dikirim program";
        QTest::newRow("a key the feeder does not know")
            << "UpdatePerkuliahanMahasiswa" << "id_semester" << "remove"
            << "UpdatePerkuliahanMahasiswa: kunci 'id_semester' yang dikirim program tidak dikenal Feeder";
        QTest::newRow("no dictionary for an act")
            << "UpdateNilaiPerkuliahanKelas" << "" << "drop"
            << "UpdateNilaiPerkuliahanKelas: GetDictionary gagal: Fungsi UpdateNilaiPerkuliahanKelas tidak ditemukan (kode 104)";
    }

    void dictionaryMismatchStopsBeforeAnythingIsSent()
    {
        QFETCH(QString, act);
        QFETCH(QString, field);
        QFETCH(QString, change);
        QFETCH(QString, message);
        if (change == "add")
            feeder->addDictionaryField(act, field, "integer", "wajib");
        else if (change == "remove")
            feeder->removeDictionaryField(act, field);
        else if (change == "require")
            feeder->requireField(act, field);
        else
            feeder->removeDictionary(act);
        const RunResult r = sync();
        QCOMPARE(r.status, RunResult::Stopped);
        QVERIFY2(r.message.contains(message), qPrintable(r.message));
        // The run stopped before any write: no feeder writes, no mapping rows, and a single result
        // naming the act.
        QCOMPARE(feeder->writeCount(), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_id").toInt(), 0);
        QCOMPARE(resultsOf(r.runId), QStringList{QStringLiteral("Kamus Feeder | %1 | Tidak cocok | %2").arg(act, message)});
    }

    void fieldTheDictionaryRequiresIsChecked()
    {
        // Sources disagree on the postcode; a feeder that requires it gets it or the student waits.
        feeder->requireField("InsertBiodataMahasiswa", "kode_pos");
        // The postcode is set for every student but 11240002, and only the student part runs. That
        // one student is reported as lacking the postcode, and six are sent.
        TestDb::exec("UPDATE feeder_mahasiswa SET Kode_pos = '46111' WHERE NIM <> '11240002'");
        const RunResult r = sync(false, {}, false, Students);
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(resultsOf(r.runId, "AND Hasil = 'Kurang data'"),
                 QStringList{"Mahasiswa | 11240002 | Kurang data | Belum ada: kode pos"});
        QCOMPARE(feeder->count("mahasiswa"), FeederTestCollege::Students - 1);
    }

    void recordsAlreadyInTheFeederAreMatched()
    {
        QCOMPARE(sync().status, RunResult::Done);
        const int biodata = feeder->count("mahasiswa");
        // The mapping is lost (a restored backup, records typed in the feeder by hand).
        TestDb::exec("DELETE FROM feeder_id");
        // With the mapping deleted, matchExisting looks records up first. No duplicates appear,
        // the eight participants are found, and the seven students are updated.
        const RunResult r = sync(false, {}, true);
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(feeder->count("mahasiswa"), biodata);
        QCOMPARE(feeder->count("riwayat"), FeederTestCollege::Students);
        QCOMPARE(feeder->count("kelas"), FeederTestCollege::Classes);
        QCOMPARE(feeder->count("peserta"), FeederTestCollege::Participants);
        QCOMPARE(feeder->count("akm"), FeederTestCollege::Activities);
        QCOMPARE(r.counts.value(Outcome::Found), qint64(FeederTestCollege::Participants));
        QCOMPARE(resultsOf(r.runId, "AND Hasil = 'Diperbarui' AND Jenis = 'Mahasiswa'").size(), FeederTestCollege::Students);
        verifyMapping();
    }

    void studentAlreadyThereIsTakenOver()
    {
        // Without looking first: the feeder answers 200, the student is found by name and date of birth.
        QCOMPARE(sync(false, {}, false, Students).status, RunResult::Done);
        TestDb::exec("DELETE FROM feeder_id WHERE Jenis = 'mahasiswa'");
        const RunResult r = sync(false, {}, false, Students);
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(feeder->count("mahasiswa"), FeederTestCollege::Students);
        QCOMPARE(r.counts.value(Outcome::Updated), qint64(FeederTestCollege::Students));
        QVERIFY(resultsOf(r.runId).contains("Mahasiswa | 32240001 | Diperbarui | sudah ada di Feeder; isinya diselaraskan"));
        QCOMPARE(mapped("mahasiswa"), FeederTestCollege::Students);
    }

    void checkNamesWhatIsMissing()
    {
        // The check's setup: 11240002 loses NIK and mother's name, 13240001 gets a religion with
        // no feeder code, a plan is added for course TI199 that the feeder lacks, and 11230007
        // loses its supplementary row entirely.
        TestDb::exec("UPDATE feeder_mahasiswa SET NIK = NULL, Nama_ibu = '' WHERE NIM = '11240002'");
        TestDb::exec("UPDATE feeder_mahasiswa SET Agama = 'Kepercayaan' WHERE NIM = '13240001'");
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan, Keterangan, Status_kelas) "
                     "VALUES ('11240001','TI199','1','2024/2025','Teknik Informatika','Ganjil','Reguler')");
        TestDb::exec("DELETE FROM feeder_mahasiswa WHERE NIM = '11230007'");
        // A dry run: nothing is written to the feeder or to the mapping, only results are
        // recorded.
        const RunResult r = sync(true);
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(feeder->writeCount(), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_id").toInt(), 0);
        const QStringList missing = resultsOf(r.runId, "AND Hasil = 'Kurang data'");
        QCOMPARE(missing,
                 (QStringList{
                     "Mahasiswa | 11230007 | Kurang data | Belum ada: agama, NIK, kelurahan, kode wilayah, nama ibu "
                     "kandung",
                     "Mahasiswa | 11240002 | Kurang data | Belum ada: NIK, nama ibu kandung",
                     "Mahasiswa | 13240001 | Kurang data | Belum ada: kode Feeder untuk agama 'Kepercayaan'",
                     "Riwayat pendidikan | 11230007 | Kurang data | Belum ada: kode Feeder untuk jenis pendaftaran "
                     "'(kosong)', tanggal daftar",
                     "Kelas kuliah | 20241/TI199/Teknik Informatika/Reguler | Kurang data | Belum ada: mata kuliah TI199 "
                     "belum ada di Feeder (program studi Teknik Informatika)",
                     "Lulus / keluar | 11230007 | Kurang data | Belum ada: kode Feeder untuk jenis keluar 'Keluar', "
                     "tanggal keluar",
                 }));
        // What follows from a record left out waits for it; the rest would be sent.
        QVERIFY(resultsOf(r.runId, "AND Hasil = 'Menunggu'")
                    .contains("Peserta kelas | 20241/11240001/TI199 | Menunggu | Kelas "
                              "20241/TI199/Teknik Informatika/Reguler belum ada di Feeder"));
        QVERIFY(resultsOf(r.runId, "AND Hasil = 'Menunggu'")
                    .contains("Riwayat pendidikan | 11240002 | Menunggu | Mahasiswa 11240002 belum ada di Feeder"));
        // 26 records would be sent. For example, the 4 students are the 7 less the three lacking
        // data, the 6 classes leave out TI199, and 1 leaver remains once 11230007 lacks data.
        QCOMPARE(r.counts.value(Outcome::WouldSend), qint64(4 + 4 + 6 + 4 + 4 + 3 + 1));
        // The check also names a changed record as one to update.
        TestDb::exec("UPDATE feeder_mahasiswa SET NIK = '3205014207060002', Nama_ibu = 'MARTA' WHERE NIM = '11240002'");
        // Once the data is fixed and sent, a changed birthplace appears in the next check as 'Akan
        // diperbarui', with its old and new value.
        QCOMPARE(sync(false, {}, false, Students).status, RunResult::Done);
        TestDb::exec("UPDATE mahasiswa SET Tempat_lahir = 'Tasikmalaya' WHERE NIM = '11240001'");
        const RunResult check = sync(true, {}, false, Students);
        QVERIFY2(resultsOf(check.runId, "AND Hasil = 'Akan diperbarui'").value(0).startsWith(
                     "Mahasiswa | 11240001 | Akan diperbarui | Berubah: tempat lahir Cisarani → Tasikmalaya (log #"),
                 qPrintable(resultsOf(check.runId).join('\n')));
    }

    void oneSendAtATimePerDatabase()
    {
        // Another workstation is sending: its connection holds the database's lock.
        TestDb::exec("DO GET_LOCK(CONCAT('akademik_feeder_', LEFT(DATABASE(), 40)), 0)");
        RunResult r = sync();
        QCOMPARE(r.status, RunResult::Stopped);
        QCOMPARE(r.message, QStringLiteral("Sinkronisasi sedang berjalan di komputer lain"));
        QCOMPARE(feeder->requests(), 0);
        QCOMPARE(sync(true).status, RunResult::Done);   // a check may run meanwhile
        // Once the lock is released, the same sync runs through.
        TestDb::exec("DO RELEASE_LOCK(CONCAT('akademik_feeder_', LEFT(DATABASE(), 40)))");
        r = sync();
        QCOMPARE(r.status, RunResult::Done);
        QCOMPARE(feeder->count("mahasiswa"), FeederTestCollege::Students);
    }

    void requestsNeverGoFasterThanTheRate()
    {
        ClientSettings s = settings();
        s.requestsPerSecond = 40;
        Client client(s);
        // From before the first request: the gaps are between the starts of requests.
        QElapsedTimer t;
        t.start();
        QVERIFY(client.login().ok());
        for (int i = 0; i < 8; ++i)
            QVERIFY(client.call("GetAgama").ok());
        // Nine requests at 40 a second: at least eight gaps of 25 ms.
        QVERIFY2(t.elapsed() >= 8 * 25 - 2, qPrintable(QString::number(t.elapsed())));
        QVERIFY(client.throttleNsecs() > 0);
    }

    void listReadGoesPastTheFeedersPageLimit()
    {
        feeder->maxLimit = 2;   // smaller than the page the client asks for
        Client client(settings());
        int rows = 0;
        const Reply r = client.readAll("GetAgama", QString(), QString(), [&](const QJsonObject&) {
            ++rows;
            return true;
        });
        QVERIFY(r.ok());
        QCOMPARE(rows, 7);
        QCOMPARE(feeder->actCount("GetAgama"), 5);   // 2 + 2 + 2 + 1, and the empty page
    }

    void wrongAccountAndNoFeederStopTheRun()
    {
        // settings() reads this password, so the login is refused with code 103.
        password = "lain";
        RunResult r = sync();
        QCOMPARE(r.status, RunResult::Stopped);
        QCOMPARE(r.message, QStringLiteral("Masuk ke Feeder gagal: Username atau password salah (kode 103)"));
        feeder.reset();
        r = sync();
        QCOMPARE(r.status, RunResult::Stopped);
        QVERIFY2(r.message.startsWith("Masuk ke Feeder gagal: Feeder tidak dapat dihubungi"), qPrintable(r.message));
        // Neither failed login left any mapping rows.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_id").toInt(), 0);
    }
};

QTEST_MAIN(TestFeederSync)
#include "tst_feedersync.moc"
