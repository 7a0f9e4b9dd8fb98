/*
 * Supplies the departments page with its starting department, its filtered lines and teachers, its
 * totals and the marking of lines. FiltrarDepartamento has to run before ResumenDepart, which
 * counts teachers only while their table is filtered on that same department. Marking acts on the
 * lines the current filter lets through.
 */
#include "dataentry/DepartamentosPagina.h"

#include "dataentry/EstadoMarco.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

std::string FiltroDepart(const char* campo, const std::string& dep) {
  return std::string(campo) + "=" + dbf::quoteLiteral(dep);
}

void Filtrar(TablaDatos& tabla, const char* campo, const std::string& dep) {
  if (!tabla.isOpen() && !Comprobado(tabla.Abrir(), tabla.Archivo())) return;
  // The old filter is switched off first and the new one switched on only if it was accepted.
  tabla.setFiltered(false);
  if (Comprobado(tabla.setFilter(FiltroDepart(campo, dep)), tabla.tableName()))
    tabla.setFiltered(true);
}

}  // namespace

std::string DepartamentoInicial() {
  if (DataMod == nullptr) return {};
  TablaDatos& tabla = DataMod->TablaDepart;
  if (!tabla.isOpen() && !Comprobado(tabla.Abrir(), tabla.Archivo())) return {};
  if (tabla.isEmpty()) {
    // The placeholder department the page opens on is the program's row, not
    // an edit: showing the page leaves the document unmodified.
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    RegistrarDepartamento("-");
  }
  tabla.first();
  // The "-" placeholder is passed over when another department exists; alone, it is the one
  // returned.
  if (tabla.fieldAsString("DEP") == "-" && tabla.recordCount() > 1) tabla.next();
  return tabla.fieldAsString("DEP");
}

void FiltrarDepartamento(const std::string& dep) {
  if (DataMod == nullptr) return;
  TablaDatos& lineas = DataMod->TablaAsigDepart;
  Filtrar(lineas, "DEPART", dep);
  if (lineas.isOpen()) {
    Comprobado(lineas.setIndex(CampoOrden(PaginaMarco::Depart)), lineas.tableName());
    Renumerar(lineas);
  }
  Filtrar(DataMod->TablaProfList, "DEPART", dep);
}

ResumenDepartamento ResumenDepart(const std::string& dep) {
  ResumenDepartamento resumen;
  resumen.nombre = dep;
  if (DataMod == nullptr) return resumen;
  TablaDatos& profes = DataMod->TablaProfList;
  // Comparing the filter text avoids reporting another department's teacher count; on a mismatch
  // profesores keeps its initial value.
  if (profes.isOpen() && profes.filterText() == FiltroDepart("DEPART", dep) && profes.filtered())
    resumen.profesores = profes.recordCount();
  TablaDatos& lineas = DataMod->TablaAsigDepart;
  if (lineas.isOpen()) resumen.horas = RecalcularHorasDepart(lineas);
  return resumen;
}

void MarcarLineasDepart(bool marca) {
  if (DataMod == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsigDepart;
  // A pending edit is posted first, since the walk below leaves the current row.
  if (!tabla.isOpen() || !GrabarPendiente(tabla)) return;
  const dbf::Bookmark actual = tabla.bookmark();
  for (tabla.first(); !tabla.eof(); tabla.next()) {
    if (!Comprobado(tabla.edit(), tabla)) break;
    tabla.setFieldBool("MARCA", marca);
    if (!Comprobado(tabla.post(), tabla)) {
      // A rejected post leaves the row in edit state, so it is cancelled before the walk stops.
      // Rows already marked stay marked.
      tabla.cancel();
      break;
    }
    // Copies the posted row into the model at once, so table and model agree even if a later row
    // fails.
    LeerRegistroAsigDepart(tabla, static_cast<int>(tabla.fieldAsInt("ID")));
  }
  tabla.gotoBookmark(actual);
  DocumentoEnCurso.DatosModificados();
  DatosModificados = 1;
}

}  // namespace zel
