/*
 * The binder deletes the shown record or, on an empty register, shows the message; the fields are
 * not cleared afterwards.
 */
#include "RegisterDelete.h"

#include "Dialogs.h"
#include "RecordBinder.h"

void DeleteShownRegisterRow(Dataset* listing, RecordBinder& fields)
{
    fields.deleteShown(listing, [] {
        MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), QStringLiteral("INFORMASI"),
                   QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel);
    });
}
