/*
 * Builds the program's main window and handles log-in. A gradient title panel, a left column that
 * switches between a log-in panel and a folder panel, a centre panel and a status bar sit under
 * two menu bars, only one of which shows. Menu items, buttons and links pass their objectName to
 * NavigateFrom, which opens the routed window through Navigation. Log-in either checks a stored
 * password (shared mode) or lets the server check it (accounts mode). It then sets edhak, calls
 * showLoggedIn(true) and enables controls by right through applyRight or applyNothing.
 */
#include "U_menu.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Navigation.h"
#include "U_DM.h"
#include "Accounts.h"
#include "DataError.h"
#include "Session.h"
#include "U_connection.h"
#include "U_profil.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

// Set by the first Tfrmmenu constructed. RunAkademik also assigns it, and clears it after the
// event loop.
Tfrmmenu* frmmenu = nullptr;

namespace {

const QColor TitleDark(0x10, 0x35, 0x6c);
const QColor TitleLight(0x3d, 0x7b, 0xc9);
const QColor PanelBody(0xc6, 0xd8, 0xf2);
const QColor FolderBack(0x7f, 0xa6, 0xdc);

QBrush gradient(const QColor& a, const QColor& b, bool horizontal)
{
    // Object-bounding coordinates make the gradient span the widget's full width, or height for a
    // vertical one, whatever its size.
    QLinearGradient g(0, 0, horizontal ? 1 : 0, horizontal ? 0 : 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return QBrush(g);
}

void fill(QWidget* w, const QBrush& brush)
{
    // Without auto-fill, the Window brush in the palette is not painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, brush);
    w->setPalette(pal);
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

void textColor(QLabel* l, const QColor& c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

void setFontOf(QWidget* w, int pointSize, bool bold, const QString& family = QString())
{
    // A point size of 0 or less, or an empty family, keeps the current one; bold is always set to
    // the given value.
    QFont f = w->font();
    if (!family.isEmpty())
        f.setFamily(family);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

// A panel with a gradient title bar and a light body; returns the body's layout.
QVBoxLayout* titledPanel(QFrame* panel, const char* headerName, const QString& title)
{
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Plain);
    panel->setLineWidth(1);
    QPalette pal = panel->palette();
    // Labels in the body inherit this text colour from the panel's palette.
    pal.setColor(QPalette::WindowText, TitleDark);
    panel->setPalette(pal);
    fill(panel, PanelBody);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    auto* header = label(panel, headerName, title);
    // The header spans the panel's width, with white bold text over the horizontal gradient.
    fill(header, gradient(TitleDark, TitleLight, true));
    textColor(header, Qt::white);
    setFontOf(header, 0, true);
    header->setContentsMargins(8, 5, 8, 5);
    outer->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 10);
    body->setSpacing(6);
    outer->addLayout(body);
    return body;
}

}   // namespace

// The colour of an idle link; setLinkColor and hoverLink return links to it.
QColor Tfrmmenu::linkColor() { return QColor(0, 64, 128); }

Tfrmmenu::Tfrmmenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmmenu"));
    setWindowTitle(QStringLiteral("SISTEM INFORMASI AKADEMIK"));
    // Only the first main window becomes the global one, and only that one follows password
    // changes. The QPointer makes the callback do nothing once the window is destroyed.
    if (!frmmenu)
        frmmenu = this;
    // Factories are registered before any control can navigate.
    Navigation::registerWindows();
    if (frmmenu == this)
        Session::current().onPasswordChanged([self = QPointer<Tfrmmenu>(this)] {
            if (self)
                self->PasswordChanged();
        });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    fill(central, QColor(0xe8, 0xee, 0xf7));
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildTitlePanel(central));
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(8);
    root->addLayout(body, 1);
    body->addWidget(buildFolderColumn(central));
    body->addWidget(buildCentrePanel(central), 1);
    // Mouse tracking lets these panels receive moves with no button held. The event filter uses
    // those moves to clear a lit link once the pointer leaves it.
    for (QFrame* p : {xpPanel3, xpPanel4, xpPanel5}) {
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }
    buildHiddenBoxes(central);
    setCentralWidget(central);
    buildStatusBar();

    buildMenus();
    // Starts logged out, with the log-in panel, the pre-log-in menu bar and "Silahkan Log IN".
    showLoggedIn(false);
    resize(1100, 720);
    // Set last, because the event filter ignores every event before this. Filters installed during
    // building can fire while members the filter reads, such as ScrollBox1 and Memo1, are not made
    // yet.
    m_built = true;
}

// ------------------------------------------------------------------- panels

