// The lecturer window driven as the staff use it: controls set, handlers run
// by name, boxes answered, and the table dosen checked on the server.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_dosen.h"

#include <QtTest>

// Drives a Tfrmdosen window through Qt Test as staff would use it: widgets are set directly, click
// handlers are invoked by name, and message boxes are answered or recorded by a DialogDriver
// created before the action it observes. Before every test the dosen table is emptied and refilled
// with exactly two lecturers, D002 then D001, and a new window is opened; after every test it is
// deleted. Results are checked on the server through TestDb::scalar queries built by count and
// col, and in the listing by walking DM->Qdosen with listed. The window's own rules come out as
// expectations: listing order, case-blind number checks, digit-only honour boxes and which boxes
// empty after each action.
class TestDosen : public QObject {
    Q_OBJECT
    Tfrmdosen* w = nullptr;

    // QVERIFY inside a helper returns only from the helper, so a window that is never exposed
    // marks the test failed while the calling slot carries on.
    void open()
    {
        w = new Tfrmdosen;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // invokeMethod finds the handler by name in the meta-object, so it must be a slot or
    // invokable; for an unknown name it returns false, and QVERIFY records that as a failure.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // The condition is pasted into the SQL text as is, so callers pass literal conditions such as
    // "No_induk='D002'"; the default 1=1 counts every row.
    static int count(const QString& where = "1=1")
    {
        return TestDb::scalar("select count(*) from dosen where " + where).toInt();
    }
    // The column name is pasted into the SQL text while the number is passed as a bound value.
    static QVariant col(const QString& column, const QString& noInduk)
    {
        return TestDb::scalar("select " + column + " from dosen where No_induk=?", {noInduk});
    }
    // Walks the dataset from first to eof, so the list keeps the listing's order and comparisons
    // check order as well as content; the dataset is left past its last row.
    QStringList listed()
    {
        QStringList out;
        Dataset* q = DM->Qdosen;
        for (q->first(); !q->eof(); q->next())
            out << q->asString("No_induk");
        return out;
    }

private slots:
    // Runs once before the first test; cleanupTestCase runs once after the last.
    void initTestCase() { TestDb::init("dosen"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Runs before every test and every data row, so each starts from the same two lecturers; they
    // are inserted as D002 then D001 so that a sorted listing shows the window's order rather than
    // insertion order.
    void init()
    {
        TestDb::clear({"dosen"});
        TestDb::exec("INSERT INTO dosen VALUES ('D002','Dr. BUDI','Tetap','Dosen',50000,60000,'Lektor','S3'),"
                     "('D001','ANI, M.Kom','Tidak Tetap','PUKET I',40000,45000,'Asisten Ahli','S2')");
        open();
    }
    void cleanup()
    {
        // The next init opens a new window, which lists the table afresh.
        delete w;
        w = nullptr;
    }

    void activationListsByNumberInNewState()
    {
        // Sorted by number although D002 was inserted first; the name search box stays hidden
        // until a name search is chosen.
        QCOMPARE(listed(), (QStringList{"D001", "D002"}));
        QVERIFY(w->inNewState());
        // The title label is reached by object name through its panel.
        QCOMPARE(w->findChild<QWidget*>("xpPanel1")->findChild<QLabel*>("xpPanel1Title")->text(), QString("Data DOSEN"));
        QVERIFY(!w->edcarinama->isVisible());
    }

    // Each row fixes what is stored from the two status boxes and the honour boxes: empty honours
    // are stored as 0, and with neither box ticked the status stored is "Tidak Tetap", as in the
    // row that stores 75000 and 80000.
    void saveStoresTheRow_data()
    {
        QTest::addColumn<QString>("teori");
        QTest::addColumn<QString>("praktek");
        QTest::addColumn<bool>("tetap");
        QTest::addColumn<bool>("tidakTetap");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("storedTeori");
        QTest::addColumn<qint64>("storedPraktek");
        QTest::newRow("both honours empty") << "" << "" << true << false << "Tetap" << qint64(0) << qint64(0);
        QTest::newRow("no status box") << "75000" << "80000" << false << false << "Tidak Tetap" << qint64(75000) << qint64(80000);
        QTest::newRow("tidak tetap") << "1" << "" << false << true << "Tidak Tetap" << qint64(1) << qint64(0);
    }
    void saveStoresTheRow()
    {
        QFETCH(QString, teori);
        QFETCH(QString, praktek);
        QFETCH(bool, tetap);
        QFETCH(bool, tidakTetap);
        QFETCH(QString, status);
        QFETCH(qint64, storedTeori);
        QFETCH(qint64, storedPraktek);
        // Created before the handler runs, so any box the save shows is recorded; an empty list
        // means the save showed none.
        DialogDriver d;
        w->edkode->setText("D100");
        w->ednama->setText("CITRA, S.T.");
        w->cktetap->setChecked(tetap);
        w->cktidaktetap->setChecked(tidakTetap);
        // The three combo boxes are editable, so text that is not among their items is set with
        // setEditText.
        w->cbjabatan->setEditText("Wakil Ketua");   // free text is accepted
        w->cbjafung->setEditText("Lektor");
        w->cbpendidikan->setEditText("S2");
        w->edteori->setText(teori);
        w->edpraktek->setText(praktek);
        // The handler every save test calls.
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nm_dosen", "D100").toString(), QString("CITRA, S.T."));
        QCOMPARE(col("Status_dosen", "D100").toString(), status);
        QCOMPARE(col("Jabatan", "D100").toString(), QString("Wakil Ketua"));
        QCOMPARE(col("Honor_teori", "D100").toLongLong(), storedTeori);
        QCOMPARE(col("Honor_praktek", "D100").toLongLong(), storedPraktek);
        QCOMPARE(col("Jabatan_fungsional", "D100").toString(), QString("Lektor"));
        QCOMPARE(col("Pendidikan", "D100").toString(), QString("S2"));
        // Cleared, except the honour boxes, which keep what was typed.
        QCOMPARE(w->edkode->text(), QString());
        QCOMPARE(w->ednama->text(), QString());
        QCOMPARE(w->cbjabatan->currentText(), QString());
        QVERIFY(!w->cktetap->isChecked() && !w->cktidaktetap->isChecked());
        // After a save the honour boxes still hold the typed text, including an empty string for
        // the rows that stored 0.
        QCOMPARE(w->edteori->text(), teori);
        QCOMPARE(w->edpraktek->text(), praktek);
    }

    void saveRefused_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "" << "X" << "Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu";
        QTest::newRow("no name") << "D100" << "" << "Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu";
        QTest::newRow("listed number, other case") << "d001" << "X" << "Nomor Induk Sudah Terdaftar";
    }
    // A refused save leaves both stored lecturers as they were and the entry boxes as typed; the
    // row "d001" is refused as already listed, so the number check ignores case.
    void saveRefused()
    {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, message);
        DialogDriver d;
        w->edkode->setText(kode);
        w->ednama->setText(nama);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{message});
        // Every refusal box carries the title "Akademik".
        QCOMPARE(d.seen.first().title, QString("Akademik"));
        QCOMPARE(count(), 2);
        QCOMPARE(col("Nm_dosen", "D001").toString(), QString("ANI, M.Kom"));
        QCOMPARE(w->edkode->text(), kode);   // the boxes keep what was typed
    }

