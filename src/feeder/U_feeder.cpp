/*
 * Builds the administrator's feeder window, which has three tabs: running a check or a send,
 * editing the students' supplementary data in feeder_mahasiswa, and mapping college values to
 * feeder codes in feeder_kode. The constructor builds the three tabs first, then creates the
 * datasets and wires the controls. FormActivate fills the tabs only for an Admin whose database
 * has every feeder table, and only then sets m_ready, which the run and read buttons need. A run
 * or a read takes the account from the fields through settingsFromFields, gives a Client and a
 * SyncEngine the chosen period, and then reloads the results grid and the code grid. Cell edits on
 * the two sheet grids go through supplementCellValue and codeCellValue, which refuse a value with
 * a message.
 */
#include "U_feeder.h"
#include "Session.h"

#include "Condition.h"
#include "Connection.h"
#include "DBGrid.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "FeederClient.h"
#include "FeederSchema.h"
#include "FeederSettings.h"
#include "FeederSync.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "U_DM.h"
#include "KeyFilters.h"
#include "SheetGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Feeder;

// Shared by every window of this class. When set, it is asked after each record of a run,
// alongside the progress dialog, and a false from it stops the run after that record, just as
// Batal does.
std::function<bool(qint64, qint64)> Tfrmfeeder::afterRecord;

namespace {

// The supplementary columns as the grid titles them (the rest: from their names).
const QList<QPair<const char*, const char*>> SupplementTitles = {
    {"Nm_mhs", "Nama Mahasiswa"},
    {"Id_wilayah", "Kode Wilayah"},
    {"Kode_pos", "Kode Pos"},
    {"Nama_ibu", "Nama Ibu Kandung"},
    {"Nama_ayah", "Nama Ayah"},
    {"Handphone", "No. HP"},
    {"Penerima_kps", "Penerima KPS (0/1)"},
    {"Jenis_daftar", "Jenis Pendaftaran"},
    {"Jalur_masuk", "Jalur Masuk"},
    {"Tgl_daftar", "Tanggal Daftar"},
    {"Biaya_masuk", "Biaya Masuk"},
    {"Biaya_kuliah", "Biaya Kuliah/Semester"},
    {"Tgl_keluar", "Tanggal Keluar"},
    {"Jenis_keluar", "Jenis Keluar"},
    {"Keterangan_keluar", "Keterangan Keluar"},
    {"No_sk_yudisium", "No. SK Yudisium"},
    {"Tgl_sk_yudisium", "Tanggal SK Yudisium"},
    {"No_ijazah", "No. Ijazah"},
};
// The editable columns of feeder_mahasiswa, in grid order. edcariChange selects each one with the
// prefix f., after the NIM and the student's name, and hands this list to the sheet grid with
// SupplementWidths.
const QStringList SupplementColumns = {"NIK",
                                       "NISN",
                                       "Agama",
                                       "Kewarganegaraan",
                                       "Kelurahan",
                                       "Id_wilayah",
                                       "Kode_pos",
                                       "Nama_ibu",
                                       "Nama_ayah",
                                       "Handphone",
                                       "Email",
                                       "Penerima_kps",
                                       "Jenis_daftar",
                                       "Jalur_masuk",
                                       "Tgl_daftar",
                                       "Pembiayaan",
                                       "Biaya_masuk",
                                       "Biaya_kuliah",
                                       "Tgl_keluar",
                                       "Jenis_keluar",
                                       "Keterangan_keluar",
                                       "No_sk_yudisium",
                                       "Tgl_sk_yudisium",
                                       "No_ijazah"};
// One width for each name in SupplementColumns, keyed by the same column names and handed to the
// sheet grid with them.
const QHash<QString, int> SupplementWidths = {{"NIK", 16},
                                              {"NISN", 10},
                                              {"Agama", 30},
                                              {"Kewarganegaraan", 2},
                                              {"Kelurahan", 60},
                                              {"Id_wilayah", 8},
                                              {"Kode_pos", 5},
                                              {"Nama_ibu", 100},
                                              {"Nama_ayah", 100},
                                              {"Handphone", 20},
                                              {"Email", 60},
                                              {"Penerima_kps", 1},
                                              {"Jenis_daftar", 40},
                                              {"Jalur_masuk", 40},
                                              {"Tgl_daftar", 10},
                                              {"Pembiayaan", 40},
                                              {"Biaya_masuk", 20},
                                              {"Biaya_kuliah", 20},
                                              {"Tgl_keluar", 10},
                                              {"Jenis_keluar", 40},
                                              {"Keterangan_keluar", 200},
                                              {"No_sk_yudisium", 80},
                                              {"Tgl_sk_yudisium", 10},
                                              {"No_ijazah", 80}};

// Kinds of code, as the code grid offers them.
const QStringList CodeKinds = {"prodi",      "periode", "agama",        "jenis_daftar", "jalur_masuk",
                               "pembiayaan", "status",  "jenis_keluar", "nama_kelas",   "nilai_angka"};

// A date typed as dd/mm/yyyy (or yyyy-mm-dd).
QDate typedDate(const QString& text)
{
    // Day and month may have one or two digits, so 1/8/2024 and 01/08/2024 both give 1 August
    // 2024. Text that fails this form is tried as ISO, and an invalid QDate comes back when
    // neither form fits.
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d;
}

// A sum of money typed with dots between thousands or plain ("3.500.000", "3500000", "3500000,50").
bool typedMoney(const QString& text, double* out)
{
    QString t = text.trimmed();
    // The dots are removed only when the whole text has the thousands pattern. So 3.500.000 gives
    // 3500000, while 3.5 does not match, keeps its dot and is read as 3.5.
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d{1,2})?$"));
    if (grouped.match(t).hasMatch())
        t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *out = t.toDouble(&ok);
    // A negative sum is refused even though it parses; *out holds the parsed value either way.
    return ok && *out >= 0;
}

