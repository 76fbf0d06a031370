// The main window: log-in with its failure counter, access rights, log-off,
// leaving the program, and the navigation to the other windows.
#include "DialogDriver.h"
#include "MyUnit.h"
#include "Navigation.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// Every control of the rights table, and the states each right gives it.
struct RightRow {
    // Object name that enabledOf looks up. The three flags are the enabled state expected after a
    // log-in with the Admin, User or Client right.
    const char* control;
    bool admin, user, client;
};
// rightsAreApplied reads one flag column per right. unknownRightGetsTheLeastAccess expects the
// client column. clientThenAdminEnablesEverything relies on every admin flag here being true.
const RightRow Rights[] = {
    {"DataMaster1", true, true, false},    {"Perwalian1", true, true, false},
    {"Mahasiswa1", true, true, false},     {"MataKuliah1", true, false, false},
    {"SP1", true, true, true},             {"InputDataNilai1", true, false, false},
    {"Laporan1", true, true, false},       {"BackUp1", true, true, false},
    {"AddUser1", true, false, false},      {"tmbmahasiswa", true, true, false},
    {"LogPerubahan1", true, false, false}, {"SinkronFeeder1", true, false, false},
    {"tmbmatareguler", true, false, false}, {"tmbmatasp", true, false, false},
    {"tmbdosen", true, false, false},      {"xpButton1", true, true, false},
    {"lbnilai", true, false, false},       {"lbcetakabsensi", true, true, false},
    {"lbcetakkartu", true, true, false},   {"lbabsenuts", true, true, false},
    {"lbabsenuas", true, true, false},     {"lbprs", true, true, false},
};
// Controls that no right ever changes.
const char* const Untouched[] = {"Sistem1", "ChangePassword1", "LogOFF1", "SuratIzinUjian1", "CetakSurat1",
                                 "SuratKeteranganLulus1", "Ijazah1", "Profil1", "lbfrs"};

// Looks for a QAction first and only then for a QWidget, because menu items are QActions and are
// not QWidgets. A name with neither aborts the whole run through qFatal, not just the current
// test, so renaming a control stops every test after it.
bool enabledOf(Tfrmmenu& w, const char* name)
{
    if (auto* a = w.findChild<QAction*>(QString::fromLatin1(name)))
        return a->isEnabled();
    auto* widget = w.findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget->isEnabled();
}

// A stand-in window that records how the main window opened it, then closes.
struct Opened {
    // Window class name the factory was registered under, compared with the route's expected
    // window.
    QString window;
    // Owner handed to the factory, expected to be the main window itself.
    QWidget* parent = nullptr;
    // True only when the dialog is both modal and the application's active modal widget. It is
    // measured after showing, inside the dialog's own event loop.
    bool modal = false;
    // Read in showEvent, so it reflects whatever the route wrote after construction. For example,
    // "Reguler" for the regular course button, and "initial" when the route wrote nothing.
    QString edit1;            // its own Edit1 when shown
    // Read in the constructor, so it shows what the route put into the main window's Edit1 before
    // creating the window. It stays empty when there is no owner or no Edit1.
    QString ownerEdit1;       // the main window's Edit1 when it was created
};
// One record per RecordingWindow that reached the queued step after showing. Tests clear it before
// each opening they check.
QList<Opened> g_opened;
// Live RecordingWindow count. It rises in the constructor and falls in the destructor, so 0 after
// deferred deletes proves the opener released the window.
int g_alive = 0;

class RecordingWindow : public QDialog {
public:
    // Records the owner and the owner's Edit1 text at creation time, before the route can change
    // anything on the new window.
    RecordingWindow(const QString& cls, QWidget* owner) : QDialog(owner)
    {
        ++g_alive;
        m_rec.window = cls;
        m_rec.parent = owner;
        auto* ownerBox = owner ? owner->findChild<QLineEdit*>("Edit1") : nullptr;
        m_rec.ownerEdit1 = ownerBox ? ownerBox->text() : QString();
        // Starts as "initial" so a route that writes into the window's Edit1 before showing it can
        // be told apart from one that does not.
        m_edit1 = new QLineEdit(QStringLiteral("initial"), this);
        m_edit1->setObjectName("Edit1");
    }
    ~RecordingWindow() override { --g_alive; }

protected:
    // Takes the Edit1 snapshot at show time, then closes itself from a queued call rather than
    // directly inside the show.
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        m_rec.edit1 = m_edit1->text();
        // The zero-delay call runs once an event loop spins. For a modal exec() that is the
        // dialog's own loop, so activeModalWidget is this dialog by then. reject() ends that loop
        // and the opener's call returns.
        QTimer::singleShot(0, this, [this] {
            m_rec.modal = isModal() && QApplication::activeModalWidget() == this;
            // Pushed only here, so a window that is built but never shown leaves no record.
            g_opened << m_rec;
            reject();
        });
    }

