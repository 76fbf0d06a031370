// The midterm sheet: its rows are prepared once per course and year, one per
// student, and kept in an editable grid.
#include "DataError.h"
#include "DialogDriver.h"
#include "TestDb.h"
#include "U_DM.h"
#include "SheetGrid.h"
#include "U_Nilai_UTS.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {

// Counts rows of tb_nilai_uts that match a WHERE clause; the clause text is pasted into the SQL,
// and values fill its placeholders in order. The default "1=1" counts every row.
int count(const QString& where = "1=1", const QVariantList& values = {})
{
    return TestDb::scalar("select count(*) from tb_nilai_uts where " + where, values).toInt();
}

// Adds one course-plan row to frs for a student, course, semester and academic year, under Teknik
// Informatika unless another programme is given; Keterangan is left unset.
void plan(const QString& nim, const QString& kode, const QString& semester, const QString& tahun,
          const QString& jurusan = "Teknik Informatika")
{
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan) VALUES (?,?,?,?,?)",
                 {nim, kode, semester, tahun, jurusan});
}

} // namespace

// Each test gets a fresh window from init and deletes it in cleanup. The QPointer becomes null if
// the window is destroyed some other way, so the delete in cleanup then does nothing.
class TestNilaiUts : public QObject {
    Q_OBJECT
    QPointer<Tfrmnilaiuts> w;

    // Calls a slot of the window by name, as a button or combo event would; the test fails if no
    // invokable method has that name.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // Prepares the sheet for one course the way a user would: tick the Teknik Informatika box,
    // type the first year, pick the course, then run the combo's click handler, which is what
    // builds the rows.
    void choose(const QString& kode, const QString& year = "2010")
    {
        w->ckteknik->setChecked(true);
        w->edth1->setText(year);
        // Matching on the code plus " | " keeps a short code from matching a longer one; for
        // example "KK1" does not pick an item that starts with "KK10 | ".
        const int i = w->cbmatakuliah->findText(kode + " | ", Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(kode));
        w->cbmatakuliah->setCurrentIndex(i);
        run("cbmatakuliahClick");
    }
    // Reads one field from every row of the sheet's dataset, from first to eof, so the cursor is
    // left past the last row.
    QStringList shown(const QString& field = "NIM")
    {
        QStringList out;
        Dataset* q = DM->Qnilaiuts;
        for (q->first(); !q->eof(); q->next())
            out << q->asString(field);
        return out;
    }

private slots:
    void initTestCase() { TestDb::init("nilaiuts"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        // Every test starts from the same three courses: MK101 with status Ganjil, KK1 with status
        // Genap and SP02 with status SP II, all in Teknik Informatika.
        TestDb::clear({"tb_nilai_uts", "frs", "sp", "mata_kuliah", "mahasiswa"});
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Semester, Status, Jurusan) VALUES "
                     "('MK101','BASIS DATA',3,'3','Ganjil','Teknik Informatika'),"
                     "('KK1','ETIKA PROFESI',2,'2','Genap','Teknik Informatika'),"
                     "('SP02','REMEDIAL JARINGAN',3,'4','SP II','Teknik Informatika')");
        w = new Tfrmnilaiuts;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { delete w; }

