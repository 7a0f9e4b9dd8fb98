/*
 * Checks that what is typed in the grid of subject names reaches the model, the assignment lines
 * and the teacher-subject lines, and that a refused change reaches none of them. Escuela fills the
 * model first, since Crear() builds the frame over what is already there. RejillaNomAsg then finds
 * rows by abbreviation and sets cells through the grid's data model, while Escribir goes through
 * the real editor with focus and keys. Questions and warnings arrive at pantalla_, where a test
 * prepares the answer beforehand and reads the messages afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "dataentry/PuenteComun.h"
#include "dataentry/forms/PaginaNomAsg.h"
#include "model/Modelo.h"
#include "platform/widgets/Grid.h"
#include "storage/Documento.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoDatosPrueba;
using PaginaNomAsgTest = MarcoDatosPrueba;

// The grid of the subject names, with a cell typed as the planner's editor
// stores it.
class RejillaNomAsg {
 public:
  // The grid is found by its object name and may be missing, which existe() tells; the other
  // methods use it without asking again.
  explicit RejillaNomAsg(TMarcoDatos& marco) : grid_(marco.findChild<Grid*>("DBGridNomAsg")) {
    if (grid_ != nullptr) grid_->dataModel().refresh();
  }
  bool existe() const { return grid_ != nullptr; }
  // Refreshes before searching, because an edit, a deletion or a new order may have moved the
  // rows; a row number should not be kept across such changes. Returns -1 when no row has the
  // abbreviation.
  int fila(const std::string& abrev) const {
    grid_->dataModel().refresh();
    for (int f = 0; f < grid_->dataModel().rowCount(); ++f)
      if (grid_->dataModel().cellText(f, "ABREV") == abrev) return f;
    return -1;
  }
  // The result tells that the data model took the call, not that the value stayed: switching off
  // an activity in use returns true and the cell still shows 1 afterwards.
  bool teclear(int fila, const char* campo, const QString& texto) {
    DataTableModel& modelo = grid_->dataModel();
    return modelo.setData(modelo.index(fila, modelo.columnOfField(campo)), texto);
  }
  Grid& grid() { return *grid_; }

 private:
  Grid* grid_;
};

// Counts the rewrites of asig.dbf: each opens the assignment table afresh.
class CuentaReescrituras {
 public:
  // Counting starts here, so openings made while the frame was created are left out. The callback
  // holds this object's address, which is why the destructor must unsubscribe it before the object
  // goes.
  explicit CuentaReescrituras(dbf::Cursor& tabla) : tabla_(tabla) {
    id_ = tabla.subscribe([this](dbf::Cursor&, dbf::Cursor::Notice aviso, const std::string&) {
      if (aviso == dbf::Cursor::Notice::Opened) ++veces;
    });
  }
  ~CuentaReescrituras() { tabla_.unsubscribe(id_); }
  int veces = 0;

 private:
  dbf::Cursor& tabla_;
  int id_;
};

void Escuela(ConstructorEscuela& e, int lineasMat) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.asignatura("REL");
  e.grupo("1A");
  e.profesor("P1");
  for (int i = 0; i < lineasMat; ++i) e.linea("MAT", "1A", "P1", "", "1", "1");
  e.linea("LEN", "1A", "P1", "", "2", "11");
  e.asigProf("MAT", "1", "ESO", {{"P1", 1}});
  ASSERT_EQ(e.claves(), 1);
}

TEST_F(PaginaNomAsgTest, ATypedRowBecomesASubjectName) {
  ConstructorEscuela e;
  Escuela(e, 1);
  RejillaNomAsg rejilla(Crear());
  ASSERT_TRUE(rejilla.existe());
  ASSERT_TRUE(rejilla.grid().InsertRow());
  // The inserted row is the last one, so its number is the row count less one.
  const int fila = rejilla.grid().dataModel().rowCount() - 1;
  ASSERT_TRUE(rejilla.teclear(fila, "ABREV", "FIS"));
  ASSERT_TRUE(rejilla.teclear(fila, "NOMBRE", QString::fromUtf8("Física")));
  // The table is still on the new row, whose ID tells which place of NomAsignaturas the name was
  // given.
  const int k = static_cast<int>(M().TablaNomAsg.fieldAsInt("ID"));
  ASSERT_GE(k, 0);
  ASSERT_LT(k, CapNomAsig);
  EXPECT_EQ(NomAsignaturas[k].ID, k);
  EXPECT_EQ(TextoDe(NomAsignaturas[k].ABREV), "FIS");
  // The model keeps code page 1252, so the accented letter typed as Unicode is the single byte ED
  // here.
  EXPECT_EQ(TextoDe(NomAsignaturas[k].NOMBRE), "F\xEDsica");
  EXPECT_GT(NumNomAsig, k);
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DatosModificados, 1);
}

TEST_F(PaginaNomAsgTest, ARenamedAbbreviationReachesEveryLineOfTheName) {
  ConstructorEscuela e;
  Escuela(e, 3);
  RejillaNomAsg rejilla(Crear());
  // The assignment grid reads asig.dbf as the event loop turns; the rename
  // re-creates that file under it.
  QCoreApplication::processEvents();
  ASSERT_TRUE(rejilla.teclear(rejilla.fila("MAT"), "ABREV", "MTM"));
  // Lines point to their subject by index, which the rename does not change: IdAsig 0 still finds
  // the old MAT lines, and their copied text has to read MTM.
  for (int l = 0; l < NumLineas; ++l)
    if (Lineas[l].IdAsig == 0) {
      EXPECT_EQ(TextoDe(Lineas[l].ASIG), "MTM") << "line " << l;
    }
  EXPECT_EQ(TextoDe(AsigProfs[0].ASIG), "MTM");
  std::vector<std::string> asig;
  dbf::Cursor& tabla = M().TablaAsig;
  for (tabla.first(); !tabla.eof(); tabla.next()) asig.push_back(tabla.fieldAsString("ASIG"));
  // Sorted so that the check depends on which abbreviations the table holds and not on the order
  // of its rows.
  std::sort(asig.begin(), asig.end());
  EXPECT_EQ(asig, (std::vector<std::string>{"LEN", "MTM", "MTM", "MTM"}));
  TablaDatos& asigProf = M().TablaAsigProf;
  ASSERT_TRUE(asigProf.Abrir());
  asigProf.first();
  EXPECT_EQ(asigProf.fieldAsString("ASIG"), "MTM");
}

TEST_F(PaginaNomAsgTest, AChangedNameRewritesTheLinesOnceAndAnUnusedNameNothing) {
  ConstructorEscuela e;
  // Forty lines make the difference plain: a rewrite for each line would count 40 where one is
  // expected.
  Escuela(e, 40);
  RejillaNomAsg rejilla(Crear());
  {
    CuentaReescrituras cuenta(M().TablaAsig);
    ASSERT_TRUE(rejilla.teclear(rejilla.fila("MAT"), "NOMBRE", "Matematicas"));
    EXPECT_EQ(cuenta.veces, 1);
  }
  for (int l = 0; l < NumLineas; ++l)
    if (Lineas[l].IdAsig == 0) {
      EXPECT_EQ(TextoDe(Lineas[l].ASIG), "MAT");
    }
  {
    // A new counter starts from zero, so the rewrite caused by MAT above does not count against
    // REL.
    CuentaReescrituras cuenta(M().TablaAsig);
    ASSERT_TRUE(rejilla.teclear(rejilla.fila("REL"), "ABREV", "RLG"));
    EXPECT_EQ(cuenta.veces, 0) << "a name no line uses";
  }
  // Index 2 is REL: carrying over a name that no line uses touches no assignment line and leaves
  // the teacher-subject table as it was.
  EXPECT_EQ(LlevarNomAsgALineas(2).lineas, 0);
  EXPECT_FALSE(LlevarNomAsgALineas(2).asigProfReescrita);
}

// Types into the real editor of a cell of the shown grid and leaves it with
// Tab; an empty text clears the cell.
void Escribir(Grid& grid, int fila, const char* campo, const QString& texto) {
  // The order matters: the grid takes the focus, then the cell becomes current, and the events run
  // so that the editor is open and is the focus widget when it is asked for below.
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(fila, grid.dataModel().columnOfField(campo)));
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  // Typing an empty text would send no key at all, so clearing a cell needs the Delete key.
  if (texto.isEmpty())
    QTest::keyClick(editor, Qt::Key_Delete);
  else
    QTest::keyClicks(editor, texto);
  // The focus widget is asked for again instead of reusing the pointer, since the typing may have
  // moved the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// MAT is used by three lines and a teacher-subject line: emptying its
// abbreviation asks the delete's question and renaming it LEN asks first;
// No keeps every line on MAT and the saved document as it was. A name the
// planner types too long stops at the field's width.
TEST_F(PaginaNomAsgTest, AUsedAbbreviationIsNeverEmptiedNorRepeatedUnasked) {
  ConstructorEscuela e;
  Escuela(e, 3);
  TMarcoDatos& marco = Crear();
  marco.activateWindow();
  marco.CambiarPagina(PaginaMarco::NomAsg);
  QCoreApplication::processEvents();
  RejillaNomAsg rejilla(marco);
  // Everything is saved before the image is taken, so a later difference can come from the refused
  // edit and not from pending changes.
  marco.GrabarTodo();
  const std::string antes = ImagenDocumento();
  struct Caso {
    QString texto;
    const char* pregunta;
  } casos[] = {{"", "Hay asignaturas que usan este nombre"},
               {"LEN", "Asig LEN (LEN) ya tiene esa abreviatura"}};
  for (const Caso& k : casos) {
    // The answer must be ready before typing, because the question comes up while Escribir is
    // leaving the cell.
    pantalla_.expectMessage(k.pregunta, Answer::No);
    const std::size_t mensajes = pantalla_.messages().size();
    Escribir(rejilla.grid(), rejilla.fila("MAT"), "ABREV", k.texto);
    // Exactly one new message: none would mean that the change went through unasked, and two that
    // the planner was asked twice.
    ASSERT_EQ(pantalla_.messages().size(), mensajes + 1) << k.pregunta;
    EXPECT_NE(pantalla_.messages().back().text.find(k.pregunta), std::string::npos)
        << pantalla_.messages().back().text;
    EXPECT_GE(rejilla.fila("MAT"), 0);
    EXPECT_EQ(TextoDe(NomAsignaturas[0].ABREV), "MAT");
    int lineasMat = 0;
    for (int l = 0; l < NumLineas; ++l)
      if (Lineas[l].IdAsig == 0) {
        ++lineasMat;
        EXPECT_EQ(TextoDe(Lineas[l].ASIG), "MAT") << "line " << l;
      }
    // Without this count the loop above would also pass if no line were left on MAT.
    EXPECT_EQ(lineasMat, 3);
    EXPECT_EQ(TextoDe(AsigProfs[0].ASIG), "MAT");
    marco.GrabarTodo();
    // The images are compared inside EXPECT_TRUE so that a failure does not print two whole
    // documents.
    EXPECT_TRUE(ImagenDocumento() == antes) << "the saved document changed";
  }

  const QString largo(200, QLatin1Char('x'));
  Escribir(rejilla.grid(), rejilla.fila("REL"), "NOMBRE", largo);
  // Of the 200 letters typed, the field keeps the first 80.
  EXPECT_EQ(TextoDe(NomAsignaturas[2].NOMBRE), std::string(80, 'x'));

  // A block pasted into the cell is stored on one line.
  QApplication::clipboard()->setText("Religi\u00F3n\tcat\u00F3lica\n1\u00BA");
  Grid& grid = rejilla.grid();
  grid.setCurrentIndex(
      grid.model()->index(rejilla.fila("REL"), grid.dataModel().columnOfField("NOMBRE")));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  // The tab and the line break have each become a space, and the accented letters and the ordinal
  // sign are single bytes of code page 1252.
  EXPECT_EQ(TextoDe(NomAsignaturas[2].NOMBRE), "Religi\xF3n cat\xF3lica 1\xBA");
  EXPECT_EQ(grid.dataModel().cellText(rejilla.fila("REL"), "NOMBRE"),
            "Religi\xF3n cat\xF3lica 1\xBA");

  // Yes to the question deletes the name, as its delete does.
  pantalla_.expectMessage("Hay asignaturas que usan este nombre", Answer::Yes);
  Escribir(grid, rejilla.fila("MAT"), "ABREV", "");
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(rejilla.fila("MAT"), -1);
  // The place is marked as free and not closed up, so the other names keep the indexes by which
  // lines refer to them.
  EXPECT_EQ(NomAsignaturas[0].ID, SIN_VALOR);
}

TEST_F(PaginaNomAsgTest, AnActivityInUseCannotBeSwitchedOff) {
  ConstructorEscuela e;
  Escuela(e, 1);
  Lineas[0].IdActiv = 2;
  NomAsignaturas[2].ACTIV = 1;
  RejillaNomAsg rejilla(Crear());
  const int fila = rejilla.fila("REL");
  ASSERT_TRUE(rejilla.teclear(fila, "ACTIV", "0"));
  EXPECT_EQ(rejilla.grid().dataModel().cellText(fila, "ACTIV"), "1");
  EXPECT_EQ(NomAsignaturas[2].ACTIV, 1);
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_EQ(pantalla_.messages()[0].text, "Actividad usada, no se puede desactivar");
  EXPECT_EQ(pantalla_.messages()[0].icon, Icon::Warning);
  // A name that is nobody's activity is switched off quietly.
  const int otra = rejilla.fila("LEN");
  ASSERT_TRUE(rejilla.teclear(otra, "ACTIV", "1"));
  ASSERT_TRUE(rejilla.teclear(otra, "ACTIV", "0"));
  EXPECT_EQ(rejilla.grid().dataModel().cellText(otra, "ACTIV"), "0");
  // Still the one warning from REL: switching LEN on and off again added none.
  EXPECT_EQ(pantalla_.messages().size(), 1u);
}

TEST_F(PaginaNomAsgTest, WithoutSubjectNamesThePageOffersANewRow) {
  ConstructorEscuela e;
  RejillaNomAsg rejilla(Crear());
  EXPECT_EQ(M().TablaNomAsg.state(), dbf::CursorState::Insert) << "ready to be typed";
  EXPECT_EQ(rejilla.grid().dataModel().rowCount(), 1);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(PaginaNomAsgTest, ATitleSortsTheNamesByItsField) {
  ConstructorEscuela e;
  Escuela(e, 1);
  // The names are chosen so that their order, LEN, REL, MAT, differs both from the order of entry
  // and from that of the abbreviations; neither could pass for a sort by name.
  std::strcpy(NomAsignaturas[0].NOMBRE, "Zoologia");
  std::strcpy(NomAsignaturas[1].NOMBRE, "Arte");
  std::strcpy(NomAsignaturas[2].NOMBRE, "Musica");
  RejillaNomAsg rejilla(Crear());
  // Calling an empty std::function throws, so the test first makes sure that the page has set the
  // handler.
  ASSERT_TRUE(rejilla.grid().onTitleButtonClick);
  rejilla.grid().onTitleButtonClick("NOMBRE");
  EXPECT_EQ(CampoOrden(PaginaMarco::NomAsg), "NOMBRE");
  EXPECT_EQ(rejilla.grid().onCalcTitleColor("NOMBRE"), QColor(Qt::red));
  EXPECT_NE(rejilla.grid().onCalcTitleColor("ABREV"), QColor(Qt::red));
  std::vector<std::string> abrevs;
  dbf::Cursor& tabla = M().TablaNomAsg;
  for (tabla.first(); !tabla.eof(); tabla.next()) abrevs.push_back(tabla.fieldAsString("ABREV"));
  EXPECT_EQ(abrevs, (std::vector<std::string>{"LEN", "REL", "MAT"})) << "Arte, Musica, Zoologia";
  tabla.last();
  // MAT was entered first and is now last, so its N must be 3; a number kept from before the sort
  // would differ.
  EXPECT_EQ(tabla.fieldAsString("N"), "3") << "N follows the new order";
}

}  // namespace
}  // namespace zel
