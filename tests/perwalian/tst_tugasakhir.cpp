// Final project records: one per student, kept through the record window.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "Grades.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_tugas_akhir.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Counts tugas_akhir rows matching a WHERE clause that is pasted into the SQL; "1=1" counts all
// rows.
int records(const QString& where = "1=1")
{
    return TestDb::scalar("select count(*) from tugas_akhir where " + where).toInt();
}
// Reads one column of a student's record. The NIM is bound as a parameter while the column name is
// pasted into the SQL, so the value is null when there is no record.
QVariant col(const QString& column, const QString& nim)
{
    return TestDb::scalar("select " + column + " from tugas_akhir where NIM=?", {nim});
}
} // namespace

class TestTugasAkhir : public QObject {
    Q_OBJECT
    Tfrmtugasakhir* w = nullptr;

    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // Fills every field the save requires. The student is found by the start of its combo item,
    // which begins with the NIM, and the title's line break checks that multi-line text is stored
    // unchanged.
    void fill(const QString& nim, const QString& letter = "A")
    {
        const int i = w->cbnim->findText(nim, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(nim));
        w->cbnim->setCurrentIndex(i);
        w->edjudulta->setPlainText("Sistem Informasi\nAkademik");
        w->edjudulkp->setPlainText("Jaringan Kantor");
        w->ednilai->setText(letter);
    }

private slots:
    void initTestCase() { TestDb::init("tugasakhir"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"tugas_akhir", "mahasiswa"});
        // Three students, and one existing record for 11100003 with the values in column order:
        // NIM, title, internship title, graduation date, year, grade and programme.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES "
                     "('32090007','SITI AMINAH','Aktif'),('11100002','BUDI SANTOSO','Aktif'),"
                     "('11100003','ANI BUDIMAN','Aktif')");
        TestDb::exec("INSERT INTO tugas_akhir VALUES ('11100003','Judul Lama','KP Lama','2012-08-20','2011/2012','B',"
                     "'Teknik Informatika')");
        w = new Tfrmtugasakhir;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void activation()
    {
        QCOMPARE(w->cbnim->count(), 3);
        // Student items read as NIM, three spaces, name, and the first one is 11100002.
        QCOMPARE(w->cbnim->itemText(0), QString("11100002   BUDI SANTOSO"));
        QCOMPARE(w->cbnim->currentText(), QString());
        QCOMPARE(w->edtanggal->date(), QDate::currentDate());
        QVERIFY(w->inNewState());
        QCOMPARE(DM->Qtugasakhir->recordCount(), 1);
    }

    // The long date with the program's own month names, whatever the machine's language.
    void graduationDateShownLong()
    {
        // Months use the program's own names, so November shows as "Nopember".
        w->edtanggal->setDate(QDate(2012, 11, 5));
        QCOMPARE(w->edtanggal->text(), QString("5 Nopember 2012"));
        w->edtanggal->setFocus();
        // After stepping with the arrow key the date must still be valid, and its text must still
        // be the IndonesianDate form.
        QTest::keyClick(w->edtanggal, Qt::Key_Up);
        QVERIFY(w->edtanggal->date().isValid());
        QCOMPARE(w->edtanggal->text(), IndonesianDate(w->edtanggal->date()));
    }

    void saveStoresTheRecord()
    {
        w->edth1->setText("2012");
        // Index 1 of the programme combo is Manajemen Informatika.
        w->cbjurusan->setCurrentIndex(1);
        fill("32090007", "C");
        w->edtanggal->setDate(QDate(2013, 9, 2));
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Judul_SK_TA", "32090007").toString(), QString("Sistem Informasi\nAkademik"));
        QCOMPARE(col("Judul_KP", "32090007").toString(), QString("Jaringan Kantor"));
        QCOMPARE(col("Nilai", "32090007").toString(), QString("C"));
        QCOMPARE(col("Tgl_lulus", "32090007").toDate(), QDate(2013, 9, 2));
        // The stored year joins both year boxes with "/", 2012 and 2013, the second following the
        // first.
        QCOMPARE(col("Thn_akademik", "32090007").toString(), QString("2012/2013"));
        QCOMPARE(col("Jurusan", "32090007").toString(), QString("Manajemen Informatika"));
        // After the save the student is cleared but the years are kept for the next record.
        QCOMPARE(w->cbnim->currentText(), QString());
        QCOMPARE(w->edth1->text(), QString("2012"));   // the years stay
    }

    void saveWithoutProgrammeOrYear()
    {
        fill("11100002");
        run("xpBitBtn1Click");
        // With both year boxes empty the stored year is just "/", and the programme is stored as
        // an empty string.
        QCOMPARE(col("Thn_akademik", "11100002").toString(), QString("/"));
        QCOMPARE(col("Jurusan", "11100002").toString(), QString(""));
    }

    void incomplete_data()
    {
        QTest::addColumn<int>("empty");
        QTest::newRow("NIM") << 0;
        QTest::newRow("NIM of blanks") << 4;
        QTest::newRow("title") << 1;
        QTest::newRow("internship") << 2;
        QTest::newRow("grade") << 3;
    }
    // Each case empties one required field after a full fill. Every case gets the same message,
    // and the single seeded record stays the only one.
    void incomplete()
    {
        QFETCH(int, empty);
        fill("11100002");
        if (empty == 0)
            w->cbnim->setEditText("");
        if (empty == 4)
            w->cbnim->setEditText("   ");   // no number in it: the record has no key
        if (empty == 1)
            w->edjudulta->clear();
        if (empty == 2)
            w->edjudulkp->clear();
        if (empty == 3)
            w->ednilai->clear();
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Data Belum Lengkap,Silahkan Lengkapi Terlebih Dahulu"});
        QCOMPARE(records(), 1);
    }

    // The duplicate check asks the table, also when a name search left other
    // rows in the grid.
    void secondRecordForOneStudentIsRefused()
    {
        DialogDriver d;
        // SITI has no record, so this search leaves the grid empty, yet the check against the
        // table still finds 11100003's record.
        w->edcari->setText("SITI");   // no record: the grid is empty
        QCOMPARE(DM->Qtugasakhir->recordCount(), 0);
        fill("11100003");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages().last(), QString("Nomor Induk Mahasiswa Sudah Terdaftar"));
        QCOMPARE(records(), 1);
        // The refusal leaves the existing record untouched and resets the form to a new, empty
        // entry.
        QCOMPARE(col("Judul_SK_TA", "11100003").toString(), QString("Judul Lama"));
        QVERIFY(w->inNewState());
        QCOMPARE(w->cbnim->currentText(), QString());
    }

    void pickAndEdit()
    {
        // Picking a row loads the record into the fields. The combo then shows the NIM and name
        // with two spaces between them, unlike the three in the list items.
        w->DBGrid1->clickRow(0);
        QVERIFY(!w->inNewState());
        QCOMPARE(w->cbnim->currentText(), QString("11100003  ANI BUDIMAN"));
        QCOMPARE(w->edth1->text(), QString("2011"));
        QCOMPARE(w->edth2->text(), QString("2012"));
        QCOMPARE(w->edjudulta->toPlainText(), QString("Judul Lama"));
        QCOMPARE(w->ednilai->text(), QString("B"));
        QCOMPARE(w->edtanggal->date(), QDate(2012, 8, 20));
        QCOMPARE(w->cbjurusan->currentText(), QString("Teknik Informatika"));
        w->edjudulta->setPlainText("Judul Baru");
        w->ednilai->setText("A");
        // Only the first year is changed; the second follows, so the record gets 2012/2013.
        w->edth1->setText("2012");
        run("xpBitBtn2Click");
        QCOMPARE(col("Judul_SK_TA", "11100003").toString(), QString("Judul Baru"));
        QCOMPARE(col("Nilai", "11100003").toString(), QString("A"));
        QCOMPARE(col("Thn_akademik", "11100003").toString(), QString("2012/2013"));
        QCOMPARE(records(), 1);
        // After the edit there is still one record, and the form is back to entering a new one.
        QVERIFY(w->inNewState());
    }

    // Another workstation corrects the title after this window showed the
    // record. Edit and Delete compare with the record as shown, also when the
    // window has read it again since: nothing is overwritten or deleted, the
    // stale-row message appears, and the record picked again shows the
    // correction and can then be edited.
    void changeMadeMeanwhileIsNotOverwritten_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("search");
        QTest::newRow("Edit, listing as shown") << "xpBitBtn2Click" << "";
        QTest::newRow("Edit, listing read again") << "xpBitBtn2Click" << "BUD, cleared";
        QTest::newRow("Edit, record not in the listing") << "xpBitBtn2Click" << "BUD";
        QTest::newRow("Delete, listing as shown") << "xpBitBtn4Click" << "";
        QTest::newRow("Delete, listing read again") << "xpBitBtn4Click" << "BUD, cleared";
    }
    void changeMadeMeanwhileIsNotOverwritten()
    {
        QFETCH(QString, handler);
        QFETCH(QString, search);
        // A second record makes the listing hold two rows; row 0 is still ANI's record.
        TestDb::exec("INSERT INTO tugas_akhir VALUES ('32090007','Judul Siti','KP Siti','2012-08-20','2011/2012','A',"
                     "'Manajemen Informatika')");
        DialogDriver d;
        w->DBGrid1->clickRow(0);
        QCOMPARE(w->cbnim->currentText(), QString("11100003  ANI BUDIMAN"));
        TestDb::exec("UPDATE tugas_akhir SET Judul_SK_TA='Judul Koreksi' WHERE NIM='11100003'");
        // Names match from their beginning only, so "BUD" finds no record and the fields stay on
        // ANI's record. Clearing the search reads every record again, now holding the correction.
        if (!search.isEmpty()) {
            w->edcari->setText("BUD");   // no record begins so: the fields stay on ANI's record
            if (search.endsWith("cleared"))
                w->edcari->clear();      // every record listed again, read anew
        }
        QCOMPARE(w->edjudulta->toPlainText(), QString("Judul Lama"));
        w->ednilai->setText("A");
        d.clearSeen();
        // The answer Yes is given in advance for the confirmation that Delete asks for.
        d.press(QMessageBox::Yes);
        run(handler.toLatin1());
        QVERIFY2(d.messages().contains(QString::fromUtf8(StaleRowError::Text)), qPrintable(d.messages().join("|")));
        QCOMPARE(records(), 2);
        // The correction and the old grade B both survive, so neither an edit nor a delete touched
        // the row.
        QCOMPARE(col("Judul_SK_TA", "11100003").toString(), QString("Judul Koreksi"));
        QCOMPARE(col("Nilai", "11100003").toString(), QString("B"));

        // Picked again, the record shows the correction; an edit then keeps it.
        w->edcari->clear();
        // Picking the row again loads the corrected values, and the edit then goes through without
        // a message.
        w->DBGrid1->clickRow(0);
        QCOMPARE(w->edjudulta->toPlainText(), QString("Judul Koreksi"));
        w->ednilai->setText("A");
        d.clearSeen();
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Judul_SK_TA", "11100003").toString(), QString("Judul Koreksi"));
        QCOMPARE(col("Nilai", "11100003").toString(), QString("A"));
    }

    void deleteAskedFirst()
    {
        w->DBGrid1->clickRow(0);
        DialogDriver d;
        // Answering No keeps the record and the fields. Yes deletes it, clears the fields and
        // returns to new-entry mode.
        d.press(QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Yakin Data Ini Mau Dihapus?"});
        QCOMPARE(records(), 1);
        QCOMPARE(w->edjudulta->toPlainText(), QString("Judul Lama"));   // fields unchanged
        d.press(QMessageBox::Yes);
        run("xpBitBtn4Click");
        QCOMPARE(records(), 0);
        QCOMPARE(w->edjudulta->toPlainText(), QString());
        QVERIFY(w->inNewState());
        // With nothing picked, Delete only shows a message.
        run("xpBitBtn4Click");
        QCOMPARE(d.messages().last(), QString("Data Kosong,Tidak Bisa Dihapus"));
    }

    void gradeKeys_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("A") << QChar('A') << true;
        QTest::newRow("T") << QChar('T') << true;
        QTest::newRow("backspace") << QChar('\b') << true;
        QTest::newRow("lower a") << QChar('a') << false;
        QTest::newRow("F") << QChar('F') << false;
    }
    // The key handler takes the character by reference and sets it to null to reject it. Uppercase
    // A and T and backspace are kept, while lowercase a and F are rejected.
    void gradeKeys()
    {
        QFETCH(QChar, key);
        QFETCH(bool, kept);
        QChar k = key;
        w->ednilaiKeyPress(k);
        QCOMPARE(!k.isNull(), kept);
        w->ednilai->clear();
        // The same filter applies to real key presses: the lowercase "b" never reaches the box.
        QTest::keyClicks(w->ednilai, "b");
        QCOMPARE(w->ednilai->text(), QString());
    }

    void nameSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("beginning") << "ANI" << true;
        QTest::newRow("middle") << "BUDIMAN" << false;
        QTest::newRow("a wildcard is plain text") << "%" << false;
    }
    // Names are searched from their beginning, and "%" is plain text. A match loads that record
    // into the fields; no match shows a message and leaves the student empty. Clearing the search
    // lists the one record again.
    void nameSearch()
    {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        DialogDriver d;
        w->edcari->setText(typed);
        if (found) {
            QCOMPARE(w->cbnim->currentText(), QString("11100003  ANI BUDIMAN"));
            QCOMPARE(d.messages(), QStringList());
        } else {
            QCOMPARE(d.messages(), QStringList{"Data Kosong,Tidak Bisa Ditampilkan"});
            QCOMPARE(w->cbnim->currentText(), QString());
        }
        w->edcari->clear();
        QCOMPARE(DM->Qtugasakhir->recordCount(), 1);
    }
};

// Builds the main function that runs each private slot in order, with init and cleanup around
// every test.
QTEST_MAIN(TestTugasAkhir)
#include "tst_tugasakhir.moc"
