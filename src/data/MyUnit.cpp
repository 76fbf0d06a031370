/*
 * Shared routines: reading and writing the two configuration files, a program-wide end request,
 * opening and closing the data module's datasets, builders that rewrite one dataset's select and
 * reopen it, password encoding, hashing and checking, and small conversions of domain values.
 * Every builder reaches the data module through dm(), which throws when it is missing, and hands
 * its select list, FROM lines and condition to build(). VerifyPassword accepts both stored forms,
 * a libsodium hash made by HashPassword and the shifted form of EncodePassword, so a row in either
 * form can be checked.
 */
#include "MyUnit.h"
#include "Config.h"
#include "DataError.h"
#include "IniFile.h"
#include "U_DM.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <sodium.h>

const char* const NoteDecreeD3 = "019/BAN-PT/Ak-VII/DPL-III/IV/2009";

namespace {

// Shift of the reversible password form: EncodePassword adds it and DecodePassword takes it away,
// both modulo 256; 'a' (97) becomes 'f' (102) and back.
const int PasswordShift = 5;
// Set by RequestTerminate and cleared only by ResetTerminateRequest; it lives for the whole
// program, not for one log-in.
bool g_terminate = false;

// Every builder and OpenAllDatasets reach the data module here, so calling them before it exists
// throws DataError instead of dereferencing a null pointer.
TDM& dm()
{
    if (!DM)
        throw DataError(QStringLiteral("The data module does not exist."));
    return *DM;
}

// Rewrites the dataset with the select list, the FROM clause, "where 1=1"
// and the condition, declares the table it writes (under its alias in the
// FROM clause) and opens it.
void build(Dataset* ds, const QStringList& select, const QStringList& from, const Condition& c, const char* table,
           const char* alias)
{
    QStringList lines;
    lines << QStringLiteral("select ") + select.join(QStringLiteral(", "));
    lines << from;
    // "where 1=1" gives the statement a where clause that holds for every row, so an empty
    // condition selects the whole table.
    lines << QStringLiteral("where 1=1");
    // The query is set before open() so the dataset runs the new statement; the previous select
    // and its rows are replaced for whatever else reads this shared dataset.
    ds->setQuery(lines, c);
    ds->setUpdateTable(QString::fromLatin1(table), {}, QString::fromLatin1(alias));
    ds->open();
}

// "p.NIK" -> "p.NIK as `NIK`"; an item that already has an alias stays as it is.
QStringList aliased(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* i : items) {
        const QString s = QString::fromLatin1(i);
        // Items without a dot (a bare column) or with their own alias pass unchanged, so "NIM"
        // stays "NIM"; otherwise the alias is the text after the first dot, so "m.Nm_mhs" becomes
        // the field Nm_mhs.
        if (s.contains(QLatin1String(" as ")) || !s.contains('.'))
            out << s;
        else
            out << QStringLiteral("%1 as `%2`").arg(s, s.mid(s.indexOf('.') + 1));
    }
    return out;
}

}   // namespace

// ---------------------------------------------------------------- files

QString ReadAkademikIni(const QString& section, const QString& key)
{
    return IniFile(AkademikIniPath()).readString(section, key);
}

void WriteAkademikIni(const QString& host, const QString& user, const QString& password)
{
    // ownerOnly is asked for because this file holds the shared account's password.
    IniFile ini(AkademikIniPath(), /*ownerOnly=*/true);
    // The || chain stops at the first failed write, so the keys after it are left as they were,
    // and the error names the file.
    if (!ini.writeString(QStringLiteral("KoneksiBD"), QStringLiteral("NamaHost"), host)
        || !ini.writeString(QStringLiteral("KoneksiBD"), QStringLiteral("NamaUser"), user)
        || !ini.writeString(QStringLiteral("KoneksiBD"), QStringLiteral("Password"), password))
        throw DataError(QStringLiteral("Cannot write %1").arg(ini.path()));
}

QString ReadNoteIni(const QString& section, const QString& key)
{
    return IniFile(NoteIniPath()).readString(section, key);
}

