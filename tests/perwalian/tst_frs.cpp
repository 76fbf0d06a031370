// The study plan window driven as the academic office and a student use it:
// programme, class, year, parity and semester chosen, courses ticked in the
// package lists, Save, Edit / PRS / Delete through the edit panel; the frs
// and mahasiswa tables checked on the server.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "Grades.h"
#include "MyUnit.h"
#include "Navigation.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"
#include "U_FRS.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The programme names as the combo boxes list them; pick() matches this exact text.
const QString MI = "Manajemen Informatika";
const QString TI = "Teknik Informatika";

// Regular catalogue of the fixture. Semester 1 of MI holds six 4-credit
// courses (24) and one of 1 credit; a short-semester course MA101 carries the
// name of MI101 and comes first in the catalogue.
const char* const Catalogue =
    "INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Status, Jurusan) VALUES "
    "('MA101','Algoritma',2,'X','','SP I','Manajemen Informatika'),"
    "('MI101','Algoritma',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI102','Basis Data',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI103','Kalkulus',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI104','Pengantar TI',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI105','Bahasa Inggris',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI106','Agama',4,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI107','Olahraga',1,'X','1','Ganjil','Manajemen Informatika'),"
    "('MI201','Struktur Data',3,'X','2','Genap','Manajemen Informatika'),"
    "('MI301','Jaringan',1,'X','3','Ganjil','Manajemen Informatika'),"
    "('MI302','Statistika',3,'X','3','Ganjil','Manajemen Informatika'),"
    "('MI401','Sistem Operasi',2,'X','4','Genap','Manajemen Informatika'),"
    "('MI501','Pemrograman Web',3,'X','5','Ganjil','Manajemen Informatika'),"
    "('MI502','Seminar',1.5,'X','5','Ganjil','Manajemen Informatika'),"
    "('MI601','Etika Profesi',2,'X','6','Genap','Manajemen Informatika'),"
    "('MI701','Kerja Praktek',2,'X','7','Ganjil','Manajemen Informatika'),"
    "('MI801','Tugas Akhir',6,'X','8','','Manajemen Informatika'),"
    "('TI101','Logika',3,'X','1','Ganjil','Teknik Informatika'),"
    "('TI201','Grafika',3,'X','2','Genap','Teknik Informatika')";

// The six 4-credit courses of MI semester 1, 24 credits in all, which is the most a new plan may
// hold. Adding Olahraga (1 credit) makes 25.
const QStringList SixOfSemester1 = {"Algoritma", "Basis Data", "Kalkulus", "Pengantar TI", "Bahasa Inggris", "Agama"};

} // namespace

class TestFRS : public QObject {
    Q_OBJECT
    Tfrmmenu* menu = nullptr;
    TfrmFRS* w = nullptr;

