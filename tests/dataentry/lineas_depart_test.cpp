/*
 * Checks the two-way traffic between the department lines in AsigDeparts and the assignment lines
 * in Lineas. Creation goes from department lines through their table to CrearAsignaturasDepart,
 * which validates, reports to the in-memory error table and then fills or updates Lineas.
 * Rebuilding goes the other way, with ReunirLineasEnDepart gathering assignment lines into
 * department records. The model arrays are globals, so a test sets up the school first, then its
 * lines, then runs the step and reads the same arrays back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/LineasDepart.h"
#include "dataentry/PuenteAsigDepart.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/TablaErrores.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

// Level 1ESO course 1 with groups A and B, a level 2ESO with group A, the
// subject MAT and the teachers T1 and T2 of "Ciencias", T3 of "Lengua".
class LineasDepartTest : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    Escuela();
  }

  // Also called from inside the loops over cases, to start each case from a fresh builder. The
  // error rows are emptied here because the tests count them from the first row on, so rows left
  // by an earlier case would shift each index.
  void Escuela() {
    escuela_ = std::make_unique<ConstructorEscuela>();
    a_ = escuela_->grupo("1A", "1ESO", "1", "A");
    b_ = escuela_->grupo("1B", "1ESO", "1", "B");
    escuela_->grupo("2A", "2ESO", "1", "A");
    mat_ = escuela_->asignatura("MAT");
    for (const char* p : {"T1", "T2", "T3"}) escuela_->profesor(p);
    std::strcpy(Profes[0].DEPART, "Ciencias");
    std::strcpy(Profes[1].DEPART, "Ciencias");
    std::strcpy(Profes[2].DEPART, "Lengua");
    tablaErroresEnMemoria().vaciar();
  }

  // A department line of MAT, active, of "Ciencias" unless changed.
  RegAsigDepart& Linea(int i, const char* nhoras, const char* sesi, int ngrupos,
                       const char* grupos = "") {
    // The caller gets a reference into the global array, so a test can still change MARCA, DEPART
    // or PROFINDET after the call. Those changes must come before Crear, which copies the array to
    // the table.
    RegAsigDepart& r = AsigDeparts[i];
    r.ID = i;
    r.MARCA = 1;
    std::strcpy(r.DEPART, "Ciencias");
    std::strcpy(r.ASIG, "MAT");
    std::strcpy(r.NIVEL, "1ESO");
    std::strcpy(r.CURSO, "1");
    std::strcpy(r.NHORAS, nhoras);
    std::strcpy(r.SESI, sesi);
    std::strcpy(r.GRUPOS, grupos);
    r.NGRUPOS = ngrupos;
    // The count only grows, so lines may be filled in any order: slot 2 followed by slot 0 still
    // leaves a count of 3.
    if (NumAsigDepart < i + 1) NumAsigDepart = i + 1;
    return r;
  }
  // Fills teacher position t with a name, a number of groups and an optional list of group
  // letters. It leaves IdsProf alone.
  static void Profesor(RegAsigDepart& r, int t, const char* pr, int ngr, const char* gr = "") {
    std::strcpy(r.PR[t], pr);
    r.NGR[t] = ngr;
    std::strcpy(r.GR[t], gr);
  }

  // Writes the department lines to their table (the page's rows) and creates.
  int Crear() {
    // The table has to be written before the creation runs. The result counts the assignment lines
    // made or taken over, and is 0 when a check fails.
    CargarTablaAsigDepart();
    return CrearAsignaturasDepart("Ciencias");
  }

  // An assignment line with its ids resolved as the keys resolve them.
  int Asignacion(const char* grup, const char* prof, const char* nhoras, const char* sesi) {
    const int l = escuela_->linea("MAT", grup, prof, "", nhoras, sesi);
    ResuelveIndicesLinea(Lineas[l]);
    // Set after the resolving call, so that the undetermined mark stands whatever that call left
    // in IdProf.
    if (prof[0] == '*') Lineas[l].IdProf = INDETERMINADO;
    return l;
  }

  // Returns a reference to the live rows, not a copy: what it shows changes with the next Crear or
  // Escuela.
  static const std::vector<FilaError>& Errores() { return tablaErroresEnMemoria().filas(); }
  // A slot whose ID is SIN_VALOR is free. The indices come out in ascending order, which the tests
  // use to tell the line of group A from that of group B.
  static std::vector<int> LineasEnUso() {
    std::vector<int> lineas;
    for (int i = 0; i < NumLineas; ++i)
      if (Lineas[i].ID != SIN_VALOR) lineas.push_back(i);
    return lineas;
  }

  std::unique_ptr<ConstructorEscuela> escuela_;
  // Indices of the groups and of the subject, compared with IdGrupo, IdAsig and the result of
  // GruposDeLista. Escuela assigns them again each time it rebuilds the school.
  int a_ = 0, b_ = 0, mat_ = 0;
};

TEST_F(LineasDepartTest, GroupListYieldsEachListedGroupOnce) {
  struct Caso {
    const char* texto;
    std::vector<int> grupos;
  };
  // "AB" without a comma gives just group A, and a leading space makes " A" match nothing. The
  // unknown C in "B,C" is dropped without spoiling B, and a repeated letter counts once.
  const Caso casos[] = {
      {"A,B", {a_, b_}}, {"AB", {a_}}, {"B,C", {b_}}, {"", {}},
      {"A,A", {a_}},     {"B,", {b_}}, {" A", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(GruposDeLista("1ESO", "1", c.texto), c.grupos);
  }
  // A level that has no groups gives an empty list, even for a letter that exists in another
  // level.
  EXPECT_TRUE(GruposDeLista("3ESO", "1", "A").empty());
}

// One department line with the single teacher T1, who takes ngr1 of its ngrupos groups, and the
// outcome expected from checking it.
struct CasoComprobacion {
  const char* nombre;
  int ngrupos;
  const char* grupos;
  int ngr1;
  const char* nhoras;
  const char* sesi;
  const char* texto;  // the one error row expected, "" for none
  int item;
};

TEST_F(LineasDepartTest, ChecksOfADepartmentLine) {
  // Sessions must add up to the hours: "21" is 2 + 1 = 3, while "2" falls short. Course 1 has two
  // groups, so asking for 3 fails, and "B,C" fails because just one of its two letters exists.
  // With 3 groups the teacher's 2 do not add up either, yet one error row is expected, so the
  // group count error suppresses the teacher sum error. The "\xBD" and "1" literals are split
  // because a hex escape would otherwise swallow the digit that follows.
  const CasoComprobacion casos[] = {
      {"valid", 2, "", 2, "3", "21", "", 0},
      {"dots separate sessions", 2, "", 2, "3", "2.1", "", 0},
      {"too many groups", 3, "", 2, "3", "21", "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA 1", 7},
      {"teachers short of groups", 2, "", 1, "3", "21",
       "Suma de grupos de profesores distinta de n\xBA de grupos en l\xEDnea n\xBA 1", 10},
      {"listed group unknown", 2, "B,C", 2, "3", "21",
       "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA 1", 7},
      {"sessions short", 2, "", 2, "3", "2",
       "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1", 6},
      {"no hours", 2, "", 2, "", "", "N\xBA de horas incorrecto en l\xEDnea n\xBA 1", 5},
      {"half first, total right", 2, "", 2, "1\xBD",
       "\xBD"
       "1",
       "En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)", 6},
  };
  for (const CasoComprobacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Without this the lines created by a valid case would still be in Lineas when a failing case
    // expects it to be empty.
    Escuela();
    Profesor(Linea(0, c.nhoras, c.sesi, c.ngrupos, c.grupos), 0, "T1", c.ngr1);
    const int creadas = Crear();
    const std::vector<FilaError>& filas = Errores();
    ASSERT_GE(filas.size(), 1u);
    // The heading row is written on each run, also when nothing is wrong, so a clean run leaves
    // exactly one row.
    EXPECT_EQ(filas[0].TEXTO, "EN DEPARTAMENTOS");
    if (c.texto[0] == '\0') {
      EXPECT_EQ(filas.size(), 1u);
      // One line per group: NGRUPOS is 2 and T1 takes both.
      EXPECT_EQ(creadas, 2);
      continue;
    }
    // Heading, the one error, and the closing notice that nothing was created.
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[1].TEXTO, c.texto);
    EXPECT_EQ(filas[1].TABLA, "DEPART");
    // LINEA holds the zero-based index of the record, while the message text counts from 1.
    EXPECT_EQ(filas[1].LINEA, 0);
    EXPECT_EQ(filas[1].ITEM, c.item);
    EXPECT_EQ(filas[2].TEXTO, "Hay errores. No se han creado las asignaturas.");
    // Creation is all or nothing: one failed check leaves Lineas untouched.
    EXPECT_EQ(creadas, 0);
    EXPECT_TRUE(LineasEnUso().empty());
  }
}

TEST_F(LineasDepartTest, HalfFirstFailsEvenWhenThreeHoursTotalNot) {
  // The sessions "½1" break two rules at once: the half has no number before it, and 1½ is not the
  // 3 hours asked for. Both are reported, the misplaced half first, which with the heading and the
  // closing notice makes four rows.
  Profesor(Linea(0, "3",
                 "\xBD"
                 "1",
                 2),
           0, "T1", 2);
  Crear();
  std::vector<std::string> textos;
  for (const FilaError& f : Errores()) textos.push_back(f.TEXTO);
  ASSERT_EQ(textos.size(), 4u);
  EXPECT_NE(textos[1].find("Antes del"), std::string::npos);
  EXPECT_NE(textos[2].find("Total de sesiones"), std::string::npos);
}

TEST_F(LineasDepartTest, LinesOfEachTeacherAndGroupAreCreated) {
  // T1 takes 2 groups without naming them, so the line's groups are dealt out in school order: A
  // to the first line created, B to the second.
  Profesor(Linea(0, "3", "21", 2), 0, "T1", 2);
  ASSERT_EQ(Crear(), 2);
  const std::vector<int> lineas = LineasEnUso();
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(Lineas[lineas[0]].IdGrupo, a_);
  EXPECT_EQ(Lineas[lineas[1]].IdGrupo, b_);
  for (int l : lineas) {
    EXPECT_EQ(Lineas[l].IdProf, 0);
    EXPECT_STREQ(Lineas[l].PROF, "T1");
    EXPECT_EQ(Lineas[l].IdAsig, mat_);
    EXPECT_STREQ(Lineas[l].SESI, "21");
    // A line's ID equals its slot number, the rule that lets rows of the table be matched to
    // slots.
    EXPECT_EQ(Lineas[l].ID, l);
  }
  EXPECT_EQ(M().TablaAsig.recordCount(), 2);  // the assignment page follows the model
}

TEST_F(LineasDepartTest, UndeterminedTeacherLinesRecordTheirCandidates) {
  // With PROFINDET set, the created lines carry "*" instead of T1 or T2. The names are not lost: a
  // single AsigProfs record keeps both candidates with the number of groups each would take, here
  // 1 and 1.
  RegAsigDepart& r = Linea(0, "2", "11", 2);
  r.PROFINDET = 1;
  Profesor(r, 0, "T1", 1, "A");
  Profesor(r, 1, "T2", 1, "B");
  ASSERT_EQ(Crear(), 2);
  for (int l : LineasEnUso()) {
    EXPECT_STREQ(Lineas[l].PROF, "*");
    EXPECT_EQ(Lineas[l].IdProf, INDETERMINADO);
  }
  ASSERT_EQ(NumAsigProf, 1);
  const RegAsigProf& ap = AsigProfs[0];
  EXPECT_EQ(ap.IdAsig, mat_);
  EXPECT_STREQ(ap.NIVEL, "1ESO");
  EXPECT_STREQ(ap.PR[0], "T1");
  EXPECT_STREQ(ap.PR[1], "T2");
  EXPECT_EQ(ap.NGR[0], 1);
  EXPECT_EQ(ap.NGR[1], 1);
}

TEST_F(LineasDepartTest, ExistingLinesTakeTheTeacherAndNewLinesStaySeparate) {
  // Group B already has a MAT line given by T3, so the department line for B hands it to T1
  // instead of adding another. Its own 4 hours and "22" sessions stay, although the department
  // line says 3 and "21".
  const int antigua = Asignacion("1B", "T3", "4", "22");
  RegAsigDepart& teoria = Linea(0, "2", "11", 1, "A");
  Profesor(teoria, 0, "T1", 1, "A");
  RegAsigDepart& practica = Linea(1, "1", "1", 1, "A");
  Profesor(practica, 0, "T2", 1, "A");
  RegAsigDepart& otra = Linea(2, "3", "21", 1, "B");
  Profesor(otra, 0, "T1", 1, "B");
  // Two new lines for group A plus the line of group B that was taken over.
  ASSERT_EQ(Crear(), 3);
  EXPECT_STREQ(Lineas[antigua].PROF, "T1");
  EXPECT_STREQ(Lineas[antigua].NHORAS, "4");
  EXPECT_STREQ(Lineas[antigua].SESI, "22");
  std::vector<std::string> deA;
  for (int l : LineasEnUso())
    if (Lineas[l].IdGrupo == a_) deA.push_back(std::string(Lineas[l].PROF) + Lineas[l].SESI);
  // Teacher and sessions run together: "T1" with "11" and "T2" with "1". The second line has the
  // same subject and group as the first, and must not take over a line created in the same run.
  EXPECT_EQ(deA, (std::vector<std::string>{"T111", "T21"}));
}

TEST_F(LineasDepartTest, InactiveAndForeignLinesAreNeitherCheckedNorCreated) {
  // Both lines would fail the checks, with no hours and nine groups. A lone heading row therefore
  // proves they were skipped before checking, one for MARCA 0 and the other for its department.
  RegAsigDepart& inactiva = Linea(0, "", "", 9);
  inactiva.MARCA = 0;
  RegAsigDepart& ajena = Linea(1, "", "", 9);
  std::strcpy(ajena.DEPART, "Lengua");
  EXPECT_EQ(Crear(), 0);
  EXPECT_EQ(Errores().size(), 1u);
  EXPECT_TRUE(LineasEnUso().empty());
}

// ------------------------------------------------------------------ rebuild

std::vector<RegAsigDepart> LineasDepartEnUso() {
  // Returns copies, so the result stays as it was if a later rebuild changes the array. Positions
  // in it count used records and need not match the slots.
  std::vector<RegAsigDepart> lineas;
  for (int i = 0; i < NumAsigDepart; ++i)
    if (AsigDeparts[i].ID != SIN_VALOR) lineas.push_back(AsigDeparts[i]);
  return lineas;
}

TEST_F(LineasDepartTest, RebuildGathersLinesBySubjectLevelCourseAndSessions) {
  struct Caso {
    const char* nombre;
    const char* profB;
    const char* sesiB;
    int lineas;
  };
  // The third case has the same 3 hours split as "111" instead of "21". Different sessions are
  // enough to keep the groups in separate records.
  const Caso casos[] = {{"one teacher", "T1", "21", 1},
                        {"two teachers", "T2", "21", 1},
                        {"other sessions", "T1", "111", 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escuela();
    Asignacion("1A", "T1", "3", "21");
    Asignacion("1B", c.profB, "3", c.sesiB);
    // Neither this line nor the next may be gathered when the department is taken from the
    // teacher: T3 belongs elsewhere and "*" has no department.
    Asignacion("1A", "T3", "3", "21");  // Lengua's teacher
    Asignacion("1B", "*", "3", "21");   // no fixed teacher
    ASSERT_TRUE(ReunirLineasEnDepart(false, "Ciencias", {}));
    const std::vector<RegAsigDepart> lineas = LineasDepartEnUso();
    ASSERT_EQ(static_cast<int>(lineas.size()), c.lineas);
    const RegAsigDepart& r = lineas[0];
    EXPECT_STREQ(r.DEPART, "Ciencias");
    EXPECT_STREQ(r.NIVEL, "1ESO");
    // Gathered records come in inactive, so a creation run would skip them until they are marked.
    EXPECT_EQ(r.MARCA, 0);
    if (c.lineas == 2) {
      EXPECT_STREQ(r.GRUPOS, "A");
      EXPECT_STREQ(lineas[1].GRUPOS, "B");
      continue;
    }
    EXPECT_EQ(r.NGRUPOS, 2);
    EXPECT_STREQ(r.GRUPOS, "A,B");
    // Two groups of 3 hours each.
    EXPECT_EQ(r.THORAS, 6);
    if (std::strcmp(c.profB, "T1") == 0) {
      EXPECT_EQ(r.NGR[0], 2);
      EXPECT_STREQ(r.GR[0], "A,B");
      // T1 gives both groups and is merged into one teacher position with NGR 2, so the second
      // position stays free.
      EXPECT_EQ(r.IdsProf[1], SIN_VALOR);
    } else {
      EXPECT_STREQ(r.PR[0], "T1");
      EXPECT_STREQ(r.GR[0], "A");
      EXPECT_STREQ(r.PR[1], "T2");
      EXPECT_EQ(r.NGR[1], 1);
      EXPECT_STREQ(r.GR[1], "B");
    }
  }
}

TEST_F(LineasDepartTest, RebuildTwiceAddsNothingAndHalfHoursCountWhole) {
  Asignacion("1A", "T1", "2\xBD", "2\xBD");
  ASSERT_TRUE(ReunirLineasEnDepart(false, "Ciencias", {}));
  // The second run meets the record made by the first. Had it added the group again, NGRUPOS would
  // be 2. The 2½ hours of the one group are kept as 2, since THORAS holds whole hours.
  ASSERT_TRUE(ReunirLineasEnDepart(false, "Ciencias", {}));
  const std::vector<RegAsigDepart> lineas = LineasDepartEnUso();
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0].NGRUPOS, 1);
  EXPECT_EQ(lineas[0].THORAS, 2);
}

TEST_F(LineasDepartTest, SendingFilesSelectedLinesUnderTheChosenDepartmentOnly) {
  // Same subject, level, course and sessions as the lines sent below, but of another department.
  // The department is part of the match, so the sent lines need a record of their own.
  Linea(0, "3", "21", 1, "A").MARCA = 0;  // Ciencias' line of MAT 1ESO 1 "21"
  Asignacion("1A", "T3", "3", "21");
  const int indet = Asignacion("1B", "*", "3", "21");
  const int otra = Asignacion("2A", "T1", "3", "21");
  // Sending takes the listed line indices and the given department instead of the teacher's. That
  // is how the "*" line gets in, while the line of group 2A, which is not listed, stays out.
  ASSERT_TRUE(ReunirLineasEnDepart(true, "Lengua", {0, indet}));
  std::vector<RegAsigDepart> lineas = LineasDepartEnUso();
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_STREQ(lineas[0].GRUPOS, "A");  // another department's line is left alone
  EXPECT_STREQ(lineas[1].DEPART, "Lengua");
  EXPECT_STREQ(lineas[1].GRUPOS, "A,B");
  EXPECT_STREQ(lineas[1].PR[1], "*");
  EXPECT_EQ(lineas[1].IdsProf[1], INDETERMINADO);
  // An empty selection succeeds and adds nothing.
  ASSERT_TRUE(ReunirLineasEnDepart(true, "Lengua", {}));
  EXPECT_EQ(LineasDepartEnUso().size(), 2u);
  (void)otra;
}

TEST_F(LineasDepartTest, NoFreeDepartmentRecordWritesNothing) {
  // Each slot is taken, and with the sessions "1" none matches the "21" of the assignment line
  // below. The rebuild needs a free record, finds none, and must return false with the existing
  // records unchanged.
  for (int i = 0; i < CapAsigDepart; ++i) Linea(i, "1", "1", 1, "Z");
  std::strcpy(AsigDeparts[0].ASIG, "LEN");
  Asignacion("1A", "T1", "3", "21");
  EXPECT_FALSE(ReunirLineasEnDepart(false, "Ciencias", {}));
  EXPECT_STREQ(AsigDeparts[0].ASIG, "LEN");
  EXPECT_STREQ(AsigDeparts[1].GRUPOS, "Z");
}

}  // namespace
}  // namespace zel
