#include "generation/HojaSinSalida.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "generation/CabeSesionInterno.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"

namespace zel {

namespace {

// The cells before `hasta` of the occupancy rows (either may be missing)
// that hold a session: what the fit check's occupant test sees as held
// before it asks whose ring it is. Four cells a step where the processor
// compares four at once: this runs for every leaf of the search.
void AnadeTomadas(const int32_t* fila1, const int32_t* fila2, int hasta, CeldasSemana& tomadas) {
  const int32_t capacidad = CapSesiones;
  auto tomada = [capacidad](const int32_t* fila, int c) {
    return fila && fila[c] >= 0 && fila[c] < capacidad;
  };
  for (int k = 0; k * 64 < hasta; ++k) {
    const int base = k * 64;
    const int cuantas = std::min(64, hasta - base);
    uint64_t palabra = 0;
    int b = 0;
#if defined(__SSE2__)
    const __m128i menosUno = _mm_set1_epi32(-1);
    const __m128i tope = _mm_set1_epi32(capacidad);
    auto cuatro = [&](const int32_t* fila) {
      if (!fila) return _mm_setzero_si128();
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fila + base + b));
      return _mm_and_si128(_mm_cmpgt_epi32(v, menosUno), _mm_cmplt_epi32(v, tope));
    };
    for (; b + 4 <= cuantas; b += 4) {
      const __m128i t = _mm_or_si128(cuatro(fila1), cuatro(fila2));
      palabra |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(t))) << b;
    }
#endif
    for (; b < cuantas; ++b)
      palabra |= uint64_t{tomada(fila1, base + b) || tomada(fila2, base + b)} << b;
    tomadas.Palabra(k) |= palabra;
  }
}

bool AlgunoColocado(int a) {
  bool colocado = false;
  RecorreAnillo(a, [&](int i) {
    colocado = SesionesHorario[i].Celda >= 0;
    return !colocado;
  });
  return colocado;
}

}  // namespace

bool ArranquesTopados(const AnilloPreparado& preparado, CeldasSemana& topados) {
  topados = CeldasSemana{};
  if (!SesionValidaMotor(preparado.anillo) || AlgunoColocado(preparado.anillo)) return false;
  const int usadas = CeldasSemanaUsadas();
  for (int k = 0; k < preparado.cuenta; ++k) {
    const AnilloPreparado::Miembro& m = preparado.miembros[k];
    if (m.desplazamiento < 0 || m.len <= 0) return false;
    // A start is one of the week's cells; its span reaches at most this far.
    const int hasta = std::min(CELDAS_SEMANA, usadas - 1 + m.desplazamiento + m.len);
    CeldasSemana tomadas;
    AnadeTomadas(m.grupo, m.profesor, hasta, tomadas);
    if (tomadas.Vacia()) continue;
    for (int j = 0; j < m.len; ++j) topados |= tomadas.Adelantada(m.desplazamiento + j);
  }
  return true;
}

}  // namespace zel
