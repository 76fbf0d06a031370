/*
 * Sets up the employee-class catalogue: the shared window with Kind::Employee, its own dataset,
 * the table matakuliah_karyawan and its select list. Kind::Employee builds no class boxes, and
 * ClassOfBoxes always writes "Karyawan". Only the combo key filters, the short-semester boxes, the
 * theory/practice pair and the grid are wired here.
 */
#include "U_matakuliah_karyawan.h"

#include "DBGrid.h"
#include "KeyFilters.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// Three columns of this listing carry no alias; their names are the columns' own.
const char* const SelectEmployee =
    "select m.Kd_matakuliah as Kd_matakuliah,       m.Nm_matakuliah as Nm_matakuliah,       m.SKS as SKS,"
    "       m.Nm_dosen,       m.Semester,       m.Status,       m.Jurusan,       m.matakuliah_english,"
    "       m.Keterangan,       m.Kelas";

}   // namespace

// There are no class box handlers: ckkaryawan and ckreguler are null in this catalogue, so
// connecting them would pass a null sender.
Tfrmmatakuliahkaryawan::Tfrmmatakuliahkaryawan(QWidget* parent)
    : TCourseCatalogueForm(Kind::Employee, QStringLiteral("frmmatakuliahkaryawan"), DM->Qmatakuliahkaryawan,
                           QStringLiteral("matakuliah_karyawan"), QString::fromLatin1(SelectEmployee), parent)
{
    OnKeyPress(cbdosen, [this](QChar& k) { cbdosenKeyPress(k); });
    OnKeyPress(cbsemester, [this](QChar& k) { cbsemesterKeyPress(k); });
    OnKeyPress(cbjurusan, [this](QChar& k) { cbjurusanKeyPress(k); });
    connect(cksp1, &QCheckBox::toggled, this, &Tfrmmatakuliahkaryawan::cksp1Click);
    connect(cksp2, &QCheckBox::toggled, this, &Tfrmmatakuliahkaryawan::cksp2Click);
    connect(ckteori, &QCheckBox::toggled, this, &Tfrmmatakuliahkaryawan::ckteoriClick);
    connect(ckpraktek, &QCheckBox::toggled, this, &Tfrmmatakuliahkaryawan::ckpraktekClick);
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmmatakuliahkaryawan::DBGrid1CellClick);
}

void Tfrmmatakuliahkaryawan::cbdosenKeyPress(QChar& Key) { DropPickOnlyKey(Key); }
void Tfrmmatakuliahkaryawan::cbsemesterKeyPress(QChar& Key) { DropPickOnlyKey(Key); }
void Tfrmmatakuliahkaryawan::cbjurusanKeyPress(QChar& Key) { DropPickOnlyKey(Key); }
void Tfrmmatakuliahkaryawan::cksp1Click() { ShortSemesterChecked(cksp1, cksp2); }
void Tfrmmatakuliahkaryawan::cksp2Click() { ShortSemesterChecked(cksp2, cksp1); }
// Ticking theory or practice hands UntickOthers the ticked box and the pair.
void Tfrmmatakuliahkaryawan::ckteoriClick() { UntickOthers(ckteori, {ckteori, ckpraktek}); }
void Tfrmmatakuliahkaryawan::ckpraktekClick() { UntickOthers(ckpraktek, {ckteori, ckpraktek}); }
void Tfrmmatakuliahkaryawan::DBGrid1CellClick() { GridClicked(); }
