/*
 * Registers eight perwalian windows with the Navigation window factories, each under a key string
 * equal to its class name. Each factory comes from factoryFor on that window's class.
 */
#include "PerwalianWindows.h"
#include "WindowFactories.h"

#include "U_FRS.h"
#include "U_Nilai_UTS.h"
#include "U_SP.h"
#include "U_carifrs.h"
#include "U_cuti.h"
#include "U_inputdatanilai.h"
#include "U_nilai.h"
#include "U_tugas_akhir.h"

// Each call pairs a key with the class of the same name, for example the key "TfrmFRS" with
// TfrmFRS, so the two must stay in step when a window is renamed.
void RegisterPerwalianWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("TfrmFRS"), factoryFor<TfrmFRS>());
    setFactory(QStringLiteral("Tfrmcarifrs"), factoryFor<Tfrmcarifrs>());
    setFactory(QStringLiteral("Tfrmsp"), factoryFor<Tfrmsp>());
    setFactory(QStringLiteral("Tfrmnilai"), factoryFor<Tfrmnilai>());
    setFactory(QStringLiteral("Tfrminputdatanilai"), factoryFor<Tfrminputdatanilai>());
    setFactory(QStringLiteral("Tfrmnilaiuts"), factoryFor<Tfrmnilaiuts>());
    setFactory(QStringLiteral("Tfrmcuti"), factoryFor<Tfrmcuti>());
    setFactory(QStringLiteral("Tfrmtugasakhir"), factoryFor<Tfrmtugasakhir>());
}
