// The help that comes with the program: every help context a window sets has
// a topic, every link of every topic leads somewhere, and F1, the help menu
// and the help buttons open the right topic in the one help window.

#include "platform/core/Ayuda.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/FormAcercade.h"
#include "app/FormAsistenteEntrarDatos.h"
#include "app/FormAsistenteFundirHorarios.h"
#include "app/FormAsistenteGenerar.h"
#include "app/FormAyuda.h"
#include "app/FormCambioIdioma.h"
#include "app/FormCambioIdioma2.h"
#include "app/FormPrefAsist.h"
#include "app/MainForm.h"
#include "dataentry/forms/FormAnadirEntidades.h"
#include "dataentry/forms/FormAnadirGrupo.h"
#include "generation/forms/FormGenerar.h"
#include "generation/forms/FormParaGen.h"
#include "interchange/forms/FormAsistenteExportar.h"
#include "interchange/forms/FormAsistenteImportarDatos.h"
#include "model/Carpetas.h"
#include "model/Instalada.h"
#include "printing/forms/FormSelecAsig.h"
#include "solutions/forms/FormEditarSesion.h"
#include "solutions/forms/FormPermutar.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "storage/forms/FormEstados.h"
#include "storage/forms/FormRespaldo.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAyuda = fs::path(ZEL_SOURCE_DIR) / "resources/programa/Ayuda";
const fs::path kCastellano = kAyuda / "Castellano";

std::string Leer(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Every help context `raiz` and the objects it holds carry.
void AnadirContextos(const QObject* raiz, std::set<int>& contextos) {
  std::vector<const QObject*> objetos{raiz};
  for (const QObject* o : raiz->findChildren<QObject*>()) objetos.push_back(o);
  for (const QObject* o : objetos)
    if (const int c = o->property("HelpContext").toInt(); c != 0) contextos.insert(c);
}

// The contexts the program's sources set by name, for the windows a walk
// cannot open on its own.
std::set<int> ContextosEnFuentes() {
  static const QRegularExpression fijado(
      QStringLiteral("setProperty\\(\"HelpContext\",\\s*(\\d+)\\)"));
  std::set<int> contextos;
  for (const char* carpeta : {"platform", "model", "generation", "storage", "dataentry",
                              "solutions", "printing", "interchange", "app"}) {
    for (const auto& entrada :
         fs::recursive_directory_iterator(fs::path(ZEL_SOURCE_DIR) / carpeta)) {
      if (entrada.path().extension() != ".cpp") continue;
      const QString fuente = QString::fromStdString(Leer(entrada.path()));
      for (auto it = fijado.globalMatch(fuente); it.hasNext();)
        contextos.insert(it.next().captured(1).toInt());
    }
  }
  return contextos;
}

// The help window in force, wherever it stands (null until the first request).
TFormAyuda* VentanaDeAyuda() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* ayuda = dynamic_cast<TFormAyuda*>(w)) return ayuda;
  return nullptr;
}

QString DestinoMostrado() {
  const TFormAyuda* ayuda = VentanaDeAyuda();
  return ayuda != nullptr && ayuda->isVisible() ? ayuda->DestinoActual() : QString();
}

class Ayuda : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(zel::CrearTablas(), 1);
    // The program folder as the build prepares it: the help beside the program.
    ASSERT_TRUE(programa_.Copiar("Ayuda"));
  }
  void TearDown() override { delete VentanaDeAyuda(); }

  zel::prueba::ProgramaPrueba programa_;
};

using Fabrica = std::function<std::unique_ptr<QWidget>(TMainForm&, zel::TDataMod&)>;

template <typename T>
Fabrica De() {
  return [](TMainForm& form, zel::TDataMod&) { return std::make_unique<T>(&form); };
}

// The dialogs and windows the program opens, built the way their commands build them.
std::vector<Fabrica> Ventanas() {
  return {
      De<TFormAsistenteGenerar>(),
      De<TFormAcercade>(),
      De<TFormPrefAsist>(),
      De<TFormAsistenteFundirHorarios>(),
      De<TFormCambioIdioma>(),
      De<TFormAnadirProfes>(),
      De<TFormAnadirAulas>(),
      De<TFormAnadirGrupo>(),
      De<zel::TFormAsistenteImportarDatos>(),
      De<zel::TFormAsistenteExportar>(),
      De<TFormParaGen>(),
      De<zel::TFormPermutar>(),
      De<zel::TFormSelecAsig>(),
      De<TFormEstados>(),
      De<TFormRespaldo>(),
      [](TMainForm& form, zel::TDataMod&) { return std::make_unique<TFormCambioIdioma2>(form); },
      [](TMainForm& form, zel::TDataMod& datos) {
        return std::make_unique<zel::TFormEditarSesion1>(&datos, &form);
      },
      [](TMainForm& form, zel::TDataMod& datos) {
        return std::make_unique<zel::TFormGenerar>(
            datos, [] { return int64_t{0}; }, &form);
      },
  };
}

