// The regular course window, in regular and short-semester mode, driven as the
// staff use it: boxes filled, handlers run by name, message and input boxes
// answered, and the table mata_kuliah checked on the server.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_matakuliah.h"

#include <QComboBox>
#include <QtTest>

namespace {

// What the boxes of a new or edited course hold.
struct Entry {
    // Fields that are not set keep these defaults. The credits default to "3" and the lecturer
    // default matches a row that init() inserts into dosen, so an Entry that only sets a code and
    // a name passes the check for required boxes.
    QString kode, nama, sks = "3", dosen = "Dr. BUDI", semester, jurusan = "Teknik Informatika", english;
    // Every flag defaults to false, so fill() unticks every box an Entry leaves unset and no tick
    // carries over from an earlier window.
    bool sp1 = false, sp2 = false, teori = false, praktek = false, karyawan = false, reguler = false;
};

} // namespace
// The registration lets Entry be a QTest data column, which saveAppliesTheValueRules_data uses to
// hand a whole entry to each row.
Q_DECLARE_METATYPE(Entry)

class TestMatakuliah : public QObject {
    Q_OBJECT
    Tfrmmatakuliah* w = nullptr;

    // Puts a fresh window in w for each call. A null mode leaves Edit1 untouched, which is the
    // menu-entry case; any other string, even an empty one, is written to Edit1 before the window
    // is shown.
    void open(const QString& mode = "Reguler")
    {
        // The previous window is deleted first, so only one window exists at a time. On the first
        // call w is null and the delete does nothing.
        delete w;
        w = new Tfrmmatakuliah;
        if (!mode.isNull())
            w->Edit1->setText(mode);
        w->show();
        // The tests later check isVisible and focusWidget, and those checks only mean something
        // once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Calls a handler by its name through the meta-object system, so the name must be a slot or
    // invokable of Tfrmmatakuliah. A misspelt name fails the test instead of doing nothing.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // Fills the boxes; ticking a box runs its click handler, as a click does.
    void fill(const Entry& e)
    {
        // Text boxes and combo texts are set before any checkbox, because the checkbox handlers
        // may change them. In the SP II save row, for example, ticking cksp2 empties the semester
        // "5" written just above.
        w->edkode->setText(e.kode);
        w->ednama->setText(e.nama);
        w->edsks->setText(e.sks);
        w->cbdosen->setEditText(e.dosen);
        w->cbsemester->setEditText(e.semester);
        w->cbjurusan->setEditText(e.jurusan);
        w->edenglish->setText(e.english);
        // Each pair is set in the order earlier box, then later box. boxesThatExcludeEachOther
        // shows the later box of a pair unticking the earlier one, so the data rows never set both
        // boxes of a pair.
        w->cksp1->setChecked(e.sp1);
        w->cksp2->setChecked(e.sp2);
        w->ckteori->setChecked(e.teori);
        w->ckpraktek->setChecked(e.praktek);
        w->ckkaryawan->setChecked(e.karyawan);
        w->ckreguler->setChecked(e.reguler);
    }
    // Reads one column of one course directly on the server, with the code bound as a parameter.
    // The column name is pasted into the statement, so callers pass only fixed column names.
    static QVariant col(const QString& column, const QString& kode)
    {
        return TestDb::scalar("select " + column + " from mata_kuliah where Kd_matakuliah=?", {kode});
    }
    // Turns NULL into an empty string, so it cannot tell NULL from ''. Use stored() where that
    // difference is checked.
    static QString text(const QString& column, const QString& kode) { return col(column, kode).toString(); }
    // The stored value, "NULL" for a column never written.
    static QString stored(const QString& column, const QString& kode)
    {
        const QVariant v = col(column, kode);
        // The "NULL" marker lets one QString column in the data rows hold both "never written" and
        // a stored empty string.
        return v.isNull() ? QString("NULL") : v.toString();
    }
    // Counts every row on the server, whatever filter the window's listing holds. The tests use it
    // to show that a refused save or delete wrote nothing.
    static int count() { return TestDb::scalar("select count(*) from mata_kuliah").toInt(); }
    static QStringList listed()
    {
        QStringList out;
        Dataset* q = DM->Qmatakuliah;
        // Walks the shared dataset from first() until eof(), so the result reflects what the
        // window currently lists, including any name-search filter.
        for (q->first(); !q->eof(); q->next())
            out << q->asString("Kd_matakuliah");
        // The codes are sorted so that comparisons do not depend on the order of the listing.
        out.sort();
        return out;
    }
    // The grid is looked up by object name, so renaming it in the window breaks every click() in
    // this suite.
    DBGrid* grid() { return w->findChild<DBGrid*>("DBGrid2"); }
    int rowOf(const QString& kode)
    {
        Dataset* q = DM->Qmatakuliah;
        // Searches only the rows fetchedCount() reports and reads column 0 as the code. It returns
        // -1 when the code is not among them.
        for (int i = 0; i < q->fetchedCount(); ++i)
            if (q->valueAt(i, 0).toString() == kode)
                return i;
        return -1;
    }
    void click(const QString& kode)
    {
        const int row = rowOf(kode);
        // Fails with the missing code as the message instead of clicking row -1.
        QVERIFY2(row >= 0, qPrintable(kode));
        grid()->clickRow(row);
    }
    bool entryEmpty()
    {
        // These are the boxes that save, cancel and delete are expected to clear. cbsemester,
        // ckkaryawan and ckreguler are left out because those tests expect them to keep their
        // values.
        return w->edkode->text().isEmpty() && w->ednama->text().isEmpty() && w->edsks->text().isEmpty()
            && w->cbdosen->currentText().isEmpty() && w->cbjurusan->currentText().isEmpty()
            && w->edenglish->text().isEmpty() && !w->cksp1->isChecked() && !w->cksp2->isChecked()
            && !w->ckteori->isChecked() && !w->ckpraktek->isChecked();
    }

private slots:
    // Runs once, before the first test function, and prepares the test database under this suite's
    // name.
    void initTestCase() { TestDb::init("matakuliah"); }
    void cleanupTestCase()
    {
        // The last window is deleted before the database is torn down.
        delete w;
        w = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        // Runs before every test function and before each data row. It empties both tables and
        // reinserts the same rows, so each case starts with count() equal to 2.
        TestDb::clear({"mata_kuliah", "dosen"});
        // The lecturers are inserted out of number order (D002, D001, D003). That lets
        // activationListsAndFillsLecturersByNumber tell number order apart from insertion order.
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D002','Dr. BUDI'),('D001','ANI, M.Kom'),"
                     "('D003','CITRA')");
        // The values are given by position in the order code, name, English name, credits,
        // lecturer, semester, Status, department, Keterangan, Kelas. MI207 has semester 7, Status
        // Ganjil and a NULL Keterangan, which the grid-click and edit tests rely on.
        TestDb::exec("INSERT INTO mata_kuliah VALUES "
                     "('TI101','Algoritma','Algorithms',3,'ANI, M.Kom','1','Ganjil','Teknik Informatika','T','Reguler'),"
                     "('MI207','Basis Data','Databases',2,'Dr. BUDI','7','Ganjil','Manajemen Informatika',NULL,'Karyawan')");
    }
    void cleanup()
    {
        // Each case ends with no window, so the next open() or cleanupTestCase never deletes the
        // window twice.
        delete w;
        w = nullptr;
    }

