#pragma once
#include <stdexcept>
#include <QString>

// An error of the data layer (connection, statement, field access, posting).
// It stops the handler that met it and is shown by the standard error box
// (ShowDataError); the program then goes on. `detail` holds the driver's own
// text where the message is ours; the error box shows it under "Detail".
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message, const QString& detail = QString())
        : std::runtime_error(message.toStdString()), m_detail(detail)
    {}
    QString message() const { return QString::fromStdString(what()); }
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};

// The row to be written or deleted was changed or deleted by another
// workstation since it was read: nothing was written.
class StaleRowError : public DataError {
public:
    StaleRowError();
    static const char* const Text;
};

// The database server cannot be reached (stopped, restarted, network gone).
// The next statement reconnects once by itself.
class ConnectionLostError : public DataError {
public:
    explicit ConnectionLostError(const QString& driverText);
    static const char* const Text;
};

// The server refused a row because another row holds the same primary or
// unique key: in practice another workstation stored the same record after
// this window's own "already registered" check. Nothing was written. A window
// that refuses duplicates with a message shows that message instead
// (StoreUnlessDuplicate, src/data/Lookup.h); elsewhere the error box says
// what happened.
class DuplicateKeyError : public DataError {
public:
    explicit DuplicateKeyError(const QString& driverText);
    static const char* const Text;
};

// The server refused the account or its password when connecting, or blocked
// the account after too many wrong passwords (`blocked`).
class AccessDeniedError : public DataError {
public:
    AccessDeniedError(const QString& driverText, bool blocked) : DataError(driverText), m_blocked(blocked) {}
    bool blocked() const { return m_blocked; }

private:
    bool m_blocked;
};

// The server rolled the transaction back because it collided with another
// workstation's at the same moment (an InnoDB deadlock, or a certification
// conflict of a cluster): nothing of it was written. Transaction::run re-runs
// its work once by itself before this reaches the user.
class ConflictError : public DataError {
public:
    explicit ConflictError(const QString& driverText);
    static const char* const Text;
};

// Where an error goes that no handler catches: one met while the event loop
// runs the data layer by itself (a grid reading its next rows). The widgets
// layer points it at the standard error box; until then it is logged.
using DataErrorSink = void (*)(const QString& message, const QString& detail);
void SetDataErrorSink(DataErrorSink sink);
void ReportDataError(const QString& message, const QString& detail = QString());
