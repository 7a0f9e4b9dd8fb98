/*
 * Builds a small curriculum template on disk for the group tests. One helper appends a single row
 * from pairs of field name and text, and the other creates the template's tables and feeds that
 * helper the subject names, the course and the course's subjects. Rows refer to each other by
 * text: ABREV ties a subject to its name and NIVCUR ties it to its course. A failed ASSERT ends
 * just the helper it is in, so the caller carries on with the test marked as failed.
 */
#pragma once
// A small curriculum template for the tests of group creation: course ESO 1
// with MAT (4 hours, 1111) and LEN (3 hours, 21) common, FRA (2, 11) and
// ALE (2, 2) optional; every subject named "Nombre <ABREV>", long
// abbreviation "<ABREV>8", weight 2.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dbf/Dbf.h"
#include "storage/TablasTrabajo.h"

namespace zel::prueba {

inline void EscribirFila(dbf::Cursor& tabla,
                         const std::vector<std::pair<const char*, std::string>>& campos) {
  ASSERT_TRUE(tabla.append());
  for (const auto& [campo, valor] : campos)
    ASSERT_TRUE(tabla.setFieldString(campo, valor)) << campo;
  ASSERT_TRUE(tabla.post()) << tabla.lastError();
}

inline void EscribirPlantillaPrueba(const std::string& carpeta) {
  // The result is an error text, so the empty string means that the tables were created.
  ASSERT_EQ(CrearTablasPlantilla(carpeta), "");
  const dbf::Database base(carpeta);
  dbf::Cursor nombres, cursos, asignaturas;
  ASSERT_TRUE(nombres.open(base, "NomAsgpl").ok);
  for (const char* abrev : {"MAT", "LEN", "FRA", "ALE"})
    EscribirFila(nombres, {{"ABREV", abrev},
                           {"ABREV8", std::string(abrev) + "8"},
                           {"NOMBRE", std::string("Nombre ") + abrev},
                           {"POND", "2"}});
  ASSERT_TRUE(cursos.open(base, "NivCurPl").ok);
  EscribirFila(cursos, {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
  ASSERT_TRUE(asignaturas.open(base, "AsigCurPl").ok);
  // N counts from 1 in list order, MAT 1 to ALE 4. The digits of SESIONES add up to NHORAS, as in
  // LEN with 2 + 1 = 3.
  int n = 0;
  for (const auto& [abrev, bloque, horas, sesiones] :
       std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
           {"MAT", "C", "4", "1111"},
           {"LEN", "C", "3", "21"},
           {"FRA", "O", "2", "11"},
           {"ALE", "O", "2", "2"}})
    EscribirFila(asignaturas, {{"N", std::to_string(++n)},
                               {"NIVCUR", "ESO1"},
                               {"ABREV", abrev},
                               {"BLOQUE", bloque},
                               {"NHORAS", horas},
                               {"SESIONES", sesiones}});
}

}  // namespace zel::prueba
