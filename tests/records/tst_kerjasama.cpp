// The partnership and decree registers driven as the office uses them; the
// tables tb_kerjasama and tb_SK are checked on the server.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "Navigation.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_kerjasama.h"
#include "U_sk.h"

#include <QtTest>

namespace {
// Builds the SQL by joining the table and condition text as given, so only fixed test strings
// belong here; the default "1=1" counts every row, for example 2 in tb_kerjasama right after init.
int count(const QString& table, const QString& where = "1=1")
{
    return TestDb::scalar("select count(*) from " + table + " where " + where).toInt();
}
// Walks the dataset from first to eof and sorts the keys, so comparisons do not depend on grid
// order; it leaves the dataset's cursor past the last row.
QStringList keysOf(Dataset* q, const QString& field)
{
    QStringList out;
    for (q->first(); !q->eof(); q->next())
        out << q->asString(field);
    out.sort();
    return out;
}
// Scans only the rows already fetched, by record number, and leaves the dataset on the match or on
// the last fetched row; it returns -1 when the key is not among them.
int rowOf(Dataset* q, const QString& field, const QString& key)
{
    for (int i = 0; i < q->fetchedCount(); ++i) {
        q->setRecNo(i);
        if (q->asString(field) == key)
            return i;
    }
    return -1;
}
} // namespace

// A fresh partnership window k is built for every test in init, while the decree window s exists
// only after openDecrees; cleanup deletes whichever of the two was made.
class TestKerjasama : public QObject {
    Q_OBJECT
    Tfrmkerjasama* k = nullptr;
    Tfrmsk* s = nullptr;

