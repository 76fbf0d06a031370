// The staff window driven as the staff office uses it; the table pegawai is
// checked on the server.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_pegawai.h"

#include <QtTest>

// A staff window w is built by open for every test and deleted in cleanup; the helpers read
// DM->Qpegawai, the dataset behind its grid.
class TestPegawai : public QObject {
    Q_OBJECT
    Tfrmpegawai* w = nullptr;

    void open()
    {
        // Each call builds a new window; reopensWithLastSearch deletes the old one first so only
        // one exists.
        w = new Tfrmpegawai;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // A handler name that is not invokable is recorded as a failure through QVERIFY.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    static int count(const QString& where = "1=1")
    {
        // The condition is joined into the SQL as given, and the default "1=1" counts all staff.
        return TestDb::scalar("select count(*) from pegawai where " + where).toInt();
    }
    static QVariant col(const QString& column, const QString& nik)
    {
        return TestDb::scalar("select " + column + " from pegawai where NIK=?", {nik});
    }
    // Walks the dataset from first to eof and sorts the NIKs, leaving the cursor past the end.
    QStringList listed()
    {
        QStringList out;
        Dataset* q = DM->Qpegawai;
        for (q->first(); !q->eof(); q->next())
            out << q->asString("NIK");
        out.sort();
        return out;
    }
    // Searches only the fetched rows, leaving the dataset on the match, and returns -1 when the
    // NIK is not listed.
    int rowOf(const QString& nik)
    {
        Dataset* q = DM->Qpegawai;
        for (int i = 0; i < q->fetchedCount(); ++i) {
            q->setRecNo(i);
            if (q->asString("NIK") == nik)
                return i;
        }
        return -1;
    }
    void show(const QString& nik) { w->DBGrid1->clickRow(rowOf(nik)); }
    // This is the button state after opening and after each save, edit or delete: Save and Cancel
    // enabled, Edit and Delete disabled.
    bool newState() const
    {
        return w->btnsave->isEnabled() && !w->btnedit->isEnabled() && !w->btndelete->isEnabled()
            && w->btncancel->isEnabled();
    }

private slots:
    void initTestCase() { TestDb::init("pegawai"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"pegawai"});
        // Each of the four rows has a different status, and only P001 has a birth date and a
        // starting grade; the P and Q prefixes feed the number searches.
        TestDb::exec("INSERT INTO pegawai (NIK, Nama, Jenis_kelamin, Status_aktif, Tanggal_lahir, Golongan_awal) VALUES "
                     "('P001','ANI','P','Aktif','1980-02-03','IIIA.1'),('P002','BUDI','L','Cuti',NULL,NULL),"
                     "('Q003','CECEP','L','Keluar',NULL,NULL),('Q004','DEDI','L','Pensiun',NULL,NULL)");
        // Each test starts from all staff, as the first opening of a run does.
        DM->Qpegawai->setSql({"select * from pegawai"});
        // Setting the update table lets the dataset write back to pegawai.
        DM->Qpegawai->setUpdateTable("pegawai");
        open();
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void opensOnAllStaff()
    {
        QCOMPARE(listed(), (QStringList{"P001", "P002", "Q003", "Q004"}));
        QVERIFY(newState());
        QCOMPARE(w->panelTitle()->text(), QString("Data PEGAWAI"));
        // The search box stays hidden until one of the two search boxes is ticked.
        QVERIFY(!w->edcarinama->isVisible());
        // The starting-grade list holds 45 entries, from IVA.0 down to IC.4.
        QCOMPARE(w->edgolonganawal->count(), 45);
        QCOMPARE(w->edgolonganawal->itemText(0), QString("IVA.0"));
        QCOMPARE(w->edgolonganawal->itemText(44), QString("IC.4"));
    }

    void saveStoresEveryColumn_data()
    {
        // "Keluar" is stored when cklulus is ticked, and "" means no status box is ticked.
        QTest::addColumn<QString>("status");   // box ticked: "", "Aktif", "Keluar", "Cuti"
        QTest::addColumn<bool>("laki");
        QTest::newRow("no status, no sex") << "" << false;
        QTest::newRow("aktif, laki") << "Aktif" << true;
        QTest::newRow("keluar") << "Keluar" << false;
        QTest::newRow("cuti") << "Cuti" << true;
    }
    void saveStoresEveryColumn()
    {
        QFETCH(QString, status);
        QFETCH(bool, laki);
        DialogDriver d;
        w->ednik->setText("K100");
        w->ednama->setText("EVA");
        w->edtempat->setText("Cisarani");
        w->edtgl->setDate(QDate(1990, 5, 6));
        // Only cklaki is set, so an unticked cklaki stores "P" even though ckperempuan was never
        // ticked.
        w->cklaki->setChecked(laki);
        w->edalamat->setPlainText("Jl. Mawar 1\nCisarani");
        w->edtelepon->setText("0200-1");
        w->edpendidikanawal->setEditText("D3");
        w->edpendidikanakhir->setEditText("S1");
        w->edgolonganawal->setEditText("IIA.0");
        w->edgolonganakhir->setEditText("IIIB.4");
        w->edstrukawal->setText("Staf");
        w->edstrukakhir->setText("Kabag");
        w->edfungawal->setText("F1");
        w->edfungakhir->setText("F2");
        w->edtmt->setDate(QDate(2010, 1, 1));
        w->ednosk->setText("SK/1/2010");
        w->cbstatus->setEditText("Yayasan");
        if (status == "Aktif")
            w->ckaktif->setChecked(true);
        else if (status == "Keluar")
            w->cklulus->setChecked(true);
        else if (status == "Cuti")
            w->ckcuti->setChecked(true);
        run("btnsaveClick");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nama", "K100").toString(), QString("EVA"));
        QCOMPARE(col("Tanggal_lahir", "K100").toDate(), QDate(1990, 5, 6));
        QCOMPARE(col("Jenis_kelamin", "K100").toString(), QString(laki ? "L" : "P"));
        QCOMPARE(col("Alamat", "K100").toString(), QString("Jl. Mawar 1\nCisarani"));
        QCOMPARE(col("Pendidikan_akhir", "K100").toString(), QString("S1"));
        QCOMPARE(col("Golongan_akhir", "K100").toString(), QString("IIIB.4"));
        QCOMPARE(col("Jabatan_fung_akhir", "K100").toString(), QString("F2"));
        QCOMPARE(col("TMT", "K100").toDate(), QDate(2010, 1, 1));
        QCOMPARE(col("No_SK", "K100").toString(), QString("SK/1/2010"));
        QCOMPARE(col("Status_pegawai", "K100").toString(), QString("Yayasan"));
        // With no status box ticked, Status_aktif is stored as an empty string.
        QCOMPARE(col("Status_aktif", "K100").toString(), status);
        QCOMPARE(w->ednik->text(), QString());
        QVERIFY(!w->ckaktif->isChecked() && !w->cklulus->isChecked() && !w->ckcuti->isChecked());
        QVERIFY(newState());
    }

    // The duplicate check asks the table: a search that hides the employee does not let a second one in.
    void saveRefused_data()
    {
        QTest::addColumn<QString>("nik");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "" << "X" << "NIK dan Nama Pegawai Harus Diisi";
        QTest::newRow("no name") << "K1" << "" << "NIK dan Nama Pegawai Harus Diisi";
        QTest::newRow("hidden by the search, other case") << "p001" << "X" << "MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR";
    }
    // xpCheckBox2 selects the name search, and "CEC" leaves only Q003 listed, so P001 is hidden
    // when its number is retyped in lower case.
    void saveRefused()
    {
        QFETCH(QString, nik);
        QFETCH(QString, nama);
        QFETCH(QString, message);
        DialogDriver d;
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText("CEC");
        QCOMPARE(listed(), QStringList{"Q003"});
        w->ednik->setText(nik);
        w->ednama->setText(nama);
        run("btnsaveClick");
        QCOMPARE(d.messages(), QStringList{message});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count(), 4);
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI"));
        // A refused save keeps the typed NIK in its box.
        QCOMPARE(w->ednik->text(), nik);
    }

