/*
 * Drives the print selection dialog as a planner would, finding widgets by object name, typing,
 * clicking and dragging, then reads back the boxes, the run options and the view's stored
 * configuration. ConfDeVista gives a pointer to that configuration, and the dialog edits a copy of
 * it until BOK is accepted, so several tests compare the two. Tests that use the mouse on the
 * label designer first show the form and wait until it is exposed; the others leave it unshown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/ElementosDiseno.h"
#include "printing/forms/FormSelecImprimir.h"
#include "solutions/VistaHorario.h"
#include "storage/NombreCentro.h"
#include "tests/solutions/EscuelaVistas.h"
#include "tests/support/Hijo.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::Hijo;

// Passed to the form so that its number boxes use a decimal comma: the tests type "12,5" and read
// back "123,5" whatever the locale of the machine.
const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);

// GoogleTest builds a new fixture for each test, so escuela is constructed before the body asks
// ConfDeVista for a configuration.
class FormSelecImprimirTest : public ::testing::Test {
 protected:
  prueba::EscuelaVistas escuela;

  static QString Texto(QWidget& form, const char* nombre) {
    return Hijo<QLineEdit>(form, nombre)->text();
  }
  static void Escribir(QWidget& form, const char* nombre, const char* texto) {
    Hijo<QLineEdit>(form, nombre)->setText(QString::fromUtf8(texto));
  }
  static void Pulsar(QWidget& form, const char* nombre) {
    Hijo<QAbstractButton>(form, nombre)->click();
  }
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
  // emitted by hand. This also makes choosing the entry already shown count as a choice.
  static void ElegirPapel(QWidget& form, int indice) {
    auto* papel = Hijo<QComboBox>(form, "CBTamPapel");
    papel->setCurrentIndex(indice);
    emit papel->activated(indice);
  }
};

// The title names what the view shows, in the planner's language, after the
// form is translated: the language files once held one caption for the form,
// so every page's dialog read "teachers".
TEST_F(FormSelecImprimirTest, TheTitleNamesTheViewInTheLanguageAfterTranslation) {
  struct Caso {
    const char* idioma;
    int vista;
    const char* titulo;
  } casos[] = {
      {"Castellano", 1, "Selección de profesores"},
      {"Castellano", 2, "Selección de grupos"},
      {"Castellano", 6, "Selección de horarios de aulas"},
      {"Ingles", 2, "Choice of groups"},
      {"Ingles", 4, "Choice of teacher timetables"},
      {"Frances", 3, "Sélection des emplois du temps des salles"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.vista));
    // The language file is a local that IniIdioma only points to, so the pointer is cleared in the
    // same pass, before idioma is destroyed.
    IniFile idioma(std::string(ZEL_SOURCE_DIR) + "/resources/programa/" + c.idioma + ".IDI");
    IniIdioma = &idioma;
    TFormSelecImprimir form(c.vista, *ConfDeVista(c.vista), nullptr, kEspanol);
    TraducirForm(&form);
    IniIdioma = nullptr;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.titulo));
  }
}

TEST_F(FormSelecImprimirTest, PaperEntriesAndOrientationFillTheSizeBoxes) {
  TFormSelecImprimir form(1, *ConfDeVista(1), nullptr, kEspanol);
  EXPECT_EQ(Hijo<QPushButton>(form, "BOK")->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(Hijo<QComboBox>(form, "CBTamPapel")->count(), 43);
  EXPECT_EQ(Hijo<QComboBox>(form, "CBTamPapel")->currentIndex(), 7);
  // Entries are addressed by position, so reordering the paper list breaks these indices. Entry 35
  // gives 28 x 40 and entry 40 gives 216 x 279.
  ElegirPapel(form, 35);
  EXPECT_EQ(Texto(form, "EditAncho"), "28");
  EXPECT_EQ(Texto(form, "EditAlto"), "40");
  ElegirPapel(form, 40);
  EXPECT_EQ(Texto(form, "EditAncho"), "216");
  EXPECT_EQ(Texto(form, "EditAlto"), "279");
  Pulsar(form, "RBHorizontal");
  EXPECT_EQ(Texto(form, "EditAncho"), "279");
  EXPECT_EQ(Texto(form, "EditAlto"), "216");
  // The same entry chosen again while horizontal is on must give the turned size, 279 wide, and
  // not fall back to the upright 216.
  ElegirPapel(form, 40);
  EXPECT_EQ(Texto(form, "EditAncho"), "279");
  // A size typed on the user-defined entry survives a change of orientation.
  ElegirPapel(form, 0);
  Escribir(form, "EditAncho", "150,5");
  Escribir(form, "EditAlto", "100");
  // Turning swaps the two boxes as typed: 150,5 x 100 becomes 100 x 150,5, with the decimals kept.
  Pulsar(form, "RBVertical");
  EXPECT_EQ(Texto(form, "EditAncho"), "100");
  EXPECT_EQ(Texto(form, "EditAlto"), "150,5");
}

TEST_F(FormSelecImprimirTest, OkStoresTheBoxesAndHandsOverTheRunOptions) {
  ConfCelda& conf = *ConfDeVista(1);
  TFormSelecImprimir form(1, conf, nullptr, kEspanol);
  Hijo<QCheckBox>(form, "CBBorrador")->setChecked(true);
  Hijo<QCheckBox>(form, "CBColor")->setChecked(true);
  Escribir(form, "EditMargenIzq", "12,5");
  Escribir(form, "EditColumnas", "2");
  // The list is handed over as ",A1,B2,": spaces dropped and a comma at both ends, so that a
  // search for ",A1," can match only a whole abbreviation and not the start of A10.
  Escribir(form, "EdAbrevHorarios", "A1, B2");
  form.FijarDepartamentos({"Lengua", "Ciencias"});
  // The trailing blank is deliberate: the department must come out trimmed, as "Ciencias".
  Hijo<QComboBox>(form, "EdDepart")->setEditText("Ciencias ");
  Pulsar(form, "BOK");
  ASSERT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(conf.Borrador, 1);
  // Draft wins over colour: both boxes were checked, yet EnColor is stored as 0.
  EXPECT_EQ(conf.EnColor, 0);
  EXPECT_EQ(conf.MargenIzq, 12.5f);
  EXPECT_EQ(conf.ColumnasPapel, 2);
  const OpcionesImpresion& o = form.Opciones();
  EXPECT_EQ(o.AbrevHorarios, ",A1,B2,");
  EXPECT_EQ(o.Depart, "Ciencias");
  // Nothing was typed in the range, and an absent bound is handed over as 0.
  EXPECT_EQ(o.Desde, 0);
  EXPECT_EQ(o.Hasta, 0);
  EXPECT_EQ(o.MargenIzq, 12.5f);
  EXPECT_EQ(o.Columnas, 2.0f);
  // The width was not touched, so it is that of the paper entry selected on opening, 210 x 297.
  EXPECT_EQ(o.Ancho, 210.0f);
}

TEST_F(FormSelecImprimirTest, ARefusedBoxIsNamedAndNothingIsStored) {
  ConfCelda& conf = *ConfDeVista(2);
  const ConfCelda antes = conf;
  ScriptedScreen pantalla;
  TFormSelecImprimir form(2, conf, nullptr, kEspanol);
  Hijo<QCheckBox>(form, "CBLineas")->setChecked(false);
  // A valid change next to the bad one. Neither this width nor the unchecked CBLineas may reach
  // conf, since one refused box stops the whole store.
  Escribir(form, "EditAncho", "300");
  Escribir(form, "EditColumnas", "abc");
  Pulsar(form, "BOK");
  ASSERT_EQ(pantalla.messages().size(), 1u);
  // Only the name of the box is looked for, so the rest of the message can be reworded without
  // breaking the test.
  EXPECT_NE(pantalla.messages()[0].text.find("Columnas"), std::string::npos);
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(std::memcmp(&conf, &antes, sizeof conf), 0);
}

TEST_F(FormSelecImprimirTest, AStoredPaperOutsideTheListShowsNoEntryAndKeepsItsSize) {
  ConfCelda& conf = *ConfDeVista(2);
  // The list has 43 entries, 0 to 42, so 50 matches none of them and the combo box shows index -1.
  conf.TamPapel = 50;
  conf.AnchoPapel = 123.5f;
  conf.AltoPapel = 200;
  TFormSelecImprimir form(2, conf, nullptr, kEspanol);
  EXPECT_EQ(Hijo<QComboBox>(form, "CBTamPapel")->currentIndex(), -1);
  EXPECT_EQ(Texto(form, "EditAncho"), "123,5");
  // Orientation works on the size boxes even with no entry selected: 123,5 x 200 turns into 200 x
  // 123,5, and OK stores that width while TamPapel stays 50.
  Pulsar(form, "RBHorizontal");
  EXPECT_EQ(Texto(form, "EditAncho"), "200");
  Pulsar(form, "BOK");
  EXPECT_EQ(conf.TamPapel, 50);
  EXPECT_EQ(conf.AnchoPapel, 200.0f);
  EXPECT_EQ(conf.Orientacion, 1);
}

TEST_F(FormSelecImprimirTest, ElementButtonsByView) {
  const struct {
    int vista;
    std::vector<std::string> botones;
  } casos[] = {
      {1, {"BTitulo", "BPagina", "BNumero", "BAbrev", "BNombre", "BDepartamento", "BTutor"}},
      {2, {"BTitulo", "BPagina", "BNumero", "BAbrev", "BTNCG", "BTutor"}},
      {3, {"BTitulo", "BPagina", "BNumero", "BAbrev", "BNombre", "BTutor"}},
      {4, {"BTitulo", "BPagina"}},
      {6, {"BTitulo", "BPagina"}},
  };
  for (const auto& caso : casos) {
    TFormSelecImprimir form(caso.vista, *ConfDeVista(caso.vista));
    std::vector<std::string> visibles;
    // The loop starts at type 3, leaving out the first two, and kTiposPagina is indexed from zero,
    // hence tipo - 1. Buttons are gathered in table order, so the expected lists must follow that
    // order too. The test uses isHidden because the form is not shown here, and isVisible would be
    // false for all its children.
    for (int tipo = 3; tipo <= NUM_TIPOS_PAGINA; ++tipo)
      if (!Hijo<QPushButton>(form, kTiposPagina[tipo - 1].Boton)->isHidden())
        visibles.push_back(kTiposPagina[tipo - 1].Boton);
    EXPECT_EQ(visibles, caso.botones) << caso.vista;
    const bool individual = caso.vista <= 3;
    EXPECT_EQ(Hijo<QCheckBox>(form, "CBHorActual")->isHidden(), !individual);
    EXPECT_EQ(Hijo<QPushButton>(form, "BFuenteListados")->isHidden(), !individual);
    EXPECT_EQ(Hijo<QComboBox>(form, "EdDepart")->isHidden(), caso.vista != 1 && caso.vista != 4);
  }
}

TEST_F(FormSelecImprimirTest, ProgramLabelIsRefusedAndTheCentreNameOnlyResizes) {
  zel::prueba::ProgramaPrueba carpeta;
  const std::string programa = DirPrograma;
  const bool escrito = FijarNombreCentro("IES Las Rozas");
  ConfCelda& conf = *ConfDeVista(1);
  TFormSelecImprimir form(1, conf);
  // The program folder goes back to its earlier value before escrito is asserted, because a failed
  // ASSERT leaves the test at once and would skip the restore.
  FijarDirPrograma(programa);
  ASSERT_TRUE(escrito);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  DisenadorEtiquetas& d = *form.Disenador();
  EXPECT_EQ(d.Etiqueta(0)->text(), "Zelterra R12");
  EXPECT_EQ(d.Etiqueta(1)->text(), "IES Las Rozas");
  EXPECT_EQ(d.Etiqueta(2)->text(), "HORARIO - PROFESOR");
  // The program's own label is refused both through the call and through a click, and the target
  // stays null.
  EXPECT_FALSE(d.FijarObjetivo(d.Etiqueta(0)));
  QTest::mouseClick(d.Etiqueta(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(d.Objetivo(), nullptr);

  QLabel* centro = d.Etiqueta(1);  // 120, 0, 300 x 18
  QTest::mousePress(centro, Qt::LeftButton, {}, QPoint(50, 9));
  ASSERT_EQ(d.Objetivo(), centro);
  EXPECT_TRUE(d.PoliticaObjetivo().SoloTamano);
  EXPECT_FALSE(Hijo<QPushButton>(form, "BBorrar")->isEnabled());
  QTest::mouseMove(centro, QPoint(80, 20));
  QTest::mouseRelease(centro, Qt::LeftButton, {}, QPoint(80, 20));
  EXPECT_EQ(centro->pos(), QPoint(120, 0));  // not moved
  // The corner lies one past the last pixel, in the designer's coordinates, because the resizing
  // drag is sent to the designer and not to the label.
  const QPoint esquina = centro->mapTo(&d, QPoint(centro->width(), centro->height()));
  QTest::mousePress(&d, Qt::LeftButton, {}, esquina);
  QTest::mouseMove(&d, esquina - QPoint(500, 50));
  QTest::mouseRelease(&d, Qt::LeftButton, {}, esquina - QPoint(500, 50));
  // Dragging by 500 and 50 would leave a width of 300 - 500 = -200 and a height of 18 - 50 = -32;
  // the label stops at 100 x 18 instead.
  EXPECT_EQ(centro->geometry(), QRect(120, 0, 100, 18));
  Pulsar(form, "BOK");
  // Index 2 of the stored rectangle is the right edge, not the width: 120 + 100 = 220.
  EXPECT_EQ(conf.RectCabecera[1][2], 220);
  EXPECT_STREQ(conf.CodigosCabecera[1], "Cen");
}

TEST_F(FormSelecImprimirTest, PlacingDeletingAndDefaultsActOnTheCopy) {
  ConfCelda& conf = *ConfDeVista(5);  // all groups: title and page only
  TFormSelecImprimir form(5, conf, nullptr, kEspanol);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  DisenadorEtiquetas& d = *form.Disenador();
  EXPECT_EQ(d.Etiqueta(2)->text(), "HORARIO x GRUPO");
  ASSERT_TRUE(d.FijarObjetivo(d.Etiqueta(2)));
  Pulsar(form, "BBorrar");
  // A deleted element is marked with the code "." in the form's copy; conf still holds its own
  // code, as the end of the test checks.
  EXPECT_STREQ(form.Copia().CodigosCabecera[2], ".");
  // The button stays down while the element waits for a place. The next click on the panel puts
  // the label at that point and releases the button.
  Pulsar(form, "BTitulo");
  EXPECT_TRUE(Hijo<QPushButton>(form, "BTitulo")->isChecked());
  QTest::mouseClick(d.Panel(), Qt::LeftButton, {}, QPoint(300, 10));
  EXPECT_FALSE(Hijo<QPushButton>(form, "BTitulo")->isChecked());
  EXPECT_EQ(d.Etiqueta(2)->pos(), QPoint(300, 10));
  Escribir(form, "EditMargenSup", "33");
  Pulsar(form, "RBHorizontal");
  // Defaults bring back the label position and the margins but keep the orientation just chosen.
  Pulsar(form, "BDefecto");
  EXPECT_EQ(d.Etiqueta(2)->pos(), QPoint(0, 20));
  EXPECT_EQ(Texto(form, "EditMargenSup"), "10");
  EXPECT_EQ(Texto(form, "EditAncho"), "297");  // A4 turned to the orientation shown
  // Taken after the edits, so the memcmp shows only that cancelling writes nothing. The two checks
  // after it show that the earlier edits had not reached conf either.
  const ConfCelda antes = conf;
  Pulsar(form, "BCancelar");
  EXPECT_EQ(std::memcmp(&conf, &antes, sizeof conf), 0);
  EXPECT_STREQ(conf.CodigosCabecera[2], "Tit");
  EXPECT_EQ(conf.RectCabecera[2][0], 0);
}

TEST_F(FormSelecImprimirTest, ThePanelResizesWithItsMinimum) {
  ConfCelda& conf = *ConfDeVista(2);
  TFormSelecImprimir form(2, conf);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  DisenadorEtiquetas& d = *form.Disenador();
  ASSERT_TRUE(d.FijarObjetivo(d.Panel()));
  const QRect r = d.Panel()->geometry();
  // Built from width and height because QRect::bottomRight lies one pixel further in. The panel's
  // geometry serves directly as a point in the designer.
  const QPoint esquina = r.topLeft() + QPoint(r.width(), r.height());
  QTest::mousePress(&d, Qt::LeftButton, {}, esquina);
  QTest::mouseMove(&d, esquina - QPoint(600, 600));
  QTest::mouseRelease(&d, Qt::LeftButton, {}, esquina - QPoint(600, 600));
  // Pulled in by 600 both ways, the panel stops at its minimum of 400 x 40, and OK stores that
  // size.
  EXPECT_EQ(d.Panel()->size(), QSize(400, 40));
  Pulsar(form, "BOK");
  EXPECT_EQ(conf.AnchoCabecera, 400);
  EXPECT_EQ(conf.AltoCabecera, 40);
}

}  // namespace
}  // namespace zel
