/*
 * These tests take the benchmark from its command line to its result line: arguments are parsed
 * into an OpcionesBanco, those options become engine parameters, and EjecutarBanco runs on
 * documents saved in a test folder. The fixture's tests fill the global model, save it, run on the
 * saved path and read the return value, the result line and the error text. The model is shared
 * program state, so tests that compare runs, or look at what a run saved, reset the program before
 * each run.
 */
#include "bench/zelterra-bench/Banco.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "bench/zelterra-bench/GeneracionBanco.h"
#include "bench/zelterra-bench/OpcionesBanco.h"
#include "generation/NivelesAsistente.h"
#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

// Parses three command lines: one with single-use options, one with the document alone to pin the
// defaults, and one that repeats --then.
TEST(OpcionesBancoTest, ReadsTheDocumentAndEveryOption) {
  // The count passed to the parser is written by hand and includes the program name, 11 here; it
  // must change with the array, or the parser misses options or reads past the end.
  const char* argv[] = {"zelterra-bench", "a.dat", "--seed", "42",         "--mode",
                        "MoverMarcadas",  "--out", "b.dat",  "--potencia", "6",
                        "--check-score"};
  OpcionesBanco o;
  std::string error;
  ASSERT_TRUE(LeerOpcionesBanco(11, argv, o, error)) << error;
  EXPECT_EQ("a.dat", o.documento);
  EXPECT_EQ(42u, o.semilla);
  EXPECT_EQ(ModoGeneracion::MoverMarcadas, o.modo);
  EXPECT_EQ("b.dat", o.salida);
  EXPECT_EQ(6, o.potencia);
  EXPECT_TRUE(o.verificarPuntuacion);

  // A fresh OpcionesBanco is parsed here, so nothing set by the first command line can pass for a
  // default.
  const char* solo[] = {"zelterra-bench", "a.dat"};
  OpcionesBanco porDefecto;
  ASSERT_TRUE(LeerOpcionesBanco(2, solo, porDefecto, error));
  EXPECT_EQ(ModoGeneracion::PonerTodas, porDefecto.modo);
  EXPECT_EQ(1u, porDefecto.semilla);
  EXPECT_TRUE(porDefecto.salida.empty());
  EXPECT_EQ(NivelAsistente::Ninguno, porDefecto.nivel);
  EXPECT_TRUE(porDefecto.despues.empty());
  EXPECT_EQ(0, porDefecto.potencia);  // the level's depth, or the engine's start value
  EXPECT_FALSE(porDefecto.verificarPuntuacion);

  // --then may be repeated and its modes are kept in the order given, even with another option
  // between them. Level 3 is Media2.
  const char* planificador[] = {"zelterra-bench", "a.dat", "--then", "PonerNoColocadas",
                                "--level",        "3",     "--then", "MoverNoCondic"};
  OpcionesBanco o2;
  ASSERT_TRUE(LeerOpcionesBanco(8, planificador, o2, error)) << error;
  EXPECT_EQ(NivelAsistente::Media2, o2.nivel);
  EXPECT_EQ((std::vector<ModoGeneracion>{ModoGeneracion::PonerNoColocadas,
                                         ModoGeneracion::MoverNoCondic}),
            o2.despues);
}