TEST_F(Ayuda, EveryHelpContextTheProgramSetsHasATopic) {
  std::set<int> contextos;
  {
    zel::TDataMod datos;
    TMainForm form(&datos);
    ASSERT_TRUE(form.preparada());
    form.show();
    form.MostrarMarcoDatos(0);
    form.MostrarMarcoSoluc();
    AnadirContextos(&form, contextos);
    for (const Fabrica& fabrica : Ventanas())
      AnadirContextos(fabrica(form, datos).get(), contextos);
    // The data-entry guide sets the context of each of its steps.
    for (int paso = 1; paso <= 10; ++paso) contextos.insert(PasoDeEntrarDatos(paso).ayuda);
    form.CerrarVentanas();
  }
  for (const int c : {1000, 1030, 1033, 1038, 1051, 1053, 1043, 10046, 1115})
    EXPECT_TRUE(contextos.count(c) != 0) << c << " was not reached by the walk";
  const std::set<int> deFuentes = ContextosEnFuentes();
  contextos.insert(deFuentes.begin(), deFuentes.end());

  const zel::TemasAyuda temas(QString::fromStdString(kCastellano.string()));
  std::vector<int> sinTema;
  for (const int c : contextos)
    if (temas.Tema(c).isEmpty()) sinTema.push_back(c);
  std::string lista;
  for (const int c : sinTema) lista += std::to_string(c) + " ";
  EXPECT_TRUE(sinTema.empty()) << "help contexts without a topic: " << lista;
  EXPECT_GT(contextos.size(), 80u);
}

