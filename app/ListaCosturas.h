#pragma once
// The list of every seam of the program (model/Seams.h tells what a seam is
// and how one is named and installed). It lives here, above every folder it
// names, so that no folder below includes one above it.
//
// Two sets take charge of the seams: the program installs its windows over
// them (app/InstalacionVentanas.h) and tests their scripted set
// (tests/support/JuegoGuionizado.h). Each notes, in its
// `CosturasInstaladas` record, every seam it installs (or leaves in force on
// purpose). A test compares both records with this list, so a seam
// forgotten by one set fails it:
// - ZEL_COSTURAS, the seams of the headless core: both sets;
// - ZEL_COSTURAS_VENTANAS, the seams between windows (factories of views,
//   hooks of dialogs that take a widget): the program's set only, since the
//   scripted set is headless.
//
// Adding a seam: hold it in a `Seam<T>` with a plain stand-in, give it an
// accessor `CosturaX()` returning the holder, name it once below (X as in
// the accessor), and install it in the set(s) with an `Instalada` member (or
// note it with ConservarCosturas when a set leaves what is in force).

#include <cstddef>

#include "app/DespachoImpresion.h"
#include "app/DialogosShell.h"
#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "generation/Avanzada.h"
#include "generation/BucleGenerar.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "generation/Incidencias.h"
#include "generation/VerCambios.h"
#include "interchange/Asistentes.h"
#include "model/Pruebas.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/ValidacionVista.h"
#include "platform/core/Ayuda.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"
#include "platform/core/Seam.h"
#include "platform/core/TextosFallo.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/forms/FormListas.h"
#include "printing/forms/ImprimirHorarios.h"
#include "printing/forms/SelectoresQt.h"
#include "solutions/forms/EdicionSoluc.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Historia.h"

// X(name): the holder is CosturaX().
#define ZEL_COSTURAS(X)         \
  X(Pantalla)                   \
  X(ElectorArchivos)            \
  X(TraductorFallos)            \
  X(Shell)                      \
  X(Datos)                      \
  X(Soluc)                      \
  X(TablaErrores)               \
  X(VistaValidacion)            \
  X(RenumerarAsig)              \
  X(VentanaGenerar)             \
  X(Incidencias)                \
  X(CopiaRespaldo)              \
  X(VentanaCambios)             \
  X(ObservadorPropuestas)       \
  X(Regenerar)                  \
  X(VentanaConfiguracion)       \
  X(LectorVersionAntigua)       \
  X(MenusHistoria)              \
  X(DialogoParametrosGenerales) \
  X(AbrirSolucionAntigua)       \
  X(NuevaSolucion)              \
  X(AsistenteImportar)          \
  X(AsistenteExportar)          \
  X(AsistenteGenerar)           \
  X(AsistenteFundirHorarios)    \
  X(Ayuda)

#define ZEL_COSTURAS_VENTANAS(X) \
  X(RutaArchivoIdioma)           \
  X(FabricaMarcoDatos)           \
  X(FabricaMarcoSoluc)           \
  X(ExtensionesMarcoDatos)       \
  X(EdicionSoluc)                \
  X(FabricaParaGen)              \
  X(FabricaInformes)             \
  X(ServiciosImpresion)          \
  X(Listas)                      \
  X(SelectorFuente)              \
  X(SelectorColor)               \
  X(ReservaMemoria)

namespace zel {

// The holders of the seams that live outside the namespace, under the
// pattern's name.
inline auto& CosturaExtensionesMarcoDatos() { return ::CosturaExtensionesMarcoDatos(); }
inline auto& CosturaReservaMemoria() { return TMainForm::CosturaReservaMemoria(); }

#define ZEL_COSTURA_UNA(nombre) +1
constexpr std::size_t NUM_COSTURAS = 0 ZEL_COSTURAS(ZEL_COSTURA_UNA);
constexpr std::size_t NUM_COSTURAS_VENTANAS = 0 ZEL_COSTURAS_VENTANAS(ZEL_COSTURA_UNA);
#undef ZEL_COSTURA_UNA

}  // namespace zel
