/*
 * Builds the Add User window and saves accounts in one of two ways, chosen by the session's mode.
 * In Accounts mode, Save and Delete call the server's account procedures through callServer, which
 * turns a known refusal into a message. In the other mode, Save appends a row to DM->Qpassword
 * with the password's hash, and a second account of the same name is refused. FormActivate
 * connects and runs the login query first; Save repeats that query if the dataset was closed.
 * After each success, clearFields empties the boxes for the next account.
 */
#include "U_adduser.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "U_DM.h"
#include "Accounts.h"
#include "DataError.h"
#include "Dialogs.h"
#include "Lookup.h"
#include "Dataset.h"
#include "Session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfrmadduser::Tfrmadduser(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmadduser"));
    setWindowTitle(QStringLiteral("Add User"));

    xpPanel1 = new QLabel(QStringLiteral("Add User"), this);
    xpPanel1->setObjectName(QStringLiteral("xpPanel1"));
    xpPanel1->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #1f4e8c, stop:1 #6da3e0);"
                       "color: white; font-weight: bold; padding: 6px;"));

    Label2 = new QLabel(QStringLiteral("User Name"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    eduser = new QLineEdit(this);
    eduser->setObjectName(QStringLiteral("eduser"));
    // The name box takes at most 15 characters and the password box at most 10, the same limits
    // the change-password window uses.
    eduser->setMaxLength(15);

    Label3 = new QLabel(QStringLiteral("Password"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    edpassword = new QLineEdit(this);
    edpassword->setObjectName(QStringLiteral("edpassword"));
    edpassword->setMaxLength(10);
    edpassword->setEchoMode(QLineEdit::Password);
    edpassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // '*'

    Label1 = new QLabel(QStringLiteral("Hak Akses"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cbhak = new QComboBox(this);
    cbhak->setObjectName(QStringLiteral("cbhak"));
    // The box is editable so a right can be typed, but NoInsert keeps typed text out of the list;
    // index -1 starts with no right chosen, and Save stores currentText, whatever was typed.
    cbhak->setEditable(true);
    cbhak->addItems({QStringLiteral("Admin"), QStringLiteral("User"), QStringLiteral("Client")});
    cbhak->setCurrentIndex(-1);
    cbhak->setInsertPolicy(QComboBox::NoInsert);

    xpBitBtn2 = new QPushButton(QStringLiteral("Save"), this);
    xpBitBtn2->setObjectName(QStringLiteral("xpBitBtn2"));
    xpBitBtn2->setAutoDefault(false);
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));
    xpBitBtn3->setAutoDefault(false);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmadduser::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmadduser::xpBitBtn3Click);
    xpBitBtn4 = new QPushButton(QStringLiteral("Delete"), this);
    xpBitBtn4->setObjectName(QStringLiteral("xpBitBtn4"));
    xpBitBtn4->setAutoDefault(false);
    // This hides Delete unless the configured mode is Accounts; the click handler checks the
    // current session's mode as well.
    xpBitBtn4->setVisible(Session::configuredMode() == Session::Mode::Accounts);
    connect(xpBitBtn4, &QPushButton::clicked, this, &Tfrmadduser::xpBitBtn4Click);

    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(eduser, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(edpassword, 1, 1);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(cbhak, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn2);
    buttons->addWidget(xpBitBtn4);
    buttons->addWidget(xpBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(xpPanel1);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

void Tfrmadduser::FormActivate()
{
    // This opens Qpassword with an unfiltered Condition() so the shared-table path of Save can
    // append to it straight away.
    Guarded([&] {
        DM->ConnectDatabase();
        QueryLogin(Condition());
    });
}

void Tfrmadduser::xpBitBtn2Click()
{
    if (Session::current().mode() == Session::Mode::Accounts) {
        if (callServer([&] {
                Accounts::saveAccount(DM->Baseakademik->db(), eduser->text(), edpassword->text(), cbhak->currentText(),
                                      false);
            }))
            clearFields();
        return;
    }
    Guarded([&] {
        Dataset* q = DM->Qpassword;
        if (!q->active())
            QueryLogin(Condition());
        // Only the hash goes into the row; the typed password is never stored.
        const QString hash = HashPassword(edpassword->text());
        // One account per name (the table's unique key): a second one of the
        // name is refused, and the boxes keep what was typed.
        RowEdit row(q, RowEdit::Append);
        row.set(QStringLiteral("User"), eduser->text());
        row.set(QStringLiteral("Password"), hash);
        row.set(QStringLiteral("Hak_akses"), cbhak->currentText());
        if (!StoreUnlessDuplicate([&] { row.post(); })) {
            ShowMessage(QStringLiteral("User Name Sudah Terdaftar"));
            eduser->setFocus();
            return;
        }
        clearFields();
    });
}

void Tfrmadduser::clearFields()
{
    eduser->clear();
    edpassword->clear();
    cbhak->setCurrentIndex(-1);
    cbhak->setEditText(QString());
    eduser->setFocus();
}

void Tfrmadduser::xpBitBtn4Click()
{
    // Nothing happens outside Accounts mode or when the name is blank or only spaces; the question
    // shows the trimmed name.
    if (Session::current().mode() != Session::Mode::Accounts || eduser->text().trimmed().isEmpty())
        return;
    if (!AskYesNo(QStringLiteral("Hapus akun %1 ?").arg(eduser->text().trimmed())))
        return;
    if (callServer([&] { Accounts::dropAccount(DM->Baseakademik->db(), eduser->text()); }))
        clearFields();
}

bool Tfrmadduser::callServer(const std::function<void()>& call)
{
    // done becomes true only after the call returns without throwing. A refusal leaves it false
    // after its message, and any other DataError is rethrown out of the lambda for Guarded to
    // handle, also leaving it false.
    bool done = false;
    Guarded([&] {
        try {
            call();
            done = true;
        } catch (const DataError& e) {
            const QString refusal = Accounts::refusalText(e.message());
            if (refusal.isEmpty())
                throw;
            MessageDlg(refusal, QStringLiteral("INFORMASI"), QMessageBox::Information);
        }
    });
    return done;
}

void Tfrmadduser::xpBitBtn3Click() { close(); }
