/*
 * Helpers for writing a file beside its target: PartialNameBeside names a hidden temporary file in
 * the target's folder and ReplaceFile renames the finished file over the target.
 */
#include "FileReplace.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

bool ReplaceFile(const QString& from, const QString& to, QString* error)
{
    // rename(2) replaces the target atomically (MoveFileEx with
    // MOVEFILE_REPLACE_EXISTING elsewhere); QFile::rename refuses an
    // existing target, which would need a removal first.
    std::error_code ec;
    // The error_code overload reports failure in ec instead of throwing.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
    if (ec && error)
        *error = QString::fromLocal8Bit(ec.message().c_str());
    return !ec;
}

QString PartialNameBeside(const QString& path)
{
    static QAtomicInteger<int> counter;
    const QFileInfo fi(path);
    // The process id separates programs and the atomic counter separates calls within one.
    return fi.absoluteDir().absoluteFilePath(QStringLiteral(".%1.%2-%3.part")
                                                 .arg(fi.fileName())
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(counter.fetchAndAddRelaxed(1)));
}
