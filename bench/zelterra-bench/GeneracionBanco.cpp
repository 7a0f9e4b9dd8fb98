#include "bench/zelterra-bench/GeneracionBanco.h"

#include "generation/AnfitrionGenerar.h"
#include "generation/Avanzada.h"
#include "generation/Generar.h"
#include "generation/Incidencias.h"
#include "model/Combinacion.h"
#include "model/Seams.h"

namespace zel {

ResultadoGeneracion GenerarHorario(uint32_t semilla, const std::string& modo) {
  ParametrosGenerar parametros;
  parametros.avisosPrevios = false;  // the checks' warnings would ask and may stop the run
  parametros.tiempoMaxSesion = 0;    // no time limit per ring
  parametros.tiempoParada = 0;       // no pause after a failure

  // Labels, sounds and incidents stay in memory: nothing is shown or written.
  VentanaGenerarSinPantalla ventana;
  IncidenciasEnMemoria incidencias;
  Instalacion<VentanaGenerar, FijarVentanaGenerar> ventanaInstalada(&ventana);
  Instalacion<DestinoIncidencias, FijarDestinoIncidencias> incidenciasInstaladas(&incidencias);

  ResultadoGeneracion resultado;
  resultado.disponible = true;
  resultado.terminada = GenerarSinPantalla(modo, semilla, parametros) == 1;
  if (!resultado.terminada)
    resultado.mensaje = "the generation in mode " + modo + " did not reach its finish";
  PuntuarSolucion();
  resultado.puntuacion = TablaCombinaciones[COMBINACION_ACTUAL].Total;
  return resultado;
}

}  // namespace zel
