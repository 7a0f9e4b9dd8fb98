// The score of a whole timetable.

#include <cstring>
#include <vector>

#include "generation/Avanzada.h"
#include "generation/Criterios.h"
#include "generation/EstadoGenerar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"

namespace zel {

namespace {

// Where the ring of a placed session starts.
int InicioDeSesion(const Sesion& s) {
  return s.Celda - (s.Desplazamiento + s.Pieza) * UnidadDuracion();
}

// One teacher's parts of the score; they depend only on the teacher's
// occupancy row (which sessions hold which cells), grid and preferences.
PartesProfesor PartesDe(int t, const ParametrosMotor& parametros) {
  const HorarioEntidad& p = Profes[t];
  PartesProfesor partes;
  int h = 0, x = 0, nd = 0;
  CuentaHuecos(Profes, t, h, x, nd);
  partes.huecos = h / 2;
  partes.prohibidas = x / 2;
  partes.noDeseadas = nd / 2;
  partes.preferencias = PrefNoCumplidasHorario(p.Ocupacion, p.CodigoPref);
  partes.cargaDia =
      parametros.MinSesionesProf != 0 &&
      ComprobarMinSesProf(t, nullptr, -1, parametros.MinSesionesProf) == CRITERIO_RECHAZA;
  partes.contada = true;
  return partes;
}

// The teachers' parts. `recordadas`: a teacher whose row is as it was at the
// last count keeps the parts counted then (within one placement the grids,
// the preferences and the parameters stay as they are; only rows change);
// otherwise every teacher is counted again. Every count is remembered.
void PartesProfesores(float* partes, const ParametrosMotor& parametros, bool recordadas) {
  std::vector<int32_t>& filas = Motor.FilasPuntuadas;
  std::vector<PartesProfesor>& cuentas = Motor.PartesPuntuadas;
  const std::size_t capacidad = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  if (cuentas.size() != capacidad) {
    cuentas.assign(capacidad, PartesProfesor{});
    filas.assign(capacidad * CELDAS_SEMANA, 0);
    recordadas = false;
  }
  // Only the cells of the week in use are written while a run lasts: the
  // others cannot have changed since the last count.
  const std::size_t bytesSemana = sizeof(int32_t) * static_cast<std::size_t>(CeldasSemanaUsadas());
  int huecos = 0, noDeseadas = 0, prohibidas = 0, preferencias = 0, cargaDia = 0;
  for (int t = 0; t < NumProfes && t < CapProfes; ++t) {
    const HorarioEntidad& p = Profes[t];
    if (p.ID == SIN_VALOR || !p.Ocupacion) continue;
    int32_t* fila = filas.data() + static_cast<std::size_t>(t) * CELDAS_SEMANA;
    PartesProfesor& cuenta = cuentas[static_cast<std::size_t>(t)];
    if (!recordadas || !cuenta.contada || std::memcmp(fila, p.Ocupacion, bytesSemana) != 0) {
      cuenta = PartesDe(t, parametros);
      std::memcpy(fila, p.Ocupacion, bytesSemana);
    }
    huecos += cuenta.huecos;
    prohibidas += cuenta.prohibidas;
    noDeseadas += cuenta.noDeseadas;
    preferencias += cuenta.preferencias;
    cargaDia += cuenta.cargaDia ? 1 : 0;
  }
  partes[PARTE_HUECOS] = static_cast<float>(huecos);
  partes[PARTE_NO_DESEADAS] = static_cast<float>(noDeseadas);
  partes[PARTE_PROHIBIDAS] = static_cast<float>(prohibidas);
  partes[PARTE_PREFERENCIAS] = static_cast<float>(preferencias);
  partes[PARTE_CARGA_DIA] = static_cast<float>(cargaDia);
}

// Where an occupancy row is watched for the session parts; null for none.
FilaVigilada* Vigilada(const int32_t* fila) { return fila ? &Motor.FilasSesiones[fila] : nullptr; }

// The version of a watched row in this scoring: compared once per scoring
// with the copy kept of it (the cells of the week in use, the only ones a
// run writes), and one higher whenever it changed.
uint32_t VersionFila(FilaVigilada* vigilada, const int32_t* fila) {
  if (!vigilada) return 0;
  if (vigilada->vista == Motor.PuntuacionEnCurso) return vigilada->version;
  vigilada->vista = Motor.PuntuacionEnCurso;
  const std::size_t semana = static_cast<std::size_t>(CeldasSemanaUsadas());
  if (vigilada->copia.size() != semana ||
      std::memcmp(vigilada->copia.data(), fila, sizeof(int32_t) * semana) != 0) {
    vigilada->copia.assign(fila, fila + semana);
    ++vigilada->version;
  }
  return vigilada->version;
}

// The fields of s's record from which its rows are chosen (PartesSesion).
void CamposDeFilas(const Sesion& s, int32_t* campos) {
  const int32_t valores[8] = {s.GrupoReasig, s.Grupo,      s.ProfReasig, s.Prof,
                              s.ProfElegido, s.AulaReasig, s.Aula,       s.AulaElegida};
  std::memcpy(campos, valores, sizeof valores);
}

bool MismosCampos(const PartesSesion& p, const Sesion& s) {
  int32_t campos[8];
  CamposDeFilas(s, campos);
  return std::memcmp(campos, p.campos, sizeof campos) == 0;
}

const int32_t* FilaGrupo(const Sesion& s) {
  const int g = GrupoEfectivoMotor(s);
  return g == SIN_VALOR ? nullptr : Grupos[g].Ocupacion;
}

// One placed session's parts. Both checks read the session's cell and, for
// the other sessions, one occupancy row each (its group's for the weighting,
// OcupacionParaAlternancia's for the alternation) with the records of the
// sessions found there, which stay as they are while one ring is placed.
PartesSesion PartesDeSesion(const Sesion& s, const ParametrosMotor& parametros) {
  PartesSesion partes;
  partes.celda = s.Celda;
  CamposDeFilas(s, partes.campos);
  partes.filaAlternancia = OcupacionParaAlternancia(s);
  partes.filaGrupo = FilaGrupo(s);
  partes.vigiladaAlternancia = Vigilada(partes.filaAlternancia);
  partes.vigiladaGrupo = Vigilada(partes.filaGrupo);
  partes.versionAlternancia = VersionFila(partes.vigiladaAlternancia, partes.filaAlternancia);
  partes.versionGrupo = VersionFila(partes.vigiladaGrupo, partes.filaGrupo);
  const int inicio = InicioDeSesion(s);
  if (parametros.PesoPonder != 0)
    partes.ponderacion =
        ComprobarPonderacion(s, inicio, parametros.PonderacionMin, parametros) == CRITERIO_RECHAZA;
  if (parametros.PesoAlter != 0) partes.alternancia = 2 - CompruebaDiasAlternos(s, inicio, 2);
  partes.contada = true;
  return partes;
}

// Whether the kept parts still hold: the same cell, the same rows (the
// fields that choose them as they were: the entities do not change while a
// run lasts, and the kept parts are forgotten at every run's start), and the
// rows as they were. Every placed session is looked at in every scoring, so
// the rows are not chosen again, and are looked at through the kept watch
// entries without a look-up in the map.
bool SigueValida(const PartesSesion& p, const Sesion& s) {
  if (!p.contada || p.celda != s.Celda || !MismosCampos(p, s)) return false;
  return p.versionAlternancia == VersionFila(p.vigiladaAlternancia, p.filaAlternancia) &&
         p.versionGrupo == VersionFila(p.vigiladaGrupo, p.filaGrupo);
}

// The sessions' parts; `recordadas` as for PartesProfesores: a session whose
// cell and rows are as they were keeps the parts counted then.
void PartesSesiones(float* partes, const ParametrosMotor& parametros, bool recordadas) {
  int ponderacion = 0, alternancia = 0;
  const bool conPonderacion = parametros.PesoPonder != 0;
  const bool conAlternancia = parametros.PesoAlter != 0;
  std::vector<PartesSesion>& cuentas = Motor.PartesSesiones;
  const std::size_t capacidad = CapSesiones > 0 ? static_cast<std::size_t>(CapSesiones) : 0;
  if (!recordadas || cuentas.size() != capacidad) {
    cuentas.assign(capacidad, PartesSesion{});
    Motor.FilasSesiones.clear();
  }
  ++Motor.PuntuacionEnCurso;
  if (SesionesHorario && (conPonderacion || conAlternancia)) {
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (s.Celda < 0 || !EsMiembroReal(s)) continue;
      PartesSesion& cuenta = cuentas[static_cast<std::size_t>(i)];
      if (!SigueValida(cuenta, s)) cuenta = PartesDeSesion(s, parametros);
      if (conPonderacion && cuenta.ponderacion) ++ponderacion;
      if (conAlternancia) alternancia += cuenta.alternancia;
    }
  }
  partes[PARTE_PONDERACION] = static_cast<float>(ponderacion);
  partes[PARTE_ALTERNANCIA] = static_cast<float>(alternancia);
}

void Puntuar(Combinacion& c, const ParametrosMotor& parametros, bool recordadas) {
  if (!(parametros == Motor.ParametrosPuntuados)) recordadas = false;
  Motor.ParametrosPuntuados = parametros;
  for (float& parte : c.Partes) parte = 0.0f;
  PartesProfesores(c.Partes, parametros, recordadas);
  PartesSesiones(c.Partes, parametros, recordadas);
  const float* p = c.Partes;
  const ParametrosMotor& m = parametros;
  c.Total = static_cast<float>(m.PesoHuecos) * p[PARTE_HUECOS] + 100.0f * p[PARTE_PREFERENCIAS] +
            1000.0f * p[PARTE_CARGA_DIA] + static_cast<float>(m.PesoProhib) * p[PARTE_PROHIBIDAS] +
            static_cast<float>(m.PesoPrefer) * p[PARTE_NO_DESEADAS] +
            static_cast<float>(m.PesoPonder) * p[PARTE_PONDERACION] +
            static_cast<float>(m.PesoAlter) * p[PARTE_ALTERNANCIA];
}

}  // namespace

void PuntuarEn(Combinacion& c, const ParametrosMotor& parametros) { Puntuar(c, parametros, false); }

void PuntuarCambios(Combinacion& c, const ParametrosMotor& parametros) {
  Puntuar(c, parametros, true);
}

void PuntuarSolucion(const ParametrosMotor& parametros) {
  Combinacion& actual = TablaCombinaciones[COMBINACION_ACTUAL];
  actual.NumMovimientos = 0;
  PuntuarEn(actual, parametros);
}

void PuntuarSolucionEnMarcha(const ParametrosMotor& parametros) {
  Combinacion& actual = TablaCombinaciones[COMBINACION_ACTUAL];
  actual.NumMovimientos = 0;
  Puntuar(actual, parametros, true);
}

}  // namespace zel
