#pragma once
// Every real implementation of the program's seams (model/Seams.h),
// installed for the lifetime of the main window and put back when it goes:
// the Qt screen over the main window's status bar, the file dialogs, the
// wizards and, once the data module exists, the table-backed errors list,
// validators' view, incidents and backup copy. The main window installs
// itself as the shell (ServiciosShell) and as the settings' window
// (VentanaConfiguracion), and the program's language file for the
// translation of forms and of the file layers' failures; the changes dialog
// serves hand changes and the proposals of the advanced generation. The
// windows that come later (the data view, the solution views, the
// generation dialog) join this object as they are built; until then their
// stand-ins answer. Every seam of the list (app/ListaCosturas.h) is noted
// in costuras(), installed or left in force on purpose.
//
// Tests install their scripted set the same way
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
#include "interchange/Asistentes.h"
#include "interchange/forms/FormAsistenteExportar.h"
#include "interchange/forms/FormAsistenteImportarDatos.h"
#include "model/Instalada.h"
#include "model/Seams.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"
#include "platform/core/TextosFallo.h"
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
  // Notes the seam in `registro` either way: an installed factory serves.
  explicit FabricaSolucPropia(CosturasInstaladas* registro)
      : anterior_(CosturaFabricaMarcoSoluc().set(&CrearVistaSolucion)) {
    if (anterior_ != nullptr) CosturaFabricaMarcoSoluc().set(anterior_);
    registro->anotar(&CosturaFabricaMarcoSoluc());
  }
  ~FabricaSolucPropia() { CosturaFabricaMarcoSoluc().set(anterior_); }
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
  // The seams of the list (app/ListaCosturas.h) this object has installed
  // or left in force on purpose.
  const CosturasInstaladas& costuras() const { return costuras_; }

 private:
  CosturasInstaladas costuras_;
  QtScreen pantalla_;
  Instalada<Screen> pantallaInstalada_;
  QtFileChooser elector_;
  Instalada<FileChooser> electorInstalado_{CosturaElectorArchivos(), &elector_, &costuras_};
  // The file and table layers' failures in the language of the language file.
  Instalada<FuncionTraductorFallos> traductorFallosInstalado_;
  Instalada<int()> parametrosInstalados_{CosturaDialogoParametrosGenerales(),
                                         &DialogoParametrosGeneralesQt, &costuras_};
  // The wizards of the generation, merge, import and export commands.
  Instalada<AsistenteGenerar> asistenteGenerarInstalado_{CosturaAsistenteGenerar(),
                                                         &MostrarFormAsistenteGenerar, &costuras_};
  Instalada<AsistenteFundirHorarios> fundirHorariosInstalado_{
      CosturaAsistenteFundirHorarios(), &MostrarFormAsistenteFundirHorarios, &costuras_};
  Instalada<AsistenteImportar> asistenteImportarInstalado_{CosturaAsistenteImportar(),
                                                           &MostrarAsistenteImportar, &costuras_};
  Instalada<AsistenteExportar> asistenteExportarInstalado_{CosturaAsistenteExportar(),
                                                           &MostrarAsistenteExportar, &costuras_};
  // Documents of the early versions are read.
  Instalada<FuncionLectorAntiguo> lectorAntiguoInstalado_{CosturaLectorVersionAntigua(),
                                                          &LeerDocumentoAntiguo, &costuras_};
  // ... and their separate solution files asked for.
  Instalada<void()> solucionAntiguaInstalada_{CosturaAbrirSolucionAntigua(), &MAbrirSolClick,
                                              &costuras_};
  // The new solution that the document commands prepare for a document
  // opened without one.
  Instalada<void()> nuevaSolucionInstalada_{CosturaNuevaSolucion(), &NuevaSolucClick, &costuras_};
  VentanaCambiosQt cambios_;
  // The help window, reached by F1, the help menu and the help buttons.
  VentanaAyudaQt ayuda_{&CarpetaAyudaPrograma};
  Instalada<VentanaAyuda> ayudaInstalada_{CosturaAyuda(), &ayuda_, &costuras_};
  FiltroTeclaAyuda teclaAyuda_;
  Instalada<VentanaCambios> cambiosInstalado_{CosturaVentanaCambios(), &cambios_, &costuras_};
  std::unique_ptr<ServiciosAlmacen> almacen_;
  Instalada<ServiciosShell> shellInstalado_;
  Instalada<VentanaConfiguracion> configuracionInstalada_;
  Instalada<std::string()> idiomaInstalado_;
  // The solution views: their factory (unless one is installed already, as
  // a test of the main window does) and their services to the model.
  FabricaSolucPropia fabricaSoluc_{&costuras_};
  ServiciosSolucQt soluc_;
  Instalada<ServiciosSoluc> solucInstalado_{CosturaSoluc(), &soluc_, &costuras_};
  // Hand editing in the views: drag and drop, popup commands, the session
  // panel and the room-choice dialog.
  EdicionQt edicion_;
  Instalada<EdicionSoluc> edicionInstalada_{CosturaEdicionSoluc(), &edicion_, &costuras_};
  // The data view is built by its own folder; only with a data module.
  using InstalacionMarcoDatos = Instalada<QWidget*(QWidget*, int)>;
  std::unique_ptr<InstalacionMarcoDatos> marcoDatosInstalado_;
  // Last in, first out: the generation window goes before everything else.
  std::unique_ptr<InstalacionGenerar> generar_;
};

}  // namespace zel
