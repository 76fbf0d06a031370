#pragma once
#include <stdexcept>
#include <QString>

// An error of the data layer (connection, statement, field access, posting).
// It stops the handler that met it and is shown by the standard error box
// (ShowDataError); the program then goes on.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
