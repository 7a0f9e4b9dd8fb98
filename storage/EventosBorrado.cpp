// Before-delete events of the data module: a deleted row frees its model
// record at once and every reference to it in the rest of the model is cut.
// A refused deletion is cancelled silently (after a question when the
// planner chose No).

#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "storage/EventosModelo.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

void MarcarAmbos() {
  DatosModificados = 1;
  RegistrosModificados = 1;
}

// The row's ID when it names a record of an array of that capacity, else -1.
int IdDeFila(dbf::Cursor& tabla, int capacidad) {
  if (tabla.isBlank("ID")) return -1;
  const long long id = tabla.fieldAsInt("ID");
  return id >= 0 && id < capacidad ? static_cast<int>(id) : -1;
}

}  // namespace

void TDataMod::TablaNomAsgBeforeDelete(dbf::Cursor& tabla) {
  if (NoNuevosNombres) return tabla.abort();
  const int id = IdDeFila(tabla, CapNomAsig);
  if (id < 0) return;
  ServiciosDatos& vista = serviciosDatos();
  LiberarNomAsig(id);
  RegistrosModificados = 1;
  vista.CargarTablaAsig();
  vista.CargarTablaAsigProf();
}

namespace {

void BorradoEntidad(TDataMod& modulo, dbf::Cursor& tabla, ClaseEntidad clase) {
  if (NoNuevosNombres) return tabla.abort();
  if (clase != ClaseEntidad::Grupo && tabla.fieldAsString("ABREV") == "*") return tabla.abort();
  const int id = IdDeFila(tabla, CapacidadDe(clase));
  if (id < 0) return;
  ServiciosDatos& vista = serviciosDatos();
  if (!EntidadEnUso(clase, id)) {
    LiberarEntidad(clase, id);
    MarcarAmbos();
    return;
  }
  if (!almacen::ConfirmarBorradoEnUso()) return tabla.abort();
  LiberarEntidad(clase, id);
  MarcarAmbos();
  DesvincularEntidad(clase, id);
  vista.CargarTablaAsig();
  if (const dbf::Status abierta = modulo.TablaAsigEstruct.Abrir(); !abierta)
    almacen::FalloEscrituraTabla(modulo.TablaAsigEstruct.Archivo(), abierta.message);
  if (clase == ClaseEntidad::Profesor) vista.CargarTablaAsigProf();
}

}  // namespace

void TDataMod::TablaProfBeforeDelete(dbf::Cursor& tabla) {
  BorradoEntidad(*this, tabla, ClaseEntidad::Profesor);
}
void TDataMod::TablaGrupBeforeDelete(dbf::Cursor& tabla) {
  BorradoEntidad(*this, tabla, ClaseEntidad::Grupo);
}
void TDataMod::TablaAulaBeforeDelete(dbf::Cursor& tabla) {
  BorradoEntidad(*this, tabla, ClaseEntidad::Aula);
}

void TDataMod::TablaAsigBeforeDelete(dbf::Cursor& tabla) {
  const int id = IdDeFila(tabla, CapLineas);
  if (id >= 0) LiberarLinea(id);
  MarcarAmbos();
}

void TDataMod::TablaAsigEstructBeforeDelete(dbf::Cursor& tabla) { TablaAsigBeforeDelete(tabla); }

void TDataMod::TablaAsigProfBeforeDelete(dbf::Cursor& tabla) {
  const int id = IdDeFila(tabla, CapAsigProf);
  if (id >= 0) LiberarAsigProf(id);
  MarcarAmbos();
}

void TDataMod::TablaAsigDepartBeforeDelete(dbf::Cursor& tabla) {
  const int id = IdDeFila(tabla, CapAsigDepart);
  if (id >= 0) LiberarAsigDepart(id);
  MarcarAmbos();
}

}  // namespace zel
