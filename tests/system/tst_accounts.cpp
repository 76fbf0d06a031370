// User accounts: adding an account and changing one's own password, seen
// through the log-in of the main window.
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_adduser.h"
#include "U_changepassword.h"
#include "U_menu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QtTest>

class TestAccounts : public QObject {
    Q_OBJECT
    QPointer<Tfrmmenu> menu;
    DialogDriver* d = nullptr;

    void addUser(const QString& user, const QString& password, const QString& right)
    {
        Tfrmadduser w(menu);
        w.FormActivate();
        w.eduser->setText(user);
        w.edpassword->setText(password);
        w.cbhak->setEditText(right);
        w.xpBitBtn2Click();
        QCOMPARE(w.eduser->text() + w.edpassword->text() + w.cbhak->currentText(), QString());
    }
    bool login(const QString& user, const QString& password)
    {
        if (menu->loggedIn())
            menu->LogOFF1->trigger();
        menu->eduser->setText(user);
        menu->edpassword->setText(password);
        d->press(QMessageBox::No);   // to the question of a failure
        menu->DoLogin();
        return menu->loggedIn();
    }
    QStringList storedPasswords(const QString& user)
    {
        QStringList out;
        QSqlQuery q(TestDb::db());
        q.prepare("SELECT `Password` FROM login WHERE `User`=?");
        q.addBindValue(user);
        q.exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

private slots:
    void initTestCase() { TestDb::init("accounts"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"login"});
        ResetTerminateRequest();
        menu = new Tfrmmenu;
        d = new DialogDriver;
    }
    void cleanup()
    {
        delete d;
        delete menu;
        frmmenu = nullptr;
    }

