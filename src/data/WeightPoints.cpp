/*
 * Collects the weight point due for each pair of catalogue course and grade letter, then writes
 * those values to penilaian with one UPDATE per batch of pairs, each joined to an inline table of
 * the pairs. note() keeps only the pairs whose stored value differs, and write() sends what was
 * kept, so every note() call must come before write().
 */
#include "WeightPoints.h"
#include "Connection.h"

#include <QStringList>
#include <QVariantList>

void WeightPointUpdate::note(const QString& code, const QString& nilai, const QVariant& stored, const QString& due)
{
    // A null stored value always counts as differing. Noting the same pair again replaces the due
    // value kept for it.
    if (stored.isNull() || stored.toString() != due)
        m_due.insert(Pair{code, nilai.isEmpty() ? QStringLiteral("") : nilai}, due);
}

void WeightPointUpdate::write(Connection* db, const QString& nim) const
{
    const QList<Pair> pairs = m_due.keys();
    // Each pair binds three values, so a batch of 400 binds 1200. For example, 900 pairs make
    // three statements of 400, 400 and 100 pairs.
    const int batch = 400;
    for (int from = 0; from < pairs.size(); from += batch) {
        QStringList parts;
        QVariantList values;
        for (int i = from; i < qMin<int>(from + batch, pairs.size()); ++i) {
            parts << (parts.isEmpty() ? QStringLiteral("select ? as code, ? as nilai, ? as bobot")
                                      : QStringLiteral("select ?, ?, ?"));
            values << pairs[i].code << pairs[i].nilai << m_due.value(pairs[i]);
        }
        const QString scope = nim.isEmpty()
            ? QStringLiteral(" join mahasiswa as s on(s.NIM=n.NIM and binary s.NIM=binary n.NIM)")
            : QString();
        if (!nim.isEmpty())
            values << nim;
        db->exec(QStringLiteral("update penilaian as n") + scope + QStringLiteral(" join (")
                     + parts.join(QStringLiteral(" union all "))
                     + QStringLiteral(
                         ") as w on(n.Kd_matakuliah=w.code and binary lower(n.Kd_matakuliah)=binary lower(w.code)"
                         " and binary coalesce(n.Nilai,'')=binary w.nilai)"
                         " set n.Bobot=w.bobot"
                         " where not (n.Bobot <=> w.bobot)")
                     + (nim.isEmpty() ? QString() : QStringLiteral(" and n.NIM=?")),
                 values);
    }
}
