// The graduate window driven as the office uses it; the table alumni is
// checked on the server.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_alumni.h"

#include <QtTest>

// Each test gets a fresh window: init reseeds the tables and opens one, cleanup deletes it, and
// the helpers below read either the server table or the window's own dataset DM->Qalumni.
class TestAlumni : public QObject {
    Q_OBJECT
    Tfrmalumni* w = nullptr;

    // Waits until the window is exposed so that focus and the key clicks in the tests reach its
    // widgets; init calls it, and programmeOutlivesTheWindow calls it again after deleting the
    // first window.
    void open()
    {
        w = new Tfrmalumni;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Calls the slot by its exact name through the meta-object system; a misspelt name makes
    // invokeMethod return false, so the check fails instead of doing nothing.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // The where text is spliced in unquoted; the default "1=1" counts every row, so after init
    // count() is 2 and count("NIM='32100003'") is 1.
    static int count(const QString& where = "1=1")
    {
        return TestDb::scalar("select count(*) from alumni where " + where).toInt();
    }
    // The NIM is passed as a bound value while the column name is spliced into the text, so column
    // must be a real column of alumni.
    static QVariant col(const QString& column, const QString& nim)
    {
        return TestDb::scalar("select " + column + " from alumni where NIM=?", {nim});
    }
    // Walks the window's dataset rather than the table, so it shows what the listing holds after a
    // search or a refresh; sorting makes the result independent of the dataset's order, and the
    // walk leaves the cursor past the last row.
    QStringList listed()
    {
        QStringList out;
        Dataset* q = DM->Qalumni;
        for (q->first(); !q->eof(); q->next())
            out << q->asString("NIM");
        out.sort();
        return out;
    }
    // Scans only the rows already fetched and moves the dataset's cursor while scanning; an absent
    // NIM gives -1.
    int rowOf(const QString& nim)
    {
        Dataset* q = DM->Qalumni;
        for (int i = 0; i < q->fetchedCount(); ++i) {
            q->setRecNo(i);
            if (q->asString("NIM") == nim)
                return i;
        }
        return -1;
    }
    // Clicking the grid row is how the office shows a graduate in the form, so the tests go
    // through the window's own click handling.
    void show(const QString& nim) { w->DBGrid1->clickRow(rowOf(nim)); }
    // Kept in the combo box's order, unsorted, so the tests check the order in which the window
    // fills the numbers.
    QStringList items()
    {
        QStringList out;
        for (int i = 0; i < w->cbnim->count(); ++i)
            out << w->cbnim->itemText(i);
        return out;
    }

private slots:
    void initTestCase() { TestDb::init("alumni"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Seeds four students, three of them Lulus; 11100002 is a graduate student with no alumni row,
    // 32100004 is Aktif and has no tugas_akhir row, and the two alumni rows are 11100001 and
    // 32100003. The students go in out of NIM order and 'budi' is stored in lower case, so the
    // tests can check the listing's order and the upper-cased name field.
    void init()
    {
        TestDb::clear({"alumni", "mahasiswa", "tugas_akhir"});
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Alamat, Status) VALUES "
                     "('11100002','budi','Jl. B','Lulus'),('11100001','ANI','Jl. A','Lulus'),"
                     "('32100003','CICI','Jl. C','Lulus'),('32100004','DODI','Jl. D','Aktif')");
        TestDb::exec("INSERT INTO tugas_akhir (NIM, Jurusan) VALUES ('11100002','Teknik Informatika'),"
                     "('11100001','Teknik Informatika'),('32100003','Manajemen Informatika')");
        TestDb::exec("INSERT INTO alumni VALUES ('11100001','2014','Programmer','Staf','PT A','Teknik Informatika','Jl. X'),"
                     "('32100003','2013','Guru','Wali kelas','SMK 1','Manajemen Informatika','Jl. Y')");
        // The current programme is static and outlives the window, so it is reset here; otherwise
        // a programme ticked in one test would carry into the next.
        Tfrmalumni::setCurrentProgramme(QString());
        open();
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    // Only the save button starts enabled; edit and delete wait until a graduate is shown, and the
    // name search box stays hidden until its checkbox is ticked.
    void opensOnEveryGraduate()
    {
        QCOMPARE(listed(), (QStringList{"11100001", "32100003"}));
        QCOMPARE(w->panelTitle()->text(), QString("Data ALUMNI"));
        QVERIFY(w->xpBitBtn1->isEnabled() && !w->xpBitBtn2->isEnabled() && !w->xpBitBtn4->isEnabled());
        QVERIFY(!w->edcarinama->isVisible());
    }

    // Ticking ckti lists the Teknik Informatika students as "NIM| name", sorted by NIM although
    // they were inserted in reverse; ticking ckmi unticks ckti and leaves the typed text empty.
    void programmeFillsNumbersInOrder()
    {
        w->ckti->setChecked(true);
        QCOMPARE(items(), (QStringList{"11100001| ANI", "11100002| budi"}));
        QCOMPARE(Tfrmalumni::currentProgramme(), QString("Teknik Informatika"));
        w->ckmi->setChecked(true);
        QVERIFY(!w->ckti->isChecked());
        QCOMPARE(items(), QStringList{"32100003| CICI"});
        QCOMPARE(w->cbnim->currentText(), QString());
    }

    // The typed text may be a bare NIM or a list item in "NIM| name" form; 32100004 is found
    // although it is Aktif and has no programme, and an unknown number gives one Information box
    // and an empty name.
    void enterFindsStudent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("bare number") << "11100002" << "BUDI" << QStringList();
        QTest::newRow("list item") << "32100004| DODI" << "DODI" << QStringList();
        QTest::newRow("unknown") << "99999999" << "" << QStringList{"MAAF,DATA MAHASISWA TIDAK DITEMUKAN"};
    }
    // The student dataset is narrowed to 32100003 first, so the rows that find 11100002 and
    // 32100004 show that Return looks the student up in the table.
    void enterFindsStudent()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        // Another window left the student dataset narrowed: the window asks the table.
        QueryMahasiswa(Condition().eq("s.NIM", "32100003"));
        DialogDriver d;
        w->cbnim->setFocus();
        w->cbnim->setEditText(typed);
        QTest::keyClick(w->cbnim, Qt::Key_Return);
        QCOMPARE(d.messages(), messages);
        QCOMPARE(w->ednama->text(), name);
        if (!messages.isEmpty())
            QCOMPARE(d.seen.first().icon, QMessageBox::Information);
    }

