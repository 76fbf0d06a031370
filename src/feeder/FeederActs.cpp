/*
 * Builds the fixed table of feeder write acts once and checks each act against the feeder's own
 * dictionary. Every act (an ActSpec) lists its key fields, the record fields it sends, which of
 * those it requires, which fields it knowingly leaves out and the id an insert answers with.
 * ParseDictionary turns a GetDictionary answer into request fields and response names.
 * CheckDictionary then compares one act with that dictionary in both directions and returns the
 * problems, the extra required fields and the number fields. MarksRequired and IsNumberType read
 * the dictionary's free-text type and note.
 */
#include "FeederActs.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace Feeder {

namespace {

// Works on its own copy of the list and removes every occurrence of each dropped name, keeping the
// order of the rest; without({"a","b","a"}, {"a"}) gives {"b"}.
QStringList without(QStringList list, const QStringList& drop)
{
    for (const QString& d : drop)
        list.removeAll(d);
    return list;
}

// The record fields sent by both the insert and the update of biodata; the update sends
// id_mahasiswa as its key instead.
const QStringList BiodataRecord = {"nama_mahasiswa",
                                   "jenis_kelamin",
                                   "tempat_lahir",
                                   "tanggal_lahir",
                                   "id_agama",
                                   "nik",
                                   "nisn",
                                   "kewarganegaraan",
                                   "kelurahan",
                                   "id_wilayah",
                                   "penerima_kps",
                                   "id_kebutuhan_khusus_mahasiswa",
                                   "id_kebutuhan_khusus_ayah",
                                   "id_kebutuhan_khusus_ibu",
                                   "nama_ibu_kandung",
                                   "kode_pos",
                                   "nama_ayah",
                                   "handphone",
                                   "email"};
// All of the record but the number of the national school register, the post code, the
// father's name and the contacts.
const QStringList BiodataRequired = without(BiodataRecord, {"nisn", "kode_pos", "nama_ayah", "handphone", "email"});
// Both spellings that clients use for the parents' education and the KPS number.
const QStringList BiodataLeftOut = {"jalan",
                                    "dusun",
                                    "rt",
                                    "rw",
                                    "npwp",
                                    "telepon",
                                    "id_jenis_tinggal",
                                    "id_alat_transportasi",
                                    "nomor_kps",
                                    "no_kps",
                                    "nik_ayah",
                                    "tanggal_lahir_ayah",
                                    "id_pendidikan_ayah",
                                    "id_jenjang_pendidikan_ayah",
                                    "id_pekerjaan_ayah",
                                    "id_penghasilan_ayah",
                                    "nik_ibu",
                                    "tanggal_lahir_ibu",
                                    "id_pendidikan_ibu",
                                    "id_jenjang_pendidikan_ibu",
                                    "id_pekerjaan_ibu",
                                    "id_penghasilan_ibu",
                                    "nama_wali",
                                    "nik_wali",
                                    "tanggal_lahir_wali",
                                    "id_pendidikan_wali",
                                    "id_jenjang_pendidikan_wali",
                                    "id_pekerjaan_wali",
                                    "id_penghasilan_wali",
                                    "id_kebutuhan_khusus_wali"};

// The update act drops id_mahasiswa from this list and from the required list, because the
// registration id becomes its key.
const QStringList HistoryRecord = {
    "id_mahasiswa",        "nim",      "id_jenis_daftar", "id_jalur_daftar", "id_periode_masuk", "tanggal_daftar",
    "id_perguruan_tinggi", "id_prodi", "id_pembiayaan",   "biaya_masuk"};
// All of HistoryRecord except id_jalur_daftar, id_pembiayaan and biaya_masuk.
const QStringList HistoryRequired = {
    "id_mahasiswa", "nim", "id_jenis_daftar", "id_periode_masuk", "tanggal_daftar", "id_perguruan_tinggi", "id_prodi"};
const QStringList HistoryLeftOut = {"sks_diakui", "id_perguruan_tinggi_asal", "id_prodi_asal", "id_bidang_minat"};

// Both class acts pass this list as record and as required, so a class row missing any of these
// four fields is not sent.
const QStringList ClassRecord = {"id_prodi", "id_semester", "id_matkul", "nama_kelas_kuliah"};
const QStringList ClassLeftOut = {"bahasan",   "tanggal_mulai_efektif", "tanggal_akhir_efektif", "lingkup", "mode",
                                  "kapasitas", "tanggal_tutup_daftar",  "apa_untuk_pditt"};

// Used as both record and required, with nothing left out, so any other record field the
// dictionary asks for is reported as a problem.
const QStringList GradeRecord = {"nilai_angka", "nilai_huruf", "nilai_indeks"};

const QStringList ActivityRecord = {
    "id_registrasi_mahasiswa", "id_semester",  "id_status_mahasiswa", "ips", "ipk", "sks_semester", "total_sks",
    "biaya_kuliah_smt",        "id_pembiayaan"};
const QStringList ActivityRequired = {"id_registrasi_mahasiswa", "id_semester", "id_status_mahasiswa"};
// The update act sends these two as key fields and removes them from record and required, which
// leaves id_status_mahasiswa as its only required field.
const QStringList ActivityKey = {"id_registrasi_mahasiswa", "id_semester"};

const QStringList LeaverRecord = {"id_registrasi_mahasiswa",
                                  "id_jenis_keluar",
                                  "tanggal_keluar",
                                  "id_periode_keluar",
                                  "keterangan",
                                  "nomor_sk_yudisium",
                                  "tanggal_sk_yudisium",
                                  "ipk",
                                  "nomor_ijazah",
                                  "judul_skripsi"};
const QStringList LeaverRequired = {"id_registrasi_mahasiswa", "id_jenis_keluar", "tanggal_keluar"};
// The leaver acts leave out these fields; the update keeps this list while dropping
// id_registrasi_mahasiswa, which becomes its key.
const QStringList LeaverLeftOut = {"jalur_skripsi", "bulan_awal_bimbingan", "bulan_akhir_bimbingan",
                                   "tanggal_terbit_ijazah"};

// The append order here is the order WriteActs returns. Insert acts have no key; three of them
// name the id their answer must contain. Update acts carry their key and leave returnedId empty.
QVector<ActSpec> makeActs()
{
    QVector<ActSpec> a;
    a.append({"InsertBiodataMahasiswa", {}, BiodataRecord, BiodataRequired, BiodataLeftOut, "id_mahasiswa"});
    a.append({"UpdateBiodataMahasiswa", {"id_mahasiswa"}, BiodataRecord, BiodataRequired, BiodataLeftOut, {}});
    a.append({"InsertRiwayatPendidikanMahasiswa",
              {},
              HistoryRecord,
              HistoryRequired,
              HistoryLeftOut,
              "id_registrasi_mahasiswa"});
    a.append({"UpdateRiwayatPendidikanMahasiswa",
              {"id_registrasi_mahasiswa"},
              without(HistoryRecord, {"id_mahasiswa"}),
              without(HistoryRequired, {"id_mahasiswa"}),
              HistoryLeftOut,
              {}});
    a.append({"InsertKelasKuliah", {}, ClassRecord, ClassRecord, ClassLeftOut, "id_kelas_kuliah"});
    a.append({"UpdateKelasKuliah", {"id_kelas_kuliah"}, ClassRecord, ClassRecord, ClassLeftOut, {}});
    // Both fields are sent and required, nothing is left out, and no id is expected back.
    a.append({"InsertPesertaKelasKuliah",
              {},
              {"id_kelas_kuliah", "id_registrasi_mahasiswa"},
              {"id_kelas_kuliah", "id_registrasi_mahasiswa"},
              {},
              {}});
    a.append({"UpdateNilaiPerkuliahanKelas",
              {"id_kelas_kuliah", "id_registrasi_mahasiswa"},
              GradeRecord,
              GradeRecord,
              {},
              {}});
    // Unlike the update, the insert sends the two ActivityKey fields as ordinary record fields.
    a.append({"InsertPerkuliahanMahasiswa", {}, ActivityRecord, ActivityRequired, {}, {}});
    a.append({"UpdatePerkuliahanMahasiswa",
              ActivityKey,
              without(ActivityRecord, ActivityKey),
              without(ActivityRequired, ActivityKey),
              {},
              {}});
    a.append({"InsertMahasiswaLulusDO", {}, LeaverRecord, LeaverRequired, LeaverLeftOut, {}});
    a.append({"UpdateMahasiswaLulusDO",
              {"id_registrasi_mahasiswa"},
              without(LeaverRecord, {"id_registrasi_mahasiswa"}),
              without(LeaverRequired, {"id_registrasi_mahasiswa"}),
              LeaverLeftOut,
              {}});
    return a;
}

// "record[nama]" -> ("record", "nama"); also "key.nama" and a bare name (record).
bool splitDictionaryName(const QString& raw, QString* part, QString* name)
{
    // The static patterns are compiled once. The bracket form is tried first, then the dotted
    // form. Names allow only letters, digits and underscores, so "record[nama-x]" fails all three
    // patterns and returns false.
    static const QRegularExpression bracket(
        QStringLiteral("^\\s*(record|key|data)\\s*\\[\\s*([A-Za-z0-9_]+)\\s*\\]\\s*$"));
    static const QRegularExpression dotted(QStringLiteral("^\\s*(record|key|data)\\.([A-Za-z0-9_]+)\\s*$"));
    static const QRegularExpression bare(QStringLiteral("^\\s*([A-Za-z0-9_]+)\\s*$"));
    QRegularExpressionMatch m = bracket.match(raw);
    if (!m.hasMatch())
        m = dotted.match(raw);
    if (m.hasMatch()) {
        *part = m.captured(1);
        *name = m.captured(2);
        return true;
    }
    // A bare name has no part of its own and is taken as a record field.
    m = bare.match(raw);
    if (m.hasMatch()) {
        *part = QStringLiteral("record");
        *name = m.captured(1);
        return true;
    }
    return false;
}

}   // namespace