// Links and pictures point to pages of the same folder, and an anchor to a
// name or id that the page holds. Every language's folder is checked.
TEST(AyudaEnlaces, EveryLinkOfEveryTopicResolves) {
  static const QRegularExpression enlace(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
  ASSERT_TRUE(fs::exists(kCastellano / "contenido.html"));
  ASSERT_TRUE(fs::exists(kCastellano / "como-usar-la-ayuda.html"));
  ASSERT_TRUE(fs::exists(kCastellano / "indice.html"));
  int enlaces = 0;
  for (const auto& idioma : fs::directory_iterator(kAyuda)) {
    for (const auto& pagina : fs::directory_iterator(idioma.path())) {
      if (pagina.path().extension() != ".html") continue;
      const QString html = QString::fromStdString(Leer(pagina.path()));
      for (auto it = enlace.globalMatch(html); it.hasNext();) {
        const QString destino = it.next().captured(1);
        ++enlaces;
        const QString archivo = destino.section('#', 0, 0);
        const QString ancla = destino.section('#', 1);
        const std::string donde = pagina.path().string() + " -> " + destino.toStdString();
        ASSERT_FALSE(archivo.isEmpty()) << donde;
        ASSERT_FALSE(archivo.contains('/') || archivo.contains(':')) << donde;
        const fs::path objetivo = idioma.path() / archivo.toStdString();
        ASSERT_TRUE(fs::exists(objetivo)) << donde;
        if (ancla.isEmpty()) continue;
        const QString suyo = QString::fromStdString(Leer(objetivo));
        EXPECT_TRUE(suyo.contains("name=\"" + ancla + "\"") ||
                    suyo.contains("id=\"" + ancla + "\""))
            << donde;
      }
    }
  }
  EXPECT_GT(enlaces, 200);
}

// Every word the index explains is also used by a topic that the search
// brings up.
TEST(AyudaBusqueda, TheSearchFindsEveryTermOfTheIndexInATopic) {
  static const QRegularExpression termino(
      QStringLiteral("<dt><a name=\"[^\"]+\"></a><b>([^<]+)</b>"));
  const zel::TemasAyuda temas(QString::fromStdString(kCastellano.string()));
  int terminos = 0;
  for (auto it = termino.globalMatch(temas.Html("indice.html")); it.hasNext();) {
    const QString palabra = it.next().captured(1);
    ++terminos;
    bool enUnTema = false;
    for (const zel::TemaEncontrado& t : temas.Buscar(palabra))
      enUnTema = enUnTema || t.archivo != QLatin1String("indice.html");
    EXPECT_TRUE(enUnTema) << palabra.toStdString();
  }
  EXPECT_GE(terminos, 9);
}

TEST_F(Ayuda, TheHelpWindowSearchesGoesBackAndForwardAndFallsBackOnTheContents) {
  TFormAyuda ayuda(zel::CarpetaAyudaPrograma());
  ayuda.show();
  ayuda.MostrarTema(424242);
  EXPECT_EQ(ayuda.DestinoActual(), QString("contenido.html"));
  auto* arbol = ayuda.findChild<QWidget*>("ArbolContenido");
  ASSERT_NE(arbol, nullptr);

  ayuda.MostrarTema(1000);
  ayuda.MostrarTema(1038);
  EXPECT_EQ(ayuda.DestinoActual(), QString("lineas-asignatura.html#ayuda-1038"));
  // The contents tree shows where the planner is.
  auto* lineaActual = ayuda.findChild<QTreeWidget*>("ArbolContenido")->currentItem();
  ASSERT_NE(lineaActual, nullptr);
  EXPECT_EQ(lineaActual->text(0), QString::fromUtf8("Asignaturas: las líneas"));
  auto* atras = ayuda.findChild<QPushButton*>("BAtras");
  auto* adelante = ayuda.findChild<QPushButton*>("BAdelante");
  ASSERT_TRUE(atras->isEnabled());
  QTest::mouseClick(atras, Qt::LeftButton);
  EXPECT_EQ(ayuda.DestinoActual(), QString("ventana-principal.html#ayuda-1000"));
  ASSERT_TRUE(adelante->isEnabled());
  QTest::mouseClick(adelante, Qt::LeftButton);
  EXPECT_EQ(ayuda.DestinoActual(), QString("lineas-asignatura.html#ayuda-1038"));

  // The planner types a term of the index and opens the first page found.
  auto* texto = ayuda.findChild<QWidget*>("EdBuscar");
  ASSERT_NE(texto, nullptr);
  QTest::keyClicks(texto, QString::fromUtf8("conexion flexible"));
  QTest::keyClick(texto, Qt::Key_Return);
  auto* resultados = ayuda.findChild<QListWidget*>("ListaResultados");
  ASSERT_GT(resultados->count(), 0);
  QStringList paginas;
  for (int i = 0; i < resultados->count(); ++i)
    paginas << resultados->item(i)->data(Qt::UserRole).toString();
  EXPECT_TRUE(paginas.contains("conexiones.html")) << paginas.join(' ').toStdString();
  EXPECT_TRUE(paginas.contains("indice.html"));
  const QRect fila = resultados->visualItemRect(resultados->item(0));
  QTest::mouseClick(resultados->viewport(), Qt::LeftButton, {}, fila.center());
  EXPECT_EQ(ayuda.DestinoActual(), paginas.first());

  ayuda.Buscar("xyzzy");
  EXPECT_EQ(resultados->count(), 0);
  EXPECT_TRUE(ayuda.findChild<QWidget*>("LSinResultados")->isVisible());
}

// F1 on a window, a page of it or a control of it opens the topic of the
// nearest help context, in the one help window of the program.
TEST_F(Ayuda, F1OpensTheTopicOfTheControlElseOfItsWindow) {
  zel::TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  form.show();
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_EQ(DestinoMostrado(), QString("ventana-principal.html#ayuda-1000"));
  TFormAyuda* ventana = VentanaDeAyuda();

  form.MostrarMarcoDatos(0);
  form.MostrarMarcoSoluc();
  auto* paginas = form.MarcoDatos()->findChild<QTabWidget*>("PageControl");
  const struct {
    const char* pagina;  // the data page shown first; none: a solution view's control
    const char* control;
    const char* destino;
  } casos[] = {
      {"TabNomAsg", "DBGridNomAsg", "nombres-asignaturas.html#ayuda-1032"},
      {"TabProfes", "TabProfes", "profesores-grupos-aulas.html#ayuda-1033"},
      {"TabAsig", "DBGridAsig", "lineas-asignatura.html#ayuda-1038"},
      {"TabConex", "TabConex", "conexiones.html#ayuda-4011"},
      {nullptr, "DrawGridGrup", "soluciones.html#ayuda-1053"},
      {nullptr, "DBGridSinColocar", "soluciones.html#ayuda-1058"},
      {nullptr, "TabProfes", "soluciones.html#ayuda-1055"},
  };
  for (const auto& caso : casos) {
    // Both views have pages of the same names: the data page, or the
    // solution view's.
    QWidget* vista = caso.pagina != nullptr ? form.MarcoDatos() : form.MarcoSoluc();
    if (caso.pagina != nullptr) paginas->setCurrentWidget(vista->findChild<QWidget*>(caso.pagina));
    auto* control = vista->findChild<QWidget*>(caso.control);
    ASSERT_NE(control, nullptr) << caso.control;
    QTest::keyClick(control, Qt::Key_F1);
    EXPECT_EQ(DestinoMostrado(), QString(caso.destino)) << caso.control;
  }
  EXPECT_EQ(VentanaDeAyuda(), ventana) << "one help window, reused";

  // A dialog: its own context, or its window's.
  TFormAsistenteGenerar asistente(&form);
  asistente.show();
  QTest::keyClick(asistente.findChild<QWidget*>("BSiguiente"), Qt::Key_F1);
  EXPECT_EQ(DestinoMostrado(), QString("asistente-generar.html#ayuda-10046"));
  zel::TFormGenerar generar(
      datos, [] { return int64_t{0}; }, &form);
  generar.show();
  QTest::keyClick(generar.findChild<QWidget*>("BGenerar"), Qt::Key_F1);
  EXPECT_EQ(DestinoMostrado(), QString("dialogo-generar.html#ayuda-1043"));
  form.CerrarVentanas();
}

TEST_F(Ayuda, TheHelpMenuOpensTheContentsAndTheHelpOnHelp) {
  zel::TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  const struct {
    const char* item;
    const char* destino;
  } casos[] = {{"MContenidos0", "contenido.html"},
               {"MComoUsarAyuda0", "como-usar-la-ayuda.html"},
               {"MContenidos", "contenido.html"},
               {"MComoUsar", "como-usar-la-ayuda.html"}};
  for (const auto& caso : casos) {
    auto* accion = form.findChild<QAction*>(caso.item);
    ASSERT_NE(accion, nullptr) << caso.item;
    accion->trigger();
    EXPECT_EQ(DestinoMostrado(), QString(caso.destino)) << caso.item;
  }
}

// Each dialog's help button asks for its own context.
TEST_F(Ayuda, EveryHelpButtonAsksForItsContext) {
  zel::TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  zel::AyudaGuionizada ayuda;
  zel::Instalada<zel::VentanaAyuda> instalada(zel::CosturaAyuda(), &ayuda);
  const struct {
    Fabrica fabrica;
    int contexto;
  } casos[] = {
      {De<TFormAsistenteGenerar>(), 10046},
      {De<TFormAsistenteFundirHorarios>(), 10004},
      {De<zel::TFormAsistenteImportarDatos>(), 10048},
      {De<zel::TFormAsistenteExportar>(), 10050},
      {[](TMainForm& f, zel::TDataMod& d) {
         return std::make_unique<zel::TFormEditarSesion1>(&d, &f);
       },
       1115},
  };
  for (const auto& caso : casos) {
    ayuda.temas.clear();
    const std::unique_ptr<QWidget> ventana = caso.fabrica(form, datos);
    auto* boton = ventana->findChild<QAbstractButton*>("BAyuda");
    ASSERT_NE(boton, nullptr) << caso.contexto;
    ASSERT_TRUE(boton->isEnabled()) << caso.contexto;
    boton->click();
    EXPECT_EQ(ayuda.temas, std::vector<int>{caso.contexto});
  }
}

// Help asked from inside a modal dialog comes up where the planner can use
// it, and goes back to the program, still open, when the dialog closes.
TEST_F(Ayuda, HelpFromAModalDialogIsUsableAndOutlivesIt) {
  zel::TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  form.show();
  auto dialogo = std::make_unique<TFormAcercade>(&form);
  QWidget* padreDurante = nullptr;
  QTimer::singleShot(0, dialogo.get(), [&] {
    QTest::keyClick(dialogo.get(), Qt::Key_F1);
    padreDurante = VentanaDeAyuda() != nullptr ? VentanaDeAyuda()->parentWidget() : nullptr;
    dialogo->accept();
  });
  dialogo->exec();
  EXPECT_EQ(padreDurante, dialogo.get());
  dialogo.reset();
  ASSERT_NE(VentanaDeAyuda(), nullptr) << "the help window outlives the dialog";
  EXPECT_EQ(VentanaDeAyuda()->parentWidget(), nullptr);
  EXPECT_EQ(DestinoMostrado(), QString("acerca-de.html#ayuda-1077"));
}

}  // namespace
