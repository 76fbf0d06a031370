#pragma once
#include <QString>

// A readable column title made from a field name, for grids whose window
// gives no title of its own: the parts between underscores become words,
// the college's usual abbreviations are written out and each word starts
// with a capital ("Nm_dosen" -> "Nama Dosen", "Thn_akademik" -> "Tahun
// Akademik", "Kd_matakuliah" -> "Kode Matakuliah"). Names written wholly in
// capitals stay as they are ("NIM", "SKS", "IPK").
QString FieldTitle(const QString& field);
