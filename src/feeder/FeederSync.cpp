/*
 * Copies one academic period of the college's records into the feeder, or in a dry run only
 * reports what would be sent. run() resets its state, opens a feeder_sinkron row, takes a
 * server-wide named lock when sending, loads references and code mappings, checks the acts'
 * dictionaries and fills the scope table. The walks then run in dependency order, each turning
 * pages of rows into Items for process(), which skips, looks up, inserts or updates and records
 * the outcome through result(). feeder_id keeps per local key the feeder id, its state and the
 * data last accepted, so later runs send only changes.
 */
#include "FeederSync.h"

#include "Connection.h"
#include "DataError.h"
#include "Grades.h"
#include "MyUnit.h"
#include "Transaction.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlError>
#include <algorithm>

namespace Feeder {

namespace Outcome {
// Outcome texts as stored in feeder_hasil.Hasil and counted in RunResult::counts; summary() lists
// them in its own fixed order.
const char* const Sent = "Dikirim";
const char* const Updated = "Diperbarui";
const char* const Refused = "Ditolak";
const char* const Incomplete = "Kurang data";
const char* const Waiting = "Menunggu";
const char* const WouldSend = "Akan dikirim";
const char* const WouldUpdate = "Akan diperbarui";
const char* const Found = "Sudah ada";
// Used when the record's state in the feeder cannot be told: a failed transport after sending,
// several matches in a lookup, or an accepted insert that gave no id.
const char* const Unknown = "Tidak pasti";
const char* const Mismatch = "Tidak cocok";
}   // namespace Outcome

namespace {

// Unchanged is only counted in the totals; result() is never called with it, so no feeder_hasil
// row carries it.
const char* const Unchanged = "Tidak berubah";
// The server's named lock of a send: one per database (a server may hold several colleges' databases).
const char* const LockNameSql = "CONCAT('akademik_feeder_', LEFT(DATABASE(), 40))";

// Fields as the results name them.
QString labelOf(const QString& field)
{
    // Built once on first use; keys are the feeder's field names, values the words the results
    // show.
    static const QHash<QString, QString> labels = {
        {"nama_mahasiswa", "nama"},
        {"jenis_kelamin", "jenis kelamin"},
        {"tempat_lahir", "tempat lahir"},
        {"tanggal_lahir", "tanggal lahir"},
        {"id_agama", "agama"},
        {"nik", "NIK"},
        {"nisn", "NISN"},
        {"kewarganegaraan", "kewarganegaraan"},
        {"kelurahan", "kelurahan"},
        {"id_wilayah", "kode wilayah"},
        {"penerima_kps", "penerima KPS"},
        {"nama_ibu_kandung", "nama ibu kandung"},
        {"kode_pos", "kode pos"},
        {"nama_ayah", "nama ayah"},
        {"handphone", "nomor HP"},
        {"email", "email"},
        {"id_jenis_daftar", "jenis pendaftaran"},
        {"id_jalur_daftar", "jalur masuk"},
        {"id_periode_masuk", "periode masuk"},
        {"tanggal_daftar", "tanggal daftar"},
        {"id_perguruan_tinggi", "perguruan tinggi"},
        {"id_prodi", "program studi"},
        {"id_pembiayaan", "pembiayaan"},
        {"biaya_masuk", "biaya masuk"},
        {"id_semester", "periode"},
        {"id_matkul", "mata kuliah di Feeder"},
        {"nama_kelas_kuliah", "nama kelas"},
        {"nilai_angka", "nilai angka"},
        {"nilai_huruf", "nilai huruf"},
        {"nilai_indeks", "nilai indeks"},
        {"ips", "IPS"},
        {"ipk", "IPK"},
        {"sks_semester", "SKS semester"},
        {"total_sks", "total SKS"},
        {"id_kelas_kuliah", "kelas di Feeder"},
        {"id_registrasi_mahasiswa", "registrasi di Feeder"},
        {"id_mahasiswa", "mahasiswa di Feeder"},
        {"id_status_mahasiswa", "status mahasiswa"},
        {"biaya_kuliah_smt", "biaya kuliah semester"},
        {"id_jenis_keluar", "jenis keluar"},
        {"tanggal_keluar", "tanggal keluar"},
        {"id_periode_keluar", "periode keluar"},
        {"nomor_sk_yudisium", "nomor SK yudisium"},
        {"tanggal_sk_yudisium", "tanggal SK yudisium"},
        {"nomor_ijazah", "nomor ijazah"},
        {"judul_skripsi", "judul skripsi"},
    };
    // A field without a label is shown by its own name.
    return labels.value(field, field);
}

QString textOf(const QVariant& v)
{
    // NULL becomes the empty text, which put() then leaves out of the record.
    if (v.isNull())
        return QString();
    // Dates go out as yyyy-MM-dd; a date-time loses its time of day.
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    // Other values are trimmed, so a value of blanks only also counts as empty.
    return v.toString().trimmed();
}

// A number as the feeder gets it: "21", "2.5", never a locale's comma.
QString numberText(double v) { return QString::number(v, 'g', 12); }

QString canonical(const QJsonObject& record)
{
    // QJsonObject keeps its keys sorted and the form is compact, so equal records give equal text
    // and can be compared with feeder_id.Data_kirim as plain strings.
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

// The year of entry in a NIM (characters 3-4): this century up to next
// year, the last century before that.
int IntakeYear(const QString& nim)
{
    // Characters 3 and 4 of the NIM: "11190001" gives 19; digits that do not parse give 0, that is
    // 2000.
    const int yy = nim.mid(2, 2).toInt();
    const int now = QDate::currentDate().year() % 100;
    // Worked: in 2025 now is 25, so 26 gives 2026 and 27 gives 1927.
    return yy <= now + 1 ? 2000 + yy : 1900 + yy;
}

// Joins a kind or a programme id with a value in the keys of m_codes and m_courses, keeping the
// two parts apart.
QString sep() { return QStringLiteral("\x1f"); }

}   // namespace

// ---------------------------------------------------------------- Period

QString Period::id() const { return QString::number(firstYear) + QString::number(term); }

// First year 2024 gives "2024/2025"; id() gives "20241" for its odd term.
QString Period::academicYear() const { return QStringLiteral("%1/%2").arg(firstYear).arg(firstYear + 1); }

// Term 1 is the odd term; any other term reads as even.
QString Period::parity() const { return term == 1 ? QStringLiteral("Ganjil") : QStringLiteral("Genap"); }

QString Period::label() const { return academicYear() + QLatin1Char(' ') + parity(); }

// The odd term starts 1 September; the even term 1 March of the following year.
QDate Period::firstDay() const { return term == 1 ? QDate(firstYear, 9, 1) : QDate(firstYear + 1, 3, 1); }

QDate Period::lastDay() const
{
    // The odd term ends the day before 1 March (28 or 29 February), the even term on 31 August, so
    // the two terms cover the academic year without a gap.
    return term == 1 ? QDate(firstYear + 1, 3, 1).addDays(-1) : QDate(firstYear + 1, 8, 31);
}

QString RunResult::summary() const
{
    // Outcomes not listed here never appear in the summary, whatever their counts.
    static const char* const order[] = {
        Outcome::Sent,    Outcome::Updated,    Outcome::Found,   Outcome::WouldSend, Outcome::WouldUpdate,
        Outcome::Refused, Outcome::Incomplete, Outcome::Waiting, Outcome::Unknown,   Outcome::Mismatch,
        Unchanged};
    QStringList parts;
    for (const char* o : order) {
        // An outcome never recorded reads as zero and is left out.
        const qint64 n = counts.value(QString::fromLatin1(o));
        if (n > 0)
            parts << QStringLiteral("%1 %2").arg(QString::fromLatin1(o)).arg(n);
    }
    QString head;
    switch (status) {
    case Done:
        head = QStringLiteral("Selesai");
        break;
    case Cancelled:
        // For example "Dibatalkan setelah 120 dari 500 data".
        head = QStringLiteral("Dibatalkan setelah %1 dari %2 data").arg(done).arg(total);
        break;
    case Stopped:
        head = QStringLiteral("Berhenti: %1").arg(message);
        break;
    }
    // For example "Selesai. Dikirim 3, Tidak berubah 40"; with no counts only the head is shown.
    return parts.isEmpty() ? head : head + QStringLiteral(". ") + parts.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- kinds of record

struct SyncEngine::KindInfo {
    QString kind;   // feeder_id.Jenis
    QString title;   // as the results name it
    QString insertAct;   // empty: the first send is an update (grades)
    QString updateAct;   // empty: the record cannot change (participants)
    // Kinds with an id field are keyed by that id in updates and in feeder_id; the others by
    // compositeId().
    QString idField;   // the id an insert answers with; empty: the row has none
    // Joined by compositeId() into the id kept in feeder_id, and sent as the update key when
    // idField is empty.
    QStringList keyFields;   // for rows without an id: the fields that make its key
    // Empty for grades: a grade is never looked up, it is always sent as an update.
    QString lookupAct;   // finds the record in the feeder
    // The fields whose values make lookUp's filter; for students these are name and date of birth,
    // not a key.
    QStringList lookupFields;
};

namespace {

const QVector<SyncEngine::KindInfo>& kinds();

}   // namespace

// One record of one kind as built from the college's data, together with what feeder_id holds for
// it; process() decides from it, and the send functions set mappedId and mapStatus on it.
struct SyncEngine::Item {
    QString kind;
    QString key;   // local key
    QString name;   // shown beside the key
    QJsonObject record;   // every value as text; empty values left out
    QJsonObject keyValues;   // values of a key that the record does not carry (grades)
    QStringList missing;   // what the college's data lacks
    QString waitingFor;   // a record this one needs that is not in the feeder
    // feeder_id.Id_feeder: the feeder's id or, for kinds without one, the composite key.
    QString mappedId;
    QString mapStatus;   // "", "ok", "kirim"
    QVariant sentData;   // what the feeder last accepted; null when found there
    // feeder_id.Log_id: the change log's highest id when the record was last stored; changeReason
    // only looks at entries above it.
    qint64 logId = 0;
    QString logTable;   // where the change log records a change of it
    QString logKey;
    // True: logKey is matched as a prefix followed by " / ", so any grade row of the student
    // matches.
    bool logKeyIsPrefix = false;
};

namespace {

using KindInfo = SyncEngine::KindInfo;

// Built once; process() finds a kind by its name, not by its place in the list.
const QVector<KindInfo>& kinds()
{
    static const QVector<KindInfo> all = [] {
        QVector<KindInfo> v;
        // Students are looked up by name and date of birth, used when the feeder refuses a second
        // biodata and when matchExisting is set.
        v << KindInfo{"mahasiswa",    "Mahasiswa", "InsertBiodataMahasiswa", "UpdateBiodataMahasiswa",
                      "id_mahasiswa", {},          "GetBiodataMahasiswa",    {"nama_mahasiswa", "tanggal_lahir"}};
        v << KindInfo{"registrasi",
                      "Riwayat pendidikan",
                      "InsertRiwayatPendidikanMahasiswa",
                      "UpdateRiwayatPendidikanMahasiswa",
                      "id_registrasi_mahasiswa",
                      {},
                      "GetListRiwayatPendidikanMahasiswa",
                      {"nim", "id_prodi"}};
        v << KindInfo{"kelas",
                      "Kelas kuliah",
                      "InsertKelasKuliah",
                      "UpdateKelasKuliah",
                      "id_kelas_kuliah",
                      {},
                      "GetListKelasKuliah",
                      {"id_prodi", "id_semester", "id_matkul", "nama_kelas_kuliah"}};
        // Participants have no update act and no id of their own: their two key fields are their
        // identity in the feeder.
        v << KindInfo{"peserta",
                      "Peserta kelas",
                      "InsertPesertaKelasKuliah",
                      {},
                      {},
                      {"id_kelas_kuliah", "id_registrasi_mahasiswa"},
                      "GetPesertaKelasKuliah",
                      {"id_kelas_kuliah", "id_registrasi_mahasiswa"}};
        // Grades have no insert, no id and no lookup: every send, the first too, is an
        // UpdateNilaiPerkuliahanKelas keyed by class and registration.
        v << KindInfo{
            "nilai", "Nilai", {}, "UpdateNilaiPerkuliahanKelas", {}, {"id_kelas_kuliah", "id_registrasi_mahasiswa"},
            {},      {}};
        // Activity rows are known by registration and period, not by an id.
        v << KindInfo{"akm",
                      "Aktivitas kuliah",
                      "InsertPerkuliahanMahasiswa",
                      "UpdatePerkuliahanMahasiswa",
                      {},
                      {"id_registrasi_mahasiswa", "id_semester"},
                      "GetListPerkuliahanMahasiswa",
                      {"id_registrasi_mahasiswa", "id_semester"}};
        v << KindInfo{"keluar",
                      "Lulus / keluar",
                      "InsertMahasiswaLulusDO",
                      "UpdateMahasiswaLulusDO",
                      {},
                      {"id_registrasi_mahasiswa"},
                      "GetListMahasiswaLulusDO",
                      {"id_registrasi_mahasiswa"}};
        return v;
    }();
    return all;
}

const KindInfo& kindOf(const QString& kind)
{
    for (const KindInfo& k : kinds())
        if (k.kind == kind)
            return k;
    // A kind outside the table throws; result() handles "kamus" itself so dictionary rows never
    // get here.
    throw DataError(QStringLiteral("Unknown kind of feeder record: %1").arg(kind));
}

// The value of a field of the record or of its extra key values.
QString valueOf(const SyncEngine::Item& item, const QString& field)
{
    const QJsonValue v = item.record.value(field);
    // Looks in the record first, then in keyValues; a field absent from both gives the empty text.
    return v.isUndefined() ? item.keyValues.value(field).toString() : v.toString();
}

// The record with the key values it does not carry: what is compared with
// what the feeder last accepted (a grade moved to another class row differs).
QJsonObject fullRecord(const SyncEngine::Item& item)
{
    // keyValues overwrite record fields of the same name.
    QJsonObject all = item.record;
    for (auto it = item.keyValues.begin(); it != item.keyValues.end(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

// The id a row without its own id is known by: its key values.
QString compositeId(const SyncEngine::Item& item, const KindInfo& k)
{
    QStringList parts;
    for (const QString& f : k.keyFields)
        parts << valueOf(item, f);
    // Values joined by "|": class "X" and registration "Y" give "X|Y"; an empty value leaves an
    // empty part.
    return parts.join(QLatin1Char('|'));
}

}   // namespace

// Students per page in the walks (and class groups per page); static, so shared by every engine.
int SyncEngine::pageSize = 200;

// The engine keeps both pointers and never deletes them.
SyncEngine::SyncEngine(Connection* db, Client* client) : m_db(db), m_client(client) {}

SyncEngine::~SyncEngine() = default;

// ---------------------------------------------------------------- SQL helpers

void SyncEngine::query(QSqlQuery& q, const QString& sql, const QVariantMap& params)
{
    // Called before every statement of the engine, then a fresh forward-only query is built on the
    // connection.
    m_db->ensureAlive();
    q = QSqlQuery(m_db->db());
    q.setForwardOnly(true);
    // A statement that fails to prepare is handed with its error to the connection's raise().
    if (!q.prepare(sql))
        m_db->raise(q.lastError());
    // A text not yet set (the start of a walk) is the empty text, never NULL.
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(),
                    it.value().metaType().id() == QMetaType::QString && it.value().toString().isNull()
                        ? QVariant(QStringLiteral(""))
                        : it.value());
    m_db->run(q);
}

void SyncEngine::forEachPage(const QString& where, const std::function<void(const QString&, const QString&)>& body)
{
    // Paging by NIM: the first page starts after the empty text, below any NIM, and each next one
    // after the last NIM of the previous page.
    for (QString after = QStringLiteral("");;) {
        const QStringList page = pageOfStudents(after, where);
        if (page.isEmpty())
            break;
        // The body gets the page's bounds, so its own queries select exactly the students with NIM
        // > after and NIM <= last.
        body(after, page.last());
        after = page.last();
    }
    // Results still buffered when the walk ends are written here.
    flushResults();
}

QVector<SyncEngine::Item> SyncEngine::readItems(const QString& sql, const QVariantMap& params,
                                                const std::function<void(const QSqlQuery&, Item&)>& fill)
{
    QSqlQuery q;
    query(q, sql, params);
    // All rows are read into items before any of them is processed.
    QVector<Item> items;
    while (q.next()) {
        Item it;
        fill(q, it);
        items << it;
    }
    return items;
}

QStringList SyncEngine::pageOfStudents(const QString& after, const QString& where)
{
    QSqlQuery q;
    // where is a fixed SQL condition from the walks, appended after NIM > :a; pageSize goes into
    // the text as a number.
    query(q,
          QStringLiteral("SELECT NIM FROM feeder_lingkup WHERE NIM > :a %1 ORDER BY NIM LIMIT %2")
              .arg(where.isEmpty() ? QString() : QStringLiteral("AND ") + where)
              .arg(pageSize),
          {{"a", after}});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString SyncEngine::code(const QString& kind, const QString& local) const
{
    // Local values match trimmed and lower-cased, as loadCodes stores them: "Islam " and "islam"
    // find the same code; no mapping gives the empty text.
    return m_codes.value(kind + sep() + local.trimmed().toLower());
}

// Unwinds the whole run; run() catches it and shows the message as the reason for stopping.
void SyncEngine::stop(const QString& message) { throw Stop{message}; }

// ---------------------------------------------------------------- run

RunResult SyncEngine::run(const RunOptions& options)
{
    // Every piece of per-run state is reset, so one engine can run several times.
    m_opt = options;
    m_res = RunResult();
    m_resultNo = 0;
    m_stopRequested = false;
    m_pendingResults.clear();
    m_pendingValues.clear();
    m_checks.clear();
    m_unavailable.clear();
    // An invalid period stops before anything is written, not even a feeder_sinkron row.
    if (!m_opt.period.valid()) {
        m_res.status = RunResult::Stopped;
        m_res.message = QStringLiteral("Periode tidak sah");
        return m_res;
    }

    // Temporary tables are made or emptied before the run's row is written.
    prepareTables();
    bool locked = false;
    {
        QSqlQuery q;
        query(q,
              QStringLiteral("INSERT INTO feeder_sinkron (Mulai, Periode, Mode, Pengguna) VALUES (NOW(), :p, :m, :u)"),
              {{"p", m_opt.period.id()},
               {"m", m_opt.dryRun ? QStringLiteral("Periksa") : QStringLiteral("Kirim")},
               {"u", m_opt.user}});
        // This id ties every feeder_hasil row of the run to its feeder_sinkron row.
        m_res.runId = q.lastInsertId().toLongLong();
    }
    try {
        // A dry run writes nothing to the feeder and takes no lock, so a check can run while a
        // send is going on elsewhere.
        if (!m_opt.dryRun) {
            // One send at a time for the whole college: two at once would send the same records twice.
            QSqlQuery q;
            // Timeout 0: GET_LOCK answers at once, 1 when this connection got the lock, 0 when
            // another holds it.
            query(q, QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(QLatin1String(LockNameSql)), {});
            // No row or a NULL answer also counts as not locked.
            locked = q.next() && q.value(0).toInt() == 1;
            if (!locked)
                stop(QStringLiteral("Sinkronisasi sedang berjalan di komputer lain"));
        }
        {
            QSqlQuery q;
            // The change log's highest id before anything is sent; storeMapping keeps it as
            // Log_id, so a later changeReason only names changes made after this run's send.
            query(q, QStringLiteral("SELECT COALESCE(MAX(Id), 0) FROM log_perubahan"), {});
            m_logMark = q.next() ? q.value(0).toLongLong() : 0;
        }
        // Logs in, reloads the reference lists, proposes and loads codes; any failure stops the
        // run with its text.
        const QString refError = loadReferences();
        if (!refError.isEmpty())
            stop(refError);
        // The period must map through feeder_kode to a feeder id_semester, by its label such as
        // "2024/2025 Ganjil".
        m_periodId = code(QStringLiteral("periode"), m_opt.period.label());
        if (m_periodId.isEmpty())
            stop(QStringLiteral("Periode %1 (%2) tidak ada di Feeder atau belum dipetakan")
                     .arg(m_opt.period.label(), m_opt.period.id()));

        // Dictionary problems are always recorded as result rows; a send stops on them, a check
        // goes on.
        const QStringList problems = checkDictionaries();
        if (!problems.isEmpty()) {
            Item dict;
            dict.kind = QStringLiteral("kamus");
            for (const QString& p : problems) {
                // The row's key is the act name, the text before the first colon of the problem.
                dict.key = p.section(QLatin1Char(':'), 0, 0);
                result(dict, QString::fromLatin1(Outcome::Mismatch), p);
            }
            if (!m_opt.dryRun)
                stop(QStringLiteral("Kamus Feeder (GetDictionary) tidak cocok: ")
                     + problems.join(QStringLiteral("; ")));
        }

        // Every walk and count pages over the scope table, so it is filled first.
        fillScope();
        m_res.total = countRecords();
        // The order matters: histories need the students' ids, participants the classes' and
        // histories', grades the participants'; each walk leaves in feeder_id or the feeder_uji_
        // tables what the later walks join on.
        if (m_opt.parts & Students) {
            walkStudents();
            walkHistories();
        }
        if (m_opt.parts & Classes) {
            walkClasses();
            walkParticipants();
        }
        if (m_opt.parts & Grades)
            walkGrades();
        if (m_opt.parts & Activity)
            walkActivity();
        if (m_opt.parts & Leavers)
            walkLeavers();
        m_res.status = RunResult::Done;
    } catch (const Stop& s) {
        // A null message comes from advance() when the progress callback asks to cancel.
        if (s.message.isNull()) {
            m_res.status = RunResult::Cancelled;
        } else {
            m_res.status = RunResult::Stopped;
            m_res.message = s.message;
        }
    } catch (...) {
        // A database error: what was sent is recorded; the run is marked and the error goes on.
        try {
            // Results so far are written so the log shows what was sent before the error; errors
            // in this clean-up are swallowed so the original one is what is rethrown.
            flushResults();
            m_db->exec(QStringLiteral("UPDATE feeder_sinkron SET Selesai=NOW(), Hasil='Gagal' WHERE Id=:id"),
                       QVariantMap{{"id", m_res.runId}});
            if (locked)
                m_db->exec(QStringLiteral("DO RELEASE_LOCK(%1)").arg(QLatin1String(LockNameSql)));
        } catch (...) {}
        // The database error goes on to the caller after the run row is marked failed.
        throw;
    }
    // Done, cancelled and stopped runs all end here: results flushed, the run row closed, the lock
    // released.
    flushResults();
    // Picked by the status value, in the order Done, Cancelled, Stopped.
    static const char* const statusText[] = {"Selesai", "Dibatalkan", "Berhenti"};
    m_db->exec(
        QStringLiteral("UPDATE feeder_sinkron SET Selesai=NOW(), Hasil=:h, Ringkasan=:r WHERE Id=:id"),
        QVariantMap{{"h", QString::fromLatin1(statusText[m_res.status])}, {"r", m_res.summary()}, {"id", m_res.runId}});
    // Released only when this run took it.
    if (locked)
        m_db->exec(QStringLiteral("DO RELEASE_LOCK(%1)").arg(QLatin1String(LockNameSql)));
    return m_res;
}

void SyncEngine::prepareTables()
{
    // The period's students, and the records a check would send (a check
    // writes nothing to the feeder, so what it would send is marked here for
    // the records that need it). Temporary: this connection's own.
    m_db->exec(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS feeder_lingkup ("
                              " NIM VARCHAR(8) NOT NULL PRIMARY KEY,"
                              " Smt VARCHAR(1) NOT NULL DEFAULT '',"
                              " Status VARCHAR(6) NOT NULL DEFAULT '',"
                              " Keluar VARCHAR(6) NOT NULL DEFAULT '')"));
    // One marker table per parent kind: a dry run records there what it would send, so children
    // count such a parent as "(baru)" instead of waiting.
    for (const char* t : {"feeder_uji_mahasiswa", "feeder_uji_registrasi", "feeder_uji_kelas", "feeder_uji_peserta"})
        m_db->exec(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (Kunci VARCHAR(80) NOT NULL PRIMARY KEY)")
                       .arg(QLatin1String(t)));
    // Temporary tables live as long as the connection, so the rows of an earlier run are removed
    // here; after that, results are kept only for the RunsKept latest runs, counting the one about
    // to start (MySQL needs a LIMIT before OFFSET, hence the large one).
    for (const char* t :
         {"feeder_lingkup", "feeder_uji_mahasiswa", "feeder_uji_registrasi", "feeder_uji_kelas", "feeder_uji_peserta"})
        m_db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // Results of the latest runs only.
    m_db->exec(QStringLiteral("DELETE h FROM feeder_hasil h JOIN (SELECT Id FROM feeder_sinkron ORDER BY Id DESC "
                              "LIMIT 1000000 OFFSET %1) old ON old.Id = h.Sinkron")
                   .arg(RunsKept - 1));
}

void SyncEngine::fillScope()
{
    // Planned students go in as Aktif; students on leave through INSERT IGNORE, so one with a plan
    // stays Aktif; graduates and leavers then set Keluar on an existing row or add one with an
    // empty Status.
    const Period& p = m_opt.period;
    // The period as plans store it: the academic year text and Ganjil or Genap.
    const QVariantMap plan{{"t", p.academicYear()}, {"k", p.parity()}};
    // Students with a study plan in the period.
    m_db->exec(QStringLiteral("INSERT INTO feeder_lingkup (NIM, Smt, Status) "
                              "SELECT NIM, COALESCE(MAX(Semester), ''), 'Aktif' FROM frs "
                              "WHERE Thn_akademik = :t AND Keterangan = :k AND NIM IS NOT NULL AND NIM <> '' "
                              "GROUP BY NIM"),
               plan);
    // On leave in the period (and no plan): the semester's parity is the term's.
    m_db->exec(
        QStringLiteral("INSERT IGNORE INTO feeder_lingkup (NIM, Smt, Status) "
                       "SELECT NIM, COALESCE(MAX(Semester_berjalan), ''), 'Cuti' FROM cuti "
                       "WHERE Thn_akademik = :t AND MOD(Semester_berjalan, 2) = :m AND NIM IS NOT NULL AND NIM <> '' "
                       "GROUP BY NIM"),
        QVariantMap{{"t", p.academicYear()}, {"m", p.term == 1 ? 1 : 0}});
    // Graduated in the period.
    m_db->exec(QStringLiteral("INSERT INTO feeder_lingkup (NIM, Keluar) "
                              "SELECT NIM, 'Lulus' FROM tugas_akhir WHERE Tgl_lulus BETWEEN :a AND :b "
                              "ON DUPLICATE KEY UPDATE Keluar = 'Lulus'"),
               QVariantMap{{"a", p.firstDay()}, {"b", p.lastDay()}});
    // Left in the period; and those marked as left, with a plan in the
    // period, whose date of leaving is not filled in (they are named).
    m_db->exec(QStringLiteral("INSERT INTO feeder_lingkup (NIM, Keluar) "
                              "SELECT m.NIM, 'Keluar' FROM mahasiswa m JOIN feeder_mahasiswa f ON f.NIM = m.NIM "
                              "WHERE m.Status = 'Keluar' AND f.Tgl_keluar BETWEEN :a AND :b "
                              "ON DUPLICATE KEY UPDATE Keluar = 'Keluar'"),
               QVariantMap{{"a", p.firstDay()}, {"b", p.lastDay()}});
    // The LEFT JOIN counts a student with no supplementary row at all as lacking the date too.
    m_db->exec(QStringLiteral("INSERT INTO feeder_lingkup (NIM, Keluar) "
                              "SELECT m.NIM, 'Keluar' FROM mahasiswa m LEFT JOIN feeder_mahasiswa f ON f.NIM = m.NIM "
                              "WHERE m.Status = 'Keluar' AND f.Tgl_keluar IS NULL AND EXISTS (SELECT 1 FROM frs x "
                              "WHERE x.NIM = m.NIM AND x.Thn_akademik = :t AND x.Keterangan = :k) "
                              "ON DUPLICATE KEY UPDATE Keluar = 'Keluar'"),
               plan);
}

qint64 SyncEngine::countRecords()
{
    const Period& p = m_opt.period;
    // A count that gives no row reads as 0.
    auto count = [&](const QString& sql, const QVariantMap& params = {}) {
        QSqlQuery q;
        query(q, sql, params);
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const QVariantMap plan{{"t", p.academicYear()}, {"k", p.parity()}};
    qint64 n = 0;
    // Each student in scope counts twice: biodata and education history.
    if (m_opt.parts & Students)
        n += 2 * count(QStringLiteral("SELECT COUNT(*) FROM feeder_lingkup"));
    if (m_opt.parts & Classes) {
        // One class per course, programme and class type, grouped as walkClasses groups them.
        n += count(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM frs WHERE Thn_akademik = :t AND Keterangan = :k "
                                  "AND Kd_matakuliah IS NOT NULL AND Kd_matakuliah <> '' "
                                  "GROUP BY Kd_matakuliah, COALESCE(Jurusan, ''), COALESCE(Status_kelas, '')) g"),
                   plan);
        // One participant per student and course.
        n += count(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM frs WHERE Thn_akademik = :t AND Keterangan = :k "
                           "AND NIM IS NOT NULL AND NIM <> '' AND Kd_matakuliah IS NOT NULL AND Kd_matakuliah <> '' "
                           "GROUP BY NIM, Kd_matakuliah) g"),
            plan);
    }
    if (m_opt.parts & Grades)
        n += count(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM frs f JOIN penilaian p ON p.NIM = f.NIM AND "
                                  "p.Kd_matakuliah = f.Kd_matakuliah AND p.Thn_akademik = f.Thn_akademik "
                                  "WHERE f.Thn_akademik = :t AND f.Keterangan = :k AND f.NIM <> '' AND "
                                  "f.Kd_matakuliah <> '' AND p.Nilai IS NOT NULL AND p.Nilai <> '' "
                                  "GROUP BY f.NIM, f.Kd_matakuliah) g"),
                   plan);
    // Activity covers students active or on leave.
    if (m_opt.parts & Activity)
        n += count(QStringLiteral("SELECT COUNT(*) FROM feeder_lingkup WHERE Status <> ''"));
    // Leavers are the students with a Keluar mark.
    if (m_opt.parts & Leavers)
        n += count(QStringLiteral("SELECT COUNT(*) FROM feeder_lingkup WHERE Keluar <> ''"));
    return n;
}

// ---------------------------------------------------------------- references

QString SyncEngine::readReferences(const Period& period)
{
    // Options go back to their defaults with only the period set, so references can be read
    // outside a run; the period's first year still decides which periods get proposed codes.
    m_opt = RunOptions();
    m_opt.period = period;
    return loadReferences();
}

QString SyncEngine::loadReferences()
{
    // Logs in afresh each time, even when the client already holds a token.
    const Reply login = m_client->login();
    if (!login.ok())
        return QStringLiteral("Masuk ke Feeder gagal: %1").arg(login.describe());

    {
        // The college's own id goes into every education history.
        const Reply r = m_client->call(QStringLiteral("GetProfilPT"));
        if (!r.ok())
            return QStringLiteral("GetProfilPT: %1").arg(r.describe());
        // GetProfilPT may answer an object or an array, whose first row is used.
        const QJsonValue row = r.data.isArray() ? r.data.toArray().first() : r.data;
        m_ptId = row.toObject().value(QStringLiteral("id_perguruan_tinggi")).toString();
        if (m_ptId.isEmpty())
            return QStringLiteral("GetProfilPT tidak memberi id_perguruan_tinggi");
    }

    struct List {
        const char* kind;
        const char* act;
        const char* id;
        const char* name;
        const char* parent;   // stored in Induk
    };
    // Each list: its Jenis in feeder_referensi, the Get act, the id and name fields, and for
    // programmes the level kept as Induk.
    static const List lists[] = {
        {"prodi", "GetProdi", "id_prodi", "nama_program_studi", "nama_jenjang_pendidikan"},
        {"periode", "GetSemester", "id_semester", "nama_semester", nullptr},
        {"agama", "GetAgama", "id_agama", "nama_agama", nullptr},
        {"jenis_daftar", "GetJenisPendaftaran", "id_jenis_daftar", "nama_jenis_daftar", nullptr},
        {"jalur_masuk", "GetJalurMasuk", "id_jalur_masuk", "nama_jalur_masuk", nullptr},
        {"pembiayaan", "GetPembiayaan", "id_pembiayaan", "nama_pembiayaan", nullptr},
        {"status", "GetStatusMahasiswa", "id_status_mahasiswa", "nama_status_mahasiswa", nullptr},
        {"jenis_keluar", "GetJenisKeluar", "id_jenis_keluar", "jenis_keluar", nullptr},
    };

    // One kind's rows replace the ones read before, in one transaction.
    auto store = [&](const List& l) -> QString {
        const QString kind = QString::fromLatin1(l.kind);
        // The old rows of the kind are deleted and the new ones inserted in one transaction; a
        // failed read returns before commit().
        Transaction t(m_db);
        m_db->exec(QStringLiteral("DELETE FROM feeder_referensi WHERE Jenis = :j"), QVariantMap{{"j", kind}});
        QStringList rows;
        QVariantList values;
        // Rows go in batches as one multi-row INSERT with positional placeholders; an id repeated
        // in the feeder's list keeps the last name.
        auto flush = [&] {
            if (rows.isEmpty())
                return;
            m_db->exec(QStringLiteral("INSERT INTO feeder_referensi (Jenis, Kode, Induk, Nama) VALUES %1 "
                                      "ON DUPLICATE KEY UPDATE Nama = VALUES(Nama)")
                           .arg(rows.join(QLatin1Char(','))),
                       values);
            rows.clear();
            values.clear();
        };
        const Reply r = m_client->readAll(QString::fromLatin1(l.act), QString(), QString(), [&](const QJsonObject& o) {
            // Ids may come as numbers or as text; going through QVariant accepts both; a row
            // without an id is skipped.
            const QString k = o.value(QLatin1String(l.id)).toVariant().toString().trimmed();
            if (k.isEmpty())
                return true;
            rows << QStringLiteral("(?,?,?,?)");
            // Four values per row in placeholder order: kind, code, parent (empty when the list
            // has none), name.
            values << kind << k
                   << (l.parent ? o.value(QLatin1String(l.parent)).toVariant().toString().trimmed()
                                : QStringLiteral(""))
                   << o.value(QLatin1String(l.name)).toVariant().toString().trimmed().left(200);
            // A batch is written every 200 rows.
            if (rows.size() >= 200)
                flush();
            return true;
        });
        // A failed read leaves the batch unwritten and the transaction uncommitted.
        if (!r.ok())
            return QStringLiteral("%1: %2").arg(QLatin1String(l.act), r.describe());
        // The last, partly filled batch.
        flush();
        t.commit();
        return QString();
    };

    for (const List& l : lists) {
        QString e = store(l);
        if (!e.isEmpty())
            return e;
    }
    // Codes are proposed only after every list is stored, and loaded after proposing, so m_codes
    // holds the fresh matches.
    proposeCodes();
    loadCodes();

    // The courses of the programmes the college sends, by their code: kept
    // for the run only (a class names its course by id_matkul).
    m_courses.clear();
    // A set, so a programme both NIM codes map to is read once.
    QSet<QString> prodis;
    // Only the programmes ProgrammeOfNim gives for "11" and "32" have their courses read; one
    // without a feeder code is skipped.
    for (const QString& nim : {QStringLiteral("11"), QStringLiteral("32")}) {
        const QString id = code(QStringLiteral("prodi"), ProgrammeOfNim(nim));
        if (!id.isEmpty())
            prodis.insert(id);
    }
    for (const QString& prodi : prodis) {
        // The filter is id_prodi='…' with the id quoted.
        const Reply r =
            m_client->readAll(QStringLiteral("GetListMataKuliah"), QStringLiteral("id_prodi=") + Client::quoted(prodi),
                              QString(), [&](const QJsonObject& o) {
                                  const QString id = o.value(QStringLiteral("id_matkul")).toString();
                                  const QString kode = o.value(QStringLiteral("kode_mata_kuliah")).toString().trimmed();
                                  if (!id.isEmpty() && !kode.isEmpty())
                                      m_courses.insert(prodi + sep() + kode.toLower(), id);
                                  return true;
                              });
        // Any programme whose course list fails stops the reading of references.
        if (!r.ok())
            return QStringLiteral("GetListMataKuliah: %1").arg(r.describe());
    }
    return QString();
}

void SyncEngine::proposeCodes()
{
    // A college value gets the feeder code whose name is the same (letter case
    // ignored); a code an Admin set is never replaced; a value with no match
    // is listed with an empty code, for the Admin to fill in.
    auto propose = [&](const QString& kind, const QString& localValues, bool matchByName) {
        // A name gives a code only when exactly one reference row of the kind has it (HAVING
        // COUNT(*) = 1); two codes with one name leave NULL for the Admin. On an existing row
        // COALESCE keeps any code that is not NULL, an empty one too. Two names carry one kind
        // because each placeholder name is used once in the text.
        m_db->exec(QStringLiteral(
                       "INSERT INTO feeder_kode (Jenis, Nilai_lokal, Kode_feeder) "
                       "SELECT :j, v.val, %1 FROM (%2) v "
                       "ON DUPLICATE KEY UPDATE Kode_feeder = COALESCE(feeder_kode.Kode_feeder, VALUES(Kode_feeder))")
                       .arg(matchByName
                                ? QStringLiteral("(SELECT MIN(r.Kode) FROM feeder_referensi r WHERE r.Jenis = :j2 "
                                                 "AND r.Nama = v.val HAVING COUNT(*) = 1)")
                                : QStringLiteral("NULL"),
                            localValues),
                   matchByName ? QVariantMap{{"j", kind}, {"j2", kind}} : QVariantMap{{"j", kind}});
    };
    // The distinct values of a supplementary column; with the empty value too
    // where an empty column still needs a code (the feeder requires one).
    auto valuesOf = [](const QString& column, bool withEmpty) {
        // withEmpty turns NULL and blank columns into the value '', so an empty column still gets
        // a row of its own to map.
        if (withEmpty)
            return QStringLiteral("SELECT DISTINCT COALESCE(TRIM(%1), '') AS val FROM feeder_mahasiswa").arg(column);
        // Without withEmpty, blank values get no row at all.
        return QStringLiteral("SELECT DISTINCT TRIM(%1) AS val FROM feeder_mahasiswa WHERE TRIM(%1) <> ''").arg(column);
    };
    // An empty religion is then named by requireFields, not by needCode.
    propose(QStringLiteral("agama"), valuesOf(QStringLiteral("Agama"), false), true);
    propose(QStringLiteral("jenis_daftar"), valuesOf(QStringLiteral("Jenis_daftar"), true), true);
    propose(QStringLiteral("jalur_masuk"), valuesOf(QStringLiteral("Jalur_masuk"), false), true);
    propose(QStringLiteral("pembiayaan"), valuesOf(QStringLiteral("Pembiayaan"), true), true);
    // Fixed values: the two statuses fillScope gives.
    propose(QStringLiteral("status"), QStringLiteral("SELECT 'Aktif' AS val UNION SELECT 'Cuti'"), true);
    // "Lulus" and "Keluar" as fillScope marks leavers, plus any kind of leaving typed in the
    // supplementary data.
    propose(QStringLiteral("jenis_keluar"),
            QStringLiteral("SELECT 'Lulus' AS val UNION SELECT 'Keluar' UNION SELECT DISTINCT TRIM(Jenis_keluar) "
                           "FROM feeder_mahasiswa WHERE TRIM(Jenis_keluar) <> ''"),
            true);
    // Letter grades are not matched by name: their rows get a NULL code for the Admin to set.
    propose(QStringLiteral("nilai_angka"),
            QStringLiteral("SELECT 'A' AS val UNION SELECT 'B' UNION SELECT 'C' UNION SELECT 'D' UNION SELECT 'E' "
                           "UNION SELECT 'T'"),
            false);
    // Class names: what the college calls its class types in the feeder (at most five characters).
    m_db->exec(QStringLiteral("INSERT IGNORE INTO feeder_kode (Jenis, Nilai_lokal, Kode_feeder) VALUES "
                              "('nama_kelas', 'Reguler', 'REG'), ('nama_kelas', 'Karyawan', 'KRY'), "
                              "('nama_kelas', 'Malam', 'MLM')"));

    // Programmes by name; of several with that name, the diploma programme
    // for Manajemen Informatika and the bachelor programme for Teknik Informatika.
    struct Prog {
        QString name;
        QString level;
    };
    // ProgrammeOfNim's programme for "32" prefers a reference whose level contains D3, that for
    // "11" one whose level contains S1.
    for (const Prog& p : {Prog{ProgrammeOfNim(QStringLiteral("32")), QStringLiteral("D3")},
                          Prog{ProgrammeOfNim(QStringLiteral("11")), QStringLiteral("S1")}}) {
        // ORDER BY (Induk LIKE '%D3%') DESC puts the wanted level first and the lowest code breaks
        // ties; LIMIT 1 picks one even when several share the name.
        m_db->exec(
            QStringLiteral(
                "INSERT INTO feeder_kode (Jenis, Nilai_lokal, Kode_feeder) "
                "SELECT 'prodi', :n, (SELECT r.Kode FROM feeder_referensi r WHERE r.Jenis = 'prodi' "
                "AND r.Nama = :n2 ORDER BY (r.Induk LIKE :lv) DESC, r.Kode LIMIT 1) "
                "ON DUPLICATE KEY UPDATE Kode_feeder = COALESCE(feeder_kode.Kode_feeder, VALUES(Kode_feeder))"),
            QVariantMap{{"n", p.name}, {"n2", p.name}, {"lv", QStringLiteral("%") + p.level + QStringLiteral("%")}});
    }
    // Periods: the feeder's id_semester is the first year and the term's
    // digit. Only the years the college has used: its plans, its intakes and
    // the period of the run.
    m_db->exec(QStringLiteral("INSERT IGNORE INTO feeder_kode (Jenis, Nilai_lokal, Kode_feeder) "
                              "SELECT 'periode', CONCAT(LEFT(Kode, 4), '/', LEFT(Kode, 4) + 1, ' ', "
                              "IF(RIGHT(Kode, 1) = '1', 'Ganjil', 'Genap')), Kode FROM feeder_referensi "
                              "WHERE Jenis = 'periode' AND Kode REGEXP '^[0-9]{4}[12]$' AND (LEFT(Kode, 4) = :y OR "
                              "LEFT(Kode, 4) IN (SELECT DISTINCT LEFT(Thn_akademik, 4) FROM frs) OR "
                              "RIGHT(LEFT(Kode, 4), 2) IN (SELECT DISTINCT SUBSTRING(NIM, 3, 2) FROM mahasiswa))"),
               QVariantMap{{"y", QString::number(m_opt.period.firstYear)}});
}

void SyncEngine::loadCodes()
{
    // Only codes that are not blank are loaded, so an unmapped value gives code() the empty text.
    m_codes.clear();
    QSqlQuery q;
    query(q,
          QStringLiteral("SELECT Jenis, Nilai_lokal, Kode_feeder FROM feeder_kode WHERE Kode_feeder IS NOT NULL AND "
                         "TRIM(Kode_feeder) <> ''"),
          {});
    // Keys are normalised as code() normalises its lookups: trimmed and lower-cased.
    while (q.next())
        m_codes.insert(q.value(0).toString() + sep() + q.value(1).toString().trimmed().toLower(),
                       q.value(2).toString().trimmed());
}

QStringList SyncEngine::checkDictionaries()
{
    QStringList acts;
    // Only the acts of the parts chosen for the run are checked.
    if (m_opt.parts & Students)
        acts << "InsertBiodataMahasiswa"
             << "UpdateBiodataMahasiswa"
             << "InsertRiwayatPendidikanMahasiswa"
             << "UpdateRiwayatPendidikanMahasiswa";
    if (m_opt.parts & Classes)
        acts << "InsertKelasKuliah"
             << "UpdateKelasKuliah"
             << "InsertPesertaKelasKuliah";
    if (m_opt.parts & Grades)
        acts << "UpdateNilaiPerkuliahanKelas";
    if (m_opt.parts & Activity)
        acts << "InsertPerkuliahanMahasiswa"
             << "UpdatePerkuliahanMahasiswa";
    if (m_opt.parts & Leavers)
        acts << "InsertMahasiswaLulusDO"
             << "UpdateMahasiswaLulusDO";
    QStringList problems;
    for (const QString& act : acts) {
        // One GetDictionary call per act, the act's name in "fungsi".
        const Reply r = m_client->call(QStringLiteral("GetDictionary"), {{QStringLiteral("fungsi"), act}});
        // A network failure stops the run at once, even a dry run; a refusal is only a problem.
        if (r.kind == Reply::TransportFailed)
            stop(QStringLiteral("GetDictionary %1: %2").arg(act, r.describe()));
        Dictionary d;
        // A refusal and an answer that does not parse are both problems, except for the one act
        // below.
        if (!r.ok() || !ParseDictionary(r.data, &d)) {
            // Older feeders have no update of a graduation: such records are
            // reported, the rest of the run goes on.
            if (act == QLatin1String("UpdateMahasiswaLulusDO")) {
                // Marked unavailable so process() reports such updates instead of sending them.
                m_unavailable.insert(act);
                continue;
            }
            problems << (r.ok() ? QStringLiteral("%1: jawaban GetDictionary tidak dapat dibaca").arg(act)
                                : QStringLiteral("%1: GetDictionary gagal: %2").arg(act, r.describe()));
            continue;
        }
        // ActByName is dereferenced as it is: every act listed above must be known to it.
        const FieldCheck c = CheckDictionary(*ActByName(act), d);
        problems << c.problems;
        // The check's alsoRequired and numbers sets are used later by the walks and by encode().
        m_checks.insert(act, c);
    }
    return problems;
}

// ---------------------------------------------------------------- building records

namespace {

void put(QJsonObject& record, const QString& field, const QString& value)
{
    // Empty values are never stored, so record.contains tells whether a field was given at all.
    if (!value.isEmpty())
        record.insert(field, value);
}

}   // namespace

// A code for a college value: put in the record, or named as missing.
void SyncEngine::needCode(Item& item, const QString& field, const QString& kind, const QString& local,
                          const QString& what) const
{
    const QString loc = local.trimmed();
    const QString c = code(kind, loc);
    // An empty local value gives neither code nor note; requireFields names the field later if it
    // is required.
    if (!c.isEmpty())
        put(item.record, field, c);
    else if (!loc.isEmpty())
        item.missing << QStringLiteral("kode Feeder untuk %1 '%2'").arg(what, loc);
}

namespace {

// Names the required fields the record lacks (those already named are not named again).
void requireFields(SyncEngine::Item& item, const QStringList& fields, const QSet<QString>& alsoRequired,
                   const QStringList& leave = {})
{
    // The fields the feeder's dictionary also demands are added to the act's own required list.
    QStringList need = fields;
    for (const QString& f : alsoRequired)
        if (!need.contains(f))
            need << f;
    for (const QString& f : need) {
        // leave holds fields already reported another way, such as a parent id whose absence makes
        // the record wait.
        if (leave.contains(f) || item.record.contains(f))
            continue;
        const QString label = labelOf(f);
        // Already named means a note holds " label " or is the label: "kode Feeder untuk agama
        // 'X'" keeps "agama" from being named again.
        bool named = false;
        for (const QString& m : item.missing)
            if (m.contains(QLatin1Char(' ') + label + QLatin1Char(' ')) || m == label)
                named = true;
        if (!named)
            item.missing << label;
    }
}

// The feeder id of a record this one needs: its id when the feeder has it,
// "(baru)" when the check would send it, else empty.
QString parentId(const QSqlQuery& q, int idColumn, int statusColumn, int checkColumn)
{
    // "ok" means the parent is in the feeder with this id.
    if (q.value(statusColumn).toString() == QLatin1String("ok"))
        return q.value(idColumn).toString();
    // A row in the parent's feeder_uji_ table (marked by a dry run) gives "(baru)"; in a send run
    // those tables stay empty, so an unsent parent always makes the child wait.
    return q.value(checkColumn).isNull() ? QString() : QStringLiteral("(baru)");
}

void takeMapping(SyncEngine::Item& item, const QSqlQuery& q, int first)
{
    // Four columns from first: Id_feeder, Status, Data_kirim, Log_id; with no feeder_id row these
    // read as empty, empty, null and 0.
    item.mappedId = q.value(first).toString();
    item.mapStatus = q.value(first + 1).toString();
    item.sentData = q.value(first + 2);
    item.logId = q.value(first + 3).toLongLong();
}

}   // namespace

void SyncEngine::walkStudents()
{
    // The insert act's required fields are also the ones checked before an update.
    const ActSpec& insertAct = *ActByName(QStringLiteral("InsertBiodataMahasiswa"));
    QSet<QString> alsoRequired = m_checks.value(insertAct.name).alsoRequired;
    // No condition: every student in scope.
    forEachPage(QString(), [&](const QString& after, const QString& last) {
        QVector<Item> items = readItems(
            QStringLiteral(
                "SELECT l.NIM, m.NIM, m.Nm_mhs, m.Jenis_kelamin, m.Tempat_lahir, m.Tgl_lahir, m.Telepon_mhs, "
                "f.NIK, f.NISN, f.Agama, f.Kewarganegaraan, f.Kelurahan, f.Id_wilayah, f.Kode_pos, f.Nama_ibu, "
                "f.Nama_ayah, f.Handphone, f.Email, f.Penerima_kps, "
                "i.Id_feeder, i.Status, i.Data_kirim, i.Log_id "
                "FROM feeder_lingkup l LEFT JOIN mahasiswa m ON m.NIM = l.NIM "
                "LEFT JOIN feeder_mahasiswa f ON f.NIM = l.NIM "
                "LEFT JOIN feeder_id i ON i.Jenis = 'mahasiswa' AND i.Kunci = l.NIM "
                "WHERE l.NIM > :a AND l.NIM <= :b ORDER BY l.NIM"),
            {{"a", after}, {"b", last}}, [&](const QSqlQuery& q, Item& it) {
                it.kind = QStringLiteral("mahasiswa");
                // The key comes from the scope table, so it is there even when the student record
                // is not.
                it.key = q.value(0).toString();
                it.name = textOf(q.value(2));
                it.logTable = QStringLiteral("mahasiswa");
                it.logKey = it.key;
                QJsonObject& r = it.record;
                // No student record: the NIM appears only in plans or leave.
                if (q.value(1).isNull())
                    it.missing << QStringLiteral("data mahasiswa (NIM hanya ada di FRS atau cuti)");
                put(r, "nama_mahasiswa", textOf(q.value(2)));
                // Only L or P is sent; any other value leaves the field out and requireFields
                // names it.
                const QString sex = textOf(q.value(3)).toUpper();
                if (sex == QLatin1String("L") || sex == QLatin1String("P"))
                    put(r, "jenis_kelamin", sex);
                put(r, "tempat_lahir", textOf(q.value(4)));
                put(r, "tanggal_lahir", textOf(q.value(5)));
                put(r, "nik", textOf(q.value(7)));
                put(r, "nisn", textOf(q.value(8)));
                needCode(it, QStringLiteral("id_agama"), QStringLiteral("agama"), textOf(q.value(9)),
                         QStringLiteral("agama"));
                // A student of an Indonesian college is a citizen unless the supplementary data says otherwise.
                const QString nation = textOf(q.value(10)).toUpper();
                // An empty nationality is sent as ID.
                put(r, "kewarganegaraan", nation.isEmpty() ? QStringLiteral("ID") : nation);
                put(r, "kelurahan", textOf(q.value(11)));
                put(r, "id_wilayah", textOf(q.value(12)));
                put(r, "kode_pos", textOf(q.value(13)));
                put(r, "nama_ibu_kandung", textOf(q.value(14)));
                put(r, "nama_ayah", textOf(q.value(15)));
                const QString hp = textOf(q.value(16));
                // The supplementary mobile number comes first; the student record's phone fills
                // in.
                put(r, "handphone", hp.isEmpty() ? textOf(q.value(6)) : hp);
                put(r, "email", textOf(q.value(17)));
                const QString kps = textOf(q.value(18));
                // Anything but "1" is sent as "0".
                put(r, "penerima_kps", kps == QLatin1String("1") ? kps : QStringLiteral("0"));
                // The three special-needs ids are always sent as 0.
                for (const char* f :
                     {"id_kebutuhan_khusus_mahasiswa", "id_kebutuhan_khusus_ayah", "id_kebutuhan_khusus_ibu"})
                    put(r, QLatin1String(f), QStringLiteral("0"));
                requireFields(it, insertAct.required, alsoRequired);
                // The mapping columns start at column 19.
                takeMapping(it, q, 19);
            });
        for (Item& it : items)
            process(it);
    });
}

void SyncEngine::walkHistories()
{
    // Histories are checked against the insert act's fields as students are.
    const ActSpec& insertAct = *ActByName(QStringLiteral("InsertRiwayatPendidikanMahasiswa"));
    const QSet<QString> alsoRequired = m_checks.value(insertAct.name).alsoRequired;
    forEachPage(QString(), [&](const QString& after, const QString& last) {
        QVector<Item> items = readItems(
            QStringLiteral("SELECT l.NIM, m.Nm_mhs, f.Jenis_daftar, f.Jalur_masuk, f.Tgl_daftar, f.Pembiayaan, "
                           "f.Biaya_masuk, pm.Id_feeder, pm.Status, u.Kunci, "
                           "i.Id_feeder, i.Status, i.Data_kirim, i.Log_id "
                           "FROM feeder_lingkup l LEFT JOIN mahasiswa m ON m.NIM = l.NIM "
                           "LEFT JOIN feeder_mahasiswa f ON f.NIM = l.NIM "
                           "LEFT JOIN feeder_id pm ON pm.Jenis = 'mahasiswa' AND pm.Kunci = l.NIM "
                           "LEFT JOIN feeder_uji_mahasiswa u ON u.Kunci = l.NIM "
                           "LEFT JOIN feeder_id i ON i.Jenis = 'registrasi' AND i.Kunci = l.NIM "
                           "WHERE l.NIM > :a AND l.NIM <= :b ORDER BY l.NIM"),
            {{"a", after}, {"b", last}}, [&](const QSqlQuery& q, Item& it) {
                it.kind = QStringLiteral("registrasi");
                it.key = q.value(0).toString();
                it.name = textOf(q.value(1));
                QJsonObject& r = it.record;
                // Columns 7, 8 and 9: the student's feeder id, its state and the dry-run mark.
                const QString parent = parentId(q, 7, 8, 9);
                if (parent.isEmpty())
                    it.waitingFor = QStringLiteral("Mahasiswa %1 belum ada di Feeder").arg(it.key);
                // An empty parent id is left out of the record.
                put(r, "id_mahasiswa", parent);
                put(r, "nim", it.key);
                const QString jenis = textOf(q.value(2));
                const QString jenisCode = code(QStringLiteral("jenis_daftar"), jenis);
                // Unlike needCode, an empty type is looked up too (proposeCodes gave the empty
                // value a row) and is named "(kosong)" when it has no code.
                if (!jenisCode.isEmpty())
                    put(r, "id_jenis_daftar", jenisCode);
                else
                    it.missing << QStringLiteral("kode Feeder untuk jenis pendaftaran '%1'")
                                      .arg(jenis.isEmpty() ? QStringLiteral("(kosong)") : jenis);
                needCode(it, QStringLiteral("id_jalur_daftar"), QStringLiteral("jalur_masuk"), textOf(q.value(3)),
                         QStringLiteral("jalur masuk"));
                // The intake: the year in the NIM, its odd term.
                const Period intake{IntakeYear(it.key), 1};
                needCode(it, QStringLiteral("id_periode_masuk"), QStringLiteral("periode"), intake.label(),
                         QStringLiteral("periode masuk"));
                put(r, "tanggal_daftar", textOf(q.value(4)));
                put(r, "id_perguruan_tinggi", m_ptId);
                needCode(it, QStringLiteral("id_prodi"), QStringLiteral("prodi"), ProgrammeOfNim(it.key),
                         QStringLiteral("program studi"));
                const QString biaya = textOf(q.value(5));
                const QString biayaCode = code(QStringLiteral("pembiayaan"), biaya);
                // Financing as for the type, except that an empty value is not named here.
                if (!biayaCode.isEmpty())
                    put(r, "id_pembiayaan", biayaCode);
                else if (!biaya.isEmpty())
                    it.missing << QStringLiteral("kode Feeder untuk pembiayaan '%1'").arg(biaya);
                // A number as text: 1500000 gives "1500000", never a locale's separators.
                if (!q.value(6).isNull())
                    put(r, "biaya_masuk", numberText(q.value(6).toDouble()));
                // id_mahasiswa is left out: its absence already makes the record wait.
                requireFields(it, insertAct.required, alsoRequired, {"id_mahasiswa"});
                takeMapping(it, q, 10);
            });
        for (Item& it : items)
            process(it);
    });
}

namespace {

QString classKey(const QString& period, const QString& course, const QString& programme, const QString& type)
{
    // Period id, course, programme and class type joined by "/", as in "20241/TI101/Teknik
    // Informatika/Reguler".
    return QStringLiteral("%1/%2/%3/%4").arg(period, course, programme, type);
}

}   // namespace

void SyncEngine::walkClasses()
{
    // Classes are paged by their group, not by student, so forEachPage is not used.
    const ActSpec& insertAct = *ActByName(QStringLiteral("InsertKelasKuliah"));
    const QSet<QString> alsoRequired = m_checks.value(insertAct.name).alsoRequired;
    const Period& p = m_opt.period;
    // Position of the last group read; empty texts start before every group.
    QString a, b, c;
    for (;;) {
        // Groups are paged by the row comparison (g.Kd, g.Jurusan, g.Kelas) > (:a, :b, :c) in the
        // same order, so each page starts right after the previous page's last group.
        QVector<Item> items = readItems(
            QStringLiteral(
                "SELECT g.Kd, g.Jurusan, g.Kelas, g.Peserta, mk.Nm_matakuliah, "
                "i.Id_feeder, i.Status, i.Data_kirim, i.Log_id FROM ("
                " SELECT Kd_matakuliah AS Kd, COALESCE(Jurusan, '') AS Jurusan, "
                " COALESCE(Status_kelas, '') AS Kelas, COUNT(DISTINCT NIM) AS Peserta FROM frs "
                " WHERE Thn_akademik = :t AND Keterangan = :k AND Kd_matakuliah IS NOT NULL AND "
                " Kd_matakuliah <> '' GROUP BY Kd_matakuliah, COALESCE(Jurusan, ''), COALESCE(Status_kelas, '')"
                ") g LEFT JOIN mata_kuliah mk ON mk.Kd_matakuliah = g.Kd "
                "LEFT JOIN feeder_id i ON i.Jenis = 'kelas' AND "
                " i.Kunci = CONCAT(:p, '/', g.Kd, '/', g.Jurusan, '/', g.Kelas) "
                "WHERE (g.Kd, g.Jurusan, g.Kelas) > (:a, :b, :c) "
                "ORDER BY g.Kd, g.Jurusan, g.Kelas LIMIT %1")
                .arg(pageSize),
            {{"t", p.academicYear()}, {"k", p.parity()}, {"p", p.id()}, {"a", a}, {"b", b}, {"c", c}},
            [&](const QSqlQuery& q, Item& it) {
                it.kind = QStringLiteral("kelas");
                const QString kd = q.value(0).toString();
                const QString prog = q.value(1).toString();
                const QString type = q.value(2).toString();
                // After the page the three hold its last row's group, the start of the next page.
                a = kd;
                b = prog;
                c = type;
                it.key = classKey(p.id(), kd, prog, type);
                // The course's name, or its code when the name is empty, and the number of
                // students in the group.
                it.name = QStringLiteral("%1 (%2 mahasiswa)")
                              .arg(textOf(q.value(4)).isEmpty() ? kd : textOf(q.value(4)))
                              .arg(q.value(3).toInt());
                QJsonObject& r = it.record;
                const QString prodi = code(QStringLiteral("prodi"), prog);
                // An empty programme in the plans is named as such; otherwise the unmapped
                // programme is named.
                if (prodi.isEmpty())
                    it.missing << (prog.isEmpty() ? QStringLiteral("program studi di FRS")
                                                  : QStringLiteral("kode Feeder untuk program studi '%1'").arg(prog));
                put(r, "id_prodi", prodi);
                put(r, "id_semester", m_periodId);
                if (!prodi.isEmpty()) {
                    // The course is looked up only when the programme has a code.
                    const QString matkul = m_courses.value(prodi + sep() + kd.toLower());
                    if (matkul.isEmpty())
                        it.missing
                            << QStringLiteral("mata kuliah %1 belum ada di Feeder (program studi %2)").arg(kd, prog);
                    put(r, "id_matkul", matkul);
                }
                // The class type maps through the nama_kelas codes proposeCodes adds.
                const QString name = code(QStringLiteral("nama_kelas"), type);
                if (name.isEmpty())
                    it.missing << QStringLiteral("nama kelas untuk '%1'")
                                      .arg(type.isEmpty() ? QStringLiteral("(kosong)") : type);
                // The feeder takes class names of at most five characters.
                put(r, "nama_kelas_kuliah", name.left(5));
                // The three fields left out are named above when missing.
                requireFields(it, insertAct.required, alsoRequired, {"id_prodi", "id_matkul", "nama_kelas_kuliah"});
                takeMapping(it, q, 5);
            });
        // An empty page ends the walk.
        if (items.isEmpty())
            break;
        for (Item& it : items)
            process(it);
    }
    // Flushed here as forEachPage would.
    flushResults();
}

// The period's plan rows of a page of students, one per student and course:
// NIM, Kd, Jurusan, Kelas and `columns`. Parameters: pageParams.
QString SyncEngine::planRowsOfPage(const QString& columns, const QString& join, const QString& where)
{
    // One row per student and course; MAX picks one programme and one class type when the
    // student's plan rows for the course differ.
    return QStringLiteral(" SELECT f.NIM, f.Kd_matakuliah AS Kd, MAX(COALESCE(f.Jurusan, '')) AS Jurusan, "
                          " MAX(COALESCE(f.Status_kelas, '')) AS Kelas%1 FROM frs f %2 "
                          " WHERE f.Thn_akademik = :t AND f.Keterangan = :k AND f.NIM > :a AND f.NIM <= :b AND "
                          " f.Kd_matakuliah IS NOT NULL AND f.Kd_matakuliah <> '' %3 GROUP BY f.NIM, f.Kd_matakuliah")
        .arg(columns, join, where);
}

// The period, the page's NIMs, and the period's id four times (one name per use).
QVariantMap SyncEngine::pageParams(const QString& after, const QString& last) const
{
    const Period& p = m_opt.period;
    // p, p2, p3 and p4 all carry the period's id, one name for each use in a query.
    return {{"t", p.academicYear()}, {"k", p.parity()}, {"a", after},   {"b", last},
            {"p", p.id()},           {"p2", p.id()},    {"p3", p.id()}, {"p4", p.id()}};
}

void SyncEngine::walkParticipants()
{
    const Period& p = m_opt.period;
    // Scope rows marked Aktif: the students with a plan in the period.
    forEachPage(QStringLiteral("Status = 'Aktif'"), [&](const QString& after, const QString& last) {
        QVector<Item> items = readItems(
            QStringLiteral("SELECT g.NIM, g.Kd, g.Jurusan, g.Kelas, m.Nm_mhs, "
                           "r.Id_feeder, r.Status, ur.Kunci, k.Id_feeder, k.Status, uk.Kunci, "
                           "i.Id_feeder, i.Status, i.Data_kirim, i.Log_id FROM (")
                + planRowsOfPage(QString(), QString(), QString())
                + QStringLiteral(
                    ") g "
                    "LEFT JOIN mahasiswa m ON m.NIM = g.NIM "
                    "LEFT JOIN feeder_id r ON r.Jenis = 'registrasi' AND r.Kunci = g.NIM "
                    "LEFT JOIN feeder_uji_registrasi ur ON ur.Kunci = g.NIM "
                    "LEFT JOIN feeder_id k ON k.Jenis = 'kelas' AND k.Kunci = CONCAT(:p, '/', g.Kd, '/', g.Jurusan, '/', g.Kelas) "
                    "LEFT JOIN feeder_uji_kelas uk ON uk.Kunci = CONCAT(:p2, '/', g.Kd, '/', g.Jurusan, '/', g.Kelas) "
                    "LEFT JOIN feeder_id i ON i.Jenis = 'peserta' AND i.Kunci = CONCAT(:p3, '/', g.NIM, '/', g.Kd) "
                    "ORDER BY g.NIM, g.Kd"),
            pageParams(after, last), [&](const QSqlQuery& q, Item& it) {
                it.kind = QStringLiteral("peserta");
                const QString nim = q.value(0).toString();
                const QString kd = q.value(1).toString();
                // The key holds the period, NIM and course but not the class, so a student moved
                // to another class keeps the key while the composite id changes.
                it.key = QStringLiteral("%1/%2/%3").arg(p.id(), nim, kd);
                it.name = textOf(q.value(4));
                const QString reg = parentId(q, 5, 6, 7);
                const QString cls = parentId(q, 8, 9, 10);
                // The class is checked first: when both parents are missing only the class is
                // named.
                if (cls.isEmpty())
                    it.waitingFor = QStringLiteral("Kelas %1 belum ada di Feeder")
                                        .arg(classKey(p.id(), kd, q.value(2).toString(), q.value(3).toString()));
                else if (reg.isEmpty())
                    it.waitingFor = QStringLiteral("Riwayat pendidikan %1 belum ada di Feeder").arg(nim);
                // Empty ids are left out of the record, which holds nothing but these two key
                // fields.
                put(it.record, "id_kelas_kuliah", cls);
                put(it.record, "id_registrasi_mahasiswa", reg);
                takeMapping(it, q, 11);
            });
        for (Item& it : items)
            process(it);
    });
}

void SyncEngine::walkGrades()
{
    const Period& p = m_opt.period;
    // Only students with a plan, as for participants.
    forEachPage(QStringLiteral("Status = 'Aktif'"), [&](const QString& after, const QString& last) {
        QVector<Item> items = readItems(
            QStringLiteral("SELECT g.NIM, g.Kd, g.Nilai, g.Jumlah, m.Nm_mhs, "
                           "r.Id_feeder, r.Status, k.Id_feeder, k.Status, ps.Status, up.Kunci, "
                           "i.Id_feeder, i.Status, i.Data_kirim, i.Log_id FROM (")
                + planRowsOfPage(
                    QStringLiteral(", MAX(p.Nilai) AS Nilai, COUNT(DISTINCT p.Nilai) AS Jumlah"),
                    QStringLiteral("JOIN penilaian p ON p.NIM = f.NIM AND p.Kd_matakuliah = f.Kd_matakuliah "
                                   "AND p.Thn_akademik = f.Thn_akademik"),
                    QStringLiteral("AND p.Nilai IS NOT NULL AND p.Nilai <> ''"))
                + QStringLiteral(
                    ") g "
                    "LEFT JOIN mahasiswa m ON m.NIM = g.NIM "
                    "LEFT JOIN feeder_id r ON r.Jenis = 'registrasi' AND r.Kunci = g.NIM "
                    "LEFT JOIN feeder_id k ON k.Jenis = 'kelas' AND k.Kunci = CONCAT(:p, '/', g.Kd, '/', g.Jurusan, '/', g.Kelas) "
                    "LEFT JOIN feeder_id ps ON ps.Jenis = 'peserta' AND ps.Kunci = CONCAT(:p2, '/', g.NIM, '/', g.Kd) "
                    "LEFT JOIN feeder_uji_peserta up ON up.Kunci = CONCAT(:p3, '/', g.NIM, '/', g.Kd) "
                    "LEFT JOIN feeder_id i ON i.Jenis = 'nilai' AND i.Kunci = CONCAT(:p4, '/', g.NIM, '/', g.Kd) "
                    "ORDER BY g.NIM, g.Kd"),
            pageParams(after, last), [&](const QSqlQuery& q, Item& it) {
                it.kind = QStringLiteral("nilai");
                const QString nim = q.value(0).toString();
                const QString kd = q.value(1).toString();
                const QString letter = q.value(2).toString().trimmed();
                it.key = QStringLiteral("%1/%2/%3").arg(p.id(), nim, kd);
                it.name = textOf(q.value(4));
                it.logTable = QStringLiteral("penilaian");
                it.logKey = QStringLiteral("%1 / %2 / %3").arg(nim, kd, p.academicYear());
                // Two different grades for one course and year are reported, never resolved.
                if (q.value(3).toInt() > 1)
                    it.missing << QStringLiteral("nilai ganda (lebih dari satu nilai untuk mata kuliah dan tahun ini)");
                // A participant counts when it is in the feeder or marked by a dry run.
                const bool participant = q.value(9).toString() == QLatin1String("ok") || !q.value(10).isNull();
                if (!participant)
                    it.waitingFor = QStringLiteral("Peserta kelas %1 belum ada di Feeder").arg(it.key);
                // The class and registration ids go into keyValues, not the record: they form the
                // update's key, and a change of them changes fullRecord and so shows as a change;
                // "(baru)" when the parent is not yet in the feeder.
                it.keyValues.insert(QStringLiteral("id_kelas_kuliah"),
                                    q.value(8).toString() == QLatin1String("ok") ? q.value(7).toString()
                                                                                 : QStringLiteral("(baru)"));
                it.keyValues.insert(QStringLiteral("id_registrasi_mahasiswa"),
                                    q.value(6).toString() == QLatin1String("ok") ? q.value(5).toString()
                                                                                 : QStringLiteral("(baru)"));
                // A letter without a code is named by needCode; requireFields leaves nilai_angka
                // out so it is not named twice.
                needCode(it, QStringLiteral("nilai_angka"), QStringLiteral("nilai_angka"), letter,
                         QStringLiteral("nilai angka huruf"));
                put(it.record, "nilai_huruf", letter);
                // The weight is scaled by 100 and given to GpaText, as the activity walk gives it
                // gpaHundredths().
                put(it.record, "nilai_indeks", GpaText(qint64{GradeWeight(letter)} * 100));
                requireFields(it, {"nilai_angka", "nilai_huruf", "nilai_indeks"}, {}, {"nilai_angka"});
                takeMapping(it, q, 11);
            });
        for (Item& it : items)
            process(it);
    });
}

namespace {

// A term's grade rows and the rows up to and including it, summed by the
// grade module's rules (the study result card's).
struct Sums {
    // Rows of the term itself: the period's year and the plan's semester number.
    GradeSums term;
    // Rows up to and including the term, for the cumulative figures.
    GradeSums upTo;
    // Every row, for the leavers' grade-point average.
    GradeSums all;
};

}   // namespace

// Sums of the students of a page: the term's rows (semester number and year
// of the student's plan in the period, as the study result card selects
// them) and every row up to it (earlier years, and this year's rows of a
// semester number not above the plan's; short-semester rows, which carry no
// semester number, count from the year after).
// Only the rows of the page's own students (`scope`: which students of the
// period the page holds), never those of other students whose numbers lie
// between them.
static QHash<QString, Sums> sumsOfPage(Connection* db, const QString& after, const QString& last, const QString& scope,
                                       const Period& p, const QHash<QString, int>& semesterOf)
{
    // One entry per student that has grade rows; others read as empty sums.
    QHash<QString, Sums> out;
    QSqlQuery q(db->db());
    q.setForwardOnly(true);
    // scope is a fixed condition on the scope row, so only the page's students in that part of the
    // scope are summed.
    q.prepare(QStringLiteral("SELECT n.NIM, n.Thn_akademik, n.Semester, n.Nilai, m.SKS FROM penilaian n "
                             "JOIN feeder_lingkup l ON l.NIM = n.NIM AND %1 "
                             "LEFT JOIN mata_kuliah m ON m.Kd_matakuliah = n.Kd_matakuliah "
                             "WHERE n.NIM > :a AND n.NIM <= :b")
                  .arg(scope));
    // A null start becomes the empty text, as query() does.
    q.bindValue(QStringLiteral(":a"), after.isNull() ? QStringLiteral("") : after);
    q.bindValue(QStringLiteral(":b"), last);
    db->run(q);
    const QString year = p.academicYear();
    while (q.next()) {
        const QString nim = q.value(0).toString();
        const QString thn = q.value(1).toString();
        const QString smt = q.value(2).toString().trimmed();
        const QString nilai = q.value(3).toString();
        // A course missing from mata_kuliah counts with 0 credits.
        const double sks = q.value(4).isNull() ? 0 : q.value(4).toDouble();
        Sums& s = out[nim];
        s.all.add(nilai, sks);
        // A student without a plan semester (on leave, or any student when no map is given) uses
        // 0.
        const int planSemester = semesterOf.value(nim, 0);
        // Academic years compare as text because they share the form yyyy/yyyy: "2023/2024" <
        // "2024/2025". With plan semester 3 in 2024/2025, a row of semester 2 that year goes into
        // upTo only, one of semester 3 into both; a row with no semester that year is in neither.
        if (thn < year || (thn == year && !smt.isEmpty() && smt.toInt() <= planSemester))
            s.upTo.add(nilai, sks);
        if (thn == year && !smt.isEmpty() && smt.toInt() == planSemester)
            s.term.add(nilai, sks);
    }
    return out;
}

void SyncEngine::walkActivity()
{
    const ActSpec& insertAct = *ActByName(QStringLiteral("InsertPerkuliahanMahasiswa"));
    const QSet<QString> alsoRequired = m_checks.value(insertAct.name).alsoRequired;
    const Period& p = m_opt.period;
    // Students active or on leave.
    forEachPage(QStringLiteral("Status <> ''"), [&](const QString& after, const QString& last) {
        QHash<QString, int> semesterOf;
        QHash<QString, QString> statusOf;
        QVector<Item> items =
            readItems(QStringLiteral("SELECT l.NIM, l.Smt, l.Status, m.Nm_mhs, f.Biaya_kuliah, f.Pembiayaan, "
                                     "r.Id_feeder, r.Status, ur.Kunci, i.Id_feeder, i.Status, i.Data_kirim, i.Log_id "
                                     "FROM feeder_lingkup l LEFT JOIN mahasiswa m ON m.NIM = l.NIM "
                                     "LEFT JOIN feeder_mahasiswa f ON f.NIM = l.NIM "
                                     "LEFT JOIN feeder_id r ON r.Jenis = 'registrasi' AND r.Kunci = l.NIM "
                                     "LEFT JOIN feeder_uji_registrasi ur ON ur.Kunci = l.NIM "
                                     "LEFT JOIN feeder_id i ON i.Jenis = 'akm' AND i.Kunci = CONCAT(:p, '/', l.NIM) "
                                     "WHERE l.NIM > :a AND l.NIM <= :b AND l.Status <> '' ORDER BY l.NIM"),
                      {{"p", p.id()}, {"a", after}, {"b", last}}, [&](const QSqlQuery& q, Item& it) {
                          it.kind = QStringLiteral("akm");
                          const QString nim = q.value(0).toString();
                          it.key = QStringLiteral("%1/%2").arg(p.id(), nim);
                          it.name = textOf(q.value(3));
                          it.logTable = QStringLiteral("penilaian");
                          it.logKey = nim;
                          // Any grade row of the student, whose keys begin with the NIM and " / ",
                          // can explain a change of activity.
                          it.logKeyIsPrefix = true;
                          // semesterOf and statusOf are filled here, while the page is read, and
                          // used by the sums after it.
                          semesterOf.insert(nim, q.value(1).toString().toInt());
                          statusOf.insert(nim, q.value(2).toString());
                          QJsonObject& r = it.record;
                          const QString reg = parentId(q, 6, 7, 8);
                          if (reg.isEmpty())
                              it.waitingFor = QStringLiteral("Riwayat pendidikan %1 belum ada di Feeder").arg(nim);
                          put(r, "id_registrasi_mahasiswa", reg);
                          put(r, "id_semester", m_periodId);
                          needCode(it, QStringLiteral("id_status_mahasiswa"), QStringLiteral("status"),
                                   q.value(2).toString(), QStringLiteral("status"));
                          if (!q.value(4).isNull())
                              put(r, "biaya_kuliah_smt", numberText(q.value(4).toDouble()));
                          const QString biaya = textOf(q.value(5));
                          const QString biayaCode = code(QStringLiteral("pembiayaan"), biaya);
                          if (!biayaCode.isEmpty())
                              put(r, "id_pembiayaan", biayaCode);
                          else if (!biaya.isEmpty())
                              it.missing << QStringLiteral("kode Feeder untuk pembiayaan '%1'").arg(biaya);
                          takeMapping(it, q, 9);
                      });
        // Computed after readItems, which filled semesterOf for this page.
        const QHash<QString, Sums> sums =
            sumsOfPage(m_db, after, last, QStringLiteral("l.Status <> ''"), p, semesterOf);
        for (Item& it : items) {
            // The key "20241/NIM" gives the NIM after its first slash.
            const QString nim = it.key.section(QLatin1Char('/'), 1);
            const Sums s = sums.value(nim);
            const bool active = statusOf.value(nim) == QLatin1String("Aktif");
            // On leave: no grades of the term.
            const GradeSums term = active ? s.term : GradeSums();
            // IPS and semester credits from the term's rows.
            put(it.record, "ips", GpaText(term.gpaHundredths()));
            put(it.record, "sks_semester", numberText(term.credits()));
            // IPK and total credits from the rows up to the term.
            put(it.record, "ipk", GpaText(s.upTo.gpaHundredths()));
            put(it.record, "total_sks", numberText(s.upTo.credits()));
            // Required fields are checked only now, after the sums are in the record.
            requireFields(it, insertAct.required, alsoRequired, {"id_registrasi_mahasiswa"});
            process(it);
        }
    });
}

void SyncEngine::walkLeavers()
{
    const ActSpec& insertAct = *ActByName(QStringLiteral("InsertMahasiswaLulusDO"));
    const QSet<QString> alsoRequired = m_checks.value(insertAct.name).alsoRequired;
    const Period& p = m_opt.period;
    // Students marked as graduated or left.
    forEachPage(QStringLiteral("Keluar <> ''"), [&](const QString& after, const QString& last) {
        QVector<Item> items = readItems(
            QStringLiteral("SELECT l.NIM, l.Keluar, m.Nm_mhs, t.Tgl_lulus, t.Judul_SK_TA, f.Tgl_keluar, "
                           "f.Jenis_keluar, f.Keterangan_keluar, f.No_sk_yudisium, f.Tgl_sk_yudisium, f.No_ijazah, "
                           "r.Id_feeder, r.Status, ur.Kunci, i.Id_feeder, i.Status, i.Data_kirim, i.Log_id "
                           "FROM feeder_lingkup l LEFT JOIN mahasiswa m ON m.NIM = l.NIM "
                           "LEFT JOIN tugas_akhir t ON t.NIM = l.NIM "
                           "LEFT JOIN feeder_mahasiswa f ON f.NIM = l.NIM "
                           "LEFT JOIN feeder_id r ON r.Jenis = 'registrasi' AND r.Kunci = l.NIM "
                           "LEFT JOIN feeder_uji_registrasi ur ON ur.Kunci = l.NIM "
                           "LEFT JOIN feeder_id i ON i.Jenis = 'keluar' AND i.Kunci = l.NIM "
                           "WHERE l.NIM > :a AND l.NIM <= :b AND l.Keluar <> '' ORDER BY l.NIM"),
            {{"a", after}, {"b", last}}, [&](const QSqlQuery& q, Item& it) {
                it.kind = QStringLiteral("keluar");
                const QString nim = q.value(0).toString();
                // Graduates and other leavers take their kind, date and title from different
                // columns.
                const bool graduate = q.value(1).toString() == QLatin1String("Lulus");
                it.key = nim;
                it.name = textOf(q.value(2));
                QJsonObject& r = it.record;
                const QString reg = parentId(q, 11, 12, 13);
                if (reg.isEmpty())
                    it.waitingFor = QStringLiteral("Riwayat pendidikan %1 belum ada di Feeder").arg(nim);
                put(r, "id_registrasi_mahasiswa", reg);
                // Graduates always use the code of "Lulus", the graduation date and the thesis
                // title.
                if (graduate) {
                    needCode(it, QStringLiteral("id_jenis_keluar"), QStringLiteral("jenis_keluar"),
                             QStringLiteral("Lulus"), QStringLiteral("jenis keluar"));
                    put(r, "tanggal_keluar", textOf(q.value(3)));
                    // simplified() folds runs of blanks and line breaks in the title into single
                    // spaces.
                    put(r, "judul_skripsi", textOf(q.value(4)).simplified());
                } else {
                    // Other leavers use their supplementary kind of leaving, or "Keluar" when it
                    // is blank, and the supplementary date.
                    const QString kind = textOf(q.value(6));
                    needCode(it, QStringLiteral("id_jenis_keluar"), QStringLiteral("jenis_keluar"),
                             kind.isEmpty() ? QStringLiteral("Keluar") : kind, QStringLiteral("jenis keluar"));
                    put(r, "tanggal_keluar", textOf(q.value(5)));
                }
                // The period of leaving is always the run's period.
                put(r, "id_periode_keluar", m_periodId);
                put(r, "keterangan", textOf(q.value(7)));
                put(r, "nomor_sk_yudisium", textOf(q.value(8)));
                put(r, "tanggal_sk_yudisium", textOf(q.value(9)));
                put(r, "nomor_ijazah", textOf(q.value(10)));
                // The kind of leaving is already named by needCode when it has no code.
                requireFields(it, insertAct.required, alsoRequired, {"id_registrasi_mahasiswa", "id_jenis_keluar"});
                takeMapping(it, q, 14);
            });
        // The cumulative grade-point average of every grade row (as the transcript counts it).
        const QHash<QString, Sums> sums = sumsOfPage(m_db, after, last, QStringLiteral("l.Keluar <> ''"), p, {});
        for (Item& it : items) {
            const GradeSums all = sums.value(it.key).all;
            // ipk is sent only when at least one graded row was counted.
            if (all.gradedK > 0)
                put(it.record, "ipk", GpaText(all.gpaHundredths()));
            process(it);
        }
    });
}

// ---------------------------------------------------------------- one record

void SyncEngine::process(Item& item)
{
    // Throws for an unknown kind before anything is recorded.
    const KindInfo& k = kindOf(item.kind);
    // Missing data is reported before a missing parent; each case records one result and moves on.
    if (!item.missing.isEmpty()) {
        result(item, QString::fromLatin1(Outcome::Incomplete),
               QStringLiteral("Belum ada: ") + item.missing.join(QStringLiteral(", ")));
        return advance();
    }
    if (!item.waitingFor.isEmpty()) {
        result(item, QString::fromLatin1(Outcome::Waiting), item.waitingFor);
        return advance();
    }
    // The text compared with what the feeder last accepted.
    const QString data = canonical(fullRecord(item));

    // An insert whose answer never came: the feeder is asked first.
    if (item.mapStatus == QLatin1String("kirim") && !m_opt.dryRun) {
        // A "kirim" mark means an insert's answer never came; a send run asks the feeder first, a
        // dry run treats the record as new.
        QString id;
        int matches = 0;
        // A failed lookup has recorded its result or stopped the run.
        if (!lookUp(item, k, &id, &matches))
            return advance();
        if (matches == 1) {
            // Found once: mapped with no data, so the branch below sees sentData null and sends an
            // update to align the content.
            storeMapping(item, id, QString());
            item.mapStatus = QStringLiteral("ok");
            item.mappedId = id;
            item.sentData = QVariant();
        } else if (matches == 0) {
            // Not in the feeder: the mark goes and the record is sent as new.
            dropPending(item);
            item.mapStatus.clear();
        } else {
            // Several matches: nothing is sent, the Admin must look.
            result(item, QString::fromLatin1(Outcome::Unknown),
                   QStringLiteral("%1 data di Feeder cocok; periksa di Feeder").arg(matches));
            return advance();
        }
    }

    if (item.mapStatus == QLatin1String("ok")) {
        // The same canonical text as last accepted: nothing to send.
        if (!item.sentData.isNull() && item.sentData.toString() == data) {
            ++m_res.counts[QString::fromLatin1(Unchanged)];
            return advance();
        }
        // For participants the mapped id is the composite key, so an equal key is the same row; in
        // a send run a row found by lookup also gets its data stored.
        if (k.updateAct.isEmpty() && compositeId(item, k) == item.mappedId) {
            // A row that is all key (a class participant): the same key is the same row.
            if (!m_opt.dryRun && item.sentData.isNull())
                storeMapping(item, item.mappedId, data);
            ++m_res.counts[QString::fromLatin1(Unchanged)];
            return advance();
        }
    }
    // Mapped records of kinds that can change are updated.
    if (item.mapStatus == QLatin1String("ok") && !k.updateAct.isEmpty()) {
        // The changed fields, or "already in the feeder" when the content is unknown.
        const QString why = changeReason(item);
        if (m_opt.dryRun) {
            result(item, QString::fromLatin1(Outcome::WouldUpdate), why);
            return advance();
        }
        // An update act the feeder's dictionary did not know is not attempted.
        if (m_unavailable.contains(k.updateAct)) {
            result(item, QString::fromLatin1(Outcome::Refused),
                   QStringLiteral("%1; Feeder ini tidak mengenal %2, ubah di Feeder").arg(why, k.updateAct));
            return advance();
        }
        // Records its own result or stops the run.
        sendUpdate(item, k, why);
        return advance();
    }

    // New to the feeder; or a row that is all key whose key changed (a
    // participant whose plan moved to another class): the new row is sent, the
    // old one stays in the feeder.
    if (m_opt.dryRun) {
        // Marks a parent so the children of this dry run count it as "(baru)".
        markDry(item);
        result(item, QString::fromLatin1(Outcome::WouldSend), QString());
        return advance();
    }
    // Grades are sent as updates even the first time.
    if (k.insertAct.isEmpty()) {
        // A grade is an update of its participant row, also the first time.
        item.sentData = QVariant();
        // Not yet "ok", so sendUpdate records the result as Sent.
        sendUpdate(item, k, QString());
        return advance();
    }
    // With matchExisting the feeder is searched before an insert, so records typed in by hand are
    // not sent twice.
    if (m_opt.matchExisting && !k.lookupAct.isEmpty()) {
        QString id;
        int matches = 0;
        if (!lookUp(item, k, &id, &matches))
            return advance();
        // Several matches: nothing is sent.
        if (matches > 1) {
            result(item, QString::fromLatin1(Outcome::Unknown),
                   QStringLiteral("%1 data di Feeder cocok; periksa di Feeder").arg(matches));
            return advance();
        }
        // One match: the record is mapped to it.
        if (matches == 1) {
            item.mappedId = id;
            item.mapStatus = QStringLiteral("ok");
            // Participants have nothing to update; the found row is stored with its data.
            if (k.updateAct.isEmpty()) {
                storeMapping(item, id, data);
                result(item, QString::fromLatin1(Outcome::Found), QStringLiteral("sudah ada di Feeder"));
            } else if (m_unavailable.contains(k.updateAct)) {
                storeMapping(item, id, QString());
                result(item, QString::fromLatin1(Outcome::Found),
                       QStringLiteral("sudah ada di Feeder; Feeder ini tidak mengenal %1").arg(k.updateAct));
            } else {
                // Mapped without data, then its content is aligned by an update.
                storeMapping(item, id, QString());
                sendUpdate(item, k, QStringLiteral("sudah ada di Feeder; isinya diselaraskan"));
            }
            return advance();
        }
    }
    // For a participant whose key changed the note names the changed fields; otherwise there is no
    // note.
    sendInsert(item, k, item.mapStatus == QLatin1String("ok") ? changeReason(item) : QString());
    advance();
}

bool SyncEngine::lookUp(Item& item, const KindInfo& k, QString* id, int* matches)
{
    // Conditions are joined with "and" into one filter.
    QStringList conditions;
    // For students: nama_mahasiswa='Ani' and tanggal_lahir='2001-02-03'.
    for (const QString& f : k.lookupFields) {
        // Values come from the record or from keyValues.
        const QString v = valueOf(item, f);
        // The number and the class name are compared without their edge blanks, as clients do.
        if (f == QLatin1String("nim") || f == QLatin1String("nama_kelas_kuliah"))
            conditions << QStringLiteral("trim(%1)=%2").arg(f, Client::quoted(v));
        else
            conditions << QStringLiteral("%1=%2").arg(f, Client::quoted(v));
    }
    *matches = 0;
    // The id of the last matching row read.
    QString found;
    // One matching row is enough to tell found from not found; the read stops early below.
    const Reply r = m_client->readAll(
        k.lookupAct, conditions.join(QStringLiteral(" and ")), QString(), [&](const QJsonObject& row) {
            // Counted per row; the reading stops at 10, so the count then reads 10.
            ++*matches;
            // Kinds without an id field take the item's own composite key.
            found = k.idField.isEmpty() ? compositeId(item, k) : row.value(k.idField).toVariant().toString();
            return *matches < 10;
        });
    // A network failure marks the item Unknown and stops the run.
    if (r.kind == Reply::TransportFailed) {
        result(item, QString::fromLatin1(Outcome::Unknown), QStringLiteral("%1: %2").arg(k.lookupAct, r.describe()));
        stop(QStringLiteral("%1: %2").arg(k.lookupAct, r.describe()));
    }
    if (!r.ok()) {
        // TokenExpired here means the renewal inside call() already failed, so the run stops.
        if (r.errorCode == TokenExpired)
            stop(QStringLiteral("Token Feeder ditolak: %1").arg(r.describe()));
        // Any other refusal is the item's result; the run goes on.
        result(item, QString::fromLatin1(Outcome::Refused), QStringLiteral("%1: %2").arg(k.lookupAct, r.describe()));
        return false;
    }
    // A single match without an id counts as none.
    if (*matches == 1 && found.isEmpty())
        *matches = 0;
    *id = found;
    // The lookup was answered; *matches tells how many rows matched.
    return true;
}

QJsonObject SyncEngine::encode(const QString& act, const QJsonObject& record, const QStringList& fields) const
{
    // The feeder's dictionary says which fields are numbers; the rest go as text.
    const QSet<QString> numbers = m_checks.value(act).numbers;
    // Only the act's own fields, in its order.
    QJsonObject out;
    for (const QString& f : fields) {
        const QJsonValue v = record.value(f);
        // Fields not in the record are left out.
        if (v.isUndefined())
            continue;
        const QString text = v.toString();
        bool isNumber = false;
        // Number fields whose text parses go as JSON numbers: "21" becomes 21, "2.5" becomes 2.5;
        // everything else goes as text.
        const double d = text.toDouble(&isNumber);
        if (numbers.contains(f) && isNumber)
            out.insert(f, d);
        else
            out.insert(f, text);
    }
    return out;
}

bool SyncEngine::sendInsert(Item& item, const KindInfo& k, const QString& note)
{
    // Precondition: the kind's insert act is known to ActByName.
    const ActSpec& insertAct = *ActByName(k.insertAct);
    // What is stored as Data_kirim when the insert is accepted.
    const QString data = canonical(fullRecord(item));
    // Marked before sending: if the answer is lost, the next send run finds the mark and asks the
    // feeder first.
    markPending(item);
    // Only the insert act's record fields are sent, encoded by its dictionary.
    const Reply r =
        m_client->call(k.insertAct, {{QStringLiteral("record"), encode(k.insertAct, item.record, insertAct.record)}});
    if (r.kind == Reply::TransportFailed) {
        // It may have arrived: the next run asks the feeder before sending it again.
        result(item, QString::fromLatin1(Outcome::Unknown), r.describe());
        stop(QStringLiteral("%1: %2").arg(k.insertAct, r.describe()));
    }
    // A refusal means nothing was stored in the feeder.
    if (!r.ok()) {
        // The mark goes, so the next run sends without asking first.
        dropPending(item);
        // A token refused after renewal stops the run.
        if (r.errorCode == TokenExpired)
            stop(QStringLiteral("Token Feeder ditolak: %1").arg(r.describe()));
        // A refused biodata with one of the "already there" codes is searched by name and date of
        // birth.
        if (item.kind == QLatin1String("mahasiswa")
            && (r.errorCode == BiodataExists || r.errorCode == BiodataExistsToo)) {
            // Already there (typed in by hand, or sent by an earlier program): found by name and date of birth.
            QString id;
            int matches = 0;
            // A failed lookup has recorded its result or stopped the run.
            if (!lookUp(item, k, &id, &matches))
                return false;
            // One match: mapped and aligned by an update.
            if (matches == 1) {
                item.mappedId = id;
                item.mapStatus = QStringLiteral("ok");
                storeMapping(item, id, QString());
                // mapStatus is now "ok", so sendUpdate records Updated, not Sent.
                return sendUpdate(item, k, QStringLiteral("sudah ada di Feeder; isinya diselaraskan"));
            }
            // Zero or several matches: refused, with the number of matches in the note.
            result(item, QString::fromLatin1(Outcome::Refused),
                   QStringLiteral("%1; %2 data di Feeder cocok dengan nama dan tanggal lahir")
                       .arg(r.describe())
                       .arg(matches));
            return false;
        }
        result(item, QString::fromLatin1(Outcome::Refused), r.describe());
        return false;
    }
    // The id to keep for the record.
    QString id;
    // Kinds with an id take it from the answer's data.
    if (!k.idField.isEmpty()) {
        id = r.data.toObject().value(k.idField).toVariant().toString();
        // Accepted without an id: the "kirim" mark stays, so the next run asks the feeder first.
        if (id.isEmpty()) {
            // Accepted, but with no id to keep: asked for again next run.
            result(item, QString::fromLatin1(Outcome::Unknown),
                   QStringLiteral("Feeder menerima tetapi tidak memberi %1").arg(k.idField));
            return false;
        }
    } else {
        // Kinds without an id are known by their key values.
        id = compositeId(item, k);
    }
    item.mappedId = id;
    // Stored with the data the feeder accepted and the log mark of this run.
    storeMapping(item, id, data);
    result(item, QString::fromLatin1(Outcome::Sent), note);
    return true;
}

bool SyncEngine::sendUpdate(Item& item, const KindInfo& k, const QString& why)
{
    // Precondition: the kind's update act is known to ActByName.
    const ActSpec& updateAct = *ActByName(k.updateAct);
    // Key: the feeder id, or the key fields for kinds without one (grades).
    QJsonObject key;
    if (!k.idField.isEmpty())
        key.insert(k.idField, item.mappedId);
    else
        for (const QString& f : k.keyFields)
            key.insert(f, valueOf(item, f));
    // A first send is one not yet mapped as "ok"; it is recorded as Sent.
    const bool first = item.mapStatus != QLatin1String("ok");
    // Both key and record are encoded by the update act's dictionary.
    const Reply r = m_client->call(k.updateAct,
                                   {{QStringLiteral("key"), encode(k.updateAct, key, updateAct.key)},
                                    {QStringLiteral("record"), encode(k.updateAct, item.record, updateAct.record)}});
    if (r.kind == Reply::TransportFailed) {
        result(item, QString::fromLatin1(Outcome::Unknown), r.describe());
        stop(QStringLiteral("%1: %2").arg(k.updateAct, r.describe()));
    }
    // A refusal leaves the mapping as it was.
    if (!r.ok()) {
        if (r.errorCode == TokenExpired)
            stop(QStringLiteral("Token Feeder ditolak: %1").arg(r.describe()));
        result(item, QString::fromLatin1(Outcome::Refused),
               why.isEmpty() ? r.describe() : r.describe() + QStringLiteral("; ") + why);
        return false;
    }
    // The id kept: the composite key for kinds without an id.
    const QString id = k.idField.isEmpty() ? compositeId(item, k) : item.mappedId;
    // Stores the now accepted content, so the next run counts it unchanged.
    storeMapping(item, id, canonical(fullRecord(item)));
    // Sent for a first send, Updated otherwise.
    result(item, QString::fromLatin1(first ? Outcome::Sent : Outcome::Updated), why);
    return true;
}

QString SyncEngine::changeReason(const Item& item) const
{
    // Null sentData: the record was found in the feeder, so what it holds there is not known.
    if (item.sentData.isNull())
        return QStringLiteral("sudah ada di Feeder; isinya diselaraskan");
    // The last accepted record, parsed back from its canonical text.
    const QJsonObject old = QJsonDocument::fromJson(item.sentData.toString().toUtf8()).object();
    const QJsonObject now = fullRecord(item);
    // Fields of both versions, so added and removed fields show too.
    QStringList fields = old.keys();
    for (const QString& f : now.keys())
        if (!fields.contains(f))
            fields << f;
    // Sorted, so the changes read in field-name order.
    std::sort(fields.begin(), fields.end());
    QStringList diffs;
    for (const QString& f : fields) {
        // An absent field reads as empty, shown as "(kosong)".
        const QString a = old.value(f).toString();
        const QString b = now.value(f).toString();
        if (a != b)
            diffs << QStringLiteral("%1 %2 → %3")
                         .arg(labelOf(f), a.isEmpty() ? QStringLiteral("(kosong)") : a,
                              b.isEmpty() ? QStringLiteral("(kosong)") : b);
    }
    QString text = QStringLiteral("Berubah: ");
    // At most four changes are written out: seven changes give four and "; dan 3 lainnya".
    text += diffs.mid(0, 4).join(QStringLiteral("; "));
    if (diffs.size() > 4)
        text += QStringLiteral("; dan %1 lainnya").arg(diffs.size() - 4);
    // Names the latest change-log entry of the record made after its last send (Id above Log_id).
    if (!item.logTable.isEmpty()) {
        QSqlQuery q(m_db->db());
        q.setForwardOnly(true);
        // Only the single newest matching entry is fetched.
        q.prepare(QStringLiteral("SELECT Id, Aksi, Pengguna, Waktu, Kunci FROM log_perubahan WHERE Tabel = :t AND %1 "
                                 "AND Id > :m ORDER BY Id DESC LIMIT 1")
                      .arg(item.logKeyIsPrefix ? QStringLiteral("Kunci LIKE :k") : QStringLiteral("Kunci = :k")));
        q.bindValue(QStringLiteral(":t"), item.logTable);
        QString key = item.logKey;
        if (item.logKeyIsPrefix) {
            // LIKE wildcards in the key are escaped so only the " / %" added after it matches: NIM
            // "123_4" becomes "123\_4 / %".
            key.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            key.replace(QLatin1Char('%'), QLatin1String("\\%"));
            key.replace(QLatin1Char('_'), QLatin1String("\\_"));
            key += QStringLiteral(" / %");
        }
        q.bindValue(QStringLiteral(":k"), key);
        // A record never sent reads 0, so every entry counts.
        q.bindValue(QStringLiteral(":m"), item.logId);
        m_db->run(q);
        if (q.next()) {
            // An entry with no user was made outside the program.
            const QString who =
                q.value(2).toString().isEmpty() ? QStringLiteral("di luar program") : q.value(2).toString();
            text += QStringLiteral(" (log #%1: %2 %3 %4 oleh %5, %6)")
                        .arg(q.value(0).toString(), item.logTable, q.value(4).toString(), q.value(1).toString(), who,
                             q.value(3).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        }
    }
    return text;
}

// ---------------------------------------------------------------- writing what happened

void SyncEngine::storeMapping(const Item& item, const QString& id, const QString& data)
{
    // Any existing row of the kind and key is overwritten with the state "ok", the id, the data
    // and this run's log mark. Empty data is stored as NULL, the mark of a record found in the
    // feeder rather than sent.
    m_db->exec(QStringLiteral("INSERT INTO feeder_id (Jenis, Kunci, Id_feeder, Status, Data_kirim, Log_id, Waktu) "
                              "VALUES (:j, :k, :i, 'ok', :d, :l, NOW()) ON DUPLICATE KEY UPDATE "
                              "Id_feeder = VALUES(Id_feeder), Status = 'ok', Data_kirim = VALUES(Data_kirim), "
                              "Log_id = VALUES(Log_id), Waktu = NOW()"),
               QVariantMap{{"j", item.kind},
                           {"k", item.key},
                           {"i", id},
                           {"d", data.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(data)},
                           {"l", m_logMark}});
}

void SyncEngine::markPending(const Item& item)
{
    // State "kirim" with id and data cleared: an insert is on its way.
    m_db->exec(QStringLiteral("INSERT INTO feeder_id (Jenis, Kunci, Id_feeder, Status, Waktu) "
                              "VALUES (:j, :k, NULL, 'kirim', NOW()) ON DUPLICATE KEY UPDATE "
                              "Id_feeder = NULL, Status = 'kirim', Data_kirim = NULL, Waktu = NOW()"),
               QVariantMap{{"j", item.kind}, {"k", item.key}});
}

void SyncEngine::dropPending(const Item& item)
{
    // Only a "kirim" row is deleted; an "ok" mapping stays.
    m_db->exec(QStringLiteral("DELETE FROM feeder_id WHERE Jenis = :j AND Kunci = :k AND Status = 'kirim'"),
               QVariantMap{{"j", item.kind}, {"k", item.key}});
}

void SyncEngine::markDry(const Item& item)
{
    // Only parent kinds have marker tables; the kind's name goes into the table's name.
    static const QSet<QString> parents = {"mahasiswa", "registrasi", "kelas", "peserta"};
    if (parents.contains(item.kind))
        m_db->exec(QStringLiteral("INSERT IGNORE INTO feeder_uji_%1 (Kunci) VALUES (:k)").arg(item.kind),
                   QVariantMap{{"k", item.key}});
}

void SyncEngine::result(const Item& item, const QString& outcome, const QString& note)
{
    // Counted even when the row has not been written yet.
    ++m_res.counts[outcome];
    QString title;
    // Dictionary problems are not a kind of record, so kindOf() is not asked.
    if (item.kind == QLatin1String("kamus"))
        title = QStringLiteral("Kamus Feeder");
    else
        title = kindOf(item.kind).title;
    m_pendingResults << QStringLiteral("(?,?,?,?,?,?,?)");
    // Rows are numbered within the run; the key is cut to 80 characters and the name to 120.
    m_pendingValues << m_res.runId << ++m_resultNo << title << item.key.left(80) << item.name.left(120) << outcome
                    << note;
    // Written in batches of 100 rows.
    if (m_pendingResults.size() >= 100)
        flushResults();
}

void SyncEngine::flushResults()
{
    // Nothing buffered, no statement.
    if (m_pendingResults.isEmpty())
        return;
    // One multi-row INSERT with positional placeholders, seven values per row.
    m_db->exec(
        QStringLiteral("INSERT INTO feeder_hasil (Sinkron, Nomor, Jenis, Kunci, Nama, Hasil, Keterangan) VALUES %1")
            .arg(m_pendingResults.join(QLatin1Char(','))),
        m_pendingValues);
    m_pendingResults.clear();
    m_pendingValues.clear();
}

void SyncEngine::advance()
{
    // Counted for every record, whatever its outcome.
    ++m_res.done;
    // A progress callback that returns false cancels: results are written first, then a Stop with
    // a null message unwinds to run().
    if (progress && !progress(m_res.done, m_res.total)) {
        flushResults();
        throw Stop{QString()};
    }
}

}   // namespace Feeder
