#include "generation/AnillosIgualesNumerados.h"

#include <cstdint>

#include "generation/ProfIndet.h"
#include "model/Anillos.h"

namespace zel {

namespace {

// A small table of answers, each place holding the last pair that fell on
// it: the pairs asked about near each other in the search are few.
struct Respuesta {
  uint32_t serie = 0;  // 0: empty
  int32_t a = -1, b = -1;
  bool iguales = false;
};
constexpr uint32_t kPlazas = 4096;

Respuesta& Plaza(int32_t a, int32_t b) {
  static Respuesta tabla[kPlazas];
  const uint32_t h = (static_cast<uint32_t>(a) * 2654435761u) ^ (static_cast<uint32_t>(b) * 40503u);
  return tabla[h % kPlazas];
}

}  // namespace

bool AnillosIgualesNumerados(int a, int b) {
  const int32_t na = NumeroDeAnillo(a);
  const int32_t nb = NumeroDeAnillo(b);
  if (na < 0 || nb < 0) return AnillosIguales(a, b);
  Respuesta& r = Plaza(na, nb);
  if (r.serie != NumerosAnillo.serie || r.a != na || r.b != nb) {
    r = {NumerosAnillo.serie, na, nb, AnillosIguales(a, b)};
  }
  return r.iguales;
}

}  // namespace zel
