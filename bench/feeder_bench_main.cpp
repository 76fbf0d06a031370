// akademik-bench-feeder: one semester of a generated college sent to the
// stand-in of the Neo Feeder web service, which runs as a process of its own
// (akademik-feeder-standin). See README.md, "The sync with the Neo Feeder".
//
// The feeder tables are made in the benchmark's database, the students'
// supplementary data filled in, and at the end the feeder tables are dropped
// again: the generated college is otherwise only read.
#include "Connection.h"
#include "DataError.h"
#include "Schema.h"
#include "FeederClient.h"
#include "FeederSchema.h"
#include "FeederSync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace Feeder;

namespace {

// getrusage reports ru_maxrss in kilobytes on Linux, so dividing by 1024 gives megabytes. The
// value is the process's high-water mark, not its current size.
double peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// Reads the current resident size: the second field of /proc/self/statm counts resident pages, and
// multiplying by the page size gives bytes. The function gives 0 where that file cannot be opened.
double currentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.value(1).toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

// Performs one synchronous HTTP exchange by spinning a local event loop until the reply finishes.
// With get set, it sends a GET and ignores body. A reply whose body is not a JSON object comes
// back as an empty object, so callers that only send commands can ignore the result.
QJsonObject post(QNetworkAccessManager& net, const QUrl& url, const QJsonObject& body, bool get = false)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* r = get ? net.get(req) : net.post(req, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply can already be finished before the connection is made; exec() would then wait for a
    // signal that has already been emitted.
    if (!r->isFinished())
        loop.exec();
    const QJsonObject o = QJsonDocument::fromJson(r->readAll()).object();
    // The reply belongs to the network manager; deleteLater frees it the next time an event loop
    // runs.
    r->deleteLater();
    return o;
}

// Holds one run's measurements. The wall time is split into round trips, rate throttling and, by
// subtraction in print(), the time spent on this side.
struct Figures {
    QString name;
    qint64 records = 0;
    qint64 requests = 0;
    double wallMs = 0;
    double waitMs = 0;   // round trips
    double throttleMs = 0;   // held back by the rate
    double standInMs = 0;   // the stand-in's own handling
    QVector<double> rss;   // MB at 10 %, 50 %, 90 %, 100 % of the records
    double peak = 0;
    QString summary;
};

void print(const Figures& f)
{
    // A run with no records is divided by 1 rather than by zero. Example: wall 5000 ms, round
    // trips 3000 ms and throttle 500 ms leave 1500 ms for this side, which is 1.5 ms per record at
    // 1000 records.
    const double n = std::max<qint64>(1, f.records);
    const double ours = f.wallMs - f.waitMs - f.throttleMs;
    std::printf("\n%s\n", qPrintable(f.name));
    std::printf("  %s\n", qPrintable(f.summary));
    std::printf("  records %lld, requests %lld, wall %.1f s\n", f.records, f.requests, f.wallMs / 1000);
    std::printf("  per record: our side %.3f ms | stand-in handling %.3f ms | round trips %.3f ms (of which "
                "stand-in %.3f) | held by the rate %.3f ms\n",
                ours / n, f.standInMs / n, f.waitMs / n, f.standInMs / n, f.throttleMs / n);
    QStringList rss;
    for (double m : f.rss)
        rss << QString::number(m, 'f', 1);
    std::printf("  resident memory at 10/50/90/100 %% of the records: %s MB; peak %.1f MB\n",
                qPrintable(rss.join(" / ")), f.peak);
}

// The period asked for (as the feeder's id_semester), or the one with the most plan rows.
Period periodToSend(Connection& db, const QString& asked)
{
    // An explicit id_semester is split positionally: "20241" gives firstYear 2024 and term 1. It
    // is not validated; non-digits become 0.
    Period period;
    if (!asked.isEmpty()) {
        period.firstYear = asked.left(4).toInt();
        period.term = asked.mid(4).toInt();
        return period;
    }
    QSqlQuery q(db.db());
    // Picks the year and term pair with the most study plan rows; ties are broken by whatever
    // order the server returns. With an empty frs table, the default Period is returned.
    db.run(q,
           QStringLiteral("SELECT Thn_akademik, Keterangan FROM frs GROUP BY Thn_akademik, Keterangan "
                          "ORDER BY COUNT(*) DESC LIMIT 1"));
    if (q.next()) {
        period.firstYear = q.value(0).toString().left(4).toInt();
        // Thn_akademik such as "2024/2025" yields 2024 from its first four characters. Only
        // "Genap" maps to term 2; any other Keterangan maps to 1.
        period.term = q.value(1).toString() == QLatin1String("Genap") ? 2 : 1;
    }
    return period;
}

// Every student's supplementary data, made up the same way each time, and the
// codes of the grade letters; the number of students.
int writeSupplementaryData(Connection& db)
{
    // Inserts one row per mahasiswa row, derived only from the row itself, so reruns write
    // identical data. NIK takes the first 12 hex digits of MD5(NIM), converts them to decimal and
    // left-pads with '3' to 16 characters. Tgl_daftar is day 213 of 2000 plus NIM characters 3–4;
    // "32210001" gives day 213 of 2021. Only students with Status 'Keluar' get a Jenis_keluar.
    // main empties the feeder tables first.
    const int filled = db.exec(QStringLiteral(
        "INSERT INTO feeder_mahasiswa (NIM, NIK, Agama, Kelurahan, Id_wilayah, Nama_ibu, Jenis_daftar, Tgl_daftar, "
        "Pembiayaan, Biaya_kuliah, Jenis_keluar) SELECT NIM, LPAD(CONV(LEFT(MD5(NIM), 12), 16, 10), 16, '3'), "
        "'Islam', 'Sukamaju', '026501', CONCAT('IBU ', NIM), 'Peserta didik baru', "
        "MAKEDATE(2000 + SUBSTRING(NIM, 3, 2), 213), 'Mandiri', 3500000, "
        "IF(Status = 'Keluar', 'Mengundurkan diri', NULL) FROM mahasiswa"));
    // Inserts the six grade letters with their feeder codes; the sync looks them up under Jenis
    // 'nilai_angka'.
    db.exec(QStringLiteral("INSERT INTO feeder_kode (Jenis, Nilai_lokal, Kode_feeder) VALUES ('nilai_angka','A','85'),"
                           "('nilai_angka','B','75'),('nilai_angka','C','65'),('nilai_angka','D','55'),"
                           "('nilai_angka','E','30'),('nilai_angka','T','0')"));
    return filled;
}

// Starts the stand-in with its password on standard input; its address, or an
// empty one when it did not start.
QUrl startStandIn(QProcess& standIn, const QString& exe, const QByteArray& secret)
{
    standIn.start(exe, {"--password-file", "-"});
    if (!standIn.waitForStarted()) {
        std::fprintf(stderr, "Cannot start %s\n", qPrintable(exe));
        return QUrl();
    }
    standIn.write(secret + '\n');
    QByteArray line;
    while (!line.contains('\n') && standIn.waitForReadyRead(10000))
        line += standIn.readAllStandardOutput();
    if (!line.startsWith("URL ")) {
        std::fprintf(stderr, "The stand-in did not start: %s\n", standIn.readAllStandardError().constData());
        return QUrl();
    }
    return QUrl(QString::fromUtf8(line.mid(4).trimmed()));
}

// The college's courses given to the stand-in; how many.
int addCourses(Connection& db, QNetworkAccessManager& net, const QUrl& control)
{
    // Sends one synchronous control request per course, so the setup time grows with the course
    // count. The replies are not checked; the count is the number of courses posted.
    int courses = 0;
    QSqlQuery q(db.db());
    db.run(q, QStringLiteral("SELECT Kd_matakuliah, Nm_matakuliah, Jurusan, SKS FROM mata_kuliah"));
    while (q.next()) {
        post(net, control,
             {{"op", "addCourse"},
              {"kode", q.value(0).toString()},
              {"nama", q.value(1).toString()},
              {"prodi", q.value(2).toString()},
              {"sks", q.value(3).toDouble()}});
        ++courses;
    }
    return courses;
}

// One run of the sync against the stand-in, timed and printed.
struct Bench {
    // The run uses these references; main keeps both alive across all measure() calls.
    Connection& db;
    QNetworkAccessManager& net;
    // Left default at construction; main fills the URL, account, rate and timeout before the first
    // measure().
    ClientSettings settings;
    QUrl control, stats;
    Period period;

