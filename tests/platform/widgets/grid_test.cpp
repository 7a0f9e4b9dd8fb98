// The data grid offscreen: what painting and scrolling leave alone, the
// masked editors and the key callback, rows added, refused and deleted.
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "TablaProfPrueba.h"
#include "platform/widgets/MaskedTextDelegate.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;
using prueba::TablaProfPrueba;

namespace {

// Runs the queued refreshes and editor openings.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class GridProfTest : public TablaProfPrueba {
 protected:
  int filas() const override { return 60; }
  std::vector<GridColumn> Columnas() const {
    return {{"N", "N\xBA", 4, true}, {"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 20}};
  }
};

}  // namespace

TEST_F(GridProfTest, ScrollingAndPaintingFireNoEventsAndPostsElsewhereShow) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.resize(400, 200);
  rejilla.show();
  Settle();
  int scrolls = 0, cambios = 0;
  TablaProf.afterScroll = [&](dbf::Cursor&) { ++scrolls; };
  TablaProf.onDataChange = [&](dbf::Cursor&, const std::string&) { ++cambios; };
  QScrollBar* barra = rejilla.verticalScrollBar();
  for (int v = barra->minimum(); v <= barra->maximum(); ++v) {
    barra->setValue(v);
    rejilla.viewport()->repaint();
  }
  rejilla.grab();
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T1");

  ASSERT_TRUE(TablaProfList.findKey("T7"));
  ASSERT_TRUE(TablaProfList.edit());
  TablaProfList.setFieldString("NOMBRE", "Cambiado");
  ASSERT_TRUE(TablaProfList.post());
  Settle();
  EXPECT_EQ(rejilla.dataModel().data(rejilla.dataModel().index(6, 2)).toString(), "Cambiado");
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(cambios, 0);
}

TEST_F(GridProfTest, DisabledControlsQuietAWalkAndRefreshOnce) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.show();
  Settle();
  int cambios = 0;
  fuente.onDataChange = [&](const std::string&) { ++cambios; };
  const int antes = rejilla.dataModel().refreshCount();
  fuente.DisableControls();
  TablaProf.first();
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(TablaProf.next());
  Settle();
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(rejilla.dataModel().refreshCount(), antes);
  fuente.EnableControls();
  Settle();
  EXPECT_EQ(rejilla.dataModel().refreshCount(), antes + 1);
  EXPECT_EQ(rejilla.currentIndex().row(), 50);  // the grid followed the cursor
}

TEST_F(GridProfTest, RowsAddedRefusedAndDeleted) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.show();
  Settle();
  const int filas = rejilla.dataModel().rowCount();

  // An untouched new row is discarded on leaving it.
  QTest::keyClick(&rejilla, Qt::Key_Insert);
  Settle();
  EXPECT_EQ(TablaProf.state(), dbf::CursorState::Insert);
  EXPECT_EQ(rejilla.dataModel().rowCount(), filas + 1);
  rejilla.setCurrentIndex(rejilla.dataModel().index(3, 1));
  Settle();
  EXPECT_EQ(rejilla.dataModel().rowCount(), filas);
  EXPECT_EQ(TablaProf.recordCount(), filas);

  // A refused post leaves the row in edit with what was typed.
  TablaProf.beforePost = [](dbf::Cursor& c) { c.abort(); };
  ASSERT_TRUE(rejilla.dataModel().setData(rejilla.dataModel().index(3, 2), "Nuevo nombre"));
  rejilla.setCurrentIndex(rejilla.dataModel().index(8, 2));
  Settle();
  EXPECT_EQ(TablaProf.state(), dbf::CursorState::Edit);
  EXPECT_EQ(TablaProf.fieldAsString("NOMBRE"), "Nuevo nombre");
  EXPECT_EQ(rejilla.currentIndex().row(), 3);
  TablaProf.beforePost = nullptr;
  TablaProf.cancel();
  Settle();

  // Ctrl+Del answered No keeps the row and the selection; Yes deletes it.
  rejilla.SelectedList().clear();
  rejilla.SelectedList().push_back(TablaProf.bookmark());
  {
    ScriptedScreen pantalla;
    pantalla.expectMessage(
        "\xBF"
        "Borrar registro actual?",
        Answer::No);
    QTest::keyClick(&rejilla, Qt::Key_Delete, Qt::ControlModifier);
    Settle();
  }
  EXPECT_EQ(TablaProf.recordCount(), filas);
  EXPECT_EQ(rejilla.SelectedList().size(), 1u);
  {
    ScriptedScreen pantalla;
    pantalla.expectMessage("Borrar registro", Answer::Yes);
    EXPECT_TRUE(rejilla.DeleteRow());
  }
  Settle();
  EXPECT_EQ(TablaProf.recordCount(), filas - 1);
  EXPECT_TRUE(rejilla.SelectedList().empty());
  rejilla.SetAllowDelete(false);
  EXPECT_FALSE(rejilla.DeleteRow());  // switched off: not even asked
}

