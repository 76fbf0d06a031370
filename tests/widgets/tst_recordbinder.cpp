// The record binder (src/widgets/RecordBinder.h) on boxes of its own over the
// table pegawai: each field declared once drives show, write, clear and the
// check of required fields; the Save/Edit/Delete flow asks the table and
// compares against the record as shown. Rows are checked on the server.
#include "DataError.h"
#include "DialogDriver.h"
#include "RecordBinder.h"
#include "RecordWidgets.h"
#include "TestDb.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {
// Reads one column of the pegawai row with the given NIK straight from the server, passing the NIK
// as a bound parameter.
QVariant col(const QString& column, const QString& nik)
{
    return TestDb::scalar("select " + column + " from pegawai where NIK=?", {nik});
}
// Counts pegawai rows that match a raw SQL condition. The default 1=1 counts every row.
int count(const QString& where = "1=1")
{
    return TestDb::scalar("select count(*) from pegawai where " + where).toInt();
}
} // namespace

class TestRecordBinder : public QObject {
    Q_OBJECT
    // The boxes of a small staff record, and the binder over them.
    struct Form {
        // Members are initialised in declaration order, so w exists before the boxes that take it
        // as their parent.
        QWidget w;
        QLineEdit* nik = new QLineEdit(&w);
        QLineEdit* nama = new QLineEdit(&w);
        QDateEdit* lahir = MakeDatePicker(&w, "lahir");
        QCheckBox* laki = new QCheckBox("L", &w);
        QCheckBox* perempuan = new QCheckBox("P", &w);
        QPlainTextEdit* alamat = MakeMemo(&w, "alamat");
        QComboBox* golongan = MakeEditableList(&w, "golongan", {"IIIA.1", "IIIB.1"});
        QLineEdit* telepon = new QLineEdit(&w);
        QCheckBox* aktif = new QCheckBox("Aktif", &w);
        QCheckBox* keluar = new QCheckBox("Keluar", &w);
        QCheckBox* cuti = new QCheckBox("Cuti", &w);
        QLineEdit* nosk = new QLineEdit(&w);   // the decree number, kept when emptied
        QLineEdit* note = new QLineEdit(&w);   // filled by the window itself
        // Counts how many times the custom field's clear action has run.
        int customCleared = 0;
        RecordBinder fields;
        Form()
        {
            // The two sex boxes exclude each other, as the windows' handlers make them.
            QObject::connect(laki, &QCheckBox::toggled, [this](bool on) {
                // Only ticking a box clears the other. Unticking leaves it alone, so both boxes
                // can end up empty.
                if (on)
                    perempuan->setChecked(false);
            });
            QObject::connect(perempuan, &QCheckBox::toggled, [this](bool on) {
                if (on)
                    laki->setChecked(false);
            });
            // The key field is declared first, and each call returns the binder so the calls can
            // be chained. as and keptOnClear change the field declared just before them, as the
            // tests below show: the phone number is trimmed and nosk survives a clear. The custom
            // field shows Status_pegawai in note, yields a null value when note is empty, and
            // counts its clears.
            fields.key(nik, "pegawai", "NIK")
                .text(nama, "Nama", RecordBinder::Required)
                .date(lahir, "Tanggal_lahir")
                .choice(laki, "L", perempuan, "P", "Jenis_kelamin")
                .memo(alamat, "Alamat")
                .list(golongan, "Golongan_awal")
                .text(telepon, "Telepon")
                .as([](const QString& t) -> QVariant { return t.trimmed(); })
                .oneOf({aktif, keluar, cuti}, "Status_aktif")
                .text(nosk, "No_SK")
                .keptOnClear()
                .filled(note)
                .custom(
                    "Status_pegawai", [this](Dataset* q) { note->setText(q->asString("Status_pegawai")); },
                    [this]() -> QVariant { return note->text().isEmpty() ? QVariant() : QVariant(note->text()); },
                    [this] { ++customCleared; });
        }
    };
    // init creates both of these anew for every test and cleanup destroys them, so no box or
    // listing state carries over between tests.
    std::unique_ptr<Form> f;
    std::unique_ptr<Dataset> ds;   // the listing the record windows show