// The title panel: the college's name and address, the server and the user.
QFrame* Tfrmmenu::buildTitlePanel(QWidget* central)
{
    xpPanel1 = new QFrame(central);
    xpPanel1->setObjectName(QStringLiteral("xpPanel1"));
    fill(xpPanel1, gradient(TitleDark, TitleLight, true));
    auto* title = new QHBoxLayout(xpPanel1);
    title->setContentsMargins(16, 8, 16, 8);
    auto* names = new QVBoxLayout;
    Label1 = label(xpPanel1, "Label1", QStringLiteral("STMIK  KTZ CISARANI"));
    setFontOf(Label1, 16, true);
    Label2 = label(xpPanel1, "Label2", QStringLiteral("Jl. Kenanga No. 22 Cisarani"));
    setFontOf(Label2, 9, false);
    names->addWidget(Label1);
    names->addWidget(Label2);
    title->addLayout(names);
    title->addStretch();
    auto* server = new QGridLayout;
    server->setHorizontalSpacing(6);
    server->setVerticalSpacing(1);
    // A fixed-width family keeps the colons of the space-padded captions in one column.
    const QString mono = QStringLiteral("Monospace");
    Label3 = label(xpPanel1, "Label3", QStringLiteral("Koneksi Server :"));
    lbserver = label(xpPanel1, "lbserver", QString());
    Label5 = label(xpPanel1, "Label5", QStringLiteral("User           :"));
    lbuser = label(xpPanel1, "lbuser", QString());
    Label6 = label(xpPanel1, "Label6", QStringLiteral("Password       :"));
    Label7 = label(xpPanel1, "Label7", QStringLiteral("Xg Lny Nkc..!"));
    const QList<QLabel*> serverLabels{Label3, lbserver, Label5, lbuser, Label6, Label7};
    for (QLabel* l : serverLabels)
        setFontOf(l, 9, true, mono);
    server->addWidget(Label3, 0, 0);
    server->addWidget(lbserver, 0, 1);
    server->addWidget(Label5, 1, 0);
    server->addWidget(lbuser, 1, 1);
    server->addWidget(Label6, 2, 0);
    server->addWidget(Label7, 2, 1);
    // Keeps room for the host and user names that FormActivate and the connection dialog set
    // later.
    server->setColumnMinimumWidth(1, 140);
    title->addLayout(server);
    // Done after every label exists, so the two name labels and all six server labels turn white.
    for (QLabel* l : xpPanel1->findChildren<QLabel*>())
        textColor(l, Qt::white);
    return xpPanel1;
}

// The left column: the folder panel and the log-in panel on one another, the log-in one showing.
QWidget* Tfrmmenu::buildFolderColumn(QWidget* central)
{
    auto* left = new QWidget(central);
    left->setObjectName(QStringLiteral("folderColumn"));
    left->setFixedWidth(270);
    // Index 0 is the folder panel and index 1 the log-in panel; loggedIn() and showLoggedIn
    // compare the current widget with pnlogin.
    m_folderStack = new QStackedLayout(left);
    m_folderStack->addWidget(buildFolderPanel(left));
    m_folderStack->addWidget(buildLoginPanel(left));
    m_folderStack->setCurrentWidget(pnlogin);
    return left;
}

// The folder panel: the master-data buttons and the links of "Perwalian" and "Laporan".
QFrame* Tfrmmenu::buildFolderPanel(QWidget* left)
{
    xpPanel2 = new QFrame(left);
    xpPanel2->setObjectName(QStringLiteral("xpPanel2"));
    QVBoxLayout* folders = titledPanel(xpPanel2, "lbFolders", QStringLiteral("Folders"));
    // Replaces the plain body colour that titledPanel set with a vertical gradient.
    fill(xpPanel2, gradient(FolderBack, PanelBody, false));
    folders->setSpacing(10);

    // Each sub-panel is a titled panel inside the folder panel. The reference parameter stores the
    // new frame in the member the caller names.
    auto subPanel = [&](QFrame*& panel, const char* name, const char* header, const QString& caption) {
        panel = new QFrame(xpPanel2);
        panel->setObjectName(QString::fromLatin1(name));
        QVBoxLayout* l = titledPanel(panel, header, caption);
        folders->addWidget(panel);
        return l;
    };
    QVBoxLayout* master = subPanel(xpPanel6, "xpPanel6", "lbDataMaster", QStringLiteral("Data Master"));
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, xpPanel6);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(26);
        master->addWidget(b);
        // The control name is copied into the lambda. It must match a route in Navigation, or the
        // click opens nothing.
        const QString control = b->objectName();
        connect(b, &QPushButton::clicked, this, [this, control] { NavigateFrom(control); });
        return b;
    };
    tmbmahasiswa = button("tmbmahasiswa", QStringLiteral("Mahasiswa"));
    tmbdosen = button("tmbdosen", QStringLiteral("Dosen"));
    tmbmatareguler = button("tmbmatareguler", QStringLiteral("Matakuliah Reguler"));
    tmbmatasp = button("tmbmatasp", QStringLiteral("Matakuliah SP"));
    xpButton1 = button("xpButton1", QStringLiteral("Matakuliah Krywan"));

    // Labels act as links only through the event filter, which finds them in links(), follows a
    // left-button release and lights them on hover. A new link must be added to links() and needs
    // a matching MouseMove slot.
    auto link = [&](QFrame* panel, QVBoxLayout* l, const char* name, const QString& caption) {
        auto* lb = label(panel, name, caption);
        QFont f = lb->font();
        f.setBold(true);
        f.setUnderline(true);
        lb->setFont(f);
        lb->setCursor(Qt::PointingHandCursor);
        lb->setMouseTracking(true);
        lb->installEventFilter(this);
        setLinkColor(lb, linkColor());
        l->addWidget(lb);
        return lb;
    };
    QVBoxLayout* perwalian = subPanel(xpPanel4, "xpPanel4", "lbPerwalian", QStringLiteral("Perwalian"));
    lbfrs = link(xpPanel4, perwalian, "lbfrs", QStringLiteral("Data FRS"));
    // lbprs has no route, so clicking it opens nothing.
    lbprs = link(xpPanel4, perwalian, "lbprs", QStringLiteral("Data PRS"));
    lbnilai = link(xpPanel4, perwalian, "lbnilai", QStringLiteral("Data Nilai"));
    QVBoxLayout* laporan = subPanel(xpPanel5, "xpPanel5", "lbLaporan", QStringLiteral("Laporan"));
    lbcetakabsensi = link(xpPanel5, laporan, "lbcetakabsensi", QStringLiteral("Cetak Absensi"));
    lbcetakkartu = link(xpPanel5, laporan, "lbcetakkartu", QStringLiteral("Cetak Kartu Ujian"));
    lbabsenuts = link(xpPanel5, laporan, "lbabsenuts", QStringLiteral("Daftar Kehadiran UTS"));
    lbabsenuas = link(xpPanel5, laporan, "lbabsenuas", QStringLiteral("Daftar Kehadiran UAS"));
    folders->addStretch();
    return xpPanel2;
}

