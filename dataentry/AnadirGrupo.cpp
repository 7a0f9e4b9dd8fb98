/*
 * Builds a group and its assignment lines from a curriculum template, editing the lines in a
 * staging table before they are written. Abrir picks a template and empties both lists,
 * ElegirNivCur fixes the course, Cargar fills the staging table and the optional list, the Mover
 * methods pass subjects between the two, and CrearGrupo writes the staged rows out. Cargar and
 * MoverDerecha read nivCur_, so the course has to be chosen before them. The reservation vectors
 * last as long as the object and keep two new records from getting the same model slot; escrito_
 * gathers whether a work table has changed.
 */
#include "dataentry/AnadirGrupo.h"

#include <algorithm>
#include <filesystem>

#include "dataentry/CrearPlantilla.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/FileLookup.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

std::string CarpetaPlantillas() { return resolvePathNoCase(DirPrograma, "Plantillas"); }

// The fields of an assignment line the group's list carries from asig.dbf
// and back: everything but the line's identity, its availability grid and
// the numbers the program derives. AULA1 to AULA4 and ACTIV are among them,
// so re-creating a group keeps its lines' rooms and activity.
const std::vector<const char*>& CamposLinea() {
  // A field has to be listed here to survive re-creating a group: CopiarLineasGrupo stages the old
  // lines with this list, then CrearGrupo deletes them and writes them back with it.
  static const std::vector<const char*> campos{
      "ASIG",    "GRUP",     "PROF",     "AULA0",    "AULA1", "AULA2", "AULA3",
      "AULA4",   "ACTIV",    "NALUM",    "NHORAS",   "SESI",  "TIPO",  "NCON",
      "SESICON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PREF"};
  return campos;
}

// Copies by name and as text, skipping a field that either side lacks. The destination must
// already be in append or edit, and the caller posts.
void CopiarCampos(dbf::Cursor& origen, dbf::Cursor& destino) {
  for (const char* campo : CamposLinea())
    if (origen.hasField(campo) && destino.hasField(campo))
      (void)destino.setFieldString(campo, origen.fieldAsString(campo));
}

// The lowest slot below `capacidad` free in the model and not reserved in
// this opening, which it reserves; -1 when none is left.
template <class Registro>
int ReservarSlot(const Registro* registros, int capacidad, std::vector<bool>& reservados) {
  if (registros == nullptr) return -1;
  if (reservados.size() < static_cast<std::size_t>(capacidad))
    reservados.resize(static_cast<std::size_t>(capacidad), false);
  for (int i = 0; i < capacidad; ++i) {
    // The model alone cannot tell: a slot handed out earlier in this opening still shows SIN_VALOR
    // there. With 0 and 1 used in the model, 2 reserved and 3 free, the result is 3.
    if (registros[i].ID != SIN_VALOR || reservados[static_cast<std::size_t>(i)]) continue;
    reservados[static_cast<std::size_t>(i)] = true;
    return i;
  }
  return -1;
}

// Deletes every line of the group through the data module's table, so each
// deletion also clears the line's model record.
bool BorrarLineasGrupo(const std::string& abrev) {
  TablaDatos& asig = DataMod->TablaAsig;
  if (!asig.Abrir() || !asig.setIndex("GRUP") || !asig.setRange(abrev, abrev)) return false;
  bool borrado = false;
  // Deleting shrinks the range, so each turn goes back to its first row instead of calling next. A
  // refused deletion has to end the loop, which would otherwise meet the same row again and again.
  while (asig.first() && !asig.eof()) {
    if (!asig.deleteRecord()) break;
    borrado = true;
  }
  return borrado;
}

}  // namespace

// The error_code overloads keep a missing or unreadable folder from throwing; the list is then
// empty and Abrir refuses.
std::vector<std::string> AnadirGrupo::ListarPlantillas() {
  std::vector<std::string> nombres;
  std::error_code error;
  for (fs::directory_iterator it(CarpetaPlantillas(), error), fin; !error && it != fin;
       it.increment(error))
    if (EsCarpetaPlantilla(it->path())) nombres.push_back(it->path().filename().string());
  return nombres;
}

// An empty part adds nothing, so the length varies: "Tarde", "ESO", "2", "B" give "TE2B", and
// without the shift "E2B".
std::string AnadirGrupo::AbrevGrupo(const std::string& turno, const std::string& nivel,
                                    const std::string& curso, const std::string& grupo) {
  std::string abrev;
  for (const std::string* parte : {&turno, &nivel, &curso, &grupo})
    if (!parte->empty()) abrev += parte->front();
  return abrev;
}

