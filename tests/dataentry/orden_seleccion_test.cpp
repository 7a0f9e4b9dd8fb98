/*
 * Covers three things a user does on the assignment grid: filtering by teacher, sorting by
 * clicking a column title, and extending a selection with Shift. Title clicks act on
 * Marco().TablaActual, so a test points it at the grid it means before calling OrdenarPorTitulo.
 * Sorting also renumbers the rows and feeds the model, so several tests check Lineas as well as
 * the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataentry/EstadoMarco.h"
#include "dataentry/OrdenTitulo.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/ReglasAsig.h"
#include "dataentry/SeleccionFilas.h"
#include "model/Modelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

// Lines of teachers P1 (N 20), P2 (N 10) and d'Alba (N 30), written to asig.dbf.
class OrdenSeleccionTest : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    escuela_ = std::make_unique<ConstructorEscuela>();
    escuela_->asignatura("MAT");
    escuela_->asignatura("LEN");
    escuela_->grupo("1A");
    escuela_->profesor("P1");
    escuela_->profesor("P2");
    escuela_->profesor("d'Alba");
    // By number the order is P2, P1, d'Alba, and by name P1, P2, d'Alba. The two must differ, or
    // the sort by abbreviation could not be told from the sort by number.
    Profes[0].N = 20, Profes[1].N = 10, Profes[2].N = 30;
    escuela_->linea("MAT", "1A", "P1", "", "3", "111");
    escuela_->linea("LEN", "1A", "d'Alba", "", "2", "11");
    escuela_->linea("MAT", "1A", "P2", "", "2", "11");
    escuela_->linea("LEN", "1A", "P1", "", "1", "1");
    ValidacionActiva = 1;
    ASSERT_TRUE(CargarTablaAsig());
    Marco().TablaActual = &M().TablaAsig;
  }

  // Shows the rows as the user would see them, under the current sort and filter, and leaves the
  // cursor past the last one.
  std::vector<std::string> Columna(dbf::Cursor& tabla, const char* campo) {
    std::vector<std::string> valores;
    for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsString(campo));
    return valores;
  }

  std::unique_ptr<ConstructorEscuela> escuela_;
};

TEST_F(OrdenSeleccionTest, ATeacherFilterWithAQuoteSelectsExactlyThatTeachersRows) {
  FiltrosAsig filtros;
  // The apostrophe is also the character that delimits text in a filter, so the built expression
  // has to keep it from ending the name early.
  filtros.profesor = "d'Alba";
  dbf::Cursor& tabla = M().TablaAsig;
  ASSERT_TRUE(tabla.setFilter(ConstruirFiltroAsig(filtros)));
  tabla.setFiltered(true);
  EXPECT_EQ(Columna(tabla, "PROF"), std::vector<std::string>{"d'Alba"});
}

TEST_F(OrdenSeleccionTest, TitleClicksOnTheTeacherSortByAbbreviationThenNumber) {
  dbf::Cursor& tabla = M().TablaAsig;
  ResultadoOrden r = OrdenarPorTitulo(PaginaMarco::Asig, "PROF");
  EXPECT_EQ(r.campo, "PROF");
  // Capitals sort before small letters, which puts d'Alba last.
  EXPECT_EQ(Columna(tabla, "PROF"), (std::vector<std::string>{"P1", "P1", "P2", "d'Alba"}));
  EXPECT_EQ(Columna(tabla, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Each click on the same title switches the key: PROF, then PROFN, then PROF again. With PROFN
  // the rows follow the numbers 10, 20, 20, 30.
  r = OrdenarPorTitulo(PaginaMarco::Asig, "PROF");
  EXPECT_EQ(r.campo, "PROFN");
  EXPECT_EQ(CampoOrden(PaginaMarco::Asig), "PROFN");
  EXPECT_EQ(Columna(tabla, "PROF"), (std::vector<std::string>{"P2", "P1", "P1", "d'Alba"}));
  // The model's lines carry the new row numbers.
  EXPECT_EQ(NumLineas, 4);
  EXPECT_EQ(OrdenarPorTitulo(PaginaMarco::Asig, "PROF").campo, "PROF");
}

TEST_F(OrdenSeleccionTest, ClickOnNOrWithoutTableDoesNothing) {
  EXPECT_FALSE(OrdenarPorTitulo(PaginaMarco::Asig, "N").hecho);
  // The refused click leaves the page's initial sort field in place.
  EXPECT_EQ(CampoOrden(PaginaMarco::Asig), "ASIG");
  Marco().TablaActual = nullptr;
  EXPECT_FALSE(OrdenarPorTitulo(PaginaMarco::Asig, "PROF").hecho);
}

TEST_F(OrdenSeleccionTest, SortingATeachersSubGridKeepsTheOtherLinesInTheModel) {
  TablaDatos& estruct = M().TablaAsigEstruct;
  ASSERT_TRUE(estruct.Abrir().ok);
  // Just two of the four lines are visible here. Sorting must not take the hidden rows for deleted
  // ones, so the model is checked to hold all four afterwards with their IDs unchanged.
  ASSERT_TRUE(estruct.setFilter("PROF='P1'"));
  estruct.setFiltered(true);
  Marco().TablaActual = &estruct;
  ASSERT_TRUE(OrdenarPorTitulo(PaginaMarco::Profes, "NHORAS").hecho);
  EXPECT_EQ(CampoOrden(PaginaMarco::Profes), "NHORAS");
  EXPECT_EQ(NumLineas, 4);
  for (int id = 0; id < 4; ++id) EXPECT_EQ(Lineas[id].ID, id);
  EXPECT_STREQ(Lineas[1].PROF, "d'Alba");
  EXPECT_EQ(Columna(estruct, "NHORAS"), (std::vector<std::string>{"1", "3"}));
}

TEST_F(OrdenSeleccionTest, ShiftWalksFromTheSelectionToTheClickedRow) {
  dbf::Cursor& tabla = M().TablaAsig;
  tabla.setIndex("N");
  std::vector<dbf::Bookmark> filas;
  for (tabla.first(); !tabla.eof(); tabla.next()) filas.push_back(tabla.bookmark());
  struct Caso {
    std::vector<int> antes;
    // The clicked row's number N, counted from 1, while the positions in antes and despues count
    // from 0: n = 3 is position 2.
    long long n;
    std::vector<int> despues;  // positions, sorted
  } casos[] = {
      {{0}, 3, {0, 1, 2}},        // forward from the first selected row
      {{3, 2}, 1, {0, 1, 2, 3}},  // above the first: backward from the last selected
      {{1, 3}, 3, {1, 2, 3}},
      {{}, 3, {}},  // nothing selected: nothing to extend
  };
  for (const Caso& caso : casos) {
    std::vector<dbf::Bookmark> seleccion;
    for (int p : caso.antes) seleccion.push_back(filas[static_cast<std::size_t>(p)]);
    ExtenderSeleccion(tabla, seleccion, caso.n);
    std::vector<dbf::Bookmark> esperadas;
    for (int p : caso.despues) esperadas.push_back(filas[static_cast<std::size_t>(p)]);
    // The order in which rows were added is not checked. Comparing with esperadas unsorted relies
    // on bookmarks rising along N.
    std::sort(seleccion.begin(), seleccion.end());
    EXPECT_EQ(seleccion, esperadas) << caso.n;
  }
}

}  // namespace
}  // namespace zel
