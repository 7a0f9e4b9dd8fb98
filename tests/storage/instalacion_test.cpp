// One installation convention for every seam: a scripted set of every
// interface installed at once and restored, leaving the stand-ins in place.

#include <gtest/gtest.h>

#include "generation/BucleGenerar.h"
#include "generation/Generar.h"
#include "generation/VerCambios.h"
#include "storage/Reinicio.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

// What every accessor answers, and the function hooks in force (read by
// installing the stand-in and putting back what was there).
struct EnVigor {
  // These pointers own nothing; they serve to compare addresses between one snapshot and the next.
  Screen* pantalla;
  FileChooser* elector;
  ServiciosShell* shell;
  ServiciosDatos* datos;
  ServiciosSoluc* soluc;
  TablaErrores* errores;
  VistaValidacion* vista;
  VentanaConfiguracion* configuracion;
  VentanaGenerar* generar;
  DestinoIncidencias* incidencias;
  CopiaRespaldo* respaldo;
  VentanaCambios* cambios;
  FuncionRenumerarAsig renumerar;
  LectorVersionAntigua lector;
  ReconstruirMenusHistoria menus;
  FuncionRegenerar regenerar;

  // Takes a snapshot of the seams. The accessors return references, so their entries are simply
  // the addresses of the objects that answer at that moment.
  static EnVigor Lee() {
    EnVigor e{};
    e.pantalla = &screen();
    e.elector = &fileChooser();
    e.shell = &serviciosShell();
    e.datos = &serviciosDatos();
    e.soluc = &serviciosSoluc();
    e.errores = &tablaErrores();
    e.vista = &vistaValidacion();
    e.configuracion = &ventanaConfiguracion();
    e.generar = &ventanaGenerar();
    e.incidencias = &Incidencias();
    e.cambios = &ventanaCambios();
    // This holder is read through set, which returns the value it replaces. The next line must put
    // that value back at once, because between the two calls nothing is installed. The four
    // holders that follow are read in the same way.
    e.respaldo = CosturaCopiaRespaldo().set(nullptr);
    CosturaCopiaRespaldo().set(e.respaldo);
    e.renumerar = CosturaRenumerarAsig().set(nullptr);
    CosturaRenumerarAsig().set(e.renumerar);
    e.lector = CosturaLectorVersionAntigua().set(nullptr);
    CosturaLectorVersionAntigua().set(e.lector);
    e.menus = CosturaMenusHistoria().set(nullptr);
    CosturaMenusHistoria().set(e.menus);
    e.regenerar = CosturaRegenerar().set(nullptr);
    CosturaRegenerar().set(e.regenerar);
    return e;
  }
};

