// The engine across documents: a run after reading a bigger school than the
// one numbered before, a run on a document never numbered, and the
// candidate-teacher uses across saves and loads of a generated timetable.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/checker/Verificador.h"
#include "bench/zelterra-bench/GeneracionBanco.h"
#include "generation/EdicionOperaciones.h"
#include "generation/EstadoGenerar.h"
#include "generation/VerCambios.h"
#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Combinacion.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/RecuentoUsosProf.h"
#include "model/Seams.h"
#include "storage/Documento.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

// One line per violation, for failure messages; the text is empty when the report has none.
std::string Hallazgos(const InformeHorario& informe) {
  std::string texto;
  for (const Violacion& v : informe.violaciones)
    texto += std::string(NombreClase(v.clase)) + ": " + v.detalle + "\n";
  return texto;
}

// The school, its session stack and the current document are globals, so the fixture restarts the
// program on both sides of each test. Tests pass a school through disk with Guarda and Lee, which
// hand over nothing but a path.
class MotorDocumentoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(1, ReiniciarPrograma()); }
  void TearDown() override { EXPECT_EQ(ReiniciarPrograma(), 1); }

  // The saved file also becomes the current document. A failed save is recorded as a test failure,
  // but the path is still returned and the test goes on.
  std::string Guarda(const std::string& nombre) {
    const std::string ruta = (carpeta_ / nombre).string();
    DocumentoEnCurso.Nombrado(ruta);
    EXPECT_EQ(1, SalvarDatos(ruta));
    return ruta;
  }

  // The sample school with its session stack built, saved unplaced.
  std::string EscuelaEjemplo() {
    std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/ejemplo.txt",
                          std::ios::binary);
    std::ostringstream descripcion;
    descripcion << archivo.rdbuf();
    std::string error;
    EXPECT_TRUE(CargarDescripcionEscuela(descripcion.str(), error)) << error;
    EXPECT_TRUE(PrepararEscuela(error)) << error;
    return Guarda("EJEMPLO.DAT");
  }

  // A failed ASSERT leaves only this helper, not the calling test, which then continues with
  // whatever the model holds.
  void Lee(const std::string& ruta) {
    ASSERT_EQ(1, ReiniciarModelo());
    ASSERT_EQ(1, Leer(ruta));
  }

  // Must stay declared before carpeta_, whose initializer calls it; members are initialized in
  // order of declaration.
  prueba::ProgramaPrueba programa_;
  const std::filesystem::path carpeta_ = programa_.Carpeta();
};

// Every placed session whose room is undetermined has a room chosen, and at
// least one such session exists.
void AulasElegidas() {
  int indeterminadas = 0;
  for (int i = 0; i <= UltimaSesion; ++i) {
    const Sesion& s = SesionesHorario[i];
    // Skips records whose line number is not a real line, sessions with a fixed room, and unplaced
    // ones (cell -1).
    if (s.Linea >= CapLineas || s.Aula != INDETERMINADO || s.Celda == -1) continue;
    ++indeterminadas;
    EXPECT_LT(s.AulaElegida, NumAulas) << "session " << i;
    EXPECT_GE(s.AulaElegida, 0) << "session " << i;
  }
  // Without this the check would pass on a timetable that has no undetermined rooms at all.
  EXPECT_GT(indeterminadas, 0);
}

// Runs the same placement twice, once after the engine has worked on a one-room school and once
// with no earlier run, so that state left over from a smaller school, or never set up, would show
// in the rooms chosen.
TEST_F(MotorDocumentoTest, PlacingTheUnplacedOfABiggerSchoolChoosesRoomsWhateverRanBefore) {
  const std::string ejemplo = EscuelaEjemplo();
  for (const bool numeradaAntes : {true, false}) {
    SCOPED_TRACE(numeradaAntes ? "after a run on a school with one room" : "never numbered");
    ASSERT_EQ(1, ReiniciarPrograma());
    FijarDirPrograma(carpeta_.string());
    if (numeradaAntes) {
      ConstructorEscuela e;
      e.asignatura("MAT");
      e.grupo("1A");
      e.profesor("ANA");
      e.aula("A1");
      e.linea("MAT", "1A", "ANA", "A1", "3", "111");
      ASSERT_TRUE(GenerarHorario(1, ModoGeneracion::PonerTodas).motor.terminada);
    }
    Lee(ejemplo);
    ASSERT_GT(NumAulas, 30);
    // The document was saved with nothing placed, so placing the unplaced has to place the whole
    // school.
    const ResultadoBancoGeneracion r = GenerarHorario(2, ModoGeneracion::PonerNoColocadas);
    EXPECT_TRUE(r.motor.terminada) << r.mensaje;
    EXPECT_EQ(0, r.motor.noColocadas);
    EXPECT_GT(r.motor.colocadas, 600);
    AulasElegidas();
    const InformeHorario informe = VerificarHorario();
    EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
  }
}

// Flattens the table row by row: candidate k of row r lands at r * PROFES_POR_ASIG + k. Two equal
// results therefore mean equal uses for every candidate, not just equal totals.
std::vector<int> Usos() {
  std::vector<int> usos;
  for (int r = 0; r < NumAsigProf; ++r)
    for (int k = 0; k < PROFES_POR_ASIG; ++k) usos.push_back(AsigProfs[r].UsosProf[k]);
  return usos;
}

