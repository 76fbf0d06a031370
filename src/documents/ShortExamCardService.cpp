/*
 * Reads a student's short-semester registrations for one programme and year through a local query,
 * and totals their credits. Each row's SKS is rounded before adding, so 2 + 3 + a null gives 5.
 */
#include "ShortExamCardService.h"

#include "Dataset.h"
#include "MyUnit.h"
#include "U_DM.h"

#include <cmath>

namespace ShortExamCardService {

std::optional<ShortExamCard> Read(const QString& nim, const QString& jurusan, const QString& year)
{
    Dataset q(QStringLiteral("QShortExamCard"), DM->Baseakademik);
    QuerySPInto(&q,
                Condition()
                    .eq(QStringLiteral("p.NIM"), nim)
                    .eq(QStringLiteral("p.Jurusan"), jurusan)
                    .eq(QStringLiteral("p.Thn_akademik"), year));
    // No rows means the student registered nothing for that programme and year, so no card is
    // made.
    if (q.isEmpty())
        return std::nullopt;
    ShortExamCard card;
    card.rows = ReportRows::of(&q);
    for (int r = 0; r < card.rows.size(); ++r) {
        const QVariant sks = card.rows.value(r, QStringLiteral("SKS"));
        if (!sks.isNull())
            card.sks += std::round(sks.toDouble());
    }
    return card;
}

}   // namespace ShortExamCardService
