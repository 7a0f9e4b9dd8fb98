#include "model/Pruebas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Claves.h"
#include "model/Numerar.h"
#include "model/PruebasAvisos.h"
#include "model/TablaErrores.h"
#include "model/Traduccion.h"
#include "model/ValidacionVista.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

const char* const kPregunta = "HACER COMPROBACIONES";

class PruebasTest : public ::testing::Test {
 protected:
  // The arrays the numbering gives the checks.
  static void ReservaComoNumerar() {
    LiberaTrabajoNumerar();
    const int extra = EXTRA_REGISTROS;
    OrdenAsig = new struct OrdenAsig[NumLineas + extra]();
    HorasClasePorGrupo = new int32_t[NumGrupos + extra]();
    HorasClaseProfesor = new int32_t[NumProfes + extra]();
    HorasClasePorAula = new int32_t[NumAulas + extra]();
    CargaGrupo = new float[NumGrupos + extra]();
    CargaProfesor = new float[NumProfes + extra]();
    CargaAula = new float[NumAulas + extra]();
    CargaConexion = new float[NUM_CARGAS_CONEXION]();
  }

  static const std::vector<FilaError>& Filas() { return tablaErroresEnMemoria().filas(); }

  static const FilaError* Busca(const std::string& comienzo) {
    for (const FilaError& f : Filas())
      if (f.TEXTO.rfind(comienzo, 0) == 0) return &f;
    return nullptr;
  }

  static std::string Listado() {
    std::string texto;
    for (const FilaError& f : Filas())
      texto += f.TABLA + " " + std::to_string(f.LINEA) + " " + f.TEXTO + "\n";
    return texto;
  }

  ScriptedScreen pantalla;
};

TEST_F(PruebasTest, NoSubjectNameIsReportedInTheErrorsList) {
  ConstructorEscuela e;
  ReservaComoNumerar();
  EXPECT_EQ(Pruebas(), 0);
  ASSERT_EQ(Filas().size(), 2u);
  EXPECT_EQ(Filas()[0].TEXTO, "ERRORES:");
  EXPECT_EQ(Filas()[1].TABLA, "NOMASG");
  EXPECT_EQ(Filas()[1].LINEA, -1);
  EXPECT_NE(Filas()[1].TEXTO.find("No hay nombres de asignaturas"), std::string::npos);
  EXPECT_EQ(HayErrores, 1);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(PruebasTest, NoLineIsReportedAndFails) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  ReservaComoNumerar();
  EXPECT_EQ(Pruebas(), 0);
  ASSERT_EQ(Filas().size(), 2u) << Listado();
  EXPECT_EQ(Filas()[0].TEXTO, "ERRORES:");
  EXPECT_EQ(Filas()[0].LINEA, -1);
  EXPECT_EQ(Filas()[1].TEXTO, "No hay asignaturas para colocar.");
  EXPECT_EQ(Filas()[1].TABLA, "");
  EXPECT_EQ(Filas()[1].LINEA, -1);
  EXPECT_EQ(HayErrores, 1);
  EXPECT_EQ(ClavesPendientes, 1);
}

// A group with 15 class hours (30 half hours) whose own grid leaves two days
// free (24 half hours), in row 3 of its table.
struct EscuelaApretada {
  ConstructorEscuela e;
  int g = 0;
  EscuelaApretada() {
    e.asignatura("MAT");
    e.asignatura("FIS");
    e.asignatura("LEN");
    e.grupo("1B", "1", "ESO", "B");
    e.grupo("1C", "1", "ESO", "C");
    g = e.grupo("1A");
    e.profesor("P1");
    e.profesor("P2");
    e.profesor("P3");
    for (int d = 2; d < 5; ++d) e.cuadricula(e.g(g), d, "xxxxxxxxxxxx");
    e.linea("MAT", "1A", "P1", "", "5", "11111");
    e.linea("FIS", "1A", "P2", "", "5", "11111");
    e.linea("LEN", "1A", "P3", "", "5", "11111");
    PreguntarComprobaciones = 1;
  }
};

