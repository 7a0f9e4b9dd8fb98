// Navigator, search and filter dialogs, record-form controls, and the kit's
// texts, offscreen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "TablaProfPrueba.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/FilterDialog.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/SearchDialog.h"
#include "platform/widgets/TextosRejilla.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;
using prueba::TablaProfPrueba;
using Boton = Navigator::Boton;

namespace {

class DialogosTest : public TablaProfPrueba {
 protected:
  void TearDown() override { textosRejilla().Restablecer(); }
};

std::vector<std::string> Abrevs(dbf::Cursor& c) {
  std::vector<std::string> out;
  for (int r = 0; r < c.rowCountInOrder(); ++r)
    out.push_back(c.fieldAsStringOf(c.bookmarkAt(r), "ABREV"));
  return out;
}

}  // namespace

TEST_F(DialogosTest, NavigatorClickCallbackSeesTheRowBeingLeft) {
  DataSource fuente(TablaProf);
  Navigator nav(fuente);
  nav.setObjectName("wwDBNavigator1");
  std::vector<std::string> vistas;
  nav.onClick = [&](Boton) {
    vistas.push_back(TablaProf.fieldAsString("ABREV"));
    return true;
  };
  auto* siguiente = nav.findChild<QToolButton*>("wwDBNavigator1Next");
  ASSERT_NE(siguiente, nullptr);
  QTest::mouseClick(siguiente, Qt::LeftButton);
  nav.Press(Boton::NextPage);
  nav.Press(Boton::SetBookmark);
  nav.Press(Boton::Last);
  nav.Press(Boton::GotoBookmark);
  EXPECT_EQ(vistas, (std::vector<std::string>{"T1", "T2", "T12", "T12", "T12"}));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T12");
  nav.onClick = [](Boton b) { return b != Boton::Prior; };  // may cancel the action
  nav.Press(Boton::Prior);
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T12");
  nav.SetHint(Boton::Insert, "Nuevo profesor");
  EXPECT_EQ(nav.Button(Boton::Insert)->toolTip(), "Nuevo profesor");
  {
    ScriptedScreen pantalla;
    pantalla.expectMessage("Borrar registro actual", Answer::No);
    nav.Press(Boton::Delete);
  }
  EXPECT_EQ(TablaProf.recordCount(), 12);
}

TEST_F(DialogosTest, SearchFindsByTheColumnsTagWithoutChangingTheOrder) {
  DataSource fuente(TablaProf);
  SearchDialog buscar(fuente, {{"ABREV", "Abrev"}, {"NOMBRE", "Nombre"}});
  EXPECT_TRUE(buscar.Buscar("ABREV", "T3"));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T3");
  EXPECT_EQ(TablaProf.indexName(), "N");
  EXPECT_TRUE(buscar.Buscar("NOMBRE", "Profesor T1"));  // the first in NOMBRE order
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T1");
  EXPECT_FALSE(buscar.Buscar("ABREV", "X"));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T1");
  // Typed into the dialog: the search runs as the planner types.
  buscar.show();
  auto* texto = buscar.findChild<QLineEdit*>("BuscarCar");
  ASSERT_NE(texto, nullptr);
  QTest::keyClicks(texto, "T7");  // on the column last chosen, ABREV
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T7");
  // A row the data cursor's filter hides is not found.
  ASSERT_TRUE(TablaProf.setFilter("DEPART = 'MAT'"));
  TablaProf.setFiltered(true);
  EXPECT_FALSE(buscar.Buscar("ABREV", "T4"));
  EXPECT_TRUE(buscar.Buscar("ABREV", "T6"));
}

