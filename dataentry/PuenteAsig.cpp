/*
 * Moves the assignment lines between the model array Lineas and the work table asig.dbf.
 * CargarTablaAsig rewrites the table from the model; LeerTablaAsig empties the lines and refills
 * them row by row through LeerRegistroAsig. A row's ID is its index in Lineas, while N is only its
 * position. Reading a row also looks up its subject, teacher, group and room, so those must be in
 * the model first. Unless SinRefresco is set, the row then gets its compacted rooms and entity
 * numbers written back.
 */
#include "dataentry/PuenteAsig.h"

#include <cstring>
#include <string>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteComun.h"
#include "model/Claves.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "storage/EventosModelo.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

constexpr int kAulas = 5;
const char* const kCamposAula[kAulas] = {"AULA0", "AULA1", "AULA2", "AULA3", "AULA4"};

char* AulaDe(LineaAsig& linea, int k) {
  char* const aulas[kAulas] = {linea.AULA0, linea.AULA1, linea.AULA2, linea.AULA3, linea.AULA4};
  return aulas[k];
}

// The const_cast only reuses the slot table above; the result is const again, so nothing is
// written through it.
const char* AulaDe(const LineaAsig& linea, int k) {
  return AulaDe(const_cast<LineaAsig&>(linea), k);
}

int AulasNoVacias(const LineaAsig& linea) {
  int cuenta = 0;
  for (int k = 0; k < kAulas; ++k) cuenta += AulaDe(linea, k)[0] != 0 ? 1 : 0;
  return cuenta;
}

bool AlgunaAulaConComodin(const LineaAsig& linea) {
  for (int k = 0; k < kAulas; ++k)
    if (std::strchr(AulaDe(linea, k), '*') != nullptr) return true;
  return false;
}

const char* PrimeraAula(const LineaAsig& linea) {
  for (int k = 0; k < kAulas; ++k)
    if (AulaDe(linea, k)[0] != 0) return AulaDe(linea, k);
  return AulaDe(linea, 0);
}

// Turns an index into the entity's number N. The two special values pass through unchanged, and an
// index outside the array becomes SIN_VALOR instead of being read.
int NumeroDe(const HorarioEntidad* entidades, int id) {
  if (id == INDETERMINADO || id == SIN_VALOR) return id;
  if (entidades == nullptr || id < 0 || id >= CapacidadEntidades(entidades)) return SIN_VALOR;
  return entidades[id].N;
}

// Moves the room texts forward over empty slots, keeping their order.
void CompactarAulas(LineaAsig& linea) {
  int destino = 0;
  for (int k = 0; k < kAulas; ++k) {
    if (AulaDe(linea, k)[0] == 0) continue;
    // With rooms "A", "", "B", the third text moves to slot 1 and slot 2 is zeroed. A text already
    // in place must be skipped, or the memset would erase it.
    if (k != destino) {
      std::memcpy(AulaDe(linea, destino), AulaDe(linea, k), sizeof linea.AULA0);
      std::memset(AulaDe(linea, k), 0, sizeof linea.AULA0);
    }
    ++destino;
  }
}

// Looks only at AULA0 for a single room, so CompactarAulas must have run before. No room gives
// SIN_VALOR; two or more, or a '*' in one of them, give INDETERMINADO.
int IdAulaLinea(const LineaAsig& linea) {
  const int aulas = AulasNoVacias(linea);
  if (aulas == 0) return SIN_VALOR;
  if (aulas >= 2 || AlgunaAulaConComodin(linea)) return INDETERMINADO;
  return IdEntidad(Aulas, &NumAulas, linea.AULA0);
}

// Accepts 1 to 999; 0 or 1000 becomes SIN_VALOR.
int16_t ConexionDeTexto(const std::string& texto) {
  const int numero = EnteroDeTexto(texto);
  return static_cast<int16_t>(numero >= 1 && numero <= 999 ? numero : SIN_VALOR);
}

