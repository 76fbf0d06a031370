// The facilities window driven as the office uses it; the table sarana is
// checked on the server.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_sarana.h"

#include <QtTest>

// Each test seeds two items, resets the shared Qsarana query and opens a new window. It then
// checks rows on the server through count and col, and the window's listing through listed.
class TestSarana : public QObject {
    Q_OBJECT
    Tfrmsarana* w = nullptr;

    // Kept apart from init because the dataset's SQL and update table must be reset before the
    // window is created.
    void open()
    {
        w = new Tfrmsarana;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    static int count(const QString& where = "1=1")
    {
        return TestDb::scalar("select count(*) from sarana where " + where).toInt();
    }
    static QVariant col(const QString& column, const QString& code)
    {
        // The code is passed as a bound parameter; the column name is pasted into the SQL.
        return TestDb::scalar("select " + column + " from sarana where Kode_sarana=?", {code});
    }
    QStringList listed()
    {
        // Walks Qsarana from first to eof, so it moves the dataset cursor; the sort makes
        // comparisons independent of the query's order.
        QStringList out;
        Dataset* q = DM->Qsarana;
        for (q->first(); !q->eof(); q->next())
            out << q->asString("Kode_sarana");
        out.sort();
        return out;
    }
    int rowOf(const QString& code)
    {
        Dataset* q = DM->Qsarana;
        // A linear scan over the fetched rows by record number; it leaves the cursor on the match
        // and returns -1 when the code is not fetched.
        for (int i = 0; i < q->fetchedCount(); ++i) {
            q->setRecNo(i);
            if (q->asString("Kode_sarana") == code)
                return i;
        }
        return -1;
    }
    void show(const QString& code) { w->DBGrid1->clickRow(rowOf(code)); }
    // Setting the text is enough: the window searches on each change, as the search tests show.
    void search(const QString& text) { w->edcarinama->setText(text); }

private slots:
    void initTestCase() { TestDb::init("sarana"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"sarana"});
        // S01 is equipment (Sarana) with a count of 20 and no certificate. P01 is infrastructure
        // (Prasarana) with certificate SRT-9, an area of 1200 and a count of 0.
        TestDb::exec("INSERT INTO sarana VALUES "
                     "('S01','KOMPUTER','Sarana',20,'2011-07-01','',0,'SD','Terawat',40,5000000,'07','2011','Lab'),"
                     "('P01','GEDUNG A','Prasarana',0,'2005-01-02','SRT-9',1200,'SW','Tidak Terawat',60,0,'01','2005','')");
        // Searches replace the query of the shared dataset, so it is set back to the full table
        // before each test to keep tests independent.
        DM->Qsarana->setSql({"select * from sarana"});
        DM->Qsarana->setUpdateTable("sarana");
        open();
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void opensInNewStateWithCancelDisabled()
    {
        QCOMPARE(listed(), (QStringList{"P01", "S01"}));
        QVERIFY(w->inNewState());
        QVERIFY(!w->xpBitBtn3->isEnabled());
        QVERIFY(w->edcarinama->isVisible());
        QVERIFY(!w->cknama->isEnabled());
        QCOMPARE(w->panelTitle()->text(), QString("Data SARANA DAN PRASARANA"));
    }

    void saveEquipment()
    {
        DialogDriver d;
        w->edkode->setText("S02");
        w->ednama->setText("PROYEKTOR");
        w->cksarana->setChecked(true);
        // Ticking Sarana disables the certificate and area boxes and enables the count box.
        QVERIFY(!w->edsertifikat->isEnabled() && !w->edluas->isEnabled() && w->edjumlah->isEnabled());
        w->tglbeli->setDate(QDate(2012, 3, 5));
        w->cksd->setChecked(true);
        w->ckterawat->setChecked(true);
        w->edutilitas->setText("12");
        w->edharga->setText("7500000");
        w->edketerangan->setText("Ruang 1");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Jenis", "S02").toString(), QString("Sarana"));
        // Unlike the head-count window, an empty figure here is stored as 0.
        QCOMPARE(col("Jumlah", "S02").toLongLong(), 0LL);           // empty count
        QCOMPARE(col("No_sertifikat", "S02").toString(), QString());
        QCOMPARE(col("Total_luas", "S02").toLongLong(), 0LL);
        QCOMPARE(col("Tgl_beli", "S02").toDate(), QDate(2012, 3, 5));
        // Month and year are taken from the purchase date: 2012-03-05 gives "03" (zero-padded) and
        // "2012".
        QCOMPARE(col("Bulan", "S02").toString(), QString("03"));
        QCOMPARE(col("Tahun", "S02").toString(), QString("2012"));
        QCOMPARE(col("Kepemilikan", "S02").toString(), QString("SD"));
        QCOMPARE(col("Kondisi", "S02").toString(), QString("Terawat"));
        QCOMPARE(col("Utilisasi", "S02").toLongLong(), 12LL);
        QCOMPARE(col("Harga", "S02").toLongLong(), 7500000LL);
        QCOMPARE(col("Keterangan", "S02").toString(), QString("Ruang 1"));
        // After a save the window is back in its new state, the code box is empty and the listing
        // is refetched with S02.
        QVERIFY(w->inNewState());
        QCOMPARE(w->edkode->text(), QString());
        QCOMPARE(listed(), (QStringList{"P01", "S01", "S02"}));
    }

    void saveWithNoBoxTicked()
    {
        // With nothing ticked the save falls back to Prasarana, SW and Tidak Terawat; 1999-12-31
        // gives "12" and "1999".
        DialogDriver d;
        w->edkode->setText("X1");
        w->ednama->setText("LAHAN");
        w->tglbeli->setDate(QDate(1999, 12, 31));
        run("xpBitBtn1Click");
        QCOMPARE(col("Jenis", "X1").toString(), QString("Prasarana"));
        QCOMPARE(col("Kepemilikan", "X1").toString(), QString("SW"));
        QCOMPARE(col("Kondisi", "X1").toString(), QString("Tidak Terawat"));
        QCOMPARE(col("Bulan", "X1").toString(), QString("12"));
        QCOMPARE(col("Tahun", "X1").toString(), QString("1999"));
    }

    // The listing of a name search lacks the month and year columns: saving still writes them.
    void saveAndEditAfterNameSearch()
    {
        DialogDriver d;
        search("GED");
        QCOMPARE(listed(), QStringList{"P01"});
        QCOMPARE(w->edkode->text(), QString("P01"));   // the first match is shown
        // Cancel (xpBitBtn3) leaves the shown P01 so the save below is a new item, not an edit.
        run("xpBitBtn3Click");
        w->edkode->setText("S03");
        w->ednama->setText("MEJA");
        w->tglbeli->setDate(QDate(2020, 8, 9));
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Bulan", "S03").toString(), QString("08"));
        QCOMPARE(col("Tahun", "S03").toString(), QString("2020"));

        search("GEDUNG");
        w->tglbeli->setDate(QDate(2006, 11, 1));
        w->edluas->setText("1500");
        // The edit keeps the stored certificate SRT-9 and writes area 1500 and month/year "11" and
        // "2006" from the new date.
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Total_luas", "P01").toLongLong(), 1500LL);
        QCOMPARE(col("Bulan", "P01").toString(), QString("11"));
        QCOMPARE(col("Tahun", "P01").toString(), QString("2006"));
        QCOMPARE(col("No_sertifikat", "P01").toString(), QString("SRT-9"));
    }

    void saveRefused_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("message");
        QTest::newRow("no code") << "" << "X" << "DATA KODE DAN NAMA SARANA HARUS DIISI";
        QTest::newRow("no name") << "Z9" << "" << "DATA KODE DAN NAMA SARANA HARUS DIISI";
        // S01 is hidden by the "GED" listing and typed in lower case, yet it is still refused. The
        // duplicate check therefore reaches the table, not the listing, and ignores case.
        QTest::newRow("code hidden by the search, other case")
            << "s01" << "X" << "MAAF,KODE SARANA DAN PRASARANA SUDAH TERDAFTAR,SILAHKAN GANTI";
    }
    void saveRefused()
    {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, message);
        DialogDriver d;
        search("GED");
        run("xpBitBtn3Click");
        // Drops anything shown by the search and cancel, so only the save's own message is
        // compared.
        d.clearSeen();
        w->edkode->setText(kode);
        w->ednama->setText(nama);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{message});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Information);
        // Every refusal writes nothing: two rows remain and S01 keeps its name.
        QCOMPARE(count(), 2);
        QCOMPARE(col("Nama_sarana", "S01").toString(), QString("KOMPUTER"));
    }

    // A figure that is not a number stops the save before anything is written.
    void nonNumberStoresNothing_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("save") << false;
        QTest::newRow("edit") << true;
    }
    void nonNumberStoresNothing()
    {
        QFETCH(bool, edit);
        DialogDriver d;
        if (edit) {
            // The edit path must show an item first; an edit with nothing shown writes nothing at
            // all (see editBeforeShowingWritesNothing).
            show("S01");
            w->ednama->setText("CHANGED");
        } else {
            w->edkode->setText("N1");
            w->ednama->setText("CHANGED");
        }
        w->edharga->setText("12a");   // pasted: the key filter only sees typing
        run(edit ? "xpBitBtn2Click" : "xpBitBtn1Click");
        // Exactly one ErrorBox, and no row renamed or added, on either path.
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QCOMPARE(count("Nama_sarana='CHANGED'"), 0);
        QCOMPARE(count(), 2);
        QCOMPARE(w->ednama->text(), QString("CHANGED"));   // the boxes stay for a correction
    }

    void figureBoxesTakeDigitsOnly()
    {
        w->ckprasarana->setChecked(true);
        w->cksarana->setChecked(false);
        for (QLineEdit* ed : {w->edluas, w->edutilitas, w->edharga}) {
            // The key filter drops letters, dots and minus signs: "1a2.3-b" becomes "123".
            QTest::keyClicks(ed, "1a2.3-b");
            QCOMPARE(ed->text(), QString("123"));
        }
        // The count box is enabled only with Sarana ticked; here a space is dropped as well, "x4
        // 5" giving "45".
        w->cksarana->setChecked(true);
        QTest::keyClicks(w->edjumlah, "x4 5");
        QCOMPARE(w->edjumlah->text(), QString("45"));
    }

    void showInfrastructure()
    {
        DialogDriver d;
        // S01 is shown first so the Sarana tick is already set and must flip when P01 is shown.
        show("S01");
        QVERIFY(w->cksarana->isChecked());
        show("P01");
        QCOMPARE(d.messages(), QStringList());
        QVERIFY(w->ckprasarana->isChecked() && !w->cksarana->isChecked());
        QVERIFY(w->edsertifikat->isEnabled() && w->edluas->isEnabled() && !w->edjumlah->isEnabled());
        QCOMPARE(w->edsertifikat->text(), QString("SRT-9"));
        QCOMPARE(w->edluas->text(), QString("1200"));
        // A stored 0 shows as "0". For a shown item Save is disabled and Edit, Cancel and Delete
        // are enabled.
        QCOMPARE(w->edjumlah->text(), QString("0"));
        QCOMPARE(w->edharga->text(), QString("0"));
        QCOMPARE(w->tglbeli->date(), QDate(2005, 1, 2));
        QVERIFY(w->cksw->isChecked() && w->cktidakterawat->isChecked());
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn2->isEnabled() && w->xpBitBtn3->isEnabled()
                && w->xpBitBtn4->isEnabled());
    }

    void editChangesCodeButNotOntoAnother()
    {
        DialogDriver d;
        show("S01");
        // "p01" clashes with P01 regardless of case, so the rename is refused and both rows stay
        // unchanged.
        w->edkode->setText("p01");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList{"MAAF,KODE SARANA DAN PRASARANA SUDAH TERDAFTAR,SILAHKAN GANTI"});
        QCOMPARE(count("Kode_sarana='S01'"), 1);
        QCOMPARE(col("Nama_sarana", "P01").toString(), QString("GEDUNG A"));
        d.clearSeen();
        // A free code renames S01 to S10 and keeps its other values, such as Jumlah 20.
        w->edkode->setText("S10");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count("Kode_sarana='S01'"), 0);
        QCOMPARE(col("Nama_sarana", "S10").toString(), QString("KOMPUTER"));
        QCOMPARE(col("Jumlah", "S10").toLongLong(), 20LL);
        QVERIFY(w->inNewState());
    }

    // An edit may change the code but never empty it: no item without a code.
    void editRefusesAnEmptyCode_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  ";
    }
    void editRefusesAnEmptyCode()
    {
        QFETCH(QString, kode);
        DialogDriver d;
        show("S01");
        w->edkode->setText(kode);
        w->ednama->setText("KOMPUTER BARU");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList{"DATA KODE DAN NAMA SARANA HARUS DIISI"});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(count(), 2);
        // Checks that no row with a blank code exists after trimming, so the "  " case is caught
        // as well.
        QCOMPARE(count("trim(Kode_sarana)=''"), 0);
        QCOMPARE(col("Nama_sarana", "S01").toString(), QString("KOMPUTER"));
        // The code typed again, the edit goes through.
        d.clearSeen();
        // Retyping the code lets the same edit through with the new name.
        w->edkode->setText("S01");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nama_sarana", "S01").toString(), QString("KOMPUTER BARU"));
    }

    // The edit reads the item on its own before writing; it compares it with
    // the item as shown, so a change made meanwhile at another workstation is
    // refused with the stale-row message, not overwritten. Picked again, the
    // item shows the change and the edit goes through.
    void editComparesWithTheItemAsShown_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("Edit") << "xpBitBtn2Click";
        QTest::newRow("Delete") << "xpBitBtn4Click";
    }
    void editComparesWithTheItemAsShown()
    {
        QFETCH(QString, handler);
        DialogDriver d;
        show("S01");
        // The server row changes after it was shown (Jumlah 20 becomes 25), as another workstation
        // would change it.
        TestDb::exec("UPDATE sarana SET Jumlah=25 WHERE Kode_sarana='S01'");
        w->ednama->setText("KOMPUTER LAB");
        // Answers the delete confirmation with Yes so the Delete case reaches the comparison; the
        // Edit case leaves the answer unused.
        d.press(QMessageBox::Yes);
        run(handler.toLatin1());
        // On failure, all messages seen are printed joined by "|".
        QVERIFY2(d.messages().contains(QString::fromUtf8(StaleRowError::Text)), qPrintable(d.messages().join("|")));
        QCOMPARE(count(), 2);
        QCOMPARE(col("Nama_sarana", "S01").toString(), QString("KOMPUTER"));
        QCOMPARE(col("Jumlah", "S01").toLongLong(), 25LL);

        d.clearSeen();
        show("S01");
        // Picked again, the item shows 25, and the edit then keeps 25 while changing the name.
        QCOMPARE(w->edjumlah->text(), QString("25"));
        w->ednama->setText("KOMPUTER LAB");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nama_sarana", "S01").toString(), QString("KOMPUTER LAB"));
        QCOMPARE(col("Jumlah", "S01").toLongLong(), 25LL);
    }

    void editBeforeShowingWritesNothing()
    {
        DialogDriver d;
        // Typing an existing code without picking the item is not enough: the edit writes nothing
        // and shows no message.
        w->edkode->setText("S01");
        w->ednama->setText("CHANGED");
        run("xpBitBtn2Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count("Nama_sarana='CHANGED'"), 0);
    }

    void deleteRemovesShownItem_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("searchFirst");
        QTest::newRow("yes") << true << false;
        QTest::newRow("no") << false << false;
        QTest::newRow("yes after a search") << true << true;
    }
    void deleteRemovesShownItem()
    {
        QFETCH(bool, yes);
        QFETCH(bool, searchFirst);
        DialogDriver d;
        show("S01");
        if (searchFirst) {
            // A search shows its first match; the user picks nothing else and a
            // further search leaves the shown item off the listing.
            w->edcarinama->blockSignals(true);
            w->edcarinama->setText("GED");
            w->edcarinama->blockSignals(false);
            QuerySarana(Condition().startsWith("s.Nama_sarana", "GED"));
            QCOMPARE(listed(), QStringList{"P01"});
        }
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"YAKIN DATA INI AKAN DIHAPUS?"});
        // Only the shown S01 is affected, by its code, even when the listing no longer holds it;
        // after either answer the window is back in its new state.
        QCOMPARE(count("Kode_sarana='S01'"), yes ? 0 : 1);
        QCOMPARE(count("Kode_sarana='P01'"), 1);
        QVERIFY(w->inNewState());
    }

    void deleteAndShowOnEmptyListing()
    {
        DialogDriver d;
        search("ZZZ");
        // A search with no match gives an Information message; Delete on the empty listing gives a
        // Warning and removes nothing.
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Information);
        d.clearSeen();
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count(), 2);
    }

    void searchBeginsWithAndEmptyListsAll()
    {
        DialogDriver d;
        // The search matches the start of the name, ignoring case: "kom" finds KOMPUTER but
        // "PUTER" finds nothing. An empty search lists all.
        search("kom");
        QCOMPARE(listed(), QStringList{"S01"});
        search("PUTER");
        QCOMPARE(listed(), QStringList{});
        search("");
        QCOMPARE(listed(), (QStringList{"P01", "S01"}));
        // Of the three searches, only the "PUTER" one shows the empty-listing message.
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
    }

    void closeClosesAndClosesDatasets()
    {
        run("xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        // Closing also closes the Qsarana dataset, not only the window.
        QVERIFY(!DM->Qsarana->active());
    }

    void screenshot()
    {
        w->resize(1366, 768);
        show("P01");
        const QString path = QDir::temp().filePath("frmsarana.png");
        QVERIFY(w->grab().save(path));
        // The saved path is logged so the image can be found after the run.
        qInfo() << "screenshot:" << path;
    }
};

QTEST_MAIN(TestSarana)
#include "tst_sarana.moc"
