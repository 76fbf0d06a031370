// The window "Sinkronisasi Feeder PDDikti": for Admin only, the account and
// its password file, check and send with results in the grid (exported like
// any grid), "Batal", the supplementary data grid and the code grid.
#include "DBGrid.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "FeederStandIn.h"
#include "FeederTestCollege.h"
#include "GridExport.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"
#include "FeederSettings.h"
#include "U_feeder.h"
#include "SheetGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestFeederWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<FeederStandIn> feeder;

    // The window as the administrator opens it, with the feeder's address and account typed in.
    std::unique_ptr<Tfrmfeeder> open(bool keepPassword = true)
    {
        auto w = std::make_unique<Tfrmfeeder>();
        w->show();
        w->activateWindow();
        // QVERIFY returns from the enclosing function when it fails, and open returns a pointer,
        // so the check is wrapped in a lambda that returns void; a failed wait is recorded, but
        // open still returns the window.
        [&] { QVERIFY(QTest::qWaitForWindowActive(w.get())); }();
        w->edalamat->setText(feeder->url().toString());
        w->edpengguna->setText(feeder->user);
        w->edpassword->setText(feeder->password);
        w->cksimpan->setChecked(keepPassword);
        // A window opened later must show this value again, as checkThenSend reads it back as
        // 100.0.
        w->splaju->setValue(100);
        // Year 2024 with the first semester entry gives the period that the send confirmation
        // names as 2024/2025 Ganjil and the summary as 20241.
        w->edtahun1->setText("2024");
        w->cbsemester->setCurrentIndex(0);
        return w;
    }

    // Returns the index of the first row whose NIM equals nim, or -1 if there is none. It calls
    // fetchAll first so that rows not yet fetched are searched too. It leaves the dataset's
    // current record moved to the last row it looked at.
    static int rowOf(Dataset* ds, const QString& nim)
    {
        ds->fetchAll();
        for (int i = 0; i < ds->fetchedCount(); ++i) {
            ds->setRecNo(i);
            if (ds->asString("NIM") == nim)
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        TestDb::init("feederwindow");
        new Tfrmmenu;   // sets frmmenu: the access right of the last log-in
    }

    void cleanupTestCase()
    {
        delete frmmenu;
        frmmenu = nullptr;
        TestDb::cleanup();
    }

    void init()
    {
        FeederTestCollege::load();
        feeder = std::make_unique<FeederStandIn>();
        QVERIFY(feeder->listen());
        FeederTestCollege::addCourses(*feeder);
        // Without the settings file, each test starts with no stored account or password, so the
        // keep-password checks see only what that test wrote.
        QFile::remove(Feeder::FeederIniPath());
        TestDb::actAs("Admin");
        // afterRecord is static and shared by every window, so it is cleared here and in cleanup;
        // otherwise the cancel test's hook would stop later runs.
        Tfrmfeeder::afterRecord = {};
    }

    void cleanup() { Tfrmfeeder::afterRecord = {}; }

    // Every right except exactly "Admin" must be refused, including the lower-case spelling and an
    // empty right.
    void onlyForAdmin_data()
    {
        QTest::addColumn<QString>("right");
        QTest::newRow("User") << "User";
        QTest::newRow("Client") << "Client";
        QTest::newRow("admin in lower case") << "admin";
        QTest::newRow("none") << "";
    }

    void onlyForAdmin()
    {
        QFETCH(QString, right);
        TestDb::actAs(right);
        DialogDriver d;
        Tfrmfeeder w;
        w.show();
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(d.messages(), QStringList{"Sinkronisasi Feeder hanya untuk Admin."});
        QCOMPARE(feeder->requests(), 0);
    }

    void checkThenSend()
    {
        DialogDriver d;
        auto w = open();
        // The slot is invoked by name, so the slot name must stay as written. Checking writes
        // nothing to the feeder, yet the result grid still gets one row per record.
        QMetaObject::invokeMethod(w.get(), "btnperiksaClick");
        QCOMPARE(feeder->writeCount(), 0);
        QCOMPARE(w->Qhasil->recordCount(), FeederTestCollege::Records);
        QVERIFY2(d.messages().value(0).startsWith("Selesai. Akan dikirim 43"), qPrintable(d.messages().join('|')));
        d.clearSeen();

        // The queued Yes answers the confirmation asked before sending. The confirmation is the
        // first dialog seen and the completion report is the second.
        d.press(QMessageBox::Yes);
        QMetaObject::invokeMethod(w.get(), "btnkirimClick");
        QCOMPARE(d.seen.value(0).text,
                 QStringLiteral("Kirim data periode 2024/2025 Ganjil ke Feeder %1?").arg(feeder->url().toString()));
        QCOMPARE(d.messages().value(1), QStringLiteral("Selesai. Dikirim 43"));
        QCOMPARE(feeder->count("peserta"), FeederTestCollege::Participants);
        QCOMPARE(w->Qhasil->recordCount(), FeederTestCollege::Records);
        QVERIFY2(w->lbringkasan->text().startsWith("Kirim 20241, "), qPrintable(w->lbringkasan->text()));

        // The results go to a spreadsheet like any grid.
        QTemporaryDir dir;
        const QString csv = dir.filePath("hasil.csv");
        // exportDataset returns the number of data rows written, which is one per result record;
        // the header line comes on top of that.
        QCOMPARE(GridExport::exportDataset(w->Qhasil, csv, GridExport::Csv), qint64(FeederTestCollege::Records));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains("No,Jenis,NIM / Kelas,Nama,Hasil,Keterangan"));
        QVERIFY(text.contains("Mahasiswa,32240001,MA'RUF HIDAYAT,Dikirim"));

        // The password is kept like the database password, and never shown.
        QCOMPARE(QFile::permissions(Feeder::FeederIniPath()) & 0x0077, QFileDevice::Permissions());
        QCOMPARE(Feeder::ReadSettings().password, feeder->password);
        QVERIFY(w->edpassword->text().isEmpty());
        QCOMPARE(w->edpassword->placeholderText(), QStringLiteral("(tersimpan)"));
        QCOMPARE(w->edpassword->echoMode(), QLineEdit::Password);
        // ... nor written into the run's records.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_hasil WHERE Keterangan LIKE ? OR Nama LIKE ?",
                                {"%" + feeder->password + "%", "%" + feeder->password + "%"})
                     .toInt(),
                 0);

        // A window opened later finds the account and sends with the stored password.
        w.reset();
        Tfrmfeeder again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.edalamat->text(), feeder->url().toString());
        QVERIFY(again.edpassword->text().isEmpty());
        QCOMPARE(again.Qhasil->recordCount(), FeederTestCollege::Records);   // the latest run's results
        QCOMPARE(again.splaju->value(), 100.0);
        again.edtahun1->setText("2024");
        d.clearSeen();
        d.press(QMessageBox::Yes);
        QMetaObject::invokeMethod(&again, "btnkirimClick");
        QCOMPARE(d.messages().value(1), QStringLiteral("Selesai. Tidak berubah 43"));
    }

    void passwordAskedEachTimeWhenNotKept()
    {
        DialogDriver d;
        auto w = open(false);
        QMetaObject::invokeMethod(w.get(), "btnperiksaClick");
        QVERIFY(d.messages().value(0).startsWith("Selesai."));
        // With keeping off, the check still succeeds with the typed password, but neither the
        // parsed settings nor the raw file text contains it.
        QVERIFY(Feeder::ReadSettings().password.isEmpty());
        QVERIFY(!QString::fromUtf8([] {
                     QFile f(Feeder::FeederIniPath());
                     f.open(QIODevice::ReadOnly);
                     return f.readAll();
                 }())
                     .contains(feeder->password));
        d.clearSeen();
        // The second check in the same window finds the password field cleared. It reports this
        // and puts focus in that field.
        QMetaObject::invokeMethod(w.get(), "btnperiksaClick");
        QCOMPARE(d.messages(), QStringList{"Kata sandi Feeder belum diisi."});
        QCOMPARE(w->focusWidget(), w->edpassword);
    }

    void cancelFromTheWindow()
    {
        DialogDriver d;
        auto w = open();
        Tfrmfeeder::afterRecord = [](qint64 done, qint64) { return done < 5; };
        d.press(QMessageBox::Yes);
        QMetaObject::invokeMethod(w.get(), "btnkirimClick");
        QCOMPARE(d.messages().value(1), QStringLiteral("Dibatalkan setelah 5 dari 43 data. Dikirim 5"));
        QCOMPARE(w->Qhasil->recordCount(), 5);
        QCOMPARE(feeder->count("mahasiswa"), 5);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM feeder_id WHERE Status = 'ok'").toInt(), 5);
        // After a cancelled run the send button is enabled again.
        QVERIFY(w->btnkirim->isEnabled());
    }

    void stoppedRunIsAWarning()
    {
        DialogDriver d;
        auto w = open();
        feeder->removeDictionaryField("InsertKelasKuliah", "nama_kelas_kuliah");
        d.press(QMessageBox::Yes);
        QMetaObject::invokeMethod(w.get(), "btnkirimClick");
        QCOMPARE(d.seen.value(1).icon, QMessageBox::Warning);
        QVERIFY2(d.seen.value(1).text.startsWith("Berhenti: Kamus Feeder (GetDictionary) tidak cocok: InsertKelasKuliah: "
                                                 "kolom 'nama_kelas_kuliah'"),
                 qPrintable(d.seen.value(1).text));
        QCOMPARE(w->Qhasil->recordCount(), 1);
        QCOMPARE(feeder->writeCount(), 0);
    }

    void supplementaryDataIsEditedInTheGrid()
    {
        DialogDriver d;
        auto w = open();
        SheetGrid* grid = w->DBGrid2;
        // The test college has seven supplementary rows.
        QCOMPARE(w->Qpelengkap->recordCount(), 7);
        const int siti = rowOf(w->Qpelengkap, "11240002");
        QVERIFY(siti >= 0);
        // A NIK needs 16 digits. A refused write returns false and shows the rule.
        QVERIFY(!grid->writeCell(siti, "NIK", "12345"));
        QCOMPARE(d.messages(), QStringList{"NIK terdiri dari 16 angka."});
        // Dates are typed dd/mm/yyyy and money with dots between thousands, so "3.750.000" is
        // stored as 3750000. An empty text is stored as NULL.
        QVERIFY(grid->writeCell(rowOf(w->Qpelengkap, "11240002"), "Tgl_daftar", "02/08/2024"));
        QVERIFY(grid->writeCell(rowOf(w->Qpelengkap, "11240002"), "Biaya_kuliah", "3.750.000"));
        QVERIFY(grid->writeCell(rowOf(w->Qpelengkap, "11240002"), "Nama_ibu", ""));
        QCOMPARE(TestDb::scalar("SELECT Tgl_daftar FROM feeder_mahasiswa WHERE NIM = '11240002'").toDate(), QDate(2024, 8, 2));
        QCOMPARE(TestDb::scalar("SELECT Biaya_kuliah FROM feeder_mahasiswa WHERE NIM = '11240002'").toDouble(), 3750000.0);
        QVERIFY(TestDb::scalar("SELECT Nama_ibu FROM feeder_mahasiswa WHERE NIM = '11240002'").isNull());
        d.clearSeen();
        // 31/02/2024 is not a real date, so it is refused with the format hint.
        QVERIFY(!grid->writeCell(rowOf(w->Qpelengkap, "11240002"), "Tgl_keluar", "31/02/2024"));
        QCOMPARE(d.messages(), QStringList{"Tanggal ditulis dd/mm/yyyy, misalnya 01/08/2024."});

        // Only the students still missing required data.
        w->ckkurang->setChecked(true);
        // After the edits above, only one student still lacks required data.
        QCOMPARE(w->Qpelengkap->recordCount(), 1);
        w->ckkurang->setChecked(false);
        // The search filters as the text changes. "ma'ruf", apostrophe included, matches one
        // student and "1124" matches two.
        w->edcari->setText("ma'ruf");
        QCOMPARE(w->Qpelengkap->recordCount(), 1);
        w->edcari->setText("1124");
        QCOMPARE(w->Qpelengkap->recordCount(), 2);
        w->edcari->clear();

        // A row for every student of the period who has none.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('11240009', 'TONO', 'Aktif')");
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan, Keterangan, Status_kelas) "
                     "VALUES ('11240009','TI101','1','2024/2025','Teknik Informatika','Ganjil','Reguler')");
        d.clearSeen();
        QMetaObject::invokeMethod(w.get(), "btntambahClick");
        QCOMPARE(d.messages(), QStringList{"1 mahasiswa periode 2024/2025 Ganjil ditambahkan."});
        QCOMPARE(w->Qpelengkap->recordCount(), 8);
    }

    void codesAreCorrectedByTheAdministrator()
    {
        DialogDriver d;
        auto w = open();
        // Reading the code lists fills the agama view with one row per local value the college
        // uses.
        QMetaObject::invokeMethod(w.get(), "btnbacaClick");
        QCOMPARE(d.messages(), QStringList{"Daftar kode Feeder sudah dibaca."});
        w->cbjenis->setCurrentText("agama");
        Dataset* q = w->Qkode;
        QCOMPARE(q->recordCount(), 2);   // Islam and Kristen, the college's values
        q->first();
        QCOMPARE(q->asString("Nilai_lokal"), QStringLiteral("Islam"));
        QCOMPARE(q->asString("Kode_feeder"), QStringLiteral("1"));
        QCOMPARE(q->asString("Nama_feeder"), QStringLiteral("Islam"));
        d.clearSeen();
        // 1234 is refused because it is absent from the agama list read from the feeder, while 99
        // is accepted and stored.
        QVERIFY(!w->DBGrid3->writeCell(0, "Kode_feeder", "1234"));
        QCOMPARE(d.messages(), QStringList{"Kode 1234 tidak ada dalam daftar agama yang dibaca dari Feeder."});
        QVERIFY(w->DBGrid3->writeCell(0, "Kode_feeder", "99"));
        QCOMPARE(TestDb::scalar("SELECT Kode_feeder FROM feeder_kode WHERE Jenis = 'agama' AND Nilai_lokal = 'Islam'")
                     .toString(),
                 QStringLiteral("99"));
        // A correction survives the next reading of the lists.
        d.clearSeen();
        // Reading the lists again keeps the administrator's 99 instead of resetting it.
        QMetaObject::invokeMethod(w.get(), "btnbacaClick");
        QCOMPARE(TestDb::scalar("SELECT Kode_feeder FROM feeder_kode WHERE Jenis = 'agama' AND Nilai_lokal = 'Islam'")
                     .toString(),
                 QStringLiteral("99"));
        // Each code type has its own rule: nilai_angka takes 0 to 100, and nama_kelas takes at
        // most 5 characters.
        w->cbjenis->setCurrentText("nilai_angka");
        d.clearSeen();
        QVERIFY(!w->DBGrid3->writeCell(0, "Kode_feeder", "101"));
        QCOMPARE(d.messages(), QStringList{"Nilai angka diisi 0 sampai 100."});
        w->cbjenis->setCurrentText("nama_kelas");
        d.clearSeen();
        QVERIFY(!w->DBGrid3->writeCell(0, "Kode_feeder", "KARYAWAN"));
        QCOMPARE(d.messages(), QStringList{"Nama kelas paling banyak 5 karakter."});

        // Pictures are taken only when this variable names a folder. After a send with one
        // student's NIK cleared, each of the three tabs is saved as feeder-1.png to feeder-3.png.
        const QString shots = qEnvironmentVariable("AKD_FEEDER_PICTURES");
        if (!shots.isEmpty()) {
            d.press(QMessageBox::Yes);
            w->cbjenis->setCurrentIndex(0);
            TestDb::exec("UPDATE feeder_mahasiswa SET NIK = NULL WHERE NIM = '13240001'");
            QMetaObject::invokeMethod(w.get(), "btnkirimClick");
            w->resize(1180, 720);
            for (int tab = 0; tab < 3; ++tab) {
                w->pgcFeeder->setCurrentIndex(tab);
                // The short wait lets the newly selected tab paint before it is grabbed.
                QTest::qWait(50);
                w->grab().save(QStringLiteral("%1/feeder-%2.png").arg(shots).arg(tab + 1));
            }
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFeederWindow)
#include "tst_feederwindow.moc"
