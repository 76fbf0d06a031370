#include "FeederStandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUuid>
#include <algorithm>

namespace {

// Row ids, m_ptId, course ids and tokens all come from here as random UUID text without braces, so
// ids differ on every run and tests must read them back rather than hard-code them.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Turns any JSON value into the string used for every comparison and key. Whole doubles print
// without a fraction, so 30 and 30.0 both give "30", and a client sending id_jenis_keluar as the
// number 1 matches the stored string "1". Other doubles keep 12 significant digits, so 3.5 gives
// "3.5". Everything else goes through QVariant, so a missing field gives an empty string.
QString text(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == static_cast<qint64>(d) ? QString::number(static_cast<qint64>(d)) : QString::number(d, 'g', 12);
    }
    return v.toVariant().toString();
}

// Builds an object from name and value pairs; a repeated name keeps the last value, because insert
// overwrites.
QJsonObject row(std::initializer_list<std::pair<QString, QJsonValue>> fields)
{
    QJsonObject o;
    for (const auto& f : fields)
        o.insert(f.first, f.second);
    return o;
}

// ---- the filter: conditions joined by "and": [fn(]field[)] = 'text',
// [fn(]field[)] like 'text', field in ('a', 'b'); fn is trim, upper or lower.
struct Condition {
    // Holds the lower-cased function name, or is empty; matches applies it to the row's value
    // before comparing.
    QString fn;
    QString field;
    QString op;             // "=", "like", "in"
    // Holds one entry for "=" and "like", and one or more for "in".
    QStringList values;
};

// Hand-written parser over m_s with cursor m_i. parse appends to out and returns false at the
// first token it cannot read; conditions already appended stay in out. For example, "trim(nim)
// like '32%' and id_prodi in ('a','b')" gives two conditions: fn trim with op like, then op in
// with two values.
class FilterParser {
public:
    explicit FilterParser(const QString& s) : m_s(s) {}

