// Totals of session texts and the matching of connected sessions with the
// sessions of a line.

#include <cstring>

#include "model/Preferencias.h"
#include "model/ValidacionAsigReglas.h"
#include "platform/core/Cp1252.h"

namespace zel {

namespace {

// Width of the session texts in the table and the model, without terminator.
constexpr int ANCHO_SESIONES = 28;

bool EsSeparador(unsigned char c) { return c == '.' || c == '(' || c == ')'; }

int Longitud(const char* texto) {
  int n = 0;
  while (n < ANCHO_SESIONES && texto[n] != '\0') ++n;
  return n;
}

}  // namespace

int TotalCaracteres(const char* sesiones, bool sinSeparadores) {
  int total = 0;
  for (int i = 0; i < Longitud(sesiones); ++i) {
    const unsigned char c = static_cast<unsigned char>(sesiones[i]);
    if (c == static_cast<unsigned char>(cp1252::kHalf)) {
      total += 1;
    } else if (!(sinSeparadores && EsSeparador(c))) {
      total += 2 * (c - '0');
    }
  }
  return total;
}

int NumeroElementos(const char* sesiones) {
  const int maximo = Longitud(sesiones);
  int k = 0;
  while (k < maximo && ElementoSesiones(sesiones, k) != 0) ++k;
  return k;
}

int TotalElementos(const char* sesiones) {
  int total = 0;
  const int elementos = NumeroElementos(sesiones);
  for (int k = 0; k < elementos; ++k) {
    const unsigned char e = static_cast<unsigned char>(ElementoSesiones(sesiones, k));
    if (!EsSeparador(e)) total += e;
  }
  return total;
}

bool SesionesConexionCoinciden(const char* sesi, const char* sesicon) {
  const char* s = sesi;
  const char* c = sesicon;
  const int ns = Longitud(s);
  const int nc = Longitud(c);
  bool usadaS[ANCHO_SESIONES] = {};
  bool usadaC[ANCHO_SESIONES] = {};
  // A connected session with a half hour meets a session with the same digit
  // and a half hour.
  for (int v = 1; v < nc; ++v) {
    if (c[v] != cp1252::kHalf) continue;
    for (int u = 1; u < ns; ++u) {
      if (s[u] == cp1252::kHalf && !usadaS[u] && !usadaS[u - 1] && s[u - 1] == c[v - 1]) {
        usadaS[u] = usadaS[u - 1] = usadaC[v] = usadaC[v - 1] = true;
        break;
      }
    }
  }
  // Any other connected session meets the first free equal character.
  for (int v = 0; v < nc; ++v) {
    if (usadaC[v] || c[v] == cp1252::kHalf || EsSeparador(static_cast<unsigned char>(c[v])))
      continue;
    for (int u = 0; u < ns; ++u) {
      if (!usadaS[u] && s[u] == c[v]) {
        usadaS[u] = usadaC[v] = true;
        break;
      }
    }
  }
  for (int v = 0; v < nc; ++v)
    if (!usadaC[v] && !EsSeparador(static_cast<unsigned char>(c[v]))) return false;
  return true;
}

}  // namespace zel
