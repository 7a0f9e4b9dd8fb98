/*
 * Keeps the sub-grid's lines in step with the current connection. PrepararPaginaConex opens and
 * registers both tables and filters once; after that CambioConex filters again when the current
 * connection changes. Both go through FiltrarLineasConex, which picks the field to filter on from
 * the connection's kind in the model.
 */
#include "dataentry/DatosConex.h"

#include <exception>
#include <string>

#include "dataentry/EstadoMarco.h"
#include "dataentry/NucleoMarco.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "platform/dbf/Filter.h"
#include "storage/ModuloDatos.h"

namespace zel {

int ConexActual() {
  if (DataMod == nullptr) return -1;
  TablaDatos& conex = DataMod->TablaConex;
  if (!conex.isOpen() || conex.isEmpty()) return -1;
  // std::stoi throws on text without a leading number and on overflow; both end as -1, like a
  // number outside the model's range.
  try {
    const int n = std::stoi(conex.fieldAsString("ABREV"));
    return n >= 0 && n < NUM_CONEXIONES ? n : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

bool ConexFlexible(int n) {
  return Conexiones != nullptr && n >= 0 && n < NUM_CONEXIONES && Conexiones[n].TipoConexion > 0;
}

std::string FiltroConex(const std::string& abrev) {
  int n = -1;
  try {
    n = std::stoi(abrev);
  } catch (const std::exception&) {
    // Text that is not a number counts as not flexible, so the filter falls back to NCON.
    n = -1;
  }
  return std::string(ConexFlexible(n) ? "NCONFLEX=" : "NCON=") + dbf::quoteLiteral(abrev);
}

void FiltrarLineasConex() {
  if (DataMod == nullptr) return;
  TablaDatos& lineas = DataMod->TablaAsigEstruct;
  TablaDatos& conex = DataMod->TablaConex;
  if (!lineas.isOpen() || !conex.isOpen() || conex.isEmpty()) return;
  lineas.setFiltered(false);
  if (lineas.setFilter(FiltroConex(conex.fieldAsString("ABREV")))) lineas.setFiltered(true);
  (void)lineas.setIndex(CampoOrden(PaginaMarco::Conex));
  if (!lineas.isEmpty()) Renumerar(lineas);
  lineas.first();
}

bool PrepararPaginaConex() {
  if (DataMod == nullptr) return false;
  TablaDatos& lineas = DataMod->TablaAsigEstruct;
  TablaDatos& conex = DataMod->TablaConex;
  (void)conex.Abrir();
  if (!lineas.Abrir()) return false;
  // Registered before the emptiness test, so CambioConex recognises the page even if its first
  // connection arrives later.
  Marco().TablaActual = &lineas;
  Marco().TablaMaestra = &conex;
  if (conex.isEmpty()) return false;
  FiltrarLineasConex();
  return true;
}

bool CambioConex() {
  if (DataMod == nullptr) return false;
  const TDataMod& datos = *DataMod;
  TablaDatos& conex = DataMod->TablaConex;
  if (Marco().TablaMaestra != &conex || !conex.isOpen() || conex.isEmpty()) return false;
  // Row changes caused by loading, suppressed refreshes or a pending new record must not trigger
  // refiltering.
  if (datos.CargandoDatos != 0 || datos.SinRefresco != 0 || datos.IndiceNuevo >= 0) return false;
  FiltrarLineasConex();
  AsignaClav();
  return true;
}

}  // namespace zel
