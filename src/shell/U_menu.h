#pragma once
#include <QMainWindow>

#include "Session.h"
#include "WidgetsFwd.h"

class QMenuBar;
class QStackedLayout;
class QStatusBar;
class QTextEdit;

// The main window: the college's name, the log-in, the access rights of the
// user who logged in, and the menus, buttons and links that open every other
// window of the program modally.
class Tfrmmenu : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrmmenu(QWidget* parent = nullptr);

    // ---- title panel
    QFrame* xpPanel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* lbserver;
    QLabel* Label5;
    QLabel* lbuser;
    QLabel* Label6;
    QLabel* Label7;

    // ---- centre panel
    QFrame* xpPanel3;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Image8;
    QLabel* Label12;
    QLabel* Label13;

    // ---- folder panel and its three sub-panels
    QFrame* xpPanel2;   // "Folders"
    QFrame* xpPanel6;   // "Data Master"
    QFrame* xpPanel4;   // "Perwalian"
    QFrame* xpPanel5;   // "Laporan"
    QPushButton* tmbmahasiswa;
    QPushButton* tmbdosen;
    QPushButton* tmbmatareguler;
    QPushButton* tmbmatasp;
    QPushButton* xpButton1;
    QLabel* lbfrs;
    QLabel* lbprs;
    QLabel* lbnilai;
    QLabel* lbcetakabsensi;
    QLabel* lbcetakkartu;
    QLabel* lbabsenuts;
    QLabel* lbabsenuas;

    // ---- log-in panel
    QFrame* pnlogin;
    QLabel* Label8;
    QLineEdit* eduser;
    QLabel* Label9;
    QLineEdit* edpassword;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QScrollArea* ScrollBox1;
    QTextEdit* Memo1;

    // ---- hidden boxes
    QLineEdit* edhak;   // access right of the user who logged in last
    QLineEdit* Edit1;   // mode word of the exam attendance window

    QStatusBar* StatusBar1;
    QLabel* StatusPanel1;
    QLabel* StatusPanel2;

    // ---- menu bar before log-in
    QMenuBar* MainMenu2;
    QMenu* Sistem2;
    QAction* LogIN1;
    QAction* Keluar1;
    QAction* N5;

    // ---- menu bar after log-in
    QMenuBar* MainMenu1;
    QMenu* Sistem1;
    QAction* AddUser1;
    QAction* ChangePassword1;
    QAction* LogPerubahan1;   // the change log, for Admin
    QAction* SinkronFeeder1;   // the sync with the college's Neo Feeder, for Admin
    QAction* LogOFF1;
    QAction* Exit1;
    QMenu* DataMaster1;
    QAction* Mahasiswa1;
    QAction* MataKuliah1;
    QMenu* Perwalian1;
    QAction* SP1;
    QAction* InputDataNilai1;
    QMenu* Laporan1;
    QAction* BackUp1;
    QAction* Profil1;

    // Failed log-in attempts since the program started.
    int failedAttempts() const { return m_failed; }
    bool loggedIn() const;
    // The link colour of the folder panel (dark blue).
    static QColor linkColor();
    // The colour of a link the user who logged in may not follow (grey).
    static QColor disabledLinkColor();

    // The messages of a log-in with the server's accounts.
    static QString AccountBlockedText();
    static QString OneTimePasswordText();

public slots:
    void FormActivate();
    void DoLogin();
    // The person changed the password: an account that had a one-time
    // password gets the commands of its right.
    void PasswordChanged();
    void BitBtn1Click();
    void BitBtn2Click();
    void eduserKeyPress();
    void edpasswordKeyPress();
    void ScrollBox1Click();
    void ScrollBox1DblClick();
    void Memo1Click();
    void Memo1DblClick();
    void LogIN1Click();
    void Keluar1Click();
    void LogOFF1Click();

    void lbfrsMouseMove();
    void lbprsMouseMove();
    void lbnilaiMouseMove();
    void lbcetakabsensiMouseMove();
    void lbcetakkartuMouseMove();
    void lbabsenutsMouseMove();
    void lbabsenuasMouseMove();
    void xpPanel3MouseMove();
    void xpPanel4MouseMove();
    void xpPanel5MouseMove();

    // Opens the window of a menu item, button or link label (by its objectName).
    void NavigateFrom(const QString& control);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QFrame* buildTitlePanel(QWidget* central);
    QWidget* buildFolderColumn(QWidget* central);
    QFrame* buildFolderPanel(QWidget* left);
    QFrame* buildLoginPanel(QWidget* left);
    QScrollArea* buildAboutBox();
    QFrame* buildCentrePanel(QWidget* central);
    void buildHiddenBoxes(QWidget* central);
    void buildStatusBar();
    void buildMenus();
    QAction* item(QWidget* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = QKeySequence());
    void applyRight(Right right);
    // Only "Sistem" (change the password, log off): an account whose one-time
    // password is still to be changed.
    void applyNothing();
    void DoAccountLogin();
    void loginFailed(const char* question, QLineEdit* retryBox);
    void showLoggedIn(bool in);
    void hoverLink(QLabel* hovered);
    void setLinkColor(QLabel* l, const QColor& c);
    QList<QLabel*> links() const;

    bool m_built = false;   // every control exists
    bool m_activated = false;
    bool m_ending = false;
    quint8 m_failed = 0;
    QStackedLayout* m_folderStack = nullptr;
};

extern Tfrmmenu* frmmenu;
