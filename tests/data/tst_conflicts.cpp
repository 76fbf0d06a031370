// Two transactions that lock the same rows in opposite order: the server
// (InnoDB) rolls one back as a deadlock, as a cluster rolls back the loser of
// a certification conflict. Transaction::run re-runs its work once from the
// start; a second conflict reaches the user as one message, with nothing of
// the work written.
//
// The other workstation is a connection of its own in a thread. It writes
// more rows than the work, so that the server picks the work as the one to
// roll back.
#include "DataError.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "ErrorBox.h"
#include "TestDb.h"
#include "Transaction.h"
#include "U_DM.h"

#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {

class Partner : public QThread {
public:
    explicit Partner(QString tag) : m_tag(std::move(tag)) {}
    ~Partner() override
    {
        m_go.release();
        wait();
    }
    // Starts; returns once it holds row B (and its own rows).
    void holdB()
    {
        start();
        m_ready.acquire();
    }
    // Lets it ask for row A, which the work holds.
    void askForA() { m_go.release(); }
    QString error;

protected:
    void run() override
    {
        const QString name = "partner_" + m_tag;
        {
            QSqlDatabase db = TestDb::addConnection(name);
            QSqlQuery q(db);
            auto step = [&](const QString& s) {
                if (error.isEmpty() && !q.exec(s))
                    error = s + ": " + q.lastError().text();
            };
            if (!db.open())
                error = db.lastError().text();
            step("START TRANSACTION");
            QStringList rows;
            for (int i = 0; i < 20; ++i)
                rows << QStringLiteral("('%1%2', 'PARTNER')").arg(m_tag).arg(i, 2, 10, QLatin1Char('0'));
            step("insert into dosen (No_induk, Nm_dosen) values " + rows.join(','));
            step("update dosen set Nm_dosen = 'PARTNER' where No_induk = 'B'");
            m_ready.release();
            m_go.acquire();
            step("update dosen set Nm_dosen = 'PARTNER' where No_induk = 'A'");
            step("COMMIT");
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString m_tag;
    QSemaphore m_ready, m_go;
};

int count(const QString& where)
{
    return TestDb::scalar("select count(*) from dosen where " + where).toInt();
}

} // namespace

class TestConflicts : public QObject {
    Q_OBJECT
    Connection* c() { return DM->Baseakademik; }

    // The work of a save: row A, a new row C, then row B. With a partner
    // running, it collides with it on B.
    void work(Transaction& t, Partner* partner)
    {
        if (partner)
            partner->holdB();
        c()->exec("update dosen set Nm_dosen = 'OURS' where No_induk = 'A'");
        c()->exec("insert into dosen (No_induk, Nm_dosen) values ('C', 'OURS')");
        if (partner) {
            partner->askForA();
            QThread::msleep(200);
        }
        c()->exec("update dosen set Nm_dosen = 'OURS' where No_induk = 'B'");
        t.commit();
    }

private slots:
    void initTestCase()
    {
        TestDb::init("conflicts");
        DM->ConnectDatabase();
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::exec("delete from dosen");
        TestDb::exec("insert into dosen (No_induk, Nm_dosen) values ('A', 'START'), ('B', 'START')");
    }

    // A deadlock on the first run: the work runs again from the start and
    // its rows are stored once.
    void deadlockIsRunAgainOnce()
    {
        auto partner = std::make_unique<Partner>("P");
        int runs = 0;
        Transaction::run(c(), [&](Transaction& t) {
            ++runs;
            work(t, runs == 1 ? partner.get() : nullptr);
        });
        partner->wait();
        QCOMPARE(partner->error, QString());
        QCOMPARE(runs, 2);
        QCOMPARE(count("No_induk in ('A','B','C') and Nm_dosen = 'OURS'"), 3);
        QCOMPARE(count("No_induk like 'P%'"), 20);
        QVERIFY(!c()->inTransaction());
    }

