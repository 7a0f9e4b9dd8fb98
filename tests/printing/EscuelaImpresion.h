#pragma once
// A small school for the timetable print tests: teachers A1, A10, B2, C3,
// D4 and *X (A1 in "MATEMATICAS", the others in "LENGUA"), groups 1A and
// 11A, rooms R1 and R2, subject MAT and a line of MAT for 1A with A1 in R1
// of two-hour sessions. The settings are those of a first run, on the
// school's own week.

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/Document.h"
#include "platform/report/Layout.h"
#include "storage/Configuracion.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel::prueba {

struct EscuelaImpresion : ConstructorEscuela {
  int mat, g1a, g11a, a1, a10, b2, c3, d4, x, r1, r2, lin, lin11;
  explicit EscuelaImpresion(int dias = 5, int horas = 6, bool medias = false)
      : ConstructorEscuela(dias, horas, medias) {
    const int32_t numDias = NumDias, numHoras = NumHoras, mediasHoras = MediasHoras;
    ConfiguracionPorDefecto();
    NumDias = numDias;
    NumHoras = numHoras;
    MediasHoras = mediasHoras;
    for (ConfCelda& c : ConfCeldas) c.HoraHasta = NumHoras;
    mat = asignatura("MAT");
    g1a = grupo("1A");
    g11a = grupo("11A");
    a1 = profesor("A1");
    a10 = profesor("A10");
    b2 = profesor("B2");
    c3 = profesor("C3");
    d4 = profesor("D4");
    x = profesor("*X");
    for (int p : {a1, a10, b2, c3, d4, x})
      std::strcpy(Profes[p].DEPART, p == a1 ? "MATEMATICAS" : "LENGUA");
    r1 = aula("R1");
    r2 = aula("R2");
    lin = linea("MAT", "1A", "A1", "R1", "4", "22");
    lin11 = linea("MAT", "11A", "B2", "R2", "2", "2");
    claves();
  }
};

// The texts of every switched-on text item named `item`, page after page.
inline std::vector<std::string> TextosDe(const report::Document& doc, const std::string& item) {
  std::vector<std::string> r;
  for (const report::Page& p : doc.pages)
    for (const report::DrawOp* op : p.opsOf(item))
      if (op->kind == report::DrawOp::Kind::Text) r.push_back(op->text.toStdString());
  return r;
}

// The box operations of an item, page after page.
inline std::vector<report::DrawOp> CajasDe(const report::Document& doc, const std::string& item) {
  std::vector<report::DrawOp> r;
  for (const report::Page& p : doc.pages)
    for (const report::DrawOp& op : p.ops)
      if (op.kind == report::DrawOp::Kind::Box && op.item == item) r.push_back(op);
  return r;
}

}  // namespace zel::prueba
