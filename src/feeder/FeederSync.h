#pragma once
#include "FeederActs.h"
#include "FeederClient.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>

class Connection;
class QSqlQuery;

// The sync of one period with the college's Neo Feeder: plain values in and
// out, no widgets (the window, the tests and the benchmark drive it alike).
//
// A run (check or send) goes:
//  1. log in; read the feeder's code lists and courses into feeder_referensi
//     and propose the code of every college value that has none yet in
//     feeder_kode (an Admin's correction is never overwritten);
//  2. ask GetDictionary for every write act of the chosen parts and compare
//     its fields with the fields the program sends: any difference stops a
//     send before anything is sent, naming the act and the field;
//  3. walk the period's records in the order the feeder needs them (student,
//     education history, class, class participant, grade, semester activity,
//     graduation or drop-out), a page of students at a time, never the whole
//     college in memory. Each record is built from the college's tables,
//     checked for missing data, compared with what the feeder last accepted
//     (feeder_id) and, when new or changed, sent; the id the feeder answers
//     is stored at once, so a run stopped at any point leaves only ids that
//     are really in the feeder;
//  4. store one result row per record that was sent, updated, refused, left
//     out or waiting (feeder_hasil) and the run (feeder_sinkron).
namespace Feeder {

struct Period {
    int firstYear = 0;   // 2025 for 2025/2026
    int term = 1;   // 1 odd (Ganjil), 2 even (Genap)
    QString id() const;   // "20251": the feeder's id_semester
    QString academicYear() const;   // "2025/2026"
    QString parity() const;   // "Ganjil" / "Genap"
    QString label() const;   // "2025/2026 Ganjil"
    // The dates a graduation or drop-out must fall between to belong to the
    // period: 1 September to the end of February, 1 March to 31 August.
    QDate firstDay() const;
    QDate lastDay() const;
    bool valid() const { return firstYear >= 1900 && firstYear < 3000 && (term == 1 || term == 2); }
};

enum Part {
    Students = 1,   // biodata and education history
    Classes = 2,   // classes and their participants (from the study plans)
    Grades = 4,
    Activity = 8,   // semester activity (AKM)
    Leavers = 16,   // graduates and drop-outs
    AllParts = 31,
};

struct RunOptions {
    Period period;
    int parts = AllParts;
    bool dryRun = false;   // "Periksa": nothing is written to the feeder
    bool matchExisting = false;   // before sending a new record, look for it in the feeder
    QString user;   // who runs it
};

// What became of a record, as the results say it.
namespace Outcome {
extern const char* const Sent;   // "Dikirim"
extern const char* const Updated;   // "Diperbarui"
extern const char* const Refused;   // "Ditolak"
extern const char* const Incomplete;   // "Kurang data"
extern const char* const Waiting;   // "Menunggu"
extern const char* const WouldSend;   // "Akan dikirim"
extern const char* const WouldUpdate;   // "Akan diperbarui"
extern const char* const Found;   // "Sudah ada"
extern const char* const Unknown;   // "Tidak pasti"
extern const char* const Mismatch;   // "Tidak cocok" (dictionary)
}   // namespace Outcome

struct RunResult {
    enum Status { Done, Cancelled, Stopped };
    Status status = Done;
    qint64 runId = 0;
    QString message;   // why a run stopped
    qint64 total = 0;   // records considered
    qint64 done = 0;
    QHash<QString, qint64> counts;   // per outcome; "Tidak berubah" for records left as they were
    QString summary() const;
};

class SyncEngine {
public:
    SyncEngine(Connection* db, Client* client);
    ~SyncEngine();

    // Called after every record with the records done and the records of the
    // run; returns false to stop after that record ("Batal").
    std::function<bool(qint64 done, qint64 total)> progress;

    RunResult run(const RunOptions& options);

    // Logs in and reads the feeder's code lists and courses (step 1 alone).
    // Returns an empty text, or why it failed.
    QString readReferences(const Period& period);

    // Rows of feeder_hasil kept: the results of this many latest runs.
    static constexpr int RunsKept = 20;
    // Students per page of a walk.
    static int pageSize;

    // A record being synced, and what the sync knows of each kind of record
    // (defined with the engine).
    struct Item;
    struct KindInfo;

private:
    struct Stop {
        QString message;
    };

    // steps
    void prepareTables();
    void fillScope();
    qint64 countRecords();
    QString loadReferences();
    void proposeCodes();
    void loadCodes();
    QStringList checkDictionaries();
    void walkStudents();
    void walkHistories();
    void walkClasses();
    void walkParticipants();
    void walkGrades();
    void walkActivity();
    void walkLeavers();

    // one record
    void process(Item& item);
    bool sendInsert(Item& item, const KindInfo& k, const QString& note);
    bool sendUpdate(Item& item, const KindInfo& k, const QString& why);
    bool lookUp(Item& item, const KindInfo& k, QString* id, int* matches);
    QJsonObject encode(const QString& act, const QJsonObject& record, const QStringList& fields) const;
    QString changeReason(const Item& item) const;
    void storeMapping(const Item& item, const QString& id, const QString& data);
    void markPending(const Item& item);
    void dropPending(const Item& item);
    void markDry(const Item& item);
    void result(const Item& item, const QString& outcome, const QString& note);
    void flushResults();
    void advance();
    [[noreturn]] void stop(const QString& message);

    // helpers
    void needCode(Item& item, const QString& field, const QString& kind, const QString& local,
                  const QString& what) const;
    QString code(const QString& kind, const QString& local) const;
    QStringList pageOfStudents(const QString& after, const QString& where = QString());
    // Runs `body` for every page of the period's students (in NIM order; the
    // page is the NIMs after `after` up to `last`), then writes the results.
    // The records of one query, each made by `fill` from its row; the query is
    // done with before the records are sent.
    QVector<Item> readItems(const QString& sql, const QVariantMap& params,
                            const std::function<void(const QSqlQuery&, Item&)>& fill);
    void forEachPage(const QString& where, const std::function<void(const QString& after, const QString& last)>& body);
    static QString planRowsOfPage(const QString& columns, const QString& join, const QString& where);
    QVariantMap pageParams(const QString& after, const QString& last) const;
    void query(QSqlQuery& q, const QString& sql, const QVariantMap& params);

    Connection* m_db;
    Client* m_client;
    RunOptions m_opt;
    RunResult m_res;
    QString m_ptId;   // id_perguruan_tinggi
    QString m_periodId;   // the period's code in the feeder
    QHash<QString, QString> m_codes;   // "kind\x1flocal" -> feeder code
    QHash<QString, QString> m_courses;   // "id_prodi\x1fkode" -> id_matkul
    QHash<QString, FieldCheck> m_checks;   // per act
    QSet<QString> m_unavailable;   // acts the feeder does not know
    qint64 m_logMark = 0;   // the change log's last id at the start
    QStringList m_pendingResults;   // rows waiting for one multi-row insert
    QVariantList m_pendingValues;
    int m_resultNo = 0;
    bool m_stopRequested = false;
};

}   // namespace Feeder
