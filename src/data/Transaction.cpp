#include "Transaction.h"
#include "Connection.h"
#include "DataError.h"

void Transaction::run(Connection* connection, const std::function<void(Transaction&)>& work)
{
    // Only the outermost transaction can start again: an inner one's earlier
    // statements belong to a work it does not hold.
    const bool outermost = connection->transactionDepth() == 0;
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction t(connection);
            work(t);
            return;
        } catch (const ConflictError&) {
            // The server rolled everything back; the guard above has read the
            // writing datasets again.
            if (!outermost)
                throw;
            // An edit of a row as shown collided with another workstation's
            // change of it: the row is read again, and the user decides anew.
            if (connection->wroteAgainstRowsRead())
                throw StaleRowError();
            if (attempt >= 2)
                throw;
        }
    }
}

Transaction::Transaction(Connection* connection) : m_connection(connection) { m_connection->beginTransaction(); }

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_connection->rollbackTransaction();
        } catch (...) {}
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    // Done only once the commit succeeded; a failed one has rolled back and
    // read the writing datasets again (the destructor then has nothing to do).
    m_connection->commitTransaction();
    m_done = true;
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    m_connection->rollbackTransaction();
}
