/*
 * Forwards each record read or table reload to the bridge function of the same name, skipping the
 * record reads when there is no data module.
 */
#include "dataentry/DatosSinVentana.h"

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteEntidades.h"
#include "storage/ModuloDatos.h"

namespace zel {

void DatosSinVentana::LeerRegistroProf(int ranura) {
  // The zel:: prefix is required: inside the class the plain name finds this member first.
  if (DataMod != nullptr) zel::LeerRegistroProf(DataMod->TablaProf, ranura);
}

void DatosSinVentana::LeerRegistroGrup(int ranura) {
  if (DataMod != nullptr) zel::LeerRegistroGrup(DataMod->TablaGrup, ranura);
}

void DatosSinVentana::LeerRegistroAula(int ranura) {
  if (DataMod != nullptr) zel::LeerRegistroAula(DataMod->TablaAula, ranura);
}

// Without a data module there is no table to leave short.
bool DatosSinVentana::CargarTablaAsig() { return DataMod == nullptr || zel::CargarTablaAsig(); }

void DatosSinVentana::CargarTablaAsigProf() { zel::CargarTablaAsigProf(); }

}  // namespace zel
