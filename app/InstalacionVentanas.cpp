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
    : pantallaInstalada_(&Preparada(pantalla_, ventana), &costuras_),
      elector_(&ventana),
      cambios_(&ventana),
      almacen_(datos != nullptr ? std::make_unique<ServiciosAlmacen>(*datos, &costuras_) : nullptr),
      shellInstalado_(shell, &costuras_),
      configuracionInstalada_(configuracion, &costuras_),
      idiomaInstalado_(RutaIdioma),
      edicion_(&ventana, datos),
      marcoDatosInstalado_(datos != nullptr
                               ? std::make_unique<InstalacionMarcoDatos>(&CrearVistaMarcoDatos)
                               : nullptr),
      generar_(datos != nullptr ? std::make_unique<InstalacionGenerar>(*datos, &ventana, &costuras_)
                                : nullptr) {
  // The program keeps these as they are: the data view installs its
  // services while it is open and the menus their history hook while they
  // exist; the standard renumbering and regeneration serve.
  ConservarCosturas(costuras_, {Costura::ServiciosDatos, Costura::MenusHistoria,
                                Costura::RenumerarAsig, Costura::Regenerar});
}

// Members go in the reverse order of their installation, so each setter gets
// back exactly what it replaced.
InstalacionVentanas::~InstalacionVentanas() = default;

}  // namespace zel