void WriteNoteIni(const QString& b, const QString& p)
{
    IniFile ini(NoteIniPath());
    // Key C is always the fixed decree, whatever the caller passes; only B and P come from the
    // arguments. The section is spelled "config" here and "Config" for the others, which the
    // case-insensitive section names treat as one.
    if (!ini.writeString(QStringLiteral("Config"), QStringLiteral("B"), b)
        || !ini.writeString(QStringLiteral("config"), QStringLiteral("C"), QString::fromLatin1(NoteDecreeD3))
        || !ini.writeString(QStringLiteral("Config"), QStringLiteral("P"), p))
        throw DataError(QStringLiteral("Cannot write %1").arg(ini.path()));
}

// ---------------------------------------------------------------- regional

bool IsDayFirstFormat(const QString& shortDateFormat)
{
    // Only the first two characters count: "dd/MM/yyyy" and "Dd.MM.yy" are day-first, while
    // "d/M/yy" gives "D/" and "MM/dd/yyyy" gives "MM", both false.
    return shortDateFormat.left(2).toUpper() == QLatin1String("DD");
}

void RequestTerminate()
{
    // The flag is set before the connection closes and the loop is asked to quit, so code running
    // in between already sees TerminateRequested() true.
    g_terminate = true;
    // Without the data module there is no connection to close; quitting still goes ahead.
    if (DM)
        DM->Baseakademik->close();
    QCoreApplication::quit();
}

bool TerminateRequested() { return g_terminate; }

void ResetTerminateRequest() { g_terminate = false; }

// ---------------------------------------------------------------- datasets

void OpenAllDatasets()
{
    TDM& d = dm();
    // Opened lazily: a dataset runs its statement when a window first reads it.
    for (Dataset* ds : {d.Qmatakuliah,
                        d.Qmahasiswa,
                        d.QFRS,
                        d.Qpenilaian,
                        d.Qdosen,
                        d.MyQuery1,
                        d.QSP,
                        d.Qpassword,
                        d.Qtempmahasiswa,
                        d.Qcuti,
                        d.Qtugasakhir,
                        d.Qtransisi,
                        d.Qmatakuliahkaryawan,
                        d.QlapTA,
                        d.Qfrskaryawan,
                        d.Qdaftarnilai,
                        d.Qjmlcetak,
                        d.Qlistsusulan,
                        d.Qtemphitungsiswa,
                        d.Qsarana,
                        d.Qalumni,
                        d.Qnilaiuts,
                        d.Qmatakuliahmalam})
        ds->openDeferred();
}

void CloseAllDatasets()
{
    // Closing does nothing without the data module, so it may run after the module is gone;
    // opening goes through dm() and throws instead.
    if (!DM)
        return;
    TDM& d = *DM;
    for (Dataset* ds :
         {d.Qmatakuliah, d.Qmahasiswa,     d.QFRS,         d.Qpenilaian,  d.Qdosen,       d.QSP,
          d.Qpassword,   d.Qtempmahasiswa, d.Qcuti,        d.Qtugasakhir, d.Qtransisi,    d.Qmatakuliahkaryawan,
          d.QlapTA,      d.Qfrskaryawan,   d.Qdaftarnilai, d.Qjmlcetak,   d.Qlistsusulan, d.Qtemphitungsiswa,
          d.Qsarana,     d.Qalumni})
        ds->close();
}

// ---------------------------------------------------------------- builders

void QueryPegawai(const Condition& c)
{
    // Pendidikan_akhir carries an alias of its own, so aliased() leaves it, and the field reads
    // Pendidikan_akhir although the select names the column in lower case.
    build(dm().Qpegawai,
          aliased({"p.NIK", "p.Nama", "p.Tempat_lahir", "p.Tanggal_lahir", "p.Alamat", "p.Jenis_kelamin", "p.Telepon",
                   "p.Pendidikan_awal", "p.pendidikan_akhir as `Pendidikan_akhir`", "p.Golongan_awal",
                   "p.Golongan_akhir", "p.Jabatan_struk_awal", "p.Jabatan_struk_akhir", "p.Jabatan_fung_awal",
                   "p.Jabatan_fung_akhir as `Jabatan_fung_akhir`", "p.TMT", "p.No_SK", "p.Status_pegawai",
                   "p.Status_aktif"}),
          {"from pegawai as p"}, c, "pegawai", "p");
}

