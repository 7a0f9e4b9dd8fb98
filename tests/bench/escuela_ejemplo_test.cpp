#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bench/checker/Verificador.h"
#include "model/Apila.h"
#include "model/Carpetas.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/Preferencias.h"
#include "model/TablaErrores.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/Reinicio.h"
#include "tests/support/ProgramaPrueba.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

std::string Descripcion(const char* nombre = "ejemplo.txt") {
  std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/" + nombre,
                        std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

class EscuelaEjemploTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(1, ReiniciarPrograma());
    descripcion_ = Descripcion();
    ASSERT_FALSE(descripcion_.empty());
  }
  void Carga() {
    std::string error;
    ASSERT_TRUE(CargarDescripcionEscuela(descripcion_, error)) << error;
  }
  void ComprobarYApilar();
  std::string descripcion_;
};

int Usadas(const HorarioEntidad* registros, int cuenta) {
  int n = 0;
  for (int i = 0; i < cuenta; ++i) n += registros[i].ID == i;
  return n;
}

TEST_F(EscuelaEjemploTest, IsARealisticSecondarySchool) {
  Carga();
  EXPECT_EQ(20, Usadas(Grupos, NumGrupos));
  EXPECT_GE(Usadas(Profes, NumProfes), 40);
  EXPECT_GE(Usadas(Aulas, NumAulas), 25);
  EXPECT_EQ(5, NumDias);

  int conectadas = 0, flexibles = 0, profIndet = 0, aulaIndet = 0, medias = 0;
  std::set<int> conexiones;
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    ASSERT_LT(l.IdAsig, SIN_VALOR) << l.ASIG;
    ASSERT_LT(l.IdGrupo, SIN_VALOR) << l.GRUP;
    ASSERT_NE(SIN_VALOR, l.IdProf) << l.PROF;
    ASSERT_NE(SIN_VALOR, l.IdAula) << l.AULA0;
    if (l.NCON != SIN_VALOR) {
      ++conectadas;
      conexiones.insert(l.NCON);
    }
    flexibles += l.NCONFLEX != SIN_VALOR;
    profIndet += l.IdProf == INDETERMINADO;
    aulaIndet += l.IdAula == INDETERMINADO;
    medias += HorasAMedias(l.NHORAS);
  }
  EXPECT_GE(medias / 2, 600) << "class hours of all lines";
  EXPECT_GE(conexiones.size(), 10u) << "optional subjects taught at once";
  EXPECT_GE(conectadas, 40);
  EXPECT_EQ(4, flexibles);
  EXPECT_GE(profIndet, 2);
  EXPECT_GE(aulaIndet, 2);

  // The flexible connection is built with one row per level.
  const Conexion& flexible = Conexiones[90];
  EXPECT_NE(0, flexible.TipoConexion);
  EXPECT_EQ(2, flexible.Filas);
  ASSERT_NE(nullptr, flexible.Matriz);

  // Teacher prohibitions and preferences, and rooms for two classes at once.
  int absolutas = 0, otras = 0;
  for (int i = 0; i < NumProfes; ++i) {
    const std::string codigo(Profes[i].CodigoPref, strnlen(Profes[i].CodigoPref, 40));
    for (size_t k = 1; k < codigo.size(); k += 4) (codigo[k] == 'z' ? absolutas : otras) += 1;
  }
  EXPECT_GE(absolutas, 3);
  EXPECT_GE(otras, 3);
  int dobles = 0;
  for (int i = 0; i < NumAulas; ++i)
    dobles += CapacidadAula(Aulas[i].Cuadricula, 0, CeldasSemanaUsadas()) == 2;
  EXPECT_GE(dobles, 1);
}

// Hours each group, teacher and room must give in the week, with every
// session of a normal connection counted once per entity (its lines are
// taught together). Lines of the flexible connection count whole.
struct Demanda {
  std::map<int, int> grupo, profesor, aula;
};

