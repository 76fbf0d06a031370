/*
 * Registers the five master-data windows with the Navigation factories. Each factory is filed
 * under its class name as a string key, so each window can be created by that name.
 */
#include "MasterWindows.h"
#include "WindowFactories.h"

#include "U_dosen.h"
#include "U_mahasiswa.h"
#include "U_matakuliah.h"
#include "U_matakuliah_karyawan.h"
#include "U_matakuliah_malam.h"

void RegisterMasterWindows()
{
    using namespace Navigation;
    setFactory(QStringLiteral("Tfrmdosen"), factoryFor<Tfrmdosen>());
    setFactory(QStringLiteral("Tfrmmahasiswa"), factoryFor<Tfrmmahasiswa>());
    setFactory(QStringLiteral("Tfrmmatakuliah"), factoryFor<Tfrmmatakuliah>());
    setFactory(QStringLiteral("Tfrmmatakuliahkaryawan"), factoryFor<Tfrmmatakuliahkaryawan>());
    setFactory(QStringLiteral("Tfrmmatakuliahmalam"), factoryFor<Tfrmmatakuliahmalam>());
}
