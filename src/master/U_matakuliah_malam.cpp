/*
 * Sets up the evening-class catalogue with Kind::Evening, its own dataset and the table
 * matakuliah_malam. Only the grid click is wired, so its combo boxes keep every typed key and its
 * check boxes do not untick one another.
 */
#include "U_matakuliah_malam.h"

#include "DBGrid.h"
#include "U_DM.h"

namespace {

const char* const SelectEvening =
    "select m.Kd_matakuliah as Kd_matakuliah,       m.Nm_matakuliah as Nm_matakuliah,       m.SKS as SKS,"
    "       m.Nm_dosen as Nm_dosen,       m.Semester as Semester,       m.Status as Status,"
    "       m.Jurusan as Jurusan,       m.matakuliah_english as matakuliah_english,"
    "       m.Keterangan as Keterangan,       m.Kelas as Kelas";

}   // namespace

Tfrmmatakuliahmalam::Tfrmmatakuliahmalam(QWidget* parent)
    : TCourseCatalogueForm(Kind::Evening, QStringLiteral("frmmatakuliahmalam"), DM->Qmatakuliahmalam,
                           QStringLiteral("matakuliah_malam"), QString::fromLatin1(SelectEvening), parent)
{
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmmatakuliahmalam::DBGrid2CellClick);
}

void Tfrmmatakuliahmalam::DBGrid2CellClick() { GridClicked(); }
