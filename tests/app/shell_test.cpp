// The main window as the planner meets it: its start in an empty program
// folder, the close prompt, the view slots, the title, the translation on
// every activation and the help that is not there.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace {

namespace fs = std::filesystem;

// A fresh program folder and model for each test.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override { carpeta_ = programa_.Texto(); }
  // The view factories live outside the fixture, so fakes set by one test would build the views of
  // the next. Null is set after each test, also after those that never replaced them.
  void TearDown() override {
    zel::CosturaFabricaMarcoDatos().set(nullptr);
    zel::CosturaFabricaMarcoSoluc().set(nullptr);
  }
  // Replaces the whole file: the stream opens truncating and, being a temporary, is closed before
  // the call returns, so the bytes are on disk for the next reader. Binary mode keeps the \r\n
  // ends and the Windows-1252 bytes as given.
  void EscribirIdioma(const std::string& bytes) {
    std::ofstream(carpeta_ + "/Castellano.IDI", std::ios::binary) << bytes;
  }

  zel::prueba::ProgramaPrueba programa_;
  std::string carpeta_;
};

// The row count of a dBase file's header.
uint32_t FilasDbf(const std::string& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  // Zeroed, so a file shorter than eight bytes gives defined values. A missing file would count as
  // 0 rows as well, which is why the caller asserts first that the path was found.
  unsigned char cabecera[8] = {};
  archivo.read(reinterpret_cast<char*>(cabecera), sizeof cabecera);
  // The count is little-endian in bytes 4 to 7: 2C 01 00 00 gives 44 + 256 = 300. The top byte is
  // widened to unsigned first, because 0x80 or more shifted by 24 does not fit an int.
  return cabecera[4] | cabecera[5] << 8 | cabecera[6] << 16 | uint32_t{cabecera[7]} << 24;
}

TEST_F(Shell, StartsEmptyWithOnlyTheOpenGroupAndLeavesItsSettings) {
  {
    // The window lives in an inner scope so that the settings file can be looked for twice: while
    // the window exists, and again once its destructor has run.
    TMainForm form;
    ASSERT_TRUE(form.preparada());
    form.show();
    QApplication::processEvents();
    form.FormActivate();
    EXPECT_EQ(form.windowTitle(), QString("Zelterra  "));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    for (const char* grupo : {"PanelSBAbrir", "PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc"}) {
      auto* panel = form.findChild<QWidget*>(grupo);
      ASSERT_NE(panel, nullptr) << grupo;
      // isVisible() also needs every ancestor to be shown, so this comparison depends on the
      // show() above. Exactly one of the four groups, PanelSBAbrir, must answer true.
      EXPECT_EQ(panel->isVisible(), std::string(grupo) == "PanelSBAbrir") << grupo;
    }
    for (const char* nombre : {"SpeedBarInicio", "SplitVert", "Panel1", "PanelDat", "SplitHor",
                               "PanelInfo", "StatusLine", "OvcMeter1"})
      EXPECT_NE(form.findChild<QWidget*>(nombre), nullptr) << nombre;
    EXPECT_EQ(form.findChild<QWidget*>("PanelSol")->height(), 5);
    EXPECT_EQ(form.findChild<QWidget*>("PanelInfo")->width(), 50) << "its minimum width applies";
    EXPECT_EQ(form.MarcoDatos(), nullptr);
    EXPECT_EQ(form.MarcoSoluc(), nullptr);
    EXPECT_EQ(zel::ValidacionActiva, 1);
    EXPECT_EQ(zel::ClavesPendientes, 1);
    EXPECT_EQ(zel::SesionPanel, -1);
    for (const char* tabla : {"asig.dbf", "prof.dbf", "errores.dbf"}) {
      const std::string ruta = zel::findFileNoCase(carpeta_, tabla);
      ASSERT_FALSE(ruta.empty()) << tabla;
      EXPECT_EQ(FilasDbf(ruta), 0u) << tabla;
    }
    // The settings file must not appear while the window is open. The check after the scope finds
    // it, so it is written on the way out and not at the start.
    EXPECT_TRUE(zel::findFileNoCase(carpeta_, "ZELTERRA.CFG").empty());
  }
  EXPECT_FALSE(zel::findFileNoCase(carpeta_, "ZELTERRA.CFG").empty());
}

// Stands in for the model's allocation; the window takes its 0 as a failure and stays not
// preparada().
int FalloReserva() { return 0; }