    // Moves the listing to the given NIK and shows that row in the boxes. If the NIK is not found,
    // QVERIFY records a failure and returns from this helper without showing anything.
    void showRow(const QString& nik)
    {
        QVERIFY(ds->locate("NIK", nik));
        f->fields.show(ds.get());
    }
    // Returns a callback that increments *refused each time insert or update refuses.
    std::function<void()> refusal(int* refused)
    {
        return [refused] { ++*refused; };
    }

private slots:
    void initTestCase()
    {
        TestDb::init("recordbinder");
        // The data module's connection, Baseakademik, is what every dataset below reads through.
        DM->ConnectDatabase();
    }
    void cleanupTestCase()
    {
        ds.reset();
        TestDb::cleanup();
    }
    void init()
    {
        // Every test starts from two rows. P001 has every field filled. P002 has NULL date, grade,
        // address, decree number and custom column, and a Status_aktif ('Pensiun') that none of
        // the boxes stands for.
        TestDb::clear({"pegawai"});
        TestDb::exec("INSERT INTO pegawai (NIK, Nama, Jenis_kelamin, Status_aktif, Tanggal_lahir, Golongan_awal, "
                     "Alamat, No_SK, Status_pegawai) VALUES "
                     "('P001','ANI','P','Cuti','1980-02-03','IIIA.1','Jl. Satu','SK-1','Yayasan'),"
                     "('P002','BUDI','L','Pensiun',NULL,NULL,NULL,NULL,NULL)");
        f = std::make_unique<Form>();
        ds = std::make_unique<Dataset>("binder_listing", DM->Baseakademik);
        ds->setSql({"select * from pegawai", "order by NIK"});
        // Names the table and key column that the listing writes back to.
        ds->setUpdateTable("pegawai", {"NIK"});
        ds->open();
    }
    void cleanup()
    {
        ds.reset();
        f.reset();
    }

    void showFillsEveryDeclaredField()
    {
        // A date and a status box are set beforehand, so the test can see show overwrite them.
        f->lahir->setDate(QDate(2001, 1, 1));
        f->keluar->setChecked(true);
        showRow("P001");
        QCOMPARE(f->nik->text(), QString("P001"));
        QCOMPARE(f->nama->text(), QString("ANI"));
        QCOMPARE(f->lahir->date(), QDate(1980, 2, 3));
        QVERIFY(f->perempuan->isChecked() && !f->laki->isChecked());
        QCOMPARE(f->alamat->toPlainText(), QString("Jl. Satu"));
        QCOMPARE(f->golongan->currentText(), QString("IIIA.1"));
        QVERIFY(f->cuti->isChecked() && !f->aktif->isChecked() && !f->keluar->isChecked());
        QCOMPARE(f->nosk->text(), QString("SK-1"));
        QCOMPARE(f->note->text(), QString("Yayasan"));
        QCOMPARE(f->fields.shownKey(), QString("P001"));

        // No valid date leaves the picker as it was; a word none of the boxes stands for ticks none.
        showRow("P002");
        // P002's NULL date leaves the 1980 date from P001 in place.
        QCOMPARE(f->lahir->date(), QDate(1980, 2, 3));
        QVERIFY(!f->aktif->isChecked() && !f->keluar->isChecked() && !f->cuti->isChecked());
        // Showing 'L' ticks laki, and laki's handler then unticks perempuan.
        QVERIFY(f->laki->isChecked() && !f->perempuan->isChecked());
        // A NULL grade leaves the combo with empty text.
        QCOMPARE(f->golongan->currentText(), QString());
    }

    void clearEmptiesAllButKeptFieldsAndDates()
    {
        showRow("P001");
        // Text typed by hand into note must be emptied by clear as well.
        f->note->setText("typed");
        f->fields.clear();
        for (QLineEdit* e : {f->nik, f->nama, f->telepon, f->note})
            QCOMPARE(e->text(), QString());
        QCOMPARE(f->alamat->toPlainText(), QString());
        QCOMPARE(f->golongan->currentText(), QString());
        QCOMPARE(f->golongan->currentIndex(), -1);
        for (QCheckBox* c : {f->laki, f->perempuan, f->aktif, f->keluar, f->cuti})
            QVERIFY(!c->isChecked());
        // keptOnClear keeps SK-1, and the date picker keeps its date too: clear never resets
        // dates.
        QCOMPARE(f->nosk->text(), QString("SK-1"));
        QCOMPARE(f->lahir->date(), QDate(1980, 2, 3));
        // The custom field's clear action ran exactly once.
        QCOMPARE(f->customCleared, 1);
        // After clear no record counts as shown, which is what nothingWrittenWithoutARecordShown
        // relies on.
        QCOMPARE(f->fields.shownKey(), QString());
    }

