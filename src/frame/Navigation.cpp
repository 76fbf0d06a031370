#include "Navigation.h"

#include "U_adduser.h"
#include "U_backup.h"
#include "U_changepassword.h"
#include "U_logperubahan.h"
#include "U_profil.h"
#include "documents/U_menukhs.h"
#include "feeder/U_feeder.h"
// Letters and ministry reports
#include "letters/U_berita_acara_ijazah.h"
#include "letters/U_daftar_nilai_ipk.h"
#include "letters/U_form_ijazah.h"
#include "letters/U_keteranganlulus.h"
#include "letters/U_lapdikti.h"
#include "letters/U_listsusulan.h"
#include "letters/U_menulapTA.h"
#include "letters/U_suratijin.h"
// transcript, grade list per course, lecturer attendance form
#include "documents/U_menuhadirdosen.h"
#include "documents/U_menutranskrip.h"
#include "documents/U_nilaiall.h"
// attendance lists, exam lists, exam cards, student lists
#include "documents/U_cetakmahasiswa.h"
#include "documents/U_kartu_sp.h"
#include "documents/U_menuabsensi.h"
#include "documents/U_menuabsensi_uts.h"
#include "documents/U_menucetakkartu.h"
#include "master/U_dosen.h"
#include "master/U_mahasiswa.h"
#include "master/U_matakuliah.h"
#include "master/U_matakuliah_karyawan.h"
#include "master/U_matakuliah_malam.h"
// Institutional records
#include "records/U_alumni.h"
#include "records/U_inputtamu.h"
#include "records/U_kerjasama.h"
#include "records/U_pegawai.h"
#include "records/U_rekap_mhs.h"
#include "records/U_sarana.h"
// study plans, their search, short-semester registration
#include "perwalian/U_FRS.h"
#include "perwalian/U_SP.h"
#include "perwalian/U_carifrs.h"
// grades, leave and final projects
#include "perwalian/U_Nilai_UTS.h"
#include "perwalian/U_cuti.h"
#include "perwalian/U_inputdatanilai.h"
#include "perwalian/U_nilai.h"
#include "perwalian/U_tugas_akhir.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <map>

