/*
 * Reads one student's whole mahasiswa row by NIM through a dataset of its own, leaving the shared
 * student listing untouched.
 */
#include "DiplomaStudentService.h"

#include "Dataset.h"
#include "U_DM.h"

namespace DiplomaStudentService {

ReportRows Student(const QString& nim)
{
    Dataset q(QStringLiteral("QDiplomaStudent"), DM->Baseakademik);
    q.setSql({QStringLiteral("select * from mahasiswa"), QStringLiteral("where NIM=:pnim")});
    q.setParam(QStringLiteral("pnim"), nim);
    q.open();
    return ReportRows::of(&q);
}

}   // namespace DiplomaStudentService