// Escape on a new row: a cell typed into is taken back first; Escape with
// nothing typed in the open cell drops the row, whether an editor is open
// or not, and nothing is written.
TEST_F(GridProfTest, EscapeCancelsANewRowNotYetWritten) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.show();
  rejilla.setFocus();
  Settle();
  const int filas = rejilla.dataModel().rowCount();

  for (const bool conEditor : {false, true}) {
    SCOPED_TRACE(conEditor ? "editor open" : "no editor");
    ASSERT_TRUE(rejilla.InsertRow());
    Settle();
    ASSERT_EQ(TablaProf.state(), dbf::CursorState::Insert);
    if (conEditor) {
      rejilla.setCurrentIndex(rejilla.dataModel().index(filas, 1));
      rejilla.edit(rejilla.currentIndex());
      Settle();
      auto* linea = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(linea, nullptr);
      QTest::keyClicks(linea, "NUE");
      QTest::keyClick(linea, Qt::Key_Escape);  // takes back the cell only
      Settle();
      EXPECT_EQ(TablaProf.state(), dbf::CursorState::Insert);
    }
    QWidget* destino = QApplication::focusWidget();
    QTest::keyClick(destino != nullptr ? destino : &rejilla, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(TablaProf.state(), dbf::CursorState::Browse);
    EXPECT_EQ(rejilla.dataModel().rowCount(), filas);
    EXPECT_EQ(TablaProf.recordCount(), filas);
  }

  // Escape on a row already written leaves it as it is.
  QTest::keyClick(&rejilla, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(TablaProf.recordCount(), filas);
}

// Down on the last row adds a row as Insert does, and what is typed next
// goes into the new row, never onto the end of the cell left; Down on a new
// row nothing has been typed into adds nothing more.
TEST_F(GridProfTest, DownOnTheLastRowAddsARowAndTypingGoesThere) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.show();
  rejilla.activateWindow();
  rejilla.setFocus();
  Settle();
  const int filas = rejilla.dataModel().rowCount();
  rejilla.setCurrentIndex(rejilla.dataModel().index(filas - 1, 1));
  Settle();
  QTest::keyClicks(QApplication::focusWidget(), "ALE");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  Settle();
  EXPECT_EQ(TablaProf.state(), dbf::CursorState::Insert);
  EXPECT_EQ(rejilla.dataModel().rowCount(), filas + 1);
  EXPECT_EQ(rejilla.currentIndex().row(), filas);
  EXPECT_EQ(rejilla.currentIndex().column(), 1);
  QTest::keyClicks(QApplication::focusWidget(), "ING");
  Settle();
  auto* linea = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(linea, nullptr);
  EXPECT_EQ(linea->text(), "ING");
  EXPECT_EQ(rejilla.dataModel().data(rejilla.dataModel().index(filas - 1, 1)).toString(), "ALE");

  QTest::keyClick(linea, Qt::Key_Escape);  // the typed cell back
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  Settle();
  EXPECT_EQ(rejilla.dataModel().rowCount(), filas + 1) << "no second blank row";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Settle();
  EXPECT_EQ(TablaProf.recordCount(), filas);
}

