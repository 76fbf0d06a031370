#pragma once
#include <QString>

// The per-workstation configuration folder that holds akademik.ini and
// note.ini: $XDG_CONFIG_HOME/akademik, by default ~/.config/akademik.
QString ConfigFolder();
QString AkademikIniPath();
QString NoteIniPath();
