// The student window driven as the staff use it: controls set, handlers run
// by name, boxes answered, and the table mahasiswa checked on the server.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_Directory.h"
#include "U_mahasiswa.h"

#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

// Drives a Tfrmmahasiswa window through Qt Test: widgets are set, handlers are run by name and
// boxes are answered by a DialogDriver, while the mahasiswa table is checked through TestDb.
// Before every test the table is refilled with four students, one for each status, and a photo
// folder file naming a temporary directory is written before the window opens, because the window
// reads it while opening. rowOf turns a NIM into the grid row through the dataset's model, so
// tests click the right row whatever the order of the listing. fillNew fills every entry field
// except the sex and status boxes, which each test ticks itself; several tests also trace the
// stale-row and other-workstation checks against the server.
class TestMahasiswa : public QObject {
    Q_OBJECT
    Tfrmmahasiswa* w = nullptr;
    // Lives as long as the test object and is removed with it; its validity is checked once in
    // initTestCase.
    QTemporaryDir photos;

    // QVERIFY here returns only from this helper; a failure marks the test failed while the caller
    // carries on.
    void open()
    {
        w = new Tfrmmahasiswa;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // invokeMethod returns false when no method of that name exists, which QVERIFY records as a
    // failure.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // The condition is pasted into the SQL text; the default 1=1 counts every row.
    static int count(const QString& where = "1=1")
    {
        return TestDb::scalar("select count(*) from mahasiswa where " + where).toInt();
    }
    // The column name is pasted into the SQL while the NIM is passed as a bound value.
    static QVariant col(const QString& column, const QString& nim)
    {
        return TestDb::scalar("select " + column + " from mahasiswa where NIM=?", {nim});
    }
    // Collects NIMs in listing order by walking the dataset to eof, leaving it past its last row.
    static QStringList listed()
    {
        QStringList out;
        Dataset* q = DM->Qmahasiswa;
        for (q->first(); !q->eof(); q->next())
            out << q->asString("NIM");
        return out;
    }
    // Truncates and rewrites the folder file with the path and a newline; the folder test reads
    // the file trimmed, so the newline does not matter there.
    static void writeFolderFile(const QString& folder)
    {
        QFile f(PhotoFolderFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((folder + "\n").toUtf8());
    }
    // A linear scan of column 0 of the dataset's model; returns -1 when the NIM is not listed, so
    // callers pass numbers known to be in the listing.
    int rowOf(const QString& nim)
    {
        const int n = DM->Qmahasiswa->model()->rowCount();
        for (int r = 0; r < n; ++r)
            if (DM->Qmahasiswa->valueAt(r, 0).toString() == nim)
                return r;
        return -1;
    }
    // The address fields get multi-line text so that the stored values can be checked to keep the
    // newline.
    void fillNew(const QString& nim, const QString& name)
    {
        w->ednim->setText(nim);
        w->ednama->setText(name);
        w->edtempat->setText("Cisarani");
        w->edtgl->setDate(QDate(2003, 4, 5));
        w->edalamatmhs->setPlainText("Jl. Melati 1\nCisarani");
        w->edteleponmhs->setText("0812");
        w->edasal->setText("SMA 1");
        w->ednmortu->setText("AYAH");
        w->edalamatortu->setPlainText("Jl. Mawar 2");
        w->edpekerjaan->setText("Petani");
        w->edteleponortu->setText("0813");
    }

private slots:
    void initTestCase()
    {
        TestDb::init("mahasiswa");
        // Every test writes its folder file naming this directory, so a failed creation is caught
        // before any test runs.
        QVERIFY(photos.isValid());
    }
    void cleanupTestCase()
    {
        // The folder file lives outside the temporary directory, so it is removed explicitly.
        QFile::remove(PhotoFolderFile());
        TestDb::cleanup();
    }
    void init()
    {
        TestDb::clear({"mahasiswa"});
        // One student per status and two with no birth date; they are inserted out of NIM order so
        // the listing's sort is the window's own.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Jenis_kelamin, Tgl_lahir, Status) VALUES "
                     "('32100002','BUDI SANTOSO','L','2001-02-03','Aktif'),"
                     "('11100001','ANI RAHMA','P','2002-03-04','Lulus'),"
                     "('32100003','CICI BUDIMAN','P',NULL,'Cuti'),"
                     "('32100004','DODI','L',NULL,'Keluar')");
        // Must come before open, because the window reads the folder file as it opens.
        writeFolderFile(photos.path());
        open();
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void activationListsByNumber()
    {
        QCOMPARE(listed(), (QStringList{"11100001", "32100002", "32100003", "32100004"}));
        QVERIFY(w->inNewState());
        // The folder read at opening is exactly the path written by init; the NIM box takes at
        // most eight characters.
        QCOMPARE(w->photoFolder(), photos.path());
        QCOMPARE(w->ednim->maxLength(), 8);
        QVERIFY(!w->edcarinama->isVisible());
    }

    void saveNewStudent_data()
    {
        QTest::addColumn<bool>("laki");
        QTest::addColumn<bool>("perempuan");
        QTest::addColumn<QString>("statusBox");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QVariant>("status");
        // A NULL QVariant means no status is stored: with no status box ticked Status stays NULL,
        // and with no sex box ticked Jenis_kelamin is stored as "P", as the "keluar" row also
        // shows.
        QTest::newRow("no sex box, no status box") << false << false << "" << "P" << QVariant();
        QTest::newRow("laki, aktif") << true << false << "ckaktif" << "L" << QVariant("Aktif");
        QTest::newRow("perempuan, lulus") << false << true << "cklulus" << "P" << QVariant("Lulus");
        QTest::newRow("cuti") << true << false << "ckcuti" << "L" << QVariant("Cuti");
        QTest::newRow("keluar") << false << false << "ckkeluar" << "P" << QVariant("Keluar");
    }
    void saveNewStudent()
    {
        QFETCH(bool, laki);
        QFETCH(bool, perempuan);
        QFETCH(QString, statusBox);
        QFETCH(QString, sex);
        QFETCH(QVariant, status);
        DialogDriver d;
        fillNew("32110001", "eka putri");
        // The name is upper-cased as soon as it is set, before any save.
        QCOMPARE(w->ednama->text(), QString("EKA PUTRI"));
        w->cklaki->setChecked(laki);
        w->ckperempuan->setChecked(perempuan);
        // The status box is found by object name; an empty name leaves all four unticked.
        if (!statusBox.isEmpty())
            w->findChild<QCheckBox*>(statusBox)->setChecked(true);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nm_mhs", "32110001").toString(), QString("EKA PUTRI"));
        QCOMPARE(col("Tempat_lahir", "32110001").toString(), QString("Cisarani"));
        QCOMPARE(col("Tgl_lahir", "32110001").toDate(), QDate(2003, 4, 5));
        QCOMPARE(col("Jenis_kelamin", "32110001").toString(), sex);
        QCOMPARE(col("Alamat", "32110001").toString(), QString("Jl. Melati 1\nCisarani"));
        QCOMPARE(col("Telepon_mhs", "32110001").toString(), QString("0812"));
        QCOMPARE(col("Asal_sekolah", "32110001").toString(), QString("SMA 1"));
        QCOMPARE(col("Nm_ortu", "32110001").toString(), QString("AYAH"));
        QCOMPARE(col("Alamat_ortu", "32110001").toString(), QString("Jl. Mawar 2"));
        QCOMPARE(col("Pekerjaan", "32110001").toString(), QString("Petani"));
        QCOMPARE(col("Telepon_ortu", "32110001").toString(), QString("0813"));
        const QVariant stored = col("Status", "32110001");
        // Nullness is compared first, because toString turns NULL and an empty string alike into
        // "" and could not tell them apart.
        QCOMPARE(stored.isNull(), status.isNull());
        if (!status.isNull())
            QCOMPARE(stored.toString(), status.toString());
        QVERIFY(w->inNewState());
        QCOMPARE(w->ednim->text(), QString());
        QCOMPARE(w->edalamatortu->toPlainText(), QString());
        // QVERIFY2 prints the box's name if any of the six is still ticked after the save.
        for (const char* box : {"cklaki", "ckperempuan", "ckaktif", "cklulus", "ckcuti", "ckkeluar"})
            QVERIFY2(!w->findChild<QCheckBox*>(box)->isChecked(), box);
    }

    // A student is never stored without a number: not by Save, not by Enter
    // in the name, and not after Edit has emptied the form and the user
    // typed a new student without a number. The form stays as typed.
    void studentWithoutNumberIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("nim");
        QTest::newRow("Save, empty number") << "save" << "";
        QTest::newRow("Save, blanks only") << "save" << "   ";
        QTest::newRow("Enter in the name") << "enter" << "";
        QTest::newRow("Save after an Edit emptied the form") << "after edit" << "";
    }
    // In every path the number is refused before anything is written, and the rest of the form
    // stays as typed. The "blanks only" row shows that three spaces count as no number. In the
    // "after edit" path a shown student is edited, which returns the window to the new state with
    // emptied boxes; clearSeen then drops whatever boxes that click and edit showed, so only the
    // refusal is compared.
    void studentWithoutNumberIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, nim);
        DialogDriver d;
        if (path == "after edit") {
            w->DBGrid1->clickRow(rowOf("32100002"));
            run("xpBitBtn2Click");
            QVERIFY(w->inNewState());
            QCOMPARE(w->ednim->text(), QString());
            d.clearSeen();
        }
        fillNew(nim, "TANPA NOMOR");
        if (path == "enter") {
            w->ednama->setFocus();
            // Return in the name box attempts a save, just like the Save handler.
            QTest::keyClick(w->ednama, Qt::Key_Return);
        } else {
            run("xpBitBtn1Click");
        }
        QCOMPARE(d.messages(), QStringList{"NIM Harus Diisi"});
        QCOMPARE(count(), 4);
        QCOMPARE(count("Nm_mhs='TANPA NOMOR'"), 0);
        QCOMPARE(w->ednama->text(), QString("TANPA NOMOR"));   // nothing typed is lost
        QVERIFY(w->inNewState());