TEST_F(Shell, AModelThatCannotBeAllocatedIsReportedAndNothingIsWritten) {
  zel::LiberaMemoria();
  // set() hands back the function it replaces. The seam is static, so the former function is put
  // back below; otherwise the windows of later tests would fail to allocate too.
  const auto anterior = TMainForm::CosturaReservaMemoria().set(FalloReserva);
  // The report is a real message box (the window's own screen): read and close it.
  QString aviso;
  // The constructor opens the box and waits in its event loop, so the closing has to be queued
  // before the window is built. The timer fires inside that loop, notes the text and accepts the
  // box, which lets the constructor return. If no message box is active, aviso stays empty and the
  // text check fails.
  QTimer::singleShot(0, [&aviso] {
    if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      aviso = caja->text();
      caja->accept();
    }
  });
  {
    TMainForm form;
    EXPECT_FALSE(form.preparada());
  }
  EXPECT_TRUE(aviso.startsWith("MEMORIA INSUFICIENTE")) << aviso.toStdString();
  TMainForm::CosturaReservaMemoria().set(anterior);
  // The window has been destroyed by now, and unlike one that started normally it has left no
  // settings file behind.
  EXPECT_TRUE(zel::findFileNoCase(carpeta_, "ZELTERRA.CFG").empty());
}

// A document IES.DAT written and read back, in a folder of its own.
std::string DocumentoIES(const std::string& carpeta) {
  fs::create_directories(carpeta);
  const std::string ruta = carpeta + "/IES.DAT";
  std::ofstream(ruta, std::ios::binary) << zel::ImagenDocumento();
  // Reading the file back is what makes it the current document: afterwards ArchivoDatos holds
  // this path, and the close prompt has a name to ask about.
  EXPECT_EQ(zel::Leer(ruta), 1);
  return ruta;
}

TEST_F(Shell, TheClosePromptAsksOnlyForANamedDocumentAndKeepsTheWindowUnlessDone) {
  TMainForm form;
  zel::ScriptedScreen pantalla;
  form.show();
  // A close that is accepted hides the window, hence the second show() before the cases that
  // expect it to stay visible.
  EXPECT_TRUE(form.close()) << "no document: no question";
  EXPECT_TRUE(pantalla.messages().empty());

  form.show();
  const std::string ruta = DocumentoIES(carpeta_ + "/datos");
  zel::NumLineas = 3;  // something of the model to find untouched
  // The prompt names the document without folder or extension: IES for datos/IES.DAT. \xBF is the
  // inverted question mark in Windows-1252.
  pantalla.expectMessage("Archivo actual (IES) ha sido modificado. \xBFSalvar?",
                         zel::Answer::Cancel);
  // After Cancel the close is refused, and window, model and document path must all be as before.
  EXPECT_FALSE(form.close());
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_EQ(pantalla.messages()[0].caption, zel::TituloAdvertencia);
  EXPECT_EQ(pantalla.messages()[0].buttons, zel::Buttons::YesNoCancel);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(zel::NumLineas, 3);
  EXPECT_EQ(zel::ArchivoDatos, ruta);

  // Yes with a save that fails (the document's folder is gone) keeps it.
  fs::remove_all(carpeta_ + "/datos");
  // The script needs only a piece of the message, here the document's name.
  pantalla.expectMessage("IES", zel::Answer::Yes);
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(zel::NumLineas, 3);

  // No closes without saving, so the missing folder no longer matters.
  pantalla.expectMessage("IES", zel::Answer::No);
  EXPECT_TRUE(form.close());
}

TEST_F(Shell, YesAtTheClosePromptSavesTheDocument) {
  TMainForm form;
  zel::ScriptedScreen pantalla;
  form.show();
  const std::string ruta = DocumentoIES(carpeta_ + "/datos");
  // The file was written by the helper, so it is removed after being read. Its presence at the end
  // can then only come from the save that Yes starts.
  fs::remove(ruta);
  pantalla.expectMessage("IES", zel::Answer::Yes);
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(fs::exists(ruta));
}

// Fake views: the data view records its modes and clears HayErrores as a
// building view may; the solution views are plain widgets.
std::vector<int> modosDatos;
QWidget* DatosFalsos(QWidget* principal, int modo) {
  modosDatos.push_back(modo);
  // MostrarMarcoSoluc has to survive this: the test sets HayErrores to 1 beforehand and expects 1
  // again afterwards.
  zel::HayErrores = 0;
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoDatos");
  return vista;
}
int solucesCreadas = 0;
QWidget* SolucFalsa(QWidget* principal, int) {
  ++solucesCreadas;
  auto* vista = new QWidget(principal);
  // The first view is MarcoSoluc, the second MarcoSoluc_1 and the tenth MarcoSoluc_9. The number
  // follows the count of views made, not the slot, so the view that refills slot 3 is
  // MarcoSoluc_10.
  vista->setObjectName(solucesCreadas == 1 ? "MarcoSoluc"
                                           : QString("MarcoSoluc_%1").arg(solucesCreadas - 1));
  return vista;
}