// The wizard's level reaches the engine as the generation dialog sets it;
// the benchmark's own settings (no warnings, no time limits) stay.
TEST(OpcionesBancoTest, TheLevelGivesTheDialogsParametersOfThatLevel) {
  // The order matters: the number n on the command line is checked against niveles[n - 1], so 1 is
  // Prueba and 4 is Alta.
  const NivelAsistente niveles[] = {NivelAsistente::Prueba, NivelAsistente::Media1,
                                    NivelAsistente::Media2, NivelAsistente::Alta};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    // Holds the digits for as long as argv points into them; a temporary string would leave a
    // dangling pointer.
    const std::string texto = std::to_string(n);
    const char* argv[] = {"zelterra-bench", "a.dat", "--level", texto.c_str()};
    OpcionesBanco o;
    std::string error;
    ASSERT_TRUE(LeerOpcionesBanco(4, argv, o, error)) << error;
    ASSERT_EQ(niveles[n - 1], o.nivel);
    // The expected values start from default parameters with the level applied directly, so a
    // change to a level's data needs no edit here, save for the two depths written out further
    // down.
    ParametrosGenerar esperados;
    ASSERT_TRUE(AplicarNivelAParametros(esperados, {o.nivel, false}));
    const ParametrosGenerar p = ParametrosBanco(o);
    EXPECT_EQ(DatosDeNivel(o.nivel)->potencia, p.potencia);
    EXPECT_EQ(PesosDe(esperados), PesosDe(p));
    EXPECT_EQ(esperados.genAvanzada, p.genAvanzada);
    EXPECT_EQ(esperados.prohibiciones, p.prohibiciones);
    EXPECT_EQ(esperados.minSesionesProf, p.minSesionesProf);
    // These four are not compared with the level's values: the benchmark fixes them whatever the
    // level is.
    EXPECT_EQ(0, p.mostrarCambios);
    EXPECT_EQ(0, p.tiempoMaxSesion);
    EXPECT_EQ(0, p.tiempoParada);
    EXPECT_FALSE(p.avisosPrevios);
  }
  OpcionesBanco rapida, alta;
  rapida.nivel = NivelAsistente::Prueba;
  alta.nivel = NivelAsistente::Alta;
  EXPECT_EQ(2, ParametrosBanco(rapida).potencia);
  EXPECT_EQ(6, ParametrosBanco(alta).potencia);
  EXPECT_EQ(ParametrosGenerar{}.potencia, ParametrosBanco(OpcionesBanco{}).potencia)
      << "no level: no change";
  // An explicit depth wins over the level's: Alta alone gives 6, and with potencia 3 the result is
  // 3.
  OpcionesBanco conPotencia = alta;
  conPotencia.potencia = 3;
  EXPECT_EQ(3, ParametrosBanco(conPotencia).potencia) << "--potencia over the level";
}

// Each row must be refused with exactly the message beside it, so rewording a message in the
// parser means changing its row here.
TEST(OpcionesBancoTest, RefusesBadCommandLines) {
  struct Caso {
    std::vector<const char*> args;
    const char* error;
  };
  // The rows sit on the edges of the ranges: 4294967296 is one above the highest seed, and 0 with
  // 5 or 7 lie just outside the levels and depths. "4x" shows that digits followed by other text
  // are refused whole, and "ponertodas" that mode names are case-sensitive.
  const Caso casos[] = {
      {{"zelterra-bench"}, "no document given"},
      {{"zelterra-bench", "a.dat", "b.dat"}, "only one document may be given"},
      {{"zelterra-bench", "a.dat", "--seed"}, "--seed needs a value"},
      {{"zelterra-bench", "a.dat", "--seed", "-1"},
       "--seed takes a number from 0 to 4294967295, not '-1'"},
      {{"zelterra-bench", "a.dat", "--seed", "4294967296"},
       "--seed takes a number from 0 to 4294967295, not '4294967296'"},
      {{"zelterra-bench", "a.dat", "--mode", "ponertodas"}, "unknown mode 'ponertodas'"},
      {{"zelterra-bench", "a.dat", "--fast"}, "unknown option --fast"},
      {{"zelterra-bench", "a.dat", "--level", "0"},
       "--level takes a wizard level from 1 to 4, not '0'"},
      {{"zelterra-bench", "a.dat", "--level", "5"},
       "--level takes a wizard level from 1 to 4, not '5'"},
      {{"zelterra-bench", "a.dat", "--level", "alta"},
       "--level takes a wizard level from 1 to 4, not 'alta'"},
      {{"zelterra-bench", "a.dat", "--then"}, "--then needs a value"},
      {{"zelterra-bench", "a.dat", "--then", "Otra"}, "unknown mode 'Otra'"},
      {{"zelterra-bench", "a.dat", "--potencia"}, "--potencia needs a value"},
      {{"zelterra-bench", "a.dat", "--potencia", "0"},
       "--potencia takes a depth from 1 to 6, not '0'"},
      {{"zelterra-bench", "a.dat", "--potencia", "7"},
       "--potencia takes a depth from 1 to 6, not '7'"},
      {{"zelterra-bench", "a.dat", "--potencia", "4x"},
       "--potencia takes a depth from 1 to 6, not '4x'"},
  };
  for (const Caso& caso : casos) {
    // New for every row, so a message left by an earlier row cannot satisfy this one.
    OpcionesBanco o;
    std::string error;
    EXPECT_FALSE(LeerOpcionesBanco(static_cast<int>(caso.args.size()), caso.args.data(), o, error));
    EXPECT_EQ(caso.error, error);
  }
}

