#include "app/InstalacionVentanas.h"

#include <QStatusBar>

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

InstalacionVentanas::InstalacionVentanas(QMainWindow& ventana, TDataMod* datos)
    : pantallaInstalada_(&Preparada(pantalla_, ventana)),
      elector_(&ventana),
      cambios_(&ventana),
      almacen_(datos != nullptr ? std::make_unique<ServiciosAlmacen>(*datos) : nullptr) {}

// The storage services go first, then the screen: the reverse of their
// installation, so each setter gets back exactly what it replaced.
InstalacionVentanas::~InstalacionVentanas() { almacen_.reset(); }

}  // namespace zel
