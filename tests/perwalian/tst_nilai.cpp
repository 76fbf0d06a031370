// The final grade sheet and the single grade entry, driven as the staff use
// them, with the grade table checked on the server.
#include "DataError.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "Navigation.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"
#include "SheetGrid.h"
#include "U_inputdatanilai.h"
#include "U_nilai.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {

// Drives the final grade sheet and the single grade entry through their widgets and slots, then
// checks the penilaian table on the test server with direct queries. The helpers in the anonymous
// namespace seed plan rows (frs), short-semester registrations (sp) and grade rows, and read back
// counts or single columns; count and grade splice their where clause or column name straight into
// the SQL text. Each test starts from init, which empties five tables, loads a fixed catalogue and
// seven students, and opens a fresh sheet held in a QPointer. cleanup deletes that sheet, so tests
// that need another window delete the sheet first. choose only works after init, because it sets
// the programme box, the year and the course before invoking the course handler.
int count(const QString& where, const QVariantList& values = {})
{
    return TestDb::scalar("select count(*) from penilaian where " + where, values).toInt();
}

// Reads one column of the row keyed by student, course and academic year. The column name is
// pasted into the query, so only fixed column names from these tests are passed.
QVariant grade(const QString& nim, const QString& kode, const QString& tahun, const QString& column = "Nilai")
{
    return TestDb::scalar("select " + column + " from penilaian where NIM=? and Kd_matakuliah=? and Thn_akademik=?",
                          {nim, kode, tahun});
}

// The programme defaults to Teknik Informatika, the one choose() ticks, so a plan counts for the
// sheet unless another programme is given.
void plan(const QString& nim, const QString& kode, const QString& semester, const QString& tahun,
          const QString& jurusan = "Teknik Informatika")
{
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan) VALUES (?,?,?,?,?)",
                 {nim, kode, semester, tahun, jurusan});
}

void registerSp(const QString& nim, const QString& kode, const QString& tahun, const QString& jurusan = "Teknik Informatika")
{
    TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan) VALUES (?,?,?,?)", {nim, kode, tahun, jurusan});
}

// The semester defaults to "3", MK101's catalogue semester. The short-course tests pass an empty
// string instead.
void addGrade(const QString& nim, const QString& kode, const QString& tahun, const QVariant& nilai,
              const QString& semester = "3")
{
    TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES (?,?,?,?,?)",
                 {nim, kode, tahun, semester, nilai});
}

// Matches the key followed by " | ", so "KK1" cannot match an item such as "KK10 | ...". When
// nothing matches, it returns false and leaves the current index unchanged.
bool pickItem(QComboBox* cb, const QString& key)
{
    for (int i = 0; i < cb->count(); ++i)
        if (cb->itemText(i).startsWith(key + " | ")) {
            cb->setCurrentIndex(i);
            return true;
        }
    return false;
}

} // namespace

// w is a QPointer, so it turns null once the window is deleted. The second delete in cleanup then
// acts on null after a test has already deleted the sheet.
class TestNilai : public QObject {
    Q_OBJECT
    QPointer<Tfrmnilai> w;