    bool parse(QVector<Condition>* out)
    {
        // An empty or blank filter yields no conditions, and an empty list makes matches accept
        // every row.
        skip();
        if (atEnd())
            return true;
        for (;;) {
            Condition c;
            if (!operand(&c))
                return false;
            skip();
            // Keywords are tried before '=', and peekWord demands a word boundary, so a field
            // named "likes" followed by '=' is not mistaken for like.
            if (peekWord(QStringLiteral("like"))) {
                c.op = QStringLiteral("like");
                // peekWord has already skipped spaces without consuming the keyword, so the cursor
                // moves past it here by its length.
                m_i += 4;
                QString v;
                if (!literal(&v))
                    return false;
                c.values << v;
            } else if (peekWord(QStringLiteral("in"))) {
                c.op = QStringLiteral("in");
                m_i += 2;
                skip();
                if (!eat(QLatin1Char('(')))
                    return false;
                // Each item must be a literal, so "()" and a trailing comma before ')' both fail,
                // because literal reads nothing there.
                for (;;) {
                    QString v;
                    if (!literal(&v))
                        return false;
                    c.values << v;
                    skip();
                    if (eat(QLatin1Char(')')))
                        break;
                    if (!eat(QLatin1Char(',')))
                        return false;
                }
            } else if (eat(QLatin1Char('='))) {
                c.op = QStringLiteral("=");
                QString v;
                if (!literal(&v))
                    return false;
                c.values << v;
            } else {
                // Any other operator, such as "<>" or "<", makes the whole filter unreadable.
                return false;
            }
            out->append(c);
            skip();
            if (atEnd())
                return true;
            // Conditions can only be joined with "and"; "or" or any other trailing text makes
            // parse fail.
            if (!peekWord(QStringLiteral("and")))
                return false;
            m_i += 3;
        }
    }

private:
    bool atEnd() const { return m_i >= m_s.size(); }
    void skip()
    {
        while (!atEnd() && m_s[m_i].isSpace())
            ++m_i;
    }
    bool eat(QChar c)
    {
        skip();
        if (!atEnd() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    // Compares case-insensitively at the cursor and requires a non-word character or the end of
    // input after the word, so "in" does not match the start of "index". It moves only past
    // leading spaces.
    bool peekWord(const QString& w)
    {
        skip();
        if (m_s.mid(m_i, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int after = m_i + w.size();
        return after >= m_s.size() || !(m_s[after].isLetterOrNumber() || m_s[after] == QLatin1Char('_'));
    }
    // Reads letters, digits and underscores; returns an empty string when the cursor is on
    // anything else.
    QString identifier()
    {
        skip();
        const int start = m_i;
        while (!atEnd() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == QLatin1Char('_')))
            ++m_i;
        return m_s.mid(start, m_i - start);
    }
    // Accepts either a bare field or fn(field), where fn is trim, upper or lower in any case;
    // "UPPER ( nama )" gives fn "upper" and field "nama", because eat skips spaces before each
    // parenthesis.
    bool operand(Condition* c)
    {
        const QString first = identifier();
        if (first.isEmpty())
            return false;
        if (eat(QLatin1Char('('))) {
            c->fn = first.toLower();
            if (c->fn != QLatin1String("trim") && c->fn != QLatin1String("upper") && c->fn != QLatin1String("lower"))
                return false;
            c->field = identifier();
            return !c->field.isEmpty() && eat(QLatin1Char(')'));
        }
        c->field = first;
        return true;
    }
    // Reads either a quoted text, where '' stands for one quote (so 'O''Brien' gives O'Brien), or
    // an unquoted run of digits, dots and minus signs such as 20251 or -1.5. A quote left open to
    // the end of input fails.
    bool literal(QString* v)
    {
        skip();
        if (atEnd())
            return false;
        if (m_s[m_i] != QLatin1Char('\'')) {
            const int start = m_i;
            while (!atEnd() && (m_s[m_i].isDigit() || m_s[m_i] == QLatin1Char('.') || m_s[m_i] == QLatin1Char('-')))
                ++m_i;
            *v = m_s.mid(start, m_i - start);
            return !v->isEmpty();
        }
        ++m_i;
        QString out;
        while (!atEnd()) {
            if (m_s[m_i] == QLatin1Char('\'')) {
                if (m_i + 1 < m_s.size() && m_s[m_i + 1] == QLatin1Char('\'')) {
                    out += QLatin1Char('\'');
                    m_i += 2;
                    continue;
                }
                ++m_i;
                *v = out;
                return true;
            }
            out += m_s[m_i++];
        }
        return false;
    }

    QString m_s;
    int m_i = 0;
};

// Only trim, upper, lower or an empty name reach here, because operand rejects other names; an
// empty fn leaves the value as it is.
QString applyFn(const QString& fn, const QString& v)
{
    if (fn == QLatin1String("trim"))
        return v.trimmed();
    if (fn == QLatin1String("upper"))
        return v.toUpper();
    if (fn == QLatin1String("lower"))
        return v.toLower();
    return v;
}

// Translates a LIKE pattern into an anchored regular expression, where % is any run and _ is one
// character, and every other character is escaped. The match ignores case and lets the dot span
// newlines. For example, '32%' matches "3210001" but not "13200", and 'a_c' matches "ABC".
bool likeMatches(const QString& value, const QString& pattern)
{
    QString re;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('%'))
            re += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QStringLiteral("^") + re + QStringLiteral("$"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption)
        .match(value)
        .hasMatch();
}

// Every condition must hit, because they are joined by and. A missing field is compared as an
// empty string. "=" and "in" compare the fn-adjusted value case-insensitively with each wanted
// value, so "in" hits when any one of them equals it.
bool matches(const QJsonObject& row, const QVector<Condition>& conditions)
{
    for (const Condition& c : conditions) {
        const QString v = applyFn(c.fn, text(row.value(c.field)));
        bool hit = false;
        if (c.op == QLatin1String("like"))
            hit = likeMatches(v, c.values.first());
        else
            for (const QString& want : c.values)
                hit = hit || v.compare(want, Qt::CaseInsensitive) == 0;
        if (!hit)
            return false;
    }
    return true;
}

// Lists the six entity names that the constructor creates in m_rows and m_index, and whose counts
// the stats reply reports, in this order.
const QStringList& entities()
{
    static const QStringList e = {"mahasiswa", "riwayat", "kelas", "peserta", "akm", "lulus"};
    return e;
}

} // namespace

FeederStandIn::FeederStandIn(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    // Every entity is inserted before m_lists below stores addresses into m_rows.
    connect(m_server, &QTcpServer::newConnection, this, &FeederStandIn::onConnection);
    // Every entity exists from the start, so that a pointer to its rows stays valid.
    for (const QString& e : entities()) {
        m_rows.insert(e, {});
        m_index.insert(e, {});
    }
    setupReferences();
    setupDictionary();
    // Maps each read act to the vector it pages through with list. Several acts share one vector;
    // for example, GetListMahasiswa and GetListRiwayatPendidikanMahasiswa both page through the
    // "riwayat" rows, so a row stored by one write shows up in both.
    m_lists = {
        {"GetProdi", &m_prodi},          {"GetAllProdi", &m_prodi},
        {"GetSemester", &m_semester},    {"GetAgama", &m_agama},
        {"GetJenisPendaftaran", &m_jenisDaftar}, {"GetJalurMasuk", &m_jalur},
        {"GetPembiayaan", &m_pembiayaan}, {"GetStatusMahasiswa", &m_status},
        {"GetJenisKeluar", &m_jenisKeluar}, {"GetListMataKuliah", &m_matkul},
        {"GetBiodataMahasiswa", &m_rows["mahasiswa"]},
        {"GetListRiwayatPendidikanMahasiswa", &m_rows["riwayat"]},
        {"GetListMahasiswa", &m_rows["riwayat"]},
        {"GetListKelasKuliah", &m_rows["kelas"]},
        {"GetDetailKelasKuliah", &m_rows["kelas"]},
        {"GetPesertaKelasKuliah", &m_rows["peserta"]},
        {"GetDetailNilaiPerkuliahanKelas", &m_rows["peserta"]},
        {"GetListPerkuliahanMahasiswa", &m_rows["akm"]},
        {"GetListMahasiswaLulusDO", &m_rows["lulus"]},
        {"GetDetailMahasiswaLulusDO", &m_rows["lulus"]},
    };
}

FeederStandIn::~FeederStandIn() = default;

// Binds to loopback only. Port 0 lets the system pick a free port, which port() then reports.
bool FeederStandIn::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 FeederStandIn::port() const
{
    return m_server->serverPort();
}

QUrl FeederStandIn::url() const
{
    // The path must start with the prefix that onReadable accepts for service requests.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/ws/live2.php").arg(port()));
}

// ---------------------------------------------------------------- reference data

void FeederStandIn::setupReferences()
{
    // A fresh id on every run. insertHistory rejects a history whose id_perguruan_tinggi differs,
    // so a client has to read this id from GetProfilPT first.
    m_ptId = newId();
    // id_jenjang_pendidikan is 30 when jenjang is "S1" and 22 otherwise, so the "D3" entry gets
    // 22.
    auto prodi = [&](const QString& kode, const QString& nama, const QString& jenjang) {
        m_prodi << row({{"id_prodi", newId()},
                        {"kode_program_studi", kode},
                        {"nama_program_studi", nama},
                        {"id_jenjang_pendidikan", jenjang == QLatin1String("S1") ? 30 : 22},
                        {"nama_jenjang_pendidikan", jenjang},
                        {"status", "A"}});
    };
    prodi("57401", "Manajemen Informatika", "D3");
    prodi("55201", "Teknik Informatika", "S1");
    prodi("57201", "Sistem Informasi", "S1");
    // Builds 36 years of three terms, 108 rows. The id is the year followed by the term: y=2025
    // and t=1 give "20251", named "2025/2026 Ganjil". Only that row has a_periode_aktif "1".
    for (int y = 2000; y <= 2035; ++y)
        for (int t = 1; t <= 3; ++t)
            m_semester << row({{"id_semester", QStringLiteral("%1%2").arg(y).arg(t)},
                               {"id_tahun_ajaran", QString::number(y)},
                               {"nama_semester", QStringLiteral("%1/%2 %3").arg(y).arg(y + 1).arg(
                                                     t == 1 ? "Ganjil" : (t == 2 ? "Genap" : "Pendek"))},
                               {"semester", QString::number(t)},
                               {"a_periode_aktif", y == 2025 && t == 1 ? "1" : "0"}});
    // i numbers the six named entries 1 to 6; the last entry has a fixed id of 99.
    int i = 0;
    for (const char* a : {"Islam", "Kristen", "Katholik", "Hindu", "Budha", "Konghucu"})
        m_agama << row({{"id_agama", ++i}, {"nama_agama", a}});
    m_agama << row({{"id_agama", 99}, {"nama_agama", "Lainnya"}});
    m_jenisDaftar << row({{"id_jenis_daftar", 1}, {"nama_jenis_daftar", "Peserta didik baru"}, {"untuk_daftar_sekolah", 1}})
                  << row({{"id_jenis_daftar", 2}, {"nama_jenis_daftar", "Pindahan"}, {"untuk_daftar_sekolah", 1}})
                  << row({{"id_jenis_daftar", 11}, {"nama_jenis_daftar", "Alih Jenjang"}, {"untuk_daftar_sekolah", 1}});
    m_jalur << row({{"id_jalur_masuk", 3}, {"nama_jalur_masuk", "Seleksi Mandiri PTS"}})
            << row({{"id_jalur_masuk", 9}, {"nama_jalur_masuk", "Program Internasional"}});
    m_pembiayaan << row({{"id_pembiayaan", 1}, {"nama_pembiayaan", "Mandiri"}})
                 << row({{"id_pembiayaan", 2}, {"nama_pembiayaan", "Beasiswa Tidak Penuh"}})
                 << row({{"id_pembiayaan", 3}, {"nama_pembiayaan", "Beasiswa Penuh"}});
    // Status ids are single letters, which InsertPerkuliahanMahasiswa checks id_status_mahasiswa
    // against.
    for (const auto& s : {std::pair<const char*, const char*>{"A", "Aktif"}, {"C", "Cuti"}, {"N", "Non-Aktif"},
                          {"L", "Lulus"}, {"K", "Keluar"}})
        m_status << row({{"id_status_mahasiswa", s.first}, {"nama_status_mahasiswa", s.second}});
    // i is reset so the ids here run "1" to "7" as strings; hasValue compares through text, so a
    // numeric id from a client also matches.
    i = 0;
    for (const char* k : {"Lulus", "Mutasi", "Dikeluarkan", "Mengundurkan diri", "Putus Sekolah", "Wafat", "Hilang"})
        m_jenisKeluar << row({{"id_jenis_keluar", QString::number(++i)}, {"jenis_keluar", k}, {"apa_mahasiswa", 1}});
}

// Matches the name exactly and case-sensitively. An unknown name returns an empty string, which
// addCourse then stores as id_prodi.
QString FeederStandIn::prodiId(const QString& name) const
{
    for (const QJsonObject& p : m_prodi)
        if (p.value(QStringLiteral("nama_program_studi")).toString() == name)
            return p.value(QStringLiteral("id_prodi")).toString();
    return QString();
}

// Appends only to m_matkul, which GetListMataKuliah pages through and insertClass searches;
// returns the new id_matkul for the test to use.
QString FeederStandIn::addCourse(const QString& kode, const QString& nama, const QString& prodiName, double sks)
{
    const QString id = newId();
    m_matkul << row({{"id_matkul", id},
                     {"kode_mata_kuliah", kode},
                     {"nama_mata_kuliah", nama},
                     {"id_prodi", prodiId(prodiName)},
                     {"sks_mata_kuliah", sks}});
    return id;
}

// ---------------------------------------------------------------- dictionary

void FeederStandIn::setupDictionary()
{
    // Per act: field, type, required. From the web service's reference.
    struct F {
        const char* name;
        const char* type;
        bool required;
    };
    // Appends to m_dict[name], key fields first, each forced required, then record fields with
    // their own flag and note. Calling it twice for one name appends a second copy instead of
    // replacing the first.
    auto act = [&](const QString& name, std::initializer_list<F> record, std::initializer_list<F> key = {}) {
        QVector<DictField>& d = m_dict[name];
        for (const F& f : key)
            d.append({QStringLiteral("key"), QString::fromLatin1(f.name), QString::fromLatin1(f.type),
                      QStringLiteral("kunci (wajib)"), true});
        for (const F& f : record)
            d.append({QStringLiteral("record"), QString::fromLatin1(f.name), QString::fromLatin1(f.type),
                      f.required ? QStringLiteral("wajib diisi") : QStringLiteral("opsional"), f.required});
    };
    // Shared by Insert and Update. write checks required record fields only for Insert acts, so on
    // UpdateBiodataMahasiswa these flags show only in GetDictionary.
    const std::initializer_list<F> biodata = {
        {"nama_mahasiswa", "character varying(100)", true}, {"jenis_kelamin", "character(1)", true},
        {"tempat_lahir", "character varying(32)", true},    {"tanggal_lahir", "date", true},
        {"id_agama", "smallint", true},                      {"nik", "character(16)", true},
        {"nisn", "character(10)", false},                    {"npwp", "character(15)", false},
        {"kewarganegaraan", "character(2)", true},           {"jalan", "character varying(80)", false},
        {"dusun", "character varying(60)", false},           {"rt", "numeric(2)", false},
        {"rw", "numeric(2)", false},                         {"kelurahan", "character varying(60)", true},
        {"kode_pos", "character(5)", false},                 {"id_wilayah", "character(8)", true},
        {"id_jenis_tinggal", "numeric(2)", false},           {"id_alat_transportasi", "numeric(2)", false},
        {"telepon", "character varying(20)", false},         {"handphone", "character varying(20)", false},
        {"email", "character varying(60)", false},           {"penerima_kps", "numeric(1)", true},
        {"nomor_kps", "character varying(80)", false},       {"nik_ayah", "character(16)", false},
        {"nama_ayah", "character varying(100)", false},      {"tanggal_lahir_ayah", "date", false},
        {"id_pendidikan_ayah", "numeric(2)", false},         {"id_pekerjaan_ayah", "integer", false},
        {"id_penghasilan_ayah", "integer", false},           {"id_kebutuhan_khusus_ayah", "integer", true},
        {"nik_ibu", "character(16)", false},                 {"nama_ibu_kandung", "character varying(100)", true},
        {"tanggal_lahir_ibu", "date", false},                {"id_pendidikan_ibu", "numeric(2)", false},
        {"id_pekerjaan_ibu", "integer", false},              {"id_penghasilan_ibu", "integer", false},
        {"id_kebutuhan_khusus_ibu", "integer", true},        {"nama_wali", "character varying(100)", false},
        {"tanggal_lahir_wali", "date", false},               {"id_pendidikan_wali", "numeric(2)", false},
        {"id_pekerjaan_wali", "integer", false},             {"id_penghasilan_wali", "integer", false},
        {"id_kebutuhan_khusus_mahasiswa", "integer", true}};
    act(QStringLiteral("InsertBiodataMahasiswa"), biodata);
    act(QStringLiteral("UpdateBiodataMahasiswa"), biodata, {{"id_mahasiswa", "uuid", true}});
    const std::initializer_list<F> history = {
        {"id_mahasiswa", "uuid", true},          {"nim", "character varying(24)", true},
        {"id_jenis_daftar", "numeric(2)", true}, {"id_jalur_daftar", "numeric(2)", false},
        {"id_periode_masuk", "character varying(5)", true}, {"tanggal_daftar", "date", true},
        {"id_perguruan_tinggi", "uuid", true},   {"id_prodi", "uuid", true},
        {"sks_diakui", "numeric(3)", false},     {"id_perguruan_tinggi_asal", "uuid", false},
        {"id_prodi_asal", "uuid", false},        {"id_pembiayaan", "numeric(2)", false},
        {"biaya_masuk", "numeric(16,2)", false}, {"id_bidang_minat", "uuid", false}};
    act(QStringLiteral("InsertRiwayatPendidikanMahasiswa"), history);
    // Drops id_mahasiswa because the update is keyed by id_registrasi_mahasiswa instead. The entry
    // is built by hand because act takes initializer lists, which cannot be filled from a filtered
    // vector.
    QVector<F> historyUpdate;
    for (const F& f : history)
        if (QLatin1String(f.name) != QLatin1String("id_mahasiswa"))
            historyUpdate << f;
    {
        // Opened through operator[], so the entry exists even if historyUpdate were empty.
        QVector<DictField>& d = m_dict[QStringLiteral("UpdateRiwayatPendidikanMahasiswa")];
        d.append({"key", "id_registrasi_mahasiswa", "uuid", "kunci (wajib)", true});
        for (const F& f : historyUpdate)
            d.append({"record", f.name, f.type, f.required ? "wajib diisi" : "opsional", f.required});
    }
    const std::initializer_list<F> kelas = {
        {"id_prodi", "uuid", true},          {"id_semester", "character varying(5)", true},
        {"id_matkul", "uuid", true},         {"nama_kelas_kuliah", "character varying(5)", true},
        {"bahasan", "text", false},          {"tanggal_mulai_efektif", "date", false},
        {"tanggal_akhir_efektif", "date", false}, {"lingkup", "numeric(1)", false},
        {"mode", "character(1)", false},     {"kapasitas", "integer", false},
        {"tanggal_tutup_daftar", "date", false}, {"apa_untuk_pditt", "numeric(1)", false}};
    act(QStringLiteral("InsertKelasKuliah"), kelas);
    act(QStringLiteral("UpdateKelasKuliah"), kelas, {{"id_kelas_kuliah", "uuid", true}});
    // Has no key part; write finds duplicates through the composite "kelas|registration" key in
    // m_index.
    act(QStringLiteral("InsertPesertaKelasKuliah"), {{"id_kelas_kuliah", "uuid", true}, {"id_registrasi_mahasiswa", "uuid", true}});
    act(QStringLiteral("UpdateNilaiPerkuliahanKelas"),
        {{"nilai_angka", "numeric(4,1)", true}, {"nilai_huruf", "character varying(3)", true},
         {"nilai_indeks", "numeric(4,2)", true}},
        {{"id_kelas_kuliah", "uuid", true}, {"id_registrasi_mahasiswa", "uuid", true}});
    act(QStringLiteral("InsertPerkuliahanMahasiswa"),
        {{"id_registrasi_mahasiswa", "uuid", true}, {"id_semester", "character varying(5)", true},
         {"id_status_mahasiswa", "character(1)", true}, {"ips", "numeric(4,2)", false}, {"ipk", "numeric(4,2)", false},
         {"sks_semester", "numeric(5,2)", false}, {"total_sks", "numeric(5,2)", false},
         {"biaya_kuliah_smt", "numeric(16,2)", false}, {"id_pembiayaan", "numeric(2)", false}});
    // The key pair matches the composite key that the insert stores, which is registration id,
    // '|', then semester id.
    act(QStringLiteral("UpdatePerkuliahanMahasiswa"),
        {{"id_status_mahasiswa", "character(1)", true}, {"ips", "numeric(4,2)", false}, {"ipk", "numeric(4,2)", false},
         {"sks_semester", "numeric(5,2)", false}, {"total_sks", "numeric(5,2)", false},
         {"biaya_kuliah_smt", "numeric(16,2)", false}, {"id_pembiayaan", "numeric(2)", false}},
        {{"id_registrasi_mahasiswa", "uuid", true}, {"id_semester", "character varying(5)", true}});
    const std::initializer_list<F> lulus = {
        {"id_registrasi_mahasiswa", "uuid", true}, {"id_jenis_keluar", "character(1)", true},
        {"tanggal_keluar", "date", true},          {"id_periode_keluar", "character varying(5)", false},
        {"keterangan", "character varying(128)", false}, {"nomor_sk_yudisium", "character varying(80)", false},
        {"tanggal_sk_yudisium", "date", false},    {"ipk", "numeric(4,2)", false},
        {"nomor_ijazah", "character varying(80)", false}, {"jalur_skripsi", "numeric(1)", false},
        {"judul_skripsi", "text", false},          {"bulan_awal_bimbingan", "date", false},
        {"bulan_akhir_bimbingan", "date", false}};
    act(QStringLiteral("InsertMahasiswaLulusDO"), lulus);
    // Every record field of the update is marked optional, whatever the insert marks it, and
    // id_registrasi_mahasiswa appears only as the key.
    QVector<DictField>& d = m_dict[QStringLiteral("UpdateMahasiswaLulusDO")];
    d.append({"key", "id_registrasi_mahasiswa", "uuid", "kunci (wajib)", true});
    for (const F& f : lulus)
        if (QLatin1String(f.name) != QLatin1String("id_registrasi_mahasiswa"))
            d.append({"record", f.name, f.type, "opsional", false});
}

void FeederStandIn::removeDictionaryField(const QString& act, const QString& field)
{
    QVector<DictField>& d = m_dict[act];
    // Removes every entry with that name, in both parts. An unknown act is created empty by
    // operator[], and it then counts as present for the m_dict.contains checks.
    d.erase(std::remove_if(d.begin(), d.end(), [&](const DictField& f) { return f.name == field; }), d.end());
}

void FeederStandIn::removeDictionary(const QString& act)
{
    // Afterwards GetDictionary for the act, and any Insert or Update call of it, fails with 104.
    m_dict.remove(act);
}

void FeederStandIn::addDictionaryField(const QString& act, const QString& field, const QString& type,
                                       const QString& note, const QString& part)
{
    // Added fields are always optional; part should be "key" or "record", the two values
    // missingRequired and GetDictionary use.
    m_dict[act].append({part, field, type, note, false});
}

void FeederStandIn::requireField(const QString& act, const QString& field)
{
    // Marks every entry of that name in either part. Only key fields, and record fields of Insert
    // acts, are then enforced by write.
    for (DictField& f : m_dict[act])
        if (f.name == field) {
            f.required = true;
            f.note = QStringLiteral("wajib diisi");
        }
}

// ---------------------------------------------------------------- control

void FeederStandIn::expireTokens()
{
    // Every issued token stops working, so the next request other than GetToken fails with 100
    // until the client fetches a new token.
    m_tokens.clear();
}

void FeederStandIn::expireTokensAfter(int requests)
{
    // Counts only token-checked requests. With 2, the next two requests pass, and the third clears
    // all tokens and fails with 100; a later GetToken works again.
    m_expireAfter = requests;
}

void FeederStandIn::refuse(const QString& act, const QString& field, const QString& value, int code, const QString& desc)
{
    // Refusals for one act are checked in the order added, and the first whose field's text equals
    // value in either the record or the key decides the reply.
    m_refusals[act].append({field, value, code, desc});
}

void FeederStandIn::loseAnswer(const QString& act, int nth)
{
    // Counts successful writes of act from now on: 1 drops the reply of the next success, and 3
    // the third. Failed or refused writes do not count, and the row is stored anyway.
    m_lose[act] = nth;
}

int FeederStandIn::count(const QString& entity) const
{
    // An unknown entity gives 0.
    return m_rows.value(entity).size();
}

const QVector<QJsonObject>& FeederStandIn::rows(const QString& entity) const
{
    // Returns a static empty vector for an unknown entity, so callers can always iterate the
    // returned reference.
    static const QVector<QJsonObject> none;
    auto it = m_rows.find(entity);
    return it == m_rows.end() ? none : *it;
}

QJsonObject FeederStandIn::find(const QString& entity, const QString& field, const QString& value) const
{
    // Returns the first row whose field, read through text, equals value, so a numeric 30 matches
    // "30"; returns an empty object when nothing matches.
    for (const QJsonObject& r : rows(entity))
        if (text(r.value(field)) == value)
            return r;
    return QJsonObject();
}

bool FeederStandIn::hasId(const QString& entity, const QString& id) const
{
    return indexOf(entity, id) >= 0;
}

int FeederStandIn::writeCount() const
{
    // Sums every act whose name starts with Insert or Update, refused and failed calls included,
    // because handle counts an act before it runs it.
    int n = 0;
    for (auto it = m_actCounts.begin(); it != m_actCounts.end(); ++it)
        if (it.key().startsWith(QLatin1String("Insert")) || it.key().startsWith(QLatin1String("Update")))
            n += it.value();
    return n;
}

void FeederStandIn::resetFigures()
{
    // Leaves rows, tokens and m_tokensIssued as they are, so a test can measure a later phase on
    // the same data.
    m_requests = 0;
    m_handleNs = 0;
    m_actCounts.clear();
}

int FeederStandIn::indexOf(const QString& entity, const QString& key) const
{
    // Gives the row's position in m_rows[entity], or -1. Keys are ids for mahasiswa, riwayat,
    // kelas and lulus; for peserta the key is "kelas|registration", and for akm it is
    // "registration|semester".
    return m_index.value(entity).value(key, -1);
}

void FeederStandIn::addRow(const QString& entity, const QString& key, const QJsonObject& r)
{
    // The stored position stays right because rows are only ever appended; adding the same key
    // twice points the index at the later row.
    m_rows[entity].append(r);
    m_index[entity].insert(key, m_rows[entity].size() - 1);
}

// ---------------------------------------------------------------- HTTP

void FeederStandIn::onConnection()
{
    // Drains every pending connection. Each socket gets its own buffer in m_buffers, dropped on
    // disconnect, and the socket is deleted later because the signal comes from it.
    while (QTcpSocket* s = m_server->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_buffers.remove(s);
            s->deleteLater();
        });
    }
}