const QVector<ActSpec>& WriteActs()
{
    // Built on the first call; the function-local static lives for the whole program, so the
    // pointers ActByName hands out stay valid.
    static const QVector<ActSpec> acts = makeActs();
    return acts;
}

const ActSpec* ActByName(const QString& name)
{
    // Linear search by exact, case-sensitive name; the first match wins.
    for (const ActSpec& a : WriteActs())
        if (a.name == name)
            return &a;
    return nullptr;
}

bool ParseDictionary(const QJsonValue& data, Dictionary* out)
{
    *out = Dictionary();
    const QJsonObject o = data.toObject();
    const QJsonObject request = o.value(QStringLiteral("request")).toObject();
    for (auto it = request.begin(); it != request.end(); ++it) {
        DictionaryField f;
        // Unreadable names and data[...] fields are not request fields and are skipped.
        if (!splitDictionaryName(it.key(), &f.part, &f.name) || f.part == QLatin1String("data"))
            continue;
        const QJsonObject d = it.value().toObject();
        // Going through QVariant turns a string or a number into text; a missing entry gives an
        // empty string.
        f.type = d.value(QStringLiteral("type")).toVariant().toString();
        f.note = d.value(QStringLiteral("keterangan")).toVariant().toString();
        out->request.append(f);
    }
    const QJsonObject response = o.value(QStringLiteral("response")).toObject();
    // Every readable response name is stored without its part, so "data[id_mahasiswa]" adds
    // "id_mahasiswa".
    for (auto it = response.begin(); it != response.end(); ++it) {
        QString part, name;
        if (splitDictionaryName(it.key(), &part, &name))
            out->response.insert(name);
    }
    // Only surviving record or key fields count; a dictionary with response fields alone is
    // rejected.
    return !out->request.isEmpty();
}

