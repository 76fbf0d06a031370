#pragma once
#include "U_matakuliah.h"

// The employee-class catalogue, table matakuliah_karyawan: the regular course
// window without class boxes; every course it writes is of the class
// "Karyawan".
class Tfrmmatakuliahkaryawan : public TCourseCatalogueForm {
    Q_OBJECT
public:
    explicit Tfrmmatakuliahkaryawan(QWidget* parent = nullptr);

public slots:
    void cbdosenKeyPress(QChar& Key);
    void cbsemesterKeyPress(QChar& Key);
    void cbjurusanKeyPress(QChar& Key);
    void cksp1Click();
    void cksp2Click();
    void ckteoriClick();
    void ckpraktekClick();
    void DBGrid1CellClick();
};
