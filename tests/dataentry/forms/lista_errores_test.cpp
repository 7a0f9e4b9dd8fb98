/*
 * Drives the errors list of the data view: the double click that jumps to the offending row and
 * column, the splitter pane that shows or hides the list, the moment the list is disabled, the
 * one-time translation and the page chosen when a tab lacks its data. Each test builds its school
 * before Crear() makes the frame over it. The error table and HayErrores are global, so the list
 * tests set both or the flag themselves before acting. PanelesContados stands in for the frame's
 * extensions through a seam and counts the calls that reach it.
 */
#include <gtest/gtest.h>

#include <QSplitter>
#include <QTabWidget>
#include <string>
#include <vector>

#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "model/Modelo.h"
#include "model/TablaErrores.h"
#include "platform/widgets/Grid.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoDatosPrueba;
using ListaErroresTest = MarcoDatosPrueba;

// Counts what the frame asked of the side panels.
class PanelesContados : public ExtensionesMarcoDatos {
 public:
  // Installing the counter returns the services that were there, and the destructor puts them
  // back, so the seam never keeps a pointer to a dead counter.
  PanelesContados() : anteriores_(CosturaExtensionesMarcoDatos().set(this)) {}
  ~PanelesContados() override { CosturaExtensionesMarcoDatos().set(anteriores_); }
  void MostrarPanelPref(TMarcoDatos&) override { ++paneles; }
  void TraducirMarcoDatos(TMarcoDatos&) override { ++traducciones; }
  int paneles = 0;
  int traducciones = 0;

 private:
  ExtensionesMarcoDatos* anteriores_;
};

// Returns void because ASSERT_EQ can only be used in a function without a return value.
void Escuela(ConstructorEscuela& e) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.asignatura("BIO");
  e.grupo("1A");
  e.profesor("P1");
  e.profesor("P2");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
}

// Puts one error row in the list, makes it the current row and double-clicks it.
void Saltar(TMarcoDatos& marco, TDataMod& datos, const char* tabla, int linea, int item) {
  // The table is emptied first so that the added row is the only one and first() is sure to land
  // on it.
  tablaErrores().vaciar();
  tablaErrores().anadir("Un error", tabla, linea, item);
  HayErrores = 1;
  datos.TablaErrores.first();
  marco.gridErroresDblClick();
}

struct CasoSalto {
  const char* tabla;
  int linea;
  int item;
  PaginaMarco pagina;
  const char* tablaFila;  // the table's ABREV at its current row; "" for none
  const char* columna;    // current column of the subject-names grid; "" for none
};

TEST_F(ListaErroresTest, ADoubleClickLeadsToTheOffendingData) {
  ConstructorEscuela e;
  Escuela(e);
  // Sorted by ABREV the names read BIO, LEN, MAT.
  const std::vector<CasoSalto> casos = {
      {"NOMASG", 1, 2, PaginaMarco::NomAsg, "LEN", "NOMBRE"},
      {"NOMASG", 2, 0, PaginaMarco::NomAsg, "MAT", "ABREV"},
      {"NOMASG", 99, 0, PaginaMarco::NomAsg, "MAT", "ABREV"},  // past the end: the last row
      {"NOMASG", -1, -1, PaginaMarco::NomAsg, "BIO", "N"},     // a heading: the first row
      {"NOMASG", 0, 40, PaginaMarco::NomAsg, "BIO", "ABREV"},  // no such field: column kept
      {"PROFES", 1, 3, PaginaMarco::Profes, "P2", ""},
      {"DEPART", 0, 0, PaginaMarco::Depart, "", ""},
  };
  TMarcoDatos& marco = Crear();
  PanelesContados paneles;  // over the frame's own, for this test's life
  auto* rejilla = marco.findChild<Grid*>("DBGridNomAsg");
  ASSERT_NE(rejilla, nullptr);
  for (const CasoSalto& caso : casos) {
    SCOPED_TRACE(std::string(caso.tabla) + " " + std::to_string(caso.linea));
    marco.MostrarPagina(PaginaMarco::NomAsg);
    rejilla->dataModel().refresh();
    // Each case starts on ABREV, so the case with field 40 can show that an unknown field leaves
    // the column alone, while -1 has to move it to N.
    rejilla->SetCurrentField("ABREV");
    // The department tab is hidden before every case, so the DEPART case proves that a jump makes
    // its tab visible again.
    marco.PageControl()->setTabVisible(static_cast<int>(PaginaMarco::Depart), false);
    // Changing the page may also ask for the panel, so the count is compared with its value just
    // before the jump.
    const int antes = paneles.paneles;
    Saltar(marco, M(), caso.tabla, caso.linea, caso.item);
    EXPECT_EQ(marco.PaginaActual(), caso.pagina);
    EXPECT_EQ(marco.PageControl()->currentIndex(), static_cast<int>(caso.pagina));
    EXPECT_TRUE(marco.PageControl()->isTabVisible(static_cast<int>(caso.pagina)));
    EXPECT_GT(paneles.paneles, antes) << "the preference panel follows the page";
    if (caso.pagina == PaginaMarco::NomAsg) {
      EXPECT_EQ(M().TablaNomAsg.fieldAsString("ABREV"), caso.tablaFila);
      EXPECT_EQ(rejilla->CurrentField(), caso.columna);
    } else if (caso.pagina == PaginaMarco::Profes) {
      EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), caso.tablaFila);
    }
  }
}

