#include "generation/ColocarCuenta.h"

#include <vector>

#include "generation/CuentaPuntuada.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

// The unplaced real sessions of the stack: entry i of `sinColocar` is 1
// while session i is one, and each block of TAM_BLOQUE entries keeps their
// sum. A placement or removal changes an entry and its block's sum (the
// engine does that millions of times in a run); a count over a range, asked
// once per ring shown, adds the whole blocks and the entries at its ends.
struct Cuenta {
  static constexpr int TAM_BLOQUE = 64;
  bool valida = false;
  int ultima = -1;  // UltimaSesion when counted
  const Sesion* sesiones = nullptr;
  std::vector<int> bloques;
  std::vector<char> sinColocar;

  void suma(int i, int delta) { bloques[static_cast<std::size_t>(i / TAM_BLOQUE)] += delta; }
  int prefijo(int i) const {  // entries 0..i
    // Entries past those counted (no stack when counted) are not unplaced.
    if (i >= static_cast<int>(sinColocar.size())) i = static_cast<int>(sinColocar.size()) - 1;
    if (i < 0) return 0;
    const int bloque = i / TAM_BLOQUE;
    int total = 0;
    for (int b = 0; b < bloque; ++b) total += bloques[static_cast<std::size_t>(b)];
    for (int k = bloque * TAM_BLOQUE; k <= i; ++k) total += sinColocar[static_cast<std::size_t>(k)];
    return total;
  }
  void recuenta() {
    ultima = UltimaSesion;
    sesiones = SesionesHorario;
    const int n = SesionesHorario ? ultima + 1 : 0;
    bloques.assign(static_cast<std::size_t>(n > 0 ? n / TAM_BLOQUE + 1 : 1), 0);
    sinColocar.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0);
    for (int i = 0; i < n && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (EsMiembroReal(s) && s.Celda == -1) {
        sinColocar[static_cast<std::size_t>(i)] = 1;
        suma(i, 1);
      }
    }
    valida = true;
  }
  void asegura() {
    if (!valida || ultima != UltimaSesion || sesiones != SesionesHorario) recuenta();
  }
};

Cuenta cuenta;

}  // namespace

void AnotarAnillo(int s) {
  if (!cuenta.valida || cuenta.ultima != UltimaSesion || cuenta.sesiones != SesionesHorario) {
    cuenta.valida = false;
    return;
  }
  RecorreAnillo(s, [](int i) {
    if (i > cuenta.ultima) return true;
    const Sesion& m = SesionesHorario[i];
    const char ahora = (EsMiembroReal(m) && m.Celda == -1) ? 1 : 0;
    if (ahora != cuenta.sinColocar[i]) {
      cuenta.suma(i, ahora - cuenta.sinColocar[i]);
      cuenta.sinColocar[i] = ahora;
    }
    return true;
  });
}

int PonAnilloMotor(int s, int inicio) {
  AnotarAnilloPuntuado(s);
  const int resultado = PonAnillo(s, inicio);
  AnotarAnillo(s);
  return resultado;
}

int QuitaAnilloMotor(int s) {
  AnotarAnilloPuntuado(s);
  const int anterior = QuitaAnillo(s);
  AnotarAnillo(s);
  return anterior;
}

void InvalidarCuentaSinColocar() { cuenta.valida = false; }

int SinColocarEntre(int desde, int hasta) {
  cuenta.asegura();
  if (desde < 0) desde = 0;
  if (hasta > cuenta.ultima) hasta = cuenta.ultima;
  if (desde > hasta) return 0;
  return cuenta.prefijo(hasta) - (desde > 0 ? cuenta.prefijo(desde - 1) : 0);
}

int SinColocar() { return SinColocarEntre(0, UltimaSesion); }

}  // namespace zel
