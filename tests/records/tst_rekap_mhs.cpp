// The head-count window driven as the academic office uses it; the table
// tb_rekap_mhs is checked on the server.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_rekap_mhs.h"

#include <QHeaderView>
#include <QtTest>

// Each test gets a new window over a table seeded with the same two rows in init, and drives the
// window through its slots by name. Results are checked on the server with count and last, not on
// the window's own dataset.
class TestRekapMhs : public QObject {
    Q_OBJECT
    Tfrmrekapmahasiswa* w = nullptr;

    // Fails the test if the window has no invokable slot of that name, so a renamed handler shows
    // up as a failure instead of a silent no-op.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // The filter is pasted into the SQL as it stands; the default "1=1" counts every row.
    static int count(const QString& where = "1=1")
    {
        return TestDb::scalar("select count(*) from tb_rekap_mhs where " + where).toInt();
    }
    // Reads from the row the save tests create: typing 2012 yields the second year 2013, so the
    // saved year is '2012/2013'.
    static QVariant last(const QString& column)
    {
        return TestDb::scalar("select " + column + " from tb_rekap_mhs where Thn_akademik='2012/2013'");
    }
    // The order Awal, Aktif, Cuti, Keluar, Lulus matters: nonNumberCountStoresNothing indexes this
    // list with 0 to 4.
    QList<QLineEdit*> counts() const { return {w->edawal, w->edaktif, w->edcuti, w->edkeluar, w->edlulus}; }

private slots:
    void initTestCase() { TestDb::init("rekap_mhs"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"tb_rekap_mhs"});
        // The first row has every count filled and the first choice of each pair (MI, Reguler,
        // Transfer). The second has NULL Awal and Cuti and the other choices, so showing it covers
        // both the missing values and the unticked boxes.
        TestDb::exec("INSERT INTO tb_rekap_mhs VALUES ('2010/2011','MI','Reguler','Transfer',100,80,5,10,5),"
                     "('2011/2012','TI','Non Reguler','Non Transfer',NULL,70,NULL,3,2)");
        // Created after seeding so its dataset opens on exactly these two rows, as opensCleared
        // checks with recordCount 2.
        w = new Tfrmrekapmahasiswa;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void opensCleared()
    {
        QCOMPARE(w->panelTitle()->text(), QString("REKAPITULASI JUMLAH MAHASISWA"));
        for (QLineEdit* e : counts())
            QCOMPARE(e->text(), QString("0"));
        QCOMPARE(w->edtahun1->maxLength(), 8);
        QCOMPARE(DM->Qrekapmhs->recordCount(), 2);
        QVERIFY(w->DBGrid1->horizontalHeader()->font().bold());
    }

