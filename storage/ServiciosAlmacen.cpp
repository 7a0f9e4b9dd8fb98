#include "storage/ServiciosAlmacen.h"

#include <memory>
#include <string>

#include "generation/BucleGenerar.h"
#include "generation/Incidencias.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/ValidacionVista.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/IncidenciasDbf.h"
#include "storage/ModuloDatos.h"
#include "storage/TablaErroresDbf.h"
#include "storage/VistaValidacionTablas.h"

namespace zel {
namespace {

// The copy a generation leaves behind: the planner's backup name and the
// document writer, which leaves the modified flags of a copy alone.
class CopiaRespaldoDocumento final : public CopiaRespaldo {
 public:
  std::string nombre() override { return std::string(Campo(ArchivoRespaldo)); }
  int escribir(const std::string& ruta) override { return SalvarDatos(ruta); }
};

struct Servicios {
  explicit Servicios(TDataMod& datos)
      : errores(datos.TablaErrores, datos.Database),
        vista(datos),
        incidencias(tablaIncidencias, datos.Database) {}
  TablaErroresDbf errores;
  VistaValidacionTablas vista;
  // The incidents table has a table object of its own, as in the generation
  // entry point; it is opened on the first incident.
  dbf::Cursor tablaIncidencias;
  IncidenciasDbf incidencias;
  CopiaRespaldoDocumento respaldo;
};

std::unique_ptr<Servicios> instalados;

}  // namespace

void InstalarServiciosAlmacen(TDataMod& datos) {
  RetirarServiciosAlmacen();
  instalados = std::make_unique<Servicios>(datos);
  fijarTablaErrores(&instalados->errores);
  fijarVistaValidacion(&instalados->vista);
  FijarDestinoIncidencias(&instalados->incidencias);
  FijarCopiaRespaldo(&instalados->respaldo);
}

void RetirarServiciosAlmacen() {
  if (!instalados) return;
  fijarTablaErrores(nullptr);
  fijarVistaValidacion(nullptr);
  FijarDestinoIncidencias(nullptr);
  FijarCopiaRespaldo(nullptr);
  instalados.reset();
}

}  // namespace zel
