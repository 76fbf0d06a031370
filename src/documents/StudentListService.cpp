/*
 * Reads every row of the working table tempmahasiswa in NIM order through a local query, as report
 * rows.
 */
#include "StudentListService.h"

#include "Dataset.h"
#include "U_DM.h"

namespace StudentListService {

ReportRows WorkingTableRows()
{
    Dataset q(QStringLiteral("QStudentList"), DM->Baseakademik);
    q.setSql({QStringLiteral("select * from tempmahasiswa"), QStringLiteral("order by NIM")});
    q.open();
    return ReportRows::of(&q);
}

}   // namespace StudentListService
