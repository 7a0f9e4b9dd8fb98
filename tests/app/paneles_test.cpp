// How the main window shares its area: the layout buttons, the splitters,
// the "Datos" item, the room made for the errors list, and the grid font
// chosen in the toolbar boxes.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <cstring>

#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"

namespace {

QWidget* DatosFalsos(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoDatos");
  vista->setMinimumHeight(300);  // as a real data view's form needs
  return vista;
}

QWidget* SolucFalsa(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoSoluc");
  return vista;
}

class Paneles : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::CosturaFabricaMarcoDatos().set(DatosFalsos);
    zel::CosturaFabricaMarcoSoluc().set(SolucFalsa);
  }
  void TearDown() override {
    zel::CosturaFabricaMarcoDatos().set(nullptr);
    zel::CosturaFabricaMarcoSoluc().set(nullptr);
  }
  // A window of `ancho` x 768 pixels (toolbar 38) with the data view open.
  void Abrir(TMainForm& form, int ancho = 1024) {
    form.setWindowState(Qt::WindowNoState);
    form.resize(ancho, 768);
    form.show();
    QApplication::processEvents();
    form.resize(ancho, 768);
    form.MostrarMarcoDatos(0);
    QApplication::processEvents();
  }
  void Pulsar(TMainForm& form, const char* boton) { form.findChild<QToolButton*>(boton)->click(); }
  zel::prueba::ProgramaPrueba programa_;
};

}  // namespace

// 768 pixels, 38 of toolbar: half of the rest, nothing, all but 80 pixels.
TEST_F(Paneles, TheLayoutButtonsSetTheSolutionPanelHeight) {
  TMainForm form;
  Abrir(form);
  ASSERT_EQ(form.height(), 768);
  const struct {
    const char* boton;
    int alto;
  } casos[] = {{"SBLayout1", 365}, {"SBLayout2", 0}, {"SBLayout3", 650}, {"SBLayout2", 0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.boton);
    Pulsar(form, caso.boton);
    EXPECT_EQ(zel::AltoPanelSol, caso.alto);
    EXPECT_EQ(form.AltoPanelSolRecordado(), caso.alto);
    EXPECT_EQ(form.AltoPanelSolActual(), caso.alto) << "the panel really takes it";
  }
  for (const char* nombre : {"SBLayout1", "SBLayout2", "SBLayout3", "MMarcoDatos", "CBSincro",
                             "MFuente", "OvcFontComboBox", "OvcComboSizeFontBox"})
    EXPECT_TRUE(zel::HayComando(nombre)) << nombre;
}

// Errors close the solution panel; the height to come back to is the one
// last set by a button or by the splitter while there were no errors.
TEST_F(Paneles, ErrorsMakeRoomAndTheRememberedHeightComesBack) {
  TMainForm form;
  Abrir(form);
  Pulsar(form, "SBLayout1");
  zel::HayErrores = 1;
  form.AjustarPaneles();
  EXPECT_EQ(zel::AltoPanelSol, 0);
  EXPECT_EQ(form.AltoPanelSolActual(), 0);
  EXPECT_EQ(form.AltoPanelSolRecordado(), 365);

  Pulsar(form, "SBLayout3");
  EXPECT_EQ(zel::AltoPanelSol, 0) << "solution only does nothing while errors show";
  EXPECT_EQ(form.AltoPanelSolRecordado(), 365);

  // The splitter moved while errors show: stored, not remembered.
  auto* divisor = form.findChild<QSplitter*>("SplitHor");
  divisor->setSizes({400, 200});
  form.SplitHorMoved();
  EXPECT_EQ(zel::AltoPanelSol, form.AltoPanelSolActual());
  EXPECT_GT(zel::AltoPanelSol, 0);
  EXPECT_EQ(form.AltoPanelSolRecordado(), 365);

  zel::HayErrores = 0;
  form.AjustarPaneles();
  EXPECT_EQ(zel::AltoPanelSol, 365);

  // Without errors the splitter's height is the one remembered.
  divisor->setSizes({450, 150});
  form.SplitHorMoved();
  EXPECT_EQ(form.AltoPanelSolRecordado(), zel::AltoPanelSol);
}

