// "Cambio de idioma": the languages offered, the rows of a section written
// back when the planner moves on, the language switch, the pristine text of
// one row, and "Salir" keeping the language in the settings file. Every
// test writes its language files into its own program folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/ArchivosIdioma.h"
#include "app/FormCambioIdioma.h"
#include "app/FormCambioIdioma2.h"
#include "app/MainForm.h"
#include "app/TextosToolkit.h"
#include "dataentry/forms/FormColorNomAsg.h"
#include "dataentry/forms/FormDistriConex.h"
#include "dataentry/forms/MarcoDatos.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace {

const char kCastellano[] =
    "[Menu]\r\nMSalir=Sal&ir\r\nMAcercaDe=&Acerca de...\r\n"
    "[Otros]\r\nSAtencion=Atenci\xF3n\r\nSLunes=Lunes\r\nSHorario=Horario\r\nSAula=Aula\r\n"
    "SListaProf=Lista de profesores\r\n";
const char kUno[] = "[Menu]\r\nMSalir=E&xit\r\n[Otros]\r\nSLunes=Monday\r\n";

class CambioIdioma : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(zel::ReiniciarModelo(), 1);
    zel::ConfiguracionPorDefecto();
    zel::SeccionIdioma.clear();
    Escribir("Castellano.IDI", kCastellano);
    Escribir("Castellano.INI", kCastellano);
    Escribir("Uno.IDI", kUno);
  }
  void TearDown() override {
    zel::SeccionIdioma.clear();
    zel::ConfiguracionPorDefecto();
    zel::ReleerTextosIdioma();
    ASSERT_EQ(zel::ReiniciarModelo(), 1);
  }
  std::string Ruta(const char* nombre) const { return programa_.Ruta(nombre); }
  void Escribir(const char* nombre, const std::string& texto) const {
    std::ofstream(Ruta(nombre), std::ios::binary) << texto;
  }
  std::string Leer(const char* nombre) const {
    std::ifstream archivo(Ruta(nombre), std::ios::binary);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
  }
  std::string Valor(const char* archivo, const char* seccion, const char* clave) const {
    return zel::IniFile(Ruta(archivo)).readString(seccion, clave, "<none>");
  }
  QStringList Archivos() const {
    return QDir(QString::fromStdString(programa_.Texto())).entryList(QDir::Files);
  }

  static void Elegir(QComboBox* caja, const QString& texto) {
    const int indice = caja->findText(texto);
    ASSERT_GE(indice, 0) << texto.toStdString();
    caja->setCurrentIndex(indice);
    emit caja->activated(indice);
  }
  static QTableWidget* Filas(TFormCambioIdioma2& d) {
    return d.findChild<QTableWidget*>("ValueListEditor1");
  }
  static int FilaDe(TFormCambioIdioma2& d, const char* clave) {
    QTableWidget* filas = Filas(d);
    for (int r = 0; r < filas->rowCount(); ++r)
      if (filas->item(r, 0)->text() == QLatin1String(clave)) return r;
    return -1;
  }
  static void Editar(TFormCambioIdioma2& d, const char* clave, const QString& texto) {
    const int fila = FilaDe(d, clave);
    ASSERT_GE(fila, 0) << clave;
    Filas(d)->item(fila, 1)->setText(texto);
  }
  static QComboBox* Secciones(TFormCambioIdioma2& d) {
    return d.findChild<QComboBox*>("ComboBoxSecciones");
  }
  static QComboBox* Idiomas(TFormCambioIdioma2& d) {
    return d.findChild<QComboBox*>("ComboBoxIdiomas");
  }

  zel::prueba::ProgramaPrueba programa_;
};