bool AnadirGrupo::Abrir() {
  if (DataMod == nullptr) return false;
  plantillas_ = ListarPlantillas();
  if (plantillas_.empty()) return false;
  const auto actual = std::find(plantillas_.begin(), plantillas_.end(), PlantillaActual);
  plantilla_ = actual != plantillas_.end() ? *actual : plantillas_.front();
  if (!AbrirPlantilla()) return false;
  if (!DataMod->TablaAsigTemp.Abrir() || !DataMod->TablaGrup.Abrir()) return false;
  // The groups page starts an empty document with one placeholder group "10":
  // it goes, through the data module, so that its model record goes too.
  TablaDatos& grup = DataMod->TablaGrup;
  // The count is tested too, so a group called "10" that stands among others is kept.
  if (grup.recordCount() == 1 && grup.first() && grup.fieldAsString("ABREV") == "10" &&
      grup.deleteRecord())
    escrito_ = true;
  VaciarListas();
  return true;
}

bool AnadirGrupo::ElegirPlantilla(const std::string& nombre) {
  if (std::find(plantillas_.begin(), plantillas_.end(), nombre) == plantillas_.end()) return false;
  plantilla_ = nombre;
  const bool abierta = AbrirPlantilla();
  // Emptied even when the template fails to open, since the subjects listed came from the previous
  // one.
  VaciarListas();
  return abierta;
}

bool AnadirGrupo::AbrirPlantilla() {
  // Cursors and tables are closed before the path changes, because they belong to the previous
  // template's folder. The data module's tables stay closed here; this class reads through its own
  // three cursors.
  for (dbf::Cursor* cursor : {&nombresPl_, &cursosPl_, &asigCurPl_}) cursor->close();
  for (TablaDatos* tabla :
       {&DataMod->TablaNomAsgPl, &DataMod->TablaNomAsgPlList, &DataMod->TablaNivCurPl,
        &DataMod->TablaNivCurPlList, &DataMod->TablaAsigCurPl})
    tabla->Cerrar();
  DataMod->DatabasePlanti.setPath(resolvePathNoCase(CarpetaPlantillas(), plantilla_));
  const dbf::Database& base = DataMod->DatabasePlanti;
  // Later lookups rely on these indexes: NombrePlantilla searches by ABREV and ElegirNivCur by
  // NIVCUR. asigCurPl_ gets none, as Cargar and MoverDerecha set the one they need.
  if (!nombresPl_.open(base, "NomAsgpl.dbf") || !nombresPl_.setIndex("ABREV") ||
      !cursosPl_.open(base, "NivCurPl.dbf") || !cursosPl_.setIndex("NIVCUR") ||
      !asigCurPl_.open(base, "AsigCurPl.DBF"))
    return false;
  const std::vector<std::string> cursos = NivCurs();
  return cursos.empty() || ElegirNivCur(cursos.front());
}

std::vector<std::string> AnadirGrupo::NivCurs() {
  std::vector<std::string> cursos;
  if (!cursosPl_.isOpen()) return cursos;
  for (bool hay = cursosPl_.first(); hay && !cursosPl_.eof(); hay = cursosPl_.next())
    cursos.push_back(cursosPl_.fieldAsString("NIVCUR"));
  return cursos;
}

bool AnadirGrupo::ElegirNivCur(const std::string& nivCur) {
  // An unknown course returns before any member changes, so the earlier choice stays in force.
  if (!cursosPl_.isOpen() || !cursosPl_.findKey(nivCur)) return false;
  nivCur_ = cursosPl_.fieldAsString("NIVCUR");
  nivel_ = cursosPl_.fieldAsString("NIVEL");
  curso_ = cursosPl_.fieldAsString("CURSO");
  return true;
}

void AnadirGrupo::VaciarListas() {
  optativas_.clear();
  TablaDatos& temp = DataMod->TablaAsigTemp;
  if (!temp.isOpen()) return;
  temp.disableControls();
  // A range left on the table would hide rows from the loop below, so it is cancelled first.
  temp.cancelRange();
  while (temp.first() && !temp.eof())
    if (!temp.deleteRecord()) break;
  temp.enableControls();
}

std::string AnadirGrupo::NombrePlantilla(const std::string& abrev) {
  if (nombresPl_.isOpen() && nombresPl_.findKey(abrev)) return nombresPl_.fieldAsString("NOMBRE");
  return {};
}

void AnadirGrupo::AnadirOptativa(const std::string& abrev) {
  optativas_.push_back({abrev, NombrePlantilla(abrev)});
}

