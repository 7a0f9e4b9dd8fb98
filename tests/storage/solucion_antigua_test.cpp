// The solution files of early documents: their session layouts, the
// free-text companion, the rebuilt occupancy, and the file judged whole
// before the open solution is given up.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DocumentoAntiguoPrueba.h"
#include "EscuelaDocumento.h"
#include "bench/checker/Verificador.h"
#include "model/Modelo.h"
#include "model/RecuentoUsosProf.h"
#include "storage/Documento.h"
#include "storage/LecturaAntigua.h"
#include "storage/Reinicio.h"
#include "storage/SolucionAntigua.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::RegistroBytes;

// One stored session: its abbreviations and numbers.
struct SesionFichero {
  std::string grupo = "1ESA", prof = "PAZ", aula = "A1";
  // Index of the next session in the same ring. A session that gives its own index is a ring of
  // one, so tests that want independent sessions set this to each one's position.
  int siguiente = 0;
  // Start and length are in the unit of the layout that stores them: whole hours in version 7,
  // half-hour cells in version D. Start 3 is therefore cell 6 in the first and cell 3 in the
  // second.
  int inicio = 0;
  int duracion = 2;
  int conexion = 0;
  bool flexible = false;
};

// Packs a session into the 33-byte record of version 7, where start and length take one byte each.
// The connection number and the flexible mark are not written, so setting them has no effect with
// this layout.
std::string Sesion7(const SesionFichero& s) {
  RegistroBytes r(33);
  r.Texto(0, "LEN").Texto(5, s.grupo).Texto(10, s.prof).Texto(15, s.aula);
  r.Corto(25, s.siguiente).Byte(28, s.inicio).Byte(29, s.duracion).Corto(30, 20);
  return r.Bytes();
}

// Packs a session into the 68-byte record of version D. The room moves to offset 20 and the start
// grows to a two-byte number, while the length stays a single byte. The flexible mark is the
// letter F at offset 65, or zero.
std::string SesionD(const SesionFichero& s) {
  RegistroBytes r(68);
  r.Texto(0, "LEN").Texto(5, s.grupo).Texto(10, s.prof).Texto(20, s.aula);
  r.Corto(46, s.siguiente).Corto(50, s.inicio).Byte(52, s.duracion).Corto(53, 20);
  r.Corto(58, s.conexion).Corto(62, 29999).Byte(65, s.flexible ? 'F' : 0).Corto(66, 29999);
  return r.Bytes();
}

// Builds a whole file: header, session records and a 1200-byte comments block. The header carries
// the index of the last session, not the count, so one session gives "TALUMA-VD.00E 0 ", 16
// characters. The list must not be empty, because size() - 1 would wrap round to a huge number.
std::string Solucion(char v, const std::vector<SesionFichero>& sesiones) {
  std::string d = std::string("TALUMA-V") + v + ".00E " + std::to_string(sesiones.size() - 1) + " ";
  for (const SesionFichero& s : sesiones) d += v <= '8' ? Sesion7(s) : SesionD(s);
  RegistroBytes comentarios(1200);
  comentarios.Texto(0, "Revisada");
  return d + comentarios.Bytes();
}

// Unlike the solution header, this one carries the real count. Text i sits in cell 3 + i and names
// a teacher and a room but no group. With a one-digit count the header takes 16 bytes and each
// record 148.
std::string TextosD(int cuantos) {
  std::string d = "TALUMA-VD.00E " + std::to_string(cuantos) + " ";
  for (int i = 0; i < cuantos; ++i) {
    RegistroBytes t(148);
    t.Corto(0, 3 + i).Texto(2, "PAZ").Texto(12, "A1").Texto(17, "Guardia");
    d += t.Bytes();
  }
  return d;
}