TEST_F(PruebasTest, GroupWithFewerFreeCellsThanClassHours) {
  EscuelaApretada s;
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::Yes);
  EXPECT_EQ(Pruebas(), 0);
  const FilaError* fila = Busca("N\xBA de huecos menor que n\xBA de horas de clase en grupo:");
  ASSERT_NE(fila, nullptr) << Listado();
  EXPECT_EQ(fila->TEXTO, "N\xBA de huecos menor que n\xBA de horas de clase en grupo:  1A");
  EXPECT_EQ(fila->TABLA, "GRUPOS");
  EXPECT_EQ(fila->LINEA, 2);
  EXPECT_EQ(fila->ITEM, -1);
  EXPECT_EQ(HayErrores, 1);
  EXPECT_NE(Busca("ADVERTENCIAS"), nullptr);
  // The load of the group is its class hours over its free cells.
  EXPECT_FLOAT_EQ(CargaGrupo[s.g], 30.0f / 24.0f);
  EXPECT_EQ(HorasClasePorGrupo[s.g], 30);
  // Per hour, its lines allow the two free days: 24 permitted cells.
  EXPECT_NE(Busca("N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo  1A"), nullptr);
}

TEST_F(PruebasTest, AnsweringNoLeavesTheValidationRowsOnly) {
  EscuelaApretada s;
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::No);
  EXPECT_EQ(Pruebas(), 1) << Listado();
  EXPECT_EQ(Busca("ADVERTENCIAS"), nullptr);
  EXPECT_EQ(HayErrores, 0);
  EXPECT_FLOAT_EQ(CargaGrupo[s.g], 0.0f);
  // Free cells of each line and the class hours are there all the same.
  EXPECT_EQ(OrdenAsig[0].Linea, 0);
  EXPECT_EQ(OrdenAsig[0].CeldasLibres, 24);
  EXPECT_EQ(HorasClasePorGrupo[s.g], 30);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_EQ(pantalla.messages()[0].buttons, Buttons::YesNo);
}

TEST_F(PruebasTest, WithoutTheSwitchNothingIsAsked) {
  EscuelaApretada s;
  ReservaComoNumerar();
  PreguntarComprobaciones = 0;
  EXPECT_EQ(Pruebas(), 1) << Listado();
  EXPECT_TRUE(pantalla.messages().empty());
  EXPECT_EQ(Busca("ADVERTENCIAS"), nullptr);
}

// Six plain lines, then in row 7 a line with one two-hour session whose own
// grid allows only isolated half hours.
TEST_F(PruebasTest, SessionThatFitsNowhere) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  for (const char* g : {"1A", "1B", "1C", "1D", "1E", "1F", "1G"}) e.grupo(g, "1", "ESO", g + 1);
  e.profesor("P1");
  const char* grupos[] = {"1A", "1B", "1C", "1D", "1E", "1F"};
  for (const char* g : grupos) e.linea("MAT", g, "P1", "", "1", "1");
  int l = e.linea("MAT", "1G", "P1", "", "2", "2");
  for (int d = 0; d < 5; ++d) e.cuadriculaLinea(l, d, ".x.x.x.x.x.x");
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::Yes);
  EXPECT_EQ(Pruebas(), 0);
  const FilaError* fila = Busca("No cabe la sesi\xF3n");
  ASSERT_NE(fila, nullptr) << Listado();
  EXPECT_EQ(fila->TEXTO, "No cabe la sesi\xF3n de 2.0 horas de la asig. n\xBA 7");
  EXPECT_EQ(fila->TABLA, "ASIG");
  EXPECT_EQ(fila->LINEA, 6);
  EXPECT_EQ(Busca("N\xBA de huecos insuficiente"), nullptr);
}

TEST_F(PruebasTest, LineWithoutEnoughFreeCells) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.linea("MAT", "1A", "P1", "", "1", "1");
  int l = e.linea("MAT", "1A", "P1", "", "3", "111");
  ConstructorEscuela::llena(e.l(l).Cuadricula, 'x');
  e.cuadriculaLinea(l, 1, "..");
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::Yes);
  EXPECT_EQ(Pruebas(), 0);
  const FilaError* fila = Busca("N\xBA de huecos insuficiente");
  ASSERT_NE(fila, nullptr) << Listado();
  EXPECT_EQ(fila->TEXTO, "N\xBA de huecos insuficiente para asig. n\xBA  2");
  EXPECT_EQ(fila->TABLA, "ASIG");
  EXPECT_EQ(fila->LINEA, 1);
  EXPECT_EQ(OrdenAsig[l].CeldasLibres, 2);
}

