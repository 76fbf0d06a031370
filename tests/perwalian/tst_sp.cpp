// Short-semester registration: the two lists of the programme's short-semester
// courses, new registrations refused as duplicates, revisions through the
// edit panel replacing a registration, and the searches of the grid.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_SP.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Programme names as stored in the Jurusan columns and as listed in the programme combo.
const QString MI = "Manajemen Informatika";
const QString TI = "Teknik Informatika";
}

// Drives the short-semester form, creating a fresh window for each test, and checks the sp table
// directly as well as the form's dataset DM->QSP.
class TestSP : public QObject {
    Q_OBJECT
    Tfrmsp* w = nullptr;

    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // setCurrentIndex by itself does not emit activated, which Qt sends only for user choices, so
    // the signal is emitted by hand to run the form's reaction.
    static void pick(QComboBox* cb, const QString& text)
    {
        const int i = cb->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    static QStringList items(QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // Ticks the first item whose text matches exactly; the test fails if there is no such item.
    static void tick(QListWidget* l, const QString& name)
    {
        const auto found = l->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        found.first()->setCheckState(Qt::Checked);
    }
    // Reads sp directly, without the form's dataset: one "code programme class" string per row for
    // a student and academic year, ordered by course code.
    static QStringList rows(const QString& nim, const QString& year = "2010/2011")
    {
        QSqlQuery q(TestDb::db());
        q.prepare("select concat(Kd_matakuliah, ' ', Jurusan, ' ', Kelas) from sp where NIM=? and Thn_akademik=? "
                  "order by Kd_matakuliah");
        q.addBindValue(nim);
        q.addBindValue(year);
        q.exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // What the form's grid dataset holds, as "NIM code" for each row, in dataset order.
    QStringList listed()
    {
        QStringList out;
        Dataset* q = DM->QSP;
        for (q->first(); !q->eof(); q->next())
            out << q->asString("NIM") + " " + q->asString("Kd_matakuliah");
        return out;
    }
    // True if any dialog the driver saw was named ErrorBox.
    static bool errorShown(const DialogDriver& d)
    {
        for (const auto& b : d.seen)
            if (b.objectName == "ErrorBox")
                return true;
        return false;
    }
    // A new registration's header: programme, student, year.
    void header(const QString& programme, const QString& nim6, const QString& year)
    {
        // Picking the programme fills the course lists and enables the NIM box. The box holds only
        // the six digits after the programme code, so "32" and "100001" make NIM 32100001.
        pick(w->cbjurusan, programme);
        w->ednim->setText(nim6);
        w->edth1->setText(year);
    }
    // Opens the edit panel, looks up the NIM with Return, enters the first year and loads that
    // student's registration for the year with xpBitBtn7.
    void loadForRevision(const QString& nim, const QString& year)
    {
        run("xpBitBtn2Click");
        QVERIFY(w->pnedit->isVisible());
        w->ednim2->setText(nim);
        w->ednim2->setFocus();
        QTest::keyClick(w->ednim2, Qt::Key_Return);
        w->edtahun1->setText(year);
        run("xpBitBtn7Click");
    }

private slots:
    void initTestCase() { TestDb::init("sp"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        // Every test starts from four sp rows. 32100002 has SA102 and SB201 in 2010/2011 plus
        // SA102 in 2011/2012, and 11100002 has ST101 in 2010/2011.
        TestDb::clear({"sp", "mahasiswa", "mata_kuliah"});
        // SA101 is a short-semester course with the name of the regular MI101, listed before it.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Semester, Status, Jurusan) VALUES "
                     "('MI101','Algoritma',4,'1','Ganjil','Manajemen Informatika'),"
                     "('MI202','Struktur Data',3,'2','Genap','Manajemen Informatika'),"
                     "('MI900','Seminar',2,'','','Manajemen Informatika'),"
                     "('SA101','Algoritma',2,'','SP I','Manajemen Informatika'),"
                     "('SA102','Basis Data',2,'','SP I','Manajemen Informatika'),"
                     "('SB201','Statistika',3,'','SP II','Manajemen Informatika'),"
                     "('ST101','Logika',2,'','SP I','Teknik Informatika'),"
                     "('ST201','Grafika',2,'','SP II','Teknik Informatika')");
        // The names hold "%" and "_" next to names that those characters would match as LIKE
        // wildcards: "ANI 100%" against "ANI 1000", and "BUDI_X" against "BUDIAX".
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('32100001','ANI 100%','Aktif'),"
                     "('32100002','ANI 1000','Aktif'),('11100001','BUDI_X','Aktif'),('11100002','BUDIAX','Aktif')");
        TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) VALUES "
                     "('32100002','SA102','2010/2011','Manajemen Informatika','Reguler'),"
                     "('32100002','SB201','2010/2011','Manajemen Informatika','Reguler'),"
                     "('32100002','SA102','2011/2012','Manajemen Informatika','Reguler'),"
                     "('11100002','ST101','2010/2011','Teknik Informatika','Karyawan')");
        w = new Tfrmsp;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    // On opening, the grid lists all four sp rows, and every entry control stays disabled until a
    // programme is picked.
    void activation()
    {
        QCOMPARE(w->findChild<QLabel*>("xpPanel1Title")->text(), QString("SEMESTER PENDEK"));
        QCOMPARE(DM->QSP->recordCount(), 4);
        QVERIFY(!w->ckreguler->isChecked() && !w->ckkaryawan->isChecked());
        for (QWidget* c : std::initializer_list<QWidget*>{w->edkdjurusan, w->ednim, w->ednama, w->edth1, w->edth2,
                                                          w->list1, w->list2, w->xpButton1, w->xpButton2})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(w->edkdjurusan->isReadOnly() && w->ednama->isReadOnly() && w->edth2->isReadOnly());
        QVERIFY(!w->pnedit->isVisible());
        QCOMPARE(w->xpBitBtn3->text(), QString("&List All Data SP"));
    }

    void programmeFillsTheLists()
    {
        pick(w->cbjurusan, MI);
        QCOMPARE(items(w->list1), (QStringList{"Algoritma", "Basis Data"}));
        QCOMPARE(items(w->list2), QStringList{"Statistika"});   // Ganjil, Genap and empty never
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        QVERIFY(w->ednim->isEnabled() && w->list1->isEnabled());
        pick(w->cbjurusan, TI);
        QCOMPARE(items(w->list1), QStringList{"Logika"});
        QCOMPARE(items(w->list2), QStringList{"Grafika"});
        QCOMPARE(w->edkdjurusan->text(), QString("11"));
        w->ckkaryawan->setChecked(true);
        QCOMPARE(w->edkdjurusan->text(), QString("11"));   // whatever the class type
        // Blanking the programme and running its change handler empties both lists and disables
        // the NIM box again.
        w->cbjurusan->setCurrentIndex(-1);
        w->cbjurusan->setEditText(QString());
        run("cbjurusanChange");
        QCOMPARE(w->list1->count() + w->list2->count(), 0);
        QVERIFY(!w->ednim->isEnabled());
    }

    void saveStoresTheRegistration_data()
    {
        QTest::addColumn<bool>("reguler");
        QTest::addColumn<bool>("karyawan");
        QTest::addColumn<QString>("kelas");
        QTest::newRow("Reguler") << true << false << "Reguler";
        QTest::newRow("Karyawan") << false << true << "Karyawan";
        // With neither box ticked, the registration is still stored with class Karyawan.
        QTest::newRow("neither") << false << false << "Karyawan";
    }
    void saveStoresTheRegistration()
    {
        QFETCH(bool, reguler);
        QFETCH(bool, karyawan);
        QFETCH(QString, kelas);
        DialogDriver d;
        w->ckreguler->setChecked(reguler);
        w->ckkaryawan->setChecked(karyawan);
        // The second year follows the first: 2010 gives 2011.
        header(MI, "100001", "2010");
        QCOMPARE(w->edth2->text(), QString("2011"));
        tick(w->list1, "Algoritma");
        // This button ticks the whole SP II list, here just Statistika (SB201).
        QTest::mouseClick(w->xpButton2, Qt::LeftButton);   // the whole SP II package
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // The course is stored under the code it was listed with, not the
        // regular course of the same name.
        QCOMPARE(rows("32100001"), (QStringList{"SA101 " + MI + " " + kelas, "SB201 " + MI + " " + kelas}));
        // The two new rows are added to the four seeded ones, making 6.
        QCOMPARE(TestDb::scalar("select count(*) from sp").toInt(), 6);
        // Cleared, lists kept unticked, entry area off.
        QCOMPARE(w->ednim->text() + w->ednama->text() + w->edth1->text() + w->edth2->text(), QString());
        QCOMPARE(items(w->list1), (QStringList{"Algoritma", "Basis Data"}));
        QCOMPARE(w->list1->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(!w->list1->isEnabled());
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));
        // After the save, the grid shows only the rows of the student just registered.
        QCOMPARE(listed(), (QStringList{"32100001 SA101", "32100001 SB201"}));
    }

