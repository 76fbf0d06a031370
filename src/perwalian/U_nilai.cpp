#include "U_nilai.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "WindowFactories.h"
#include "SheetGrid.h"
#include "Transaction.h"
#include "U_DM.h"

#include <QHeaderView>

Tfrmnilai::Tfrmnilai(QWidget* parent)
    : GradeSheetForm(QStringLiteral("frmnilai"), QStringLiteral("Input Data Nilai"), parent)
{
    Qnilai = new Dataset(QStringLiteral("Qnilai"), DM->Baseakademik, this);
    DBGrid1->setKeyFilter([this](QChar& k) { DBGrid1KeyPress(k); });
    DBGrid1->setCellCheck([](const QString&, const QString& text) { return IsGradeLetter(text); });
}

bool Tfrmnilai::IsGradeLetter(const QString& text)
{
    static const QStringList letters{"A", "B", "C", "D", "E", "T"};
    return letters.contains(text);
}

void Tfrmnilai::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryGradeSheet(Condition().orderBy(QStringLiteral("n.NIM")));
        DBGrid1->setSheet(Qnilai, {QStringLiteral("Nilai")}, {{QStringLiteral("Nilai"), 1}});
        DatasetModel* m = Qnilai->model();
        m->setVisibleFields({"NIM", "Nm_mhs", "Kd_matakuliah", "Nm_matakuliah", "SKS", "Nilai"});
        m->setTitle(QStringLiteral("Nm_mhs"), QStringLiteral("Nama Mahasiswa"));
        m->setTitle(QStringLiteral("Kd_matakuliah"), QStringLiteral("Kode"));
        m->setTitle(QStringLiteral("Nm_matakuliah"), QStringLiteral("Nama Matakuliah"));
        DBGrid1->setColumnWidths(
            {{"NIM", 90}, {"Nm_mhs", 300}, {"Kd_matakuliah", 90}, {"Nm_matakuliah", 320}, {"SKS", 50}, {"Nilai", 60}});
        FillCourseCombos();
    });
}

void Tfrmnilai::QueryGradeSheet(const Condition& c)
{
    Qnilai->setQuery({QStringLiteral("select n.NIM as `NIM`, m.Nm_mhs as `Nm_mhs`, n.Kd_matakuliah as `Kd_matakuliah`, "
                                     "a.Nm_matakuliah as `Nm_matakuliah`, a.SKS as `SKS`, n.Nilai as `Nilai`, "
                                     "n.Thn_akademik as `Thn_akademik`, n.Bobot as `Bobot`"),
                      QStringLiteral("from penilaian as n"),
                      QStringLiteral("left outer join mahasiswa as m on n.NIM = m.NIM"),
                      QStringLiteral("left outer join mata_kuliah as a on n.Kd_matakuliah = a.Kd_matakuliah"),
                      QStringLiteral("where 1=1")},
                     c);
    // Grade rows have no key: a written grade finds its row by every value it was read with.
    Qnilai->setUpdateTable(QStringLiteral("penilaian"), {"NIM", "Kd_matakuliah", "Thn_akademik"}, QStringLiteral("n"));
    Qnilai->open();
}

void Tfrmnilai::cbmatakuliahClick()
{
    Guarded([&] {
        const Sheet sheet = chooseSheet();
        // Rows are prepared only for a course that already has a grade in this
        // year (asked of the table; the sheet is read once, below).
        if (!sheet.code.isEmpty() && KeyExists(QStringLiteral("penilaian"), sheet.key())) {
            // Another workstation preparing the same rows at the same moment
            // leaves them to it: the sheet below shows them.
            StoreUnlessDuplicate([&] {
                Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                    PrefillSheet(QStringLiteral("penilaian"), sheet.code, sheet.year);
                    t.commit();
                });
            });
        }
        QueryGradeSheet(sheet.rows());
    });
}

void Tfrmnilai::cknimClick()
{
    Guarded([&] {
        const QString nim = listAskedStudent();
        // A cancelled box asks nothing.
        if (nim.isEmpty())
            return;
        if (Qnilai->locate(QStringLiteral("NIM"), nim))
            return;
        if (AskYesNo(QStringLiteral("Data Mahasiswa Dengan NIM : ") + nim + QStringLiteral("Belum Masuk Ke Data Nilai,")
                     + QLatin1Char('\n') + QStringLiteral("Apakah Mau dimasukkan ke Data Nilai ?"))) {
            // The opener shows the single entry once this sheet has closed.
            Navigation::handOver(this, QStringLiteral("Tfrminputdatanilai"));
        }
    });
}

void Tfrmnilai::DBGrid1KeyPress(QChar& Key)
{
    const QChar k = Key;
    if (!((k >= QLatin1Char('A') && k <= QLatin1Char('E')) || k == QLatin1Char('T')))
        Key = QChar();
}