    // With the dataset narrowed elsewhere, index 1 of the Teknik Informatika list is 11100002.
    // After the save, Jurusan comes from the ticked programme, the listing holds all three
    // graduates and the form is cleared.
    void saveNewGraduate()
    {
        DialogDriver d;
        QueryMahasiswa(Condition().eq("s.NIM", "32100003"));   // left narrowed elsewhere
        w->ckti->setChecked(true);
        w->cbnim->setCurrentIndex(1);   // 11100002| budi
        w->edtahun->setText("2015");
        w->edpekerjaan->setText("Analis");
        w->edjabatan->setText("Kepala");
        w->edinstansi->setText("Bank B");
        w->edalamatinstansi->setPlainText("Jl. Bank 2");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Tahun_lulus", "11100002").toString(), QString("2015"));
        QCOMPARE(col("Jurusan", "11100002").toString(), QString("Teknik Informatika"));
        QCOMPARE(col("Instansi", "11100002").toString(), QString("Bank B"));
        QCOMPARE(col("Alamat_instansi", "11100002").toString(), QString("Jl. Bank 2"));
        QCOMPARE(listed(), (QStringList{"11100001", "11100002", "32100003"}));
        QCOMPARE(w->cbnim->currentText(), QString());
        QVERIFY(!w->ckti->isChecked());
    }

