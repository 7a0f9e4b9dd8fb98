#include "bench/zelterra-bench/GeneracionBanco.h"

#include "generation/AnfitrionGenerar.h"
#include "generation/Incidencias.h"
#include "generation/NivelesAsistente.h"
#include "model/Seams.h"

namespace zel {

ParametrosGenerar ParametrosBanco(const OpcionesBanco& opciones) {
  ParametrosGenerar parametros;
  AplicarNivelAParametros(parametros, {opciones.nivel, false});
  if (opciones.potencia > 0) parametros.potencia = opciones.potencia;  // --potencia wins
  parametros.avisosPrevios = false;  // the checks' warnings would ask and may stop the run
  parametros.tiempoMaxSesion = 0;    // no time limit per ring
  parametros.tiempoParada = 0;       // no pause after a failure
  return parametros;
}

ResultadoBancoGeneracion GenerarHorario(uint32_t semilla, ModoGeneracion modo,
                                        const ParametrosGenerar& parametros) {
  // Labels, sounds and incidents stay in memory: nothing is shown or written.
  VentanaGenerarSinPantalla ventana;
  IncidenciasEnMemoria incidencias;
  Instalada<VentanaGenerar> ventanaInstalada(CosturaVentanaGenerar(), &ventana);
  Instalada<DestinoIncidencias> incidenciasInstaladas(CosturaIncidencias(), &incidencias);

  ResultadoBancoGeneracion resultado;
  resultado.motor = GenerarSinPantalla(modo, semilla, parametros);
  if (!resultado.motor.terminada)
    resultado.mensaje =
        std::string("the generation in mode ") + NombreModo(modo) + " did not reach its finish";
  return resultado;
}

}  // namespace zel
