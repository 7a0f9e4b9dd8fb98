#pragma once
// Every real implementation of the core's seams (model/Seams.h), installed
// for the lifetime of the main window and put back when it goes: the Qt
// screen over the main window's status bar, the file dialogs and, once the
// data module exists,
// the table-backed errors list, validators' view, incidents and backup copy.
// The main window installs itself as the shell (ServiciosShell) and as the
// settings' window (VentanaConfiguracion), and the program's language file
// for the translation of forms; the changes dialog serves hand changes and
// the proposals of the advanced generation. The windows that come later (the data view,
// the solution views, the generation dialog) join this object as they are
// built; until then their stand-ins answer.
//
// Tests install their scripted sets the same way
// (tests/support/JuegoGuionizado.h).

#include <QMainWindow>
#include <memory>

#include "app/DialogosShell.h"
#include "app/FabricasVistas.h"
#include "app/FormAsistenteFundirHorarios.h"
#include "app/FormAsistenteGenerar.h"
#include "app/FormAyuda.h"
#include "generation/forms/FormParaGen.h"
#include "generation/forms/FormVerCambios.h"
#include "interchange/forms/FormAsistenteExportar.h"
#include "interchange/forms/FormAsistenteImportarDatos.h"
#include "model/Seams.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"
#include "platform/widgets/PeticionAyuda.h"
#include "platform/widgets/QtFileChooser.h"
#include "platform/widgets/QtScreen.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/MarcoSoluc.h"
#include "solutions/forms/ServiciosSolucQt.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/LecturaAntigua.h"
#include "storage/ListaCosturas.h"
#include "storage/SolucionAntigua.h"
#include "storage/SolucionNueva.h"

namespace zel {

class InstalacionGenerar;
class ServiciosAlmacen;
class TDataMod;

// Installs the solution views' factory for its lifetime when no other is
// installed, and leaves an installed one alone.
class FabricaSolucPropia {
 public:
  FabricaSolucPropia() : anterior_(FijarFabricaMarcoSoluc(&CrearVistaSolucion)) {
    if (anterior_ != nullptr) FijarFabricaMarcoSoluc(anterior_);
  }
  ~FabricaSolucPropia() { FijarFabricaMarcoSoluc(anterior_); }
  FabricaSolucPropia(const FabricaSolucPropia&) = delete;
  FabricaSolucPropia& operator=(const FabricaSolucPropia&) = delete;

 private:
  FabricaMarcoSoluc anterior_;
};

class InstalacionVentanas {
 public:
  // `ventana` owns the message boxes and carries the status bar; `datos` is
  // the program's data module (null: the in-memory stand-ins stay); `shell`
  // and `configuracion` are the main window's own services (null: the
  // stand-ins stay). None is owned; all must outlive this object.
  InstalacionVentanas(QMainWindow& ventana, TDataMod* datos, ServiciosShell* shell = nullptr,
                      VentanaConfiguracion* configuracion = nullptr);
  ~InstalacionVentanas();
  InstalacionVentanas(const InstalacionVentanas&) = delete;
  InstalacionVentanas& operator=(const InstalacionVentanas&) = delete;

  QtScreen& pantalla() { return pantalla_; }
  // The seams of the core's list this object has installed or left in force
  // on purpose (storage/ListaCosturas.h).
  const CosturasInstaladas& costuras() const { return costuras_; }

 private:
  CosturasInstaladas costuras_;
  QtScreen pantalla_;
  Instalada<Costura::Pantalla> pantallaInstalada_;
  QtFileChooser elector_;
  Instalada<Costura::ElectorArchivos> electorInstalado_{&elector_, &costuras_};
  Instalada<Costura::DialogoParametrosGenerales> parametrosInstalados_{
      &DialogoParametrosGeneralesQt, &costuras_};
  Instalacion<void(QWidget*, int), FijarDialogoAsistenteGenerar> asistenteGenerarInstalado_{
      &MostrarFormAsistenteGenerar};
  Instalacion<int(QWidget*), FijarDialogoFundirHorarios> fundirHorariosInstalado_{
      &MostrarFormAsistenteFundirHorarios};
  // Documents of the early versions are read.
  Instalada<Costura::LectorVersionAntigua> lectorAntiguoInstalado_{&LeerDocumentoAntiguo,
                                                                   &costuras_};
  // ... and their separate solution files asked for.
  Instalada<Costura::AbrirSolucionAntigua> solucionAntiguaInstalada_{&MAbrirSolClick, &costuras_};
  // The new solution that the document commands prepare for a document
  // opened without one.
  Instalada<Costura::NuevaSolucion> nuevaSolucionInstalada_{&NuevaSolucClick, &costuras_};
  // The interchange wizards of the import and export commands.
  Instalada<Costura::AsistenteImportar> asistenteImportarInstalado_{&MostrarAsistenteImportar,
                                                                    &costuras_};
  Instalada<Costura::AsistenteExportar> asistenteExportarInstalado_{&MostrarAsistenteExportar,
                                                                    &costuras_};
  VentanaCambiosQt cambios_;
  // The help window, reached by F1, the help menu and the help buttons.
  VentanaAyudaQt ayuda_{&CarpetaAyudaPrograma};
  Instalada<Costura::VentanaAyuda> ayudaInstalada_{&ayuda_, &costuras_};
  FiltroTeclaAyuda teclaAyuda_;
  Instalada<Costura::VentanaCambios> cambiosInstalado_{&cambios_, &costuras_};
  std::unique_ptr<ServiciosAlmacen> almacen_;
  Instalada<Costura::ServiciosShell> shellInstalado_;
  Instalada<Costura::VentanaConfiguracion> configuracionInstalada_;
  Instalacion<std::string(), FijarRutaArchivoIdioma> idiomaInstalado_;
  // The solution views: their factory (unless one is installed already, as
  // a test of the main window does) and their services to the model.
  FabricaSolucPropia fabricaSoluc_;
  ServiciosSolucQt soluc_;
  Instalada<Costura::ServiciosSoluc> solucInstalado_{&soluc_, &costuras_};
  // Hand editing in the views: drag and drop, popup commands, the session
  // panel and the room-choice dialog.
  EdicionQt edicion_;
  Instalacion<EdicionSoluc, FijarEdicionSoluc> edicionInstalada_{&edicion_};
  // The data view is built by its own folder; only with a data module.
  using InstalacionMarcoDatos = Instalacion<QWidget*(QWidget*, int), FijarFabricaMarcoDatos>;
  std::unique_ptr<InstalacionMarcoDatos> marcoDatosInstalado_;
  // Last in, first out: the generation window goes before everything else.
  std::unique_ptr<InstalacionGenerar> generar_;
};

}  // namespace zel
