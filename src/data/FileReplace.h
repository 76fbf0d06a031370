#pragma once
#include <QString>

// Puts the complete file `from` under the name `to` in one step: an older
// file of that name is replaced at once, never removed first, so that a
// failure leaves it as it was and no moment passes without a file of that
// name. Both must be in the same folder (one file system). Returns false,
// with the reason in *error, when it cannot; `from` is then left in place
// for the caller to remove.
bool ReplaceFile(const QString& from, const QString& to, QString* error = nullptr);

// A name for a file being written beside `path` (in its folder, hidden,
// ending in ".part") that no other export of this program uses at the same
// time.
QString PartialNameBeside(const QString& path);
