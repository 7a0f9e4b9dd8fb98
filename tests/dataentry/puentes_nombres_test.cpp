/*
 * Checks the bridges for subject names, connections and teacher-subject records, above all the
 * values that change on the way between model and table. Loading can correct the model itself, and
 * reading can drop text, numbers or whole rows that do not name a real teacher or subject. The
 * tests build a school in the global arrays, run the bridge and then look at both sides. Where
 * connections or undetermined teachers are involved, claves() must have returned 1 before the
 * bridge runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteConex.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Validacion.h"
#include "storage/EventosModelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;
using PuentesNombresTest = MarcoPrueba;

TEST_F(PuentesNombresTest, SubjectColoursAreNormalisedInRowAndModel) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  // These three values are not accepted as they stand: loading turns them into ColorConexion(1),
  // style 0 and font colour 0, in the model as well as in the row. The 255 of subject 0 passes
  // through unchanged.
  NomAsignaturas[1].COLORFONDO = 16777215;
  NomAsignaturas[1].ESTILOFOND = 9;
  NomAsignaturas[1].COLORFUENT = 16777215;
  NomAsignaturas[0].COLORFONDO = 255;
  CargarTablaNomAsg();
  EXPECT_EQ(NomAsignaturas[1].COLORFONDO, ColorConexion(1));
  EXPECT_EQ(NomAsignaturas[1].ESTILOFOND, 0);
  EXPECT_EQ(NomAsignaturas[1].COLORFUENT, 0);
  dbf::Cursor& tabla = M().TablaNomAsg;
  ASSERT_TRUE(IrAId(tabla, 1));
  EXPECT_EQ(tabla.fieldAsString("COLORFONDO"), std::to_string(ColorConexion(1)));
  EXPECT_EQ(tabla.fieldAsInt("ESTILOFOND"), 0);
  EXPECT_EQ(tabla.fieldAsString("COLORFUENT"), "0");
  // Loading the subjects also leaves this second table open.
  EXPECT_TRUE(M().TablaNomAsgList.isOpen());
  ASSERT_TRUE(IrAId(tabla, 0));
  EXPECT_EQ(tabla.fieldAsString("COLORFONDO"), "255");
}

TEST_F(PuentesNombresTest, ActivityFlagFollowsTheLinesInUseOnly) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("DEP");
  e.grupo("1A");
  const int l = e.linea("MAT", "1A", "", "", "2", "11");
  std::strcpy(Lineas[l].ACTIV, "DEP");
  // IdActiv is the index of DEP in NomAsignaturas: MAT was added first and is 0, DEP is 1. The
  // name and the index have to agree.
  Lineas[l].IdActiv = 1;
  const int libre = e.linea("MAT", "1A", "", "", "2", "11");
  LiberarLinea(libre);
  e.linea("MAT", "1A", "", "", "2", "11");  // keeps NumLineas past the freed line
  CargarTablaNomAsg();
  LeerTablaNomAsg();
  EXPECT_EQ(NomAsignaturas[1].ACTIV, 1);  // the activity of a line
  EXPECT_EQ(NomAsignaturas[0].ACTIV, 0);  // a freed line names no activity
  EXPECT_EQ(FilaNomAsig[1], 2);
}

TEST_F(PuentesNombresTest, ConnectionsInUseGiveOneRowEach) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.grupo("1B");
  e.profesor("P1");
  e.profesor("P2");
  const int a = e.linea("MAT", "1A", "P1", "", "2", "11");
  const int b = e.linea("MAT", "1B", "P2", "", "2", "11");
  // The higher number is given first on purpose; the rows must still come out by connection
  // number, 005 before 012.
  e.conecta(a, 12, "11");
  e.conecta(b, 5, "11");
  ASSERT_EQ(e.claves(), 1);
  Conexiones[5].COLORFONDO = 16777215;
  Conexiones[12].ESTILOFOND = 8;
  // The result is the number of rows written. Just the two connections with lines get one, and
  // their colour and style are corrected in the model during the same load.
  EXPECT_EQ(CargarTablaConex(), 2);
  dbf::Cursor& tabla = M().TablaConex;
  std::vector<std::string> filas;
  for (tabla.first(); !tabla.eof(); tabla.next()) filas.push_back(tabla.fieldAsString("ABREV"));
  EXPECT_EQ(filas, (std::vector<std::string>{"005", "012"}));
  EXPECT_EQ(Conexiones[5].COLORFONDO, ColorConexion(5));
  EXPECT_EQ(Conexiones[12].ESTILOFOND, 0);
  tabla.first();
  EXPECT_EQ(tabla.fieldAsString("COLORFONDO"), std::to_string(ColorConexion(5)));
}

TEST_F(PuentesNombresTest, UndeterminedTeacherSubjectRecords) {
  // Two '*' lines of one subject share a record when their groups have the same year and stage,
  // and need two when the stage differs (ESO and BAC). Group ZZ is not in the school, so its line
  // adds nothing and one record remains.
  struct Caso {
    const char* grupoB;  // the second '*' line's group
    const char* cursoB;
    int registros;
  } casos[] = {{"1B", "ESO", 1}, {"1B", "BAC", 2}, {"ZZ", "ESO", 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.grupoB) + caso.cursoB);
    ConstructorEscuela e;
    e.asignatura("MAT");
    e.grupo("1A", "1", "ESO");
    e.grupo("1B", "1", caso.cursoB);
    e.linea("MAT", "1A", "*", "", "2", "11");
    e.linea("MAT", caso.grupoB, "*", "", "2", "11");
    e.linea("MAT", "1A", "P1", "", "2", "11");  // not a '*' line
    ASSERT_EQ(e.claves(), 1);
    CrearAsigProfIndeterminados();
    EXPECT_EQ(NumAsigProf, caso.registros);
    EXPECT_STREQ(AsigProfs[0].ASIG, "MAT");
    EXPECT_STREQ(AsigProfs[0].CURSO, "ESO");
    // The record stands for lines without a known teacher, so its first teacher slot has no ID.
    EXPECT_EQ(AsigProfs[0].IdsProf[0], SIN_VALOR);
  }
  // A '*' line of an unknown group makes none.
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.linea("MAT", "QQ", "*", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
  CrearAsigProfIndeterminados();
  EXPECT_EQ(NumAsigProf, 0);
}

TEST_F(PuentesNombresTest, TeacherSubjectRowsReadBack) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.profesor("P1");
  e.profesor("P2");
  e.asigProf("MAT", "1", "ESO", {{"P1", 2}, {"P2", 1}});
  e.asigProf("MAT", "2", "ESO", {{"P1", 3}});
  CargarTablaAsigProf();
  dbf::Cursor& tabla = M().TablaAsigProf;
  ASSERT_TRUE(IrAId(tabla, 0));
  // The fields count from 1 and the arrays from 0, so NGR2 is NGR[1], the single group of P2. A
  // slot without a teacher is written as empty text, not as 0.
  EXPECT_EQ(tabla.fieldAsString("NGR2"), "1");
  EXPECT_EQ(tabla.fieldAsString("NGR3"), "");
  ASSERT_TRUE(tabla.edit());
  // Three kinds of teacher text: '*' is read as no teacher at all, 'P*' keeps its text but gets no
  // ID, and 'P2' resolves to ID 1. Without an ID the group count falls to 0, so the 2 and the 1
  // loaded earlier are lost, while the 4 beside P2 stays.
  tabla.setFieldString("PR1", "*");
  tabla.setFieldString("PR2", "P*");
  tabla.setFieldString("PR3", "P2");
  tabla.setFieldString("NGR3", "4");
  ASSERT_TRUE(tabla.post());
  ASSERT_TRUE(IrAId(tabla, 1));
  ASSERT_TRUE(tabla.edit());
  tabla.setFieldString("ASIG", "-");
  ASSERT_TRUE(tabla.post());
  LeerTablaAsigProf();
  const RegAsigProf& r = AsigProfs[0];
  EXPECT_STREQ(r.PR[0], "");
  EXPECT_EQ(r.IdsProf[0], SIN_VALOR);
  EXPECT_EQ(r.NGR[0], 0);
  EXPECT_STREQ(r.PR[1], "P*");
  EXPECT_EQ(r.IdsProf[1], SIN_VALOR);
  EXPECT_EQ(r.NGR[1], 0);
  EXPECT_EQ(r.IdsProf[2], 1);
  EXPECT_EQ(r.NGR[2], 4);
  EXPECT_EQ(AsigProfs[1].ID, SIN_VALOR);  // a placeholder row is not kept
  EXPECT_EQ(NumAsigProf, 1);
}

}  // namespace
}  // namespace zel
