// Navigator, search and filter dialogs, record-form controls, and the kit's
// texts, offscreen.
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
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

// Several tests overwrite the texts that textosRejilla() hands out by reference, and these outlive
// the dialogs that show them. The fixture therefore puts the defaults back after each test, even
// one stopped by a failed ASSERT, so that no test sees another's wording.
class DialogosTest : public TablaProfPrueba {
 protected:
  void TearDown() override { textosRejilla().Restablecer(); }
};

// Lists ABREV in the cursor's current order by asking for each row's bookmark instead of walking
// with next(). A filter in force shortens the list, and the filter test relies on that to see
// which rows are left.
std::vector<std::string> Abrevs(dbf::Cursor& c) {
  std::vector<std::string> out;
  for (int r = 0; r < c.rowCountInOrder(); ++r)
    out.push_back(c.fieldAsStringOf(c.bookmarkAt(r), "ABREV"));
  return out;
}

}  // namespace

// onClick runs before the action, so each entry in vistas is the row the cursor was on when the
// button was pressed, and its return value decides whether the action goes ahead.
TEST_F(DialogosTest, NavigatorClickCallbackSeesTheRowBeingLeft) {
  DataSource fuente(TablaProf);
  Navigator nav(fuente);
  // The buttons' object names are built from the navigator's own, so this name must be set before
  // "wwDBNavigator1Next" is looked up.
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
  // Next leaves T1 and NextPage leaves T2, reaching the last of the 12 rows. The bookmark is then
  // set on T12, so the last three presses all start from T12.
  EXPECT_EQ(vistas, (std::vector<std::string>{"T1", "T2", "T12", "T12", "T12"}));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T12");
  nav.onClick = [](Boton b) { return b != Boton::Prior; };  // may cancel the action
  nav.Press(Boton::Prior);
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T12");
  nav.SetHint(Boton::Insert, "Nuevo profesor");
  EXPECT_EQ(nav.Button(Boton::Insert)->toolTip(), "Nuevo profesor");
  {
    ScriptedScreen pantalla;
    // The expected text is only a part of the real question, which also has its question marks.
    // Answering No must leave all 12 records.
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
  // The search looked in ABREV order, yet the cursor must still be ordered by N afterwards, or the
  // views would be re-sorted by a mere search.
  EXPECT_EQ(TablaProf.indexName(), "N");
  EXPECT_TRUE(buscar.Buscar("NOMBRE", "Profesor T1"));  // the first in NOMBRE order
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T1");
  // A search that fails must leave the cursor where the last successful one put it, on T1.
  EXPECT_FALSE(buscar.Buscar("ABREV", "X"));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T1");
  // Typed into the dialog: the search runs as the planner types.
  buscar.show();
  auto* texto = buscar.findChild<QLineEdit*>("BuscarCar");
  ASSERT_NE(texto, nullptr);
  // The failed search for "X" above still counts as choosing ABREV, so the typed text is looked up
  // there and not in NOMBRE.
  QTest::keyClicks(texto, "T7");  // on the column last chosen, ABREV
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T7");
  // A row the data cursor's filter hides is not found.
  ASSERT_TRUE(TablaProf.setFilter("DEPART = 'MAT'"));
  // setFilter only gives the expression; the filter hides rows once it is switched on here. T4
  // belongs to LEN and disappears, while T6 belongs to MAT and can still be found.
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
  // Without the replacement on reopening, these keys would run on from the old text and give
  // "T3T5", which matches no row.
  QTest::keyClicks(texto, "T5");
  EXPECT_EQ(texto->text(), QStringLiteral("T5"));
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T5");
  // This key is added to the text already there, so the search is now for "T5X".
  QTest::keyClicks(texto, "X");
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T5") << "nothing found: the row stays";
  EXPECT_EQ(aviso->text().toStdString(), "No se han encontrado coincidencias");
}

TEST_F(DialogosTest, FilterValueIsQuotedAndCriteriaAreKept) {
  // The apostrophe would end a quoted value early if the filter expression did not escape it. The
  // two rows differ only in a final 0, which tells an exact match from a match by start.
  Anadir(130, "O'B1", "LEN");
  Anadir(140, "O'B10", "LEN");
  DataSource fuente(TablaProf);
  FilterDialog filtro(fuente, {{"ABREV", "Abrev"}, {"DEPART", "Departamento"}});
  filtro.show();
  auto* valor = filtro.findChild<QLineEdit*>("ValorCampo");
  ASSERT_NE(valor, nullptr);
  QTest::keyClicks(valor, "O'B1");
  // The criterion is recorded while typing, before the dialog is accepted.
  EXPECT_EQ(filtro.Criteria().count(), 1);
  filtro.accept();
  EXPECT_TRUE(TablaProf.filtered());
  // The exact match is the mode in force at first, so "O'B10" is left out.
  EXPECT_EQ(Abrevs(TablaProf), std::vector<std::string>{"O'B1"});

  // A second criterion by start, kept with the first; clearing the first
  // leaves the second in force.
  filtro.findChild<QListWidget*>("Campos")->setCurrentRow(0);
  filtro.findChild<QRadioButton*>("ParcialComienzo")->setChecked(true);
  valor->setText("o'b");
  // QLineEdit emits textEdited only for the user's own edits, not for setText, so the test emits
  // it by hand to let the dialog take the new value.
  emit valor->textEdited(valor->text());
  // The field is still ABREV, so the new value takes the place of its earlier criterion and the
  // count stays at 1.
  EXPECT_EQ(filtro.Criteria().count(), 1);
  ASSERT_TRUE(filtro.Apply());
  // The lower-case "o'b" finds both rows: the search by start ignores case unless told otherwise.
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
  // QLineEdit::setText clears the modified flag, so it is set again here to make the text count as
  // typed by the user before Store().
  abrev.setModified(true);
  ASSERT_TRUE(abrev.Store());
  // The box holds Unicode but the field holds code page 1252, where "Ñ" is the single byte D1.
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "\xD1u");
  abrev.SetMask("#[#][#]");
  abrev.setText("");
  // The mask works key by key: "1" and "2" go in, "a" is dropped, "3" fills the last place and "4"
  // finds none left.
  QTest::keyClicks(&abrev, "12a34");
  EXPECT_EQ(abrev.text(), "123");
}