// The result is filled in by hand, without a run. The one entry in the violations list shows up
// only as violations=1, and the checksum 0xab is padded with zeros to 16 hex digits.
TEST(LineaResultadoTest, HasExactlyTheAgreedFields) {
  ResultadoBanco r;
  r.sesiones = 729;
  r.colocadas = 700;
  r.noColocadas = 29;
  r.informe.violaciones.push_back({ClaseViolacion::ExcesoAula, 3, 1, 2, "x"});
  r.puntuacion = 1234.5;
  r.milisegundos = 987;
  r.huella = 0x00ab;
  EXPECT_EQ(
      "sessions=729 placed=700 unplaced=29 score=1234.5 violations=1 time_ms=987 "
      "checksum=00000000000000ab",
      LineaResultado(r));
}

// Gives each test a freshly reset program, a folder of its own and two streams that collect the
// output of its runs. Clearing the document name afterwards keeps a path in the test folder from
// staying current.
class BancoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(1, ReiniciarPrograma()); }
  void TearDown() override { DocumentoEnCurso.Nombrado(""); }
  // Saves the model in the test folder as a document.
  std::string Guarda(const std::string& nombre) {
    // The program folder and the current document name are global and stay set after the return. A
    // failed save is reported but does not stop the test, which still gets the path.
    FijarDirPrograma(carpeta_.string());
    const std::string ruta = (carpeta_ / nombre).string();
    DocumentoEnCurso.Nombrado(ruta);
    EXPECT_EQ(1, SalvarDatos(ruta));
    return ruta;
  }
  // Neither resets the program nor empties the streams: a second call in the same test appends to
  // what the first one wrote.
  int Ejecuta(const std::string& documento) {
    OpcionesBanco o;
    o.documento = documento;
    return EjecutarBanco(o, salida_, errores_);
  }
  // One folder per test: ctest runs the tests of this suite in parallel.
  prueba::ProgramaPrueba programa_;
  // Must be declared after programa_, since members are initialised in order of declaration and
  // this one asks programa_ for its folder.
  const std::filesystem::path carpeta_ = programa_.Carpeta();
  std::ostringstream salida_, errores_;
};

TEST_F(BancoTest, AMissingOrForeignDocumentGivesAClearMessage) {
  EXPECT_EQ(BANCO_ERROR, Ejecuta((carpeta_ / "nada.dat").string()));
  EXPECT_NE(std::string::npos, errores_.str().find("cannot read")) << errores_.str();
  EXPECT_NE(std::string::npos, errores_.str().find("no such file")) << errores_.str();
  EXPECT_TRUE(salida_.str().empty());

  // The temporary stream closes at the end of the statement, so the text is on disk before the run
  // opens the file.
  std::ofstream((carpeta_ / "texto.dat").string()) << "esto no es un horario\n";
  // Without this the search below would also cover the messages of the first run.
  errores_.str("");
  EXPECT_EQ(BANCO_ERROR, Ejecuta((carpeta_ / "texto.dat").string()));
  EXPECT_NE(std::string::npos, errores_.str().find("not a Zelterra document")) << errores_.str();
  EXPECT_TRUE(salida_.str().empty());
}

TEST_F(BancoTest, ADocumentThatCannotBePreparedGivesAClearMessage) {
  // No assignment lines: nothing to place.
  const std::string vacio = Guarda("VACIO.DAT");
  EXPECT_EQ(BANCO_ERROR, Ejecuta(vacio));
  EXPECT_NE(std::string::npos, errores_.str().find("no assignment lines")) << errores_.str();

  // A line naming a group that does not exist is refused by the data checks.
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.profesor("ANA");
  // The subject and the teacher were created above, so the group is the only unknown name in the
  // line.
  e.linea({.asig = "MAT", .grup = "9Z", .prof = "ANA", .nhoras = "2", .sesi = "11"});
  const std::string malo = Guarda("MALO.DAT");
  errores_.str("");
  EXPECT_EQ(BANCO_ERROR, Ejecuta(malo));
  EXPECT_NE(std::string::npos, errores_.str().find("the data checks refuse")) << errores_.str();
  EXPECT_TRUE(salida_.str().empty());
}