    void showFillsBoxesAndEditRewrites()
    {
        DialogDriver d;
        show("P001");
        // shownNik holds the number of the employee last shown.
        QCOMPARE(w->shownNik(), QString("P001"));
        QCOMPARE(w->ednama->text(), QString("ANI"));
        QCOMPARE(w->edtgl->date(), QDate(1980, 2, 3));
        QCOMPARE(w->edgolonganawal->currentText(), QString("IIIA.1"));
        // Sex "P" ticks ckperempuan, and status "Aktif" ticks ckaktif.
        QVERIFY(w->ckperempuan->isChecked() && !w->cklaki->isChecked());
        QVERIFY(w->ckaktif->isChecked());
        QVERIFY(!w->btnsave->isEnabled() && w->btnedit->isEnabled() && w->btndelete->isEnabled());

        // The number can be changed: the same row gets the new key.
        w->ednik->setText("P009");
        w->ednama->setText("ANI S.");
        run("btneditClick");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count("NIK='P001'"), 0);
        QCOMPARE(col("Nama", "P009").toString(), QString("ANI S."));
        // Status_aktif is rewritten from the ticked box, which showing had set to Aktif.
        QCOMPARE(col("Status_aktif", "P009").toString(), QString("Aktif"));   // as the boxes showed it
        QCOMPARE(count(), 4);
        QVERIFY(newState());
    }

    void editOntoAnotherNumberRefused()
    {
        DialogDriver d;
        show("P001");
        // The number check on Edit ignores case, so "q003" hits Q003 and neither row changes.
        w->ednik->setText("q003");
        w->ednama->setText("CHANGED");
        run("btneditClick");
        QCOMPARE(d.messages(), QStringList{"MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI"));
        QCOMPARE(col("Nama", "Q003").toString(), QString("CECEP"));
        QCOMPARE(count("Nama='CHANGED'"), 0);
    }

    // A search after showing does not change which employee "Edit" rewrites.
    void editAfterSearchRewritesShownEmployee()
    {
        DialogDriver d;
        show("P002");
        // "DED" lists only Q004, so the dataset no longer sits on P002; Edit still rewrites P002
        // and leaves DEDI alone.
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText("DED");
        QCOMPARE(listed(), QStringList{"Q004"});
        w->ednama->setText("BUDI BARU");
        run("btneditClick");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nama", "P002").toString(), QString("BUDI BARU"));
        QCOMPARE(col("Nama", "Q004").toString(), QString("DEDI"));
    }

    // Another workstation changed the employee after it was shown, and a search
    // has since read the listing again (with or without the employee). Edit
    // and Delete compare with the employee as shown: the stale-row message,
    // nothing overwritten or deleted.
    void changeMadeMeanwhileIsNotOverwritten_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("search");
        QTest::newRow("Edit, employee listed again") << "btneditClick" << "BUD";
        QTest::newRow("Edit, employee no longer listed") << "btneditClick" << "DED";
        QTest::newRow("Delete, employee listed again") << "btndeleteClick" << "BUD";
        QTest::newRow("Delete, employee no longer listed") << "btndeleteClick" << "DED";
    }
    void changeMadeMeanwhileIsNotOverwritten()
    {
        QFETCH(QString, handler);
        QFETCH(QString, search);
        DialogDriver d;
        show("P002");
        // Only the telephone changes on the server. "BUD" lists P002 again, while "DED" drops it.
        TestDb::exec("UPDATE pegawai SET Telepon='0200-77' WHERE NIK='P002'");
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText(search);
        w->ednama->setText("BUDI BARU");
        // Yes is queued so the Delete confirmation, when it appears, is answered.
        d.press(QMessageBox::Yes);
        run(handler.toLatin1());
        QVERIFY2(d.messages().contains(QString::fromUtf8(StaleRowError::Text)), qPrintable(d.messages().join("|")));
        QCOMPARE(count(), 4);
        QCOMPARE(col("Nama", "P002").toString(), QString("BUDI"));
        QCOMPARE(col("Telepon", "P002").toString(), QString("0200-77"));
    }

    void editOfEmployeeDeletedElsewhereWritesNothing()
    {
        DialogDriver d;
        show("P002");
        // The row vanishes on the server after it is shown; the test asserts only that Edit adds
        // no row and the other three remain.
        TestDb::exec("DELETE FROM pegawai WHERE NIK='P002'");
        w->ednama->setText("GHOST");
        run("btneditClick");
        QCOMPARE(count("Nama='GHOST'"), 0);
        QCOMPARE(count(), 3);
    }

    void unknownStatusUnticksAllBoxes()
    {
        show("P001");
        QVERIFY(w->ckaktif->isChecked());
        // A status outside the three boxes unticks all of them.
        show("Q004");   // status "Pensiun"
        QVERIFY(!w->ckaktif->isChecked() && !w->cklulus->isChecked() && !w->ckcuti->isChecked());
        DialogDriver d;
        // Editing without ticking a box stores an empty Status_aktif in place of "Pensiun".
        run("btneditClick");
        QCOMPARE(col("Status_aktif", "Q004").toString(), QString());
    }

    void deleteRemovesShownEmployee_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("searchFirst");
        QTest::newRow("yes") << true << false;
        QTest::newRow("no") << false << false;
        QTest::newRow("yes after a search moved the listing") << true << true;
    }
    void deleteRemovesShownEmployee()
    {
        QFETCH(bool, yes);
        QFETCH(bool, searchFirst);
        DialogDriver d;
        show("P002");
        if (searchFirst) {
            // xpCheckBox1 selects the number search, and "Q" lists Q003 and Q004, so P002 is no
            // longer listed when Delete is pressed.
            w->xpCheckBox1->setChecked(true);
            w->edcarinama->setText("Q");
            QCOMPARE(listed(), (QStringList{"Q003", "Q004"}));
        }
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        run("btndeleteClick");
        QCOMPARE(d.messages(), QStringList{"YAKIN DATA INI AKAN DIHAPUS?"});
        // The confirmation asks with the Question icon, and the form returns to the new-entry
        // state whatever the answer.
        QCOMPARE(d.seen.first().icon, QMessageBox::Question);
        QCOMPARE(count("NIK='P002'"), yes ? 0 : 1);
        QCOMPARE(count(), yes ? 3 : 4);
        QVERIFY(newState());
        QCOMPARE(w->ednik->text(), QString());
    }

    void deleteOnEmptyListing()
    {
        DialogDriver d;
        w->xpCheckBox2->setChecked(true);
        // "ZZZ" matches no name, so the listing is empty and Delete is refused with a Warning
        // while all four rows remain.
        w->edcarinama->setText("ZZZ");
        run("btndeleteClick");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count(), 4);
    }

    void showOnEmptyListing()
    {
        DialogDriver d;
        // All rows are removed on the server and the dataset refreshed before the grid handler is
        // called directly.
        TestDb::exec("DELETE FROM pegawai");
        DM->Qpegawai->refresh();
        run("DBGrid1CellClick");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
    }

    // Both searches match from the beginning; the typed text is plain text.
    void searches_data()
    {
        QTest::addColumn<bool>("byNumber");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("number prefix") << true << "P00" << QStringList{"P001", "P002"};
        QTest::newRow("number inside is no match") << true << "003" << QStringList{};
        // The name search is a prefix match that ignores case: "bu" finds BUDI, while "UDI" inside
        // the name finds nothing.
        QTest::newRow("name prefix, any case") << false << "bu" << QStringList{"P002"};
        QTest::newRow("name inside is no match") << false << "UDI" << QStringList{};
        // Unlike the decree search, an empty name box lists every employee.
        QTest::newRow("empty name lists all") << false << "" << QStringList{"P001", "P002", "Q003", "Q004"};
        QTest::newRow("percent is text") << false << "%" << QStringList{};
        QTest::newRow("quote is text") << false << "\"" << QStringList{};
    }
    void searches()
    {
        QFETCH(bool, byNumber);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        DialogDriver d;
        (byNumber ? w->xpCheckBox1 : w->xpCheckBox2)->setChecked(true);
        // Ticking either search box shows the search field and unticks the other box.
        QVERIFY(w->edcarinama->isVisible());
        QVERIFY(!(byNumber ? w->xpCheckBox2 : w->xpCheckBox1)->isChecked());
        // "x" is typed first because setText emits textChanged only when the text differs, which
        // the empty case needs.
        w->edcarinama->setText("x");
        w->edcarinama->setText(typed);
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(listed(), rows);
        // A search only narrows the listing; it does not fill the boxes.
        QCOMPARE(w->ednik->text(), QString());   // the boxes are not filled
    }

    void gridColours()
    {
        const QColor lime(0, 255, 0);
        // Aktif rows are drawn lime (0,255,0) and Cuti rows yellow, while Keluar and Pensiun rows
        // get an invalid colour, that is, none set.
        QCOMPARE(w->DBGrid1->rowColour(rowOf("P001")), lime);
        QCOMPARE(w->DBGrid1->rowColour(rowOf("P002")), QColor(Qt::yellow));
        QVERIFY(!w->DBGrid1->rowColour(rowOf("Q003")).isValid());
        QVERIFY(!w->DBGrid1->rowColour(rowOf("Q004")).isValid());
    }

    void exclusiveBoxes()
    {
        // Ticking one sex box unticks the other, and ticking any status box unticks the other two.
        w->cklaki->setChecked(true);
        w->ckperempuan->setChecked(true);
        QVERIFY(!w->cklaki->isChecked());
        w->ckaktif->setChecked(true);
        w->ckcuti->setChecked(true);
        QVERIFY(!w->ckaktif->isChecked() && w->ckcuti->isChecked());
        w->cklulus->setChecked(true);
        QVERIFY(!w->ckcuti->isChecked());
    }

    // The window reopens with the last search of the run.
    void reopensWithLastSearch()
    {
        // The "AN" name search lists only ANI, and it must still apply after the window is deleted
        // and rebuilt, because it stays on DM->Qpegawai; init resets the SQL so other tests start
        // from all staff.
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText("AN");
        run("btncloseClick");
        QVERIFY(!w->isVisible());
        delete w;
        open();
        QCOMPARE(listed(), QStringList{"P001"});
    }

    void screenshot()
    {
        w->resize(1366, 768);
        show("P001");
        const QString path = QDir::temp().filePath("frmpegawai.png");
        QVERIFY(w->grab().save(path));
        // The saved path is logged so the image can be found after the run.
        qInfo() << "screenshot:" << path;
    }
};

QTEST_MAIN(TestPegawai)
#include "tst_pegawai.moc"
