/*
 * Adds the feeder sync window Tfrmfeeder to the program's window factories.
 */
#include "FeederWindows.h"
#include "WindowFactories.h"

#include "U_feeder.h"

void RegisterFeederWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("Tfrmfeeder"), factoryFor<Tfrmfeeder>());
}
