/*
 * Lists a programme's final-project records for one academic year, ordered by NIM, through a
 * dataset of its own.
 */
#include "FinalProjectReportService.h"

#include "Dataset.h"
#include "MyUnit.h"
#include "U_DM.h"

namespace FinalProjectReportService {

ReportRows Rows(const QString& jurusan, const QString& year)
{
    Dataset q(QStringLiteral("QFinalProjectReport"), DM->Baseakademik);
    // Both equality conditions must match, so an empty programme or year matches only records
    // stored with that value.
    QueryTugasAkhirMahasiswaInto(&q,
                                 Condition()
                                     .eq(QStringLiteral("t.Jurusan"), jurusan)
                                     .eq(QStringLiteral("t.Thn_akademik"), year)
                                     .orderBy(QStringLiteral("t.NIM")));
    return ReportRows::of(&q);
}

}   // namespace FinalProjectReportService
