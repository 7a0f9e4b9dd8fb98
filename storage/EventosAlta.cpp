// New-record events of the data module: a new row gets its order number, its
// model slot and its defaults. While the program itself fills a table
// (CargandoDatos) they return at once and leave the row as the filler writes
// it.

#include <cstdlib>
#include <string>

#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "storage/EventosModelo.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

const std::string kCuadriculaVacia(200, '.');

std::string Recortado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// The palette entry of an order number, cyclic over the 23 colours.
std::string ColorDePaleta(int numero) {
  const int indice = ((numero % NUM_COLORES_PALETA) + NUM_COLORES_PALETA) % NUM_COLORES_PALETA;
  return std::to_string(PaletaColores[indice]);
}

// No free model record (or the table is full): the planner is told and the
// new row is given up; the table goes back to its first row.
void AbandonarAlta(dbf::Cursor& tabla, const char* lugar) {
  MensajeMemoriaInsuficiente(lugar);
  tabla.abort();
  tabla.first();
}

// The new row could not be written: the planner is told why and the row is
// given up, so the caller's append fails instead of leaving the table short
// of a row the model counts.
void AbandonarPorFallo(dbf::Cursor& tabla) {
  almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
  tabla.abort();
}

// The new row is shown in number order; a table that cannot take that order
// is reported (the row itself is still added).
void OrdenarPorNumero(dbf::Cursor& tabla) {
  if (const dbf::Status orden = tabla.setIndex("N"); !orden)
    almacen::FalloEscrituraTabla(tabla.tableName(), orden.message);
}

void MarcarAmbos() {
  DatosModificados = 1;
  RegistrosModificados = 1;
}

// A whole number typed in a filter box; false for anything else.
bool NumeroEntero(const std::string& texto, int& numero) {
  if (texto.empty() || texto.size() > 9) return false;
  for (char c : texto)
    if (c < '0' || c > '9') return false;
  numero = std::atoi(texto.c_str());
  return true;
}

void EscribirConexion(dbf::Cursor& tabla, const std::string& texto) {
  int numero = 0;
  if (!NumeroEntero(Recortado(texto), numero) || numero <= 0 || numero >= NUM_CONEXIONES) return;
  const bool flexible = Conexiones != nullptr && Conexiones[numero].TipoConexion != 0;
  tabla.setFieldString(flexible ? "NCONFLEX" : "NCON", texto);
}

// Switching the index of a table posts the row in edit, so a new line row
// whose index was switched is already stored: its model record is claimed
// at once, or the next new row would be given the same record and both rows
// would write one line.
void ReservarSiPublicada(const dbf::Cursor& tabla, int slot) {
  if (tabla.state() != dbf::CursorState::Insert) ReservarLinea(slot);
}

void AplicarFiltrosAsig(dbf::Cursor& tabla, const FiltrosAsig& filtros) {
  if (!Recortado(filtros.asignatura).empty()) tabla.setFieldString("ASIG", filtros.asignatura);
  if (!Recortado(filtros.profesor).empty()) tabla.setFieldString("PROF", filtros.profesor);
  if (!Recortado(filtros.grupo).empty()) tabla.setFieldString("GRUP", filtros.grupo);
  if (!Recortado(filtros.aula).empty()) tabla.setFieldString("AULA0", filtros.aula);
  if (!Recortado(filtros.conexion).empty()) EscribirConexion(tabla, filtros.conexion);
}

}  // namespace

void TDataMod::TablaNomAsgNewRecord(dbf::Cursor& tabla) {
  if (CargandoDatos) return;
  if (NoNuevosNombres) return tabla.abort();
  const int slot = PrimerLibreNomAsig();
  if (slot < 0) return AbandonarAlta(tabla, "EN NUEVA ASIGNATURA");
  BanderaTemporal alta(AltaEnCurso, 1);
  NumeroNuevo = tabla.recordCount() + 1;
  tabla.setFieldInt("N", NumeroNuevo);
  tabla.setFieldInt("ID", slot);
  tabla.setFieldInt("POND", 1);
  tabla.setFieldString("COLORFONDO", ColorDePaleta(NumeroNuevo));
  tabla.setFieldInt("ESTILOFOND", 4);
  tabla.setFieldString("COLORFUENT", "0");
  RegistrosModificados = 1;
}

