/*
 * Shows the logged-in user's name and a masked old password taken from the Session, and stores a
 * new password typed below them. In Accounts mode the server's procedure checks the old password
 * and sets the new one. In Shared mode the code queries the login rows of the name and rewrites
 * the hash of the first row that verifies the old password. On success, passwordChanged moves the
 * new password into the session and the mask and then notifies the Session. Both old-password
 * boxes are read-only, so the change always applies to the account that logged in.
 */
#include "U_changepassword.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "U_DM.h"
#include "Accounts.h"
#include "DataError.h"
#include "Session.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This is the caption of every message this window shows.
const QString Caption = QStringLiteral("INFORMASI");

// Both password boxes get the same 10-character limit and masking, matching the Add User window.
QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(10);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // '*'
    return e;
}

// A read-only box with a grey base colour shows the old name and mask without letting them be
// edited.
void makeGrey(QLineEdit* e)
{
    e->setReadOnly(true);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(0xd4, 0xd0, 0xc8));
    e->setPalette(pal);
}

}   // namespace

Tfrmchangepassword::Tfrmchangepassword(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmchangepassword"));
    setWindowTitle(QStringLiteral("Change Password"));

    GroupBox1 = new QGroupBox(QStringLiteral("Password Lama"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = new QLabel(QStringLiteral("User Name"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    eduserold = new QLineEdit(GroupBox1);
    eduserold->setObjectName(QStringLiteral("eduserold"));
    eduserold->setMaxLength(15);
    makeGrey(eduserold);
    Label2 = new QLabel(QStringLiteral("Password"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    edpasswordold = passwordEdit(GroupBox1, "edpasswordold");
    makeGrey(edpasswordold);
    auto* oldForm = new QFormLayout(GroupBox1);
    oldForm->addRow(Label1, eduserold);
    oldForm->addRow(Label2, edpasswordold);

    GroupBox2 = new QGroupBox(QStringLiteral("Password Baru"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label3 = new QLabel(QStringLiteral("Password"), GroupBox2);
    Label3->setObjectName(QStringLiteral("Label3"));
    ednewpassword = passwordEdit(GroupBox2, "ednewpassword");
    auto* newForm = new QFormLayout(GroupBox2);
    newForm->addRow(Label3, ednewpassword);

    xpButton1 = new QPushButton(QStringLiteral("Save"), this);
    xpButton1->setObjectName(QStringLiteral("xpButton1"));
    xpButton1->setAutoDefault(false);
    xpButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    xpButton2->setObjectName(QStringLiteral("xpButton2"));
    xpButton2->setAutoDefault(false);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmchangepassword::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmchangepassword::xpButton2Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpButton1);
    buttons->addWidget(xpButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

void Tfrmchangepassword::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // With the server's accounts no workstation reads the accounts' table.
        if (Session::current().mode() == Session::Mode::Shared)
            QueryLogin(Condition());
        const Session& session = Session::current();
        eduserold->setText(session.user());
        m_oldPassword = session.password();
        // One star per character is shown, never the password itself, so "abc123" appears as
        // "******"; the real value stays in m_oldPassword.
        edpasswordold->setText(QString(m_oldPassword.size(), QLatin1Char('*')));
        ednewpassword->setFocus();
    });
}

void Tfrmchangepassword::xpButton1Click()
{
    Guarded([&] {
        // An empty password could never be typed at the log-in again.
        if (ednewpassword->text().isEmpty()) {
            MessageDlg(QStringLiteral("Password Baru Harus Diisi"), Caption, QMessageBox::Information);
            ednewpassword->setFocus();
            return;
        }
        const QString user = eduserold->text();
        // The old password comes from the session, not from anything typed in this window.
        const QString oldPassword = m_oldPassword;
        if (Session::current().mode() == Session::Mode::Accounts) {
            // The server checks the old password and refuses an empty new one.
            try {
                Accounts::changeOwnPassword(DM->Baseakademik->db(), CollegeDatabase(), oldPassword,
                                            ednewpassword->text());
            } catch (const DataError& e) {
                const QString refusal = Accounts::refusalText(e.message());
                if (refusal.isEmpty())
                    throw;
                MessageDlg(refusal, Caption, QMessageBox::Information);
                ednewpassword->setFocus();
                return;
            }
            passwordChanged();
            return;
        }
        // The query filters by name, but the loop compares again without case, so a row stored as
        // "Admin" matches the session's "admin".
        QueryLogin(Condition().eq(QStringLiteral("l.User"), user));
        Dataset* q = DM->Qpassword;
        // The account is the first row of this user name whose stored value
        // verifies the old password.
        bool changed = false;
        for (q->first(); !q->eof(); q->next()) {
            if (q->asString(QStringLiteral("User")).compare(user, Qt::CaseInsensitive) != 0)
                continue;
            // Rows whose stored value does not verify the old password are skipped, so another
            // account of the same name keeps its password.
            if (!VerifyPassword(q->asString(QStringLiteral("Password")), oldPassword))
                continue;
            const QString hash = HashPassword(ednewpassword->text());
            RowEdit row(q, RowEdit::Edit);
            row.set(QStringLiteral("Password"), hash);
            // Only the first matching row is changed; the break stops the loop after it.
            row.post();
            changed = true;
            break;
        }
        // No matching row, whether the name is absent or the old password failed, gives the same
        // message, and nothing is written.
        if (!changed) {
            MessageDlg(QStringLiteral("Password Lama Salah"), Caption, QMessageBox::Information);
            ednewpassword->setFocus();
            return;
        }
        passwordChanged();
    });
}

void Tfrmchangepassword::passwordChanged()
{
    // A second change in the same opening starts from the new password.
    m_oldPassword = ednewpassword->text();
    // Updating the session means a later opening of this window, and a second change, start from
    // the new password.
    Session::current().setPassword(m_oldPassword);
    edpasswordold->setText(QString(m_oldPassword.size(), QLatin1Char('*')));
    ednewpassword->clear();
    ednewpassword->setFocus();
    // The Session is told last, after the boxes are reset.
    Session::current().passwordChanged();
}

void Tfrmchangepassword::xpButton2Click() { close(); }
