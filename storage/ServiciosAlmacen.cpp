/*
 * Builds the table-backed services over one data module and installs them in the model's seams.
 */
#include "storage/ServiciosAlmacen.h"

#include "model/Textos.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"

namespace zel {

std::string CopiaRespaldoDocumento::nombre() { return std::string(Campo(ArchivoRespaldo)); }

int CopiaRespaldoDocumento::escribir(const std::string& ruta) { return SalvarDatos(ruta); }

// The implementations are declared before their installations, so they are built first and
// destroyed last: each seam is restored while its object still exists.
ServiciosAlmacen::ServiciosAlmacen(TDataMod& datos, CosturasInstaladas* registro)
    : errores_(datos.TablaErrores, datos.Database),
      vista_(datos),
      incidencias_(tablaIncidencias_, datos.Database),
      erroresInstalados_(CosturaTablaErrores(), &errores_, registro),
      vistaInstalada_(CosturaVistaValidacion(), &vista_, registro),
      incidenciasInstaladas_(CosturaIncidencias(), &incidencias_, registro),
      respaldoInstalado_(CosturaCopiaRespaldo(), &respaldo_, registro) {}

}  // namespace zel