TEST_F(BancoTest, APreparedDocumentGivesOneResultLine) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  const int g = e.grupo("1A", "1", "ESO", "");
  // Written straight into the model through the index the builder returned; it has to happen
  // before Guarda to reach the document.
  std::strcpy(Grupos[g].GRUPO, "A");
  e.profesor("ANA");
  e.aula("A1");
  e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "A1", .nhoras = "3", .sesi = "21"});
  const std::string ruta = Guarda("UNO.DAT");
  EXPECT_EQ(BANCO_BIEN, Ejecuta(ruta)) << errores_.str();
  // regex_match must cover the whole output, so a second line or a missing newline fails. Score,
  // time and checksum are checked for form only. The line with nhoras "3" and sesi "21" counts as
  // 3 sessions, not 2.
  const std::regex linea(
      "sessions=3 placed=3 unplaced=0 score=[-0-9.e+]+ violations=0 time_ms=[0-9]+ "
      "checksum=[0-9a-f]{16}\n");
  EXPECT_TRUE(std::regex_match(salida_.str(), linea)) << salida_.str();
}

// The result takes its settings along, with the layouts a planner starts
// with; nothing beside the input document changes.
TEST_F(BancoTest, TheResultTakesItsSettingsAlongAndNothingBesideTheInputChanges) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  const int g = e.grupo("1A", "1", "ESO", "");
  std::strcpy(Grupos[g].GRUPO, "A");
  e.profesor("ANA");
  e.aula("A1");
  e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "A1", .nhoras = "3", .sesi = "21"});
  const std::string ruta = Guarda("UNO.DAT");
  // Any text will do: the test only asks that these bytes are the same after the run.
  const std::string ajustes = "los ajustes del planificador";
  std::ofstream((carpeta_ / "UNO.CFG").string(), std::ios::binary) << ajustes;
  // The result goes into a subfolder because the listing below does not descend into folders;
  // whatever the run left beside the input would show up there as an extra name.
  std::filesystem::create_directories(carpeta_ / "salida");

  OpcionesBanco o;
  o.documento = ruta;
  o.salida = (carpeta_ / "salida" / "R.DAT").string();
  // Drops the school just built, so that the run works from the saved document.
  ASSERT_EQ(1, ReiniciarPrograma());
  EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, salida_, errores_)) << errores_.str();

  // Comparing the full set of names catches both an added file and a removed one.
  std::set<std::string> junto;
  for (const auto& e : std::filesystem::directory_iterator(carpeta_))
    junto.insert(e.path().filename().string());
  EXPECT_EQ(junto, (std::set<std::string>{"UNO.DAT", "UNO.CFG", "salida"}));
  std::ifstream leido((carpeta_ / "UNO.CFG").string(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(leido), {}), ajustes);

  // The settings file takes the name of the result document: R.DAT is accompanied by R.CFG.
  std::ifstream resultado((carpeta_ / "salida" / "R.CFG").string(), std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(resultado), {});
  std::vector<VistaConf> restablecidas;
  ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, bytes,
                                   ParametrosDialogoGenerar().ParaConfiguracion(), &restablecidas));
  EXPECT_TRUE(restablecidas.empty());
  EXPECT_EQ(ConfCeldas[VistaGrupo].AnchoCelda, 92);
  EXPECT_EQ(ConfCeldas[VistaGrupo].AnchoPapel, 210.0f);
}

// The line without its time, which varies from run to run.
std::string SinTiempo(const std::string& linea) {
  // Removes the field together with its trailing space, so "violations=0 time_ms=987 checksum=..."
  // becomes "violations=0 checksum=...".
  return std::regex_replace(linea, std::regex("time_ms=[0-9]+ "), "");
}