TEST(IdiomasDisponibles, EveryLanguageFileByItsLowerCaseStemAndNoneTheLanguageCannotHold) {
  QTemporaryDir programa;
  ASSERT_TRUE(programa.isValid());
  const std::string cuarenta(40, 'l'), cuarentaYUno(41, 'm');
  for (const std::string& nombre :
       {std::string("Uno.IDI"), std::string("dos.idi"), std::string("Castellano.IDI"),
        std::string("UNO.idi"), std::string("notas.txt"), std::string("tres.IDI.bak"),
        cuarenta + ".IDI", cuarentaYUno + ".IDI", std::string("a..b.IDI"),
        std::string("catal\xC3\xA0.IDI"), std::string("\xE2\x82\xAC\xE2\x98\x83.IDI")})
    std::ofstream(programa.filePath(QString::fromStdString(nombre)).toStdString()) << "[Menu]\n";
  QDir(programa.path()).mkdir("carpeta.IDI");
  // A stem of 40 characters is kept; 41 could not be. The snowman has no
  // Windows-1252 byte; the euro sign and "à" have one.
  const std::vector<std::string> esperados = {"castellano", "catal\xE0", "dos", cuarenta, "uno"};
  EXPECT_EQ(zel::IdiomasDisponibles(programa.path().toStdString()), esperados);
}

TEST_F(CambioIdioma, ChoosingTheFirstSectionWritesNothingAndShowsItsRows) {
  TMainForm form;
  TFormCambioIdioma2 dialogo(form);
  EXPECT_EQ(dialogo.findChild<QLabel*>("labIdioma")->text(), "Castellano");
  EXPECT_EQ(Idiomas(dialogo)->currentText(), "castellano");
  EXPECT_EQ(Secciones(dialogo)->count(), 2);
  EXPECT_TRUE(Secciones(dialogo)->currentText().isEmpty());
  EXPECT_EQ(Filas(dialogo)->rowCount(), 0);
  EXPECT_EQ(Filas(dialogo)->horizontalHeaderItem(0)->text(), "Elemento");

  Elegir(Secciones(dialogo), "Menu");
  EXPECT_EQ(Leer("Castellano.IDI"), kCastellano);
  ASSERT_EQ(Filas(dialogo)->rowCount(), 2);
  EXPECT_EQ(Filas(dialogo)->item(0, 0)->text(), "MSalir");
  EXPECT_EQ(Filas(dialogo)->item(0, 1)->text(), "Sal&ir");
  EXPECT_FALSE(Filas(dialogo)->item(0, 0)->flags() & Qt::ItemIsEditable) << "keys stay";
  EXPECT_TRUE(Filas(dialogo)->item(0, 1)->flags() & Qt::ItemIsEditable);

  // A typed name that no section has: an empty grid, and leaving it writes nothing.
  Secciones(dialogo)->setEditText("NoExiste");
  emit Secciones(dialogo)->lineEdit()->editingFinished();
  EXPECT_EQ(zel::SeccionIdioma, "NoExiste");
  EXPECT_EQ(Filas(dialogo)->rowCount(), 0);
  Elegir(Secciones(dialogo), "Otros");
  EXPECT_EQ(Leer("Castellano.IDI"), kCastellano);
}

TEST_F(CambioIdioma, AnEditIsWrittenWhenAnotherSectionIsChosenAndTheMenuShowsItAtOnce) {
  TMainForm form;
  TFormCambioIdioma2 dialogo(form);
  Elegir(Secciones(dialogo), "Menu");
  Editar(dialogo, "MSalir", "Termin&ar");
  Elegir(Secciones(dialogo), "Otros");
  EXPECT_EQ(Valor("Castellano.IDI", "Menu", "MSalir"), "Termin&ar");
  EXPECT_EQ(Valor("Castellano.IDI", "Menu", "MAcercaDe"), "&Acerca de...");
  EXPECT_EQ(form.findChild<QAction*>("MSalir")->text(), "Termin&ar");

  // Day names and the timetable heading follow their keys at once.
  Editar(dialogo, "SLunes", "Lun.");
  Editar(dialogo, "SHorario", "Horaire");
  Elegir(Secciones(dialogo), "Menu");
  EXPECT_STREQ(zel::NombresDias[0], "Lun.");
  EXPECT_STREQ(zel::NomHorario, "Horaire");
}

