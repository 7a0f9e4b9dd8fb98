#pragma once
// A small school for the validation tests: a fresh model, the in-memory
// errors table, no data view, and helpers that add records the way the data
// view would (ID = index, counts one past the highest record).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Validacion.h"
#include "model/ValidacionVista.h"

namespace zel {
inline void PrintTo(const FilaError& f, std::ostream* os) {
  *os << "{\"" << f.TEXTO << "\", " << f.TABLA << ", LINEA " << f.LINEA << ", ITEM " << f.ITEM
      << "}";
}
}  // namespace zel

namespace zel::prueba {

class EscuelaValidacion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReiniciarModelo(), 1);
    ReiniciarValidacion();
    fijarTablaErrores(nullptr);
    fijarVistaValidacion(nullptr);
    setServiciosDatos(nullptr);
    setServiciosShell(nullptr);
    tablaErroresEnMemoria().vaciar();
    HayErrores = 0;
    ValidacionActiva = 1;
    UsarProfIndet = 0;
  }
  void TearDown() override {
    fijarVistaValidacion(nullptr);
    setServiciosDatos(nullptr);
    setServiciosShell(nullptr);
    fijarTablaErrores(nullptr);
    tablaErroresEnMemoria().vaciar();
  }

 public:
  static int NuevaAsig(const char* abrev, int activ = 0, int pond = 3) {
    const int i = NumNomAsig++;
    NomAsig& n = NomAsignaturas[i];
    n.ID = i;
    CopiaTexto(n.ABREV, abrev);
    CopiaTexto(n.NOMBRE, abrev);
    n.POND = static_cast<uint8_t>(pond);
    n.ACTIV = activ;
    return i;
  }

  static int NuevaEntidad(HorarioEntidad* entidades, int& cuenta, const char* abrev) {
    const int i = cuenta++;
    HorarioEntidad& e = entidades[i];
    e.ID = i;
    e.N = i + 1;
    CopiaTexto(e.ABREV, abrev);
    return i;
  }
  static int NuevoGrupo(const char* abrev, const char* nivel = "ESO", const char* curso = "1",
                        const char* grupo = "A") {
    const int i = NuevaEntidad(Grupos, NumGrupos, abrev);
    CopiaTexto(Grupos[i].NIVEL, nivel);
    CopiaTexto(Grupos[i].CURSO, curso);
    CopiaTexto(Grupos[i].GRUPO, grupo);
    return i;
  }
  static int NuevoProf(const char* abrev) { return NuevaEntidad(Profes, NumProfes, abrev); }
  static int NuevaAula(const char* abrev) { return NuevaEntidad(Aulas, NumAulas, abrev); }

  static int NuevaLinea(const char* asig, const char* grup, const char* prof, const char* aula,
                        const char* nhoras, const char* sesi) {
    const int i = NumLineas++;
    LineaAsig& l = Lineas[i];
    l.ID = i;
    CopiaTexto(l.ASIG, asig);
    CopiaTexto(l.GRUP, grup);
    CopiaTexto(l.PROF, prof);
    CopiaTexto(l.AULA0, aula);
    CopiaTexto(l.NHORAS, nhoras);
    CopiaTexto(l.SESI, sesi);
    return i;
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