// The colour of a result row: red for what the feeder refused or what is
// missing, yellow for what still waits.
QColor outcomeColour(const QString& h)
{
    // Unknown and Mismatch share the colour of Refused and Incomplete. Every outcome not named
    // here (sent, updated, found and the rest) gets an invalid QColor.
    if (h == QLatin1String(Outcome::Refused) || h == QLatin1String(Outcome::Incomplete)
        || h == QLatin1String(Outcome::Unknown) || h == QLatin1String(Outcome::Mismatch))
        return QColor(0xfb, 0xe3, 0xe3);
    if (h == QLatin1String(Outcome::Waiting))
        return QColor(0xfd, 0xf5, 0xd8);
    return QColor();
}

// A cell of the supplementary grid as it is stored: dates and sums as such, an
// empty cell as nothing; false (with the message) for a value refused.
bool supplementCellValue(const QString& field, const QString& text, QVariant* value)
{
    const QString t = text.trimmed();
    // An empty cell stores a null instead of being checked, so any column can be cleared, even a
    // date or a NIK.
    if (t.isEmpty()) {
        *value = QVariant();
        return true;
    }
    // The column's prefix picks the check: every Tgl_ column is read as a date and every Biaya_
    // column as a sum. A new column with either prefix is therefore checked the same way without
    // further code.
    if (field.startsWith(QLatin1String("Tgl_"))) {
        const QDate d = typedDate(t);
        if (!d.isValid()) {
            ShowMessage(QStringLiteral("Tanggal ditulis dd/mm/yyyy, misalnya 01/08/2024."));
            return false;
        }
        *value = d;
        return true;
    }
    if (field.startsWith(QLatin1String("Biaya_"))) {
        double money = 0;
        if (!typedMoney(t, &money)) {
            ShowMessage(QStringLiteral("Biaya ditulis dengan angka, misalnya 3500000."));
            return false;
        }
        *value = money;
        return true;
    }
    // NIK must be exactly 16 digits, with no spaces or separators; other free-text columns are not
    // checked for form at all.
    if (field == QLatin1String("NIK") && !QRegularExpression(QStringLiteral("^\\d{16}$")).match(t).hasMatch()) {
        ShowMessage(QStringLiteral("NIK terdiri dari 16 angka."));
        return false;
    }
    // Only the texts 0 and 1 pass for Penerima_kps; ya, 2 or 01 are refused.
    if (field == QLatin1String("Penerima_kps") && t != QLatin1String("0") && t != QLatin1String("1")) {
        ShowMessage(QStringLiteral("Penerima KPS diisi 1 (ya) atau 0 (tidak)."));
        return false;
    }
    *value = field == QLatin1String("Kewarganegaraan") ? t.toUpper() : t;
    return true;
}

// A feeder code of the kind `kind` as it is stored: one the feeder gave, once
// its list has been read; false (with the message) for a code refused.
bool codeCellValue(const QString& kind, const QString& text, QVariant* value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = QVariant();
        return true;
    }
    *value = t;
    // Class names and numeric grades are not checked against the feeder's lists; a class name is
    // refused only when it has more than 5 characters.
    if (kind == QLatin1String("nama_kelas")) {
        if (t.size() > 5) {
            ShowMessage(QStringLiteral("Nama kelas paling banyak 5 karakter."));
            return false;
        }
        return true;
    }
    if (kind == QLatin1String("nilai_angka")) {
        bool ok = false;
        // A comma is taken as the decimal point, and the number is stored as text with at most 6
        // significant digits: 85,50 becomes 85.5 and 085 becomes 85.
        const double n = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || n < 0 || n > 100) {
            ShowMessage(QStringLiteral("Nilai angka diisi 0 sampai 100."));
            return false;
        }
        *value = QString::number(n, 'g', 6);
        return true;
    }
    // A code is checked against feeder_referensi only once rows of its kind have been read from
    // the feeder. Before the first read, any code of that kind is accepted as typed.
    if (KeyExists(QStringLiteral("feeder_referensi"), QStringLiteral("Jenis"), kind)
        && !KeyExists(QStringLiteral("feeder_referensi"),
                      {{QStringLiteral("Jenis"), kind}, {QStringLiteral("Kode"), t}})) {
        ShowMessage(QStringLiteral("Kode %1 tidak ada dalam daftar %2 yang dibaca dari Feeder.").arg(t, kind));
        return false;
    }
    return true;
}

}   // namespace