private:
    Opened m_rec;
    QLineEdit* m_edit1;
};

} // namespace

// Each test function gets a fresh main window and dialog driver from init(), and cleanup() deletes
// them. The database and its accounts live for the whole run.
class TestMenu : public QObject {
    Q_OBJECT
    QPointer<Tfrmmenu> w;
    // Queues answers with press, records every message box it meets in seen, and reports how many
    // queued answers are still unused.
    DialogDriver* d = nullptr;

    // Runs a log-in with the given boxes; the queued answers go to the questions.
    void login(const QString& user, const QString& password, QList<QMessageBox::StandardButton> answers = {})
    {
        // Answers are queued before DoLogin because the questions appear inside that call, and
        // nothing else can answer them there.
        w->eduser->setText(user);
        w->edpassword->setText(password);
        for (auto a : answers)
            d->press(a);
        w->DoLogin();
        // Every queued answer must have been consumed, so an expected question that never appeared
        // fails. A failed QCOMPARE here returns from login only, but the failure is still recorded
        // for the test.
        QCOMPARE(d->pendingAnswers(), 0);
    }

private slots:
    // Six accounts, all with hashed passwords. Admin1, budi and siswa carry the exact rights
    // Admin, User and Client. kecil, kosong and besar carry 'admin', an empty right and 'CLIENT'
    // for the unknown-right cases.
    void initTestCase()
    {
        TestDb::init("menu");
        TestDb::exec("INSERT INTO login (`User`, `Password`, Hak_akses) VALUES "
                     "(?, ?, 'Admin'), (?, ?, 'User'), (?, ?, 'Client'), (?, ?, 'admin'), (?, ?, ''), (?, ?, 'CLIENT')",
                     {"Admin1", HashPassword("Rahasia1"), "budi", HashPassword("budi123"), "siswa",
                      HashPassword("siswa"), "kecil", HashPassword("kecil1"), "kosong", HashPassword("kosong1"),
                      "besar", HashPassword("besar1")});
    }
    void cleanupTestCase() { TestDb::cleanup(); }

    // writeIni restores the connection settings that unreachableServerStopsTheLogInUncounted
    // overwrites. The terminate flag is cleared so an ending from an earlier test is not seen.
    void init()
    {
        TestDb::writeIni();
        ResetTerminateRequest();
        w = new Tfrmmenu;   // a fresh run: the counter starts at 0
        d = new DialogDriver;
    }
    // The driver goes first, then the window. The global frmmenu is reset and the terminate flag
    // cleared so nothing carries into the next test.
    void cleanup()
    {
        delete d;
        delete w;
        frmmenu = nullptr;
        ResetTerminateRequest();
    }