void FeederStandIn::answer(QTcpSocket* s, int status, const QByteArray& body)
{
    // Any status other than 200 gets the reason phrase "Not Found". Keep-alive plus an exact
    // Content-Length lets the client reuse the connection for the next request.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found")
                      + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: keep-alive\r\n\r\n";
    s->write(head + body);
}

void FeederStandIn::onReadable(QTcpSocket* s)
{
    // Bytes may arrive in pieces, so they collect in this socket's buffer. The loop handles every
    // complete request it holds: with "Content-Length: 42", a request is cut out only once the
    // buffer holds the header end plus 4 plus 42 bytes, and any bytes after that wait for the next
    // turn.
    QByteArray& buf = m_buffers[s];
    buf += s->readAll();
    for (;;) {
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Lines split on '\n' still end in '\r', which trimmed removes from the request line and
        // the header values.
        const QList<QByteArray> lines = buf.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        int length = 0;
        for (const QByteArray& l : lines) {
            const int colon = l.indexOf(':');
            // The header name is matched case-insensitively; without the header, the body is taken
            // as empty.
            if (colon > 0 && l.left(colon).trimmed().toLower() == "content-length")
                length = l.mid(colon + 1).trimmed().toInt();
        }
        if (buf.size() < end + 4 + length)
            return;
        const QByteArray body = buf.mid(end + 4, length);
        buf.remove(0, end + 4 + length);
        const QByteArray method = first.value(0);
        const QByteArray path = first.value(1);

        QElapsedTimer t;
        t.start();
        // Stats and control requests bypass the token check, the act counters and m_handleNs, so
        // test probes do not change the figures they read.
        if (path.startsWith("/standin/stats")) {
            QJsonObject acts;
            for (auto it = m_actCounts.begin(); it != m_actCounts.end(); ++it)
                acts.insert(it.key(), it.value());
            QJsonObject counts;
            for (const QString& e : entities())
                counts.insert(e, count(e));
            answer(s, 200, QJsonDocument(QJsonObject{{"requests", m_requests},
                                                     {"handleNs", m_handleNs},
                                                     {"acts", acts},
                                                     {"counts", counts}})
                               .toJson(QJsonDocument::Compact));
            continue;
        }
        if (path.startsWith("/standin/control")) {
            const QJsonObject o = QJsonDocument::fromJson(body).object();
            const QString op = o.value(QStringLiteral("op")).toString();
            // sks defaults to 3 when the control body omits it.
            if (op == QLatin1String("addCourse"))
                addCourse(o.value("kode").toString(), o.value("nama").toString(), o.value("prodi").toString(),
                          o.value("sks").toDouble(3));
            else if (op == QLatin1String("resetFigures"))
                resetFigures();
            answer(s, 200, "{\"error_code\":0}");
            continue;
        }
        // Anything other than a POST on the service path gets 404 with an empty JSON object.
        if (method != "POST" || !path.startsWith("/ws/live2.php")) {
            answer(s, 404, "{}");
            continue;
        }
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
        QJsonObject reply;
        // Reset for each request; only handle sets it, when a loseAnswer count reaches zero.
        m_dropCurrent = false;
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            reply = fail(999, QStringLiteral("Permintaan bukan JSON"));
        else
            reply = handle(doc.object());
        // Adds handling time in nanoseconds for service requests only, including ones that end in
        // a JSON error.
        m_handleNs += t.nsecsElapsed();
        // The header promises 500 bytes, but only 5 are sent before the socket closes. Returning
        // stops this buffer's loop, so later requests already buffered are not answered.
        if (m_dropCurrent) {
            // The answer starts and breaks off: the client cannot tell whether the record was kept.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 500\r\n\r\n{\"err");
            s->flush();
            s->disconnectFromHost();
            return;
        }
        answer(s, 200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
    }
}

// ---------------------------------------------------------------- acts

QJsonObject FeederStandIn::ok(const QJsonValue& data) const
{
    // Every reply carries error_code, error_desc and data; success uses code 0 and an empty
    // description.
    return QJsonObject{{"error_code", 0}, {"error_desc", ""}, {"data", data}};
}

// Failures keep the same three fields, with data set to null.
QJsonObject FeederStandIn::fail(int code, const QString& desc) const
{
    return QJsonObject{{"error_code", code}, {"error_desc", desc}, {"data", QJsonValue()}};
}

// Offset skips matching rows only, and limit is forced to maxLimit when it is zero, negative,
// missing or too large. With 25 matches, offset 10 and limit 10 return matches 11 to 20, and
// offset 20 returns the last 5. Offset and limit may be sent as numbers or strings, because both
// are read through text.
QJsonObject FeederStandIn::list(const QVector<QJsonObject>& all, const QJsonObject& request) const
{
    QVector<Condition> conditions;
    if (!FilterParser(request.value(QStringLiteral("filter")).toString()).parse(&conditions))
        return fail(998, QStringLiteral("Filter tidak dapat dibaca"));
    const int offset = text(request.value(QStringLiteral("offset"))).toInt();
    int limit = text(request.value(QStringLiteral("limit"))).toInt();
    if (limit <= 0 || limit > maxLimit)
        limit = maxLimit;
    QJsonArray out;
    int seen = 0;
    for (const QJsonObject& r : all) {
        if (!matches(r, conditions))
            continue;
        if (seen++ < offset)
            continue;
        out.append(r);
        if (out.size() >= limit)
            break;
    }
    return ok(out);
}

// Returns the first required field of the given part whose value is missing, null, empty or blank,
// and an empty string when none is. A number such as 0 reads as "0", so it counts as filled. An
// act with no dictionary entry never reports a field.
QString FeederStandIn::missingRequired(const QString& act, const QJsonObject& values, const QString& part) const
{
    for (const DictField& f : m_dict.value(act))
        if (f.part == part && f.required && text(values.value(f.name)).trimmed().isEmpty())
            return f.name;
    return QString();
}

// Every request is counted, GetToken and failures included, before anything is checked.
QJsonObject FeederStandIn::handle(const QJsonObject& request)
{
    ++m_requests;
    const QString act = request.value(QStringLiteral("act")).toString();
    ++m_actCounts[act];
    // Checks against the user and password members exactly. Each success adds one more token, and
    // earlier tokens stay valid.
    if (act == QLatin1String("GetToken")) {
        if (request.value(QStringLiteral("username")).toString() != user
            || request.value(QStringLiteral("password")).toString() != password)
            return fail(103, QStringLiteral("Username atau password salah"));
        const QString token = newId();
        m_tokens.insert(token);
        ++m_tokensIssued;
        return ok(QJsonObject{{"token", token}});
    }
    // The countdown set by expireTokensAfter ticks only for requests that need a token.
    if (m_expireAfter >= 0 && m_expireAfter-- == 0) {
        m_tokens.clear();
        m_expireAfter = -1;
    }
    // A missing token reads as an empty string, which no issued token equals.
    if (!m_tokens.contains(request.value(QStringLiteral("token")).toString()))
        return fail(100, QStringLiteral("Invalid token. Token lebih dari 60 menit, silakan request token baru"));

    // Lists each dictionary field under a "part[name]" key, such as "record[nim]", with its type
    // and note. Only the three Insert acts that create a new uuid describe a response field.
    if (act == QLatin1String("GetDictionary")) {
        const QString fn = request.value(QStringLiteral("fungsi")).toString();
        if (!m_dict.contains(fn))
            return fail(104, QStringLiteral("Fungsi %1 tidak ditemukan").arg(fn));
        QJsonObject req, resp;
        for (const DictField& f : m_dict.value(fn))
            req.insert(QStringLiteral("%1[%2]").arg(f.part, f.name), QJsonObject{{"type", f.type}, {"keterangan", f.note}});
        static const QHash<QString, QString> returned = {{"InsertBiodataMahasiswa", "id_mahasiswa"},
                                                         {"InsertRiwayatPendidikanMahasiswa", "id_registrasi_mahasiswa"},
                                                         {"InsertKelasKuliah", "id_kelas_kuliah"}};
        if (returned.contains(fn))
            resp.insert(QStringLiteral("data[%1]").arg(returned.value(fn)), QJsonObject{{"type", "uuid"}});
        return ok(QJsonObject{{"request", req}, {"response", resp}});
    }
    // Returns one row carrying m_ptId, which insertHistory requires as id_perguruan_tinggi.
    if (act == QLatin1String("GetProfilPT"))
        return ok(QJsonArray{row({{"id_perguruan_tinggi", m_ptId},
                                  {"kode_perguruan_tinggi", "041099"},
                                  {"nama_perguruan_tinggi", "STMIK KTZ Cisarani"}})});
    // Acts missing from m_lists yield a null pointer here and fall through.
    if (const QVector<QJsonObject>* listed = m_lists.value(act))
        return list(*listed, request);
    // Counts ignore offset and limit. GetCountMahasiswa counts "riwayat" rows, the same rows that
    // GetListMahasiswa pages through.
    static const QHash<QString, QString> countOf = {{"GetCountMahasiswa", "riwayat"},
                                                    {"GetCountRiwayatPendidikanMahasiswa", "riwayat"},
                                                    {"GetCountKelasKuliah", "kelas"},
                                                    {"GetCountPerkuliahanMahasiswa", "akm"}};
    if (countOf.contains(act)) {
        QVector<Condition> conditions;
        if (!FilterParser(request.value(QStringLiteral("filter")).toString()).parse(&conditions))
            return fail(998, QStringLiteral("Filter tidak dapat dibaca"));
        int n = 0;
        for (const QJsonObject& r : rows(countOf.value(act)))
            n += matches(r, conditions) ? 1 : 0;
        return ok(n);
    }
    // A write needs a dictionary entry. Refusals are checked before write, so a refused call
    // stores nothing and does not advance loseAnswer.
    if (act.startsWith(QLatin1String("Insert")) || act.startsWith(QLatin1String("Update"))) {
        if (!m_dict.contains(act))
            return fail(104, QStringLiteral("Fungsi %1 tidak ditemukan").arg(act));
        const QJsonObject record = request.value(QStringLiteral("record")).toObject();
        const QJsonObject key = request.value(QStringLiteral("key")).toObject();
        for (const Refusal& r : m_refusals.value(act))
            if (text(record.value(r.field)) == r.value || text(key.value(r.field)) == r.value)
                return fail(r.code, r.desc);
        QJsonObject reply = write(act, request);
        // Only a successful write moves the loseAnswer count. When the count reaches zero, the row
        // stays stored while onReadable breaks off the reply.
        if (reply.value(QStringLiteral("error_code")).toInt() == 0 && m_lose.contains(act) && --m_lose[act] == 0) {
            m_lose.remove(act);
            m_dropCurrent = true;
        }
        return reply;
    }
    return fail(104, QStringLiteral("Fungsi %1 tidak ditemukan").arg(act));
}

namespace {

// Linear scan comparing through text, used for the reference lists that have no index.
bool hasValue(const QVector<QJsonObject>& list, const QString& field, const QString& value)
{
    for (const QJsonObject& r : list)
        if (text(r.value(field)) == value)
            return true;
    return false;
}

}   // namespace

// The checks run in a fixed order, and the first failure decides the code: 1301, 1303, 1304, 1305,
// then 1302. The duplicate key is the trimmed NIM, '|', then id_prodi, so one NIM can be
// registered under two study programmes but not twice under one.
QJsonObject FeederStandIn::insertHistory(QJsonObject record)
{
    const QString mhs = text(record.value("id_mahasiswa"));
    if (!hasId("mahasiswa", mhs))
        return fail(1301, QStringLiteral("id_mahasiswa tidak ditemukan"));
    if (!hasValue(m_prodi, "id_prodi", text(record.value("id_prodi"))))
        return fail(1303, QStringLiteral("id_prodi tidak ditemukan"));
    if (!hasValue(m_semester, "id_semester", text(record.value("id_periode_masuk"))))
        return fail(1304, QStringLiteral("Periode masuk tidak ditemukan"));
    if (text(record.value("id_perguruan_tinggi")) != m_ptId)
        return fail(1305, QStringLiteral("id_perguruan_tinggi bukan perguruan tinggi ini"));
    const QString dup = text(record.value("nim")).trimmed() + '|' + text(record.value("id_prodi"));
    // "riwayat#dup" is used as a set, its value 0 is never read, and it is not among entities(),
    // so stats does not report it.
    if (m_index.value("riwayat#dup").contains(dup))
        return fail(1302, QStringLiteral("NIM sudah terdaftar pada program studi ini"));
    const QString id = newId();
    record.insert("id_registrasi_mahasiswa", id);
    // Copies nama_mahasiswa from the biodata row so that list replies carry the name; the hasId
    // check above keeps indexOf from returning -1 here.
    record.insert("nama_mahasiswa", m_rows["mahasiswa"][indexOf("mahasiswa", mhs)].value("nama_mahasiswa"));
    addRow("riwayat", id, record);
    m_index["riwayat#dup"].insert(dup, 0);
    return ok(QJsonObject{{"id_registrasi_mahasiswa", id}});
}

QJsonObject FeederStandIn::insertClass(QJsonObject record)
{
    if (!hasValue(m_prodi, "id_prodi", text(record.value("id_prodi"))))
        return fail(1303, QStringLiteral("id_prodi tidak ditemukan"));
    if (!hasValue(m_semester, "id_semester", text(record.value("id_semester"))))
        return fail(1304, QStringLiteral("id_semester tidak ditemukan"));
    QJsonObject course;
    // If two courses share an id_matkul, the last one wins.
    for (const QJsonObject& m : m_matkul)
        if (text(m.value("id_matkul")) == text(record.value("id_matkul")))
            course = m;
    if (course.isEmpty())
        return fail(1403, QStringLiteral("Mata kuliah tidak ditemukan"));
    // Counts QString characters, so "A1234" passes and "A12345" fails with 1404.
    if (text(record.value("nama_kelas_kuliah")).size() > 5)
        return fail(1404, QStringLiteral("Nama kelas lebih dari 5 karakter"));
    // A class is unique per study programme, semester, course and class name, and the same class
    // name may repeat in another semester.
    const QString dup = text(record.value("id_prodi")) + '|' + text(record.value("id_semester")) + '|'
                        + text(record.value("id_matkul")) + '|' + text(record.value("nama_kelas_kuliah"));
    if (m_index.value("kelas#dup").contains(dup))
        return fail(1402, QStringLiteral("Kelas kuliah sudah ada"));
    const QString id = newId();
    record.insert("id_kelas_kuliah", id);
    // Copies the course code and name so class rows can be filtered and listed by them.
    record.insert("kode_mata_kuliah", course.value("kode_mata_kuliah"));
    record.insert("nama_mata_kuliah", course.value("nama_mata_kuliah"));
    addRow("kelas", id, record);
    m_index["kelas#dup"].insert(dup, 0);
    return ok(QJsonObject{{"id_kelas_kuliah", id}});
}

QJsonObject FeederStandIn::write(const QString& act, const QJsonObject& request)
{
    QJsonObject record = request.value(QStringLiteral("record")).toObject();
    const QJsonObject key = request.value(QStringLiteral("key")).toObject();
    const bool insert = act.startsWith(QLatin1String("Insert"));
    // Key fields are checked for every act, and record fields only for Insert acts, so an update
    // may send a partial record.
    if (const QString m = missingRequired(act, key, QStringLiteral("key")); !m.isEmpty())
        return fail(1001, QStringLiteral("Kunci %1 wajib diisi").arg(m));
    if (insert) {
        if (const QString m = missingRequired(act, record, QStringLiteral("record")); !m.isEmpty())
            return fail(1001, QStringLiteral("Kolom %1 wajib diisi").arg(m));
    }
    // Every record field whose name starts with tanggal_ must match the digit pattern, on updates
    // too. "2025-8-1" fails with 1003, and so does an empty optional date field.
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    for (auto it = record.begin(); it != record.end(); ++it)
        if (it.key().startsWith(QLatin1String("tanggal_")) && !isoDate.match(text(it.value())).hasMatch())
            return fail(1003, QStringLiteral("Format %1 harus yyyy-mm-dd").arg(it.key()));
    // Copies each record field onto the stored row and leaves key fields out. total_sks is renamed
    // to sks_total, the same name the akm insert stores, so list replies show one name. Returns
    // false when the key is not indexed.
    auto merge = [&](const QString& entity, const QString& k) -> bool {
        const int i = indexOf(entity, k);
        if (i < 0)
            return false;
        QJsonObject& r = m_rows[entity][i];
        for (auto it = record.begin(); it != record.end(); ++it)
            r.insert(it.key() == QLatin1String("total_sks") ? QStringLiteral("sks_total") : it.key(), it.value());
        return true;
    };
    // Read from the record because the peserta, akm and lulus inserts carry the registration id
    // there rather than in a key.
    const QString regId = text(record.value("id_registrasi_mahasiswa"));

    if (act == QLatin1String("InsertBiodataMahasiswa")) {
        // Biodata is unique on upper-cased nama_mahasiswa, tanggal_lahir and upper-cased
        // nama_ibu_kandung, so "Ani" and "ANI" with the same date and mother count as one person
        // and fail with 200.
        const QString dup = text(record.value("nama_mahasiswa")).toUpper() + '|' + text(record.value("tanggal_lahir"))
                            + '|' + text(record.value("nama_ibu_kandung")).toUpper();
        if (m_index.value("mahasiswa#dup").contains(dup))
            return fail(200, QStringLiteral("Data mahasiswa dengan nama, tanggal lahir dan ibu kandung ini sudah ada"));
        const QString id = newId();
        record.insert("id_mahasiswa", id);
        addRow("mahasiswa", id, record);
        m_index["mahasiswa#dup"].insert(dup, 0);
        return ok(QJsonObject{{"id_mahasiswa", id}});
    }
    if (act == QLatin1String("UpdateBiodataMahasiswa"))
        return merge("mahasiswa", text(key.value("id_mahasiswa"))) ? ok(QJsonObject{})
                                                                     : fail(1900, QStringLiteral("Data tidak ditemukan"));
    if (act == QLatin1String("InsertRiwayatPendidikanMahasiswa"))
        return insertHistory(record);
    if (act == QLatin1String("UpdateRiwayatPendidikanMahasiswa"))
        return merge("riwayat", text(key.value("id_registrasi_mahasiswa")))
                   ? ok(QJsonObject{})
                   : fail(1900, QStringLiteral("Data tidak ditemukan"));
    if (act == QLatin1String("InsertKelasKuliah"))
        return insertClass(record);
    if (act == QLatin1String("UpdateKelasKuliah"))
        return merge("kelas", text(key.value("id_kelas_kuliah"))) ? ok(QJsonObject{})
                                                                   : fail(1900, QStringLiteral("Data tidak ditemukan"));
    // A participant is keyed "kelas|registration", and nim and nama_mahasiswa are copied from the
    // history row for list replies.
    if (act == QLatin1String("InsertPesertaKelasKuliah")) {
        const QString kelas = text(record.value("id_kelas_kuliah"));
        if (!hasId("kelas", kelas))
            return fail(1501, QStringLiteral("Kelas kuliah tidak ditemukan"));
        if (!hasId("riwayat", regId))
            return fail(1503, QStringLiteral("id_registrasi_mahasiswa tidak ditemukan"));
        const QString k = kelas + '|' + regId;
        if (hasId("peserta", k))
            return fail(1502, QStringLiteral("Mahasiswa sudah menjadi peserta kelas ini"));
        const QJsonObject reg = m_rows["riwayat"][indexOf("riwayat", regId)];
        record.insert("nim", reg.value("nim"));
        record.insert("nama_mahasiswa", reg.value("nama_mahasiswa"));
        addRow("peserta", k, record);
        return ok(QJsonObject{{"id_kelas_kuliah", kelas}, {"id_registrasi_mahasiswa", regId}});
    }
    // Updates the participant row found by the same composite key, and echoes both key values back
    // as sent.
    if (act == QLatin1String("UpdateNilaiPerkuliahanKelas")) {
        const QString k = text(key.value("id_kelas_kuliah")) + '|' + text(key.value("id_registrasi_mahasiswa"));
        if (!merge("peserta", k))
            return fail(1601, QStringLiteral("Mahasiswa bukan peserta kelas ini"));
        return ok(QJsonObject{{"id_kelas_kuliah", key.value("id_kelas_kuliah")},
                              {"id_registrasi_mahasiswa", key.value("id_registrasi_mahasiswa")}});
    }
    // One row per student and semester, keyed "registration|semester"; the status must be one of
    // the letter codes from setupReferences.
    if (act == QLatin1String("InsertPerkuliahanMahasiswa")) {
        if (!hasId("riwayat", regId))
            return fail(1503, QStringLiteral("id_registrasi_mahasiswa tidak ditemukan"));
        if (!hasValue(m_semester, "id_semester", text(record.value("id_semester"))))
            return fail(1304, QStringLiteral("id_semester tidak ditemukan"));
        if (!hasValue(m_status, "id_status_mahasiswa", text(record.value("id_status_mahasiswa"))))
            return fail(1705, QStringLiteral("Status mahasiswa tidak ditemukan"));
        const QString k = regId + '|' + text(record.value("id_semester"));
        if (hasId("akm", k))
            return fail(1702, QStringLiteral("Aktivitas kuliah mahasiswa pada semester ini sudah ada"));
        if (record.contains("total_sks"))
            record.insert("sks_total", record.take("total_sks"));
        addRow("akm", k, record);
        return ok(QJsonObject{{"id_registrasi_mahasiswa", regId}});
    }
    if (act == QLatin1String("UpdatePerkuliahanMahasiswa"))
        return merge("akm", text(key.value("id_registrasi_mahasiswa")) + '|' + text(key.value("id_semester")))
                   ? ok(QJsonObject{})
                   : fail(1900, QStringLiteral("Data tidak ditemukan"));
    // At most one exit record per registration, keyed by its id alone; the exit type must exist in
    // m_jenisKeluar.
    if (act == QLatin1String("InsertMahasiswaLulusDO")) {
        if (!hasId("riwayat", regId))
            return fail(1503, QStringLiteral("id_registrasi_mahasiswa tidak ditemukan"));
        if (!hasValue(m_jenisKeluar, "id_jenis_keluar", text(record.value("id_jenis_keluar"))))
            return fail(1803, QStringLiteral("Jenis keluar tidak ditemukan"));
        if (hasId("lulus", regId))
            return fail(1802, QStringLiteral("Mahasiswa sudah tercatat keluar"));
        addRow("lulus", regId, record);
        return ok(QJsonObject{{"id_registrasi_mahasiswa", regId}});
    }
    if (act == QLatin1String("UpdateMahasiswaLulusDO"))
        return merge("lulus", text(key.value("id_registrasi_mahasiswa"))) ? ok(QJsonObject{})
                                                                           : fail(1900, QStringLiteral("Data tidak ditemukan"));
    // Reached by an act that has a dictionary entry but no branch above, such as one added only
    // through addDictionaryField.
    return fail(104, QStringLiteral("Fungsi %1 tidak ditemukan").arg(act));
}
