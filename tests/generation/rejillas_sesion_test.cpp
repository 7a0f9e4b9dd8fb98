// The working grids of the prohibitions check are kept per session within a
// stretch without changes: what a session's chosen room or teacher is
// decides which grids apply, and the kept ones must never outlive the
// grids they point at.

#include <gtest/gtest.h>

#include <utility>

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

// The effective group, teacher and room the criteria read are kept per
// session within a stretch; a reassignment or a chosen teacher or room
// changed within it is seen at the next question, and the answers are those
// worked out from the record as it stands.
TEST(RejillasSesion, TheKeptEffectiveEntitiesFollowTheRecordsFields) {
  ConstructorEscuela e;
  OlvidarRejillas();
  e.asignatura("TEC");
  const int g1 = e.grupo("1A");
  const int g2 = e.grupo("1B", "1", "ESO", "B");
  const int p1 = e.profesor("P1");
  const int p2 = e.profesor("P2");
  const int a1 = e.aula("T1");
  const int a2 = e.aula("T2");
  const int l = e.linea("TEC", "1A", "P1", "T1", "1", "1");
  e.resuelveLineas();
  Sesion& s = SesionesHorario[e.anillo(l, 1)];
  const struct {
    const char* paso;
    int32_t Sesion::*campo;
    int valor;
    EntidadesEfectivas esperadas;
  } pasos[] = {
      {"as built", nullptr, 0, {g1, p1, a1}},
      {"group reassigned", &Sesion::GrupoReasig, g2, {g2, p1, a1}},
      {"teacher reassigned", &Sesion::ProfReasig, p2, {g2, p2, a1}},
      {"room left to choose", &Sesion::Aula, INDETERMINADO, {g2, p2, SIN_VALOR}},
      {"room chosen", &Sesion::AulaElegida, a2, {g2, p2, a2}},
      {"teacher reassignment undone", &Sesion::ProfReasig, SIN_VALOR, {g2, p1, a2}},
      {"teacher left to choose", &Sesion::Prof, INDETERMINADO, {g2, SIN_VALOR, a2}},
      {"teacher chosen", &Sesion::ProfElegido, p2, {g2, p2, a2}},
  };
  const TramoRejillasFijas tramo;
  for (const auto& paso : pasos) {
    if (paso.campo) s.*paso.campo = paso.valor;
    for (int vez = 0; vez < 2; ++vez) {
      const EntidadesEfectivas vistas = EntidadesEfectivasMotor(s);
      EXPECT_EQ(paso.esperadas.grupo, vistas.grupo) << paso.paso;
      EXPECT_EQ(paso.esperadas.prof, vistas.prof) << paso.paso;
      EXPECT_EQ(paso.esperadas.aula, vistas.aula) << paso.paso;
      EXPECT_EQ(GrupoEfectivoMotor(s), vistas.grupo) << paso.paso;
      EXPECT_EQ(ProfEfectivoMotor(s), vistas.prof) << paso.paso;
      EXPECT_EQ(AulaEfectivaMotor(s), vistas.aula) << paso.paso;
    }
  }
  OlvidarRejillas();
}

// The advanced mode's prohibitions answer "allowed" at once for a session
// none of whose grids holds a 'z'; a 'z' written between two stretches must
// be seen in the next one, on the line's grid as on an entity's.
TEST(RejillasSesion, AForbiddenCellWrittenBetweenStretchesIsSeen) {
  ConstructorEscuela e;
  OlvidarRejillas();
  e.asignatura("TEC");
  e.grupo("1A");
  const int p1 = e.profesor("P1");
  e.aula("T1");
  const int l = e.linea("TEC", "1A", "P1", "T1", "1", "1");
  e.resuelveLineas();
  const Sesion& s = SesionesHorario[e.anillo(l, 1)];
  ParametrosMotor parametros;
  parametros.GenAvanzada = 1;
  auto respuestas = [&] {
    const TramoRejillasFijas tramo;
    return std::make_pair(ComprobarProhibiciones(s, 0, 0, parametros),
                          ComprobarProhibiciones(s, 1, 0, parametros));
  };
  EXPECT_EQ(std::make_pair(CRITERIO_PERMITE, CRITERIO_PERMITE), respuestas());
  e.cuadricula(e.p(p1), 0, "z");
  EXPECT_EQ(std::make_pair(CRITERIO_RECHAZA, CRITERIO_PERMITE), respuestas());
  e.cuadricula(e.p(p1), 0, ".");
  EXPECT_EQ(std::make_pair(CRITERIO_PERMITE, CRITERIO_PERMITE), respuestas());
  e.cuadriculaLinea(l, 0, "..z");  // the first start covers the first two cells
  EXPECT_EQ(std::make_pair(CRITERIO_PERMITE, CRITERIO_RECHAZA), respuestas());
  OlvidarRejillas();
}

}  // namespace
}  // namespace zel
