#include "RegisterDelete.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "RecordRow.h"

void DeleteShownRegisterRow(Dataset* listing, const QString& table, const QString& column, const QString& shown,
                            ShownRow& shownRow)
{
    if (listing->isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), QStringLiteral("INFORMASI"),
                   QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    if (!AskYesNo(QStringLiteral("YAKIN DATA INI AKAN DIHAPUS?")))
        return;
    KeyedRecord rec(listing, table, column, shown);
    rec.write(shownRow, [](Dataset* ds) { ds->remove(); });
}
