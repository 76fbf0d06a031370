/*
 * Maps controls of the main window to window classes and opens those windows modally. The route
 * table is built once in a function-local static, after registerWindows has made sure every
 * subsystem's factories exist. Windows are looked up through factoryOf by class name. make()
 * applies a route's set-up to the owner's or the new window's Edit1 box. open() runs the window,
 * then each window it hands over to, one after another at the opener's level.
 */
#include "Navigation.h"

#include "DocumentWindows.h"
#include "FeederWindows.h"
#include "LetterWindows.h"
#include "MasterWindows.h"
#include "PerwalianWindows.h"
#include "RecordWindows.h"
#include "SystemWindows.h"

#include <QDialog>
#include <QLineEdit>
#include <QSet>
#include <QPointer>

namespace Navigation {

namespace {

// Shorthand for a route row. The strings are Latin-1 object and class names, and an empty word
// means no mode word.
Route r(const char* control, const char* windowClass, Setup setup = Setup::None, const char* word = "")
{
    return Route{QString::fromLatin1(control), QString::fromLatin1(windowClass), setup, QString::fromLatin1(word)};
}

}   // namespace

const std::vector<Route>& routes()
{
    // Called before the static table is first touched; on later calls it returns at once.
    registerWindows();
    // Exit1, PRS1, KenaikanBerkala1, N5 and lbprs open nothing and have no route.
    static const std::vector<Route> all = {
        // menu "Sistem"
        r("AddUser1", "Tfrmadduser"),
        r("ChangePassword1", "Tfrmchangepassword"),
        r("LogPerubahan1", "Tfrmlogperubahan"),
        r("SinkronFeeder1", "Tfrmfeeder"),
        // menu "Data Master"
        r("Mahasiswa1", "Tfrmmahasiswa"),
        r("MataKuliah1", "Tfrmmatakuliah"),   // the mode box keeps its initial text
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

// A linear search in table order; the first route with this control name wins.
const Route* routeOf(const QString& control)
{
    for (const Route& route : routes())
        if (route.control == control)
            return &route;
    return nullptr;
}

void registerWindows()
{
    // A plain static flag: later calls return at once, so nothing is registered twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSystemWindows();
    RegisterFeederWindows();
    RegisterMasterWindows();
    RegisterRecordWindows();
    RegisterPerwalianWindows();
    RegisterDocumentWindows();
    RegisterLetterWindows();
}

static void setEdit1(QWidget* w, const QString& word)
{
    // A null window, or one without a descendant line edit named Edit1, is left alone. findChild
    // searches all descendants, not only direct children.
    if (!w)
        return;
    if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("Edit1")))
        e->setText(word);
}

std::vector<Visit> reachableWindows()
{
    registerWindows();
    std::vector<Visit> visits;
    QSet<QString> seen;
    QSet<QString> seenClasses;
    for (const Route& r : routes()) {
        // The key joins class and mode word, so one class gives one visit per word.
        // Tfrmmenuabsensiuts, routed four times, yields two visits; Tfrmmatakuliah with no word,
        // "Reguler" and "SP" yields three.
        const QString key = r.windowClass + QLatin1Char('|') + r.word;
        // Classes without a factory are skipped, as are repeated class-and-word pairs. The first
        // route for a pair decides its set-up.
        if (!isBuilt(r.windowClass) || seen.contains(key))
            continue;
        seen.insert(key);
        seenClasses.insert(r.windowClass);
        visits.push_back({r.windowClass, r.setup, r.word});
    }
    // Registered classes that no route names, and that only hand-overs reach, are added last with
    // no set-up and no word.
    for (const QString& c : windowClasses())
        if (isBuilt(c) && !seenClasses.contains(c))
            visits.push_back({c, Setup::None, QString()});
    return visits;
}

QPointer<QDialog> make(const Visit& visit, QWidget* owner)
{
    registerWindows();
    const Factory factory = factoryOf(visit.windowClass);
    if (!factory)
        return nullptr;
    // OwnerEdit1 writes the owner's box before the factory runs, so the new window can read its
    // mode from the owner while it is built. WindowEdit1 writes into the window after it exists.
    if (visit.setup == Setup::OwnerEdit1)
        setEdit1(owner, visit.word);
    QPointer<QDialog> w = factory(owner, visit.word);
    if (w && visit.setup == Setup::WindowEdit1)
        setEdit1(w, visit.word);
    return w;
}

bool open(const QString& control, QWidget* owner)
{
    const Route* route = routeOf(control);
    if (!route)
        return false;
    QPointer<QDialog> w = make({route->windowClass, route->setup, route->word}, owner);
    if (!w)
        return false;
    w->setModal(true);
    w->exec();
    // A window that hands over to another (handOver) has closed; its
    // successor opens here, at the opener's level, once the first is gone, so
    // windows that lead to each other never nest.
    for (;;) {
        // The hand-over is read from the closed window's HandOverProperty. An empty name, or a
        // class without a factory, ends the chain.
        const QString next = w ? w->property(HandOverProperty).toString() : QString();
        const Factory nextFactory = next.isEmpty() ? Factory() : factoryOf(next);
        if (!nextFactory)
            break;
        // The closed window is deleted before its successor is made. The successor gets only the
        // owner: no set-up and no mode word are applied.
        delete w.data();
        w = nextFactory(owner);
        // A successor that could not be made still counts as an opened route.
        if (!w)
            return true;
        w->setModal(true);
        w->exec();
    }
    if (w)
        w->deleteLater();
    return true;
}

}   // namespace Navigation
