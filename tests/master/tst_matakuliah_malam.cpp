// The evening-class course window (table matakuliah_malam): no mode, boxes
// that do not affect each other, the class "Malam" by default; and the three
// catalogues side by side, each checking codes only in its own listing.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_matakuliah.h"
#include "U_matakuliah_karyawan.h"
#include "U_matakuliah_malam.h"

#include <QComboBox>
#include <QDir>
#include <QtTest>

class TestMatakuliahMalam : public QObject {
    Q_OBJECT
    Tfrmmatakuliahmalam* w = nullptr;

    // Unlike the employee window, this one takes no mode, so nothing is written to Edit1 before it
    // is shown.
    void open()
    {
        delete w;
        w = new Tfrmmatakuliahmalam;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Static and given the target object, so the same call drives any of the three catalogue
    // windows in sameCodeInAllThreeCatalogues.
    static void run(QObject* o, const char* handler) { QVERIFY(QMetaObject::invokeMethod(o, handler)); }
    // Builds the query from the table and column names and binds only the code. An SQL null is
    // returned as "NULL", so it differs from an empty stored string.
    static QString stored(const QString& table, const QString& column, const QString& kode)
    {
        const QVariant v = TestDb::scalar("select " + column + " from " + table + " where Kd_matakuliah=?", {kode});
        return v.isNull() ? QString("NULL") : v.toString();
    }
    // Shorthand for reading this window's own table.
    static QString stored(const QString& column, const QString& kode) { return stored("matakuliah_malam", column, kode); }
    // Typed on the shared base class so that all three windows are filled alike; the semester and
    // the boxes are left to the caller.
    static void fill(TCourseCatalogueForm* f, const QString& kode, const QString& nama)
    {
        f->edkode->setText(kode);
        f->ednama->setText(nama);
        f->edsks->setText("3");
        f->cbdosen->setEditText("Dr. BUDI");
        f->cbjurusan->setEditText("Teknik Informatika");
    }
    // Finds the code among the fetched rows of the evening listing and clicks that grid row,
    // failing the test if the code is absent.
    void click(const QString& kode)
    {
        Dataset* q = DM->Qmatakuliahmalam;
        for (int i = 0; i < q->fetchedCount(); ++i)
            if (q->valueAt(i, 0).toString() == kode) {
                w->findChild<DBGrid*>("DBGrid2")->clickRow(i);
                return;
            }
        QFAIL(qPrintable("not listed: " + kode));
    }

private slots:
    void initTestCase() { TestDb::init("matakuliah_malam"); }
    void cleanupTestCase()
    {
        delete w;
        w = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        // Clears all three catalogues and the lecturers, then stores one evening course of each
        // class ("Malam", "Karyawan", "Reguler"), so showing and editing can be checked class by
        // class.
        TestDb::clear({"matakuliah_malam", "matakuliah_karyawan", "mata_kuliah", "dosen"});
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D002','Dr. BUDI'),('D001','ANI, M.Kom')");
        TestDb::exec("INSERT INTO matakuliah_malam VALUES "
                     "('MA101','Pemrograman','Programming',3,'Dr. BUDI','1','Ganjil','Teknik Informatika','T','Malam'),"
                     "('MA102','Jaringan','Networks',2,'Dr. BUDI','2','Genap','Teknik Informatika','P','Karyawan'),"
                     "('MA103','Multimedia','Multimedia',2,'ANI, M.Kom','3','Ganjil','Manajemen Informatika','P','Reguler')");
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void opensWithSemesterAndShortSemesterOpen()
    {
        open();
        QCOMPARE(w->objectName(), QString("frmmatakuliahmalam"));
        QCOMPARE(DM->Qmatakuliahmalam->recordCount(), 3);
        QVERIFY(w->cbsemester->isEnabled());
        // The semester and both SP boxes start enabled together, unlike the employee window opened
        // in "Reguler" mode.
        QVERIFY(w->cksp1->isEnabled() && w->cksp2->isEnabled());
        QVERIFY(!w->cksp1->isChecked() && !w->cksp2->isChecked());
        // A grid click handler exists for DBGrid2 only, checked by slot signature.
        QVERIFY(w->metaObject()->indexOfSlot("DBGrid2CellClick()") >= 0);
        QVERIFY(w->metaObject()->indexOfSlot("DBGrid1CellClick()") < 0);
        run(w, "xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        // Closing this window also closes the regular catalogue's dataset.
        QVERIFY(!DM->Qmatakuliah->active());   // the shared datasets were closed
    }

    void saveAppliesTheEveningRules_data()
    {
        QTest::addColumn<QString>("semester");
        QTest::addColumn<bool>("sp1");
        QTest::addColumn<bool>("sp2");
        QTest::addColumn<bool>("teori");
        QTest::addColumn<bool>("praktek");
        QTest::addColumn<bool>("karyawan");
        QTest::addColumn<bool>("reguler");
        QTest::addColumn<QString>("storedSemester");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("keterangan");
        QTest::addColumn<QString>("kelas");
        QTest::newRow("no class box gives Malam") << "5" << false << false << true << false << false << false
                                                  << "5" << "Ganjil" << "T" << "Malam";
        QTest::newRow("both class boxes give Karyawan") << "4" << false << false << false << true << true << true
                                                        << "4" << "Genap" << "P" << "Karyawan";
        QTest::newRow("Reguler") << "8" << false << false << false << false << false << true
                                 << "8" << "NULL" << "NULL" << "Reguler";
        QTest::newRow("theory and practice give P") << "" << false << false << true << true << false << false
                                                    << "" << "NULL" << "P" << "Malam";
        QTest::newRow("both SP boxes give SP II") << "" << true << true << false << false << false << false
                                                  << "" << "SP II" << "NULL" << "Malam";
        QTest::newRow("semester kept beside SP I") << "3" << true << false << false << false << false << false
                                                   << "3" << "SP I" << "NULL" << "Malam";
    }
    void saveAppliesTheEveningRules()
    {
        QFETCH(QString, semester);
        QFETCH(bool, sp1);
        QFETCH(bool, sp2);
        QFETCH(bool, teori);
        QFETCH(bool, praktek);
        QFETCH(bool, karyawan);
        QFETCH(bool, reguler);
        open();
        fill(w, "MA201", "Sistem Operasi");
        w->cbsemester->setEditText(semester);
        // The boxes do not affect each other.
        w->cksp1->setChecked(sp1);
        w->cksp2->setChecked(sp2);
        w->ckteori->setChecked(teori);
        w->ckpraktek->setChecked(praktek);
        w->ckkaryawan->setChecked(karyawan);
        w->ckreguler->setChecked(reguler);
        // Read back after all six boxes are set, to show that no box changed the semester or
        // another box.
        QCOMPARE(w->cbsemester->currentText(), semester);
        QCOMPARE(w->cksp1->isChecked(), sp1);
        QCOMPARE(w->ckteori->isChecked(), teori);
        QCOMPARE(w->ckkaryawan->isChecked(), karyawan);
        DialogDriver d;
        run(w, "xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // QTEST compares against the named column of the current data row, so the expected values
        // need no QFETCH.
        QTEST(stored("Semester", "MA201"), "storedSemester");
        QTEST(stored("Status", "MA201"), "status");
        QTEST(stored("Keterangan", "MA201"), "keterangan");
        QTEST(stored("Kelas", "MA201"), "kelas");
        // After a successful save the window is ready for a new course rather than still editing
        // the one just stored.
        QVERIFY(w->inNewState());
    }

    // Showing a course sets the class boxes from its class; "Malam" leaves
    // both clear, so that an edit keeps it.
    void editKeepsTheClass_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("karyawan");
        QTest::addColumn<bool>("reguler");
        QTest::addColumn<QString>("kelas");
        QTest::newRow("Malam") << "MA101" << false << false << "Malam";
        QTest::newRow("Karyawan") << "MA102" << true << false << "Karyawan";
        QTest::newRow("Reguler") << "MA103" << false << true << "Reguler";
    }
    void editKeepsTheClass()
    {
        QFETCH(QString, kode);
        QFETCH(bool, karyawan);
        QFETCH(bool, reguler);
        QFETCH(QString, kelas);
        open();
        // Boxes ticked before the click are set from the course.
        w->ckkaryawan->setChecked(true);
        w->ckreguler->setChecked(true);
        // The click must override the pre-ticked boxes: for MA101 both end clear, for MA102 only
        // Karyawan stays ticked, for MA103 only Reguler.
        click(kode);
        QCOMPARE(w->edkode->text(), kode);
        QCOMPARE(w->ckkaryawan->isChecked(), karyawan);
        QCOMPARE(w->ckreguler->isChecked(), reguler);
        // Showing a course puts the window in edit state, so the edit button updates the row
        // instead of inserting one.
        QVERIFY(!w->inNewState());
        w->ednama->setText("Nama Baru");
        run(w, "xpBitBtn2Click");
        QCOMPARE(stored("Nm_matakuliah", kode), QString("Nama Baru"));
        // In all three rows, editing the name leaves the stored class as it was.
        QCOMPARE(stored("Kelas", kode), kelas);
    }

    // The theory/practice boxes do not clear each other here, so showing a
    // course sets both: a theory course shown after a practice course stays
    // theory when it is edited.
    void showingACourseSetsBothFlagBoxes()
    {
        open();
        // MA102 is a practice course. MA101, shown next, must clear the practice box on its own,
        // since the boxes do not clear each other.
        click("MA102");
        QVERIFY(w->ckpraktek->isChecked() && !w->ckteori->isChecked());
        click("MA101");
        QVERIFY(w->ckteori->isChecked());
        QVERIFY(!w->ckpraktek->isChecked());
        w->ednama->setText("Pemrograman Dasar");
        run(w, "xpBitBtn2Click");
        QCOMPARE(stored("Keterangan", "MA101"), QString("T"));
        QCOMPARE(stored("Nm_matakuliah", "MA101"), QString("Pemrograman Dasar"));
    }

    void comboBoxesAcceptTyping()
    {
        open();
        // Here all three combos take free typing: "Ab1" followed by Backspace leaves "Ab", whereas
        // the employee window keeps only spaces and commas.
        for (QComboBox* cb : {w->cbdosen, w->cbsemester, w->cbjurusan}) {
            cb->setEditText(QString());
            cb->setFocus();
            QTest::keyClicks(cb, "Ab1");
            QTest::keyClick(cb, Qt::Key_Backspace);
            QCOMPARE(cb->currentText(), QString("Ab"));
        }
    }

    // The same code in the three catalogues: each window checks only its own
    // listing, so each stores it.
    void sameCodeInAllThreeCatalogues()
    {
        const QStringList tables{"mata_kuliah", "matakuliah_karyawan", "matakuliah_malam"};
        // All three windows are created at once, but each is shown, used and deleted in turn
        // inside the loop.
        QList<TCourseCatalogueForm*> windows{new Tfrmmatakuliah, new Tfrmmatakuliahkaryawan, new Tfrmmatakuliahmalam};
        DialogDriver d;
        for (int i = 0; i < windows.size(); ++i) {
            TCourseCatalogueForm* f = windows[i];
            // Each window gets the mode "Reguler" through the shared base; the final class checks
            // show which class each table stores under it.
            f->Edit1->setText("Reguler");
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            fill(f, "sama01", "Bersama");
            f->cbsemester->setEditText("1");
            run(f, "xpBitBtn1Click");
            QCOMPARE(d.messages(), QStringList());
            // The lookup with "SAMA01" finds the row stored as "sama01", and the value read back
            // keeps the lower case as typed.
            QCOMPARE(stored(tables[i], "Kd_matakuliah", "SAMA01"), QString("sama01"));   // letter case kept
            // A second time in the same window it is refused.
            fill(f, "SAMA01", "Bersama Lagi");
            run(f, "xpBitBtn1Click");
            // The code is refused in the window's own table, while the earlier passes already
            // stored it in the other tables without any refusal.
            QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah  : SAMA01  Sudah Terdaftar"});
            // Forgets what the driver has seen, so the next window's first save is again compared
            // with an empty list.
            d.clearSeen();
            f->close();
            delete f;
        }
        // The regular window in "Reguler" mode stores "Reguler", the employee window stores
        // "Karyawan", and the evening window with no class box stores "Malam".
        QCOMPARE(stored("mata_kuliah", "Kelas", "SAMA01"), QString("Reguler"));
        QCOMPARE(stored("matakuliah_karyawan", "Kelas", "SAMA01"), QString("Karyawan"));
        QCOMPARE(stored("matakuliah_malam", "Kelas", "SAMA01"), QString("Malam"));
    }

    // Another workstation stores the same code after the listing: the check sees it.
    void secondWorkstationInsertingTheSameCode()
    {
        open();
        // Inserted after the window has read its listing; the refusal below shows that the
        // duplicate check reaches rows stored since then.
        TestDb::exec("INSERT INTO matakuliah_malam (Kd_matakuliah, Nm_matakuliah) VALUES ('MA300','Robotika')");
        fill(w, "MA300", "Robotika Dasar");
        DialogDriver d;
        run(w, "xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah  : MA300  Sudah Terdaftar"});
        // The existing row keeps its name and the dataset is back in browse state, so no partly
        // made insert remains.
        QCOMPARE(stored("Nm_matakuliah", "MA300"), QString("Robotika"));
        QCOMPARE(DM->Qmatakuliahmalam->state(), Dataset::Browse);
        click("MA101");   // the window goes on
        QCOMPARE(w->edkode->text(), QString("MA101"));
    }

    // Pictures of the three windows with a few rows, for a look by eye; written
    // when AKADEMIK_SCREENSHOTS names a folder.
    void screenshots()
    {
        // The test is skipped unless the variable names a folder; mkpath creates that folder with
        // any missing parents.
        const QString dir = qEnvironmentVariable("AKADEMIK_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("AKADEMIK_SCREENSHOTS not set");
        QDir().mkpath(dir);
        TestDb::exec("INSERT INTO mata_kuliah VALUES "
                     "('TI101','Algoritma dan Pemrograman I','Algorithms and Programming I',3,'Dr. BUDI','1','Ganjil','Teknik Informatika','T','Reguler'),"
                     "('MI204','Basis Data','Databases',2,'ANI, M.Kom','4','Genap','Manajemen Informatika','P','Karyawan'),"
                     "('TI799','Kerja Praktek','Internship',2,'Dr. BUDI','','SP II','Teknik Informatika','P','Reguler')");
        TestDb::exec("INSERT INTO matakuliah_karyawan VALUES "
                     "('KA101','Pengantar Teknologi Informasi','Introduction to IT',2,'ANI, M.Kom','1','Ganjil','Manajemen Informatika','T','Karyawan')");
        QList<QPair<QString, TCourseCatalogueForm*>> windows{
            {"frmmatakuliah", new Tfrmmatakuliah}, {"frmmatakuliahkaryawan", new Tfrmmatakuliahkaryawan},
            {"frmmatakuliahmalam", new Tfrmmatakuliahmalam}};
        // Each window shows its first row before its picture is taken. Only the regular window
        // also gets a second picture, with "Data" typed into the name search.
        for (auto& [name, f] : windows) {
            f->Edit1->setText("Reguler");
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            f->findChild<DBGrid*>("DBGrid2")->clickRow(0);
            QVERIFY(f->grab().save(dir + "/" + name + ".png"));
            if (name == "frmmatakuliah") {
                f->xpCheckBox2->setChecked(true);
                f->edcarinama->setText("Data");
                QVERIFY(f->grab().save(dir + "/" + name + "-search.png"));
            }
            f->close();
            // Each window is deleted within its own pass, once its pictures are saved.
            delete f;
        }
    }
};

QTEST_MAIN(TestMatakuliahMalam)
#include "tst_matakuliah_malam.moc"
