/*
 * Names the six tables the feeder sync uses, in one fixed order.
 */
#include "FeederSchema.h"

namespace Feeder {

QStringList FeederTables()
{
    return {QStringLiteral("feeder_mahasiswa"), QStringLiteral("feeder_kode"),    QStringLiteral("feeder_referensi"),
            QStringLiteral("feeder_id"),        QStringLiteral("feeder_sinkron"), QStringLiteral("feeder_hasil")};
}

}   // namespace Feeder
