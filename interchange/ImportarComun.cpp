/*
 * Prepares the program for an import, restores the status bar and cursor afterwards, and copies
 * the scratch folder's master tables into the work tables. Maestras works in two stages: Comprobar
 * opens the sources that exist and checks their fields, and only then may Importar read them.
 * Importers with an opening call AperturaImportacion between the two stages, because it empties
 * the model and must not run for data that turns out unreadable. ImportarMaestrosTemp runs the two
 * stages alone.
 */
#include "interchange/ImportarComun.h"

#include "interchange/Importar.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "storage/ComandosDocumento.h"

namespace zel::importar {

// The model is emptied and half hours are turned off before the dialog, so what the planner sets
// there is not wiped again.
void AperturaImportacion() {
  HayErrores = 0;
  InicializaDatos();
  BorraSesiones(1);
  MediasHoras = 0;
  // Its outcome is not looked at: the week is whatever the planner left in it.
  Seam<int()>& dialogo = CosturaDialogoParametrosGenerales();
  // Result 3 shows the dialog again; every other result lets the import go on.
  while (dialogo.get()() == 3) {
  }
  DocumentoEnCurso.Cargado(false);
  ModeloRegenerado = 0;
  ClavesPendientes = 1;
  serviciosShell().ActualizarTitulo();
  screen().setStatusText(0, Traducir("SImportando", "Importando"));
  // Stays on until CierreImportacion, so callers must reach that call even when a copy fails.
  screen().setBusy(true);
}

void CierreImportacion() {
  screen().setStatusText(0, "");
  screen().setBusy(false);
}

Maestras::Maestras()
    : asignaturas_(CarpetaTemporal(), "AsigNomt.DBF", "AsigNomt"),
      grupos_(CarpetaTemporal(), "GRUPOST.DBF", "GRUPOST"),
      profesores_(CarpetaTemporal(), "proft.DBF", "proft"),
      aulas_(CarpetaTemporal(), "AULAT.DBF", "aulat") {}

// Each later table is opened only while `fallo` is empty, so the planner hears of the first
// problem only. ESTAREA, DESCRIP and TUTOR are not required here; the copies ask for them with
// Tiene.
std::string Maestras::Comprobar() {
  std::string fallo;
  if (asignaturas_.Existe()) fallo = asignaturas_.Abrir({{"NOMBRE"}, {"COD"}, {"CODLARGO"}});
  if (fallo.empty() && grupos_.Existe())
    fallo = grupos_.Abrir({{"ABREV"}, {"TURNO"}, {"NIVEL"}, {"CURSO"}, {"GRUPO"}});
  if (fallo.empty() && profesores_.Existe())
    fallo = profesores_.Abrir({{"ABREV"}, {"NOMBRE"}, {"DEPART"}});
  if (fallo.empty() && aulas_.Existe()) fallo = aulas_.Abrir({{"ABREV"}, {"NOMBRE"}, {"EDIFICIO"}});
  return fallo;
}

// A failed copy stops the chain, and the work tables filled before it keep their rows.
bool Maestras::Importar() {
  return ImportarNomAsg() && ImportarGrup() && ImportarProf() && ImportarAula();
}

// A missing source counts as success and returns before the work table is opened.
bool Maestras::ImportarNomAsg() {
  if (!asignaturas_.Existe()) return true;
  Destino destino("Nomasg.dbf");
  if (!destino.Abrir()) return false;
  dbf::Cursor& fuente = asignaturas_.Tabla();
  const bool conTarea = asignaturas_.Tiene("ESTAREA");
  int k = 0;
  // The loop ends at the last source record or when no new row can be made; Bien() then decides
  // the result.
  for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
    // N counts from 1 and ID from 0, so the third subject gets N 3 and ID 2.
    destino.Entero("N", k + 1);
    destino.Entero("ID", k);
    destino.Texto("NOMBRE", asignaturas_.Texto("NOMBRE"));
    destino.Texto("ABREV", asignaturas_.Texto("COD"));
    destino.Texto("ABREV8", asignaturas_.Texto("CODLARGO"));
    // The colour depends on the record's position in the source, not on its name.
    destino.Texto("COLORFONDO", std::to_string(ColorConexion(k)));
    destino.Texto("COLORFUENT", "0");
    destino.Entero("ESTILOFOND", 5);
    destino.Entero("POND", 1);
    // The field is read only if the source has it; without ESTAREA every subject gets 0.
    destino.Entero("ACTIV", conTarea && fuente.fieldAsBool("ESTAREA") ? 1 : 0);
    destino.Grabar();
  }
  return destino.Bien();
}

