#pragma once
// Joins the headless model and engine to the dBase work tables and the
// document writer: the errors table, the validators' view of the page tables,
// the incidents table and the backup copy at the end of a generation. An
// object of this class holds those implementations and keeps them installed
// (model/Seams.h) for its lifetime; the program's installation of its windows
// (app/) creates one once the data module exists. Tests that run without
// tables keep the in-memory stand-ins.

#include <string>

#include "generation/BucleGenerar.h"
#include "model/Instalada.h"
#include "model/Seams.h"
#include "storage/IncidenciasDbf.h"
#include "storage/ModuloDatos.h"
#include "storage/TablaErroresDbf.h"
#include "storage/VistaValidacionTablas.h"

namespace zel {

// The copy a generation leaves behind: the planner's backup name and the
// document writer, which leaves the modified flags of a copy alone.
class CopiaRespaldoDocumento final : public CopiaRespaldo {
 public:
  std::string nombre() override;
  [[nodiscard]] int escribir(const std::string& ruta) override;
};

class ServiciosAlmacen {
 public:
  // Installs the table-backed services over `datos`, which must outlive
  // this object, and records them in `registro` when given; the destructor
  // puts back what was installed before.
  explicit ServiciosAlmacen(TDataMod& datos, CosturasInstaladas* registro = nullptr);
  ServiciosAlmacen(const ServiciosAlmacen&) = delete;
  ServiciosAlmacen& operator=(const ServiciosAlmacen&) = delete;

 private:
  TablaErroresDbf errores_;
  VistaValidacionTablas vista_;
  // The incidents table has a table object of its own, as in the generation
  // entry point; it is opened on the first incident.
  dbf::Cursor tablaIncidencias_;
  IncidenciasDbf incidencias_;
  CopiaRespaldoDocumento respaldo_;

  Instalada<TablaErrores> erroresInstalados_;
  Instalada<VistaValidacion> vistaInstalada_;
  Instalada<DestinoIncidencias> incidenciasInstaladas_;
  Instalada<CopiaRespaldo> respaldoInstalado_;
};

}  // namespace zel
