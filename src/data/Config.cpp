/*
 * Derives the workstation's config file paths from $XDG_CONFIG_HOME/akademik, falling back to
 * ~/.config/akademik when that variable is unset or empty.
 */
#include "Config.h"

#include <QDir>

QString ConfigFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/akademik");
}

QString AkademikIniPath() { return ConfigFolder() + QStringLiteral("/akademik.ini"); }

QString NoteIniPath() { return ConfigFolder() + QStringLiteral("/note.ini"); }