// The rows on screen go to the file they came from; the new language is
// then the one the messages and menus read, under its file's own name.
TEST_F(CambioIdioma, ALanguageSwitchWritesTheRowsToTheOldFileAndEditsTheNewOneInPlace) {
  TMainForm form;
  TFormCambioIdioma2 dialogo(form);
  ASSERT_EQ(Idiomas(dialogo)->findText("uno"), Idiomas(dialogo)->count() - 1);
  Elegir(Secciones(dialogo), "Menu");
  Editar(dialogo, "MSalir", "Fuera");
  const QStringList antes = Archivos();
  Elegir(Idiomas(dialogo), "uno");
  EXPECT_EQ(Valor("Castellano.IDI", "Menu", "MSalir"), "Fuera");
  EXPECT_EQ(Leer("Uno.IDI"), kUno);
  EXPECT_STREQ(zel::IdiomaActual, "uno");
  EXPECT_EQ(dialogo.findChild<QLabel*>("labIdioma")->text(), "uno");
  EXPECT_EQ(Filas(dialogo)->rowCount(), 0);
  EXPECT_EQ(Secciones(dialogo)->count(), 2);
  EXPECT_EQ(form.findChild<QAction*>("MSalir")->text(), "E&xit");
  EXPECT_EQ(zel::Traducir("SLunes", "Lunes"), "Monday");
  EXPECT_STREQ(zel::NombresDias[0], "Monday");

  Elegir(Secciones(dialogo), "Menu");
  Editar(dialogo, "MSalir", "&Leave");
  Elegir(Secciones(dialogo), "Otros");
  EXPECT_EQ(Valor("Uno.IDI", "Menu", "MSalir"), "&Leave");
  EXPECT_EQ(Archivos(), antes) << "no file under another spelling";
}

// Uno.INI has Monday's Spanish name and lacks the whole menu.
TEST_F(CambioIdioma, RecoverPutsThePristineTextAndSalirWritesItAndTheLanguage) {
  Escribir("Uno.INI", "[Otros]\r\nSLunes=Lunes\r\n");
  TMainForm form;
  TFormCambioIdioma2 dialogo(form);
  Elegir(Idiomas(dialogo), "uno");
  Elegir(Secciones(dialogo), "Otros");
  QTableWidget* filas = Filas(dialogo);
  filas->setCurrentCell(FilaDe(dialogo, "SLunes"), 1);
  dialogo.BRecuperarClick();
  EXPECT_EQ(filas->item(FilaDe(dialogo, "SLunes"), 1)->text(), "Lunes");
  Elegir(Secciones(dialogo), "Menu");
  filas->setCurrentCell(FilaDe(dialogo, "MSalir"), 1);
  dialogo.BRecuperarClick();
  EXPECT_EQ(filas->item(FilaDe(dialogo, "MSalir"), 1)->text(), "");
  EXPECT_EQ(Valor("Uno.IDI", "Menu", "MSalir"), "E&xit") << "nothing written before leaving";

  std::remove(Ruta("ZELTERRA.CFG").c_str());
  dialogo.BSalirClick();
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(Valor("Uno.IDI", "Menu", "MSalir"), "");
  EXPECT_EQ(Valor("Uno.IDI", "Otros", "SLunes"), "Lunes");
  EXPECT_EQ(form.findChild<QAction*>("MSalir")->text(), "") << "an empty text blanks the item";
  ASSERT_TRUE(QFile::exists(QString::fromStdString(Ruta("ZELTERRA.CFG"))));
  zel::cp1252::copyToField(zel::IdiomaActual, sizeof zel::IdiomaActual, "Castellano");
  ASSERT_TRUE(
      zel::LeerConfiguracion(zel::ConfGlobal, zel::ParametrosDialogoGenerar().ParaConfiguracion()));
  EXPECT_STREQ(zel::IdiomaActual, "uno");
}

