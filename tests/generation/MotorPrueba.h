#pragma once
// Fixture of the engine tests: a fresh small school (EscuelaPrueba), the
// engine state at its start values, a fixed random seed, the silent host and
// an in-memory incidents sink, and the numbering's work arrays allocated as
// the numbering would (zeroed, weighting limit 2 = no limit). When a test
// ends, the independent checker looks at its timetable (PruebaVerificada).

#include <gtest/gtest.h>

#include <algorithm>

#include "generation/AnfitrionGenerar.h"
#include "generation/Azar.h"
#include "generation/EstadoGenerar.h"
#include "generation/Incidencias.h"
#include "model/Anillos.h"
#include "model/Numerar.h"
#include "tests/generation/PruebaVerificada.h"
#include "tests/support/EscuelaPrueba.h"

namespace zel::prueba {

class MotorPrueba : public PruebaVerificada {
 protected:
  void SetUp() override { Escuela(5, 6, 0); }

  void Escuela(int dias, int horas, int mediasHoras) {
    LiberaTrabajoNumerar();
    EscuelaVacia(dias, horas, mediasHoras);
    ReiniciarEstadoGenerar();
    IniciarCachesProfesores();
    FijarSemillaAzar(12345);
    FijarAnfitrion(&anfitrion);
    FijarDestinoIncidencias(&incidencias);
    VaciarIncidencias();
  }

  void TearDown() override {
    PruebaVerificada::TearDown();
    LiberaTrabajoNumerar();
    FijarAnfitrion(nullptr);
    FijarDestinoIncidencias(nullptr);
    QuitarSemillaAzar();
  }

  // The work arrays of the fit check and the criteria, after the entities
  // have been added.
  void ReservaTrabajo() {
    LiberaArraysEntidad();
    HorasClaseProfesor = new int32_t[TamTrabajoProfes()]();
    LimitePonderacion = new uint8_t[TamTrabajoGrupos()];
    std::fill(LimitePonderacion, LimitePonderacion + TamTrabajoGrupos(), uint8_t{2});
  }

  // Marks a teacher's cells as held by session `por` (a stand-in occupant,
  // which the checker would rightly reject at the end).
  void OcupaProfesor(int profesor, int desde, int cuantas, int por) {
    SinVerificarAlFinal();
    for (int c = desde; c < desde + cuantas; ++c) Profes[profesor].Ocupacion[c] = por;
  }

  AnfitrionSilencioso anfitrion;
  IncidenciasEnMemoria incidencias;
};

}  // namespace zel::prueba