    // ---- activation and mode

    void activationListsAndFillsLecturersByNumber()
    {
        // Another window left a condition on the lecturer dataset: the list is still complete.
        DM->ConnectDatabase();
        // Narrows the lecturer query to D003 before the window opens. The test then expects all
        // three lecturers, so the window's activation must drop this condition.
        QueryDosen(Condition().eq("d.No_induk", "D003"));
        open();
        QCOMPARE(listed(), (QStringList{"MI207", "TI101"}));
        QStringList lecturers;
        for (int i = 0; i < w->cbdosen->count(); ++i)
            lecturers << w->cbdosen->itemText(i);
        // The expected order is D001, D002, D003, which is lecturer-number order and neither name
        // order nor insertion order.
        QCOMPARE(lecturers, (QStringList{"ANI, M.Kom", "Dr. BUDI", "CITRA"}));
        // The lecturer combo is filled but starts with no lecturer chosen.
        QVERIFY(w->cbdosen->currentText().isEmpty());
        QVERIFY(w->inNewState());
        QCOMPARE(w->findChild<QLabel*>("xpPanel1Title")->text(), QString("Data MATA KULIAH"));
        QVERIFY(!w->edcarinama->isVisible());
        // The code box accepts at most 8 characters.
        QCOMPARE(w->edkode->maxLength(), 8);
        // Activated again (after a report preview): emptied before it is refilled.
        w->reactivate();
        // The count stays 3 rather than growing to 6, so activating again empties the list before
        // refilling it.
        QCOMPARE(w->cbdosen->count(), 3);
    }

