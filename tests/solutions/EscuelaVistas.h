#pragma once
// A small school for the solution-view tests: teacher "Ana Ruiz" (AR) and a
// second teacher, groups 1A and 1B, rooms A1 and A2, a subject MAT, and a
// line of three hours for 1A with Ana in A1. Sessions are added as rings of
// one-hour pieces and placed with PonAnillo. The settings are those of a
// first run and the permutation marks are empty.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "model/Anillos.h"
#include "model/Modelo.h"
#include "solutions/CeldasMarcadas.h"
#include "storage/Configuracion.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel::prueba {

struct EscuelaVistas : ConstructorEscuela {
  int ana, luis, g1a, g1b, a1, a2, mat, lin;
  explicit EscuelaVistas(int dias = 5, int horas = 6, bool medias = false)
      : ConstructorEscuela(dias, horas, medias) {
    ConfiguracionPorDefecto();  // hour rows, layouts and fonts of a first run
    mat = asignatura("MAT");
    g1a = grupo("1A", "1", "ESO", "A");
    g1b = grupo("1B", "1", "ESO", "B");
    ana = profesor("AR");
    std::snprintf(Profes[ana].NOMBRE, sizeof Profes[ana].NOMBRE, "Ana Ruiz");
    luis = profesor("LU");
    a1 = aula("A1");
    a2 = aula("A2");
    lin = linea("MAT", "1A", "AR", "A1", "3", "111");
    claves();
  }
  // A session of `unidades` duration units of line l; placed at `celda` when
  // it is not -1.
  int sesion(int l, int celda = -1, int unidades = 1) {
    const int s = anillo(l, unidades);
    if (celda >= 0) {
      EXPECT_EQ(PonAnillo(s, celda), 1) << "session of line " << l << " at " << celda;
    }
    return s;
  }
};

}  // namespace zel::prueba
