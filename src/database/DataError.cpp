/*
 * Gives each specific data error its fixed Indonesian message, paired with the driver's text as
 * detail where the constructor takes one. Errors that no handler catches go through one
 * replaceable sink: a static function pointer that starts at the warning logger, is swapped by
 * SetDataErrorSink and is called by ReportDataError.
 */
#include "DataError.h"

#include <QtGlobal>

const char* const StaleRowError::Text =
    "Data ini telah diubah oleh pengguna lain. Data ditampilkan ulang; silakan ulangi perubahan Anda.";
const char* const ConnectionLostError::Text = "Koneksi ke server basis data terputus. Periksa server, lalu ulangi.";

const char* const DuplicateKeyError::Text =
    "Data dengan kunci yang sama sudah tersimpan (oleh pengguna lain). Tidak ada yang disimpan.";

const char* const ConflictError::Text =
    "Penyimpanan bertabrakan dengan perubahan dari workstation lain pada saat yang sama dan dibatalkan; "
    "tidak ada yang disimpan. Silakan ulangi.";

StaleRowError::StaleRowError() : DataError(QString::fromUtf8(Text)) {}

ConnectionLostError::ConnectionLostError(const QString& driverText) : DataError(QString::fromUtf8(Text), driverText) {}

DuplicateKeyError::DuplicateKeyError(const QString& driverText) : DataError(QString::fromUtf8(Text), driverText) {}

ConflictError::ConflictError(const QString& driverText) : DataError(QString::fromUtf8(Text), driverText) {}

namespace {

void LogDataError(const QString& message, const QString& detail)
{
    // The ": " separator is printed only when there is a detail, so an empty detail leaves the
    // message on its own.
    qWarning("%s%s%s", qPrintable(message), detail.isEmpty() ? "" : ": ", qPrintable(detail));
}

DataErrorSink& Sink()
{
    // Initialised on the first call, so a report made before any sink is set still reaches the
    // logger.
    static DataErrorSink sink = &LogDataError;
    return sink;
}

}   // namespace

// A null sink puts the logger back, so ReportDataError never calls through a null pointer.
void SetDataErrorSink(DataErrorSink sink) { Sink() = sink ? sink : &LogDataError; }

void ReportDataError(const QString& message, const QString& detail) { Sink()(message, detail); }
