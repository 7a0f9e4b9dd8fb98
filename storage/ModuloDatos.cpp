/*
 * Sets up the table objects over their three folders and ties their record events to the data
 * module's handlers. The constructor settles the program folder first, because the other two paths
 * are derived from it, and then binds the events. Tables are opened later, one by one, through
 * TablaDatos::Abrir, and closed together through the list that Tablas returns.
 */
#include "storage/ModuloDatos.h"

#include <filesystem>
#include <system_error>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"

namespace zel {

TDataMod* DataMod = nullptr;

// Only the address of the database is kept, so it must outlive the table; Abrir uses the database
// as it stands at that moment, not as it was here.
TablaDatos::TablaDatos(const dbf::Database& baseDatos, std::string archivo, std::string indice)
    : baseDatos_(&baseDatos), archivo_(std::move(archivo)), indice_(std::move(indice)) {}

dbf::Status TablaDatos::Abrir() {
  if (isOpen()) return dbf::Status::success();
  dbf::Status estado = open(*baseDatos_, archivo_);
  if (!estado) return estado;
  estado = setIndex(indice_);
  // Without this close, a failed index would leave the table open, and the next Abrir would return
  // success at the isOpen() test without the index selected.
  if (!estado) close();
  return estado;
}

TDataMod::TDataMod() {
  if (DirPrograma.empty()) {
    std::error_code error;
    // The error_code overload reports a failure without throwing and then yields an empty path.
    FijarDirPrograma(std::filesystem::current_path(error).string());
  }
  CerrarTablas();
  Database.setPath(DirPrograma);
  // Folder names are matched without regard to case, as the program's
  // writers spell them differently ("Plantillas", "plantillas").
  DatabasePlanti.setPath(resolvePathNoCase(DirPrograma, "plantillas/general"));
  DatabaseDepart.setPath(resolvePathNoCase(DirPrograma, "Departamentos"));
  EnlazarEventos();
  // A further instance leaves DataMod alone, and the destructor clears it only when it points to
  // the instance being destroyed.
  if (DataMod == nullptr) DataMod = this;
}

TDataMod::~TDataMod() {
  CerrarTablas();
  if (DataMod == this) DataMod = nullptr;
}

const dbf::Database* TDataMod::BaseDatosPorNombre(const std::string& nombre) const {
  if (cp1252::equalNoCase(nombre, "Taluma")) return &Database;
  if (cp1252::equalNoCase(nombre, "TalumaPl")) return &DatabasePlanti;
  if (cp1252::equalNoCase(nombre, "TalumaDepart")) return &DatabaseDepart;
  return nullptr;
}

std::vector<TablaDatos*> TDataMod::Tablas() {
  // A table object added to the class must be added here too, or CerrarTablas passes it by.
  return {
      &TablaNomAsg,       &TablaNomAsgList, &TablaProf,         &TablaProfList,   &TablaGrup,
      &TablaGrupList,     &TablaAula,       &TablaAulaList,     &TablaAsig,       &TablaAsigEstruct,
      &TablaAsigEditSes,  &TablaAsigProf,   &TablaAsigDepart,   &TablaDepart,     &TablaConex,
      &TablaTextosCelda,  &TablaErrores,    &TablaSoluc,        &TablaSinColocar, &TablaFijas,
      &TablaMarcadas,     &TablaReasig,     &TablaColocadas,    &TablaNoPref,     &TablaNoProhib,
      &TablaNoAlter,      &TablaInfoProf,   &TablaProfDisp,     &TablaConfGen,    &TablaSTOcup,
      &TablaProfTemp,     &TablaGrupTemp,   &TablaAulaTemp,     &TablaAsigTemp,   &TablaNomAsgPl,
      &TablaNomAsgPlList, &TablaNivCurPl,   &TablaNivCurPlList, &TablaAsigCurPl};
}

void TDataMod::CerrarTablas() {
  for (TablaDatos* tabla : Tablas()) tabla->Cerrar();
}

std::string TDataMod::VaciarTabla(const TablaDatos& tabla) {
  const dbf::Status estado = tabla.BaseDatos().emptyTable(tabla.Archivo());
  return estado ? std::string() : estado.message;
}

void TDataMod::EnlazarEventos() {
  // Each handler holds this and a member pointer, so the module must stay at its address while its
  // tables can raise events; the deleted copy operations keep it there.
  auto enlazar = [this](void (TDataMod::*evento)(dbf::Cursor&)) {
    return [this, evento](dbf::Cursor& tabla) { (this->*evento)(tabla); };
  };
  // Events belong to the table object, not to the file: TablaNomAsgList opens the same Nomasg.dbf
  // but gets no handler here. The same holds for the other list cursors, while TablaAsig and
  // TablaAsigEstruct, both on the asig file, get a pair each.
  TablaNomAsg.onNewRecord = enlazar(&TDataMod::TablaNomAsgNewRecord);
  TablaNomAsg.beforeDelete = enlazar(&TDataMod::TablaNomAsgBeforeDelete);
  TablaProf.onNewRecord = enlazar(&TDataMod::TablaProfNewRecord);
  TablaProf.beforeDelete = enlazar(&TDataMod::TablaProfBeforeDelete);
  TablaGrup.onNewRecord = enlazar(&TDataMod::TablaGrupNewRecord);
  TablaGrup.beforeDelete = enlazar(&TDataMod::TablaGrupBeforeDelete);
  TablaAula.onNewRecord = enlazar(&TDataMod::TablaAulaNewRecord);
  TablaAula.beforeDelete = enlazar(&TDataMod::TablaAulaBeforeDelete);
  TablaAsig.onNewRecord = enlazar(&TDataMod::TablaAsigNewRecord);
  TablaAsig.beforeDelete = enlazar(&TDataMod::TablaAsigBeforeDelete);
  TablaAsigEstruct.onNewRecord = enlazar(&TDataMod::TablaAsigEstructNewRecord);
  TablaAsigEstruct.beforeDelete = enlazar(&TDataMod::TablaAsigEstructBeforeDelete);
  TablaAsigProf.onNewRecord = enlazar(&TDataMod::TablaAsigProfNewRecord);
  TablaAsigProf.beforeDelete = enlazar(&TDataMod::TablaAsigProfBeforeDelete);
  TablaAsigDepart.onNewRecord = enlazar(&TDataMod::TablaAsigDepartNewRecord);
  TablaAsigDepart.beforeDelete = enlazar(&TDataMod::TablaAsigDepartBeforeDelete);
  TablaNomAsgPl.onNewRecord = enlazar(&TDataMod::TablaNomAsgPlNewRecord);
  // The template tables are hooked before a row is posted, and no delete handler is bound to them
  // here.
  TablaNomAsgPl.beforePost = enlazar(&TDataMod::TablaNomAsgPlBeforePost);
  TablaNivCurPl.beforePost = enlazar(&TDataMod::TablaNivCurPlBeforePost);
  TablaAsigCurPl.onNewRecord = enlazar(&TDataMod::TablaAsigCurPlNewRecord);
  TablaAsigCurPl.beforePost = enlazar(&TDataMod::TablaAsigCurPlBeforePost);
}

}  // namespace zel
