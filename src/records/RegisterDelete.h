#pragma once
#include <QString>

class Dataset;
class ShownRow;

// "Delete" of the partnership and decree registers: on an empty register the message
// "MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"; else, once the user agrees, the record shown is
// deleted, found by its key as it was shown (a record changed meanwhile is not deleted).
void DeleteShownRegisterRow(Dataset* listing, const QString& table, const QString& column, const QString& shown,
                            ShownRow& shownRow);