// GENERAL belongs to no page, so the view stays on the comments. The counter is installed before
// MostrarPagina, so the total of 1 covers the page change as well as the double click.
TEST_F(ListaErroresTest, AnyOtherTableOnlyRefreshesThePreferencePanel) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  PanelesContados paneles;
  marco.MostrarPagina(PaginaMarco::Coment);
  Saltar(marco, M(), "GENERAL", 0, 0);
  EXPECT_EQ(marco.PaginaActual(), PaginaMarco::Coment);
  EXPECT_EQ(paneles.paneles, 1);
}

TEST_F(ListaErroresTest, TheErrorPaneOpensWithErrorsAndHidesWithout) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  const int alto = marco.SplitErrores()->height();
  // The positions below go down to alto - 200, so the splitter needs enough height to leave room
  // for the pane above the list.
  ASSERT_GT(alto, 300);
  HayErrores = 0;
  marco.FormResize();
  EXPECT_EQ(marco.SplitErrores()->sizes().at(1), 0) << "no errors: the list is hidden";
  HayErrores = 1;
  // The position is measured from the top, so alto - 20 leaves the list about 20 pixels. With a
  // height of 500 the divider goes from 480 back to 350.
  marco.FijarPosicionSplit(alto - 20);
  marco.FormResize();
  EXPECT_EQ(marco.PosicionSplit(), alto - 150) << "a list squeezed under 50 pixels reopens";
  marco.FijarPosicionSplit(alto - 200);
  marco.FormResize();
  EXPECT_EQ(marco.PosicionSplit(), alto - 200) << "a list of 200 pixels stays";
  // Resizing the splitter itself applies the same rule as resizing the form: 10 pixels are too few
  // and the list gets 150 again.
  marco.FijarPosicionSplit(alto - 10);
  marco.SplitErroresResize();
  EXPECT_EQ(marco.PosicionSplit(), alto - 150);
}

// Entering the list while there are no errors disables it. Entering it again does not enable it;
// AjustarPanelErrores does that once errors exist.
TEST_F(ListaErroresTest, AnEmptyListIsDisabledUntilErrorsStandAgain) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  tablaErrores().vaciar();
  HayErrores = 0;
  marco.gridErroresEnter();
  EXPECT_FALSE(marco.GridErrores()->isEnabled());
  tablaErrores().anadir("Un error", "NOMASG", 0, 0);
  HayErrores = 1;
  marco.AjustarPanelErrores();
  EXPECT_TRUE(marco.GridErrores()->isEnabled());
  marco.gridErroresEnter();
  EXPECT_TRUE(marco.GridErrores()->isEnabled()) << "a list with errors stays enabled";
}

TEST_F(ListaErroresTest, OnlyTheFirstActivationTranslates) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = Crear();
  PanelesContados paneles;
  marco.FormActivate();
  EXPECT_EQ(marco.TraducidoMarcoDatos, 1);
  EXPECT_EQ(paneles.traducciones, 1);
  // Deactivating clears EntidadesPagina but not the translated mark, so the second activation sets
  // the entities again and skips the translation.
  marco.FormDeactivate();
  EXPECT_EQ(marco.EntidadesPagina, nullptr);
  marco.FormActivate();
  EXPECT_EQ(paneles.traducciones, 1);
  EXPECT_EQ(marco.EntidadesPagina, Profes);
}

// Which data the school has, and the page the view must end on when AsigProf is asked for.
struct CasoAsigProf {
  bool nombres;
  bool profesores;
  PaginaMarco destino;
};

// Without subject names the view goes to the names page, with names but no teachers it goes to the
// teachers page, and only with both does it reach the page asked for.
TEST_F(ListaErroresTest, TheTeacherSubjectTabNeedsNamesAndTeachers) {
  for (const CasoAsigProf& caso : {CasoAsigProf{false, false, PaginaMarco::NomAsg},
                                   CasoAsigProf{true, false, PaginaMarco::Profes},
                                   CasoAsigProf{true, true, PaginaMarco::AsigProf}}) {
    SCOPED_TRACE(static_cast<int>(caso.destino));
    // The frame of the previous case is freed before a new school is built, so no case runs on a
    // view made for other data.
    marco_.reset();
    ConstructorEscuela e;
    if (caso.nombres) e.asignatura("MAT");
    if (caso.profesores) e.profesor("P1");
    TMarcoDatos& marco = Crear();
    marco.MostrarPagina(PaginaMarco::Coment);
    marco.CambiarPagina(PaginaMarco::AsigProf);
    EXPECT_EQ(marco.PaginaActual(), caso.destino);
    EXPECT_EQ(marco.PageControl()->currentIndex(), static_cast<int>(caso.destino));
  }
}

}  // namespace
}  // namespace zel