// Only sets fields: the caller must have appended the row before and must post it after.
void EscribirFila(dbf::Cursor& tabla, const LineaAsig& linea, int numero) {
  tabla.setFieldInt("N", numero);
  tabla.setFieldInt("ID", linea.ID);
  tabla.setFieldString("ASIG", TextoDe(linea.ASIG));
  tabla.setFieldString("GRUP", TextoDe(linea.GRUP));
  tabla.setFieldString("PROF", TextoDe(linea.PROF));
  for (int k = 0; k < kAulas; ++k)
    tabla.setFieldString(kCamposAula[k], cp1252::fieldText(AulaDe(linea, k), sizeof linea.AULA0));
  tabla.setFieldString("ACTIV", TextoDe(linea.ACTIV));
  tabla.setFieldString("EDIFICIO", TextoCaracter(linea.EDIFICIO));
  tabla.setFieldString("NALUM", TextoNoCero(linea.NALUM));
  tabla.setFieldString("NHORAS", TextoDe(linea.NHORAS));
  tabla.setFieldString("SESI", TextoDe(linea.SESI));
  tabla.setFieldString("TIPO", TextoCaracter(linea.TIPO));
  tabla.setFieldString("NCON", TextoConexion(linea.NCON));
  tabla.setFieldString("NCONFLEX", TextoConexion(linea.NCONFLEX));
  tabla.setFieldString("NIVELCON", TextoEnRango(linea.NIVELCON, MAX_NIVEL_CONEXION));
  tabla.setFieldString("SESICON", TextoDe(linea.SESICON));
  EscribirPrefYCuadricula(tabla, linea.CodigoPref, linea.Cuadricula);
  // These three numbers are looked up from the line's texts, not from its stored IdProf, IdGrupo
  // and IdAula.
  tabla.setFieldInt("PROFN", NumeroProfLinea(linea));
  tabla.setFieldInt("GRUPN", NumeroGrupoLinea(linea));
  tabla.setFieldInt("AULAN", NumeroAulaLinea(linea));
}

// The write-back itself, whoever holds CargandoDatos: the row parser asks
// for it even while a caller inserting rows holds the guard.
void EscribirNormalizada(dbf::Cursor& tabla, const LineaAsig& linea) {
  // While this is 1, NormalizarFilaAsig returns at once, so a call to it during the edit or the
  // post cannot start a second write.
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  // A row already being edited or inserted is written as it is, and is posted at the end too. If a
  // browsed row refuses the edit, nothing is written.
  if (tabla.state() == dbf::CursorState::Browse && !tabla.edit()) return;
  for (int k = 0; k < kAulas; ++k)
    tabla.setFieldString(kCamposAula[k], cp1252::fieldText(AulaDe(linea, k), sizeof linea.AULA0));
  tabla.setFieldInt("GRUPN", NumeroDe(Grupos, linea.IdGrupo));
  tabla.setFieldInt("PROFN", NumeroDe(Profes, linea.IdProf));
  tabla.setFieldInt("AULAN", NumeroDe(Aulas, linea.IdAula));
  // A connection the parser refused is SIN_VALOR in the model, and its cell keeps the text it had.
  if (linea.NCON != SIN_VALOR && tabla.fieldAsString("NCON") != TextoConexion(linea.NCON))
    tabla.setFieldString("NCON", TextoConexion(linea.NCON));
  if (linea.NCONFLEX != SIN_VALOR &&
      tabla.fieldAsString("NCONFLEX") != TextoConexion(linea.NCONFLEX))
    tabla.setFieldString("NCONFLEX", TextoConexion(linea.NCONFLEX));
  Comprobado(tabla.post(), tabla);
}

// Every line emptied for a full read, keeping its preference code and grid.
void VaciarLineasConservandoPref() {
  for (int i = 0; i < CapLineas; ++i) {
    LineaAsig& linea = Lineas[i];
    char codigo[sizeof linea.CodigoPref];
    char cuadricula[sizeof linea.Cuadricula];
    std::memcpy(codigo, linea.CodigoPref, sizeof codigo);
    std::memcpy(cuadricula, linea.Cuadricula, sizeof cuadricula);
    VaciarRegistroLinea(linea);
    std::memcpy(linea.CodigoPref, codigo, sizeof codigo);
    std::memcpy(linea.Cuadricula, cuadricula, sizeof cuadricula);
  }
}

}  // namespace

int NumeroProfLinea(const LineaAsig& linea) {
  // The '*' is tested before the lookup, as LeerRegistroAsig does for IdProf.
  if (linea.PROF[0] == '*') return INDETERMINADO;
  return NumeroDe(Profes, IdEntidad(Profes, &NumProfes, linea.PROF));
}

