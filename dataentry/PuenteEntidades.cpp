/*
 * Carries teachers, groups and rooms between the model's record arrays and their page tables, in
 * both directions, and builds the filter of each page's line sub-grid. One set of routines serves
 * the three kinds: small selectors turn the kind into its table, list table and row positions, and
 * the functions named for one kind only pass that kind on. Writing empties the table and appends a
 * row for each record whose ID fits the capacity. Reading walks the rows after setting the kind's
 * count to zero, and the record reader raises the count again.
 */
#include "dataentry/PuenteEntidades.h"

#include <new>

#include "dataentry/PuenteComun.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

// Needs DataMod to exist. The Aula case leaves the switch for the final return, so every value of
// the kind yields a table; the selectors below follow the same pattern.
TablaDatos& TablaDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return DataMod->TablaProf;
    case ClaseEntidad::Grupo:
      return DataMod->TablaGrup;
    case ClaseEntidad::Aula:
      break;
  }
  return DataMod->TablaAula;
}

TablaDatos& ListaDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return DataMod->TablaProfList;
    case ClaseEntidad::Grupo:
      return DataMod->TablaGrupList;
    case ClaseEntidad::Aula:
      break;
  }
  return DataMod->TablaAulaList;
}

// The array is indexed by record id, not by position in the table, and holds row positions counted
// from 1.
int* FilasDe(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return FilaProf;
    case ClaseEntidad::Grupo:
      return FilaGrup;
    case ClaseEntidad::Aula:
      break;
  }
  return FilaAula;
}

const char* ClaseComprobacion(ClaseEntidad clase) {
  switch (clase) {
    case ClaseEntidad::Profesor:
      return "Prof";
    case ClaseEntidad::Grupo:
      return "Grup";
    case ClaseEntidad::Aula:
      break;
  }
  return "Aula";
}

// Fills the row that the caller has just appended and will post. Columns that depend on the kind
// sit in the switch; the preference code and grid, common to the three kinds, go last.
void EscribirFila(ClaseEntidad clase, dbf::Cursor& tabla, const HorarioEntidad& registro) {
  tabla.setFieldInt("N", registro.N);
  tabla.setFieldInt("ID", registro.ID);
  tabla.setFieldString("ABREV", TextoDe(registro.ABREV));
  switch (clase) {
    case ClaseEntidad::Profesor:
      tabla.setFieldString("NOMBRE", TextoDe(registro.NOMBRE));
      tabla.setFieldInt("MAXHDIA", registro.MAXHDIA);
      tabla.setFieldInt("MINHDIA", registro.MINHDIA);
      tabla.setFieldString("DEPART", TextoDe(registro.DEPART));
      break;
    case ClaseEntidad::Grupo:
      tabla.setFieldString("TURNO", TextoDe(registro.TURNO));
      tabla.setFieldString("NIVEL", TextoDe(registro.NIVEL));
      tabla.setFieldString("CURSO", TextoDe(registro.CURSO));
      tabla.setFieldString("GRUPO", TextoDe(registro.GRUPO));
      tabla.setFieldString("TUTOR", TextoDe(registro.TUTOR));
      tabla.setFieldInt("MAXALUM", registro.MAXALUM);
      tabla.setFieldString("DESCRIP", TextoDe(registro.DESCRIP));
      break;
    case ClaseEntidad::Aula:
      tabla.setFieldString("NOMBRE", TextoDe(registro.NOMBRE));
      tabla.setFieldString("EDIFICIO", TextoDe(registro.EDIFICIO));
      tabla.setFieldInt("MAXALUM", registro.MAXALUM);
      break;
  }
  EscribirPrefYCuadricula(tabla, registro.CodigoPref, registro.Cuadricula);
}

// The row that stands for the lines of an undetermined teacher or room.
bool EscribirFilaIndeterminada(ClaseEntidad clase, dbf::Cursor& tabla) {
  if (!Comprobado(tabla.append(), tabla)) return false;
  tabla.setFieldInt("N", 0);
  tabla.setFieldInt("ID", INDETERMINADO);
  tabla.setFieldString("ABREV", "*");
  tabla.setFieldString("NOMBRE", clase == ClaseEntidad::Profesor
                                     ? "***Asig. con Prof. indeterminado***"
                                     : "***Asig. con Aula indeterminada***");
  return Comprobado(tabla.post(), tabla);
}

