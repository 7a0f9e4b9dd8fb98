/*
 * Checks how a form's designed texts are replaced from a language file. The form's object name
 * picks a section, through SeccionFormulario, and the components' object names are the keys looked
 * up there. A fixture test writes the file, builds and names its widgets, translates and then
 * compares texts. Marks set on a widget before translating change how far the walk goes and what
 * it may touch. The last test takes the path from a replaceable function instead of passing it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>
#include <string>
#include <vector>

#include "platform/widgets/TraducirForm.h"

namespace {

using zel::SeccionFormulario;
using zel::TraducirFormulario;

// A leading Form or Marco is dropped, and so is an underscore with a number, while a bare digit
// stays: FormGenerar_2 gives Generar but FormCambioIdioma2 keeps its 2. Soluc becomes Soluciones
// after that trimming, and an overlong name is cut short.
TEST(SeccionFormulario, FollowsTheFormsName) {
  const struct {
    const char* nombre;
    const char* seccion;
  } casos[] = {
      {"MarcoSoluc_3", "Soluciones"},
      {"MarcoSoluc", "Soluciones"},
      {"FormCambioIdioma2", "CambioIdioma2"},
      {"MainForm", "Menu"},
      {"MarcoDatos", "Datos"},
      {"MarcoPlanti", "Planti"},
      {"FormGenerar", "Generar"},
      {"FormGenerar_2", "Generar"},
      {"formGenerar", "formGenerar"},  // "Form" only in this letter case
      {"FormMarcoSoluc", "Soluciones"},
      {"MainForm_1", "MainForm"},  // "Menu" only for the exact name
      {"FormXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
       "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(SeccionFormulario(c.nombre).toStdString(), c.seccion) << c.nombre;
  EXPECT_TRUE(SeccionFormulario("").isEmpty());
}

// A language file in a temporary folder, written as Windows-1252 bytes.
class TraducirFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    ruta_ = carpeta_.filePath("Prueba.IDI").toStdString();
  }
  // Each call replaces the whole file. Binary mode keeps \r\n and the accented bytes as given, and
  // the temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  void Escribir(const std::string& bytes) { std::ofstream(ruta_, std::ios::binary) << bytes; }

  QTemporaryDir carpeta_;
  std::string ruta_;
};

TEST_F(TraducirFormTest, TranslatesTheKindsOfTheDesignAndLeavesTheRest) {
  Escribir(
      "[Generar]\r\n"
      "FormGenerar=Generaci\xF3n\r\n"
      "LEtiqueta=Etiqueta nueva\r\n"
      "LVacia=\r\n"
      "BBoton=&Bot\xF3n\r\n"
      "CBCasilla=Casilla nueva\r\n"
      "RBOpcion=Opci\xF3n nueva\r\n"
      "GBGrupo=Grupo nuevo\r\n"
      "RBItem=Item nuevo\r\n"
      "TabPagina=P\xE1gina nueva\r\n"
      "EdTexto=no\r\n"
      "SBRapido=R\xE1pido nuevo\r\n"
      "LBarra=uno\\ndos\r\n"
      "[Otros]\r\n"
      "LSinClave=de otra secci\xF3n\r\n");
  QDialog form;
  form.setObjectName("FormGenerar");
  form.setWindowTitle("Generar");
  auto hijo = [&form](auto* widget, const char* nombre) {
    widget->setObjectName(nombre);
    return widget;
  };
  auto* etiqueta = hijo(new QLabel("Etiqueta", &form), "LEtiqueta");
  auto* vacia = hijo(new QLabel("Vac\u00eda", &form), "LVacia");
  // Its key exists only under [Otros], which proves that the lookup stays within the form's own
  // section.
  auto* sinClave = hijo(new QLabel("Sin clave", &form), "LSinClave");
  auto* barra = hijo(new QLabel("Barra", &form), "LBarra");
  auto* sinNombre = new QLabel("Sin nombre", &form);
  auto* boton = hijo(new QPushButton("Bot\u00f3n", &form), "BBoton");
  auto* casilla = hijo(new QCheckBox("Casilla", &form), "CBCasilla");
  auto* opcion = hijo(new QRadioButton("Opci\u00f3n", &form), "RBOpcion");
  auto* grupo = hijo(new QGroupBox("Grupo", &form), "GBGrupo");
  // Once marked, the group still has its title translated but its radio buttons don't: RBItem
  // keeps Item though the file has a key for it, while RBOpcion outside the group changes.
  zel::MarcarGrupoRadio(grupo);
  auto* item = hijo(new QRadioButton("Item", grupo), "RBItem");
  auto* pestanas = new QTabWidget(&form);
  // The tab's caption is keyed by the name of its page; the tab widget itself has no name.
  // addTab() takes ownership of the page.
  auto* pagina = hijo(new QWidget, "TabPagina");
  pestanas->addTab(pagina, "P\u00e1gina");
  // The file holds a key for this one too, so its unchanged text shows that line edits are passed
  // over by kind.
  auto* edicion = hijo(new QLineEdit("Texto", &form), "EdTexto");
  auto* rapido = hijo(new QToolButton(&form), "SBRapido");
  rapido->setText("Rapido");

  TraducirFormulario(&form, ruta_);

  EXPECT_EQ(form.windowTitle(), QString("Generaci\u00f3n"));
  EXPECT_EQ(etiqueta->text(), QString("Etiqueta nueva"));
  EXPECT_EQ(vacia->text(), QString()) << "an empty value blanks the text";
  EXPECT_EQ(sinClave->text(), QString("Sin clave")) << "an absent key keeps it";
  EXPECT_EQ(barra->text(), QString("uno\\ndos")) << "values as they stand";
  EXPECT_EQ(sinNombre->text(), QString("Sin nombre"));
  EXPECT_EQ(boton->text(), QString("&Bot\u00f3n"));
  EXPECT_EQ(casilla->text(), QString("Casilla nueva"));
  EXPECT_EQ(opcion->text(), QString("Opci\u00f3n nueva"));
  EXPECT_EQ(grupo->title(), QString("Grupo nuevo"));
  EXPECT_EQ(item->text(), QString("Item")) << "the items of a radio group keep theirs";
  EXPECT_EQ(pestanas->tabText(0), QString("P\u00e1gina nueva"));
  EXPECT_EQ(edicion->text(), QString("Texto"));
  EXPECT_EQ(rapido->text(), QString("R\u00e1pido nuevo"));
}

// A tool button's word and hint follow the file; a text of signs, which
// reads the same in every language, is neither listed nor replaced.
TEST_F(TraducirFormTest, TranslatesToolButtonsTextsAndHints) {
  // A Hint key serves both tool tip and status tip; a bar splits it, the part before going to the
  // tool tip and the part after to the status tip, as SaveHint does.
  Escribir(
      "[Preview]\r\n"
      "Print=Print\r\n"
      "PrintHint=Print the report\r\n"
      "Save=Save\r\n"
      "SaveHint=Save|Save the report in a file\r\n"
      "ZoomIn=no\r\n"
      "ZoomInHint=Zoom in\r\n");
  QDialog form;
  form.setObjectName("Preview");
  auto boton = [&form](const char* nombre, const char* texto, const char* pista) {
    auto* b = new QToolButton(&form);
    b->setObjectName(nombre);
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(pista));
    return b;
  };
  QToolButton* imprimir = boton("Print", "Imprimir", "Imprimir el informe");
  QToolButton* guardar = boton("Save", "Guardar", "Guardar el informe");
  QToolButton* ampliar = boton("ZoomIn", "+", "Ampliar");
  QToolButton* cerrar = boton("Close", "Cerrar", "");

  const std::vector<zel::TextoComponente> lista = zel::TextosTraducibles(&form);
  std::vector<std::string> claves;
  for (const zel::TextoComponente& t : lista) claves.push_back(t.clave.toStdString());
  // The form's own key comes first, even with no caption set, then the buttons in creation order,
  // text before hint. ZoomIn is absent because + is only signs, and CloseHint because that hint is
  // empty.
  EXPECT_EQ(claves, (std::vector<std::string>{"Preview", "Print", "PrintHint", "Save", "SaveHint",
                                              "ZoomInHint", "Close"}));

  TraducirFormulario(&form, ruta_);
  EXPECT_EQ(imprimir->text(), QString("Print"));
  EXPECT_EQ(imprimir->toolTip(), QString("Print the report"));
  EXPECT_EQ(imprimir->statusTip(), QString("Print the report")) << "one text serves both";
  EXPECT_EQ(guardar->toolTip(), QString("Save"));
  EXPECT_EQ(guardar->statusTip(), QString("Save the report in a file"));
  EXPECT_EQ(ampliar->text(), QString("+")) << "signs are not replaced, even under a key";
  EXPECT_EQ(ampliar->toolTip(), QString("Zoom in"));
  EXPECT_EQ(cerrar->text(), QString("Cerrar")) << "an absent key keeps it";
  EXPECT_TRUE(cerrar->toolTip().isEmpty());
}

TEST_F(TraducirFormTest, TranslatesMenusAndStopsAtFormsItHolds) {
  // LDocumento and LVentana are keys of the menu section as well, so the walk would visibly change
  // those labels if it went into the docked view or the dialog.
  Escribir(
      "[menu]\r\n"
      "marchivo=&Ficheros\r\n"
      "MNuevo=&Nuevo\r\n"
      "LDocumento=traducida por el men\xFA\r\n"
      "LVentana=traducida por el men\xFA\r\n"
      "[Datos]\r\n"
      "MarcoDatos=Datos\r\n"
      "LDocumento=Documento\r\n");
  QMainWindow ventana;
  ventana.setObjectName("MainForm");
  QMenu* menu = ventana.menuBar()->addMenu("Archivo");
  menu->setObjectName("MArchivo");
  QAction* nuevo = menu->addAction("Nuevos datos");
  nuevo->setObjectName("MNuevo");
  QAction* separador = menu->addSeparator();
  separador->setObjectName("N1");

  // A docked view is a form of its own; a dialog is a window of its own.
  auto* vista = new QWidget(&ventana);
  vista->setObjectName("MarcoDatos");
  // The mark is what makes the walk from the main window stop here; the dialog below gets none,
  // being a window already.
  zel::MarcarFormulario(vista);
  auto* enVista = new QLabel("Sin traducir", vista);
  enVista->setObjectName("LDocumento");
  auto* dialogo = new QDialog(&ventana);
  auto* enDialogo = new QLabel("Sin traducir", dialogo);
  enDialogo->setObjectName("LVentana");

  TraducirFormulario(&ventana, ruta_);
  EXPECT_EQ(menu->title(), QString("&Ficheros")) << "sections and keys match in any case";
  EXPECT_EQ(nuevo->text(), QString("&Nuevo"));
  EXPECT_TRUE(separador->text().isEmpty());
  EXPECT_EQ(enVista->text(), QString("Sin traducir"));
  EXPECT_EQ(enDialogo->text(), QString("Sin traducir"));

  // Taken as the root, the same view is translated, now from [Datos], which its name MarcoDatos
  // selects.
  TraducirFormulario(vista, ruta_);
  EXPECT_EQ(enVista->text(), QString("Documento"));
}

TEST_F(TraducirFormTest, ReadsTheFileAfreshAndOpensNothingForAnUnnamedForm) {
  Escribir("[Estados]\r\nLFecha=Primera\r\n");
  QDialog form;
  form.setObjectName("FormEstados");
  auto* etiqueta = new QLabel("Fecha", &form);
  etiqueta->setObjectName("LFecha");
  TraducirFormulario(&form, ruta_);
  EXPECT_EQ(etiqueta->text(), QString("Primera"));
  // Same path, new content: a result kept from the first call would leave Primera on the label.
  Escribir("[Estados]\r\nLFecha=Segunda\r\n");
  TraducirFormulario(&form, ruta_);
  EXPECT_EQ(etiqueta->text(), QString("Segunda"));

  // An unnamed form is left as designed, whatever the file holds.
  Escribir("[]\r\nLFecha=Sin nombre\r\n");
  // The [] section just written matters here: an empty name looked up like any other could match
  // it and change the label.
  form.setObjectName("");
  TraducirFormulario(&form, ruta_);
  EXPECT_EQ(etiqueta->text(), QString("Segunda"));

  // A missing file keeps every designed text.
  form.setObjectName("FormEstados");
  TraducirFormulario(&form, carpeta_.filePath("Ninguno.IDI").toStdString());
  EXPECT_EQ(etiqueta->text(), QString("Segunda"));
}

// A form whose caption says what it was opened for keeps it; its
// components are translated and the caption needs no key.
TEST_F(TraducirFormTest, AFormMarkedLiveKeepsItsCaption) {
  // FormEstados has a key here, so the caption survives because of the mark and not for want of a
  // translation.
  Escribir("[Estados]\r\nFormEstados=Fijo\r\nLFecha=Fecha traducida\r\n");
  QDialog form;
  form.setObjectName("FormEstados");
  form.setWindowTitle("Estado de los grupos");
  auto* etiqueta = new QLabel("Fecha", &form);
  etiqueta->setObjectName("LFecha");
  zel::MarcarTextoVivo(&form);
  TraducirFormulario(&form, ruta_);
  EXPECT_EQ(form.windowTitle(), QString("Estado de los grupos"));
  EXPECT_EQ(etiqueta->text(), QString("Fecha traducida"));
  for (const zel::TextoComponente& t : zel::TextosTraducibles(&form))
    EXPECT_NE(t.clave, QString("FormEstados")) << "the caption needs no key";
}

// At namespace scope because set() takes a plain function pointer, which cannot carry the
// fixture's ruta_ with it.
std::string rutaPrueba;
std::string RutaPrueba() { return rutaPrueba; }

TEST_F(TraducirFormTest, TraducirFormReadsTheInstalledLanguageFile) {
  Escribir("[Respaldo]\r\nLArchivo=Archivo:\r\n");
  QDialog form;
  form.setObjectName("FormRespaldo");
  auto* etiqueta = new QLabel("Nombre", &form);
  etiqueta->setObjectName("LArchivo");
  zel::TraducirForm(&form);
  EXPECT_EQ(etiqueta->text(), QString("Nombre")) << "the stand-in names no file";

  rutaPrueba = ruta_;
  // set() returns the function it replaces, so null says that none was installed before.
  EXPECT_EQ(zel::CosturaRutaArchivoIdioma().set(RutaPrueba), nullptr);
  zel::TraducirForm(&form);
  EXPECT_EQ(etiqueta->text(), QString("Archivo:"));
  // Puts things back, since the path would otherwise outlive the temporary folder and reach later
  // tests.
  EXPECT_EQ(zel::CosturaRutaArchivoIdioma().set(nullptr), &RutaPrueba);
}

}  // namespace
