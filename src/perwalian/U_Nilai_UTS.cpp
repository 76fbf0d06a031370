#include "U_Nilai_UTS.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "SheetGrid.h"
#include "Transaction.h"
#include "U_DM.h"

Tfrmnilaiuts::Tfrmnilaiuts(QWidget* parent)
    : GradeSheetForm(QStringLiteral("frmnilaiuts"), QStringLiteral("Input Data Nilai"), parent)
{}

void Tfrmnilaiuts::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryMidtermSheet(Condition().orderBy(QStringLiteral("n.NIM")));
        // Every column can be typed into, within the width of its column.
        DBGrid1->setSheet(DM->Qnilaiuts, {"NIM", "Kd_matakuliah", "Semester", "Nilai", "Thn_akademik"},
                          {{"NIM", 8}, {"Kd_matakuliah", 8}, {"Semester", 1}, {"Nilai", 10}, {"Thn_akademik", 9}});
        DBGrid1->setColumnWidths(
            {{"NIM", 100}, {"Kd_matakuliah", 110}, {"Semester", 80}, {"Nilai", 120}, {"Thn_akademik", 110}});
        FillCourseCombos();
    });
}

void Tfrmnilaiuts::QueryMidtermSheet(const Condition& c)
{
    Dataset* ds = DM->Qnilaiuts;
    ds->setQuery({QStringLiteral("select n.NIM as `NIM`, n.Kd_matakuliah as `Kd_matakuliah`, n.Semester as `Semester`, "
                                 "n.Nilai as `Nilai`, n.Thn_akademik as `Thn_akademik`"),
                  QStringLiteral("from tb_nilai_uts as n"), QStringLiteral("where 1=1")},
                 c);
    // Midterm rows have no key: a change finds its row by every value it was read with.
    ds->setUpdateTable(QStringLiteral("tb_nilai_uts"), {"NIM", "Kd_matakuliah", "Thn_akademik"}, QStringLiteral("n"));
    ds->open();
}

void Tfrmnilaiuts::cbmatakuliahClick()
{
    Guarded([&] {
        const Sheet sheet = chooseSheet();
        // The sheet is made once per course and year (asked of the table; the sheet is read once, below).
        if (KeyExists(QStringLiteral("tb_nilai_uts"), sheet.key())) {
            ShowMessage(QStringLiteral("Mata Kuliah Tersebut Sudah Terdaftar di Data Nilai"));
        } else if (!sheet.code.isEmpty()) {
            // Another workstation may prepare the same sheet at the same moment.
            if (!StoreUnlessDuplicate([&] {
                    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                        RefuseIfStoredMeanwhile(QStringLiteral("tb_nilai_uts"), sheet.key());
                        PrefillSheet(QStringLiteral("tb_nilai_uts"), sheet.code, sheet.year);
                        t.commit();
                    });
                }))
                ShowMessage(QStringLiteral("Mata Kuliah Tersebut Sudah Terdaftar di Data Nilai"));
        }
        QueryMidtermSheet(sheet.rows());
    });
}

// Searches here only narrow the midterm grid.
void Tfrmnilaiuts::cknimClick()
{
    Guarded([&] { listAskedStudent(); });
}