Tfrmfeeder::Tfrmfeeder(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmfeeder"));
    setWindowTitle(QStringLiteral("Sinkronisasi Feeder PDDikti"));

    auto* title = new QLabel(QStringLiteral("Sinkronisasi Feeder PDDikti"), this);
    title->setObjectName(QStringLiteral("xpPanel1"));
    title->setStyleSheet(QStringLiteral("background:#2f5597;color:white;padding:6px;font-weight:bold;"));

    pgcFeeder = new QTabWidget(this);
    pgcFeeder->setObjectName(QStringLiteral("pgcFeeder"));
    // The tab builders create the buttons that the loop below reaches, so they must run before it.
    buildSyncTab();
    buildSupplementTab();
    buildCodesTab();

    xpBitBtn5 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn5->setObjectName(QStringLiteral("xpBitBtn5"));
    // With autoDefault off, none of these buttons becomes the default when it takes focus, so
    // Enter in a field does not press one of them.
    for (QPushButton* b : {btnperiksa, btnkirim, btntambah, btnbaca, xpBitBtn5})
        b->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(xpBitBtn5);
    auto* l = new QVBoxLayout(this);
    l->addWidget(title);
    l->addWidget(pgcFeeder, 1);
    l->addLayout(bottom);

    // The three datasets share the academic connection and are only created here; FormActivate and
    // the handlers it calls set their queries and open them.
    Qhasil = new Dataset(QStringLiteral("Qhasil"), DM->Baseakademik, this);
    Qpelengkap = new Dataset(QStringLiteral("Qpelengkap"), DM->Baseakademik, this);
    Qkode = new Dataset(QStringLiteral("Qkode"), DM->Baseakademik, this);
    // Each edit of the supplementary grid is checked by its column name alone; the row does not
    // matter.
    DBGrid2->setCellValue([](int, const QString& field, const QString& text, QVariant* value) {
        return supplementCellValue(field, text, value);
    });
    // The code grid checks a code by the Jenis of its own row, so one grid that holds every kind
    // still checks each code against the list of its kind.
    DBGrid3->setCellValue([this](int row, const QString&, const QString& text, QVariant* value) {
        return codeCellValue(DBGrid3->fieldValue(row, QStringLiteral("Jenis")).toString(), text, value);
    });

    // The controls are connected before showCurrentPeriod, so the textChanged handler of the first
    // year already runs for the year it sets and fills the second year.
    connectControls();
    showCurrentPeriod();
    resize(1180, 720);
}

// ---------------------------------------------------------------- tabs

