/*
 * Talks to the feeder's JSON web service with blocking HTTP POSTs, one request at a time. post()
 * first waits in throttle() so request starts keep the configured rate, then waits for the answer
 * in a nested event loop with a time-out, and sorts every answer into Ok, Refused or
 * TransportFailed. call() adds the act name and the session token; it logs in first when no token
 * is held, and logs in once more when the feeder answers TokenExpired. readAll() reads a Get act
 * page by page through call(), moving the offset by the rows received, and hands each row to a
 * callback. Counters of requests, renewals, waiting time and throttling time grow over the
 * client's whole life.
 */
#include "FeederClient.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVariant>
#include <cmath>

namespace Feeder {

QString Reply::describe() const
{
    // A transport failure has no feeder code, so its text stands alone; errorCode keeps its
    // default there.
    if (kind == TransportFailed)
        return errorDesc;
    // A refusal may carry a code with no description: code 5 with empty text reads "kode 5".
    if (errorDesc.isEmpty())
        return QStringLiteral("kode %1").arg(errorCode);
    return QStringLiteral("%1 (kode %2)").arg(errorDesc).arg(errorCode);
}

Client::Client(const ClientSettings& settings) : m_settings(settings), m_net(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are not followed, so a 3xx answer reaches post() as it is and, lacking a JSON
    // object, is reported with its HTTP status.
    m_net->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Overwrites the password's characters with zeros as the client goes away.
Client::~Client() { m_settings.password.fill(QChar(0)); }

QString Client::quoted(const QString& value)
{
    QString v = value;
    // Doubling each single quote keeps the value inside one quoted literal: O'Neil becomes
    // 'O''Neil'.
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

void Client::throttle()
{
    // A rate of zero or below falls back to one request per second, so the division below never
    // divides by zero.
    const double rate = m_settings.requestsPerSecond > 0 ? m_settings.requestsPerSecond : 1;
    // The least gap between two request starts, rounded up: 10 per second gives 100000000 ns, 3
    // per second gives 333333334 ns.
    const qint64 gapNs = static_cast<qint64>(std::ceil(1e9 / rate));
    // The first request of a client has no earlier start and waits for nothing.
    if (m_lastStart.isValid()) {
        // What is left of the gap since the previous request started; zero or below means no wait.
        const qint64 left = gapNs - m_lastStart.nsecsElapsed();
        if (left > 0) {
            QElapsedTimer held;
            held.start();
            // Other events (the progress dialog's "Batal") go on meanwhile.
            QEventLoop loop;
            // Nanoseconds are rounded up to whole milliseconds so the wait never falls short: 1 ns
            // left waits 1 ms, 2500000 ns waits 3 ms.
            QTimer::singleShot(static_cast<int>((left + 999999) / 1000000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
            // Only time actually held here adds to throttleNsecs.
            m_throttleNs += held.nsecsElapsed();
        }
    }
    // The gap runs from the start of each request, not from its answer, so a slow answer uses up
    // part of the next gap.
    m_lastStart.start();
}

Reply Client::post(const QJsonObject& body)
{
    throttle();
    // Counted before sending, so failed and timed-out requests count too.
    ++m_requests;
    QNetworkRequest req(m_settings.url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setRawHeader("Accept", "application/json");
    QElapsedTimer waited;
    waited.start();
    QNetworkReply* r = m_net->post(req, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    // On time-out the reply is aborted, which makes it emit finished and so ends the loop below;
    // timedOut tells that case apart afterwards.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        r->abort();
    });
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(m_settings.timeoutMs);
    // A reply that has already finished will not emit finished again, so the loop is entered only
    // while it is still running.
    if (!r->isFinished())
        loop.exec();
    timer.stop();
    // Waiting time includes time-outs and failed requests.
    m_waitNs += waited.nsecsElapsed();

    Reply out;
    const QByteArray bytes = r->readAll();
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError netError = r->error();
    const QString netText = r->errorString();
    // Everything needed from the reply was copied out above; the object itself is freed later
    // through the event loop.
    r->deleteLater();

    // A time-out is reported as such, whatever partial body or error the aborted reply carries.
    if (timedOut) {
        // Whole seconds by integer division: 60000 ms reads 60, and anything under 1000 ms reads
        // 0.
        out.errorDesc = QStringLiteral("Feeder tidak menjawab dalam %1 detik").arg(m_settings.timeoutMs / 1000);
        return out;
    }
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &perr);
    // Anything but a JSON object (an array, an HTML error page, an empty body) is a transport
    // failure; the network error, if any, explains it, else the HTTP status does.
    if (perr.error != QJsonParseError::NoError || !doc.isObject()) {
        // No answer of the web service: the feeder is down, the address is
        // wrong, or something else answered.
        if (netError != QNetworkReply::NoError)
            out.errorDesc = QStringLiteral("Feeder tidak dapat dihubungi: %1").arg(netText);
        else
            out.errorDesc = QStringLiteral("Jawaban Feeder tidak dapat dibaca (HTTP %1)").arg(status);
        return out;
    }
    const QJsonObject o = doc.object();
    // error_code may come as a number or as text; some answers carry only
    // "code" and "message".
    QJsonValue code = o.value(QStringLiteral("error_code"));
    QJsonValue desc = o.value(QStringLiteral("error_desc"));
    // A null error_code counts as absent too, so {"error_code": null, "code": 5, "message": "x"}
    // is read through code and message.
    if (code.isUndefined() || code.isNull()) {
        code = o.value(QStringLiteral("code"));
        desc = o.value(QStringLiteral("message"));
    }
    if (code.isUndefined() || code.isNull()) {
        out.errorDesc = QStringLiteral("Jawaban Feeder tanpa error_code (HTTP %1)").arg(status);
        return out;
    }
    bool numeric = true;
    // A JSON number converts directly; text such as " 100 " is trimmed and parsed; text like
    // "abc", or a boolean or object (whose text is empty), leaves numeric false.
    const int c = code.isDouble() ? code.toInt() : code.toString().trimmed().toInt(&numeric);
    if (!numeric) {
        out.errorDesc = QStringLiteral("error_code Feeder tidak dapat dibaca: %1").arg(code.toString());
        return out;
    }
    out.errorCode = c;
    // A description that is not text, a number say, is turned into text through QVariant; an
    // absent one gives the empty text.
    out.errorDesc = desc.isString() ? desc.toString() : desc.toVariant().toString();
    out.data = o.value(QStringLiteral("data"));
    // Only code 0 is success; any other code that parsed, negatives included, is a refusal.
    out.kind = c == 0 ? Reply::Ok : Reply::Refused;
    return out;
}

Reply Client::login()
{
    // The password goes only into this request body.
    QJsonObject body{{QStringLiteral("act"), QStringLiteral("GetToken")},
                     {QStringLiteral("username"), m_settings.user},
                     {QStringLiteral("password"), m_settings.password}};
    Reply r = post(body);
    // The old token is dropped before the outcome is known, so a failed log-in leaves the client
    // logged out and the next call() tries again.
    m_token.clear();
    if (r.ok()) {
        m_token = r.data.toObject().value(QStringLiteral("token")).toString();
        // A success answer without a token becomes a refusal that keeps errorCode 0, so describe()
        // gives "GetToken tidak memberi token (kode 0)".
        if (m_token.isEmpty()) {
            r.kind = Reply::Refused;
            r.errorDesc = QStringLiteral("GetToken tidak memberi token");
        }
    }
    return r;
}

Reply Client::call(const QString& act, const QJsonObject& body)
{
    // A copy, so the caller's object is never given an act or a token.
    QJsonObject b = body;
    b.insert(QStringLiteral("act"), act);
    // The first call of a session logs in; a failed log-in's reply is returned in place of the
    // act's own.
    if (m_token.isEmpty()) {
        Reply l = login();
        if (!l.ok())
            return l;
    }
    // Set after the log-in, overriding any "token" key the caller's body carried.
    b.insert(QStringLiteral("token"), m_token);
    Reply r = post(b);
    // Only a refusal with TokenExpired leads to renewal; transport failures and other codes are
    // returned as they are.
    if (r.kind == Reply::Refused && r.errorCode == TokenExpired) {
        // Renewed once; a feeder that refuses the fresh token too is answered as it is.
        ++m_renewals;
        Reply l = login();
        if (!l.ok())
            return l;
        // The same body with the fresh token; every other field stays as sent the first time.
        b.insert(QStringLiteral("token"), m_token);
        r = post(b);
    }
    return r;
}

Reply Client::readAll(const QString& act, const QString& filter, const QString& order,
                      const std::function<bool(const QJsonObject&)>& row)
{
    // The feeder's largest page is not known: a page shorter than asked may be
    // its limit, not the end. The read goes on after the rows received and
    // ends at the first empty page.
    const int limit = std::max(1, m_settings.pageSize);
    // The offset moves by the rows actually received, not by limit: with limit 100 and a feeder
    // that gives at most 50, the offsets go 0, 50, 100 and so on.
    qint64 offset = 0;
    // maxPages bounds the loop even when every page keeps carrying rows.
    for (int page = 0; page < m_settings.maxPages; ++page) {
        QJsonObject body{{QStringLiteral("filter"), filter},
                         {QStringLiteral("order"), order},
                         {QStringLiteral("limit"), limit},
                         {QStringLiteral("offset"), offset}};
        Reply r = call(act, body);
        if (!r.ok())
            return r;
        // Null or absent data counts as an empty page; any other value that is not an array is
        // reported as a transport failure.
        if (!r.data.isArray() && !r.data.isNull() && !r.data.isUndefined()) {
            r.kind = Reply::TransportFailed;
            r.errorDesc = QStringLiteral("%1 tidak memberi daftar baris").arg(act);
            return r;
        }
        const QJsonArray rows = r.data.toArray();
        // The first empty page ends the read with that page's Ok reply.
        if (rows.isEmpty())
            return r;
        // A callback that returns false ends the read at once, also with an Ok reply; the caller
        // knows why it asked to stop.
        for (const auto& v : rows)
            if (!row(v.toObject()))
                return r;
        // Rows handed on, not limit, decide the next offset.
        offset += rows.size();
    }
    // Reached only when maxPages pages all carried rows; the reply keeps its default kind
    // TransportFailed.
    Reply r;
    r.errorDesc = QStringLiteral("%1: lebih dari %2 halaman, pembacaan dihentikan").arg(act).arg(m_settings.maxPages);
    return r;
}

}   // namespace Feeder