    void incompleteRefused_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("year");
        QTest::newRow("no programme") << "" << "100001" << "2010";
        QTest::newRow("no student") << MI << "" << "2010";
        QTest::newRow("no year") << MI << "100001" << "";
    }
    // The header always picks MI, so the lists get filled. The "no programme" case then blanks the
    // combo's text. Each refusal stores nothing (sp keeps its 4 rows), empties the lists and
    // disables the NIM box.
    void incompleteRefused()
    {
        QFETCH(QString, programme);
        QFETCH(QString, nim);
        QFETCH(QString, year);
        DialogDriver d;
        header(MI, nim, year);
        tick(w->list1, "Basis Data");
        if (programme.isEmpty())
            w->cbjurusan->setEditText(QString());
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu"});
        QCOMPARE(TestDb::scalar("select count(*) from sp").toInt(), 4);
        QCOMPARE(w->list1->count() + w->list2->count(), 0);
        QVERIFY(!w->ednim->isEnabled());
    }

    // 32100002 already has 2010/2011 rows. Any new registration for that student and year is
    // refused, whatever courses are ticked, and the existing rows and the grid stay as they were.
    void secondRegistrationRefused()
    {
        DialogDriver d;
        header(MI, "100002", "2010");
        tick(w->list1, "Algoritma");   // other courses: still refused
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Data SP sudah Terdaftar"});
        QCOMPARE(rows("32100002"), (QStringList{"SA102 " + MI + " Reguler", "SB201 " + MI + " Reguler"}));
        QCOMPARE(listed(), (QStringList{"32100002 SA102", "32100002 SB201"}));
    }

    void studentLookup_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << "100002" << "ANI 1000" << QStringList();
        QTest::newRow("not found") << "100009" << "" << QStringList{"NIM Tidak Terdaftar"};
    }
    void studentLookup()
    {
        QFETCH(QString, nim);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        DialogDriver d;
        pick(w->cbjurusan, MI);
        w->ednim->setFocus();
        // The "x" is dropped because the box takes digits only. Return then looks up programme
        // code plus NIM, so "32" and "100002" find ANI 1000, while 32100009 is unknown and leaves
        // the name empty.
        QTest::keyClicks(w->ednim, nim.left(3) + "x" + nim.mid(3));   // digits only
        QCOMPARE(w->ednim->text(), nim);
        QTest::keyClick(w->ednim, Qt::Key_Return);
        QCOMPARE(d.messages(), messages);
        QCOMPARE(w->ednama->text(), name);
    }

    // Loading a registration puts the form into revision mode ("Save Kembali") with the stored
    // header. The course lists start unticked even though SA102 (Basis Data) is registered, so the
    // ticks made here become the whole new registration.
    void revisionReplacesTheRegistration()
    {
        DialogDriver d;
        loadForRevision("32100002", "2010");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(w->ednm->text(), QString("ANI 1000"));
        QVERIFY(!w->pnedit->isVisible());
        QCOMPARE(w->xpBitBtn1->text(), QString("Save Kembali"));
        QCOMPARE(w->cbjurusan->currentText(), MI);
        QCOMPARE(w->edkdjurusan->text() + w->ednim->text(), QString("32100002"));
        QCOMPARE(w->ednama->text(), QString("ANI 1000"));
        QCOMPARE(w->edth1->text() + "/" + w->edth2->text(), QString("2010/2011"));
        QCOMPARE(items(w->list1), (QStringList{"Algoritma", "Basis Data"}));
        QCOMPARE(w->list1->item(1)->checkState(), Qt::Unchecked);
        // The registration's student and year stay as loaded.
        QVERIFY(w->ednim->isReadOnly() && w->edth1->isReadOnly());
        // During a revision the programme code stays 32 even when another programme is picked.
        pick(w->cbjurusan, TI);
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        pick(w->cbjurusan, MI);
        w->ckreguler->setChecked(true);
        tick(w->list1, "Algoritma");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // Saving replaces that student's 2010/2011 rows with the ticked course, leaves the
        // 2011/2012 row alone, and returns the form to normal Save mode.
        QCOMPARE(rows("32100002"), QStringList{"SA101 " + MI + " Reguler"});
        QCOMPARE(rows("32100002", "2011/2012"), QStringList{"SA102 " + MI + " Reguler"});   // other year stays
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));
        QVERIFY(!w->list1->isEnabled());
        QVERIFY(!w->ednim->isReadOnly());
        QCOMPARE(listed(), QStringList{"32100002 SA101"});
    }

    // Saving a revision with nothing ticked deletes all of the student's rows for that year and
    // nothing else.
    void revisionWithNothingTickedRemovesTheRegistration()
    {
        DialogDriver d;
        loadForRevision("32100002", "2010");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(rows("32100002"), QStringList());
        QCOMPARE(rows("32100002", "2011/2012").size(), 1);
    }

    void failedRevisionKeepsTheRegistration()
    {
        // The trigger makes the insert of SB201 fail partway through the revision. The test
        // expects the error box and both original rows, so the deletion and the inserts must
        // succeed or fail together.
        TestDb::exec("CREATE TRIGGER sp_refuse BEFORE INSERT ON sp FOR EACH ROW "
                     "IF NEW.Kd_matakuliah = 'SB201' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
        DialogDriver d;
        loadForRevision("32100002", "2010");
        tick(w->list1, "Algoritma");
        tick(w->list2, "Statistika");
        run("xpBitBtn1Click");
        // The trigger is dropped before any check, so a failed check cannot leave it behind for
        // the tests that follow.
        TestDb::exec("DROP TRIGGER sp_refuse");
        QVERIFY(errorShown(d));
        QCOMPARE(rows("32100002"), (QStringList{"SA102 " + MI + " Reguler", "SB201 " + MI + " Reguler"}));
    }

    // An unknown NIM in the panel shows a message; the second year follows the first. Loading a
    // student and year with no registration closes the panel and stays in Save mode.
    void panelLookups()
    {
        DialogDriver d;
        run("xpBitBtn2Click");
        w->ednim2->setText("32100099");
        w->ednim2->setFocus();
        QTest::keyClick(w->ednim2, Qt::Key_Return);
        QCOMPARE(d.messages(), QStringList{"NIM Tidak Terdaftar"});
        w->edtahun1->setText("2010");
        QCOMPARE(w->edtahun2->text(), QString("2011"));
        d.clearSeen();
        run("xpBitBtn7Click");
        QCOMPARE(d.messages(), QStringList{"Data SP Tidak Ditemukan"});
        QVERIFY(!w->pnedit->isVisible());
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));
        // Opening the panel again clears its fields, and xpBitBtn8 closes it and clears the NIM.
        run("xpBitBtn2Click");
        QCOMPARE(w->ednim2->text() + w->edtahun1->text(), QString());   // Edit clears the panel
        w->ednim2->setText("32100002");
        run("xpBitBtn8Click");
        QVERIFY(!w->pnedit->isVisible());
        QCOMPARE(w->ednim2->text(), QString());
    }

    // Searches: by NIM, by a part of the name (typed characters are plain
    // text, "%" and "_" included), and the whole list again.
    void searches_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // 32100002 has three rows across two years, so the NIM search counts 3. The quote finds
        // nothing and shows no error.
        QTest::newRow("NIM") << "edcarinim" << "32100002" << 3;
        QTest::newRow("NIM with a quote") << "edcarinim" << "3210\"002" << 0;
        QTest::newRow("name part") << "edcarinama" << "ani" << 3;
        QTest::newRow("percent is a percent sign") << "edcarinama" << "100%" << 0;
        QTest::newRow("underscore is an underscore") << "edcarinama" << "BUDI_" << 0;
        QTest::newRow("letters") << "edcarinama" << "DIAX" << 1;
    }
    // Typing into a search box filters the grid at once, and clearing the box restores all 4 rows.
    // For example, "100%" matches only "ANI 100%", who has no rows, so it gives 0, while a
    // wildcard would have matched ANI 1000's 3 rows. "DIAX" matches inside BUDIAX, giving 1.
    void searches()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, count);
        DialogDriver d;
        w->findChild<QLineEdit*>(box)->setText(text);
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(DM->QSP->recordCount(), count);
        w->findChild<QLineEdit*>(box)->clear();
        QCOMPARE(DM->QSP->recordCount(), 4);
        w->findChild<QLineEdit*>(box)->setText(text);
        // List All shows all 4 rows even while a search box still holds text.
        run("xpBitBtn3Click");
        QCOMPARE(DM->QSP->recordCount(), 4);
    }

    // With the edit panel open at 1366x768, every visible named widget must lie fully inside the
    // window. Names starting with qt_ belong to Qt itself and are skipped.
    void layoutAt1366x768()
    {
        w->resize(1366, 768);
        pick(w->cbjurusan, MI);
        run("xpBitBtn2Click");
        QCoreApplication::processEvents();
        const QRect inside = w->rect();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || !c->isVisible() || c->objectName().startsWith("qt_"))
                continue;
            QVERIFY2(inside.contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())), qPrintable(c->objectName()));
        }
        // A screenshot is saved only when AKD_SHOT_DIR names a directory.
        const QByteArray dir = qgetenv("AKD_SHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(w->grab().save(QString::fromLocal8Bit(dir) + "/sp.png"));
    }
};

// Builds the main function that runs each private slot in order, with init and cleanup around
// every test.
QTEST_MAIN(TestSP)
#include "tst_sp.moc"