TEST_F(DialogosTest, ASecondSearchReplacesTheLastTextAndSaysWhenNothingIsFound) {
  DataSource fuente(TablaProf);
  SearchDialog buscar(fuente, {{"ABREV", "Abrev"}, {"NOMBRE", "Nombre"}});
  auto* texto = buscar.findChild<QLineEdit*>("BuscarCar");
  auto* aviso = buscar.findChild<QLabel*>("LabNoEncontrado");
  ASSERT_NE(texto, nullptr);
  ASSERT_NE(aviso, nullptr);
  buscar.show();
  QTest::keyClicks(texto, "T3");
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T3");
  EXPECT_TRUE(aviso->text().isEmpty());
  buscar.hide();
  buscar.show();  // opened again: the old text goes as the planner types
  QTest::keyClicks(texto, "T5");
  EXPECT_EQ(texto->text(), QStringLiteral("T5"));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T5");
  QTest::keyClicks(texto, "X");
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T5") << "nothing found: the row stays";
  EXPECT_EQ(aviso->text().toStdString(), "No se han encontrado coincidencias");
}

TEST_F(DialogosTest, FilterValueIsQuotedAndCriteriaAreKept) {
  Anadir(130, "O'B1", "LEN");
  Anadir(140, "O'B10", "LEN");
  DataSource fuente(TablaProf);
  FilterDialog filtro(fuente, {{"ABREV", "Abrev"}, {"DEPART", "Departamento"}});
  filtro.show();
  auto* valor = filtro.findChild<QLineEdit*>("ValorCampo");
  ASSERT_NE(valor, nullptr);
  QTest::keyClicks(valor, "O'B1");
  EXPECT_EQ(filtro.Criteria().count(), 1);
  filtro.accept();
  EXPECT_TRUE(TablaProf.filtered());
  EXPECT_EQ(Abrevs(TablaProf), std::vector<std::string>{"O'B1"});

  // A second criterion by start, kept with the first; clearing the first
  // leaves the second in force.
  filtro.findChild<QListWidget*>("Campos")->setCurrentRow(0);
  filtro.findChild<QRadioButton*>("ParcialComienzo")->setChecked(true);
  valor->setText("o'b");
  emit valor->textEdited(valor->text());
  EXPECT_EQ(filtro.Criteria().count(), 1);
  ASSERT_TRUE(filtro.Apply());
  EXPECT_EQ(Abrevs(TablaProf), (std::vector<std::string>{"O'B1", "O'B10"}));
  filtro.ClearAll();
  EXPECT_FALSE(TablaProf.filtered());
  {
    ScriptedScreen pantalla;
    filtro.accept();  // no criteria: says so
    ASSERT_EQ(pantalla.messages().size(), 1u);
    EXPECT_EQ(pantalla.messages()[0].text, textosRejilla().NoCriterio);
  }
}

TEST_F(DialogosTest, DbEditShowsAndStoresTheField) {
  DataSource fuente(TablaProf);
  DbEdit abrev(fuente, "ABREV");
  EXPECT_EQ(abrev.text(), "T1");
  TablaProf.next();
  EXPECT_EQ(abrev.text(), "T2");
  abrev.setText(QString::fromUtf8("Ñu"));
  abrev.setModified(true);
  ASSERT_TRUE(abrev.Store());
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "\xD1u");
  abrev.SetMask("#[#][#]");
  abrev.setText("");
  QTest::keyClicks(&abrev, "12a34");
  EXPECT_EQ(abrev.text(), "123");
}

TEST(TextosRejillaTest, EveryKeyWithItsDefault) {
  const auto& claves = TextosRejilla::Claves();
  ASSERT_EQ(claves.size(), 28u);
  EXPECT_STREQ(claves.front().clave, "SwwBuscarPor");
  EXPECT_STREQ(claves[21].clave, "SwwBorrarRegistro");
  EXPECT_EQ(std::string(claves[21].defecto),
            "\xBF"
            "Borrar registro actual?");
  for (const auto& c : claves) EXPECT_EQ(textosRejilla().*c.miembro, c.defecto) << c.clave;
  textosRejilla().BorrarRegistro = "Delete?";
  EXPECT_EQ(std::string(claves[21].defecto),
            "\xBF"
            "Borrar registro actual?");
  textosRejilla().Restablecer();
  EXPECT_EQ(textosRejilla().BorrarRegistro,
            "\xBF"
            "Borrar registro actual?");
}