int NumeroGrupoLinea(const LineaAsig& linea) {
  return NumeroDe(Grupos, IdEntidad(Grupos, &NumGrupos, linea.GRUP));
}

// Uses the first room that is not empty, so unlike IdAulaLinea it also works on a line whose rooms
// are not compacted.
int NumeroAulaLinea(const LineaAsig& linea) {
  const int aulas = AulasNoVacias(linea);
  if (aulas >= 2 || AlgunaAulaConComodin(linea)) return INDETERMINADO;
  return NumeroDe(Aulas, IdEntidad(Aulas, &NumAulas, PrimeraAula(linea)));
}

// Returns false at the first table that cannot be created or opened, or at the first row that
// cannot be appended or posted.
bool CargarTablaAsig() {
  if (DataMod == nullptr || Lineas == nullptr) return false;
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  // All three table objects are closed before the table is created again; this function opens only
  // TablaAsig afterwards.
  DataMod->TablaAsig.Cerrar();
  DataMod->TablaAsigEstruct.Cerrar();
  DataMod->TablaAsigEditSes.Cerrar();
  if (!CrearTablaAsig()) return false;
  TablaDatos& tabla = DataMod->TablaAsig;
  if (!Comprobado(tabla.Abrir(), tabla.Archivo())) return false;
  tabla.disableControls();
  int numero = 0;
  for (int i = 0; i < NumLineas && i < CapLineas; ++i) {
    const LineaAsig& linea = Lineas[i];
    if (linea.ID >= CapLineas) continue;
    if (InfoSesAsig* info = PunteroInfoSesAsig(i)) info->N = i + 1;
    if (!Comprobado(tabla.append(), tabla)) {
      DescartarCargaIncompleta(tabla);
      return false;
    }
    EscribirFila(tabla, linea, ++numero);
    if (!Comprobado(tabla.post(), tabla)) {
      DescartarCargaIncompleta(tabla);
      return false;
    }
  }
  tabla.first();
  tabla.enableControls();
  return true;
}

void LeerTablaAsig() {
  if (DataMod == nullptr || Lineas == nullptr) return;
  TablaDatos& tabla = DataMod->TablaAsig;
  if (!tabla.Abrir()) return;
  GrabarPendiente(tabla);
  const std::string filtro = tabla.filterText();
  const bool filtrada = tabla.filtered();
  // The read needs every row. Lines hidden by the filter would otherwise be emptied below and
  // never refilled.
  tabla.setFiltered(false);
  // An empty table ends the read here, with the filter restored and the lines in memory untouched.
  if (tabla.isEmpty()) {
    tabla.setFiltered(filtrada);
    return;
  }
  const dbf::Bookmark actual = tabla.bookmark();
  // The preference code and grid are kept because LeerRegistroAsig does not take them from the
  // table; emptying them here would lose them.
  VaciarLineasConservandoPref();
  tabla.disableControls();
  DataMod->TablaAsigEstruct.Cerrar();
  NumLineas = 0;
  // Stays set after the read, so the caller's current table becomes TablaAsig.
  Marco().TablaActual = &tabla;
  for (const dbf::Bookmark fila : FilasEnOrden(tabla)) {
    if (!tabla.gotoBookmark(fila)) continue;
    const int64_t id = tabla.fieldAsInt("ID");
    if (id >= 0 && id < CapLineas) LeerRegistroAsig(tabla, static_cast<int>(id));
  }
  // A record whose row is gone is free: it keeps no grid or preference code
  // that a new line taking it would inherit.
  for (int i = 0; i < CapLineas; ++i)
    if (Lineas[i].ID == SIN_VALOR) VaciarRegistroLinea(Lineas[i]);
  ClavesPendientes = 1;
  AsignaClav();
  Comprobado(tabla.setFilter(filtro), tabla.tableName());
  tabla.setFiltered(filtrada);
  // The filter is back by now, so the cursor returns to its row under the same view the caller
  // had.
  if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
  tabla.enableControls();
  CrearAsigProfIndeterminados();
  serviciosShell().AjustarPaneles();
  Comprobado(DataMod->TablaAsigEstruct.Abrir(), DataMod->TablaAsigEstruct.Archivo());
}