namespace Navigation {

const char* const HandOverProperty = "akdHandOverTo";

namespace {

template <class W>
QDialog* make(QWidget* owner)
{
    return new W(owner);
}

// The windows of the program that the main window can open, by class name.
// Wiring a new window is one line here (and its header above).
std::map<QString, Factory>& factories()
{
    static std::map<QString, Factory> f = {
        {QStringLiteral("Tfrmadduser"), make<Tfrmadduser>},
        {QStringLiteral("Tfrmchangepassword"), make<Tfrmchangepassword>},
        {QStringLiteral("Tfrmbackup"), make<Tfrmbackup>},
        {QStringLiteral("Tfrmprofil"), make<Tfrmprofil>},
        {QStringLiteral("Tfrmlogperubahan"), make<Tfrmlogperubahan>},
        {QStringLiteral("Tfrmfeeder"), make<Tfrmfeeder>},
        {QStringLiteral("Tfrmdosen"), make<Tfrmdosen>},
        {QStringLiteral("Tfrmmahasiswa"), make<Tfrmmahasiswa>},
        {QStringLiteral("Tfrmmatakuliah"), make<Tfrmmatakuliah>},
        {QStringLiteral("Tfrmmatakuliahkaryawan"), make<Tfrmmatakuliahkaryawan>},
        {QStringLiteral("Tfrmmatakuliahmalam"), make<Tfrmmatakuliahmalam>},
        {QStringLiteral("Tfrmmenukhs"), make<Tfrmmenukhs>},
        // Letters and ministry reports: exam permission letters, make-up exam
        // list, graduation statement, ministry student report and grade-point
        // list, final-project report, diploma collection forms.
        {QStringLiteral("Tfrmsuratijin"), make<Tfrmsuratijin>},
        {QStringLiteral("Tfrmlistsusulan"), make<Tfrmlistsusulan>},
        {QStringLiteral("Tfrmketeranganlulus"), make<Tfrmketeranganlulus>},
        {QStringLiteral("Tfrmlapdikti"), make<Tfrmlapdikti>},
        {QStringLiteral("Tfrmdaftarnilai"), make<Tfrmdaftarnilai>},
        {QStringLiteral("Tfrmmenulapta"), make<Tfrmmenulapta>},
        {QStringLiteral("Tfrmsyaratijazah"), make<Tfrmsyaratijazah>},
        {QStringLiteral("Tfrmberitaacaraijazah"), make<Tfrmberitaacaraijazah>},
        // Institutional records: staff, graduates, facilities, head counts,
        // partnerships, decrees, guest book and enrolment.
        {QStringLiteral("Tfrmpegawai"), make<Tfrmpegawai>},
        {QStringLiteral("Tfrmalumni"), make<Tfrmalumni>},
        {QStringLiteral("Tfrmsarana"), make<Tfrmsarana>},
        {QStringLiteral("Tfrmrekapmahasiswa"), make<Tfrmrekapmahasiswa>},
        {QStringLiteral("Tfrmkerjasama"), make<Tfrmkerjasama>},
        {QStringLiteral("Tfrmsk"), make<Tfrmsk>},
        {QStringLiteral("Tfrminputtamu"), make<Tfrminputtamu>},
        // transcript, grade list per course, lecturer attendance form
        {QStringLiteral("Tfrmmenutranskrip"), make<Tfrmmenutranskrip>},
        {QStringLiteral("Tfrmnilaiall"), make<Tfrmnilaiall>},
        {QStringLiteral("Tfrmmenuhadirdosen"), make<Tfrmmenuhadirdosen>},
        // study plans, their search, short-semester registration
        {QStringLiteral("TfrmFRS"), make<TfrmFRS>},
        {QStringLiteral("Tfrmcarifrs"), make<Tfrmcarifrs>},
        {QStringLiteral("Tfrmsp"), make<Tfrmsp>},
        // attendance lists, exam lists, exam cards, student lists
        {QStringLiteral("Tfrmmenuabsensi"), make<Tfrmmenuabsensi>},
        {QStringLiteral("Tfrmmenuabsensiuts"), make<Tfrmmenuabsensiuts>},
        {QStringLiteral("Tfrmmenucetakkartu"), make<Tfrmmenucetakkartu>},
        {QStringLiteral("Tfrmkartusp"), make<Tfrmkartusp>},
        {QStringLiteral("Tfrmcetakmahasiswa"), make<Tfrmcetakmahasiswa>},
        // grade sheet and single grade entry (they hand over to each other), midterm sheet, leave, final projects
        {QStringLiteral("Tfrmnilai"), make<Tfrmnilai>},
        {QStringLiteral("Tfrminputdatanilai"), make<Tfrminputdatanilai>},
        {QStringLiteral("Tfrmnilaiuts"), make<Tfrmnilaiuts>},
        {QStringLiteral("Tfrmcuti"), make<Tfrmcuti>},
        {QStringLiteral("Tfrmtugasakhir"), make<Tfrmtugasakhir>},
    };
    return f;
}

Route r(const char* control, const char* windowClass, Setup setup = Setup::None, const char* word = "")
{
    return Route{QString::fromLatin1(control), QString::fromLatin1(windowClass), setup, QString::fromLatin1(word)};
}

} // namespace

const std::vector<Route>& routes()
{
    // Exit1, PRS1, KenaikanBerkala1, N5 and lbprs open nothing and have no route.
    static const std::vector<Route> all = {
        // menu "Sistem"
        r("AddUser1", "Tfrmadduser"),
        r("ChangePassword1", "Tfrmchangepassword"),
        r("LogPerubahan1", "Tfrmlogperubahan"),
        r("SinkronFeeder1", "Tfrmfeeder"),
        // menu "Data Master"
        r("Mahasiswa1", "Tfrmmahasiswa"),
        r("MataKuliah1", "Tfrmmatakuliah"),  // the mode box keeps its initial text
        r("MatakuliahSoreMalam1", "Tfrmmatakuliahmalam"),
        r("SaranadanPrasarana1", "Tfrmsarana"),
        r("Alumni1", "Tfrmalumni"),
        r("Pegawai1", "Tfrmpegawai"),
        r("RekapMahasiswa1", "Tfrmrekapmahasiswa"),
        r("KerjasamaInstansi1", "Tfrmkerjasama"),
        r("DataSK1", "Tfrmsk"),
        r("PengunjungTamu1", "Tfrminputtamu"),
        // menu "&Perwalian"
        r("FRS1", "TfrmFRS"),
        r("SP1", "Tfrmsp"),
        r("InputDataNilai1", "Tfrmnilai"),
        r("InputNilaiUTS1", "Tfrmnilaiuts"),
        r("CutiMahasiswa1", "Tfrmcuti"),
        r("CariDataFRS1", "Tfrmcarifrs"),
        r("DataStudiKasusTugasAkhir1", "Tfrmtugasakhir"),
        // menu "Surat Izin Ujian" and the letter of graduation
        r("CetakSurat1", "Tfrmsuratijin"),
        r("ListDataUjian1", "Tfrmlistsusulan"),
        r("SuratKeteranganLulus1", "Tfrmketeranganlulus"),
        // menu "Laporan"
        r("CetakMahasiswa2", "Tfrmcetakmahasiswa"),
        r("CetakMahasiswaUntukDikti1", "Tfrmlapdikti"),
        r("CetakAbsensi1", "Tfrmmenuabsensi"),
        r("CetakFormKehadiranDosen1", "Tfrmmenuhadirdosen"),
        r("KartuUTSUAS1", "Tfrmmenucetakkartu"),
        r("KartuSP1", "Tfrmkartusp"),
        r("DaftarKehadiranNilaiUAS1", "Tfrmmenuabsensiuts", Setup::OwnerEdit1, "Absen UAS"),
        r("DaftarKehadiranNilaiUTS1", "Tfrmmenuabsensiuts", Setup::OwnerEdit1, "Absen UTS"),
        r("KartuHasilStudi1", "Tfrmmenukhs"),
        r("CetakTranskripNilai1", "Tfrmmenutranskrip"),
        r("LaporanStudiKasusTA1", "Tfrmmenulapta"),
        r("DaftarNilaiIPKDikti1", "Tfrmdaftarnilai"),
        r("LaporanNilaiPerMatakuliah1", "Tfrmnilaiall"),
        // menu "Ijazah"
        r("FormulirPengambilanIjazah1", "Tfrmsyaratijazah"),
        r("BeritaAcaraPengambilanIjazah1", "Tfrmberitaacaraijazah"),
        // top level
        r("BackUp1", "Tfrmbackup"),
        r("Profil1", "Tfrmprofil"),
        // buttons of "Data Master"
        r("tmbmahasiswa", "Tfrmmahasiswa"),
        r("tmbdosen", "Tfrmdosen"),
        r("tmbmatareguler", "Tfrmmatakuliah", Setup::WindowEdit1, "Reguler"),
        r("tmbmatasp", "Tfrmmatakuliah", Setup::WindowEdit1, "SP"),
        r("xpButton1", "Tfrmmatakuliahkaryawan", Setup::WindowEdit1, "Reguler"),
        // links of "Perwalian"
        r("lbfrs", "TfrmFRS"),
        r("lbnilai", "Tfrmnilai"),
        // links of "Laporan"
        r("lbcetakabsensi", "Tfrmmenuabsensi"),
        r("lbcetakkartu", "Tfrmmenucetakkartu"),
        r("lbabsenuts", "Tfrmmenuabsensiuts", Setup::OwnerEdit1, "Absen UTS"),
        r("lbabsenuas", "Tfrmmenuabsensiuts", Setup::OwnerEdit1, "Absen UAS"),
    };
    return all;
}

const Route* routeOf(const QString& control)
{
    for (const Route& route : routes())
        if (route.control == control)
            return &route;
    return nullptr;
}

std::vector<QString> windowClasses()
{
    std::vector<QString> out;
    for (const auto& f : factories())
        out.push_back(f.first);
    return out;
}

Factory factoryOf(const QString& windowClass)
{
    const auto it = factories().find(windowClass);
    return it == factories().end() ? Factory() : it->second;
}

bool isBuilt(const QString& windowClass)
{
    return static_cast<bool>(factoryOf(windowClass));
}

void setFactory(const QString& windowClass, Factory factory)
{
    if (factory)
        factories()[windowClass] = std::move(factory);
    else
        factories().erase(windowClass);
}

static void setEdit1(QWidget* w, const QString& word)
{
    if (!w)
        return;
    if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("Edit1")))
        e->setText(word);
}

bool open(const QString& control, QWidget* owner)
{
    const Route* route = routeOf(control);
    if (!route)
        return false;
    const Factory factory = factoryOf(route->windowClass);
    if (!factory)
        return false;

    if (route->setup == Setup::OwnerEdit1)
        setEdit1(owner, route->word);
    QPointer<QDialog> w = factory(owner);
    if (!w)
        return false;
    if (route->setup == Setup::WindowEdit1)
        setEdit1(w, route->word);
    w->setModal(true);
    w->exec();
    // A window that hands over to another (handOver) has closed; its
    // successor opens here, at the opener's level, once the first is gone, so
    // windows that lead to each other never nest.
    for (;;) {
        const QString next = w ? w->property(HandOverProperty).toString() : QString();
        const Factory nextFactory = next.isEmpty() ? Factory() : factoryOf(next);
        if (!nextFactory)
            break;
        delete w.data();
        w = nextFactory(owner);
        if (!w)
            return true;
        w->setModal(true);
        w->exec();
    }
    if (w)
        w->deleteLater();
    return true;
}

void handOver(QDialog* closing, const QString& windowClass)
{
    if (!closing)
        return;
    closing->setProperty(HandOverProperty, windowClass);
    closing->close();
}

} // namespace Navigation