    void addedAccountStoresAHashAndLogsIn()
    {
        addUser("dosen1", "Abc123", "User");
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM login").toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT Hak_akses FROM login WHERE `User`='dosen1'").toString(), QString("User"));
        const QString stored = storedPasswords("dosen1").value(0);
        QVERIFY(IsPasswordHash(stored));
        QVERIFY(!stored.contains("Abc123"));
        QVERIFY(login("DOSEN1", "Abc123"));
        QCOMPARE(menu->edhak->text(), QString("User"));
    }

    // The add window stores the right as typed; the main window then compares it exactly.
    void rightTypedByHandIsStoredAsTyped()
    {
        addUser("tamu", "tamu1", "Tamu");
        QCOMPARE(TestDb::scalar("SELECT Hak_akses FROM login").toString(), QString("Tamu"));
    }

    // One account per name: a second account of a name is refused with a
    // message (the table's unique key), whatever the letter case.
    void duplicateUserNameRefused()
    {
        addUser("ani", "pertama", "Admin");
        Tfrmadduser w(menu);
        w.FormActivate();
        w.eduser->setText("ANI");
        w.edpassword->setText("kedua");
        w.cbhak->setEditText("Client");
        w.xpBitBtn2Click();
        QCOMPARE(d->messages(), QStringList{"User Name Sudah Terdaftar"});
        QCOMPARE(w.eduser->text(), QString("ANI"));   // nothing is lost: the name can be corrected
        QCOMPARE(storedPasswords("ani").size(), 1);
        QVERIFY(login("ani", "pertama"));
        QCOMPARE(menu->edhak->text(), QString("Admin"));
        QVERIFY(!login("ani", "kedua"));
        QCOMPARE(menu->failedAttempts(), 1);
    }

    void twoChangesInOneOpeningBothSucceed()
    {
        addUser("budi", "lama1", "User");
        QVERIFY(login("budi", "lama1"));
        // The password typed at the log-in left its box; the window shows only as many stars.
        QCOMPARE(menu->edpassword->text(), QString());
        Tfrmchangepassword w(menu);
        w.FormActivate();
        QCOMPARE(w.eduserold->text(), QString("budi"));
        QCOMPARE(w.edpasswordold->text(), QString("*****"));
        QVERIFY(w.eduserold->isReadOnly() && w.edpasswordold->isReadOnly());

        w.ednewpassword->setText("baru2");
        w.xpButton1Click();
        QCOMPARE(w.edpasswordold->text(), QString("*****"));
        QCOMPARE(w.ednewpassword->text(), QString());
        w.ednewpassword->setText("baru3");
        w.xpButton1Click();
        QVERIFY(d->seen.isEmpty());

        QVERIFY(login("budi", "baru3"));
        QCOMPARE(menu->edhak->text(), QString("User"));
        QVERIFY(!login("budi", "lama1"));
        QVERIFY(!login("budi", "baru2"));
    }

    // Without the right old password nothing is stored, and the window says so.
    void wrongOldPasswordRefused_data()
    {
        QTest::addColumn<QString>("oldUser");
        QTest::addColumn<QString>("oldPassword");
        QTest::newRow("wrong password") << "budi" << "salah";
        QTest::newRow("password in other letters") << "budi" << "LAMA1";
        QTest::newRow("unknown user") << "orang" << "lama1";
    }
    void wrongOldPasswordRefused()
    {
        QFETCH(QString, oldUser);
        QFETCH(QString, oldPassword);
        addUser("budi", "lama1", "User");
        const QStringList before = storedPasswords("budi");
        Session::current().begin(Session::Mode::Shared, oldUser, "User");
        Session::current().setPassword(oldPassword);
        Tfrmchangepassword w(menu);
        w.FormActivate();
        w.ednewpassword->setText("baru");
        w.xpButton1Click();
        QCOMPARE(storedPasswords("budi"), before);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM login").toInt(), 1);
        QCOMPARE(d->messages(), QStringList{"Password Lama Salah"});
        QCOMPARE(d->seen.last().title, QString("INFORMASI"));
        QCOMPARE(d->seen.last().icon, QMessageBox::Information);
        // The old password stays the one that failed; the new one stays typed.
        QCOMPARE(Session::current().password(), oldPassword);
        QCOMPARE(w.ednewpassword->text(), QString("baru"));
        Session::current().end();
    }

    // Opened again in the same log-in, the window starts from the password of the last change.
    void reopenedAfterAChangeStartsFromTheNewPassword()
    {
        addUser("budi", "lama1", "User");
        QVERIFY(login("budi", "lama1"));
        {
            Tfrmchangepassword w(menu);
            w.FormActivate();
            w.ednewpassword->setText("baru");
            w.xpButton1Click();
        }
        Tfrmchangepassword w(menu);
        w.FormActivate();
        QCOMPARE(w.edpasswordold->text(), QString("****"));
        w.ednewpassword->setText("lagi");
        d->clearSeen();
        w.xpButton1Click();
        QCOMPARE(d->messages(), QStringList());
        QVERIFY(login("budi", "lagi"));
        QVERIFY(!login("budi", "baru"));
    }

    // An account still in the shifted form is verified through it and gets a hash.
    void changeOfAShiftedAccount()
    {
        TestDb::exec("INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('lama', ?, 'User')",
                     {EncodePassword("geser1")});
        Session::current().begin(Session::Mode::Shared, "lama", "User");
        Session::current().setPassword("geser1");
        Tfrmchangepassword w(menu);
        w.FormActivate();
        w.ednewpassword->setText("hash2");
        w.xpButton1Click();
        const QString stored = storedPasswords("lama").value(0);
        QVERIFY(IsPasswordHash(stored));
        QVERIFY(VerifyPassword(stored, "hash2"));
    }

    // An empty new password is refused: the log-in could never accept it, so
    // the account would be locked. The old password goes on working.
    void emptyNewPasswordRefused()
    {
        addUser("budi", "lama1", "User");
        QVERIFY(login("budi", "lama1"));
        const QStringList before = storedPasswords("budi");
        Tfrmchangepassword w(menu);
        w.FormActivate();
        w.ednewpassword->setText("");
        d->clearSeen();
        w.xpButton1Click();
        QCOMPARE(d->messages(), QStringList{"Password Baru Harus Diisi"});
        QCOMPARE(d->seen.last().title, QString("INFORMASI"));
        QCOMPARE(storedPasswords("budi"), before);
        QCOMPARE(w.edpasswordold->text(), QString("*****"));
        QVERIFY(login("budi", "lama1"));
    }
};

QTEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
