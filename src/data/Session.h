#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// The access right of the person who logged in. The `login` table and the
// server's roles hold it as text ("Admin", "User", "Client"); any other text
// (another letter case, empty, unknown) is Client: the least access.
enum class Right { Admin, User, Client };

Right RightFrom(const QString& text);
QString RightText(Right r);
// The server's role of a right (akd_admin, akd_user, akd_client), and back
// (a role that is none of the three is Client).
QString RoleOf(Right r);
Right RightOfRole(const QString& role);

// Who works on this workstation since the last log-in: what the windows ask
// instead of reading the main window's boxes.
//
// Two ways of reaching the database (docs/accounts.md):
// - Accounts: every person logs in with an account of their own on the server;
//   akademik.ini names no account. The server checks the password and its
//   role decides what may be read and written.
// - Shared (the former way): one account of akademik.ini for every
//   workstation, passwords in the `login` table.
class Session {
public:
    enum class Mode { Accounts, Shared };

    static Session& current();

    // The mode akademik.ini asks for: Accounts when it names no user.
    static Mode configuredMode();
    static QString modeText(Mode m);

    bool loggedIn() const { return m_loggedIn; }
    QString user() const { return m_user; }
    Right right() const { return m_right; }
    QString rightText() const { return m_rightText; }
    QString workstation() const;
    Mode mode() const { return m_mode; }
    // The student's own number of a Client (its user name).
    QString ownNim() const { return m_user; }

    // Accounts mode: the server account, its password (kept in memory only for
    // the reconnects of the windows, wiped at log-off) and the database the
    // connection uses (a Client's own view of it).
    QString account() const { return m_user.toLower(); }
    QString password() const { return QString::fromUtf8(m_password); }
    QString database() const { return m_database; }
    void setDatabase(const QString& db) { m_database = db; }
    // An account whose one-time password must be changed before any work.
    bool mustChangePassword() const { return m_mustChange; }
    void setMustChangePassword(bool on) { m_mustChange = on; }
    void setPassword(const QString& p);
    // The person changed their own password (the password window): whoever
    // asked is told, the main window to lift the limits of a one-time password.
    void passwordChanged() const;
    void onPasswordChanged(std::function<void()> handler) { m_onPasswordChanged = std::move(handler); }

    // `rightText` as stored (shown in the status bar); the right follows from it.
    void begin(Mode mode, const QString& user, const QString& rightText);
    void end();

private:
    bool m_loggedIn = false;
    Mode m_mode = Mode::Shared;
    QString m_user;
    QString m_rightText;
    Right m_right = Right::Client;
    QByteArray m_password;
    QString m_database;
    bool m_mustChange = false;
    std::function<void()> m_onPasswordChanged;
};