namespace {

// The common part of a new teacher, group or room. The model record is
// filled at once, from the posted row, by the data view's record reader.
void AltaEntidad(TDataMod& modulo, dbf::Cursor& tabla, ClaseEntidad clase, const char* lugar) {
  if (modulo.CargandoDatos) return;
  if (NoNuevosNombres) return tabla.abort();
  const int slot = PrimerLibreEntidad(clase);
  if (slot < 0 || tabla.recordCount() >= CapacidadDe(clase)) return AbandonarAlta(tabla, lugar);
  ServiciosDatos& vista = serviciosDatos();
  {
    BanderaTemporal alta(modulo.AltaEnCurso, slot);
    const int numero = SiguienteNumeroEntidad(clase);
    tabla.setFieldInt("N", numero);
    tabla.setFieldInt("ID", slot);
    tabla.setFieldString("ABREV", std::to_string(numero));
    if (clase == ClaseEntidad::Profesor) {
      tabla.setFieldInt("MAXHDIA", MaxHDiaDefecto);
      tabla.setFieldInt("MINHDIA", MinHDiaDefecto);
    } else {
      tabla.setFieldInt("MAXALUM", 0);
    }
    tabla.setFieldString("CUAD1", kCuadriculaVacia);
    tabla.setFieldString("CUAD2", kCuadriculaVacia);
    vista.ActualizarPref();
    if (!modulo.CargandoDatos && !tabla.post()) return AbandonarPorFallo(tabla);
  }
  MarcarAmbos();
  switch (clase) {
    case ClaseEntidad::Profesor:
      vista.LeerRegistroProf(slot);
      break;
    case ClaseEntidad::Grupo:
      vista.LeerRegistroGrup(slot);
      break;
    case ClaseEntidad::Aula:
      vista.LeerRegistroAula(slot);
      break;
  }
}

}  // namespace

void TDataMod::TablaProfNewRecord(dbf::Cursor& tabla) {
  AltaEntidad(*this, tabla, ClaseEntidad::Profesor, "EN NUEVO PROFESOR");
}

void TDataMod::TablaGrupNewRecord(dbf::Cursor& tabla) {
  AltaEntidad(*this, tabla, ClaseEntidad::Grupo, "EN NUEVO GRUPO");
}

void TDataMod::TablaAulaNewRecord(dbf::Cursor& tabla) {
  AltaEntidad(*this, tabla, ClaseEntidad::Aula, "EN NUEVA AULA");
}

void TDataMod::TablaAsigNewRecord(dbf::Cursor& tabla) {
  if (CargandoDatos) return;
  const int slot = PrimerLibreLinea();
  if (slot < 0) return AbandonarAlta(tabla, "EN NUEVA LINEA");
  {
    BanderaTemporal alta(AltaEnCurso, slot);
    NumeroNuevo = tabla.recordCount() + 1;
    tabla.setFieldInt("N", NumeroNuevo);
    tabla.setFieldInt("ID", slot);
    tabla.setFieldString("ASIG", ".");
    AplicarFiltrosAsig(tabla, serviciosDatos().Filtros());
    if (NumeroNuevo > 1) OrdenarPorNumero(tabla);
  }
  ReservarSiPublicada(tabla, slot);
  MarcarAmbos();
}