// The log-in panel: user name, password, the two buttons and the words about the program.
QFrame* Tfrmmenu::buildLoginPanel(QWidget* left)
{
    pnlogin = new QFrame(left);
    pnlogin->setObjectName(QStringLiteral("pnlogin"));
    QVBoxLayout* login = titledPanel(pnlogin, "lbLogIN", QStringLiteral("Log IN System"));
    auto* form = new QGridLayout;
    Label8 = label(pnlogin, "Label8", QStringLiteral("User Name"));
    eduser = new QLineEdit(pnlogin);
    eduser->setObjectName(QStringLiteral("eduser"));
    // The user box takes at most 15 characters and the password box 10.
    eduser->setMaxLength(15);
    Label9 = label(pnlogin, "Label9", QStringLiteral("Password"));
    edpassword = new QLineEdit(pnlogin);
    edpassword->setObjectName(QStringLiteral("edpassword"));
    edpassword->setMaxLength(10);
    edpassword->setEchoMode(QLineEdit::Password);
    edpassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // '*'
    // Filtered for Enter: in the user box Enter moves focus to the password, and in the password
    // box it logs in.
    eduser->installEventFilter(this);
    edpassword->installEventFilter(this);
    form->addWidget(Label8, 0, 0);
    form->addWidget(eduser, 0, 1);
    form->addWidget(Label9, 1, 0);
    form->addWidget(edpassword, 1, 1);
    login->addLayout(form);
    BitBtn1 = new QPushButton(QStringLiteral("&Log IN"), pnlogin);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Masuk Sistem"));
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancel"), pnlogin);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Keluar Sistem"));
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmmenu::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfrmmenu::BitBtn2Click);
    auto* loginButtons = new QHBoxLayout;
    loginButtons->addStretch();
    loginButtons->addWidget(BitBtn1);
    loginButtons->addWidget(BitBtn2);
    login->addLayout(loginButtons);
    login->addWidget(buildAboutBox(), 1);
    return pnlogin;
}

// The box under the log-in: what the program does, centred, read-only.
QScrollArea* Tfrmmenu::buildAboutBox()
{
    ScrollBox1 = new QScrollArea(pnlogin);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::Box);
    ScrollBox1->setWidgetResizable(true);
    Memo1 = new QTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPlainText(
        QStringLiteral("Academic Informatic System\n"
                       "STMIK KTZ Cisarani\n\n"
                       "This program keeps the academic records of the college: students, courses and lecturers, "
                       "study plans and short semesters, grades, study leave and final projects.\n\n"
                       "It prints study result cards, transcripts, attendance lists, exam cards, letters and "
                       "the reports for the ministry.\n\n"
                       "Please log in with your user name and password."));
    // Selects the whole text and merges a centred alignment into every block.
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    ScrollBox1->setWidget(Memo1);
    // Clicks on the scroll box, its viewport and the text's viewport move focus to the user-name
    // box. A text edit receives mouse events through its viewport, so the filter sits there.
    ScrollBox1->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    Memo1->viewport()->installEventFilter(this);
    return ScrollBox1;
}

// The centre panel: the foundation, the college's name, its emblem and address.
QFrame* Tfrmmenu::buildCentrePanel(QWidget* central)
{
    xpPanel3 = new QFrame(central);
    xpPanel3->setObjectName(QStringLiteral("xpPanel3"));
    xpPanel3->setFrameShape(QFrame::Box);
    fill(xpPanel3, gradient(QColor(0xfb, 0xfc, 0xff), QColor(0xd2, 0xe0, 0xf4), false));
    auto* centre = new QVBoxLayout(xpPanel3);
    centre->setContentsMargins(24, 24, 24, 24);
    centre->setSpacing(10);
    Label10 = label(xpPanel3, "Label10", QStringLiteral("Y A Y A S A N   N I R M A L A   C I P T A"));
    setFontOf(Label10, 14, true);
    Label11 = label(xpPanel3, "Label11", QStringLiteral("SEKOLAH TINGGI MANAJEMEN INFORMATIKA DAN KOMPUTER - KTZ"));
    setFontOf(Label11, 15, true);
    Image8 = label(xpPanel3, "Image8", QString());
    Image8->setPixmap(CollegeEmblem(220));
    Label12 = label(xpPanel3, "Label12", QStringLiteral("STMIK  KTZ"));
    setFontOf(Label12, 26, true);
    Label13 =
        label(xpPanel3, "Label13", QStringLiteral("Jl. Kenanga No.22 Telp. (0200) 512301 Fax.(0200) 512302 Cisarani"));
    setFontOf(Label13, 10, false);
    for (QLabel* l : {Label10, Label11, Image8, Label12, Label13}) {
        l->setAlignment(Qt::AlignCenter);
        textColor(l, TitleDark);
    }
    Label11->setWordWrap(true);
    // With stretch 1 above and 2 below, the block sits a third of the free height from the top.
    centre->addStretch(1);
    centre->addWidget(Label10);
    centre->addWidget(Label11);
    centre->addSpacing(16);
    centre->addWidget(Image8);
    centre->addSpacing(8);
    centre->addWidget(Label12);
    centre->addWidget(Label13);
    centre->addStretch(2);
    return xpPanel3;
}