// Tab "Sinkronisasi": the feeder's account, the period, what is sent, the two
// buttons of a run and the results of the latest one.
void Tfrmfeeder::buildSyncTab()
{
    auto* tabSync = new QWidget(pgcFeeder);
    tabSync->setObjectName(QStringLiteral("tabsinkron"));
    QGroupBox* account = buildAccountBox(tabSync);
    QGroupBox* period = buildPeriodBox(tabSync);
    QGroupBox* what = buildContentBox(tabSync);

    btnperiksa = new QPushButton(QStringLiteral("Periksa"), tabSync);
    btnperiksa->setObjectName(QStringLiteral("btnperiksa"));
    btnkirim = new QPushButton(QStringLiteral("Kirim"), tabSync);
    btnkirim->setObjectName(QStringLiteral("btnkirim"));
    lbringkasan = new QLabel(tabSync);
    lbringkasan->setObjectName(QStringLiteral("lbringkasan"));
    lbringkasan->setWordWrap(true);
    DBGrid1 = new DBGrid(tabSync);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // A row's colour comes from its Hasil, the outcome text the engine stored for that record.
    DBGrid1->setRowColour(
        [this](int row) { return outcomeColour(DBGrid1->fieldValue(row, QStringLiteral("Hasil")).toString()); });

    auto* top = new QHBoxLayout;
    top->addWidget(account, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(period);
    right->addWidget(what);
    top->addLayout(right, 2);
    auto* runButtons = new QHBoxLayout;
    runButtons->addWidget(btnperiksa);
    runButtons->addWidget(btnkirim);
    runButtons->addWidget(lbringkasan, 1);
    auto* sl = new QVBoxLayout(tabSync);
    sl->addLayout(top);
    sl->addLayout(runButtons);
    sl->addWidget(DBGrid1, 1);
    // The longest page: it scrolls where the screen is too small for it.
    pgcFeeder->addTab(Scrolled(tabSync, pgcFeeder), QStringLiteral("Sinkronisasi"));
}

// The box "Feeder": address, user, password (never shown), whether it is kept, the pace.
QGroupBox* Tfrmfeeder::buildAccountBox(QWidget* tabSync)
{
    edalamat = new QLineEdit(tabSync);
    edalamat->setObjectName(QStringLiteral("edalamat"));
    edalamat->setPlaceholderText(QStringLiteral("http://alamat-feeder:8100/ws/live2.php"));
    edpengguna = new QLineEdit(tabSync);
    edpengguna->setObjectName(QStringLiteral("edpengguna"));
    edpassword = new QLineEdit(tabSync);
    edpassword->setObjectName(QStringLiteral("edpassword"));
    edpassword->setEchoMode(QLineEdit::Password);
    cksimpan = new QCheckBox(QStringLiteral("Simpan kata sandi di komputer ini"), tabSync);
    cksimpan->setObjectName(QStringLiteral("cksimpan"));
    splaju = new QDoubleSpinBox(tabSync);
    splaju->setObjectName(QStringLiteral("splaju"));
    // The pace may be set from 0.5 to 100 requests a second, with one decimal. The stored value is
    // shown here and set again on activation.
    splaju->setRange(0.5, 100);
    splaju->setDecimals(1);
    splaju->setSuffix(QStringLiteral(" permintaan/detik"));
    splaju->setValue(StoredSettings().requestsPerSecond);
    auto* account = new QGroupBox(QStringLiteral("Feeder"), tabSync);
    auto* af = new QFormLayout(account);
    af->addRow(QStringLiteral("Alamat"), edalamat);
    af->addRow(QStringLiteral("Pengguna"), edpengguna);
    af->addRow(QStringLiteral("Kata sandi"), edpassword);
    af->addRow(QString(), cksimpan);
    af->addRow(QStringLiteral("Paling cepat"), splaju);
    auto* hint = new QLabel(QStringLiteral("Kata sandi tidak pernah ditampilkan. Bila tidak disimpan, isi setiap kali "
                                           "memeriksa atau mengirim. Tersimpan di feeder.ini, hanya dapat dibaca "
                                           "pemilik akun komputer ini."),
                            account);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color:#555;"));
    af->addRow(QString(), hint);
    return account;
}

// The box "Periode": the academic year and the term.
QGroupBox* Tfrmfeeder::buildPeriodBox(QWidget* tabSync)
{
    edtahun1 = new QLineEdit(tabSync);
    edtahun1->setObjectName(QStringLiteral("edtahun1"));
    // The second year is read-only and follows the first; chosenPeriod accepts only a first year
    // of four characters.
    edtahun1->setMaxLength(4);
    edtahun2 = new QLineEdit(tabSync);
    edtahun2->setObjectName(QStringLiteral("edtahun2"));
    edtahun2->setReadOnly(true);
    cbsemester = new QComboBox(tabSync);
    cbsemester->setObjectName(QStringLiteral("cbsemester"));
    // The order matters: index 0 is term 1 (Ganjil) and index 1 is term 2 (Genap), as both
    // chosenPeriod and showCurrentPeriod read it.
    cbsemester->addItems({QStringLiteral("Ganjil"), QStringLiteral("Genap")});
    auto* period = new QGroupBox(QStringLiteral("Periode"), tabSync);
    auto* pf = new QFormLayout(period);
    QHBoxLayout* years = YearPair(edtahun1, new QLabel(QStringLiteral("/"), period), edtahun2);
    pf->addRow(QStringLiteral("Tahun Akademik"), years);
    pf->addRow(QStringLiteral("Semester"), cbsemester);
    return period;
}

// The box "Yang dikirim": what a run sends, all of it at first, and whether it looks in the feeder first.
QGroupBox* Tfrmfeeder::buildContentBox(QWidget* tabSync)
{
    ckmahasiswa = new QCheckBox(QStringLiteral("Mahasiswa dan riwayat pendidikan"), tabSync);
    ckmahasiswa->setObjectName(QStringLiteral("ckmahasiswa"));
    ckkelas = new QCheckBox(QStringLiteral("Kelas kuliah dan pesertanya (dari FRS)"), tabSync);
    ckkelas->setObjectName(QStringLiteral("ckkelas"));
    cknilai = new QCheckBox(QStringLiteral("Nilai"), tabSync);
    cknilai->setObjectName(QStringLiteral("cknilai"));
    ckakm = new QCheckBox(QStringLiteral("Aktivitas kuliah (IPS, IPK, SKS, status)"), tabSync);
    ckakm->setObjectName(QStringLiteral("ckakm"));
    ckkeluar = new QCheckBox(QStringLiteral("Lulusan dan mahasiswa keluar"), tabSync);
    ckkeluar->setObjectName(QStringLiteral("ckkeluar"));
    // Every part starts ticked, while matching with the feeder's existing data starts unticked.
    for (QCheckBox* c : {ckmahasiswa, ckkelas, cknilai, ckakm, ckkeluar})
        c->setChecked(true);
    ckcocokkan = new QCheckBox(QStringLiteral("Cocokkan dulu dengan data yang sudah ada di Feeder"), tabSync);
    ckcocokkan->setObjectName(QStringLiteral("ckcocokkan"));
    auto* what = new QGroupBox(QStringLiteral("Yang dikirim"), tabSync);
    auto* wl = new QVBoxLayout(what);
    for (QCheckBox* c : {ckmahasiswa, ckkelas, cknilai, ckakm, ckkeluar, ckcocokkan})
        wl->addWidget(c);
    return what;
}

// Tab "Data Pelengkap": the search, the students' supplementary data and the button that adds the period's students.
void Tfrmfeeder::buildSupplementTab()
{
    auto* tabData = new QWidget(pgcFeeder);
    tabData->setObjectName(QStringLiteral("tabpelengkap"));
    edcari = new QLineEdit(tabData);
    edcari->setObjectName(QStringLiteral("edcari"));
    edcari->setPlaceholderText(QStringLiteral("NIM atau nama"));
    ckkurang = new QCheckBox(QStringLiteral("Hanya yang belum lengkap"), tabData);
    ckkurang->setObjectName(QStringLiteral("ckkurang"));
    btntambah = new QPushButton(QStringLiteral("Tambahkan Mahasiswa Periode Ini"), tabData);
    btntambah->setObjectName(QStringLiteral("btntambah"));
    DBGrid2 = new SheetGrid(tabData);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    auto* dataTop = new QHBoxLayout;
    dataTop->addWidget(new QLabel(QStringLiteral("Cari"), tabData));
    dataTop->addWidget(edcari, 1);
    dataTop->addWidget(ckkurang);
    dataTop->addWidget(btntambah);
    auto* note = new QLabel(QStringLiteral("Data yang diminta Feeder dan tidak ada di data mahasiswa. Tanggal ditulis "
                                           "dd/mm/yyyy; agama, jenis pendaftaran, pembiayaan dan jenis keluar ditulis "
                                           "dengan kata kampus dan dipetakan di Kode Referensi."),
                            tabData);
    note->setWordWrap(true);
    auto* dl = new QVBoxLayout(tabData);
    dl->addLayout(dataTop);
    dl->addWidget(note);
    dl->addWidget(DBGrid2, 1);
    pgcFeeder->addTab(tabData, QStringLiteral("Data Pelengkap"));
}

// Tab "Kode Referensi": the kind of code, the feeder's codes of the college's values, and reading the feeder's lists.
void Tfrmfeeder::buildCodesTab()
{
    auto* tabCodes = new QWidget(pgcFeeder);
    tabCodes->setObjectName(QStringLiteral("tabkode"));
    cbjenis = new QComboBox(tabCodes);
    cbjenis->setObjectName(QStringLiteral("cbjenis"));
    // Index 0, (Semua), is what cbjenisChange treats as no filter; the entries after it are the
    // kinds in CodeKinds, in that order.
    cbjenis->addItem(QStringLiteral("(Semua)"));
    cbjenis->addItems(CodeKinds);
    OnKeyPress(cbjenis, PickOnlyKey);
    btnbaca = new QPushButton(QStringLiteral("Baca dari Feeder"), tabCodes);
    btnbaca->setObjectName(QStringLiteral("btnbaca"));
    DBGrid3 = new SheetGrid(tabCodes);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    auto* codesTop = new QHBoxLayout;
    codesTop->addWidget(new QLabel(QStringLiteral("Jenis"), tabCodes));
    codesTop->addWidget(cbjenis);
    codesTop->addStretch();
    codesTop->addWidget(btnbaca);
    auto* cl = new QVBoxLayout(tabCodes);
    cl->addLayout(codesTop);
    cl->addWidget(DBGrid3, 1);
    pgcFeeder->addTab(tabCodes, QStringLiteral("Kode Referensi"));
}

void Tfrmfeeder::connectControls()
{
    // The first year takes digits only, and every change of it sets the second year through
    // FollowFirstYear.
    OnKeyPress(edtahun1, DigitsOnlyKey);
    connect(edtahun1, &QLineEdit::textChanged, this, [this] { Guarded([&] { FollowFirstYear(edtahun1, edtahun2); }); });
    connect(btnperiksa, &QPushButton::clicked, this, &Tfrmfeeder::btnperiksaClick);
    connect(btnkirim, &QPushButton::clicked, this, &Tfrmfeeder::btnkirimClick);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmfeeder::xpBitBtn5Click);
    connect(edcari, &QLineEdit::textChanged, this, &Tfrmfeeder::edcariChange);
    // The search text and the only-incomplete box share one handler, which rebuilds and reopens
    // the whole query on every change.
    connect(ckkurang, &QCheckBox::toggled, this, &Tfrmfeeder::edcariChange);
    connect(btntambah, &QPushButton::clicked, this, &Tfrmfeeder::btntambahClick);
    connect(cbjenis, &QComboBox::currentIndexChanged, this, &Tfrmfeeder::cbjenisChange);
    connect(btnbaca, &QPushButton::clicked, this, &Tfrmfeeder::btnbacaClick);
}

