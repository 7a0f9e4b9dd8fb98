/*
 * Keeps the marks in CeldasMarcadas without gaps from entry 1 and turns them into one cycle of
 * ring moves. MarcarParaPermutar adds or removes a mark, and PermutarMarcadas lifts the marked
 * rings, places each at the next mark's cell and then asks for the answer. AnillosQuitados
 * collects what was lifted, so an impossible or refused cycle can be put back.
 */
#include "solutions/Permutar.h"

#include "generation/Avanzada.h"
#include "generation/Explicacion.h"
#include "generation/Generar.h"
#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "model/EdicionSesion.h"
#include "model/TextosLibres.h"
#include "solutions/BusquedaSesion.h"
#include "solutions/CambioAnillos.h"
#include "solutions/CeldasMarcadas.h"

namespace zel {

int SesionParaPermutar(const CeldaVista& celda) {
  int s = SesionEnCeldaVista(celda);
  if (s < 0 && HayCamposBusqueda()) s = BuscarSesion(0);
  return s;
}

// Counting stops at the first entry without a session, which is why a removal has to close the
// gap.
int NumCeldasMarcadas() {
  int n = 0;
  while (n + 1 < NUM_CELDAS_MARCADAS && CeldasMarcadas[n + 1].Sesion >= 0) ++n;
  return n;
}

int MarcarParaPermutar(int s, const CeldaVista& celda) {
  if (s < 0) return -1;
  const int n = NumCeldasMarcadas();
  for (int k = 1; k <= n; ++k) {
    if (!MismoAnillo(CeldasMarcadas[k].Sesion, s)) continue;
    for (int j = k; j < n; ++j) CeldasMarcadas[j] = CeldasMarcadas[j + 1];
    CeldasMarcadas[n] = CeldaMarcada{};
    return 0;
  }
  if (n + 1 >= NUM_CELDAS_MARCADAS) return -1;
  // A session marked where it stands is marked with its start, so that the
  // session taking its place starts where it starts, whichever of its
  // cells was clicked.
  int lugar = celda.dia * NumHoras * 2 + celda.media;
  if (SesionEnCeldaVista(celda) >= 0 && MismoAnillo(SesionEnCeldaVista(celda), s)) {
    const int inicio = InicioDeAnillo(s);
    if (inicio >= 0) lugar = inicio;
  }
  CeldasMarcadas[n + 1] = {s, lugar};
  return n + 1;
}

int PermutarMarcadas() {
  const int n = NumCeldasMarcadas();
  if (n < 2) return 0;
  const int modificadaAntes = SolucionModificada;
  PuntuarSolucion();
  BorrarCombinaciones(1);
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i)
    SesionesHorario[i].Marcas = static_cast<uint8_t>(SesionesHorario[i].Marcas & ~MARCA_BUSQUEDA);
  ExplicacionCambios dialogo;
  AnillosQuitados quitados;
  // All marked rings are lifted before the first is placed, so none blocks the ring that is to
  // take its cell.
  for (int k = 1; k <= n; ++k) quitados.Quitar(CeldasMarcadas[k].Sesion);
  int imposible = 0, problemas = 0;
  for (int k = 1; k <= n && !imposible; ++k) {
    // With three marks, 1 goes to the cell of 2, 2 to that of 3, and 3 to that of 1.
    const int destino = CeldasMarcadas[k == n ? 1 : k + 1].Celda;
    SesionActual = CeldasMarcadas[k].Sesion;
    int lista[TAM_LISTA_MANUAL];
    for (int& e : lista) e = -1;
    ExplicaColocacion(dialogo, destino, imposible, problemas, lista);
    if (imposible) break;
    // Sessions listed as displaced are lifted through the same object, so restoring brings them
    // back too.
    for (int d : lista)
      if (d >= 0) quitados.Quitar(d);
    if (PonAnillo(SesionActual, destino) != 1) imposible = 1;
  }
  const int respuesta = RespuestaCambios(dialogo, imposible, problemas);
  if (imposible || respuesta == CAMBIOS_NO_PONER) {
    quitados.Restaurar();
    DocumentoEnCurso.SolucionRestaurada(modificadaAntes != 0);
  } else {
    DocumentoEnCurso.SolucionCambiada();
    LimpiarCeldasMarcadas();
  }
  if (!imposible && respuesta == CAMBIOS_PONER_DESPLAZADAS) EjecutarGenerar("PonerDesplazadas");
  DepurarTextosLibres();
  return imposible ? CAMBIOS_NO_PONER : respuesta;
}

}  // namespace zel