// Two boxes that are never shown.
void Tfrmmenu::buildHiddenBoxes(QWidget* central)
{
    // edhak holds the text of the current right, which showLoggedIn shows in the status bar.
    edhak = new QLineEdit(central);
    edhak->setObjectName(QStringLiteral("edhak"));
    edhak->hide();
    // Navigation finds this box by the object name Edit1 and writes the mode word into it before
    // making windows for OwnerEdit1 routes, so the name must not change.
    Edit1 = new QLineEdit(central);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
}

// The status bar: what is going on, and today's date.
void Tfrmmenu::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    // The date is written once, when the window is made.
    StatusPanel2 = new QLabel(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), StatusBar1);
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    StatusBar1->addWidget(StatusPanel1, 1);
    StatusBar1->addPermanentWidget(StatusPanel2);
    setStatusBar(StatusBar1);
}

// ------------------------------------------------------------------- menus

QAction* Tfrmmenu::item(QWidget* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    // Each item is parented to its menu and named after its control; when triggered it passes that
    // name to NavigateFrom. Items without a route (N5, Exit1, PRS1, KenaikanBerkala1) open
    // nothing.
    auto* a = new QAction(caption, menu);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    menu->addAction(a);
    const QString control = a->objectName();
    connect(a, &QAction::triggered, this, [this, control] { NavigateFrom(control); });
    return a;
}

static QMenu* subMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* m = new QMenu(caption, parent);
    m->setObjectName(QString::fromLatin1(name));
    // The menu and its action share the name, so a lookup by name finds either. A parent that is
    // neither a menu bar nor a menu gets the menu without adding it anywhere.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        bar->addMenu(m);
    else if (auto* menu = qobject_cast<QMenu*>(parent))
        menu->addMenu(m);
    return m;
}

