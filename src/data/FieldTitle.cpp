/*
 * Turns a field name into a column title: the name is split at underscores, each part is looked up
 * in lower case in a fixed table of abbreviations, parts not found are kept if written wholly in
 * capitals and otherwise capitalised, and the words are joined with spaces.
 */
#include "FieldTitle.h"

#include <QHash>
#include <QStringList>

namespace {

// Abbreviations used in the college's field names, by lower-case part.
const QHash<QString, QString>& words()
{
    static const QHash<QString, QString> w = {
        {QStringLiteral("nm"), QStringLiteral("Nama")},        {QStringLiteral("kd"), QStringLiteral("Kode")},
        {QStringLiteral("thn"), QStringLiteral("Tahun")},      {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
        {QStringLiteral("jml"), QStringLiteral("Jumlah")},     {QStringLiteral("mhs"), QStringLiteral("Mahasiswa")},
        {QStringLiteral("ortu"), QStringLiteral("Orang Tua")}, {QStringLiteral("no"), QStringLiteral("No")},
        {QStringLiteral("sks"), QStringLiteral("SKS")},        {QStringLiteral("nim"), QStringLiteral("NIM")},
        {QStringLiteral("ip"), QStringLiteral("IP")},          {QStringLiteral("ipk"), QStringLiteral("IPK")},
        {QStringLiteral("sk"), QStringLiteral("SK")},          {QStringLiteral("uts"), QStringLiteral("UTS")},
        {QStringLiteral("uas"), QStringLiteral("UAS")},        {QStringLiteral("ta"), QStringLiteral("TA")},
        {QStringLiteral("sp"), QStringLiteral("SP")},          {QStringLiteral("frs"), QStringLiteral("FRS")},
        {QStringLiteral("khs"), QStringLiteral("KHS")},        {QStringLiteral("nip"), QStringLiteral("NIP")},
        {QStringLiteral("nidn"), QStringLiteral("NIDN")},
    };
    return w;
}

}   // namespace

QString FieldTitle(const QString& field)
{
    QStringList out;
    // Empty parts are dropped, so "Nm__dosen" gives two words, and a name of underscores alone
    // leaves no parts and is returned unchanged.
    for (const QString& part : field.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        const QString lower = part.toLower();
        const auto it = words().constFind(lower);
        // Example: "kd_MK" gives "Kode" for "kd" and keeps "MK" as written, so "Kode MK"; a
        // one-letter part such as "x" falls through to "X".
        if (it != words().constEnd())
            out << it.value();
        else if (part == part.toUpper() && part.size() > 1)
            out << part;   // already written as an abbreviation
        else
            out << part.left(1).toUpper() + part.mid(1).toLower();
    }
    return out.isEmpty() ? field : out.join(QLatin1Char(' '));
}