// Groups have no undetermined row, whatever the two settings say.
bool ConFilaIndeterminada(ClaseEntidad clase) {
  if (clase == ClaseEntidad::Profesor) return UsarProfIndet != 0;
  if (clase == ClaseEntidad::Aula) return UsarAulaIndet != 0;
  return false;
}

// Builds five alternatives joined by OR, one for each AULA column that may hold the room, and each
// demands that the other four columns are empty. For room A1 the first asks for AULA0 equal to A1
// and AULA1 to AULA4 empty, the second for AULA1 equal to A1 and the rest empty. A line with A1
// and B2 therefore fails all five.
std::string FiltroAulaUnica(const std::string& abrev) {
  std::string filtro;
  for (int k = 0; k < 5; ++k) {
    if (k > 0) filtro += " OR ";
    filtro += "(";
    for (int j = 0; j < 5; ++j) {
      if (j > 0) filtro += " AND ";
      filtro +=
          "(AULA" + std::to_string(j) + "=" + (j == k ? dbf::quoteLiteral(abrev) : "''") + ")";
    }
    filtro += ")";
  }
  return filtro;
}

}  // namespace

// Closes the page table and its list table first, and opens the list again only after the last row
// is posted. A failed append or post abandons the whole load through DescartarCargaIncompleta
// instead of going on with the remaining records.
void CargarTablaEntidades(ClaseEntidad clase) {
  HorarioEntidad* entidades = EntidadesDe(clase);
  if (DataMod == nullptr || entidades == nullptr) return;
  TablaDatos& tabla = TablaDe(clase);
  tabla.Cerrar();
  ListaDe(clase).Cerrar();
  if (!AbrirVaciada(tabla)) return;
  tabla.disableControls();
  {
    // The flag object lives only until the closing brace of this block, so it covers the appends
    // and posts but not the move to the first row or the opening of the list.
    BanderaTemporal cargando(DataMod->CargandoDatos, 1);
    const int capacidad = CapacidadDe(clase);
    for (int i = 0; i < CuentaDe(clase) && i < capacidad; ++i) {
      const HorarioEntidad& registro = entidades[i];
      if (registro.ID >= capacidad) continue;
      FilasDe(clase)[registro.ID] = i + 1;
      if (!Comprobado(tabla.append(), tabla)) return DescartarCargaIncompleta(tabla);
      EscribirFila(clase, tabla, registro);
      if (!Comprobado(tabla.post(), tabla)) return DescartarCargaIncompleta(tabla);
    }
    // Appended after the records, so it does not shift the rows they occupy.
    if (ConFilaIndeterminada(clase) && !EscribirFilaIndeterminada(clase, tabla))
      return DescartarCargaIncompleta(tabla);
  }
  tabla.first();
  tabla.enableControls();
  Comprobado(ListaDe(clase).Abrir(), ListaDe(clase).Archivo());
}

void CargarTablaProf() { CargarTablaEntidades(ClaseEntidad::Profesor); }
void CargarTablaGrup() { CargarTablaEntidades(ClaseEntidad::Grupo); }
void CargarTablaAula() { CargarTablaEntidades(ClaseEntidad::Aula); }

void LeerTablaEntidades(ClaseEntidad clase) {
  if (DataMod == nullptr || EntidadesDe(clase) == nullptr) return;
  TablaDatos& tabla = TablaDe(clase);
  if (!tabla.Abrir()) return;
  GrabarPendiente(tabla);
  // Leaves before the count is reset, so the groups in the model survive an empty table. Teachers
  // and rooms have no such exception: an empty table brings their count to 0.
  if (clase == ClaseEntidad::Grupo && tabla.isEmpty()) return;
  const dbf::Bookmark actual = tabla.bookmark();
  tabla.disableControls();
  // LeerRegistroEntidad raises the count to the highest id read plus one. Rows with the ids 4, 0
  // and 2 leave it at 5, whatever their order.
  CuentaDe(clase) = 0;
  int fila = 1;
  const int capacidad = CapacidadDe(clase);
  for (tabla.first(); !tabla.eof(); tabla.next()) {
    const int64_t id = tabla.fieldAsInt("ID");
    // An ID that is no index into the record array is skipped, and this is also how the
    // undetermined row stays out of the model. Skipped rows do not advance the row number.
    if (id < 0 || id >= capacidad) continue;
    LeerRegistroEntidad(clase, tabla, static_cast<int>(id));
    FilasDe(clase)[id] = fila++;
  }
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  // The checks come after the loop because they need the records, the count and the row positions
  // complete.
  ComprobarGrupProfAula(ClaseComprobacion(clase));
  serviciosShell().AjustarPaneles();
}

