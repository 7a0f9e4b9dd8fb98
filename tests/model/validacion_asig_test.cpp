// Validation of assignment lines: every numbered check fires with its text,
// column and row, and the checks around it stay silent.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "model/Claves.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "model/ValidacionAsig.h"
#include "tests/model/ValidacionEscuela.h"

namespace zel::prueba {
namespace {

// Two clean lines: line 0 (row 1) is the one each case changes.
class ValidacionAsig : public EscuelaValidacion {
 protected:
  void SetUp() override {
    EscuelaValidacion::SetUp();
    NuevaAsig("MAT");
    NuevaAsig("LEN");
    // The last argument marks EF as an activity. The cases rely on it: "EF" is accepted in ACTIV,
    // while "MAT", which lacks the mark, is reported as an unknown activity.
    NuevaAsig("EF", 1);
    NuevoGrupo("1A", "ESO", "1", "A");
    NuevoGrupo("1B", "ESO", "1", "B");
    NuevoProf("P1");
    NuevoProf("P2");
    NuevoProf("P3");
    NuevaAula("A1");
    NuevaAula("A2");
    NuevaAula("LAB");
    // Hours and sessions have to agree: each digit of the session text is the length of one
    // session, so "111" is 1 + 1 + 1 = 3 hours, and the "2" of the next line is a single session
    // of two hours.
    NuevaLinea("MAT", "1A", "P1", "A1", "3", "111");
    NuevaLinea("LEN", "1B", "P2", "A2", "2", "2");
    // The width the key build gives every connection matrix of this week.
    for (int c = 0; c < NUM_CONEXIONES; ++c) Conexiones[c].Columnas = NumDias * NumHoras;
  }

