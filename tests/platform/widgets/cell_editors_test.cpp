// The grid's cell editors other than the masked text (fixed combo, check
// box, lookup dialog) and the record-form lookup boxes, offscreen, over a
// small lines table and the teachers' table.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "TablaProfPrueba.h"
#include "platform/widgets/CheckBoxDelegate.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbLookupCombo.h"
#include "platform/widgets/DbLookupComboDlg.h"
#include "platform/widgets/FixedComboDelegate.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialog.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "platform/widgets/SpinDelegate.h"

using namespace zel;
using prueba::TablaProfPrueba;

namespace {

// Handling one event may post others, as when one editor closes and the next opens, so a single
// pass may not be enough.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Runs `hacer` on the pick list once it shows (it runs modally).
void AlMostrarLista(std::function<void(LookupDialog&)> hacer) {
  // Has to be called before the action that opens the list. That action blocks until the list
  // closes, and the timer fires inside the list's own event loop. For the same reason `hacer` has
  // to end by accepting or rejecting the dialog.
  QTimer::singleShot(0, [hacer = std::move(hacer)] {
    auto* lista = qobject_cast<LookupDialog*>(QApplication::activeModalWidget());
    if (!lista) {
      ADD_FAILURE() << "the pick list did not show";
      return;
    }
    hacer(*lista);
  });
}

// The blank comes first, so an item's index equals its level: index 20 is "20", and there are 21
// items.
std::vector<std::string> Niveles() {
  std::vector<std::string> out{""};
  for (int i = 1; i <= 20; ++i) out.push_back(std::to_string(i));
  return out;
}

// Adds the lines table that the grids edit and a small list of departments. The base SetUp runs
// first because it opens db. Both lines start with PROF "T3"; their TIPO is blank in the first and
// "B" in the second.
class EditoresTest : public TablaProfPrueba {
 protected:
  void SetUp() override {
    TablaProfPrueba::SetUp();
    using dbf::FieldDef;
    ASSERT_TRUE(db.createTable(
        "lineas",
        {FieldDef::S("N"), FieldDef::C("PROF", 10), FieldDef::C("OTRO", 10), FieldDef::C("TIPO", 1),
         FieldDef::C("NIVELCON", 2), FieldDef::C("ACTIV", 1), FieldDef::L("MARCA")},
        {dbf::TagDef::on("N")}));
    ASSERT_TRUE(lineas.open(db, "lineas"));
    ASSERT_TRUE(lineas.setIndex("N"));
    const char* tipos[] = {"", "B"};
    for (int n = 1; n <= 2; ++n) {
      ASSERT_TRUE(lineas.append());
      lineas.setFieldInt("N", n);
      lineas.setFieldString("PROF", "T3");
      lineas.setFieldString("TIPO", tipos[n - 1]);
      ASSERT_TRUE(lineas.post());
    }
    lineas.first();
    ASSERT_TRUE(db.createTable("depart", {FieldDef::C("DEP", 30)}, {dbf::TagDef::on("DEP")}));
    ASSERT_TRUE(departamentos.open(db, "depart"));
    ASSERT_TRUE(departamentos.setIndex("DEP"));
    for (const char* dep : {"LEN", "MAT"}) AnadirDepartamento(dep);
  }

  void AnadirDepartamento(const std::string& dep) {
    ASSERT_TRUE(departamentos.append());
    departamentos.setFieldString("DEP", dep);
    ASSERT_TRUE(departamentos.post());
  }

  // A grid over the lines with its editor on `field`.
  template <typename Editor>
  Editor* EditorEn(Grid& rejilla, const std::string& field) {
    rejilla.activateWindow();  // back from a pick list
    // Moving to another field also closes the editor of the cell left behind, which stores its
    // value. The tests lean on this: asking for the next editor is what commits the last one.
    rejilla.SetCurrentField(field);
    Settle();
    QWidget* foco = QApplication::focusWidget();
    // The focus may be on a part inside the editor, such as the text field of a spin box, so the
    // search climbs through the parents until the type fits.
    for (QWidget* w = foco; w; w = w->parentWidget())
      if (auto* e = qobject_cast<Editor*>(w)) return e;
    ADD_FAILURE() << "no editor on " << field << " focus "
                  << (foco ? foco->metaObject()->className() : "none") << " cell "
                  << rejilla.CurrentField();
    // Callers check for null before using the editor, as the failure recorded above does not stop
    // the test.
    return nullptr;
  }

  dbf::Cursor lineas;
  dbf::Cursor departamentos;
};

// The order matters to tests that address cells by number: TIPO is column 3, counted from zero.
std::vector<GridColumn> ColumnasLineas() {
  return {{"N", "N\xBA", 3, true},  {"PROF", "Prof.", 10}, {"OTRO", "Otro", 10}, {"TIPO", "Tip", 4},
          {"NIVELCON", "Nivel", 4}, {"ACTIV", "Activ", 4}, {"MARCA", "Marca", 4}};
}

}  // namespace

