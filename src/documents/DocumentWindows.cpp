/*
 * Registers the document windows with Navigation under their class names, so each can later be
 * opened by name. Most windows use the generic factoryFor. The exam attendance window gets its own
 * factory, which passes on the kind read from the mode word.
 */
#include "DocumentWindows.h"
#include "WindowFactories.h"

#include "U_cetakmahasiswa.h"
#include "U_kartu_sp.h"
#include "U_menuabsensi.h"
#include "U_menuabsensi_uts.h"
#include "U_menucetakkartu.h"
#include "U_menuhadirdosen.h"
#include "U_menukhs.h"
#include "U_menutranskrip.h"
#include "U_nilaiall.h"

// A window can be opened by one of these names only after this has run.
void RegisterDocumentWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("Tfrmmenukhs"), factoryFor<Tfrmmenukhs>());
    setFactory(QStringLiteral("Tfrmmenutranskrip"), factoryFor<Tfrmmenutranskrip>());
    setFactory(QStringLiteral("Tfrmnilaiall"), factoryFor<Tfrmnilaiall>());
    setFactory(QStringLiteral("Tfrmmenuhadirdosen"), factoryFor<Tfrmmenuhadirdosen>());
    setFactory(QStringLiteral("Tfrmmenuabsensi"), factoryFor<Tfrmmenuabsensi>());
    // Opened for the exam kind its control names.
    setFactory(QStringLiteral("Tfrmmenuabsensiuts"), Factory([](QWidget* owner, const QString& mode) -> QDialog* {
                   // ExamKindOfWord converts the mode string, and owner becomes the new dialog's
                   // owner.
                   return new Tfrmmenuabsensiuts(owner, ExamKindOfWord(mode));
               }));
    setFactory(QStringLiteral("Tfrmmenucetakkartu"), factoryFor<Tfrmmenucetakkartu>());
    setFactory(QStringLiteral("Tfrmkartusp"), factoryFor<Tfrmkartusp>());
    setFactory(QStringLiteral("Tfrmcetakmahasiswa"), factoryFor<Tfrmcetakmahasiswa>());
}