TEST(TextosRejillaTest, EveryKeyWithItsDefault) {
  const auto& claves = TextosRejilla::Claves();
  // An ASSERT, because claves[21] below would read out of bounds in a shorter list.
  ASSERT_EQ(claves.size(), 29u);
  EXPECT_STREQ(claves.front().clave, "SwwBuscarPor");
  // The caption of the kit's questions is the program's own word.
  EXPECT_STREQ(claves.back().clave, "SAtencion");
  EXPECT_STREQ(claves.back().defecto, "Atenci\xF3n");
  EXPECT_STREQ(claves[21].clave, "SwwBorrarRegistro");
  // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
  // and the "B" of "Borrar" is one.
  EXPECT_EQ(std::string(claves[21].defecto),
            "\xBF"
            "Borrar registro actual?");
  // Each key carries a pointer to its member in TextosRejilla, so this loop compares the text in
  // force with the default. It holds only if earlier tests have restored the texts.
  for (const auto& c : claves) EXPECT_EQ(textosRejilla().*c.miembro, c.defecto) << c.clave;
  textosRejilla().BorrarRegistro = "Delete?";
  // Changing the text in force must not touch the table of defaults, since Restablecer() has to
  // bring the original wording back.
  EXPECT_EQ(std::string(claves[21].defecto),
            "\xBF"
            "Borrar registro actual?");
  // This test does not use the DialogosTest fixture, so it must restore the shared texts itself.
  textosRejilla().Restablecer();
  EXPECT_EQ(textosRejilla().BorrarRegistro,
            "\xBF"
            "Borrar registro actual?");
}

namespace {

// A label shows its "&" as the sign itself unless it marks the access key of
// a buddy; every label of a dialog that holds one must have its buddy.
void SinSignoDeAcceso(const QWidget& dialogo) {
  for (const QLabel* etiqueta : dialogo.findChildren<QLabel*>()) {
    const QString texto = etiqueta->text();
    // A doubled "&&" stands for a literal sign and needs no buddy, so texts holding one are passed
    // over.
    if (texto.contains(QLatin1Char('&')) && !texto.contains(QLatin1String("&&"))) {
      EXPECT_NE(etiqueta->buddy(), nullptr)
          << etiqueta->objectName().toStdString() << ": \"" << texto.toStdString() << "\"";
    }
  }
}

}  // namespace