// The period in progress: the odd term from August, the even one from February.
void Tfrmfeeder::showCurrentPeriod()
{
    const QDate today = QDate::currentDate();
    // January still belongs to the odd term of the year before. January 2026 gives 2025 Ganjil,
    // May 2026 gives 2025 Genap, and October 2025 gives 2025 Ganjil.
    const bool odd = today.month() >= 8 || today.month() == 1;
    edtahun1->setText(QString::number(today.month() >= 8 ? today.year() : today.year() - 1));
    cbsemester->setCurrentIndex(odd ? 0 : 1);
}

// ---------------------------------------------------------------- activation

void Tfrmfeeder::FormActivate()
{
    // m_ready stays false until every step below has succeeded. While the window is refused, or
    // after a step has failed, the run and read buttons do nothing.
    m_ready = false;
    // The administrator's window (with the server's accounts the server refuses
    // the feeder's tables to every other role as well).
    if (Session::current().right() != Right::Admin) {
        ShowMessage(QStringLiteral("Sinkronisasi Feeder hanya untuk Admin."));
        // The window is closed by a queued call to reject, which runs only after this handler has
        // returned.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    Guarded([&] {
        DM->ConnectDatabase();
        const QStringList have = DM->Baseakademik->db().tables();
        // Every table that FeederTables names must be present; names are compared without regard
        // to case.
        for (const QString& t : FeederTables())
            if (!have.contains(t, Qt::CaseInsensitive)) {
                ShowMessage(QStringLiteral("Tabel sinkronisasi Feeder belum ada di basis data. Minta administrator "
                                           "basis data menjalankan pembaruan skema."));
                QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
                // This return leaves only the lambda, and with it the handler, before m_ready is
                // set; the remaining tables are not checked.
                return;
            }
        const StoredSettings s = ReadSettings();
        edalamat->setText(s.url);
        edpengguna->setText(s.user);
        // The password field always starts empty. A stored password shows only as the (tersimpan)
        // placeholder and by the ticked cksimpan.
        edpassword->clear();
        edpassword->setPlaceholderText(s.password.isEmpty() ? QString() : QStringLiteral("(tersimpan)"));
        cksimpan->setChecked(!s.password.isEmpty());
        splaju->setValue(s.requestsPerSecond);
        QSqlQuery q(DM->Baseakademik->db());
        // The latest run's results are shown. With no run yet, COALESCE turns the missing MAX into
        // 0, and showRun then reads no summary.
        DM->Baseakademik->run(q, QStringLiteral("SELECT COALESCE(MAX(Id), 0) FROM feeder_sinkron"));
        showRun(q.next() ? q.value(0).toLongLong() : 0);
        edcariChange();
        cbjenisChange();
        m_ready = true;
    });
}