    // Clicks the grid row at the index rowOf finds in DM->Qkerjasama, so the number must be in the
    // current listing or -1 is passed on.
    void showMou(const QString& no) { k->DBGrid1->clickRow(rowOf(DM->Qkerjasama, "No_MOU", no)); }
    void showSk(const QString& no) { s->DBGrid1->clickRow(rowOf(DM->QSK, "No_SK", no)); }
    static QVariant mou(const QString& column, const QString& no)
    {
        // The column name is joined into the text while the number is bound as a parameter.
        return TestDb::scalar("select " + column + " from tb_kerjasama where No_MOU=?", {no});
    }
    static QVariant sk(const QString& column, const QString& no)
    {
        return TestDb::scalar("select " + column + " from tb_SK where No_SK=?", {no});
    }

private slots:
    void initTestCase() { TestDb::init("kerjasama"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Both tables are emptied and seeded with two agreements and three decrees, SK-03 having a
    // NULL subject. QSK is reset to select every decree so a search left by an earlier test does
    // not narrow this one, and the window must be exposed before any handler is driven.
    void init()
    {
        TestDb::clear({"tb_kerjasama", "tb_SK"});
        TestDb::exec("INSERT INTO tb_kerjasama VALUES ('MOU-1','PT MAJU','Magang','2012-01-02','Tempat magang','Dalam Negeri'),"
                     "('MOU-2','UNIV X','Riset','2013-04-05','Dosen tamu','Luar Negeri')");
        TestDb::exec("INSERT INTO tb_SK VALUES ('SK-01','Pengangkatan dosen tetap','2011-09-01'),"
                     "('SK-02','Kalender akademik 2012','2012-08-01'),('SK-03',NULL,'2012-09-01')");
        DM->QSK->setSql({"select * from tb_SK"});
        DM->QSK->setUpdateTable("tb_SK");
        k = new Tfrmkerjasama;
        k->show();
        QVERIFY(QTest::qWaitForWindowExposed(k));
    }
    void cleanup()
    {
        delete k;
        k = nullptr;
        // s is still null in tests that never open the decree window, and deleting a null pointer
        // does nothing.
        delete s;
        s = nullptr;
    }
    void openDecrees()
    {
        // The partnership window is only closed here, not deleted; cleanup frees it together with
        // s.
        k->close();
        s = new Tfrmsk;
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
    }

    // ---------------------------------------------------------------- partnerships

    void partnershipSave_data()
    {
        // The first row shows that saving with neither box ticked still stores "Luar Negeri".
        QTest::addColumn<int>("scope");   // 0 none, 1 dalam, 2 luar
        QTest::addColumn<QString>("stored");
        QTest::newRow("no scope box") << 0 << "Luar Negeri";
        QTest::newRow("dalam negeri") << 1 << "Dalam Negeri";
        QTest::newRow("luar negeri") << 2 << "Luar Negeri";
    }
    void partnershipSave()
    {
        QFETCH(int, scope);
        QFETCH(QString, stored);
        DialogDriver d;
        QCOMPARE(k->panelTitle()->text(), QString("Data KERJASAMA"));
        k->edno->setText("MOU-3");
        k->edinstansi->setText("CV BARU");
        k->edkegiatan->setPlainText("Pelatihan\nSertifikasi");
        k->tglwaku->setDate(QDate(2014, 2, 3));
        k->edmanfaat->setPlainText("Lulusan terserap");
        if (scope == 1)
            k->ckdalam->setChecked(true);
        if (scope == 2)
            k->ckluar->setChecked(true);
        // Handlers are called by name through the meta-object system, so invokeMethod returns
        // false if no invokable method of that name exists.
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn1Click"));
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(mou("Instansi", "MOU-3").toString(), QString("CV BARU"));
        QCOMPARE(mou("Jenis_kegiatan", "MOU-3").toString(), QString("Pelatihan\nSertifikasi"));
        QCOMPARE(mou("Waktu_mulai", "MOU-3").toDate(), QDate(2014, 2, 3));
        QCOMPARE(mou("Manfaat", "MOU-3").toString(), QString("Lulusan terserap"));
        QCOMPARE(mou("Lingkup_kerjasama", "MOU-3").toString(), stored);
        // After a save the number box is emptied and both scope boxes are unticked, while the date
        // box keeps 2014-02-03.
        QCOMPARE(k->edno->text(), QString());
        QVERIFY(!k->ckdalam->isChecked() && !k->ckluar->isChecked());
        QCOMPARE(k->tglwaku->date(), QDate(2014, 2, 3));
    }

    void partnershipSaveRefused_data()
    {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "" << "NOMOR MOU HARUS DIISI";
        // The duplicate check ignores case: "mou-2" is refused because MOU-2 is on file.
        QTest::newRow("number in other case") << "mou-2" << "MAAF,NOMOR MOU SUDAH TERDAFTAR,SILAHKAN GANTI";
    }
    void partnershipSaveRefused()
    {
        QFETCH(QString, no);
        QFETCH(QString, message);
        DialogDriver d;
        k->edno->setText(no);
        k->edinstansi->setText("CHANGED");
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn1Click"));
        QCOMPARE(d.messages(), QStringList{message});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        // No row is added and the changed Instansi reaches no row, so a refused save writes
        // nothing.
        QCOMPARE(count("tb_kerjasama"), 2);
        QCOMPARE(count("tb_kerjasama", "Instansi='CHANGED'"), 0);
    }

    void partnershipShowAndEdit()
    {
        DialogDriver d;
        showMou("MOU-2");
        QCOMPARE(k->edinstansi->text(), QString("UNIV X"));
        QCOMPARE(k->edkegiatan->toPlainText(), QString("Riset"));
        QCOMPARE(k->tglwaku->date(), QDate(2013, 4, 5));
        QVERIFY(k->ckluar->isChecked() && !k->ckdalam->isChecked());
        // Showing an agreement switches the form to editing, with Save disabled and Edit and
        // Delete enabled.
        QVERIFY(!k->xpBitBtn1->isEnabled() && k->xpBitBtn2->isEnabled() && k->xpBitBtn4->isEnabled());

        // Onto the other agreement's number: refused, both stay.
        k->edno->setText("MOU-1");
        // Edit runs the same duplicate check as Save, against every agreement except the one
        // shown.
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn2Click"));
        QCOMPARE(d.messages(), QStringList{"MAAF,NOMOR MOU SUDAH TERDAFTAR,SILAHKAN GANTI"});
        QCOMPARE(mou("Instansi", "MOU-1").toString(), QString("PT MAJU"));
        QCOMPARE(count("tb_kerjasama"), 2);

        // A new number: the agreement moves to it.
        d.clearSeen();
        k->edno->setText("MOU-2/REV");
        k->ckdalam->setChecked(true);
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn2Click"));
        QCOMPARE(d.messages(), QStringList());
        // Edit may change the key itself: MOU-2 disappears and the same agreement is found under
        // MOU-2/REV with its new scope.
        QCOMPARE(count("tb_kerjasama", "No_MOU='MOU-2'"), 0);
        QCOMPARE(mou("Instansi", "MOU-2/REV").toString(), QString("UNIV X"));
        QCOMPARE(mou("Lingkup_kerjasama", "MOU-2/REV").toString(), QString("Dalam Negeri"));
        // A successful edit returns the buttons to the new-entry state.
        QVERIFY(k->xpBitBtn1->isEnabled() && !k->xpBitBtn2->isEnabled());
    }

    void partnershipEditWithoutNumber()
    {
        DialogDriver d;
        showMou("MOU-1");
        k->edno->clear();
        // A blank number is refused on Edit with the same text Save uses, and MOU-1 keeps its row.
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn2Click"));
        QCOMPARE(d.messages(), QStringList{"NOMOR MOU HARUS DIISI"});
        QCOMPARE(count("tb_kerjasama", "No_MOU='MOU-1'"), 1);
    }

    void partnershipDelete_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void partnershipDelete()
    {
        QFETCH(bool, yes);
        DialogDriver d;
        showMou("MOU-1");
        // The answer is queued before the handler runs, so the confirmation is answered as soon as
        // it appears.
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn4Click"));
        QCOMPARE(d.messages(), QStringList{"YAKIN DATA INI AKAN DIHAPUS?"});
        QCOMPARE(count("tb_kerjasama", "No_MOU='MOU-1'"), yes ? 0 : 1);
        QCOMPARE(count("tb_kerjasama", "No_MOU='MOU-2'"), 1);
        // Whatever the answer, the boxes are cleared and the other agreement is untouched.
        QCOMPARE(k->edno->text(), QString());
    }

    void partnershipEmptyRegister()
    {
        // The rows are removed on the server and the dataset refreshed, so the grid sees an empty
        // register; the cell-click handler is then called directly because there is no row to
        // click.
        TestDb::exec("DELETE FROM tb_kerjasama");
        DM->Qkerjasama->refresh();
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(k, "DBGrid1CellClick"));
        QCOMPARE(d.messages(), QStringList{"DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Information);
        d.clearSeen();
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn4Click"));
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"});
        // The empty-register refusals differ in icon: Information for showing, no icon under the
        // title INFORMASI for deleting.
        QCOMPARE(d.seen.first().icon, QMessageBox::NoIcon);
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
    }

    void partnershipCloses()
    {
        QVERIFY(QMetaObject::invokeMethod(k, "xpBitBtn5Click"));
        // The close handler leaves the window hidden.
        QVERIFY(!k->isVisible());
    }

    // ---------------------------------------------------------------- decrees

    void decreeSave_data()
    {
        // Return pressed in the date box must save exactly as the Save button does.
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Save") << false;
        QTest::newRow("Enter in the date") << true;
    }
    void decreeSave()
    {
        QFETCH(bool, byEnter);
        openDecrees();
        DialogDriver d;
        QCOMPARE(s->panelTitle()->text(), QString("Data SURAT KEPUTUSAN"));
        s->edno->setText("SK-10");
        s->edtentang->setPlainText("Panitia wisuda");
        s->tglsk->setDate(QDate(2015, 6, 7));
        if (byEnter) {
            s->tglsk->setFocus();
            QTest::keyClick(s->tglsk, Qt::Key_Return);
        } else {
            QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn1Click"));
        }
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(sk("Tentang", "SK-10").toString(), QString("Panitia wisuda"));
        QCOMPARE(sk("Tgl_SK", "SK-10").toDate(), QDate(2015, 6, 7));
        QCOMPARE(s->edno->text(), QString());
    }

    // The icon is kept as an int so the data column has a plain type; the test compares it after
    // casting back.
    void decreeSaveRefused_data()
    {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("tentang");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("no number") << "" << "X" << "MAAF,DATA NO SK DAN TENTANG HARUS DIISI" << int(QMessageBox::Information);
        QTest::newRow("no subject") << "SK-9" << "" << "MAAF,DATA NO SK DAN TENTANG HARUS DIISI" << int(QMessageBox::Information);
        QTest::newRow("listed number, other case") << "sk-01" << "X" << "MAAF,NOMOR SK SUDAH TERDAFTAR" << int(QMessageBox::Warning);
        // SK-03 does not match the "akademik" search typed below, yet it is still refused, so the
        // duplicate check reads the table and not the filtered listing.
        QTest::newRow("number hidden by a search") << "SK-03" << "X" << "MAAF,NOMOR SK SUDAH TERDAFTAR" << int(QMessageBox::Warning);
    }
    void decreeSaveRefused()
    {
        QFETCH(QString, no);
        QFETCH(QString, tentang);
        QFETCH(QString, message);
        QFETCH(int, icon);
        openDecrees();
        DialogDriver d;
        // The search is typed first, so only SK-02 is listed when Save is pressed.
        s->edcarinama->setText("akademik");
        s->edno->setText(no);
        s->edtentang->setPlainText(tentang);
        QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn1Click"));
        QCOMPARE(d.messages(), QStringList{message});
        QCOMPARE(int(d.seen.first().icon), icon);
        // The count stays at the three seeded decrees for every refused case.
        QCOMPARE(count("tb_SK"), 3);
    }

    void decreeSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        // The decree search matches inside the subject regardless of case: "AKADEMIK" finds
        // "Kalender akademik 2012".
        QTest::newRow("word inside the subject") << "AKADEMIK" << QStringList{"SK-02"};
        // An empty box still leaves out SK-03, whose subject is NULL.
        QTest::newRow("empty box hides decrees without subject") << "" << QStringList{"SK-01", "SK-02"};
        QTest::newRow("percent is text") << "%" << QStringList{};
        QTest::newRow("quote is text") << "\"" << QStringList{};
    }
    void decreeSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        openDecrees();
        // Before any search all three decrees are listed.
        QCOMPARE(keysOf(DM->QSK, "No_SK"), (QStringList{"SK-01", "SK-02", "SK-03"}));
        DialogDriver d;
        // QLineEdit emits textChanged only when the text differs, so "x" is typed first to make
        // even the empty case run the search.
        s->edcarinama->setText("x");
        s->edcarinama->setText(typed);
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(keysOf(DM->QSK, "No_SK"), rows);
    }

    void decreeShowEditDelete()
    {
        openDecrees();
        DialogDriver d;
        showSk("SK-01");
        QCOMPARE(s->edtentang->toPlainText(), QString("Pengangkatan dosen tetap"));
        QCOMPARE(s->tglsk->date(), QDate(2011, 9, 1));
        QVERIFY(s->xpBitBtn2->isEnabled() && s->xpBitBtn4->isEnabled());
        // Unlike the partnership window, showing a decree leaves Save enabled.
        QVERIFY(s->xpBitBtn1->isEnabled());   // "Save" stays offered in this window

        // Moving SK-01 onto SK-02 is refused, and SK-02 keeps its subject.
        s->edno->setText("SK-02");
        QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn2Click"));
        QCOMPARE(d.messages(), QStringList{"MAAF,NOMOR SK SUDAH TERDAFTAR"});
        QCOMPARE(sk("Tentang", "SK-02").toString(), QString("Kalender akademik 2012"));

        d.clearSeen();
        // A new number moves the decree: SK-01 is gone and SK-01A has the new subject, after which
        // Edit and Delete are disabled.
        s->edno->setText("SK-01A");
        s->edtentang->setPlainText("Pengangkatan dosen");
        QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn2Click"));
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count("tb_SK", "No_SK='SK-01'"), 0);
        QCOMPARE(sk("Tentang", "SK-01A").toString(), QString("Pengangkatan dosen"));
        QVERIFY(!s->xpBitBtn2->isEnabled() && !s->xpBitBtn4->isEnabled());

        // Delete removes the decree shown, even after a search moved the listing.
        showSk("SK-02");
        // After showing SK-02 the search lists only SK-01A, so the dataset cursor is no longer on
        // SK-02; Delete must still remove SK-02 and leave SK-01A.
        s->edcarinama->setText("dosen");
        QCOMPARE(keysOf(DM->QSK, "No_SK"), QStringList{"SK-01A"});
        d.press(QMessageBox::Yes);
        QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn4Click"));
        QCOMPARE(count("tb_SK", "No_SK='SK-02'"), 0);
        QCOMPARE(count("tb_SK", "No_SK='SK-01A'"), 1);
    }

