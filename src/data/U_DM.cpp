#include "U_DM.h"
#include "MyUnit.h"
#include "DataError.h"
#include "SchemaUpgrade.h"
#include "Accounts.h"
#include "Session.h"

TDM* DM = nullptr;

TDM::TDM(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM"));
    Baseakademik = new Connection(QStringLiteral("Baseakademik"), this);

    // Design-time SQL of each dataset; builders and windows rewrite it.
    Qmatakuliah = make("Qmatakuliah", {"select * from mata_kuliah"}, "mata_kuliah");
    Qdosen = make("Qdosen", {"select * from dosen", "order by No_induk"}, "dosen");
    QSP = make("QSP", {"select * from sp"}, "sp");
    QlapTA = make("QlapTA", {"select * from temp_lap_ta"}, "temp_lap_ta");
    Qjmlcetak = make("Qjmlcetak", {"select * from tbl_jmlcetakkhs"}, "tbl_jmlcetakkhs");
    Qmahasiswa = make("Qmahasiswa", {"select * from mahasiswa", "order by NIM"}, "mahasiswa");
    Qpassword = make("Qpassword", {"select * from login"}, "login");
    Qcuti = make("Qcuti", {"select * from cuti", "order by NIM"}, "cuti");
    Qsuratijin = make("Qsuratijin", {"select * from surat_ijin"}, "surat_ijin");
    Qfrskaryawan = make("Qfrskaryawan", {"select * from frs"}, "frs");
    QFRS = make("QFRS", {"select * from frs"}, "frs");
    MyQuery1 = make("MyQuery1", {"select * from frs"}, "frs");
    Qtugasakhir = make("Qtugasakhir", {"select * from tugas_akhir", "order by NIM"}, "tugas_akhir");
    Qpenilaian = make("Qpenilaian", {"select * from penilaian", "order by NIM"}, "penilaian");
    Qtempmahasiswa = make("Qtempmahasiswa", {"select * from tempmahasiswa", "order by NIM"}, "tempmahasiswa");
    Qtransisi = make("Qtransisi", {"select * from tb_transisi"}, "tb_transisi");
    Qmatakuliahkaryawan = make("Qmatakuliahkaryawan", {"select * from matakuliah_karyawan"}, "matakuliah_karyawan");
    Qdaftarnilai = make("Qdaftarnilai", {"select * from temp_nilai_dikti"}, "temp_nilai_dikti");
    Qlistsusulan = make("Qlistsusulan", {"select * from tb_list_susulan"}, "tb_list_susulan");
    Qtemphitungsiswa = make("Qtemphitungsiswa", {"select * from temp_hitung_siswa"}, "temp_hitung_siswa");
    Qketeranganlulus = make("Qketeranganlulus", {"select * from tb_keterangan_lulus"}, "tb_keterangan_lulus");
    Qsarana = make("Qsarana", {"select * from sarana"}, "sarana");
    Qalumni = make("Qalumni", {"select * from alumni"}, "alumni");
    Qpegawai = make("Qpegawai", {"select * from pegawai"}, "pegawai");
    Qrekapmhs = make("Qrekapmhs", {"select * from tb_rekap_mhs"}, "tb_rekap_mhs");
    Qkerjasama = make("Qkerjasama", {"select * from tb_kerjasama"}, "tb_kerjasama");
    QSK = make("QSK", {"select * from tb_SK"}, "tb_SK");
    Qtamu = make("Qtamu", {"select * from tb_tamu"}, "tb_tamu");
    Qpendaftaran = make("Qpendaftaran", {"select * from tb_pendaftaran"}, "tb_pendaftaran");
    Qnilaiuts = make("Qnilaiuts", {"select * from tb_nilai_uts"}, "tb_nilai_uts");
    Qmatakuliahmalam = make("Qmatakuliahmalam", {"select * from matakuliah_malam"}, "matakuliah_malam");
    Qfrsmalam = make("Qfrsmalam", {"select * from frs"}, "frs");
}

TDM::~TDM()
{
    if (DM == this)
        DM = nullptr;
}

Dataset* TDM::make(const char* name, const QStringList& sql, const char* table)
{
    auto* ds = new Dataset(QString::fromLatin1(name), Baseakademik, this);
    ds->setSql(sql);
    ds->setUpdateTable(QString::fromLatin1(table));
    return ds;
}

QList<Dataset*> TDM::allDatasets() const { return findChildren<Dataset*>(QString(), Qt::FindDirectChildrenOnly); }

void TDM::ConnectDatabase()
{
    Baseakademik->close();
    Baseakademik->server = ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaHost"));
    // Optional keys a site may add by hand; the connection window never writes them.
    const QString port = ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("Port"));
    Baseakademik->port = port.trimmed().toInt();
    Baseakademik->database = CollegeDatabase();
    const Session& session = Session::current();
    if (Session::configuredMode() == Session::Mode::Accounts) {
        // The person's own account (docs/accounts.md): the server checks the
        // password and the account's role decides what it may do; a Client
        // works in the database of its own rows.
        Baseakademik->userName = session.account();
        Baseakademik->password = session.password();
        Baseakademik->roles = Accounts::roles();
        if (!session.database().isEmpty())
            Baseakademik->database = session.database();
    } else {
        Baseakademik->userName = ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaUser"));
        Baseakademik->password = ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("Password"));
        Baseakademik->roles.clear();
    }
    Baseakademik->connectTimeout = 60;
    // Optional: an encrypted link to the server (the CA file that signed the
    // server's certificate) and whether an unencrypted link is refused.
    Baseakademik->tlsCa = ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("TLS_CA")).trimmed();
    Baseakademik->tlsRequired = TlsRequiredByIni();
    // Without the authority that signed the server's certificate the link
    // could not be encrypted before the password is sent: refused at once.
    if (Baseakademik->tlsRequired && Baseakademik->tlsCa.isEmpty())
        throw DataError(TlsWithoutCaText());
    Baseakademik->open();
    // No window works on a database of another schema version: a newer one
    // (an upgraded server, an old workstation) is refused, an older one needs
    // the administrator's upgrade first.
    try {
        SchemaUpgrade::checkVersion(Baseakademik->db());
    } catch (const DataError&) {
        Baseakademik->close();
        throw;
    }
}

QString CollegeDatabase()
{
    const QString db = ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaDatabase")).trimmed();
    return db.isEmpty() ? QStringLiteral("akademik") : db;
}

QString TlsWithoutCaText()
{
    return QStringLiteral("akademik.ini mewajibkan koneksi terenkripsi (TLS_Wajib), tetapi tidak menyebut sertifikat "
                          "server (TLS_CA). Isikan TLS_CA di bagian [KoneksiBD] akademik.ini.");
}

bool TlsRequiredByIni()
{
    const QString required =
        ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("TLS_Wajib")).trimmed().toLower();
    return required == QLatin1String("1") || required == QLatin1String("ya") || required == QLatin1String("yes")
        || required == QLatin1String("true");
}
