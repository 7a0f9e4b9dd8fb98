/*
 * Checks the department page's logic without a window: which department it opens on, and how its
 * filter, totals and marks stay within one department. The lines are written straight into the
 * model's arrays, loaded into the tables, filtered, and then marked through the filtered table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dataentry/DepartamentosPagina.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteEntidades.h"
#include "model/Modelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using DepartamentosPaginaTest = prueba::MarcoPrueba;

void LineaDepart(int i, const char* depart, const char* nhoras, int ngrupos) {
  RegAsigDepart& r = AsigDeparts[i];
  r.ID = i;
  std::strcpy(r.DEPART, depart);
  std::strcpy(r.ASIG, "MAT");
  std::strcpy(r.NHORAS, nhoras);
  r.NGRUPOS = ngrupos;
  // The count only grows, so a lower slot filled later does not hide a higher one.
  NumAsigDepart = std::max(NumAsigDepart, i + 1);
}

TEST_F(DepartamentosPaginaTest, PageStartsOnTheFirstRealDepartment) {
  EXPECT_EQ(DepartamentoInicial(), "-");  // an empty table gets "-"
  RegistrarDepartamento("Ciencias");
  EXPECT_EQ(DepartamentoInicial(), "Ciencias");
}

TEST_F(DepartamentosPaginaTest, SummaryAndMarkingKeepToTheDepartment) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.profesor("T1");
  e.profesor("T2");
  // The apostrophe tests that a name containing a quote character still works in the filter.
  std::strcpy(Profes[0].DEPART, "O'Neil");
  std::strcpy(Profes[1].DEPART, "Lengua");
  LineaDepart(0, "O'Neil", "2\xBD", 3);
  LineaDepart(1, "Lengua", "4", 1);
  LineaDepart(2, "O'Neil", "1", 2);
  CargarTablaAsigDepart();
  CargarTablaProf();
  FiltrarDepartamento("O'Neil");
  const ResumenDepartamento resumen = ResumenDepart("O'Neil");
  EXPECT_EQ(resumen.profesores, 1);
  EXPECT_DOUBLE_EQ(resumen.horas, 9.5);
  EXPECT_EQ(DataMod->TablaAsigDepart.recordCount(), 2);
  MarcarLineasDepart(true);
  EXPECT_EQ(AsigDeparts[0].MARCA, 1);
  EXPECT_EQ(AsigDeparts[2].MARCA, 1);
  EXPECT_EQ(AsigDeparts[1].MARCA, 0);
  EXPECT_EQ(AsigDeparts[0].THORAS, 7);
  MarcarLineasDepart(false);
  EXPECT_EQ(AsigDeparts[0].MARCA, 0);
}

}  // namespace
}  // namespace zel
