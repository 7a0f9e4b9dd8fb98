// The session panel's window: its controls by name, what a load shows and
// enables, and its buttons driving the headless work, offscreen with a
// scripted change preview.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "generation/EdicionOperaciones.h"
#include "model/Combinacion.h"
#include "model/TextosLibres.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/RejillaConexionQt.h"
#include "tests/generation/EdicionPrueba.h"
#include "tests/solutions/forms/CarpetaTablas.h"

namespace zel::prueba {
namespace {

// Drives the panel with no real view: the test plays that part. The panel asks for the page and
// the current cell through the two functions given to FijarVista, and these answer from pagina,
// celda and hayCelda, so a test changes what the panel sees just by assigning to them.
class FormInfoSesionTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    ASSERT_TRUE(carpeta.Creadas());
    for (const char* a : {"MAT", "LEN"}) e.asignatura(a);
    for (const char* g : {"1A", "1B"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2"}) Profe(p);
    e.aula("A1");
    BorrarCombinaciones(1);
    // These globals outlive a test, and -1 stands for no session or text; without the reset a test
    // would start with the selection of the one before.
    SesionSeleccionada = SesionCelda = SesionPanel = TextoLibrePanel = TextoLibreCelda = -1;
    panel = std::make_unique<TFormInfoSesion>(&carpeta.Modulo());
    // Both functions capture this and read the members when called, not now.
    panel->FijarVista({[this] { return pagina; },
                       [this](CeldaVista& c) {
                         c = celda;
                         return hayCelda;
                       }});
    panel->TraducirTextosInfoSesion();
    panel->show();
  }
  void TearDown() override {
    // The panel goes first, while the model and the data module it was built on still exist;
    // carpeta is a member and is destroyed later.
    panel.reset();
    EdicionPrueba::TearDown();
  }
  // Adds a line and one session ring for it, and returns the ring's first session. A negative
  // celda leaves it unplaced. Lines are resolved before the ring is made from them. Placement is
  // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
  int Anillo(const char* asig, const char* grup, const char* prof, int celda, int unidades = 1) {
    const int l = e.linea({.asig = asig, .grup = grup, .prof = prof, .aula = "A1", .nhoras = "3"});
    e.resuelveLineas();
    const int s = e.anillo(l, unidades);
    if (celda >= 0) {
      EXPECT_EQ(1, PonAnillo(s, celda));
    }
    return s;
  }
  // A click on a cell of the teachers' view, as the view hands it over.
  void Clic(int entidad, int dia, int media) {
    celda = {Profes, entidad, dia, media};
    // PrepararInfoSesion takes no arguments, so the cell, its free text and its session have to be
    // in the globals before it runs.
    AnotarCeldaPanel(celda);
    TextoLibrePanel = TextoEnCeldaVista(celda);
    SesionSeleccionada = SesionEnCeldaVista(celda);
    panel->PrepararInfoSesion();
  }

  CarpetaTablas carpeta;
  std::unique_ptr<TFormInfoSesion> panel;
  PaginaVista pagina = PaginaVista::Horario;
  CeldaVista celda;
  // When false, the panel is told there is no current cell, whatever celda holds.
  bool hayCelda = true;
};

TEST_F(FormInfoSesionTest, EveryControlOfThePanelCarriesItsName) {
  for (const char* nombre : {"BEditar",
                             "BLimpiar",
                             "BBuscaSesion",
                             "BDisgregar",
                             "BCopiar",
                             "BQuitar",
                             "BPoner",
                             "wwDBLookupComboDlgProfesLib",
                             "wwDBLookupComboDlgGruposLib",
                             "wwDBLookupComboDlgAulasLib",
                             "DGConex",
                             "DBLookupComboDlgTexto1",
                             "DBLookupComboDlgTexto5",
                             "wwDBLookupComboDlgProfesTexto",
                             "wwDBLookupComboDlgGruposTexto",
                             "wwDBLookupComboDlgAulasTexto",
                             "BCopiarTexto",
                             "BQuitarTexto",
                             "BPonerTexto",
                             "BLimpiarTexto",
                             "labHoras",
                             "LSesEditada",
                             "labdh",
                             "labses",
                             "TabSesion",
                             "TabTextoLibre"}) {
    EXPECT_NE(nullptr, panel->findChild<QWidget*>(nombre)) << nombre;
  }
}

TEST_F(FormInfoSesionTest, AClickedSessionIsShownAndItsButtonsEnabled) {
  // A day takes 12 half hours, so cell 12 is day 1, half hour 0, both from 0. The label counts
  // from 1 and shows day 2, hour 1.0.
  const int s = Anillo("MAT", "1A", "P1", 12, 2);
  Clic(0, 1, 0);
  EXPECT_EQ(QString::fromUtf8("Día: 2, Hora: 1.0"), panel->labdh->text());
  EXPECT_EQ(QStringLiteral("MAT"), panel->labNomAsg->text());
  EXPECT_EQ(panel->TabSesion, panel->PageControl->currentWidget());
  EXPECT_TRUE(panel->BQuitar->isEnabled());
  EXPECT_TRUE(panel->BDisgregar->isEnabled());
  EXPECT_TRUE(panel->DGConex->isVisibleTo(panel.get()));
  EXPECT_EQ(s, SesionPanel);
  // The session is still selected; only the page is gone, and that alone must disable the six
  // buttons.
  pagina = PaginaVista::Ninguna;
  panel->MostrarSesionActual();
  for (QPushButton* b : {panel->BLimpiar, panel->BCopiar, panel->BQuitar, panel->BPoner,
                         panel->BDisgregar, panel->BEditar})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(FormInfoSesionTest, QuitarThenPonerElsewhereMovesTheSession) {
  const int s = Anillo("MAT", "1A", "P1", 0);
  Clic(0, 0, 0);
  QTest::mouseClick(panel->BQuitar, Qt::LeftButton);
  EXPECT_EQ(-1, SesionesHorario[s].Celda);
  EXPECT_EQ(s, SesionCelda);
  // The cell is changed without Clic, so the selection is not renewed: Poner must place the
  // session that Quitar left in SesionCelda. Day 3, half hour 4 gives cell 3 * 12 + 4 = 40.
  celda = {Profes, 0, 3, 4};
  QTest::mouseClick(panel->BPoner, Qt::LeftButton);
  EXPECT_EQ(3 * 12 + 4, SesionesHorario[s].Celda);
  EXPECT_NE(std::string::npos, soluc.panel.find("MAT"));  // the stored session is described
}

TEST_F(FormInfoSesionTest, WithoutACurrentCellQuitarDoesNothing) {
  const int s = Anillo("MAT", "1A", "P1", 0);
  Clic(0, 0, 0);
  // The click has already selected the session, so what stops Quitar here is the missing cell.
  hayCelda = false;
  QTest::mouseClick(panel->BQuitar, Qt::LeftButton);
  EXPECT_EQ(0, SesionesHorario[s].Celda);
}

TEST_F(FormInfoSesionTest, AFreeTextIsWrittenFromTheTextTab) {
  // P2 was created second, so its index is 1.
  Clic(1, 2, 2);  // an empty cell of P2
  panel->PageControl->setCurrentWidget(panel->TabTextoLibre);
  EXPECT_EQ("P2", panel->wwDBLookupComboDlgProfesTexto->Texto());
  panel->DBLookupComboDlgTexto[0]->FijarTexto("REUNION");
  QTest::mouseClick(panel->BPonerTexto, Qt::LeftButton);
  const int t = BuscarTextoLibre(2, 2, Profes, 1);
  ASSERT_GE(t, 0);
  EXPECT_STREQ("REUNION", TextosLibres[t].Renglones[0]);
  // The dictionary of lines has it for the boxes' lists.
  EXPECT_TRUE(carpeta.Modulo().TablaTextosCelda.findKey("REUNION"));
  // The same cell again: Clic now finds the stored text, and the panel must load it and allow its
  // removal.
  Clic(1, 2, 2);
  EXPECT_EQ(panel->TabTextoLibre, panel->PageControl->currentWidget());
  EXPECT_EQ("REUNION", panel->DBLookupComboDlgTexto[0]->Texto());
  EXPECT_TRUE(panel->BQuitarTexto->isEnabled());
  QTest::mouseClick(panel->BQuitarTexto, Qt::LeftButton);
  EXPECT_EQ(-1, BuscarTextoLibre(2, 2, Profes, 1));
}

TEST_F(FormInfoSesionTest, ChangingABoxStoresTheSelectedSessionAndEnteringTheRoomsFillsTheList) {
  const int s = Anillo("MAT", "1A", "P1", 0);
  Clic(0, 0, 0);
  panel->wwDBLookupComboDlgProfesLib->FijarTexto("P2");
  // The handler is called directly, standing for the user's change of the box.
  panel->wwDBLookupComboDlgLibChange();
  EXPECT_EQ(s, SesionCelda);
  panel->wwDBLookupComboDlgAulasLibEnter();
  TablaDatos& libres = carpeta.Modulo().TablaSTOcup;
  ASSERT_TRUE(libres.isOpen());
  libres.first();
  // A1 is the room of the session placed in cell 0, so its row must carry the X.
  EXPECT_EQ("A1", libres.fieldAsString("ABREV"));
  EXPECT_EQ("X", libres.fieldAsString("OCUP"));
}

}  // namespace
}  // namespace zel::prueba