void Tfrmmenu::buildMenus()
{
    // Both bars sit one above the other in one container set as the menu widget; showLoggedIn
    // shows exactly one of them.
    auto* menus = new QWidget(this);
    menus->setObjectName(QStringLiteral("menus"));
    auto* l = new QVBoxLayout(menus);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    // Before log-in.
    MainMenu2 = new QMenuBar(menus);
    MainMenu2->setObjectName(QStringLiteral("MainMenu2"));
    // Not native, so both bars stay inside the window, where their visibility can be switched.
    MainMenu2->setNativeMenuBar(false);
    Sistem2 = subMenu(MainMenu2, "Sistem2", QStringLiteral("&Sistem"));
    // The pre-log-in items are wired to their own slots instead of routes.
    LogIN1 = new QAction(QStringLiteral("&Koneksi Database"), Sistem2);
    LogIN1->setObjectName(QStringLiteral("LogIN1"));
    LogIN1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Sistem2->addAction(LogIN1);
    connect(LogIN1, &QAction::triggered, this, &Tfrmmenu::LogIN1Click);
    Keluar1 = new QAction(QStringLiteral("Keluar"), Sistem2);
    Keluar1->setObjectName(QStringLiteral("Keluar1"));
    Keluar1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Sistem2->addAction(Keluar1);
    connect(Keluar1, &QAction::triggered, this, &Tfrmmenu::Keluar1Click);
    N5 = item(MainMenu2, "N5", QStringLiteral("????"));

    // After log-in.
    MainMenu1 = new QMenuBar(menus);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    Sistem1 = subMenu(MainMenu1, "Sistem1", QStringLiteral("Sistem"));
    AddUser1 = item(Sistem1, "AddUser1", QStringLiteral("Add User"));
    ChangePassword1 = item(Sistem1, "ChangePassword1", QStringLiteral("Change Password"));
    LogPerubahan1 = item(Sistem1, "LogPerubahan1", QStringLiteral("Log Perubahan Data"));
    SinkronFeeder1 = item(Sistem1, "SinkronFeeder1", QStringLiteral("Sinkronisasi Feeder PDDikti"));
    Sistem1->addSeparator();
    // Log Off has its own slot; Exit1 goes through a route lookup that finds none.
    LogOFF1 = new QAction(QStringLiteral("Log Off"), Sistem1);
    LogOFF1->setObjectName(QStringLiteral("LogOFF1"));
    Sistem1->addAction(LogOFF1);
    connect(LogOFF1, &QAction::triggered, this, &Tfrmmenu::LogOFF1Click);
    Exit1 = item(Sistem1, "Exit1", QStringLiteral("Exit"));

    DataMaster1 = subMenu(MainMenu1, "DataMaster1", QStringLiteral("Data Master"));
    Mahasiswa1 = item(DataMaster1, "Mahasiswa1", QStringLiteral("&Mahasiswa"), QKeySequence(Qt::CTRL | Qt::Key_M));
    MataKuliah1 = item(DataMaster1, "MataKuliah1", QStringLiteral("Mata &Kuliah"), QKeySequence(Qt::CTRL | Qt::Key_K));
    item(DataMaster1, "MatakuliahSoreMalam1", QStringLiteral("Matakuliah Sore/Malam"));
    DataMaster1->addSeparator();
    item(DataMaster1, "SaranadanPrasarana1", QStringLiteral("Sarana dan Prasarana"));
    item(DataMaster1, "Alumni1", QStringLiteral("Lulusan"));
    QMenu* kepegawaian = subMenu(DataMaster1, "KEPEGAWAIAN1", QStringLiteral("KEPEGAWAIAN"));
    item(kepegawaian, "Pegawai1", QStringLiteral("Pegawai"));
    item(kepegawaian, "KenaikanBerkala1", QStringLiteral("Kenaikan Berkala"));
    QMenu* kemahasiswaan = subMenu(DataMaster1, "KEMAHASISWAAN1", QStringLiteral("KEMAHASISWAAN"));
    item(kemahasiswaan, "RekapMahasiswa1", QStringLiteral("Rekap Mahasiswa"));
    item(DataMaster1, "KerjasamaInstansi1", QStringLiteral("Kerjasama Instansi"));
    item(DataMaster1, "DataSK1", QStringLiteral("Data SK"));
    item(DataMaster1, "PengunjungTamu1", QStringLiteral("Pengunjung/Tamu"));

    Perwalian1 = subMenu(MainMenu1, "Perwalian1", QStringLiteral("&Perwalian"));
    item(Perwalian1, "FRS1", QStringLiteral("&FRS"));
    item(Perwalian1, "PRS1", QStringLiteral("&PRS"));
    SP1 = item(Perwalian1, "SP1", QStringLiteral("&SP"));
    Perwalian1->addSeparator();
    InputDataNilai1 = item(Perwalian1, "InputDataNilai1", QStringLiteral("Input Data Nilai"));
    item(Perwalian1, "InputNilaiUTS1", QStringLiteral("Input Nilai UTS"));
    item(Perwalian1, "CutiMahasiswa1", QStringLiteral("Cuti Mahasiswa"));
    item(Perwalian1, "CariDataFRS1", QStringLiteral("Cari Data FRS"));
    item(Perwalian1, "DataStudiKasusTugasAkhir1", QStringLiteral("Data Studi Kasus/Tugas Akhir"));

    QMenu* suratIzin = subMenu(MainMenu1, "SuratIzinUjian1", QStringLiteral("Surat Izin Ujian"));
    item(suratIzin, "CetakSurat1", QStringLiteral("Cetak Surat"));
    item(suratIzin, "ListDataUjian1", QStringLiteral("List Data Ujian"));
    item(MainMenu1, "SuratKeteranganLulus1", QStringLiteral("Surat Keterangan Lulus"));

    Laporan1 = subMenu(MainMenu1, "Laporan1", QStringLiteral("Laporan"));
    item(Laporan1, "CetakMahasiswa2", QStringLiteral("Cetak Mahasiswa"));
    item(Laporan1, "CetakMahasiswaUntukDikti1", QStringLiteral("Cetak Mahasiswa Untuk Dikti"));
    Laporan1->addSeparator();
    item(Laporan1, "CetakAbsensi1", QStringLiteral("Cetak Absensi"));
    item(Laporan1, "CetakFormKehadiranDosen1", QStringLiteral("Cetak Form Kehadiran Dosen"));
    QMenu* kartu = subMenu(Laporan1, "CetakKartuUjian1", QStringLiteral("Cetak Kartu Ujian"));
    item(kartu, "KartuUTSUAS1", QStringLiteral("Kartu UTS & UAS"));
    item(kartu, "KartuSP1", QStringLiteral("Kartu SP"));
    item(Laporan1, "DaftarKehadiranNilaiUAS1", QStringLiteral("Daftar Kehadiran dan Nilai UAS"));
    item(Laporan1, "DaftarKehadiranNilaiUTS1", QStringLiteral("Daftar Kehadiran dan Nilai UTS"));
    Laporan1->addSeparator();
    item(Laporan1, "KartuHasilStudi1", QStringLiteral("Kartu Hasil Studi"));
    item(Laporan1, "CetakTranskripNilai1", QStringLiteral("Cetak Transkrip Nilai"));
    item(Laporan1, "LaporanStudiKasusTA1", QStringLiteral("Laporan Studi Kasus / TA"));
    item(Laporan1, "DaftarNilaiIPKDikti1", QStringLiteral("Daftar Nilai IPK Dikti"));
    item(Laporan1, "LaporanNilaiPerMatakuliah1", QStringLiteral("Laporan Nilai Per Matakuliah"));

    QMenu* ijazah = subMenu(MainMenu1, "Ijazah1", QStringLiteral("Ijazah"));
    item(ijazah, "FormulirPengambilanIjazah1", QStringLiteral("Formulir Pengambilan Ijazah"));
    item(ijazah, "BeritaAcaraPengambilanIjazah1", QStringLiteral("Berita Acara Pengambilan Ijazah"));
    // These are actions on the bar itself, not menus, so applyNothing disables them.
    BackUp1 = item(MainMenu1, "BackUp1", QStringLiteral("&Back Up"));
    Profil1 = item(MainMenu1, "Profil1", QStringLiteral("Profil"));

    l->addWidget(MainMenu2);
    l->addWidget(MainMenu1);
    setMenuWidget(menus);
}

// --------------------------------------------------------------- state

bool Tfrmmenu::loggedIn() const { return m_folderStack->currentWidget() != pnlogin; }

void Tfrmmenu::showLoggedIn(bool in)
{
    // Only the visible menu bar takes its short-cuts, so Ctrl+K is
    // "&Koneksi Database" before the log-in and "Mata &Kuliah" after it.
    MainMenu1->setVisible(in);
    MainMenu2->setVisible(!in);
    // The static_casts only give both branches the same type.
    m_folderStack->setCurrentWidget(in ? static_cast<QWidget*>(xpPanel2) : static_cast<QWidget*>(pnlogin));
    // Reads eduser and edhak, so callers set edhak to the right before calling with true. A user
    // admin1 with right Admin shows "User : admin1   Hak Akses : Admin".
    StatusPanel1->setText(in ? QStringLiteral("User : %1   Hak Akses : %2").arg(eduser->text(), edhak->text())
                             : QStringLiteral("Silahkan Log IN"));
}

// --------------------------------------------------------------- activation