void QueryAlumni(const Condition& c)
{
    // The left outer join keeps an alumni row whose NIM has no student row; its Nm_mhs and Alamat
    // are then NULL. Writes go to alumni only, under alias c.
    build(dm().Qalumni,
          aliased({"c.NIM", "m.Nm_mhs", "m.Alamat", "c.Tahun_lulus", "c.Pekerjaan", "c.Jabatan", "c.Instansi",
                   "c.Jurusan", "c.Alamat_instansi"}),
          {"from alumni as c", "left outer join mahasiswa as m on (c.NIM=m.NIM)"}, c, "alumni", "c");
}

void QuerySarana(const Condition& c)
{
    build(dm().Qsarana,
          aliased({"s.Kode_sarana", "s.Nama_sarana", "s.Jenis", "s.Jumlah", "s.Tgl_beli", "s.No_sertifikat",
                   "s.Total_luas", "s.Kepemilikan", "s.Kondisi", "s.Utilisasi", "s.Harga", "s.Keterangan"}),
          {"from sarana as s"}, c, "sarana", "s");
}

void QueryListSusulan(const Condition& c)
{
    build(dm().Qlistsusulan,
          aliased({"s.NIM", "m.Nm_mhs", "s.Kd_matakuliah", "s.Thn_akademik", "s.Jurusan", "s.Jenis_ujian", "s.Semester",
                   "s.Kelas"}),
          {"from tb_list_susulan as s", "left outer join mahasiswa as m on(s.NIM=m.NIM)"}, c, "tb_list_susulan", "s");
}

// The shared-dataset form and the Into form run the same select, so changing the list in
// QuerySuratIjinInto changes both.
void QuerySuratIjin(const Condition& c) { QuerySuratIjinInto(dm().Qsuratijin, c); }

void QuerySuratIjinInto(Dataset* into, const Condition& c)
{
    build(into,
          aliased({"i.NIM", "s.Nm_mhs", "i.Kd_matakuliah", "m.Nm_matakuliah", "i.Tingkat", "i.Semester", "i.Ujian",
                   "i.Thn_akademik", "i.Jurusan"}),
          {"from surat_ijin as i", "left outer join mahasiswa as s on(i.NIM=s.NIM)",
           "left outer join mata_kuliah as m on(i.Kd_matakuliah=m.Kd_matakuliah)"},
          c, "surat_ijin", "i");
}

void QueryTugasAkhir(const Condition& c)
{
    build(dm().Qtugasakhir,
          aliased({"t.NIM", "t.Judul_SK_TA", "t.Judul_KP", "t.Tgl_lulus", "t.Thn_akademik", "t.Nilai", "t.Jurusan"}),
          {"from tugas_akhir as t"}, c, "tugas_akhir", "t");
}

void QueryTugasAkhirMahasiswa(const Condition& c) { QueryTugasAkhirMahasiswaInto(dm().Qtugasakhir, c); }

void QueryTugasAkhirMahasiswaInto(Dataset* into, const Condition& c)
{
    build(into,
          aliased({"t.NIM", "m.Nm_mhs", "t.Judul_SK_TA", "t.Judul_KP", "t.Tgl_lulus", "t.Thn_akademik", "t.Nilai",
                   "t.Jurusan"}),
          {"from tugas_akhir as t", "left outer join mahasiswa as m on(t.NIM=m.NIM)"}, c, "tugas_akhir", "t");
}

void QueryPenilaianDetail(const Condition& c)
{
    // Four tables are joined, but only penilaian (alias n) is the update table; the student,
    // course and final-project fields come along for display.
    build(dm().Qpenilaian,
          aliased({"n.NIM", "n.Kd_matakuliah", "n.Thn_akademik", "n.Nilai", "n.Bobot", "s.Nm_mhs", "s.Tempat_lahir",
                   "s.Tgl_lahir", "t.Judul_SK_TA", "t.Judul_KP", "t.Tgl_lulus", "m.Nm_matakuliah", "m.Semester",
                   "m.matakuliah_english", "m.SKS", "m.Jurusan"}),
          {"from penilaian as n", "left outer join mahasiswa as s on(n.NIM=s.NIM)",
           "left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)",
           "left outer join tugas_akhir as t on(n.NIM=t.NIM)"},
          c, "penilaian", "n");
}