    void open()
    {
        w = new Tfrmnilai;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Calls a slot by name through the meta-object, which reaches slots not declared public. The
    // test fails if no slot of that name exists.
    void run(QObject* o, const char* handler) { QVERIFY(QMetaObject::invokeMethod(o, handler)); }

    // Programme Teknik Informatika, year 2010, the course chosen.
    void choose(const QString& kode, const QString& year = "2010")
    {
        w->ckteknik->setChecked(true);
        w->edth1->setText(year);
        QVERIFY2(pickItem(w->cbmatakuliah, kode), qPrintable(kode));
        // The course list is rebuilt for the ticked programme before pickItem searches it.
        // Building the sheet is then triggered by invoking the click handler by name, not left to
        // the index change.
        run(w, "cbmatakuliahClick");
    }
    QStringList sheetNims()
    {
        QStringList out;
        Dataset* q = w->Qnilai;
        // Walks the sheet's dataset from first to eof, so the order is the one the sheet's query
        // returns.
        for (q->first(); !q->eof(); q->next())
            out << q->asString("NIM");
        return out;
    }
    // Moves the dataset cursor as a side effect and only searches rows already fetched. It returns
    // -1 when no row has both the NIM and the academic year.
    int rowOf(const QString& nim, const QString& tahun)
    {
        Dataset* q = w->Qnilai;
        for (int r = 0; r < q->fetchedCount(); ++r) {
            q->setRecNo(r);
            if (q->asString("NIM") == nim && q->asString("Thn_akademik") == tahun)
                return r;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        TestDb::init("nilai");
        TestDb::enableAccounts();   // the administrator of the change-log test logs in with an account of its own
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"penilaian", "frs", "sp", "mata_kuliah", "mahasiswa"});
        // MK101 and KK1 are regular courses of semester 3 and 2. SP01 has status 'SP I' and NP1
        // has an empty status; the short-semester tests rely on both. MI201 is the only course of
        // the other programme.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Semester, Status, Jurusan) VALUES "
                     "('MK101','BASIS DATA',3,'3','Ganjil','Teknik Informatika'),"
                     "('KK1','ETIKA PROFESI',2,'2','Genap','Teknik Informatika'),"
                     "('SP01','REMEDIAL ALGORITMA',3,'3','SP I','Teknik Informatika'),"
                     "('NP1','KULIAH TAMU',1,'8','','Teknik Informatika'),"
                     "('MI201','AKUNTANSI',3,'1','Ganjil','Manajemen Informatika')");
        // The NIMs start with 11, 13 and 32. GITA is the only student not 'Aktif', which leaves
        // six students for the single-entry list.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES "
                     "('11100001','ANDI','Aktif'),('11100002','BUDI','Aktif'),('11100003','CITRA','Aktif'),"
                     "('11100004','DEDI','Aktif'),('13100005','EKA','Aktif'),('32100001','FAJAR','Aktif'),"
                     "('32100002','GITA','Lulus')");
        open();
    }
    void cleanup()
    {
        delete w;
    }

    // ---- preparing the empty grade rows

    void noRowsUntilTheYearHasAGrade()
    {
        // The year box holds 2010, which the sheet reads as 2010/2011. A grade in 2009/2010 alone
        // must not make empty rows for 2010/2011.
        plan("11100001", "MK101", "3", "2010/2011");
        plan("11100002", "MK101", "3", "2010/2011");
        addGrade("11100001", "MK101", "2009/2010", "E");   // graded in an earlier year only
        choose("MK101");
        QCOMPARE(count("Thn_akademik='2010/2011'"), 0);
        QCOMPARE(sheetNims(), QStringList());
    }

    // One existing grade in 2010/2011 makes the sheet add an empty row for every other planned
    // student of that year and programme. Four NIMs are expected: two plan rows for 11100002 give
    // one grade row, 13100005 (a 13 NIM) is included, and the other year and other programme are
    // left out.
    void oneRowPerPlannedStudentInOneGo()
    {
        plan("11100001", "MK101", "3", "2010/2011");
        plan("11100002", "MK101", "3", "2010/2011");
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan, Keterangan) "
                     "VALUES ('11100002', 'MK101', '3', '2010/2011', 'Teknik Informatika', 'Genap')");   // two plan rows for one student
        plan("11100003", "MK101", "5", "2010/2011");
        plan("13100005", "MK101", "1", "2010/2011");
        plan("11100004", "MK101", "3", "2011/2012");        // another year
        plan("32100001", "MK101", "3", "2010/2011", "Manajemen Informatika");  // another programme
        addGrade("11100001", "MK101", "2010/2011", "A");
        choose("MK101");
        QCOMPARE(sheetNims(), (QStringList{"11100001", "11100002", "11100003", "13100005"}));
        QCOMPARE(count("Kd_matakuliah='MK101' and Thn_akademik='2010/2011'"), 4);
        QCOMPARE(grade("11100001", "MK101", "2010/2011").toString(), QString("A"));
        QVERIFY(grade("11100002", "MK101", "2010/2011").isNull());
        // The new row takes its semester from the plan (5), not from the catalogue (3).
        QCOMPARE(grade("11100003", "MK101", "2010/2011", "Semester").toString(), QString("5"));
        QCOMPARE(count("NIM in ('11100004','32100001')"), 0);

        // Choosing it again makes no second row for anyone.
        choose("MK101");
        QCOMPARE(count("Kd_matakuliah='MK101' and Thn_akademik='2010/2011'"), 4);
        // Groups by the table's key, so a result of 1 means no student, course and year appears
        // twice after the second choose.
        QCOMPARE(TestDb::scalar("select max(c) from (select count(*) c from penilaian group by NIM, Kd_matakuliah, "
                                "Thn_akademik) x").toInt(), 1);
    }

    void shortSemesterCoursesComeFromRegistrations_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::newRow("SP I") << "SP01";
        QTest::newRow("no parity") << "NP1";
    }
    // For a course with status 'SP I' or with no status, students come from the sp registrations
    // of the chosen programme. The new rows get a null semester, and the plan of 11100003 is
    // ignored.
    void shortSemesterCoursesComeFromRegistrations()
    {
        QFETCH(QString, kode);
        registerSp("11100001", kode, "2010/2011");
        registerSp("11100002", kode, "2010/2011");
        registerSp("32100001", kode, "2010/2011", "Manajemen Informatika");
        plan("11100003", kode, "3", "2010/2011");   // plans do not count for such a course
        addGrade("11100001", kode, "2010/2011", "B", "");
        choose(kode);
        QCOMPARE(sheetNims(), (QStringList{"11100001", "11100002"}));
        QVERIFY(grade("11100002", kode, "2010/2011", "Semester").isNull());
    }

    // KK1 is three characters long, shorter than MK101; the sheet must still find its plans and
    // its existing grade by the whole code.
    void shortCourseCodeIsReadWhole()
    {
        plan("11100001", "KK1", "2", "2010/2011");
        plan("11100002", "KK1", "2", "2010/2011");
        addGrade("11100001", "KK1", "2010/2011", "C", "2");
        choose("KK1");
        QCOMPARE(sheetNims(), (QStringList{"11100001", "11100002"}));
    }

    // Ticking one programme box unticks the other. The course combo is refilled with only that
    // programme's courses as "code | name" items.
    void coursesFollowTheProgrammeBox()
    {
        w->ckteknik->setChecked(true);
        QVERIFY(pickItem(w->cbmatakuliah, "MK101"));
        QVERIFY(!pickItem(w->cbmatakuliah, "MI201"));
        w->ckmanajemen->setChecked(true);
        QVERIFY(!w->ckteknik->isChecked());
        QCOMPARE(w->currentProgramme(), QString("Manajemen Informatika"));
        QCOMPARE(w->cbmatakuliah->count(), 1);
        QCOMPARE(w->cbmatakuliah->itemText(0), QString("MI201 | AKUNTANSI"));
    }

    // ---- typing grades into the grid

    void gridKeyFilter_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("kept");
        for (QChar c : QString("ABCDET"))
            QTest::newRow(qPrintable(QString(c))) << c << true;
        QTest::newRow("lower b") << QChar('b') << false;
        QTest::newRow("F") << QChar('F') << false;
        QTest::newRow("digit") << QChar('4') << false;
        QTest::newRow("backspace") << QChar('\b') << false;
    }
    // The handler rejects a key by setting the QChar passed to it to null. Only the uppercase
    // letters A to E and T survive; a lower-case letter, F, a digit and backspace are all turned
    // to null.
    void gridKeyFilter()
    {
        QFETCH(QChar, key);
        QFETCH(bool, kept);
        QChar k = key;
        w->DBGrid1KeyPress(k);
        QCOMPARE(!k.isNull(), kept);
    }

    void gridStoresOnlyGradeLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("B") << "B" << "B";
        QTest::newRow("T") << "T" << "T";
        QTest::newRow("lower case") << "b" << "";
        QTest::newRow("not a letter of the scale") << "F" << "";
        QTest::newRow("two letters") << "AB" << "";
    }
    void gridStoresOnlyGradeLetters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        addGrade("11100001", "MK101", "2010/2011", "");
        choose("MK101");
        // Anything but a single uppercase scale letter leaves the stored grade empty, including a
        // lower-case letter and two letters together.
        w->DBGrid1->writeCell(0, "Nilai", typed);
        QCOMPARE(grade("11100001", "MK101", "2010/2011").toString(), stored);
    }

    // A grade typed in the sheet is logged under the server's account of the
    // person who logged in, not under a name the workstation gives.
    void gradeTypedIsLoggedUnderTheServersAccount()
    {
        addGrade("11100001", "MK101", "2010/2011", "");
        Tfrmmenu menu;
        // Logs in through a local menu with administrator rights. The sheet is then deleted and
        // reopened so it is activated under that login.
        QVERIFY(TestDb::logInAs(&menu, "nl_admin", Right::Admin));
        delete w;
        open();   // activated as the person who logged in
        choose("MK101");
        // Empties the change log so the query below finds only the entry for this one update.
        TestDb::exec("DELETE FROM log_perubahan");
        QVERIFY(w->DBGrid1->writeCell(0, "Nilai", "A"));
        QCOMPARE(grade("11100001", "MK101", "2010/2011").toString(), QString("A"));
        const QString who = TestDb::scalar("select Pengguna from log_perubahan where Tabel='penilaian' and Aksi='UPDATE'").toString();
        // The expected name is the account followed by "@" and the host taken from the
        // AKADEMIK_TEST_HOST environment variable.
        QCOMPARE(who, QString("nl_admin@") + qEnvironmentVariable("AKADEMIK_TEST_HOST"));
        delete w;
        // Logs off and rewrites the ini file, then clears the global frmmenu, because the local
        // menu it may point to is destroyed at the end of this test.
        menu.LogOFF1Click();
        TestDb::writeIni();
        frmmenu = nullptr;
    }

    void gridWriteTouchesOnlyItsRow()
    {
        addGrade("11100001", "MK101", "2010/2011", "");
        addGrade("11100002", "MK101", "2010/2011", "");
        addGrade("11100001", "MK101", "2011/2012", "");   // same student, other year
        // (A second row of the same student, course and year cannot exist: the table's key refuses it.)
        run(w, "cknamaClick");
        w->cknama->setChecked(true);
        w->ckteknik->setChecked(true);
        w->cbcarimatakuliah->setCurrentIndex(w->cbcarimatakuliah->findText("BASIS DATA"));
        run(w, "cbcarimatakuliahClick");   // every year of the course
        QCOMPARE(w->Qnilai->recordCount(), 3);
        const int r = rowOf("11100001", "2011/2012");
        QVERIFY(r >= 0);
        // Writing to a row chosen by NIM and year must change exactly that row. The count of 1
        // shows that neither the student's other year nor the other student was touched.
        QVERIFY(w->DBGrid1->writeCell(r, "Nilai", "D"));
        QCOMPARE(count("Nilai='D'"), 1);
        QCOMPARE(grade("11100001", "MK101", "2011/2012").toString(), QString("D"));
        // The student's row of 2010/2011 is written, not the one of the other year.
        const int r2 = rowOf("11100001", "2010/2011");
        QVERIFY(w->DBGrid1->writeCell(r2, "Nilai", "A"));
        QCOMPARE(count("Nilai='A'"), 1);
        QCOMPARE(count("NIM='11100002' and Nilai=''"), 1);
    }

    void gridEditorTakesOneLetterThroughTheFilter()
    {
        addGrade("11100001", "MK101", "2010/2011", "");
        choose("MK101");
        SheetGrid* g = w->DBGrid1;
        // Column 5 is checked to be Nilai and to be the only editable column tested, so an edit of
        // index (0, 5) is a grade edit.
        const QModelIndex cell = g->model()->index(0, 5);
        QCOMPARE(g->model()->headerData(5, Qt::Horizontal).toString(), QString("Nilai"));
        QVERIFY(g->model()->flags(cell) & Qt::ItemIsEditable);
        QVERIFY(!(g->model()->flags(g->model()->index(0, 0)) & Qt::ItemIsEditable));
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* ed = g->findChild<QLineEdit*>();
        QVERIFY(ed);
        ed->selectAll();
        // The editor runs the same key filter: x, lower-case b and 4 are dropped, leaving "C"
        // alone.
        QTest::keyClicks(ed, "xb4C");
        QCOMPARE(ed->text(), QString("C"));
        QTest::keyClick(ed, Qt::Key_Return);
        // QTRY_COMPARE polls, because the commit after Return may reach the server only once the
        // event loop runs.
        QTRY_COMPARE(grade("11100001", "MK101", "2010/2011").toString(), QString("C"));
    }

    void aGradeTypedJustBeforeClosingIsWritten()
    {
        addGrade("11100001", "MK101", "2010/2011", "");
        choose("MK101");
        SheetGrid* g = w->DBGrid1;
        const QModelIndex cell = g->model()->index(0, 5);
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* ed = g->findChild<QLineEdit*>();
        QVERIFY(ed);
        ed->selectAll();
        QTest::keyClicks(ed, "D");
        // "Selesai" clicked straight away: the editor hands its letter over as it loses the focus.
        QTest::mouseClick(w->xpBitBtn1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(grade("11100001", "MK101", "2010/2011").toString(), QString("D"));
    }

    void secondWorkstationIsToldAndNothingIsLost()
    {
        addGrade("11100001", "MK101", "2010/2011", "");
        addGrade("11100002", "MK101", "2010/2011", "");
        choose("MK101");
        // Another workstation grades the same student meanwhile.
        TestDb::exec("UPDATE penilaian SET Nilai='C' WHERE NIM='11100001'");
        DialogDriver d;
        // The write is refused with exactly one message containing StaleRowError::Text, and the
        // server keeps the other workstation's C.
        QVERIFY(!w->DBGrid1->writeCell(0, "Nilai", "A"));
        QCOMPARE(d.messages().size(), 1);
        QVERIFY(d.messages().first().contains(QString::fromLatin1(StaleRowError::Text)));
        QCOMPARE(grade("11100001", "MK101", "2010/2011").toString(), QString("C"));
        // The sheet now shows the other workstation's grade, and a second try is written.
        QCOMPARE(w->Qnilai->asString("Nilai"), QString("C"));
        // After the refusal the sheet's dataset holds the current row, so the same write now
        // succeeds. The other student's empty grade stays as it was.
        QVERIFY(w->DBGrid1->writeCell(0, "Nilai", "A"));
        QCOMPARE(grade("11100001", "MK101", "2010/2011").toString(), QString("A"));
        QCOMPARE(grade("11100002", "MK101", "2010/2011").toString(), QString(""));
    }

    // ---- search by NIM

    void nimSearch()
    {
        addGrade("11100001", "MK101", "2010/2011", "A");
        choose("MK101");
        // DialogDriver answers the input dialog and the message boxes that the click opens. type
        // fills in the NIM, cancelInput cancels, and press chooses a message-box button; each
        // message shown is recorded.
        DialogDriver d;
        d.type("11100001");   // graded: shown, nothing asked
        w->cknim->click();
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(w->Qnilai->recordCount(), 1);

        d.cancelInput();      // cancelled: nothing asked
        w->cknim->click();
        QCOMPARE(d.messages(), QStringList());

        d.type("11100003");
        d.press(QMessageBox::No);
        w->cknim->click();
        // The message joins the NIM and the next word with no space between them, and the
        // comparison expects that exact text.
        QCOMPARE(d.messages(), QStringList{"Data Mahasiswa Dengan NIM : 11100003Belum Masuk Ke Data Nilai,\n"
                                           "Apakah Mau dimasukkan ke Data Nilai ?"});
        QVERIFY(w->isVisible());

        d.type("11100003");
        d.press(QMessageBox::Yes);
        w->cknim->click();
        // Answering Yes hides the sheet and records the window to hand over to in the
        // HandOverProperty property.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->property(Navigation::HandOverProperty).toString(), QString("Tfrminputdatanilai"));
    }

    // The two windows lead to each other many times over: each opens only
    // after the other has closed and gone, so windows never pile up.
    void handOverBackAndForth()
    {
        delete w;
        QWidget owner;
        int hops = 0;
        int mostOpen = 0;
        QString problem;
        DialogDriver d;
        QTimer t;
        // Polls every 5 ms for the active modal window and skips message boxes and input dialogs,
        // so DialogDriver answers those while this timer only steers the two windows.
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible() || qobject_cast<QMessageBox*>(m) || qobject_cast<QInputDialog*>(m))
                return;
            // Counts both window types under the owner each time one is active, to record the most
            // that were open at once.
            const int open = owner.findChildren<Tfrmnilai*>().size() + owner.findChildren<Tfrminputdatanilai*>().size();
            mostOpen = qMax(mostOpen, open);
            // After 40 hops the current window is closed, which ends the chain so that
            // Navigation::open returns.
            if (hops >= 40) {
                static_cast<QDialog*>(m)->close();
                return;
            }
            if (auto* sheet = qobject_cast<Tfrmnilai*>(m)) {
                // The sheet must appear at even hops, so the first modal window has to be the
                // sheet.
                if (hops % 2 != 0)
                    problem = "the sheet came at an odd hop";
                ++hops;
                // NIM 11100009 is not among the seeded students. The sheet therefore asks, and Yes
                // hands over to the single entry.
                d.type("11100009");
                d.press(QMessageBox::Yes);
                sheet->cknim->click();
            } else if (auto* single = qobject_cast<Tfrminputdatanilai*>(m)) {
                if (hops % 2 != 1)
                    problem = "the single entry came at an even hop";
                ++hops;
                // BitBtn2Click on the single entry is expected to lead back to the sheet, the next
                // odd-to-even hop.
                QMetaObject::invokeMethod(single, "BitBtn2Click");
            }
        });
        t.start();
        // Blocks while the windows run modally and returns only after the last one closes.
        QVERIFY(Navigation::open("InputDataNilai1", &owner));
        QCOMPARE(problem, QString());
        QCOMPARE(hops, 40);
        QCOMPARE(mostOpen, 1);
        // Runs the pending deferred deletions, so windows scheduled for deletion are destroyed
        // before the owner's dialogs are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(owner.findChildren<QDialog*>().size(), 0);
    }

    // ---- single grade entry

    void singleEntryStoresTheLetterInUpperCase()
    {
        delete w;
        plan("11100001", "MK101", "5", "2012/2013");   // the plan's semester is 5, the catalogue's 3
        Tfrminputdatanilai e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(e.cbnim->count(), 6);   // active students only
        QCOMPARE(e.cbnim->findText("32100002 | GITA"), -1);
        // The year box drops the letter, keeping "2012", and fills the second year box with the
        // following year.
        QTest::keyClicks(e.edth1, "20x12");
        QCOMPARE(e.edth1->text(), QString("2012"));
        QCOMPARE(e.edth2->text(), QString("2013"));
        e.cbnim->setCurrentIndex(e.cbnim->findText("11100001 | ANDI"));
        QVERIFY(pickItem(e.cbmatakuliah, "MK101"));
        // The letter box drops x and turns b into upper case.
        QTest::keyClicks(e.ednilai, "xb");
        QCOMPARE(e.ednilai->text(), QString("B"));
        DialogDriver d;
        e.BitBtn1Click();
        QCOMPARE(d.messages(), QStringList{"Data Sudah Di Simpan"});
        QCOMPARE(grade("11100001", "MK101", "2012/2013").toString(), QString("B"));
        // The stored semester is the catalogue's 3, even though the student's plan says 5.
        QCOMPARE(grade("11100001", "MK101", "2012/2013", "Semester").toString(), QString("3"));
    }

    void singleEntryRefusals_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("message");
        const QString incomplete = "Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu";
        QTest::newRow("no year") << "" << "11100002" << "MK101" << "A" << incomplete;
        QTest::newRow("no student") << "2012" << "" << "MK101" << "A" << incomplete;
        QTest::newRow("no course") << "2012" << "11100002" << "" << "A" << incomplete;
        QTest::newRow("no letter") << "2012" << "11100002" << "MK101" << "" << incomplete;
        // 11100001 already has an MK101 grade in 2009/2010, so a grade for the same course in 2012
        // is refused as already registered.
        QTest::newRow("graded in another year") << "2012" << "11100001" << "MK101" << "A" << "Data Nilai Sudah Terdaftar";
    }
    void singleEntryRefusals()
    {
        QFETCH(QString, year);
        QFETCH(QString, student);
        QFETCH(QString, course);
        QFETCH(QString, letter);
        QFETCH(QString, message);
        delete w;
        addGrade("11100001", "MK101", "2009/2010", "D");
        Tfrminputdatanilai e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.edth1->setText(year);
        if (!student.isEmpty())
            e.cbnim->setCurrentIndex(e.cbnim->findText(student, Qt::MatchStartsWith));
        if (!course.isEmpty() && !pickItem(e.cbmatakuliah, course))
            e.cbmatakuliah->setEditText(course + " | BASIS DATA");   // no student chosen: no list yet
        e.ednilai->setText(letter);
        DialogDriver d;
        e.BitBtn1Click();
        QCOMPARE(d.messages(), QStringList{message});
        // Exactly one row means only the grade seeded above remains, so nothing was written.
        QCOMPARE(count("1=1"), 1);
    }

    void singleEntryOffersTheCoursesOfTheStudentsProgramme_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QStringList>("courses");
        // The student rows carry no programme, yet NIMs beginning 11 and 13 are offered the Teknik
        // Informatika courses and 32 the Manajemen Informatika one.
        QTest::newRow("11") << "11100001" << QStringList{"KK1", "MK101", "NP1", "SP01"};
        QTest::newRow("13") << "13100005" << QStringList{"KK1", "MK101", "NP1", "SP01"};
        QTest::newRow("32") << "32100001" << QStringList{"MI201"};
    }
    void singleEntryOffersTheCoursesOfTheStudentsProgramme()
    {
        QFETCH(QString, student);
        QFETCH(QStringList, courses);
        delete w;
        Tfrminputdatanilai e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.cbnim->setCurrentIndex(e.cbnim->findText(student, Qt::MatchStartsWith));
        QStringList codes;
        for (int i = 0; i < e.cbmatakuliah->count(); ++i)
            codes << KeyOfItem(e.cbmatakuliah->itemText(i));
        codes.sort();
        QCOMPARE(codes, courses);
    }

    void singleEntryWithAShortCourseCode()
    {
        delete w;
        Tfrminputdatanilai e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.edth1->setText("2010");
        e.cbnim->setCurrentIndex(e.cbnim->findText("11100002", Qt::MatchStartsWith));
        QVERIFY(pickItem(e.cbmatakuliah, "KK1"));
        e.ednilai->setText("A");
        DialogDriver d;
        e.BitBtn1Click();
        QCOMPARE(d.messages(), QStringList{"Data Sudah Di Simpan"});
        // The year 2010 is stored as 2010/2011, and the three-character code KK1 is saved whole.
        QCOMPARE(grade("11100002", "KK1", "2010/2011").toString(), QString("A"));
        // No plan row for the course: the catalogue's semester all the same.
        QCOMPARE(grade("11100002", "KK1", "2010/2011", "Semester").toString(), QString("2"));
    }
};

// QTEST_MAIN builds the QApplication that the widget tests need and runs every private slot of
// TestNilai as a test.
QTEST_MAIN(TestNilai)
#include "tst_nilai.moc"
