/*
 * Defines the fixed user message of each data-error kind and the standard critical message box.
 * Each error passes its fixed text, plus the driver's own text where it has one, to DataError.
 * ShowDataError places the box over the active modal dialog, or else the active window, and adds
 * the detail only when it has visible text.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

const char* const StaleRowError::Text =
    "Data ini telah diubah oleh pengguna lain. Data ditampilkan ulang; silakan ulangi perubahan Anda.";
const char* const ConnectionLostError::Text =
    "Koneksi ke server basis data terputus. Periksa server, lalu ulangi.";

const char* const DuplicateKeyError::Text =
    "Data dengan kunci yang sama sudah tersimpan (oleh pengguna lain). Tidak ada yang disimpan.";

const char* const ConflictError::Text =
    "Penyimpanan bertabrakan dengan perubahan dari workstation lain pada saat yang sama dan dibatalkan; "
    "tidak ada yang disimpan. Silakan ulangi.";

// The stale-row error has no driver text, only its fixed message.
StaleRowError::StaleRowError() : DataError(QString::fromUtf8(Text)) {}

ConnectionLostError::ConnectionLostError(const QString& driverText)
    : DataError(QString::fromUtf8(Text), driverText)
{
}

DuplicateKeyError::DuplicateKeyError(const QString& driverText)
    : DataError(QString::fromUtf8(Text), driverText)
{
}

ConflictError::ConflictError(const QString& driverText)
    : DataError(QString::fromUtf8(Text), driverText)
{
}

void ShowDataError(const QString& message, const QString& detail)
{
    // Parenting on the modal dialog keeps the box above a window that is already modal.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Akademik"), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Detail that is blank or only whitespace gives the box no detail section.
    if (!detail.trimmed().isEmpty())
        box.setDetailedText(detail);
    box.exec();
}
