/*
 * Keeps a clipboard table beside whichever page table it is used with. Preparar picks the folder
 * through Apuntar, rebuilds the file when its fields differ, and leaves it empty and open; Guardar
 * needs that open table and appends rows to it. Compatible judges a file already there without
 * emptying it. They share the one table object in tabla_, built over base_'s folder.
 */
#include "dataentry/Deposito.h"

#include <filesystem>

#include "dataentry/PuenteComun.h"

namespace zel {
namespace {

constexpr const char* kArchivo = "Deposito.dbf";

std::string CarpetaDe(const dbf::Cursor& tabla) {
  return std::filesystem::path(tabla.filePath()).parent_path().string();
}

}  // namespace

bool MismaEstructura(const std::vector<dbf::FieldDef>& a, const std::vector<dbf::FieldDef>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type || a[i].width != b[i].width) return false;
  return true;
}

bool CopiarCampos(dbf::Cursor& origen, dbf::Cursor& destino) {
  const std::vector<dbf::FieldDef>& de = origen.fieldDefs();
  const std::vector<dbf::FieldDef>& a = destino.fieldDefs();
  for (std::size_t i = 0; i < de.size() && i < a.size(); ++i)
    if (!destino.setFieldString(a[i].name, origen.fieldAsString(de[i].name))) return false;
  return true;
}

void Deposito::Apuntar(const dbf::Cursor& actual) {
  const std::string carpeta = CarpetaDe(actual);
  if (tabla_ != nullptr && base_.path() == carpeta) {
    tabla_->Cerrar();
    return;
  }
  // The old table object goes before base_ changes folder, so none built for the former folder
  // stays in use.
  tabla_.reset();
  base_.setPath(carpeta);
  tabla_ = std::make_unique<TablaDatos>(base_, kArchivo, "");
}

bool Deposito::Preparar(const dbf::Cursor& actual) {
  if (!actual.isOpen()) return false;
  Apuntar(actual);
  std::vector<dbf::FieldDef> campos, existentes;
  std::vector<dbf::TagDef> etiquetas;
  campos = actual.fieldDefs();
  // The tests short-circuit: existentes is compared only once structure() has filled it from an
  // existing file.
  const bool valido = base_.tableExists(kArchivo) &&
                      base_.structure(kArchivo, existentes, etiquetas) &&
                      MismaEstructura(existentes, campos);
  if (!valido && !Comprobado(base_.createTable(kArchivo, campos, {}), kArchivo)) return false;
  if (DataMod != nullptr) {
    if (const std::string fallo = DataMod->VaciarTabla(*tabla_); !fallo.empty())
      return Comprobado(dbf::Status::failure(fallo), kArchivo);
  }
  return Comprobado(tabla_->Abrir(), kArchivo);
}

bool Deposito::Compatible(const dbf::Cursor& actual) {
  if (!actual.isOpen()) return false;
  if (tabla_ == nullptr || base_.path() != CarpetaDe(actual)) {
    // Looks through a temporary Database first, so a folder without the file leaves tabla_ and
    // base_ as they were.
    if (!dbf::Database(CarpetaDe(actual)).tableExists(kArchivo)) return false;
    Apuntar(actual);
  }
  if (!tabla_->isOpen() && !tabla_->Abrir()) return false;
  return MismaEstructura(tabla_->fieldDefs(), actual.fieldDefs());
}

bool Deposito::Guardar(dbf::Cursor& origen) {
  if (tabla_ == nullptr || !tabla_->isOpen()) return false;
  if (!Comprobado(tabla_->append(), *tabla_)) return false;
  if (!CopiarCampos(origen, *tabla_)) {
    // Abandons the half-filled row instead of leaving it pending.
    tabla_->cancel();
    return Comprobado(false, *tabla_);
  }
  return Comprobado(tabla_->post(), *tabla_);
}

}  // namespace zel