void Tfrmfeeder::FormClose()
{
    // Edits still waiting in the two sheet grids are written before the datasets behind them are
    // closed.
    DBGrid2->flushPendingWrites();
    DBGrid3->flushPendingWrites();
    for (Dataset* ds : {Qhasil, Qpelengkap, Qkode})
        ds->close();
}

void Tfrmfeeder::xpBitBtn5Click() { close(); }

// ---------------------------------------------------------------- run

bool Tfrmfeeder::chosenPeriod(int* firstYear, int* term)
{
    // The term is set even when the year is refused. A year counts only when its trimmed text has
    // exactly four characters and parses as a whole number, so 25 and 20x5 both fail.
    bool ok = false;
    *firstYear = edtahun1->text().trimmed().toInt(&ok);
    *term = cbsemester->currentIndex() == 1 ? 2 : 1;
    return ok && edtahun1->text().trimmed().size() == 4;
}

bool Tfrmfeeder::settingsFromFields(StoredSettings* out)
{
    // An empty password field keeps the stored password, so a kept password need not be typed
    // again. The timeout is always the stored one, since no field edits it.
    const StoredSettings stored = ReadSettings();
    out->url = CompleteAddress(edalamat->text());
    out->user = edpengguna->text().trimmed();
    out->password = edpassword->text().isEmpty() ? stored.password : edpassword->text();
    out->requestsPerSecond = splaju->value();
    out->timeoutSeconds = stored.timeoutSeconds;
    if (out->url.isEmpty()) {
        edalamat->setFocus();
        ShowMessage(QStringLiteral("Alamat Feeder belum diisi."));
        return false;
    }
    if (out->user.isEmpty()) {
        edpengguna->setFocus();
        ShowMessage(QStringLiteral("Pengguna Feeder belum diisi."));
        return false;
    }
    if (out->password.isEmpty()) {
        edpassword->setFocus();
        ShowMessage(QStringLiteral("Kata sandi Feeder belum diisi."));
        return false;
    }
    // The completed address is written back to the field only after all three required values have
    // passed.
    edalamat->setText(out->url);
    // A failed write only warns; the run still goes on with the values in *out.
    if (!WriteSettings(*out, cksimpan->isChecked()))
        ShowMessage(QStringLiteral("Pengaturan Feeder tidak dapat disimpan di %1.").arg(FeederIniPath()));
    // The typed password is cleared after every successful read of the fields, and the placeholder
    // then says whether it was kept.
    edpassword->clear();
    edpassword->setPlaceholderText(cksimpan->isChecked() ? QStringLiteral("(tersimpan)") : QString());
    return true;
}

void Tfrmfeeder::btnperiksaClick() { runSync(true); }

void Tfrmfeeder::btnkirimClick() { runSync(false); }