    // User names match in any case; passwords match only exactly, so even one trailing space is a
    // wrong password.
    void userNameAnyCasePasswordExactCase_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("granted");
        QTest::newRow("as stored") << "Admin1" << "Rahasia1" << true;
        QTest::newRow("user in capitals") << "ADMIN1" << "Rahasia1" << true;
        QTest::newRow("user in small letters") << "admin1" << "Rahasia1" << true;
        QTest::newRow("password in small letters") << "Admin1" << "rahasia1" << false;
        QTest::newRow("password in capitals") << "Admin1" << "RAHASIA1" << false;
        QTest::newRow("password with a trailing space") << "Admin1" << "Rahasia1 " << false;
    }
    void userNameAnyCasePasswordExactCase()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, granted);
        // A refused log-in asks whether to try again, so No is queued; a granted one must ask
        // nothing.
        login(user, password, granted ? QList<QMessageBox::StandardButton>{} : QList{QMessageBox::No});
        QCOMPARE(w->loggedIn(), granted);
        // Log-in panel hidden, MainMenu1 shown and MainMenu2 hidden exactly when access is
        // granted; the reverse on refusal.
        QCOMPARE(w->pnlogin->isHidden(), granted);
        QCOMPARE(w->MainMenu1->isHidden(), !granted);
        QCOMPARE(w->MainMenu2->isHidden(), granted);
        if (granted) {
            QVERIFY(d->seen.isEmpty());
            QCOMPARE(w->edhak->text(), QString("Admin"));
            QCOMPARE(w->failedAttempts(), 0);
            // The user name stays; the password leaves its box once used (the session keeps it).
            QCOMPARE(w->eduser->text(), user);
            QCOMPARE(w->edpassword->text(), QString());
            // Compared in lower case because the typed name may differ in case from the stored
            // one.
            QCOMPARE(Session::current().user().toLower(), user.toLower());
            QCOMPARE(Session::current().right(), Right::Admin);
        } else {
            QCOMPARE(d->messages(), QStringList{"Password Salah,Mau Coba Lagi?"});
            QCOMPARE(d->seen[0].title, QString("Akademik"));
            QCOMPARE(d->seen[0].icon, QMessageBox::Question);
            QCOMPARE(w->failedAttempts(), 1);
            QCOMPARE(w->edhak->text(), QString());
            QCOMPARE(w->edpassword->text(), QString());   // "No" empties the password only
            QCOMPARE(w->eduser->text(), user);
        }
    }

    // A series of failed attempts of one run: which boxes appear and what stays in the log-in boxes.
    void failedAttempts_data()
    {
        // Attempts are typed in order into the same window, so the failure counter builds up
        // across them.
        QTest::addColumn<QStringList>("users");       // typed user names, one per attempt
        // -1 queues nothing, because the attempt that ends the program asks no question.
        QTest::addColumn<QList<int>>("answers");      // per attempt: 1 Yes, 0 No, -1 no question
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("userBoxAfter");

        // An unknown user name empties the user box; a wrong password keeps it.
        QTest::newRow("first unknown user, Yes")
            << QStringList{"nobody"} << QList<int>{1} << QStringList{"User Name Salah,Mau Coba Lagi?"} << false << "";
        QTest::newRow("first wrong password, Yes")
            << QStringList{"budi"} << QList<int>{1} << QStringList{"Password Salah,Mau Coba Lagi?"} << false << "budi";
        // The warning about one chance left follows the second failure, after its question is
        // answered Yes. That gives three boxes from two attempts.
        QTest::newRow("second failure, Yes")
            << QStringList{"nobody", "budi"} << QList<int>{0, 1}
            << QStringList{"User Name Salah,Mau Coba Lagi?", "Password Salah,Mau Coba Lagi?",
                           "Kesempatan anda tinggal satu kali lagi"}
            << false << "budi";
        // Answered No, the second failure shows no warning. An unknown user name leaves the user
        // box empty whichever answer was given.
        QTest::newRow("second failure, No")
            << QStringList{"nobody", "nobody"} << QList<int>{1, 0}
            << QStringList{"User Name Salah,Mau Coba Lagi?", "User Name Salah,Mau Coba Lagi?"} << false << "";
        // Third failure: after two Yes answers, the third attempt gets no question. It shows the
        // final message and ends the program.
        QTest::newRow("third failure ends the program")
            << QStringList{"budi", "nobody", "budi"} << QList<int>{1, 1, -1}
            << QStringList{"Password Salah,Mau Coba Lagi?", "User Name Salah,Mau Coba Lagi?",
                           "Kesempatan anda tinggal satu kali lagi", "Anda Tidak Berhak Mengakses Data"}
            << true << "budi";
    }
    void failedAttempts()
    {
        QFETCH(QStringList, users);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, ends);
        QFETCH(QString, userBoxAfter);
        for (int i = 0; i < users.size(); ++i) {
            QList<QMessageBox::StandardButton> a;
            if (answers[i] >= 0)
                a << (answers[i] ? QMessageBox::Yes : QMessageBox::No);
            login(users[i], "salah", a);
        }
        QCOMPARE(d->messages(), messages);
        // Every one of the typed attempts counted, including those answered No.
        QCOMPARE(w->failedAttempts(), users.size());
        QCOMPARE(TerminateRequested(), ends);
        // Ending the program also closes the database connection; a failure that does not end it
        // leaves the connection open.
        QCOMPARE(DM->Baseakademik->connected(), !ends);   // no connection left behind
        QCOMPARE(w->eduser->text(), userBoxAfter);
        QVERIFY(!w->loggedIn());
        if (ends)
            QCOMPARE(d->seen.last().icon, QMessageBox::NoIcon);
    }

    // The counter is never reset: a log-in and a log-off between failures do not help.
    void counterSurvivesLogInAndLogOff()
    {
        // Two failures, then a success. The success must not reset the count, so the later single
        // failure after log-off is the third and ends the program at once, without a question.
        login("nobody", "x", {QMessageBox::Yes});
        login("budi", "salah", {QMessageBox::Yes});
        login("budi", "budi123");
        QVERIFY(w->loggedIn());
        QCOMPARE(w->failedAttempts(), 2);
        w->LogOFF1->trigger();
        QVERIFY(!w->loggedIn());
        QVERIFY(!TerminateRequested());
        d->clearSeen();
        login("budi", "salah");
        QCOMPARE(d->messages(), QStringList{"Anda Tidak Berhak Mengakses Data"});
        QVERIFY(TerminateRequested());
    }

    // An empty password shows an information box before any check. Three in a row count nothing
    // and end nothing.
    void emptyPasswordCountsNothing()
    {
        for (int i = 0; i < 3; ++i)
            login("Admin1", "");
        QCOMPARE(d->seen.size(), 3);
        for (const auto& box : d->seen) {
            QCOMPARE(box.text, QString("Password Harus Diisi"));
            QCOMPARE(box.title, QString("INFORMASI"));
            QCOMPARE(box.icon, QMessageBox::Information);
        }
        QCOMPARE(w->failedAttempts(), 0);
        QVERIFY(!TerminateRequested());
        QVERIFY(!w->loggedIn());
        // Unlike a wrong password, an empty one leaves the user box as typed.
        QCOMPARE(w->eduser->text(), QString("Admin1"));
    }

    void unreachableServerStopsTheLogInUncounted()
    {
        // Port 1 on the loopback address, where no server is expected to answer, forces a
        // connection failure. init restores the settings for the next test.
        WriteAkademikIni("127.0.0.1:1", "nobody", "x");
        login("Admin1", "Rahasia1");
        // Exactly one critical box and no try-again question, so no answer is queued.
        QCOMPARE(d->seen.size(), 1);
        QCOMPARE(d->seen[0].icon, QMessageBox::Critical);
        QCOMPARE(w->failedAttempts(), 0);
        QVERIFY(!w->loggedIn());
    }

    void rightsAreApplied_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Index into the flag columns of Rights: 0 admin, 1 user, 2 client.
        QTest::addColumn<int>("column");
        QTest::newRow("Admin") << "Admin1" << "Rahasia1" << 0;
        QTest::newRow("User") << "budi" << "budi123" << 1;
        QTest::newRow("Client") << "siswa" << "siswa" << 2;
    }
    void rightsAreApplied()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, column);
        login(user, password);
        QVERIFY(w->loggedIn());
        for (const RightRow& r : Rights) {
            const bool expected = column == 0 ? r.admin : column == 1 ? r.user : r.client;
            QVERIFY2(enabledOf(*w, r.control) == expected, r.control);
        }
        // These controls stay enabled for every right.
        for (const char* name : Untouched)
            QVERIFY2(enabledOf(*w, name), name);
    }

    // A right is one of the three only in its exact letters; any other right
    // gets no more than a Client, from the start and after an Admin.
    void unknownRightGetsTheLeastAccess_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("admin in small letters") << "kecil" << "kecil1";
        QTest::newRow("CLIENT in capitals") << "besar" << "besar1";
        QTest::newRow("empty right") << "kosong" << "kosong1";
    }
    // The second pass checks that each log-in sets every state again. If the states were only ever
    // turned on, the Admin log-in in between would leave them enabled.
    void unknownRightGetsTheLeastAccess()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        login(user, password);
        QVERIFY(w->loggedIn());
        for (const RightRow& r : Rights)
            QVERIFY2(enabledOf(*w, r.control) == r.client, r.control);
        w->LogOFF1->trigger();
        login("Admin1", "Rahasia1");
        w->LogOFF1->trigger();
        login(user, password);
        QVERIFY(w->loggedIn());
        for (const RightRow& r : Rights)
            QVERIFY2(enabledOf(*w, r.control) == r.client, r.control);
    }

    void clientThenAdminEnablesEverything()
    {
        login("siswa", "siswa");
        QVERIFY(!enabledOf(*w, "DataMaster1"));
        w->LogOFF1->trigger();
        // Log-off keeps the states until the next log-in.
        QVERIFY(!enabledOf(*w, "tmbmatareguler"));
        login("Admin1", "Rahasia1");
        for (const RightRow& r : Rights)
            QVERIFY2(enabledOf(*w, r.control), r.control);
    }

    // Log-off shows the log-in panel again, hides MainMenu1 and empties both boxes, unlike a
    // refused log-in, which keeps the user name.
    void logOffShowsTheLogInPanel()
    {
        login("budi", "budi123");
        QVERIFY(w->loggedIn());
        w->LogOFF1->trigger();
        QVERIFY(!w->loggedIn());
        QVERIFY(!w->pnlogin->isHidden());
        QVERIFY(w->MainMenu1->isHidden());
        QVERIFY(!w->MainMenu2->isHidden());
        QCOMPARE(w->eduser->text(), QString());
        QCOMPARE(w->edpassword->text(), QString());
    }

    // An account still in the old shifted form logs in once and is kept as a hash from then on.
    void shiftedPasswordIsRewrittenAsHash()
    {
        // EncodePassword gives the older stored form. After one successful log-in the stored value
        // must be a hash that verifies against the same password.
        TestDb::exec("INSERT INTO login (`User`, `Password`, Hak_akses) VALUES ('lama', ?, 'User')",
                     {EncodePassword("Lama99")});
        login("lama", "Lama99");
        QVERIFY(w->loggedIn());
        QCOMPARE(w->edhak->text(), QString("User"));
        const QString stored = TestDb::scalar("SELECT `Password` FROM login WHERE `User`='lama'").toString();
        QVERIFY(IsPasswordHash(stored));
        QVERIFY(VerifyPassword(stored, "Lama99"));
        w->LogOFF1->trigger();
        // The second log-in goes through the hash path and must still succeed. The row is removed
        // afterwards because the database outlives each test.
        login("lama", "Lama99");
        QVERIFY(w->loggedIn());
        TestDb::exec("DELETE FROM login WHERE `User`='lama'");
    }

    // The log-in boxes: Enter in the user box moves on, Enter in the password box logs in.
    void enterKeys()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->eduser->setText("budi");
        w->edpassword->setText("budi123");
        QTest::keyClick(w->eduser, Qt::Key_Return);
        QVERIFY(!w->loggedIn());
        QTest::keyClick(w->edpassword, Qt::Key_Return);
        QVERIFY(w->loggedIn());
        w->LogOFF1->trigger();
        w->eduser->setText("x");
        w->edpassword->setText("y");
        // Called by name, so the slot must stay invokable under that name. It empties both boxes.
        QMetaObject::invokeMethod(w, "BitBtn2Click");
        QCOMPARE(w->eduser->text() + w->edpassword->text(), QString());
    }

    // Showing the window runs its activation: the labels take host and user from the akademik
    // settings, and keys B and P in the note settings are written to fixed defaults even after
    // other contents were written there.
    void activationShowsServerAndWritesNoteDefaults()
    {
        WriteNoteIni("lain", "orang lain");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->lbserver->text(), ReadAkademikIni("KONEKSIBD", "NamaHost"));
        QCOMPARE(w->lbuser->text(), ReadAkademikIni("KONEKSIBD", "NamaUser"));
        QCOMPARE(ReadNoteIni("Config", "B"), QString("027/BAN-PT/Ak-IX/S1/III/2011"));
        QCOMPARE(ReadNoteIni("Config", "P"), QString("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));
        QVERIFY(!TerminateRequested());
        QVERIFY(d->seen.isEmpty());
    }

    void keluarAsksFirst_data()
    {
        // Stored as int and cast back to the button value when pressed.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    }
    void keluarAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        // Connects first, so the disconnect on Yes is observable and the connection is seen to
        // survive No.
        DM->ConnectDatabase();
        d->press(QMessageBox::StandardButton(answer));
        w->Keluar1->trigger();
        QCOMPARE(d->messages(), QStringList{"Yakin Mau Keluar ?"});
        QCOMPARE(d->seen[0].icon, QMessageBox::Question);
        QCOMPARE(TerminateRequested(), ends);
        QCOMPARE(DM->Baseakademik->connected(), !ends);
    }

    // Closing the window disconnects without asking, unlike Keluar, which asks first.
    void closingTheWindowLeavesNoConnection()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        DM->ConnectDatabase();
        QVERIFY(w->close());
        QVERIFY(!DM->Baseakademik->connected());
        QVERIFY(d->seen.isEmpty());   // nothing is asked
    }

    void itemsThatDoNothing_data()
    {
        QTest::addColumn<QString>("control");
        // Controls with no route; triggering them must neither open a dialog, show a box nor log
        // off.
        for (const char* c : {"Exit1", "PRS1", "KenaikanBerkala1", "lbprs", "N5"})
            QTest::newRow(c) << QString(c);
    }
    void itemsThatDoNothing()
    {
        QFETCH(QString, control);
        QVERIFY(!Navigation::routeOf(control));
        login("Admin1", "Rahasia1");
        g_opened.clear();
        // Counts dialog children before and after. g_opened additionally catches any
        // RecordingWindow that appeared and went away.
        const int children = w->findChildren<QDialog*>().size();
        if (auto* a = w->findChild<QAction*>(control))
            a->trigger();
        else
            QTest::mouseClick(w->findChild<QLabel*>(control), Qt::LeftButton);
        QCOMPARE(w->findChildren<QDialog*>().size(), children);
        QVERIFY(d->seen.isEmpty());
        QVERIFY(g_opened.isEmpty());
        QVERIFY(w->loggedIn());
    }

    // A window that is not part of the program yet is never opened, nor replaced by anything.
    void windowsNotBuiltOpenNothing()
    {
        // Routes whose window class is not built must return false from open. They must also leave
        // the main window's Edit1 as it was, showing their set-up did not run.
        int unbuilt = 0;
        for (const auto& r : Navigation::routes()) {
            if (Navigation::isBuilt(r.windowClass))
                continue;
            ++unbuilt;
            const QString before = w->Edit1->text();
            QVERIFY(!Navigation::open(r.control, w));
            QCOMPARE(w->Edit1->text(), before);
        }
        QVERIFY(d->seen.isEmpty());
        // Skipped only after the loop, so any checks made still count.
        if (!unbuilt)
            QSKIP("every window is built");
    }

    // Every opening makes a new window owned by the main window, shown
    // modally, with the set-up of its route; it is released once closed.
    void navigationSetUp_data()
    {
        // windowEdit1 is the new window's Edit1 at show time. An empty ownerEdit1 means the main
        // window's Edit1 must still hold "sebelumnya"; otherwise the route writes that text there
        // before creating the window.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("windowEdit1");
        QTest::addColumn<QString>("ownerEdit1");
        QTest::newRow("Mata Kuliah menu") << "MataKuliah1" << "Tfrmmatakuliah" << "initial" << "";
        QTest::newRow("Matakuliah Reguler") << "tmbmatareguler" << "Tfrmmatakuliah" << "Reguler" << "";
        QTest::newRow("Matakuliah SP") << "tmbmatasp" << "Tfrmmatakuliah" << "SP" << "";
        QTest::newRow("Matakuliah Krywan") << "xpButton1" << "Tfrmmatakuliahkaryawan" << "Reguler" << "";
        QTest::newRow("Sore/Malam") << "MatakuliahSoreMalam1" << "Tfrmmatakuliahmalam" << "initial" << "";
        QTest::newRow("Mahasiswa button") << "tmbmahasiswa" << "Tfrmmahasiswa" << "initial" << "";
        QTest::newRow("Mahasiswa menu") << "Mahasiswa1" << "Tfrmmahasiswa" << "initial" << "";
        QTest::newRow("Dosen") << "tmbdosen" << "Tfrmdosen" << "initial" << "";
        QTest::newRow("Kartu Hasil Studi") << "KartuHasilStudi1" << "Tfrmmenukhs" << "initial" << "";
        QTest::newRow("UTS link") << "lbabsenuts" << "Tfrmmenuabsensiuts" << "initial" << "Absen UTS";
        QTest::newRow("UAS link") << "lbabsenuas" << "Tfrmmenuabsensiuts" << "initial" << "Absen UAS";
        QTest::newRow("UTS menu") << "DaftarKehadiranNilaiUTS1" << "Tfrmmenuabsensiuts" << "initial" << "Absen UTS";
        QTest::newRow("UAS menu") << "DaftarKehadiranNilaiUAS1" << "Tfrmmenuabsensiuts" << "initial" << "Absen UAS";
        QTest::newRow("Data FRS") << "lbfrs" << "TfrmFRS" << "initial" << "";
    }
    void navigationSetUp()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        QFETCH(QString, windowEdit1);
        QFETCH(QString, ownerEdit1);
        // The real factory is kept and put back after both openings, so later tests open real
        // windows again.
        const Navigation::Factory saved = Navigation::factoryOf(window);
        // The lambda captures the class name by value, so each record names the window the route
        // asked for.
        Navigation::setFactory(window, [window](QWidget* owner) { return new RecordingWindow(window, owner); });
        login("Admin1", "Rahasia1");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        g_opened.clear();
        // Two openings in a row must each create a new instance, giving two records.
        for (int i = 0; i < 2; ++i) {
            w->Edit1->setText("sebelumnya");
            if (auto* a = w->findChild<QAction*>(control))
                a->trigger();
            else if (auto* b = w->findChild<QPushButton*>(control))
                b->click();
            else
                QTest::mouseClick(w->findChild<QLabel*>(control), Qt::LeftButton);
            // Deleting with deleteLater needs an event loop pass, which a direct trigger never
            // returns to. Flushing deferred deletes here lets g_alive prove release after each
            // opening.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(g_alive, 0);   // released after closing
        }
        Navigation::setFactory(window, saved);
        QCOMPARE(g_opened.size(), 2);   // a new instance each time
        for (const Opened& o : g_opened) {
            QCOMPARE(o.window, window);
            QCOMPARE(o.parent, static_cast<QWidget*>(w.data()));
            QVERIFY(o.modal);
            QCOMPARE(o.edit1, windowEdit1);
            QCOMPARE(o.ownerEdit1, ownerEdit1.isEmpty() ? QString("sebelumnya") : ownerEdit1);
        }
    }

    // A disabled link opens nothing.
    void disabledLinkOpensNothing()
    {
        // A recorder stands in for the grades window, so any opening would leave a record. budi
        // has the User right, under which lbnilai is disabled in Rights.
        Navigation::setFactory("Tfrmnilai", [](QWidget* owner) { return new RecordingWindow("Tfrmnilai", owner); });
        login("budi", "budi123");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        g_opened.clear();
        QTest::mouseClick(w->lbnilai, Qt::LeftButton);
        QVERIFY(g_opened.isEmpty());
        Navigation::setFactory("Tfrmnilai", {});
        // It looks disabled: grey, no hand, and it does not light up under the mouse.
        QVERIFY(!w->lbnilai->isEnabled());
        // The disabled palette colour must be the window's disabled link colour, and the cursor a
        // plain arrow instead of the hand.
        QCOMPARE(w->lbnilai->palette().color(QPalette::Disabled, QPalette::WindowText), Tfrmmenu::disabledLinkColor());
        QCOMPARE(w->lbnilai->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(w->tmbdosen->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(w->lbfrs->cursor().shape(), Qt::PointingHandCursor);
        // The hover handler still runs when called directly. It must set the ordinary link colour,
        // not the white hover colour.
        QMetaObject::invokeMethod(w, "lbnilaiMouseMove");
        QCOMPARE(w->lbnilai->palette().color(QPalette::Active, QPalette::WindowText), Tfrmmenu::linkColor());
        // An Admin after them gets the hand back.
        w->LogOFF1Click();
        login("Admin1", "Rahasia1");
        QVERIFY(w->lbnilai->isEnabled());
        QCOMPARE(w->lbnilai->cursor().shape(), Qt::PointingHandCursor);
    }

    // Real windows, identified by their object name once they are the active modal widget.
    void ownWindowsOpenFromTheirItems_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("Add User") << "AddUser1" << "frmadduser";
        QTest::newRow("Change Password") << "ChangePassword1" << "frmchangepassword";
        QTest::newRow("Back Up") << "BackUp1" << "frmbackup";
        QTest::newRow("Profil") << "Profil1" << "frmprofil";
        QTest::newRow("Dosen") << "tmbdosen" << "frmdosen";
        QTest::newRow("Mahasiswa") << "Mahasiswa1" << "frmmahasiswa";
        QTest::newRow("Mahasiswa button") << "tmbmahasiswa" << "frmmahasiswa";
        QTest::newRow("Mata Kuliah") << "MataKuliah1" << "frmmatakuliah";
        QTest::newRow("Matakuliah Reguler") << "tmbmatareguler" << "frmmatakuliah";
        QTest::newRow("Matakuliah Krywan") << "xpButton1" << "frmmatakuliahkaryawan";
        QTest::newRow("Sore/Malam") << "MatakuliahSoreMalam1" << "frmmatakuliahmalam";
        QTest::newRow("Kartu Hasil Studi") << "KartuHasilStudi1" << "frmmenukhs";
    }
    void ownWindowsOpenFromTheirItems()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        login("Admin1", "Rahasia1");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QString seen;
        QWidget* parent = nullptr;
        // Polls until the window is up (a loaded machine may take longer than
        // any fixed delay to build and show it), then closes it.
        QTimer poll;
        // The trigger blocks inside the modal window's own loop, so the timer keeps firing there.
        // Closing the window lets the trigger return.
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            // The main window itself is skipped in case it is reported as modal.
            if (m && m != w.data()) {
                seen = m->objectName();
                parent = m->parentWidget();
                poll.stop();
                m->close();
            }
        });
        poll.start();
        if (auto* a = w->findChild<QAction*>(control))
            a->trigger();
        else
            w->findChild<QPushButton*>(control)->click();
        poll.stop();
        QCOMPARE(seen, window);
        QCOMPARE(parent, static_cast<QWidget*>(w.data()));
    }

    void linksTurnWhiteUnderTheMouse()
    {
        // Resting colour is (0, 64, 128) for every link, white for the one under the mouse.
        auto color = [](QLabel* l) { return l->palette().color(QPalette::Active, QPalette::WindowText); };
        const QList<QLabel*> links{w->lbfrs, w->lbprs, w->lbnilai, w->lbcetakabsensi,
                                   w->lbcetakkartu, w->lbabsenuts, w->lbabsenuas};
        for (QLabel* l : links) {
            QCOMPARE(color(l), QColor(0, 64, 128));
            QVERIFY(l->font().bold() && l->font().underline());
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        }
        // Hovering one link whitens only that link; hovering another link restores the first.
        QMetaObject::invokeMethod(w, "lbnilaiMouseMove");
        for (QLabel* l : links)
            QCOMPARE(color(l), l == w->lbnilai ? QColor(Qt::white) : QColor(0, 64, 128));
        QMetaObject::invokeMethod(w, "lbfrsMouseMove");
        QCOMPARE(color(w->lbnilai), QColor(0, 64, 128));
        QCOMPARE(color(w->lbfrs), QColor(Qt::white));
        // Each panel handler must restore every link, checked after whitening lbabsenuas each
        // time.
        for (const char* panel : {"xpPanel3MouseMove", "xpPanel4MouseMove", "xpPanel5MouseMove"}) {
            QMetaObject::invokeMethod(w, "lbabsenuasMouseMove");
            QMetaObject::invokeMethod(w, panel);
            for (QLabel* l : links)
                QCOMPARE(color(l), QColor(0, 64, 128));
        }
    }

    // The window as the staff see it after an Admin logs in; AKD_SCREENSHOT names a PNG to write.
    void screenshotAfterAdminLogIn()
    {
        // A fixed size makes saved images comparable. The log-in screen is grabbed first, then the
        // menu after an Admin log-in.
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (bool in : {false, true}) {
            if (in)
                login("Admin1", "Rahasia1");
            QVERIFY(w->loggedIn() == in);
            QCoreApplication::processEvents();
            const QPixmap shot = w->grab();
            QVERIFY(!shot.isNull());
            const QString path = qEnvironmentVariable("AKD_SCREENSHOT");
            if (!path.isEmpty())
                QVERIFY(shot.save(in ? path : QString(path).replace(".png", "-login.png")));
        }
    }

    void menusHaveTheirCaptionsAndShortCuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // An ampersand marks the menu mnemonic, and an empty string means no shortcut.
        QTest::newRow("LogIN1") << "LogIN1" << "&Koneksi Database" << "Ctrl+K";
        QTest::newRow("Keluar1") << "Keluar1" << "Keluar" << "Ctrl+X";
        QTest::newRow("N5") << "N5" << "????" << "";
        QTest::newRow("Mahasiswa1") << "Mahasiswa1" << "&Mahasiswa" << "Ctrl+M";
        QTest::newRow("MataKuliah1") << "MataKuliah1" << "Mata &Kuliah" << "Ctrl+K";
        QTest::newRow("BackUp1") << "BackUp1" << "&Back Up" << "";
        QTest::newRow("KartuUTSUAS1") << "KartuUTSUAS1" << "Kartu UTS & UAS" << "";
    }
    void menusHaveTheirCaptionsAndShortCuts()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        auto* a = w->findChild<QAction*>(item);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), shortcut);
    }
};

int main(int argc, char** argv)
{
    // A day-first workstation, so that the window's activation passes its check.
    qputenv("LC_ALL", "");
    // LC_ALL is emptied so it does not override LC_TIME. Both are set before QApplication is
    // built, so the process starts with a day-first date format.
    qputenv("LC_TIME", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestMenu t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_menu.moc"
