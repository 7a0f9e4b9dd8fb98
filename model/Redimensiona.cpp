#include "model/Redimensiona.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"

namespace zel {

namespace {

bool FormaValida(int dias, int horas) {
  return dias >= 1 && dias <= 7 && horas >= 1 && horas <= 20;
}

// Whether a member placed at `celda` for `duracion` cells of the current
// week still lies inside one day of the new shape.
bool CabeEnForma(int celda, int duracion, int dias, int horas) {
  const int celdasDia = 2 * NumHoras;
  if (celda < 0 || celdasDia <= 0) return true;
  const int dia = celda / celdasDia;
  const int posicion = celda % celdasDia;
  return dia < dias && posicion + std::max(duracion, 1) <= 2 * horas;
}

// Whether some real placed member of s's ring leaves the new shape.
bool AnilloFuera(int s, int dias, int horas) {
  bool fuera = false;
  RecorreAnillo(s, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m) && m.Celda >= 0 && !CabeEnForma(m.Celda, m.Duracion, dias, horas))
      fuera = true;
    return !fuera;
  });
  return fuera;
}

// Cell (e, p) of the old week as a cell of the new one, -1 when it has none.
int CeldaNueva(int celda, int dias, int horas) {
  const int celdasDia = 2 * NumHoras;
  const int dia = celda / celdasDia;
  const int posicion = celda % celdasDia;
  if (dia >= dias || posicion >= 2 * horas) return -1;
  return dia * 2 * horas + posicion;
}

// Re-lays one grid of `tam` cells: the new cells take their old counterpart
// or `vacia`; cells past the new week are left alone.
template <typename T>
void Relaya(T* celdas, int dias, int horas, T vacia) {
  std::vector<T> antigua(celdas, celdas + CELDAS_SEMANA);
  const int viejasPorDia = 2 * NumHoras;
  for (int e = 0; e < dias; ++e) {
    for (int p = 0; p < 2 * horas; ++p) {
      const int nueva = e * 2 * horas + p;
      const bool tenia = e < NumDias && p < viejasPorDia;
      celdas[nueva] = tenia ? antigua[static_cast<size_t>(e * viejasPorDia + p)] : vacia;
    }
  }
}

void RelayaEntidades(HorarioEntidad* entidades, int cuenta, int capacidad, int capas, int dias,
                     int horas) {
  for (int i = 0; entidades != nullptr && i < cuenta && i < capacidad; ++i) {
    Relaya<char>(entidades[i].Cuadricula, dias, horas, '.');
    if (entidades[i].Ocupacion == nullptr) continue;
    for (int capa = 0; capa < capas; ++capa)
      Relaya<int32_t>(entidades[i].Ocupacion + capa * CELDAS_SEMANA, dias, horas, -1);
  }
}

}  // namespace

int SesionesFueraDeForma(int dias, int horas) {
  if (SesionesHorario == nullptr || !FormaValida(dias, horas)) return 0;
  int cuenta = 0;
  for (int s = 0; s <= UltimaSesion && s < CapSesiones; ++s) {
    const Sesion& m = SesionesHorario[s];
    if (EsMiembroReal(m) && m.Celda >= 0 && AnilloFuera(s, dias, horas)) ++cuenta;
  }
  return cuenta;
}

void Redimensiona(int dias, int horas) {
  if (!FormaValida(dias, horas) || SesionesHorario == nullptr) return;
  for (int s = 0; s <= UltimaSesion && s < CapSesiones; ++s)
    if (EsMiembroReal(SesionesHorario[s]) && SesionesHorario[s].Celda >= 0 &&
        AnilloFuera(s, dias, horas))
      QuitaAnillo(s);

  RelayaEntidades(Grupos, NumGrupos, CapGrupos, 1, dias, horas);
  RelayaEntidades(Profes, NumProfes, CapProfes, 1, dias, horas);
  RelayaEntidades(Aulas, NumAulas, CapAulas, CAPAS_AULA, dias, horas);
  for (int l = 0; Lineas != nullptr && l < NumLineas && l < CapLineas; ++l)
    Relaya<char>(Lineas[l].Cuadricula, dias, horas, '.');

  for (int t = 0; TextosLibres != nullptr && t < CapTextosLibres; ++t) {
    TextoLibre& texto = TextosLibres[t];
    if (texto.Celda < 0) continue;
    const int nueva = CeldaNueva(texto.Celda, dias, horas);
    if (nueva < 0)
      LimpiaTextoLibre(texto);
    else
      texto.Celda = static_cast<int16_t>(nueva);
  }
  for (int s = 0; s <= UltimaSesion && s < CapSesiones; ++s) {
    Sesion& m = SesionesHorario[s];
    if (m.Celda >= 0) m.Celda = CeldaNueva(m.Celda, dias, horas);
  }
  ClavesPendientes = 1;
  DocumentoEnCurso.SolucionCambiada();
}

}  // namespace zel