TEST_F(EditoresTest, FixedComboShowsTheStoredItemAndStoresTheChosenOne) {
  DataSource fuente(lineas);
  Grid rejilla(fuente);
  rejilla.SetColumns(ColumnasLineas());
  rejilla.SetColumnDelegate("TIPO", new FixedComboDelegate({" ", "G", "B"}));
  rejilla.SetColumnDelegate("NIVELCON", new FixedComboDelegate(Niveles()));
  rejilla.show();
  rejilla.activateWindow();
  Settle();

  // A blank kind reads back as "" and shows the item " ".
  auto* tipo = EditorEn<QComboBox>(rejilla, "TIPO");
  ASSERT_NE(tipo, nullptr);
  ASSERT_EQ(tipo->count(), 3);
  EXPECT_EQ(tipo->currentIndex(), 0);
  tipo->setCurrentIndex(1);
  // From here on `tipo` points to an editor the grid has closed, so it is fetched again before its
  // next use.
  auto* nivel = EditorEn<QComboBox>(rejilla, "NIVELCON");  // leaving the cell stores it
  EXPECT_EQ(lineas.fieldAsString("TIPO"), "G");
  ASSERT_NE(nivel, nullptr);
  ASSERT_EQ(nivel->count(), 21);
  EXPECT_EQ(nivel->currentText(), "");
  nivel->setCurrentIndex(20);
  rejilla.SetCurrentField("PROF");
  Settle();
  EXPECT_EQ(lineas.fieldAsString("NIVELCON"), "20");

  // The second row's "B" is shown as it stands.
  rejilla.setCurrentIndex(rejilla.dataModel().index(1, 3));
  Settle();
  EXPECT_EQ(lineas.fieldAsInt("N"), 2);
  tipo = EditorEn<QComboBox>(rejilla, "TIPO");
  ASSERT_NE(tipo, nullptr);
  EXPECT_EQ(tipo->currentText(), "B");
}

TEST_F(EditoresTest, SpinStoresAWholeNumberWithinItsRange) {
  DataSource fuente(lineas);
  Grid rejilla(fuente);
  rejilla.SetColumns(ColumnasLineas());
  auto* giro = new SpinDelegate(1, 5);
  rejilla.SetColumnDelegate("NIVELCON", giro);
  rejilla.show();
  rejilla.activateWindow();
  Settle();

  // A leading blank is accepted, as in " 5". The limits 1 and 5 belong to the range, while empty
  // text and letters are refused.
  for (const auto& [texto, aceptado] : std::vector<std::pair<const char*, bool>>{
           {"1", true}, {" 5", true}, {"0", false}, {"6", false}, {"", false}, {"x", false}})
    EXPECT_EQ(giro->Accepts(texto), aceptado) << texto;
  // An empty cell opens at the minimum; the value chosen is stored on leaving.
  auto* spin = EditorEn<QSpinBox>(rejilla, "NIVELCON");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->value(), 1);
  EXPECT_EQ(spin->maximum(), 5);
  spin->setValue(4);
  // Leaving the cell is what writes the 4 to the table; setValue alone changes only the editor.
  rejilla.SetCurrentField("PROF");
  Settle();
  EXPECT_EQ(lineas.fieldAsString("NIVELCON"), "4");
}

// A column whose field the table lacks shows what the model computes for
// its row (a name looked up by another field), and is never stored.
TEST_F(EditoresTest, AColumnTheTableLacksShowsItsComputedText) {
  DataSource fuente(lineas);
  Grid rejilla(fuente);
  rejilla.SetColumns(
      {{"N", "N\xBA", 3, true}, {"PROF", "Prof.", 10}, {"NOMBRE", "Nombre", 20, true}});
  EXPECT_EQ(rejilla.dataModel().cellText(0, "NOMBRE"), "") << "nothing without a computation";
  // The callback reads PROF from the model it serves. That works without calling itself again,
  // because PROF is a real field and needs no computation.
  rejilla.dataModel().calcText = [&rejilla](int fila, const std::string& campo) {
    return campo + " de " + rejilla.dataModel().cellText(fila, "PROF");
  };
  rejilla.dataModel().refresh();
  EXPECT_EQ(rejilla.dataModel().cellText(1, "NOMBRE"), "NOMBRE de T3");
  EXPECT_EQ(rejilla.dataModel().data(rejilla.dataModel().index(0, 2)).toString(), "NOMBRE de T3");
  // With no field behind the column there is nowhere to store an edit, so the cell must not offer
  // one.
  EXPECT_FALSE(rejilla.dataModel().flags(rejilla.dataModel().index(0, 2)) & Qt::ItemIsEditable);
}

