#include "bench/zelterra-bench/GeneracionBanco.h"

#include "generation/AnfitrionGenerar.h"
#include "generation/Incidencias.h"
#include "model/Seams.h"

namespace zel {

ResultadoBancoGeneracion GenerarHorario(uint32_t semilla, ModoGeneracion modo, int potencia) {
  ParametrosGenerar parametros;
  parametros.potencia = potencia;
  parametros.avisosPrevios = false;  // the checks' warnings would ask and may stop the run
  parametros.tiempoMaxSesion = 0;    // no time limit per ring
  parametros.tiempoParada = 0;       // no pause after a failure

  // Labels, sounds and incidents stay in memory: nothing is shown or written.
  VentanaGenerarSinPantalla ventana;
  IncidenciasEnMemoria incidencias;
  Instalacion<VentanaGenerar, FijarVentanaGenerar> ventanaInstalada(&ventana);
  Instalacion<DestinoIncidencias, FijarDestinoIncidencias> incidenciasInstaladas(&incidencias);

  ResultadoBancoGeneracion resultado;
  resultado.motor = GenerarSinPantalla(modo, semilla, parametros);
  if (!resultado.motor.terminada)
    resultado.mensaje =
        std::string("the generation in mode ") + NombreModo(modo) + " did not reach its finish";
  return resultado;
}

}  // namespace zel