// A language file that cannot take the rows keeps them on the screen, with
// the reason, and neither the section, the language nor the dialog moves on.
TEST_F(CambioIdioma, RowsTheFileCannotTakeStayAndThePlannerIsTold) {
  TMainForm form;
  TFormCambioIdioma2 dialogo(form);
  Elegir(Secciones(dialogo), "Menu");
  Editar(dialogo, "MSalir",
         zel::cp1252::toUnicode("Un texto bastante m\xE1s largo que el anterior"));
  zel::ScriptedScreen pantalla;
  {
    zel::prueba::DiscoLleno lleno(Leer("Castellano.IDI").size());
    Elegir(Secciones(dialogo), "Otros");
    Elegir(Idiomas(dialogo), "uno");
    dialogo.BSalirClick();
  }
  EXPECT_EQ(pantalla.messages().size(), 3u);
  EXPECT_EQ(Leer("Castellano.IDI"), kCastellano);
  EXPECT_EQ(zel::SeccionIdioma, "Menu");
  EXPECT_EQ(Secciones(dialogo)->currentText(), "Menu");
  EXPECT_EQ(Filas(dialogo)->item(FilaDe(dialogo, "MSalir"), 1)->text(),
            zel::cp1252::toUnicode("Un texto bastante m\xE1s largo que el anterior"));
  EXPECT_STREQ(zel::IdiomaActual, "Castellano");
  EXPECT_NE(dialogo.result(), QDialog::Accepted);

  Elegir(Secciones(dialogo), "Otros");
  EXPECT_EQ(Valor("Castellano.IDI", "Menu", "MSalir"),
            "Un texto bastante m\xE1s largo que el anterior");
}

// A saved section reaches the data view at once: its grid titles and the
// captions of its pick lists.
TEST_F(CambioIdioma, ASavedSectionTranslatesTheDataViewAgain) {
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::TDataMod datos;
  TMainForm form(&datos);
  form.show();
  form.MostrarMarcoDatos(0);
  ASSERT_NE(form.MarcoDatos(), nullptr);
  auto* lineas = form.MarcoDatos()->findChild<zel::Grid*>("DBGridAsig");
  ASSERT_NE(lineas, nullptr);
  const auto titulo = [lineas](const char* campo) {
    for (const zel::GridColumn& c : lineas->Columns())
      if (c.field == campo) return c.title;
    return std::string("?");
  };
  const auto listaProfes = [&form] {
    return form.MarcoDatos()->findChild<zel::LookupDialogDelegate*>("wwDBLookupComboDlgProfes");
  };
  ASSERT_NE(listaProfes(), nullptr);
  // A school without undetermined rooms: the first room field is the room.
  EXPECT_EQ(titulo("AULA0"), "Aula");

  TFormCambioIdioma2 dialogo(form);
  Elegir(Secciones(dialogo), "Otros");
  Editar(dialogo, "SAula", "Sala");
  Editar(dialogo, "SListaProf", "Docentes");
  Elegir(Secciones(dialogo), "Menu");
  EXPECT_EQ(titulo("AULA0"), "Sala");
  EXPECT_EQ(titulo("AULA4"), "Sala5");
  EXPECT_EQ(listaProfes()->Title(), "Docentes");
  EXPECT_STREQ(zel::NomAula, "Sala");
  form.CerrarVentanas();
}