// Each pass loads the file saved by the pass before and compares it with the uses counted right
// after generation, so a drift that adds up from one save and load to the next is caught too.
TEST_F(MotorDocumentoTest, CandidateTeacherUsesStayTheSameAcrossSavesAndLoads) {
  EscuelaEjemplo();
  ASSERT_TRUE(GenerarHorario(1, ModoGeneracion::PonerTodas).motor.terminada);
  const std::vector<int> generados = Usos();
  int total = 0;
  for (int u : generados) total += u;
  // If all uses were zero, the comparisons below would hold without proving anything.
  ASSERT_GT(total, 0) << "the sample school has candidate teachers in use";

  std::string ruta = Guarda("GENERADO.DAT");
  for (int vuelta = 1; vuelta <= 2; ++vuelta) {
    SCOPED_TRACE("load " + std::to_string(vuelta));
    Lee(ruta);
    EXPECT_EQ(generados, Usos());
    // NGR is the ceiling for each candidate's uses; going over it would mean uses counted twice.
    for (int r = 0; r < NumAsigProf; ++r)
      for (int k = 0; k < PROFES_POR_ASIG; ++k)
        EXPECT_LE(AsigProfs[r].UsosProf[k], AsigProfs[r].NGR[k]) << r << "/" << k;
    // The first pass writes GENERADO1.DAT, which the second one loads; the last file written is
    // not read again.
    ruta = Guarda("GENERADO" + std::to_string(vuelta) + ".DAT");
  }
}

// The uses as they stand equal the recount, which leaves them as they were.
void UsosIgualesAlRecuento() {
  // The snapshot has to come first, because the recount works on the same table that Usos reads.
  const std::vector<int> actuales = Usos();
  RecuentaUsosProf();
  EXPECT_EQ(Usos(), actuales);
}

// Takes every proposed change together with its displaced rings.
class CambiosConDesplazadas : public VentanaCambios {
 public:
  // Stands in for the changes window, so PonerSesion gets its answer without a planner; the
  // proposal itself is ignored.
  int Mostrar(int, const ExplicacionCambios&) override { return CAMBIOS_PONER_DESPLAZADAS; }
};

// Hand edits of a generated timetable keep the candidate-teacher uses equal
// to their recount: a ring of an undetermined-teacher line taken out, put at
// a busy cell of its group with the displaced rings generated again
// ("PonerDesplazadas"), then a save and a load.
TEST_F(MotorDocumentoTest, CandidateTeacherUsesMatchTheRecountAfterHandEditsAndReloads) {
  // The recount is compared after each stage: removal, placement with displacement, and
  // regeneration. The final reload must also bring back the same uses.
  EscuelaEjemplo();
  ASSERT_TRUE(GenerarHorario(1, ModoGeneracion::PonerTodas).motor.terminada);
  int s = -1;
  for (int i = 0; i <= UltimaSesion && s == -1; ++i) {
    const Sesion& ses = SesionesHorario[i];
    // Takes the first placed session of a real line with an undetermined teacher. The group is
    // range-checked because it indexes Grupos below.
    if (ses.Linea < CapLineas && ses.Prof == INDETERMINADO && ses.Celda >= 0 && ses.Grupo >= 0 &&
        ses.Grupo < NumGrupos)
      s = i;
  }
  ASSERT_GE(s, 0) << "the sample school places sessions of undetermined teachers";
  const int grupo = SesionesHorario[s].Grupo;
  // Cells are half hours numbered through the week. With 7 hours a day there are 14 per day, so
  // cell 17 is day 1, half hour 3 (17 / 14 and 17 % 14).
  const int mediasDia = 2 * NumHoras;
  // Read before the removal, which sets the session's cell to -1.
  const int origen = SesionesHorario[s].Celda;

  QuitarSesion(Grupos, grupo, origen / mediasDia, origen % mediasDia);
  ASSERT_EQ(-1, SesionesHorario[s].Celda);
  UsosIgualesAlRecuento();

  // Declared before instalada, which is given its address, so that it is destroyed after it.
  CambiosConDesplazadas cambios;
  Instalada<VentanaCambios> instalada(CosturaVentanaCambios(), &cambios);
  // Any value but PONER_DESPLAZADAS lets the loop start, and it makes the assertion after it fail
  // if no cell is tried.
  int resultado = PONER_RECHAZADO;
  for (int celda = 0; celda < NumDias * mediasDia && resultado != PONER_DESPLAZADAS; ++celda) {
    // A free cell (-1) may displace nothing, and the original cell was only just vacated, so
    // neither serves this test.
    if (celda == origen || Grupos[grupo].Ocupacion[celda] == -1) continue;
    // PonerSesion receives only a day and a half hour; the session to place is named through this
    // global, set anew for each try.
    SesionActual = s;
    BorrarCombinaciones(1);
    resultado = PonerSesion(celda / mediasDia, celda % mediasDia);
    // A ring that went in without displacing others is taken out again, so the next try starts
    // with it unplaced. Its position is read from the record, not assumed to be celda.
    if (resultado != PONER_DESPLAZADAS && SesionesHorario[s].Celda >= 0) {
      const int puesta = SesionesHorario[s].Celda;
      QuitarSesion(Grupos, grupo, puesta / mediasDia, puesta % mediasDia);
    }
  }
  ASSERT_EQ(PONER_DESPLAZADAS, resultado) << "no busy cell of the group took the ring";
  UsosIgualesAlRecuento();
  // Puts back the rings displaced by the accepted try, so the violations are checked on a
  // regenerated timetable.
  ASSERT_TRUE(GenerarHorario(1, ModoGeneracion::PonerDesplazadas).motor.terminada);
  UsosIgualesAlRecuento();
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);

  // Kept before the reload, which replaces the table.
  const std::vector<int> editados = Usos();
  Lee(Guarda("EDITADO.DAT"));
  EXPECT_EQ(editados, Usos());
  UsosIgualesAlRecuento();
}

}  // namespace
}  // namespace zel