void LeerTablaProf() { LeerTablaEntidades(ClaseEntidad::Profesor); }
void LeerTablaGrup() { LeerTablaEntidades(ClaseEntidad::Grupo); }
void LeerTablaAula() { LeerTablaEntidades(ClaseEntidad::Aula); }

void LeerRegistroEntidad(ClaseEntidad clase, dbf::Cursor& tabla, int id) {
  HorarioEntidad* entidades = EntidadesDe(clase);
  if (entidades == nullptr || id < 0 || id >= CapacidadDe(clase)) return;
  HorarioEntidad& registro = entidades[id];
  CopiarDeFila(registro.ABREV, tabla, "ABREV");
  registro.N = static_cast<int32_t>(tabla.fieldAsInt("N"));
  // The id comes from the caller, so the record's ID always equals its index here, even if the
  // row's ID column differs.
  registro.ID = id;
  switch (clase) {
    case ClaseEntidad::Profesor:
      CopiarDeFila(registro.NOMBRE, tabla, "NOMBRE");
      CopiarDeFila(registro.DEPART, tabla, "DEPART");
      registro.MAXHDIA = static_cast<int32_t>(tabla.fieldAsInt("MAXHDIA"));
      registro.MINHDIA = static_cast<int32_t>(tabla.fieldAsInt("MINHDIA"));
      break;
    case ClaseEntidad::Grupo:
      CopiarDeFila(registro.TURNO, tabla, "TURNO");
      CopiarDeFila(registro.NIVEL, tabla, "NIVEL");
      CopiarDeFila(registro.CURSO, tabla, "CURSO");
      CopiarDeFila(registro.GRUPO, tabla, "GRUPO");
      CopiarDeFila(registro.TUTOR, tabla, "TUTOR");
      CopiarDeFila(registro.DESCRIP, tabla, "DESCRIP");
      registro.MAXALUM = static_cast<int32_t>(tabla.fieldAsInt("MAXALUM"));
      break;
    case ClaseEntidad::Aula:
      CopiarDeFila(registro.NOMBRE, tabla, "NOMBRE");
      CopiarDeFila(registro.EDIFICIO, tabla, "EDIFICIO");
      registro.MAXALUM = static_cast<int32_t>(tabla.fieldAsInt("MAXALUM"));
      break;
  }
  // Allocated once and kept by later reads, which leave its contents alone. New cells start at -1,
  // and if memory runs out the pointer stays null and the next read of the record tries again.
  if (registro.Ocupacion == nullptr) {
    const int celdas = CeldasOcupacion(entidades);
    registro.Ocupacion = new (std::nothrow) int32_t[celdas];
    if (registro.Ocupacion != nullptr)
      for (int c = 0; c < celdas; ++c) registro.Ocupacion[c] = -1;
  }
  // The count only grows here: with a count of 3, reading id 5 makes it 6, so ids 3 and 4 now fall
  // inside the range too.
  if (id >= CuentaDe(clase)) CuentaDe(clase) = id + 1;
}

void LeerRegistroProf(dbf::Cursor& tabla, int id) {
  LeerRegistroEntidad(ClaseEntidad::Profesor, tabla, id);
}
void LeerRegistroGrup(dbf::Cursor& tabla, int id) {
  LeerRegistroEntidad(ClaseEntidad::Grupo, tabla, id);
}
void LeerRegistroAula(dbf::Cursor& tabla, int id) {
  LeerRegistroEntidad(ClaseEntidad::Aula, tabla, id);
}

// The text #### takes the place of the abbreviation when the page table has no row to supply one.
std::string FiltroSubRejilla(PaginaMarco pagina, bool tablaConFilas, const std::string& abrev) {
  switch (pagina) {
    case PaginaMarco::Profes:
      return "PROF=" + dbf::quoteLiteral(tablaConFilas ? abrev : "####");
    case PaginaMarco::Grupos:
      return "GRUP=" + dbf::quoteLiteral(tablaConFilas ? abrev : "####");
    case PaginaMarco::Aulas:
      if (!tablaConFilas) return "AULA0=" + dbf::quoteLiteral("####");
      // Must be tested before the ordinary room filter, because the undetermined row carries * as
      // its abbreviation and its lines are found by number, not by name.
      if (abrev == "*") return "AULAN=" + dbf::quoteLiteral(std::to_string(INDETERMINADO));
      return FiltroAulaUnica(abrev);
    default:
      return {};
  }
}

}  // namespace zel
