/*
 * Applies a sort button's index or a bulk dialog's rows to the work tables, then reads the tables
 * back so that the model follows them. OrdenarEntidades sets the index on the open tables first
 * and reads last, because the read takes the rows in the new order. AnadirEntidades runs its
 * dialog between disabling and enabling the page table's controls. The sub-grid functions share
 * the flag LineasConFoco, which the program's reset also clears.
 */
#include "dataentry/OrdenEntidades.h"

#include "dataentry/CambioEntidad.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteEntidades.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"

namespace zel {

int LineasConFoco = 0;

namespace {

// The program's one reset starts with no line sub-grid focused.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&SalirSubRejilla);

}  // namespace

std::string IndiceOrdenEntidades(ClaseEntidad clase, int tag) {
  static const char* const kProfes[] = {"N", "ABREV", "NOMBRE", "DEPART"};
  static const char* const kGrupos[] = {"N", "ABREV", "TNCG"};
  static const char* const kAulas[] = {"N", "NOMBRE", "ABREV", "EDIFICIO"};
  switch (clase) {
    case ClaseEntidad::Profesor:
      // The range test comes before the subtraction: Tag 4 reads kProfes[3], DEPART, while 0 or 5
      // gives the empty text that OrdenarEntidades refuses.
      return tag >= 1 && tag <= 4 ? kProfes[tag - 1] : "";
    case ClaseEntidad::Grupo:
      return tag >= 1 && tag <= 3 ? kGrupos[tag - 1] : "";
    case ClaseEntidad::Aula:
      return tag >= 1 && tag <= 4 ? kAulas[tag - 1] : "";
  }
  return {};
}

bool OrdenarEntidades(ClaseEntidad clase, int tag) {
  const std::string indice = IndiceOrdenEntidades(clase, tag);
  if (indice.empty() || DataMod == nullptr) return false;
  for (TablaDatos* tabla : {&TablaPagina(clase), &TablaListaDe(clase), &TablaTempDe(clase)})
    if (tabla->isOpen()) (void)tabla->setIndex(indice);
  serviciosSoluc().OrdenarEntidades(LetraClase(clase), indice);
  // Emptied before the read, because the checks that run with it report into this list.
  serviciosShell().ReiniciarErrores();
  LeerTablaEntidades(clase);  // re-lays the panels after its checks
  return true;
}

void EntrarSubRejilla() {
  LineasConFoco = 1;
  if (DataMod == nullptr) return;
  TablaDatos& lineas = DataMod->TablaAsigEstruct;
  // The Browse test keeps a line already being inserted from getting a second one.
  if (lineas.isOpen() && lineas.isEmpty() && lineas.state() == dbf::CursorState::Browse)
    (void)AnadirFilaParaEscribir(lineas);
}

void SalirSubRejilla() { LineasConFoco = 0; }

void AnadirEntidades(ClaseEntidad clase, const std::function<bool()>& dialogo) {
  if (DataMod == nullptr) return;
  TablaDatos& tabla = TablaPagina(clase);
  tabla.disableControls();
  if (clase == ClaseEntidad::Profesor) LeerTablaProf();
  const bool escrito = dialogo && dialogo();
  tabla.enableControls();
  if (escrito) {
    DocumentoEnCurso.DatosModificados();
    DatosModificados = 1;
    RegistrosModificados = 1;
  }
  // The tables are read again even after a cancelled dialog; only the modified marks depend on
  // escrito.
  switch (clase) {
    case ClaseEntidad::Profesor:
      LeerTablaProf();
      break;
    case ClaseEntidad::Aula:
      LeerTablaAula();
      break;
    case ClaseEntidad::Grupo:
      LeerTablaNomAsg();
      if (DataMod->TablaAsig.isOpen()) (void)DataMod->TablaAsig.setIndex("N");
      LeerTablaAsig();
      LeerTablaGrup();
      break;
  }
}

}  // namespace zel