Demanda CalculaDemanda() {
  Demanda d;
  std::map<std::pair<int, int>, int> grupoConexion, profesorConexion, aulaConexion;
  auto suma = [](std::map<int, int>& total, std::map<std::pair<int, int>, int>& porConexion,
                 int entidad, int conexion, int horas) {
    if (entidad >= INDETERMINADO) return;
    if (conexion == SIN_VALOR) {
      total[entidad] += horas;
    } else {
      int& h = porConexion[{entidad, conexion}];
      if (horas > h) {
        total[entidad] += horas - h;
        h = horas;
      }
    }
  };
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    const int horas = HorasAMedias(l.NHORAS) / 2;
    suma(d.grupo, grupoConexion, l.IdGrupo, l.NCON, horas);
    suma(d.profesor, profesorConexion, l.IdProf, l.NCON, horas);
    suma(d.aula, aulaConexion, l.IdAula, l.NCON, horas);
  }
  return d;
}

// Hours of the week not absolutely prohibited in an entity's grid and code.
int HorasDisponibles(const HorarioEntidad& e) {
  char rejilla[CELDAS_SEMANA];
  std::memcpy(rejilla, e.Cuadricula, CELDAS_SEMANA);
  PrefACuadricula(rejilla, e.CodigoPref, 0);
  int libres = 0;
  for (int c = 0; c < CeldasSemanaUsadas(); c += 2) libres += rejilla[c] != 'z';
  return libres;
}

TEST_F(EscuelaEjemploTest, EveryGroupTeacherAndRoomCanGiveItsHours) {
  Carga();
  const Demanda d = CalculaDemanda();
  const int semana = NumDias * NumHoras;
  for (const auto& [g, horas] : d.grupo) {
    EXPECT_GE(horas, 27) << Grupos[g].ABREV;
    EXPECT_LE(horas, HorasDisponibles(Grupos[g]) - 4) << Grupos[g].ABREV << " needs some slack";
  }
  for (const auto& [p, horas] : d.profesor) {
    const int libres = HorasDisponibles(Profes[p]);
    EXPECT_LE(horas, 20) << Profes[p].ABREV;
    EXPECT_LE(horas, libres - 5) << Profes[p].ABREV;
    EXPECT_LE(horas, Profes[p].MAXHDIA * (libres / NumHoras))
        << Profes[p].ABREV << " daily maximum";
  }
  for (const auto& [a, horas] : d.aula) {
    const int usos = CapacidadAula(Aulas[a].Cuadricula, 0, CeldasSemanaUsadas());
    EXPECT_LE(horas, usos * HorasDisponibles(Aulas[a]) - 4) << Aulas[a].ABREV;
  }
  // The teachers of the undetermined lines can take all their groups.
  for (int i = 0; i < NumAsigProf; ++i) {
    int plazas = 0, lineas = 0;
    for (int k = 0; k < PROFES_POR_ASIG; ++k)
      plazas += AsigProfs[i].IdsProf[k] != SIN_VALOR ? AsigProfs[i].NGR[k] : 0;
    for (int l = 0; l < NumLineas; ++l) lineas += InfoLineas[l].IndiceAsigProf == i;
    EXPECT_GT(lineas, 0);
    EXPECT_GE(plazas, lineas);
  }
  EXPECT_GT(semana, 0);
}

// The dense school: every group and most teachers use nearly all their free
// hours, and the gym is full, so that the search must go deep.
TEST_F(EscuelaEjemploTest, TheDenseSchoolFillsNearlyEveryFreeHour) {
  descripcion_ = Descripcion("denso.txt");
  Carga();
  const Demanda d = CalculaDemanda();
  EXPECT_EQ(24u, d.grupo.size());
  for (const auto& [g, horas] : d.grupo) {
    EXPECT_EQ(28, horas) << Grupos[g].ABREV;
    EXPECT_EQ(30, HorasDisponibles(Grupos[g])) << Grupos[g].ABREV;
  }
  int apretados = 0;
  for (const auto& [p, horas] : d.profesor) {
    const int libres = HorasDisponibles(Profes[p]);
    EXPECT_LE(horas, libres) << Profes[p].ABREV;
    apretados += horas >= libres - 2;
  }
  EXPECT_GE(apretados * 3, static_cast<int>(d.profesor.size()) * 2);
  int gimnasio = 0;
  for (int l = 0; l < NumLineas; ++l) gimnasio += std::strcmp(Lineas[l].AULA0, "GIM") == 0 ? 2 : 0;
  for (int a = 0; a < NumAulas; ++a) {
    if (std::strcmp(Aulas[a].ABREV, "GIM") != 0) continue;
    EXPECT_EQ(2 * HorasDisponibles(Aulas[a]), gimnasio);
  }
  std::string error;
  EXPECT_TRUE(PrepararEscuela(error)) << error;
  EXPECT_EQ(744, VerificarHorario().sesiones);
}