// After a cell typed into, Home (the start of the cell's text) or Down (the
// next row, the editor with it) and more typing: the second text goes into
// the cell the editor is on, and no other cell takes either text.
TEST_F(GridProfTest, TypingAfterHomeOrDownNeverRunsOnIntoAnotherCell) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.show();
  rejilla.activateWindow();
  rejilla.setFocus();
  Settle();
  const DataTableModel& modelo = rejilla.dataModel();
  const auto celdas = [&modelo] {
    std::vector<QString> textos;
    for (int f = 0; f < modelo.rowCount(); ++f)
      for (int k = 1; k < 3; ++k) textos.push_back(modelo.data(modelo.index(f, k)).toString());
    return textos;
  };
  const struct {
    Qt::Key tecla;
    int fila, columna;  // the cell typed into first
    int filaSegunda;    // the row of the cell the second text goes into
    const char* primera;
    const char* segunda;
  } casos[] = {{Qt::Key_Home, 2, 2, 2, "INGALE", "INGALE"}, {Qt::Key_Down, 4, 1, 5, "ALE", "ING"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecla == Qt::Key_Home ? "Home" : "Down");
    std::vector<QString> esperado = celdas();
    rejilla.setCurrentIndex(modelo.index(c.fila, c.columna));
    Settle();
    QTest::keyClicks(QApplication::focusWidget(), "ALE");
    QTest::keyClick(QApplication::focusWidget(), c.tecla);
    Settle();
    EXPECT_EQ(rejilla.currentIndex(), modelo.index(c.filaSegunda, c.columna));
    QTest::keyClicks(QApplication::focusWidget(), "ING");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    esperado[static_cast<std::size_t>(c.fila * 2 + c.columna - 1)] = c.primera;
    esperado[static_cast<std::size_t>(c.filaSegunda * 2 + c.columna - 1)] = c.segunda;
    EXPECT_EQ(celdas(), esperado);
  }
}

namespace {

// Collects Qt's warnings while it lives.
struct AvisosQt {
  AvisosQt() {
    textos_ = &textos;
    anterior =
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& m) {
          if (tipo == QtWarningMsg && textos_) textos_->push_back(m.toStdString());
        });
  }
  ~AvisosQt() {
    qInstallMessageHandler(anterior);
    textos_ = nullptr;
  }
  std::vector<std::string> textos;
  QtMessageHandler anterior;
  static inline std::vector<std::string>* textos_ = nullptr;
};

class GridMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db = dbf::Database(dir_.path().toStdString());
    using dbf::FieldDef;
    ASSERT_TRUE(db.createTable("asig",
                               {FieldDef::S("N"), FieldDef::C("NALUM", 4), FieldDef::C("NHORAS", 3),
                                FieldDef::C("SESI", 28), FieldDef::C("SESICON", 28)},
                               {dbf::TagDef::on("N")}));
    ASSERT_TRUE(tabla.open(db, "asig"));
    ASSERT_TRUE(tabla.setIndex("N"));
    ASSERT_TRUE(tabla.append());
    tabla.setFieldInt("N", 1);
    ASSERT_TRUE(tabla.post());
  }

  // Types `keys` into the cell of `field` and presses Enter; the field's
  // text afterwards.
  std::string Typed(Grid& rejilla, const std::string& field, const QString& keys) {
    rejilla.SetCurrentField(field);
    Settle();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) {
      ADD_FAILURE() << "no editor on " << field;
      return {};
    }
    editor->clear();
    for (QChar c : keys) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(editor, c.toLatin1());
      } else {  // QTest types ASCII only
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
      }
    }
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    return tabla.fieldAsString(field);
  }

  QTemporaryDir dir_;
  dbf::Database db;
  dbf::Cursor tabla;
};

}  // namespace

