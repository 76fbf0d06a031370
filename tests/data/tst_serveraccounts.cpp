// One server account per person: what each role's own SQL connection may and
// may not do, and the log-in, accounts and change-password windows that work
// through the server's accounts.
#include "Accounts.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "Schema.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_adduser.h"
#include "U_changepassword.h"
#include "U_connection.h"
#include "U_menu.h"
#include "IniFile.h"
#include "Config.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The persons of this test (server-wide names: this test's own).
const QString AdminName = "sa_admin";
const QString UserName = "sa_user";
// OwnNim is both a student row and the name of the client account made in initTestCase, and the
// tests expect that client to see only OwnNim's rows; OtherNim has rows but no account, so it
// serves as "another student".
const QString OwnNim = "51100001";
const QString OtherNim = "51100002";

// Reports only whether the statement ran and drops the error text, for steps where only success
// matters.
bool runs(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

} // namespace

// Each test gets a fresh menu and dialog driver from init. The menu is held in a QPointer, so
// cleanup's null check also covers a menu destroyed elsewhere.
class TestServerAccounts : public QObject {
    Q_OBJECT
    QPointer<Tfrmmenu> menu;
    // Records every message box shown and answers with the buttons queued by press(); created in
    // init and deleted first in cleanup.
    DialogDriver* d = nullptr;

    // Maps a role name to that person's own server connection. Admin and user use the default
    // database, while the client connects to the database given by Accounts::clientDatabase, which
    // is why client statements name the college's tables with TestDb::databaseName().
    QSqlDatabase person(const QString& role)
    {
        if (role == "admin")
            return TestDb::personDb(AdminName);
        if (role == "user")
            return TestDb::personDb(UserName);
        return TestDb::personDb(OwnNim, Accounts::clientDatabase(TestDb::databaseName()));
    }
    // Opens a throwaway connection with only host, port, name and password, setting no database,
    // so the result says whether the server accepts that account and password and nothing more.
    static bool canConnect(const QString& name, const QString& password)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "sa_probe");
        db.setHostName(qEnvironmentVariable("AKADEMIK_TEST_HOST"));
        db.setPort(qEnvironmentVariableIntValue("AKADEMIK_TEST_PORT"));
        db.setUserName(name);
        db.setPassword(password);
        const bool ok = db.open();
        // The handle is reset before removeDatabase because Qt warns, and keeps the connection, if
        // a QSqlDatabase copy still refers to it when it is removed.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("sa_probe");
        return ok;
    }
    // Logs off first, so every attempt starts from the logged-out menu. It queues No for the "try
    // again?" question that a wrong password raises, then returns the menu's own logged-in state
    // rather than any message.
    bool logIn(const QString& name, const QString& password)
    {
        if (menu->loggedIn())
            menu->LogOFF1Click();
        menu->eduser->setText(name);
        menu->edpassword->setText(password);
        d->press(QMessageBox::No);
        menu->DoLogin();
        return menu->loggedIn();
    }

