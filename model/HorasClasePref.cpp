// How far an occupancy row is from fulfilling a preference code.
//
// Entries read here: count entries ('1'..'9' days that must keep an interval
// free, with a strength letter), pair entries ('I' followed by 'i': two
// intervals weighed together) and block entries ('B': free parts of a day).

#include <algorithm>

#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Preferencias.h"

namespace zel {

namespace {

struct Entrada {
  char dia, clase, desde, hasta;
};

Entrada LeeEntrada(const char* codigo, int i) {
  const char* e = codigo + 4 * i;
  return {e[0], e[1], e[2], e[3]};
}

bool EsCuenta(const Entrada& e) {
  return e.dia >= '1' && e.dia <= '9' && e.clase != 'B' && e.clase != 'I';
}
bool EsParejaInicio(const Entrada& e) { return e.clase == 'I'; }
bool EsBloque(const Entrada& e) { return e.clase == 'B'; }

// A half-hour interval [desde, hasta) of one day.
struct Intervalo {
  int dia, desde, hasta;
};

Intervalo IntervaloDe(int dia, char desde, char hasta) {
  int a = desde < '0' ? 0 : desde - '0';
  int b = std::clamp(hasta - '0', 0, CeldasDia());
  return {dia, std::min(a, CeldasDia()), b};
}

// The candidate slot as a day and a position within the day (day -1: none).
struct Candidato {
  int dia = -1, pos = -1;
};

Candidato CandidatoDe(int celda) {
  if (celda < 0 || NumHoras <= 0) return {};
  return {celda / CeldasDia(), celda % CeldasDia()};
}

bool Contiene(const Intervalo& iv, const Candidato& c) {
  return c.dia == iv.dia && c.pos >= iv.desde && c.pos < iv.hasta;
}

// Reads the row through a predicate that tells whether a cell counts as taken.
template <typename Ocupada>
bool TieneOcupada(const Intervalo& iv, Ocupada ocupada) {
  if (iv.dia < 0 || iv.dia >= NumDias) return false;
  for (int p = iv.desde; p < iv.hasta; ++p)
    if (ocupada(iv.dia * CeldasDia() + p)) return true;
  return false;
}

// Days of the week on which the interval is entirely free (and does not hold
// the candidate slot).
template <typename Ocupada>
int DiasLibres(const Entrada& e, const Candidato& c, Ocupada ocupada) {
  int libres = 0;
  for (int d = 0; d < NumDias; ++d) {
    Intervalo iv = IntervaloDe(d, e.desde, e.hasta);
    if (!TieneOcupada(iv, ocupada) && !Contiene(iv, c)) ++libres;
  }
  return libres;
}

// Free parts (segments between the cuts) of a day.
template <typename Ocupada>
int TramosLibres(int dia, const Candidato& c, Ocupada ocupada) {
  if (dia < 0 || dia >= NumDias) return NumTramos;
  int libres = 0;
  for (int k = 0; k < NumTramos && k + 1 < MAX_TRAMOS; ++k) {
    int fin = InicioTramo[k + 1] < 0 ? CeldasDia() : InicioTramo[k + 1];
    Intervalo iv{dia, InicioTramo[k], std::min(fin, CeldasDia())};
    if (!TieneOcupada(iv, ocupada) && !Contiene(iv, c)) ++libres;
  }
  return libres;
}

int PartesPedidas(const Entrada& e) {
  int n = e.desde - '0';
  return n > NumTramos ? NumTramos - 1 : n;
}

int DiaDe(char c) { return c - 'A'; }

template <typename Ocupada>
int NoCumplidas(const char* codigo, int celda, char umbral, Ocupada ocupada) {
  if (codigo == nullptr || codigo[0] == 0) return 0;
  Candidato c = CandidatoDe(celda);
  for (int i = 0; i < ENTRADAS_PREF; ++i) {
    Entrada e = LeeEntrada(codigo, i);
    if (EsBloque(e)) {
      if (e.dia != '@' && DiaDe(e.dia) != c.dia) continue;
      int pedidas = PartesPedidas(e);
      int libres = TramosLibres(c.dia, c, ocupada);
      if (libres < pedidas) return pedidas - libres;
    } else if (EsParejaInicio(e)) {
      if (i + 1 >= ENTRADAS_PREF || LeeEntrada(codigo, i + 1).clase != 'i') continue;
      Entrada f = LeeEntrada(codigo, ++i);
      bool todos = e.dia == '@' || f.dia == '@';
      int diaA = todos ? c.dia : DiaDe(e.dia);
      int diaB = todos ? c.dia : DiaDe(f.dia);
      if (!todos && c.dia != diaA && c.dia != diaB) continue;
      int resultado = 2;
      for (const Intervalo& iv :
           {IntervaloDe(diaA, e.desde, e.hasta), IntervaloDe(diaB, f.desde, f.hasta)})
        if (TieneOcupada(iv, ocupada) || Contiene(iv, c)) --resultado;
      if (resultado < 1) return 2 - resultado;
    } else if (EsCuenta(e)) {
      bool fuerte = (e.clase == 'p' || e.clase == 'x' || e.clase == 'z') && e.clase >= umbral;
      if (!fuerte) continue;
      int pedidos = e.dia - '0';
      int libres = DiasLibres(e, c, ocupada);
      if (libres < pedidos) return pedidos - libres;
    }
  }
  return 0;
}

// The occupancy row a session's preferences are weighed on: its group, else
// its teacher, else its room (first layer); null when it has none.
const int32_t* FilaDeSesion(const Sesion& s) {
  auto valida = [](int i, int cap, const HorarioEntidad* a) {
    return a != nullptr && i >= 0 && i < cap && a[i].ID != SIN_VALOR && a[i].Ocupacion != nullptr;
  };
  int g = s.GrupoReasig < INDETERMINADO ? s.GrupoReasig : s.Grupo;
  if (valida(g, CapGrupos, Grupos)) return Grupos[g].Ocupacion;
  int p = s.ProfReasig < INDETERMINADO ? s.ProfReasig
          : s.Prof < INDETERMINADO     ? s.Prof
          : s.Prof == INDETERMINADO    ? s.ProfElegido
                                       : SIN_VALOR;
  if (valida(p, CapProfes, Profes)) return Profes[p].Ocupacion;
  int a = s.AulaReasig < INDETERMINADO ? s.AulaReasig
          : s.Aula < INDETERMINADO     ? s.Aula
          : s.Aula == INDETERMINADO    ? s.AulaElegida
                                       : SIN_VALOR;
  if (valida(a, CapAulas, Aulas)) return Aulas[a].Ocupacion;
  return nullptr;
}

}  // namespace

bool CodigoConCuentas(const char* codigo) {
  if (codigo == nullptr || codigo[0] == 0) return false;
  for (int i = 0; i < ENTRADAS_PREF; ++i) {
    const Entrada e = LeeEntrada(codigo, i);
    if (EsBloque(e) || EsParejaInicio(e) || EsCuenta(e)) return true;
  }
  return false;
}

int PrefNoCumplidas(const int32_t* fila, const char* codigo, int celda, char umbral) {
  return NoCumplidas(codigo, celda, umbral, [fila](int i) { return fila[i] != -1; });
}

int PrefNoCumplidasSesion(const Sesion& sesion, const char* codigo, int celda, char umbral) {
  const int32_t* fila = FilaDeSesion(sesion);
  if (fila == nullptr) return 0;
  const int linea = sesion.Linea;
  return NoCumplidas(codigo, celda, umbral, [fila, linea](int i) {
    int s = fila[i];
    return s >= 0 && s <= UltimaSesion && s < CapSesiones && SesionesHorario[s].Linea == linea;
  });
}

int PrefNoCumplidasHorario(const int32_t* fila, const char* codigo) {
  if (codigo == nullptr || codigo[0] == 0) return 0;
  auto ocupada = [fila](int i) { return fila[i] != -1; };
  const Candidato ninguno;
  int total = 0;
  for (int i = 0; i < ENTRADAS_PREF; ++i) {
    Entrada e = LeeEntrada(codigo, i);
    if (EsBloque(e)) {
      int n = PartesPedidas(e);
      if (e.dia == '@') {
        for (int d = 0; d < 7; ++d) total += n - TramosLibres(d, ninguno, ocupada);
      } else {
        total += n - TramosLibres(DiaDe(e.dia), ninguno, ocupada) + 6 * (n - NumTramos);
      }
    } else if (EsParejaInicio(e)) {
      if (i + 1 >= ENTRADAS_PREF || LeeEntrada(codigo, i + 1).clase != 'i') continue;
      Entrada f = LeeEntrada(codigo, ++i);
      if (e.dia == '@' || f.dia == '@') {
        for (int d = 0; d < NumDias; ++d)
          for (const Intervalo& iv :
               {IntervaloDe(d, e.desde, e.hasta), IntervaloDe(d, f.desde, f.hasta)})
            total += TieneOcupada(iv, ocupada) ? 1 : 0;
      } else {
        total += TieneOcupada(IntervaloDe(DiaDe(e.dia), e.desde, e.hasta), ocupada) ? 1 : 0;
        total += TieneOcupada(IntervaloDe(DiaDe(f.dia), f.desde, f.hasta), ocupada) ? 1 : 0;
      }
    } else if (EsCuenta(e)) {
      total += (e.dia - '0') - DiasLibres(e, ninguno, ocupada);
    }
  }
  return total < 0 ? 0 : total;
}

}  // namespace zel