void AnadirGrupo::Cargar(const std::string& abrev) {
  VaciarListas();
  if (abrev.empty() || !asigCurPl_.isOpen()) return;
  TablaDatos& temp = DataMod->TablaAsigTemp;
  TablaDatos& grup = DataMod->TablaGrup;
  const bool existe = grup.Abrir() && grup.setIndex("ABREV") && grup.findKey(abrev);
  if (!asigCurPl_.setIndex("NIVCUR") || !asigCurPl_.setRange(nivCur_, nivCur_)) return;
  temp.disableControls();
  if (existe) {
    CopiarLineasGrupo(abrev);
    // BLOQUE is not consulted for an existing group, so a common subject it lacks is offered as
    // optional too. If the course has MAT, LEN and FRA and the group holds only MAT, the optional
    // list gets LEN and FRA.
    for (bool hay = asigCurPl_.first(); hay && !asigCurPl_.eof(); hay = asigCurPl_.next()) {
      const std::string asig = asigCurPl_.fieldAsString("ABREV");
      bool enGrupo = false;
      for (bool fila = temp.first(); fila && !temp.eof() && !enGrupo; fila = temp.next())
        enGrupo = temp.fieldAsString("ASIG") == asig;
      if (!enGrupo) AnadirOptativa(asig);
    }
  } else {
    for (bool hay = asigCurPl_.first(); hay && !asigCurPl_.eof(); hay = asigCurPl_.next()) {
      // Only "C" puts a subject straight into the staging table; any other value, empty included,
      // makes it optional.
      if (asigCurPl_.fieldAsString("BLOQUE") != "C") {
        AnadirOptativa(asigCurPl_.fieldAsString("ABREV"));
        continue;
      }
      if (!temp.append()) break;
      (void)temp.setFieldString("ASIG", asigCurPl_.fieldAsString("ABREV"));
      (void)temp.setFieldString("GRUP", abrev);
      (void)temp.setFieldString("NHORAS", asigCurPl_.fieldAsString("NHORAS"));
      (void)temp.setFieldString("SESI", asigCurPl_.fieldAsString("SESIONES"));
      if (!temp.post()) temp.cancel();
    }
  }
  asigCurPl_.cancelRange();
  temp.enableControls();
  // The position matters afterwards: MoverIzquierda acts on the row where this cursor stands.
  temp.first();
}

void AnadirGrupo::CopiarLineasGrupo(const std::string& abrev) {
  TablaDatos& asig = DataMod->TablaAsig;
  TablaDatos& temp = DataMod->TablaAsigTemp;
  if (!asig.Abrir() || !asig.setIndex("GRUP") || !asig.setRange(abrev, abrev)) return;
  for (bool hay = asig.first(); hay && !asig.eof(); hay = asig.next()) {
    // N is set apart because CamposLinea leaves it out; CrearGrupo numbers the written lines anew.
    if (!temp.append()) return;
    (void)temp.setFieldInt("N", asig.fieldAsInt("N"));
    CopiarCampos(asig, temp);
    if (!temp.post()) temp.cancel();
  }
}

bool AnadirGrupo::MoverDerecha(int fila) {
  if (fila < 0 || fila >= static_cast<int>(optativas_.size())) return false;
  const std::string abrev = optativas_[static_cast<std::size_t>(fila)].abrev;
  // The chosen course's row first; another course's when it lacks it.
  bool hallada = false;
  if (asigCurPl_.setIndex("NIVCUR") && asigCurPl_.setRange(nivCur_, nivCur_)) {
    bool hay = asigCurPl_.first();
    // The cursor advances only after a miss, so it stays on the row found and its hours can be
    // read below.
    while (hay && !asigCurPl_.eof() && !hallada) {
      hallada = asigCurPl_.fieldAsString("ABREV") == abrev;
      if (!hallada) hay = asigCurPl_.next();
    }
  }
  if (!hallada) {
    // The range would confine the key search to the chosen course, so it is lifted before
    // searching the whole template.
    asigCurPl_.cancelRange();
    hallada = asigCurPl_.setIndex("ABREV") && asigCurPl_.findKey(abrev);
  }
  if (!hallada) return false;
  TablaDatos& temp = DataMod->TablaAsigTemp;
  // Both values are read before cancelRange, while the cursor is still on the row found.
  const std::string nhoras = asigCurPl_.fieldAsString("NHORAS");
  const std::string sesiones = asigCurPl_.fieldAsString("SESIONES");
  asigCurPl_.cancelRange();
  if (!temp.append()) return false;
  (void)temp.setFieldString("ASIG", abrev);
  (void)temp.setFieldString("NHORAS", nhoras);
  (void)temp.setFieldString("SESI", sesiones);
  if (!temp.post()) {
    temp.cancel();
    return false;
  }
  // Erased only once the row is stored, so a failure leaves the subject in the optional list.
  optativas_.erase(optativas_.begin() + fila);
  return true;
}