void QueryMahasiswa(const Condition& c)
{
    build(dm().Qmahasiswa,
          aliased({"s.NIM", "s.Nm_mhs", "s.Tempat_lahir", "s.Tgl_lahir", "s.Jenis_kelamin", "s.Alamat", "s.Telepon_mhs",
                   "s.Nm_ortu", "s.Alamat_ortu", "s.Pekerjaan", "s.Telepon_ortu", "s.Status", "s.Photo",
                   "s.Asal_sekolah"}),
          {"from mahasiswa as s"}, c, "mahasiswa", "s");
}

QStringList StudentItems(const Condition& c, const QString& separator)
{
    // Rewrites and reopens the shared student dataset as a side effect, so the rows a window was
    // showing there are replaced.
    QueryMahasiswa(c);
    QStringList items;
    dm().Qmahasiswa->stream([&](const StreamRow& r) {
        // For NIM "13110005", name "Sari" and separator "  " the item is "13110005  Sari", which
        // KeyOfItem reads back as "13110005" because the key holds no blank.
        items << r.asString(QStringLiteral("NIM")) + separator + r.asString(QStringLiteral("Nm_mhs"));
        return true;
    });
    return items;
}

void QueryFRS(const Condition& c) { QueryFRSInto(dm().QFRS, c); }

void QueryFRSInto(Dataset* into, const Condition& c)
{
    // Semester appears twice: the course's (field Semester), then the plan's (field Semester_1).
    build(into,
          aliased({"f.NIM", "f.Kd_matakuliah", "m.Nm_matakuliah", "m.SKS", "m.Nm_dosen", "m.Semester", "s.Nm_mhs",
                   "f.Semester", "f.Thn_akademik", "f.Jml_SKS", "f.Jml_matakuliah", "f.Tgl_FRS", "f.Tgl_PRS",
                   "f.Jurusan", "f.Keterangan", "f.Status_kelas"}),
          {"from frs as f", "left outer join mata_kuliah as m on(f.Kd_matakuliah=m.Kd_matakuliah)",
           "left outer join mahasiswa as s on(f.NIM=s.NIM)"},
          c, "frs", "f");
}

void QuerySP(const Condition& c) { QuerySPInto(dm().QSP, c); }

void QuerySPInto(Dataset* into, const Condition& c)
{
    build(into,
          aliased({"p.NIM", "s.Nm_mhs", "p.Kd_matakuliah", "m.Nm_matakuliah", "m.Nm_dosen", "m.Semester", "m.SKS",
                   "p.Thn_akademik", "p.Jurusan", "p.Kelas"}),
          {"from sp as p", "left outer join mahasiswa as s on(p.NIM=s.NIM)",
           "left outer join mata_kuliah as m on(p.Kd_matakuliah=m.Kd_matakuliah)"},
          c, "sp", "p");
}

void QueryPenilaian(const Condition& c)
{
    // A narrower select than QueryPenilaianDetail on the same dataset, with the grade's own
    // Semester; whichever builder ran last decides the dataset's fields.
    build(dm().Qpenilaian, aliased({"n.NIM", "n.Kd_matakuliah", "n.Thn_akademik", "n.Semester", "n.Nilai", "n.Bobot"}),
          {"from penilaian as n"}, c, "penilaian", "n");
}

void QueryMatakuliah(const Condition& c)
{
    build(dm().Qmatakuliah,
          aliased({"m.Kd_matakuliah", "m.Nm_matakuliah", "m.SKS", "m.Nm_dosen", "m.Semester", "m.Status", "m.Jurusan",
                   "m.matakuliah_english"}),
          {"from mata_kuliah as m"}, c, "mata_kuliah", "m");
}

void QueryDosen(const Condition& c)
{
    build(dm().Qdosen,
          aliased({"d.No_induk", "d.Nm_dosen", "d.Status_dosen", "d.Jabatan", "d.Honor_teori", "d.Honor_praktek",
                   "d.Jabatan_fungsional", "d.Pendidikan"}),
          {"from dosen as d"}, c, "dosen", "d");
}

void QueryLogin(const Condition& c)
{
    // Password may hold a hash or the shifted form; VerifyPassword tells the two apart.
    build(dm().Qpassword, aliased({"l.User", "l.Password", "l.Hak_akses"}), {"from login as l"}, c, "login", "l");
}

