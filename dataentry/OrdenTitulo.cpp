/*
 * Sorts the current page table by a clicked title and rebuilds the matching part of the model in
 * that order. The table is indexed by the field and renumbered, then its rows are read one by one
 * into the model by ID, and the checks run where the kind has them. The model's count is set to
 * zero before the read, and the row readers work on the same table they are walking. For line
 * tables the second table object is closed during the read.
 */
#include "dataentry/OrdenTitulo.h"

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteNomAsg.h"
#include "dataentry/ReglasRejilla.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "model/ValidacionAsig.h"
#include "platform/core/Screen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// Reads every row the table shows, in its order, through `leer` for rows
// whose ID is below `capacidad`, with the table's views kept still.
template <typename Lector>
void LeerFilas(dbf::Cursor& tabla, int capacidad, Lector leer) {
  tabla.disableControls();
  // The bookmarks are taken once, before the loop. Reading an assignment line can post GRUPN,
  // PROFN or AULAN back to its row, so stepping with the cursor through an index on one of them
  // could skip or repeat rows.
  for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
    if (!tabla.gotoBookmark(fila)) continue;
    const long long id = tabla.fieldAsInt("ID");
    if (id >= 0 && id < capacidad) leer(tabla, static_cast<int>(id));
  }
  tabla.enableControls();
}

void VolverA(dbf::Cursor& tabla, dbf::Bookmark fila) {
  if (fila == dbf::kNoBookmark || !tabla.gotoBookmark(fila)) tabla.first();
}

// The assignment lines, the whole table or (the sub-grid) the lines it shows;
// the other table object on asig.dbf is closed meanwhile.
void ReleerLineas(dbf::Cursor& tabla, TablaDatos& otra, bool subrejilla, dbf::Bookmark fila) {
  // Worked out before Cerrar, which would make isOpen false. After a full read the sub-grid's
  // table is always opened; after a sub-grid read TablaAsig is opened only if it was open before.
  const bool reabrir = !subrejilla || otra.isOpen();
  otra.Cerrar();
  NumLineas = 0;
  LeerFilas(tabla, CapLineas, [](dbf::Cursor& t, int id) { LeerRegistroAsig(t, id); });
  if (reabrir) otra.Abrir();
  ComprobarAsig();
  if (subrejilla)
    tabla.first();
  else
    VolverA(tabla, fila);
}

}  // namespace

bool EsTablaDeLineas(const dbf::Cursor* tabla) {
  return tabla != nullptr && DataMod != nullptr &&
         (tabla == &DataMod->TablaAsig || tabla == &DataMod->TablaAsigEstruct);
}

ResultadoOrden OrdenarPorTitulo(PaginaMarco pagina, const std::string& campo) {
  ResultadoOrden resultado;
  dbf::Cursor* tabla = Marco().TablaActual;
  if (tabla == nullptr || DataMod == nullptr || campo == "N" || !tabla->isOpen()) return resultado;
  const bool lineas = EsTablaDeLineas(tabla);
  // CampoTrasClicTitulo needs the page's previous sort field, so this must run before CampoOrden
  // is overwritten below.
  resultado.campo = lineas ? CampoTrasClicTitulo(campo, CampoOrden(pagina)) : campo;
  screen().setBusy(true);
  GrabarPendiente(*tabla);
  // Taken before Renumerar, which leaves the table on its first row.
  const dbf::Bookmark fila = tabla->bookmark();
  tabla->setIndex(resultado.campo);
  CampoOrden(pagina) = resultado.campo;
  Renumerar(*tabla);
  serviciosShell().ReiniciarErrores();
  serviciosShell().AjustarPaneles();

  TDataMod& m = *DataMod;
  if (tabla == &m.TablaAsig) {
    ReleerLineas(*tabla, m.TablaAsigEstruct, false, fila);
    resultado.lineasFiltradas = tabla->filtered();
    if (resultado.lineasFiltradas) serviciosShell().HabilitarFiltro(false);
  } else if (tabla == &m.TablaAsigEstruct) {
    ReleerLineas(*tabla, m.TablaAsig, true, fila);
  } else if (tabla == &m.TablaNomAsg) {
    NumNomAsig = 0;
    LeerFilas(*tabla, CapNomAsig, [](dbf::Cursor& t, int id) { LeerRegistroNomAsg(t, id); });
    ComprobarNomAsg();
    VolverA(*tabla, fila);
  } else if (tabla == &m.TablaAsigProf) {
    NumAsigProf = 0;
    LeerFilas(*tabla, CapAsigProf, [](dbf::Cursor& t, int id) { LeerRegistroAsigProf(t, id); });
    ComprobarAsigProf();
    VolverA(*tabla, fila);
  } else if (tabla == &m.TablaAsigDepart) {
    NumAsigDepart = 0;
    LeerFilas(*tabla, CapAsigDepart, [](dbf::Cursor& t, int id) { LeerRegistroAsigDepart(t, id); });
    VolverA(*tabla, fila);
  }
  screen().setBusy(false);
  ModeloRegenerado = 0;
  serviciosShell().AjustarPaneles();
  resultado.hecho = true;
  return resultado;
}

}  // namespace zel