void Tfrmmenu::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Runs once, on the first show the program makes itself (showMaximized in RunAkademik), not on
    // a show the window system causes.
    if (!m_activated && !e->spontaneous()) {
        m_activated = true;
        FormActivate();
    }
}

void Tfrmmenu::FormActivate()
{
    Guarded([&] {
        // A refused regional setting stops the rest of activation.
        if (!CheckRegionalSetting())
            return;
        // An encrypted link that is required but cannot be made: refused at start.
        if (TlsRequiredByIni()
            && ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("TLS_CA")).trimmed().isEmpty()) {
            MessageDlg(TlsWithoutCaText(), QStringLiteral("Peringatan"), QMessageBox::Critical);
            RequestTerminate();
            return;
        }
        // The title panel shows the host and user from the ini's KONEKSIBD section.
        lbserver->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaHost")));
        lbuser->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaUser")));
        WriteNoteIni(QStringLiteral("027/BAN-PT/Ak-IX/S1/III/2011"),
                     QStringLiteral("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));
        // Focus starts in the user box, so typing begins the log-in.
        eduser->setFocus();
    });
}

void Tfrmmenu::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program; no connection stays open.
    if (DM)
        DM->Baseakademik->close();
    e->accept();
}

// --------------------------------------------------------------- log-in