void AnadirGrupo::MoverTodoDerecha() {
  // A subject that cannot be moved is dropped from the list; otherwise the loop would retry index
  // 0 forever.
  while (!optativas_.empty())
    if (!MoverDerecha(0)) optativas_.erase(optativas_.begin());
}

bool AnadirGrupo::MoverIzquierda() {
  TablaDatos& temp = DataMod->TablaAsigTemp;
  if (!temp.isOpen() || temp.isEmpty() || temp.eof()) return false;
  const std::string asig = temp.fieldAsString("ASIG");
  if (asig.empty()) return false;
  std::string nombre = NombrePlantilla(asig);
  // A line of an existing group may name a subject this template lacks, so Nomasg.dbf is asked
  // next. The name stays empty when neither has it.
  if (nombre.empty()) {
    dbf::Cursor nombres;
    if (nombres.open(DataMod->Database, "Nomasg.dbf") && nombres.setIndex("ABREV") &&
        nombres.findKey(asig))
      nombre = nombres.fieldAsString("NOMBRE");
  }
  // The subject and its name are read before this point because the deletion takes the current row
  // away. If it is refused, both lists stay as they were.
  if (!temp.deleteRecord()) return false;
  optativas_.push_back({asig, nombre});
  return true;
}

void AnadirGrupo::MoverTodoIzquierda() {
  TablaDatos& temp = DataMod->TablaAsigTemp;
  if (!temp.isOpen()) return;
  // Rows without a subject stay; each pass starts again from the first row
  // and moves the first row that names one.
  for (;;) {
    // With rows "", MAT, "", LEN the first pass moves MAT, the second LEN, and the third finds
    // only empty ones and ends.
    bool hay = temp.first();
    while (hay && !temp.eof() && temp.fieldAsString("ASIG").empty()) hay = temp.next();
    if (!hay || temp.eof() || !MoverIzquierda()) break;
  }
  temp.first();
}

bool AnadirGrupo::AnadirNombreAsignatura(const std::string& asig) {
  TablaDatos& nombres = DataMod->TablaNomAsg;
  // Relies on CrearGrupo having opened the table and set its ABREV index. A subject already there,
  // or unknown to the template, needs no row and counts as success. Otherwise the last findKey
  // leaves nombresPl_ on the row copied below.
  if (nombres.findKey(asig) || !nombresPl_.isOpen() || !nombresPl_.findKey(asig)) return true;
  const int slot = ReservarSlot(NomAsignaturas, CapNomAsig, nombresReservados_);
  if (slot < 0) return false;
  const int n = nombres.recordCount() + 1;
  if (!nombres.append()) return false;
  (void)nombres.setFieldInt("N", n);
  (void)nombres.setFieldInt("ID", slot);
  (void)nombres.setFieldString("ABREV", asig);
  // The background colour set after these fields follows the slot and repeats every 23: slot 25
  // takes entry 2 of PaletaColores.
  for (const char* campo : {"ABREV8", "NOMBRE", "POND"})
    (void)nombres.setFieldString(campo, nombresPl_.fieldAsString(campo));
  (void)nombres.setFieldString("COLORFONDO", std::to_string(PaletaColores[slot % 23]));
  (void)nombres.setFieldInt("ESTILOFOND", 4);
  (void)nombres.setFieldString("COLORFUENT", "0");
  if (nombres.post()) return true;
  nombres.cancel();
  return false;
}

void AnadirGrupo::RenumerarNombres() {
  TablaDatos& nombres = DataMod->TablaNomAsg;
  int n = 0;
  // The ABREV index set by CrearGrupo is active, so N ends up following abbreviation order and
  // replaces the provisional number of new rows. A row that refuses the edit uses up no number.
  for (bool hay = nombres.first(); hay && !nombres.eof(); hay = nombres.next()) {
    if (!nombres.edit()) continue;
    (void)nombres.setFieldInt("N", ++n);
    if (!nombres.post()) nombres.cancel();
  }
}