TEST_F(GridMaskTest, MaskedEditorsAndTheKeyCallback) {
  DataSource fuente(tabla);
  Grid rejilla(fuente);
  rejilla.SetColumns({{"N", "N", 4, true},
                      {"NALUM",
                       "N\xBA~"
                       "Alum",
                       4},
                      {"NHORAS", "N\xBA~Hor", 3},
                      {"SESI", "Sesiones", 8},
                      {"SESICON", "Sesiones~Conexi\xF3n", 8}});
  rejilla.SetColumnDelegate("NALUM", new MaskedTextDelegate("#[#][#]", 4));
  rejilla.SetColumnDelegate("NHORAS", new MaskedTextDelegate("*3[#,\xBD]", 3));
  rejilla.SetColumnDelegate("SESI", new MaskedTextDelegate("*14[#,\xBD,.]", 28));
  rejilla.SetColumnDelegate("SESICON", new MaskedTextDelegate("*14[#,(,),\xBD,.]", 28));
  rejilla.onKeyPress = [](const std::string&, char& key) {
    if (key == '"') key = '\xBD';
    return true;
  };
  rejilla.show();
  rejilla.activateWindow();
  rejilla.setFocus();
  Settle();

  // A value holding a key the column does not take, too long for its field
  // or refused by the mask is refused whole, with a message: the cell keeps
  // what it held, never a value stripped or cut from what was typed.
  struct Caso {
    const char* field;
    QString keys;
    std::string stored;
    const char* message;  // nullptr: stored as typed
  };
  const Caso casos[] = {
      {"NHORAS", "2\"", "2\xBD", nullptr},
      {"NHORAS", "2a", "2\xBD",
       "el valor \xAB"
       "2a\xBB no es v\xE1lido"},
      {"NHORAS", "1234", "2\xBD", "el valor tiene 4 caracteres y la columna admite 3"},
      {"SESI", "2 2", "", "no es v\xE1lido"},
      {"SESI", "1(1)", "", "no es v\xE1lido"},
      {"SESICON", "2(1.1)", "2(1.1)", nullptr},
      {"NALUM", "12345", "", "admite 4"},
      {"NALUM", QString::fromUtf8("9\u03A9"), "", "no es v\xE1lido"},
  };
  AvisosQt avisos;
  for (const Caso& k : casos) {
    ScriptedScreen pantalla;
    EXPECT_EQ(Typed(rejilla, k.field, k.keys), k.stored) << k.field << " " << k.keys.toStdString();
    if (k.message == nullptr) {
      EXPECT_TRUE(pantalla.messages().empty()) << k.keys.toStdString();
    } else {
      ASSERT_EQ(pantalla.messages().size(), 1u) << k.keys.toStdString();
      EXPECT_NE(pantalla.messages()[0].text.find(k.message), std::string::npos)
          << pantalla.messages()[0].text;
    }
  }
  Typed(rejilla, "NALUM", "7");  // Enter moves to the next cell
  EXPECT_EQ(rejilla.CurrentField(), "NHORAS");
  // Enter commits each editor once, through its own cell.
  EXPECT_EQ(avisos.textos, std::vector<std::string>{});
}

namespace {

// Many wide columns, so that the grid scrolls sideways.
std::vector<GridColumn> ColumnasAnchas() {
  return {{"N", "N\xBA", 4, true},  {"ID", "Id", 6, true},          {"ABREV", "Abrev", 12},
          {"NOMBRE", "Nombre", 30}, {"DEPART", "Departamento", 30}, {"PREF", "Preferencias", 40}};
}

}  // namespace

