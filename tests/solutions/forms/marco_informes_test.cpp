/*
 * Opens the solution view through the shared fixture and checks its report pages, its popup menus
 * and the main window controls that depend on the page shown. Pages, grids, buttons and menu items
 * are reached by object name, so renaming one in the view breaks the lookup here. Flags such as
 * UsarConexFlex and HayErrores and the sort key OrdenInformes live outside the view. A test
 * therefore sets them first and then makes the call that reads them: opening the view, translating
 * it or showing a popup.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "platform/widgets/Grid.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

using namespace zel;
using namespace zel::prueba;

namespace {

using MarcoInformesTest = MarcoSolucPrueba;

// The outer page has to be shown first; the sub page is then searched by object name below the
// inner tab control, so a page of the outer control cannot be picked by mistake.
void MostrarOtros(TMarcoSoluc* vista, const char* subpagina) {
  vista->MostrarPagina("TabOtros");
  auto* otros = vista->findChild<QTabWidget*>("PageControlOtros");
  otros->setCurrentWidget(otros->findChild<QWidget*>(subpagina));
}

// A field without a column counts as a test failure and not just as hidden. Otherwise a misspelt
// field name would satisfy the EXPECT_FALSE checks below.
bool Visible(const Grid& rejilla, const std::string& campo) {
  const int columna = rejilla.dataModel().columnOfField(campo);
  if (columna < 0) ADD_FAILURE() << "no column " << campo;
  return columna >= 0 && !rejilla.isColumnHidden(columna);
}

TEST_F(MarcoInformesTest, SubPagesOfTheOtherReportsSetTheReportKey) {
  TMarcoSoluc* vista = Abrir();
  // Pairs the object name of a sub page with the key that InformeActual must hold once that page
  // shows.
  const std::pair<const char*, const char*> casos[] = {
      {"TabFijas", "fijas"},         {"TabMarcadas", "marcadas"}, {"TabLibres", "libres"},
      {"TabNoProhib", "noprohib"},   {"TabNoPrefer", "nopref"},   {"TabNoAlter", "noalter"},
      {"TabInfHorProf", "infoprof"}, {"TabProfDisp", "profdisp"}};
  for (const auto& [pagina, clave] : casos) {
    MostrarOtros(vista, pagina);
    EXPECT_EQ(vista->InformeActual, clave) << pagina;
  }
  // Timetable pages leave the key of the last list.
  vista->MostrarPagina("TabGrupo");
  EXPECT_EQ(vista->InformeActual, "profdisp");
}

TEST_F(MarcoInformesTest, AvailabilityTitlesSortOnlyTheColumnsThatHaveAnIndex) {
  ASSERT_TRUE(datos->TablaProfDisp.Abrir());
  // The sort key is shared state, so it is emptied before the view opens and again at the end of
  // the test.
  OrdenInformes.clear();
  TMarcoSoluc* vista = Abrir();
  MostrarOtros(vista, "TabProfDisp");
  vista->DBGridSinColocarTitleButtonClick("L3");
  EXPECT_EQ(datos->TablaProfDisp.indexName(), "L3");
  // The key is the table name followed by the field, here TablaProfDisp and L3, which lets one
  // string serve several reports.
  EXPECT_EQ(OrdenInformes, "TablaProfDispL3");
  EXPECT_EQ(vista->ColorTitulo("L3"), QColor(255, 0, 0));
  EXPECT_EQ(vista->ColorTitulo("L4"), QColor(0, 0, 0));
  // These two titles have no index in the table, so clicking them must keep both the index and the
  // key of the earlier L3 click.
  for (const char* campo : {"S3", "L9"}) {
    vista->DBGridSinColocarTitleButtonClick(campo);
    EXPECT_EQ(datos->TablaProfDisp.indexName(), "L3") << campo;
    EXPECT_EQ(OrdenInformes, "TablaProfDispL3") << campo;
  }
  // Another report shows its titles black: the key names another table.
  vista->MostrarPagina("TabSinColocar");
  MostrarOtros(vista, "TabFijas");
  EXPECT_EQ(vista->ColorTitulo("L3"), QColor(0, 0, 0));
  OrdenInformes.clear();
}

TEST_F(MarcoInformesTest, FlexibleColumnsAndAvailabilitySlotsFollowTheSchool) {
  // Set before Abrir(), because the columns are already expected to be hidden when the view has
  // just opened.
  UsarConexFlex = 0;
  TMarcoSoluc* vista = Abrir();
  for (const char* nombre : {"DBGridSinColocar", "DBGridColocadas", "DBGridFijas", "DBGridMarcadas",
                             "DBGridReasig", "DBGridNoProhib", "DBGridNoPref", "DBGridNoAlter"}) {
    const Grid* rejilla = vista->findChild<Grid*>(nombre);
    ASSERT_NE(rejilla, nullptr) << nombre;
    EXPECT_FALSE(Visible(*rejilla, "CONFLEX")) << nombre;
    EXPECT_FALSE(Visible(*rejilla, "NIVELCON")) << nombre;
    // DIAHORA acts as the control: it shows that the two columns above are hidden one by one and
    // not along with the whole grid.
    EXPECT_TRUE(Visible(*rejilla, "DIAHORA")) << nombre;
  }
  // 5 days of 6 hours: L1 .. V6 and nothing else.
  const Grid* disp = vista->findChild<Grid*>("DBGridProfDisp");
  std::vector<std::string> franjas;
  // Collects the visible slot columns in grid order, leaving out the three that describe the
  // teacher.
  for (const GridColumn& c : disp->Columns())
    if (Visible(*disp, c.field) && c.field != "NUM" && c.field != "PROF" && c.field != "NOMPROF")
      franjas.push_back(c.field);
  // Five days by six hours give 30 columns. This has to be an ASSERT, since front(), index 5 and
  // back() need a filled vector. Index 5 being L6 proves that the hours of one day run together
  // before the next day begins.
  ASSERT_EQ(franjas.size(), 30u);
  EXPECT_EQ(franjas.front(), "L1");
  EXPECT_EQ(franjas[5], "L6");
  EXPECT_EQ(franjas.back(), "V6");

  UsarConexFlex = 1;
  // With the view already open, the changed flag is applied by translating the view again.
  vista->TraducirMarcoSoluc();
  EXPECT_TRUE(Visible(*vista->findChild<Grid*>("DBGridFijas"), "CONFLEX"));
}

TEST_F(MarcoInformesTest, ReportTitlesAreTranslatedLabels) {
  TMarcoSoluc* vista = Abrir();
  const Grid* rejilla = vista->findChild<Grid*>("DBGridSinColocar");
  // Keyed by field, so the checks do not depend on column order; a missing field yields an empty
  // title and fails the comparison.
  std::map<std::string, std::string> titulos;
  for (const GridColumn& c : rejilla->Columns()) titulos[c.field] = c.title;
  EXPECT_EQ(titulos["PROFR"], "Prof.~Reasig");
  EXPECT_EQ(titulos["DIAHORA"], "Dia (Hora)");
  // The accented letter is the single byte F3, not a UTF-8 pair. The escape ends there because n
  // is not a hexadecimal digit.
  EXPECT_EQ(titulos["CON"], "Conexi\xF3n");
  const Grid* info = vista->findChild<Grid*>("DBGridInfoProf");
  EXPECT_EQ(info->Columns().back().title, "Cumple Max/Min.Ses.Prof");
}

TEST_F(MarcoInformesTest, TheCommentsPageHidesEditAndCopyAndDisablesPrinting) {
  // The main window's buttons and print item, by name.
  for (const char* nombre : {"SpeedButtonEditar", "SpeedButtonCopiar", "SpeedButtonQuitar",
                             "SpeedButtonCopiaClip", "SpeedButton9"}) {
    // The buttons exist before the view opens and belong to the main window, which deletes them
    // with itself.
    auto* boton = new QToolButton(principal.get());
    boton->setObjectName(nombre);
  }
  auto* imprimir = new QAction(principal.get());
  imprimir->setObjectName("MImprimir");
  auto boton = [&](const char* nombre) { return principal->findChild<QToolButton*>(nombre); };

  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabComent");
  // isHidden() reads the button's own state, so the result does not depend on whether the main
  // window is on screen.
  EXPECT_TRUE(boton("SpeedButtonEditar")->isHidden());
  EXPECT_TRUE(boton("SpeedButtonCopiar")->isHidden());
  EXPECT_TRUE(boton("SpeedButtonQuitar")->isHidden());
  EXPECT_FALSE(imprimir->isEnabled());
  EXPECT_FALSE(boton("SpeedButton9")->isEnabled());
  // The popup of the view has an item of the same name as the main window's
  // Edit item: the view's stays visible.
  EXPECT_TRUE(vista->PopupMenuSol()->findChild<QAction*>("MEditar")->isVisible());

  // The first round starts from the comments page, so it also proves that what that page hid or
  // disabled comes back.
  for (const char* pagina : {"TabSinColocar", "TabColocadas", "TabOtros", "TabProfe", "TabAulas"}) {
    vista->MostrarPagina(pagina);
    EXPECT_TRUE(imprimir->isEnabled()) << pagina;
    EXPECT_FALSE(boton("SpeedButtonEditar")->isHidden()) << pagina;
    // Copying to the clipboard is offered only on timetable pages, which in this list are TabProfe
    // and TabAulas.
    const bool horario =
        std::string(pagina).find("TabProfe") == 0 || std::string(pagina) == "TabAulas";
    EXPECT_EQ(boton("SpeedButtonCopiaClip")->isHidden(), !horario) << pagina;
  }
}

TEST_F(MarcoInformesTest, PopupEditingItemsNeedASolutionWithoutErrors) {
  TMarcoSoluc* vista = Abrir();
  auto accion = [&](const char* nombre) { return vista->findChild<QAction*>(nombre); };
  DocumentoEnCurso.SolucionCreada();
  HayErrores = 0;
  vista->PopupMenuSolPopup();
  // Enabled at first, so the disabled state checked below can only come from the error flag.
  EXPECT_TRUE(accion("MQuitar")->isEnabled());
  HayErrores = 1;
  vista->PopupMenuSolPopup();
  vista->PopupMenuSinColocarPopup();
  vista->PopupMenuOtrosInformesPopup();
  for (const char* n : {"MQuitar", "MPoner", "MEditar", "MFijar", "MFijarTodo", "MFijarHorario",
                        "MMarcar", "MMarcarTodo", "MPermutar", "MIntercambiar", "MConfigurarcelda",
                        "MMoverGenerar", "MEditar2", "MPonerGenerar", "MEditar1", "MMoverGenerar1"})
    EXPECT_FALSE(accion(n)->isEnabled()) << n;
  // Copying and the assistants stay available in spite of the errors.
  for (const char* n : {"MCopiar", "MAsistenteMoverGenerar2", "MCopiar1", "MAsistentePonerGenerar",
                        "MCopiar2", "MAsistenteMoverGenerar"})
    EXPECT_TRUE(accion(n)->isEnabled()) << n;
  // The error flag is cleared so that the absent solution is the sole reason left for disabling
  // MFijar.
  HayErrores = 0;
  DocumentoEnCurso.HaySolucion =
      0;  // the popup over a school without a timetable (no transition drops only it)
  vista->PopupMenuSolPopup();
  EXPECT_FALSE(accion("MFijar")->isEnabled());
  EXPECT_EQ(accion("MPermutar")->shortcut(), QKeySequence("Ctrl+U"));
}

}  // namespace