// With the language files that come with the program: a switch to English
// translates a side panel docked in the main window and the toolkit's own
// buttons at once, and a switch back to Spanish brings both back.
TEST_F(CambioIdioma, ASwitchToEnglishTranslatesTheDockedPanelsAndTheToolkitsButtons) {
  for (const char* nombre : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI"})
    ASSERT_TRUE(programa_.Copiar(nombre)) << nombre;
  const auto botonSi = [] {
    QMessageBox caja;
    caja.setStandardButtons(QMessageBox::Yes);
    return caja.button(QMessageBox::Yes)->text();
  };
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::TDataMod datos;
  TMainForm form(&datos);
  form.show();
  form.MostrarMarcoDatos(0);
  auto* marco = qobject_cast<TMarcoDatos*>(form.MarcoDatos());
  ASSERT_NE(marco, nullptr);
  auto* panel = new TFormDistriConex(*marco, &form);
  zel::TraducirForm(panel);
  const auto distribucion = [panel] {
    return panel->findChild<QLabel*>("LDistribucion")->text().trimmed();
  };
  EXPECT_EQ(distribucion(), QString::fromLatin1("Distribuci\xF3n de las sesiones"));
  EXPECT_EQ(botonSi(), QString::fromLatin1("&S\xED"));
  {
    TFormCambioIdioma2 dialogo(form);
    Elegir(Idiomas(dialogo), "ingles");
    EXPECT_EQ(distribucion(), QString("Distribution of the sessions"));
    EXPECT_EQ(botonSi(), QString("&Yes"));
    Elegir(Idiomas(dialogo), "castellano");
    EXPECT_EQ(distribucion(), QString::fromLatin1("Distribuci\xF3n de las sesiones"));
    EXPECT_EQ(botonSi(), QString::fromLatin1("&S\xED"));
  }
  delete panel;
  form.CerrarVentanas();
}

// Both menus open both editors (each closed here as soon as it shows).
TEST_F(CambioIdioma, BothMenusOpenBothEditors) {
  TMainForm form;
  const struct {
    const char* item;
    const char* ventana;
  } casos[] = {{"MCambioIdioma0", "FormCambioIdioma2"},
               {"MCambioIdioma", "FormCambioIdioma2"},
               {"MCambioTextosImpHorarios0", "FormCambioIdioma"},
               {"MCambioTextosImpHorarios", "FormCambioIdioma"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.item);
    QString abierta;
    QTimer::singleShot(0, [&abierta] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        abierta = modal->objectName();
        static_cast<QDialog*>(modal)->reject();
      }
    });
    QAction* accion = form.findChild<QAction*>(caso.item);
    ASSERT_NE(accion, nullptr);
    accion->setEnabled(true);
    accion->trigger();
    EXPECT_EQ(abierta, caso.ventana);
  }
}

// A side panel first built while another language is in force shows that
// language at once, not only after a switch: the subject-colour panel's
// samples said "Texto" in English until the language was changed.
TEST_F(CambioIdioma, TheSubjectColourPanelStartsInTheLanguageInForce) {
  const QString fuentes = QStringLiteral(ZEL_SOURCE_DIR "/resources/programa/");
  for (const char* nombre : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI"}) {
    const QString destino = QString::fromStdString(programa_.Ruta(nombre));
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(fuentes + nombre, destino)) << nombre;
  }
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::TDataMod datos;
  TMainForm form(&datos);
  zel::cp1252::copyToField(zel::IdiomaActual, sizeof zel::IdiomaActual, "Ingles");
  form.AbrirIdioma();
  form.show();
  form.MostrarMarcoDatos(0);
  auto* marco = qobject_cast<TMarcoDatos*>(form.MarcoDatos());
  ASSERT_NE(marco, nullptr);
  MostrarColoresNomAsg(*marco);
  TFormColorNomAsg* panel = FormColorNomAsg();
  ASSERT_NE(panel, nullptr);
  for (const char* muestra : {"LabelMuestra", "LabelMuestraSolido"})
    EXPECT_EQ(panel->findChild<QLabel*>(muestra)->text(), QString("Text")) << muestra;
  EXPECT_EQ(panel->findChild<QPushButton*>("BColorAsig")->text(), QString("Colour"));
  form.CerrarVentanas();
  zel::CargarTextosToolkit("Castellano");
}

// Month and day names (the calendar, dates the toolkit writes) follow the
// chosen language, not the system's: a language the toolkit does not know
// takes Spanish, the program's own, as its other texts do.
TEST(TextosToolkit, TheDefaultLocaleFollowsTheChosenLanguage) {
  const struct {
    const char* idioma;
    const char* enero;
  } casos[] = {{"Ingles", "January"},  {"Frances", "janvier"}, {"Catala", "gener"},
               {"Valencia", "gener"},  {"Euskera", "enero"},   {"Galego", "enero"},
               {"Castellano", "enero"}};
  const QLocale anterior;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    zel::CargarTextosToolkit(caso.idioma);
    EXPECT_EQ(QLocale().standaloneMonthName(1).toLower(), QString(caso.enero).toLower());
  }
  QLocale::setDefault(anterior);
}

}  // namespace