    // Five plans for MK101, but only three students qualify. 11100001 is planned twice and gets
    // one row, 11100004 planned for 2011/2012 and the Manajemen Informatika student are left out.
    // Rows come back in NIM order, and each row takes its Semester from the student's own plan,
    // which is 5 for 11100003.
    void firstChoicePreparesOneRowPerStudent()
    {
        plan("11100003", "MK101", "5", "2010/2011");
        plan("11100001", "MK101", "3", "2010/2011");
        // This second plan differs from the first only in Keterangan, yet it must not make a
        // second sheet row.
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan, Keterangan) "
                     "VALUES ('11100001', 'MK101', '3', '2010/2011', 'Teknik Informatika', 'Genap')");   // planned twice
        plan("13100002", "MK101", "3", "2010/2011");
        plan("11100004", "MK101", "3", "2011/2012");   // another year
        plan("32100001", "MK101", "3", "2010/2011", "Manajemen Informatika");
        DialogDriver d;
        choose("MK101");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(shown(), (QStringList{"11100001", "11100003", "13100002"}));
        QCOMPARE(shown("Semester"), (QStringList{"3", "5", "3"}));
        QCOMPARE(count(), 3);

        // Choosing the same course and year again is refused with a message, and it neither adds
        // rows nor changes the grid.
        choose("MK101");
        QCOMPARE(d.messages(), QStringList{"Mata Kuliah Tersebut Sudah Terdaftar di Data Nilai"});
        QCOMPARE(count(), 3);
        QCOMPARE(shown(), (QStringList{"11100001", "11100003", "13100002"}));
    }

    // For a course whose status is SP II, the rows come from the sp registrations and not from
    // frs. The frs plan of 11100009 is ignored, the Manajemen Informatika registration is left
    // out, and since sp has no semester the two rows get a null Semester.
    void shortSemesterCourseFromRegistrations()
    {
        TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan) VALUES "
                     "('11100002','SP02','2010/2011','Teknik Informatika'),"
                     "('11100001','SP02','2010/2011','Teknik Informatika'),"
                     "('32100001','SP02','2010/2011','Manajemen Informatika')");
        plan("11100009", "SP02", "4", "2010/2011");
        choose("SP02");
        QCOMPARE(shown(), (QStringList{"11100001", "11100002"}));
        QCOMPARE(count("Semester is null"), 2);
    }

    // KK1 has no plan in 2010/2011; the one plan there is for MK101 in another year. Nothing is
    // created, the grid is empty and no message is shown.
    void nothingToPrepare()
    {
        plan("11100001", "MK101", "3", "2009/2010");
        DialogDriver d;
        choose("KK1");
        QCOMPARE(count(), 0);
        QCOMPARE(shown(), QStringList());
        QCOMPARE(d.messages(), QStringList());
    }

    // The same student already has a KK1 row from 2009/2010. Editing the new row must update only
    // the 2010/2011 row, and the text "85,5 (B)" is stored exactly as typed.
    void editedCellFindsItsRowByItsOriginalValues()
    {
        plan("11100001", "KK1", "2", "2010/2011");
        plan("11100002", "KK1", "2", "2010/2011");
        TestDb::exec("INSERT INTO tb_nilai_uts (NIM, Kd_matakuliah, Semester, Nilai, Thn_akademik) VALUES "
                     "('11100001','KK1','2','70','2009/2010')");
        choose("KK1");
        QCOMPARE(shown(), (QStringList{"11100001", "11100002"}));
        QVERIFY(w->DBGrid1->writeCell(0, "Nilai", "85,5 (B)"));
        QCOMPARE(TestDb::scalar("select Nilai from tb_nilai_uts where NIM='11100001' and Thn_akademik='2010/2011'")
                     .toString(),
                 QString("85,5 (B)"));
        QCOMPARE(TestDb::scalar("select Nilai from tb_nilai_uts where NIM='11100001' and Thn_akademik='2009/2010'")
                     .toString(),
                 QString("70"));
        QVERIFY(TestDb::scalar("select Nilai from tb_nilai_uts where NIM='11100002'").isNull());
        // The other columns are editable too.
        QVERIFY(w->DBGrid1->writeCell(1, "Semester", "3"));
        QCOMPARE(TestDb::scalar("select Semester from tb_nilai_uts where NIM='11100002'").toString(), QString("3"));
        // Another workstation changed a row meanwhile: nothing is written, the user is told.
        TestDb::exec("UPDATE tb_nilai_uts SET Nilai='60' WHERE NIM='11100002'");
        // The external UPDATE set Nilai to 60, so the row's values no longer match what the grid
        // loaded. The write is refused, one message with the stale-row text is shown, and the 60
        // stays in place.
        DialogDriver d;
        QVERIFY(!w->DBGrid1->writeCell(1, "Nilai", "90"));
        QCOMPARE(d.messages().size(), 1);
        QVERIFY(d.messages().first().contains(QString::fromLatin1(StaleRowError::Text)));
        QCOMPARE(TestDb::scalar("select Nilai from tb_nilai_uts where NIM='11100002'").toString(), QString("60"));
    }

    void editorKeepsTheColumnWidth()
    {
        plan("11100001", "KK1", "2", "2010/2011");
        choose("KK1");
        SheetGrid* g = w->DBGrid1;
        // Column widths are counted in characters: Nilai takes at most 10, Semester 1.
        QCOMPARE(g->widthOf("Nilai"), 10);
        QCOMPARE(g->widthOf("Semester"), 1);
        // Column 3 is the Nilai column; the edit below is checked against Nilai in the table.
        const QModelIndex cell = g->model()->index(0, 3);
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* ed = g->findChild<QLineEdit*>();
        QVERIFY(ed);
        // The editor holds no more characters than the column width: of the 18 characters typed,
        // only the first 10 remain, "sangat bai".
        QTest::keyClicks(ed, "sangat baik sekali");
        QCOMPARE(ed->text(), QString("sangat bai"));
        // Return commits the edit. QTRY_COMPARE keeps polling the table, because the write may not
        // have finished by the time keyClick returns.
        QTest::keyClick(ed, Qt::Key_Return);
        QTRY_COMPARE(TestDb::scalar("select Nilai from tb_nilai_uts where NIM='11100001'").toString(),
                     QString("sangat bai"));
    }

    // The searches filter only what the grid shows; the count at the end shows that no rows were
    // created or removed.
    void searchesOnlyNarrowTheGrid()
    {
        plan("11100001", "MK101", "3", "2010/2011");
        plan("11100002", "MK101", "3", "2010/2011");
        choose("MK101");
        DialogDriver d;
        // The driver holds the text that the NIM search receives when the NIM box is clicked, so
        // only 11100002 remains and no message appears.
        d.type("11100002");
        w->cknim->click();
        QCOMPARE(shown(), QStringList{"11100002"});
        QCOMPARE(d.messages(), QStringList());
        // Ticking the name box unticks the NIM box and shows the course combo; searching on BASIS
        // DATA shows both students again.
        w->cknama->setChecked(true);
        QVERIFY(w->cbcarimatakuliah->isVisible());
        QVERIFY(!w->cknim->isChecked());
        w->cbcarimatakuliah->setCurrentIndex(w->cbcarimatakuliah->findText("BASIS DATA"));
        run("cbcarimatakuliahClick");
        QCOMPARE(shown(), (QStringList{"11100001", "11100002"}));
        QCOMPARE(count(), 2);
        // This handler closes the window.
        run("xpBitBtn1Click");
        QVERIFY(!w->isVisible());
    }
};

// Builds the main function that creates the application and runs each private slot in order, with
// init and cleanup around every test.
QTEST_MAIN(TestNilaiUts)
#include "tst_nilaiuts.moc"
