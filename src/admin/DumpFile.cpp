/*
 * Reads a dump file line by line without holding it in memory. read() opens the file, looks for
 * the dump tool's marks in the first lines and the last bytes, and hands every line to a Scanner.
 * The Scanner's feed() looks at lines that start outside a statement for CREATE TABLE, database
 * switches and client commands. Once an INSERT begins, feed() passes that line and the following
 * ones to scanInsert() until the statement's closing semicolon. The quote, escape, bracket depth
 * and word state live in the Scanner's members, so they carry across lines. withoutDefiner() works
 * on single lines and is used apart from the scan.
 */
#include "DumpFile.h"

#include <QFile>
#include <QRegularExpression>

namespace DumpFile {

namespace {

// Only spaces and tabs are skipped, so a line of nothing but blanks becomes empty.
QByteArray leftTrimmed(const QByteArray& line)
{
    int i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    return line.mid(i);
}

// The name in backquotes after a prefix ("INSERT INTO `t`"), or empty.
QString quotedNameAfter(const QByteArray& text, const char* prefix, int* end = nullptr)
{
    // The prefix is compared with the upper-cased text, so it must be given in capitals; "insert
    // into `t`" still matches "INSERT INTO".
    const QByteArray p(prefix);
    if (!text.toUpper().startsWith(p))
        return QString();
    int i = p.size();
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i >= text.size() || text[i] != '`')
        return QString();
    const int close = text.indexOf('`', i + 1);
    if (close < 0)
        return QString();
    // *end is set only when a name is found and points just past the closing backquote: for
    // "INSERT INTO `t` VALUES" the name is "t" and *end is 15.
    if (end)
        *end = close + 1;
    return QString::fromUtf8(text.mid(i + 1, close - i - 1));
}

}   // namespace

// A row is counted at each opening bracket at depth 0 after the word VALUES. So "(a,b) VALUES
// (1,'x)'),(2,'y')" counts 2: the column list comes before VALUES, and the bracket inside quotes
// is skipped.
void Scanner::scanInsert(const QByteArray& text, int from)
{
    for (int i = from; i < text.size() && m_inInsert; ++i) {
        const char c = text[i];
        if (m_quote) {
            // A backslash escapes the next character in single- and double-quoted text, but not
            // inside backquoted names.
            if (m_escape)
                m_escape = false;
            else if (c == '\\' && m_quote != '`')
                m_escape = true;
            else if (c == m_quote)
                m_quote = 0;   // a doubled quote closes and opens again: same result
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            m_quote = c;
            m_word.clear();
            continue;
        }
        if (m_depth == 0 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            // Clearing bit 0x20 upper-cases an ASCII letter, so "values" matches as well. Letters
            // are gathered only at depth 0, so a word inside a row never sets m_afterValues.
            m_word += char(c & ~0x20);
            if (m_word == "VALUES")
                m_afterValues = true;
            continue;
        }
        // Any other character ends the word, so VALUES must stand as one unbroken run of letters.
        m_word.clear();
        if (c == '(') {
            if (m_depth == 0 && m_afterValues)
                ++rows[m_table];
            ++m_depth;
        } else if (c == ')') {
            if (m_depth > 0)
                --m_depth;
        } else if (c == ';' && m_depth == 0) {
            // The statement ends at a semicolon outside quotes and brackets; the rest of that line
            // is not scanned.
            m_inInsert = false;
        }
    }
}

bool Scanner::feed(const QByteArray& raw)
{
    ++lines;
    // A line that continues an INSERT is scanned untrimmed from its first byte and reports false,
    // so the caller passes it on unchanged.
    if (m_inInsert) {
        scanInsert(raw, 0);
        return false;
    }
    const QByteArray line = leftTrimmed(raw);
    int end = 0;
    const QString insertTable = quotedNameAfter(line, "INSERT INTO", &end);
    if (!insertTable.isEmpty()) {
        m_inInsert = true;
        m_table = insertTable;
        m_quote = 0;
        m_escape = false;
        m_depth = 0;
        m_afterValues = false;
        m_word.clear();
        // Makes the entry with 0, so a table whose INSERT holds no row still shows in rows.
        rows[m_table] += 0;
        scanInsert(line, end);
        return true;
    }
    const QString created = quotedNameAfter(line, "CREATE TABLE");
    if (!created.isEmpty())
        createdTables << created;
    const QByteArray upper = line.toUpper();
    static const QRegularExpression switches(
        QStringLiteral("^(USE\\s|USE`|CREATE\\s+(DATABASE|SCHEMA)\\b|/\\*!\\d*\\s*USE\\s|"
                       "/\\*!\\d*\\s*CREATE\\s+(DATABASE|SCHEMA)\\b)"));
    // Only the first switch and the first client command are kept, each with at most 80 bytes of
    // its text.
    if (!switchLine && switches.match(QString::fromUtf8(upper)).hasMatch()) {
        switchLine = lines;
        switchText = QString::fromUtf8(line.left(80)).trimmed();
    }
    if (!clientCommandLine && line.startsWith('\\')) {
        clientCommandLine = lines;
        clientCommandText = QString::fromUtf8(line.left(80)).trimmed();
    }
    return true;
}

Facts read(const QString& path)
{
    Facts f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    f.readable = true;
    f.size = file.size();
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // The header marks are looked for only in the first five lines; the count is read before
        // feed() adds this line.
        if (f.scan.lines < 5) {
            if (line.startsWith("-- MariaDB dump") || line.startsWith("-- MySQL dump"))
                f.fromDumpTool = true;
            static const QRegularExpression host(QStringLiteral("^-- Host: .*Database: (.*)$"));
            const auto m = host.match(QString::fromUtf8(line).trimmed());
            if (m.hasMatch())
                f.database = m.captured(1).trimmed();
        }
        f.scan.feed(line);
        // Only the last 300 bytes are kept, enough to find the end mark without keeping the file.
        tail = (tail + line).right(300);
    }
    f.complete = tail.contains("-- Dump completed");
    return f;
}

QByteArray withoutDefiner(const QByteArray& line)
{
    // Lines without the word are returned as they are, with no round trip through QString.
    if (!line.contains("DEFINER"))
        return line;
    static const QRegularExpression definer(
        QStringLiteral("DEFINER\\s*=\\s*(`[^`]*`|'[^']*'|[^\\s@]+)@(`[^`]*`|'[^']*'|[^\\s*]+)\\s*"));
    QString text = QString::fromUtf8(line);
    // Example: "CREATE DEFINER=`root`@`localhost` TRIGGER x" becomes "CREATE TRIGGER x"; the
    // whitespace after the clause goes with it.
    text.remove(definer);
    return text.toUtf8();
}

}   // namespace DumpFile
