#include "generation/ColocarCuenta.h"

#include <vector>

#include "generation/CuentaPuntuada.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

// Fenwick tree over the stack: entry i is 1 while session i is a real,
// unplaced session.
struct Cuenta {
  bool valida = false;
  int ultima = -1;  // UltimaSesion when counted
  const Sesion* sesiones = nullptr;
  std::vector<int> arbol;  // 1-based
  std::vector<char> sinColocar;

  void suma(int i, int delta) {
    for (int k = i + 1; k < static_cast<int>(arbol.size()); k += k & -k) arbol[k] += delta;
  }
  int prefijo(int i) const {  // entries 0..i
    int total = 0;
    for (int k = i + 1; k > 0; k -= k & -k) total += arbol[k];
    return total;
  }
  void recuenta() {
    ultima = UltimaSesion;
    sesiones = SesionesHorario;
    const int n = SesionesHorario ? ultima + 1 : 0;
    arbol.assign(static_cast<std::size_t>(n > 0 ? n + 1 : 1), 0);
    sinColocar.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0);
    for (int i = 0; i < n && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (EsMiembroReal(s) && s.Celda == -1) {
        sinColocar[i] = 1;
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