    void modeWordDecidesSemesterOrShortSemester_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("semesterOpen");
        QTest::newRow("button Matakuliah Reguler") << "Reguler" << true;
        QTest::newRow("button Matakuliah SP") << "SP" << false;
        // QString() is null, so open() leaves Edit1 as the form has it. Only the word "Reguler"
        // opens the semester box.
        QTest::newRow("menu entry, no mode word") << QString() << false;
    }
    void modeWordDecidesSemesterOrShortSemester()
    {
        QFETCH(QString, mode);
        QFETCH(bool, semesterOpen);
        open(mode);
        // The semester box and the SP boxes are enabled in opposite modes. The next check shows
        // that both SP boxes start unticked in every mode.
        QCOMPARE(w->cbsemester->isEnabled(), semesterOpen);
        QCOMPARE(w->cksp1->isEnabled(), !semesterOpen);
        QCOMPARE(w->cksp2->isEnabled(), !semesterOpen);
        QVERIFY(!w->cksp1->isChecked() && !w->cksp2->isChecked());
    }

    void closeClosesTheSharedDatasets()
    {
        open();
        QVERIFY(DM->Qmatakuliah->active());
        // The handler hides the window and closes the shared course dataset, which open() found
        // active.
        run("xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        QVERIFY(!DM->Qmatakuliah->active());
    }

    // ---- save

    void saveAppliesTheValueRules_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("semester");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("keterangan");
        QTest::addColumn<QString>("kelas");
        // Matches the marker stored() returns for a column that was never written.
        const QString null = "NULL";
        // One Entry is reused across the rows and each row changes only some fields, so a row
        // inherits earlier settings unless it resets them. The two SP rows still carry semester
        // "5".
        Entry e;
        e.kode = "TI301";
        e.nama = "Grafika";
        e.semester = "3";
        e.teori = true;
        // Semester 3 is odd, so Status is Ganjil. The theory box gives Keterangan T, and with no
        // class box ticked Kelas is stored as Reguler.
        QTest::newRow("odd semester, theory") << "Reguler" << e << "3" << "Ganjil" << "T" << "Reguler";
        e.semester = "6";
        e.teori = false;
        e.praktek = true;
        e.karyawan = true;
        // Semester 6 is even, so Status is Genap. The practice box gives P and the employee box
        // gives Karyawan. The theory box is reset first so the pair holds only one tick.
        QTest::newRow("even semester, practice, employee class") << "Reguler" << e << "6" << "Genap" << "P" << "Karyawan";
        e.semester = "8";
        e.praktek = false;
        e.karyawan = false;
        e.reguler = true;
        // Semester 8 is stored, but Status stays NULL. With neither flag ticked, Keterangan stays
        // NULL too.
        QTest::newRow("semester 8 gives no parity; no flag") << "Reguler" << e << "8" << null << null << "Reguler";
        e.semester = "";
        e.reguler = false;
        // An empty semester is stored as '' rather than NULL, while Status stays NULL.
        QTest::newRow("no semester, no class box") << "Reguler" << e << "" << null << null << "Reguler";
        e.semester = "5";
        e.sp2 = true;
        // In SP mode the typed "5" is emptied when the SP II box is ticked, so Semester is '' and
        // Status becomes "SP II". Kelas still falls back to Reguler.
        QTest::newRow("SP II empties the semester") << "SP" << e << "" << "SP II" << null << "Reguler";
        e.sp2 = false;
        e.sp1 = true;
        QTest::newRow("SP I") << "SP" << e << "" << "SP I" << null << "Reguler";
    }
    void saveAppliesTheValueRules()
    {
        QFETCH(QString, mode);
        QFETCH(Entry, entry);
        QFETCH(QString, semester);
        QFETCH(QString, status);
        QFETCH(QString, keterangan);
        QFETCH(QString, kelas);
        open(mode);
        // Set here rather than in the data rows, so every row stores the same English name.
        entry.english = "Computer Graphics";
        fill(entry);
        // The driver is created before the handler runs, so every box that appears is recorded and
        // answered. An empty messages() means no message box appeared.
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(text("Nm_matakuliah", "TI301"), QString("Grafika"));
        QCOMPARE(text("matakuliah_english", "TI301"), QString("Computer Graphics"));
        QCOMPARE(col("SKS", "TI301").toInt(), 3);
        QCOMPARE(text("Nm_dosen", "TI301"), QString("Dr. BUDI"));
        QCOMPARE(text("Jurusan", "TI301"), QString("Teknik Informatika"));
        // stored() is used for the three columns where NULL and an empty string must be told
        // apart.
        QCOMPARE(stored("Semester", "TI301"), semester);
        QCOMPARE(stored("Status", "TI301"), status);
        QCOMPARE(stored("Keterangan", "TI301"), keterangan);
        QCOMPARE(text("Kelas", "TI301"), kelas);
        // Entry boxes emptied, semester and class boxes kept, new state.
        QVERIFY(entryEmpty());
        // After a save the semester box keeps the stored semester. For the SP rows that is "",
        // because the SP box emptied it.
        QCOMPARE(w->cbsemester->currentText(), semester);
        QCOMPARE(w->ckkaryawan->isChecked(), entry.karyawan);
        QCOMPARE(w->ckreguler->isChecked(), entry.reguler);
        QVERIFY(w->inNewState());
        // Focus returns to the code box, ready for the next entry.
        QCOMPARE(w->focusWidget(), w->edkode);
    }

    void boxesThatExcludeEachOther()
    {
        open("SP");
        // The text is written first, then SP II is ticked, and the ticking clears the semester
        // text.
        w->cbsemester->setEditText("4");
        w->cksp2->setChecked(true);
        QCOMPARE(w->cbsemester->currentText(), QString());
        w->cksp1->setChecked(true);
        QVERIFY(!w->cksp2->isChecked());
        w->ckteori->setChecked(true);
        w->ckpraktek->setChecked(true);
        QVERIFY(!w->ckteori->isChecked());
        w->ckkaryawan->setChecked(true);
        w->ckreguler->setChecked(true);
        QVERIFY(!w->ckkaryawan->isChecked());
        // Unticking a box leaves the other as it is.
        w->ckreguler->setChecked(false);
        // Unticking one box does not tick its partner, so both boxes can be off. That is how the
        // save rows reach "no class box".
        QVERIFY(!w->ckkaryawan->isChecked() && !w->ckreguler->isChecked());
    }

    void incompleteEntryIsRefused_data()
    {
        // The column holds a widget's object name. Line edits and combo boxes are cleared
        // differently below.
        QTest::addColumn<QString>("empty");
        QTest::newRow("code") << "edkode";
        QTest::newRow("name") << "ednama";
        QTest::newRow("credits") << "edsks";
        QTest::newRow("lecturer") << "cbdosen";
    }
    void incompleteEntryIsRefused()
    {
        QFETCH(QString, empty);
        open();
        Entry e;
        e.kode = "TI999";
        e.nama = "Etika Profesi";
        fill(e);
        // Looks for a line edit of that name first. Otherwise it falls back to the combo box of
        // that name, and only the text of that combo box is emptied.
        if (auto* ed = w->findChild<QLineEdit*>(empty))
            ed->clear();
        else
            w->findChild<QComboBox*>(empty)->setEditText(QString());
        DialogDriver d;
        run("xpBitBtn1Click");
        // Code, name, credits and lecturer are required. optionalBoxesMayStayEmpty covers the
        // department and the English name.
        QCOMPARE(d.messages(), QStringList{"Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu !"});
        QCOMPARE(d.seen.first().title, QString("Akademik"));
        // The table still holds only the two seeded rows, so the refused entry was not written.
        QCOMPARE(count(), 2);
    }

    void optionalBoxesMayStayEmpty()
    {
        open();
        Entry e;
        e.kode = "TI998";
        e.nama = "Seminar";
        // The department is emptied and the semester is also empty by default, yet the save goes
        // through without a message.
        e.jurusan = "";
        fill(e);
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // text() is used here, so both an empty string and NULL pass.
        QCOMPARE(text("Jurusan", "TI998"), QString());
        QCOMPARE(text("matakuliah_english", "TI998"), QString());
    }

    // Credits that are not a number: a clear message, nothing stored, and no
    // half-filled row left behind in the listing.
    void creditsThatAreNotANumber_data()
    {
        QTest::addColumn<QString>("sks");
        QTest::newRow("letters") << "tiga";
        QTest::newRow("digits and letters") << "3x";
        QTest::newRow("spaces only") << "   ";
        // "inf" is a spelling that common number parsers accept as infinity, so the window must
        // also reject values that are not finite.
        QTest::newRow("not a finite number") << "inf";
    }
    void creditsThatAreNotANumber()
    {
        QFETCH(QString, sks);
        open();
        Entry e;
        e.kode = "TI777";
        e.nama = "Kalkulus";
        e.sks = sks;
        fill(e);
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"SKS Harus Berupa Angka"});
        QCOMPARE(count(), 2);
        // The dataset is back in Browse with two records. Whatever insert the save began was
        // cancelled rather than left pending in the listing.
        QCOMPARE(DM->Qmatakuliah->state(), Dataset::Browse);
        QCOMPARE(DM->Qmatakuliah->recordCount(), 2);
        QCOMPARE(w->edkode->text(), QString("TI777"));   // the boxes keep what was typed
        // Corrected, the same entry is stored.
        w->edsks->setText("4");
        // Drops the boxes recorded so far, so only the boxes from the second save are checked.
        d.clearSeen();
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("SKS", "TI777").toInt(), 4);
        QCOMPARE(DM->Qmatakuliah->recordCount(), 3);

        // An edit with such credits writes nothing.
        click("TI101");
        w->ednama->setText("Algoritma II");
        w->edsks->setText(sks);
        d.clearSeen();
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList{"SKS Harus Berupa Angka"});
        QCOMPARE(text("Nm_matakuliah", "TI101"), QString("Algoritma"));
        QCOMPARE(DM->Qmatakuliah->state(), Dataset::Browse);
        QCOMPARE(DM->Qmatakuliah->asString("Nm_matakuliah"), QString("Algoritma"));
    }

    // Credits may carry a fraction: stored as typed and shown back plainly.
    void fractionalCreditsAreKept()
    {
        open();
        Entry e;
        e.kode = "TI778";
        e.nama = "Etika Profesi";
        // Typed with a dot. The check after the grid click also accepts a comma, since the box may
        // show the value with a locale's decimal separator.
        e.sks = "1.5";
        fill(e);
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // An exact comparison is sound here because 1.5 is exactly representable as a double.
        QCOMPARE(col("SKS", "TI778").toDouble(), 1.5);
        click("TI778");
        QVERIFY(w->edsks->text() == "1.5" || w->edsks->text() == "1,5");
    }

    // ---- duplicate codes

    void duplicateCodeIsRefusedIgnoringCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("same case") << "TI101";
        // The seeded code is upper case, so this row shows that the duplicate check ignores case.
        // The message repeats the code as it was typed.
        QTest::newRow("lower case") << "ti101";
    }
    void duplicateCodeIsRefusedIgnoringCase()
    {
        QFETCH(QString, typed);
        open();
        Entry e;
        e.kode = typed;
        e.nama = "Algoritma Lanjut";
        fill(e);
        DialogDriver d;
        run("xpBitBtn1Click");
        // The message has two spaces on each side of the code and after the colon's label, so the
        // comparison is exact.
        QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah  : " + typed + "  Sudah Terdaftar"});
        QCOMPARE(count(), 2);
        QCOMPARE(text("Nm_matakuliah", "TI101"), QString("Algoritma"));
        // The refused entry stays in the boxes so it can be corrected.
        QCOMPARE(w->ednama->text(), QString("Algoritma Lanjut"));
        // Enter in the code box tells the same.
        d.clearSeen();
        w->edkode->setFocus();
        // Enter in the code box runs its own check, which shows a shorter message without the code
        // and leaves the window open.
        QTest::keyClick(w->edkode, Qt::Key_Return);
        QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah Sudah Terdaftar"});
        QVERIFY(w->isVisible());
    }

    void enterOnANewCodeMovesToTheName()
    {
        open();
        DialogDriver d;
        w->edkode->setFocus();
        // keyClicks sends each character as a key event, so the box's key handlers run, which
        // setText would skip.
        QTest::keyClicks(w->edkode, "TI555");
        QTest::keyClick(w->edkode, Qt::Key_Return);
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(w->focusWidget(), w->ednama);
        // For a code that is not yet used, Enter only moves the focus and writes nothing.
        QCOMPARE(count(), 2);   // Enter stores nothing
    }

    // The check asks the whole table: a code hidden by a name search is
    // refused with the window's own message, not by the database.
    void codeHiddenByANameSearchIsRefusedByTheKey()
    {
        open();
        // Ticking this box turns on the name search. Typing "Basis" narrows the listing to MI207,
        // so TI101 is no longer in the dataset.
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText("Basis");
        QCOMPARE(listed(), QStringList{"MI207"});
        Entry e;
        e.kode = "ti101";
        e.nama = "Algoritma Baru";
        fill(e);
        DialogDriver d;
        run("xpBitBtn1Click");
        // The refusal is the window's own message and not a database error, even though the code
        // is typed in lower case and is hidden from the listing.
        QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah  : ti101  Sudah Terdaftar"});
        QCOMPARE(text("Nm_matakuliah", "TI101"), QString("Algoritma"));
        QCOMPARE(count(), 2);
        // After the refusal the dataset is in Browse and still filtered by the name search.
        QCOMPARE(DM->Qmatakuliah->state(), Dataset::Browse);
        QCOMPARE(listed(), QStringList{"MI207"});
    }

    // Another workstation stores the same code after this window listed its
    // rows: the check sees it, nothing is lost, the window goes on.
    void secondWorkstationInsertingTheSameCode()
    {
        open();
        // The row goes straight to the server after open(), so the window's listing does not hold
        // it. The dataset's recordCount stays 2 after the refusal.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES ('TI400','Jaringan',2)");
        Entry e;
        e.kode = "TI400";
        e.nama = "Jaringan Komputer";
        e.semester = "4";
        fill(e);
        DialogDriver d;
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Kode Mata Kuliah  : TI400  Sudah Terdaftar"});
        QCOMPARE(text("Nm_matakuliah", "TI400"), QString("Jaringan"));
        QCOMPARE(col("SKS", "TI400").toInt(), 2);
        QCOMPARE(DM->Qmatakuliah->state(), Dataset::Browse);
        QCOMPARE(DM->Qmatakuliah->recordCount(), 2);
        QCOMPARE(w->ednama->text(), QString("Jaringan Komputer"));   // nothing typed is lost
        // Under another code the same entry is stored.
        w->edkode->setText("TI401");
        d.clearSeen();
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(text("Nm_matakuliah", "TI401"), QString("Jaringan Komputer"));
        QCOMPARE(text("Status", "TI401"), QString("Genap"));
        QCOMPARE(count(), 4);
    }

    // ---- showing and editing

    void gridClickShowsTheCourse()
    {
        open("SP");
        // SP II is ticked before the click, to show that a grid click leaves the SP boxes alone.
        w->cksp2->setChecked(true);
        click("MI207");
        QCOMPARE(w->edkode->text(), QString("MI207"));
        QCOMPARE(w->ednama->text(), QString("Basis Data"));
        QCOMPARE(w->edsks->text(), QString("2"));
        QCOMPARE(w->cbdosen->currentText(), QString("Dr. BUDI"));
        QCOMPARE(w->cbsemester->currentText(), QString("7"));
        QCOMPARE(w->cbjurusan->currentText(), QString("Manajemen Informatika"));
        QCOMPARE(w->edenglish->text(), QString("Databases"));
        // MI207's NULL Keterangan is shown with the practice box ticked.
        QVERIFY(w->ckpraktek->isChecked() && !w->ckteori->isChecked());     // empty flag shows as practice
        QVERIFY(w->ckkaryawan->isChecked() && !w->ckreguler->isChecked());
        QVERIFY(w->cksp2->isChecked());                                     // the SP boxes are left as they are
        QVERIFY(!w->inNewState());
        // After a click, the edit, cancel and delete buttons are enabled and save is disabled.
        // This is the selected state, the opposite of inNewState().
        QVERIFY(w->xpBitBtn2->isEnabled() && w->xpBitBtn3->isEnabled() && w->xpBitBtn4->isEnabled());
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn5->isEnabled());
        click("TI101");
        QVERIFY(w->ckteori->isChecked() && !w->ckpraktek->isChecked());
        QVERIFY(w->ckreguler->isChecked() && !w->ckkaryawan->isChecked());
    }

    void editRewritesTheCourse_data()
    {
        QTest::addColumn<QString>("semester");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("keterangan");
        // MI207 starts at semester 7, Ganjil, with a NULL flag. Semesters 8 and empty keep Ganjil
        // and only 2 gives Genap. Keterangan is P in every row because the practice box, ticked
        // for the NULL flag, is saved back.
        QTest::newRow("7 to 8 keeps the old parity; empty flag shown as practice") << "8" << "Ganjil" << "P";
        QTest::newRow("7 to 2 gives even") << "2" << "Genap" << "P";
        QTest::newRow("semester emptied keeps parity") << "" << "Ganjil" << "P";
    }
    void editRewritesTheCourse()
    {
        QFETCH(QString, semester);
        QFETCH(QString, status);
        QFETCH(QString, keterangan);
        open();
        click("MI207");
        w->ednama->setText("Basis Data I");
        w->edsks->setText("4");
        w->cbsemester->setEditText(semester);
        // Ticking the regular box unticks the employee box that the click had ticked, so Kelas
        // becomes Reguler.
        w->ckreguler->setChecked(true);
        DialogDriver d;
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(text("Nm_matakuliah", "MI207"), QString("Basis Data I"));
        QCOMPARE(col("SKS", "MI207").toInt(), 4);
        // text() is used, so an emptied semester may be stored as NULL or ''.
        QCOMPARE(text("Semester", "MI207"), semester);
        QCOMPARE(text("Status", "MI207"), status);
        QCOMPARE(text("Keterangan", "MI207"), keterangan);
        QCOMPARE(text("Kelas", "MI207"), QString("Reguler"));
        // Unlike a save, the edit returns to the new state with the boxes still filled.
        QVERIFY(w->inNewState());
        QCOMPARE(w->ednama->text(), QString("Basis Data I"));   // the boxes keep their contents
    }

    void editWithNeitherFlagKeepsTheOldOne()
    {
        open();
        click("TI101");
        // With the theory box unticked and neither flag ticked, the stored T survives.
        w->ckteori->setChecked(false);
        // The lower-case code still finds TI101. The binary count shows the key keeps its upper
        // case and no second row appears.
        w->edkode->setText("ti101");   // the code is found ignoring case, and never changed
        run("xpBitBtn2Click");
        QCOMPARE(text("Keterangan", "TI101"), QString("T"));
        // binary makes the comparison on Kd_matakuliah case-sensitive.
        QCOMPARE(TestDb::scalar("select count(*) from mata_kuliah where binary Kd_matakuliah='TI101'").toInt(), 1);
    }

    void editInShortSemesterMode()
    {
        open("SP");
        click("TI101");
        w->cksp1->setChecked(true);
        run("xpBitBtn2Click");
        QCOMPARE(text("Status", "TI101"), QString("SP I"));
        QCOMPARE(text("Semester", "TI101"), QString());
    }

    void editOfACodeNotListedWritesNothing()
    {
        open();
        click("TI101");
        // A code that is not in the table makes the edit write nothing and show no box, yet the
        // window still returns to the new state.
        w->edkode->setText("XX000");
        w->ednama->setText("Lain");
        DialogDriver d;
        run("xpBitBtn2Click");
        // Checks seen rather than messages(), so no box of any kind appeared, including an input
        // box.
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(text("Nm_matakuliah", "TI101"), QString("Algoritma"));
        QCOMPARE(count(), 2);
        QVERIFY(w->inNewState());
    }

    void cancelKeepsSemesterAndClassBoxes()
    {
        open();
        click("MI207");
        // Cancel empties the entry boxes but, like a save, keeps the semester and class boxes.
        run("xpBitBtn3Click");
        QVERIFY(entryEmpty());
        QCOMPARE(w->cbsemester->currentText(), QString("7"));
        QVERIFY(w->ckkaryawan->isChecked());
        QVERIFY(w->inNewState());
    }

    // ---- delete

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        open();
        click("MI207");
        DialogDriver d;
        // The answer is set before the handler runs, so the confirmation box receives it.
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Yakin Akan Dihapus ?"});
        QCOMPARE(d.seen.first().title, QString("Akademik"));
        QCOMPARE(TestDb::scalar("select count(*) from mata_kuliah where Kd_matakuliah='MI207'").toInt(), yes ? 0 : 1);
        QCOMPARE(count(), yes ? 1 : 2);
        // The entry boxes are emptied whether or not the course was deleted, but only "yes"
        // returns to the new state.
        QVERIFY(entryEmpty());
        QCOMPARE(w->inNewState(), yes);
        QCOMPARE(listed(), yes ? QStringList{"TI101"} : (QStringList{"MI207", "TI101"}));
    }

    void deleteOnAnEmptyListing()
    {
        open();
        w->xpCheckBox2->setChecked(true);
        DialogDriver d;
        // A name that matches nothing empties the listing. The clearSeen() below drops the message
        // that search shows, so only the delete message is checked.
        w->edcarinama->setText("tidak ada");
        d.clearSeen();
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Data Kosong, Tidak Bisa Dihapus"});
        QCOMPARE(count(), 2);
    }

    // ---- searches

    void searchByCode_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("found");
        QTest::newRow("lower case finds the upper-case code") << "mi207" << "MI207";
        QTest::newRow("exact") << "TI101" << "TI101";
        QTest::newRow("unknown") << "ZZ999" << "";
        // An empty answer stands for cancelling the input box rather than typing an empty code.
        QTest::newRow("cancelled") << "" << "";
    }
    void searchByCode()
    {
        QFETCH(QString, answer);
        QFETCH(QString, found);
        open();
        // Clicking first lets the failed-search rows show that the selected state is kept.
        click("TI101");   // selected state before the search
        DialogDriver d;
        // The answer must be queued before the box is ticked, because ticking it opens the input
        // box at once.
        if (answer.isEmpty())
            d.cancelInput();
        else
            d.type(answer);
        w->xpCheckBox1->setChecked(true);
        QCOMPARE(d.seen.first().kind, QString("input"));
        QCOMPARE(d.seen.first().title, QString("PENCARIAN DATA"));
        QCOMPARE(d.seen.first().text, QString("Masukkan Kode Mata Kuliah : "));
        if (found.isEmpty()) {
            QCOMPARE(d.messages(), QStringList{"Data Tidak Ditemukan"});
            // When nothing is found, the box is unticked again and the selection stays.
            QVERIFY(!w->xpCheckBox1->isChecked());
            QVERIFY(!w->inNewState());
        } else {
            QCOMPARE(d.messages(), QStringList());
            QCOMPARE(w->edkode->text(), found);
            QCOMPARE(DM->Qmatakuliah->asString("Kd_matakuliah"), found);
            QVERIFY(w->xpCheckBox1->isChecked());
            // When a code is found, the dataset moves to it and the boxes are filled, but the
            // state is new.
            QVERIFY(w->inNewState());   // Edit and Delete wait for a grid click
        }
    }

    void nameSearchBoxExcludesCodeSearch()
    {
        open();
        DialogDriver d;
        d.type("TI101");
        w->xpCheckBox1->setChecked(true);
        // Ticking the name search unticks the code search, shows the name box and gives it focus.
        // Unticking the name search leaves the box visible.
        w->xpCheckBox2->setChecked(true);
        QVERIFY(!w->xpCheckBox1->isChecked());
        QVERIFY(w->edcarinama->isVisible());
        QCOMPARE(w->focusWidget(), w->edcarinama);
        w->xpCheckBox2->setChecked(false);
        QVERIFY(w->edcarinama->isVisible());
    }

    // Names holding the characters that SQL and LIKE treat specially are
    // found exactly, and never break the statement.
    void nameSearchMatchesTheTypedTextExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // "data" matches "Basis Data" and "C:\Data" in any case. X6 and X7 differ from X3 and X4
        // only where % and _ stand, so they would appear if those characters acted as wildcards.
        QTest::newRow("plain fragment, any case") << "data" << QStringList{"MI207", "X5"};
        QTest::newRow("double quote") << "\"Kuliah\"" << QStringList{"X1"};
        QTest::newRow("single quote") << "O'Brien" << QStringList{"X2"};
        QTest::newRow("percent sign") << "100%" << QStringList{"X3"};
        QTest::newRow("underscore") << "a_b" << QStringList{"X4"};
        QTest::newRow("backslash") << "C:\\Data" << QStringList{"X5"};
        QTest::newRow("statement breaker") << "\" OR \"1\"=\"1" << QStringList();
    }
    void nameSearchMatchesTheTypedTextExactly()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES "
                     "('X1','Mata \"Kuliah\" Pilihan',2),('X2','Teori O''Brien',2),('X3','Materi 100% Praktek',2),"
                     "('X4','Logika a_b',2),('X5','Folder C:\\\\Data',2),('X6','Materi 1000 Praktek',2),"
                     "('X7','Logika axb',2)");
        QCOMPARE(text("Nm_matakuliah", "X5"), QString("Folder C:\\Data"));
        open();
        w->xpCheckBox2->setChecked(true);
        DialogDriver d;
        w->edcarinama->setText(typed);
        // The code box is read right after the search, and it must show one of the found codes.
        const QString shown = w->edkode->text();
        QCOMPARE(listed(), found);
        // Fails on any box named ErrorBox and prints its text.
        for (const auto& b : d.seen)
            QVERIFY2(b.objectName != "ErrorBox", qPrintable(b.text));
        if (found.isEmpty())
            QCOMPARE(d.messages(), QStringList{"Data Kosong, Tidak Bisa Ditampilkan"});
        else
            QVERIFY(found.contains(shown));
    }

    void nameSearchWithNoMatchThenCleared()
    {
        open();
        click("TI101");
        w->xpCheckBox2->setChecked(true);
        DialogDriver d;
        w->edcarinama->setText("Fisika");
        QCOMPARE(d.messages(), QStringList{"Data Kosong, Tidak Bisa Ditampilkan"});
        // A search with no match leaves the entry boxes as the grid click filled them.
        QCOMPARE(w->edkode->text(), QString("TI101"));   // the boxes as they were
        QCOMPARE(w->ednama->text(), QString("Algoritma"));
        // Clearing the name box brings back the full listing and empties the entry boxes.
        w->edcarinama->clear();
        QCOMPARE(listed(), (QStringList{"MI207", "TI101"}));
        QVERIFY(entryEmpty());
    }

    // ---- key filters

    void comboBoxesDropLettersDigitsAndBackspace()
    {
        open();
        // Each combo box gets "Ab 3-." and then Backspace. A, b and 3 are dropped and Backspace
        // has no effect, so " -." remains.
        for (QComboBox* cb : {w->cbdosen, w->cbsemester, w->cbjurusan}) {
            cb->setEditText(QString());
            cb->setFocus();
            QTest::keyClicks(cb, "Ab 3-.");
            QTest::keyClick(cb, Qt::Key_Backspace);
            QCOMPARE(cb->currentText(), QString(" -."));
        }
        // The code box lets everything through.
        w->edkode->setFocus();
        // The code box, by contrast, keeps letters, the space and the digit.
        QTest::keyClicks(w->edkode, "ab 1");
        QCOMPARE(w->edkode->text(), QString("ab 1"));
    }
};

// Expands to main(), which runs the test functions in order. The .moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMatakuliah)
#include "tst_matakuliah.moc"
