#pragma once

class Connection;

// One transaction on the connection, for every save that writes more than
// one statement:
//
//     Transaction t(DM->Baseakademik);
//     ... statements, row edits ...
//     t.commit();
//
// Leaving the scope without commit() (a DataError unwinding through Guarded,
// a refusal that returns early) rolls everything back, and the datasets that
// wrote inside it are read again; so does a COMMIT that fails on the server. Transactions nest: an inner one joins the
// outer one, and an inner one left without commit makes the outer commit
// fail, so a failed step never half-commits.
class Transaction {
public:
    explicit Transaction(Connection* connection);
    ~Transaction();
    void commit();
    void rollback();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection* m_connection;
    bool m_done = false;
};