TEST_F(GridProfTest, FixedColumnsStayInPlaceAndHoldNoCursor) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(ColumnasAnchas());
  rejilla.SetFixedCols(1);
  rejilla.resize(360, 240);
  rejilla.show();
  Settle();
  // The grid starts on its first editable column: ID is read-only.
  EXPECT_EQ(rejilla.CurrentField(), "ABREV");

  auto* fijas = rejilla.findChild<QTableView*>("ColumnasFijas");
  ASSERT_NE(fijas, nullptr);
  ASSERT_TRUE(fijas->isVisible());
  EXPECT_EQ(fijas->width(), rejilla.columnWidth(0));
  EXPECT_FALSE(fijas->isColumnHidden(0));
  EXPECT_TRUE(fijas->isColumnHidden(1));
  const QPoint sitio = fijas->pos();

  // Scrolled to the far right: the fixed view stays on the left edge and the
  // last column is in sight beside it.
  rejilla.horizontalScrollBar()->setValue(rejilla.horizontalScrollBar()->maximum());
  Settle();
  EXPECT_GT(rejilla.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(fijas->pos(), sitio);
  EXPECT_TRUE(fijas->isVisible());
  const QRect ultima = rejilla.visualRect(rejilla.dataModel().index(0, 5));
  EXPECT_LE(ultima.right(), rejilla.viewport()->width());

  // Tab and Enter pass over the fixed column; going back to a column hidden
  // under the fixed one scrolls it into sight beside it.
  rejilla.SetCurrentField("PREF");
  Settle();
  QTest::keyClick(&rejilla, Qt::Key_Tab);
  Settle();
  EXPECT_EQ(rejilla.currentIndex().row(), 1);
  EXPECT_EQ(rejilla.CurrentField(), "ID");
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T2");
  QTest::keyClick(&rejilla, Qt::Key_Backtab);
  Settle();
  EXPECT_EQ(rejilla.currentIndex().row(), 0);
  EXPECT_EQ(rejilla.CurrentField(), "PREF");
  rejilla.SetCurrentField("ID");
  Settle();
  EXPECT_GE(rejilla.visualRect(rejilla.currentIndex()).left(), fijas->width());

  // The fixed view scrolls with the rows; a click on it chooses the row and
  // keeps the column.
  rejilla.verticalScrollBar()->setValue(20);
  Settle();
  EXPECT_EQ(fijas->verticalScrollBar()->value(), 20);
  const int fila = fijas->rowAt(5);
  ASSERT_GE(fila, 20);
  std::vector<dbf::Bookmark> clics;
  rejilla.onMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, dbf::Bookmark b) {
    clics.push_back(b);
  };
  QTest::mouseClick(fijas->viewport(), Qt::LeftButton, {}, QPoint(4, 5));
  Settle();
  EXPECT_EQ(rejilla.currentIndex().row(), fila);
  EXPECT_EQ(rejilla.CurrentField(), "ID");
  EXPECT_EQ(TablaProf.fieldAsString("ABREV"), "T" + std::to_string(fila + 1));
  ASSERT_EQ(clics.size(), 1u);
  EXPECT_EQ(clics[0], TablaProf.bookmark());

  // Its title is a title button like the others.
  std::vector<std::string> titulos;
  rejilla.onTitleButtonClick = [&](const std::string& campo) { titulos.push_back(campo); };
  QHeaderView* cabecera = fijas->horizontalHeader();
  QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                    QPoint(cabecera->sectionViewportPosition(0) + 3, 4));
  EXPECT_EQ(titulos, std::vector<std::string>{"N"});

  rejilla.SetFixedCols(0);
  EXPECT_FALSE(fijas->isVisible());
}

TEST_F(GridProfTest, WithoutFixedColumnsTheGridStartsOnItsFirstEditableColumn) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());  // N is read-only
  rejilla.show();
  Settle();
  EXPECT_EQ(rejilla.CurrentField(), "ABREV");
  EXPECT_EQ(rejilla.findChild<QTableView*>("ColumnasFijas"), nullptr);
  // A row added elsewhere rebuilds the rows; the current column stays.
  rejilla.SetCurrentField("NOMBRE");
  Settle();
  Anadir(700, "T70", "MAT");
  Settle();
  EXPECT_EQ(rejilla.dataModel().rowCount(), filas() + 1);
  EXPECT_EQ(rejilla.CurrentField(), "NOMBRE");
}

// A translated title longer than the width designed for the Spanish one
// widens its column (each line of a two-line title on its own); a title that
// fits leaves the designed width alone.
TEST_F(GridProfTest, AColumnIsAtLeastAsWideAsItsTitle) {
  DataSource fuente(TablaProf);
  Grid rejilla(fuente);
  rejilla.SetColumns(Columnas());
  rejilla.SetColumnTitle("N", "Number of the line");
  rejilla.SetColumnTitle("NOMBRE", "Full~name of the teacher, as written");
  QFont negrita = rejilla.horizontalHeader()->font();
  negrita.setBold(true);
  const QFontMetrics medida(negrita);
  const int caracter = rejilla.fontMetrics().averageCharWidth();
  EXPECT_GT(rejilla.columnWidth(0), medida.horizontalAdvance("Number of the line"));
  EXPECT_GT(rejilla.columnWidth(2), medida.horizontalAdvance("name of the teacher, as written"));
  EXPECT_EQ(rejilla.columnWidth(1), 10 * caracter + 8);
}