bool MarksRequired(const DictionaryField& f)
{
    // Type and note are searched together in lower case. The negative phrases are tested first
    // because "tidak wajib" contains "wajib" and "not required" contains "required". For example,
    // the note "Tidak wajib diisi" gives false, and the type "varchar not null" gives true.
    const QString t = (f.type + QLatin1Char(' ') + f.note).toLower();
    if (t.contains(QLatin1String("tidak wajib")) || t.contains(QLatin1String("not required"))
        || t.contains(QLatin1String("opsional")) || t.contains(QLatin1String("optional")))
        return false;
    return t.contains(QLatin1String("wajib")) || t.contains(QLatin1String("required"))
        || t.contains(QLatin1String("not null")) || t.contains(QLatin1String("harus diisi"))
        || t.contains(QLatin1String("mandatory"));
}

bool IsNumberType(const QString& type)
{
    // Word boundaries make "int(11)" and "NUMERIC(5,2)" match but not "interval" or "varchar".
    static const QRegularExpression number(QStringLiteral("\\b(int|integer|bigint|smallint|tinyint|numeric|decimal|"
                                                          "float|double|real|number)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return number.match(type).hasMatch();
}

FieldCheck CheckDictionary(const ActSpec& act, const Dictionary& dictionary)
{
    FieldCheck c;
    QSet<QString> dictRecord, dictKey;
    for (const DictionaryField& f : dictionary.request) {
        // Every key the dictionary asks for must be one the act sends.
        if (f.part == QLatin1String("key")) {
            dictKey.insert(f.name);
            if (!act.key.contains(f.name))
                c.problems << QStringLiteral("%1: Feeder meminta kunci '%2', yang tidak dikirim program")
                                  .arg(act.name, f.name);
        } else {
            dictRecord.insert(f.name);
            // A field the act sends but does not require, when the dictionary marks it as
            // required, becomes required for this run instead of being a problem.
            if (act.record.contains(f.name)) {
                if (MarksRequired(f) && !act.required.contains(f.name))
                    c.alsoRequired.insert(f.name);
            } else if (!act.leftOut.contains(f.name)) {
                c.problems << QStringLiteral("%1: Feeder meminta kolom '%2', yang tidak dikirim program")
                                  .arg(act.name, f.name);
            } else if (MarksRequired(f)) {
                c.problems << QStringLiteral("%1: Feeder mewajibkan kolom '%2', yang tidak dikirim program")
                                  .arg(act.name, f.name);
            }
        }
        // Key fields and record fields alike are collected when their type is numeric.
        if (IsNumberType(f.type))
            c.numbers.insert(f.name);
    }
    // The reverse direction: any key or record field the act sends that the dictionary lacks is a
    // problem.
    for (const QString& k : act.key)
        if (!dictKey.contains(k))
            c.problems << QStringLiteral("%1: kunci '%2' yang dikirim program tidak dikenal Feeder").arg(act.name, k);
    for (const QString& r : act.record)
        if (!dictRecord.contains(r))
            c.problems << QStringLiteral("%1: kolom '%2' yang dikirim program tidak dikenal Feeder").arg(act.name, r);
    // Checked only for acts that expect an id and only when the dictionary listed response fields;
    // an empty response set skips this check.
    if (!act.returnedId.isEmpty() && !dictionary.response.isEmpty() && !dictionary.response.contains(act.returnedId))
        c.problems << QStringLiteral("%1: jawaban Feeder tidak memuat '%2'").arg(act.name, act.returnedId);
    return c;
}

}   // namespace Feeder