TEST_F(EditoresTest, CheckBoxStoresOneAndZeroOrALogical) {
  CheckBoxDelegate unoCero("1", "0");
  CheckBoxDelegate logico("T", "F");
  struct Caso {
    const CheckBoxDelegate& delegado;
    const char* guardado;
    bool marcado;
  };
  // Blank counts as unticked for both kinds, and the logical one also takes a lower-case "t" as
  // ticked.
  const Caso casos[] = {{unoCero, "1", true}, {unoCero, "0", false}, {unoCero, "", false},
                        {logico, "T", true},  {logico, "F", false},  {logico, "", false},
                        {logico, "t", true}};
  for (const Caso& k : casos) EXPECT_EQ(k.delegado.isChecked(k.guardado), k.marcado) << k.guardado;

  DataSource fuente(lineas);
  Grid rejilla(fuente);
  rejilla.SetColumns(ColumnasLineas());
  rejilla.SetColumnDelegate("ACTIV", new CheckBoxDelegate("1", "0"));
  rejilla.SetColumnDelegate("MARCA", new CheckBoxDelegate("T", "F"));
  rejilla.show();
  rejilla.activateWindow();
  Settle();
  auto* activa = EditorEn<QCheckBox>(rejilla, "ACTIV");
  ASSERT_NE(activa, nullptr);
  EXPECT_FALSE(activa->isChecked());
  activa->setChecked(true);
  auto* marca = EditorEn<QCheckBox>(rejilla, "MARCA");
  EXPECT_EQ(lineas.fieldAsString("ACTIV"), "1");
  ASSERT_NE(marca, nullptr);
  marca->setChecked(true);
  // Going back to ACTIV stores MARCA, and the editor that opens again has to show the tick saved
  // before.
  activa = EditorEn<QCheckBox>(rejilla, "ACTIV");
  EXPECT_TRUE(lineas.fieldAsBool("MARCA"));
  ASSERT_NE(activa, nullptr);
  EXPECT_TRUE(activa->isChecked());
  activa->setChecked(false);
  rejilla.SetCurrentField("PROF");
  Settle();
  // Unticking writes "0" and does not leave the field blank, although both read back as unticked.
  EXPECT_EQ(lineas.fieldAsString("ACTIV"), "0");
  EXPECT_FALSE(rejilla.grab().isNull());  // the ticks paint
}

TEST_F(EditoresTest, LookupDialogCellPicksFromItsListAndMayRebindItsField) {
  DataSource lista(TablaProfList);
  // The same teachers in N order, used further down to replace the list in ABREV order.
  DataSource listaPorNumero(TablaProf);
  DataSource fuente(lineas);
  Grid rejilla(fuente);
  rejilla.SetColumns(ColumnasLineas());
  auto* profes =
      new LookupDialogDelegate(lista, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV");
  profes->setObjectName("wwDBLookupComboDlgProfes");
  profes->SetTitle("Lista de profesores");
  int entradas = 0;
  // Counts how often the cell is entered; opening the editor once has to call it once.
  profes->onEnter = [&](LookupDialogDelegate&) { ++entradas; };
  rejilla.SetColumnDelegate("PROF", profes);
  rejilla.show();
  rejilla.activateWindow();
  Settle();

  auto* texto = EditorEn<QLineEdit>(rejilla, "PROF");
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->objectName(), "Texto");
  EXPECT_EQ(texto->text(), "T3");
  EXPECT_EQ(entradas, 1);
  auto* boton = texto->parentWidget()->findChild<QToolButton*>("Lista");
  ASSERT_NE(boton, nullptr);

  // The list opens on the cell's value; the chosen row's ABREV goes in.
  std::string vista;
  // What the list's cursor stands on is noted while the dialog is open and compared after it
  // closes. Capturing locals by reference works because the click below returns only once the
  // dialog is done.
  AlMostrarLista([&](LookupDialog& d) {
    vista = TablaProfList.fieldAsString("ABREV");
    EXPECT_EQ(d.objectName(), "wwDBLookupComboDlgProfes");
    EXPECT_EQ(d.windowTitle(), "Lista de profesores");
    ASSERT_TRUE(d.Locate("T5"));
    d.accept();
  });
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(vista, "T3");
  // The choice shows in the editor at once, but the table gets it only when the cell is left, as
  // the next lines check.
  EXPECT_EQ(texto->text(), "T5");
  rejilla.SetCurrentField("TIPO");
  Settle();
  EXPECT_EQ(lineas.fieldAsString("PROF"), "T5");

  // Cancelled: the cell keeps its text.
  texto = EditorEn<QLineEdit>(rejilla, "PROF");
  ASSERT_NE(texto, nullptr);
  AlMostrarLista([](LookupDialog& d) {
    // The list's cursor does move to T9, so this shows that moving through the list without
    // accepting changes nothing in the cell.
    d.Locate("T9");
    d.reject();
  });
  QTest::mouseClick(texto->parentWidget()->findChild<QToolButton*>("Lista"), Qt::LeftButton);
  EXPECT_EQ(texto->text(), "T5");

  // The enter callback may swap the list; the data field may be rebound,
  // and the chosen value then goes to that field, not the column's.
  rejilla.SetCurrentField("TIPO");
  Settle();
  profes->onEnter = [&](LookupDialogDelegate& self) { self.SetList(listaPorNumero); };
  profes->SetDataField("OTRO");
  texto = EditorEn<QLineEdit>(rejilla, "PROF");
  ASSERT_NE(texto, nullptr);
  // The swap is made while entering the cell, so the new list is in place before the button is
  // pressed.
  EXPECT_EQ(&profes->List(), &listaPorNumero);
  AlMostrarLista([&](LookupDialog& d) {
    EXPECT_EQ(&d.ListGrid().source(), &listaPorNumero);
    ASSERT_TRUE(d.Locate("T8"));
    d.accept();
  });
  QTest::mouseClick(texto->parentWidget()->findChild<QToolButton*>("Lista"), Qt::LeftButton);
  rejilla.SetCurrentField("TIPO");
  Settle();
  EXPECT_EQ(lineas.fieldAsString("OTRO"), "T8");
  // The editor was opened on PROF, yet only OTRO received T8; PROF keeps the T5 stored earlier.
  EXPECT_EQ(lineas.fieldAsString("PROF"), "T5");
}