bool AnadirGrupo::CrearGrupo(const std::string& turno, const std::string& grupo,
                             const std::string& abrev) {
  if (abrev.empty() || DataMod == nullptr) return false;
  TablaDatos& grup = DataMod->TablaGrup;
  TablaDatos& asig = DataMod->TablaAsig;
  TablaDatos& temp = DataMod->TablaAsigTemp;
  TablaDatos& nombres = DataMod->TablaNomAsg;
  // All four tables are opened before the first write, so a failure here changes nothing.
  if (!nombres.Abrir() || !nombres.setIndex("ABREV") || !grup.Abrir() || !grup.setIndex("ABREV") ||
      !asig.Abrir() || !temp.Abrir())
    return false;
  grup.disableControls();
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  bool completo = true;
  if (grup.findKey(abrev)) {
    // The deletion stands on the left of the || on purpose: with escrito_ first, an earlier write
    // would short-circuit it and the old lines would stay.
    escrito_ = BorrarLineasGrupo(abrev) || escrito_;
  } else {
    const int slot = ReservarSlot(Grupos, CapGrupos, gruposReservados_);
    // With 3 groups in the table the new one gets (3 + 1) * 10 = 40.
    const int n = (grup.recordCount() + 1) * 10;
    completo = slot >= 0 && grup.append();
    if (completo) {
      (void)grup.setFieldInt("N", n);
      (void)grup.setFieldInt("ID", slot);
      (void)grup.setFieldString("ABREV", abrev);
      (void)grup.setFieldString("TURNO", turno.substr(0, 1));
      (void)grup.setFieldString("NIVEL", nivel_);
      (void)grup.setFieldString("CURSO", curso_);
      (void)grup.setFieldString("GRUPO", grupo.substr(0, 1));
      (void)grup.setFieldString("CUAD1", std::string(200, '.'));
      (void)grup.setFieldString("CUAD2", std::string(200, '.'));
      completo = grup.post();
      if (!completo) grup.cancel();
      escrito_ = escrito_ || completo;
    }
  }
  // Stops at the first line that cannot be written; lines posted before it stay and are already
  // recorded in escrito_.
  for (bool hay = completo && temp.first(); hay && !temp.eof() && completo; hay = temp.next()) {
    const int slot = ReservarSlot(Lineas, CapLineas, lineasReservadas_);
    (void)asig.cancelRange();
    // BorrarLineasGrupo leaves its range on this table, so it is lifted before counting and
    // appending.
    const int n = asig.recordCount() + 1;
    completo = slot >= 0 && asig.append();
    if (!completo) break;
    (void)asig.setFieldInt("N", n);
    (void)asig.setFieldInt("ID", slot);
    // GRUP is among the copied fields but is empty in rows added by MoverDerecha, so it is set to
    // abrev after the copy, not before.
    CopiarCampos(temp, asig);
    (void)asig.setFieldString("GRUP", abrev);
    completo = asig.post();
    if (!completo) {
      asig.cancel();
      break;
    }
    escrito_ = true;
    completo = AnadirNombreAsignatura(temp.fieldAsString("ASIG"));
  }
  if (completo) RenumerarNombres();
  grup.enableControls();
  return escrito_;
}

bool AnadirGrupo::BorrarGrupo(const std::string& abrev) {
  if (DataMod == nullptr || abrev.empty()) return false;
  // A cursor of its own leaves the index and position of TablaGrup alone.
  dbf::Cursor grupos;
  if (!grupos.open(DataMod->Database, "grup.DBF") || !grupos.setIndex("ABREV") ||
      !grupos.findKey(abrev))
    return false;
  const long long id = grupos.fieldAsInt("ID");
  // The vector is empty until CrearGrupo reserves a first group slot, hence the size check.
  // Clearing the mark is only half of it: ReservarSlot also wants the model record's ID to be
  // SIN_VALOR.
  if (id >= 0 && static_cast<std::size_t>(id) < gruposReservados_.size())
    gruposReservados_[static_cast<std::size_t>(id)] = false;
  // The result is not tested because a group without lines gives false as well.
  BorrarLineasGrupo(abrev);
  if (!grupos.deleteRecord()) return false;
  escrito_ = true;
  return true;
}

std::vector<std::vector<std::string>> AnadirGrupo::GruposCreados() {
  std::vector<std::vector<std::string>> filas;
  dbf::Cursor grupos;
  if (!grupos.open(DataMod->Database, "grup.DBF") || !grupos.setIndex("N")) return filas;
  for (bool hay = grupos.first(); hay && !grupos.eof(); hay = grupos.next()) {
    std::vector<std::string> fila;
    for (const char* campo : {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"})
      fila.push_back(grupos.fieldAsString(campo));
    filas.push_back(std::move(fila));
  }
  return filas;
}

}  // namespace zel
