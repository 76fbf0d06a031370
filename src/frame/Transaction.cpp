#include "Transaction.h"
#include "Connection.h"

Transaction::Transaction(Connection* connection) : m_connection(connection)
{
    m_connection->beginTransaction();
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_connection->rollbackTransaction();
        } catch (...) {
        }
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