void Tfrmfeeder::runSync(bool dryRun)
{
    // No run starts before FormActivate has fully succeeded.
    if (!m_ready)
        return;
    Guarded([&] {
        RunOptions o;
        if (!chosenPeriod(&o.period.firstYear, &o.period.term)) {
            ShowMessage(QStringLiteral("Tahun akademik belum diisi."));
            edtahun1->setFocus();
            return;
        }
        // Each ticked part adds its bit: students and grades alone give 1 | 4 = 5, and all five
        // give 31, AllParts.
        o.parts = (ckmahasiswa->isChecked() ? Students : 0) | (ckkelas->isChecked() ? Classes : 0)
            | (cknilai->isChecked() ? Grades : 0) | (ckakm->isChecked() ? Activity : 0)
            | (ckkeluar->isChecked() ? Leavers : 0);
        if (o.parts == 0) {
            ShowMessage(QStringLiteral("Pilih data yang akan dikirim."));
            return;
        }
        StoredSettings s;
        if (!settingsFromFields(&s))
            return;
        // Only a send asks for confirmation, naming the period and the feeder's address; a check
        // starts at once.
        if (!dryRun
            && !AskYesNo(QStringLiteral("Kirim data periode %1 ke Feeder %2?").arg(o.period.label(), s.url),
                         QStringLiteral("Konfirmasi")))
            return;
        // The run's options are complete only here, after the period, the parts, the account and
        // the confirmation have all passed.
        o.dryRun = dryRun;
        o.matchExisting = ckcocokkan->isChecked();
        o.user = Session::current().user();

        // The client and the engine live on the stack for this one run only; the engine works on
        // the same connection as the window's datasets.
        Client client(ClientSettingsOf(s));
        SyncEngine engine(DM->Baseakademik, &client);
        QProgressDialog progress(dryRun ? QStringLiteral("Memeriksa data ...")
                                        : QStringLiteral("Mengirim ke Feeder ..."),
                                 QStringLiteral("Batal"), 0, 0, this);
        progress.setObjectName(QStringLiteral("dlgprogress"));
        progress.setWindowTitle(windowTitle());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(300);
        // Called by the engine after each record. The maximum is set whenever the total differs
        // from it. afterRecord is asked before the dialog's Batal, and a false from either stops
        // the run after that record.
        engine.progress = [&](qint64 done, qint64 total) {
            if (progress.maximum() != total)
                progress.setMaximum(static_cast<int>(total));
            progress.setLabelText(QStringLiteral("%1 dari %2").arg(done).arg(total));
            progress.setValue(static_cast<int>(done));
            if (afterRecord && !afterRecord(done, total))
                return false;
            return !progress.wasCanceled();
        };
        // No second run from this window while one runs (the progress dialog lets events through).
        struct Busy {
            QList<QPushButton*> buttons;
            ~Busy()
            {
                for (QPushButton* b : buttons)
                    b->setEnabled(true);
            }
        } busy{{btnperiksa, btnkirim, btnbaca}};
        for (QPushButton* b : busy.buttons)
            b->setEnabled(false);
        const RunResult r = engine.run(o);
        // The dialog is reset before the results and the message are shown.
        progress.reset();
        showRun(r.runId);
        // The code grid is reloaded too, since a run reads the feeder's lists and proposes codes
        // into feeder_kode.
        cbjenisChange();
        // A run that stopped is shown as a warning with its summary; a finished or cancelled one
        // is shown as a plain message.
        if (r.status == RunResult::Stopped)
            MessageDlg(r.summary(), QStringLiteral("Peringatan"), QMessageBox::Warning);
        else
            ShowMessage(r.summary());
    });
}

void Tfrmfeeder::showRun(qint64 runId)
{
    // Only the results of the given run, in the order they were numbered.
    Qhasil->setSql({QStringLiteral("select h.Nomor, h.Jenis, h.Kunci, h.Nama, h.Hasil, h.Keterangan"),
                    QStringLiteral("from feeder_hasil as h"), QStringLiteral("where h.Sinkron = :run"),
                    QStringLiteral("order by h.Nomor")});
    Qhasil->setParam(QStringLiteral("run"), runId);
    Qhasil->open();
    DBGrid1->setDataset(Qhasil);
    DatasetModel* m = Qhasil->model();
    m->setTitle(QStringLiteral("Nomor"), QStringLiteral("No"));
    m->setTitle(QStringLiteral("Kunci"), QStringLiteral("NIM / Kelas"));
    // The column width is capped so that a long Keterangan does not widen the grid without limit.
    DBGrid1->horizontalHeader()->setMaximumSectionSize(520);
    QString text;
    // runId 0 stands for no run, so the summary label is left empty.
    if (runId > 0) {
        QSqlQuery q(DM->Baseakademik->db());
        q.prepare(QStringLiteral("SELECT Mode, Periode, Mulai, Ringkasan FROM feeder_sinkron WHERE Id = ?"));
        q.addBindValue(runId);
        DM->Baseakademik->run(q);
        if (q.next())
            text =
                QStringLiteral("%1 %2, %3: %4")
                    .arg(q.value(0).toString(), q.value(1).toString(),
                         q.value(2).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), q.value(3).toString());
    }
    lbringkasan->setText(text);
}

// ---------------------------------------------------------------- supplementary data

void Tfrmfeeder::edcariChange()
{
    Guarded([&] {
        Condition c;
        const QString typed = edcari->text().trimmed();
        // Text made only of digits is taken as the start of a NIM, anything else as part of a
        // name: 2021 finds every NIM beginning with 2021, and budi finds every name that contains
        // it.
        if (!typed.isEmpty()) {
            static const QRegularExpression digits(QStringLiteral("^\\d+$"));
            if (digits.match(typed).hasMatch())
                c.startsWith(QStringLiteral("f.NIM"), typed);
            else
                c.contains(QStringLiteral("m.Nm_mhs"), typed);
        }
        c.orderBy(QStringLiteral("f.NIM"));
        QStringList cols{QStringLiteral("f.NIM"), QStringLiteral("m.Nm_mhs")};
        for (const QString& col : SupplementColumns)
            cols << QStringLiteral("f.") + col;
        QStringList sql{QStringLiteral("select ") + cols.join(QStringLiteral(", ")),
                        QStringLiteral("from feeder_mahasiswa as f left join mahasiswa as m on m.NIM = f.NIM"),
                        QStringLiteral("where 1=1")};
        // Only incomplete rows: those missing any of NIK, mother's name, religion, village, region
        // code, kind of registration or registration date. An empty text counts as missing, just
        // like a null.
        if (ckkurang->isChecked())
            sql << QStringLiteral(
                "and (coalesce(f.NIK, '') = '' or coalesce(f.Nama_ibu, '') = '' or coalesce(f.Agama, '') = '' "
                "or coalesce(f.Kelurahan, '') = '' or coalesce(f.Id_wilayah, '') = '' "
                "or coalesce(f.Jenis_daftar, '') = '' or f.Tgl_daftar is null)");
        Qpelengkap->setQuery(sql, c);
        // Edits are written back to feeder_mahasiswa, keyed by NIM; the alias f ties the grid's
        // columns to that table.
        Qpelengkap->setUpdateTable(QStringLiteral("feeder_mahasiswa"), {QStringLiteral("NIM")}, QStringLiteral("f"));
        Qpelengkap->open();
        DBGrid2->setSheet(Qpelengkap, SupplementColumns, SupplementWidths);
        for (const auto& t : SupplementTitles)
            Qpelengkap->model()->setTitle(QLatin1String(t.first), QLatin1String(t.second));
    });
}

