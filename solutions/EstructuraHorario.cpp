#include "solutions/EstructuraHorario.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "generation/Generar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/DisgregarSesion.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"

namespace zel {

namespace {

// What happens to one old (day, position) under the operation: the new
// (day, position), or dropped.
struct Regla {
  enum Clase { InsHora, ElimHora, InsDia, ElimDia } clase;
  int punto;  // A for hours, d0 for days
  bool Mueve(int& d, int& p) const {
    switch (clase) {
      case InsHora:
        p = PosicionInsertada(p, punto);
        return true;
      case ElimHora:
        if (p == punto || p == punto + 1) return false;
        if (p > punto) p -= 2;
        return true;
      case InsDia:
        if (d >= punto) ++d;
        return true;
      case ElimDia:
        if (d == punto) return false;
        if (d > punto) --d;
        return true;
    }
    return false;
  }
  bool DeHoras() const { return clase == InsHora || clase == ElimHora; }
};

struct Forma {
  int dias, horas;
  int PorDia() const { return 2 * horas; }
};

void RelayCuadricula(char* cuadricula, const Regla& regla, Forma vieja, Forma nueva) {
  char copia[CELDAS_SEMANA];
  std::memcpy(copia, cuadricula, CELDAS_SEMANA);
  std::memset(cuadricula, '.', CELDAS_SEMANA);
  for (int d = 0; d < vieja.dias; ++d) {
    for (int p = 0; p < vieja.PorDia(); ++p) {
      const int viejo = d * vieja.PorDia() + p;
      if (viejo >= CELDAS_SEMANA) continue;
      int d2 = d, p2 = p;
      if (!regla.Mueve(d2, p2) || d2 >= nueva.dias || p2 >= nueva.PorDia()) continue;
      const int nuevo = d2 * nueva.PorDia() + p2;
      if (nuevo >= 0 && nuevo < CELDAS_SEMANA) cuadricula[nuevo] = copia[viejo];
    }
  }
}

bool EsDia(char c) { return c >= 'A' && c <= 'G'; }
bool EsPosicion(char c) { return c != '@' && c != 0; }

// Moves a from-to pair of positions for an hour operation.
void MuevePosiciones(char* e, const Regla& regla) {
  const bool hayDesde = EsPosicion(e[2]), hayHasta = EsPosicion(e[3]);
  const int desde = e[2] - '0', hasta = e[3] - '0';
  int nd = desde, nh = hasta;
  if (regla.clase == Regla::InsHora) {
    // A range ending exactly where the hour goes in stays before it.
    if (desde >= regla.punto) {
      nd += 2;
      nh += 2;
    } else if (hasta > regla.punto) {
      nh += 2;
    }
  } else {
    nd = LimiteEliminado(desde, regla.punto);
    nh = LimiteEliminado(hasta, regla.punto);
  }
  if (hayDesde) e[2] = static_cast<char>('0' + std::max(0, nd));
  if (hayHasta) e[3] = static_cast<char>('0' + std::max(0, nh));
}

// Renumbers a day letter for a day operation; false when the day goes.
bool MueveDia(char& c, const Regla& regla) {
  if (!EsDia(c)) return true;
  int d = c - 'A', p = 0;
  if (!regla.Mueve(d, p)) return false;
  if (d > 6) return false;
  c = static_cast<char>('A' + d);
  return true;
}

// Re-lays every entry of a preference code that holds positions or a day:
// day entries, every-day entries, number-of-days entries and the 'I'/'i'
// pairs of an interval spanning days. Digit macros ('B') and the
// alternation entry ('T') hold neither and stay. Entries of a deleted day
// are dropped (an 'I' with its 'i') and the rest close up.
void RelayCodigo(char* codigo, const Regla& regla) {
  if (codigo[0] == 0) return;
  char entradas[ENTRADAS_PREF][4] = {};
  int n = 0;
  for (int i = 0; i < ENTRADAS_PREF; ++i) {
    char* e = codigo + 4 * i;
    if (e[0] == 0) continue;
    const bool par = e[1] == 'I' && i + 1 < ENTRADAS_PREF && codigo[4 * (i + 1) + 1] == 'i';
    const int cuantas = par ? 2 : 1;
    char copia[2][4];
    std::memcpy(copia, e, 4 * static_cast<std::size_t>(cuantas));
    bool queda = true;
    for (int k = 0; k < cuantas; ++k) {
      char* x = copia[k];
      if (x[1] == 'B' || x[0] == 'T') continue;
      const bool conPosiciones = EsDia(x[0]) || x[0] == '@' || (x[0] >= '1' && x[0] <= '9');
      if (regla.DeHoras()) {
        if (conPosiciones) MuevePosiciones(x, regla);
      } else if (!MueveDia(x[0], regla)) {
        queda = false;
      }
    }
    if (queda) {
      for (int k = 0; k < cuantas && n < ENTRADAS_PREF; ++k)
        std::memcpy(entradas[n++], copia[k], 4);
    }
    i += cuantas - 1;
  }
  std::memset(codigo, 0, 4 * ENTRADAS_PREF);
  std::memcpy(codigo, entradas, 4 * static_cast<std::size_t>(n));
}

// The cuts of the day after an hour operation, compacted to the left: a
// cut that lands on another, on 0 or on the day's end is dropped.
void MueveCortes(const Regla& regla) {
  int32_t* cortes[] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  std::vector<int32_t> nuevos;
  for (int32_t* c : cortes) {
    if (*c <= 0) continue;
    const int nuevo = regla.clase == Regla::InsHora ? (2 * *c >= regla.punto ? *c + 1 : *c)
                                                    : LimiteEliminado(2 * *c, regla.punto) / 2;
    if (nuevo <= 0 || nuevo >= NumHoras) continue;
    if (!nuevos.empty() && nuevos.back() >= nuevo) continue;
    nuevos.push_back(nuevo);
  }
  for (std::size_t k = 0; k < 6; ++k) *cortes[k] = k < nuevos.size() ? nuevos[k] : 0;
  CalculaTramos();
}

// Splits the blocks with a piece starting at the point, so that only the
// pieces concerned move or leave.
void DisgregaEnPunto(const Regla& regla, Forma vieja) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (s.Celda < 0 || s.Disgregada || s.NumPiezas <= 1) continue;
    if (s.Celda % vieja.PorDia() != regla.punto) continue;
    SesionPanel = i;
    DisgregarSesion(i);
  }
}

