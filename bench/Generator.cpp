/*
 * Fills a MySQL database with a synthetic college: lecturers, three course catalogues, staff, and
 * students with their study plans, grades, short semesters, leave, final projects and alumni
 * records. It can also draw one portrait per student. openDatabase creates the database and
 * schema; generate then truncates the filled tables and writes everything in one transaction
 * through Inserter objects, which batch rows into multi-row INSERTs and tally them per table in
 * Counts. The writers run in a fixed order, because lecturer names feed the catalogues and the MI
 * and TI course lists feed the students, and all draw from one Rng seeded from the size.
 * writePhotos reads the students back and saves an image for each selected NIM, seeded by the NIM
 * alone.
 */
#include "Generator.h"

#include "DataError.h"
#include "MyUnit.h"
#include "Schema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cstdint>
#include <exception>

namespace Generator {

namespace {

// ------------------------------------------------------------ randomness
// A small generator of our own, so that the same seed gives the same college
// with every compiler and library.
class Rng {
public:
    // The seed becomes the whole state, and next adds an increment before mixing, so a zero seed
    // still yields varied output.
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        // The state steps by a fixed increment on each call, and the result is then scrambled by
        // xor-shift and multiply rounds, so consecutive states give widely spread outputs.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Maps a 64-bit draw into 0..n-1 by remainder. For n <= 0 it returns 0 without calling next,
    // so the state does not advance.
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }
    // Both ends are inclusive: between(1, 3) is 1 + below(3), giving 1, 2 or 3. If hi < lo, below
    // receives a non-positive count and the result is lo.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True for the percent values out of 0..99 below the threshold; chance(30) succeeds on 30 of
    // the 100 equally likely draws.
    bool chance(int percent) { return below(100) < percent; }
    // Each pick consumes exactly one draw, which keeps the sequence of later draws fixed for a
    // given seed.
    template <class T> const T& pick(const QVector<T>& v) { return v[below(v.size())]; }
    template <class T> void shuffle(QVector<T>& v)
    {
        // Walks from the last position down, swapping each element with a randomly chosen one at
        // or before it, so every ordering can result.
        for (int i = v.size() - 1; i > 0; --i)
            std::swap(v[i], v[below(i + 1)]);
    }

private:
    std::uint64_t m_state;
};

// ------------------------------------------------------------ SQL literals
QString lit(const QString& s)
{
    // Reserves room for the text plus its two enclosing quotes; doubled characters may still grow
    // the string.
    QString out;
    out.reserve(s.size() + 2);
    out += '\'';
    // Quotes and backslashes are written twice. For example, O'Neil becomes 'O''Neil' and a\b
    // becomes 'a\\b'.
    for (QChar c : s) {
        if (c == '\'' || c == '\\')
            out += c;
        out += c;
    }
    out += '\'';
    return out;
}
// Integers go into the SQL unquoted.
QString lit(int n) { return QString::number(n); }
QString lit(const QDate& d)
{
    // An invalid date, such as QDate(2021, 2, 30), is written as an unquoted NULL; a valid one
    // becomes a quoted ISO date like '2021-02-28'.
    return d.isValid() ? QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'') : QStringLiteral("NULL");
}
QString nul() { return QStringLiteral("NULL"); }

void run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    // On failure, the thrown DataError carries the driver's error text followed by at most the
    // first 300 characters of the statement, so huge batch inserts stay readable.
    if (!q.exec(sql))
        throw DataError(q.lastError().text() + QStringLiteral("\n") + sql.left(300));
}

// Collects rows of one table and sends them as multi-row inserts.
class Inserter {
public:
    // Column names are wrapped in backticks, and the fixed statement head is built once and reused
    // for every batch.
    Inserter(QSqlDatabase db, const QString& table, const QStringList& columns, Counts* counts)
        : m_db(db), m_table(table), m_counts(counts)
    {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << QLatin1Char('`') + c + QLatin1Char('`');
        m_head = QStringLiteral("INSERT INTO `%1` (%2) VALUES ").arg(table, quoted.join(','));
    }
    // Rows still collected are sent unless an error is already on its way.
    ~Inserter() noexcept(false)
    {
        // A destructor that throws while another exception is already unwinding would end the
        // program, so flushing is skipped in that case and the pending rows are dropped.
        if (std::uncaught_exceptions() == 0)
            flush();
    }

    // The first row of a batch starts from the statement head; each later row is appended after a
    // comma.
    void row(const QStringList& literals)
    {
        if (m_buf.isEmpty())
            m_buf = m_head;
        else
            m_buf += ',';
        m_buf += '(' + literals.join(',') + ')';
        // The row is counted as soon as it is buffered, before it reaches the server, and Counts
        // is indexed by the table name.
        ++(*m_counts)[m_table];
        // Sends the batch once the buffered text passes 512 K characters, keeping each statement
        // bounded no matter how many rows a table gets.
        if (m_buf.size() > 512 * 1024)
            flush();
    }
    void flush()
    {
        if (m_buf.isEmpty())
            return;
        // The buffer is emptied before the statement runs, so a batch that fails is not sent again
        // by a later flush or by the destructor.
        const QString sql = m_buf;
        m_buf.clear();
        run(m_db, sql);
    }

private:
    // A copy of the connection handle; the connection itself must stay open while rows are added
    // and flushed.
    QSqlDatabase m_db;
    QString m_table;
    QString m_head;
    QString m_buf;
    // Not owned; the Counts object must outlive the Inserter.
    Counts* m_counts;
};

// ------------------------------------------------------------ word lists
const QVector<QString> kMaleNames = {"AGUS",  "BUDI",   "DEDI",  "EKO",    "FAJAR",  "HENDRA", "IWAN",   "JOKO",
                                     "RUDI",  "ANDI",   "BAYU",  "DIMAS",  "RIZKI",  "YOGA",   "ARIF",   "TAUFIK",
                                     "HADI",  "WAHYU",  "AHMAD", "IRFAN",  "ASEP",   "UJANG",  "DADANG", "CECEP",
                                     "YUSUF", "RAHMAT", "ILHAM", "GILANG", "ADITYA", "FIRMAN", "HERI",   "ROBBY"};
const QVector<QString> kFemaleNames = {"SITI",    "DEWI",     "SRI",   "RINA",   "AYU",   "FITRI", "INTAN",
                                       "LESTARI", "WULAN",    "NURUL", "INDAH",  "RATNA", "YUNI",  "PUTRI",
                                       "DIAN",    "RINI",     "EUIS",  "NENENG", "LIA",   "MEGA",  "ANISA",
                                       "NADIA",   "FITRIANI", "SUSI",  "YANTI",  "ELIS"};
const QVector<QString> kMiddleNames = {"NUR",      "SRI",   "DWI",   "TRI",   "EKA",
                                       "MUHAMMAD", "RAHMA", "PUTRA", "INDRA", "SARI"};
const QVector<QString> kFamilyNames = {"SANTOSO",    "WIJAYA",   "SAPUTRA",     "HIDAYAT",  "KURNIAWAN", "SETIAWAN",
                                       "PRATAMA",    "NUGRAHA",  "PERMANA",     "RAMADHAN", "GUNAWAN",   "SUSANTO",
                                       "FIRMANSYAH", "HERMAWAN", "SURYANA",     "SUTISNA",  "RAHAYU",    "MAULANA",
                                       "HAKIM",      "KUSUMA",   "NURHAYATI",   "PURNAMA",  "SULAEMAN",  "SYAHPUTRA",
                                       "SOBARI",     "MULYANA",  "HARDIANSYAH", "SETIADI",  "WIBOWO",    "SAEFULLOH"};