    // A conflict on both runs: the message, and nothing of the work.
    void secondConflictGivesTheMessageAndWritesNothing()
    {
        auto first = std::make_unique<Partner>("P");
        auto second = std::make_unique<Partner>("Q");
        int runs = 0;
        DialogDriver d;
        const bool ok = Guarded([&] {
            Transaction::run(c(), [&](Transaction& t) {
                ++runs;
                work(t, runs == 1 ? first.get() : second.get());
            });
        });
        first->wait();
        second->wait();
        QVERIFY(!ok);
        QCOMPARE(runs, 2);
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(ConflictError::Text)});
        QCOMPARE(count("No_induk = 'C'"), 0);
        QCOMPARE(count("No_induk in ('A','B') and Nm_dosen = 'PARTNER'"), 2);
        QVERIFY(!c()->inTransaction());
        // The connection carries on.
        QCOMPARE(c()->exec("update dosen set Nm_dosen = 'LATER' where No_induk = 'A'"), 1);
    }

    // A work that catches the conflict itself and goes on cannot write
    // outside the transaction the server rolled back: its next statement is
    // refused, and nothing is stored.
    void statementsAfterTheConflictAreRefused()
    {
        auto first = std::make_unique<Partner>("P");
        auto second = std::make_unique<Partner>("Q");
        int runs = 0;
        QStringList refused;
        try {
            Transaction::run(c(), [&](Transaction& t) {
                Partner* p = ++runs == 1 ? first.get() : second.get();
                p->holdB();
                c()->exec("update dosen set Nm_dosen = 'OURS' where No_induk = 'A'");
                p->askForA();
                QThread::msleep(200);
                try {
                    c()->exec("update dosen set Nm_dosen = 'OURS' where No_induk = 'B'");
                } catch (const ConflictError&) {
                    refused << "B";
                }
                try {
                    c()->exec("insert into dosen (No_induk, Nm_dosen) values ('C', 'OURS')");
                } catch (const ConflictError&) {
                    refused << "C";
                }
                t.commit();
            });
            QFAIL("the commit went through");
        } catch (const ConflictError&) {
        }
        first->wait();
        second->wait();
        QCOMPARE(refused, (QStringList{"B", "C", "B", "C"}));
        QCOMPARE(count("No_induk = 'C' or Nm_dosen = 'OURS'"), 0);
    }

    // A work that edits a row as the window read it does not run again after
    // a conflict: the other workstation changed that row at the same moment,
    // so the user sees the row as it is now and the stale-row message.
    void editOfARowReadIsNotRunAgain()
    {
        auto partner = std::make_unique<Partner>("P");
        Dataset* q = DM->Qdosen;
        q->open();
        QVERIFY(q->locate("No_induk", "A"));
        int runs = 0;
        DialogDriver d;
        const bool ok = Guarded([&] {
            Transaction::run(c(), [&](Transaction& t) {
                ++runs;
                partner->holdB();
                QVERIFY(q->locate("No_induk", "A"));
                RowEdit row(q, RowEdit::Edit);
                row.set("Nm_dosen", "OURS");
                row.post();
                partner->askForA();
                QThread::msleep(200);
                c()->exec("update dosen set Nm_dosen = 'OURS' where No_induk = 'B'");
                t.commit();
            });
        });
        partner->wait();
        QVERIFY(!ok);
        QCOMPARE(runs, 1);
        QCOMPARE(d.messages(), QStringList{QString::fromUtf8(StaleRowError::Text)});
        QCOMPARE(count("No_induk in ('A','B') and Nm_dosen = 'PARTNER'"), 2);
        // The window shows the row as the server holds it, not the change it
        // could not write (the other's change, or the row before it when the
        // other's commit had not come through yet when it was read again).
        QVERIFY(q->locate("No_induk", "A"));
        QVERIFY2(QStringList({"START", "PARTNER"}).contains(q->asString("Nm_dosen")), qPrintable(q->asString("Nm_dosen")));
    }

    // Inside another transaction the work does not run again by itself: the
    // conflict goes up to the outermost run, which runs everything again.
    void innerWorkLeavesTheRunToTheOutermost()
    {
        auto partner = std::make_unique<Partner>("P");
        int outer = 0, inner = 0;
        Transaction::run(c(), [&](Transaction& t) {
            ++outer;
            c()->exec("insert into dosen (No_induk, Nm_dosen) values ('D', 'OURS')");
            Transaction::run(c(), [&](Transaction& t2) {
                ++inner;
                work(t2, outer == 1 ? partner.get() : nullptr);
            });
            t.commit();
        });
        partner->wait();
        QCOMPARE(outer, 2);
        QCOMPARE(inner, 2);
        QCOMPARE(count("No_induk in ('A','B','C','D') and Nm_dosen = 'OURS'"), 4);
    }
};

QTEST_MAIN(TestConflicts)
#include "tst_conflicts.moc"