TEST_F(PruebasTest, ConnectedBlocksNeedFreeDays) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("FIS");
  e.grupo("1A");
  e.grupo("1B", "1", "ESO", "B");
  e.profesor("P1");
  e.profesor("P2");
  int a = e.linea("MAT", "1A", "P1", "", "3", "111");
  int b = e.linea("FIS", "1B", "P2", "", "3", "111");
  e.conecta(a, 4, "111");  // three connected blocks
  e.conecta(b, 4, "111");
  for (int d = 2; d < 5; ++d) e.cuadriculaLinea(b, d, "zzzzzzzzzzzz");  // two days left to both
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::Yes);
  EXPECT_EQ(Pruebas(), 0);
  std::vector<int> lineas;
  for (const FilaError& f : Filas())
    if (f.TEXTO.rfind("N\xBA de dias libres insuf.", 0) == 0) lineas.push_back(f.LINEA);
  EXPECT_EQ(lineas, (std::vector<int>{0, 1})) << Listado();
  EXPECT_EQ(Busca("N\xBA de dias libres insuf. para las sesiones de asig n\xBA  2")->TABLA, "ASIG");
  EXPECT_FLOAT_EQ(CargaConexion[4], 2.0f);
}

// Two lines of 1A; the teacher of one is away on Wednesday's first hour, so
// only one line allows that hour: the row names the day as NombresDias holds it.
TEST_F(PruebasTest, HourWithFewAllowedLinesNamesTheDayFromTheDayNames) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("FIS");
  e.grupo("1A");
  e.profesor("P1");
  int p2 = e.profesor("P2");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  e.linea("FIS", "1A", "P2", "", "2", "11");
  e.cuadricula(e.p(p2), 2, "xx..........");
  std::strcpy(NombresDias[2], "Mi\xE9rcoles");
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::Yes);
  (void)Pruebas();  // what it found is read from the errors list
  std::vector<std::string> textos;
  for (const FilaError& f : Filas())
    if (f.TEXTO.rfind("N\xBA de asig. permitidas", 0) == 0) textos.push_back(f.TEXTO);
  EXPECT_EQ(textos,
            (std::vector<std::string>{
                "N\xBA de asig. permitidas ['.' o 'p'] en grupo 1A, dia Mi\xE9rcoles a hora: "
                "1.0 es 1"}))
      << Listado();
}

// P1 and P2 are free on Monday only and teach six hours each, so they must
// teach at every Monday hour; P3 has time to spare and is not counted. 1B
// closes Monday's fourth hour: one group open for two needed teachers.
TEST_F(PruebasTest, HourWithFewerOpenGroupsThanNeededTeachers) {
  ConstructorEscuela e;
  for (const char* a : {"MAT", "FIS", "LEN", "QUI", "HIS"}) e.asignatura(a);
  e.grupo("1A");
  int b = e.grupo("1B", "1", "ESO", "B");
  int p1 = e.profesor("P1");
  int p2 = e.profesor("P2");
  e.profesor("P3");
  e.linea("MAT", "1A", "P1", "", "3", "111");
  e.linea("FIS", "1B", "P1", "", "3", "111");
  e.linea("LEN", "1A", "P2", "", "3", "111");
  e.linea("QUI", "1B", "P2", "", "3", "111");
  e.linea("HIS", "1A", "P3", "", "1", "1");
  for (int d = 1; d < 5; ++d) {
    e.cuadricula(e.p(p1), d, "xxxxxxxxxxxx");
    e.cuadricula(e.p(p2), d, "xxxxxxxxxxxx");
  }
  e.cuadricula(e.g(b), 0, "......xx....");
  ReservaComoNumerar();
  pantalla.expectMessage(kPregunta, Answer::Yes);
  (void)Pruebas();  // what it found is read from the errors list
  std::vector<const FilaError*> filas;
  for (const FilaError& f : Filas())
    if (f.TEXTO.rfind("N\xBA de grup. permit.", 0) == 0) filas.push_back(&f);
  ASSERT_EQ(filas.size(), 1u) << Listado();
  EXPECT_EQ(filas[0]->TEXTO,
            "N\xBA de grup. permit. menor n\xBA de prof. permit. en Lunes hora: 4.0");
  EXPECT_EQ(filas[0]->TABLA, "");
  EXPECT_EQ(filas[0]->LINEA, -1) << "names no record, so it never stops the generation";
}

