#pragma once
#include <functional>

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
//
// A save should hand its work to run() instead: the server may roll a
// transaction back for a conflict with another workstation writing at the
// same moment (an InnoDB deadlock; on a cluster, a certification conflict at
// commit), and run() then runs the work once more from the start:
//
//     Transaction::run(DM->Baseakademik, [&](Transaction& t) {
//         ... statements, row edits (read from the window, not from what a
//             first run left) ...
//         t.commit();
//     });
//
// The work commits itself; leaving it without commit rolls back, as above. A
// second conflict throws ConflictError ("Penyimpanan bertabrakan ...") with
// nothing written. A work that edited or deleted a row as the window read it
// does not run again: the row is read again and StaleRowError says so, as
// when the other workstation's change had come first. Inside another transaction the work joins it and does not
// re-run: the conflict goes up to the outermost run().
class Transaction {
public:
    static void run(Connection* connection, const std::function<void(Transaction&)>& work);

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
