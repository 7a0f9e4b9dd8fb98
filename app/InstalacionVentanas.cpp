#include "app/InstalacionVentanas.h"

#include <QStatusBar>

#include "dataentry/forms/MarcoDatos.h"
#include "generation/forms/InstalacionGenerar.h"
#include "storage/Idioma.h"
#include "storage/ModuloDatos.h"
#include "storage/ServiciosAlmacen.h"

namespace zel {
namespace {

QtScreen& Preparada(QtScreen& pantalla, QMainWindow& ventana) {
  pantalla.setDialogParent(&ventana);
  pantalla.setStatusBar(ventana.statusBar());
  return pantalla;
}

}  // namespace

InstalacionVentanas::InstalacionVentanas(QMainWindow& ventana, TDataMod* datos,
                                         ServiciosShell* shell, VentanaConfiguracion* configuracion)
    : pantallaInstalada_(&Preparada(pantalla_, ventana)),
      elector_(&ventana),
      cambios_(&ventana),
      almacen_(datos != nullptr ? std::make_unique<ServiciosAlmacen>(*datos) : nullptr),
      shellInstalado_(shell),
      configuracionInstalada_(configuracion),
      idiomaInstalado_(RutaIdioma),
      edicion_(&ventana, datos),
      marcoDatosInstalado_(datos != nullptr
                               ? std::make_unique<InstalacionMarcoDatos>(&CrearVistaMarcoDatos)
                               : nullptr),
      generar_(datos != nullptr ? std::make_unique<InstalacionGenerar>(*datos, &ventana)
                                : nullptr) {}

// Members go in the reverse order of their installation, so each setter gets
// back exactly what it replaced.
InstalacionVentanas::~InstalacionVentanas() = default;

}  // namespace zel