// The texts are changed before the dialog is built and must appear in its controls word for word,
// access marks included.
TEST_F(DialogosTest, TheFilterDialogShowsTheKitsTextsInForceAndItsLabelsMarkTheirBoxes) {
  TextosRejilla& t = textosRejilla();
  t.BuscarCar = "&Search text";
  t.PorValor = "by &Value";
  t.PorRango = "by &Range";
  t.ValorCampo = "Field val&ue";
  t.TipoBusqueda = "Search type";
  t.CoincExacta = "&Exact match";
  t.ParcialComienzo = "&Partial at the start";
  t.Parcial = "Partial &anywhere";
  t.SensiMayusc = "Case sensitive";
  t.ComienzoInterv = "S&tart of the range";
  t.FinalInterv = "E&nd of the range";
  t.OtraBusqueda = "New search";
  t.Limpiar = "Clear";
  t.Vaciar = "Empty";
  DataSource fuente(TablaProf);
  FilterDialog filtro(fuente, {{"ABREV", "Abrev"}, {"DEPART", "Departamento"}});
  filtro.show();
  const struct {
    const char* nombre;
    const char* texto;
  } casos[] = {{"LabCampos", "&Search text"},
               {"PorValor", "by &Value"},
               {"PorRango", "by &Range"},
               {"LabValorCampo", "Field val&ue"},
               {"CoincExacta", "&Exact match"},
               {"ParcialComienzo", "&Partial at the start"},
               {"Parcial", "Partial &anywhere"},
               {"SensiMayusc", "Case sensitive"},
               {"LabComienzoInterv", "S&tart of the range"},
               {"LabFinalInterv", "E&nd of the range"},
               {"OtraBusqueda", "New search"},
               {"Limpiar", "Clear"},
               {"VaciarMin", "Empty"},
               {"VaciarMax", "Empty"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto* control = filtro.findChild<QWidget*>(caso.nombre);
    ASSERT_NE(control, nullptr);
    // The controls are of several classes, so the text is read through Qt's property system
    // instead of a cast for each. The group box is checked apart because its caption is the
    // property "title".
    const QVariant texto = control->property("text");
    EXPECT_EQ(texto.toString().toStdString(), caso.texto);
  }
  auto* tipo = filtro.findChild<QGroupBox*>("TipoBusqueda");
  ASSERT_NE(tipo, nullptr);
  EXPECT_EQ(tipo->title().toStdString(), "Search type");
  SinSignoDeAcceso(filtro);
  // The labels lead to their boxes.
  EXPECT_EQ(filtro.findChild<QLabel*>("LabCampos")->buddy(), filtro.findChild<QWidget*>("Campos"));
  EXPECT_EQ(filtro.findChild<QLabel*>("LabComienzoInterv")->buddy(),
            filtro.findChild<QWidget*>("ComienzoInterv"));
}

TEST_F(DialogosTest, TheFilterDialogTakesNewTitlesKeepingTheChosenFieldAndTheCriteria) {
  DataSource fuente(TablaProf);
  FilterDialog filtro(fuente, {{"ABREV", "Abrev"}, {"DEPART", "Departamento"}});
  auto* campos = filtro.findChild<QListWidget*>("Campos");
  auto* valor = filtro.findChild<QLineEdit*>("ValorCampo");
  ASSERT_NE(campos, nullptr);
  ASSERT_NE(valor, nullptr);
  filtro.show();
  // DEPART is chosen before typing so that the criterion belongs to a field other than the first;
  // a selection reset to row 0 would then show up below.
  campos->setCurrentRow(1);
  QTest::keyClicks(valor, "MAT");
  ASSERT_EQ(filtro.Criteria().count(), 1);

  filtro.SetColumns({{"ABREV", "Abbr"}, {"DEPART", "Dept.~(code)"}});
  ASSERT_EQ(campos->count(), 2);
  EXPECT_EQ(campos->item(0)->text().toStdString(), "Abbr");
  // The "~" that breaks a grid title into two lines becomes a space in the list.
  EXPECT_EQ(campos->item(1)->text().toStdString(), "Dept. (code)");
  EXPECT_EQ(filtro.ChosenField(), "DEPART");
  EXPECT_EQ(valor->text().toStdString(), "MAT");
  EXPECT_EQ(filtro.Criteria().count(), 1);

  // A chosen field the new list lacks gives way to the first one.
  filtro.SetColumns({{"NOMBRE", ""}});
  // A column with an empty title is listed under its field name.
  EXPECT_EQ(campos->item(0)->text().toStdString(), "NOMBRE");
  EXPECT_EQ(filtro.ChosenField(), "NOMBRE");
  // NOMBRE has no criterion, so the value box empties, but the one on DEPART still counts although
  // the list no longer offers that field.
  EXPECT_TRUE(valor->text().isEmpty());
  EXPECT_EQ(filtro.Criteria().count(), 1);
}

TEST_F(DialogosTest, TheSearchDialogShowsTheKitsTextsAndTakesNewTitles) {
  textosRejilla().BuscarPor = "Search &by";
  textosRejilla().BuscarCar = "&Search text";
  textosRejilla().NoCoinciden = "No matches were found";
  DataSource fuente(TablaProf);
  SearchDialog buscar(fuente, {{"ABREV", "Abrev"}, {"NOMBRE", "Nombre"}});
  auto* por = buscar.findChild<QComboBox*>("BuscarPor");
  ASSERT_NE(por, nullptr);
  // Index 1 is NOMBRE. Choosing it first shows that SetColumns keeps the chosen field and does not
  // fall back to the first.
  por->setCurrentIndex(1);
  buscar.SetColumns({{"ABREV", "Abbr"}, {"NOMBRE", "Name"}});
  EXPECT_EQ(por->itemText(0).toStdString(), "Abbr");
  EXPECT_EQ(por->itemText(1).toStdString(), "Name");
  EXPECT_EQ(buscar.ChosenField(), "NOMBRE");
  buscar.show();
  EXPECT_EQ(buscar.findChild<QLabel*>("LabBuscarPor")->text().toStdString(), "Search &by");
  EXPECT_EQ(buscar.findChild<QLabel*>("LabBuscarCar")->text().toStdString(), "&Search text");
  SinSignoDeAcceso(buscar);
  QTest::keyClicks(buscar.findChild<QLineEdit*>("BuscarCar"), "Nobody");
  EXPECT_EQ(buscar.findChild<QLabel*>("LabNoEncontrado")->text().toStdString(),
            "No matches were found");
  // Wide enough for its caption, whatever the language makes of it.
  buscar.hide();
  // The title is changed while the dialog is hidden, so the width measured below is the one it has
  // after being shown with the longer caption.
  buscar.setWindowTitle(QStringLiteral("Llista de professors i professores del centre"));
  buscar.show();
  // The caption is measured in bold, the wider case, on a copy of the font that leaves the
  // dialog's own unchanged.
  QFont negrita = buscar.font();
  negrita.setBold(true);
  EXPECT_GT(buscar.width(), QFontMetrics(negrita).horizontalAdvance(buscar.windowTitle()));
}

TEST(TituloDeEtiquetaTest, ALabelLosesItsAccessKeyMarkAndItsColon) {
  // A single "&" goes and a doubled one becomes one sign, so "A && B:" gives "A & B". The space
  // before a final colon goes with it, as in "Roulement :", and a label made only of marks gives
  // an empty title.
  const struct {
    const char* etiqueta;
    const char* titulo;
  } casos[] = {{"&Nombre:", "Nombre"},
               {"Roulement :", "Roulement"},
               {"A && B:", "A & B"},
               {"Max. horas d\xED"
                "a:",
                "Max. horas d\xED"
                "a"},
               {"Sin marca", "Sin marca"},
               {"&", ""},
               {":", ""},
               {"", ""}};
  for (const auto& caso : casos)
    EXPECT_EQ(TituloDeEtiqueta(caso.etiqueta), caso.titulo) << caso.etiqueta;
}