    // A student ("Client") and the staff ("User") log in with their own
    // server accounts; the administrator's tests work on the fixture's shared
    // account, as do rights that are none of the three.
    void open(const QString& right = "Admin", const QString& user = "admin")
    {
        // The old window is deleted before the session changes, so no window opened under an
        // earlier session is still open afterwards.
        delete w;
        w = nullptr;
        if (right == "Client" || right == "User") {
            QVERIFY(TestDb::logInAs(menu, user, RightFrom(right)));
        } else {
            // Any earlier login is ended before the shared session begins. Every right other than
            // "Client" and "User" takes this branch, including the default "Admin" and a literal
            // "admin".
            if (menu->loggedIn())
                menu->LogOFF1Click();
            TestDb::writeIni();
            Session::current().begin(Session::Mode::Shared, user, right);
        }
        // The window is built only after the session is set, so the header and button states it
        // shows follow that session.
        w = new TfrmFRS;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // The user picks an item of a combo box.
    static void pick(QComboBox* cb, const QString& text)
    {
        const int i = cb->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        cb->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction. It is
        // emitted by hand so that handlers tied to a user's pick run.
        emit cb->activated(i);
    }
    static QStringList items(QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static void tick(QListWidget* l, const QString& name, bool on = true)
    {
        // Only the first exact match is set, and the test fails if the course name is not listed.
        const auto found = l->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        found.first()->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Header of a new plan: programme, year, parity, semester number, student.
    void header(const QString& programme, const QString& year, const QString& parity, const QString& semester,
                const QString& nim6)
    {
        pick(w->cbjurusan, programme);
        w->edth1->setText(year);
        pick(w->cbsemester, parity);
        pick(w->cbberjalan, semester);
        // For a student account the number box is read-only and already filled, so it is left
        // alone. clientHeaderComesFromTheUserName passes an empty number for this reason.
        if (!w->ednim->isReadOnly())
            w->ednim->setText(nim6);
    }
    static int planRows(const QString& where = "1=1")
    {
        // The condition is pasted into the query text, as in the other count helpers.
        return TestDb::scalar("select count(*) from frs where " + where).toInt();
    }
    static QString status(const QString& nim)
    {
        return TestDb::scalar("select Status from mahasiswa where NIM=?", {nim}).toString();
    }
    static QStringList codes(const QString& nim)
    {
        QSqlQuery q(TestDb::db());
        // Sorting the codes gives a stable list, so whole plans can be compared at once.
        q.prepare("select Kd_matakuliah from frs where NIM=? order by Kd_matakuliah");
        q.addBindValue(nim);
        q.exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    static bool errorShown(const DialogDriver& d)
    {
        // Error boxes are recognised by object name, whatever text they carry.
        for (const auto& b : d.seen)
            if (b.objectName == "ErrorBox")
                return true;
        return false;
    }
    // A stored plan of six rows: 32100001, 2010/2011, Ganjil, semester 1.
    static void storedPlan(const QString& nim = "32100001", const QString& parity = "Ganjil", const QString& sem = "1")
    {
        // Inserts two rows, MI101 and MI102, each with totals of 8 credits and 2 courses for year
        // 2010/2011. The parity goes into Keterangan and the semester number into Semester.
        for (const char* code : {"MI101", "MI102"})
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jml_matakuliah, "
                         "Tgl_FRS, Jurusan, Keterangan, Status_kelas) VALUES (?,?,?,'2010/2011','8','2','2010-08-01',"
                         "'Manajemen Informatika',?,'Reguler')",
                         {nim, QString(code), sem, parity});
    }
    // Loads a stored plan through "Edit" and its panel.
    void loadForRevision(const QString& nim, const QString& year, bool odd, const QString& programme,
                         const QString& semester)
    {
        // Edit opens the panel, whose key fields are then filled; the programme and parity are set
        // by ticking the matching check boxes.
        run("xpBitBtn2Click");
        QVERIFY(w->paneledit->isVisible());
        w->ednim2->setText(nim);
        w->edtahun1->setText(year);
        (odd ? w->ckganjil : w->ckgenap)->setChecked(true);
        (programme == TI ? w->ckteknik : w->ckmanajemen)->setChecked(true);
        pick(w->cbsem, semester);
        // xpBitBtn7Click runs the panel's action for the mode that opened it: a load here, a
        // delete in deleteThroughThePanel.
        run("xpBitBtn7Click");
    }

private slots:
    void initTestCase()
    {
        TestDb::init("frs");
        // Accounts are enabled once for the whole run, and the main window lives across tests so
        // logins in open() can use it.
        TestDb::enableAccounts();
        menu = new Tfrmmenu;
    }
    void cleanupTestCase()
    {
        delete w;
        w = nullptr;
        delete menu;
        frmmenu = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        // Each test starts from the catalogue and four students, two "Cuti", one "Aktif" and one
        // "Keluar", so any status change shows. open() with no arguments gives the shared admin
        // session.
        TestDb::clear({"frs", "mahasiswa", "mata_kuliah"});
        TestDb::exec(Catalogue);
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('32100001','ANI','Cuti'),"
                     "('32100002','BUDI','Aktif'),('11100001','CITRA','Keluar'),('13100001','DEDI','Cuti')");
        open();
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void openedFromTheMainWindow()
    {
        // The three window classes must be registered. The factory builds the FRS dialog with the
        // main window as its parent.
        for (const char* cls : {"TfrmFRS", "Tfrmcarifrs", "Tfrmsp"})
            QVERIFY2(Navigation::isBuilt(cls), cls);
        QDialog* made = Navigation::factoryOf("TfrmFRS")(menu);
        QCOMPARE(made->objectName(), QString("frmFRS"));
        QCOMPARE(made->parent(), static_cast<QObject*>(menu));
        delete made;
    }

    void activationStartsEmptyForStaff()
    {
        QCOMPARE(w->findChild<QLabel*>("xpPanel1Title")->text(), QString("FORMULIR RENCANA STUDI"));
        // Staff start with Reguler ticked, nothing loaded, and Save disabled until a course is
        // ticked. The number boxes are editable while the name is read-only, and EntryMode 1 marks
        // a new plan.
        QVERIFY(w->ckreguler->isChecked());
        QVERIFY(!w->ckkaryawan->isChecked());
        QCOMPARE(DM->QFRS->recordCount(), 0);
        QCOMPARE(w->DBGrid2->model()->rowCount(), 0);
        QVERIFY(!w->xpBitBtn1->isEnabled());
        QVERIFY(w->xpBitBtn2->isEnabled() && w->xpBitBtn6->isEnabled());
        QVERIFY(!w->edkdjurusan->isReadOnly() && !w->ednim->isReadOnly() && w->ednama->isReadOnly());
        QCOMPARE(w->edtanggal->date(), QDate::currentDate());
        QCOMPARE(w->EntryMode, 1);
        QVERIFY(!w->paneledit->isVisible());
    }

    // The programme code follows the event that sets it: for Teknik
    // Informatika "13" only when "Reguler" is clicked off; a programme change
    // or any click on "Karyawan" gives "11". The plan and the status "Aktif"
    // are stored under that code.
    void programmeCode_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("code");
        QTest::newRow("MI chosen") << "MI" << "32";
        QTest::newRow("TI chosen, Reguler ticked") << "TI" << "11";
        QTest::newRow("TI, Reguler clicked off") << "TI, reguler off" << "13";
        QTest::newRow("TI, Karyawan clicked on") << "TI, karyawan on" << "11";
        QTest::newRow("TI, Reguler off, Karyawan on") << "TI, reguler off, karyawan on" << "11";
        QTest::newRow("TI, Reguler off and on again") << "TI, reguler off, reguler on" << "11";
        QTest::newRow("TI, Karyawan on and off") << "TI, karyawan on, karyawan off" << "11";
        QTest::newRow("TI, Reguler off, MI, TI again") << "TI, reguler off, MI, TI" << "11";
        QTest::newRow("Reguler off before TI is chosen") << "reguler off, TI" << "11";
        QTest::newRow("TI, Karyawan on, Reguler on and off") << "TI, karyawan on, reguler on, reguler off" << "13";
        QTest::newRow("MI, Reguler clicked off") << "MI, reguler off" << "32";
        QTest::newRow("MI, Karyawan clicked on") << "MI, karyawan on" << "32";
    }
    void programmeCode()
    {
        QFETCH(QString, steps);
        QFETCH(QString, code);
        // The steps are applied in the order they are written, since the resulting code depends on
        // which event came last.
        for (const QString& step : steps.split(", ")) {
            if (step == "MI" || step == "TI")
                pick(w->cbjurusan, step == "MI" ? MI : TI);
            else if (step.startsWith("reguler"))
                w->ckreguler->setChecked(step.endsWith("on"));
            else if (step.startsWith("karyawan"))
                w->ckkaryawan->setChecked(step.endsWith("on"));
            else
                QFAIL(qPrintable(step));
            QVERIFY(!(w->ckreguler->isChecked() && w->ckkaryawan->isChecked()));   // a click clears the other box
        }
        QCOMPARE(w->edkdjurusan->text(), code);

        // Saved as it stands: the plan and "Aktif" go to that number only.
        DialogDriver d;
        w->edth1->setText("2011");
        pick(w->cbsemester, "Ganjil");
        pick(w->cbberjalan, "1");
        // The stored NIM is the code followed by this number, so "13" + "100001" gives "13100001",
        // DEDI, who is "Cuti".
        w->ednim->setText("100001");
        QVERIFY(w->list1->count() > 0);
        w->list1->item(0)->setCheckState(Qt::Checked);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(planRows(), 1);
        QCOMPARE(planRows("NIM='" + code + "100001'"), 1);
        // Only the student whose NIM matches the code becomes "Aktif". With code 11, 11100001
        // moves from "Keluar" to "Aktif" and 13100001 stays "Cuti". With code 32, neither of these
        // two moves.
        QCOMPARE(status("11100001"), QString(code == "11" ? "Aktif" : "Keluar"));
        QCOMPARE(status("13100001"), QString(code == "13" ? "Aktif" : "Cuti"));
    }

    void packageListsFollowTheParity()
    {
        // Ganjil fills lists 1 to 4 with the packages of semesters 1, 3, 5 and 7. Genap fills
        // semesters 2, 4 and 6 and leaves list4 and its button blank. Semester 8 has an empty
        // parity and MA101 has "SP I", so neither is listed.
        pick(w->cbjurusan, MI);
        pick(w->cbsemester, "Ganjil");
        QCOMPARE(items(w->list1), SixOfSemester1 + QStringList{"Olahraga"});   // not the SP course of the same name twice
        QCOMPARE(items(w->list2), (QStringList{"Jaringan", "Statistika"}));
        QCOMPARE(items(w->list3), (QStringList{"Pemrograman Web", "Seminar"}));
        QCOMPARE(items(w->list4), QStringList{"Kerja Praktek"});
        QCOMPARE(w->xpButton1->text(), QString("Paket Semester 1"));
        QCOMPARE(w->xpButton4->text(), QString("Paket Semester 7"));
        // The semester-number box offers 1, 3, 5 and 7 for Ganjil; for Genap it offers three
        // numbers starting at 2.
        QCOMPARE(w->cbberjalan->count(), 4);

        pick(w->cbsemester, "Genap");
        QCOMPARE(items(w->list1), QStringList{"Struktur Data"});
        QCOMPARE(items(w->list2), QStringList{"Sistem Operasi"});
        QCOMPARE(items(w->list3), QStringList{"Etika Profesi"});
        QCOMPARE(items(w->list4), QStringList{});   // semester 8 never appears
        QCOMPARE(w->xpButton3->text(), QString("Paket Semester 6"));
        QCOMPARE(w->xpButton4->text(), QString());
        QCOMPARE(w->cbberjalan->count(), 3);
        QCOMPARE(w->cbberjalan->itemText(0), QString("2"));
    }

    void tickingCountsCredits()
    {
        // With MI the code is 32, so this header addresses student 32100001.
        header(MI, "2010", "Ganjil", "1", "100001");
        QVERIFY(!w->xpBitBtn1->isEnabled());
        tick(w->list1, "Algoritma");
        QVERIFY(w->xpBitBtn1->isEnabled());
        // Credits are counted per list and in total. Algoritma gives 4 in list1. xpButton2 ticks
        // the whole semester-3 package, Jaringan 1 + Statistika 3 = 4, for a total of 8 over 3
        // courses. Unticking Algoritma leaves 4 credits and 2 courses.
        QCOMPARE(w->edjum1->text(), QString("4"));
        QTest::mouseClick(w->xpButton2, Qt::LeftButton);   // the whole package of semester 3
        QCOMPARE(w->edjum2->text(), QString("4"));
        QCOMPARE(w->edjumsks->text(), QString("8"));
        QCOMPARE(w->edjumkuliah->text(), QString("3"));
        tick(w->list1, "Algoritma", false);
        QCOMPARE(w->edjumsks->text(), QString("4"));
        QCOMPARE(w->edjumkuliah->text(), QString("2"));
    }

    void saveStoresThePlan()
    {
        DialogDriver d;
        header(MI, "2010", "Ganjil", "1", "100001");
        for (const QString& c : SixOfSemester1)
            tick(w->list1, c);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(planRows("NIM='32100001'"), 6);
        // Every row repeats the totals of the plan: 6 courses of 4 credits make 24. Year 2010 is
        // stored as "2010/2011", the parity goes into Keterangan, and Tgl_PRS stays null.
        QCOMPARE(planRows("NIM='32100001' and Semester='1' and Thn_akademik='2010/2011' and Jml_SKS='24' "
                          "and Jml_matakuliah='6' and Jurusan='Manajemen Informatika' and Keterangan='Ganjil' "
                          "and Status_kelas='Reguler' and Tgl_FRS=CURDATE() and Tgl_PRS is null"),
                 6);
        // The course of the short semester with the same name is not stored.
        QCOMPARE(codes("32100001"), (QStringList{"MI101", "MI102", "MI103", "MI104", "MI105", "MI106"}));
        QCOMPARE(status("32100001"), QString("Aktif"));
        QCOMPARE(status("32100002"), QString("Aktif"));
        QCOMPARE(status("11100001"), QString("Keluar"));   // nobody else's status moves
        // The work area is cleared, the grid shows the rows just stored.
        QCOMPARE(w->list1->count(), 0);
        QCOMPARE(w->edjumsks->text(), QString());
        QCOMPARE(w->xpButton1->text(), QString());
        QCOMPARE(DM->QFRS->recordCount(), 6);
        // The grid's current record carries a course name.
        QCOMPARE(DM->QFRS->asString("Nm_matakuliah").isEmpty(), false);
        QCOMPARE(w->EntryMode, 1);
    }

    void newPlanCreditLimit_data()
    {
        QTest::addColumn<QStringList>("semester1");
        QTest::addColumn<QStringList>("semester3");
        QTest::addColumn<int>("stored");
        // The limit counts all lists together: 24 saves, and 25 fails whether it sits in one list
        // or is spread over two. Five courses (20) plus Statistika (3) make 23 and store 6 rows.
        QTest::newRow("24 credits") << SixOfSemester1 << QStringList() << 6;
        QTest::newRow("25 credits in one list") << (SixOfSemester1 + QStringList{"Olahraga"}) << QStringList() << 0;
        QTest::newRow("25 credits over two lists") << SixOfSemester1 << QStringList{"Jaringan"} << 0;
        QTest::newRow("23 credits over two lists") << SixOfSemester1.mid(0, 5) << QStringList{"Statistika"} << 6;
    }
    void newPlanCreditLimit()
    {
        QFETCH(QStringList, semester1);
        QFETCH(QStringList, semester3);
        QFETCH(int, stored);
        DialogDriver d;
        header(MI, "2010", "Ganjil", "1", "100001");
        for (const QString& c : semester1)
            tick(w->list1, c);
        for (const QString& c : semester3)
            tick(w->list2, c);
        run("xpBitBtn1Click");
        QCOMPARE(planRows(), stored);
        if (stored) {
            QCOMPARE(d.messages(), QStringList());
            QCOMPARE(status("32100001"), QString("Aktif"));
        } else {
            QCOMPARE(d.messages(), QStringList{"Jumlah SKS Tidak Boleh Lebih Dari 24 SKS"});
            QCOMPARE(status("32100001"), QString("Cuti"));
            // The refused plan is neither stored nor does it change the student's status.
            QCOMPARE(w->list1->count(), 7);   // the ticks stay for the operator to correct
        }
    }

    void incompleteHeaderRefused_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::newRow("programme") << "cbjurusan";
        QTest::newRow("first year") << "edth1";
        QTest::newRow("parity") << "cbsemester";
        QTest::newRow("student number") << "ednim";
        QTest::newRow("semester number") << "cbberjalan";
    }
    void incompleteHeaderRefused()
    {
        QFETCH(QString, empty);
        DialogDriver d;
        header(MI, "2010", "Ganjil", "1", "100001");
        tick(w->list1, "Algoritma");
        // Combo boxes are cleared both by index and by edit text, line edits by clear(). One
        // course is already ticked, so only the emptied field causes the refusal.
        if (auto* cb = w->findChild<QComboBox*>(empty)) {
            cb->setCurrentIndex(-1);
            cb->setEditText(QString());
        } else {
            w->findChild<QLineEdit*>(empty)->clear();
        }
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Data FRS Tidak Lengkap, Silahkan Lengkapi Terlebih Dahulu"});
        QCOMPARE(planRows(), 0);
        QCOMPARE(status("32100001"), QString("Cuti"));
    }

    void secondPlanOfTheSameKeyRefused()
    {
        // A second new plan with the same NIM, year, parity and semester number is refused, and
        // the two stored rows stay.
        storedPlan();
        DialogDriver d;
        header(MI, "2010", "Ganjil", "1", "100001");
        tick(w->list1, "Kalkulus");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Data FRS Sudah Terdaftar"});
        QCOMPARE(codes("32100001"), (QStringList{"MI101", "MI102"}));
        QCOMPARE(status("32100001"), QString("Cuti"));
        // Another semester number of the same year is another plan.
        d.clearSeen();
        // Changing only the semester number to 3 makes a different key, and that plan saves.
        pick(w->cbberjalan, "3");
        tick(w->list2, "Jaringan");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(planRows("NIM='32100001' and Semester='3'"), 1);
    }

    void classTypeStored_data()
    {
        QTest::addColumn<bool>("reguler");
        QTest::addColumn<bool>("karyawan");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("Reguler") << true << false << QVariant("Reguler");
        QTest::newRow("Karyawan") << false << true << QVariant("Karyawan");
        QTest::newRow("neither") << false << false << QVariant();
    }
    void classTypeStored()
    {
        QFETCH(bool, reguler);
        QFETCH(bool, karyawan);
        // The class type comes from the two boxes: "Reguler", "Karyawan", or SQL NULL when neither
        // is ticked.
        QFETCH(QVariant, stored);
        DialogDriver d;
        w->ckreguler->setChecked(reguler);
        w->ckkaryawan->setChecked(karyawan);
        header(TI, "2011", "Ganjil", "1", "100001");
        tick(w->list1, "Logika");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // The programme is chosen after the boxes: its code is "11" whatever they show.
        const QString nim = "11100001";
        QCOMPARE(planRows("NIM='" + nim + "'"), 1);
        const QVariant kelas = TestDb::scalar("select Status_kelas from frs where NIM=?", {nim});
        QCOMPARE(kelas.isNull(), !stored.isValid());
        if (stored.isValid())
            QCOMPARE(kelas.toString(), stored.toString());
    }

    // Totals are counted from the ticks at the moment of saving: a change of
    // programme after ticking leaves no total of courses no longer ticked.
    void totalsRecountedBeforeTheLimit()
    {
        DialogDriver d;
        header(MI, "2010", "Ganjil", "1", "100001");
        QTest::mouseClick(w->xpButton1, Qt::LeftButton);   // 25 credits ticked
        // xpButton1 ticks the whole semester-1 package: 24 + 1 = 25 credits.
        QCOMPARE(w->edjumsks->text(), QString("25"));
        pick(w->cbjurusan, TI);                             // the lists are made anew, unticked
        pick(w->cbjurusan, MI);
        tick(w->list2, "Statistika");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // The stored totals are those of Statistika alone, 3 credits and 1 course, not the 25
        // shown before the programme changed.
        QCOMPARE(planRows("Jml_SKS='3' and Jml_matakuliah='1'"), 1);
    }

    // A course of one and a half credits counts as such; the plan is stored.
    void fractionalCredits()
    {
        DialogDriver d;
        header(MI, "2010", "Ganjil", "5", "100001");
        QTest::mouseClick(w->xpButton3, Qt::LeftButton);
        // Pemrograman Web 3 + Seminar 1.5 = 4.5. GeneralNumber formats the expected text for both
        // the box and the stored column, so the test follows whatever decimal form it produces.
        QCOMPARE(w->edjum3->text(), GeneralNumber(4.5));
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(planRows("NIM='32100001' and Jml_SKS='" + GeneralNumber(4.5) + "'"), 2);
    }

    // A plan with no course ticked stores nothing and leaves the status.
    void newPlanWithNothingTickedStoresNothing()
    {
        DialogDriver d;
        header(MI, "2010", "Ganjil", "1", "100001");
        tick(w->list1, "Algoritma");
        // Ticking and then unticking leaves no course. This gets the same message as a missing
        // header field.
        tick(w->list1, "Algoritma", false);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Data FRS Tidak Lengkap, Silahkan Lengkapi Terlebih Dahulu"});
        QCOMPARE(planRows(), 0);
        QCOMPARE(status("32100001"), QString("Cuti"));
    }

    // The status update touches the student's own row only and never makes one.
    void unregisteredStudentGetsNoStudentRow()
    {
        DialogDriver d;
        // "109999" gives NIM 32109999, which has no student row. The plan is stored, and the
        // student table still has four rows afterwards.
        header(MI, "2010", "Ganjil", "1", "109999");
        tick(w->list1, "Agama");
        run("xpBitBtn1Click");
        QCOMPARE(planRows("NIM='32109999'"), 1);
        QCOMPARE(TestDb::scalar("select count(*) from mahasiswa").toInt(), 4);
        QCOMPARE(status("32100001"), QString("Cuti"));
    }

    void studentLookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        // Return in the number box looks up code plus number. A double quote inside the number
        // finds nothing and gets the not-found message. Code 13 with "100001" finds DEDI.
        QTest::newRow("found") << "32" << "100002" << "BUDI" << QStringList();
        QTest::newRow("not found") << "32" << "100009" << "" << QStringList{"NIM Tidak Ditemukan"};
        QTest::newRow("quote in the number") << "32" << "1\"0002" << "" << QStringList{"NIM Tidak Ditemukan"};
        QTest::newRow("other programme") << "13" << "100001" << "DEDI" << QStringList();
    }
    void studentLookup()
    {
        QFETCH(QString, code);
        QFETCH(QString, nim);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        DialogDriver d;
        w->edkdjurusan->setText(code);
        w->ednim->setText(nim);
        w->ednim->setFocus();
        QTest::keyClick(w->ednim, Qt::Key_Return);
        QCOMPARE(d.messages(), messages);
        QCOMPARE(w->ednama->text(), name);
    }

