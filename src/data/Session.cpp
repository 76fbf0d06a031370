/*
 * Converts access rights to and from their stored text and the server's role names, and keeps the
 * program's one Session. It holds the mode read from akademik.ini, who logged in, and the password
 * kept for reconnecting, which begin() and end() set and wipe.
 */
#include "Session.h"
#include "MyUnit.h"

#include <QSysInfo>

Right RightFrom(const QString& text)
{
    // The comparison is exact and case-sensitive, so "admin" or "ADMIN" becomes Client.
    if (text == QLatin1String("Admin"))
        return Right::Admin;
    if (text == QLatin1String("User"))
        return Right::User;
    return Right::Client;
}

QString RightText(Right r)
{
    switch (r) {
    case Right::Admin:
        return QStringLiteral("Admin");
    case Right::User:
        return QStringLiteral("User");
    case Right::Client:
        // Client breaks out of the switch to the common return, which also answers any value
        // outside the three.
        break;
    }
    return QStringLiteral("Client");
}

QString RoleOf(Right r)
{
    switch (r) {
    case Right::Admin:
        return QStringLiteral("akd_admin");
    case Right::User:
        return QStringLiteral("akd_user");
    case Right::Client:
        break;
    }
    return QStringLiteral("akd_client");
}

Right RightOfRole(const QString& role)
{
    if (role == QLatin1String("akd_admin"))
        return Right::Admin;
    if (role == QLatin1String("akd_user"))
        return Right::User;
    return Right::Client;
}

Session& Session::current()
{
    // A function-local static: made on the first call, one instance for the whole program.
    static Session s;
    return s;
}

Session::Mode Session::configuredMode()
{
    // A user made of blanks only counts as none, so such a file selects Accounts mode.
    return ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaUser")).trimmed().isEmpty() ? Mode::Accounts
                                                                                                        : Mode::Shared;
}

QString Session::modeText(Mode m)
{
    return m == Mode::Accounts ? QStringLiteral("Mode akun: setiap pengguna masuk dengan akun server sendiri")
                               : QStringLiteral("Mode lama: satu akun bersama dari akademik.ini");
}

QString Session::workstation() const { return QSysInfo::machineHostName(); }

void Session::setPassword(const QString& p)
{
    // The old bytes are overwritten with zeros before the buffer is replaced.
    m_password.fill('\0');
    m_password = p.toUtf8();
}

void Session::begin(Mode mode, const QString& user, const QString& rightText)
{
    m_loggedIn = true;
    m_mode = mode;
    m_user = user;
    m_rightText = rightText;
    m_right = RightFrom(rightText);
}

void Session::passwordChanged() const
{
    if (m_onPasswordChanged)
        m_onPasswordChanged();
}

void Session::end()
{
    m_loggedIn = false;
    m_user.clear();
    m_rightText.clear();
    // The mode and the password-changed handler are kept across log-offs; only the person's data
    // is reset.
    m_right = Right::Client;
    m_password.fill('\0');
    m_password.clear();
    m_database.clear();
    m_mustChange = false;
}
