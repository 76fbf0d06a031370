// Exam permission letters and the make-up exam list.
#include "DialogDriver.h"
#include "LetterTestSupport.h"
#include "MyUnit.h"
#include "Report.h"
#include "ReportCapture.h"
#include "U_menu.h"
#include "U_listsusulan.h"
#include "U_suratijin.h"
#include "DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace LetterTest;

// Drives the exam-letter window and the make-up list window through their handlers. Each test
// checks the message boxes raised, the rows in surat_ijin and tb_list_susulan, and the previews
// captured by ReportCapture. w points at a test's local window only while that window lives, and
// each test sets it back to nullptr before the window goes out of scope.
class TestExamLetters : public QObject {
    Q_OBJECT
    Tfrmsuratijin* w = nullptr;

    // Sets the letter window's inputs as a user would, and w must point at a live window. An exam
    // or programme value other than "UTS"/"UAS" or "TI"/"MI" (such as "") leaves both boxes
    // unchecked, which is how incomplete_data leaves a choice out. Boxes are only set, never
    // cleared, so calling fill twice with "UTS" then "UAS" relies on the window unchecking the
    // other box itself, as letterWindow checks.
    void fill(const QString& exam, const QString& prog, const QString& nimItem, const QString& tingkat,
              const QString& sem, const QString& year, const QString& parity = "Ganjil")
    {
        if (exam == "UTS") w->ckuts->setChecked(true);
        if (exam == "UAS") w->ckuas->setChecked(true);
        if (prog == "TI") w->ckteknik->setChecked(true);
        if (prog == "MI") w->ckmanajemen->setChecked(true);
        w->cbnim->setEditText(nimItem);
        w->cbtingkat->setEditText(tingkat);
        w->cbsemester->setEditText(sem);
        w->edtahun1->setText(year);
        w->cbsem->setEditText(parity);
    }
    // Counts stored letters through TestDb's own connection, so only rows that reached the table
    // count.
    int letters() { return TestDb::scalar("SELECT COUNT(*) FROM surat_ijin").toInt(); }

private slots:
    // Runs once for all tests: enableAccounts and the menu window are needed only by the two
    // Client tests, which log in through frmmenu.
    void initTestCase()
    {
        TestDb::init("exam_letters");
        TestDb::enableAccounts();   // the student's own account of the Client's tests
        // The object is not kept here; it is reached and deleted through the frmmenu global in
        // cleanupTestCase, so it lives across every test.
        new Tfrmmenu;   // sets frmmenu: the log-in of the Client's tests
    }
    void cleanupTestCase()
    {
        delete frmmenu;
        frmmenu = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        // Each test starts from the same three students and empty letter, list and course tables.
        // Admin is set again because the Client tests log in as a student, and ReportCapture is
        // begun per test so count() starts at 0.
        TestDb::clear({"surat_ijin", "tb_list_susulan", "mahasiswa", "mata_kuliah"});
        addStudent("32100002", "BUDI SANTOSO");
        addStudent("11100001", "ANI LESTARI");
        addStudent("32100001", "SITI AMINAH");
        TestDb::actAs("Admin");
        ReportCapture::begin();
    }
    void cleanup() { ReportCapture::end(); }

    // ---------------------------------------------------------- letters

