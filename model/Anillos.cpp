#include "model/Anillos.h"

#include <algorithm>

#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"

namespace zel {
namespace {

// Takes an occupancy cell for session `indice` when it is free or already
// held by a member of the same ring.
bool TomaCelda(int32_t& celda, int indice) {
  if (celda == -1 || celda == indice || MismoAnillo(celda, indice)) {
    celda = indice;
    return true;
  }
  return false;
}

bool TomaCeldaAula(int32_t* ocupacion, int capas, int celda, int indice) {
  for (int capa = 0; capa < capas; ++capa) {
    if (TomaCelda(ocupacion[capa * CELDAS_SEMANA + celda], indice)) return true;
  }
  return false;
}

// Entity index for removal: below INDETERMINADO suffices (and inside the
// array, so that a stale index never reaches past it).
int EntidadParaQuitar(int primero, int segundo, int tercero, int capacidad) {
  for (int v : {primero, segundo, tercero}) {
    if (v >= 0 && v < INDETERMINADO) return v < capacidad ? v : SIN_VALOR;
  }
  return SIN_VALOR;
}

void LiberaCeldasDelAnillo(int32_t* ocupacion, int indice) {
  if (!ocupacion) return;
  const int semana = CeldasSemanaUsadas();
  for (int c = 0; c < semana; ++c) {
    const int v = ocupacion[c];
    if (v >= 0 && (v == indice || MismoAnillo(v, indice))) ocupacion[c] = -1;
  }
}

// Frees every room cell of the ring and keeps the layers packed: the layers
// above a freed one move down and the top layer becomes free.
void LiberaCapasDelAnillo(int32_t* ocupacion, int indice) {
  if (!ocupacion) return;
  const int semana = CeldasSemanaUsadas();
  for (int c = 0; c < semana; ++c) {
    int capa = 0;
    while (capa < CAPAS_AULA) {
      const int v = ocupacion[capa * CELDAS_SEMANA + c];
      if (v >= 0 && (v == indice || MismoAnillo(v, indice))) {
        for (int k = capa; k + 1 < CAPAS_AULA; ++k) {
          ocupacion[k * CELDAS_SEMANA + c] = ocupacion[(k + 1) * CELDAS_SEMANA + c];
        }
        ocupacion[(CAPAS_AULA - 1) * CELDAS_SEMANA + c] = -1;
      } else {
        ++capa;
      }
    }
  }
}

bool EscribeMiembro(Sesion& m, int indice, int inicio) {
  const int semana = CeldasSemanaUsadas();
  const int celdasDia = 2 * NumHoras;
  if (inicio < 0 || inicio >= semana || celdasDia <= 0) return false;
  const int dia = inicio / celdasDia;
  const int grupo = GrupoOcupado(m);
  const int prof = ProfOcupado(m);
  const int aula = AulaOcupada(m);
  int capas = 0;
  if (aula != SIN_VALOR && m.Celda >= 0 && m.Celda < CELDAS_SEMANA) {
    const int cuenta = std::min<int>(m.Duracion, CELDAS_SEMANA - m.Celda);
    capas = std::min(CapacidadAula(Aulas[aula].Cuadricula, m.Celda, cuenta), CAPAS_AULA);
  }
  for (int i = 0; i < m.Duracion; ++i) {
    const int c = m.Celda + i;
    if (c < 0 || c >= semana || c / celdasDia > dia) continue;
    if (grupo != SIN_VALOR && !TomaCelda(Grupos[grupo].Ocupacion[c], indice)) return false;
    if (prof != SIN_VALOR && !TomaCelda(Profes[prof].Ocupacion[c], indice)) return false;
    if (aula != SIN_VALOR && !TomaCeldaAula(Aulas[aula].Ocupacion, capas, c, indice)) return false;
  }
  return true;
}

}  // namespace

int MismoAnillo(int a, int b) {
  if (a < 0 || b < 0 || a >= CapSesiones || b >= CapSesiones) return 0;
  if (a == b) return 1;
  if (SesionesHorario[a].Siguiente == a || SesionesHorario[b].Siguiente == b) return 0;
  bool encontrada = false;
  RecorreAnillo(a, [&](int i) {
    if (i == b) encontrada = true;
    return !encontrada;
  });
  return encontrada ? 1 : 0;
}

int SesionDeAnillo(int a) {
  int mejor = a;
  int menor = 0;
  bool hay = false;
  RecorreAnillo(a, [&](int i) {
    const Sesion& s = SesionesHorario[i];
    if (EsMiembroReal(s)) {
      const int desplazamiento = s.Desplazamiento + s.Pieza;
      if (!hay || desplazamiento < menor) {
        mejor = i;
        menor = desplazamiento;
        hay = true;
      }
    }
    return true;
  });
  return mejor;
}

int UltimaSesionAnillo(int a) {
  int ultima = a;
  RecorreAnillo(a, [&](int i) {
    if (EsMiembroReal(SesionesHorario[i])) ultima = i;
    return true;
  });
  return ultima;
}

int PonSesionOcupacion(Sesion& miembro, int indice, int inicio, uint8_t /*primera*/) {
  if (indice < 0 || indice > UltimaSesion || indice >= CapSesiones) return 0;
  miembro.Celda = inicio + (miembro.Desplazamiento + miembro.Pieza) * UnidadDuracion();
  if (EscribeMiembro(miembro, indice, inicio)) return 1;
  QuitaAnillo(indice);
  return 0;
}

int PonAnillo(int a, int inicio) {
  int resultado = 0;
  if (a >= 0 && a < CapSesiones) {
    const int r = SesionDeAnillo(a);
    resultado = 1;
    RecorreAnillo(r, [&](int i) {
      Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s)) return true;
      if (!PonSesionOcupacion(s, i, inicio, i == r ? 1 : 0)) resultado = 0;
      return resultado == 1;
    });
    // A member refused before writing anything (an index past the stack)
    // must not leave the members before it placed.
    if (resultado == 0) QuitaAnillo(r);
  }
  SolucionModificada = 1;
  return resultado;
}