TEST_F(Shell, SolutionViewsTakeTheFirstFreeOfTenSlots) {
  // Both records are globals that outlast a test, so they start from zero here to make the counts
  // below exact.
  modosDatos.clear();
  solucesCreadas = 0;
  zel::CosturaFabricaMarcoDatos().set(DatosFalsos);
  zel::CosturaFabricaMarcoSoluc().set(SolucFalsa);
  TMainForm form;
  zel::HayErrores = 1;
  form.MostrarMarcoSoluc();
  EXPECT_EQ(modosDatos, std::vector<int>{0}) << "the data view first, in mode 0";
  EXPECT_EQ(zel::HayErrores, 1) << "building the data view leaves HayErrores as it was";
  ASSERT_NE(form.MarcoDatos(), nullptr);
  EXPECT_EQ(form.MarcoDatos()->parentWidget(), form.findChild<QWidget*>("PanelDat"));
  // This window is never shown, so isVisible() would be false for everything in it. isVisibleTo()
  // tells whether the panel would appear if the window did.
  EXPECT_TRUE(form.findChild<QWidget*>("PanelSBGuardar")->isVisibleTo(&form));

  QWidget* primera = form.ListaMarcoSoluc(0);
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(primera->parentWidget(), form.findChild<QWidget*>("PanelSol"));
  EXPECT_FALSE(primera->isWindow());
  EXPECT_EQ(form.MarcoSoluc(), primera);
  EXPECT_EQ(primera->windowTitle(), QString("Soluciones"));

  // Nine more calls after the first one fill slots 1 to 9. Slot 0 is docked in PanelSol; the
  // others are windows of their own.
  for (int i = 1; i < 10; ++i) form.MostrarMarcoSoluc();
  for (int i = 1; i < 10; ++i) {
    QWidget* vista = form.ListaMarcoSoluc(i);
    ASSERT_NE(vista, nullptr) << i;
    EXPECT_TRUE(vista->isWindow()) << i;
    // Above the main window only, never above every window of the desktop.
    EXPECT_EQ(vista->windowType(), Qt::Tool) << i;
    EXPECT_EQ(vista->parentWidget(), &form) << i;
    EXPECT_FALSE(vista->windowFlags() & Qt::WindowStaysOnTopHint) << i;
    // The Tag property carries the slot number of the view.
    EXPECT_EQ(vista->property("Tag").toInt(), i);
  }
  // With no free slot the factory is not called again, and the data view built by the first call
  // has been reused throughout.
  form.MostrarMarcoSoluc();
  EXPECT_EQ(solucesCreadas, 10) << "all ten taken: nothing";
  EXPECT_EQ(modosDatos.size(), 1u);

  // The planner closes floating view 3: the slot is free, view 0 is active.
  form.ListaMarcoSoluc(3)->close();
  // The closed view is freed by a deferred delete, which needs an event loop to be carried out.
  // None runs here, so those events are delivered by hand, for all objects.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form.MarcoSolucAbierto(3));
  EXPECT_EQ(form.MarcoSoluc(), primera);
  // The new view goes to the lowest free slot, 3, and floats like the one it replaces.
  form.MostrarMarcoSoluc();
  ASSERT_TRUE(form.MarcoSolucAbierto(3));
  EXPECT_TRUE(form.ListaMarcoSoluc(3)->isWindow());
  EXPECT_FALSE(form.ListaMarcoSoluc(3)->windowFlags() & Qt::WindowStaysOnTopHint);

  form.CerrarVentanas();
  EXPECT_EQ(form.MarcoDatos(), nullptr);
  EXPECT_EQ(form.MarcoSoluc(), nullptr);
  // No deferred deletes are delivered before this check: CerrarVentanas must have emptied the ten
  // slots by the time it returns.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(form.MarcoSolucAbierto(i)) << i;
  // A closed slot 0 is docked again.
  form.MostrarMarcoSoluc();
  EXPECT_EQ(form.ListaMarcoSoluc(0)->parentWidget(), form.findChild<QWidget*>("PanelSol"));
}

TEST_F(Shell, ClosingTheViewsHidesTheSidePanels) {
  TMainForm form;
  auto* info = form.findChild<QWidget*>("PanelInfo");
  ASSERT_NE(info, nullptr);
  std::vector<QWidget*> paneles;
  for (const char* nombre : {"FormInfoSesion", "FormPref", "FormColorNomAsg", "FormDistriConex"}) {
    auto* panel = new QWidget(info);
    panel->setObjectName(nombre);
    panel->show();
    paneles.push_back(panel);
  }
  // A view that loses the focus as it closes shows its session panel again.
  zel::CosturaFabricaMarcoDatos().set(DatosFalsos);
  zel::CosturaFabricaMarcoSoluc().set(SolucFalsa);
  form.MostrarMarcoSoluc();
  QWidget* vista = form.ListaMarcoSoluc(0);
  ASSERT_NE(vista, nullptr);
  // Imitates that case: the destruction of the solution view shows the first panel again. Hiding
  // the panels before the views are destroyed would leave this one showing.
  QObject::connect(vista, &QObject::destroyed, paneles[0], &QWidget::show);
  form.CerrarVentanas();
  for (QWidget* panel : paneles)
    EXPECT_FALSE(panel->isVisibleTo(&form)) << panel->objectName().toStdString();
}

