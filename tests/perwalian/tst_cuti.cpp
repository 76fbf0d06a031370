// Study leave: the leave rows, the student's status, and the picked row.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_cuti.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Counts leave rows on the server. The condition is pasted into the query text as it is, and the
// default "1=1" counts every row.
int leaves(const QString& where = "1=1")
{
    return TestDb::scalar("select count(*) from cuti where " + where).toInt();
}
QString status(const QString& nim)
{
    return TestDb::scalar("select Status from mahasiswa where NIM=?", {nim}).toString();
}
} // namespace

class TestCuti : public QObject {
    Q_OBJECT
    Tfrmcuti* w = nullptr;

    // Calls a slot of the window by its name through the meta-object system, so a handler runs as
    // the form would run it. The test fails here if no invokable member has that name.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    void chooseStudent(const QString& nim)
    {
        // Combo items read "NIM | name", so a prefix match on the bare number finds the student;
        // "11100002" finds "11100002 | BUDI".
        const int i = w->cbnim->findText(nim, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(nim));
        w->cbnim->setCurrentIndex(i);   // the change handler runs
        // The click handler is fired as well as the index-change handler, as happens when a user
        // picks from the list.
        run("cbnimClick");
    }
    // Fills the three inputs a leave needs. The second year box is left for the window to derive;
    // in the save test, 2011 gives 2012.
    void fill(const QString& nim, const QString& semester, const QString& year)
    {
        chooseStudent(nim);
        w->cbsemester->setEditText(semester);
        w->edth1->setText(year);
    }
    int gridRowOf(const QString& nim, const QString& semester)
    {
        Dataset* q = DM->Qcuti;
        for (int r = 0; r < q->fetchedCount(); ++r) {
            q->setRecNo(r);
            if (q->asString("NIM") == nim && q->asString("Semester_berjalan") == semester)
                return r;
        }
        return -1;
    }

private slots:
    void initTestCase() { TestDb::init("cuti"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        // Every test starts from the same three students, one per status, so counts such as three
        // combo items and a single "Cuti" row hold.
        TestDb::clear({"cuti", "mahasiswa"});
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES "
                     "('32090007','SITI','Aktif'),('11100002','BUDI','Lulus'),('13110003','CITRA','Keluar')");
        // A fresh window per test means no selection or entry mode carries over from the previous
        // test.
        w = new Tfrmcuti;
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
        // The first item is BUDI, who was inserted second, so the list is not in insertion order.
        QCOMPARE(w->cbnim->itemText(0), QString("11100002 | BUDI"));
        QCOMPARE(w->edtgl->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        QVERIFY(w->inNewState());
        QVERIFY(w->xpBitBtn5->isEnabled());
    }

    void semestersOfTheProgramme_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<int>("semesters");
        QTest::addColumn<QString>("intake");
        // The semester range depends on the NIM: the "32" student gets 6 semesters and the "11"
        // student gets 7. The intake year is "20" plus the third and fourth digits, so "32090007"
        // gives 2009.
        QTest::newRow("MI") << "32090007" << 6 << "2009";
        QTest::newRow("TI") << "11100002" << 7 << "2010";
    }
    void semestersOfTheProgramme()
    {
        QFETCH(QString, nim);
        QFETCH(int, semesters);
        QFETCH(QString, intake);
        chooseStudent(nim);
        QCOMPARE(w->cbsemester->count(), semesters);
        // The last item is the count itself, so the list runs from 1 up to that number.
        QCOMPARE(w->cbsemester->itemText(semesters - 1), QString::number(semesters));
        QCOMPARE(w->edangkatan->text(), intake);
        QCOMPARE(w->chosenNim(), nim);
    }