// ---------------------------------------------------------------- misc

QString ExeFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // Installed where this user cannot write (the Debian package's /usr/bin):
    // the files kept beside the program live in the user's configuration folder.
    if (!QFileInfo(dir).isWritable()) {
        // The folder is created before its path is returned, so a caller can write a file there at
        // once; both branches end in a slash, ready for a file name.
        QDir().mkpath(ConfigFolder());
        return ConfigFolder() + QLatin1Char('/');
    }
    return dir + QLatin1Char('/');
}

QString EncodePassword(const QString& password)
{
    QString out;
    out.reserve(password.size());
    for (const QChar c : password)
        out += QChar(static_cast<char16_t>((c.unicode() + PasswordShift) % 256));
    return out;
}

QString DecodePassword(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (const QChar c : stored)
        out += QChar(static_cast<char16_t>((c.unicode() + 256 - PasswordShift % 256) % 256));
    return out;
}

static void initSodium()
{
    // The local static runs sodium_init once, on first use; it returns 0, or 1 when the library is
    // already initialised, and -1 on failure, so only a negative result is an error.
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw DataError(QStringLiteral("The password library could not be initialised."));
}

QString HashPassword(const QString& password)
{
    initSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The libsodium string holds the algorithm, its limits and a random salt, NUL-terminated
    // within crypto_pwhash_STRBYTES. Hashing the same password twice therefore gives different
    // strings, and verification needs only this text.
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw DataError(QStringLiteral("Out of memory while hashing the password."));
    return QString::fromLatin1(out);
}

bool IsPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool VerifyPassword(const QString& stored, const QString& typed)
{
    if (IsPasswordHash(stored)) {
        initSodium();
        // The stored hash is plain ASCII, so toLatin1 gives its exact bytes; the typed password is
        // taken as UTF-8, as HashPassword did.
        const QByteArray s = stored.toLatin1();
        const QByteArray pw = typed.toUtf8();
        return crypto_pwhash_str_verify(s.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
    }
    // An empty stored value never matches, not even an empty typed password; otherwise the stored
    // text is decoded and compared exactly, letter case included.
    return !stored.isEmpty() && DecodePassword(stored) == typed;
}

// ---------------------------------------------------------------- values

QString ProgrammeOfNim(const QString& nim)
{
    const QString code = nim.left(2);
    // Only the first two characters decide: "13110005" is Teknik Informatika, while "12110005" and
    // a NIM shorter than two characters give Manajemen Informatika.
    if (code == QLatin1String("11") || code == QLatin1String("13"))
        return QStringLiteral("Teknik Informatika");
    return QStringLiteral("Manajemen Informatika");
}

QString AcademicYear(const QString& firstYear)
{
    bool ok;
    const int y = firstYear.trimmed().toInt(&ok);
    // Both checks are needed: "23" parses but is not four digits, and "20x0" has four characters
    // but is no number; either gives an empty result, while " 2023 " gives "2023/2024".
    if (!ok || firstYear.trimmed().size() != 4)
        return QString();
    return QStringLiteral("%1/%2").arg(y).arg(y + 1);
}

QString ParityOfSemester(const QString& semester)
{
    const QString s = semester.trimmed();
    // Compared as text after trimming, so " 3 " is Ganjil while "03" or "8" give an empty result.
    if (s == QLatin1String("1") || s == QLatin1String("3") || s == QLatin1String("5") || s == QLatin1String("7"))
        return QStringLiteral("Ganjil");
    if (s == QLatin1String("2") || s == QLatin1String("4") || s == QLatin1String("6"))
        return QStringLiteral("Genap");
    return QString();
}

// A null or invalid date yields empty text.
QString ShortDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString KeyOfItem(const QString& item)
{
    const QString t = item.trimmed();
    // The " | " separator is looked for first, so the name after it may hold blanks: "KK101 |
    // Basis Data" gives "KK101".
    const int bar = t.indexOf(QLatin1String(" | "));
    if (bar >= 0)
        return t.left(bar).trimmed();
    // Any whitespace counts, tabs included, so "KK101\tBasis Data" gives "KK101"; text with no
    // blank is the key as a whole.
    const int blank = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
    return blank >= 0 ? t.left(blank) : t;
}