TEST_F(BancoTest, TheSampleSchoolIsGeneratedWithoutViolationsAndTheSameSeedGivesTheSameTimetable) {
  std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/ejemplo.txt",
                        std::ios::binary);
  std::ostringstream descripcion;
  descripcion << archivo.rdbuf();
  std::string error;
  ASSERT_TRUE(CargarDescripcionEscuela(descripcion.str(), error)) << error;
  const std::string ruta = Guarda("EJEMPLO.DAT");
  const std::string resultado = (carpeta_ / "RESULTADO.DAT").string();

  std::string lineas[3];
  // Rounds 0 and 1 use seed 7 and round 2 uses seed 8: the first two lines must be equal and the
  // third different.
  for (int i = 0; i < 3; ++i) {
    OpcionesBanco o;
    o.documento = ruta;
    o.semilla = i < 2 ? 7 : 8;
    o.salida = resultado;
    // Emptied each round so that the line kept below comes from this run alone.
    salida_.str("");
    errores_.str("");
    ASSERT_EQ(1, ReiniciarPrograma());
    EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, salida_, errores_)) << errores_.str();
    lineas[i] = SinTiempo(salida_.str());
  }
  std::smatch m;
  // Fatal on a mismatch, because std::stoi below would throw on empty captures.
  ASSERT_TRUE(std::regex_match(
      lineas[0], m, std::regex("sessions=([0-9]+) placed=([0-9]+) .* violations=0 .*\n")))
      << lineas[0];
  const int sesiones = std::stoi(m[1]), colocadas = std::stoi(m[2]);
  EXPECT_GE(sesiones, 600);
  // At least nine tenths must be placed, in whole numbers: with 600 sessions, 540 placed just
  // passes, as 5400 >= 5400.
  EXPECT_GE(colocadas * 10, sesiones * 9) << lineas[0];
  EXPECT_EQ(lineas[0], lineas[1]);
  EXPECT_NE(lineas[0], lineas[2]);

  // The result document holds the checked timetable.
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(1, Leer(resultado));
  const InformeHorario informe = VerificarHorario();
  EXPECT_EQ(colocadas, informe.colocadas);
  EXPECT_TRUE(informe.violaciones.empty());
}

// A first generation at the wizard's quick-trial level, then
// "PonerNoColocadas" on its result: the line describes the final timetable,
// the one the result document holds, and is the line of the same further
// run started on the saved first result.
TEST_F(BancoTest, AFurtherRunWorksOnTheResultAndTheLineDescribesTheFinalTimetable) {
  std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/ejemplo.txt",
                        std::ios::binary);
  std::ostringstream descripcion;
  descripcion << archivo.rdbuf();
  std::string error;
  ASSERT_TRUE(CargarDescripcionEscuela(descripcion.str(), error)) << error;
  const std::string ruta = Guarda("EJEMPLO.DAT");
  const std::string primero = (carpeta_ / "PRIMERO.DAT").string();
  const std::string final = (carpeta_ / "FINAL.DAT").string();

  // Runs from a reset program and returns the line without its time. It uses EXPECT because the
  // ASSERT macros return without a value, which a lambda returning a string does not allow.
  auto ejecuta = [&](const OpcionesBanco& o) {
    salida_.str("");
    errores_.str("");
    EXPECT_EQ(1, ReiniciarPrograma());
    EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, salida_, errores_)) << errores_.str();
    return SinTiempo(salida_.str());
  };
  OpcionesBanco sola;
  sola.documento = ruta;
  sola.semilla = 5;
  sola.salida = primero;
  sola.nivel = NivelAsistente::Prueba;
  const std::string lineaSola = ejecuta(sola);
  // Copied from the first run, so document, seed and level agree and only the output path and the
  // further mode differ.
  OpcionesBanco conSegunda = sola;
  conSegunda.salida = final;
  conSegunda.despues = {ModoGeneracion::PonerNoColocadas};
  const std::string lineaFinal = ejecuta(conSegunda);
  // Takes up the saved first result with the same seed and level. The lines match only if the
  // further run inside one call behaves like a run that starts by loading that document. With no
  // output path, FINAL.DAT stays as the combined run left it.
  OpcionesBanco segunda = sola;
  segunda.documento = primero;
  segunda.modo = ModoGeneracion::PonerNoColocadas;
  segunda.salida.clear();
  EXPECT_EQ(lineaFinal, ejecuta(segunda));

  const std::regex campos("sessions=([0-9]+) placed=([0-9]+) .* checksum=([0-9a-f]+)\n");
  std::smatch antes, despues;
  ASSERT_TRUE(std::regex_match(lineaSola, antes, campos)) << lineaSola;
  ASSERT_TRUE(std::regex_match(lineaFinal, despues, campos)) << lineaFinal;
  // The further run may place more sessions but must neither change their total nor end with fewer
  // placed.
  EXPECT_EQ(antes[1], despues[1]);
  EXPECT_GE(std::stoi(despues[2]), std::stoi(antes[2]));
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(1, Leer(final));
  EXPECT_EQ(std::stoi(despues[2]), VerificarHorario().colocadas);
  // Sixteen hex digits and the terminating null. The zero padding matches the result line, so the
  // checksums can be compared as text.
  char huella[17];
  std::snprintf(huella, sizeof huella, "%016llx", static_cast<unsigned long long>(HuellaHorario()));
  EXPECT_EQ(despues[3], huella);
}

}  // namespace
}  // namespace zel