TEST_F(EscuelaEjemploTest, PassesTheDataChecksAndStacksItsSessions) {
  for (const char* escuela : {"ejemplo.txt", "denso.txt"}) {
    SCOPED_TRACE(escuela);
    ASSERT_EQ(1, ReiniciarPrograma());
    descripcion_ = Descripcion(escuela);
    ComprobarYApilar();
  }
}

// The checks run with their warnings, as a full generation does when the
// planner answers Yes; the gym and the library of the dense school hold
// several classes at once, so their class hours exceed their open hours.
void EscuelaEjemploTest::ComprobarYApilar() {
  Carga();
  PreguntarComprobaciones = 1;
  tablaErroresEnMemoria().vaciar();
  ClavesPendientes = 0;
  ASSERT_EQ(1, Numerar());
  std::string filas;
  for (const FilaError& fila : tablaErroresEnMemoria().filas())
    filas += fila.TABLA + ": " + fila.TEXTO + "\n";
  EXPECT_EQ(0, HayErrores) << filas;
  // Only the headings of the list: no error and no warning names a row.
  for (const FilaError& fila : tablaErroresEnMemoria().filas())
    EXPECT_LT(fila.LINEA, 0) << fila.TEXTO;
  ASSERT_EQ(1, Apila());
  const InformeHorario informe = VerificarHorario();
  EXPECT_GE(informe.sesiones, 600);
  EXPECT_EQ(informe.sesiones, informe.noColocadas);
  EXPECT_TRUE(informe.violaciones.empty());
}

TEST_F(EscuelaEjemploTest, TheSameDescriptionGivesTheSameDocument) {
  std::string error;
  Carga();
  ASSERT_TRUE(PrepararEscuela(error)) << error;
  const std::string primera = ImagenDocumento();
  ASSERT_EQ(1, ReiniciarPrograma());
  Carga();
  ASSERT_TRUE(PrepararEscuela(error)) << error;
  EXPECT_EQ(primera, ImagenDocumento());
}

// The shipped template holds level ESO and course 1; the sample schools do
// the same, so a group made from the template matches the sample's groups
// and teacher-subject rows.
TEST_F(EscuelaEjemploTest, LevelAndCourseStandAsInTheTemplates) {
  for (const char* escuela : {"ejemplo.txt", "denso.txt", "grande.txt", "instituto.txt"}) {
    SCOPED_TRACE(escuela);
    ASSERT_EQ(1, ReiniciarPrograma());
    descripcion_ = Descripcion(escuela);
    Carga();
    const std::set<std::string> niveles{"ESO", "BAC"};
    const std::set<std::string> cursos{"1", "2", "3", "4"};
    for (int g = 0; g < NumGrupos; ++g) {
      EXPECT_TRUE(niveles.count(Grupos[g].NIVEL)) << Grupos[g].ABREV << " " << Grupos[g].NIVEL;
      EXPECT_TRUE(cursos.count(Grupos[g].CURSO)) << Grupos[g].ABREV << " " << Grupos[g].CURSO;
    }
    ASSERT_GT(NumAsigProf, 0);
    for (int r = 0; r < NumAsigProf; ++r) {
      EXPECT_TRUE(niveles.count(AsigProfs[r].NIVEL)) << AsigProfs[r].NIVEL;
      EXPECT_TRUE(cursos.count(AsigProfs[r].CURSO)) << AsigProfs[r].CURSO;
    }
  }
}

