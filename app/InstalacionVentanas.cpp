#include "app/InstalacionVentanas.h"

#include <QStatusBar>

#include "app/MainForm.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "generation/Avanzada.h"
#include "generation/Generar.h"
#include "generation/forms/InstalacionGenerar.h"
#include "model/Pruebas.h"
#include "model/Traduccion.h"
#include "printing/forms/FormListas.h"
#include "printing/forms/ImprimirHorarios.h"
#include "printing/forms/SelectoresQt.h"
#include "storage/Historia.h"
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

std::string TraducirFallo(const char* clave, const char* espanol) {
  return Traducir(clave, espanol);
}

}  // namespace

InstalacionVentanas::InstalacionVentanas(QMainWindow& ventana, TDataMod* datos,
                                         ServiciosShell* shell, VentanaConfiguracion* configuracion)
    : pantallaInstalada_(CosturaPantalla(), &Preparada(pantalla_, ventana), &costuras_),
      elector_(&ventana),
      traductorFallosInstalado_(CosturaTraductorFallos(), &TraducirFallo, &costuras_),
      cambios_(&ventana),
      almacen_(datos != nullptr ? std::make_unique<ServiciosAlmacen>(*datos, &costuras_) : nullptr),
      shellInstalado_(CosturaShell(), shell, &costuras_),
      configuracionInstalada_(CosturaVentanaConfiguracion(), configuracion, &costuras_),
      idiomaInstalado_(CosturaRutaArchivoIdioma(), RutaIdioma, &costuras_),
      edicion_(&ventana, datos),
      marcoDatosInstalado_(datos != nullptr
                               ? std::make_unique<InstalacionMarcoDatos>(
                                     CosturaFabricaMarcoDatos(), &CrearVistaMarcoDatos, &costuras_)
                               : nullptr),
      generar_(datos != nullptr ? std::make_unique<InstalacionGenerar>(*datos, &ventana, &costuras_)
                                : nullptr) {
  // The program keeps these as they are: the data view installs its
  // services and its extensions while it is open and the menus their
  // history hook while they exist; the standard renumbering, regeneration,
  // report dialogs, font and colour dialogs and allocation serve, and no
  // one watches the proposals.
  ConservarCosturas(
      costuras_,
      {&CosturaDatos(), &CosturaMenusHistoria(), &CosturaRenumerarAsig(), &CosturaRegenerar(),
       &CosturaObservadorPropuestas(), &CosturaFabricaParaGen(), &CosturaFabricaInformes(),
       &CosturaServiciosImpresion(), &CosturaListas(), &CosturaExtensionesMarcoDatos(),
       &CosturaSelectorFuente(), &CosturaSelectorColor(), &TMainForm::CosturaReservaMemoria()});
}

// Members go in the reverse order of their installation, so each seam gets
// back exactly what it had.
InstalacionVentanas::~InstalacionVentanas() = default;

}  // namespace zel