// Fills Lineas[id] from the table's current row; the caller positions the cursor and passes that
// row's ID. An id outside the array is ignored.
void LeerRegistroAsig(dbf::Cursor& tabla, int id) {
  if (DataMod == nullptr || Lineas == nullptr || id < 0 || id >= CapLineas) return;
  if (InfoSesAsig* info = PunteroInfoSesAsig(id))
    info->N = static_cast<int32_t>(tabla.fieldAsInt("N"));
  LineaAsig& linea = Lineas[id];
  char codigo[sizeof linea.CodigoPref];
  char cuadricula[sizeof linea.Cuadricula];
  std::memcpy(codigo, linea.CodigoPref, sizeof codigo);
  std::memcpy(cuadricula, linea.Cuadricula, sizeof cuadricula);
  // Everything else is emptied first, so no field of the previous contents survives; the two saved
  // preference fields are put back right after.
  VaciarRegistroLinea(linea);
  std::memcpy(linea.CodigoPref, codigo, sizeof codigo);
  std::memcpy(linea.Cuadricula, cuadricula, sizeof cuadricula);
  linea.ID = id;

  CopiarDeFila(linea.ASIG, tabla, "ASIG");
  linea.IdAsig = BuscaNomAsig(linea.ASIG, -1);
  CopiarDeFila(linea.GRUP, tabla, "GRUP");
  linea.IdGrupo = IdEntidad(Grupos, &NumGrupos, linea.GRUP);
  CopiarDeFila(linea.PROF, tabla, "PROF");
  linea.IdProf = IdEntidad(Profes, &NumProfes, linea.PROF);
  // Overrides the lookup, so that a PROF starting with '*' counts as undetermined whatever
  // IdEntidad found.
  if (linea.PROF[0] == '*') linea.IdProf = INDETERMINADO;
  for (int k = 0; k < kAulas; ++k)
    cp1252::copyToField(AulaDe(linea, k), sizeof linea.AULA0, tabla.fieldAsString(kCamposAula[k]));
  // Must come before IdAulaLinea, which reads a single room from AULA0.
  CompactarAulas(linea);
  linea.IdAula = IdAulaLinea(linea);
  CopiarDeFila(linea.ACTIV, tabla, "ACTIV");
  linea.IdActiv = BuscaNomAsig(linea.ACTIV, -1);

  linea.EDIFICIO = PrimerCaracter(tabla, "EDIFICIO");
  linea.NALUM = static_cast<int16_t>(EnteroDeTexto(tabla.fieldAsString("NALUM")));
  CopiarDeFila(linea.NHORAS, tabla, "NHORAS");
  CopiarDeFila(linea.SESI, tabla, "SESI");
  // TIPO is one character whose blank the table cannot tell from an empty
  // cell; both are the blank type.
  linea.TIPO = PrimerCaracter(tabla, "TIPO");
  if (linea.TIPO == 0) linea.TIPO = ' ';
  linea.NCON = ConexionDeTexto(tabla.fieldAsString("NCON"));
  linea.NCONFLEX = ConexionDeTexto(tabla.fieldAsString("NCONFLEX"));
  const int nivel = EnteroDeTexto(tabla.fieldAsString("NIVELCON"));
  linea.NIVELCON =
      static_cast<int16_t>(nivel >= 1 && nivel <= MAX_NIVEL_CONEXION ? nivel : SIN_VALOR);
  CopiarDeFila(linea.SESICON, tabla, "SESICON");

  // NumLineas is the highest ID read plus one, not a count: IDs 7 and then 3 leave 8. It only
  // grows here, so a full read sets it to 0 first.
  if (id >= NumLineas) NumLineas = id + 1;
  // CargandoDatos is not tested, so this write also happens during a load; only SinRefresco stops
  // it.
  if (!DataMod->SinRefresco) EscribirNormalizada(tabla, linea);
}

// Writes the line as the model holds it, without reading the row first. Unlike the write at the
// end of LeerRegistroAsig, it gives way to both guards.
void NormalizarFilaAsig(dbf::Cursor& tabla, int id) {
  if (DataMod == nullptr || Lineas == nullptr || id < 0 || id >= CapLineas) return;
  if (DataMod->CargandoDatos || DataMod->SinRefresco) return;
  EscribirNormalizada(tabla, Lineas[id]);
}

}  // namespace zel