    void completeNeedsTheKeyAndEveryRequiredField_data()
    {
        QTest::addColumn<QString>("nik");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<bool>("complete");
        // complete() needs a non-empty key and a non-empty Nama, the one field marked Required.
        QTest::newRow("both") << "P9" << "SITI" << true;
        QTest::newRow("no key") << "" << "SITI" << false;
        QTest::newRow("no name") << "P9" << "" << false;
    }
    void completeNeedsTheKeyAndEveryRequiredField()
    {
        QFETCH(QString, nik);
        QFETCH(QString, nama);
        QFETCH(bool, complete);
        f->nik->setText(nik);
        f->nama->setText(nama);
        QCOMPARE(f->fields.complete(), complete);
    }

    void valuesFollowTheDeclarations()
    {
        f->nik->setText("P9");
        f->nama->setText("SITI");
        f->telepon->setText("  0812 ");
        f->keluar->setChecked(true);
        // Both keluar and cuti end up ticked. values() takes the first ticked box in the oneOf
        // list, which is keluar.
        f->cuti->setChecked(true);   // excluding boxes are the window's handlers: the first ticked counts
        RecordBinder::Values v = f->fields.values();
        QMap<QString, QVariant> m;
        // Values is an ordered list of column and value pairs, turned into a map here for lookup.
        for (const auto& [column, value] : v)
            m[column] = value;
        QCOMPARE(m.value("NIK").toString(), QString("P9"));
        QCOMPARE(m.value("Telepon").toString(), QString("0812"));
        QCOMPARE(m.value("Jenis_kelamin").toString(), QString("P"));   // the second word unless the first box
        QCOMPARE(m.value("Status_aktif").toString(), QString("Keluar"));
        QVERIFY(!m.contains("Status_pegawai"));   // an invalid custom value writes nothing
        // The key column comes first in values().
        QCOMPARE(v.first().first, QString("NIK"));

        const RecordBinder::Values withoutKey = f->fields.values(RecordBinder::WithoutKey);
        // WithoutKey drops exactly one pair, the NIK one.
        QCOMPARE(withoutKey.size(), v.size() - 1);
        for (const auto& [column, value] : withoutKey)
            QVERIFY(column != "NIK");

        f->keluar->setChecked(false);
        f->cuti->setChecked(false);
        // With no status box ticked, the status column's value reads back as empty text.
        for (const auto& [column, value] : f->fields.values())
            if (column == "Status_aktif")
                QCOMPARE(value.toString(), QString());
    }

    void insertStoresANewKeyAndRefusesATakenOne()
    {
        int refused = 0;
        f->nik->setText("P003");
        f->nama->setText("CECEP");
        f->aktif->setChecked(true);
        // The key is free, so insert writes the row and never calls the refusal callback.
        QVERIFY(f->fields.insert(ds.get(), refusal(&refused)));
        QCOMPARE(refused, 0);
        QCOMPARE(col("Nama", "P003").toString(), QString("CECEP"));
        QCOMPARE(col("Status_aktif", "P003").toString(), QString("Aktif"));
        // note was empty, so the custom column gets no value and stays NULL.
        QVERIFY(col("Status_pegawai", "P003").isNull());

        // A key the table holds, letter case ignored as the server compares: refused, nothing written.
        f->nik->setText("p001");
        f->nama->setText("OTHER");
        QVERIFY(!f->fields.insert(ds.get(), refusal(&refused)));
        QCOMPARE(refused, 1);
        // Three rows remain: P001, P002 and the P003 inserted above.
        QCOMPARE(count(), 3);
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI"));
    }

