#pragma once
#include <QString>
#include <QStringList>

// A small reader/writer of initialisation files: "[Section]" headers and
// "Key=Value" lines. Section and key names match without regard to letter
// case; a missing file, section or key reads as empty text; writing a key
// keeps every other line of the file as it was.
class IniFile {
public:
    explicit IniFile(const QString& path, bool ownerOnly = false);

    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // Writes the key and saves the file at once. Returns false when the file
    // could not be written.
    bool writeString(const QString& section, const QString& key, const QString& value);

    const QString& path() const { return m_path; }

private:
    QStringList load() const;
    bool save(const QStringList& lines) const;

    QString m_path;
    bool m_ownerOnly;
};