TEST(Instalacion, AScriptedSetOfEverySeamIsInstalledAndRestored) {
  // Taken before any set exists; the last part of the test compares against it.
  const EnVigor antes = EnVigor::Lee();
  // Nothing is installed before: every accessor answers its stand-in and
  // every holder says so with nullptr.
  EXPECT_EQ(antes.errores, static_cast<TablaErrores*>(&tablaErroresEnMemoria()));
  EXPECT_EQ(antes.generar, static_cast<VentanaGenerar*>(&ventanaGenerarSinPantalla()));
  EXPECT_EQ(antes.incidencias, static_cast<DestinoIncidencias*>(&incidenciasEnMemoria()));
  EXPECT_EQ(antes.respaldo, nullptr);
  EXPECT_EQ(antes.renumerar, nullptr);
  EXPECT_EQ(antes.lector, nullptr);
  EXPECT_EQ(antes.menus, nullptr);
  {
    // The constructor installs the whole set and the destructor, at the closing brace of this
    // block, restores what was there. The checks of the installed state must therefore stay inside
    // the block.
    JuegoGuionizado juego;
    const EnVigor durante = EnVigor::Lee();
    EXPECT_EQ(durante.pantalla, &juego.pantalla);
    EXPECT_EQ(durante.elector, &juego.elector);
    EXPECT_EQ(durante.shell, &juego.shell);
    EXPECT_EQ(durante.datos, &juego.datos);
    EXPECT_EQ(durante.soluc, &juego.soluc);
    EXPECT_EQ(durante.errores, &juego.errores);
    EXPECT_EQ(durante.vista, &juego.vistaValidacion);
    EXPECT_EQ(durante.configuracion, &juego.ventanaConfiguracion);
    EXPECT_EQ(durante.generar, &juego.ventanaGenerar);
    EXPECT_EQ(durante.incidencias, &juego.incidencias);
    EXPECT_EQ(durante.respaldo, &juego.respaldo);
    EXPECT_EQ(durante.cambios, &juego.cambios);
    // The function hooks are checked for being present, while the objects above are compared by
    // address with the members of the set.
    EXPECT_NE(durante.renumerar, nullptr);
    EXPECT_NE(durante.lector, nullptr);
    EXPECT_NE(durante.menus, nullptr);
    EXPECT_EQ(JuegoGuionizado::activo(), &juego);

    // The core reaches the scripted set through the seams.
    serviciosShell().MSalvarDatosClick();
    // The call made through the accessor is counted by the scripted shell, so accessor and set are
    // really connected.
    EXPECT_EQ(juego.shell.guardados, 1);
    ActualizarHistoria();
    // Updating the recent-documents list runs the menu hook once, and the set's hook counts it.
    EXPECT_EQ(juego.menusHistoria, 1);
    tablaErrores().anadir("fila", "ASIG", 0, 0);
    EXPECT_EQ(juego.errores.filas().size(), 1u);
    EXPECT_TRUE(tablaErroresEnMemoria().filas().empty());
  }
  // The set is gone by now, so this snapshot has to match the first one, entry by entry.
  const EnVigor despues = EnVigor::Lee();
  EXPECT_EQ(despues.pantalla, antes.pantalla);
  EXPECT_EQ(despues.elector, antes.elector);
  EXPECT_EQ(despues.shell, antes.shell);
  EXPECT_EQ(despues.datos, antes.datos);
  EXPECT_EQ(despues.soluc, antes.soluc);
  EXPECT_EQ(despues.errores, antes.errores);
  EXPECT_EQ(despues.vista, antes.vista);
  EXPECT_EQ(despues.configuracion, antes.configuracion);
  EXPECT_EQ(despues.generar, antes.generar);
  EXPECT_EQ(despues.incidencias, antes.incidencias);
  EXPECT_EQ(despues.cambios, antes.cambios);
  EXPECT_EQ(despues.respaldo, nullptr);
  EXPECT_EQ(despues.renumerar, nullptr);
  EXPECT_EQ(despues.lector, nullptr);
  EXPECT_EQ(despues.menus, nullptr);
  // Compared with the earlier value rather than with nullptr, because the first snapshot does not
  // assert what this hook held.
  EXPECT_EQ(despues.regenerar, antes.regenerar);
  EXPECT_EQ(JuegoGuionizado::activo(), nullptr);
  EXPECT_EQ(ReiniciarPrograma(), 1);
}

// Sets installed one over the other come off in reverse order, each putting
// back exactly what it replaced.
TEST(Instalacion, NestedSetsComeOffInReverseOrder) {
  // Declared first and destroyed last, so it is in force again as soon as the inner block ends.
  JuegoGuionizado exterior;
  {
    JuegoGuionizado interior;
    EXPECT_EQ(&serviciosShell(), &interior.shell);
    EXPECT_EQ(&screen(), &interior.pantalla);
    EXPECT_EQ(JuegoGuionizado::activo(), &interior);
  }
  EXPECT_EQ(&serviciosShell(), &exterior.shell);
  EXPECT_EQ(&screen(), &exterior.pantalla);
  EXPECT_EQ(&ventanaGenerar(), &exterior.ventanaGenerar);
  // The active set goes back to the outer one and not to nullptr, as it did when a single set was
  // removed.
  EXPECT_EQ(JuegoGuionizado::activo(), &exterior);
}

}  // namespace
}  // namespace zel
