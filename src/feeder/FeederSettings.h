#pragma once
#include "FeederClient.h"

#include <QString>

// How this workstation reaches the college's Neo Feeder, kept in feeder.ini
// beside akademik.ini (the configuration folder), readable by its owner only,
// like the database password:
//
//   [Feeder]
//   Alamat=http://192.168.1.10:8100/ws/live2.php
//   Pengguna=admin@kampus.ac.id
//   Password=...            (only when "Simpan kata sandi" was ticked)
//   Laju=10                 (requests per second at most)
//   BatasWaktu=60           (seconds to wait for an answer)
namespace Feeder {

QString FeederIniPath();

struct StoredSettings {
    QString url = QStringLiteral("http://127.0.0.1:8100/ws/live2.php");
    QString user;
    QString password;   // empty: asked each time
    double requestsPerSecond = 10;
    int timeoutSeconds = 60;
};

StoredSettings ReadSettings();
// Writes the address, account, rate and time-out; the password only when
// `keepPassword`, else the stored one is removed. False when the file could
// not be written.
bool WriteSettings(const StoredSettings& s, bool keepPassword);

// What the client needs of the stored settings.
ClientSettings ClientSettingsOf(const StoredSettings& s);

// The address as typed, completed: "192.168.1.10" -> "http://192.168.1.10:8100/ws/live2.php".
QString CompleteAddress(const QString& typed);

}   // namespace Feeder
