// The employee-class course window: the regular window's rules on the table
// matakuliah_karyawan, without class boxes, every course of class "Karyawan".
#include "DBGrid.h"
#include "DialogDriver.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_matakuliah_karyawan.h"

#include <QComboBox>
#include <QtTest>

class TestMatakuliahKaryawan : public QObject {
    Q_OBJECT
    Tfrmmatakuliahkaryawan* w = nullptr;

    // Replaces any window left by an earlier call, then writes the mode into Edit1 before showing,
    // so the window finds its mode when it opens. A null mode leaves Edit1 as the form builds it.
    // The default "Reguler" is what the window's own button passes.
    void open(const QString& mode = "Reguler")
    {
        delete w;
        w = new Tfrmmatakuliahkaryawan;
        if (!mode.isNull())
            w->Edit1->setText(mode);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Calls a slot by its name through the meta-object system; the check fails if the window has
    // no invokable member of that name.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // Reads one column of a stored course straight from the database. An SQL null comes back as
    // the text "NULL", so a null and an empty stored string stay apart in comparisons.
    static QString stored(const QString& column, const QString& kode)
    {
        const QVariant v =
            TestDb::scalar("select " + column + " from matakuliah_karyawan where Kd_matakuliah=?", {kode});
        return v.isNull() ? QString("NULL") : v.toString();
    }
    static int count() { return TestDb::scalar("select count(*) from matakuliah_karyawan").toInt(); }
    // Looks for the code in column 0 of the rows the listing has fetched, then clicks that grid
    // row as a user would, so the course is shown. A code not among the fetched rows fails the
    // test.
    void click(const QString& kode)
    {
        Dataset* q = DM->Qmatakuliahkaryawan;
        for (int i = 0; i < q->fetchedCount(); ++i)
            if (q->valueAt(i, 0).toString() == kode) {
                w->findChild<DBGrid*>("DBGrid2")->clickRow(i);
                return;
            }
        QFAIL(qPrintable("not listed: " + kode));
    }
    // Fills every field a save needs except the boxes; only the code and the semester vary between
    // tests.
    void fill(const QString& kode, const QString& semester)
    {
        w->edkode->setText(kode);
        w->ednama->setText("Akuntansi");
        w->edsks->setText("2");
        w->cbdosen->setEditText("ANI, M.Kom");
        w->cbsemester->setEditText(semester);
        w->cbjurusan->setEditText("Manajemen Informatika");
    }

private slots:
    void initTestCase() { TestDb::init("matakuliah_karyawan"); }
    void cleanupTestCase()
    {
        delete w;
        w = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        // Each test starts from the same rows: the lecturer the combo offers, and one employee
        // course stored with class "Reguler", so an edit can show that the class is rewritten.
        TestDb::clear({"matakuliah_karyawan", "mata_kuliah", "dosen"});
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D001','ANI, M.Kom')");
        TestDb::exec("INSERT INTO matakuliah_karyawan VALUES "
                     "('KA101','Pengantar TI','Intro to IT',2,'ANI, M.Kom','1','Ganjil','Manajemen Informatika','T','Reguler')");
        // The regular catalogue's rows are not this window's.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES ('KA202','Statistika',3)");
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void opensOnItsOwnTableWithoutClassBoxes()
    {
        open();
        Dataset* q = DM->Qmatakuliahkaryawan;
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(q->asString("Nm_dosen"), QString("ANI, M.Kom"));
        // The listing reads this window's own table, under the alias m.
        QVERIFY(q->sqlText().contains("from matakuliah_karyawan as m"));
        QCOMPARE(w->objectName(), QString("frmmatakuliahkaryawan"));
        QVERIFY(!w->findChild<QCheckBox*>("ckkaryawan"));
        QVERIFY(!w->findChild<QCheckBox*>("ckreguler"));
        // Opened with "Reguler", as its button does: the semester decides.
        QVERIFY(w->cbsemester->isEnabled());
        // In "Reguler" mode both SP boxes are disabled, the reverse of what the evening window
        // shows on opening.
        QVERIFY(!w->cksp1->isEnabled() && !w->cksp2->isEnabled());
        // Closing through its button must also close the listing dataset, which the next check
        // reads.
        run("xpBitBtn5Click");
        QVERIFY(!q->active());
    }

    // Whatever the boxes, every course stored or edited is of class "Karyawan".
    void alwaysEmployeeClass_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("semester");
        QTest::addColumn<bool>("sp2");
        QTest::addColumn<bool>("teori");
        QTest::addColumn<QString>("storedSemester");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("keterangan");
        // Semester 5 with theory stores "5", status "Ganjil" and remark "T". Semester 8 with no
        // flag box stores nulls for both status and remark. In SP mode the SP II box empties the
        // typed "4", which is stored as an empty string, not as null.
        QTest::newRow("semester 5, theory") << "Reguler" << "5" << false << true << "5" << "Ganjil" << "T";
        QTest::newRow("semester 8") << "Reguler" << "8" << false << false << "8" << "NULL" << "NULL";
        QTest::newRow("SP II") << "SP" << "4" << true << false << "" << "SP II" << "NULL";
    }
    void alwaysEmployeeClass()
    {
        QFETCH(QString, mode);
        QFETCH(QString, semester);
        QFETCH(bool, sp2);
        QFETCH(bool, teori);
        QFETCH(QString, storedSemester);
        QFETCH(QString, status);
        QFETCH(QString, keterangan);
        open(mode);
        fill("KA301", semester);
        w->cksp2->setChecked(sp2);
        w->ckteori->setChecked(teori);
        // Created before the save so that d.messages() holds whatever the save shows; an empty
        // list means the save raised no message.
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(stored("Semester", "KA301"), storedSemester);
        QCOMPARE(stored("Status", "KA301"), status);
        QCOMPARE(stored("Keterangan", "KA301"), keterangan);
        QCOMPARE(stored("Kelas", "KA301"), QString("Karyawan"));
        QCOMPARE(stored("SKS", "KA301"), QString("2"));

        // An edit of a row stored with another class makes it "Karyawan" too.
        click("KA101");
        // Clicking KA101 loads its stored values into the fields; its remark "T" ticks the theory
        // box.
        QCOMPARE(w->edsks->text(), QString("2"));
        QVERIFY(w->ckteori->isChecked());
        w->ednama->setText("Pengantar Teknologi Informasi");
        run("xpBitBtn2Click");
        QCOMPARE(stored("Nm_matakuliah", "KA101"), QString("Pengantar Teknologi Informasi"));
        QCOMPARE(stored("Kelas", "KA101"), QString("Karyawan"));
    }

    void rulesOfTheRegularWindowHold()
    {
        open("SP");
        // SP boxes exclude each other and empty the semester; Teori/Praktek exclude each other.
        w->cbsemester->setEditText("3");
        w->cksp1->setChecked(true);
        QCOMPARE(w->cbsemester->currentText(), QString());
        w->cksp2->setChecked(true);
        QVERIFY(!w->cksp1->isChecked());
        w->ckteori->setChecked(true);
        w->ckpraktek->setChecked(true);
        QVERIFY(!w->ckteori->isChecked());
        // Pick-only combo boxes drop letters, digits and Backspace.
        w->cbdosen->setEditText(QString());
        w->cbdosen->setFocus();
        // Of "Ani 1," only the space and the comma survive.
        QTest::keyClicks(w->cbdosen, "Ani 1,");
        QCOMPARE(w->cbdosen->currentText(), QString(" ,"));
        // Duplicate codes are looked up in this listing, ignoring case.
        fill("ka101", "");
        DialogDriver d;
        run("xpBitBtn1Click");
        // The message keeps the code as typed, lower case included, and its doubled spaces. The
        // count of 1 shows no second row was written.
        QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah  : ka101  Sudah Terdaftar"});
        QCOMPARE(count(), 1);
    }

    void nameSearchUsesItsOwnTable()
    {
        TestDb::exec("INSERT INTO matakuliah_karyawan (Kd_matakuliah, Nm_matakuliah) VALUES "
                     "('KA500','Diskon 50% Akhir'),('KA501','Diskon 500 Akhir')");
        open();
        w->xpCheckBox2->setChecked(true);
        DialogDriver d;
        // Setting the text runs the search at once. "%" is matched as a plain character, so
        // "Diskon 500 Akhir" is not listed, and the single result is loaded into the fields.
        w->edcarinama->setText("50%");
        QCOMPARE(DM->Qmatakuliahkaryawan->recordCount(), 1);
        QCOMPARE(w->edkode->text(), QString("KA500"));
        w->edcarinama->setText("Statistika");   // a regular course only
        // KA202 exists only in mata_kuliah, so this table yields no rows and the window reports an
        // empty result.
        QCOMPARE(d.messages(), QStringList{"Data Kosong, Tidak Bisa Ditampilkan"});
    }
};

QTEST_MAIN(TestMatakuliahKaryawan)
#include "tst_matakuliah_karyawan.moc"
