#include "generation/RepresentanteNumerado.h"

#include <cassert>
#include <cstdint>
#include <vector>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

// What is kept of one ring.
struct Anillo {
  bool hecho = false;
  bool hayReales = false;
  int menor = 0;   // the smallest Desplazamiento + Pieza of a real member
  int unico = -1;  // the only real member that has it; -1 when several do
};

struct Tabla {
  uint32_t serie = 0;
  std::vector<Anillo> anillos;  // by ring number
};

Anillo& DelAnillo(int32_t numero) {
  static Tabla tabla;
  if (tabla.serie != NumerosAnillo.serie) {
    tabla.serie = NumerosAnillo.serie;
    tabla.anillos.assign(static_cast<std::size_t>(NumerosAnillo.cuenta), Anillo{});
  }
  Anillo& a = tabla.anillos[static_cast<std::size_t>(numero)];
  if (!a.hecho) {
    a.hecho = true;
    RecorreAnillo(numero, [&](int i) {
      const Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s)) return true;
      const int desplazamiento = s.Desplazamiento + s.Pieza;
      if (!a.hayReales || desplazamiento < a.menor) {
        a.hayReales = true;
        a.menor = desplazamiento;
        a.unico = i;
      } else if (desplazamiento == a.menor) {
        a.unico = -1;
      }
      return true;
    });
  }
  return a;
}

int Representante(int s) {
  const int32_t numero = NumeroDeAnillo(s);
  // The ring's number is its smallest member's index, where the walk starts.
  if (numero < 0 || numero >= NumerosAnillo.cuenta) return SesionDeAnillo(s);
  const Anillo& a = DelAnillo(numero);
  if (!a.hayReales) return s;
  // The walk from s meets s first: it wins the ties.
  const Sesion& ss = SesionesHorario[s];
  if (EsMiembroReal(ss) && ss.Desplazamiento + ss.Pieza == a.menor) return s;
  if (a.unico >= 0) return a.unico;
  return SesionDeAnillo(s);  // which of the tied members is met first from s
}

}  // namespace

int RepresentanteNumerado(int s) {
  const int r = Representante(s);
  assert(r == SesionDeAnillo(s));
  return r;
}

}  // namespace zel