TEST_F(EditoresTest, LookupComboFollowsTheRowAndStoresTheChosenItem) {
  DataSource fuente(TablaProf);
  DataSource deps(departamentos);
  DbLookupCombo depart(fuente, "DEPART", deps, "DEP");
  ASSERT_EQ(depart.count(), 2);
  EXPECT_EQ(depart.currentText(), "LEN");  // T1
  // TablaProf is in N order, so two steps lead from T1 to T3. Every third teacher belongs to MAT
  // and the others to LEN.
  TablaProf.moveBy(2);
  EXPECT_EQ(depart.currentText(), "MAT");  // T3

  // A department added elsewhere joins the list; choosing it stores it.
  AnadirDepartamento("MUS");
  Settle();
  ASSERT_EQ(depart.count(), 3);
  // Qt sends activated only when a user picks an item, not when code sets the index, so the test
  // emits it to stand for the pick.
  emit depart.activated(depart.findText("MUS"));
  // The choice opens an edit and fills the field but does not post it; saving the record is left
  // to the caller.
  EXPECT_EQ(TablaProf.state(), dbf::CursorState::Edit);
  EXPECT_EQ(TablaProf.fieldAsString("DEPART"), "MUS");
  ASSERT_TRUE(TablaProf.post());

  // A value outside the list shows nothing chosen.
  ASSERT_TRUE(TablaProf.edit());
  TablaProf.setFieldString("DEPART", "ART");
  ASSERT_TRUE(TablaProf.post());
  // "ART" was written straight to the table and is not among the departments, so after reading the
  // row again the box has no current item.
  depart.Reload();
  EXPECT_EQ(depart.currentIndex(), -1);
}

TEST_F(EditoresTest, LookupDialogBoxStoresThePickedValue) {
  DataSource fuente(lineas);
  DataSource lista(TablaProfList);
  DbLookupComboDlg prof(fuente, "PROF", lista, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}},
                        "ABREV");
  prof.SetTitle("Lista de profesores");
  EXPECT_EQ(prof.Edit().text(), "T3");

  AlMostrarLista([](LookupDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Lista de profesores");
    ASSERT_TRUE(d.Locate("T4"));
    d.accept();
  });
  // Returns true only when the list is accepted. The value then sits in an open edit, which the
  // post below completes.
  EXPECT_TRUE(prof.PickAndStore());
  EXPECT_EQ(lineas.fieldAsString("PROF"), "T4");
  EXPECT_EQ(prof.Edit().text(), "T4");
  ASSERT_TRUE(lineas.post());

  AlMostrarLista([](LookupDialog& d) {
    d.Locate("T9");
    d.reject();
  });
  // A cancelled pick returns false and leaves both the field and the box at T4, wherever the
  // list's cursor ended.
  EXPECT_FALSE(prof.PickAndStore());
  EXPECT_EQ(lineas.fieldAsString("PROF"), "T4");

  // Only the first line was changed, so the second still holds the T3 it was created with.
  lineas.next();  // the box follows the row
  EXPECT_EQ(prof.Edit().text(), "T3");
}