    // Keys typed into the honour boxes: only digits and Backspace take effect.
    void honourBoxesTakeDigitsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "12a3" << "123";
        QTest::newRow("point and comma") << "1.500,5" << "15005";
        QTest::newRow("sign and space") << "-7 8+" << "78";
    }
    void honourBoxesTakeDigitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Both honour boxes get the same keys. keyClicks sends real key events, so the filter in
        // key handling is exercised, which setText would skip. Example: typing "1.500,5" shows
        // "15005", and Backspace then leaves "1500".
        for (QLineEdit* ed : {w->edteori, w->edpraktek}) {
            ed->clear();
            QTest::keyClicks(ed, typed);
            QCOMPARE(ed->text(), shown);
            QTest::keyClick(ed, Qt::Key_Backspace);
            QCOMPARE(ed->text(), shown.left(shown.size() - 1));
        }
    }

    void gridClickShowsLecturerAndEditRewrites()
    {
        DialogDriver d;
        // Row 1 of the sorted listing is D002; clicking it puts the window into the selected
        // state, with Save disabled and Edit and Delete enabled.
        w->DBGrid2->clickRow(1);
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn2->isEnabled() && w->xpBitBtn4->isEnabled());
        QCOMPARE(w->edkode->text(), QString("D002"));
        QCOMPARE(w->ednama->text(), QString("Dr. BUDI"));
        QVERIFY(w->cktetap->isChecked());
        QCOMPARE(w->edteori->text(), QString("50000"));
        QCOMPARE(w->cbjafung->currentText(), QString("Lektor"));

        w->ednama->setText("Dr. BUDI SANTOSO");
        // Ticking one status box unticks the other.
        w->cktidaktetap->setChecked(true);
        QVERIFY(!w->cktetap->isChecked());
        // An emptied practice honour is stored as 0 while the theory honour keeps 50000.
        w->edpraktek->clear();
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nm_dosen", "D002").toString(), QString("Dr. BUDI SANTOSO"));
        QCOMPARE(col("Status_dosen", "D002").toString(), QString("Tidak Tetap"));
        QCOMPARE(col("Honor_teori", "D002").toLongLong(), qint64(50000));
        QCOMPARE(col("Honor_praktek", "D002").toLongLong(), qint64(0));
        // Still two rows, so Edit rewrote D002 rather than inserting a new row; the window then
        // returns to the new state with emptied boxes.
        QCOMPARE(count(), 2);
        QVERIFY(w->inNewState());
        QCOMPARE(w->edkode->text(), QString());
    }

    void editOfUnlistedNumberWritesNothing()
    {
        DialogDriver d;
        // The number box is changed after a row is shown, so Edit looks up D999, finds no row,
        // shows no box, and still resets the window.
        w->DBGrid2->clickRow(0);
        w->edkode->setText("D999");
        w->ednama->setText("CHANGED");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count("Nm_dosen='CHANGED'"), 0);
        QCOMPARE(count(), 2);
        QVERIFY(w->inNewState());
        QCOMPARE(w->edkode->text(), QString());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        DialogDriver d;
        w->DBGrid2->clickRow(1);
        // The answer is queued before the handler runs, because the question box is answered as
        // soon as it appears.
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Yakin Data Ini Akan Dihapus?"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Question);
        QCOMPARE(count("No_induk='D002'"), yes ? 0 : 1);
        QCOMPARE(count("No_induk='D001'"), 1);
        QVERIFY(w->inNewState());   // also after No: the selection is dropped
        QCOMPARE(w->edkode->text(), QString());
    }

    void deleteOnEmptyListing()
    {
        DialogDriver d;
        // The answer is queued before ckno is ticked, because ticking it opens the number prompt
        // at once; NOPE matches nothing, so the listing is empty.
        d.type("NOPE");
        w->ckno->setChecked(true);
        // Drops the not-found box from the search, so only the delete's own box is compared.
        d.clearSeen();
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Data Kosong, Tidak Bisa Dihapus"});
        QCOMPARE(count(), 2);
    }

    void numberSearch_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");
        // A lower-case number finds D001, and an answer containing double quotes matches no row
        // and shows the not-found box.
        QTest::newRow("found") << "D002" << QStringList{"D002"} << QStringList();
        QTest::newRow("other case") << "d001" << QStringList{"D001"} << QStringList();
        QTest::newRow("not found") << "D404" << QStringList() << QStringList{"Data Kosong, Tidak Bisa Ditampilkan"};
        QTest::newRow("quote") << "D001\" OR \"1\"=\"1" << QStringList() << QStringList{"Data Kosong, Tidak Bisa Ditampilkan"};
    }
    void numberSearch()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        DialogDriver d;
        // The name search is ticked first to show that ticking ckno afterwards unticks it and
        // hides its box.
        w->cknama->setChecked(true);
        QVERIFY(w->edcarinama->isVisible());
        // Ticking ckno opens the prompt straight away, so the answer must be queued first.
        d.type(answer);
        w->ckno->setChecked(true);
        QVERIFY(!w->cknama->isChecked());
        QVERIFY(!w->edcarinama->isVisible());
        QCOMPARE(d.seen.first().title, QString("PENCARIAN DATA DOSEN"));
        QCOMPARE(d.seen.first().text, QString("Masukkan Nomor Induk : "));
        QCOMPARE(d.messages(), messages);
        QCOMPARE(listed(), rows);
        // value(0) is an empty string when nothing was found, so the not-found rows expect an
        // empty number box and the others expect the found row shown.
        QCOMPARE(w->edkode->text(), rows.value(0));
    }

    // The name filter matches the typed text as it is: quotes, backslashes,
    // percent signs and underscores are plain characters.
    void nameSearchMatchesTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("part of a name") << "budi" << QStringList{"D002"};
        QTest::newRow("quote") << "O'BR" << QStringList{"Q1"};
        QTest::newRow("double quote") << "\"SI\"" << QStringList{"Q2"};
        QTest::newRow("backslash") << "A\\B" << QStringList{"B1"};
        QTest::newRow("percent") << "0%" << QStringList{"P1"};
        QTest::newRow("underscore") << "X_Y" << QStringList{"U1"};
    }
    void nameSearchMatchesTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        // Each row a pattern reading would also match has a partner: as wildcards, "0%" would also
        // match "100 X" and "X_Y" would match "XAY". The filter runs on setText, with no button,
        // and clearing it lists all ten rows, the two seeded and eight inserted.
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('Q1','O''BRIEN'),('Q2','ADI \"SI\" JO'),"
                     "('B1','A\\\\B'),('B2','AB'),('P1','100% LULUS'),('P2','100 X'),('U1','X_Y'),('U2','XAY')");
        DialogDriver d;
        w->cknama->setChecked(true);
        w->edcarinama->setText(typed);
        QCOMPARE(d.messages(), QStringList());
        QStringList got = listed();
        got.sort();
        QCOMPARE(got, rows);
        w->edcarinama->clear();
        QCOMPARE(listed().size(), 10);
    }

    void emptyingNameSearchListsAllAndClears()
    {
        // Row 0 of the sorted listing is D001.
        w->DBGrid2->clickRow(0);
        QCOMPARE(w->edkode->text(), QString("D001"));
        w->cknama->setChecked(true);
        w->edcarinama->setText("BUDI");
        QCOMPARE(w->edkode->text(), QString("D001"));   // typing does not touch the entry boxes
        QCOMPARE(listed(), QStringList{"D002"});
        w->edcarinama->clear();
        // Emptying the name search lists both rows again and empties the entry and status boxes,
        // which typing in it left alone.
        QCOMPARE(listed().size(), 2);
        QCOMPARE(w->edkode->text(), QString());
        QVERIFY(!w->cktidaktetap->isChecked());
    }

    void closeLeavesDatasetsOpen()
    {
        // Closing hides the window but leaves DM->Qdosen active.
        run("xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        QVERIFY(DM->Qdosen->active());
    }

    void screenshot()
    {
        // D002 is shown so the form is filled in the image; only a successful save is checked, and
        // the path is logged.
        w->DBGrid2->clickRow(1);
        const QString path = QDir::temp().filePath("frmdosen.png");
        QVERIFY(w->grab().save(path));
        qInfo() << "screenshot:" << path;
    }
};

// QTEST_MAIN supplies main, and the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestDosen)
#include "tst_dosen.moc"
