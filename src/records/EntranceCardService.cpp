/*
 * Reads one applicant's registration for the entrance-test card through a query object of its own,
 * so the shared registration dataset and its current listing stay untouched.
 */
#include "EntranceCardService.h"

#include "Dataset.h"
#include "U_DM.h"

namespace EntranceCardService {

ReportRows Applicant(const QString& noDaftar)
{
    Dataset q(QStringLiteral("QEntranceCard"), DM->Baseakademik);
    q.setSql({QStringLiteral("select * from tb_pendaftaran"), QStringLiteral("where No_daftar=:pno")});
    q.setParam(QStringLiteral("pno"), noDaftar);
    q.open();
    return ReportRows::of(&q);
}

}   // namespace EntranceCardService
