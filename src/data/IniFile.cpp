/*
 * Reads and writes an INI file as a list of lines: load reads the whole file, readString scans it
 * for a key, writeString replaces or inserts one line and save writes the list back. Each call
 * rereads the file, so nothing is cached between calls and changes made by others are seen.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

// "[Name]" -> "Name"; anything else -> null string.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool isComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(';') || t.startsWith('#');
}

// Key of a "Key=Value" line, or null string.
QString keyOf(const QString& line)
{
    // Comments and section headers are never key lines; a line whose "=" is missing or first has
    // no key.
    if (isComment(line) || !sectionOf(line).isNull())
        return QString();
    const int eq = line.indexOf('=');
    if (eq <= 0)
        return QString();
    return line.left(eq).trimmed();
}

QString valueOf(const QString& line)
{
    QString v = line.mid(line.indexOf('=') + 1).trimmed();
    // One pair of matching quotes around the value is stripped, so 'x' and "x" both read as x.
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}   // namespace

IniFile::IniFile(const QString& path, bool ownerOnly) : m_path(path), m_ownerOnly(ownerOnly) {}

QStringList IniFile::load() const
{
    QFile f(m_path);
    // A file that cannot be opened reads as no lines, which is how a missing file reads as empty.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

bool IniFile::save(const QStringList& lines) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file as it was.
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (m_ownerOnly)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTextStream out(&f);
    for (const QString& l : lines)
        out << l << '\n';
    out.flush();
    return f.commit();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    bool inSection = false;
    for (const QString& line : load()) {
        const QString s = sectionOf(line);
        if (!s.isNull()) {
            // Each header sets or clears inSection, so keys before the first header never match
            // and a section repeated later is searched too; the first matching key wins.
            inSection = sameName(s, section);
            continue;
        }
        if (inSection && sameName(keyOf(line), key))
            return valueOf(line);
    }
    return defaultValue;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = load();
    const QString newLine = key + '=' + value;
    int sectionStart = -1;   // index of the header of the matching section
    int lastInSection = -1;   // last non-blank line that belongs to it
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            // Only the first matching section is edited; the scan stops at the next header.
            if (sectionStart >= 0)
                break;
            if (sameName(s, section)) {
                sectionStart = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (sameName(keyOf(lines[i]), key)) {
            lines[i] = newLine;
            return save(lines);
        }
        if (!lines[i].trimmed().isEmpty())
            lastInSection = i;
    }
    // A missing section is appended, after a blank line unless the file already ends with one.
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << '[' + section + ']' << newLine;
    } else {
        // Example: ["[A]", "k=1", "", "[B]"] with A and j=2 leaves lastInSection at 1, so j=2 goes
        // in at 2, before the blank line that separates the sections.
        lines.insert(lastInSection + 1, newLine);
    }
    return save(lines);
}