int QuitaSesionOcupacion(Sesion& m, int indice, int anterior) {
  if (anterior == -1) anterior = m.Celda;
  m.Celda = -1;
  // The grids are those named by the first field below INDETERMINADO; when
  // placement chose another (a reassignment naming a deleted record is
  // skipped there), that one is freed too, so that no cell keeps a ghost.
  const int grupo = EntidadParaQuitar(m.GrupoReasig, m.Grupo, SIN_VALOR, CapGrupos);
  const int prof = EntidadParaQuitar(m.ProfReasig, m.Prof, m.ProfElegido, CapProfes);
  const int aula = EntidadParaQuitar(m.AulaReasig, m.Aula, m.AulaElegida, CapAulas);
  const int grupoPuesto = GrupoOcupado(m);
  const int profPuesto = ProfOcupado(m);
  const int aulaPuesta = AulaOcupada(m);
  if (grupo != SIN_VALOR) LiberaCeldasDelAnillo(Grupos[grupo].Ocupacion, indice);
  if (grupoPuesto != SIN_VALOR && grupoPuesto != grupo) {
    LiberaCeldasDelAnillo(Grupos[grupoPuesto].Ocupacion, indice);
  }
  if (prof != SIN_VALOR) LiberaCeldasDelAnillo(Profes[prof].Ocupacion, indice);
  if (profPuesto != SIN_VALOR && profPuesto != prof) {
    LiberaCeldasDelAnillo(Profes[profPuesto].Ocupacion, indice);
  }
  if (aula != SIN_VALOR) LiberaCapasDelAnillo(Aulas[aula].Ocupacion, indice);
  if (aulaPuesta != SIN_VALOR && aulaPuesta != aula) {
    LiberaCapasDelAnillo(Aulas[aulaPuesta].Ocupacion, indice);
  }
  return anterior;
}

int QuitaAnillo(int a) {
  int resultado = -1;
  if (a >= 0 && a < CapSesiones) {
    RecorreAnillo(a, [&](int i) {
      Sesion& s = SesionesHorario[i];
      if (EsMiembroReal(s)) resultado = QuitaSesionOcupacion(s, i, resultado);
      return true;
    });
  }
  SolucionModificada = 1;
  return resultado;
}

void AplicaCombinacion(int i) {
  const Combinacion* comb = PunteroCombinacion(i);
  if (!comb) return;
  const int cuenta = std::clamp(comb->NumMovimientos, 0, MAX_MOVIMIENTOS);
  for (int k = cuenta - 1; k >= 0; --k) {
    const Movimiento& m = comb->Movimientos[k];
    if (m.Sesion >= 0 && m.CeldaAnterior >= 0) QuitaAnillo(m.Sesion);
  }
  for (int k = cuenta - 1; k >= 0; --k) {
    const Movimiento& m = comb->Movimientos[k];
    if (m.Sesion >= 0 && m.CeldaNueva >= 0) PonAnillo(m.Sesion, m.CeldaNueva);
  }
}

void LimpiaOcupacion() {
  const int semana = CeldasSemanaUsadas();
  auto limpia = [semana](HorarioEntidad* entidades, int cuenta, int capacidad, int capas) {
    for (int e = 0; e < cuenta && e < capacidad; ++e) {
      if (entidades[e].ID >= capacidad || entidades[e].ID < 0 || !entidades[e].Ocupacion) continue;
      for (int capa = 0; capa < capas; ++capa) {
        std::fill_n(entidades[e].Ocupacion + capa * CELDAS_SEMANA, semana, -1);
      }
    }
  };
  limpia(Grupos, NumGrupos, CapGrupos, 1);
  limpia(Profes, NumProfes, CapProfes, 1);
  limpia(Aulas, NumAulas, CapAulas, CAPAS_AULA);
}

}  // namespace zel
