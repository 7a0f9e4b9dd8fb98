// Documents of the versions before 'O': shorter records, blocks that came
// later, and the free texts of version 'H' that name their entities by
// abbreviation.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EscuelaDocumento.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/Reinicio.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// Zero-filled byte buffer for one fixed-size record. Each setter writes at a byte offset and
// returns the object, so a whole record can be written as one chain. Offsets are not checked: the
// caller must keep the offset plus the width of the value within tam.
class Registro {
 public:
  explicit Registro(size_t tam) : bytes_(tam, '\0') {}
  // Writes four bytes, lowest first, whatever the host's byte order: 0x112233 is stored as 33 22
  // 11 00. The cast to unsigned makes -1 come out as four FF bytes.
  Registro& Entero(size_t pos, int32_t v) {
    for (int k = 0; k < 4; ++k)
      bytes_[pos + k] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * k));
    return *this;
  }
  Registro& Corto(size_t pos, int16_t v) {
    bytes_[pos] = static_cast<char>(v & 0xFF);
    bytes_[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  // Copies the characters without a terminator. The zero filling of the constructor ends the text,
  // so a text that fills its whole field would run on into the next one.
  Registro& Texto(size_t pos, const std::string& t) {
    std::memcpy(&bytes_[pos], t.data(), t.size());
    return *this;
  }
  Registro& Relleno(size_t pos, size_t n, char c) {
    std::memset(&bytes_[pos], c, n);
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Stored connection 3 of the versions that keep matrices: one member row and
// the block row, each of 2 + 1 cells; the member row holds line 0 in column 0.
std::string MatrizAlmacenada() {
  std::string celdas;
  for (int fila = 0; fila <= 1; ++fila)
    for (int columna = 0; columna <= 2; ++columna) {
      Registro celda(24);
      const bool linea = fila == 0 && columna == 0;
      // 29999 marks a cell without a line; the loaded cells are expected to show it as SIN_VALOR.
      // Only the first cell gets a duration, 2, and the others keep zero there.
      celda.Entero(0, linea ? 0 : 29999)
          .Texto(4, linea ? "\x02" : "")
          .Entero(16, -1)
          .Entero(20, -1);
      celdas += celda.Bytes();
    }
  return celdas;
}

// A one-of-each school in the layout of an older version: 'H' (old free
// texts), 'I' and 'J' share its records; the letter after 'J' widens names
// and entities, moves the line fields 12 bytes on and adds the matrices; 'L'
// adds the department lines; 'M' and 'N' hold five rooms per line.
std::string DocumentoAntiguo(char version) {
  // Versions are compared as letters, so the features add up: 'L' has the wide records and the
  // department lines but still one room per line, and 'N' has all three.
  const bool ancho = version >= 'K';
  const bool departamentos = version >= 'L';
  const bool cincoAulas = version >= 'M';
  // The header is text, its numbers separated by blanks, and the binary records start right after
  // the last blank. The department count has to agree with the record appended further down, or
  // the blocks after it would be read from the wrong place.
  std::string d = std::string("TALUMA-V") + version +
                  ".00E 5 6 1 1 1 2 1 1 0 1 0 0 0 0 0 0 5 2 0 0 0 0 0 0 0 0 " +
                  (departamentos ? "1" : "0") + " 0 0 0 ";
  Registro asignatura(ancho ? 76 : 72);
  asignatura.Entero(0, 0)
      .Texto(4, "Historia")
      .Texto(45, "HIS")
      .Texto(50, "HIST")
      .Entero(60, 0x112233)
      .Entero(64, 4)
      .Entero(68, 5);
  if (ancho) asignatura.Entero(72, 1);  // ACTIV
  d += asignatura.Bytes();
  // The 8 extra bytes are the two integers at 432 and 436, which load as Reservado1 and
  // Reservado2.
  const size_t entidad = ancho ? 440 : 432;
  Registro grupo(entidad);
  grupo.Entero(0, 0)
      .Entero(4, 1)
      .Texto(8, "T")
      .Texto(10, "ESO")
      .Texto(16, "2")
      .Texto(18, "C")
      .Texto(49, "2Cxy")
      .Entero(56, 28)
      .Texto(64, "Segundo C")
      .Relleno(146, 280, '.');
  grupo.Relleno(146 + 5, 1, 'q');  // not a grid code: becomes '.'
  Registro profe(entidad);
  profe.Entero(0, 0)
      .Entero(4, 1)
      .Texto(8, "Marta")
      .Texto(49, "MAR")
      .Entero(56, 4)
      .Entero(60, 1)
      .Texto(64, "Historia")
      .Relleno(146, 280, '.');
  if (ancho) profe.Entero(432, 11).Entero(436, 12);
  Registro aula0(entidad), aula1(entidad);
  aula0.Entero(0, 0).Texto(8, "Aula 1").Texto(49, "A1").Relleno(146, 280, '3');
  aula1.Entero(0, 1).Texto(8, "Aula 2").Texto(49, "A2").Relleno(146, 280, '.');
  d += grupo.Bytes() + profe.Bytes() + aula0.Bytes() + aula1.Bytes();
  // From 'K' to 'M' a line grows by 20 bytes, four more room names of 5 bytes each. The part from
  // e on is 116 bytes long in all three layouts: 156 - 40, 168 - 52 and 188 - 72.
  Registro linea(cincoAulas ? 188 : ancho ? 168 : 156);
  linea.Entero(0, 0).Texto(4, "HIS").Texto(9, "2Cxy").Texto(14, "MAR").Texto(19, "A1");
  const size_t e = cincoAulas ? 72 : ancho ? 52 : 40;
  linea.Texto(24, "A2");  // AULA1 with five rooms; bytes that are not read before 'M'
  linea.Texto(e + 0, "B")
      .Texto(e + 1, "2")
      .Texto(e + 5, "11")
      .Corto(e + 34, 27)
      .Texto(e + 36, "G")
      .Corto(e + 38, 3)
      .Corto(e + 40, 29999)
      .Corto(e + 44, 29999)
      .Texto(e + 46, "")
      .Texto(e + 75, "@p02");
  d += linea.Bytes();
  Registro asigProf(136);
  asigProf.Entero(0, 0)
      .Entero(4, 0)
      .Texto(8, "HIS")
      .Texto(13, "ESO")
      .Texto(19, "2")
      .Entero(24, 0)
      .Texto(64, "MAR")
      .Texto(114, "\x02");
  for (int k = 1; k < 10; ++k) asigProf.Entero(24 + 4 * k, 29999);
  d += asigProf.Bytes();
  if (departamentos) {
    Registro depart(500);
    depart.Entero(0, 0)
        .Texto(4, "\x01")
        .Texto(5, "Sociales")
        .Entero(48, 0)
        .Texto(52, "HIS")
        .Texto(57, "ESO")
        .Texto(63, "2")
        .Texto(67, "2")
        .Entero(104, 1)
        .Entero(108, 2)
        .Texto(196, "MAR")
        .Entero(248, 1)
        .Texto(288, "2C");
    for (int k = 0; k < 10; ++k) depart.Entero(156 + 4 * k, 29999);
    d += depart.Bytes();
  }
  std::string conexiones(1000 * 32, '\0');
  if (ancho) {
    Registro con3(32);
    con3.Entero(16, 1).Entero(24, 1).Entero(28, 2);
    // All 1000 connection records are stored, used or not. Record 3 starts at byte 96, and its
    // replacement is also 32 bytes long, so the block keeps its 32000 bytes.
    conexiones.replace(3 * 32, 32, con3.Bytes());
  }
  // The matrices follow the connections without any marker, so only the version tells a reader
  // whether the next bytes are cells or the following block.
  d += conexiones + (ancho ? MatrizAlmacenada() : std::string()) + std::string(1200, '\0');
  Registro sesion(100);
  sesion.Entero(0, 0).Entero(4, 0).Entero(8, 0).Entero(12, 0);
  for (int k = 4; k < 13; ++k) sesion.Entero(4 * k, 29999);
  // Session 0 starts in cell 14 and lasts 2, so it covers cells 14 and 15.
  sesion.Entero(52, 0)
      .Entero(60, 14)
      .Texto(64, "\x02")
      .Corto(80, 29999)
      .Corto(84, 29999)
      .Corto(86, 29999)
      .Corto(88, 29999);
  d += sesion.Bytes() + std::string(1200, '\0');
  Registro texto(148);
  // Both layouts have 148 bytes. 'H' names its entities by abbreviation and starts the text at 17;
  // the others store indices and start it at 16. The group is left blank in the 'H' record, which
  // must load as SIN_VALOR.
  if (version != 'H') {
    texto.Corto(0, 4).Entero(4, 0).Entero(8, 29999).Entero(12, 29999).Texto(16, "Reunion");
  } else {
    texto.Corto(0, 4).Texto(2, "MAR").Texto(12, "A2").Texto(17, "Reunion");
  }
  d += texto.Bytes();
  return d;
}

class VersionesAntiguas : public ::testing::Test {
 protected:
  void SetUp() override {
    EXPECT_EQ(ReiniciarPrograma(), 1);
    carpeta_ = prueba::CarpetaTemporalPrueba(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    DocumentoEnCurso.Nombrado("");
    std::filesystem::remove_all(carpeta_);
  }
  int Leer(char version) {
    const std::string ruta = (carpeta_ / "antiguo.DAT").string();
    prueba::EscribirBytes(ruta, DocumentoAntiguo(version));
    return zel::Leer(ruta);
  }
  std::filesystem::path carpeta_;
  ScriptedScreen pantalla_;
};

TEST_F(VersionesAntiguas, VersionHRecordsAreWidenedIntoTheModel) {
  ASSERT_EQ(Leer('H'), 1);
  EXPECT_EQ(VersionDatos, 'H');
  EXPECT_STREQ(NomAsignaturas[0].NOMBRE, "Historia");
  EXPECT_STREQ(NomAsignaturas[0].ABREV8, "HIST");
  EXPECT_EQ(NomAsignaturas[0].COLORFONDO, 0x112233);
  // The 72-byte record ends before ACTIV, so the field has to load as 0.
  EXPECT_EQ(NomAsignaturas[0].ACTIV, 0);
  EXPECT_STREQ(Grupos[0].NIVEL, "ESO");
  EXPECT_STREQ(Grupos[0].ABREV, "2Cxy");
  EXPECT_EQ(Grupos[0].MAXALUM, 28);
  EXPECT_EQ(Grupos[0].Cuadricula[5], '.');
  EXPECT_STREQ(Profes[0].DEPART, "Historia");
  EXPECT_EQ(Aulas[0].Cuadricula[0], '3');  // room capacities survive the grid clean-up
  const LineaAsig& l = Lineas[0];
  EXPECT_STREQ(l.GRUP, "2Cxy");
  EXPECT_STREQ(l.AULA0, "A1");
  EXPECT_EQ(l.EDIFICIO, 'B');
  EXPECT_STREQ(l.SESI, "11");
  EXPECT_EQ(l.NALUM, 27);
  EXPECT_EQ(l.TIPO, 'G');
  EXPECT_EQ(l.NCON, 3);
  EXPECT_STREQ(l.CodigoPref, "@p02");
  EXPECT_EQ(l.IdActiv, SIN_VALOR);
  EXPECT_EQ(l.IdAula, 0);
  // The 156-byte record has no room for 280 grid codes, so the load has to supply them.
  EXPECT_EQ(l.Cuadricula[279], '.');
  EXPECT_STREQ(AsigProfs[0].PR[0], "MAR");
  EXPECT_EQ(AsigProfs[0].NGR[0], 2);
  EXPECT_EQ(NumAsigProf, 1);
  EXPECT_EQ(NumAsigDepart, 0);
  EXPECT_EQ(TextosLibres[0].Prof, 0);  // looked up by abbreviation
  EXPECT_EQ(TextosLibres[0].Aula, 1);
  EXPECT_EQ(TextosLibres[0].Grupo, SIN_VALOR);
  EXPECT_STREQ(TextosLibres[0].Renglones[0], "Reunion");
  EXPECT_EQ(SesionesHorario[0].Celda, 14);
  // The group is checked on the first cell of the session and the teacher on the second, so a
  // duration read wrongly shows up here.
  EXPECT_EQ(Grupos[0].Ocupacion[14], 0);
  EXPECT_EQ(Profes[0].Ocupacion[15], 0);
  EXPECT_EQ(UsarMacrosPref, 0);
}

TEST_F(VersionesAntiguas, VersionNKeepsDepartmentLinesWithoutTheirDepartment) {
  ASSERT_EQ(Leer('N'), 1);
  EXPECT_EQ(VersionDatos, 'N');
  EXPECT_EQ(NomAsignaturas[0].ACTIV, 1);
  EXPECT_EQ(Profes[0].Reservado1, 11);
  EXPECT_EQ(Profes[0].Reservado2, 12);
  EXPECT_STREQ(Lineas[0].AULA1, "A2");
  EXPECT_EQ(Lineas[0].IdAula, INDETERMINADO);  // two rooms: chosen at placement
  EXPECT_EQ(UsarAulaIndet, 1);
  EXPECT_EQ(Lineas[0].NCON, 3);
  EXPECT_STREQ(Lineas[0].CodigoPref, "@p02");
  ASSERT_EQ(NumAsigDepart, 1);
  EXPECT_STREQ(AsigDeparts[0].DEPART, "");
  EXPECT_STREQ(AsigDeparts[0].ASIG, "HIS");
  EXPECT_STREQ(AsigDeparts[0].PR[0], "MAR");
  EXPECT_STREQ(AsigDeparts[0].GR[0], "2C");
  EXPECT_EQ(AsigDeparts[0].NGRUPOS, 1);
  EXPECT_EQ(AsigDeparts[0].THORAS, 2);
  EXPECT_EQ(TextosLibres[0].Prof, 0);
  EXPECT_EQ(SesionesHorario[0].Celda, 14);
}

TEST_F(VersionesAntiguas, TheMiddleVersionsReadTheirLineLayoutAndTheirMatrices) {
  // There is no reset between the two reads, so the second also has to replace what the first
  // left, its matrix included.
  for (char version : {'K', 'L'}) {
    SCOPED_TRACE(version);
    ASSERT_EQ(Leer(version), 1);
    EXPECT_EQ(VersionDatos, version);
    EXPECT_EQ(NomAsignaturas[0].ACTIV, 1);
    EXPECT_EQ(Profes[0].Reservado1, 11);
    const LineaAsig& l = Lineas[0];
    EXPECT_STREQ(l.AULA0, "A1");
    EXPECT_STREQ(l.AULA1, "");
    EXPECT_EQ(l.IdAula, 0);  // one room: the bytes after AULA0 are not read
    EXPECT_EQ(l.EDIFICIO, 'B');
    EXPECT_STREQ(l.NHORAS, "2");
    EXPECT_STREQ(l.SESI, "11");
    EXPECT_EQ(l.NALUM, 27);
    EXPECT_EQ(l.TIPO, 'G');
    EXPECT_EQ(l.NCON, 3);
    EXPECT_STREQ(l.CodigoPref, "@p02");
    EXPECT_EQ(NumAsigDepart, version == 'L' ? 1 : 0);
    EXPECT_EQ(TextosLibres[0].Prof, 0);
    EXPECT_EQ(SesionesHorario[0].Celda, 14);
    const Conexion& c = Conexiones[3];
    // A stored row has 3 cells, a loaded one a cell for each hour or half hour of the week, so the
    // expected width is computed from the loaded header and not from the file's 2 + 1.
    const int semana = NumDias * NumHoras * (MediasHoras + 1);
    ASSERT_NE(c.Matriz, nullptr);
    EXPECT_EQ(c.Filas, 1);
    EXPECT_EQ(c.Columnas, semana);
    EXPECT_EQ(c.Matriz[0].Linea, 0);
    EXPECT_EQ(c.Matriz[0].Duracion, 2);
    EXPECT_EQ(c.Matriz[1].Linea, SIN_VALOR);
    EXPECT_EQ(c.Matriz[semana].Linea, SIN_VALOR);  // the block row starts a week further on
    EXPECT_EQ(c.Matriz[semana].Duracion, 0);
  }
}

TEST_F(VersionesAntiguas, AnOlderDocumentSavesAsVersionO) {
  ASSERT_EQ(Leer('N'), 1);
  const std::string ruta = (carpeta_ / "nuevo.DAT").string();
  ASSERT_EQ(SalvarDatos(ruta), 1);
  EXPECT_EQ(prueba::LeerBytes(ruta).substr(0, 14), "TALUMA-VO.00E ");
  // Without this reset the checks below could pass on what the first read left in the model.
  EXPECT_EQ(ReiniciarPrograma(), 1);
  ASSERT_EQ(zel::Leer(ruta), 1);
  EXPECT_STREQ(Lineas[0].AULA1, "A2");
  EXPECT_EQ(SesionesHorario[0].Celda, 14);
}

}  // namespace
}  // namespace zel
