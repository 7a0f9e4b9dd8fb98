// The one print command: which report follows from the active view and its
// page, the question on the entity pages, the preview only after confirmed
// print settings, and the refresh of the data view's information panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/DespachoImpresion.h"
#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "storage/Configuracion.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// Runs the decision on plain state values, with no window built, so a wrong rule shows up here
// apart from the wiring that the Imprimir tests below go through.
TEST(DecidirImpresion, TheReportFollowsTheActiveViewAndItsPage) {
  struct Caso {
    const char* que;
    EstadoImpresion estado;
    Informe informe;
    bool pregunta;
    bool panelPref;
  };
  // Sets only the data view's flag, focus flag and page; the rest keeps its defaults, so a row
  // differs from "no document" only in what it names.
  auto datos = [](const char* pagina, bool errores = false) {
    EstadoImpresion e;
    e.gruposDatos = true;
    e.erroresConFoco = errores;
    e.paginaDatos = pagina;
    return e;
  };
  // The outer and inner pages are separate inputs. The rows below show the inner one deciding
  // under TabComent as well as TabOtros: TabComent with TabNoAlter gives Listasd, while TabComent
  // with an unknown TabNueva gives Ninguno.
  auto soluc = [](const char* pagina, const char* otros = "") {
    EstadoImpresion e;
    e.gruposSoluc = true;
    e.paginaSoluc = pagina;
    e.paginaOtros = otros;
    return e;
  };
  // Starts from the teachers page on purpose: that page alone gives ListasPagina with the
  // question, so this row proves that the incidents flag overrides the page and drops the
  // question.
  EstadoImpresion incidencias = datos("TabProfes");
  incidencias.incidenciasActiva = true;
  // The columns are state, report, question, panel refresh. For example, TabProfes gives
  // ListasPagina with the question and no refresh; the same page with the errors grid focused
  // gives ListasErrores, no question and a refresh. Only teachers, groups and rooms ask, and only
  // incidents and errors refresh.
  const Caso casos[] = {
      {"no document", EstadoImpresion{}, Informe::Ninguno, false, false},
      {"incidents over the data view", incidencias, Informe::ListasIncidencias, false, true},
      {"errors grid focused", datos("TabProfes", true), Informe::ListasErrores, false, true},
      {"connections", datos("TabConex"), Informe::ConexPrint, false, false},
      {"subject names", datos("TabNomAsg"), Informe::ListasPagina, false, false},
      {"assignments", datos("TabAsig"), Informe::ListasPagina, false, false},
      {"teacher subjects", datos("TabAsigProf"), Informe::ListasPagina, false, false},
      {"teachers", datos("TabProfes"), Informe::ListasPagina, true, false},
      {"groups", datos("TabGrupos"), Informe::ListasPagina, true, false},
      {"rooms", datos("TabAulas"), Informe::ListasPagina, true, false},
      {"preference summary", datos("TabResPref"), Informe::Listasb, false, false},
      {"cross table", datos("TabPGA"), Informe::Listasc, false, false},
      {"departments", datos("TabDepart"), Informe::Ninguno, false, false},
      {"data comments", datos("TabComent"), Informe::Ninguno, false, false},
      {"one teacher", soluc("TabProfe"), Informe::HorariosIndividuales, false, false},
      {"one room", soluc("TabAula"), Informe::HorariosIndividuales, false, false},
      {"all groups", soluc("TabGrupos"), Informe::HorariosTodos, false, false},
      {"unplaced", soluc("TabSinColocar"), Informe::Listasd, false, false},
      {"placed", soluc("TabColocadas"), Informe::Listasd, false, false},
      {"fixed list", soluc("TabOtros", "TabFijas"), Informe::Listasd, false, false},
      {"free list", soluc("TabOtros", "TabLibres"), Informe::Listasd, false, false},
      {"teacher report", soluc("TabOtros", "TabInfHorProf"), Informe::ListasE, false, false},
      {"availability", soluc("TabOtros", "TabProfDisp"), Informe::ListasE, false, false},
      {"solution comments", soluc("TabComent", "TabNoAlter"), Informe::Listasd, false, false},
      {"unknown inner page", soluc("TabComent", "TabNueva"), Informe::Ninguno, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const DecisionImpresion decision = DecidirImpresion(c.estado);
    EXPECT_EQ(decision.informe, c.informe);
    EXPECT_EQ(decision.preguntarListaAsig, c.pregunta);
    EXPECT_EQ(decision.mostrarPanelPref, c.panelPref);
  }
  EXPECT_EQ(NombreInforme(Informe::ListasErrores), "FormListas");
  EXPECT_EQ(NombreInforme(Informe::HorariosTodos), "ImprimirHorariosTodos");
}

// Records every report asked for; each answers its print settings with `tag`.
class FabricaQueAnota : public FabricaInformes {
 public:
  // The view is kept as a bare pointer that the tests compare by address; the record doesn't own
  // it.
  struct Pedido {
    Informe informe;
    QWidget* vista;
  };
  // Holds a reference to the factory that made it, so it must not outlive that factory.
  class Formulario : public InformeImpresion {
   public:
    Formulario(FabricaQueAnota& f) : f_(f) {}
    // Reads the factory's tag at the moment of the call, so a test can change the answer between
    // two prints by assigning `tag`.
    int Tag() const override { return f_.tag; }
    void VistaPrevia() override { ++f_.vistasPrevias; }

   private:
    FabricaQueAnota& f_;
  };
  // Notes the request before any settings are answered, so a report whose settings are declined
  // still counts in `pedidos` but not in `vistasPrevias`.
  std::unique_ptr<InformeImpresion> Crear(Informe informe, QWidget* vista) override {
    pedidos.push_back({informe, vista});
    return std::make_unique<Formulario>(*this);
  }
  std::vector<Pedido> pedidos;
  // 1 lets the preview go ahead and 0 stands for declined settings.
  int tag = 1;
  int vistasPrevias = 0;
};

// Lives outside the fixture because the view factories are plain functions with no access to its
// members; SetUp puts it back to zero for each test.
int panelesPref = 0;

// Each page carries its name as object name as well as label. The first tab added becomes the
// current one, and the tests switch pages by index, so the order of `tabs` matters to them.
QTabWidget* Paginas(QWidget* vista, const char* nombre, std::initializer_list<const char*> tabs) {
  auto* paginas = new QTabWidget(vista);
  paginas->setObjectName(nombre);
  for (const char* tab : tabs) {
    auto* pagina = new QWidget;
    pagina->setObjectName(tab);
    paginas->addTab(pagina, tab);
  }
  return paginas;
}

// A bare data view with just the object names the print command and the tests look for. It opens
// on TabProfes, the page that asks the question; indexes 1 and 2 are the pages that print nothing.
QWidget* DatosConPaginas(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoDatos");
  Paginas(vista, "PageControl", {"TabProfes", "TabDepart", "TabComent"});
  auto* errores = new QWidget(vista);
  errores->setObjectName("gridErrores");
  errores->setFocusPolicy(Qt::StrongFocus);
  RegistrarComando(
      "MostrarPanelPref", [] { ++panelesPref; }, vista);
  return vista;
}

// The two tab widgets are siblings here, not nested, and each keeps its own current page. At the
// start they stand on TabProfe and TabFijas.
QWidget* SolucConPaginas(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoSoluc");
  Paginas(vista, "PageControl", {"TabProfe", "TabComent"});
  Paginas(vista, "PageControlOtros", {"TabFijas", "TabInfHorProf"});
  return vista;
}

class Imprimir : public ::testing::Test {
 protected:
  // The factories go in before the test body builds its TMainForm, so the views it opens are the
  // simple ones above. The previous report factory is kept for TearDown.
  void SetUp() override {
    CosturaFabricaMarcoDatos().set(DatosConPaginas);
    CosturaFabricaMarcoSoluc().set(SolucConPaginas);
    anterior_ = CosturaFabricaInformes().set(&fabrica_);
    panelesPref = 0;
  }
  // Runs after the test body's own window is gone and before `fabrica_` is destroyed, so the seam
  // is never left pointing at a dead factory. It also undoes a test that replaced the report
  // factory itself.
  void TearDown() override {
    CosturaFabricaInformes().set(anterior_);
    CosturaFabricaMarcoDatos().set(nullptr);
    CosturaFabricaMarcoSoluc().set(nullptr);
  }
  // Keeps the order of the requests, so a comparison checks the sequence as well as the reports.
  std::vector<Informe> Informes() const {
    std::vector<Informe> informes;
    for (const auto& p : fabrica_.pedidos) informes.push_back(p.informe);
    return informes;
  }
  zel::prueba::ProgramaPrueba programa_;
  FabricaQueAnota fabrica_;
  FabricaInformes* anterior_ = nullptr;
};

TEST_F(Imprimir, WithNoDocumentNothingIsPrinted) {
  TMainForm form;
  ScriptedScreen pantalla;
  form.findChild<QAction*>("MImprimir0")->trigger();
  EXPECT_TRUE(fabrica_.pedidos.empty());
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(Imprimir, TheTeachersPageAsksWhetherToIncludeTheSubjects) {
  TMainForm form;
  ScriptedScreen pantalla;
  // Opens the views but leaves the data view active: the first request below is made for
  // form.MarcoDatos().
  form.MostrarMarcoSoluc();
  // The answer picks the report: No leads to ListasPagina and Yes to EstructPr. The two prints,
  // one by method and one by menu action, use up these answers in order.
  pantalla.expectMessage("\xBFIncluir lista de asignaturas?", Answer::No);
  pantalla.expectMessage("\xBFIncluir lista de asignaturas?", Answer::Yes);
  form.FilePrint();
  fabrica_.tag = 0;  // the planner declines the print settings
  form.findChild<QAction*>("MImprimir")->trigger();
  ASSERT_EQ(pantalla.messages().size(), 2u);
  EXPECT_EQ(pantalla.messages()[0].caption, TituloAtencion);
  EXPECT_EQ(pantalla.messages()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(pantalla.messages()[0].icon, Icon::Question);
  EXPECT_EQ(Informes(), (std::vector<Informe>{Informe::ListasPagina, Informe::EstructPr}));
  EXPECT_EQ(fabrica_.pedidos[0].vista, form.MarcoDatos());
  EXPECT_EQ(fabrica_.vistasPrevias, 1) << "no preview without confirmed settings";
  EXPECT_EQ(panelesPref, 0);

  // The departments and comments pages print nothing.
  auto* paginas = form.MarcoDatos()->findChild<QTabWidget*>("PageControl");
  // The total checked afterwards is still the 2 requests made above, so neither page added one.
  for (int pagina : {1, 2}) {
    paginas->setCurrentIndex(pagina);
    form.FilePrint();
  }
  EXPECT_EQ(fabrica_.pedidos.size(), 2u);
}

TEST_F(Imprimir, TheFocusedErrorsGridIsListedWhateverThePage) {
  TMainForm form;
  form.show();
  form.MostrarMarcoSoluc();
  // Qt gives keyboard focus only inside the active window, so the window must be shown and active
  // before the grid can take it. The checks stop the test early if that fails, since without the
  // focus the teachers page would ask its question instead.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* errores = form.MarcoDatos()->findChild<QWidget*>("gridErrores");
  errores->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), errores);
  form.FilePrint();
  EXPECT_EQ(Informes(), std::vector<Informe>{Informe::ListasErrores});
  EXPECT_EQ(panelesPref, 1) << "the data view refreshes its information panel afterwards";
}

TEST_F(Imprimir, TheIncidentsWindowListsItsIncidentsThoughTheDataViewIsOpen) {
  TMainForm form;
  form.show();
  form.MostrarMarcoSoluc();
  // Declared after its parent `form`, so it is destroyed first; otherwise the parent would delete
  // a dialog that lives on the stack.
  QDialog incidencias(&form);
  incidencias.setObjectName("FormIncidencias");
  // exec() blocks until the dialog closes, so the print is queued beforehand and runs inside the
  // dialog's own event loop, while it is open. The accept() is what lets exec() return.
  QTimer::singleShot(0, [&] {
    form.FilePrint();
    incidencias.accept();
  });
  incidencias.exec();
  EXPECT_EQ(Informes(), std::vector<Informe>{Informe::ListasIncidencias});
  ASSERT_FALSE(fabrica_.pedidos.empty());
  EXPECT_EQ(fabrica_.pedidos[0].vista, &incidencias);
  EXPECT_EQ(panelesPref, 1);
}

TEST_F(Imprimir, ASolutionViewPrintsItsTimetablesOrTheCurrentOtherReport) {
  TMainForm form;
  form.MostrarMarcoSoluc();
  // From here on the solution view is the active one, so the reports are asked for it and not for
  // the data view.
  form.ActivarMarcoSoluc(form.ListaMarcoSoluc(0));
  form.findChild<QToolButton*>("SpeedButton9")->click();
  auto* paginas = form.MarcoSoluc()->findChild<QTabWidget*>("PageControl");
  auto* otros = form.MarcoSoluc()->findChild<QTabWidget*>("PageControlOtros");
  // The inner page is still TabFijas, so this print gives Listasd; moving the inner tabs to index
  // 1, TabInfHorProf, then gives ListasE with the outer page unchanged.
  paginas->setCurrentIndex(1);  // the comments page
  form.FilePrint();
  otros->setCurrentIndex(1);
  form.FilePrint();
  EXPECT_EQ(Informes(), (std::vector<Informe>{Informe::HorariosIndividuales, Informe::Listasd,
                                              Informe::ListasE}));
  for (const auto& pedido : fabrica_.pedidos) EXPECT_EQ(pedido.vista, form.MarcoSoluc());
  EXPECT_EQ(fabrica_.vistasPrevias, 3);
}

// Without a report of its own installed, a report runs the target its view
// registered, or says that it is not available yet.
TEST_F(Imprimir, TheStandInFactoryRunsTheViewsRegisteredReport) {
  // Takes out the recording factory that SetUp installed, so nothing reaches `fabrica_` in this
  // test.
  CosturaFabricaInformes().set(nullptr);
  TMainForm form;
  ScriptedScreen pantalla;
  form.MostrarMarcoSoluc();
  form.ActivarMarcoSoluc(form.ListaMarcoSoluc(0));
  form.FilePrint();
  // The literal is split because a hex escape takes in every hex digit after it: written together,
  // the "a" would become part of the escape.
  EXPECT_EQ(pantalla.statusText(0),
            "Todav\xED"
            "a no disponible");
  int impresos = 0;
  RegistrarComando(
      "ImprimirHorariosIndividuales", [&] { ++impresos; }, form.MarcoSoluc());
  // The same page as before, but now the command exists, so it runs once instead of leaving the
  // status text.
  form.FilePrint();
  EXPECT_EQ(impresos, 1);
}

}  // namespace
}  // namespace zel
