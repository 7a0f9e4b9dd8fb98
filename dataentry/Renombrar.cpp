/*
 * Copies a record's current abbreviation into the line arrays in memory and then rebuilds the
 * tables from them, so the record must already hold the new text when the entry point runs. Each
 * copying pass returns how many lines it wrote. Those counts alone decide which tables are rebuilt
 * and whether the keys are assigned again.
 */
#include "dataentry/Renombrar.h"

#include <string>

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteAsigProf.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

int RenombrarLineas(ClaseEntidad clase, int id, const char* abrev) {
  int cambiadas = 0;
  for (int l = 0; Lineas != nullptr && l < NumLineas && l < CapLineas; ++l) {
    LineaAsig& linea = Lineas[l];
    if (linea.ID == SIN_VALOR || IndiceEnLinea(clase, linea) != id) continue;
    // The size of PROF bounds the copy for every kind, so each field TextoEnLinea can return must
    // be at least that wide.
    cp1252::copyToField(TextoEnLinea(clase, linea), sizeof linea.PROF, abrev);
    ++cambiadas;
  }
  return cambiadas;
}

int RenombrarAsigProf(int id, const char* abrev) {
  int cambiadas = 0;
  for (int i = 0; AsigProfs != nullptr && i < NumAsigProf && i < CapAsigProf; ++i) {
    RegAsigProf& registro = AsigProfs[i];
    if (registro.ID == SIN_VALOR) continue;
    bool tocada = false;
    // The loop goes on after a match because several slots may name the same teacher; the line
    // still counts once.
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      if (registro.IdsProf[k] != id) continue;
      cp1252::copyToField(registro.PR[k], sizeof registro.PR[k], abrev);
      tocada = true;
    }
    if (tocada) ++cambiadas;
  }
  return cambiadas;
}

// Rebuilds asig.dbf; the writer closes the sub-grids' table, which comes back
// in the order, with the filter and on the row it had.
bool ReescribirAsig() {
  TablaDatos& estruct = DataMod->TablaAsigEstruct;
  const bool abierta = estruct.isOpen();
  const std::string indice = abierta ? estruct.indexName() : std::string();
  const std::string filtro = abierta ? estruct.filterText() : std::string();
  const bool filtrada = abierta && estruct.filtered();
  // -1 stands for a closed or empty table and skips the search for the row below.
  const int fila = abierta && !estruct.isEmpty() ? static_cast<int>(estruct.fieldAsInt("ID")) : -1;
  const bool hecho = CargarTablaAsig();
  if (abierta && !estruct.isOpen() && estruct.Abrir()) {
    if (!indice.empty()) (void)estruct.setIndex(indice);
    if (estruct.setFilter(filtro)) estruct.setFiltered(filtrada);
    estruct.first();
    if (fila >= 0)
      for (; !estruct.eof(); estruct.next())
        if (estruct.fieldAsInt("ID") == fila) break;
    // A row that is gone or filtered out leaves the search at the end, so the cursor goes back to
    // the first row.
    if (estruct.eof()) estruct.first();
  }
  return hecho;
}

}  // namespace

ArrastreEntidad LlevarEntidadALineas(ClaseEntidad clase, int id) {
  ArrastreEntidad arrastre;
  HorarioEntidad* entidades = EntidadesDe(clase);
  if (entidades == nullptr || id < 0 || id >= CapacidadDe(clase) || entidades[id].ID == SIN_VALOR)
    return arrastre;
  const char* abrev = entidades[id].ABREV;
  arrastre.lineas = RenombrarLineas(clase, id, abrev);
  if (arrastre.lineas > 0 && DataMod != nullptr) arrastre.asigReescrita = ReescribirAsig();
  if (clase == ClaseEntidad::Profesor) arrastre.asigProf = RenombrarAsigProf(id, abrev);
  if (arrastre.asigProf > 0 && DataMod != nullptr) {
    CargarTablaAsigProf();
    CargarTablaAsigDepart();
    arrastre.asigProfReescrita = true;
  }
  // Runs after both passes, so the keys are assigned once and from the final texts.
  if (arrastre.lineas > 0 || arrastre.asigProf > 0) {
    ClavesPendientes = 1;
    AsignaClav();
  }
  return arrastre;
}

}  // namespace zel
