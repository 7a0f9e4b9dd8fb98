#pragma once
// The candidate order worked out the plain way, as a yardstick for the
// search's own (OrdenHuecosCandidatos), which lays a line's cells out once
// and copies them. Here every day offered makes six passes over its cells,
// one per class, over a working copy of the line's allowed cells in which a
// cell once considered is blanked (so that a day offered twice gives its
// cells once), and every member of the ring is looked at for every cell.
// Same draws, in the same order, with the same arguments.

#include <algorithm>
#include <cstring>
#include <vector>

#include "generation/Azar.h"
#include "generation/CacheRejillas.h"
#include "generation/OrdenCeldas.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"

namespace zel::prueba {

// Whether the ring of a, started at `media` of a day, ends within the day.
inline bool AnilloCabeEnDia(int a, int media) {
  bool cabe = true;
  RecorreAnillo(a, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (!EsMiembroReal(m)) return true;
    const int largo =
        m.IdPieza == SIN_VALOR ? m.Duracion : (m.NumPiezas + m.Desplazamiento) * UnidadDuracion();
    if (media + largo > CeldasDia()) cabe = false;
    return cabe;
  });
  return cabe;
}

inline void OfreceDiaReferencia(int a, char* rejilla, int dia, int paso, std::vector<int>& lista) {
  const int porDia = CeldasDia();
  auto ofrece = [&](int media, char clase) {
    const int celda = dia * porDia + media;
    if (celda < 0 || celda >= CELDAS_SEMANA || rejilla[celda] != clase) return;
    rejilla[celda] = 0;
    if (AnilloCabeEnDia(a, media)) lista.push_back(celda);
  };
  for (char clase : {'o', '.', 'a', 'd', 'p', 'x'}) {
    if (clase == '.') {
      int r = Azar(porDia);
      if (r % 2 == 1) --r;
      for (int k = r; k < porDia + r; k += paso) ofrece(k % porDia, clase);
    } else if (clase == 'd') {
      for (int k = porDia - UnidadDuracion(); k >= 0; k -= paso) ofrece(k, clase);
    } else {
      for (int k = 0; k < porDia; k += paso) ofrece(k, clase);
    }
  }
}

// The teacher's least-loaded day, every day counted cell by cell from a
// drawn day (the first of the fewest wins; a full day never).
inline int DiaMenosCargadoReferencia(int a) {
  const Sesion& s = SesionesHorario[a];
  int profesor = SIN_VALOR;
  for (int id : {s.ProfReasig, s.Prof, s.ProfElegido}) {
    if (id < INDETERMINADO) {
      profesor = id;
      break;
    }
  }
  if (profesor == SIN_VALOR || profesor < 0 || profesor >= CapProfes || !Profes[profesor].Ocupacion)
    return 0;
  const int primero = Azar(NumDias);
  int mejor = CeldasDia(), elegido = 0;
  for (int k = 0; k < NumDias; ++k) {
    const int dia = (primero + k) % NumDias;
    int ocupadas = 0;
    for (int media = 0; media < CeldasDia(); ++media) {
      const int celda = dia * CeldasDia() + media;
      if (celda < CELDAS_SEMANA && Profes[profesor].Ocupacion[celda] != -1) ++ocupadas;
    }
    if (ocupadas < mejor) {
      mejor = ocupadas;
      elegido = dia;
    }
  }
  return elegido;
}

// The list OrdenHuecosCandidatos(a, ...) gives, -1 to the end.
inline std::vector<int> OrdenCandidatasReferencia(int a) {
  std::vector<int> lista;
  const Sesion& s = SesionesHorario[a];
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea) return lista;
  char rejilla[CELDAS_SEMANA];
  std::memcpy(rejilla, CeldasPermitidasLinea(*linea), CELDAS_SEMANA);
  int d0 = DiaMenosCargadoReferencia(a);
  const InfoSesAsig* info = PunteroInfoSesAsig(s.Linea);
  const int semana = info ? info->SesionesSemana : 0;
  if ((NumDias == 3 && semana == 2) || (NumDias == 5 && semana == 3) ||
      (NumDias == 7 && semana == 4)) {
    d0 = 0;
  }
  const int paso = PasoCandidatas(s);
  for (int v = d0; v < 2 * NumDias + d0; v += 2)
    OfreceDiaReferencia(a, rejilla, v % NumDias, paso, lista);
  if (NumDias % 2 == 0) {
    for (int v = d0 + 1; v < 2 * NumDias + d0; v += 2)
      OfreceDiaReferencia(a, rejilla, v % NumDias, paso, lista);
  }
  lista.resize(TAM_LISTA_CANDIDATAS, -1);
  return lista;
}

// Both orders for ring a from the same seed, each with the draw that comes
// after it (the same when both drew alike) and the count returned.
struct DosOrdenes {
  std::vector<int> referencia, propia;
  int siguienteReferencia = 0, siguientePropia = 0;
  int cuenta = 0, cuentaReferencia = 0;
};

inline DosOrdenes OrdenesDesde(int a, uint32_t semilla) {
  DosOrdenes d;
  FijarSemillaAzar(semilla);
  d.referencia = OrdenCandidatasReferencia(a);
  d.siguienteReferencia = Azar(1 << 30);
  d.cuentaReferencia = static_cast<int>(std::find(d.referencia.begin(), d.referencia.end(), -1) -
                                        d.referencia.begin());
  FijarSemillaAzar(semilla);
  d.propia.assign(TAM_LISTA_CANDIDATAS, -7);
  d.cuenta = OrdenHuecosCandidatos(a, d.propia.data());
  d.siguientePropia = Azar(1 << 30);
  return d;
}

}  // namespace zel::prueba
