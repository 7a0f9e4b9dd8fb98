#pragma once
// Fixture of the engine tests: every global at its start value and a fresh
// small school (ConstructorEscuela), the engine parameters a record of the test's
// own (parametrosMotor), a fixed random seed, a scripted set of every
// seam (the generation window and the incidents sink record, the screen
// answers from a script), and the numbering's work arrays allocated as the
// numbering would (zeroed, weighting limit 2 = no limit). When a test ends,
// the independent checker looks at its timetable (PruebaVerificada).

#include <gtest/gtest.h>

#include <algorithm>

#include "generation/Azar.h"
#include "generation/EstadoGenerar.h"
#include "model/Anillos.h"
#include "model/Numerar.h"
#include "storage/Reinicio.h"
#include "tests/generation/PruebaVerificada.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/FuenteParametrosPrueba.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel::prueba {

class MotorPrueba : public PruebaVerificada {
 protected:
  // SetUp makes the school afresh, so a test may call it again for a clean
  // start between cases.
  void SetUp() override { Escuela(5, 6, 0); }

  // The school afresh, with the week shape given.
  void Escuela(int dias, int horas, int mediasHoras) {
    e.reinicia(dias, horas, mediasHoras != 0);
    FijarSemillaAzar(12345);
  }

  ConstructorEscuela e;  // 5 days of 6 hours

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

  // The parameters the engine reads (a run the test starts without a
  // source of its own), as the test sets them.
  FuenteParametrosPrueba fuente;
  ParametrosMotor& parametrosMotor = fuente.parametros;

  JuegoGuionizado juego;
  VentanaGenerarSinPantalla& ventana = juego.ventanaGenerar;
  IncidenciasEnMemoria& incidencias = juego.incidencias;
};

}  // namespace zel::prueba