TEST_F(EscuelaEjemploTest, TheDocumentReadsBackWithItsSessionsUnplaced) {
  Carga();
  std::string error;
  ASSERT_TRUE(PrepararEscuela(error)) << error;
  prueba::ProgramaPrueba programa;
  const std::filesystem::path carpeta = programa.Carpeta();
  const std::string ruta = (carpeta / "EJEMPLO.DAT").string();
  const int grupos = NumGrupos, profes = NumProfes, aulas = NumAulas, lineas = NumLineas;
  DocumentoEnCurso.Nombrado(ruta);
  ASSERT_EQ(1, SalvarDatos(ruta));
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(1, Leer(ruta));
  EXPECT_EQ(grupos, NumGrupos);
  EXPECT_EQ(profes, NumProfes);
  EXPECT_EQ(aulas, NumAulas);
  EXPECT_EQ(lineas, NumLineas);
  EXPECT_EQ(0, std::strcmp(Profes[0].NOMBRE, "Carmen Ortega Ruiz"));
  // Windows-1252 texts: "Matemáticas" holds 0xE1 for the accented a.
  EXPECT_EQ(0, std::strcmp(NomAsignaturas[1].NOMBRE, "Matem\xE1ticas"));
  ClavesPendientes = 1;
  EXPECT_EQ(1, AsignaClav());
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty());
  EXPECT_GE(informe.sesiones, 600);
  EXPECT_EQ(0, informe.colocadas);
  DocumentoEnCurso.Nombrado("");
  std::filesystem::remove_all(carpeta);
}

// The settings file the build writes beside the sample school holds the
// first-run layouts, so the views and prints of the sample are laid out as a
// planner's first document would be.
TEST_F(EscuelaEjemploTest, TheShippedSettingsCarryTheFirstRunLayouts) {
  std::ifstream archivo(ZEL_EJEMPLO_CFG, std::ios::binary);
  ASSERT_TRUE(archivo) << ZEL_EJEMPLO_CFG;
  std::ostringstream bytes;
  bytes << archivo.rdbuf();
  // The fixture starts from the first-run state: its layouts are the reference.
  ConfCelda primeraVez[NUM_CONF_CELDA];
  std::copy(ConfCeldas, ConfCeldas + NUM_CONF_CELDA, primeraVez);
  for (ConfCelda& conf : ConfCeldas) conf = ConfCelda{};
  ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, bytes.str(),
                                   ParametrosDialogoGenerar().ParaConfiguracion()));
  for (int v = 0; v < NUM_CONF_CELDA; ++v) {
    SCOPED_TRACE(v);
    EXPECT_GT(ConfCeldas[v].AnchoCelda, 0);
    EXPECT_EQ(primeraVez[v].NumLineasCelda, ConfCeldas[v].NumLineasCelda);
    EXPECT_EQ(primeraVez[v].AnchoCelda, ConfCeldas[v].AnchoCelda);
    EXPECT_EQ(primeraVez[v].AltoCabecera, ConfCeldas[v].AltoCabecera);
    EXPECT_EQ(0, std::memcmp(primeraVez[v].RectElemento, ConfCeldas[v].RectElemento,
                             sizeof primeraVez[v].RectElemento));
  }
}