const QVector<QString> kPlaces = {"Cisarani", "Bandung", "Garut",   "Tasikmalaya", "Ciamis",   "Sumedang",   "Cianjur",
                                  "Sukabumi", "Bogor",   "Jakarta", "Cirebon",     "Kuningan", "Majalengka", "Subang"};
const QVector<QString> kStreets = {"Jl. Merdeka", "Jl. Siliwangi",  "Jl. Ahmad Yani", "Jl. Sudirman", "Jl. Pahlawan",
                                   "Jl. Veteran", "Jl. Diponegoro", "Jl. Cipaganti",  "Kp. Babakan",  "Kp. Sukamaju"};
const QVector<QString> kSchools = {"SMA NEGERI 1", "SMA NEGERI 2", "SMA NEGERI 3", "SMK NEGERI 1",    "SMK NEGERI 2",
                                   "SMA PASUNDAN", "MA NEGERI 1",  "SMK TELKOM",   "SMA MUHAMMADIYAH"};
const QVector<QString> kJobs = {"Petani", "Wiraswasta",      "PNS",       "Pedagang", "Guru",
                                "Buruh",  "Karyawan Swasta", "TNI/POLRI", "Pensiunan"};

// id is the name stored in Nm_matakuliah and en the one stored in matakuliah_english.
struct CourseName {
    const char* id;
    const char* en;
};
const CourseName kCourseNames[] = {
    {"Algoritma dan Pemrograman", "Algorithms and Programming"},
    {"Struktur Data", "Data Structures"},
    {"Basis Data", "Databases"},
    {"Sistem Operasi", "Operating Systems"},
    {"Jaringan Komputer", "Computer Networks"},
    {"Matematika Diskrit", "Discrete Mathematics"},
    {"Kalkulus", "Calculus"},
    {"Aljabar Linier", "Linear Algebra"},
    {"Statistika", "Statistics"},
    {"Pemrograman Web", "Web Programming"},
    {"Pemrograman Berorientasi Objek", "Object-Oriented Programming"},
    {"Rekayasa Perangkat Lunak", "Software Engineering"},
    {"Sistem Informasi Manajemen", "Management Information Systems"},
    {"Analisis dan Perancangan Sistem", "Systems Analysis and Design"},
    {"Kecerdasan Buatan", "Artificial Intelligence"},
    {"Grafika Komputer", "Computer Graphics"},
    {"Interaksi Manusia dan Komputer", "Human-Computer Interaction"},
    {"Arsitektur Komputer", "Computer Architecture"},
    {"Sistem Digital", "Digital Systems"},
    {"Bahasa Inggris", "English"},
    {"Pendidikan Agama", "Religious Education"},
    {"Pendidikan Pancasila", "Pancasila Education"},
    {"Kewarganegaraan", "Civics"},
    {"Bahasa Indonesia", "Indonesian Language"},
    {"Akuntansi Dasar", "Basic Accounting"},
    {"Manajemen Proyek", "Project Management"},
    {"Keamanan Komputer", "Computer Security"},
    {"Pemrograman Mobile", "Mobile Programming"},
    {"Data Mining", "Data Mining"},
    {"Riset Operasi", "Operations Research"},
    {"Metode Numerik", "Numerical Methods"},
    {"Teori Bahasa dan Otomata", "Formal Languages and Automata"},
    {"Kewirausahaan", "Entrepreneurship"},
    {"Etika Profesi", "Professional Ethics"},
    {"Metodologi Penelitian", "Research Methodology"},
    {"Multimedia", "Multimedia"},
    {"Aplikasi Perkantoran", "Office Applications"},
    {"Pengantar Teknologi Informasi", "Introduction to Information Technology"},
    {"E-Commerce", "E-Commerce"},
    {"Sistem Pendukung Keputusan", "Decision Support Systems"},
    {"Komputasi Awan", "Cloud Computing"},
    {"Pengolahan Citra", "Image Processing"},
    {"Sistem Terdistribusi", "Distributed Systems"},
    {"Pemrograman Visual", "Visual Programming"},
    {"Manajemen Basis Data", "Database Management"},
    {"Logika Informatika", "Logic for Computing"},
    {"Sistem Pakar", "Expert Systems"},
    {"Testing dan Implementasi Sistem", "System Testing and Implementation"},
};
// The entry count is taken from the array itself, so names can be added or removed without
// touching the code that cycles through them.
constexpr int kCourseNameCount = int(sizeof(kCourseNames) / sizeof(kCourseNames[0]));
// Suffix for repeated names, chosen by how many times the name list has been used up. Index 0 is
// empty, so the first round is plain and the second gets " II". After ten rounds the suffix cycles
// back to none.
const char* const kRoman[] = {"", " II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"};

// These two strings are what the Jurusan column holds for each programme.
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");

// code stays empty from makeCourses until writeCatalogues assigns it. sks is the credit count, and
// ti marks the TI programme.
struct Course {
    QString code;
    int sks = 3;
    int semester = 0;   // catalogue semester; 0 for a short-semester course
    bool ti = false;
};

// Draws a given name from the list for the sex, adds a middle name 30% of the time, and always
// adds a family name. The result is upper case, as in the lists.
QString personName(Rng& r, bool male)
{
    QString n = male ? r.pick(kMaleNames) : r.pick(kFemaleNames);
    if (r.chance(30))
        n += ' ' + r.pick(kMiddleNames);
    n += ' ' + r.pick(kFamilyNames);
    return n;
}

QString titleCase(const QString& upper)
{
    // Lower-cases the whole name and then capitalises each word, so "SITI NUR WIJAYA" becomes
    // "Siti Nur Wijaya". Empty pieces from doubled spaces are kept as they are.
    QStringList words = upper.toLower().split(' ');
    for (QString& w : words)
        if (!w.isEmpty())
            w[0] = w[0].toUpper();
    return words.join(' ');
}

QString address(Rng& r)
{
    // Produces three lines: street and house number 1-250, then RT 1-12 and RW 1-9 padded to two
    // digits (e.g. RT 07/RW 03), then a place name.
    return QStringLiteral("%1 No. %2\nRT %3/RW %4\n%5")
        .arg(r.pick(kStreets))
        .arg(r.between(1, 250))
        .arg(r.between(1, 12), 2, 10, QLatin1Char('0'))
        .arg(r.between(1, 9), 2, 10, QLatin1Char('0'))
        .arg(r.pick(kPlaces));
}

// Builds "08" followed by a two-digit part from 11-59 and a seven-digit part, e.g. 08 + 21 +
// 1234567 gives the eleven-digit "08211234567".
QString phone(Rng& r) { return QStringLiteral("08%1%2").arg(r.between(11, 59)).arg(r.between(1000000, 9999999)); }

// For example, academicYear(2023) gives "2023/2024".
QString academicYear(int first) { return QStringLiteral("%1/%2").arg(first).arg(first + 1); }

// Maps A, B, C and D to 4, 3, 2 and 1. Every other letter, including E, T and the empty string of
// an ungraded row, weighs 0.
int weightOf(const QString& letter)
{
    if (letter == QLatin1String("A"))
        return 4;
    if (letter == QLatin1String("B"))
        return 3;
    if (letter == QLatin1String("C"))
        return 2;
    if (letter == QLatin1String("D"))
        return 1;
    return 0;
}

