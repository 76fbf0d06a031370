#pragma once
#include "U_matakuliah.h"

// The evening-class catalogue, table matakuliah_malam. It has no mode: the
// semester and both short-semester boxes are always open, its check boxes do
// not affect each other, its combo boxes accept typing, and a course with no
// class box checked is of the class "Malam".
class Tfrmmatakuliahmalam : public TCourseCatalogueForm {
    Q_OBJECT
public:
    explicit Tfrmmatakuliahmalam(QWidget* parent = nullptr);

public slots:
    void DBGrid2CellClick();
};