 public:
  // These helpers are public and static so that the case functions, which are not members, can
  // call them through F. This one leaves NCON alone; tests that need a normal connection inside
  // the flexible one set it themselves.
  static void Flexible(LineaAsig& l, int nconflex, int nivel, const char* sesicon) {
    l.NCONFLEX = static_cast<int16_t>(nconflex);
    l.NIVELCON = static_cast<int16_t>(nivel);
    CopiaTexto(l.SESICON, sesicon);
  }
  static void Conectada(LineaAsig& l, int ncon, const char* sesicon) {
    l.NCON = static_cast<int16_t>(ncon);
    CopiaTexto(l.SESICON, sesicon);
  }
  // Total and split are set together because a mismatch between them is a finding of its own,
  // which would blur a case about something else.
  static void Sesiones(LineaAsig& l, const char* nhoras, const char* sesi) {
    CopiaTexto(l.NHORAS, nhoras);
    CopiaTexto(l.SESI, sesi);
  }
};

// One change to an otherwise clean line and the exact findings it must cause. An empty list states
// that the change is allowed, which pins the accepted side of a limit, such as 14 sessions against
// 15.
struct CasoLinea {
  const char* nombre;
  std::function<void(LineaAsig&)> cambiar;
  std::vector<Esperado> esperados;  // findings of line 0, row 1
};

using F = ValidacionAsig;
// Makes a "*" teacher legitimate: the record matches the line's subject MAT and the stage and
// course of group 1A, ESO and 1. Without it the line is reported as having an undefined "*"
// teacher, as a later case shows.
void ProfIndeterminadoDefinido(LineaAsig& l) {
  CopiaTexto(l.PROF, "*");
  F::NuevaAsigProf("MAT", "ESO", "1", {{"P1", 1}});
}

// The table sits in a function because the suite is instantiated during static initialization and
// asks for its size then; a local static is built on first use, whatever the order. A case is
// identified by its position here.
const std::vector<CasoLinea>& Casos() {
  static const std::vector<CasoLinea> casos = {
      {"limpia", [](LineaAsig&) {}, {}},
      // What the line names.
      {"asignatura_desconocida",
       [](LineaAsig& l) { CopiaTexto(l.ASIG, "XX"); },
       {{"Asignatura desconocida en l\xEDnea n\xBA 1", 0, 0}}},
      {"asignatura_vacia",
       [](LineaAsig& l) { CopiaTexto(l.ASIG, ""); },
       {{"Asignatura desconocida en l\xEDnea n\xBA 1", 0, 0}}},
      {"actividad_sin_marca",
       [](LineaAsig& l) { CopiaTexto(l.ACTIV, "MAT"); },
       {{"Actividad desconocida en l\xEDnea n\xBA 1", 0, 0}}},
      {"actividad_desconocida",
       [](LineaAsig& l) { CopiaTexto(l.ACTIV, "ZZ"); },
       {{"Actividad desconocida en l\xEDnea n\xBA 1", 0, 0}}},
      {"actividad_valida", [](LineaAsig& l) { CopiaTexto(l.ACTIV, "EF"); }, {}},
      {"grupo_desconocido",
       [](LineaAsig& l) { CopiaTexto(l.GRUP, "9Z"); },
       {{"Grupo desconocido en l\xEDnea n\xBA 1", 0, 1}}},
      {"profesor_desconocido",
       [](LineaAsig& l) { CopiaTexto(l.PROF, "PX"); },
       {{"Profesor desconocido en l\xEDnea n\xBA 1", 0, 2}}},
      {"profesor_patron",
       [](LineaAsig& l) { CopiaTexto(l.PROF, "P*"); },
       {{"Profesor indeterminado (prohibido 'P*' p.ej.) en l\xEDnea n\xBA 1", 0, 2}}},
      {"profesor_indeterminado_sin_grupo",
       [](LineaAsig& l) {
         // With the group missing as well, only this finding is expected, not also the one about
         // an undefined "*" teacher.
         CopiaTexto(l.PROF, "*");
         CopiaTexto(l.GRUP, "");
       },
       {{"Profesor indeterminado y sin grupo en l\xEDnea n\xBA 1", 0, 2}}},
      {"grupo_patron",
       [](LineaAsig& l) { CopiaTexto(l.GRUP, "1*"); },
       {{"Grupo indeterminado (prohibido 'G*' p.ej.) en l\xEDnea n\xBA 1", 0, 2}}},
      {"dos_aulas_desconocidas",
       [](LineaAsig& l) {
         // Both rooms are looked up separately, so two unknown ones give two identical rows in the
         // same column.
         CopiaTexto(l.AULA0, "X1");
         CopiaTexto(l.AULA1, "X2");
       },
       {{"Aula desconocida en l\xEDnea n\xBA 1", 0, 3},
        {"Aula desconocida en l\xEDnea n\xBA 1", 0, 3}}},
      {"aula_patron", [](LineaAsig& l) { CopiaTexto(l.AULA0, "A*"); }, {}},
      // Hours, sessions and type.
      {"sin_horas",
       [](LineaAsig& l) { F::Sesiones(l, "", ""); },
       {{"N\xBA de horas incorrecto en l\xEDnea n\xBA 1", 0, 4}}},
      {"dos_horas_y_media",
       [](LineaAsig& l) {
         // The half sign follows the digit it adds to: 1½ + 1 = 2½, which agrees with the hours.
         // The literal is split because a hex escape takes in following hex digits, so a 1 written
         // straight after \xBD would become part of it.
         F::Sesiones(l, "2\xBD",
                     "1\xBD"
                     "1");
       },
       {}},
      {"media_al_principio",
       [](LineaAsig& l) {
         // The half sign has no digit before it, so the text cannot be read as sessions. That one
         // finding is all that is expected, with no second one about the total.
         F::Sesiones(l, "2\xBD",
                     "\xBD"
                     "2");
       },
       {{"En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)", 0, 4}}},
      {"dos_medias_seguidas",
       [](LineaAsig& l) { F::Sesiones(l, "3", "2\xBD\xBD"); },
       {{"En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)", 0, 4}}},
      {"total_distinto",
       [](LineaAsig& l) { F::Sesiones(l, "3", "11"); },
       {{"Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1", 0, 5}}},
      {"quince_sesiones",
       [](LineaAsig& l) { F::Sesiones(l, "15", "111111111111111"); },
       {{"Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA 1", 0, 5}}},
      {"catorce_sesiones", [](LineaAsig& l) { F::Sesiones(l, "14", "11111111111111"); }, {}},
      {"tipo_incorrecto",
       [](LineaAsig& l) { l.TIPO = 'X'; },
       {{"Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA 1", 0, 6}}},
      {"tipo_g", [](LineaAsig& l) { l.TIPO = 'G'; }, {}},
      {"tipo_blanco", [](LineaAsig& l) { l.TIPO = ' '; }, {}},
      // Connection numbers and levels.
      {"conexion_999", [](LineaAsig& l) { F::Conectada(l, 999, "111"); }, {}},
      {"conexion_1000",
       [](LineaAsig& l) { F::Conectada(l, 1000, "111"); },
       {{"N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA 1", 0,
         8}}},
      {"conexion_0",
       [](LineaAsig& l) { F::Conectada(l, 0, "111"); },
       {{"N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA 1", 0,
         8}}},
      {"flexible_1000",
       [](LineaAsig& l) { F::Flexible(l, 1000, 1, "111"); },
       {{"N\xBA de conexi\xF3n flexible incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA "
         "1",
         0, 8}}},
      {"nivel_20", [](LineaAsig& l) { F::Flexible(l, 3, 20, "111"); }, {}},
      {"nivel_21",
       [](LineaAsig& l) { F::Flexible(l, 3, 21, "111"); },
       {{"Nivel de conexi\xF3n incorrecto (nivel<1 o nivel>5) en l\xEDnea n\xBA 1", 0, 8}}},
      {"nivel_sin_flexible",
       [](LineaAsig& l) { l.NIVELCON = 2; },
       {{"Hay nivel de conexi\xF3n sin n\xBA de conexi\xF3n flexible en l\xEDnea n\xBA 1", 0, 8}}},
      {"flexible_sin_nivel",
       [](LineaAsig& l) { F::Flexible(l, 3, SIN_VALOR, "111"); },
       {{"N\xBA de conexi\xF3n flexible sin nivel en l\xEDnea n\xBA 1", 0, 8}}},
      // What a line of a flexible connection may not hold.
      {"puntos_en_flexible",
       [](LineaAsig& l) {
         // The digits 2 and 1 agree with the sessions, so the dot is the one thing wrong with this
         // flexible line.
         F::Sesiones(l, "3", "21");
         F::Flexible(l, 3, 2, "2.1");
       },
       {{"No se puede poner puntos en conexi\xF3n flexible - l\xEDnea n\xBA 1", 0, 8}}},
      {"profesor_indeterminado_en_flexible",
       [](LineaAsig& l) {
         // Defining the "*" teacher first keeps the undefined-teacher check quiet, which leaves
         // the ban inside flexible connections as the sole finding.
         ProfIndeterminadoDefinido(l);
         F::Flexible(l, 3, 1, "111");
       },
       {{"Profesor indeterminado usado en conexi\xF3n flexible en l\xEDnea n\xBA 1", 0, 8}}},
      {"aula_alternativa_en_flexible",
       [](LineaAsig& l) {
         // A2 exists, so the unknown-room check stays silent and the finding comes from having a
         // second room at all.
         CopiaTexto(l.AULA1, "A2");
         F::Flexible(l, 3, 1, "111");
       },
       {{"Aula indeterminada o alternativa usada en Conexi\xF3n Flexible en l\xEDnea n\xBA 1.", 0,
         8}}},
      {"aula_patron_en_flexible",
       [](LineaAsig& l) {
         // The same pattern passes on a line without a flexible connection, as the case
         // aula_patron shows.
         CopiaTexto(l.AULA0, "A*");
         F::Flexible(l, 3, 1, "111");
       },
       {{"Aula indeterminada o alternativa usada en Conexi\xF3n Flexible en l\xEDnea n\xBA 1.", 0,
         8}}},
      // Connected sessions.
      {"conexion_sin_sesiones",
       [](LineaAsig& l) { F::Conectada(l, 5, ""); },
       {{"Hay n\xBA de conexi\xF3n y no hay sesiones conectadas en l\xEDnea n\xBA 1", 0, 8}}},
      {"sesiones_sin_conexion",
       [](LineaAsig& l) { CopiaTexto(l.SESICON, "1"); },
       {{"Hay sesiones conectadas y no hay n\xBA de conexi\xF3n en l\xEDnea n\xBA 1", 0, 8}}},
      {"conectadas_distintas_de_horas_con_profesor_indeterminado",
       [](LineaAsig& l) {
         // The connected sessions add up to 2 and the line has 3 hours. With a "*" teacher the
         // totals must be equal; with a named teacher part of the hours may be connected, as in
         // the 221 and 21 case.
         ProfIndeterminadoDefinido(l);
         F::Conectada(l, 5, "11");
       },
       {{"Total de sesiones conectadas diferente de n\xBA de horas (y profesor *). L\xEDnea n\xBA "
         "1",
         0, 5}}},
      {"conectadas_221_21",
       [](LineaAsig& l) {
         // Connected sessions are matched against the line's own: 2 and 1 each find a partner in
         // 2, 2, 1, leaving one double session unconnected.
         F::Sesiones(l, "5", "221");
         F::Conectada(l, 5, "21");
       },
       {}},
      {"conectadas_221_23",
       [](LineaAsig& l) {
         // The 2 finds a partner, but the line has no session of length 3.
         F::Sesiones(l, "5", "221");
         F::Conectada(l, 5, "23");
       },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", 0, 8}}},
      {"conectada_media_con_media",
       [](LineaAsig& l) {
         F::Sesiones(l, "3\xBD",
                     "2\xBD"
                     "1");
         F::Conectada(l, 5, "2\xBD");
       },
       {}},
      {"conectada_entera_con_media",
       [](LineaAsig& l) {
         // A whole 2 may pair with a session of 2½, so the half need not be repeated in the
         // connected text.
         F::Sesiones(l, "3\xBD",
                     "2\xBD"
                     "1");
         F::Conectada(l, 5, "2");
       },
       {}},
      {"conectada_media_sin_pareja",
       [](LineaAsig& l) {
         // The reverse does not hold: 1½ finds no partner, since the session of 1 is too short and
         // the one of 2½ has another whole part.
         F::Sesiones(l, "3\xBD",
                     "2\xBD"
                     "1");
         F::Conectada(l, 5, "1\xBD");
       },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", 0, 8}}},
      {"conectada_dos_veces_la_misma_media",
       [](LineaAsig& l) {
         // A session can be paired once. The first 2½ uses up the only one there is, so the second
         // is left without a partner.
         F::Sesiones(l, "3\xBD",
                     "2\xBD"
                     "1");
         F::Conectada(l, 5,
                      "2\xBD"
                      "2\xBD");
       },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", 0, 8}}},
      {"conectadas_solo_puntos",
       [](LineaAsig& l) { F::Conectada(l, 5, ".."); },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", 0, 8}}},
      {"profesor_indeterminado_no_definido",
       [](LineaAsig& l) { CopiaTexto(l.PROF, "*"); },
       {{"Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA 1", 0, 8}}},
      {"profesor_indeterminado_definido", ProfIndeterminadoDefinido, {}},
      {"parentesis_sin_cierre_en_flexible",
       [](LineaAsig& l) {
         // The digits inside would agree with the sessions, so the missing bracket is the only
         // fault. It is reported in column 2, unlike the other connection findings, which use
         // column 8.
         F::Sesiones(l, "3", "21");
         F::Flexible(l, 3, 2, "(21");
       },
       {{"Falta cierre de par\xE9ntesis en l\xEDnea n\xBA 1", 0, 2}}},
      {"parentesis_vacio_en_flexible",
       [](LineaAsig& l) {
         F::Sesiones(l, "3", "21");
         F::Flexible(l, 3, 2, "()");
       },
       {{"Par\xE9ntesis vac\xEDo en l\xEDnea n\xBA 1", 0, 2}}},
      {"parentesis_sin_cierre",
       [](LineaAsig& l) { F::Conectada(l, 5, "(11"); },
       {{"Falta cierre de par\xE9ntesis en l\xEDnea n\xBA 1", 0, 2}}},
  };
  return casos;
}

// The parameter is an index into Casos(), so the generated test name can be taken from the table.
class CasoDeLinea : public ValidacionAsig, public ::testing::WithParamInterface<size_t> {};

TEST_P(CasoDeLinea, EscribeSusHallazgosYNingunoMas) {
  const CasoLinea& caso = Casos()[GetParam()];
  caso.cambiar(Lineas[0]);
  ComprobarAsig();
  EXPECT_TRUE(MismosHallazgos(Hallazgos("ASIG"), caso.esperados));
  // The flags say whether there are findings, not how many: two unknown rooms still give 1.
  EXPECT_EQ(ErroresEnAsig, caso.esperados.empty() ? 0 : 1);
  EXPECT_EQ(HayErrores, caso.esperados.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Chequeos, CasoDeLinea, ::testing::Range<size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // The case name becomes part of the test name, so it has to be unique
                           // and made of letters, digits and underscores.
                           return std::string(Casos()[info.param].nombre);
                         });

// --------------------------------------------------------- across lines

TEST_F(ValidacionAsig, DosLineasDelMismoNivelYConexion) {
  Flexible(Lineas[0], 3, 1, "111");
  Lineas[0].NCON = 5;
  Sesiones(Lineas[1], "3", "111");
  Flexible(Lineas[1], 3, 1, "111");
  Lineas[1].NCON = 5;
  ComprobarAsig();
  EXPECT_TRUE(MismosHallazgos(
      Hallazgos("ASIG"),
      {{"Igual nivel en la conexi\xF3n 5 dentro de conexi\xF3n flexible 3 en l\xEDnea n\xBA 1", 0,
        8},
       {"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 3 en l\xEDnea n\xBA 1",
        0, 8},
       {"Igual nivel en la conexi\xF3n 5 dentro de conexi\xF3n flexible 3 en l\xEDnea n\xBA 2", 1,
        8},
       {"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 3 en l\xEDnea n\xBA 2",
        1, 8}}));
}

TEST_F(ValidacionAsig, NivelMasAnchoQueLaMatrizSeAvisaDesdeLaLineaQueLoDesborda) {
  Conexiones[3].Columnas = 4;
  Flexible(Lineas[0], 3, 1, "111");
  Lineas[0].NCON = 5;
  Sesiones(Lineas[1], "3", "111");
  Flexible(Lineas[1], 3, 1, "111");
  Lineas[1].NCON = 6;
  ComprobarAsig();
  EXPECT_TRUE(MismosHallazgos(
      Hallazgos("ASIG"),
      {{"Demasiadas horas en el nivel 1 de la conexi\xF3n flexible 3 en l\xEDnea n\xBA 2", 1, 8}}));
}

TEST_F(ValidacionAsig, ConexionesDeUnaFlexibleConDistintasSesiones) {
  Flexible(Lineas[0], 3, 1, "111");
  Lineas[0].NCON = 5;
  // Level 2 avoids the same-level checks. Both lines share connection 5, but one connects three
  // sessions and the other a single one.
  Flexible(Lineas[1], 3, 2, "2");
  Lineas[1].NCON = 5;
  ComprobarAsig();
  const char* texto =
      "Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. L\xEDnea "
      "n\xBA ";
  EXPECT_TRUE(MismosHallazgos(
      Hallazgos("ASIG"), {{std::string(texto) + "1", 0, 8}, {std::string(texto) + "2", 1, 8}}));
}

TEST_F(ValidacionAsig, ConexionNormalDentroYFueraDeUnaFlexibleDaDosFilasEnLaPrimera) {
  Flexible(Lineas[0], 4, 1, "111");
  Lineas[0].NCON = 5;
  Conectada(Lineas[1], 5, "2");
  ComprobarAsig();
  const Esperado fila{"Conex. normal 5 usada dentro y fuera de conex. flexible 4. L\xEDnea n\xBA 1",
                      0, 8};
  EXPECT_TRUE(MismosHallazgos(Hallazgos("ASIG"), {fila, fila}));
}

TEST_F(ValidacionAsig, NumeroUsadoComoConexionNormalYComoFlexible) {
  Flexible(Lineas[0], 3, 1, "111");
  Lineas[0].NCON = 5;
  Flexible(Lineas[1], 5, 1, "2");
  Lineas[1].NCON = 7;
  ComprobarAsig();
  EXPECT_TRUE(MismosHallazgos(Hallazgos("ASIG"), {{"Conexi\xF3n 5 usada como conexi\xF3n normal y "
                                                   "como conexi\xF3n flexible en l\xEDnea n\xBA 1",
                                                   0, 8},
                                                  {"Conexi\xF3n 5 usada como conexi\xF3n normal y "
                                                   "como conexi\xF3n flexible en l\xEDnea n\xBA 2",
                                                   1, 8}}));
}

// ------------------------------------------------------ pass as a whole

TEST_F(ValidacionAsig, EscribeElEncabezadoAunqueNoHayaHallazgos) {
  // Set beforehand so the test proves that a clean pass clears the flag rather than merely leaving
  // it at zero.
  ErroresEnAsig = 1;
  ComprobarAsig();
  ASSERT_EQ(Filas().size(), 1u);
  EXPECT_EQ(Filas()[0].TEXTO, "EN ASIGNATURAS");
  EXPECT_EQ(Filas()[0].TABLA, "ASIG");
  // The heading belongs to no line or column, and -1 in both fields tells it apart from a finding.
  EXPECT_EQ(Filas()[0].LINEA, -1);
  EXPECT_EQ(Filas()[0].ITEM, -1);
  EXPECT_EQ(ErroresEnAsig, 0);
  EXPECT_EQ(HayErrores, 0);
}

TEST_F(ValidacionAsig, SinValidacionActivaNoEscribeNada) {
  CopiaTexto(Lineas[0].ASIG, "XX");
  ValidacionActiva = 0;
  ComprobarAsig();
  EXPECT_TRUE(Filas().empty());
  EXPECT_EQ(HayErrores, 0);
}

TEST_F(ValidacionAsig, SinVistaLasFilasSeNumeranEnOrdenDeLasLineasEnUso) {
  // A hole at index 1 and a stale count: rows skip the hole and the count
  // ends one past the last line in use.
  Lineas[1].ID = SIN_VALOR;
  const int tercera = NuevaLinea("XX", "1A", "P1", "A1", "3", "111");
  NumLineas = 40;
  ComprobarAsig();
  EXPECT_EQ(NumLineas, tercera + 1);
  EXPECT_TRUE(
      MismosHallazgos(Hallazgos("ASIG"), {{"Asignatura desconocida en l\xEDnea n\xBA 2", 1, 0}}));
}

TEST_F(ValidacionAsig, ConInformacionPorLineaLaFilaSeGuardaEnN) {
  // The parentheses zero the records, so the values read below can only have come from the pass. N
  // counts from 1, whereas the row in a finding counts from 0.
  InfoLineas = new InfoSesAsig[CapLineas + EXTRA_REGISTROS]();
  CopiaTexto(Lineas[1].ASIG, "XX");
  ComprobarAsig();
  EXPECT_EQ(InfoLineas[0].N, 1);
  EXPECT_EQ(InfoLineas[1].N, 2);
  EXPECT_TRUE(
      MismosHallazgos(Hallazgos("ASIG"), {{"Asignatura desconocida en l\xEDnea n\xBA 2", 1, 0}}));
}

TEST_F(ValidacionAsig, QuitaLosBlancosFinalesAntesDeBuscar) {
  CopiaTexto(Lineas[0].ASIG, "MAT  ");
  CopiaTexto(Lineas[0].PROF, "P1 ");
  CopiaTexto(Lineas[0].AULA0, "A1 ");
  ComprobarAsig();
  EXPECT_TRUE(Hallazgos("ASIG").empty());
  // The trim is written back to the line itself, not just applied to the text being looked up.
  EXPECT_STREQ(Lineas[0].ASIG, "MAT");
  EXPECT_STREQ(Lineas[0].AULA0, "A1");
}

TEST_F(ValidacionAsig, UnaMediaEnHorasOSesionesPasaAMediasHoras) {
  struct Caso {
    const char* nhoras;
    const char* sesi;
    const char* sesicon;
    int medias;
  };
  for (const Caso& c : {Caso{"3", "111", "", 0},
                        Caso{"2\xBD",
                             "1\xBD"
                             "1",
                             "", 1},
                        Caso{"3", "111", "1\xBD", 1}}) {
    // Cleared for each row so that a flag left by an earlier one cannot pass for this one's
    // result. In the last row the half sign appears in the connected sessions alone, and that is
    // enough to set it.
    MediasHoras = 0;
    Sesiones(Lineas[0], c.nhoras, c.sesi);
    CopiaTexto(Lineas[0].SESICON, c.sesicon);
    ComprobarAsig();
    EXPECT_EQ(MediasHoras, c.medias) << c.nhoras << " " << c.sesi << " " << c.sesicon;
  }
}

// After the key build: the rows go to the per-line information, and the level
// total is held against the width of the connection's own matrix.
TEST_F(EscuelaValidacion, TrasLasClavesElNivelSeMideConLaMatrizDeLaConexion) {
  // A week of 1 by 3 gives connection matrices of three columns, which the two double sessions at
  // level 1 exceed: 2 fits, 2 + 2 = 4 does not, so the second line is the one reported.
  e.reinicia(1, 3);
  NuevaAsig("MAT");
  NuevaAsig("LEN");
  NuevoGrupo("1A");
  NuevoGrupo("1B");
  NuevoProf("P1");
  NuevoProf("P2");
  e.linea({.asig = "MAT",
           .grup = "1A",
           .prof = "P1",
           .nhoras = "2",
           .sesi = "2",
           .sesicon = "2",
           .ncon = 5,
           .nconflex = 3,
           .nivel = 1});
  e.linea({.asig = "LEN",
           .grup = "1B",
           .prof = "P2",
           .nhoras = "2",
           .sesi = "2",
           .sesicon = "2",
           .ncon = 6,
           .nconflex = 3,
           .nivel = 1});
  // The key build has to run before the validation, because it sizes the matrix that the level
  // total is measured against. Both asserts stop the test if that groundwork is missing.
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Conexiones[3].Columnas, 3);
  ComprobarAsig();
  EXPECT_EQ(InfoLineas[0].N, 1);
  EXPECT_EQ(InfoLineas[1].N, 2);
  EXPECT_TRUE(MismosHallazgos(
      Hallazgos("ASIG"),
      {{"Demasiadas horas en el nivel 1 de la conexi\xF3n flexible 3 en l\xEDnea n\xBA 2", 1, 8}}));
}

// A language file whose translations are used as formats: broken ones fall
// back to the Spanish text, good ones are used, and the translated heading of
// the assignment table is still recognised as the heading.
class IdiomaDePrueba {
 public:
  explicit IdiomaDePrueba(const std::string& contenido)
      : ruta_(std::filesystem::temp_directory_path() /
              ("validacion_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               ".lng")) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before IniFile opens the path.
    std::ofstream(ruta_, std::ios::binary) << contenido;
    idioma_ = std::make_unique<IniFile>(ruta_.string());
    IniIdioma = idioma_.get();
  }
  ~IdiomaDePrueba() {
    // The global pointer is cleared before the members are destroyed, so it does not outlive the
    // IniFile it refers to.
    IniIdioma = nullptr;
    std::filesystem::remove(ruta_);
  }

 private:
  std::filesystem::path ruta_;
  std::unique_ptr<IniFile> idioma_;
};

TEST_F(ValidacionAsig, TraduccionesConMarcadoresErroneosNoRompenNada) {
  // The messages take one number, the line. SErrGrupDesc has a single %d and is used; the others
  // ask for strings and %n, for two numbers, or for an enormous width, and each of these must give
  // way to the Spanish text.
  IdiomaDePrueba idioma(
      "[Otros]\r\n"
      "SErrAsig=IN ASSIGNMENTS\r\n"
      "SErrAsigDesc=%s%s%n%s\r\n"
      "SErrGrupDesc=Unknown group in row %d\r\n"
      "SErrProfDesc=Unknown teacher %d in %d\r\n"
      "SErrAulaDesc=%999999999d\r\n");
  // Four faults on one line, one for each message format in the language file.
  CopiaTexto(Lineas[1].ASIG, "XX");
  CopiaTexto(Lineas[1].GRUP, "9Z");
  CopiaTexto(Lineas[1].PROF, "PX");
  CopiaTexto(Lineas[1].AULA0, "X1");
  ComprobarAsig();
  ASSERT_FALSE(Filas().empty());
  EXPECT_EQ(Filas()[0].TEXTO, "IN ASSIGNMENTS");
  EXPECT_TRUE(
      MismosHallazgos(Hallazgos("ASIG"), {{"Asignatura desconocida en l\xEDnea n\xBA 2", 1, 0},
                                          {"Unknown group in row 2", 1, 1},
                                          {"Profesor desconocido en l\xEDnea n\xBA 2", 1, 2},
                                          {"Aula desconocida en l\xEDnea n\xBA 2", 1, 3}}));

  tablaErroresEnMemoria().vaciar();
  CopiaTexto(Lineas[1].ASIG, "LEN");
  CopiaTexto(Lineas[1].GRUP, "1B");
  CopiaTexto(Lineas[1].PROF, "P2");
  CopiaTexto(Lineas[1].AULA0, "A2");
  ComprobarAsig();
  EXPECT_EQ(ErroresEnAsig, 0) << "the translated heading is not a finding";
}

// A data view that lists the assignment lines in its own order and records
// what the validation asks of it and of the main window.
class VistaDePrueba : public VistaValidacionAusente, public ServiciosDatos, public ServiciosShell {
 public:
  std::vector<int> orden;
  // Holds what sinRefresco() answered while the rows were being asked for; by the time the pass
  // has ended that state is over and could not be observed.
  bool sinRefrescoAlNumerar = false;
  int grabaciones = 0, filtrosQuitados = 0, renumeraciones = 0;
  std::vector<bool> filtroHabilitado;

  // Offers an order for the assignment table alone; for another table it returns false and leaves
  // ids untouched.
  bool idsEnOrden(TablaValidada tabla, std::vector<int>& ids) override {
    if (tabla != TablaValidada::Asig) return false;
    sinRefrescoAlNumerar = sinRefresco();
    ids = orden;
    return true;
  }
  void grabarTablasAsig() override { ++grabaciones; }
  void QuitarFiltroAsig() override { ++filtrosQuitados; }
  PaginaMarco PaginaActiva() const override { return PaginaMarco::Asig; }
  void Renumerar() override { ++renumeraciones; }
  // Keeps the sequence of requests, because the order matters: the test expects the filter to be
  // enabled first and then disabled once there are findings.
  void HabilitarFiltro(bool habilitado) override { filtroHabilitado.push_back(habilitado); }
};

TEST_F(ValidacionAsig, ConVistaLasFilasSiguenSuOrdenYSeQuitaElFiltro) {
  VistaDePrueba vista;
  // One object plays all three roles. It is declared before the installations, so it is destroyed
  // after them and the seams do not refer to a dead view while they unwind.
  Instalada<VistaValidacion> instaladaVista(CosturaVistaValidacion(), &vista);
  Instalada<ServiciosDatos> instaladosDatos(CosturaDatos(), &vista);
  Instalada<ServiciosShell> instaladoShell(CosturaShell(), &vista);
  vista.orden = {1, 0};
  CopiaTexto(Lineas[0].ASIG, "XX");
  ComprobarAsig();
  EXPECT_TRUE(
      MismosHallazgos(Hallazgos("ASIG"), {{"Asignatura desconocida en l\xEDnea n\xBA 2", 1, 0}}));
  EXPECT_TRUE(vista.sinRefrescoAlNumerar);
  EXPECT_FALSE(vista.sinRefresco());
  EXPECT_EQ(vista.grabaciones, 1);
  EXPECT_EQ(vista.filtrosQuitados, 1);
  EXPECT_EQ(vista.renumeraciones, 1);
  EXPECT_EQ(vista.filtroHabilitado, (std::vector<bool>{true, false}))
      << "while lines have findings the page cannot be filtered";

  // Drops the first pass's requests so that the expected single true belongs to the second pass.
  // The other counters are not reset, which is why the filter count must still be 1.
  vista.filtroHabilitado.clear();
  CopiaTexto(Lineas[0].ASIG, "MAT");
  ComprobarAsig();
  EXPECT_EQ(vista.filtrosQuitados, 1) << "a clean pass leaves the filter to the planner";
  EXPECT_EQ(vista.filtroHabilitado, std::vector<bool>{true});
}

}  // namespace
}  // namespace zel::prueba
