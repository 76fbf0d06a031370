/*
 * Registers the eight letter and ministry-report windows with the navigation factory table, so
 * that each one can later be created from its class-name string.
 */
#include "LetterWindows.h"
#include "WindowFactories.h"

#include "U_berita_acara_ijazah.h"
#include "U_daftar_nilai_ipk.h"
#include "U_form_ijazah.h"
#include "U_keteranganlulus.h"
#include "U_lapdikti.h"
#include "U_listsusulan.h"
#include "U_menulapTA.h"
#include "U_suratijin.h"

// Each call pairs a class name, written as a string, with factoryFor of that same class. The
// string is the key the window is registered under, so a renamed class needs its string changed
// too.
void RegisterLetterWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("Tfrmsuratijin"), factoryFor<Tfrmsuratijin>());
    setFactory(QStringLiteral("Tfrmlistsusulan"), factoryFor<Tfrmlistsusulan>());
    setFactory(QStringLiteral("Tfrmketeranganlulus"), factoryFor<Tfrmketeranganlulus>());
    setFactory(QStringLiteral("Tfrmlapdikti"), factoryFor<Tfrmlapdikti>());
    setFactory(QStringLiteral("Tfrmdaftarnilai"), factoryFor<Tfrmdaftarnilai>());
    setFactory(QStringLiteral("Tfrmmenulapta"), factoryFor<Tfrmmenulapta>());
    setFactory(QStringLiteral("Tfrmsyaratijazah"), factoryFor<Tfrmsyaratijazah>());
    setFactory(QStringLiteral("Tfrmberitaacaraijazah"), factoryFor<Tfrmberitaacaraijazah>());
}