QString gradeLetter(Rng& r)
{
    // One draw against cumulative thresholds gives A 22%, B 30%, C 24%, D 9%, E 6%, T 4% and no
    // letter 5%.
    const int x = r.below(100);
    if (x < 22)
        return QStringLiteral("A");
    if (x < 52)
        return QStringLiteral("B");
    if (x < 76)
        return QStringLiteral("C");
    if (x < 85)
        return QStringLiteral("D");
    if (x < 91)
        return QStringLiteral("E");
    if (x < 95)
        return QStringLiteral("T");
    return QString();   // prepared by the grade sheet, not graded yet
}

// Courses of one catalogue for one programme: semesters 1-6 (MI) or 1-8 (TI),
// spread evenly, 2-4 credits, and a few short-semester courses.
QVector<Course> makeCourses(Rng& r, int count, bool ti, bool withShortSemester)
{
    // Draws once per course for its credits: 0-2 gives 2 credits (30%), 3-7 gives 3 (50%) and 8-9
    // gives 4 (20%).
    QVector<Course> out;
    const int semesters = ti ? 8 : 6;
    // Reserves at least one short-semester slot when asked, otherwise one per fifty courses. A
    // count of 30 gives max(1, 0) = 1, and 120 gives 2.
    const int shortCount = withShortSemester ? std::max(1, count / 50) : 0;
    for (int i = 0; i < count; ++i) {
        Course c;
        c.ti = ti;
        const int x = r.below(10);
        c.sks = x < 3 ? 2 : (x < 8 ? 3 : 4);
        // The first count - shortCount courses cycle through semesters 1..6 or 1..8 in order, and
        // the trailing short-semester ones get semester 0.
        c.semester = i < count - shortCount ? (i % semesters) + 1 : 0;
        out << c;
    }
    return out;
}

}   // namespace

// ------------------------------------------------------------ sizes

QStringList sizeNames() { return {"demo", "S", "M", "L"}; }

// The name is matched after trimming and lower-casing, so "  m " selects M. out may be null when
// the caller only wants to test whether a name is known.
bool sizeByName(const QString& name, Size* out)
{
    Size s;
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("demo")) {
        s = {QStringLiteral("demo"), 40, 4, 60, 6, 6, 6, 4, false};
    } else if (n == QLatin1String("s")) {
        s = {QStringLiteral("S"), 300, 3, 120, 120, 40, 10, 5, true};
    } else if (n == QLatin1String("m")) {
        s = {QStringLiteral("M"), 3000, 10, 200, 200, 200, 75, 30, true};
    } else if (n == QLatin1String("l")) {
        s = {QStringLiteral("L"), 10000, 20, 400, 400, 400, 250, 100, true};
    } else {
        return false;
    }
    if (out)
        *out = s;
    return true;
}

// generate truncates exactly these tables before writing, plus login when an administrator
// password is given.
QStringList filledTables()
{
    return {"mahasiswa",
            "mata_kuliah",
            "matakuliah_karyawan",
            "matakuliah_malam",
            "dosen",
            "pegawai",
            "frs",
            "penilaian",
            "sp",
            "cuti",
            "tugas_akhir",
            "alumni",
            "tbl_jmlcetakkhs"};
}

QSqlDatabase openDatabase(const QString& connectionName, const QString& host, int port, const QString& user,
                          const QString& password, const QString& database, const QString& connectOptions)
{
    // The name is spliced between backticks in CREATE DATABASE, so it must not be empty or contain
    // a backtick.
    if (database.isEmpty() || database.contains('`'))
        throw DataError(QStringLiteral("Invalid database name: %1").arg(database));
    {
        // Connects without a database name so that the target database can be created when it does
        // not exist yet.
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName + "_server");
        server.setHostName(host);
        // A non-positive port is passed as -1, which leaves the driver's default port in place.
        server.setPort(port > 0 ? port : -1);
        server.setUserName(user);
        server.setPassword(password);
        server.setConnectOptions(connectOptions);
        if (!server.open())
            throw DataError(server.lastError().text());
        run(server,
            QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
                .arg(database));
        server.close();
    }
    QSqlDatabase::removeDatabase(connectionName + "_server");
    // The real connection, under the caller's name, opens the database that was just ensured to
    // exist.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    db.setHostName(host);
    db.setPort(port > 0 ? port : -1);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(connectOptions);
    db.setDatabaseName(database);
    if (!db.open())
        throw DataError(db.lastError().text());
    // Schema creation runs on every open, after the database is selected.
    CreateSchema(db);
    return db;
}

// ------------------------------------------------------------ the college