    // Runs the sync once, with dryRun meaning nothing is sent. It prints the figures and throws
    // DataError after printing if the run did not finish, which aborts the remaining runs in main.
    void measure(const QString& name, bool dryRun)
    {
        post(net, control, {{"op", "resetFigures"}});
        // A fresh client per run starts requestCount, waitNsecs and throttleNsecs from zero.
        Client client(settings);
        SyncEngine engine(&db, &client);
        Figures f;
        f.name = name;
        const double marks[] = {0.1, 0.5, 0.9};
        int next = 0;
        engine.progress = [&](qint64 done, qint64 total) {
            // A while rather than an if takes several marks crossed in one callback. With total
            // 1000, a first call at done 600 records two samples, for 10 % and 50 %. The callback
            // always returns true.
            while (next < 3 && done >= marks[next] * total) {
                f.rss << currentMb();
                ++next;
            }
            return true;
        };
        RunOptions o;
        o.period = period;
        o.dryRun = dryRun;
        o.user = QStringLiteral("bench");
        QElapsedTimer w;
        w.start();
        const RunResult r = engine.run(o);
        f.wallMs = w.nsecsElapsed() / 1e6;
        // This sample is the 100 % mark. Runs with few progress callbacks can leave fewer than
        // four entries.
        f.rss << currentMb();
        f.peak = peakMb();
        f.records = r.total;
        f.requests = client.requestCount();
        f.waitMs = client.waitNsecs() / 1e6;
        f.throttleMs = client.throttleNsecs() / 1e6;
        const QJsonObject s = post(net, stats, {}, true);
        f.standInMs = s.value("handleNs").toDouble() / 1e6;
        f.summary = r.summary();
        print(f);
        // The throw comes after print() so that the figures of an unfinished run are still shown.
        if (r.status != RunResult::Done)
            throw DataError(QStringLiteral("The run did not end: ") + r.summary());
    }
};

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"host", "Database server.", "host", "127.0.0.1"});
    p.addOption({"port", "Database port.", "port", "3306"});
    p.addOption({"user", "Database account.", "user", "root"});
    p.addOption({"password", "Database password (prefer --password-file).", "password"});
    p.addOption({"password-file", "First line: the database password.", "file"});
    p.addOption({"database", "A generated college.", "database", "akd_bench_l"});
    p.addOption({"period",
                 "Period as the feeder's id_semester (20241: 2024/2025 Ganjil); default: the one with "
                 "the most plan rows.",
                 "period"});
    p.addOption({"rate", "Requests per second at most.", "rate", "100000"});
    p.addOption({"standin", "The stand-in program.", "path"});
    p.addOption({"keep", "Keep the feeder tables afterwards."});
    p.process(app);

    // --password-file overrides --password. "-" reads the first line of standard input.
    QString dbPassword = p.value("password");
    if (p.isSet("password-file")) {
        QFile f(p.value("password-file"));
        if (p.value("password-file") == "-" ? !f.open(stdin, QIODevice::ReadOnly) : !f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(p.value("password-file")));
            return 2;
        }
        dbPassword = QString::fromUtf8(f.readLine()).trimmed();
    }

    Connection db(QStringLiteral("akd_bench_feeder"));
    db.server = p.value("host");
    db.port = p.value("port").toInt();
    db.userName = p.value("user");
    db.password = dbPassword;
    db.database = p.value("database");
    QProcess standIn;
    try {
        db.open();
        std::printf("Feeder sync benchmark on %s\n", qPrintable(db.database));
        CreateSchema(db.db());   // a college generated before the sync had its tables
        // Empties the feeder tables so that no sync state or supplementary data from an earlier
        // run remains.
        for (const QString& t : FeederTables())
            db.exec(QStringLiteral("DELETE FROM %1").arg(t));

        const Period period = periodToSend(db, p.value("period"));
        QElapsedTimer t;
        t.start();
        const int filled = writeSupplementaryData(db);
        std::printf("Period %s (%s); supplementary data of %d students written in %.1f s\n", qPrintable(period.label()),
                    qPrintable(period.id()), filled, t.elapsed() / 1000.0);

        // The stand-in, with the college's courses.
        const QString exe = p.isSet("standin") ? p.value("standin")
                                               : QCoreApplication::applicationDirPath() + "/akademik-feeder-standin";
        const QByteArray secret = QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "-feeder";
        const QUrl url = startStandIn(standIn, exe, secret);
        // A failed start returns here, before the feeder tables are dropped at the end of main.
        if (url.isEmpty())
            return 1;
        QNetworkAccessManager net;
        Bench bench{db,
                    net,
                    {},
                    url.resolved(QUrl(QStringLiteral("/standin/control"))),
                    url.resolved(QUrl(QStringLiteral("/standin/stats"))),
                    period};
        const int courses = addCourses(db, net, bench.control);
        std::printf("Stand-in at %s with %d courses\n", qPrintable(url.toString()), courses);

        bench.settings.url = url;
        bench.settings.user = QStringLiteral("feeder");
        bench.settings.password = QString::fromUtf8(secret);
        bench.settings.requestsPerSecond = p.value("rate").toDouble();
        bench.settings.timeoutMs = 60000;
        std::printf("Resident memory before the runs: %.1f MB\n", currentMb());
        bench.measure(QStringLiteral("Periksa (check, nothing sent)"), true);
        bench.measure(QStringLiteral("Kirim (first send of the semester)"), false);
        bench.measure(QStringLiteral("Kirim again (nothing changed)"), false);
        const QJsonObject s = post(net, bench.stats, {}, true);
        std::printf("\nThe stand-in holds: %s\n",
                    QJsonDocument(s.value("counts").toObject()).toJson(QJsonDocument::Compact).constData());
    } catch (const DataError& e) {
        std::fprintf(stderr, "%s %s\n", qPrintable(e.message()), qPrintable(e.detail()));
        standIn.closeWriteChannel();
        standIn.waitForFinished(5000);
        return 1;
    }
    standIn.closeWriteChannel();
    if (!standIn.waitForFinished(10000))
        standIn.kill();
    // Without --keep, the feeder tables are dropped so that the generated college is left as it
    // was.
    if (!p.isSet("keep"))
        for (const QString& t : FeederTables())
            db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
    return 0;
}
