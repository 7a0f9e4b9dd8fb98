// The session edit dialog offscreen: what it shows opened from a cell and
// from a session list, the lines of a connection in its lines grid, a row
// chosen there, and "&Cerrar" handing the session to the next paste; and the
// popup's "&Editar" reaching it through the command table.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "dataentry/PuenteAsig.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/Grid.h"
#include "solutions/EditorSesion.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/FormEditarSesion.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/RejillaHorario.h"
#include "tests/solutions/forms/GuionModal.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

namespace zel::prueba {
namespace {

class EditarSesionTest : public MarcoSolucPrueba {
 protected:
  void SetUp() override {
    MarcoSolucPrueba::SetUp();
    ReorganizacionAutomatica = 0;
    DocumentoEnCurso.SolucionCreada();
  }
  void TearDown() override {
    delete FormInfoSesion;
    MarcoSolucPrueba::TearDown();
  }
  // Writes asig.DBF from the model, as the data view keeps it.
  void Lineas() {
    e->resuelveLineas();
    ASSERT_TRUE(CargarTablaAsig());
  }
  // The dialog shown (not modal) on SesionCelda, as an opening loads it.
  std::unique_ptr<TFormEditarSesion1> Dialogo() {
    auto d = std::make_unique<TFormEditarSesion1>(datos.get());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  static std::string Texto(QLabel* l) { return cp1252::fromUnicode(l->text()); }
  static int Celda(int dia, int hora) { return dia * 12 + 2 * (hora - 1); }
};

TEST_F(EditarSesionTest, FromAReportRowItShowsTheSessionWithTheFreeTextTabDisabled) {
  e->sesion(e->lin, Celda(0, 1));
  const int s = e->sesion(e->lin);
  Lineas();
  TextoLibrePanel = 4;  // a text selected earlier in the panel does not matter here
  PrepararEditorSinCelda(s);
  auto d = Dialogo();
  EXPECT_EQ(s, d->SesionDialogo);
  EXPECT_EQ(d->TabSesion, d->PageControl->currentWidget());
  EXPECT_FALSE(d->PageControl->isTabEnabled(d->PageControl->indexOf(d->TabTextoLibre)));
  EXPECT_EQ("MAT", Texto(d->labNomAsg));
  EXPECT_EQ("1A", Texto(d->labGrup));
  EXPECT_EQ("AR", Texto(d->labProf));
  // An unplaced session takes reassignments.
  EXPECT_TRUE(d->wwDBLookupComboDlgProfesLib->isEnabled());
  EXPECT_EQ(1, d->DBGridAsig->model()->rowCount());
  // OK of the disabled tab would write nowhere: nothing is written.
  d->BOKTextosClick();
  EXPECT_EQ(-1, TextoLibreCelda);
}

TEST_F(EditarSesionTest, AConnectionListsItsLinesAndAChosenRowShowsItsFirstUnplacedSession) {
  const int otra = e->linea("MAT", "1B", "LU", "A2", "2", "11");
  const int ajena = e->linea("MAT", "1B", "AR", "A1", "1", "1");
  e->conecta(e->lin, 1, "111");
  e->conecta(otra, 1, "11");
  e->resuelveLineas();
  const int s = e->sesion(e->lin, Celda(0, 1));
  const int primera = e->sesion(otra, Celda(1, 1));
  const int segunda = e->sesion(otra);
  e->sesion(ajena);
  Lineas();
  AnotarCeldaEditor({Profes, e->ana, 0, 0});
  SesionCelda = s;
  TextoLibreCelda = -1;
  auto d = Dialogo();
  EXPECT_EQ(1, d->ConexionDialogo);
  EXPECT_EQ(2, d->DBGridAsig->model()->rowCount());
  // A placed session takes no reassignment.
  for (CajaLista* c : {d->wwDBLookupComboDlgProfesLib, d->wwDBLookupComboDlgGruposLib,
                       d->wwDBLookupComboDlgAulasLib}) {
    EXPECT_FALSE(c->isEnabled());
  }
  dbf::Cursor& t = datos->TablaAsigEditSes;
  EXPECT_EQ("1A", t.fieldAsString("GRUP"));  // the cursor rests on the session's line
  t.first();
  while (!t.eof() && t.fieldAsString("GRUP") != "1B") t.next();
  ASSERT_FALSE(t.eof());
  QCoreApplication::processEvents();
  EXPECT_EQ(segunda, d->SesionDialogo);  // the placed one is passed over
  EXPECT_NE(primera, d->SesionDialogo);
  EXPECT_EQ(segunda, SesionCelda);
  EXPECT_EQ("LU", Texto(d->labProf));
  EXPECT_TRUE(d->wwDBLookupComboDlgProfesLib->isEnabled());
}

TEST_F(EditarSesionTest, LimpiarKeepsTheStoredTextsButNoSessionAndCerrarHandsTheSessionOver) {
  const int s = e->sesion(e->lin);
  Lineas();
  AnotarCeldaEditor({Profes, e->ana, 2, 4});
  SesionCelda = s;
  TextoLibreCelda = -1;
  {
    auto d = Dialogo();
    d->BLimpiarClick();
    EXPECT_EQ(-1, d->SesionDialogo);
    EXPECT_EQ("MAT", Texto(d->labNomAsg));  // the stored session still describes itself
    EXPECT_FALSE(d->DBGridAsig->isVisible());
    EXPECT_FALSE(d->wwDBLookupComboDlgProfesLib->isEnabled());
  }
  SesionActual = -1;
  auto d = Dialogo();
  d->BCerrarClick();
  EXPECT_EQ(s, SesionActual);
  EXPECT_EQ(-1, SesionesHorario[s].Celda);
}

TEST_F(EditarSesionTest, AnEmptyCellOpensTheFreeTextTabAndOkWritesTheTextThere) {
  Lineas();
  AnotarCeldaEditor({Profes, e->ana, 1, 2});
  SesionCelda = -1;
  TextoLibreCelda = -1;
  auto d = Dialogo();
  EXPECT_EQ(d->TabTextoLibre, d->PageControl->currentWidget());
  EXPECT_EQ(0, d->DBGridAsig->model()->rowCount());
  EXPECT_EQ("AR", d->wwDBLookupComboDlgProfesTexto->Texto());
  d->wwDBLookupComboDlgTexto[0]->FijarTexto("Guardia");
  d->BOKTextosClick();
  ASSERT_GE(TextoLibreCelda, 0);
  const TextoLibre* t = PunteroTextoLibre(TextoLibreCelda);
  ASSERT_NE(nullptr, t);
  EXPECT_EQ(1 * 12 + 2, t->Celda);
  EXPECT_STREQ("Guardia", t->Renglones[0]);
  EXPECT_EQ(e->ana, t->Prof);
}

TEST_F(EditarSesionTest, ThePopupEditOpensTheDialogOnTheCellsSession) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  Lineas();
  EdicionQt edicion(principal.get(), datos.get());
  Instalada<EdicionSoluc> instalada(CosturaEdicionSoluc(), &edicion);
  TMarcoSoluc* vista = Abrir();
  ASSERT_TRUE(HayComando("AbrirEditorSesion"));
  RejillaHorario& r = *vista->RejillaVista;
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.CellRect(1, 1).center() - QPoint(0, 4));
  GuionModal<TFormEditarSesion1> guion;
  int mostrada = -2;
  guion.Luego([&](TFormEditarSesion1& d) {
    mostrada = d.SesionDialogo;
    d.BCerrarClick();
  });
  edicion.Comando(*vista, "MEditar");
  EXPECT_EQ(1, guion.Mostrados());
  EXPECT_EQ(s, mostrada);
  EXPECT_EQ(s, SesionActual);
}

}  // namespace
}  // namespace zel::prueba