void TDataMod::TablaAsigEstructNewRecord(dbf::Cursor& tabla) {
  if (CargandoDatos) return;
  const int slot = PrimerLibreLinea();
  if (slot < 0) return AbandonarAlta(tabla, "EN NUEVA LINEA");
  const ServiciosDatos& vista = serviciosDatos();
  {
    BanderaTemporal alta(AltaEnCurso, slot);
    // The number the line takes in the sub-grid, which shows the lines of
    // one teacher, group, room or connection numbered from 1 and adds the
    // new one last.
    NumeroNuevo = tabla.recordCount() + 1;
    tabla.setFieldInt("N", NumeroNuevo);
    tabla.setFieldInt("ID", slot);
    tabla.setFieldString("ASIG", ".");
    switch (vista.PaginaActiva()) {
      case PaginaMarco::Profes:
        tabla.setFieldString("PROF", TablaProf.fieldAsString("ABREV"));
        break;
      case PaginaMarco::Grupos:
        tabla.setFieldString("GRUP", TablaGrup.fieldAsString("ABREV"));
        break;
      case PaginaMarco::Aulas: {
        const std::string aula = TablaAula.fieldAsString("ABREV");
        tabla.setFieldString("AULA0", aula);
        for (const char* campo : {"AULA1", "AULA2", "AULA3", "AULA4"}) tabla.clearField(campo);
        if (aula == "*") tabla.setFieldInt("AULAN", INDETERMINADO);
        break;
      }
      case PaginaMarco::Conex:
        // The connection's kind in the model decides, not the page's label,
        // whose text follows the language file.
        EscribirConexion(tabla, TablaConex.fieldAsString("ABREV"));
        break;
      default:
        break;
    }
    // Switching the index would write the row at once: a sub-grid already in
    // number order keeps its new line unwritten, so one nothing is typed
    // into can still be dropped (Escape, or leaving it) instead of becoming
    // a blank line under the teacher, group, room or connection.
    if (!cp1252::equalNoCase(tabla.indexName(), "N")) OrdenarPorNumero(tabla);
  }
  ReservarSiPublicada(tabla, slot);
  MarcarAmbos();
}

void TDataMod::TablaAsigProfNewRecord(dbf::Cursor& tabla) {
  if (CargandoDatos) return;
  if (TablaNomAsgList.isOpen()) TablaNomAsgList.first();
  const int slot = PrimerLibreAsigProf();
  if (slot < 0) return AbandonarAlta(tabla, "EN NUEVA ASIGNATURA DE PROFESORES");
  {
    BanderaTemporal alta(AltaEnCurso, slot);
    NumeroNuevo = tabla.recordCount() + 1;
    tabla.setFieldInt("N", NumeroNuevo);
    tabla.setFieldInt("ID", slot);
    tabla.setFieldString("ASIG", ".");
  }
  MarcarAmbos();
}

void TDataMod::TablaAsigDepartNewRecord(dbf::Cursor& tabla) {
  if (CargandoDatos) return;
  const int slot = PrimerLibreAsigDepart();
  if (slot < 0) return AbandonarAlta(tabla, "EN NUEVA LINEA DE DEPARTAMENTO");
  {
    BanderaTemporal alta(AltaEnCurso, 1);
    if (NumeroNuevo <= 0) NumeroNuevo = tabla.recordCount() + 1;
    tabla.setFieldInt("N", NumeroNuevo);
    tabla.setFieldBool("MARCA", true);
    tabla.setFieldString("DEPART", TablaDepart.fieldAsString("DEP"));
    tabla.setFieldInt("ID", slot);
    tabla.setFieldString("ASIG", ".");
  }
  if (!tabla.post()) return AbandonarPorFallo(tabla);
  ReservarAsigDepart(slot);
  MarcarAmbos();
  if (!tabla.edit()) almacen::FalloEscrituraTabla(tabla.tableName(), tabla.lastError());
}

void TDataMod::TablaNomAsgPlNewRecord(dbf::Cursor& tabla) {
  tabla.setFieldInt("N", NumeroNuevo);
  tabla.setFieldInt("POND", 1);
  tabla.setFieldString("COLORFONDO", ColorDePaleta(NumeroNuevo));
  tabla.setFieldInt("ESTILOFOND", 4);
  tabla.setFieldString("COLORFUENT", "0");
}

void TDataMod::TablaAsigCurPlNewRecord(dbf::Cursor& tabla) {
  tabla.setFieldInt("N", NumeroNuevo);
  tabla.setFieldString("NIVCUR", TablaNivCurPl.fieldAsString("NIVCUR"));
}

}  // namespace zel
