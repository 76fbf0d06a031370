#pragma once
#include <QImage>

// The college's pictures for printed documents, drawn by the program.
namespace ReportPictures {
// The emblem: a shield with "STMIK KTZ" (square).
QImage emblem();
// The letterhead: the emblem, "STMIK KTZ" with the college's name and its address in Cisarani.
QImage letterhead();
}   // namespace ReportPictures
