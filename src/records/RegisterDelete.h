#pragma once

class Dataset;
class RecordBinder;

// "Delete" of the partnership and decree registers: on an empty register the message
// "MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"; else, once the user agrees, the record shown is
// deleted, found by its key as it was shown (a record changed meanwhile is not deleted).
void DeleteShownRegisterRow(Dataset* listing, RecordBinder& fields);