// 1A is closed at Monday's first hour, the only hour of P1, who must teach
// then: the comparison is made only when the planner asks for the checks.
TEST_F(PruebasTest, OpenGroupsAreComparedOnlyWhenTheChecksRun) {
  const struct {
    bool preguntar;
    Answer respuesta;
    bool fila;
  } casos[] = {{true, Answer::Yes, true}, {true, Answer::No, false}, {false, Answer::No, false}};
  for (const auto& c : casos) {
    tablaErroresEnMemoria().vaciar();
    ConstructorEscuela e;
    e.asignatura("MAT");
    int g = e.grupo("1A");
    int p = e.profesor("P1");
    e.linea("MAT", "1A", "P1", "", "1", "1");
    e.cuadricula(e.g(g), 0, "xx..........");
    for (int d = 0; d < 5; ++d) e.cuadricula(e.p(p), d, d == 0 ? "..xxxxxxxxxx" : "xxxxxxxxxxxx");
    ReservaComoNumerar();
    PreguntarComprobaciones = c.preguntar ? 1 : 0;
    if (c.preguntar) pantalla.expectMessage(kPregunta, c.respuesta);
    (void)Pruebas();  // what it found is read from the errors list
    EXPECT_EQ(
        Busca("N\xBA de grup. permit. menor n\xBA de prof. permit. en Lunes hora: 1.0") != nullptr,
        c.fila)
        << Listado();
  }
}

// Numbers the lines from the last to the first, as a data view sorted the
// other way would, and records the phases it was called for.
std::vector<int> FasesRenumeradas;
int RenumerarAlReves(int fase) {
  FasesRenumeradas.push_back(fase);
  if (AsignaClav() == 0) return 0;
  for (int i = 0; i < NumLineas; ++i) InfoLineas[i].N = NumLineas - i;
  return 1;
}
int RenumerarFallando(int fase) {
  FasesRenumeradas.push_back(fase);
  return 0;
}

TEST_F(PruebasTest, RowsOfLinesFollowTheInstalledRenumbering) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.linea("MAT", "1A", "P1", "", "1", "1");
  int l = e.linea("MAT", "1A", "P1", "", "3", "111");
  ConstructorEscuela::llena(e.l(l).Cuadricula, 'x');
  ReservaComoNumerar();
  FasesRenumeradas.clear();
  FuncionRenumerarAsig anterior = CosturaRenumerarAsig().set(RenumerarAlReves);
  pantalla.expectMessage(kPregunta, Answer::Yes);
  EXPECT_EQ(Pruebas(), 0);
  CosturaRenumerarAsig().set(anterior);
  EXPECT_EQ(FasesRenumeradas, (std::vector<int>{1, 2}));
  const FilaError* fila = Busca("N\xBA de huecos insuficiente");
  ASSERT_NE(fila, nullptr) << Listado();
  EXPECT_EQ(fila->TEXTO, "N\xBA de huecos insuficiente para asig. n\xBA  1");
  EXPECT_EQ(fila->LINEA, 0);
}

TEST_F(PruebasTest, FailedRenumberingStopsBeforeTheValidators) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.linea("MAT", "", "", "", "1", "1");
  ReservaComoNumerar();
  FasesRenumeradas.clear();
  FuncionRenumerarAsig anterior = CosturaRenumerarAsig().set(RenumerarFallando);
  EXPECT_EQ(Pruebas(), 0);
  CosturaRenumerarAsig().set(anterior);
  EXPECT_EQ(FasesRenumeradas, (std::vector<int>{1}));
  ASSERT_EQ(Filas().size(), 1u) << Listado();
  EXPECT_EQ(Filas()[0].TEXTO, "ERRORES:");
  EXPECT_TRUE(pantalla.messages().empty());
}

