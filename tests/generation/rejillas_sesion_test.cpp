// The working grids of the prohibitions check are kept per session within a
// stretch without changes: what a session's chosen room or teacher is
// decides which grids apply, and the kept ones must never outlive the
// grids they point at.

#include <gtest/gtest.h>

#include "generation/CacheRejillas.h"
#include "generation/Criterios.h"
#include "generation/ParametrosMotor.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

TEST(RejillasSesion, TheStampHoldsForOneStretchAndTheGridsItHandedOut) {
  ConstructorEscuela e;
  OlvidarRejillas();
  EXPECT_EQ(0u, SelloRejillas()) << "outside a stretch nothing may be kept";
  uint64_t primero = 0;
  {
    const TramoRejillasFijas tramo;
    primero = SelloRejillas();
    EXPECT_NE(0u, primero);
    {
      const TramoRejillasFijas dentro;  // the same stretch
      EXPECT_EQ(primero, SelloRejillas());
    }
    EXPECT_EQ(primero, SelloRejillas());
    OlvidarRejillas();  // the grids handed out are gone
    EXPECT_NE(primero, SelloRejillas());
    EXPECT_NE(0u, SelloRejillas());
  }
  EXPECT_EQ(0u, SelloRejillas());
  const TramoRejillasFijas otro;
  EXPECT_NE(0u, SelloRejillas());
  EXPECT_NE(primero, SelloRejillas());
  OlvidarRejillas();
}

// Within one stretch the same session is checked with one chosen room, then
// another whose grid forbids the cell, then the first again: each answer is
// the one of the room chosen at that moment.
TEST(RejillasSesion, AChosenRoomChangedWithinAStretchIsSeen) {
  ConstructorEscuela e;
  OlvidarRejillas();
  e.asignatura("TEC");
  e.grupo("1A");
  e.profesor("P1");
  const int libre = e.aula("T1");
  const int vedada = e.aula("T2");
  const int l = e.linea("TEC", "1A", "P1", "T1", "1", "1");
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  e.cuadricula(e.a(vedada), 0, "z");  // the first cell of the week is forbidden in T2
  ParametrosMotor parametros;
  parametros.GenAvanzada = 1;
  Sesion& sesion = SesionesHorario[s];
  sesion.Aula = INDETERMINADO;
  {
    const TramoRejillasFijas tramo;
    const struct {
      int aula;
      int esperado;
    } pasos[] = {{libre, CRITERIO_PERMITE}, {vedada, CRITERIO_RECHAZA}, {libre, CRITERIO_PERMITE}};
    for (const auto& paso : pasos) {
      sesion.AulaElegida = paso.aula;
      for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(paso.esperado, ComprobarProhibiciones(sesion, 0, 0, parametros))
            << "room " << paso.aula << ", check " << vez;
      }
    }
    // A copy of the record is checked as it stands, never from the kept grids.
    Sesion copia = sesion;
    copia.AulaElegida = vedada;
    EXPECT_EQ(CRITERIO_RECHAZA, ComprobarProhibiciones(copia, 0, 0, parametros));
  }
  OlvidarRejillas();
}

}  // namespace
}  // namespace zel
