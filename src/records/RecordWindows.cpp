/*
 * Binds each of the seven institutional record windows to a factory, under the name of its class,
 * so the program's navigation can build a window from that name. On each line the string and the
 * template argument must name the same class.
 */
#include "RecordWindows.h"
#include "WindowFactories.h"

#include "U_alumni.h"
#include "U_inputtamu.h"
#include "U_kerjasama.h"
#include "U_sk.h"
#include "U_pegawai.h"
#include "U_rekap_mhs.h"
#include "U_sarana.h"

void RegisterRecordWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("Tfrmpegawai"), factoryFor<Tfrmpegawai>());
    setFactory(QStringLiteral("Tfrmalumni"), factoryFor<Tfrmalumni>());
    setFactory(QStringLiteral("Tfrmsarana"), factoryFor<Tfrmsarana>());
    setFactory(QStringLiteral("Tfrmrekapmahasiswa"), factoryFor<Tfrmrekapmahasiswa>());
    setFactory(QStringLiteral("Tfrmkerjasama"), factoryFor<Tfrmkerjasama>());
    setFactory(QStringLiteral("Tfrmsk"), factoryFor<Tfrmsk>());
    setFactory(QStringLiteral("Tfrminputtamu"), factoryFor<Tfrminputtamu>());
}