namespace {

// The lecturers; their names, which the catalogues name.
QStringList writeLecturers(QSqlDatabase db, Rng& r, const Size& size, Counts* counts)
{
    // Collected in insertion order; writeCatalogue picks from this list by index.
    QStringList lecturerNames;
    Inserter ins(db, "dosen",
                 {"No_induk", "Nm_dosen", "Status_dosen", "Jabatan", "Honor_teori", "Honor_praktek",
                  "Jabatan_fungsional", "Pendidikan"},
                 counts);
    const QStringList positions = {"PUKET I", "PUKET II", "Ketua Juruan TI", "Ketua Jurusan MI", "UPT Lab-Kom"};
    const QStringList ranks = {"Asisten Ahli", "Lektor", "Lektor Kepala", "Guru Besar"};
    for (int i = 0; i < size.lecturers; ++i) {
        const bool male = r.chance(60);
        // Education is 10% S3; otherwise 85% S2 and the rest S1, which works out to about 76.5% S2
        // and 13.5% S1 overall.
        const QString edu = r.chance(10) ? "S3" : (r.chance(85) ? "S2" : "S1");
        // The drawn name is title-cased before the degree titles are attached around it.
        QString name = titleCase(personName(r, male));
        if (edu == QLatin1String("S3"))
            name = "Dr. " + name + ", M.Kom.";
        else if (edu == QLatin1String("S2"))
            name += r.chance(50) ? ", S.Kom., M.Kom." : (r.chance(50) ? ", S.T., M.T." : ", S.E., M.M.");
        else
            name += r.chance(50) ? ", S.Kom." : ", S.T.";
        // Names must stay distinct: the catalogues refer to lecturers by name.
        if (lecturerNames.contains(name))
            name.replace(", ", QStringLiteral(" %1, ").arg(QChar('A' + i % 26)));
        // The name is recorded after any renaming, so the catalogues see the name that is actually
        // stored.
        lecturerNames << name;
        // S3 holders get index 2 or 3 (Lektor Kepala or Guru Besar); everyone else gets one of the
        // first three ranks.
        const int rankIdx = edu == QLatin1String("S3") ? r.between(2, 3) : r.between(0, 2);
        // Values in a braced list are evaluated left to right, so the random draws happen in
        // column order. No_induk is "0401" plus i+1 in six digits, e.g. "0401000001". The first
        // five lecturers take the listed positions and the rest are "Dosen". Fees are multiples of
        // 5000: 50000-150000 for theory and 40000-120000 for practice.
        ins.row({lit(QStringLiteral("0401%1").arg(i + 1, 6, 10, QLatin1Char('0'))), lit(name),
                 lit(r.chance(60) ? "Tetap" : "Tidak Tetap"), lit(i < positions.size() ? positions[i] : "Dosen"),
                 lit(r.between(10, 30) * 5000), lit(r.between(8, 24) * 5000), lit(ranks[rankIdx]), lit(edu)});
    }
    return lecturerNames;
}

void writeCatalogue(QSqlDatabase db, Rng& r, Counts* counts, const QStringList& lecturerNames, const QString& table,
                    const QVector<Course>& courses, const QString& kelasMain, const QString& kelasOther,
                    int otherPercent)
{
    Inserter ins(db, table,
                 {"Kd_matakuliah", "Nm_matakuliah", "matakuliah_english", "SKS", "Nm_dosen", "Semester", "Status",
                  "Jurusan", "Keterangan", "Kelas"},
                 counts);
    // k advances over all rows of this catalogue, so names cycle through the list and pick up a
    // Roman suffix after each full round. With 48 names, the 50th course is "Struktur Data II".
    int k = 0;
    for (const Course& c : courses) {
        const CourseName& cn = kCourseNames[k % kCourseNameCount];
        const char* suffix = kRoman[(k / kCourseNameCount) % 10];
        ++k;
        QString status;
        if (c.semester == 0)
            status = r.chance(50) ? "SP I" : "SP II";
        else
            status = ParityOfSemester(QString::number(c.semester));
        // If there are no lecturers, the lecturer column gets an empty string. Short courses leave
        // Semester empty. Keterangan is P 25% of the time and T otherwise. Kelas takes kelasOther
        // with otherPercent chance.
        ins.row({lit(c.code), lit(QString::fromUtf8(cn.id) + suffix), lit(QString::fromUtf8(cn.en) + suffix),
                 lit(c.sks), lit(lecturerNames.isEmpty() ? QString() : lecturerNames[r.below(lecturerNames.size())]),
                 lit(c.semester ? QString::number(c.semester) : QString()), lit(status), lit(c.ti ? TI : MI),
                 lit(r.chance(25) ? "P" : "T"), lit(r.chance(otherPercent) ? kelasOther : kelasMain)});
    }
}

// The three catalogues; the regular courses of each programme.
void writeCatalogues(QSqlDatabase db, Rng& r, const Size& size, Counts* counts, const QStringList& lecturerNames,
                     QVector<Course>* mi, QVector<Course>* ti)
{
    QVector<Course>& miCourses = *mi;
    QVector<Course>& tiCourses = *ti;
    // TI gets the rounded-down half and MI the rest; for 121 courses, TI gets 60 and MI gets 61.
    const int perProgramme = size.courses / 2;
    miCourses = makeCourses(r, size.courses - perProgramme, false, true);
    tiCourses = makeCourses(r, perProgramme, true, true);
    // One serial runs across both programmes, so codes never repeat between MI and TI. For
    // example, an MI course of semester 3 with serial 7 is "MI300007", and a short course gets 0
    // as its semester digit.
    int serial = 0;
    for (Course& c : miCourses)
        c.code = QStringLiteral("MI%1%2").arg(c.semester).arg(++serial, 5, 10, QLatin1Char('0'));
    for (Course& c : tiCourses)
        c.code = QStringLiteral("TI%1%2").arg(c.semester).arg(++serial, 5, 10, QLatin1Char('0'));
    // MI and TI courses go into one mata_kuliah table with Kelas always Reguler, because the
    // percentage is 0.
    writeCatalogue(db, r, counts, lecturerNames, "mata_kuliah", miCourses + tiCourses, "Reguler", "Reguler", 0);

    // The employee class follows the regular curriculum under the same codes.
    QVector<Course> karyawan;
    // Alternates MI (even i) and TI (odd i), each taking element i/2: i=0 takes MI[0], i=1 takes
    // TI[0], i=2 takes MI[1]. Indices past a list's end are skipped, so fewer rows than
    // karyawanCourses can result.
    for (int i = 0; i < size.karyawanCourses; ++i) {
        const QVector<Course>& from = (i % 2) ? tiCourses : miCourses;
        if (i / 2 < from.size())
            karyawan << from[i / 2];
    }
    writeCatalogue(db, r, counts, lecturerNames, "matakuliah_karyawan", karyawan, "Karyawan", "Karyawan", 0);

    // Evening courses are new courses without short-semester entries, so each one has a semester
    // from 1 upward. MI gets the rounded-down half.
    QVector<Course> malam = makeCourses(r, size.malamCourses / 2, false, false)
        + makeCourses(r, size.malamCourses - size.malamCourses / 2, true, false);
    // Evening codes restart at 1 with a separate four-digit serial and an M after the programme,
    // e.g. "TIM50012". Their Kelas is Reguler 20% of the time and Malam otherwise.
    serial = 0;
    for (Course& c : malam)
        c.code =
            QStringLiteral("%1M%2%3").arg(c.ti ? "TI" : "MI").arg(c.semester).arg(++serial, 4, 10, QLatin1Char('0'));
    writeCatalogue(db, r, counts, lecturerNames, "matakuliah_malam", malam, "Malam", "Reguler", 20);
}

void writeStaff(QSqlDatabase db, Rng& r, const Size& size, Counts* counts)
{
    Inserter ins(db, "pegawai",
                 {"NIK", "Nama", "Tempat_lahir", "Tanggal_lahir", "Alamat", "Jenis_kelamin", "Telepon",
                  "Pendidikan_awal", "Pendidikan_akhir", "Golongan_awal", "Golongan_akhir", "Jabatan_struk_awal",
                  "Jabatan_struk_akhir", "Jabatan_fung_awal", "Jabatan_fung_akhir", "TMT", "No_SK", "Status_pegawai",
                  "Status_aktif"},
                 counts);
    const QStringList groups = {"IVA", "IVB", "IIIA", "IIIB", "IIA", "IIB", "IA", "IB", "IC"};
    const QStringList edu = {"S3", "S2", "S1", "D3", "D2", "D1", "SMU/Sederajat", "SMP", "SD"};
    const QStringList struk = {"Staf Akademik",     "Kepala Bagian Akademik", "Staf Keuangan", "Kepala Bagian Keuangan",
                               "Staf Perpustakaan", "Teknisi Laboratorium",   "Staf Umum"};
    for (int i = 0; i < size.staff; ++i) {
        const bool male = r.chance(55);
        // Start years run from 1995 to the year before CurrentYear. The NIK is that year plus i+1
        // in four digits, e.g. "20070012".
        const int startYear = r.between(1995, CurrentYear - 1);
        // e0 is 1..6, an index into edu from S2 to SMU/Sederajat. e1 is the same index or one
        // lower, so the final education is equal to or one step above the initial one. For
        // example, e0=3 (D3) gives e1 of 3 (D3) or 2 (S1).
        const int e0 = r.between(1, 6);
        const int e1 = std::max(1, e0 - r.between(0, 1));
        // g0 indexes IIIB..IC in groups. g1 lies up to two places earlier, but not below 0, so the
        // final group is the same or higher. Each group gets a ".0" to ".4" suffix.
        const int g0 = r.between(3, 8);
        const int g1 = std::max(0, g0 - r.between(0, 2));
        const QString gol0 = groups[g0] + '.' + QString::number(r.below(5));
        const QString gol1 = groups[g1] + '.' + QString::number(r.below(5));
        const QString s0 = struk[r.below(struk.size())];
        // The final structural position differs from the initial one for about 20% of staff, drawn
        // from the same list, so it can still come out unchanged.
        const QString s1 = r.chance(20) ? struk[r.below(struk.size())] : s0;
        // The birth date is 22-35 years before the start year. TMT is the first day of a month in
        // the start year. Status_aktif is Aktif 90% of the time, Cuti 5% and Keluar 5%.
        ins.row({lit(QStringLiteral("%1%2").arg(startYear).arg(i + 1, 4, 10, QLatin1Char('0'))),
                 lit(titleCase(personName(r, male))), lit(r.pick(kPlaces)),
                 lit(QDate(startYear - r.between(22, 35), r.between(1, 12), r.between(1, 28))), lit(address(r)),
                 lit(male ? "L" : "P"), lit(phone(r)), lit(edu[e0]), lit(edu[e1]), lit(gol0), lit(gol1), lit(s0),
                 lit(s1), lit("Pelaksana"), lit(r.chance(30) ? "Penata" : "Pelaksana"),
                 lit(QDate(startYear, r.between(1, 12), 1)),
                 lit(QStringLiteral("%1/SK/YNC/%2").arg(r.between(1, 300), 3, 10, QLatin1Char('0')).arg(startYear)),
                 lit(r.chance(70) ? "Yayasan" : "Lembaga"),
                 lit(r.chance(90) ? "Aktif" : (r.chance(50) ? "Cuti" : "Keluar"))});
    }
}

// The tables of the students' records, written row by row.
struct StudentTables {
    // One Inserter per student table, all sharing the connection and the Counts. Rows of each
    // table accumulate independently across all students.
    StudentTables(QSqlDatabase db, Counts* counts)
        : mhs(db, "mahasiswa",
              {"NIM", "Nm_mhs", "Tempat_lahir", "Tgl_lahir", "Jenis_kelamin", "Alamat", "Telepon_mhs", "Nm_ortu",
               "Alamat_ortu", "Pekerjaan", "Telepon_ortu", "Status", "Photo", "Asal_sekolah"},
              counts),
          frs(db, "frs",
              {"NIM", "Kd_matakuliah", "Semester", "Thn_akademik", "Jml_SKS", "Jml_matakuliah", "Tgl_FRS", "Tgl_PRS",
               "Jurusan", "Keterangan", "Status_kelas"},
              counts),
          nilai(db, "penilaian", {"NIM", "Kd_matakuliah", "Thn_akademik", "Semester", "Nilai", "Bobot"}, counts),
          spIns(db, "sp", {"NIM", "Kd_matakuliah", "Thn_akademik", "Jurusan", "Kelas"}, counts),
          cuti(db, "cuti",
               {"NIM", "Tgl_cuti", "Semester_berjalan", "Thn_akademik", "Thn_angkatan", "Batas_max_semester"}, counts),
          ta(db, "tugas_akhir", {"NIM", "Judul_SK_TA", "Judul_KP", "Tgl_lulus", "Thn_akademik", "Nilai", "Jurusan"},
             counts),
          alumni(db, "alumni", {"NIM", "Tahun_lulus", "Pekerjaan", "Jabatan", "Instansi", "Jurusan", "Alamat_instansi"},
                 counts)
    {}
    // Calling this at the end lets a failing final batch throw from an ordinary call rather than
    // from a destructor. Without it, the members would flush in reverse declaration order as they
    // are destroyed.
    void flush()
    {
        for (Inserter* i : {&mhs, &frs, &nilai, &spIns, &cuti, &ta, &alumni})
            i->flush();
    }
    Inserter mhs, frs, nilai, spIns, cuti, ta, alumni;
};

// A student as numbered: the NIM, the intake, the programme and the class.
struct NewStudent {
    QString nim;
    int intake = 0;
    bool ti = false;
    QString jurusan;
    QString kelas;
    // The semester after which a student counts as finished; writeStudents sets 6 for MI and 7 for
    // TI.
    int lastSemester = 0;
};

// Plans, one per semester; the last is the current term's when still studying.
// Each planned course gets its grade row; the failed ones are noted.
void writePlans(StudentTables& t, Rng& r, const NewStudent& st, const QVector<Course>& courses, int plans, bool onLeave,
                QSet<QString>* takenInYearOut, QVector<QPair<QString, int>>* failedOut)
{
    const QString& nim = st.nim;
    const int intake = st.intake;
    const QString& jurusan = st.jurusan;
    const QString& kelas = st.kelas;
    // Keys join a course code and an academic year, e.g. "MI300007" + "2023/2024". The set is
    // shared with writeShortSemester, so the same course is never graded twice in one year for a
    // student.
    QSet<QString>& takenInYear = *takenInYearOut;   // course + year: one grade row per student, course and year
    QVector<QPair<QString, int>>& failed = *failedOut;   // course, academic year
    // Local to this student's plans: every code planned so far, failed or not, which decides
    // whether a course counts as a retake.
    QSet<QString> taken;
    for (int s = 1; s <= plans; ++s) {
        // On leave, the final semester (the current term) gets no plan.
        if (onLeave && s == plans)
            break;   // on leave this term: no plan
        // Semesters pair into academic years: s=1 and 2 fall in the intake year, s=3 and 4 in the
        // next.
        const int year = intake + (s - 1) / 2;
        const bool odd = s % 2 == 1;
        // Only the odd semester of CurrentYear is the running term, and most of its grades are
        // left blank below.
        const bool current = year == CurrentYear && odd;
        const QString thn = academicYear(year);
        const QString parity = odd ? "Ganjil" : "Genap";

        // This semester's courses first, then others not taken yet, then retakes.
        QVector<const Course*> same, other, again;
        // Short-semester courses never enter a regular plan. Courses already placed in this
        // academic year are excluded, so the odd and even semesters of one year never share a
        // course.
        for (const Course& c : courses) {
            if (c.semester == 0)
                continue;
            if (takenInYear.contains(c.code + thn))
                continue;
            if (taken.contains(c.code))
                again << &c;
            else if (c.semester == s)
                same << &c;
            else
                other << &c;
        }
        r.shuffle(same);
        r.shuffle(other);
        r.shuffle(again);
        // Each plan aims for 18-24 credits. Courses that would push the total past 24 are skipped,
        // and filling stops once the target is reached. For example, with a target of 23 and a
        // total of 22, a 3-credit course is skipped (25) and a 2-credit one is taken (24).
        const int target = r.between(18, 24);
        int total = 0;
        QVector<const Course*> chosen;
        for (const QVector<const Course*>* pool : {&same, &other, &again}) {
            for (const Course* c : *pool) {
                // Breaking only leaves the current pool, but each later pool stops at its first
                // element by the same test.
                if (total >= target)
                    break;
                if (total + c->sks > 24)
                    continue;
                chosen << c;
                total += c->sks;
            }
        }
        // Odd semesters are dated 20 August of the year plus 0-24 days; even ones are dated 1
        // February of the next year plus 0-24 days.
        const QDate tgl = odd ? QDate(year, 8, 20).addDays(r.below(25)) : QDate(year + 1, 2, 1).addDays(r.below(25));
        for (const Course* c : chosen) {
            taken.insert(c->code);
            takenInYear.insert(c->code + thn);
            // Jml_SKS and Jml_matakuliah are the totals of the whole plan, repeated on each of its
            // rows. Tgl_PRS is always NULL.
            t.frs.row({lit(nim), lit(c->code), lit(QString::number(s)), lit(thn), lit(QString::number(total)),
                       lit(QString::number(chosen.size())), lit(tgl), nul(), lit(jurusan), lit(parity), lit(kelas)});
            // In the running term, 70% of courses get no letter at all; the rest, and every
            // earlier term, draw a grade, which itself can come out empty.
            QString letter = current && r.chance(70) ? QString() : gradeLetter(r);
            // D and E are noted with their calendar year, in planning order, so the first entry is
            // always the earliest failure.
            if (letter == QLatin1String("D") || letter == QLatin1String("E"))
                failed << qMakePair(c->code, year);
            // Bobot is credits times weight, e.g. 3 credits of B give 9. An ungraded row gets
            // NULL, while T gives 0.
            t.nilai.row({lit(nim), lit(c->code), lit(thn), lit(QString::number(s)), lit(letter),
                         letter.isEmpty() ? nul() : lit(QString::number(c->sks * weightOf(letter)))});
        }
    }
}

// A short semester to retake some failed courses, the year after.
void writeShortSemester(StudentTables& t, Rng& r, const NewStudent& st, const QHash<QString, int>& sksOf,
                        const QVector<QPair<QString, int>>& failed, QSet<QString>* takenInYearOut)
{
    const QString& nim = st.nim;
    const QString& jurusan = st.jurusan;
    const QString& kelas = st.kelas;
    QSet<QString>& takenInYear = *takenInYearOut;
    // Only 40% of students with at least one failure take a short semester.
    if (!failed.isEmpty() && r.chance(40)) {
        // The short semester falls in the year after the earliest failure and is written only if
        // that year is before CurrentYear.
        const int year = failed.first().second + 1;
        if (year < CurrentYear) {
            const QString thn = academicYear(year);
            // Takes the first one to three failures. They may come from different years, but all
            // are recorded in the one short-semester year.
            const int n = std::min<int>(failed.size(), r.between(1, 3));
            for (int i = 0; i < n; ++i) {
                // Skips a course already graded in that year, for instance one retaken in a
                // regular plan, or the same course failed twice among the ones taken.
                if (takenInYear.contains(failed[i].first + thn))
                    continue;
                takenInYear.insert(failed[i].first + thn);
                t.spIns.row({lit(nim), lit(failed[i].first), lit(thn), lit(jurusan), lit(kelas)});
                const QString letter = r.chance(60) ? "B" : "C";
                // The Semester column gets an empty string rather than NULL. Bobot uses the
                // regular catalogue's credits, and a code that is not found there weighs 0.
                t.nilai.row({lit(nim), lit(failed[i].first), lit(thn), lit(QString()), lit(letter),
                             lit(QString::number(sksOf.value(failed[i].first) * weightOf(letter)))});
            }
        }
    }
}

// Leave in the current term, or an older one, long since over, for some who went on.
void writeLeave(StudentTables& t, Rng& r, const NewStudent& st, int plans, bool onLeave)
{
    const QString& nim = st.nim;
    const int intake = st.intake;
    // Leave in the current term.
    if (onLeave) {
        // The leave term is the semester left without a plan, dated 1 September of CurrentYear
        // plus 0-29 days.
        const int sem = plans;
        // Characters 2-3 of the NIM are the intake's two digits, so "11230042" gives Thn_angkatan
        // "2023". The leave limit is the leave semester plus two.
        t.cuti.row({lit(nim), lit(QDate(CurrentYear, 9, 1).addDays(r.below(30))), lit(QString::number(sem)),
                    lit(academicYear(CurrentYear)), lit(QStringLiteral("20") + nim.mid(2, 2)),
                    lit(QString::number(sem + 2))});
    }
    // An older leave, long since over, for some who went on.
    if (!onLeave && plans > 3 && r.chance(2)) {
        // Picks a past semester from 2 to plans-1 and its academic year. The date is 10 September
        // of that year for an odd semester and 10 February for an even one.
        const int sem = r.between(2, plans - 1);
        const int year = intake + (sem - 1) / 2;
        t.cuti.row({lit(nim), lit(QDate(year, sem % 2 ? 9 : 2, 10)), lit(QString::number(sem)), lit(academicYear(year)),
                    lit(QStringLiteral("20") + nim.mid(2, 2)), lit(QString::number(sem + 2))});
    }
}

// The final project, and for some an alumni record.
void writeGraduation(StudentTables& t, Rng& r, const NewStudent& st)
{
    const QString& nim = st.nim;
    const int intake = st.intake;
    const QString& jurusan = st.jurusan;
    const int lastSemester = st.lastSemester;
    // MI (last 6) graduates in intake+3 and TI (last 7) in intake+4. The year is capped at
    // CurrentYear-1, so graduations never fall in the running year.
    const int gradYear = intake + (lastSemester + 1) / 2;   // in the academic year after the last plan
    const int y = std::min(gradYear, CurrentYear - 1);
    const CourseName& topic = kCourseNames[r.below(kCourseNameCount)];
    // The graduation date lies in the year after y, in March or August. For example, MI intake
    // 2019 gives y = 2022, a 2023 date, and academic year "2022/2023".
    const QDate lulus = QDate(y + 1, r.chance(50) ? 3 : 8, r.between(1, 28));
    // The project grade is A 40% of the time, B 42% (70% of the rest) and C 18%.
    const QString letter = r.chance(40) ? "A" : (r.chance(70) ? "B" : "C");
    t.ta.row({lit(nim),
              lit(QStringLiteral("Sistem Informasi %1 Berbasis Web pada %2 %3")
                      .arg(QString::fromUtf8(topic.id), r.pick(kSchools), r.pick(kPlaces).toUpper())),
              lit(QStringLiteral("Laporan Kerja Praktek di Dinas Pendidikan Kabupaten %1").arg(r.pick(kPlaces))),
              lit(lulus), lit(academicYear(y)), lit(letter), lit(jurusan)});
    // Only 30% of graduates get an alumni row; its year is taken from the graduation date.
    if (r.chance(30))
        t.alumni.row({lit(nim), lit(QString::number(lulus.year())), lit(r.chance(70) ? "Karyawan Swasta" : "PNS"),
                      lit(r.chance(50) ? "Programmer" : "Staf IT"),
                      lit(QStringLiteral("PT %1 %2").arg(r.pick(kFamilyNames), r.pick(kPlaces).toUpper())),
                      lit(jurusan), lit(address(r))});
}

// One student: the record, the plans and grades, short semesters, leave and graduation.
void writeStudent(StudentTables& t, Rng& r, const NewStudent& st, const QVector<Course>& courses,
                  const QHash<QString, int>& sksOf)
{
    const QString& nim = st.nim;
    const int intake = st.intake;
    const bool ti = st.ti;
    const int lastSemester = st.lastSemester;
    // How far the student got: the current term, or an earlier one for a drop-out.
    const int reached = std::min(2 * (CurrentYear - intake) + 1, lastSemester);
    // 8% of students past their first semester drop out, keeping 1 to reached-1 plans.
    const bool dropout = reached > 1 && r.chance(8);
    const int plans = dropout ? r.between(1, reached - 1) : reached;
    // Finished means the elapsed semesters exceed lastSemester. An MI intake of CurrentYear-3
    // gives 7 > 6 and is finished; a TI intake of the same year gives 7, not above 7, so it is
    // still studying.
    const bool finished = !dropout && 2 * (CurrentYear - intake) + 1 > lastSemester;
    // The 15% of finished students who do not graduate keep all their plans but stay Aktif.
    const bool graduated = finished && r.chance(85);
    // Leave is possible only for a student still studying with more than one semester, at 3%.
    const bool onLeave = !dropout && !finished && plans > 1 && r.chance(3);
    QString status = dropout ? "Keluar" : (graduated ? "Lulus" : (onLeave ? "Cuti" : "Aktif"));

    // TI students are male 70% of the time and MI students 55%. The parent's name always comes
    // from the male list.
    const bool male = r.chance(ti ? 70 : 55);
    const QString name = personName(r, male);
    const QString parent = personName(r, true);
    const QString place = r.pick(kPlaces);
    // The birth date is 18-20 years before the intake. Photo is stored as NULL, and the school of
    // origin is a school followed by the upper-cased birthplace.
    t.mhs.row({lit(nim), lit(name), lit(place),
               lit(QDate(intake - r.between(18, 20), r.between(1, 12), r.between(1, 28))), lit(male ? "L" : "P"),
               lit(address(r)), lit(phone(r)), lit(parent), lit(address(r)), lit(r.pick(kJobs)), lit(phone(r)),
               lit(status), nul(), lit(r.pick(kSchools) + ' ' + place.toUpper())});


    QSet<QString> takenInYear;
    QVector<QPair<QString, int>> failed;
    // Plans must come first, because they fill failed and takenInYear, which the short semester
    // reads.
    writePlans(t, r, st, courses, plans, onLeave, &takenInYear, &failed);
    writeShortSemester(t, r, st, sksOf, failed, &takenInYear);
    writeLeave(t, r, st, plans, onLeave);
    if (graduated)
        writeGraduation(t, r, st);
}

// The students of every intake, numbered per programme within the intake.
void writeStudents(QSqlDatabase db, Rng& r, const Size& size, Counts* counts, const QVector<Course>& miCourses,
                   const QVector<Course>& tiCourses)
{
    StudentTables t(db, counts);
    // Credits of every regular course by code, for weighting short-semester grades; evening and
    // employee catalogues are not included.
    QHash<QString, int> sksOf;
    for (const Course& c : miCourses + tiCourses)
        sksOf.insert(c.code, c.sks);

    // Intakes run up to and including CurrentYear.
    const int firstIntake = CurrentYear - size.intakes + 1;
    const int perIntake = size.students / size.intakes;
    int written = 0;
    for (int intakeIdx = 0; intakeIdx < size.intakes; ++intakeIdx) {
        const int intake = firstIntake + intakeIdx;
        // Each intake gets the rounded-down share, and the last one takes the remainder: 100
        // students over 3 intakes give 33, 33 and 34.
        const int count = intakeIdx == size.intakes - 1 ? size.students - written : perIntake;
        written += count;
        // Serials restart per programme code in every intake.
        int serialMI = 0, serialTI = 0, serialTInr = 0;
        for (int k = 0; k < count; ++k) {
            // Programme and class: "32" MI, "11" TI regular, "13" TI non-regular.
            QString code;
            int serial;
            const int x = r.below(100);
            // Draws 0-44 as MI (45%) and 45-94 as TI regular (50%). 95-99 is TI non-regular when
            // the size has employee students; otherwise it falls back to TI regular.
            if (x < 45) {
                code = "32";
                serial = ++serialMI;
            } else if (x < 95 || !size.karyawanStudents) {
                code = "11";
                serial = ++serialTI;
            } else {
                code = "13";
                serial = ++serialTInr;
            }
            // The NIM is code, two intake digits and a four-digit serial: code "11", intake 2023
            // and serial 42 give "11230042".
            const QString nim = code + QStringLiteral("%1").arg(intake % 100, 2, 10, QLatin1Char('0'))
                + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
            const bool ti = code != QLatin1String("32");
            const QString jurusan = ti ? TI : MI;
            // Every "13" student is in the employee class, as is 15% of MI students. The chance is
            // drawn only for MI students and only when the size has employee students.
            const bool karyawan = size.karyawanStudents && (code == QLatin1String("13") || (!ti && r.chance(15)));
            const QString kelas = karyawan ? "Karyawan" : "Reguler";
            // Non-regular TI students follow the same TI catalogue as regular ones.
            const QVector<Course>& courses = ti ? tiCourses : miCourses;
            const int lastSemester = ti ? 7 : 6;

            writeStudent(t, r, {nim, intake, ti, jurusan, kelas, lastSemester}, courses, sksOf);
        }
    }
    t.flush();
}

}   // namespace