    void yearFieldsFollowTheFirstYear()
    {
        // edth2 shows edth1 plus one and is blank when edth1 is blank. Letters typed into edth1
        // are dropped, so "20a1x5" becomes 2015 and gives 2016. The panel's edtahun2 follows
        // edtahun1 in the same way.
        w->edth1->setText("2012");
        QCOMPARE(w->edth2->text(), QString("2013"));
        w->edth1->clear();
        QCOMPARE(w->edth2->text(), QString());
        w->edth1->setFocus();
        QTest::keyClicks(w->edth1, "20a1x5");
        QCOMPARE(w->edth1->text(), QString("2015"));
        QCOMPARE(w->edth2->text(), QString("2016"));
        QVERIFY(w->edth2->isReadOnly());
        w->edtahun1->setText("2009");
        QCOMPARE(w->edtahun2->text(), QString("2010"));
    }

    // ---- the edit panel: revision, PRS, delete

    void editLoadsThePlanUnticked()
    {
        storedPlan();
        DialogDriver d;
        // A load switches to EntryMode 2 and retitles Save. The header comes from the stored key,
        // with 32100001 split into "32" and "100001". The lists are rebuilt with nothing ticked,
        // and the grid shows the two stored rows.
        loadForRevision("32100001", "2010", true, MI, "1");
        QCOMPARE(d.messages(), QStringList());
        QVERIFY(!w->paneledit->isVisible());
        QCOMPARE(w->EntryMode, 2);
        QCOMPARE(w->xpBitBtn1->text(), QString("Save Kembali"));
        QVERIFY(!w->xpBitBtn2->isEnabled());
        QCOMPARE(w->cbjurusan->currentText(), MI);
        QCOMPARE(w->edth1->text(), QString("2010"));
        QCOMPARE(w->edth2->text(), QString("2011"));
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        QCOMPARE(w->ednim->text(), QString("100001"));
        QCOMPARE(w->ednama->text(), QString("ANI"));
        QCOMPARE(w->cbberjalan->currentText(), QString("1"));
        QCOMPARE(w->cbsemester->currentText(), QString("Ganjil"));
        QCOMPARE(items(w->list1), SixOfSemester1 + QStringList{"Olahraga"});
        QCOMPARE(w->xpButton4->text(), QString("Paket Semester 7"));
        for (QListWidget* l : {w->list1, w->list2, w->list3, w->list4})
            for (int i = 0; i < l->count(); ++i)
                QCOMPARE(l->item(i)->checkState(), Qt::Unchecked);
        QCOMPARE(DM->QFRS->recordCount(), 2);
        // The key of the plan cannot change while it is revised.
        QVERIFY(w->edkdjurusan->isReadOnly() && w->ednim->isReadOnly() && w->edth1->isReadOnly());
        QVERIFY(!w->cbsemester->isEnabled() && !w->cbberjalan->isEnabled());
        // Changing the programme or the Reguler box during a revision leaves the code at 32.
        pick(w->cbjurusan, TI);
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        w->ckreguler->setChecked(false);
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
    }