void Tfrmfeeder::btntambahClick()
{
    Guarded([&] {
        int firstYear = 0, term = 1;
        // The first year must be filled in; this button needs no feeder account.
        if (!chosenPeriod(&firstYear, &term)) {
            ShowMessage(QStringLiteral("Tahun akademik belum diisi."));
            return;
        }
        Period p{firstYear, term};
        // One row for every student of the period that has none yet: with a
        // plan, on leave, graduated or left in it.
        const int added = DM->Baseakademik->exec(
            QStringLiteral("INSERT IGNORE INTO feeder_mahasiswa (NIM) "
                           "SELECT NIM FROM frs WHERE Thn_akademik = :t AND Keterangan = :k AND NIM <> '' "
                           "UNION SELECT NIM FROM cuti WHERE Thn_akademik = :t2 AND NIM <> '' "
                           "UNION SELECT NIM FROM tugas_akhir WHERE Tgl_lulus BETWEEN :a AND :b"),
            QVariantMap{{"t", p.academicYear()},
                        {"k", p.parity()},
                        {"t2", p.academicYear()},
                        {"a", p.firstDay()},
                        {"b", p.lastDay()}});
        edcariChange();
        ShowMessage(QStringLiteral("%1 mahasiswa periode %2 ditambahkan.").arg(added).arg(p.label()));
    });
}

// ---------------------------------------------------------------- reference codes

void Tfrmfeeder::cbjenisChange()
{
    Guarded([&] {
        Condition c;
        // Index 0, (Semua), adds no filter and shows every kind.
        if (cbjenis->currentIndex() > 0)
            c.eq(QStringLiteral("k.Jenis"), cbjenis->currentText());
        c.orderBy(QStringLiteral("k.Jenis, k.Nilai_lokal"));
        // Nama_feeder is the name of the chosen code among the codes read from the feeder, and is
        // null for a code not read. A row with an empty Nilai_lokal is marked as the code used
        // when that column is empty in Data Pelengkap.
        Qkode->setQuery(
            {QStringLiteral("select k.Jenis, k.Nilai_lokal, k.Kode_feeder, "
                            "(select r.Nama from feeder_referensi as r where r.Jenis = k.Jenis and "
                            "r.Kode = k.Kode_feeder limit 1) as Nama_feeder, "
                            "case when k.Nilai_lokal = '' then 'dipakai bila kolom ini kosong di Data Pelengkap' "
                            "else '' end as Catatan"),
             QStringLiteral("from feeder_kode as k"), QStringLiteral("where 1=1")},
            c);
        // Edits are written back keyed by Jenis and Nilai_lokal; only Kode_feeder is given to the
        // sheet grid as a column.
        Qkode->setUpdateTable(QStringLiteral("feeder_kode"), {QStringLiteral("Jenis"), QStringLiteral("Nilai_lokal")},
                              QStringLiteral("k"));
        Qkode->open();
        DBGrid3->setSheet(Qkode, {QStringLiteral("Kode_feeder")}, {{QStringLiteral("Kode_feeder"), 80}});
        DatasetModel* m = Qkode->model();
        m->setTitle(QStringLiteral("Nilai_lokal"), QStringLiteral("Nilai di Kampus"));
        m->setTitle(QStringLiteral("Kode_feeder"), QStringLiteral("Kode Feeder"));
        m->setTitle(QStringLiteral("Nama_feeder"), QStringLiteral("Nama di Feeder"));
    });
}

void Tfrmfeeder::btnbacaClick()
{
    if (!m_ready)
        return;
    Guarded([&] {
        StoredSettings s;
        if (!settingsFromFields(&s))
            return;
        int firstYear = 0, term = 1;
        // The result of chosenPeriod is not checked here; readReferences gets whatever year and
        // term it set.
        chosenPeriod(&firstYear, &term);
        Client client(ClientSettingsOf(s));
        SyncEngine engine(DM->Baseakademik, &client);
        // The engine is built just as for a run, but does only the login and the reading of lists;
        // an empty text means success.
        const QString error = engine.readReferences(Period{firstYear, term});
        // The code grid is reloaded whether or not the read succeeded, so Nama di Feeder shows the
        // names now in feeder_referensi.
        cbjenisChange();
        if (!error.isEmpty())
            MessageDlg(error, QStringLiteral("Peringatan"), QMessageBox::Warning);
        else
            ShowMessage(QStringLiteral("Daftar kode Feeder sudah dibaca."));
    });
}