    void letterWindow()
    {
        // Another window left the student dataset on one student.
        DM->ConnectDatabase();
        // Leaves DM's student query filtered to one NIM before the window opens; the count of 3
        // below shows the window fills its student box from all students, not from that filtered
        // dataset.
        QueryMahasiswa(Condition().eq("s.NIM", "11100001"));
        Tfrmsuratijin win;
        w = &win;
        win.show();
        // Items are NIM, two spaces, then the name, in NIM order: 11100001 comes first and
        // 32100002 last of the three.
        QCOMPARE(win.cbnim->count(), 3);
        QCOMPARE(win.cbnim->itemText(0), QString("11100001  ANI LESTARI"));
        QCOMPARE(win.cbnim->itemText(2), QString("32100002  BUDI SANTOSO"));
        QCOMPARE(win.cbtingkat->count(), 4);
        win.cbtingkat->setCurrentIndex(3);
        QCOMPARE(win.cbtingkat->currentText(), QString("IV"));   // not cut to one character
        win.edtahun1->setText("2012");
        // The second year follows the first as year plus one ("2012" gives "2013"), and clearing
        // the first clears the second.
        QCOMPARE(win.edtahun2->text(), QString("2013"));
        win.edtahun1->clear();
        QCOMPARE(win.edtahun2->text(), QString());
        DialogDriver d;
        win.edtahun1->setText("2012");
        // "20x2" is not a number: it raises one ErrorBox, and the second year keeps "2013" from
        // the last valid "2012". d is created after the clear, so only this box is counted.
        win.edtahun1->setText("20x2");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
        QCOMPARE(win.edtahun2->text(), QString("2013"));
        // Checking one box clears the other.
        win.ckuts->setChecked(true);
        win.ckuas->setChecked(true);
        QVERIFY(!win.ckuts->isChecked());
        QCOMPARE(win.ujian, QString("UAS"));
        renderWindow(&win, "window_suratijin");
        w = nullptr;
    }