// The sample's day has seven hours: its shipped settings show them all in
// every view, and so does the sample read without any settings file, while
// settings that show fewer hours are kept as the planner left them.
TEST_F(EscuelaEjemploTest, TheSampleShowsItsSevenHoursWithItsSettingsAndWithout) {
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                        ("zel_escuela_horas_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path dat = carpeta / "EJEMPLO.DAT", cfg = carpeta / "EJEMPLO.CFG";
  std::filesystem::copy_file(std::filesystem::path(ZEL_ESCUELAS_DIR) / "EJEMPLO.DAT", dat);
  std::filesystem::copy_file(ZEL_EJEMPLO_CFG, cfg);
  auto leer = [&] {
    EXPECT_EQ(1, ReiniciarPrograma());
    ASSERT_EQ(NumHoras, 6) << "the first run's week";
    for (ConfCelda& conf : ConfCeldas) conf.HoraHasta = 6;
    DocumentoEnCurso.Nombrado(dat.string());
    ASSERT_EQ(1, Leer(dat.string()));
  };
  for (const bool conAjustes : {true, false}) {
    SCOPED_TRACE(conAjustes ? "with EJEMPLO.CFG" : "without a settings file");
    if (!conAjustes) std::filesystem::remove(cfg);
    leer();
    EXPECT_EQ(NumHoras, 7);
    for (int v = 0; v < NUM_CONF_CELDA; ++v) {
      EXPECT_EQ(ConfCeldas[v].HoraDesde, 1) << "view " << v;
      EXPECT_EQ(ConfCeldas[v].HoraHasta, 7) << "view " << v;
    }
  }
  ConfCeldas[0].HoraHasta = 5;
  ASSERT_TRUE(SalvarConfiguracion(ConfDocumento, ParametrosDialogoGenerar().Vigentes()));
  leer();
  EXPECT_EQ(ConfCeldas[0].HoraHasta, 5) << "the planner's choice stands";
  EXPECT_EQ(ConfCeldas[1].HoraHasta, 7);
  DocumentoEnCurso.Nombrado("");
  std::filesystem::remove_all(carpeta);
}

TEST(DescripcionEscuelaTest, FaultsNameTheirLine) {
  ASSERT_EQ(1, ReiniciarPrograma());
  const std::string base =
      "[semana]\ndias = 5\nhoras = 6\n"
      "[asignaturas]\nMAT | Matematicas | 3\n"
      "[aulas]\nA1 | Aula 1 | A | 30\n"
      "[profesores]\nP1 | Pepa | Mates | 5 | 2\n"
      "[grupos]\n1A | 1 | ESO | A | 25 | A1 | P1 | Primero A\n"
      "[lineas]\n";
  struct Caso {
    const char* linea;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"MAT | 1A | P9 | = | 3 | 111\n", "linea 13: profesor desconocido P9"},
      {"MAT | 1B | P1 | = | 3 | 111\n", "linea 13: grupo desconocido 1B"},
      {"MAT | 1A | P1 | A9 | 3 | 111\n", "linea 13: aula desconocida A9"},
      {"MAT | 1A | P1 | = | 4 | 111\n", "linea 13: las sesiones no suman las horas"},
      {"MAT | 1A | P1 | = | 3 | 111 | 5\n", "linea 13: conexion sin sesiones conectadas"},
      {"MAT | 1A | P1 | = | 3 | 111 | F5/x | 1\n", "linea 13: 'x' no es un numero de 1 a 20"},
      {"[otra]\n", "linea 13: seccion desconocida [otra]"},
  };
  for (const Caso& caso : casos) {
    std::string error;
    EXPECT_FALSE(CargarDescripcionEscuela(base + caso.linea, error)) << caso.linea;
    EXPECT_EQ(caso.mensaje, error);
  }
  std::string error;
  EXPECT_TRUE(CargarDescripcionEscuela(base + "MAT | 1A | P1 | = | 3 | 21\n", error)) << error;
  EXPECT_EQ(1, NumLineas);
  EXPECT_STREQ("A1", Lineas[0].AULA0);
  EXPECT_EQ(25, Lineas[0].NALUM);
  EXPECT_TRUE(PrepararEscuela(error)) << error;
  EXPECT_EQ(2, UltimaSesion);  // "21": a double (two one-unit records) and a single, indices 0 to 2
}

TEST(DescripcionEscuelaTest, TheModelsChecksRefuseWhatTheyWouldRefuseInTheProgram) {
  ASSERT_EQ(1, ReiniciarPrograma());
  const std::string texto =
      "[semana]\ndias = 5\nhoras = 6\n"
      "[asignaturas]\nMAT | Matematicas | 3\n"
      "[aulas]\nA1 | Aula 1 | A | 30\n"
      "[profesores]\nP1 | Pepa | Mates | 5 | 2\n"
      "[grupos]\n1A | 1 | ESO | A | 25 | A1 | P1 | Primero A\n"
      "[lineas]\nMAT | 1A | P1 | = | 2 | 2 | 5 | 111\n";
  std::string error;
  ASSERT_TRUE(CargarDescripcionEscuela(texto, error))
      << error;  // the description itself is well formed
  EXPECT_FALSE(PrepararEscuela(error));
  EXPECT_NE(std::string::npos, error.find("ASIG 1: "))
      << error;  // the connected sessions of line 1
}

}  // namespace
}  // namespace zel
