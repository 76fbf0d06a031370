#pragma once
#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// The JSON web service of the college's Neo Feeder (PDDikti), as a plain
// client: values in, values out, no widgets.
//
// Every act is an HTTP POST of a JSON object to one address (by default
// http://<feeder>:8100/ws/live2.php) with the act's name in "act" and the
// session token in "token"; the answer is {"error_code", "error_desc", "data"}.
// Requests go one at a time, never faster than the configured rate. A token
// the feeder no longer accepts (error 100) is renewed once with the stored
// log-in and the same request is sent again, so a run survives the token's
// expiry. The password stays in memory only for that renewal; it is never
// written anywhere, put in an error text, or logged.
namespace Feeder {

struct ClientSettings {
    QUrl url;
    QString user;
    QString password;
    double requestsPerSecond = 10;   // at most this many requests start per second
    int timeoutMs = 60000;   // an answer that takes longer is a transport failure
    int pageSize = 100;   // rows per page of a list read
    int maxPages = 2000;   // a list read never asks more pages than this
};

struct Reply {
    enum Kind {
        Ok,   // error_code 0
        Refused,   // the feeder answered with an error code
        TransportFailed,   // no answer that the client could read (network, time-out, not JSON)
    };
    Kind kind = TransportFailed;
    int errorCode = -1;
    QString errorDesc;
    QJsonValue data;
    bool ok() const { return kind == Ok; }
    // "error_desc (kode n)" or the transport failure.
    QString describe() const;
};

class Client {
public:
    explicit Client(const ClientSettings& settings);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const ClientSettings& settings() const { return m_settings; }

    // GetToken with the stored log-in; keeps the token for the acts that follow.
    Reply login();
    bool loggedIn() const { return !m_token.isEmpty(); }

    // Sends one act with the token. When the feeder answers 100 (token expired
    // or invalid) the token is renewed once and the same request sent again.
    Reply call(const QString& act, const QJsonObject& body = {});

    // Reads a Get act page by page (filter, order, limit, offset) and hands
    // every row to `row` (which returns false to stop). The first empty page
    // ends the read (a short page may be the feeder's own page limit); so does
    // maxPages. Returns the failing reply, or an Ok reply.
    Reply readAll(const QString& act, const QString& filter, const QString& order,
                  const std::function<bool(const QJsonObject&)>& row);

    // A value inside a filter: between single quotes, a quote doubled.
    static QString quoted(const QString& value);

    // Figures of the session.
    qint64 requestCount() const { return m_requests; }
    int renewals() const { return m_renewals; }
    // Time spent waiting for answers (round trips), and held back by the rate.
    qint64 waitNsecs() const { return m_waitNs; }
    qint64 throttleNsecs() const { return m_throttleNs; }

private:
    Reply post(const QJsonObject& body);
    void throttle();

    ClientSettings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_net;
    QString m_token;
    QElapsedTimer m_lastStart;
    qint64 m_requests = 0;
    int m_renewals = 0;
    qint64 m_waitNs = 0;
    qint64 m_throttleNs = 0;
};

// The numeric error codes the sync relies on.
enum ErrorCode {
    TokenExpired = 100,
    BiodataExists = 200,   // on InsertBiodataMahasiswa
    BiodataExistsToo = 1209,   // the same, from another feeder version
};

}   // namespace Feeder
