/*
 * Keeps how this workstation reaches the feeder in feeder.ini in the configuration folder.
 * ReadSettings loads the stored values over the defaults of StoredSettings, WriteSettings stores
 * them, ClientSettingsOf turns them into what the client takes, and CompleteAddress fills in the
 * scheme, port and path of an address as typed.
 */
#include "FeederSettings.h"

#include "Config.h"
#include "IniFile.h"

#include <QUrl>

namespace Feeder {

namespace {
const QString Section = QStringLiteral("Feeder");
}

QString FeederIniPath() { return ConfigFolder() + QStringLiteral("/feeder.ini"); }

StoredSettings ReadSettings()
{
    // Opened with the same second argument that WriteSettings names ownerOnly.
    const IniFile ini(FeederIniPath(), true);
    StoredSettings s;
    // The default address stays when the key is absent.
    s.url = ini.readString(Section, QStringLiteral("Alamat"), s.url);
    s.user = ini.readString(Section, QStringLiteral("Pengguna"));
    s.password = ini.readString(Section, QStringLiteral("Password"));
    bool ok = false;
    const double rate = ini.readString(Section, QStringLiteral("Laju")).toDouble(&ok);
    // A rate that does not parse, or is zero or below, keeps the default of 10; the time-out below
    // is handled the same way.
    if (ok && rate > 0)
        s.requestsPerSecond = rate;
    const int timeout = ini.readString(Section, QStringLiteral("BatasWaktu")).toInt(&ok);
    if (ok && timeout > 0)
        s.timeoutSeconds = timeout;
    return s;
}

bool WriteSettings(const StoredSettings& s, bool keepPassword)
{
    IniFile ini(FeederIniPath(), /*ownerOnly=*/true);
    // The && chain stops at the first failed write, so the keys after it keep their old values in
    // the file.
    return ini.writeString(Section, QStringLiteral("Alamat"), s.url)
        && ini.writeString(Section, QStringLiteral("Pengguna"), s.user)
        && ini.writeString(Section, QStringLiteral("Password"), keepPassword ? s.password : QString())
        && ini.writeString(Section, QStringLiteral("Laju"), QString::number(s.requestsPerSecond))
        && ini.writeString(Section, QStringLiteral("BatasWaktu"), QString::number(s.timeoutSeconds));
}

ClientSettings ClientSettingsOf(const StoredSettings& s)
{
    ClientSettings c;
    c.url = QUrl(s.url);
    c.user = s.user;
    c.password = s.password;
    c.requestsPerSecond = s.requestsPerSecond;
    // Seconds become milliseconds: 60 becomes 60000.
    c.timeoutMs = s.timeoutSeconds * 1000;
    return c;
}

QString CompleteAddress(const QString& typed)
{
    QString t = typed.trimmed();
    if (t.isEmpty())
        return t;
    if (!t.contains(QLatin1String("://")))
        t = QStringLiteral("http://") + t;
    QUrl u(t);
    if (u.port() < 0 && (u.path().isEmpty() || u.path() == QLatin1String("/")))
        u.setPort(8100);
    if (u.path().isEmpty() || u.path() == QLatin1String("/"))
        u.setPath(QStringLiteral("/ws/live2.php"));
    return u.toString();
}

}   // namespace Feeder