Counts generate(QSqlDatabase db, const Size& size, const QString& adminPassword)
{
    Counts counts;
    // The seed depends only on the student and intake counts, so two sizes with the same counts
    // draw from the same sequence.
    Rng r(0x5EED0000ULL + std::uint64_t(size.students) * 7919ULL + std::uint64_t(size.intakes));

    QStringList tables = filledTables();
    if (!adminPassword.isEmpty())
        tables << QStringLiteral("login");
    // In MySQL, TRUNCATE commits implicitly and runs before the transaction, so a later rollback
    // leaves these tables empty rather than restoring their old rows.
    for (const QString& t : tables)
        run(db, QStringLiteral("TRUNCATE TABLE `%1`").arg(t));
    // Unique checks are switched off for this session only, before the bulk inserts.
    run(db, QStringLiteral("SET SESSION unique_checks=0"));
    // A synthetic college is no one's change: the change log stays empty (the
    // generator runs as the server's administrator; a database of a release
    // before log_nonaktif asks only for the variable).
    for (const QString& s : LogOffStatements()) {
        QSqlQuery q(db);
        if (!q.exec(s) && !s.contains(QLatin1String("log_nonaktif")))
            throw DataError(q.lastError().text());
    }
    // Every row from here on belongs to one transaction, committed only after all writers succeed.
    if (!db.transaction())
        throw DataError(db.lastError().text());

    try {
        // Each writer's Inserters are destroyed when the writer returns, which sends its remaining
        // rows before the next writer starts.
        const QStringList lecturerNames = writeLecturers(db, r, size, &counts);
        QVector<Course> miCourses, tiCourses;
        writeCatalogues(db, r, size, &counts, lecturerNames, &miCourses, &tiCourses);
        writeStaff(db, r, size, &counts);
        writeStudents(db, r, size, &counts, miCourses, tiCourses);
        if (!adminPassword.isEmpty()) {
            // Its destructor at the end of this block flushes the single row while still inside
            // the try.
            Inserter login(db, "login", {"User", "Password", "Hak_akses"}, &counts);
            login.row({lit("Admin"), lit(HashPassword(adminPassword)), lit("Admin")});
        }
    } catch (...) {
        // By the time this runs, the Inserters being unwound have skipped their flush, so no
        // further statements are sent before the rollback.
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DataError(db.lastError().text());
    return counts;
}

// ------------------------------------------------------------ photographs

QImage drawPhoto(const QString& nim, const QString& sex)
{
    // The seed comes from the NIM's characters alone, so the same student always gets the same
    // picture regardless of the generator used for the data.
    std::uint64_t seed = 0x9A55u;
    for (QChar c : nim)
        seed = seed * 131 + c.unicode();
    Rng r(seed);
    // Only "P" gives the female drawing; any other value, including an empty one, gives the male
    // one.
    const bool female = sex == QLatin1String("P");
    const int W = 300, H = 400;
    QImage img(W, H, QImage::Format_RGB32);
    // Studio ground: red or blue, as on college forms.
    const QColor grounds[] = {QColor(0xb8, 0x1d, 0x24), QColor(0x2b, 0x5f, 0xb4), QColor(0x3a, 0x78, 0xc8)};
    img.fill(grounds[r.below(3)]);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor skins[] = {QColor(0xf1, 0xc2, 0x9a), QColor(0xe0, 0xac, 0x7e), QColor(0xc6, 0x8e, 0x5e),
                            QColor(0xa8, 0x73, 0x4a)};
    const QColor skin = skins[r.below(4)];
    const QColor hair = QColor::fromHsv(20 + r.below(20), 120 + r.below(80), 20 + r.below(40));
    const QColor shirts[] = {QColor(Qt::white), QColor(0x22, 0x2a, 0x3a), QColor(0x44, 0x44, 0x4c),
                             QColor(0x1f, 0x3b, 0x6e)};
    const QColor shirt = shirts[r.below(4)];
    // The head is offset up to 8 pixels from centre. It is 118-137 wide and 150-165 tall, with its
    // top at 92-105.
    const double cx = W / 2.0 + r.between(-8, 8);
    const double headW = 118 + r.below(20), headH = 150 + r.below(16);
    const double headTop = 92 + r.below(14);

    // Shoulders and jacket.
    QPainterPath body;
    // Traces the jacket from the bottom-left corner up to the shoulders, across the neckline at y
    // 285 around cx±40, and back down the right side.
    body.moveTo(0, H);
    body.lineTo(0, 340);
    body.cubicTo(20, 300, 80, 290, cx - 40, 285);
    body.lineTo(cx + 40, 285);
    body.cubicTo(W - 80, 290, W - 20, 300, W, 340);
    body.lineTo(W, H);
    body.closeSubpath();
    p.fillPath(body, shirt);
    // Neck.
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(108));
    // The neck is drawn before the face, so the face ellipse covers its top.
    p.drawRect(QRectF(cx - 26, headTop + headH - 30, 52, 60));
    // Collar.
    QPainterPath collar;
    collar.moveTo(cx - 34, 285);
    collar.lineTo(cx, 330);
    collar.lineTo(cx + 34, 285);
    collar.lineTo(cx + 16, 280);
    collar.lineTo(cx, 305);
    collar.lineTo(cx - 16, 280);
    collar.closeSubpath();
    // The collar is light grey on a white shirt and white otherwise, so it always stands out from
    // the shirt.
    p.fillPath(collar, shirt == QColor(Qt::white) ? QColor(0xdd, 0xdd, 0xdd) : QColor(Qt::white));

    if (female) {
        // A headscarf for some, long hair for the others.
        if (r.chance(60)) {
            const QColor scarf = QColor::fromHsv(r.below(360), 90 + r.below(100), 120 + r.below(100));
            p.setBrush(scarf);
            // The scarf ellipse and its drape are painted before the face, so only the cloth
            // around the face stays visible.
            p.drawEllipse(QRectF(cx - headW / 2 - 22, headTop - 22, headW + 44, headH + 40));
            QPainterPath drape;
            drape.moveTo(cx - headW / 2 - 22, headTop + headH / 2);
            drape.cubicTo(cx - headW, H - 60, cx + headW, H - 60, cx + headW / 2 + 22, headTop + headH / 2);
            p.fillPath(drape, scarf);
        } else {
            p.setBrush(hair);
            // The hair block reaches 70 pixels below the chin line behind the head, which reads as
            // long hair once the face is drawn on top.
            p.drawRoundedRect(QRectF(cx - headW / 2 - 16, headTop - 14, headW + 32, headH + 70), 60, 60);
        }
    }
    // Ears and face.
    p.setBrush(skin.darker(104));
    // The ears go under the face ellipse, so its edge hides their inner halves.
    p.drawEllipse(QRectF(cx - headW / 2 - 10, headTop + headH * 0.42, 22, 34));
    p.drawEllipse(QRectF(cx + headW / 2 - 12, headTop + headH * 0.42, 22, 34));
    p.setBrush(skin);
    p.drawEllipse(QRectF(cx - headW / 2, headTop, headW, headH));
    if (!female) {
        // Short hair over the top of the head.
        QPainterPath top;
        // Male hair is painted after the face, covering its top down to 38% of the head height.
        top.moveTo(cx - headW / 2 - 2, headTop + headH * 0.38);
        top.cubicTo(cx - headW / 2 - 6, headTop - 24, cx + headW / 2 + 6, headTop - 24, cx + headW / 2 + 2,
                    headTop + headH * 0.38);
        top.cubicTo(cx + headW / 4, headTop + headH * 0.12, cx - headW / 4, headTop + headH * 0.16, cx - headW / 2 - 2,
                    headTop + headH * 0.38);
        p.fillPath(top, hair);
    }
    // Eyes, brows, nose and mouth.
    const double eyeY = headTop + headH * 0.47, eyeDx = headW * 0.21;
    p.setBrush(QColor(0x2a, 0x1c, 0x14));
    for (int side : {-1, 1}) {
        p.drawEllipse(QPointF(cx + side * eyeDx, eyeY), 6, 4.5);
        QPen brow(hair.darker(110), 5, Qt::SolidLine, Qt::RoundCap);
        p.setPen(brow);
        p.drawLine(QPointF(cx + side * (eyeDx - 14), eyeY - 16), QPointF(cx + side * (eyeDx + 14), eyeY - 18));
        // The pen is cleared after each brow so that the next eye is filled without an outline.
        p.setPen(Qt::NoPen);
    }
    QPen line(skin.darker(135), 3, Qt::SolidLine, Qt::RoundCap);
    p.setPen(line);
    // The nose is a slanted stroke with a short base, drawn in a darker skin tone.
    p.drawLine(QPointF(cx, eyeY + 8), QPointF(cx - 5, eyeY + 34));
    p.drawLine(QPointF(cx - 5, eyeY + 34), QPointF(cx + 5, eyeY + 34));
    QPen mouth(QColor(0xa0, 0x4a, 0x44), 4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(mouth);
    p.setBrush(Qt::NoBrush);
    const double my = eyeY + 56;
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 200° to
    // 340° traces the lower part of the ellipse as a smile.
    p.drawArc(QRectF(cx - 20, my - 10, 40, 16), 200 * 16, 140 * 16);
    // Painting is ended before the image is returned, so every drawing command has been applied.
    p.end();
    return img;
}

int writePhotos(QSqlDatabase db, const QString& folder, int every)
{
    // Creates the folder and any missing parents; it fails only if the path cannot be made.
    if (!QDir().mkpath(folder))
        throw DataError(QStringLiteral("Cannot create the folder %1").arg(folder));
    QSqlQuery q(db);
    // Ordering by NIM keeps the selection of every n-th student stable between runs.
    if (!q.exec(QStringLiteral("select NIM, Jenis_kelamin from mahasiswa order by NIM")))
        throw DataError(q.lastError().text());
    int i = 0, written = 0;
    while (q.next()) {
        // With every <= 1 each student gets a photo. With every = 3, rows 0, 3, 6 and so on are
        // kept, because i advances only in that case.
        if (every > 1 && i++ % every != 0)
            continue;
        const QString nim = q.value(0).toString();
        const QImage photo = drawPhoto(nim, q.value(1).toString());
        // JPEG as the staff keep them; PNG where the JPEG writer is missing.
        const QString jpg = QDir(folder).filePath(nim + QStringLiteral(".jpg"));
        const QString png = QDir(folder).filePath(nim + QStringLiteral(".png"));
        // Writes JPEG at quality 88. If that fails, the partial file is removed and a PNG is
        // written instead, and a DataError is thrown only when the PNG fails too.
        if (!photo.save(jpg, "JPG", 88)) {
            QFile::remove(jpg);
            if (!photo.save(png, "PNG"))
                throw DataError(QStringLiteral("Cannot write %1").arg(png));
        }
        ++written;
    }
    // Counts the photos written, whichever format each one ended up in.
    return written;
}

}   // namespace Generator
