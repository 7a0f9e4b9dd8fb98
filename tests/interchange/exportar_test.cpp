/*
 * Exports a small school and its sessions and checks what ends up on disk. The fixture builds the
 * school in the global arrays and loads the teachers' and rooms' tables; Sesion then adds sessions
 * one at a time. MExportarClick writes one set of tables in CarpetaExportacion and another in
 * CarpetaTemporal before it shows the wizard, and the tests compare both. A fault must give one
 * message and no half-written export, which the tests provoke with a full disk and with bad
 * day-and-hour data.
 */
#include "interchange/Exportar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dataentry/PuenteEntidades.h"
#include "interchange/DiasHorasExportados.h"
#include "interchange/SolucionExportada.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, which the comparison of two exports needs. A
// file that cannot be opened gives an empty string.
std::string LeerBytes(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

// A school of 6 hours a day whose sessions cover the cases of the solution
// rows, with "*" rows in the teachers' and rooms' tables.
class ExportarTest : public prueba::MarcoPrueba {
 protected:
  void SetUp() override {
    prueba::MarcoPrueba::SetUp();
    escuela_ = std::make_unique<ConstructorEscuela>(5, 6);
    ConstructorEscuela& e = *escuela_;
    e.asignatura("MAT");
    e.grupo("1A", "ESO", "1", "A");
    p1_ = e.profesor("P1");
    p2_ = e.profesor("P2");
    e.aula("A1");
    a2_ = e.aula("A2");
    linea_ = e.linea("MAT", "1A", "P1", "A1", "4", "1111");
    std::strcpy(Lineas[linea_].ACTIV, "CLASE");
    e.resuelveLineas();
    // Both switches have to be on before the tables are loaded, since the load is what adds the
    // "*" rows.
    UsarProfIndet = UsarAulaIndet = 1;
    CargarTablaProf();
    CargarTablaAula();
  }
  void TearDown() override {
    escuela_.reset();
    prueba::MarcoPrueba::TearDown();
  }

  // Adds a session to the fixture's line and returns its index in SesionesHorario. Both arguments
  // count half hours: `celda` from the start of the week, with -1 for a session that has no place,
  // and `duracion` as length, so 3 is an hour and a half.
  int Sesion(int celda, int duracion) {
    const int s = escuela_->anillo(linea_, 1);
    SesionesHorario[s].Celda = celda;
    SesionesHorario[s].Duracion = static_cast<int8_t>(duracion);
    return s;
  }

  dbf::Database Temporal() const { return dbf::Database(CarpetaTemporal()); }

  static std::vector<std::string> Columna(const dbf::Database& base, const char* tabla,
                                          const char* campo) {
    dbf::Cursor cursor;
    EXPECT_TRUE(cursor.open(base, tabla).ok) << tabla;
    std::vector<std::string> valores;
    for (cursor.first(); !cursor.eof(); cursor.next())
      valores.push_back(cursor.fieldAsString(campo));
    return valores;
  }

  std::unique_ptr<ConstructorEscuela> escuela_;
  int p1_ = 0, p2_ = 0, a2_ = 0, linea_ = 0;
};

// A day of 6 hours has 12 cells. Cell 12 gives day 12 / 12 + 1 = 2 and hour 0 / 2 + 1 = 1; cell 3
// gives day 1 and hour 3 / 2 + 1 = 2.5, and its three half hours are 1.5 sessions. Without a
// place, day and hour are 0. Teacher and room of s3 come from ProfElegido and AulaReasig.
TEST_F(ExportarTest, EachSessionGivesItsRowAndFillersGiveNone) {
  const int s1 = Sesion(12, 2);  // first half hour of day 2
  const int s2 = Sesion(3, 3);   // fourth half hour of day 1, three half hours
  const int s3 = Sesion(-1, 2);  // unplaced, teacher chosen at placement, room reassigned
  SesionesHorario[s3].Prof = INDETERMINADO;
  SesionesHorario[s3].ProfElegido = p2_;
  SesionesHorario[s3].AulaReasig = a2_;
  // Two kinds of filler: a line of SIN_VALOR and a line number past CapLineas. They are made last
  // because the checks use s1 to s3 as row indexes, which holds only while no skipped session
  // comes before them.
  for (int linea : {static_cast<int>(SIN_VALOR), CapLineas + 3}) {
    const int relleno = Sesion(0, 2);
    SesionesHorario[relleno].Linea = linea;
    EXPECT_FALSE(FilaDeSesion(relleno, false)) << linea;
  }
  const std::vector<FilaSolucion> filas = FilasSolucion(true);
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[s1].dia, 2);
  EXPECT_DOUBLE_EQ(filas[s1].hora, 1.0);
  EXPECT_EQ(filas[s2].dia, 1);
  EXPECT_DOUBLE_EQ(filas[s2].hora, 2.5);
  EXPECT_DOUBLE_EQ(filas[s2].sesiones, 1.5);
  EXPECT_EQ(filas[s3].dia, 0);
  EXPECT_DOUBLE_EQ(filas[s3].hora, 0);
  EXPECT_EQ(filas[s3].prof, "P2");
  EXPECT_EQ(filas[s3].aula, "A2");
  EXPECT_EQ(filas[s1].prof, "P1");
  EXPECT_EQ(filas[s1].aula, "A1");
  EXPECT_EQ(filas[s1].asig, "MAT");
  EXPECT_EQ(filas[s1].codGrupo, "1A");
  EXPECT_EQ(filas[s1].nivel, "ESO");
  EXPECT_EQ(filas[s1].tarea, "CLAS");
  EXPECT_EQ(FilasSolucion(false)[0].tarea, "");
}

