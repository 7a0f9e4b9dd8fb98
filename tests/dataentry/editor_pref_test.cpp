/*
 * Drives the preference editor by keys, texts and clipboard commands, and compares what its panels
 * show with what reaches the school's arrays. A load is a fixed sequence: clear the editor, name
 * the entity or line, read the preferences, then enter a block, either its grid (true) or its text
 * box (false), because the later keys and commands name no block of their own. Without half hours
 * a shown cell covers two neighbouring characters of the stored week, so the tests look at
 * characters in pairs and at odd columns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dataentry/EditorPref.h"
#include "model/Cuadricula.h"
#include "model/Preferencias.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

// One line MAT of group 1A with teacher P1 in room A1, two hours; a second
// teacher P2 and a line with the undetermined teacher.
struct EditorPrefTest : ::testing::Test {
  // Five days of six hours, which gives the 30 free hours of the count test; `medias` makes the
  // half hours cells of their own.
  explicit EditorPrefTest(bool medias = false) : e(5, 6, medias) {}
  ConstructorEscuela e;
  EditorPref editor;
  int linea = 0, indet = 0, p1 = 0, a1 = 0;

  void SetUp() override {
    e.asignatura("MAT");
    e.grupo("1A");
    p1 = e.profesor("P1");
    e.profesor("P2");
    a1 = e.aula("A1");
    linea = e.linea("MAT", "1A", "P1", "A1", "2", "11");
    indet = e.linea("MAT", "1A", "*", "A1", "3", "111");
    ASSERT_EQ(e.claves(), 1);
    // Building the school may mark the document as changed, so the mark is cleared last; from here
    // ArchivoModificado tells of the test's own edits.
    DocumentoEnCurso.SinCambios();
  }

  void CargarProfesor(const char* abrev) {
    editor.Reiniciar();
    editor.CargarEntidad(ClasePref::Prof, abrev);
    editor.CargarPreferencias();
    editor.Entrar(ClasePref::Prof, true);
  }
  void CargarLinea(int l) {
    editor.Reiniciar();
    editor.CargarLinea(
        {Lineas[l].ASIG, Lineas[l].ID, Lineas[l].GRUP, Lineas[l].PROF, Lineas[l].AULA0});
    editor.CargarPreferencias();
  }
  // Types `teclas` one by one into the cell (fila, columna) of `clase`.
  void Teclear(ClasePref clase, int fila, int columna, const std::string& teclas) {
    editor.Entrar(clase, true);
    editor.IrACelda(clase, fila, columna);
    for (char t : teclas) editor.Teclear(t);
  }
};

struct EditorPrefMediasTest : EditorPrefTest {
  EditorPrefMediasTest() : EditorPrefTest(true) {}
};

TEST_F(EditorPrefTest, ACodeWithoutHalfHoursSetsBothHalvesInPanelAndModel) {
  CargarProfesor("P1");
  Teclear(ClasePref::Prof, 1, 1, "X");  // upper case is read as the code
  EXPECT_EQ(ArchivoModificado, 1);
  // Row 1, column 1 is character 0 of the week: one key fills characters 0 and 1, and character 2,
  // Tuesday's first half, keeps its '.'.
  EXPECT_EQ(std::string(editor.Trabajo(ClasePref::Prof), 3), "xx.");
  EXPECT_EQ(std::string(Profes[p1].Cuadricula, 3), "xx.");
  EXPECT_EQ(editor.Codigo(ClasePref::Prof, 1, 1), 'x');
  // The cursor moved on to the next shown column: Tuesday.
  EXPECT_EQ(editor.ColumnaActiva(ClasePref::Prof), 3);
  // A key that is no code stores '.'.
  Teclear(ClasePref::Prof, 1, 1, "q");
  EXPECT_EQ(std::string(Profes[p1].Cuadricula, 2), "..");
}

TEST_F(EditorPrefTest, SpaceCyclesTheCodesOfEachGrid) {
  const struct {
    ClasePref clase;
    const char* abrev;
    char inicial;
    // What the cell holds after one space, two spaces and so on; a full cycle ends on '.', and the
    // length is also the number of keys to send.
    std::string esperados;
  } casos[] = {
      {ClasePref::Prof, "P1", '.', "pxzado."},
      {ClasePref::Aula, "A1", '.', "pxzado123456789."},
      {ClasePref::Prof, "P1", '7', "."},  // a digit is no code of a teacher's grid
  };
  for (const auto& c : casos) {
    HorarioEntidad& ent = c.clase == ClasePref::Aula ? Aulas[a1] : Profes[p1];
    ConstructorEscuela::llena(ent.Cuadricula, '.');
    ent.Cuadricula[0] = ent.Cuadricula[1] = c.inicial;
    editor.Reiniciar();
    editor.CargarEntidad(c.clase, c.abrev);
    editor.CargarPreferencias();
    editor.Entrar(c.clase, true);
    editor.IrACelda(c.clase, 1, 1);
    std::string vistos;
    for (std::size_t k = 0; k < c.esperados.size(); ++k) {
      editor.Teclear(' ');
      vistos += ent.Cuadricula[0];
      EXPECT_EQ(editor.ColumnaActiva(c.clase), 1) << "a space stays on its cell";
    }
    EXPECT_EQ(vistos, c.esperados) << c.abrev << " from " << c.inicial;
  }
}

TEST_F(EditorPrefTest, EnterMovesOnWithoutStoringAndWrapsAtTheLastShownColumn) {
  CargarProfesor("P1");
  const std::string antes(Profes[p1].Cuadricula, CELDAS_SEMANA);
  // The shown columns of the five days are 1, 3, 5, 7 and 9: the first Enter goes from 7 to 9, the
  // next one to column 1 of row 3.
  Teclear(ClasePref::Prof, 2, 7, "\r");
  EXPECT_EQ(editor.ColumnaActiva(ClasePref::Prof), 9);  // Friday, the last shown
  editor.Teclear('\r');
  EXPECT_EQ(editor.FilaActiva(ClasePref::Prof), 3);
  EXPECT_EQ(editor.ColumnaActiva(ClasePref::Prof), 1);
  EXPECT_EQ(std::string(Profes[p1].Cuadricula, CELDAS_SEMANA), antes);
  EXPECT_EQ(ArchivoModificado, 0);
}

TEST_F(EditorPrefMediasTest, WithHalfHoursEveryColumnIsACellOfItsOwn) {
  CargarProfesor("P1");
  Teclear(ClasePref::Prof, 1, 2, "x");
  EXPECT_EQ(std::string(Profes[p1].Cuadricula, 3), ".x.");
  EXPECT_EQ(editor.ColumnaActiva(ClasePref::Prof), 3);
  // Five days of two halves give columns 1 to 10, so Enter on 10 wraps to row 2.
  editor.IrACelda(ClasePref::Prof, 1, 10);
  editor.Teclear('\r');
  EXPECT_EQ(editor.FilaActiva(ClasePref::Prof), 2);
  EXPECT_EQ(editor.ColumnaActiva(ClasePref::Prof), 1);
}

TEST_F(EditorPrefTest, ACellTheTextDecidesShowsTheTextAgainAfterAnEdit) {
  std::memcpy(Profes[p1].CodigoPref, "Ax02", 4);  // Lx(0,1): Monday's first hour
  Profes[p1].Cuadricula[0] = Profes[p1].Cuadricula[1] = 'p';
  CargarProfesor("P1");
  EXPECT_EQ(editor.Codigo(ClasePref::Prof, 1, 1), 'x');
  Teclear(ClasePref::Prof, 1, 1, "o");
  // The 'x' of the text still covers the grid below it, where the working copy and the teacher's
  // record both read 'p'.
  EXPECT_EQ(editor.Codigo(ClasePref::Prof, 1, 1), 'x');
  EXPECT_EQ(editor.Trabajo(ClasePref::Prof)[0], 'p');
  EXPECT_EQ(Profes[p1].Cuadricula[0], 'p');
}

TEST_F(EditorPrefTest, TheLineCycleStartsAtDotAfterEveryLoad) {
  Profes[p1].Cuadricula[0] = Profes[p1].Cuadricula[1] = 'x';
  CargarLinea(linea);
  // The line's table shows what restricts it, its teacher's 'x' too...
  EXPECT_EQ(editor.Codigo(ClasePref::Linea, 1, 1), 'x');
  // ...but a space starts the cycle from '.' and the code goes to the line.
  Teclear(ClasePref::Linea, 1, 1, " ");
  EXPECT_EQ(std::string(Lineas[linea].Cuadricula, 2), "pp");
  EXPECT_EQ(editor.Codigo(ClasePref::Linea, 1, 1), 'x');
  CargarLinea(linea);
  // The line already holds 'p', so a cycle going on from the stored code would give 'x' here; a
  // second 'p' shows that the load put the cycle back to '.'.
  Teclear(ClasePref::Linea, 1, 1, " ");
  EXPECT_EQ(Lineas[linea].Cuadricula[0], 'p');
}

TEST_F(EditorPrefTest, AppliedTextsLoseWhatTheBlockCannotHold) {
  CargarLinea(linea);
  editor.Entrar(ClasePref::Linea, false);
  // The lower-case l is taken as L and shown that way, while aLT is dropped; what is left is
  // stored as Ax02.
  editor.AplicarTexto("lx(0,1),aLT");
  EXPECT_EQ(editor.Texto(ClasePref::Linea), "Lx(0,1)");
  EXPECT_EQ(std::string(Lineas[linea].CodigoPref), "Ax02");
  EXPECT_EQ(editor.Preferencia(ClasePref::Linea)[0], 'x');
  EXPECT_EQ(ArchivoModificado, 1);

  editor.Entrar(ClasePref::Aula, false);
  editor.AplicarTexto("L2(1,3),Lx(1,3)");
  EXPECT_EQ(editor.Texto(ClasePref::Aula), "Lx(1,3)");
  // Decoding the room's stored code checks the model apart from the panel's text; the extra
  // character leaves space for the closing zero.
  char normal[TAM_TEXTO_PREF + 1] = {};
  PrefATexto(Aulas[a1].CodigoPref, normal);
  EXPECT_EQ(std::string(normal), "Lx(1,3)");
}

TEST_F(EditorPrefTest, LeavingATextBoxUnchangedDoesNotMarkTheDocument) {
  CargarProfesor("P1");
  editor.Entrar(ClasePref::Prof, false);
  editor.AplicarTexto("");
  EXPECT_EQ(ArchivoModificado, 0);
}

TEST_F(EditorPrefTest, ClipboardCarriesGridAndTextButNoRoomDigitsToATeacher) {
  ConstructorEscuela::llena(Aulas[a1].Cuadricula, '3');
  Aulas[a1].Cuadricula[0] = 'x';
  std::memcpy(Aulas[a1].CodigoPref, "Bp02", 4);
  CargarLinea(linea);
  editor.Entrar(ClasePref::Aula, true);
  editor.Copiar();
  EXPECT_TRUE(editor.PegarHabilitado());
  EXPECT_EQ(ArchivoModificado, 0);

  editor.Entrar(ClasePref::Prof, true);
  editor.Pegar();
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(Profes[p1].Cuadricula[0], 'x');
  // The room was full of '3' except for cell 0, so a digit that got through the paste would be
  // found somewhere in the used part of the week.
  EXPECT_EQ(std::string(Profes[p1].Cuadricula, CeldasSemanaUsadas()).find_first_of("123456789"),
            std::string::npos);
  EXPECT_EQ(std::string(Profes[p1].CodigoPref), "Bp02");

  DocumentoEnCurso.SinCambios();
  editor.Cortar();
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(Profes[p1].Cuadricula[0], '.');
  EXPECT_EQ(std::string(Profes[p1].CodigoPref), "");
  EXPECT_EQ(editor.Texto(ClasePref::Prof), "");
}

TEST_F(EditorPrefTest, RoomDigitsSurviveAPasteOnARoom) {
  ConstructorEscuela::llena(Aulas[a1].Cuadricula, '2');
  CargarLinea(linea);
  editor.Entrar(ClasePref::Aula, true);
  editor.Copiar();
  // Emptying the room after the copy and reading it again leaves the clipboard as the one source
  // of a '2', so the last check cannot pass on old contents.
  ConstructorEscuela::llena(Aulas[a1].Cuadricula, '.');
  editor.CargarPreferencias();
  editor.Pegar();
  EXPECT_EQ(Aulas[a1].Cuadricula[5], '2');
}

TEST_F(EditorPrefTest, AnUndeterminedTeacherShowsNoBlockAndNoLineTotal) {
  CargarLinea(indet);
  EXPECT_TRUE(editor.Visible(ClasePref::Linea));
  EXPECT_TRUE(editor.Visible(ClasePref::Grup));
  EXPECT_TRUE(editor.Visible(ClasePref::Aula));
  EXPECT_FALSE(editor.Visible(ClasePref::Prof));
  // rfind from position 0 can match only at the beginning, so this tests the prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(editor.Recuento(ClasePref::Linea).rfind("Tot:0.0 ", 0), 0u)
      << editor.Recuento(ClasePref::Linea);
  EXPECT_EQ(editor.AnchoLeyenda(), LEYENDA_CODIGOS);
}

TEST_F(EditorPrefTest, CountsAndTitlesOfALoadedLine) {
  std::strcpy(NomAsignaturas[0].NOMBRE, "Matematicas");
  std::strcpy(Profes[p1].NOMBRE, "Ana");
  CargarLinea(linea);
  EXPECT_EQ(editor.Titulo(ClasePref::Linea), "Asignatura:\nMAT >> Matematicas");
  EXPECT_EQ(editor.Titulo(ClasePref::Prof), "Profesor:\nP1 >> Ana");
  // Two hours of MAT for P1 in a week of 30 free hours.
  EXPECT_EQ(editor.Recuento(ClasePref::Prof), "Tot:2.0 Real:2.0 Disp:30.0 ");
  // Both lines are in A1, so its total is 2 + 3 hours.
  EXPECT_EQ(editor.Recuento(ClasePref::Aula), "Tot:5.0 Real:5.0 Disp:30.0 ");
  EXPECT_EQ(editor.Recuento(ClasePref::Linea).rfind("Tot:2.0 Real:5.0 ", 0), 0u);
  EXPECT_EQ(editor.AnchoLeyenda(), LEYENDA_CODIGOS);
}

TEST_F(EditorPrefTest, AnUnknownLineOrEntityLoadsNothing) {
  editor.Reiniciar();
  editor.CargarLinea({"MAT", 999, "1A", "P1", "A1"});
  editor.CargarEntidad(ClasePref::Grup, "ZZ");
  editor.CargarPreferencias();
  EXPECT_FALSE(editor.Visible(ClasePref::Linea));
  EXPECT_TRUE(editor.Visible(ClasePref::Grup));  // shown by name, with nothing to edit
  editor.Entrar(ClasePref::Grup, true);
  editor.IrACelda(ClasePref::Grup, 1, 1);
  // The key changes the panel, but with no group behind the block nothing is stored: 1A, the one
  // group of the school, keeps its '.'.
  editor.Teclear('x');
  EXPECT_EQ(editor.Codigo(ClasePref::Grup, 1, 1), 'x');
  EXPECT_EQ(Grupos[0].Cuadricula[0], '.');
}

}  // namespace