    // A leave overwrites any status with "Cuti".
    void saveStoresTheLeaveAndTheStatus_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::newRow("Aktif") << "32090007";
        QTest::newRow("Lulus") << "11100002";
        QTest::newRow("Keluar") << "13110003";
    }
    // Semester 5 gives a limit of 7 in Batas_max_semester, two above the current one. Year 2011
    // joined with the derived 2012 gives "2011/2012". For "32090007" the intake is "20" + "09" =
    // "2009".
    void saveStoresTheLeaveAndTheStatus()
    {
        QFETCH(QString, nim);
        fill(nim, "5", "2011");
        QCOMPARE(w->edth2->text(), QString("2012"));
        DialogDriver d;
        run("xpBitBtn1Click");
        // A successful save shows no dialog at all.
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(leaves(), 1);
        QCOMPARE(TestDb::scalar("select Batas_max_semester from cuti").toString(), QString("7"));
        QCOMPARE(TestDb::scalar("select Semester_berjalan from cuti").toString(), QString("5"));
        QCOMPARE(TestDb::scalar("select Thn_akademik from cuti").toString(), QString("2011/2012"));
        QCOMPARE(TestDb::scalar("select Thn_angkatan from cuti").toString(), "20" + nim.mid(2, 2));
        QCOMPARE(TestDb::scalar("select Tgl_cuti from cuti").toDate(), QDate::currentDate());
        QCOMPARE(TestDb::scalar("select NIM from cuti").toString(), nim);
        QCOMPARE(status(nim), QString("Cuti"));
        // Exactly one student turns "Cuti", so the status update reaches only the chosen NIM,
        // whatever status that student had before.
        QCOMPARE(TestDb::scalar("select count(*) from mahasiswa where Status='Cuti'").toInt(), 1);
        // After a save the inputs are emptied and the window is back in new-entry state.
        QCOMPARE(w->cbnim->currentText(), QString());
        QCOMPARE(w->cbsemester->currentText(), QString());
        QVERIFY(w->inNewState());
    }

    void unknownStudentMakesNoStudentRow()
    {
        // The NIM is typed by hand and no student row exists for it. The leave is still stored,
        // but the status update neither changes nor inserts a student row.
        w->cbnim->setEditText("11999999");
        w->cbsemester->setEditText("3");
        w->edth1->setText("2011");
        run("xpBitBtn1Click");
        QCOMPARE(leaves("NIM='11999999'"), 1);
        QCOMPARE(TestDb::scalar("select count(*) from mahasiswa").toInt(), 3);
        QCOMPARE(TestDb::scalar("select count(*) from mahasiswa where Status='Cuti'").toInt(), 0);
    }

    void incomplete_data()
    {
        QTest::addColumn<bool>("student");
        QTest::addColumn<QString>("semester");
        QTest::addColumn<QString>("year");
        QTest::newRow("no student") << false << "3" << "2011";
        QTest::newRow("student box of blanks") << false << "3" << "2011";
        QTest::newRow("no semester") << true << "" << "2011";
        QTest::newRow("no year") << true << "3" << "";
    }
    void incomplete()
    {
        QFETCH(bool, student);
        QFETCH(QString, semester);
        QFETCH(QString, year);
        if (student)
            chooseStudent("32090007");
        // The "blanks" row has the same data as "no student" and differs only by its tag. Three
        // spaces in the box must count as no student.
        if (QString(QTest::currentDataTag()).contains("blanks"))
            w->cbnim->setEditText("   ");   // no number in it: the leave has no key
        w->cbsemester->setEditText(semester);
        w->edth1->setText(year);
        DialogDriver d;
        run("xpBitBtn1Click");
        // Every incomplete case gets the same single message, writes nothing, and leaves the one
        // chosen student as "Aktif".
        QCOMPARE(d.messages(), QStringList{"Data Belum Lengkap,Silahkan Lengkapi Terlebih Dahulu"});
        QCOMPARE(leaves(), 0);
        QCOMPARE(status("32090007"), QString("Aktif"));
    }

    void semesterKeys()
    {
        QChar k('8');
        // The key filter refuses a key by setting it to null. '8' is refused, while '7' and
        // backspace pass through unchanged.
        w->cbsemesterKeyPress(k);
        QVERIFY(k.isNull());
        k = QChar('7');
        w->cbsemesterKeyPress(k);
        QCOMPARE(k, QChar('7'));
        k = QChar('\b');
        w->cbsemesterKeyPress(k);
        QCOMPARE(k, QChar('\b'));
    }

    // Two identical leave rows: editing one changes that one only.
    void editTouchesOnlyThePickedRow()
    {
        // Saving the same input twice gives two rows alike in every field the test sets, so only
        // the picked row's position can tell them apart.
        for (int i = 0; i < 2; ++i) {
            fill("32090007", "3", "2011");
            run("xpBitBtn1Click");
        }
        QCOMPARE(leaves(), 2);
        QCOMPARE(DM->Qcuti->fetchedCount(), 2);
        // Clicking a grid row loads it into the inputs and leaves new-entry state; the derived
        // second year reappears as 2012.
        w->DBGrid2->clickRow(1);
        QVERIFY(!w->inNewState());
        QCOMPARE(w->cbnim->currentText(), QString("32090007"));
        QCOMPARE(w->ednama->text(), QString("SITI"));
        QCOMPARE(w->cbsemester->currentText(), QString("3"));
        QCOMPARE(w->edth1->text(), QString("2011"));
        QCOMPARE(w->edth2->text(), QString("2012"));
        w->cbsemester->setEditText("4");
        run("xpBitBtn2Click");
        // Semester 4 gives limit 6 on the edited row, while the other row keeps 3 and 5. The
        // update therefore reached one row of two identical ones.
        QCOMPARE(leaves("Semester_berjalan='4' and Batas_max_semester='6'"), 1);
        QCOMPARE(leaves("Semester_berjalan='3' and Batas_max_semester='5'"), 1);
        QCOMPARE(leaves("NIM='32090007'"), 2);
        QVERIFY(w->inNewState());
    }

    void deleteTouchesOnlyThePickedRowAndKeepsTheStatus()
    {
        for (int i = 0; i < 2; ++i) {
            fill("32090007", "3", "2011");
            run("xpBitBtn1Click");
        }
        w->DBGrid2->clickRow(0);
        DialogDriver d;
        // Answering No to the confirmation keeps both rows, but the inputs are still cleared and
        // the window returns to new-entry state.
        d.press(QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Yakin Data Ini Akan Dihapus?"});
        QCOMPARE(leaves(), 2);
        QCOMPARE(w->cbnim->currentText(), QString());
        QVERIFY(w->inNewState());

        w->DBGrid2->clickRow(1);
        d.press(QMessageBox::Yes);
        run("xpBitBtn4Click");
        QCOMPARE(leaves(), 1);
        // Deleting a leave does not give the student back the status held before the leave.
        QCOMPARE(status("32090007"), QString("Cuti"));
    }

    void emptyListMessages()
    {
        DialogDriver d;
        // With no rows, the click handler and the delete handler each answer with a warning box
        // and touch no data. d.seen keeps every box in the order shown.
        run("DBGrid2CellClick");
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), (QStringList{"Data Kosong, Tidak Bisa Ditampilkan", "Data Kosong, Tidak Bisa Dihapus"}));
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
    }
};

QTEST_MAIN(TestCuti)
#include "tst_cuti.moc"