// The two sets differ on purpose: SOLUC in the temporary folder carries TAREA, cut to four
// characters, while the exported soluc leaves it blank. The unplaced session is exported too, with
// day and hour 0.
TEST_F(ExportarTest, TheCommandWritesBothSetsAndThenShowsTheWizard) {
  Sesion(12, 2);
  Sesion(-1, 2);
  JuegoGuionizado juego;
  MExportarClick();
  EXPECT_TRUE(juego.pantalla.messages().empty());
  EXPECT_EQ(juego.asistentesExportar, 1);
  const dbf::Database exportacion(CarpetaExportacion());
  for (const char* tabla : {"nomasg", "prof", "grup", "aula", "asig", "soluc"})
    EXPECT_TRUE(fs::exists(fs::path(CarpetaExportacion()) / (std::string(tabla) + ".dbf")))
        << tabla;
  // The program's own tables keep their "*" rows; the copies lose them.
  EXPECT_EQ(Columna(dbf::Database(DirPrograma), "prof", "ABREV"),
            (std::vector<std::string>{"P1", "P2", "*"}));
  EXPECT_EQ(Columna(exportacion, "prof", "ABREV"), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(Columna(exportacion, "aula", "ABREV"), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(Columna(exportacion, "soluc", "DIA"), (std::vector<std::string>{"2", "0"}));
  EXPECT_EQ(Columna(exportacion, "soluc", "TAREA"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Columna(Temporal(), "SOLUC", "TAREA"), (std::vector<std::string>{"CLAS", "CLAS"}));
  EXPECT_EQ(Columna(Temporal(), "SOLUC", "HORA"), (std::vector<std::string>{"1", "0"}));
  EXPECT_FALSE(juego.pantalla.busy());
}

// P1 is there beforehand with a name of its own, which the export must not overwrite. Exporting
// twice shows that P2, added by the first run, is recognised by the second.
TEST_F(ExportarTest, NameTablesGetTheMissingNamesOnceAndNeverTheStar) {
  ASSERT_TRUE(Temporal()
                  .createTable("proft",
                               {dbf::FieldDef::C("ABREV", 10), dbf::FieldDef::C("NOMBRE", 40),
                                dbf::FieldDef::C("DEPART", 40)},
                               {})
                  .ok);
  {
    dbf::Cursor proft;
    ASSERT_TRUE(proft.open(Temporal(), "proft").ok);
    ASSERT_TRUE(proft.append());
    ASSERT_TRUE(proft.setFieldString("ABREV", "P1"));
    ASSERT_TRUE(proft.setFieldString("NOMBRE", "Ya estaba"));
    ASSERT_TRUE(proft.post());
  }
  JuegoGuionizado juego;
  MExportarClick();
  MExportarClick();
  EXPECT_EQ(Columna(Temporal(), "proft", "ABREV"), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(Columna(Temporal(), "proft", "NOMBRE")[0], "Ya estaba");
  EXPECT_EQ(juego.asistentesExportar, 2);
  EXPECT_FALSE(Temporal().tableExists("AsigNomt"));  // a missing table is skipped
}

// The day-and-hour table with the translator's fields, DIA and HORA as text.
void CrearDiasHoras(const dbf::Database& base, bool conMinutos = true) {
  std::vector<dbf::FieldDef> campos = {
      dbf::FieldDef::C("DIA", 2),       dbf::FieldDef::C("HORA", 2),
      dbf::FieldDef::C("DIHO", 4),      dbf::FieldDef::C("TEXTODIA", 20),
      dbf::FieldDef::C("TEXTOHOR", 20), dbf::FieldDef::C("HORADESDE", 8),
      dbf::FieldDef::C("HORAHASTA", 8)};
  if (conMinutos) campos.push_back(dbf::FieldDef::C("MINUTOS", 5));
  ASSERT_TRUE(base.createTable("DiasHorast", campos, {}).ok);
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(base, "DiasHorast").ok);
  // Repeating the same day and hour shows whether an export edits each matching record or stops at
  // the first.
  for (int k = 0; k < 2; ++k) {  // two records of day 1, hour 1
    ASSERT_TRUE(tabla.append());
    ASSERT_TRUE(tabla.setFieldString("DIA", "1"));
    ASSERT_TRUE(tabla.setFieldString("HORA", "1"));
    ASSERT_TRUE(tabla.post());
  }
}

// Day 1, hour 1 has two records and both are edited; hour 2 has none and is appended. The two
// paths write differently: an edit stores 08:30 and 09:25 with the leading zero and the label in
// TEXTOHOR; an append stores 8:30 and 9:25, leaves TEXTOHOR blank and fills DIHO with day and
// hour, 12.
TEST_F(ExportarTest, DayAndHourRecordsAreEditedOrAppended) {
  NumDias = 1;
  NumHoras = 2;
  // Rows are half hours, so 0 and 2 are the first and the second hour.
  for (int fila : {0, 2}) {
    std::strcpy(TablaHoras[fila].Inicio, "8:30");
    std::strcpy(TablaHoras[fila].Duracion, "55");
    std::strcpy(TablaHoras[fila].Etiqueta, "Primera");
  }
  CrearDiasHoras(Temporal());
  JuegoGuionizado juego;
  MExportarClick();
  EXPECT_TRUE(juego.pantalla.messages().empty());
  const dbf::Database t = Temporal();
  EXPECT_EQ(Columna(t, "DiasHorast", "HORA"), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(Columna(t, "DiasHorast", "HORADESDE"),
            (std::vector<std::string>{"08:30", "08:30", "8:30"}));
  EXPECT_EQ(Columna(t, "DiasHorast", "HORAHASTA"),
            (std::vector<std::string>{"09:25", "09:25", "9:25"}));
  EXPECT_EQ(Columna(t, "DiasHorast", "TEXTOHOR"),
            (std::vector<std::string>{"Primera", "Primera", ""}));
  EXPECT_EQ(Columna(t, "DiasHorast", "DIHO"), (std::vector<std::string>{"", "", "12"}));
  EXPECT_EQ(Columna(t, "DiasHorast", "MINUTOS")[2], "55");
  EXPECT_EQ(Columna(t, "DiasHorast", "TEXTODIA")[0], NombreDia(0));
}

// A disk that fills while the export is written leaves the previous export
// whole, byte for byte, and nothing of the new one; the planner is told.
TEST_F(ExportarTest, AFullDiskLeavesThePreviousExportWhole) {
  Sesion(12, 2);
  {
    JuegoGuionizado juego;
    MExportarClick();
    ASSERT_TRUE(juego.pantalla.messages().empty());
  }
  std::map<std::string, std::string> antes;
  std::uintmax_t mayor = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(CarpetaExportacion())) {
    antes[e.path().filename().string()] = LeerBytes(e.path());
    mayor = std::max(mayor, e.file_size());
  }
  ASSERT_GT(antes.size(), 6u);
  Sesion(3, 3);  // the new export would have one more solution row

  JuegoGuionizado juego;
  {
    // The limit is one byte less than the largest file of the first export, so a set of the same
    // size cannot be written. It ends with this block, which leaves the later export free to
    // succeed.
    prueba::DiscoLleno lleno(mayor - 1);
    EXPECT_EQ(Exportar(), 0);
  }
  ASSERT_EQ(juego.pantalla.messages().size(), 1u);
  EXPECT_NE(juego.pantalla.messages()[0].text.find("La exportaci\xF3n anterior sigue como estaba."),
            std::string::npos);
  std::map<std::string, std::string> despues;
  for (const fs::directory_entry& e : fs::directory_iterator(CarpetaExportacion()))
    despues[e.path().filename().string()] = LeerBytes(e.path());
  // Comparing inside EXPECT_TRUE keeps gtest from printing the binary contents of whole tables
  // when they differ.
  EXPECT_TRUE(despues == antes) << "the previous export changed";

  // With room on the disk the new set takes the old one's place.
  EXPECT_EQ(Exportar(), 1);
  EXPECT_EQ(Columna(dbf::Database(CarpetaExportacion()), "soluc", "DIA").size(), 2u);
  // A subfolder here would be a leftover of the exchange of the old set for the new one.
  for (const fs::directory_entry& e : fs::directory_iterator(CarpetaExportacion()))
    EXPECT_TRUE(e.is_regular_file()) << e.path() << " left behind";
}

// Both faults lie in the day-and-hour data, yet SOLUC and the export folder must not exist
// afterwards, so the check has to come before the first write. The blank HORADESDE of both records
// shows that they were not edited either.
TEST_F(ExportarTest, AFaultFoundByTheCheckWritesNothingAndShowsNoWizard) {
  struct Caso {
    const char* nombre;
    bool conMinutos;
    const char* minutos;
    const char* mensaje;
  } casos[] = {
      {"minutes that are no number", true, "x", "\"x\""},
      {"a table without its field", false, "55", "MINUTOS"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The first case leaves a DiasHorast with MINUTOS behind, and the second needs one without it,
    // so each starts without the folders.
    fs::remove_all(CarpetaExportacion());
    fs::remove_all(CarpetaTemporal());
    std::strcpy(TablaHoras[0].Duracion, caso.minutos);
    CrearDiasHoras(Temporal(), caso.conMinutos);
    JuegoGuionizado juego;
    MExportarClick();
    ASSERT_EQ(juego.pantalla.messages().size(), 1u);
    EXPECT_NE(juego.pantalla.messages()[0].text.find(caso.mensaje), std::string::npos)
        << juego.pantalla.messages()[0].text;
    EXPECT_EQ(juego.asistentesExportar, 0);
    EXPECT_FALSE(fs::exists(CarpetaExportacion()));
    EXPECT_FALSE(Temporal().tableExists("SOLUC"));
    EXPECT_EQ(Columna(Temporal(), "DiasHorast", "HORADESDE"), (std::vector<std::string>{"", ""}));
  }
}

// The minutes are added to the start and wrap at midnight: 23:30 plus 45 is 24:15, written 0:15.
// Halves round up: 13:05 plus 52.5 is 13:57.5, written 13:58. A start that is no time counts as
// midnight, so "x" plus 60 gives 1:00.
TEST(HoraHasta, EndTimesAreTwentyFourHourTexts) {
  struct {
    const char* inicio;
    double minutos;
    const char* fin;
  } casos[] = {{"8:30", 55, "9:25"},     {"08:30", 55, "9:25"}, {"23:30", 45, "0:15"},
               {"13:05", 52.5, "13:58"}, {"x", 60, "1:00"},     {"", 0, "0:00"}};
  for (const auto& c : casos) EXPECT_EQ(HoraHasta(c.inicio, c.minutos), c.fin) << c.inicio;
  EXPECT_EQ(ConCeroInicial("9:25"), "09:25");
  EXPECT_EQ(ConCeroInicial("10:05"), "10:05");
  // An hour outside the day counts as 0. LeerMinutos is stricter: it accepts outer blanks and a
  // decimal comma, but gives no value, rather than 0, for empty text or for a number with a tail
  // such as 5x.
  EXPECT_EQ(MinutosDelDia("25:00"), 0);
  EXPECT_EQ(LeerMinutos(" 55 "), 55);
  EXPECT_EQ(LeerMinutos("52,5"), 52.5);
  EXPECT_FALSE(LeerMinutos(""));
  EXPECT_FALSE(LeerMinutos("5x"));
}

}  // namespace
}  // namespace zel