    void followingYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("boxes");
        QTest::newRow("year") << "2012" << "2013" << 0;
        QTest::newRow("emptied") << "" << "" << 0;
        // "20x" cannot be read as a year: one ErrorBox appears and the second box keeps "2010",
        // left there by the "2009" typed first.
        QTest::newRow("not a number keeps the second year") << "20x" << "2010" << 1;
    }
    void followingYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, second);
        QFETCH(int, boxes);
        // Typed before the DialogDriver exists, so d.seen only holds what the row's own text
        // triggers.
        w->edtahun1->setText("2009");
        DialogDriver d;
        w->edtahun1->setText(typed);
        QCOMPARE(w->edtahun2->text(), second);
        QCOMPARE(d.seen.size(), boxes);
        if (boxes)
            QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
    }

    // With the count boxes still at "0" and nothing ticked, the save writes zeros and the second
    // choice of each pair, the row count goes from 2 to 3, and both year boxes are emptied.
    void saveWithInitialValues()
    {
        DialogDriver d;
        w->edtahun1->setText("2012");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(count(), 3);
        for (const char* c : {"Awal", "Aktif", "Cuti", "Keluar", "Lulus"})
            QCOMPARE(last(c).toInt(), 0);
        QCOMPARE(last("Program_studi").toString(), QString("TI"));
        QCOMPARE(last("Kelas").toString(), QString("Non Reguler"));
        QCOMPARE(last("Status_mahasiswa").toString(), QString("Non Transfer"));
        QCOMPARE(w->edtahun1->text(), QString());
        QCOMPARE(w->edtahun2->text(), QString());
    }

    void saveWithBoxesAndAnEmptyCount()
    {
        DialogDriver d;
        w->edtahun1->setText("2012");
        w->edawal->setText("120");
        // An emptied count box is stored as NULL, not 0, unlike a box left at its initial "0".
        w->edaktif->setText("");
        w->edlulus->setText("7");
        w->ckmi->setChecked(true);
        w->ckreguler->setChecked(true);
        w->cktransfer->setChecked(true);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(last("Awal").toInt(), 120);
        QVERIFY(last("Aktif").isNull());
        QCOMPARE(last("Lulus").toInt(), 7);
        QCOMPARE(last("Program_studi").toString(), QString("MI"));
        QCOMPARE(last("Kelas").toString(), QString("Reguler"));
        QCOMPARE(last("Status_mahasiswa").toString(), QString("Transfer"));
        // Ticks are cleared after a save, ready for the next entry.
        QVERIFY(!w->ckmi->isChecked() && !w->ckreguler->isChecked() && !w->cktransfer->isChecked());
    }

    void nonNumberCountStoresNothing_data()
    {
        QTest::addColumn<int>("box");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(QByteArray::number(i)) << i;
    }
    void nonNumberCountStoresNothing()
    {
        QFETCH(int, box);
        DialogDriver d;
        w->edtahun1->setText("2012");
        // "1O" ends in a letter O, so it looks numeric but fails conversion. Whichever of the five
        // boxes holds it, the save stops with one ErrorBox and the row count stays 2.
        counts()[box]->setText("1O");
        run("xpBitBtn1Click");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QCOMPARE(count(), 2);
        QCOMPARE(w->edtahun1->text(), QString("2012"));   // kept for a correction
    }

    void showRow()
    {
        DialogDriver d;
        // ckti is ticked beforehand to check that showing a row also unticks the box it does not
        // select.
        w->ckti->setChecked(true);
        w->DBGrid1->clickRow(0);
        QCOMPARE(d.messages(), QStringList());
        // The stored year '2010/2011' is split over the two year boxes.
        QCOMPARE(w->edtahun1->text(), QString("2010"));
        QCOMPARE(w->edtahun2->text(), QString("2011"));
        QCOMPARE(w->edawal->text(), QString("100"));
        QCOMPARE(w->edlulus->text(), QString("5"));
        QVERIFY(w->ckmi->isChecked() && !w->ckti->isChecked());
        QVERIFY(w->ckreguler->isChecked() && w->cktransfer->isChecked());
        // While a row is shown, Save is disabled and Edit and Delete are enabled; xpBitBtn3Click
        // below reverses this and resets the boxes to "0" and unticked.
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn2->isEnabled() && w->xpBitBtn4->isEnabled());

        w->DBGrid1->clickRow(1);
        QCOMPARE(w->edawal->text(), QString("0"));   // no value shows as 0
        QCOMPARE(w->edcuti->text(), QString("0"));
        QCOMPARE(w->edaktif->text(), QString("70"));
        QVERIFY(w->ckti->isChecked() && !w->ckmi->isChecked());
        QVERIFY(w->cknonreguler->isChecked() && !w->ckreguler->isChecked());
        QVERIFY(w->cknontransfer->isChecked() && !w->cktransfer->isChecked());

        run("xpBitBtn3Click");
        QVERIFY(w->xpBitBtn1->isEnabled() && !w->xpBitBtn2->isEnabled() && !w->xpBitBtn4->isEnabled());
        QCOMPARE(w->edawal->text(), QString("0"));
        QVERIFY(!w->ckti->isChecked());
    }

    void showOnEmptyTable()
    {
        TestDb::exec("DELETE FROM tb_rekap_mhs");
        // The server delete alone leaves the dataset's fetched rows in place, so it is refreshed
        // before the cell-click handler is called directly.
        DM->Qrekapmhs->refresh();
        DialogDriver d;
        run("DBGrid1CellClick");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
    }

    void gridEditsAndDeletesRows()
    {
        DialogDriver d;
        QAbstractItemModel* m = w->DBGrid1->model();
        // The column is found by its header text, not a fixed index; the edit goes straight to the
        // server, changing 80 to 81.
        int colAktif = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == "Aktif")
                colAktif = c;
        QVERIFY(colAktif >= 0);
        QVERIFY(m->flags(m->index(0, colAktif)) & Qt::ItemIsEditable);
        QVERIFY(m->setData(m->index(0, colAktif), 81));
        QCOMPARE(TestDb::scalar("select Aktif from tb_rekap_mhs where Thn_akademik='2010/2011'").toInt(), 81);

        w->DBGrid1->clickRow(1);
        w->DBGrid1->setFocus();
        // The OK answer is queued before Ctrl+Delete, so the "Delete record?" confirmation is
        // accepted and the shown row 2011/2012 is removed.
        d.press(QMessageBox::Ok);
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(d.messages(), QStringList{"Delete record?"});
        QCOMPARE(count(), 1);
        QCOMPARE(count("Thn_akademik='2011/2012'"), 0);
    }

    void closeClearsThenCloses()
    {
        w->edtahun1->setText("2014");
        w->ckmi->setChecked(true);
        // Closing clears the year box and the ticks and hides the window, but writes nothing: the
        // count stays 2.
        run("xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        QCOMPARE(w->edtahun1->text(), QString());
        QVERIFY(!w->ckmi->isChecked());
        QCOMPARE(count(), 2);
    }

    void screenshot()
    {
        // A fixed 1366x768 size with row 0 shown gives comparable images from run to run.
        w->resize(1366, 768);
        w->DBGrid1->clickRow(0);
        QVERIFY(w->grab().save(QDir::temp().filePath("frmrekapmahasiswa.png")));
    }
};

QTEST_MAIN(TestRekapMhs)
#include "tst_rekap_mhs.moc"