private slots:
    // One account per right: Admin, User and Client, the client's name being a student number.
    void initTestCase()
    {
        TestDb::init("serveraccounts");
        TestDb::enableAccounts();
        TestDb::makeAccount(AdminName, Right::Admin);
        TestDb::makeAccount(UserName, Right::User);
        TestDb::makeAccount(OwnNim, Right::Client);
    }
    // Drops the person connections that person() opened, before the test database goes.
    void cleanupTestCase()
    {
        for (const QString& n : {AdminName, UserName, OwnNim})
            TestDb::dropPersonDb(n);
        TestDb::cleanup();
    }
    // Every test starts with two students, each with one grade and one plan row, so "own only" can
    // be checked by counting one row out of two.
    void init()
    {
        TestDb::clear({"penilaian", "frs", "mahasiswa", "log_perubahan"});
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, 'ANI'), (?, 'BUDI')", {OwnNim, OtherNim});
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai) VALUES "
                     "(?, 'MI101', '2010/2011', 'B'), (?, 'MI101', '2010/2011', 'C')",
                     {OwnNim, OtherNim});
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Keterangan, Semester) VALUES "
                     "(?, 'MI101', '2010/2011', 'Ganjil', '1'), (?, 'MI101', '2010/2011', 'Ganjil', '1')",
                     {OwnNim, OtherNim});
        // Rewritten every time because connectionWindowSaysTheMode and
        // tlsRequiredWithoutCaIsRefusedAtStart change the ini file; ResetTerminateRequest likewise
        // clears the end-of-program request those tests and the third failed log-in leave set.
        TestDb::writeAccountsIni();
        ResetTerminateRequest();
        menu = new Tfrmmenu;
        d = new DialogDriver;
    }
    // Order matters: the driver goes first, then the menu logs off if needed, and the session is
    // ended so the next test's menu starts logged out.
    void cleanup()
    {
        delete d;
        if (menu && menu->loggedIn())
            menu->LogOFF1Click();
        delete menu;
        frmmenu = nullptr;
        Session::current().end();
    }

    // ---- what the server lets each role's own connection do

    void roleCanAndCannot_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("allowed");
        // Ready-quoted SQL literals of the two student numbers.
        const QString own = "'" + OwnNim + "'", other = "'" + OtherNim + "'";
        // A student: its own rows only; of them it writes only its study plan.
        QTest::newRow("client reads own grades") << "client" << "SELECT * FROM penilaian WHERE NIM = " + own << true;
        QTest::newRow("client updates a grade") << "client" << "UPDATE penilaian SET Nilai = 'A' WHERE NIM = " + own << false;
        QTest::newRow("client inserts a grade") << "client" << "INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai) VALUES (" + own + ", 'X', '2010/2011', 'A')" << false;
        // The qualified name reaches the college database itself, not the client's own database,
        // and the table there is expected to be closed to the client.
        QTest::newRow("client reads the college's grades") << "client" << "SELECT * FROM " + TestDb::databaseName() + ".penilaian" << false;
        QTest::newRow("client reads the college's plans") << "client" << "SELECT * FROM " + TestDb::databaseName() + ".frs" << false;
        QTest::newRow("client inserts own plan row") << "client" << "INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Keterangan, Semester) VALUES (" + own + ", 'MI102', '2010/2011', 'Ganjil', '1')" << true;
        QTest::newRow("client inserts another's plan row") << "client" << "INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Keterangan, Semester) VALUES (" + other + ", 'MI102', '2010/2011', 'Ganjil', '1')" << false;
        QTest::newRow("client moves a plan row to another") << "client" << "UPDATE frs SET NIM = " + other + " WHERE NIM = " + own << false;
        QTest::newRow("client reads login") << "client" << "SELECT * FROM " + TestDb::databaseName() + ".login" << false;
        // The staff: the data windows' tables, nothing of accounts.
        QTest::newRow("user updates a grade") << "user" << "UPDATE penilaian SET Nilai = 'A' WHERE NIM = " + own << true;
        QTest::newRow("user reads login") << "user" << "SELECT * FROM login" << false;
        QTest::newRow("user writes login") << "user" << "INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('x', 'y', 'Admin')" << false;
        QTest::newRow("user makes an account") << "user" << "CALL akd_akun_simpan('sa_x', 'Rahasia1', 'Admin', 0)" << false;
        QTest::newRow("user drops an account") << "user" << "CALL akd_akun_hapus('" + AdminName + "')" << false;
        QTest::newRow("user creates a server account") << "user" << "CREATE USER 'sa_y'@'%'" << false;
        QTest::newRow("user reads the feeder's tables") << "user" << "SELECT * FROM feeder_sinkron" << false;
        QTest::newRow("user reads server passwords") << "user" << "SELECT * FROM mysql.global_priv" << false;
        // The administrator: the program's tables and the accounts' procedures, not the server's accounts.
        QTest::newRow("admin reads login") << "admin" << "SELECT * FROM login" << true;
        QTest::newRow("admin writes login directly") << "admin" << "UPDATE login SET Hak_akses = 'Admin'" << false;
        QTest::newRow("admin creates a server account") << "admin" << "CREATE USER 'sa_z'@'%'" << false;
        QTest::newRow("admin reads server passwords") << "admin" << "SELECT * FROM mysql.global_priv" << false;
        QTest::newRow("admin alters a table") << "admin" << "ALTER TABLE frs ADD COLUMN x INT" << false;
        QTest::newRow("admin drops a trigger") << "admin" << "DROP TRIGGER trg_log_penilaian_update" << false;
        // Every role: the change log is the server's.
        for (const char* role : {"admin", "user", "client"}) {
            // The client's connection defaults to its own database, so its rows name the college's
            // log by qualified name, while admin and user reach it directly.
            const QString log = QString(role) == "client" ? TestDb::databaseName() + ".log_perubahan" : QString("log_perubahan");
            QTest::newRow(qPrintable(QString(role) + " writes the log")) << role << "INSERT INTO " + log + " (Tabel, Aksi) VALUES ('frs', 'INSERT')" << false;
            QTest::newRow(qPrintable(QString(role) + " deletes the log")) << role << "DELETE FROM " + log << false;
            // log_nonaktif is always qualified, so each role aims at the same table whatever its
            // default database.
            QTest::newRow(qPrintable(QString(role) + " switches the log off")) << role << "INSERT INTO " + TestDb::databaseName() + ".log_nonaktif (Koneksi, Akun) VALUES (CONNECTION_ID(), USER())" << false;
        }
    }
    // The error text only helps when an allowed statement fails; a refused statement that runs
    // leaves it empty.
    void roleCanAndCannot()
    {
        QFETCH(QString, role);
        QFETCH(QString, sql);
        QFETCH(bool, allowed);
        QSqlDatabase db = person(role);
        QSqlQuery q(db);
        const bool ok = q.exec(sql);
        QVERIFY2(ok == allowed, qPrintable(q.lastError().text()));
    }

    // A student's console shows its own rows, and writes and deletes only its own plan rows.
    void clientSeesAndDeletesItsOwnRowsOnly()
    {
        QSqlDatabase db = person("client");
        QSqlQuery q(db);
        // DISTINCT collapses the client's rows to their student numbers, so one entry means no
        // other student's grade is visible.
        QVERIFY(q.exec("SELECT DISTINCT NIM FROM penilaian"));
        QStringList nims;
        while (q.next())
            nims << q.value(0).toString();
        QCOMPARE(nims, QStringList{OwnNim});
        QVERIFY(q.exec("SELECT COUNT(*) FROM mahasiswa") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // A DELETE with no WHERE still affects one row out of the two seeded: the client's own
        // plan row. The two counts below confirm that OtherNim's row survives.
        QVERIFY(q.exec("DELETE FROM frs"));
        QCOMPARE(q.numRowsAffected(), 1);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM frs WHERE NIM = ?", {OtherNim}).toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM frs WHERE NIM = ?", {OwnNim}).toInt(), 0);
    }

    // Setting the variable does not switch the log off for any role: the change is logged under the server's account.
    void noRoleSwitchesTheLogOff()
    {
        QSqlDatabase db = person("user");
        // Both session variables are set as a client could set them, claiming Admin and asking for
        // no log; the update must still be logged once and credited to sa_user.
        QVERIFY(runs(db, "SET @akd_nolog = 1, @akd_user = 'Admin'"));
        QVERIFY(runs(db, "UPDATE penilaian SET Nilai = 'A' WHERE NIM = '" + OwnNim + "'"));
        QVERIFY(runs(db, "SET @akd_nolog = NULL, @akd_user = NULL"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM log_perubahan WHERE Tabel = 'penilaian' AND Aksi = 'UPDATE'").toInt(), 1);
        const QString who = TestDb::scalar("SELECT Pengguna FROM log_perubahan WHERE Aksi = 'UPDATE'").toString();
        QVERIFY2(who.startsWith(UserName + "@"), qPrintable(who));   // the server's name first, whatever the session claims
    }

    // ---- the log-in window

    void logInConnectsAsThePerson_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("right");
        QTest::newRow("admin") << AdminName << "Admin";
        // The capitalised name must still yield the lowercase server account, as the CURRENT_USER
        // check below expects name.toLower() + "@%".
        QTest::newRow("user, name in capitals") << UserName.toUpper() << "User";
        QTest::newRow("client") << OwnNim << "Client";
    }
    // Besides the right shown and the menu items enabled, it checks that the data module's own
    // connection runs as the person's server account with the role RoleOf gives that right.
    void logInConnectsAsThePerson()
    {
        QFETCH(QString, name);
        QFETCH(QString, right);
        QVERIFY(logIn(name, TestDb::passwordOf(name)));
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(menu->edhak->text(), right);
        QCOMPARE(menu->edpassword->text(), QString());   // the password left its box
        QCOMPARE(Session::current().right(), RightFrom(right));
        QCOMPARE(menu->AddUser1->isEnabled(), right == "Admin");
        QCOMPARE(menu->Mahasiswa1->isEnabled(), right != "Client");
        QSqlQuery q(DM->Baseakademik->db());
        QVERIFY(q.exec("SELECT CURRENT_USER(), CURRENT_ROLE()") && q.next());
        QCOMPARE(q.value(0).toString(), name.toLower() + "@%");
        QCOMPARE(q.value(1).toString(), RoleOf(RightFrom(right)));
    }

    // The server checks the password: a wrong one counts as before, and the third failure ends the program.
    void wrongPasswordsCountToThree()
    {
        // Trace: a wrong password counts 1, an unknown account counts 2, an empty password shows
        // its own message and stays at 2, and the next wrong password is the third failure, which
        // ends the program.
        QVERIFY(!logIn(AdminName, "salah"));
        QCOMPARE(d->messages(), QStringList{"Password Salah,Mau Coba Lagi?"});
        QCOMPARE(menu->failedAttempts(), 1);
        QCOMPARE(menu->edpassword->text(), QString());
        QVERIFY(!logIn("sa_nobody", "salah"));
        QCOMPARE(menu->failedAttempts(), 2);
        d->clearSeen();
        QVERIFY(!logIn(AdminName, ""));   // an empty password counts no failure
        QCOMPARE(d->messages(), QStringList{"Password Harus Diisi"});
        QCOMPARE(menu->failedAttempts(), 2);
        d->clearSeen();
        QVERIFY(!logIn(AdminName, "salah lagi"));
        QCOMPARE(d->messages(), QStringList{"Anda Tidak Berhak Mengakses Data"});
        QVERIFY(TerminateRequested());
        QVERIFY(logIn(AdminName, TestDb::passwordOf(AdminName)));   // the server's own count began anew with it
    }

    // The first window lives in its own scope so it is gone before writeIni switches the file from
    // init's accounts mode to shared mode for the second window.
    void connectionWindowSaysTheMode()
    {
        {
            Tfrmconnect w;
            w.FormActivate();
            QCOMPARE(w.lbmode->text(), Session::modeText(Session::Mode::Accounts));
        }
        TestDb::writeIni();
        Tfrmconnect w;
        w.FormActivate();
        QCOMPARE(w.lbmode->text(), Session::modeText(Session::Mode::Shared));
    }

    // ---- the accounts window of the Admin

    void adminMakesChangesAndDropsAccounts()
    {
        // Only a logged-in Admin gets the accounts window with its drop button visible.
        QVERIFY(logIn(AdminName, TestDb::passwordOf(AdminName)));
        Tfrmadduser w(menu);
        w.FormActivate();
        QVERIFY(w.xpBitBtn4->isVisibleTo(&w));
        // Fills the three boxes and presses save; the right goes through the combo box's edit
        // text, so any text can be tried.
        auto save = [&](const QString& name, const QString& password, const QString& right) {
            w.eduser->setText(name);
            w.edpassword->setText(password);
            w.cbhak->setEditText(right);
            w.xpBitBtn2Click();
        };
        save("sa_baru", "Baru-1", "User");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(w.eduser->text(), QString());
        QCOMPARE(TestDb::scalar("SELECT Hak_akses FROM login WHERE `User` = 'sa_baru'").toString(), QString("User"));
        QCOMPARE(TestDb::scalar("SELECT `Password` FROM login WHERE `User` = 'sa_baru'").toString(), QString());   // no hash kept
        QVERIFY(canConnect("sa_baru", "Baru-1"));
        // Saved again: a new password and right.
        save("sa_baru", "Baru-2", "Client");
        QVERIFY(!canConnect("sa_baru", "Baru-1"));
        QVERIFY(canConnect("sa_baru", "Baru-2"));
        QCOMPARE(TestDb::scalar("SELECT Hak_akses FROM login WHERE `User` = 'sa_baru'").toString(), QString("Client"));
        // Refusals, each with its message.
        save("", "x", "User");
        save("akd_kelola", "x", "User");
        save("sa_kosong", "", "User");
        // The empty name and akd_kelola draw the same invalid-name refusal text from Accounts, and
        // the empty password is refused by the window's own check.
        QCOMPARE(d->messages(), (QStringList{Accounts::refusalText("AKD_NAMA_TIDAK_SAH"), Accounts::refusalText("AKD_NAMA_TIDAK_SAH"),
                                             "Password Harus Diisi"}));
        // Dropped.
        d->clearSeen();
        w.eduser->setText("sa_baru");
        // The Yes is queued before the click, so the confirmation "Hapus akun sa_baru ?" is
        // answered at once.
        d->press(QMessageBox::Yes);
        w.xpBitBtn4Click();
        QCOMPARE(d->messages(), QStringList{"Hapus akun sa_baru ?"});
        QVERIFY(!canConnect("sa_baru", "Baru-2"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM login WHERE `User` = 'sa_baru'").toInt(), 0);
        // Not an account of the server that holds no role of the program, nor one's own.
        d->clearSeen();
        w.eduser->setText(AdminName);
        d->press(QMessageBox::Yes);
        w.xpBitBtn4Click();
        // last() because the confirmation question may come before the refusal; the Admin's own
        // account must still connect.
        QCOMPARE(d->messages().last(), QString("Akun Sendiri Tidak Dapat Dihapus"));
        QVERIFY(canConnect(AdminName, TestDb::passwordOf(AdminName)));
    }

    // ---- change password through the server

    void changePasswordThroughTheServer()
    {
        TestDb::makeAccount("sa_ganti", Right::User);
        QVERIFY(logIn("sa_ganti", TestDb::passwordOf("sa_ganti")));
        Tfrmchangepassword w(menu);
        w.FormActivate();
        QCOMPARE(w.eduserold->text(), QString("sa_ganti"));
        w.ednewpassword->setText("");
        // An empty new password is refused before the server is asked.
        w.xpButton1Click();
        QCOMPARE(d->messages(), QStringList{"Password Baru Harus Diisi"});
        d->clearSeen();
        w.ednewpassword->setText("Ganti-2");
        w.xpButton1Click();
        QCOMPARE(d->messages(), QStringList());
        QVERIFY(canConnect("sa_ganti", "Ganti-2"));
        QVERIFY(!canConnect("sa_ganti", TestDb::passwordOf("sa_ganti")));
        // The windows reconnect with the new password.
        DM->ConnectDatabase();
        // The server checks the old password, not the workstation.
        TestDb::dropPersonDb("sa_ganti");
        try {
            Accounts::changeOwnPassword(DM->Baseakademik->db(), TestDb::databaseName(), "bukan", "Ganti-3");
            QFAIL("a wrong old password was taken");
        } catch (const DataError& e) {
            QCOMPARE(Accounts::refusalText(e.message()), QString("Password Lama Salah"));
        }
        QVERIFY(canConnect("sa_ganti", "Ganti-2"));
        // Re-creating the account restores it for the next run.
        TestDb::makeAccount("sa_ganti", Right::User);   // as the next run expects it
    }

    // A one-time password allows nothing but changing it.
    void oneTimePasswordMustBeChangedFirst()
    {
        // Made directly through Accounts with the last argument true, as a one-time password. The
        // log-in then shows only the change-password notice and leaves just change password and
        // log off enabled.
        Accounts::saveAccount(TestDb::adminDb(), "sa_sekali", "Sekali-1", "Admin", true);
        QVERIFY(logIn("sa_sekali", "Sekali-1"));
        QCOMPARE(d->messages(), QStringList{Tfrmmenu::OneTimePasswordText()});
        QVERIFY(menu->ChangePassword1->isEnabled() && menu->LogOFF1->isEnabled());
        QVERIFY(!menu->AddUser1->isEnabled() && !menu->DataMaster1->menuAction()->isEnabled() && !menu->lbfrs->isEnabled());
        Tfrmchangepassword w(menu);
        w.FormActivate();
        w.ednewpassword->setText("Sendiri-2");
        w.xpButton1Click();
        // Changing the password in the window re-enables the Admin's menus and clears the
        // server-side must-change flag at once, without logging in again.
        QVERIFY(menu->AddUser1->isEnabled() && menu->DataMaster1->menuAction()->isEnabled());
        QVERIFY(!Accounts::mustChangePassword(DM->Baseakademik->db(), TestDb::databaseName()));
        d->clearSeen();
        QVERIFY(logIn("sa_sekali", "Sendiri-2"));
        QCOMPARE(d->messages(), QStringList());
    }

    // ---- encrypted links

    void tlsRequiredWithoutCaIsRefusedAtStart()
    {
        // Requiring TLS with no CA configured must stop the menu's activation with its message and
        // an end-of-program request, and make ConnectDatabase throw.
        IniFile ini(AkademikIniPath(), true);
        ini.writeString("KoneksiBD", "TLS_Wajib", "ya");
        Tfrmmenu w;
        w.FormActivate();
        QCOMPARE(d->messages(), QStringList{TlsWithoutCaText()});
        QVERIFY(TerminateRequested());
        QVERIFY_THROWS_EXCEPTION(DataError, DM->ConnectDatabase());
        // Points the global frmmenu back at this test's menu before the local window w goes out of
        // scope, so cleanup clears the right one.
        frmmenu = menu;
    }
};

// A hand-written main instead of QTEST_MAIN, so the locale is set before QApplication exists.
int main(int argc, char** argv)
{
    // A day-first workstation, so that the main window's activation passes its check.
    qputenv("LC_ALL", "");
    // LC_ALL is emptied because, if set, it overrides LC_TIME; the day-first time locale would not
    // take effect otherwise.
    qputenv("LC_TIME", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestServerAccounts t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_serveraccounts.moc"
