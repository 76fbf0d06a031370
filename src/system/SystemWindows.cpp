/*
 * Maps the class name of each of the five system windows to a factory for that class in
 * Navigation, so each window can be built from its name alone; the name strings must match the
 * class names exactly.
 */
#include "SystemWindows.h"
#include "WindowFactories.h"

#include "U_adduser.h"
#include "U_backup.h"
#include "U_changepassword.h"
#include "U_logperubahan.h"
#include "U_profil.h"

void RegisterSystemWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("Tfrmadduser"), factoryFor<Tfrmadduser>());
    setFactory(QStringLiteral("Tfrmchangepassword"), factoryFor<Tfrmchangepassword>());
    setFactory(QStringLiteral("Tfrmlogperubahan"), factoryFor<Tfrmlogperubahan>());
    setFactory(QStringLiteral("Tfrmbackup"), factoryFor<Tfrmbackup>());
    setFactory(QStringLiteral("Tfrmprofil"), factoryFor<Tfrmprofil>());
}
