#include "dataentry/DatosSinVentana.h"

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteEntidades.h"
#include "storage/ModuloDatos.h"

namespace zel {

void DatosSinVentana::LeerRegistroProf(int ranura) {
  if (DataMod != nullptr) zel::LeerRegistroProf(DataMod->TablaProf, ranura);
}

void DatosSinVentana::LeerRegistroGrup(int ranura) {
  if (DataMod != nullptr) zel::LeerRegistroGrup(DataMod->TablaGrup, ranura);
}

void DatosSinVentana::LeerRegistroAula(int ranura) {
  if (DataMod != nullptr) zel::LeerRegistroAula(DataMod->TablaAula, ranura);
}

// A failure to re-create asig.dbf has been told to the planner by the
// writer, which leaves the model untouched.
void DatosSinVentana::CargarTablaAsig() { static_cast<void>(zel::CargarTablaAsig()); }

void DatosSinVentana::CargarTablaAsigProf() { zel::CargarTablaAsigProf(); }

}  // namespace zel