bool Maestras::ImportarGrup() {
  if (!grupos_.Existe()) return true;
  Destino destino("grup.dbf");
  if (!destino.Abrir()) return false;
  dbf::Cursor& fuente = grupos_.Tabla();
  int k = 0;
  for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
    // N goes up in tens while ID goes up in ones: the first three groups get 10, 20, 30 and 0, 1,
    // 2.
    destino.Entero("N", 10 * (k + 1));
    destino.Entero("ID", k);
    for (const char* campo : {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"})
      destino.Texto(campo, grupos_.Texto(campo));
    destino.Entero("MAXALUM", 0);
    destino.Texto("CUAD1", MitadLibre());
    destino.Texto("CUAD2", MitadLibre());
    // Optional fields: a source without them leaves these columns unset.
    for (const char* campo : {"DESCRIP", "TUTOR"})
      if (grupos_.Tiene(campo)) destino.Texto(campo, grupos_.Texto(campo));
    destino.Grabar();
  }
  return destino.Bien();
}

bool Maestras::ImportarProf() {
  if (!profesores_.Existe()) return true;
  Destino destino("prof.dbf");
  if (!destino.Abrir()) return false;
  dbf::Cursor& fuente = profesores_.Tabla();
  int k = 0;
  for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
    destino.Entero("N", 10 * (k + 1));
    destino.Entero("ID", k);
    for (const char* campo : {"ABREV", "NOMBRE", "DEPART"})
      destino.Texto(campo, profesores_.Texto(campo));
    // The daily limits are fixed values here, the same ones the older-file import uses in place of
    // a zero.
    destino.Entero("MAXHDIA", 5);
    destino.Entero("MINHDIA", 2);
    destino.Texto("CUAD1", MitadLibre());
    destino.Texto("CUAD2", MitadLibre());
    destino.Grabar();
  }
  return destino.Bien();
}

bool Maestras::ImportarAula() {
  if (!aulas_.Existe()) return true;
  Destino destino("aula.dbf");
  if (!destino.Abrir()) return false;
  dbf::Cursor& fuente = aulas_.Tabla();
  int k = 0;
  for (fuente.first(); !fuente.eof() && destino.Nueva(); fuente.next(), ++k) {
    destino.Entero("N", 10 * (k + 1));
    destino.Entero("ID", k);
    for (const char* campo : {"ABREV", "NOMBRE", "EDIFICIO"})
      destino.Texto(campo, aulas_.Texto(campo));
    // Capacity and grids are not read from the source: each room starts with 0 and two free
    // halves.
    destino.Entero("MAXALUM", 0);
    destino.Texto("CUAD1", MitadLibre());
    destino.Texto("CUAD2", MitadLibre());
    destino.Grabar();
  }
  return destino.Bien();
}

}  // namespace zel::importar

namespace zel {

// Only a failed check is announced here, since Importar has already told the planner about a
// failed write.
int ImportarMaestrosTemp() {
  importar::Maestras maestras;
  const std::string fallo = maestras.Comprobar();
  if (!fallo.empty()) {
    importar::AvisarImportacionCancelada(fallo);
    return 0;
  }
  return maestras.Importar() ? 1 : 0;
}

}  // namespace zel