TEST_F(Shell, TheTitleFollowsTheDocument) {
  TMainForm form;
  // The path is lowercased and loses only its last extension, so Mi.Centro.dat keeps its inner
  // dot. Without a document the program name and its two spaces remain.
  const struct {
    const char* archivo;
    const char* titulo;
  } casos[] = {{"", "Zelterra  "},
               {"/data/Horarios/IES.DAT", "Zelterra  /data/horarios/ies"},
               {"/IES.DAT", "Zelterra  /ies"},
               {"/a/Mi.Centro.dat", "Zelterra  /a/mi.centro"}};
  for (const auto& c : casos) {
    zel::DocumentoEnCurso.Nombrado(c.archivo);
    form.ActualizarTitulo();
    EXPECT_EQ(form.windowTitle().toStdString(), c.titulo) << c.archivo;
  }
}

TEST_F(Shell, EveryActivationTranslatesTheWindowFromTheLanguageFile) {
  // The settings name a language outside the program folder: Castellano is read.
  zel::cp1252::copyToField(zel::IdiomaActual, sizeof zel::IdiomaActual, "../x");
  // Saved before the window is built, because the window takes its language from the settings as
  // it starts.
  ASSERT_TRUE(
      zel::SalvarConfiguracion(zel::ConfGlobal, zel::ParametrosDialogoGenerar().Vigentes()));
  EscribirIdioma(
      "[Menu]\r\nMNuevosDatos=&Datos nuevos\r\nLDocumento=del men\xFA\r\n"
      "[Otros]\r\nSAtencion=Cuidado\r\n");
  zel::CosturaFabricaMarcoDatos().set(DatosFalsos);
  TMainForm form;
  EXPECT_STREQ(zel::IdiomaActual, "Castellano");
  // The file has no key for the days, so activation must bring back the Spanish default over this
  // name and not leave it standing.
  std::strcpy(zel::NombresDias[0], "Monday");
  form.MostrarMarcoDatos(0);
  // The label bears the name of a key in the main window's section, [Menu]. It would read "del
  // menú" if the translation went down into the docked view.
  auto* enVista = new QLabel("Documento", form.MarcoDatos());
  enVista->setObjectName("LDocumento");
  form.FormActivate();
  EXPECT_EQ(form.findChild<QAction*>("MNuevosDatos")->text(), QString("&Datos nuevos"));
  EXPECT_STREQ(zel::TituloAtencion, "Cuidado");
  EXPECT_STREQ(zel::TituloAdvertencia, "Advertencia");
  const char* const dias[] = {"Lunes",   "Martes", "Miercoles", "Jueves",
                              "Viernes", "Sabado", "Domingo"};
  for (int d = 0; d < 7; ++d) EXPECT_STREQ(zel::NombresDias[d], dias[d]);
  EXPECT_EQ(enVista->text(), QString("Documento")) << "the docked view is a form of its own";

  // The planner edits the file; the next activation shows it.
  EscribirIdioma("[Menu]\r\nMNuevosDatos=&Nuevo horario\r\n");
  form.FormActivate();
  EXPECT_EQ(form.findChild<QAction*>("MNuevosDatos")->text(), QString("&Nuevo horario"));
  // The new file no longer has SAtencion: the title returns to its default and does not keep
  // "Cuidado" from the previous activation.
  EXPECT_STREQ(zel::TituloAtencion, "Atenci\xF3n");
}

// A program folder without its help folder: the help items say so.
TEST_F(Shell, HelpWithoutTheHelpFolderSaysThatNoHelpIsInstalled) {
  TMainForm form;
  zel::ScriptedScreen pantalla;
  for (const char* elemento : {"MContenidos0", "MComoUsarAyuda0"}) {
    auto* accion = form.findChild<QAction*>(elemento);
    ASSERT_NE(accion, nullptr) << elemento;
    // trigger() runs the command before it returns, so both messages are already recorded when
    // they are counted.
    accion->trigger();
  }
  ASSERT_EQ(pantalla.messages().size(), 2u);
  for (const auto& mensaje : pantalla.messages()) {
    EXPECT_EQ(mensaje.text, "No hay ninguna ayuda instalada.");
    EXPECT_EQ(mensaje.icon, zel::Icon::Information);
  }
}

}  // namespace
