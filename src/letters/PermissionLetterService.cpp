/*
 * Reads one student's exam permission letter into report rows. It filters the surat_ijin letters
 * by student number, exam and academic year.
 */
#include "PermissionLetterService.h"

#include "Dataset.h"
#include "MyUnit.h"
#include "U_DM.h"

namespace PermissionLetterService {

ReportRows Letter(const QString& nim, const QString& ujian, const QString& year)
{
    Dataset q(QStringLiteral("QPermissionLetter"), DM->Baseakademik);
    QuerySuratIjinInto(&q,
                       Condition()
                           .eq(QStringLiteral("i.NIM"), nim)
                           .eq(QStringLiteral("i.Ujian"), ujian)
                           .eq(QStringLiteral("i.Thn_akademik"), year));
    // When no letter matches, the result has no rows.
    return ReportRows::of(&q);
}

}   // namespace PermissionLetterService