    void insertStopsWhenNotReady()
    {
        int refused = 0;
        f->nik->setText("P004");
        f->nama->setText("DEDI");
        // The third argument is a readiness check. When it returns false, insert stops without
        // refusing and without writing anything.
        QVERIFY(!f->fields.insert(ds.get(), refusal(&refused), [] { return false; }));
        QCOMPARE(refused, 0);
        QCOMPARE(count("NIK='P004'"), 0);
        // A taken key is refused before the window's own check runs.
        f->nik->setText("P001");
        bool asked = false;
        // asked stays false because the taken key is refused before the readiness check is called.
        QVERIFY(!f->fields.insert(ds.get(), refusal(&refused), [&] { return asked = true; }));
        QVERIFY(!asked);
        QCOMPARE(refused, 1);
    }

    void insertIntoTheRecordReadOnItsOwn()
    {
        int refused = 0;
        f->nik->setText("P005");
        f->nama->setText("EKO");
        // insert still writes the row when no listing is given.
        QVERIFY(f->fields.insert(nullptr, refusal(&refused)));
        QCOMPARE(col("Nama", "P005").toString(), QString("EKO"));
    }

    void updateRewritesTheRecordShown()
    {
        int refused = 0;
        showRow("P001");
        // update finds the row by the key that was shown (P001), not the key typed, so that row
        // gets the new key.
        f->nik->setText("P010");   // the key may change
        f->nama->setText("ANI S");
        QVERIFY(f->fields.update(ds.get(), refusal(&refused)));
        QCOMPARE(refused, 0);
        QCOMPARE(count("NIK='P001'"), 0);
        QCOMPARE(col("Nama", "P010").toString(), QString("ANI S"));
        // nosk was left as shown, so SK-1 is written back unchanged.
        QCOMPARE(col("No_SK", "P010").toString(), QString("SK-1"));
    }

    void updateRefusesAnotherRecordsKey()
    {
        int refused = 0;
        showRow("P001");
        f->nik->setText("P002");
        f->nama->setText("CHANGED");
        // P002 belongs to another record, so the update is refused and neither row changes.
        QVERIFY(!f->fields.update(ds.get(), refusal(&refused)));
        QCOMPARE(refused, 1);
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI"));
        QCOMPARE(col("Nama", "P002").toString(), QString("BUDI"));
    }

    void updateWithoutKeyKeepsTheKeyShown()
    {
        showRow("P001");
        f->nik->setText("P002");   // typed over: not written, and no other record is touched
        f->nama->setText("ANI W");
        // WithoutKey leaves NIK out of the written values, so P001, the record shown, is rewritten
        // under its own key. No refusal callback is passed.
        QVERIFY(f->fields.update(ds.get(), {}, nullptr, RecordBinder::WithoutKey));
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI W"));
        QCOMPARE(col("Nama", "P002").toString(), QString("BUDI"));
    }

    void nothingWrittenWithoutARecordShown()
    {
        int refused = 0;
        f->nik->setText("P001");
        f->nama->setText("NOBODY");
        // Nothing has been shown since init, so update writes nothing, and this is not counted as
        // a refusal.
        QVERIFY(!f->fields.update(ds.get(), refusal(&refused)));
        QCOMPARE(refused, 0);
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI"));
    }

    // Another workstation changed the record after it was shown: nothing is written, whether
    // the listing still holds the row or the record is read on its own.
    void aChangeMadeMeanwhileIsNeverOverwritten_data()
    {
        QTest::addColumn<bool>("readOnItsOwn");
        QTest::newRow("listing") << false;
        QTest::newRow("read on its own") << true;
    }
    void aChangeMadeMeanwhileIsNeverOverwritten()
    {
        QFETCH(bool, readOnItsOwn);
        showRow("P001");
        // Telepon changes on the server after P001 was shown, so the shown values no longer match
        // the row.
        TestDb::exec("update pegawai set Telepon='999' where NIK='P001'");
        ds->refresh();   // the listing read again since: it holds the change
        f->nama->setText("MINE");
        // Whether the update goes through the listing or is given nullptr, it throws StaleRowError
        // and leaves both columns as the server has them.
        QVERIFY_THROWS_EXCEPTION(StaleRowError,
                                 f->fields.update(readOnItsOwn ? nullptr : ds.get(), [] {}, ds.get()));
        QCOMPARE(col("Nama", "P001").toString(), QString("ANI"));
        QCOMPARE(col("Telepon", "P001").toString(), QString("999"));
        // The record as it is now became the record shown: the change can be repeated.
        f->nama->setText("MINE");
        // Telepon is set to the server's value, so the repeated update writes MINE without undoing
        // the other change.
        f->telepon->setText("999");
        QVERIFY(f->fields.update(readOnItsOwn ? nullptr : ds.get(), [] {}, ds.get()));
        QCOMPARE(col("Nama", "P001").toString(), QString("MINE"));
        QCOMPARE(col("Telepon", "P001").toString(), QString("999"));
    }