    void revisionReplacesThePlan_data()
    {
        QTest::addColumn<QStringList>("semester1");
        QTest::addColumn<QStringList>("semester3");
        QTest::addColumn<QString>("message");
        // A revision checks the limit per semester list, not over the whole plan. 24 in list1 plus
        // 4 in list2 is 28 and saves. 25 in list1 alone is refused, with a message that differs
        // from the new-plan one.
        QTest::newRow("24 in one list") << SixOfSemester1 << QStringList() << "";
        QTest::newRow("24 and 4: 28 in all") << SixOfSemester1 << QStringList{"Jaringan", "Statistika"} << "";
        QTest::newRow("25 in one list") << (SixOfSemester1 + QStringList{"Olahraga"}) << QStringList()
                                        << "Jumlah SKS Per Semester Tidak Boleh Lebih Dari 24 SKS";
    }
    void revisionReplacesThePlan()
    {
        QFETCH(QStringList, semester1);
        QFETCH(QStringList, semester3);
        QFETCH(QString, message);
        storedPlan();
        storedPlan("32100002");
        DialogDriver d;
        loadForRevision("32100001", "2010", true, MI, "1");
        for (const QString& c : semester1)
            tick(w->list1, c);
        for (const QString& c : semester3)
            tick(w->list2, c);
        run("xpBitBtn1Click");
        if (!message.isEmpty()) {
            QCOMPARE(d.messages(), QStringList{message});
            QCOMPARE(codes("32100001"), (QStringList{"MI101", "MI102"}));
            QCOMPARE(status("32100001"), QString("Cuti"));
        } else {
            QCOMPARE(d.messages(), QStringList());
            QCOMPARE(planRows("NIM='32100001'"), semester1.size() + semester3.size());
            // Each stored row carries the whole plan total: 24, or 24 + 4 = 28 when Jaringan and
            // Statistika are added.
            const int total = 24 + (semester3.isEmpty() ? 0 : 4);
            QCOMPARE(planRows(QString("NIM='32100001' and Jml_SKS='%1' and Keterangan='Ganjil' and Semester='1'")
                                  .arg(total)),
                     semester1.size() + semester3.size());
            QCOMPARE(status("32100001"), QString("Aktif"));
            QCOMPARE(DM->QFRS->recordCount(), semester1.size() + semester3.size());
        }
        QCOMPARE(codes("32100002"), (QStringList{"MI101", "MI102"}));   // another student's plan stays
        // Back to a new plan whatever happened.
        QCOMPARE(w->EntryMode, 1);
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));
        QVERIFY(!w->ednim->isReadOnly() && w->cbsemester->isEnabled());
    }

    // A revision with nothing ticked removes the plan and leaves the status.
    void revisionWithNothingTicked()
    {
        storedPlan();
        DialogDriver d;
        run("xpBitBtn2Click");
        QCOMPARE(DM->QFRS->recordCount(), 2);   // Edit lists every plan row
        // The panel is closed before loadForRevision opens it again through Edit.
        run("xpBitBtn8Click");
        loadForRevision("32100001", "2010", true, MI, "1");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // The old rows are gone, nothing new is written, and the student stays "Cuti".
        QCOMPARE(planRows(), 0);
        QCOMPARE(status("32100001"), QString("Cuti"));
    }

    // A failure while the revised rows are written leaves the old plan.
    void failedRevisionKeepsTheOldPlan()
    {
        storedPlan();
        // A server trigger refuses the MI103 insert only, so the revision fails partway through
        // writing its rows; the old two rows must still be there afterwards.
        TestDb::exec("CREATE TRIGGER frs_refuse BEFORE INSERT ON frs FOR EACH ROW "
                     "IF NEW.Kd_matakuliah = 'MI103' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
        DialogDriver d;
        loadForRevision("32100001", "2010", true, MI, "1");
        tick(w->list1, "Agama");
        tick(w->list1, "Kalkulus");
        run("xpBitBtn1Click");
        // The trigger is dropped before any check, so a failing check cannot leave it in place for
        // later tests.
        TestDb::exec("DROP TRIGGER frs_refuse");
        QVERIFY(errorShown(d));
        QCOMPARE(codes("32100001"), (QStringList{"MI101", "MI102"}));
        QCOMPARE(status("32100001"), QString("Cuti"));
        // The revision is still loaded and can be saved once the fault is gone.
        QCOMPARE(w->EntryMode, 2);
        d.clearSeen();
        // The ticks are still set, so the second save writes MI103 and MI106.
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(codes("32100001"), (QStringList{"MI103", "MI106"}));
    }

    // A load that finds nothing leaves the window in new-plan mode.
    void loadingAMissingPlan()
    {
        DialogDriver d;
        // With no stored plan, the load shows the empty message. The panel closes, and the header
        // and buttons stay in new-plan mode.
        loadForRevision("32100001", "2010", true, MI, "1");
        QCOMPARE(d.messages(), QStringList{"Data Kosong,Tidak Bisa Ditampilkan"});
        QVERIFY(!w->paneledit->isVisible());
        QCOMPARE(w->EntryMode, 1);
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));
        QVERIFY(w->xpBitBtn2->isEnabled());
        QVERIFY(!w->ednim->isReadOnly() && !w->edth1->isReadOnly() && w->cbsemester->isEnabled());
    }

    // The header shows student A, who has a plan; a load for student B, who
    // has none, finds nothing. The next Save is checked as a new plan and
    // refused: A's plan stays, and B gets nothing.
    void saveAfterAnEmptyLoadIsANewPlan_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("loadedFirst");
        QTest::newRow("Edit, header filled by hand") << "xpBitBtn2Click" << false;
        QTest::newRow("PRS, header filled by hand") << "xpBitBtn6Click" << false;
        QTest::newRow("PRS after A's plan was loaded") << "xpBitBtn6Click" << true;
    }
    void saveAfterAnEmptyLoadIsANewPlan()
    {
        QFETCH(QString, opener);
        QFETCH(bool, loadedFirst);
        storedPlan("32100001");
        DialogDriver d;
        if (loadedFirst) {
            loadForRevision("32100001", "2010", true, MI, "1");
            QCOMPARE(w->EntryMode, 2);
        } else {
            header(MI, "2010", "Ganjil", "1", "100001");
        }
        // The data row names the handler that opens the panel.
        QVERIFY(QMetaObject::invokeMethod(w, opener.toLatin1()));
        QVERIFY(w->paneledit->isVisible());
        w->ednim2->setText("32100002");
        w->edtahun1->setText("2010");
        w->ckganjil->setChecked(true);
        w->ckmanajemen->setChecked(true);
        pick(w->cbsem, "1");
        // The load for 32100002 finds nothing, and the window falls back to EntryMode 1 even after
        // A's plan had been loaded.
        run("xpBitBtn7Click");
        QCOMPARE(d.messages(), QStringList{"Data Kosong,Tidak Bisa Ditampilkan"});
        QCOMPARE(w->EntryMode, 1);
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));

        // Picking MI again rebuilds the lists so Kalkulus can be ticked. The header still holds
        // A's key, so the save is checked as a new plan and refused as a duplicate.
        pick(w->cbjurusan, MI);
        tick(w->list1, "Kalkulus");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages().last(), QString("Data FRS Sudah Terdaftar"));
        QCOMPARE(codes("32100001"), (QStringList{"MI101", "MI102"}));
        QCOMPARE(planRows("NIM='32100002'"), 0);
        QCOMPARE(status("32100001"), QString("Cuti"));
    }

    // A revision deletes and writes under the key it loaded only, whatever
    // the header was made to show afterwards.
    void revisionWritesUnderTheLoadedKey()
    {
        storedPlan("32100001");
        storedPlan("32100002");
        DialogDriver d;
        loadForRevision("32100001", "2010", true, MI, "1");
        w->ednim->setText("100002");   // the key boxes are locked; a program change must not move the plan either
        tick(w->list1, "Agama");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        // Only Agama is now stored under 32100001, and B's rows are untouched.
        QCOMPARE(codes("32100001"), QStringList{"MI106"});
        QCOMPARE(codes("32100002"), (QStringList{"MI101", "MI102"}));
    }

    void prsToggles()
    {
        QCOMPARE(w->xpBitBtn6->text(), QString("PRS"));
        // xpBitBtn6 switches its caption between PRS and FRS. Entering PRS retitles the window and
        // opens the panel; going back leaves the panel hidden.
        run("xpBitBtn6Click");
        QCOMPARE(w->xpBitBtn6->text(), QString("FRS"));
        QCOMPARE(w->lbtitle->text(), QString("PERUBAHAN RENCANA STUDI (PRS)"));
        QVERIFY(w->paneledit->isVisible());
        run("xpBitBtn8Click");
        QVERIFY(!w->paneledit->isVisible());
        run("xpBitBtn6Click");
        QCOMPARE(w->xpBitBtn6->text(), QString("PRS"));
        QVERIFY(!w->paneledit->isVisible());
    }

    // Deleting through the panel removes the plan of that NIM, semester number
    // and year, whatever its parity.
    void deleteThroughThePanel()
    {
        storedPlan("32100001", "Ganjil", "1");
        storedPlan("32100001", "Genap", "1");
        storedPlan("32100001", "Ganjil", "3");
        storedPlan("32100002", "Ganjil", "1");
        DialogDriver d;
        // No programme box is ticked here. The delete keys on NIM, year 2010 and semester number 1
        // whatever the parity: of eight rows, the four Ganjil and Genap semester-1 rows of
        // 32100001 go.
        run("xpBitBtn4Click");
        QCOMPARE(w->lbtitle->text(), QString("PENGHAPUSAN DATA FRS"));
        w->ednim2->setText("32100001");
        w->edtahun1->setText("2010");
        w->ckganjil->setChecked(true);
        pick(w->cbsem, "1");
        run("xpBitBtn7Click");
        QCOMPARE(d.messages(), QStringList());
        QVERIFY(!w->paneledit->isVisible());
        QCOMPARE(planRows("NIM='32100001'"), 2);
        QCOMPARE(planRows("NIM='32100001' and Semester='3'"), 2);
        QCOMPARE(planRows("NIM='32100002'"), 2);
        // After the delete the grid query holds no rows.
        QCOMPARE(DM->QFRS->recordCount(), 0);
    }

    void panelCancelClearsTheWindow()
    {
        storedPlan();
        loadForRevision("32100001", "2010", true, MI, "1");
        // Cancel in the panel after a load resets the window to a new plan with an empty header
        // and lists, and Save is disabled again.
        run("xpBitBtn4Click");
        run("xpBitBtn8Click");
        QCOMPARE(w->EntryMode, 1);
        QCOMPARE(w->xpBitBtn1->text(), QString("Save"));
        QVERIFY(!w->xpBitBtn1->isEnabled());
        QVERIFY(w->xpBitBtn2->isEnabled());
        QCOMPARE(w->list1->count(), 0);
        QCOMPARE(w->ednim->text() + w->edkdjurusan->text() + w->edth1->text() + w->cbjurusan->currentText(), QString());
        QVERIFY(!w->ednim->isReadOnly());
    }

    // ---- a student's own account

    void clientHeaderComesFromTheUserName()
    {
        open("Client", "32100001");
        // A student's header comes from the account name "32100001", split into code "32" and
        // number "100001". The name is looked up, all three boxes are read-only, and Edit and PRS
        // are disabled.
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        QCOMPARE(w->ednim->text(), QString("100001"));
        QCOMPARE(w->ednama->text(), QString("ANI"));
        QVERIFY(w->edkdjurusan->isReadOnly() && w->ednim->isReadOnly() && w->ednama->isReadOnly());
        QVERIFY(!w->xpBitBtn2->isEnabled() && !w->xpBitBtn6->isEnabled());
        // Programme and class do not move the student's number.
        pick(w->cbjurusan, TI);
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        w->ckreguler->setChecked(false);
        w->ckkaryawan->setChecked(true);
        QCOMPARE(w->edkdjurusan->text(), QString("32"));
        // The own plan is stored under the own number; Cancel keeps it.
        DialogDriver d;
        pick(w->cbjurusan, MI);
        // The number is passed empty because the box is read-only for a student.
        header(MI, "2010", "Ganjil", "1", "");
        tick(w->list1, "Algoritma");
        run("xpBitBtn1Click");
        // The messages are joined so a failure prints them as one string.
        QCOMPARE(d.messages().join("|"), QString());
        QCOMPARE(codes("32100001"), QStringList{"MI101"});
        run("xpBitBtn3Click");
        run("xpBitBtn8Click");
        // Clearing the window puts the student's own code and number back.
        QCOMPARE(w->edkdjurusan->text() + w->ednim->text(), QString("32100001"));
    }

    void clientRefusals_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("message");
        QTest::newRow("Edit") << "xpBitBtn2Click" << "Anda Tidak Punya Akses Untuk Merubah Data";
        QTest::newRow("PRS") << "xpBitBtn6Click" << "Anda Tidak Punya Akses Untuk PRS\nSilahkan Hubungi Ketua Jurusan";
    }
    void clientRefusals()
    {
        QFETCH(QString, handler);
        QFETCH(QString, message);
        open("Client", "32100001");
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(w, handler.toLatin1()));
        QCOMPARE(d.messages(), QStringList{message});
        QVERIFY(!w->paneledit->isVisible());
        // A refused PRS leaves the caption at "PRS", so the mode did not switch.
        QCOMPARE(w->xpBitBtn6->text(), QString("PRS"));
    }

    // A student deletes the own plans only; staff delete anyone's.
    void clientDeletesOwnPlanOnly_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("left");
        QTest::newRow("student, other plan") << "Client" << "32100002" << QStringList{"Anda Tidak Punya Akses Untuk Menghapus Data"} << 4;
        QTest::newRow("student, own plan") << "Client" << "32100001" << QStringList() << 2;
        // A right that is neither "Client" nor "User" opens the shared session and is refused on
        // another student's plan, like a student. Each refusal leaves all 4 rows, and an allowed
        // delete leaves 2.
        QTest::newRow("unknown right, other plan") << "admin" << "32100002" << QStringList{"Anda Tidak Punya Akses Untuk Menghapus Data"} << 4;
        QTest::newRow("staff, other plan") << "User" << "32100002" << QStringList() << 2;
    }
    void clientDeletesOwnPlanOnly()
    {
        QFETCH(QString, right);
        QFETCH(QString, target);
        QFETCH(QStringList, messages);
        QFETCH(int, left);
        storedPlan("32100001");
        storedPlan("32100002");
        // Staff log in as "frs_staf". Every other right runs under "32100001", which makes that
        // number the "own" plan.
        open(right, right == "User" ? "frs_staf" : "32100001");
        DialogDriver d;
        run("xpBitBtn4Click");
        w->ednim2->setText(target);
        w->edtahun1->setText("2010");
        w->ckganjil->setChecked(true);
        pick(w->cbsem, "1");
        run("xpBitBtn7Click");
        QCOMPARE(d.messages(), messages);
        QCOMPARE(planRows(), left);
    }

    // The window at the size of the college's screens: the groups, lists and
    // buttons are all inside it.
    void layoutAt1366x768()
    {
        header(MI, "2010", "Ganjil", "1", "100001");
        storedPlan();
        w->resize(1366, 768);
        // Delete mode opens the panel, so the panel is laid out and checked too.
        run("xpBitBtn4Click");
        QCoreApplication::processEvents();
        const QRect inside = w->rect();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Unnamed, hidden and Qt-internal "qt_" children are skipped. Every other child must
            // lie fully inside the window's rectangle, measured in window coordinates.
            if (c->objectName().isEmpty() || !c->isVisible() || c->objectName().startsWith("qt_"))
                continue;
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            QVERIFY2(inside.contains(r), qPrintable(c->objectName()));
        }
        for (const char* name : {"xpBitBtn1", "xpBitBtn2", "xpBitBtn3", "xpBitBtn4", "xpBitBtn5", "xpBitBtn6",
                                 "list1", "list2", "list3", "list4", "DBGrid2", "edjumsks", "paneledit"})
            QVERIFY2(w->findChild<QWidget*>(name)->isVisible(), name);
        // A screenshot is saved only when AKD_SHOT_DIR is set and not empty.
        const QByteArray dir = qgetenv("AKD_SHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(w->grab().save(QString::fromLocal8Bit(dir) + "/frs.png"));
    }
};

QTEST_MAIN(TestFRS)
#include "tst_frs.moc"
