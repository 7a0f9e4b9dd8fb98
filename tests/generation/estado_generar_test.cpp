/*
 * Checks that the generation engine's shared state starts clean, is reached directly and is
 * reported to the window. The plain tests change or read the global Motor and the planner's
 * parameters, with ReiniciarEstadoGenerar bringing both back to known values; one test instead
 * reads the engine's sources from disk and matches them against patterns. The tests on the
 * MotorPrueba fixture go through the event pump and the window seam. Because Motor outlives each
 * test, a test that relies on its start values resets it first.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "generation/AnfitrionGenerar.h"
#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/GenerarParametros.h"
#include "generation/ModosGenerar.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

TEST(EstadoGenerar, TheRunStateAndThePlannersParametersResetToTheirStartValues) {
  ParametrosMotor cambiados;
  cambiados.Potencia = 5;
  cambiados.AsigPonderacionAlta = 'A';
  ParametrosDialogoGenerar().Poner(cambiados);
  Motor.EstadoGenerar = GENERAR_SALTAR;
  Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  // One character is enough to make the text non-empty, and a 0 in its place is enough to make it
  // empty again.
  Motor.TextoFallo[0] = 'x';
  ReiniciarEstadoGenerar();
  const ParametrosMotor& planificador = ParametrosDialogoGenerar().Vigentes();
  // Equality with the constant alone would still hold if the constant changed, so three of its
  // values are also pinned as literals.
  EXPECT_EQ(PARAMETROS_INICIALES, planificador);
  EXPECT_EQ(planificador.Potencia, 2);
  EXPECT_EQ(planificador.Prohibiciones, 1);
  EXPECT_EQ(planificador.TiempoParada, 10);
  EXPECT_EQ(Motor.EstadoGenerar, GENERAR_EN_MARCHA);
  EXPECT_EQ(Motor.ModoGenerar, ModoGeneracion::Ninguno);
  EXPECT_EQ(Motor.TextoFallo[0], 0);
}

// Whether `texto` (C++ source, comments removed) matches `patron`.
bool Contiene(const std::string& texto, const std::regex& patron) {
  // The match stops before the line break, so line starts survive for patterns anchored at one.
  // Being static, the expression is built once for all the files.
  static const std::regex comentario("//[^\n]*");
  return std::regex_search(std::regex_replace(texto, comentario, ""), patron);
}

// Binary mode keeps the bytes as stored; a file that cannot be opened gives an empty string.
std::string Leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << f.rdbuf();
  return texto.str();
}

// The engine reaches its state through its record: no reference bound to a
// field of Motor stands in for it under another name, and only the dialog's
// side (the sources of parameters, the reading points, the timer, the run
// that hands the planner's source) names a source: the search, its checks
// and the walks take the record they read as an argument.
TEST(EstadoGenerar, NoAliasOfTheEngineStateAndTheSearchReadsNoParameterInForce) {
  const std::filesystem::path carpeta = std::filesystem::path(ZEL_SOURCE_DIR) / "generation";
  // A reference declared at namespace scope (an unindented line) and bound
  // to a field of either record.
  const std::regex alias(
      R"((^|\n)[^\s/][^\n]*&\s*\(?\s*\w+\s*\)?\s*(\[[^\]]*\])?\s*=\s*(Motor)\.)");
  // The word boundaries demand the whole identifier, so including FuenteParametros.h is not a
  // match by itself.
  const std::regex enVigor(R"(\b(ParametrosDialogoGenerar|FuenteParametrosEnUso)\b)");
  // Compared by file name only, without the folder; a source added to the dialog's side must be
  // listed here or lie directly in a "forms" folder.
  const std::set<std::string> ladoDialogo = {"FuenteParametros.h", "FuenteParametros.cpp",
                                             "EstadoGenerar.cpp",  "GenerarParametros.cpp",
                                             "GenerarDialogo.cpp", "Generar.cpp"};
  int fuentes = 0;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta)) {
    const std::filesystem::path& ruta = entrada.path();
    if (ruta.extension() != ".cpp" && ruta.extension() != ".h") continue;
    ++fuentes;
    const std::string texto = Leer(ruta);
    EXPECT_FALSE(Contiene(texto, alias)) << ruta;
    const bool dialogo =
        ruta.parent_path().filename() == "forms" || ladoDialogo.count(ruta.filename().string()) > 0;
    if (!dialogo) {
      EXPECT_FALSE(Contiene(texto, enVigor)) << ruta;
    }
  }
  // With no source found the loop would check nothing and the test would pass.
  EXPECT_GT(fuentes, 0) << "the engine's sources were found";
}

// The fit check's per-room and per-teacher arrays: a reset puts back every
// entry set since the previous one, and fresh arrays are reset whole.
TEST(EstadoGenerar, AResetOfTheFitChecksArraysPutsBackEveryEntrySetSinceTheLastOne) {
  ReiniciarEstadoGenerar();
  TrabajoFitCheck();
  // The test indexes up to CapAulas - 1 below, so a wrong size must end it here.
  ASSERT_EQ(static_cast<std::size_t>(CapAulas), Motor.EstadoAulas.size());
  // The two arrays have different clean values: SIN_VALOR for a room's ring teacher, 0 for a count
  // of students.
  auto todoLimpio = [] {
    for (const EstadoAula& e : Motor.EstadoAulas)
      if (e.ProfAnillo != SIN_VALOR) return false;
    for (int32_t n : Motor.AlumnosProfAnillo)
      if (n != 0) return false;
    return true;
  };
  // Written straight into the array, not through FijarProfAnillo, so a reset that only undoes
  // recorded entries would miss it.
  Motor.EstadoAulas[4].ProfAnillo = 0;  // fresh arrays hold zeros
  ReiniciarProfAnillo();
  ReiniciarAlumnosProfAnillo();
  EXPECT_TRUE(todoLimpio());

  // The second round shows that a reset leaves the arrays ready to record entries again. Entry 3
  // is set twice and keeps the last value, 9, while the sums on entry 5 add up: 20 + 3 = 23.
  // Entries 0 and CapAulas - 1 cover the ends.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    FijarProfAnillo(3, 7);
    FijarProfAnillo(CapAulas - 1, 8);
    FijarProfAnillo(3, 9);
    SumarAlumnosProfAnillo(5, 20);
    SumarAlumnosProfAnillo(5, 3);
    SumarAlumnosProfAnillo(0, 1);
    EXPECT_EQ(9, Motor.EstadoAulas[3].ProfAnillo);
    EXPECT_EQ(8, Motor.EstadoAulas[CapAulas - 1].ProfAnillo);
    EXPECT_EQ(23, Motor.AlumnosProfAnillo[5]);
    ReiniciarProfAnillo();
    ReiniciarAlumnosProfAnillo();
    EXPECT_TRUE(todoLimpio()) << "round " << vuelta;
  }

  // Arrays allocated anew (a reset of the engine) start from zeros again.
  ReiniciarEstadoGenerar();
  TrabajoFitCheck();
  ReiniciarProfAnillo();
  ReiniciarAlumnosProfAnillo();
  EXPECT_TRUE(todoLimpio());
  // Leaves no arrays of this test behind in the global record.
  ReiniciarEstadoGenerar();
}

// Each mode goes to its name and back. ModoMueve must agree with the name: rfind with position 0
// finds "Mover" only as a prefix.
TEST(ModosGenerar, EveryModeIsReadByItsExactNameOnly) {
  for (ModoGeneracion modo :
       {ModoGeneracion::PonerTodas, ModoGeneracion::PonerNoColocadas, ModoGeneracion::PonerEditada,
        ModoGeneracion::PonerDesplazadas, ModoGeneracion::MoverNoCondic,
        ModoGeneracion::MoverMarcadas, ModoGeneracion::MoverEditada}) {
    EXPECT_EQ(modo, ModoDeNombre(NombreModo(modo))) << NombreModo(modo);
    EXPECT_EQ(std::string(NombreModo(modo)).rfind("Mover", 0) == 0, ModoMueve(modo));
  }
  // Empty, wrong case, a trailing space and a bare prefix: none may fall back to a near mode.
  for (const char* otro : {"", "ponertodas", "PonerTodas ", "Mover"})
    EXPECT_EQ(ModoGeneracion::Ninguno, ModoDeNombre(otro)) << otro;
}

// The dialog's record has its own default values, apart from the engine's; comparing them field by
// field shows when one side is changed without the other.
TEST(ParametrosMotor, TheDialogRecordStartsFromTheEngineStartValues) {
  ReiniciarEstadoGenerar();
  const ParametrosGenerar inicial;
  const ParametrosGenerar actuales = ParametrosActuales();
  EXPECT_EQ(inicial.potencia, actuales.potencia);
  EXPECT_EQ(inicial.ponderacion, actuales.ponderacion);
  EXPECT_EQ(inicial.alternancia, actuales.alternancia);
  EXPECT_EQ(inicial.contiguidad, actuales.contiguidad);
  EXPECT_EQ(inicial.preferencias, actuales.preferencias);
  EXPECT_EQ(inicial.prohibiciones, actuales.prohibiciones);
  EXPECT_EQ(inicial.asigPonderacionAlta, actuales.asigPonderacionAlta);
  EXPECT_EQ(inicial.tiempoParada, actuales.tiempoParada);
  EXPECT_EQ(inicial.pesoHuecos, actuales.pesoHuecos);
  EXPECT_EQ(inicial.pesoAlter, actuales.pesoAlter);
}

class AnfitrionMotor : public MotorPrueba {};

// The forced call first restarts the interval, so the count begins just after a run of events. The
// 10000 unforced calls may let a few through as time passes, hence a bound of 10 and not 0; a
// forced call adds exactly one.
TEST_F(AnfitrionMotor, PendingEventsRunAtMostEveryFewMilliseconds) {
  ProcesarEventosPendientes(true);
  const int antes = juego.pantalla.processEventsCount();
  for (int k = 0; k < 10000; ++k) ProcesarEventosPendientes();
  EXPECT_LE(juego.pantalla.processEventsCount() - antes, 10) << "throttled";
  const int despues = juego.pantalla.processEventsCount();
  ProcesarEventosPendientes(true);
  EXPECT_EQ(juego.pantalla.processEventsCount(), despues + 1) << "forced";
}

// The handler plays the planner pressing Stop while events run. The state must still be
// GENERAR_PARADO after both calls, and 3 nodes in the counter read "300" on the label.
TEST_F(AnfitrionMotor, MemoryCounterIsShownAndAStopPressedDuringEventsIsSeen) {
  Motor.MemoriaNodos = 3;
  juego.pantalla.onProcessEvents([] { Motor.EstadoGenerar = GENERAR_PARADO; });
  ProcesarEventosPendientes(true);
  MostrarMemoria();
  EXPECT_EQ(ventana.etiquetas[EtiquetaGenerar::MemDisp], "300");
  EXPECT_EQ(Motor.EstadoGenerar, GENERAR_PARADO);
}

TEST_F(AnfitrionMotor, WithoutAWindowTheStandInRecords) {
  VentanaGenerar* instalada = CosturaVentanaGenerar().set(nullptr);
  EXPECT_EQ(instalada, &ventana);
  EXPECT_EQ(&ventanaGenerar(), &ventanaGenerarSinPantalla());
  ventanaGenerar().ponerEtiqueta(EtiquetaGenerar::TextoGen, "x");
  EXPECT_EQ(ventanaGenerar().tiempoTotal(), 0.0);
  EXPECT_EQ(ventanaGenerarSinPantalla().etiquetas[EtiquetaGenerar::TextoGen], "x");
  EXPECT_TRUE(ventana.etiquetas.empty()) << "the test's window was not used";
  EXPECT_EQ(CosturaVentanaGenerar().set(instalada), nullptr) << "null stands for the stand-in";
}

}  // namespace
}  // namespace zel::prueba