        // The number typed, the same form is stored.
        d.clearSeen();
        // Giving only a number to the kept form is enough for the same save to store it.
        w->ednim->setText("32110012");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nm_mhs", "32110012").toString(), QString("TANPA NOMOR"));
    }

    // Sex and status boxes each behave as a one-of group. Example: ticking aktif, then keluar,
    // then cuti leaves only cuti ticked.
    void boxesExcludeEachOther()
    {
        w->cklaki->setChecked(true);
        w->ckperempuan->setChecked(true);
        QVERIFY(!w->cklaki->isChecked());
        w->ckaktif->setChecked(true);
        w->ckkeluar->setChecked(true);
        w->ckcuti->setChecked(true);
        QVERIFY(w->ckcuti->isChecked() && !w->ckaktif->isChecked() && !w->ckkeluar->isChecked() && !w->cklulus->isChecked());
    }

    void duplicateNumberIsRefused()
    {
        DialogDriver d;
        // 32100002 is already stored, so the save is refused and BUDI SANTOSO is kept.
        fillNew("32100002", "SOMEONE ELSE");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Nomor Induk Mahasiswa Sudah Terdaftar"});
        QCOMPARE(col("Nm_mhs", "32100002").toString(), QString("BUDI SANTOSO"));
        QCOMPARE(count(), 4);
        QCOMPARE(w->ednim->text(), QString());   // emptied even when refused
        // Enter in the number box checks at once.
        d.clearSeen();
        w->ednim->setText("32100004");
        // Return in the NIM box runs the duplicate check at once, without Save.
        QTest::keyClick(w->ednim, Qt::Key_Return);
        QCOMPARE(d.messages(), QStringList{"Nomor Induk Mahasiswa Sudah Terdaftar"});
    }

    // Another workstation stored the same number after this window listed its
    // rows: the check asks the table and refuses with the window's message;
    // nothing is overwritten.
    void sameNumberFromAnotherWorkstation()
    {
        // This row is inserted after the window listed its students, so the refusal shows that the
        // check asks the table rather than the listing.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32110009','FROM OTHER DESK')");
        DialogDriver d;
        fillNew("32110009", "FROM THIS DESK");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Nomor Induk Mahasiswa Sudah Terdaftar"});
        QCOMPARE(col("Nm_mhs", "32110009").toString(), QString("FROM OTHER DESK"));
        // After the refusal the dataset is back in Browse, not left in the middle of an insert, so
        // the next save works.
        QCOMPARE(DM->Qmahasiswa->state(), Dataset::Browse);

        d.clearSeen();
        fillNew("32110010", "FROM THIS DESK");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nm_mhs", "32110010").toString(), QString("FROM THIS DESK"));
        // Six rows: the four seeded, the one from the other workstation and the one saved here.
        QCOMPARE(count(), 6);
    }

    void enterInNameStoresAtOnce()
    {
        DialogDriver d;
        w->ednim->setText("32110011");
        // Typed in lower case and shown upper case; with no sex box ticked, P is stored.
        QTest::keyClicks(w->ednama, "fajar");
        QTest::keyClick(w->ednama, Qt::Key_Return);
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(col("Nm_mhs", "32110011").toString(), QString("FAJAR"));
        QCOMPARE(col("Jenis_kelamin", "32110011").toString(), QString("P"));
        QCOMPARE(w->ednama->text(), QString("FAJAR"));   // not emptied
    }

    void showAndEditKeepStatus_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("lulusTicked");
        QTest::newRow("Aktif") << "32100002" << "Aktif" << false;
        QTest::newRow("Lulus") << "11100001" << "Lulus" << true;
        QTest::newRow("Cuti") << "32100003" << "Cuti" << false;
        QTest::newRow("Keluar") << "32100004" << "Keluar" << false;
    }
    // Clicking a student fills the form and enables Edit, button 3 and Delete while disabling
    // Save. Only Lulus ticks a status box: the other statuses tick none. Edit after unticking
    // cklulus still leaves Status as stored, so the status boxes do not decide what Edit writes,
    // while the birthplace change is written.
    void showAndEditKeepStatus()
    {
        QFETCH(QString, nim);
        QFETCH(QString, status);
        QFETCH(bool, lulusTicked);
        DialogDriver d;
        w->DBGrid1->clickRow(rowOf(nim));
        QCOMPARE(w->ednim->text(), nim);
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn2->isEnabled() && w->xpBitBtn3->isEnabled() && w->xpBitBtn4->isEnabled());
        QCOMPARE(w->cklulus->isChecked(), lulusTicked);
        QVERIFY(!w->ckaktif->isChecked() && !w->ckcuti->isChecked() && !w->ckkeluar->isChecked());
        // The sex boxes follow the stored Jenis_kelamin: cklaki for L, ckperempuan for anything
        // else.
        QCOMPARE(w->cklaki->isChecked(), col("Jenis_kelamin", nim).toString() == "L");
        QCOMPARE(w->ckperempuan->isChecked(), !w->cklaki->isChecked());

        w->cklulus->setChecked(false);
        w->edtempat->setText("Bandung");
        run("xpBitBtn2Click");
        QCOMPARE(col("Tempat_lahir", nim).toString(), QString("Bandung"));
        QCOMPARE(col("Status", nim).toString(), status);
        QVERIFY(w->inNewState());
        QCOMPARE(w->ednim->text(), QString());
        QCOMPARE(count(), 4);
    }

    // "Refresh Data Mahasiswa" after showing a student reads the list again.
    // Edit and Delete still act on the student shown and compare it with the
    // student as shown: a change made meanwhile at another workstation is
    // refused with the stale-row message, and no other student is touched.
    void changeMadeMeanwhileIsNotOverwritten_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("Edit") << "xpBitBtn2Click";
        QTest::newRow("Delete") << "xpBitBtn4Click";
    }
    void changeMadeMeanwhileIsNotOverwritten()
    {
        QFETCH(QString, handler);
        DialogDriver d;
        w->DBGrid1->clickRow(rowOf("32100003"));
        // The change is made on the server after the student is shown, so the row held by the
        // window no longer matches it.
        TestDb::exec("UPDATE mahasiswa SET Telepon_mhs='0899' WHERE NIM='32100003'");
        // The refresh handler named in the comment above.
        run("xpBitBtn7Click");
        w->edtempat->setText("Bandung");
        d.clearSeen();
        // Queued in case the handler asks first, as Delete does; Edit's path does not use it.
        d.press(QMessageBox::Yes);
        // toLatin1 gives a QByteArray, which converts to the const char* that run expects.
        run(handler.toLatin1());
        QVERIFY2(d.messages().contains(QString::fromUtf8(StaleRowError::Text)), qPrintable(d.messages().join("|")));
        QCOMPARE(count(), 4);
        // The other workstation's phone is kept, the birthplace is still NULL as seeded, and the
        // count of 4 shows that Delete removed nothing.
        QCOMPARE(col("Telepon_mhs", "32100003").toString(), QString("0899"));
        QCOMPARE(col("Tempat_lahir", "32100003").isNull(), true);
    }

    void editOfUnknownNumberWritesNothing()
    {
        DialogDriver d;
        // Row 0 is shown, then its number is replaced by one the table lacks; Edit writes nothing
        // and shows no not-found box, but still resets the window.
        w->DBGrid1->clickRow(0);
        w->ednim->setText("99999999");
        w->ednama->setText("CHANGED");
        run("xpBitBtn2Click");
        QVERIFY(!d.messages().contains("Data Kosong, Tidak Bisa Ditampilkan"));
        QCOMPARE(count("Nm_mhs='CHANGED'"), 0);
        QVERIFY(w->inNewState());
        QCOMPARE(w->ednama->text(), QString());
    }

    void statusColours_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QColor>("colour");
        // An invalid QColor means the row is not coloured at all.
        QTest::newRow("Aktif: normal") << "32100002" << QColor();
        QTest::newRow("Lulus: lime") << "11100001" << QColor(0, 255, 0);
        QTest::newRow("Cuti: yellow") << "32100003" << QColor(255, 255, 0);
        QTest::newRow("Keluar: red") << "32100004" << QColor(255, 0, 0);
    }
    void statusColours()
    {
        QFETCH(QString, nim);
        QFETCH(QColor, colour);
        QCOMPARE(w->DBGrid1->rowColour(rowOf(nim)), colour);
        // What the staff see: the middle of the row's first cell is painted in it.
        if (colour.isValid()) {
            DialogDriver d;   // answers the note about a missing photograph
            // Another row is selected so the checked row's colour is not covered by the selection;
            // for example, Lulus 11100001 is row 0, so row 1 is clicked.
            w->DBGrid1->clickRow(rowOf(nim) == 0 ? 1 : 0);
            const QImage img = w->DBGrid1->viewport()->grab().toImage();
            // Column 4 of the row is sampled at its horizontal centre, two pixels below its top
            // edge, from a grab of the viewport.
            const QRect cell = w->DBGrid1->visualRect(DM->Qmahasiswa->model()->index(rowOf(nim), 4));
            QCOMPARE(QColor(img.pixel(cell.center().x(), cell.top() + 2)), colour);
        }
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
        // 32100003 has no photograph, so its click may show a note first; that is why the last
        // message and box are compared.
        w->DBGrid1->clickRow(rowOf("32100003"));
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        run("xpBitBtn4Click");
        QCOMPARE(d.messages().last(), QString("Yakin Data Ini Akan Dihapus?"));
        QCOMPARE(d.seen.last().icon, QMessageBox::Question);
        QCOMPARE(count("NIM='32100003'"), yes ? 0 : 1);
        QCOMPARE(count(), yes ? 3 : 4);
        QVERIFY(w->inNewState());
        QCOMPARE(w->ednim->text(), QString());
    }

    void deleteOnEmptyList()
    {
        DialogDriver d;
        w->xpCheckBox2->setChecked(true);
        // A name matching nobody empties the listing, so Delete has nothing to remove.
        w->edcarinama->setText("NOBODY");
        d.clearSeen();
        run("xpBitBtn4Click");
        QCOMPARE(d.messages(), QStringList{"Data Kosong Tidak Bisa Dihapus"});
        QCOMPARE(count(), 4);
    }

    // The number search looks among the listed rows only.
    void numberSearch_data()
    {
        QTest::addColumn<QString>("nameFilter");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full list") << "" << "32100004" << "32100004";
        QTest::newRow("other case") << "" << "32100004" << "32100004";
        QTest::newRow("within a name search") << "BUDI" << "32100003" << "32100003";
        QTest::newRow("outside the name search") << "BUDI" << "11100001" << "";
        QTest::newRow("unknown") << "" << "3210\"9" << "";
    }
    // The prompt opens when xpCheckBox1 is ticked, so the answer is queued first, after clearSeen
    // drops anything button 3 showed. Ticking it unticks the name search and hides its box, yet
    // the search runs over the rows still listed. Example: under the filter BUDI the listing holds
    // 32100002 and 32100003, so 32100003 is found while 11100001, though stored, is reported not
    // found.
    void numberSearch()
    {
        QFETCH(QString, nameFilter);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        DialogDriver d;
        if (!nameFilter.isEmpty()) {
            w->xpCheckBox2->setChecked(true);
            w->edcarinama->setText(nameFilter);
        }
        run("xpBitBtn3Click");
        d.clearSeen();
        d.type(answer);
        w->xpCheckBox1->setChecked(true);
        QCOMPARE(d.seen.first().kind, QString("input"));
        QCOMPARE(d.seen.first().title, QString("PENCARIAN DATA MAHASISWA"));
        QCOMPARE(d.seen.first().text, QString("Masukkan NIM Mahasiswa : "));
        QVERIFY(!w->xpCheckBox2->isChecked());
        QVERIFY(!w->edcarinama->isVisible());
        if (shown.isEmpty()) {
            // The not-found message repeats the answer verbatim, quote included, and the box stays
            // ticked.
            QCOMPARE(d.messages(), QStringList{"Data Mahasiswa dengan NIM : " + answer + " Tidak Ditemukan"});
            QVERIFY(w->xpCheckBox1->isChecked());
            QCOMPARE(w->ednim->text(), QString());
        } else {
            QCOMPARE(d.messages(), QStringList());
            QCOMPARE(w->ednim->text(), shown);
            QVERIFY(!w->xpCheckBox1->isChecked());
            // A found student fills the form without changing the buttons, unlike a click in the
            // grid.
            QVERIFY(w->inNewState());   // the buttons keep their state
        }
    }

    // The name filter matches the typed text as it is: quotes, backslashes,
    // percent signs and underscores are plain characters.
    void nameSearchMatchesTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("letters anywhere in the name") << "budi" << QStringList{"32100002", "32100003"};
        QTest::newRow("quote") << "O'BR" << QStringList{"41000001"};
        QTest::newRow("double quote") << "\"SI\"" << QStringList{"41000002"};
        QTest::newRow("backslash") << "A\\B" << QStringList{"41000003"};
        QTest::newRow("percent") << "0%" << QStringList{"41000005"};
        QTest::newRow("underscore") << "X_Y" << QStringList{"41000007"};
    }
    void nameSearchMatchesTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        // Inserted in pairs so that reading the typed text as a pattern would also match the
        // partner: "0%" would match "100 X" and "X_Y" would match "XAY". Clearing the filter lists
        // all twelve rows, the four seeded and eight inserted; "budi" matches anywhere in the
        // name, regardless of case.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('41000001','O''BRIEN'),('41000002','ADI \"SI\" JO'),"
                     "('41000003','A\\\\B'),('41000004','AB'),('41000005','100% OK'),('41000006','100 X'),"
                     "('41000007','X_Y'),('41000008','XAY')");
        DialogDriver d;
        w->xpCheckBox2->setChecked(true);
        QVERIFY(w->edcarinama->isVisible());
        w->edcarinama->setText(typed);
        QCOMPARE(d.messages(), QStringList());
        QStringList got = listed();
        got.sort();
        QCOMPARE(got, rows);
        QVERIFY(!w->xpBitBtn1->isEnabled() && w->xpBitBtn2->isEnabled());   // first row shown, selected state
        QVERIFY(rows.contains(w->ednim->text()));
        w->edcarinama->clear();
        QCOMPARE(listed().size(), 12);
        QCOMPARE(w->ednim->text(), QString());
    }

    void photoShownFromTheFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shown");
        QTest::newRow("jpg") << "32100002.jpg" << true;
        QTest::newRow("png") << "32100002.png" << true;
        QTest::newRow("other number") << "32100009.jpg" << false;
        QTest::newRow("none") << "" << false;
    }
    void photoShownFromTheFolder()
    {
        QFETCH(QString, file);
        QFETCH(bool, shown);
        QDir dir(photos.path());
        // The folder is emptied first, so the only photograph present is the one this row creates.
        for (const QString& f : dir.entryList(QDir::Files))
            dir.remove(f);
        if (!file.isEmpty()) {
            QImage img(40, 50, QImage::Format_RGB32);
            img.fill(Qt::blue);
            QVERIFY(img.save(dir.filePath(file)));
        }
        DialogDriver d;
        // Only a file named after the NIM, with a .jpg or .png extension, is shown; otherwise
        // Image1 stays hidden and the note appears, while the student is still shown.
        w->DBGrid1->clickRow(rowOf("32100002"));
        QCOMPARE(w->Image1->isVisible(), shown);
        QCOMPARE(d.messages(), shown ? QStringList() : QStringList{"Photo Tidak Ada,Pastikan Nama File Photo Sesuai Dengan NIM"});
        QCOMPARE(w->ednim->text(), QString("32100002"));
    }

    void missingFolderFileIsAskedFor()
    {
        // The window is deleted first, so that the next open reads the folder file again, now that
        // it is gone.
        delete w;
        w = nullptr;
        QFile::remove(PhotoFolderFile());
        // Created before open, because the warning appears while the window opens.
        DialogDriver d;
        open();
        QCOMPARE(d.messages(), QStringList{"Tentukan Directory File Photo !"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(w->photoFolder(), QString());
    }

    void folderWindowWritesTheFolderFile()
    {
        QFile::remove(PhotoFolderFile());
        DialogDriver d;
        QString home;
        // The callback is queued before the handler runs so that it fires inside the modal folder
        // dialog's own event loop; QVERIFY and QCOMPARE there return only from the lambda.
        QTimer::singleShot(50, this, [&] {
            auto* dlg = qobject_cast<TFDirectory*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QString("FDirectory"));
            home = dlg->directory();
            dlg->setDirectory(photos.path());
            QCOMPARE(dlg->FileList->count(), QDir(photos.path()).entryList(QDir::Files).size());
            // OK writes the folder file and reports success but leaves the dialog open, so Cancel
            // is what ends the modal loop.
            dlg->BtnOKClick();
            QVERIFY(dlg->isVisible());   // stays open after OK
            dlg->BtnCancelClick();
        });
        run("xpBitBtn6Click");
        // The dialog first opens at the home folder, in native separators, as is the stored path.
        QCOMPARE(home, QDir::toNativeSeparators(QDir::homePath()));
        QCOMPARE(d.messages(), QStringList{"Setting Directory Sukses !"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Information);
        QCOMPARE(w->photoFolder(), QDir::toNativeSeparators(photos.path()));
        QFile f(PhotoFolderFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), QDir::toNativeSeparators(photos.path()));
    }

    void closeResetsListingAndClosesDatasets()
    {
        // A name filter is active when the window is closed.
        w->xpCheckBox2->setChecked(true);
        w->edcarinama->setText("BUDI");
        run("xpBitBtn5Click");
        QVERIFY(!w->isVisible());
        // Unlike the lecturer window, closing makes the dataset inactive.
        QVERIFY(!DM->Qmahasiswa->active());
        DM->ConnectDatabase();
        DM->Qmahasiswa->open();
        // Reopened by hand, the dataset lists all four students, so the filter did not survive the
        // close.
        QCOMPARE(DM->Qmahasiswa->recordCount(), 4);
    }

    void screenshot()
    {
        QImage img(120, 150, QImage::Format_RGB32);
        img.fill(QColor(90, 120, 160));
        // A png named after 32100002 is placed in the folder, so the grabbed form shows a
        // photograph.
        QVERIFY(img.save(QDir(photos.path()).filePath("32100002.png")));
        fillNew("32100002", "BUDI SANTOSO");
        DialogDriver d;
        w->DBGrid1->clickRow(rowOf("32100002"));
        const QString path = QDir::temp().filePath("frmmahasiswa.png");
        QVERIFY(w->grab().save(path));
        qInfo() << "screenshot:" << path;
    }
};

// QTEST_MAIN supplies main, and the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMahasiswa)
#include "tst_mahasiswa.moc"
