// The score of a whole timetable.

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

void PartesProfesores(float* partes, const ParametrosMotor& parametros) {
  int huecos = 0, noDeseadas = 0, prohibidas = 0, preferencias = 0, cargaDia = 0;
  for (int t = 0; t < NumProfes && t < CapProfes; ++t) {
    const HorarioEntidad& p = Profes[t];
    if (p.ID == SIN_VALOR || !p.Ocupacion) continue;
    int h = 0, x = 0, nd = 0;
    CuentaHuecos(Profes, t, h, x, nd);
    huecos += h / 2;
    prohibidas += x / 2;
    noDeseadas += nd / 2;
    preferencias += PrefNoCumplidasHorario(p.Ocupacion, p.CodigoPref);
    if (parametros.MinSesionesProf != 0 &&
        ComprobarMinSesProf(t, nullptr, -1, parametros.MinSesionesProf) == CRITERIO_RECHAZA) {
      ++cargaDia;
    }
  }
  partes[PARTE_HUECOS] = static_cast<float>(huecos);
  partes[PARTE_NO_DESEADAS] = static_cast<float>(noDeseadas);
  partes[PARTE_PROHIBIDAS] = static_cast<float>(prohibidas);
  partes[PARTE_PREFERENCIAS] = static_cast<float>(preferencias);
  partes[PARTE_CARGA_DIA] = static_cast<float>(cargaDia);
}

void PartesSesiones(float* partes, const ParametrosMotor& parametros) {
  int ponderacion = 0, alternancia = 0;
  const bool conPonderacion = parametros.PesoPonder != 0;
  const bool conAlternancia = parametros.PesoAlter != 0;
  if (SesionesHorario && (conPonderacion || conAlternancia)) {
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (s.Celda < 0 || !EsMiembroReal(s)) continue;
      const int inicio = InicioDeSesion(s);
      if (conPonderacion && ComprobarPonderacion(s, inicio, parametros.PonderacionMin,
                                                 parametros) == CRITERIO_RECHAZA)
        ++ponderacion;
      if (conAlternancia) alternancia += 2 - CompruebaDiasAlternos(s, inicio, 2);
    }
  }
  partes[PARTE_PONDERACION] = static_cast<float>(ponderacion);
  partes[PARTE_ALTERNANCIA] = static_cast<float>(alternancia);
}

}  // namespace

void PuntuarEn(Combinacion& c, const ParametrosMotor& parametros) {
  for (float& parte : c.Partes) parte = 0.0f;
  PartesProfesores(c.Partes, parametros);
  PartesSesiones(c.Partes, parametros);
  const float* p = c.Partes;
  const ParametrosMotor& m = parametros;
  c.Total = static_cast<float>(m.PesoHuecos) * p[PARTE_HUECOS] +
            100.0f * p[PARTE_PREFERENCIAS] + 1000.0f * p[PARTE_CARGA_DIA] +
            static_cast<float>(m.PesoProhib) * p[PARTE_PROHIBIDAS] +
            static_cast<float>(m.PesoPrefer) * p[PARTE_NO_DESEADAS] +
            static_cast<float>(m.PesoPonder) * p[PARTE_PONDERACION] +
            static_cast<float>(m.PesoAlter) * p[PARTE_ALTERNANCIA];
}

void PuntuarSolucion(const ParametrosMotor& parametros) {
  Combinacion& actual = TablaCombinaciones[COMBINACION_ACTUAL];
  actual.NumMovimientos = 0;
  PuntuarEn(actual, parametros);
}

void PuntuarSolucion() { PuntuarSolucion(Parametros); }

}  // namespace zel