    // A search after showing reads the decrees again; Edit and Delete compare
    // the decree with the one shown, so a change made meanwhile at another
    // workstation is refused with the stale-row message, not overwritten.
    void decreeChangedMeanwhileIsNotOverwritten_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("search");
        QTest::newRow("Edit, decree listed again") << "xpBitBtn2Click" << "dosen";
        QTest::newRow("Edit, decree no longer listed") << "xpBitBtn2Click" << "akademik";
        QTest::newRow("Delete, decree listed again") << "xpBitBtn4Click" << "dosen";
        QTest::newRow("Delete, decree no longer listed") << "xpBitBtn4Click" << "akademik";
    }
    // The server date of SK-01 is changed after it is shown. "dosen" lists SK-01 again and
    // "akademik" drops it, and Yes is queued for the Delete confirmation; in every case the count,
    // subject and new date must be left as the server holds them.
    void decreeChangedMeanwhileIsNotOverwritten()
    {
        QFETCH(QString, handler);
        QFETCH(QString, search);
        openDecrees();
        DialogDriver d;
        showSk("SK-01");
        TestDb::exec("UPDATE tb_SK SET Tgl_SK='2011-09-15' WHERE No_SK='SK-01'");
        s->edcarinama->setText(search);
        s->edtentang->setPlainText("Pengangkatan dosen");
        d.press(QMessageBox::Yes);
        QVERIFY(QMetaObject::invokeMethod(s, handler.toLatin1()));
        // On failure QVERIFY2 prints every message seen, joined with "|".
        QVERIFY2(d.messages().contains(QString::fromUtf8(StaleRowError::Text)), qPrintable(d.messages().join("|")));
        QCOMPARE(count("tb_SK"), 3);
        QCOMPARE(sk("Tentang", "SK-01").toString(), QString("Pengangkatan dosen tetap"));
        QCOMPARE(sk("Tgl_SK", "SK-01").toDate(), QDate(2011, 9, 15));
    }

    void decreeCancelAndClose()
    {
        openDecrees();
        showSk("SK-02");
        QVERIFY(s->xpBitBtn3->isEnabled());
        // Cancel empties the boxes and disables Edit again.
        QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn3Click"));
        QCOMPARE(s->edno->text(), QString());
        QCOMPARE(s->edtentang->toPlainText(), QString());
        QVERIFY(!s->xpBitBtn2->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(s, "xpBitBtn5Click"));
        QVERIFY(!s->isVisible());
    }

    void decreeShowOnEmptyListing()
    {
        openDecrees();
        DialogDriver d;
        s->edcarinama->setText("tidak ada");
        QVERIFY(QMetaObject::invokeMethod(s, "DBGrid1CellClick"));
        // On an empty decree listing the show refusal uses the Warning icon, where the empty
        // partnership register uses Information.
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
    }

    // Each menu entry of the institutional records reaches its window.
    void wiredIntoMainWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("Pegawai") << "Pegawai1" << "Tfrmpegawai" << "frmpegawai";
        QTest::newRow("Lulusan") << "Alumni1" << "Tfrmalumni" << "frmalumni";
        QTest::newRow("Sarana") << "SaranadanPrasarana1" << "Tfrmsarana" << "frmsarana";
        QTest::newRow("Rekap") << "RekapMahasiswa1" << "Tfrmrekapmahasiswa" << "frmrekapmahasiswa";
        QTest::newRow("Kerjasama") << "KerjasamaInstansi1" << "Tfrmkerjasama" << "frmkerjasama";
        QTest::newRow("Data SK") << "DataSK1" << "Tfrmsk" << "frmsk";
        QTest::newRow("Tamu") << "PengunjungTamu1" << "Tfrminputtamu" << "frminputtamu";
    }
    // Each menu control name maps to a route naming a window class, and that class name maps to a
    // factory that builds the dialog with the given parent; the test checks the class name, object
    // name and parent of the result.
    void wiredIntoMainWindow()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        QFETCH(QString, name);
        const Navigation::Route* r = Navigation::routeOf(control);
        QVERIFY(r);
        QCOMPARE(r->windowClass, window);
        const Navigation::Factory make = Navigation::factoryOf(window);
        QVERIFY(make);
        QWidget owner;
        QDialog* d = make(&owner);
        QCOMPARE(QString(d->metaObject()->className()), window);
        QCOMPARE(d->objectName(), name);
        QCOMPARE(d->parentWidget(), &owner);
        // Qt removes a deleted child from its parent, so deleting d before owner leaves scope
        // keeps owner's destructor from deleting it again.
        delete d;
    }

    void screenshots()
    {
        // Both windows are grabbed at 1366 by 768 with a record shown and saved as PNG files in
        // the temporary directory.
        k->resize(1366, 768);
        showMou("MOU-1");
        QVERIFY(k->grab().save(QDir::temp().filePath("frmkerjasama.png")));
        // openDecrees closes the partnership window before the decree window is grabbed.
        openDecrees();
        s->resize(1366, 768);
        showSk("SK-02");
        QVERIFY(s->grab().save(QDir::temp().filePath("frmsk.png")));
    }
};

QTEST_MAIN(TestKerjasama)
#include "tst_kerjasama.moc"
