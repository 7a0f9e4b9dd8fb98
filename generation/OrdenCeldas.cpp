#include "generation/OrdenCeldas.h"

#include <cstring>

#include "generation/Azar.h"
#include "generation/CacheRejillas.h"
#include "generation/Criterios.h"
#include "generation/EstadoGenerar.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"

namespace zel {

namespace {

// Classes of cells in the order they are offered within a day.
constexpr char kClases[] = {'o', '.', 'a', 'd', 'p', 'x'};

bool SesionValida(int a) {
  return SesionesHorario && a >= 0 && a < CapSesiones && a <= UltimaSesion;
}

int SesionesSemanaDe(int linea) {
  const InfoSesAsig* info = PunteroInfoSesAsig(linea);
  return info ? info->SesionesSemana : 0;
}

// Weeks where every-other-day placement from the first day fits exactly.
bool DiasAlternosDesdeLunes(int sesionesSemana) {
  return (NumDias == 3 && sesionesSemana == 2) || (NumDias == 5 && sesionesSemana == 3) ||
         (NumDias == 7 && sesionesSemana == 4);
}

// Offers one cell: only a cell of the class does anything in
// AnadirCeldaCandidata, so the others are passed over here.
void Ofrece(int a, int dia, int media, char* rejilla, char clase, int* lista, int& cuenta) {
  const int celda = dia * CeldasDia() + media;
  if (celda < 0 || celda >= CELDAS_SEMANA || rejilla[celda] != clase) return;
  AnadirCeldaCandidata(a, dia, media, rejilla, clase, lista, cuenta);
}

void OfreceDia(int a, int dia, char* rejilla, int* lista, int& cuenta, int paso) {
  const int porDia = CeldasDia();
  const int u = UnidadDuracion();
  for (char clase : kClases) {
    switch (clase) {
      case '.': {
        int r = Azar(porDia);
        if (r % 2 == 1) --r;
        for (int k = r; k < porDia + r; k += paso) {
          Ofrece(a, dia, k % porDia, rejilla, clase, lista, cuenta);
        }
        break;
      }
      case 'd':
        for (int k = porDia - u; k >= 0; k -= paso) {
          Ofrece(a, dia, k, rejilla, clase, lista, cuenta);
        }
        break;
      default:
        for (int k = 0; k < porDia; k += paso) {
          Ofrece(a, dia, k, rejilla, clase, lista, cuenta);
        }
        break;
    }
  }
}

}  // namespace

int PasoCandidatas(const Sesion& s) {
  if (MediasHoras == 0) return 2;
  if (SesionesEnMitadHora) return 1;
  return LongitudSesion(s) % 2 == 1 ? 1 : 2;
}

bool CabeEnDia(const Sesion& m, int /*dia*/, int media) {
  const int porDia = CeldasDia();
  if (m.IdPieza == SIN_VALOR) return media + m.Duracion <= porDia;
  return media + (m.NumPiezas + m.Desplazamiento) * UnidadDuracion() <= porDia;
}

void AnadirCeldaCandidata(int a, int dia, int media, char* rejilla, char clase, int* lista,
                          int& cuenta) {
  const int celda = dia * CeldasDia() + media;
  if (celda < 0 || celda >= CELDAS_SEMANA || rejilla[celda] != clase) return;
  rejilla[celda] = 0;
  bool cabe = true;
  RecorreAnillo(a, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m) && !CabeEnDia(m, dia, media)) cabe = false;
    return cabe;
  });
  if (cabe && cuenta < TAM_LISTA_CANDIDATAS) lista[cuenta++] = celda;
}

int DiaMenosCargado(int s) {
  if (!SesionValida(s)) return 0;
  const Sesion& ses = SesionesHorario[s];
  int profesor = SIN_VALOR;
  for (int id : {ses.ProfReasig, ses.Prof, ses.ProfElegido}) {
    if (id < INDETERMINADO) {
      profesor = id;
      break;
    }
  }
  if (profesor == SIN_VALOR || profesor < 0 || profesor >= CapProfes ||
      !Profes[profesor].Ocupacion) {
    return 0;
  }
  const int32_t* oc = Profes[profesor].Ocupacion;
  const int porDia = CeldasDia();
  int mejor = porDia;
  int elegido = 0;
  const int primero = Azar(NumDias);
  for (int k = 0; k < NumDias; ++k) {
    const int dia = (primero + k) % NumDias;
    int ocupadas = 0;
    for (int c = dia * porDia; c < (dia + 1) * porDia && c < CELDAS_SEMANA; ++c) {
      if (oc[c] != -1) ++ocupadas;
    }
    if (ocupadas < mejor) {
      mejor = ocupadas;
      elegido = dia;
    }
  }
  return elegido;
}

void OrdenHuecosCandidatos(int a, int* lista) {
  if (!SesionValida(a)) return;
  const Sesion& s = SesionesHorario[a];
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea || s.Linea >= CapLineas) return;

  // The working grid: the line's allowed cells (kept between calls), each
  // overwritten with 0 once it has been considered.
  char rejilla[CELDAS_SEMANA];
  std::memcpy(rejilla, CeldasPermitidasLinea(*linea), sizeof rejilla);

  int d0 = DiaMenosCargado(a);
  if (DiasAlternosDesdeLunes(SesionesSemanaDe(s.Linea))) d0 = 0;

  for (int k = 0; k < TAM_LISTA_CANDIDATAS; ++k) lista[k] = -1;
  int cuenta = 0;
  const int paso = PasoCandidatas(s);
  for (int v = d0; v < 2 * NumDias + d0; v += 2) {
    OfreceDia(a, v % NumDias, rejilla, lista, cuenta, paso);
  }
  if (NumDias % 2 == 0) {
    for (int v = d0 + 1; v < 2 * NumDias + d0; v += 2) {
      OfreceDia(a, v % NumDias, rejilla, lista, cuenta, paso);
    }
  }
}

}  // namespace zel