    void deleteShownAsksAndDeletesTheRecordShown()
    {
        showRow("P001");
        // deleteShown must delete the record that was shown, not the listing's current row.
        ds->locate("NIK", "P002");   // the listing moved on since
        DialogDriver d;
        int told = 0;
        // The first confirmation is answered No, so nothing is deleted and two rows remain.
        d.press(QMessageBox::No);
        f->fields.deleteShown(ds.get(), [&] { ++told; });
        QCOMPARE(count(), 2);
        d.press(QMessageBox::Yes);
        f->fields.deleteShown(ds.get(), [&] { ++told; });
        // told counts the empty-listing message, which is never given while rows exist.
        QCOMPARE(told, 0);
        // The confirmation is asked on both calls, including the one answered No.
        QCOMPARE(d.messages(), (QStringList{"YAKIN DATA INI AKAN DIHAPUS?", "YAKIN DATA INI AKAN DIHAPUS?"}));
        QCOMPARE(count("NIK='P001'"), 0);
        QCOMPARE(count("NIK='P002'"), 1);
    }

    void deleteOnAnEmptyListingOnlyTellsSo()
    {
        // The listing is read again after the table is emptied, so it holds no rows.
        TestDb::clear({"pegawai"});
        ds->refresh();
        int told = 0;
        f->fields.deleteShown(ds.get(), [&] { ++told; });
        // With nothing to delete, deleteShown only calls the given callback, and calls it exactly
        // once.
        QCOMPARE(told, 1);
    }

    void nextYearFollowsTheFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("error");
        // ShowNextYear puts the first year plus one into next, so 2012 gives 2013. An emptied
        // first box empties next. Text that is not a number throws DataError and leaves next as it
        // was.
        QTest::newRow("year") << "2012" << "2013" << false;
        QTest::newRow("emptied") << "" << "" << false;
        QTest::newRow("no number") << "20x" << "keep" << true;
    }
    void nextYearFollowsTheFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QString, second);
        QFETCH(bool, error);
        QLineEdit first, next;
        next.setText("keep");
        first.setText(typed);
        if (error)
            QVERIFY_THROWS_EXCEPTION(DataError, ShowNextYear(&first, &next));
        else
            ShowNextYear(&first, &next);
        // In the error row, next must still read "keep".
        QCOMPARE(next.text(), second);
    }

    void yearsAreWrittenAsBothAndShownByTheFirst()
    {
        QLineEdit first, second;
        RecordBinder years;
        // years binds two boxes to one column that holds both years.
        years.years(&first, &second, "Thn_akademik");
        first.setText("2012");
        second.setText("2013");
        // The first pair in values() is the column with both years joined by a slash.
        QCOMPARE(years.values().first().second.toString(), QString("2012/2013"));
        Dataset q("binder_years", DM->Baseakademik);
        q.setSql({"select '2014/2015' as Thn_akademik"});
        q.open();
        // show splits "2014/2015" and puts the part before the slash into first.
        years.show(&q);
        QCOMPARE(first.text(), QString("2014"));
        years.clear();
        // clear empties both boxes.
        QCOMPARE(first.text() + second.text(), QString());
    }
};

// Creates the application object that the widgets need and runs every private slot, with init and
// cleanup around each test.
QTEST_MAIN(TestRecordBinder)
#include "tst_recordbinder.moc"