TEST_F(Paneles, WithAFloatingViewOpenErrorsResizeNothing) {
  TMainForm form;
  Abrir(form);
  Pulsar(form, "SBLayout1");
  form.MostrarMarcoSoluc();
  form.MostrarMarcoSoluc();
  ASSERT_TRUE(form.MarcoSolucAbierto(1));
  zel::HayErrores = 1;
  form.AjustarPaneles();
  EXPECT_EQ(zel::AltoPanelSol, 365);
}

// "Datos": the data view alone, with the information panel as wide as the
// window leaves beyond 500 pixels, and never below its minimum.
TEST_F(Paneles, TheDataItemWidensTheInformationPanelWithinItsMinimum) {
  {
    TMainForm form;
    Abrir(form, 1024);
    Pulsar(form, "SBLayout1");
    form.EjecutarOrden("MMarcoDatos");
    EXPECT_EQ(zel::AltoPanelSol, 0);
    EXPECT_EQ(form.AltoPanelSolRecordado(), 0);
    EXPECT_EQ(zel::AnchoPanelInfo, 1024 - 500);
  }
  TMainForm estrecha;
  // The toolbar alone is wider than 400 pixels: out of the way.
  estrecha.findChild<QWidget*>("SpeedBarInicio")->hide();
  Abrir(estrecha, 400);
  ASSERT_EQ(estrecha.width(), 400);
  estrecha.EjecutarOrden("MMarcoDatos");
  const int minimo = estrecha.findChild<QWidget*>("PanelInfo")->minimumWidth();
  EXPECT_EQ(zel::AnchoPanelInfo, minimo);
  EXPECT_EQ(estrecha.AnchoPanelInfoActual(), minimo);
}

// The size box takes the leading digits of its text; 0 and text without
// digits leave the size; the data view's grids and memo take the font.
TEST_F(Paneles, TheSizeBoxSetsTheGridFontOfTheDataView) {
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::CosturaFabricaMarcoDatos().set(nullptr);
  zel::TDataMod datos;
  TMainForm form(&datos);
  Abrir(form);
  QWidget* marco = form.MarcoDatos();
  ASSERT_NE(marco, nullptr);
  auto* caja = form.findChild<QComboBox*>("OvcComboSizeFontBox");
  zel::FuenteRejilla.Tamano = 10;
  const struct {
    const char* texto;
    int tamano;
  } casos[] = {{"0", 10}, {"abc", 10}, {"14", 14}, {"", 14}, {"16 pt", 16}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    caja->setCurrentText(caso.texto);
    form.EjecutarOrden("OvcComboSizeFontBox", caja);
    EXPECT_EQ(zel::FuenteRejilla.Tamano, caso.tamano);
  }
  for (const char* nombre : {"DBGridNomAsg", "DBGridAsig", "MemoComent"}) {
    SCOPED_TRACE(nombre);
    auto* control = marco->findChild<QWidget*>(nombre);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->font().pointSize(), 16);
  }
  // The rows follow the font, in the fixed columns too.
  for (const char* nombre : {"DBGridNomAsg", "DBGridAsig"}) {
    SCOPED_TRACE(nombre);
    auto* rejilla = marco->findChild<QTableView*>(nombre);
    const int alto = QFontMetrics(rejilla->font()).height();
    EXPECT_GE(rejilla->verticalHeader()->defaultSectionSize(), alto);
    for (auto* fija : rejilla->findChildren<QTableView*>())
      EXPECT_EQ(fija->verticalHeader()->defaultSectionSize(),
                rejilla->verticalHeader()->defaultSectionSize());
  }
  // The font box names the family the grids really show.
  EXPECT_EQ(form.findChild<QFontComboBox*>("OvcFontComboBox")->currentFont().family(),
            QFontInfo(marco->findChild<QWidget*>("DBGridAsig")->font()).family());
  // A font without a name still takes the size typed.
  std::memset(zel::FuenteRejilla.Nombre, 0, sizeof zel::FuenteRejilla.Nombre);
  caja->setCurrentText("20");
  form.EjecutarOrden("OvcComboSizeFontBox", caja);
  EXPECT_EQ(marco->findChild<QWidget*>("DBGridAsig")->font().pointSize(), 20);
}
