// Documents of the early versions ('2' to 'G'): the fifteen-number header,
// the record layouts of each family, the group-name rules and the check of
// the whole file before the open document is given up.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "DocumentoAntiguoPrueba.h"
#include "EscuelaDocumento.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/LecturaAntigua.h"
#include "storage/LecturaAntiguaFormato.h"
#include "storage/Reinicio.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::DocumentoAntiguo;
using prueba::OpcionesAntiguo;

// Each test starts from a reset program with the reader of early versions installed, writes its
// bytes to a temporary folder and opens them through Leer. The scripted screen records the
// messages shown on the way.
class LecturaAntigua : public ::testing::Test {
 protected:
  void SetUp() override {
    EXPECT_EQ(ReiniciarPrograma(), 1);
    // Leer reaches the early versions through this seam. The reader that was there is kept, so
    // TearDown can put it back.
    anterior_ = CosturaLectorVersionAntigua().set(&LeerDocumentoAntiguo);
    carpeta_ = prueba::CarpetaTemporalPrueba(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    CosturaLectorVersionAntigua().set(anterior_);
    // The name of the open document is global, so it is cleared to keep the next test from
    // inheriting a path into the folder removed below.
    DocumentoEnCurso.Nombrado("");
    std::filesystem::remove_all(carpeta_);
  }
  // Writes the bytes to a real file and opens it like any other document, so recognising the
  // version is part of what is tested. Answers 1 when the document was read and 0 when it was
  // refused.
  int LeerBytes(const std::string& bytes) {
    const std::string ruta = (carpeta_ / "viejo.DAT").string();
    prueba::EscribirBytes(ruta, bytes);
    return Leer(ruta);
  }
  // With the default options the builder gives the plain sample document; a test changes just the
  // option it is about.
  int LeerVersion(char version, const OpcionesAntiguo& opciones = {}) {
    return LeerBytes(DocumentoAntiguo(version, opciones));
  }

  LectorVersionAntigua anterior_ = nullptr;
  std::filesystem::path carpeta_;
  ScriptedScreen pantalla_;
};

TEST_F(LecturaAntigua, ThePackedCutsOfTheHeaderAreSplit) {
  OpcionesAntiguo o;
  // One number of the header carries two cuts: 65 has to come out as 2 for the first and 3 for the
  // fifth, while the second cut stays at 0.
  o.cortes15 = 65;
  ASSERT_EQ(LeerVersion('E', o), 1);
  EXPECT_EQ(Corte1, 2);
  EXPECT_EQ(Corte5, 3);
  EXPECT_EQ(Corte2, 0);
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(NumHoras, 6);
  EXPECT_EQ(DocumentoCargado, 1);
  EXPECT_EQ(HaySolucion, 0);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(VersionDatos, 'E');
}

// Every layout family reads its subject, entities, line and teacher-subject
// line into the same model.
TEST_F(LecturaAntigua, EveryLayoutFamilyReadsTheSameSchool) {
  // The versions are compared as characters below. In ASCII the digits come before the letters, so
  // a test such as v >= 'A' leaves out '2' to '9'.
  for (char v : {'2', '3', '8', '9', 'A', 'B', 'C', 'D', 'E', 'G'}) {
    SCOPED_TRACE(v);
    // A fresh start for each version, so that no value can be left over from the one before.
    EXPECT_EQ(ReiniciarPrograma(), 1);
    ASSERT_EQ(LeerVersion(v), 1);
    EXPECT_STREQ(NomAsignaturas[0].NOMBRE, "Lengua");
    EXPECT_STREQ(NomAsignaturas[0].ABREV, "LEN");
    // Up to version '4' the weight is 1; the later ones here give 3.
    EXPECT_EQ(NomAsignaturas[0].POND, v <= '4' ? 1 : 3);
    // From 'D' on the colour is the document's own; earlier versions give the subject the
    // connection colour of its index.
    EXPECT_EQ(NomAsignaturas[0].COLORFONDO, v >= 'D' ? 0x0000FF : ColorConexion(0));
    EXPECT_STREQ(Grupos[0].ABREV, "1ESA");
    // Version '9' takes these parts from the group's name instead of its abbreviation, which
    // another test covers.
    if (v != '9') {
      EXPECT_STREQ(Grupos[0].NIVEL, "1E");
      EXPECT_STREQ(Grupos[0].CURSO, "S");
      EXPECT_STREQ(Grupos[0].GRUPO, "A");
      EXPECT_STREQ(Grupos[0].TURNO, v >= 'A' ? "T" : "");
    }
    EXPECT_STREQ(Profes[0].ABREV, "PAZ");
    EXPECT_STREQ(Profes[0].NOMBRE, "Paz Ruiz");
    EXPECT_EQ(Profes[0].MAXHDIA, v == '2' ? 6 : 5);  // version '2': the defaults
    EXPECT_EQ(Profes[0].MINHDIA, v == '2' ? 1 : 2);
    EXPECT_EQ(Aulas[0].MAXALUM, 30);
    // From 'C' on the order number is the stored 7; before that it follows the index, so index 0
    // gives 10.
    EXPECT_EQ(Profes[0].N, v >= 'C' ? 7 : 10);
    // A grid of the versions before '9' holds one byte per hour.
    EXPECT_EQ(Profes[0].Cuadricula[0], 'x');
    // The single byte of the first hour fills cells 0 and 1, so both are marked up to version '8'.
    // From '9' on the second cell has its own value. Cell 2 belongs to the next hour and is free
    // in either case.
    EXPECT_EQ(Profes[0].Cuadricula[1], v <= '8' ? 'x' : '.');
    EXPECT_EQ(Profes[0].Cuadricula[2], '.');
    const LineaAsig& l = Lineas[0];
    EXPECT_EQ(l.IdAsig, 0);
    EXPECT_EQ(l.IdGrupo, 0);
    EXPECT_EQ(l.IdProf, 0);
    EXPECT_EQ(l.IdAula, 0);
    EXPECT_EQ(l.IdActiv, SIN_VALOR);
    EXPECT_STREQ(l.NHORAS, "3");
    EXPECT_STREQ(l.SESI, "111");
    EXPECT_EQ(l.NALUM, 25);
    EXPECT_EQ(l.NCON, 12);
    // The connection level comes with version 'E'; before that a line has none, unless it is
    // flexible as in the version 'D' test further down.
    EXPECT_EQ(l.NIVELCON, v >= 'E' ? 2 : SIN_VALOR);
    // Teacher-subject lines exist from version 'A' on, so the block below would have nothing to
    // look at in earlier ones.
    EXPECT_EQ(NumAsigProf, v >= 'A' ? 1 : 0);
    if (v >= 'A') {
      EXPECT_STREQ(AsigProfs[0].ASIG, "LEN");
      EXPECT_EQ(AsigProfs[0].IdAsig, 0);
      EXPECT_STREQ(AsigProfs[0].PR[0], "PAZ");
      EXPECT_EQ(AsigProfs[0].IdsProf[0], 0);
      EXPECT_EQ(AsigProfs[0].NGR[0], 2);
      EXPECT_EQ(AsigProfs[0].UsosProf[0], 0);  // counted from the sessions, not read
      // A place without a teacher holds SIN_VALOR and not 0, since 0 is the index of the first
      // teacher.
      EXPECT_EQ(AsigProfs[0].IdsProf[1], SIN_VALOR);
    }
    EXPECT_STREQ(ComentariosDatos, v >= '4' ? "Notas" : "");
    EXPECT_EQ(Conexiones[12].COLORFONDO, v >= 'D' ? 0x00FF00 : ColorConexion(12));
  }
}

TEST_F(LecturaAntigua, AFlexibleMarkOfVersionDMovesTheConnection) {
  OpcionesAntiguo o;
  // With the mark set, connection 12 moves from NCON to NCONFLEX and NCON is left without a value.
  // The line also gets level 2, which a version 'D' line without the mark does not have, and the
  // use of flexible connections is switched on.
  o.flexible = true;
  ASSERT_EQ(LeerVersion('D', o), 1);
  EXPECT_EQ(Lineas[0].NCONFLEX, 12);
  EXPECT_EQ(Lineas[0].NCON, SIN_VALOR);
  EXPECT_EQ(Lineas[0].NIVELCON, 2);
  EXPECT_EQ(UsarConexFlex, 1);
}

TEST_F(LecturaAntigua, ATeacherOfVersionATakesItsDailyLimitsAndPreferences) {
  ASSERT_EQ(LeerVersion('A'), 1);
  EXPECT_EQ(Profes[0].MAXHDIA, 5);
  EXPECT_EQ(Profes[0].MINHDIA, 2);
  EXPECT_STREQ(Profes[0].CodigoPref, "L0_1");
  // Reading the preference code also leaves the use of preference macros switched on.
  EXPECT_EQ(UsarMacrosPref, 1);
}

TEST_F(LecturaAntigua, GroupsOfOldVersionsTakeTheirPartsFromTheirAbbreviation) {
  // The abbreviation "1ESA" is cut into "1E", "S" and "A"; no character is left for the shift, so
  // it stays empty.
  ASSERT_EQ(LeerVersion('8'), 1);
  EXPECT_STREQ(Grupos[0].NIVEL, "1E");
  EXPECT_STREQ(Grupos[0].CURSO, "S");
  EXPECT_STREQ(Grupos[0].GRUPO, "A");
  EXPECT_STREQ(Grupos[0].TURNO, "");

  // Version '9' splits the stored name instead.
  EXPECT_EQ(ReiniciarPrograma(), 1);
  ASSERT_EQ(LeerVersion('9'), 1);
  // Neither "o A" nor "Pri" can be cut from the abbreviation "1ESA", which shows that the name was
  // the source here.
  EXPECT_STREQ(Grupos[0].GRUPO, "A");
  EXPECT_STREQ(Grupos[0].NIVEL, "o A");
  EXPECT_STREQ(Grupos[0].CURSO, "Pri");
}

TEST_F(LecturaAntigua, AbbreviationsOfOneToFourCharactersGiveLevelCourseAndGroup) {
  // The last character is the group. With two characters the first serves as both level and
  // course, with three each part has its own, and with four the level takes the first two. A
  // single character serves for all three.
  const struct {
    const char* abrev;
    const char *nivel, *curso, *grupo;
  } casos[] = {{"A", "A", "A", "A"},
               {"2B", "2", "2", "B"},
               {"3CD", "3", "C", "D"},
               {"1ESA", "1E", "S", "A"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.abrev);
    // The record starts zeroed, so each text field is an empty, terminated string before the parts
    // are written.
    HorarioEntidad g{};
    std::strcpy(g.ABREV, c.abrev);
    antiguo::PartesDeAbreviatura(g);
    EXPECT_STREQ(g.NIVEL, c.nivel);
    EXPECT_STREQ(g.CURSO, c.curso);
    EXPECT_STREQ(g.GRUPO, c.grupo);
  }
}

TEST_F(LecturaAntigua, Version9WritesTheDaysOfALinePreferenceAsLetters) {
  OpcionesAntiguo o;
  // The first and the fifth character are days: 1 becomes A and 9 becomes I. The other digits are
  // left as they are, which gives "Ap02Ix01".
  o.prefLinea = "1p029x01";
  ASSERT_EQ(LeerVersion('9', o), 1);
  EXPECT_STREQ(Lineas[0].CodigoPref, "Ap02Ix01");
  EXPECT_EQ(ReiniciarPrograma(), 1);
  ASSERT_EQ(LeerVersion('A', o), 1);  // later versions keep them
  EXPECT_STREQ(Lineas[0].CodigoPref, "1p029x01");
}

TEST_F(LecturaAntigua, TextsBeforeVersionBAreConvertedFromTheOemCodePage) {
  OpcionesAntiguo o;
  // The byte 82 is the accented e of the OEM code page and E9 is the same letter in Windows-1252.
  // Version 'A' is converted; 'B' is read byte for byte.
  o.nombreAsig = "Ingl\x82s";
  ASSERT_EQ(LeerVersion('A', o), 1);
  EXPECT_STREQ(NomAsignaturas[0].NOMBRE, "Ingl\xE9s");
  EXPECT_EQ(Grupos[0].N, 10);  // order numbers before 'C' follow the index
  EXPECT_EQ(ReiniciarPrograma(), 1);
  ASSERT_EQ(LeerVersion('B', o), 1);
  EXPECT_STREQ(NomAsignaturas[0].NOMBRE, "Ingl\x82s");
}

// A refused file costs the planner nothing: the open school stays as it was.
TEST_F(LecturaAntigua, ADamagedFileIsRefusedWithTheOpenDocumentUnchanged) {
  OpcionesAntiguo muchasAsignaciones;
  // This count is refused with a message of its own, that it does not fit, and not as damage.
  muchasAsignaciones.asigProf = 1001;
  OpcionesAntiguo treintaHoras;
  treintaHoras.horas = 30;
  OpcionesAntiguo ochoDias;
  ochoDias.dias = 8;
  OpcionesAntiguo catorceNumeros;
  catorceNumeros.numeros = 14;
  // A complete document is the base of two cases: one loses its last byte, and the other has its
  // first nine characters replaced so that the version letter becomes a question mark.
  const std::string completo = DocumentoAntiguo('E');
  const struct {
    const char* caso;
    std::string bytes;
    const char* mensaje;
  } casos[] = {
      {"1001 teacher-subject lines", DocumentoAntiguo('E', muchasAsignaciones), "no cabe"},
      {"30 hours", DocumentoAntiguo('E', treintaHoras),
       "da\xF1"
       "ado"},
      {"8 days", DocumentoAntiguo('E', ochoDias),
       "da\xF1"
       "ado"},
      {"14 numbers", DocumentoAntiguo('E', catorceNumeros),
       "da\xF1"
       "ado"},
      {"truncated", completo.substr(0, completo.size() - 1),
       "da\xF1"
       "ado"},
      {"unknown letter", "TALUMA-V?" + completo.substr(9), "incompatible"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The open school is built again for each case, so a case cannot pass or fail because of the
    // one before it.
    prueba::CrearEscuela();
    DocumentoEnCurso.Nombrado("/abierto/escuela.DAT");
    DocumentoEnCurso.Cargado(false);
    const std::string antes = prueba::DescribirModelo();
    // The screen keeps the messages of the earlier cases, so the new one is counted from here: a
    // refusal shows exactly one.
    const size_t vistos = pantalla_.messages().size();
    EXPECT_EQ(LeerBytes(c.bytes), 0);
    EXPECT_EQ(prueba::DescribirModelo(), antes);
    // Both the name and the loaded state still belong to the school that was open, not to the
    // refused file.
    EXPECT_EQ(ArchivoDatos, "/abierto/escuela.DAT");
    EXPECT_EQ(DocumentoCargado, 1);
    ASSERT_EQ(pantalla_.messages().size(), vistos + 1);
    const std::string& texto = pantalla_.messages().back().text;
    EXPECT_NE(texto.find(c.mensaje), std::string::npos) << texto;
  }
}

TEST_F(LecturaAntigua, AnOldDocumentIsSavedAsVersionO) {
  ASSERT_EQ(LeerVersion('D'), 1);
  const std::string ruta = (carpeta_ / "nuevo.DAT").string();
  ASSERT_EQ(SalvarDatos(ruta), 1);
  // Saving writes the header of the current format, whatever the letter of the document that was
  // read.
  EXPECT_EQ(prueba::LeerBytes(ruta).substr(0, 14), "TALUMA-VO.00E ");
  // The reset empties the model, so the values checked below come from the saved file.
  EXPECT_EQ(ReiniciarPrograma(), 1);
  ASSERT_EQ(Leer(ruta), 1);
  EXPECT_STREQ(Grupos[0].NIVEL, "1E");
  EXPECT_EQ(Lineas[0].NCON, 12);
}

// What an early document reads into the model is what a save and a reopen
// give back, a blank line included.
TEST_F(LecturaAntigua, ASavedAndReopenedOldDocumentIsTheModelItWasRead) {
  for (char v : std::string("279ABCDEG")) {
    for (bool enBlanco : {false, true}) {
      SCOPED_TRACE(std::string(1, v) + (enBlanco ? " blank line" : ""));
      OpcionesAntiguo o;
      o.lineaEnBlanco = enBlanco;
      ASSERT_EQ(LeerVersion(v, o), 1);
      // The image is taken before saving. Reading the saved file replaces the model, and its image
      // has to be equal to this one byte for byte.
      const std::string leido = ImagenDocumento();
      const std::string ruta = (carpeta_ / "nuevo.DAT").string();
      ASSERT_EQ(SalvarDatos(ruta), 1);
      ASSERT_EQ(Leer(ruta), 1);
      EXPECT_EQ(ImagenDocumento(), leido);
    }
  }
}

// Cut or scrambled files of every family are either read or refused whole:
// never a crash, never a half-read model.
TEST_F(LecturaAntigua, CutOrScrambledFilesAreReadOrRefusedWhole) {
  // The seed is fixed, so the same files are built in each run and a failure can be repeated.
  uint32_t semilla = 12345;
  // A small linear generator on unsigned arithmetic, which wraps without undefined behaviour. The
  // low eight bits are dropped because they repeat after short periods in a generator of this
  // kind. The result lies between 0 and n - 1, so n must not be zero.
  const auto azar = [&semilla](uint32_t n) {
    semilla = semilla * 1103515245u + 12345u;
    return (semilla >> 8) % n;
  };
  for (char v : {'5', '9', 'A', 'C', 'D', 'G'}) {
    SCOPED_TRACE(v);
    const std::string completo = DocumentoAntiguo(v);
    for (int intento = 0; intento < 25; ++intento) {
      std::string bytes = completo;
      // Even attempts cut the file to a length from 0 up to one byte less than the whole. Odd
      // attempts keep the length and overwrite eight positions, which may coincide. Of the 25
      // attempts 13 cut and 12 scramble.
      if (intento % 2 == 0) {
        bytes.resize(azar(static_cast<uint32_t>(bytes.size())));
      } else {
        for (int k = 0; k < 8; ++k)
          bytes[azar(static_cast<uint32_t>(bytes.size()))] = static_cast<char>(azar(256));
      }
      EXPECT_EQ(ReiniciarPrograma(), 1);
      const std::string antes = prueba::DescribirModelo();
      // Either outcome is accepted, but each has its condition: a refusal leaves the model just as
      // it was, and a reading leaves a loaded document whose days and hours are within bounds.
      if (LeerBytes(bytes) == 0) {
        EXPECT_EQ(prueba::DescribirModelo(), antes);
      } else {
        EXPECT_EQ(DocumentoCargado, 1);
        EXPECT_GE(NumDias, 1);
        EXPECT_LE(NumHoras, 20);
      }
    }
  }
}

}  // namespace
}  // namespace zel
