// anillos-bench DOCUMENT.DAT [--seed N]
//
// The cost of one same-ring test (MismoAnillo) as the search asks it: the
// document's timetable is generated headless (zelterra-bench's run at depth
// 2), then every occupied group and teacher cell is asked about against
// every member of a ring of the stack that holds a cell of that row, once
// with the rings numbered (as during a generation) and once walking the
// rings. Prints the nanoseconds per call of each and how many calls agree.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/zelterra-bench/Banco.h"
#include "bench/zelterra-bench/OpcionesBanco.h"
#include "model/Anillos.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

// Pairs (occupant of a cell, a member of a ring met in the same row), as
// the fit check and the freeing of a ring ask them.
std::vector<std::pair<int, int>> Preguntas() {
  std::vector<std::pair<int, int>> preguntas;
  const int semana = 2 * NumDias * NumHoras;
  auto fila = [&](const HorarioEntidad* entidades, int cuenta) {
    for (int e = 0; e < cuenta; ++e) {
      const int32_t* oc = entidades[e].Ocupacion;
      if (entidades[e].ID == SIN_VALOR || !oc) continue;
      std::vector<int> vistos;
      for (int c = 0; c < semana && c < CELDAS_SEMANA; ++c)
        if (oc[c] >= 0 && (vistos.empty() || vistos.back() != oc[c])) vistos.push_back(oc[c]);
      for (int a : vistos)
        for (int b : vistos) preguntas.emplace_back(a, b);
    }
  };
  fila(Grupos, NumGrupos);
  fila(Profes, NumProfes);
  return preguntas;
}

double NanosegundosPorLlamada(const std::vector<std::pair<int, int>>& preguntas, long& suma) {
  constexpr int VUELTAS = 20;
  const auto inicio = std::chrono::steady_clock::now();
  for (int v = 0; v < VUELTAS; ++v)
    for (const auto& [a, b] : preguntas) suma += MismoAnillo(a, b);
  const auto fin = std::chrono::steady_clock::now();
  const double llamadas = static_cast<double>(preguntas.size()) * VUELTAS;
  return std::chrono::duration<double, std::nano>(fin - inicio).count() / llamadas;
}

int Ejecutar(int argc, char** argv) {
  OpcionesBanco opciones;
  std::string error;
  if (!LeerOpcionesBanco(argc, argv, opciones, error)) {
    std::cerr << "anillos-bench: " << error << '\n';
    return BANCO_USO;
  }
  std::ostringstream linea, errores;
  const int generado = EjecutarBanco(opciones, linea, errores);
  if (generado != BANCO_BIEN && generado != BANCO_SIN_GENERACION) {
    std::cerr << errores.str();
    return generado;
  }
  const std::vector<std::pair<int, int>> preguntas = Preguntas();
  long conNumeros = 0, recorriendo = 0;
  NumerarAnillos();
  const double numerados = NanosegundosPorLlamada(preguntas, conNumeros);
  OlvidarNumeracionAnillos();
  const double recorridos = NanosegundosPorLlamada(preguntas, recorriendo);
  int distintas = 0;
  NumerarAnillos();
  for (const auto& [a, b] : preguntas)
    if (MismoAnillo(a, b) != MismoAnilloRecorrido(a, b)) ++distintas;
  OlvidarNumeracionAnillos();
  std::printf("calls=%zu numbered_ns=%.2f walked_ns=%.2f disagree=%d\n", preguntas.size(),
              numerados, recorridos, distintas);
  return distintas == 0 && conNumeros == recorriendo ? 0 : 1;
}

}  // namespace
}  // namespace zel

int main(int argc, char** argv) {
  if (zel::ReiniciarPrograma() == 0) {
    std::cerr << "anillos-bench: not enough memory for the model\n";
    return zel::BANCO_ERROR;
  }
  const int resultado = zel::Ejecutar(argc, argv);
  zel::LiberaMemoria();
  return resultado;
}