void Tfrmmenu::DoLogin()
{
    // Accounts mode goes to DoAccountLogin. The rest of this method is the shared mode, where the
    // program checks the stored passwords.
    if (Session::configuredMode() == Session::Mode::Accounts) {
        DoAccountLogin();
        return;
    }
    Guarded([&] {
        // Connects with the configured credentials and opens the datasets before the user name is
        // looked up.
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryLogin(Condition());

        const QString user = eduser->text();
        // Narrows the password query to this user; locate then tells whether any row exists.
        QueryLogin(Condition().eq(QStringLiteral("l.User"), user));
        Dataset* q = DM->Qpassword;
        if (!q->locate(QStringLiteral("User"), user)) {
            loginFailed("User Name Salah,Mau Coba Lagi?", eduser);
            return;
        }
        const QString typed = edpassword->text();
        // An empty password is reported but is not counted as a failed attempt.
        if (typed.isEmpty()) {
            MessageDlg(QStringLiteral("Password Harus Diisi"), QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }

        // The right of the first account of this name whose stored password
        // the typed one verifies. An account still in the old shifted form is
        // rewritten as a hash once its password is known.
        bool granted = false;
        QString account;
        QString right;
        // Scans the narrowed query in order and stops at the first row whose name matches
        // case-insensitively and whose stored password verifies, in the hashed or the older form.
        for (q->first(); !q->eof(); q->next()) {
            if (q->asString(QStringLiteral("User")).compare(user, Qt::CaseInsensitive) != 0)
                continue;
            const QString stored = q->asString(QStringLiteral("Password"));
            if (!VerifyPassword(stored, typed))
                continue;
            granted = true;
            right = q->asString(QStringLiteral("Hak_akses"));
            account = q->asString(QStringLiteral("User"));
            if (!IsPasswordHash(stored)) {
                const QString hash = HashPassword(typed);
                q->edit();
                // If writing the hash fails, the edit is cancelled before the error is passed on,
                // so the dataset is not left in edit state.
                try {
                    q->setValue(QStringLiteral("Password"), hash);
                    q->post();
                } catch (...) {
                    q->cancel();
                    throw;
                }
            }
            break;
        }
        // Set even when no password matched, and then it is empty.
        edhak->setText(right);
        if (!granted) {
            loginFailed("Password Salah,Mau Coba Lagi?", edpassword);
            return;
        }
        // The typed password leaves the box; the change-password window asks
        // the session for it.
        edpassword->clear();
        // The session, its password and the connection's user are set before any control is
        // unlocked.
        Session::current().begin(Session::Mode::Shared, account, right);
        Session::current().setPassword(typed);
        Connection::setSessionUser(account);
        showLoggedIn(true);
        applyRight(RightFrom(right));
    });
}

void Tfrmmenu::DoAccountLogin()
{
    Guarded([&] {
        Session& session = Session::current();
        // Any earlier session is ended before a new attempt.
        session.end();
        const QString user = eduser->text().trimmed();
        const QString typed = edpassword->text();
        edpassword->clear();   // the typed password leaves the box at once
        // Unlike an empty password, an empty user name counts as a failed attempt.
        if (user.isEmpty()) {
            loginFailed("User Name Salah,Mau Coba Lagi?", eduser);
            return;
        }
        if (typed.isEmpty()) {
            MessageDlg(QStringLiteral("Password Harus Diisi"), QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }
        // The server checks the password: the connection is made as this person.
        session.begin(Session::Mode::Accounts, user, QString());
        session.setPassword(typed);
        try {
            DM->ConnectDatabase();
            // A Client works in the database of its student's own rows.
            if (RightOfRole(DM->Baseakademik->activeRole()) == Right::Client) {
                session.setDatabase(Accounts::clientDatabase(CollegeDatabase()));
                DM->ConnectDatabase();
            }
        } catch (const AccessDeniedError& e) {
            session.end();
            if (e.blocked()) {
                MessageDlg(AccountBlockedText(), QStringLiteral("INFORMASI"), QMessageBox::Warning);
                return;
            }
            loginFailed("Password Salah,Mau Coba Lagi?", edpassword);
            return;
        } catch (...) {
            // Any other error also ends the session before it is passed on.
            session.end();
            throw;
        }
        const Right right = RightOfRole(DM->Baseakademik->activeRole());
        // The session starts again, now with the right that the role gives.
        session.begin(Session::Mode::Accounts, user, RightText(right));
        session.setMustChangePassword(Accounts::mustChangePassword(DM->Baseakademik->db(), CollegeDatabase()));
        OpenAllDatasets();
        edhak->setText(RightText(right));
        showLoggedIn(true);
        if (session.mustChangePassword()) {
            // A one-time password: nothing but changing it (menu "Sistem") until it is changed.
            applyNothing();
            MessageDlg(OneTimePasswordText(), QStringLiteral("INFORMASI"), QMessageBox::Information);
            return;
        }
        applyRight(right);
    });
}

QString Tfrmmenu::AccountBlockedText()
{
    return QStringLiteral("Akun ini diblokir server karena terlalu sering salah password. Hubungi administrator.");
}

QString Tfrmmenu::OneTimePasswordText()
{
    return QStringLiteral("Password ini hanya berlaku sekali. Ganti password lewat menu Sistem, Change Password, "
                          "sebelum bekerja.");
}

void Tfrmmenu::PasswordChanged()
{
    Session& session = Session::current();
    // Acts only after a one-time-password log-in. It clears the flag and applies the full right,
    // undoing applyNothing.
    if (!session.loggedIn() || !session.mustChangePassword())
        return;
    session.setMustChangePassword(false);
    applyRight(session.right());
}

void Tfrmmenu::loginFailed(const char* question, QLineEdit* retryBox)
{
    // Failures count across attempts and across both log-in modes. The first asks whether to
    // retry. The second, answered Yes, adds the last-chance warning. The third refuses access and
    // requests the end of the program.
    ++m_failed;
    if (m_failed >= 3) {
        ShowMessage(QStringLiteral("Anda Tidak Berhak Mengakses Data"));
        RequestTerminate();
        return;
    }
    // Yes clears only the box to retry and focuses it. No clears the password, and the user name
    // too when that was the failing box.
    if (AskYesNo(QString::fromLatin1(question))) {
        if (m_failed == 2)
            ShowMessage(QStringLiteral("Kesempatan anda tinggal satu kali lagi"));
        retryBox->clear();
        retryBox->setFocus();
    } else {
        if (retryBox == eduser)
            eduser->clear();
        edpassword->clear();
    }
}

void Tfrmmenu::applyNothing()
{
    // Starts from the Client column, then also disables the two controls Client keeps (SP1 and
    // lbfrs), every top-level menu but Sistem1, and every action on the bar itself. Inside
    // Sistem1, Change Password, Log Off and Exit stay usable.
    applyRight(Right::Client);
    for (QObject* o : {static_cast<QObject*>(SP1), static_cast<QObject*>(lbfrs)})
        if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(false);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(false);
    for (QMenu* m : MainMenu1->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        m->menuAction()->setEnabled(m == Sistem1);
    // Bar actions that open no menu, such as Back Up and Profil, are disabled; menu titles were
    // handled above.
    for (QAction* a : MainMenu1->actions())
        if (!a->menu())
            a->setEnabled(false);
}

void Tfrmmenu::applyRight(Right right)
{
    // "Client", and any right that is not exactly one of the three: the least access.
    const int col = right == Right::Admin ? 0 : right == Right::User ? 1 : 2;
    // Everything that the table or applyNothing may have turned off is enabled again first, so an
    // earlier log-in's limits do not carry over.
    for (QMenu* m : MainMenu1->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        m->menuAction()->setEnabled(true);
    for (QAction* a : MainMenu1->actions())
        a->setEnabled(true);
    lbfrs->setEnabled(true);

    struct Row {
        QObject* control;
        bool on[3];   // Admin, User, Client
    };
    const Row table[] = {
        {DataMaster1, {true, true, false}},
        {Perwalian1, {true, true, false}},
        {Mahasiswa1, {true, true, false}},
        {MataKuliah1, {true, false, false}},
        {SP1, {true, true, true}},
        {InputDataNilai1, {true, false, false}},
        {Laporan1, {true, true, false}},
        {BackUp1, {true, true, false}},
        {AddUser1, {true, false, false}},
        {LogPerubahan1, {true, false, false}},
        {SinkronFeeder1, {true, false, false}},
        {tmbmahasiswa, {true, true, false}},
        {tmbmatareguler, {true, false, false}},
        {tmbmatasp, {true, false, false}},
        {tmbdosen, {true, false, false}},
        // A student's own account does not edit the employee-class catalogue.
        {xpButton1, {true, true, false}},
        {lbnilai, {true, false, false}},
        {lbcetakabsensi, {true, true, false}},
        {lbcetakkartu, {true, true, false}},
        {lbabsenuts, {true, true, false}},
        {lbabsenuas, {true, true, false}},
        {lbprs, {true, true, false}},
    };
    for (const Row& row : table) {
        const bool on = row.on[col];
        // A menu is switched through its menu action, which greys its title on the bar; actions
        // and widgets are switched directly.
        if (auto* m = qobject_cast<QMenu*>(row.control))
            m->menuAction()->setEnabled(on);
        else if (auto* a = qobject_cast<QAction*>(row.control))
            a->setEnabled(on);
        else if (auto* w = qobject_cast<QWidget*>(row.control)) {
            w->setEnabled(on);
            // No hand over a button or link that does nothing for this user.
            w->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    // Returns every link to its idle colour.
    hoverLink(nullptr);
}

void Tfrmmenu::BitBtn1Click() { DoLogin(); }

// Enter in the password box logs in, as the button does.
void Tfrmmenu::edpasswordKeyPress() { DoLogin(); }

void Tfrmmenu::eduserKeyPress() { edpassword->setFocus(); }

// Cancel only clears the two boxes; it does not end the program.
void Tfrmmenu::BitBtn2Click()
{
    eduser->clear();
    edpassword->clear();
}

void Tfrmmenu::ScrollBox1Click() { eduser->setFocus(); }

void Tfrmmenu::ScrollBox1DblClick() { eduser->setFocus(); }

void Tfrmmenu::Memo1Click() { eduser->setFocus(); }

void Tfrmmenu::Memo1DblClick() { eduser->setFocus(); }

void Tfrmmenu::LogOFF1Click()
{
    // The person's own connection does not outlive the log-in.
    if (Session::current().mode() == Session::Mode::Accounts && DM)
        DM->Baseakademik->close();
    Session::current().end();
    Connection::setSessionUser(QString());
    eduser->clear();
    edpassword->clear();
    // Back to the log-in panel and the pre-log-in menu bar; the failure count keeps its value.
    showLoggedIn(false);
    eduser->setFocus();
}

void Tfrmmenu::Keluar1Click()
{
    if (AskYesNo(QStringLiteral("Yakin Mau Keluar ?")))
        RequestTerminate();
}

void Tfrmmenu::LogIN1Click()
{
    Guarded([&] {
        // The connection dialog runs modally on the stack. A saved setting updates the host and
        // user shown in the title panel.
        Tfrmconnect w(this);
        connect(&w, &Tfrmconnect::settingsSaved, this, [this](const QString& host, const QString& user) {
            lbserver->setText(host);
            lbuser->setText(user);
        });
        w.exec();
    });
}

void Tfrmmenu::NavigateFrom(const QString& control)
{
    // A control without a route, or one whose window is not built, makes open return false, and
    // nothing happens.
    Guarded([&] { Navigation::open(control, this); });
}

// --------------------------------------------------------------- links

QList<QLabel*> Tfrmmenu::links() const
{
    // The labels that the event filter treats as links and that hoverLink recolours.
    return {lbfrs, lbprs, lbnilai, lbcetakabsensi, lbcetakkartu, lbabsenuts, lbabsenuas};
}

QColor Tfrmmenu::disabledLinkColor() { return QColor(0x80, 0x80, 0x80); }

void Tfrmmenu::setLinkColor(QLabel* l, const QColor& c)
{
    // A disabled link is grey whatever its panel's text colour is.
    QPalette pal = l->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, c);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, disabledLinkColor());
    l->setPalette(pal);
}

void Tfrmmenu::hoverLink(QLabel* hovered)
{
    // Only a link the user may follow lights up.
    for (QLabel* l : links())
        setLinkColor(l, l == hovered && l->isEnabled() ? QColor(Qt::white) : linkColor());
}

void Tfrmmenu::lbfrsMouseMove() { hoverLink(lbfrs); }
void Tfrmmenu::lbprsMouseMove() { hoverLink(lbprs); }
void Tfrmmenu::lbnilaiMouseMove() { hoverLink(lbnilai); }
void Tfrmmenu::lbcetakabsensiMouseMove() { hoverLink(lbcetakabsensi); }
void Tfrmmenu::lbcetakkartuMouseMove() { hoverLink(lbcetakkartu); }
void Tfrmmenu::lbabsenutsMouseMove() { hoverLink(lbabsenuts); }
void Tfrmmenu::lbabsenuasMouseMove() { hoverLink(lbabsenuas); }
void Tfrmmenu::xpPanel3MouseMove() { hoverLink(nullptr); }
void Tfrmmenu::xpPanel4MouseMove() { hoverLink(nullptr); }
void Tfrmmenu::xpPanel5MouseMove() { hoverLink(nullptr); }

bool Tfrmmenu::eventFilter(QObject* o, QEvent* e)
{
    // Until the constructor has finished, events pass straight to the base class.
    if (!m_built)
        return QMainWindow::eventFilter(o, e);
    const QEvent::Type t = e->type();
    if (auto* l = qobject_cast<QLabel*>(o); l && links().contains(l)) {
        // A disabled link gets no hover and no click.
        if (!l->isEnabled())
            return false;
        if (t == QEvent::MouseMove) {
            // The slot is found by name: "lbfrs" gives lbfrsMouseMove. Each link needs a slot of
            // exactly that name that the meta-object system can call.
            QMetaObject::invokeMethod(this, (l->objectName() + QStringLiteral("MouseMove")).toLatin1().constData());
            return true;
        }
        // A click is a left-button release inside the label, so pressing and then dragging off it
        // opens nothing.
        if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
            && l->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            NavigateFrom(l->objectName());
            return true;
        }
        return false;
    }
    if (t == QEvent::MouseMove) {
        if (o == xpPanel3)
            xpPanel3MouseMove();
        else if (o == xpPanel4)
            xpPanel4MouseMove();
        else if (o == xpPanel5)
            xpPanel5MouseMove();
        // Moves over the panels only clear the highlight and are not consumed.
        return false;
    }
    if (t == QEvent::KeyPress && (o == eduser || o == edpassword)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == eduser)
                eduserKeyPress();
            else
                edpasswordKeyPress();
            // Enter is consumed so it goes no further.
            return true;
        }
        return false;
    }
    const bool scroll = o == ScrollBox1 || o == ScrollBox1->viewport();
    const bool memo = o == Memo1->viewport();
    if ((scroll || memo) && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)) {
        const bool dbl = t == QEvent::MouseButtonDblClick;
        if (scroll)
            dbl ? ScrollBox1DblClick() : ScrollBox1Click();
        else
            dbl ? Memo1DblClick() : Memo1Click();
        // Not consumed: the scroll box and the text still get their normal click handling.
        return false;
    }
    return QMainWindow::eventFilter(o, e);
}
