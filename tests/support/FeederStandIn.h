#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A stand-in of the Neo Feeder web service on the loopback interface, for
// the tests and the benchmark of the sync (a real feeder cannot run here).
//
// It speaks the feeder's envelope: an HTTP POST of a JSON object with "act"
// (and "token") to /ws/live2.php, answered by {"error_code", "error_desc",
// "data"}; GetToken, GetDictionary, the code lists, the write acts of the
// sync and their reads with filter, order, limit and offset, and GetCount*.
// It keeps what it received (rows(), count()) and checks what a feeder
// checks: required fields, that referenced ids exist, duplicates.
//
// Its error codes other than 0 (success), 100 (token) and 200 (student
// already there) are its own: the feeder's other codes are not known.
//
// A test can make it expire tokens, refuse a given record, lose the answer
// of a request, or change its dictionary. GET /standin/stats answers its
// figures (requests, time spent handling them), for a benchmark that runs it
// as another process; POST /standin/control takes {"op": "addCourse", ...}.
class FeederStandIn : public QObject {
    Q_OBJECT
public:
    explicit FeederStandIn(QObject* parent = nullptr);
    ~FeederStandIn() override;

    // Listens on 127.0.0.1 (port 0: any free port). False when it cannot.
    bool listen(quint16 port = 0);
    QUrl url() const;
    quint16 port() const;

    QString user = QStringLiteral("feeder");
    QString password = QStringLiteral("rahasia-feeder");
    int maxLimit = 500;   // the largest page it gives, whatever limit is asked

    // ---- reference data
    QString ptId() const { return m_ptId; }
    // id_prodi of a programme by its name ("Teknik Informatika").
    QString prodiId(const QString& name) const;
    // A course of a programme; returns its id_matkul.
    QString addCourse(const QString& kode, const QString& nama, const QString& prodiName, double sks = 3);

    // ---- what a test makes it do
    void expireTokens();                 // no token given so far is accepted any more
    void expireTokensAfter(int requests);   // the same, after that many more requests
    // Refuses a write of `act` whose record or key has field == value.
    void refuse(const QString& act, const QString& field, const QString& value, int code, const QString& desc);
    // Takes the nth next request of `act` (1: the next) in full, then closes
    // the connection without answering.
    void loseAnswer(const QString& act, int nth = 1);
    void removeDictionaryField(const QString& act, const QString& field);
    void removeDictionary(const QString& act);   // GetDictionary then does not know the act
    void addDictionaryField(const QString& act, const QString& field, const QString& type,
                            const QString& note = QString(), const QString& part = QStringLiteral("record"));
    // Marks a field of an act's dictionary as required ("wajib") and checks it.
    void requireField(const QString& act, const QString& field);

    // ---- what it holds: "mahasiswa", "riwayat", "kelas", "peserta", "akm", "lulus"
    int count(const QString& entity) const;
    const QVector<QJsonObject>& rows(const QString& entity) const;
    // The row of an entity whose field has that value; empty when none.
    QJsonObject find(const QString& entity, const QString& field, const QString& value) const;
    bool hasId(const QString& entity, const QString& id) const;

    // ---- figures
    qint64 requests() const { return m_requests; }
    qint64 handleNsecs() const { return m_handleNs; }
    int actCount(const QString& act) const { return m_actCounts.value(act); }
    int writeCount() const;   // Insert*/Update* requests accepted
    int tokensIssued() const { return m_tokensIssued; }
    void resetFigures();

    // The answer to one request body (also used without HTTP).
    QJsonObject handle(const QJsonObject& request);

private:
    struct DictField {
        QString part;
        QString name;
        QString type;
        QString note;
        bool required = false;
    };
    struct Refusal {
        QString field;
        QString value;
        int code;
        QString desc;
    };
    void onConnection();
    void onReadable(QTcpSocket* s);
    void answer(QTcpSocket* s, int status, const QByteArray& body);
    void setupReferences();
    void setupDictionary();
    QJsonObject ok(const QJsonValue& data) const;
    QJsonObject fail(int code, const QString& desc) const;
    QJsonObject list(const QVector<QJsonObject>& rows, const QJsonObject& request) const;
    QJsonObject write(const QString& act, const QJsonObject& request);
    QJsonObject insertHistory(QJsonObject record);
    QJsonObject insertClass(QJsonObject record);
    QString missingRequired(const QString& act, const QJsonObject& record, const QString& part) const;
    int indexOf(const QString& entity, const QString& key) const;
    void addRow(const QString& entity, const QString& key, const QJsonObject& row);

    QTcpServer* m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QString m_ptId;
    QVector<QJsonObject> m_prodi, m_semester, m_agama, m_jenisDaftar, m_jalur, m_pembiayaan, m_status, m_jenisKeluar,
        m_matkul;
    QHash<QString, QVector<QJsonObject>> m_rows;
    QHash<QString, const QVector<QJsonObject>*> m_lists;   // the Get acts that list rows, and their rows
    QHash<QString, QHash<QString, int>> m_index;   // entity -> key -> row
    QHash<QString, QVector<DictField>> m_dict;
    QHash<QString, QVector<Refusal>> m_refusals;
    QHash<QString, int> m_lose;
    QSet<QString> m_tokens;
    int m_expireAfter = -1;
    int m_tokensIssued = 0;
    qint64 m_requests = 0;
    qint64 m_handleNs = 0;
    QHash<QString, int> m_actCounts;
    bool m_dropCurrent = false;
};
