// Validation of subject names, teacher-subject rows, groups, teachers and
// rooms into the errors table.

#include <functional>

#include "model/Seams.h"
#include "model/ValidacionComun.h"
#include "tests/model/ValidacionEscuela.h"

namespace zel::prueba {
namespace {

using Validacion = EscuelaValidacion;

// ------------------------------------------------------------ AnadirError

TEST_F(Validacion, AnadirErrorMarcaHayErroresYErroresEnAsigSegunLaFila) {
  // The expected flags show two separate rules. HayErrores rises only for a row number of 0 or
  // more, so -1 leaves it at 0. ErroresEnAsig rises for ASIG rows whatever their line, except the
  // heading text: "EN ASIGNATURAS" and "Aviso sin fila" both come with -1, and only the second one
  // counts.
  struct Caso {
    const char* texto;
    const char* tabla;
    int linea;
    int hayErrores;
    int erroresEnAsig;
  };
  const Caso casos[] = {
      {"EN PROFESORES: ", "PROFES", -1, 0, 0},
      {"N\xBA 3 sin abreviatura", "PROFES", 2, 1, 0},
      {"EN ASIGNATURAS", "ASIG", -1, 0, 0},
      {"Asignatura desconocida en l\xEDnea n\xBA 1", "ASIG", 0, 1, 1},
      // A row of another writer (the checks before generation) counts too.
      {"Aviso sin fila", "ASIG", -1, 0, 1},
  };
  for (const Caso& c : casos) {
    // Both flags go back to 0 for each case, so that they show the effect of this one call. The
    // rows are not cleared: back() is the row just written, and the size after the loop has to
    // reach the five cases.
    HayErrores = 0;
    ErroresEnAsig = 0;
    AnadirError(c.texto, c.tabla, c.linea, 4);
    EXPECT_EQ(HayErrores, c.hayErrores) << c.texto;
    EXPECT_EQ(ErroresEnAsig, c.erroresEnAsig) << c.texto;
    ASSERT_FALSE(Filas().empty());
    EXPECT_EQ(Filas().back().TEXTO, c.texto);
    EXPECT_EQ(Filas().back().TABLA, c.tabla);
    EXPECT_EQ(Filas().back().LINEA, c.linea);
    EXPECT_EQ(Filas().back().ITEM, 4);
  }
  EXPECT_EQ(Filas().size(), std::size(casos)) << "rows stay in the order written";
}

// Too long input is cut, not refused: 150 characters of text become 100, and the table name keeps
// its first 20.
TEST_F(Validacion, ElTextoSeCortaAlAnchoDeLaTabla) {
  const std::string largo(150, 'x');
  AnadirError(largo.c_str(), "UNA_TABLA_DE_NOMBRE_LARGO", 1, 0);
  ASSERT_EQ(Filas().size(), 1u);
  EXPECT_EQ(Filas()[0].TEXTO, std::string(100, 'x'));
  EXPECT_EQ(Filas()[0].TABLA, "UNA_TABLA_DE_NOMBRE_");
}

// A translated format is used only if its conversions fit those of the Spanish text. Given two
// integers, "%s%s%n" would treat them as pointers, and "Columna %d" would lose one of them, so
// both fall back to the default. The last format has two %d in the same order and is used as it
// stands.
TEST_F(Validacion, UnFormatoTraducidoQueNoCuadraUsaElTextoEspanol) {
  const char* defecto = "Sin profesor en columna %d, l\xEDnea %d.";
  EXPECT_EQ(FormatearEnteros("%s%s%n", defecto, {3, 7}), "Sin profesor en columna 3, l\xEDnea 7.");
  EXPECT_EQ(FormatearEnteros("Columna %d", defecto, {3, 7}),
            "Sin profesor en columna 3, l\xEDnea 7.");
  EXPECT_EQ(FormatearEnteros("L\xEDnea %2$d", defecto, {3, 7}),
            "Sin profesor en columna 3, l\xEDnea 7.");
  EXPECT_EQ(FormatearEnteros("Col. %d, l\xEDn. %d", defecto, {3, 7}), "Col. 3, l\xEDn. 7");
}

// ---------------------------------------------------------- subject names

TEST_F(Validacion, NombresDeAsignaturas) {
  // The records take indexes 0 to 9 in the order of these calls. Messages count rows from 1 while
  // LINEA counts from 0, so the blank third record gives "línea nº 3" with LINEA 2. Weights 0 and
  // 6 are reported; the edges 1 and 5 pass. Every member of a repeated pair gets its own finding,
  // not just the later one.
  NuevaAsig("MAT");
  NuevaAsig("MAT");
  NuevaAsig("");
  NuevaAsig("LEN", 0, 0);
  NuevaAsig("FIS", 0, 6);
  NuevaAsig("QUI", 0, 1);
  NuevaAsig("BIO  ", 0, 5);
  NuevaAsig("BIO");
  // Blank like the third record, but it yields no finding, because its ID is set to SIN_VALOR
  // before the check runs.
  NuevaAsig("");
  NomAsignaturas[8].ID = SIN_VALOR;  // a free record among the used ones
  NuevaAsig("GEO");
  ComprobarNomAsg();
  ASSERT_FALSE(Filas().empty());
  // The heading is the first row written, with -1 for both line and item. The expected lists of
  // findings leave it out.
  EXPECT_EQ(Filas()[0].TEXTO, "EN NOMBRES DE ASIGNATURAS");
  EXPECT_EQ(Filas()[0].TABLA, "NOMASG");
  EXPECT_EQ(Filas()[0].LINEA, -1);
  EXPECT_EQ(Filas()[0].ITEM, -1);
  EXPECT_TRUE(MismosHallazgos(
      Hallazgos("NOMASG"), {{"Abreviatura repetida en n\xBA 1", 0, 0},
                            {"Abreviatura repetida en n\xBA 2", 1, 0},
                            {"Sin abreviatura en l\xEDnea n\xBA 3", 2, 0},
                            {"Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA 4 (entre 1 y 5)", 3, 2},
                            {"Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA 5 (entre 1 y 5)", 4, 2},
                            {"Abreviatura repetida en n\xBA 7", 6, 0},
                            {"Abreviatura repetida en n\xBA 8", 7, 0}}));
  // The record was entered as "BIO  ". Once the padding is gone it equals the next record, which
  // is why rows 7 and 8 are reported as repeated.
  EXPECT_STREQ(NomAsignaturas[6].ABREV, "BIO");
  // Records 0 to 7 are rows 1 to 8, the free record 8 takes no row, and so record 9 is row 9.
  EXPECT_EQ(FilaNomAsig[9], 9) << "rows count the records in use only";
  EXPECT_EQ(HayErrores, 1);
}

// ------------------------------------------------ groups, teachers, rooms

TEST_F(Validacion, SinValidacionActivaNadaSeEscribe) {
  // A teacher without abbreviation would be a finding, so the empty table shows that the switch
  // stopped the checks and not that the data was good.
  NuevoProf("");
  ValidacionActiva = 0;
  EXPECT_EQ(ComprobarGrupProfAula("Prof"), 0);
  ComprobarNomAsg();
  ComprobarAsigProf();
  EXPECT_TRUE(Filas().empty());
}

TEST_F(Validacion, UnaPaginaVaciaNoEscribeNiSiquieraElEncabezado) {
  // With no record to check, the function returns 0 before it touches HayErrores, so the old 1
  // stays. A pass over existing records behaves differently and resets it.
  HayErrores = 1;
  EXPECT_EQ(ComprobarGrupProfAula("Prof"), 0);
  EXPECT_TRUE(Filas().empty());
  EXPECT_EQ(HayErrores, 1);
  EXPECT_FALSE(vistaValidacion().sinRefresco());
}

TEST_F(Validacion, GruposConDatosQueFaltanYAbreviaturasRepetidas) {
  // One record can give several findings: the blank second group lacks abbreviation, level, course
  // and group, and gets four rows with the same LINEA 1. The first and third groups share "1A",
  // and each is reported.
  NuevoGrupo("1A");
  NuevoGrupo("", "", "", "");
  NuevoGrupo("1A", "ESO", "2", "B");
  NuevoGrupo("1*");  // matches 1A only as a pattern: not a duplicate
  HayErrores = 1;
  EXPECT_EQ(ComprobarGrupProfAula("GRUP"), 1);
  ASSERT_FALSE(Filas().empty());
  EXPECT_EQ(Filas()[0].TEXTO, "EN GRUPOS: ");
  EXPECT_EQ(Filas()[0].TABLA, "GRUPOS");
  EXPECT_TRUE(MismosHallazgos(Hallazgos("GRUPOS"), {{"Abreviatura repetida en n\xBA 1", 0, -1},
                                                    {"N\xBA 2 sin abreviatura", 1, -1},
                                                    {"Grupo n\xBA 2 sin nivel", 1, -1},
                                                    {"Grupo n\xBA 2 sin curso", 1, -1},
                                                    {"Grupo n\xBA 2 sin grupo", 1, -1},
                                                    {"Abreviatura repetida en n\xBA 3", 2, -1}}));
}

// The result belongs to this pass alone: HayErrores starts at 1 and ends at 0, with just the
// heading written. The lower-case "prof" also shows that the class word is matched without regard
// to case.
TEST_F(Validacion, UnaPasadaLimpiaDevuelveCeroAunqueHubieraErroresAntes) {
  NuevoProf("P1");
  NuevoProf("P2");
  HayErrores = 1;
  EXPECT_EQ(ComprobarGrupProfAula("prof"), 0);
  ASSERT_EQ(Filas().size(), 1u);
  EXPECT_EQ(Filas()[0].TEXTO, "EN PROFESORES: ");
  EXPECT_EQ(HayErrores, 0);
}

// The same characters are judged by class: '0', '9' and 'x' are accepted in a room's grid, while
// '0', 'Q' and a blank are wrong in a teacher's. Cells 0 to 59 are checked, so 5 days of 6 hours
// take two cells for each hour, and cell 60 keeps its 'Q'.
TEST_F(Validacion, CaracteresDelCuadroHorario) {
  const int aula = NuevaAula("A1");
  const int prof = NuevoProf("P1");
  Aulas[aula].Cuadricula[0] = '0';
  Aulas[aula].Cuadricula[1] = '9';
  Aulas[aula].Cuadricula[2] = 'x';
  Profes[prof].Cuadricula[0] = '0';
  Profes[prof].Cuadricula[5] = 'Q';
  Profes[prof].Cuadricula[59] = ' ';
  Profes[prof].Cuadricula[60] = 'Q';  // past the week of 5 days of 6 hours
  EXPECT_EQ(ComprobarGrupProfAula("Aula"), 0);
  EXPECT_EQ(Aulas[aula].Cuadricula[0], '0');
  EXPECT_EQ(ComprobarGrupProfAula("Prof"), 1);
  // Each bad cell writes its own row, but the message names the teacher's row and not the cell, so
  // three bad cells give three equal findings. Each of those cells is then overwritten with '.'.
  const Esperado fila{"Caracter incorrecto en el cuadro horario N\xBA 1", 0, -1};
  EXPECT_TRUE(MismosHallazgos(Hallazgos("PROFES"), {fila, fila, fila}));
  EXPECT_EQ(Profes[prof].Cuadricula[0], '.');
  EXPECT_EQ(Profes[prof].Cuadricula[5], '.');
  EXPECT_EQ(Profes[prof].Cuadricula[59], '.');
  EXPECT_EQ(Profes[prof].Cuadricula[60], 'Q');
}

TEST_F(Validacion, ClaseDesconocidaNoHaceNada) {
  NuevoProf("");
  EXPECT_EQ(ComprobarGrupProfAula("Depart"), 0);
  EXPECT_TRUE(Filas().empty());
}

// A data view that shows the groups in its own order.
class VistaGrupos : public VistaValidacionAusente {
 public:
  // Record IDs in the order the page shows them, set by the test.
  std::vector<int> orden;
  bool idsEnOrden(TablaValidada tabla, std::vector<int>& ids) override {
    // False means that this view has no order to offer for the table. True with an empty list is a
    // different answer: the page exists and shows no row.
    if (tabla != TablaValidada::Grupos) return false;
    ids = orden;
    return true;
  }
};

TEST_F(Validacion, ConVistaLasFilasSiguenElOrdenDeLaPagina) {
  NuevoGrupo("1A");
  NuevoGrupo("");
  NuevoGrupo("1C");
  VistaGrupos vista;
  // Row numbers come from the position in this list: ID 2 is row 1, ID 5000 uses up row 2 without
  // a record, ID 1 is row 3 and ID 0 is row 4. The blank group, ID 1, is therefore reported as
  // number 3 with LINEA 2.
  vista.orden = {2, 5000, 1, 0};  // a row whose ID is past the capacity still counts
  // Declared after vista, so it is destroyed before the object it points to.
  Instalada<VistaValidacion> instaladaVista(CosturaVistaValidacion(), &vista);
  ComprobarGrupProfAula("Grup");
  EXPECT_EQ(FilaGrup[2], 1);
  EXPECT_EQ(FilaGrup[1], 3);
  EXPECT_EQ(FilaGrup[0], 4);
  EXPECT_TRUE(MismosHallazgos(Hallazgos("GRUPOS"), {{"N\xBA 3 sin abreviatura", 2, -1}}));

  // Findings pile up between passes, so the table is emptied before the second one. The three
  // groups still exist; only the page has lost its rows.
  tablaErroresEnMemoria().vaciar();
  vista.orden.clear();
  EXPECT_EQ(ComprobarGrupProfAula("Grup"), 0) << "the page shows no row";
  EXPECT_TRUE(Filas().empty());
}

// -------------------------------------------------- teacher-subject rows

class ValidacionAsigProf : public EscuelaValidacion {
 protected:
  // Builds a state without findings: the row gives P1 one group of MAT in ESO 1, and the single
  // MAT line of 1A matches it, so the sum is 1 against 1. Tests change one thing from here. The
  // base SetUp runs first, before any record is added.
  void SetUp() override {
    EscuelaValidacion::SetUp();
    NuevaAsig("MAT");
    NuevaAsig("LEN");
    NuevoGrupo("1A", "ESO", "1", "A");
    NuevoGrupo("1B", "ESO", "1", "B");
    NuevoProf("P1");
    NuevoProf("P2");
    NuevaLinea("MAT", "1A", "*", "", "3", "111");
    NuevaAsigProf("MAT", "ESO", "1", {{"P1", 1}});
  }
};

struct CasoAsigProf {
  const char* nombre;
  // Edits the one clean row before the check runs.
  std::function<void(RegAsigProf&)> cambiar;
  // The complete findings in the order written, heading excluded. One change can cause several:
  // with a blank subject the MAT line no longer matches the row, so the sum also fails, 1 place
  // against 0 lines.
  std::vector<Esperado> esperados;
  int usarProfIndet;
};

// The list is built on the first call and then shared by the range, the name function and the test
// body. Blanks count as empty, as the "  " course shows, and the byte 255 stored for -1 is read
// back as signed, so it is reported as -1 places.
const std::vector<CasoAsigProf>& CasosAsigProf() {
  static const std::vector<CasoAsigProf> casos = {
      {"limpia", [](RegAsigProf&) {}, {}, 0},
      {"sin_asignatura",
       [](RegAsigProf& r) { CopiaTexto(r.ASIG, ""); },
       {{"Sin asignatura en l\xEDnea n\xBA 1", 0, 0},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 1; en asignaturas:0)", 0, 0}},
       1},
      {"sin_nivel",
       [](RegAsigProf& r) { CopiaTexto(r.NIVEL, ""); },
       {{"Sin nivel en l\xEDnea n\xBA 1", 0, 1},
        {"No existe Nivel/Curso de l\xEDnea n\xBA 1", 0, 1},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 1; en asignaturas:0)", 0, 0}},
       1},
      {"sin_curso",
       [](RegAsigProf& r) { CopiaTexto(r.CURSO, "  "); },
       {{"Sin curso en l\xEDnea n\xBA 1", 0, 2},
        {"No existe Nivel/Curso de l\xEDnea n\xBA 1", 0, 1},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 1; en asignaturas:0)", 0, 0}},
       1},
      {"asignatura_inexistente",
       [](RegAsigProf& r) { CopiaTexto(r.ASIG, "FIS"); },
       {{"No existe asignatura de l\xEDnea n\xBA 1", 0, 0},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 1; en asignaturas:0)", 0, 0}},
       1},
      {"sin_grupos",
       [](RegAsigProf& r) { r.NGR[0] = 0; },
       {{"No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA 1", 0, 0},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 0; en asignaturas:1)", 0, 0}},
       1},
      {"grupos_negativos",
       [](RegAsigProf& r) { r.NGR[0] = static_cast<uint8_t>(-1); },
       {{"No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA 1", 0, 0},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: -1; en asignaturas:1)", 0, 0}},
       1},
      {"sin_profesor",
       [](RegAsigProf& r) { CopiaTexto(r.PR[0], " "); },
       {{"No se ha asignado ning\xFAn profesor en l\xEDnea n\xBA 1", 0, 0},
        {"Sin profesor en columna 1, l\xEDnea 1.", 0, 0}},
       1},
      {"columna_3_sin_profesor",
       [](RegAsigProf& r) { r.NGR[2] = 2; },
       {{"Sin profesor en columna 3, l\xEDnea 1.", 0, 0},
        {"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 3; en asignaturas:1)", 0, 0}},
       1},
      {"profesor_desconocido",
       [](RegAsigProf& r) { CopiaTexto(r.PR[0], "PX"); },
       {{"Profesor desconocido en columna 1 l\xEDnea 1.", 0, 1}},
       1},
      {"profesor_sin_grupos_no_se_busca",
       [](RegAsigProf& r) {
         // The unknown PX is reported when its column has a group, as in the case before. Here the
         // count is 0, so the column is skipped and even UsarProfIndet stays 0.
         CopiaTexto(r.PR[1], "PX");
         r.NGR[1] = 0;
       },
       {},
       0},
  };
  return casos;
}

class CasoDeAsigProf : public ValidacionAsigProf, public ::testing::WithParamInterface<size_t> {};

TEST_P(CasoDeAsigProf, EscribeSusHallazgosYNingunoMas) {
  const CasoAsigProf& caso = CasosAsigProf()[GetParam()];
  caso.cambiar(AsigProfs[0]);
  ComprobarAsigProf();
  ASSERT_FALSE(Filas().empty());
  EXPECT_EQ(Filas()[0].TEXTO, "EN ASIGNATURAS DE PROFESORES");
  EXPECT_EQ(Filas()[0].TABLA, "ASIGPROF");
  EXPECT_EQ(Filas()[0].LINEA, -1);
  EXPECT_TRUE(MismosHallazgos(Hallazgos("ASIGPROF"), caso.esperados));
  EXPECT_EQ(UsarProfIndet, caso.usarProfIndet);
}

// The parameter is an index, and the range excludes its end, so a case added to the list runs
// without any change here.
INSTANTIATE_TEST_SUITE_P(Chequeos, CasoDeAsigProf,
                         ::testing::Range<size_t>(0, CasosAsigProf().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite.
                           return std::string(CasosAsigProf()[info.param].nombre);
                         });

TEST_F(ValidacionAsigProf, MasLineasIndeterminadasEnUnaConexionQueProfesores) {
  // Two '*' lines of one connection, one teacher column: the shortage is
  // reported for the connection, and it alone does not show the page.
  for (int l : {0, NuevaLinea("MAT", "1A", "*", "", "3", "111")}) {
    // The braced list is evaluated before the loop starts, so both lines exist by now and receive
    // the same connection.
    Lineas[l].NCON = 7;
    CopiaTexto(Lineas[l].SESICON, "111");
  }
  // Two lines now count for this row, so two places keep the sum at 2 against 2 and leave the
  // shortage as the only finding.
  AsigProfs[0].NGR[0] = 2;
  ComprobarAsigProf();
  EXPECT_TRUE(MismosHallazgos(Hallazgos("ASIGPROF"),
                              {{"No hay suficientes profesores para la conexi\xF3n 7.", 0, 0}}));
  EXPECT_EQ(UsarProfIndet, 0);
}

TEST_F(ValidacionAsigProf, UnaLineaCuentaUnaVezParaLaPrimeraFilaDeSuGrupo) {
  // Line 1 belongs to 1B, which has the same level and course: it counts for
  // row 0 as well; the duplicate row 1 gets no line.
  NuevaLinea("MAT", "1B", "*", "", "3", "111");
  // Row 0 offers 2 places and takes the lines of 1A and 1B. Row 1 has the same subject, level and
  // course, but finds 0 lines left for its 1 place.
  AsigProfs[0].NGR[0] = 2;
  NuevaAsigProf("MAT", "ESO", "1", {{"P2", 1}});
  ComprobarAsigProf();
  EXPECT_TRUE(MismosHallazgos(
      Hallazgos("ASIGPROF"),
      {{"Suma de grupos en l\xEDnea 2 incorrecto (puestos: 1; en asignaturas:0)", 1, 0}}));
}

// A data view that records whether the teacher-subject page was shown.
class VistaPestana : public ServiciosDatos {
 public:
  int mostrada = 0;
  void MostrarPaginaAsigProf() override { ++mostrada; }
};

TEST_F(ValidacionAsigProf, UnHallazgoMuestraLaPaginaDeAsignaturasDeProfesores) {
  VistaPestana vista;
  // The first pass writes only the heading, which does not bring up the page. The unknown teacher
  // in the second pass does, once.
  Instalada<ServiciosDatos> instaladosDatos(CosturaDatos(), &vista);
  ComprobarAsigProf();
  EXPECT_EQ(vista.mostrada, 0);
  CopiaTexto(AsigProfs[0].PR[0], "PX");
  ComprobarAsigProf();
  EXPECT_EQ(vista.mostrada, 1);
}

}  // namespace
}  // namespace zel::prueba