// A data view whose assignment page shows the lines in the reverse order.
class VistaAlReves : public VistaValidacion {
 public:
  bool idsEnOrden(TablaValidada tabla, std::vector<int>& ids) override {
    if (tabla != TablaValidada::Asig) return false;
    ids.clear();
    for (int i = NumLineas - 1; i >= 0; --i) ids.push_back(i);
    return true;
  }
  void grabarTablasAsig() override {
    ++grabaciones;
    refrescoAlGrabar = sinRefresco_;
  }
  bool sinRefresco() const override { return sinRefresco_; }
  void fijarSinRefresco(bool valor) override { sinRefresco_ = valor; }

  int grabaciones = 0;
  bool refrescoAlGrabar = false;

 private:
  bool sinRefresco_ = false;
};

TEST_F(PruebasTest, StandardRenumberingFollowsTheAssignmentPage) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.linea("MAT", "1A", "P1", "", "1", "1");
  int l = e.linea("MAT", "1A", "P1", "", "3", "111");
  ConstructorEscuela::llena(e.l(l).Cuadricula, 'x');
  ReservaComoNumerar();
  VistaAlReves vista;
  VistaValidacion* anterior = CosturaVistaValidacion().set(&vista);
  pantalla.expectMessage(kPregunta, Answer::Yes);
  EXPECT_EQ(Pruebas(), 0);
  CosturaVistaValidacion().set(anterior);
  const FilaError* fila = Busca("N\xBA de huecos insuficiente");
  ASSERT_NE(fila, nullptr) << Listado();
  EXPECT_EQ(fila->TEXTO, "N\xBA de huecos insuficiente para asig. n\xBA  1");
  EXPECT_EQ(fila->LINEA, 0);
  EXPECT_GE(vista.grabaciones, 2);  // both renumberings post the pending edits first
  EXPECT_TRUE(vista.refrescoAlGrabar);
  EXPECT_FALSE(vista.sinRefresco());
}

// A room open on Monday only, where two groups have six hours each in it:
// twelve class hours against six open hours. A room that holds two classes at
// once offers each open half hour twice and is not reported; one that holds a
// single class is.
TEST_F(PruebasTest, RoomPermittedCellsCountItsCapacity) {
  const struct {
    char capacidad;
    bool avisa;
  } casos[] = {{'2', false}, {'.', true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.capacidad);
    EXPECT_EQ(ReiniciarPrograma(), 1);
    tablaErroresEnMemoria().vaciar();
    ConstructorEscuela e;
    e.asignatura("EF");
    e.grupo("1A", "1", "ESO", "A");
    e.grupo("1B", "1", "ESO", "B");
    e.profesor("P1");
    e.profesor("P2");
    const int gim = e.aula("GIM");
    ConstructorEscuela::llena(e.a(gim).Cuadricula, c.capacidad);
    for (int d = 1; d < 5; ++d) e.cuadricula(e.a(gim), d, "xxxxxxxxxxxx");
    e.linea("EF", "1A", "P1", "GIM", "6", "111111");
    e.linea("EF", "1B", "P2", "GIM", "6", "111111");
    PreguntarComprobaciones = 1;
    ReservaComoNumerar();
    pantalla.expectMessage(kPregunta, Answer::Yes);
    (void)Pruebas();  // what it found is read from the errors list
    EXPECT_EQ(Busca("N\xBA de h. de clase mayor que n\xBA de h. permit. en aula  GIM") != nullptr,
              c.avisa)
        << Listado();
  }
}

TEST(CeldasPermitidas, GroupCountsWholeHoursOthersHalves) {
  ConstructorEscuela e;
  std::vector<CuentaHora> tabla(HorasCuenta());
  tabla[0] = {1, 0, 0, 1};
  tabla[1] = {0, 2, 3, 0};
  tabla[2] = {2, 0, 2, 0};
  EXPECT_EQ(CeldasPermitidasGrupo(tabla.data()), 4);
  EXPECT_EQ(CeldasPermitidasEntidad(tabla.data()), 4);
}

}  // namespace