    // Both empty-field rows give the same message. In the last row, 11100001 is hidden by the name
    // search, so the duplicate check must look at the table, not at the listing.
    void saveRefused_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("tahun");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "" << "2015" << "DATA PROGRAM STUDI SAMPAI DATA TAHUN LULUS HARUS DIISI";
        QTest::newRow("no year") << "32100004" << "" << "DATA PROGRAM STUDI SAMPAI DATA TAHUN LULUS HARUS DIISI";
        QTest::newRow("not a student") << "99999999" << "2015" << "MAAF,NIM TERSEBUT TIDAK TERDAFTAR DI DATA MAHASISWA";
        QTest::newRow("already a graduate, hidden by a search")
            << "11100001| ANI" << "2015" << "MAAF,DATA MAHASISWA SUDAH TERDAFTAR DI DATA ALUMNI";
    }
    // The listing is narrowed to CICI before saving; clearSeen after xpBitBtn3Click drops any box
    // that handler raised, so only the save's message is compared, and the unchanged count and
    // 2014 year show nothing was written.
    void saveRefused()
    {
        QFETCH(QString, nim);
        QFETCH(QString, tahun);
        QFETCH(QString, message);
        DialogDriver d;
        w->cknama->setChecked(true);
        w->edcarinama->setText("CIC");
        QCOMPARE(listed(), QStringList{"32100003"});
        run("xpBitBtn3Click");
        d.clearSeen();
        w->cbnim->setEditText(nim);
        w->edtahun->setText(tahun);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{message});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Information);
        QCOMPARE(count(), 2);
        QCOMPARE(col("Tahun_lulus", "11100001").toString(), QString("2014"));
    }

    // Showing a graduate of the other programme ticks it, refills the numbers
    // and keeps the graduate's number, so that "Edit" works at once.
    void showThenEdit()
    {
        DialogDriver d;
        w->ckti->setChecked(true);
        // 32100003 belongs to Manajemen Informatika while ckti is ticked, which exercises the
        // switch of programme.
        show("32100003");
        QCOMPARE(d.messages(), QStringList());
        QVERIFY(w->ckmi->isChecked() && !w->ckti->isChecked());
        QCOMPARE(items(), QStringList{"32100003| CICI"});
        QCOMPARE(w->cbnim->currentText(), QString("32100003| CICI"));
        QCOMPARE(w->ednama->text(), QString("CICI"));
        QCOMPARE(w->edalamatmhs->toPlainText(), QString("Jl. C"));
        QCOMPARE(w->edtahun->text(), QString("2013"));
        QCOMPARE(Tfrmalumni::currentProgramme(), QString("Manajemen Informatika"));
        // Showing a graduate inverts the buttons: save is disabled while edit and delete are
        // enabled.
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn2->isEnabled() && w->xpBitBtn4->isEnabled());
        w->edpekerjaan->setText("Dosen");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Pekerjaan", "32100003").toString(), QString("Dosen"));
        QCOMPARE(col("Jurusan", "32100003").toString(), QString("Manajemen Informatika"));
        QCOMPARE(count(), 2);
    }

    // The edit reads the graduate on its own before writing; it compares it
    // with the graduate as shown, so a change made meanwhile at another
    // workstation is refused with the stale-row message, not overwritten.
    void editComparesWithTheGraduateAsShown()
    {
        DialogDriver d;
        show("32100003");
        // The change is written straight to the server table, bypassing the window, as another
        // workstation would write it.
        TestDb::exec("UPDATE alumni SET Instansi='SMK 2' WHERE NIM='32100003'");
        w->edpekerjaan->setText("Dosen");
        run("xpBitBtn2Click");
        // The refusal text is compared with StaleRowError::Text read as UTF-8; the next checks
        // show that both the other workstation's value and the old Pekerjaan survive.
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(StaleRowError::Text)});
        QCOMPARE(col("Instansi", "32100003").toString(), QString("SMK 2"));
        QCOMPARE(col("Pekerjaan", "32100003").toString(), QString("Guru"));
        // Shown again, the graduate carries the change, and the edit keeps it.
        d.clearSeen();
        show("32100003");
        QCOMPARE(w->edinstansi->text(), QString("SMK 2"));
        w->edpekerjaan->setText("Dosen");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Pekerjaan", "32100003").toString(), QString("Dosen"));
        QCOMPARE(col("Instansi", "32100003").toString(), QString("SMK 2"));
    }

    // 32100004 has no alumni row, so editing it raises no box and the count stays at 2.
    void editOfStudentWithoutGraduateRowWritesNothing()
    {
        DialogDriver d;
        w->cbnim->setEditText("32100004");
        w->edtahun->setText("2016");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count(), 2);
    }

    // In the last row the listing is narrowed to 11100001 after 32100003 is shown, so the delete
    // must remove the shown graduate and not the listing's current row.
    void deleteRemovesShownGraduate_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("searchFirst");
        QTest::newRow("yes") << true << false;
        QTest::newRow("no") << false << false;
        QTest::newRow("yes after the listing moved") << true << true;
    }
    // The confirmation is answered through the dialog driver; whatever the answer, the listing is
    // reset to every graduate left, which is 1 after yes and 2 after no, and the buttons return to
    // their opening state.
    void deleteRemovesShownGraduate()
    {
        QFETCH(bool, yes);
        QFETCH(bool, searchFirst);
        DialogDriver d;
        show("32100003");
        if (searchFirst) {
            QueryAlumni(Condition().eq("c.NIM", "11100001"));
            QCOMPARE(listed(), QStringList{"11100001"});
        }
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"YAKIN DATA INI AKAN DIHAPUS?"});
        QCOMPARE(count("NIM='32100003'"), yes ? 0 : 1);
        QCOMPARE(count("NIM='11100001'"), 1);
        QCOMPARE(listed().size(), yes ? 1 : 2);   // every graduate is listed again
        QVERIFY(w->xpBitBtn1->isEnabled() && !w->xpBitBtn4->isEnabled());
    }

    // The window raises the empty-listing box as soon as the search text leaves no match; delete
    // on an empty listing is then refused with an Information box.
    void emptyListing()
    {
        DialogDriver d;
        w->cknama->setChecked(true);
        w->edcarinama->setText("ZZZ");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        d.clearSeen();
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Information);
        QCOMPARE(count(), 2);
    }

    void numberSearch_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << "32100003" << "2013" << QStringList();
        QTest::newRow("not a graduate") << "32100004" << ""
                                        << QStringList{"MAAF,DATA ALUMNI DENGAN NIM TERSEBUT TIDAK TERDAFTAR"};
    }
    // Ticking cknim opens an input box titled PENCARIAN, so its answer is set beforehand; that box
    // is the first entry in seen and is removed before the remaining messages are compared. Found,
    // it shows year 2013; 32100004 gives a message and an empty year.
    void numberSearch()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        DialogDriver d;
        w->cknama->setChecked(true);
        d.type(answer);
        w->cknim->setChecked(true);
        QVERIFY(!w->cknama->isChecked() && !w->edcarinama->isVisible());
        QCOMPARE(d.seen.first().title, QString("PENCARIAN"));
        QCOMPARE(d.seen.first().text, QString("MASUKKAN NIM MAHASISWA : "));
        d.seen.removeFirst();
        QCOMPARE(d.messages(), messages);
        QCOMPARE(w->edtahun->text(), shown);
    }

    // The search matches from the start of the name and ignores case: "an" finds ANI, "NI" inside
    // the name finds nothing, and empty text lists both graduates again.
    void nameSearchBeginsWith()
    {
        DialogDriver d;
        w->cknama->setChecked(true);
        w->edcarinama->setText("an");
        QCOMPARE(listed(), QStringList{"11100001"});
        QCOMPARE(w->edtahun->text(), QString("2014"));   // the first match is shown
        w->edcarinama->setText("NI");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        w->edcarinama->setText("");
        QCOMPARE(listed().size(), 2);
    }

    // The programme lives for the whole run: a later opening saves with it.
    void programmeOutlivesTheWindow()
    {
        DialogDriver d;
        w->ckmi->setChecked(true);
        // xpBitBtn5Click hides the window; it is then deleted and reopened without resetting the
        // programme, so the save of 32100004, which has no tugas_akhir row, still takes Manajemen
        // Informatika though no box is ticked.
        run("xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        delete w;
        open();
        QVERIFY(!w->ckmi->isChecked());
        w->cbnim->setEditText("32100004");
        w->edtahun->setText("2016");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Jurusan", "32100004").toString(), QString("Manajemen Informatika"));
    }

    // With the programme reset by init and nothing ticked, the saved Jurusan reads as an empty
    // string.
    void graduateBeforeAnyProgrammeHasNone()
    {
        DialogDriver d;
        w->cbnim->setEditText("32100004");
        w->edtahun->setText("2016");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Jurusan", "32100004").toString(), QString());
    }

    // A fixed size and a shown graduate give a repeatable picture; only a successful save to the
    // temp folder is checked.
    void screenshot()
    {
        w->resize(1366, 768);
        show("11100001");
        QVERIFY(w->grab().save(QDir::temp().filePath("frmalumni.png")));
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAlumni)
#include "tst_alumni.moc"
