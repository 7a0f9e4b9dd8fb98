#pragma once
// The validation tests' school: the shared test school (a fresh model of 5
// days of 6 hours), the in-memory errors table, no data view, and the few
// fields the validators read that the shared helpers leave alone (weights,
// activity flags, group letters, teacher-subject rows).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Validacion.h"
#include "model/ValidacionVista.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
inline void PrintTo(const FilaError& f, std::ostream* os) {
  *os << "{\"" << f.TEXTO << "\", " << f.TABLA << ", LINEA " << f.LINEA << ", ITEM " << f.ITEM
      << "}";
}
}  // namespace zel

namespace zel::prueba {

class EscuelaValidacion : public ::testing::Test {
 protected:
  // Every global at its start value; the seams are the stand-ins (a test
  // installs its own for its lifetime).
  ConstructorEscuela e;

 public:
  int NuevaAsig(const char* abrev, int activ = 0, int pond = 3) {
    const int i = e.asignatura(abrev);
    NomAsignaturas[i].POND = static_cast<uint8_t>(pond);
    NomAsignaturas[i].ACTIV = activ;
    return i;
  }
  int NuevoGrupo(const char* abrev, const char* nivel = "ESO", const char* curso = "1",
                 const char* grupo = "A") {
    return e.grupo(abrev, nivel, curso, grupo);
  }
  int NuevoProf(const char* abrev) { return e.profesor(abrev); }
  int NuevaAula(const char* abrev) { return e.aula(abrev); }
  int NuevaLinea(const char* asig, const char* grup, const char* prof, const char* aula,
                 const char* nhoras, const char* sesi) {
    return e.linea(
        {.asig = asig, .grup = grup, .prof = prof, .aula = aula, .nhoras = nhoras, .sesi = sesi});
  }

  // A teacher-subject row; teachers and their group counts by column.
  static int NuevaAsigProf(const char* asig, const char* nivel, const char* curso,
                           std::vector<std::pair<const char*, int>> columnas) {
    const int i = NumAsigProf++;
    RegAsigProf& r = AsigProfs[i];
    r.ID = i;
    CopiaTexto(r.ASIG, asig);
    CopiaTexto(r.NIVEL, nivel);
    CopiaTexto(r.CURSO, curso);
    for (size_t c = 0; c < columnas.size() && c < PROFES_POR_ASIG; ++c) {
      CopiaTexto(r.PR[c], columnas[c].first);
      r.NGR[c] = static_cast<uint8_t>(columnas[c].second);
    }
    return i;
  }

  static const std::vector<FilaError>& Filas() { return tablaErroresEnMemoria().filas(); }

  // The findings of one table, headings left out.
  static std::vector<FilaError> Hallazgos(const std::string& tabla) {
    std::vector<FilaError> hallazgos;
    for (const FilaError& f : Filas())
      if (f.TABLA == tabla && f.LINEA >= 0) hallazgos.push_back(f);
    return hallazgos;
  }
};

// A finding as the tests expect it.
struct Esperado {
  std::string TEXTO;
  int LINEA;
  int ITEM;
};

inline bool operator==(const FilaError& f, const Esperado& e) {
  return f.TEXTO == e.TEXTO && f.LINEA == e.LINEA && f.ITEM == e.ITEM;
}

inline void PrintTo(const Esperado& e, std::ostream* os) {
  *os << "{\"" << e.TEXTO << "\", LINEA " << e.LINEA << ", ITEM " << e.ITEM << "}";
}

inline ::testing::AssertionResult MismosHallazgos(const std::vector<FilaError>& filas,
                                                  const std::vector<Esperado>& esperados) {
  bool iguales = filas.size() == esperados.size();
  for (size_t i = 0; iguales && i < filas.size(); ++i) iguales = filas[i] == esperados[i];
  if (iguales) return ::testing::AssertionSuccess();
  auto fallo = ::testing::AssertionFailure();
  fallo << "\n got:";
  for (const FilaError& f : filas) fallo << "\n   " << ::testing::PrintToString(f);
  fallo << "\n expected:";
  for (const Esperado& e : esperados) fallo << "\n   " << ::testing::PrintToString(e);
  return fallo;
}

}  // namespace zel::prueba