    // Each row leaves out one input: "" for exam or programme checks no box (see fill), and "   "
    // checks that a student box holding only blanks counts as no student.
    void incomplete_data()
    {
        QTest::addColumn<QString>("exam");
        QTest::addColumn<QString>("prog");
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("tingkat");
        QTest::addColumn<QString>("sem");
        QTest::addColumn<QString>("year");
        QTest::newRow("no exam type") << "" << "TI" << "32100001  SITI AMINAH" << "I" << "1" << "2012";
        QTest::newRow("no programme") << "UTS" << "" << "32100001  SITI AMINAH" << "I" << "1" << "2012";
        QTest::newRow("no student") << "UTS" << "TI" << "" << "I" << "1" << "2012";
        QTest::newRow("student box of blanks") << "UTS" << "TI" << "   " << "I" << "1" << "2012";
        QTest::newRow("no level") << "UTS" << "TI" << "32100001  SITI AMINAH" << "" << "1" << "2012";
        QTest::newRow("no semester") << "UTS" << "TI" << "32100001  SITI AMINAH" << "I" << "" << "2012";
        QTest::newRow("no year") << "UTS" << "TI" << "32100001  SITI AMINAH" << "I" << "1" << "";
    }
    void incomplete()
    {
        QFETCH(QString, exam);
        QFETCH(QString, prog);
        QFETCH(QString, nim);
        QFETCH(QString, tingkat);
        QFETCH(QString, sem);
        QFETCH(QString, year);
        Tfrmsuratijin win;
        w = &win;
        win.show();
        fill(exam, prog, nim, tingkat, sem, year);
        DialogDriver d;
        // The handler is called directly; the incomplete-data message must come before anything is
        // stored or previewed, so both counts stay at 0.
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("Data Belum Lengkap,Silahkan Lengkapi Terlebih Dahulu"));
        QCOMPARE(d.seen[0].title, QString("INFORMASI"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
        QCOMPARE(letters(), 0);
        QCOMPARE(ReportCapture::count(), 0);
        w = nullptr;
    }

    void recordsOnceAndPreviewsTwoCopies()
    {
        Tfrmsuratijin win;
        w = &win;
        win.show();
        fill("UTS", "TI", "32100001  SITI AMINAH", "II", "3", "2012");
        // Fixing the print time makes both date fields read 01/10/2012 (day first) instead of
        // today's date.
        QDateTime printed(QDate(2012, 10, 1), QTime(9, 0));
        win.QuickRep1->printTime = printed;
        DialogDriver d;
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(letters(), 1);
        // The year "2012" is stored as "2012/2013" and the programme TI as "Teknik Informatika";
        // COALESCE turns the NULL course code into "-" so CONCAT_WS keeps its place.
        QCOMPARE(TestDb::scalar("SELECT CONCAT_WS(',', NIM, Tingkat, Semester, Ujian, Thn_akademik, Jurusan, "
                                "COALESCE(Kd_matakuliah,'-')) FROM surat_ijin")
                     .toString(),
                 QString("32100001,II,3,UTS,2012/2013,Teknik Informatika,-"));
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "surat_ijin_ti");
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        const ReportPage& p = doc.pages[0];
        // One Legal page holds two copies of the letter, each element name ending in 1 or 2, so
        // every field is checked on both. "Ganjil 2012/2013" joins fill's default parity with the
        // academic year.
        for (const char* s : {"1", "2"}) {
            auto t = [&](const char* base) { return p.textOf(QString(base) + s); };
            QCOMPARE(t("lbnama"), QString("SITI AMINAH"));
            QCOMPARE(t("lbnim"), QString("32100001"));
            QCOMPARE(t("lbtingkat"), QString("II"));
            QCOMPARE(t("lbsemester"), QString("3"));
            QCOMPARE(t("lbjurusan"), QString("Teknik Informatika"));
            QCOMPARE(t("lbujian"), QString("UTS"));
            QCOMPARE(t("lbperiode"), QString("Ganjil 2012/2013"));
            QCOMPARE(t("lbpenerbit"), QString(": Hendra Wiguna Saputra, MT."));
            QCOMPARE(t("lbjabatan"), QString(": Kajur TI"));
            QCOMPARE(t("lbttdjabatan"), QString("Kajur TI,"));
            QCOMPARE(t("lbttdnama"), QString("Hendra Wiguna Saputra, MT."));
            QCOMPARE(t("QRSysData1_"), QString("01/10/2012"));
            QCOMPARE(t("QRSysData2_"), QString("01/10/2012"));
        }
        QCOMPARE(p.textOf("lbuntuk1"), QString("Untuk Mahasiswa"));
        QCOMPARE(p.textOf("lbuntuk2"), QString("Untuk Jurusan"));
        const QStringList texts = p.texts();
        for (const char* s : {"STMIK KTZ CISARANI", "SURAT IJIN IKUT UJIAN", "Yang bertanda tangan dibawah ini :",
                              "Memberi ijin kepada Mahasiswa :", "Untuk mengikuti", "Tingkat/Sem",
                              "Surat ini berlaku sampai dengan tanggal", "Atas kerja samanya, saya ucapkan terima kasih.",
                              "Cisarani,"})
            QCOMPARE(texts.count(s), 2);
        // Side by side inside the 10 mm margins.
        QVERIFY(qAbs(leftOf(p, "QRLabel1_1") - 10) < 0.01);
        // The second copy starts past 100 mm, in the right half. 215.9 mm is the Legal width, so
        // each item's right edge must stay inside the 10 mm margin, with 0.01 allowed for
        // rounding.
        QVERIFY(leftOf(p, "QRLabel1_2") > 100);
        for (const ReportItem& it : p.items)
            QVERIFY2(it.rect.right() <= 215.9 - 10 + 0.01, qPrintable(it.element));

        // Asked again: the message, still one row, the recorded letter previewed.
        win.cbtingkat->setEditText("III");
        // Changing only the level to III is still the same student, exam and year, so it is
        // refused. The preview that still follows shows the recorded level II, not III, and the
        // capture count reaches 2.
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("Mahasiswa Tersebut Sudah Mendapat Surat Izin Masuk"));
        QCOMPARE(d.seen[0].title, QString("INFORMASI"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
        QCOMPARE(letters(), 1);
        QCOMPARE(ReportCapture::count(), 2);
        QCOMPARE(ReportCapture::last().pages[0].textOf("lbtingkat1"), QString("II"));
        w = nullptr;
    }

    void otherExamAndYearAreNewLetters()
    {
        Tfrmsuratijin win;
        w = &win;
        win.show();
        DialogDriver d;
        // Each call differs from the one before in exam type, or in semester and year. No box
        // appears, and three rows and three previews are made.
        fill("UTS", "MI", "32100001  SITI AMINAH", "I", "1", "2012");
        win.xpBitBtn1Click();
        fill("UAS", "MI", "32100001  SITI AMINAH", "I", "1", "2012");
        win.xpBitBtn1Click();
        fill("UAS", "MI", "32100001  SITI AMINAH", "I", "2", "2013");
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(letters(), 3);
        QCOMPARE(ReportCapture::count(), 3);
        // Manajemen Informatika: the MI lines on both copies.
        const ReportPage& p = ReportCapture::last().pages[0];
        render(ReportCapture::last(), "surat_ijin_mi");
        for (const char* s : {"1", "2"}) {
            QCOMPARE(p.textOf(QString("lbpenerbit") + s), QString(": Yudi Permana Putra, ST."));
            QCOMPARE(p.textOf(QString("lbjabatan") + s), QString(": Kajur MI"));
            QCOMPARE(p.textOf(QString("lbttdjabatan") + s), QString("Kajur MI,"));
            QCOMPARE(p.textOf(QString("lbttdnama") + s), QString("Darsono, S.Kom."));
        }
        // No TI signatory name appears anywhere on the MI letter.
        QVERIFY(!p.texts().join("|").contains("Hendra"));
        w = nullptr;
    }

    void clientStoresNoLetter()
    {
        // As the student with Client rights, storing is refused with the access message, and
        // neither a row nor a preview is made.
        QVERIFY(TestDb::logInAs(frmmenu, "32100001", Right::Client));
        Tfrmsuratijin win;
        w = &win;
        win.show();
        fill("UTS", "TI", "32100001  SITI AMINAH", "I", "1", "2012");
        DialogDriver d;
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("Anda Tidak Punya Akses Untuk Merubah Data"));
        QCOMPARE(d.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(letters(), 0);
        QCOMPARE(ReportCapture::count(), 0);
        w = nullptr;
    }

    // ---------------------------------------------------------- make-up list

    void makeupDefaultsAndRepeatedEntry()
    {
        Tfrmlistsusulan win;
        win.show();
        renderWindow(&win, "window_listsusulan");
        // Delete stays off until an entry has been shown from the grid.
        QVERIFY(!win.xpBitBtn4->isEnabled());
        // This window separates NIM and name with "  |  ", unlike the letter window's two spaces.
        QCOMPARE(win.cbnim->itemText(0), QString("11100001  |  ANI LESTARI"));
        DialogDriver d;
        win.edthn1->setText("2012");
        win.cbnim->setEditText("32100001  |  SITI AMINAH");
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 0);
        // Only the year and student were given, so the row holds the window's defaults (MI, UAS,
        // Genap, Karyawan). "[]" shows an empty course code rather than NULL, since CONCAT with
        // NULL would yield NULL and CONCAT_WS would drop it.
        QCOMPARE(TestDb::scalar("SELECT CONCAT_WS(',', NIM, Thn_akademik, Jurusan, Jenis_ujian, Semester, Kelas, "
                                "CONCAT('[', Kd_matakuliah, ']')) FROM tb_list_susulan")
                     .toString(),
                 QString("32100001,2012/2013,MI,UAS,Genap,Karyawan,[]"));
        // After a store the student box is cleared but the year is kept for the next entry.
        QCOMPARE(win.cbnim->currentText(), QString());
        QCOMPARE(win.edthn1->text(), QString("2012"));
        // Same again: refused with the warning.
        win.cbnim->setEditText("32100001  |  SITI AMINAH");
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("DATA SUDAH TERDAFTAR"));
        QCOMPARE(d.seen[0].title, QString("INFORMASI"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Warning);
        // The other exam type is a new entry; so is a second student.
        win.ckuts->setChecked(true);
        // UTS instead of UAS makes a new entry, and ANI with UTS still checked makes the third.
        // d.seen stays at 1, so neither was refused.
        win.xpBitBtn1Click();
        win.cbnim->setEditText("11100001  |  ANI LESTARI");
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 3);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan WHERE Jenis_ujian='UTS'").toInt(), 2);
        // The window's dataset is re-read after each store and now holds all 3 rows.
        QCOMPARE(DM->Qlistsusulan->recordCount(), 3);
        // Year or student missing (a box of blanks holds no student).
        win.cbnim->setEditText(QString());
        // An empty student box gives the critical "MAAF,DATA HARUS LENGKAP"; a box of blanks below
        // gets the same, and no row is added.
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 2);
        QCOMPARE(d.seen[1].text, QString("MAAF,DATA HARUS LENGKAP"));
        QCOMPARE(d.seen[1].icon, QMessageBox::Critical);
        win.cbnim->setEditText("   ");
        win.xpBitBtn1Click();
        QCOMPARE(d.seen.size(), 3);
        QCOMPARE(d.seen[2].text, QString("MAAF,DATA HARUS LENGKAP"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 3);
    }

    void makeupCoursesAndShow()
    {
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Jurusan) VALUES "
                     "('TI000001','ALGORITMA',3,'Teknik Informatika'),('MI000001','AKUNTANSI',2,'Manajemen Informatika')");
        // The course code is stored in lower case, yet the row later shows "TI000001| ALGORITMA",
        // so the course lookup ignores case.
        TestDb::exec("INSERT INTO tb_list_susulan VALUES ('11100001','2011/2012','ti000001','TI','UTS','Ganjil','Reguler')");
        Tfrmlistsusulan win;
        win.show();
        // Checking TI limits the course box to TI courses: one item of the two.
        win.ckti->click();
        QCOMPARE(win.cbmatakuliah->count(), 1);
        QCOMPARE(win.cbmatakuliah->itemText(0), QString("TI000001| ALGORITMA"));
        // Clicking the row loads every field back: "2011/2012" splits into 2011 and 2012, and TI,
        // UTS, Ganjil and Reguler set their boxes.
        win.DBGrid2->clickRow(0);
        QCOMPARE(win.cbnim->currentText(), QString("11100001  |  ANI LESTARI"));
        QCOMPARE(win.edthn1->text(), QString("2011"));
        QCOMPARE(win.edthn2->text(), QString("2012"));
        QVERIFY(win.ckti->isChecked() && !win.ckmi->isChecked());
        QVERIFY(win.ckuts->isChecked() && win.ckganjil->isChecked() && win.ckreguler->isChecked());
        QCOMPARE(win.cbmatakuliah->currentText(), QString("TI000001| ALGORITMA"));
        QVERIFY(win.xpBitBtn4->isEnabled());
        // Empty listing: nothing to show.
        DialogDriver d;
        // A name search for ZZZ leaves the list empty, so the cell-click handler refuses to show
        // anything.
        win.edcarinama->setVisible(true);
        win.edcarinama->setText("ZZZ");
        win.DBGrid2CellClick();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
    }

    // "Delete" removes the entry last shown, and nothing once the list was re-queried.
    void makeupDelete()
    {
        TestDb::exec("INSERT INTO tb_list_susulan VALUES ('32100001','2012/2013','MI000001','MI','UAS','Genap','Reguler'),"
                     "('32100002','2012/2013','MI000001','MI','UAS','Genap','Reguler'),"
                     "('11100001','2012/2013','TI000001','TI','UAS','Genap','Reguler')");
        Tfrmlistsusulan win;
        win.show();
        DialogDriver d;
        // With no entry shown yet, Delete removes nothing.
        win.xpBitBtn4Click();   // nothing shown yet
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 3);
        // Show BUDI, then move the grid's cursor elsewhere: Delete removes BUDI.
        QVERIFY(DM->Qlistsusulan->locate("NIM", "32100002"));
        // recNo is passed straight to clickRow, so both count rows the same way. After first()
        // moves the cursor, Delete still removes BUDI, the entry shown, not the row under the
        // cursor.
        win.DBGrid2->clickRow(DM->Qlistsusulan->recNo());
        DM->Qlistsusulan->first();
        win.xpBitBtn4Click();
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 2);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan WHERE NIM='32100002'").toInt(), 0);
        QVERIFY(!win.xpBitBtn4->isEnabled());
        // Shown, then the list re-queried by a search: Delete is off again.
        win.DBGrid2->clickRow(0);
        QVERIFY(win.xpBitBtn4->isEnabled());
        // Typing a search re-queries the list and turns Delete off; pressing it anyway removes
        // nothing.
        win.cknama->setChecked(true);
        win.cknamaClick();
        win.edcarinama->setText("S");
        QVERIFY(!win.xpBitBtn4->isEnabled());
        win.xpBitBtn4Click();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 2);
        // "Hapus Data" asks first.
        win.edcarinama->clear();
        DM->Qlistsusulan->first();
        const QString first = DM->Qlistsusulan->asString("NIM");
        // d.press sets the answer to the next question: No keeps both rows, and Yes deletes the
        // row under the cursor, whose NIM was read after first().
        d.press(QMessageBox::No);
        win.HapusData1Click();
        QCOMPARE(d.seen.last().text, QString("Yakin Akan Dihapus?"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 2);
        d.press(QMessageBox::Yes);
        win.HapusData1Click();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan WHERE NIM=?", {first}).toInt(), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan").toInt(), 1);
        // An entry stored elsewhere without a course code is deleted too.
        TestDb::exec("INSERT INTO tb_list_susulan (NIM, Thn_akademik, Jenis_ujian) VALUES ('32100002','2013/2014','UTS')");
        // The row inserted without a course code came from the checking connection; re-reading the
        // list makes it findable in the dataset.
        win.xpBitBtn3Click();
        QVERIFY(DM->Qlistsusulan->locate("Thn_akademik", "2013/2014"));
        win.DBGrid2->clickRow(DM->Qlistsusulan->recNo());
        win.xpBitBtn4Click();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tb_list_susulan WHERE Thn_akademik='2013/2014'").toInt(), 0);
        // Empty listing.
        TestDb::clear({"tb_list_susulan"});
        // After the clear, the re-read list is empty, so HapusData1Click answers with one
        // Information box and asks nothing.
        win.xpBitBtn3Click();
        d.clearSeen();
        win.HapusData1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
    }

    void makeupSearches()
    {
        // A name containing % checks that the search takes % as a plain character.
        addStudent("32100003", "SITI%NUR");
        TestDb::exec("INSERT INTO tb_list_susulan (NIM, Thn_akademik, Jenis_ujian, Kd_matakuliah) VALUES "
                     "('32100001','2012/2013','UAS','A'),('32100002','2012/2013','UAS','A'),"
                     "('11100001','2012/2013','UAS','A'),('32100003','2012/2013','UAS','A')");
        Tfrmlistsusulan win;
        win.show();
        QVERIFY(!win.edcarinama->isVisible());
        win.cknama->setChecked(true);
        win.cknamaClick();
        QVERIFY(win.edcarinama->isVisible());
        const struct {
            const char* typed;
            int rows;
        } cases[] = {{"S", 2}, {"SITI", 2}, {"siti%", 1}, {"AMINAH", 0}, {"BUDI", 1}, {"\" OR \"1\"=\"1", 0}, {"", 4}};
        for (const auto& c : cases) {
            win.edcarinama->setText(c.typed);
            QCOMPARE(DM->Qlistsusulan->recordCount(), c.rows);
        }
        DialogDriver d;
        // d.type supplies the answer to the next input prompt, the NIM asked for once NIM search
        // is chosen; choosing it unchecks name search.
        d.type("11100001");
        win.ckno->setChecked(true);
        win.cknoClick();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].title, QString("PENCARIAN"));
        QCOMPARE(d.seen[0].text, QString("MASUKKAN DATA NIM : "));
        QCOMPARE(DM->Qlistsusulan->recordCount(), 1);
        QVERIFY(!win.cknama->isChecked());
    }

    void clientChangesNoEntry()
    {
        TestDb::exec("INSERT INTO tb_list_susulan (NIM, Thn_akademik, Jenis_ujian, Kd_matakuliah) VALUES "
                     "('32100001','2012/2013','UAS','A')");
        // As a Client, storing, Delete and the confirmed HapusData each give the access message,
        // three in all, and only the row inserted beforehand remains.
        QVERIFY(TestDb::logInAs(frmmenu, "32100001", Right::Client));
        Tfrmlistsusulan win;
        win.show();
        DialogDriver d;
        win.edthn1->setText("2012");
        win.cbnim->setEditText("32100002  |  BUDI SANTOSO");
        win.xpBitBtn1Click();
        win.DBGrid2->clickRow(0);
        win.xpBitBtn4Click();
        d.press(QMessageBox::Yes);
        win.HapusData1Click();
        QCOMPARE(d.messages(), QStringList(3, "Anda Tidak Punya Akses Untuk Merubah Data"));
        QCOMPARE(TestDb::scalar("SELECT GROUP_CONCAT(NIM) FROM tb_list_susulan").toString(), QString("32100001"));
    }
};

// Builds the main() that runs the private slots, each test wrapped by init and cleanup.
QTEST_MAIN(TestExamLetters)
#include "tst_exam_letters.moc"