void SacaAnillo(int s) {
  RecorreAnillo(s, [](int i) {
    SesionesHorario[i].Celda = -1;
    return true;
  });
}

void MueveSesiones(const Regla& regla, Forma vieja, Forma nueva) {
  std::vector<int> fuera;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    Sesion& s = SesionesHorario[i];
    if (s.Celda < 0) continue;
    int d = s.Celda / vieja.PorDia(), p = s.Celda % vieja.PorDia();
    if (!regla.Mueve(d, p) || d >= nueva.dias || p >= nueva.PorDia()) {
      s.Celda = -1;
      fuera.push_back(i);
      continue;
    }
    s.Celda = d * nueva.PorDia() + p;
  }
  for (int s : fuera) SacaAnillo(s);
}

void MueveTextos(const Regla& regla, Forma vieja, Forma nueva) {
  if (TextosLibres == nullptr) return;
  for (int i = 0; i < CapTextosLibres; ++i) {
    TextoLibre& t = TextosLibres[i];
    if (t.Celda < 0) continue;
    int d = t.Celda / vieja.PorDia(), p = t.Celda % vieja.PorDia();
    if (!regla.Mueve(d, p) || d >= nueva.dias || p >= nueva.PorDia()) {
      t.Celda = -1;
      continue;
    }
    t.Celda = static_cast<int16_t>(d * nueva.PorDia() + p);
  }
  NumTextosLibres = ContarTextosLibres();
}

void RelayEntidades(HorarioEntidad* entidades, int cuantas, const Regla& regla, Forma vieja,
                    Forma nueva) {
  if (entidades == nullptr) return;
  for (int i = 0; i < cuantas; ++i) {
    RelayCuadricula(entidades[i].Cuadricula, regla, vieja, nueva);
    RelayCodigo(entidades[i].CodigoPref, regla);
  }
}

void Aplica(const Regla& regla, Forma nueva) {
  const Forma vieja{NumDias, NumHoras};
  LimpiaOcupacion();
  if (regla.DeHoras()) DisgregaEnPunto(regla, vieja);
  NumDias = nueva.dias;
  NumHoras = nueva.horas;
  RelayEntidades(Grupos, CapGrupos, regla, vieja, nueva);
  RelayEntidades(Profes, CapProfes, regla, vieja, nueva);
  RelayEntidades(Aulas, CapAulas, regla, vieja, nueva);
  for (int i = 0; Lineas != nullptr && i < CapLineas; ++i) {
    RelayCuadricula(Lineas[i].Cuadricula, regla, vieja, nueva);
    RelayCodigo(Lineas[i].CodigoPref, regla);
  }
  if (regla.DeHoras()) MueveCortes(regla);
  MueveSesiones(regla, vieja, nueva);
  MueveTextos(regla, vieja, nueva);
  DocumentoEnCurso.DatosModificados();
  DocumentoEnCurso.SolucionCambiada();
  RegenerarModelo();
}

}  // namespace

int PosicionInsertada(int p, int A) { return p < A ? p : p + 2; }

int LimiteEliminado(int p, int A) {
  if (p <= A) return p;
  if (p < A + 2) return A;
  return p - 2;
}

int ContarTextosLibres() {
  int n = 0;
  for (int i = 0; TextosLibres != nullptr && i < CapTextosLibres; ++i)
    if (TextosLibres[i].Celda >= 0) ++n;
  return n;
}

bool InsertarHora(int a) {
  if (a < 0 || a > NumHoras || NumHoras >= 20) return false;
  Aplica({Regla::InsHora, 2 * a}, {NumDias, NumHoras + 1});
  return true;
}

bool EliminarHora(int a) {
  if (a < 0 || a >= NumHoras || NumHoras <= 1) return false;
  Aplica({Regla::ElimHora, 2 * a}, {NumDias, NumHoras - 1});
  return true;
}

bool InsertarDia(int d0) {
  if (d0 < 0 || d0 > NumDias || NumDias >= 7) return false;
  Aplica({Regla::InsDia, d0}, {NumDias + 1, NumHoras});
  return true;
}

bool EliminarDia(int d0) {
  if (d0 < 0 || d0 >= NumDias || NumDias <= 1) return false;
  Aplica({Regla::ElimDia, d0}, {NumDias - 1, NumHoras});
  return true;
}

}  // namespace zel