// Every test starts with a version D document, centro.DAT, already open in a folder of its own,
// because the sessions of a solution are matched against the lines of the open document.
class SolucionAntigua : public ::testing::Test {
 protected:
  // The old-version reader has to be installed before Leer, since the document written here is
  // itself in an old format. The reader that was there before is kept for TearDown.
  void SetUp() override {
    EXPECT_EQ(ReiniciarPrograma(), 1);
    anterior_ = CosturaLectorVersionAntigua().set(&LeerDocumentoAntiguo);
    carpeta_ = prueba::CarpetaTemporalPrueba(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    prueba::OpcionesAntiguo o;
    o.ncon = 0;
    const std::string documento = (carpeta_ / "centro.DAT").string();
    prueba::EscribirBytes(documento, prueba::DocumentoAntiguo('D', o));
    ASSERT_EQ(Leer(documento), 1);
  }
  // The document is global state that outlives the test, so its name is cleared before the folder
  // that held its file is removed.
  void TearDown() override {
    CosturaLectorVersionAntigua().set(anterior_);
    DocumentoEnCurso.Nombrado("");
    std::filesystem::remove_all(carpeta_);
  }
  // Returns the full path, so that a test can write a file and read it in one expression.
  std::string Escribir(const std::string& nombre, const std::string& bytes) {
    const std::string ruta = (carpeta_ / nombre).string();
    prueba::EscribirBytes(ruta, bytes);
    return ruta;
  }
  // Two more groups and teachers, each with its line in the same room, whose
  // grid allows `capacidad` parallel uses.
  void TresGruposEnUnAula(char capacidad) {
    // Copying a whole record also copies its Ocupacion pointer. Each record's own pointer is saved
    // first and put back afterwards; otherwise the three groups, and the three teachers, would
    // share one occupancy grid and every placement would look like a clash.
    for (int i = 1; i <= 2; ++i) {
      int32_t* const ocupacionGrupo = Grupos[i].Ocupacion;
      int32_t* const ocupacionProf = Profes[i].Ocupacion;
      Grupos[i] = Grupos[0];
      Grupos[i].Ocupacion = ocupacionGrupo;
      Grupos[i].ID = i;
      // Only one character changes: "1ESA" becomes "2ESA" and "3ESA", and below "PAZ" becomes
      // "PA1" and "PA2".
      Grupos[i].ABREV[0] = static_cast<char>('1' + i);
      Profes[i] = Profes[0];
      Profes[i].Ocupacion = ocupacionProf;
      Profes[i].ID = i;
      Profes[i].ABREV[2] = static_cast<char>('0' + i);
      Lineas[i] = Lineas[0];
      Lineas[i].ID = i;
      // A line names its group and teacher both by abbreviation and by index, so both are changed
      // together. The room is left as copied, which is what makes the three lines compete for it.
      std::strcpy(Lineas[i].GRUP, Grupos[i].ABREV);
      std::strcpy(Lineas[i].PROF, Profes[i].ABREV);
      Lineas[i].IdGrupo = Lineas[i].IdProf = i;
    }
    NumGrupos = NumProfes = NumLineas = 3;
    for (int c = 0; c < CELDAS_SEMANA; ++c) Aulas[0].Cuadricula[c] = capacidad;
  }

  LectorVersionAntigua anterior_ = nullptr;
  std::filesystem::path carpeta_;
  ScriptedScreen pantalla_;
};

// Hours become cells by doubling: start 3 and length 2 give cell 6 and four cells, 6 to 9, with
// cell 10 still free. A stored start of 255 is read as unplaced, cell -1.
TEST_F(SolucionAntigua, AVersion7SessionCountsInHours) {
  SesionFichero puesta, sinPoner;
  puesta.inicio = 3;
  puesta.duracion = 2;
  sinPoner.siguiente = 1;
  sinPoner.inicio = 255;
  ASSERT_EQ(LeerSoluciones(Escribir("centro.R01", Solucion('7', {puesta, sinPoner}))), 1);
  EXPECT_EQ(UltimaSesion, 1);
  EXPECT_EQ(SesionesHorario[0].Celda, 6);
  EXPECT_EQ(SesionesHorario[0].Duracion, 4);
  EXPECT_EQ(SesionesHorario[0].Linea, 0);
  EXPECT_EQ(SesionesHorario[0].Aula, 0);
  EXPECT_EQ(SesionesHorario[0].AulaElegida, SIN_VALOR);
  for (int c = 6; c < 10; ++c) {
    EXPECT_EQ(Grupos[0].Ocupacion[c], 0);
    EXPECT_EQ(Aulas[0].Ocupacion[c], 0);
  }
  EXPECT_EQ(Grupos[0].Ocupacion[10], -1);
  EXPECT_EQ(SesionesHorario[1].Celda, -1);
  EXPECT_STREQ(ComentariosSolucion, "Revisada");
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(ModeloRegenerado, 0);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(NumTextosLibres, 0);  // no companion: no free texts
}

// The same stored number goes to NCONFLEX or to NCON depending on the mark, never to both: 12 with
// the mark fills NCONFLEX and leaves NCON at SIN_VALOR.
TEST_F(SolucionAntigua, AFlexibleMarkOfVersionDMakesTheNumberAFlexibleConnection) {
  SesionFichero s;
  s.conexion = 12;
  s.flexible = true;
  SesionFichero normal;
  normal.siguiente = 1;
  normal.conexion = 1200;  // no connection number: none
  ASSERT_EQ(LeerSoluciones(Escribir("centro.R01", Solucion('D', {s, normal}))), 1);
  EXPECT_EQ(SesionesHorario[0].NCONFLEX, 12);
  EXPECT_EQ(SesionesHorario[0].NCON, SIN_VALOR);
  EXPECT_EQ(SesionesHorario[1].NCON, SIN_VALOR);
}

// The three sessions start at cell 0 with different groups and teachers, so room A1 is the only
// thing they share. The first takes the base layer, the second the layer CELDAS_SEMANA further on,
// and the third finds no layer left. The file is still accepted, and the third session's group and
// teacher must be freed as well.
TEST_F(SolucionAntigua, ARoomOfCapacityTwoTakesASecondRingAndTakesOffTheThird) {
  TresGruposEnUnAula('2');
  std::vector<SesionFichero> sesiones(3);
  const char* grupos[] = {"1ESA", "2ESA", "3ESA"};
  const char* profes[] = {"PAZ", "PA1", "PA2"};
  for (int i = 0; i < 3; ++i) {
    sesiones[i].siguiente = i;
    sesiones[i].grupo = grupos[i];
    sesiones[i].prof = profes[i];
  }
  ASSERT_EQ(LeerSoluciones(Escribir("centro.R01", Solucion('D', sesiones))), 1);
  EXPECT_EQ(Aulas[0].Ocupacion[0], 0);
  EXPECT_EQ(Aulas[0].Ocupacion[CELDAS_SEMANA], 1);  // the second layer
  EXPECT_EQ(SesionesHorario[2].Celda, -1);
  EXPECT_EQ(Grupos[2].Ocupacion[0], -1);
  EXPECT_EQ(Profes[2].Ocupacion[0], -1);
  ASSERT_FALSE(pantalla_.messages().empty());  // the planner is told
  EXPECT_NE(pantalla_.messages().back().text.find("sin colocar"), std::string::npos);
}

// Version D counts in cells and a day of six hours has twelve, 0 to 11. Length 2 from cell 11
// would also need cell 12, which belongs to the next day. The file is read all the same, but
// neither cell may stay occupied.
TEST_F(SolucionAntigua, ASessionAcrossTheEndOfADayIsLeftUnplaced) {
  SesionFichero s;
  s.inicio = 11;  // the last cell of the first day of six hours
  ASSERT_EQ(LeerSoluciones(Escribir("centro.R01", Solucion('D', {s}))), 1);
  EXPECT_EQ(SesionesHorario[0].Celda, -1);
  EXPECT_EQ(Grupos[0].Ocupacion[11], -1);
  EXPECT_EQ(Grupos[0].Ocupacion[12], -1);
}

// The companion shares the solution's name and number with T in place of R. Here the letter case
// of both stem and extension differs, so an exact name lookup would miss it where file names are
// case sensitive.
TEST_F(SolucionAntigua, TheFreeTextCompanionIsFoundInAnyLetterCase) {
  const std::string solucion = Escribir("centro.R01", Solucion('D', {SesionFichero{}}));
  Escribir("CENTRO.t01", TextosD(2));
  ASSERT_EQ(LeerSoluciones(solucion), 1);
  ASSERT_EQ(NumTextosLibres, 2);
  EXPECT_EQ(TextosLibres[1].Celda, 4);
  EXPECT_EQ(TextosLibres[1].Prof, 0);
  EXPECT_EQ(TextosLibres[1].Aula, 0);
  // TextosD writes no group, and an empty abbreviation must come out as SIN_VALOR, not as group 0.
  EXPECT_EQ(TextosLibres[1].Grupo, SIN_VALOR);
  EXPECT_STREQ(TextosLibres[1].Renglones[0], "Guardia");
}

// A refused file leaves the open solution exactly as it was.
TEST_F(SolucionAntigua, ADamagedSolutionLeavesTheSessionsAsTheyWere) {
  SesionFichero puesta;
  puesta.inicio = 2;
  ASSERT_EQ(LeerSoluciones(Escribir("centro.R01", Solucion('D', {puesta}))), 1);
  Escribir("centro.T01", TextosD(1));
  // A successful read leaves SolucionModificada at 0, so the mark is raised here: finding it still
  // at 1 below shows that a refused read did not touch it.
  DocumentoEnCurso.SolucionCambiada();
  const std::string antes = prueba::DescribirModelo();

  SesionFichero fuera;
  fuera.siguiente = 5;  // past the stack
  SesionFichero dosVeces;
  dosVeces.siguiente = 0;
  SesionFichero sinDuracion;
  sinDuracion.duracion = 0;  // of a line, yet no cell long
  const std::string completo = Solucion('D', {puesta});
  // Each case breaks one rule. In the second, session 1 leads to 0 and 0 leads to itself, so the
  // ring never returns to 1. The truncated file lacks only the last byte of the comments. The last
  // case replaces the 16-character header: as it holds the last index, CapSesiones announces one
  // session too many.
  const struct {
    const char* caso;
    std::string bytes;
  } casos[] = {
      {"a ring successor past the stack", Solucion('D', {fuera})},
      {"a ring that does not close", Solucion('D', {dosVeces, dosVeces})},
      {"a session of a line without length", Solucion('D', {sinDuracion})},
      {"a version 7 session of a line without length", Solucion('7', {sinDuracion})},
      {"truncated", completo.substr(0, completo.size() - 1)},
      {"version 3", "TALUMA-V3" + completo.substr(9)},
      {"more sessions than the capacity",
       "TALUMA-VD.00E " + std::to_string(CapSesiones) + " " + completo.substr(16)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const size_t vistos = pantalla_.messages().size();
    // No companion exists for number 02, so the refusal can only come from the solution file
    // itself.
    EXPECT_EQ(LeerSoluciones(Escribir("centro.R02", c.bytes)), 0);
    EXPECT_EQ(prueba::DescribirModelo(), antes);
    EXPECT_EQ(SolucionModificada, 1);
    EXPECT_EQ(pantalla_.messages().size(), vistos + 1);
  }
  // A companion that is cut short refuses the whole solution too.
  Escribir("centro.T01", TextosD(2).substr(0, 200));
  // The 200 bytes hold the header, the first text and 36 bytes of the second. The solution beside
  // it is the one accepted at the start, so only the companion can cause the refusal.
  EXPECT_EQ(LeerSoluciones(Escribir("centro.R01", completo)), 0);
  EXPECT_EQ(prueba::DescribirModelo(), antes);
}

// Whatever solution is read, the document saved afterwards opens again and
// gives the same model back: nothing read is lost at the next save.
TEST_F(SolucionAntigua, ADocumentSavedAfterReadingASolutionOpensAgainTheSame) {
  SesionFichero puesta, sinPoner, sinDuracion;
  puesta.inicio = 2;
  sinPoner.siguiente = 1;
  sinPoner.inicio = 255;
  sinDuracion.siguiente = 2;
  sinDuracion.duracion = 0;
  const std::string documento = ArchivoDatos;
  // The save below overwrites the document file, so its original bytes are kept and restored after
  // each round; the next solution then meets the same document as the first.
  const std::string original = prueba::LeerBytes(documento);
  for (const auto& sesiones : {std::vector<SesionFichero>{puesta, sinPoner},
                               std::vector<SesionFichero>{puesta, sinPoner, sinDuracion}}) {
    SCOPED_TRACE(sesiones.size());
    // A refused solution leaves nothing to compare. The test of damaged files expects a refusal
    // for a session without length, as in the second set; if such a set were accepted, it would
    // have to survive the save too.
    if (LeerSoluciones(Escribir("centro.R01", Solucion('D', sesiones))) != 1) continue;
    const std::string imagen = ImagenDocumento();
    ASSERT_EQ(SalvarDatos(documento), 1);
    ASSERT_EQ(Leer(documento), 1);
    EXPECT_EQ(ImagenDocumento(), imagen);
    prueba::EscribirBytes(documento, original);
    ASSERT_EQ(Leer(documento), 1);
  }
}

// The stem is compared without regard to letter case, so CENTRO.r01 belongs to centro.DAT. Another
// stem or an extension not starting with R is refused with one message, before any solution is
// taken in.
TEST_F(SolucionAntigua, TheChosenFileMustCarryTheDocumentsNameAndAnRExtension) {
  ScriptedFileChooser elector;
  const std::string bytes = Solucion('D', {SesionFichero{}});
  const struct {
    const char* nombre;
    const char* mensaje;  // nullptr: read
  } casos[] = {{"CENTRO.r01", nullptr}, {"otro.R01", "mismo que el"}, {"centro.S01", "'R'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    DocumentoEnCurso.HaySolucion =
        0;  // each case starts without a timetable (no transition drops only it)
    elector.choose(Escribir(c.nombre, bytes));
    const size_t vistos = pantalla_.messages().size();
    MAbrirSolClick();
    EXPECT_EQ(elector.shown().back().request.folder, carpeta_.string());
    EXPECT_NE(elector.shown().back().request.filter.find("centro.R??"), std::string::npos);
    if (c.mensaje == nullptr) {
      EXPECT_EQ(HaySolucion, 1);
      EXPECT_EQ(pantalla_.messages().size(), vistos);
    } else {
      EXPECT_EQ(HaySolucion, 0);
      ASSERT_EQ(pantalla_.messages().size(), vistos + 1);
      EXPECT_NE(pantalla_.messages().back().text.find(c.mensaje), std::string::npos);
    }
  }
  elector.cancel();
  DocumentoEnCurso.HaySolucion =
      0;  // no timetable before the cancelled choice (no transition drops only it)
  MAbrirSolClick();
  EXPECT_EQ(HaySolucion, 0);
}

// Starts 0, 12 and 24 put one session on each of three days, so the shared group, teacher and room
// never clash.
TEST_F(SolucionAntigua, TheUsesOfTheTeachersAreCountedFromTheSessionsAndTheTimetableIsSound) {
  std::vector<SesionFichero> sesiones(3);
  for (int i = 0; i < 3; ++i) {
    sesiones[i].siguiente = i;
    sesiones[i].inicio = 12 * i;
  }
  ASSERT_EQ(LeerSoluciones(Escribir("centro.R01", Solucion('D', sesiones))), 1);
  // A copy taken before the recount. RecuentaUsosProf overwrites the counts, and equality shows
  // that reading had already left them right.
  const RegAsigProf leido = AsigProfs[0];
  RecuentaUsosProf();
  for (int k = 0; k < PROFES_POR_ASIG; ++k) EXPECT_EQ(AsigProfs[0].UsosProf[k], leido.UsosProf[k]);
  const InformeHorario informe = VerificarHorario();
  EXPECT_EQ(informe.colocadas, 3);
  EXPECT_TRUE(informe.violaciones.empty());
}

// Cut or scrambled solution files are either read or refused with the open
// solution untouched: never a crash.
TEST_F(SolucionAntigua, CutOrScrambledSolutionsAreReadOrRefusedWhole) {
  // A fixed seed makes every run try the same files, so a failure can be repeated. The generator
  // drops its low eight bits, which vary least in this kind of sequence, and returns 0 to n - 1; n
  // must not be zero.
  uint32_t semilla = 777;
  const auto azar = [&semilla](uint32_t n) {
    semilla = semilla * 1103515245u + 12345u;
    return (semilla >> 8) % n;
  };
  // The four sessions form a single ring, 0 to 1 to 2 to 3 and back to 0, so that damage to one
  // successor can break all of it.
  std::vector<SesionFichero> sesiones(4);
  for (int i = 0; i < 4; ++i) {
    sesiones[i].siguiente = (i + 1) % 4;
    sesiones[i].inicio = 2;
  }
  for (char v : {'7', 'D'}) {
    SCOPED_TRACE(v);
    const std::string completo = Solucion(v, sesiones);
    for (int intento = 0; intento < 40; ++intento) {
      std::string bytes = completo;
      // Even attempts cut the file to a random shorter length, possibly to nothing; odd ones
      // overwrite up to six bytes and keep the length.
      if (intento % 2 == 0) {
        bytes.resize(azar(static_cast<uint32_t>(bytes.size())));
      } else {
        for (int k = 0; k < 6; ++k)
          bytes[azar(static_cast<uint32_t>(bytes.size()))] = static_cast<char>(azar(256));
      }
      // Taken again for each attempt, because an accepted file changes the model that the next
      // refusal has to preserve.
      const std::string antes = prueba::DescribirModelo();
      if (LeerSoluciones(Escribir("centro.R01", bytes)) == 0)
        EXPECT_EQ(prueba::DescribirModelo(), antes);
      else
        EXPECT_EQ(HaySolucion, 1);
    }
  }
}

}  // namespace
}  // namespace zel
