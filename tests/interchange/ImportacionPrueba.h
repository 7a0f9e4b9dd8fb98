#pragma once
// The setting of the import tests: a fresh program folder with its work
// tables (and the Import folder they complete), every seam scripted, and
// helpers that write the interchange tables a translator would leave and
// read back the work tables an import filled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Carpetas.h"
#include "platform/dbf/Dbf.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel::prueba {

using Fila = std::vector<std::string>;
using dbf::FieldDef;

class ImportacionPrueba : public ::testing::Test {
 public:
  // Writes the table `archivo` into `carpeta` (made when missing) with the
  // fields given and one row per entry of `filas`, each value given as text
  // in field order (numbers as their digits, logicals "T" or "F").
  static void Escribir(const std::string& carpeta, const std::string& archivo,
                       const std::vector<FieldDef>& campos, const std::vector<Fila>& filas) {
    std::filesystem::create_directories(carpeta);
    dbf::Database base(carpeta);
    ASSERT_TRUE(base.createTable(archivo, campos, {})) << archivo;
    dbf::Cursor tabla;
    ASSERT_TRUE(tabla.open(base, archivo));
    for (const Fila& fila : filas) {
      ASSERT_TRUE(tabla.append());
      for (std::size_t i = 0; i < fila.size() && i < campos.size(); ++i)
        ASSERT_TRUE(tabla.setFieldString(campos[i].name, fila[i])) << tabla.lastError();
      ASSERT_TRUE(tabla.post()) << tabla.lastError();
    }
  }
  static void EscribirTemporal(const std::string& archivo, const std::vector<FieldDef>& campos,
                               const std::vector<Fila>& filas) {
    Escribir(CarpetaTemporal(), archivo, campos, filas);
  }

  // The field `campo` of every row of the work table `archivo`, in record order.
  static std::vector<std::string> Columna(const std::string& archivo, const std::string& campo) {
    dbf::Cursor tabla;
    std::vector<std::string> valores;
    if (!tabla.open(dbf::Database(DirPrograma), archivo)) return {"(no abre)"};
    for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsString(campo));
    return valores;
  }
  static int Filas(const std::string& archivo) {
    dbf::Cursor tabla;
    if (!tabla.open(dbf::Database(DirPrograma), archivo)) return -1;
    return tabla.recordCount();
  }

 protected:
  void SetUp() override { ASSERT_EQ(CrearTablas(), 1); }

  ProgramaPrueba programa_;
  JuegoGuionizado juego_;
};

// The four master tables a translator leaves, three rows each: subjects
// MAT (an activity when `conTarea`), LEN, EF; groups 1A, 1B, 2A; teachers
// P1 to P3; rooms A1 to A3.
inline void EscribirMaestras(bool conTarea = true) {
  std::vector<FieldDef> asignaturas{FieldDef::C("NOMBRE", 40), FieldDef::C("COD", 10),
                                    FieldDef::C("CODLARGO", 10)};
  std::vector<Fila> filasAsig{{"Matem\xE1ticas", "MAT", "MATEM"},
                              {"Lengua", "LEN", "LENGUA"},
                              {"Educaci\xF3n f\xEDsica", "EF", "EDFIS"}};
  if (conTarea) {
    asignaturas.push_back(FieldDef::L("ESTAREA"));
    filasAsig[0].push_back("F");
    filasAsig[1].push_back("T");
    filasAsig[2].push_back("");
  }
  ImportacionPrueba::Escribir(CarpetaTemporal(), "AsigNomt.dbf", asignaturas, filasAsig);
  ImportacionPrueba::Escribir(
      CarpetaTemporal(), "GRUPOST.DBF",
      {FieldDef::C("ABREV", 10), FieldDef::C("TURNO", 1), FieldDef::C("NIVEL", 5),
       FieldDef::C("CURSO", 3), FieldDef::C("GRUPO", 1), FieldDef::C("TUTOR", 10)},
      {{"1A", "M", "ESO", "1", "A", "P1"},
       {"1B", "M", "ESO", "1", "B", "P2"},
       {"2A", "M", "ESO", "2", "A", ""}});
  ImportacionPrueba::Escribir(
      CarpetaTemporal(), "PROFT.DBF",
      {FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 40), FieldDef::C("DEPART", 40)},
      {{"P1", "Ana", "Ciencias"}, {"P2", "Luis", "Letras"}, {"P3", "Eva", "Ciencias"}});
  ImportacionPrueba::Escribir(
      CarpetaTemporal(), "aulat.dbf",
      {FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 40), FieldDef::C("EDIFICIO", 1)},
      {{"A1", "Aula 1", "N"}, {"A2", "Aula 2", "N"}, {"A3", "Laboratorio", "S"}});
}

}  // namespace zel::prueba
