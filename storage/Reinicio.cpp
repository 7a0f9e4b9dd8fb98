/*
 * Puts the program's global state back to its starting values in one call. The generation state
 * goes first, then the configuration, the open document, the model and the state of its helper
 * modules, and last the functions that other code has registered. Those run at the end, so they
 * find the rest already reset.
 */
#include "storage/Reinicio.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "generation/AnfitrionGenerar.h"
#include "generation/Azar.h"
#include "generation/ColocarArbol.h"
#include "generation/ColocarCuenta.h"
#include "generation/Cuadritos.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarDialogo.h"
#include "generation/Incidencias.h"
#include "generation/VerCambios.h"
#include "model/Claves.h"
#include "model/Combinacion.h"
#include "model/Matrices.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"

namespace zel {
namespace {

// The buffer is cleared and at most N - 1 characters copied, so the result ends in a zero even
// when the text is cut. N comes from the array itself, so a plain pointer does not compile.
template <std::size_t N>
void Copia(char (&destino)[N], const char* texto) {
  std::memset(destino, 0, N);
  std::strncpy(destino, texto, N - 1);
}

void ReiniciarMotor() {
  LiberaTrabajoNumerar();
  ReiniciarEstadoGenerar();
  QuitarSemillaAzar();
  AnilloEnArbolEncontrado = 0;
  InvalidarCuentaSinColocar();
  DialogoGenerarAbierto = false;
  GeneracionTerminada = false;
  OlvidarEventosProcesados();
  ventanaGenerarSinPantalla() = VentanaGenerarSinPantalla{};
  ReiniciarIncidencias();
  GruposCuadritos.clear();
  NumGruposCuadritos = 0;
}

// Runs after ReiniciarModelo.
void ReiniciarModulosModelo() {
  ReiniciaEstadoClaves();
  std::fill(std::begin(EstadoRotacion), std::end(EstadoRotacion), 0);
  std::fill(std::begin(ColumnasLibres), std::end(ColumnasLibres), 0);
  std::fill(std::begin(LineasNivelCero), std::end(LineasNivelCero), 0);
  std::memset(TablaCombinaciones, 0, sizeof TablaCombinaciones);
  NumCombinaciones = 0;
  CombinacionActual = 0;
  // The displaced list ends at its first -1: an all-zero list would name
  // ring 0 two hundred times.
  VaciarDesplazadas();
  CuentaBusqueda = nullptr;
  std::memset(TextoMensaje, 0, sizeof TextoMensaje);
  std::memset(TextoMensaje2, 0, sizeof TextoMensaje2);
  // The titles get their Spanish texts back, whatever was in them before.
  Copia(TituloAtencion, "Atenci\xF3n");
  Copia(TituloAdvertencia, "Advertencia");
  Copia(TituloInformacion, "Informaci\xF3n");
  tablaErroresEnMemoria().vaciar();
}

// Built on first use, so that registrations from other files' static
// initialisers find it whatever their order.
std::vector<ReinicioGlobales>& ReiniciosRegistrados() {
  static std::vector<ReinicioGlobales> reinicios;
  return reinicios;
}

}  // namespace

// Null and repeated functions are ignored, so each registered one runs once per reset. The
// constant result lets the call initialise a static variable.
bool RegistrarReinicio(ReinicioGlobales reinicio) {
  std::vector<ReinicioGlobales>& reinicios = ReiniciosRegistrados();
  if (reinicio != nullptr &&
      std::find(reinicios.begin(), reinicios.end(), reinicio) == reinicios.end())
    reinicios.push_back(reinicio);
  return true;
}

int ReiniciarPrograma() {
  ReiniciarMotor();
  ConfiguracionPorDefecto();
  DocumentoEnCurso.Cerrado();
  // Kept until the end because it is the result of the whole reset; the later steps do not change
  // it.
  const int reservado = ReiniciarModelo();
  ReiniciarModulosModelo();
  // The per-teacher caches follow the capacity just set.
  IniciarCachesProfesores();
  // Functions run in the order they were registered. They must not register new ones meanwhile, as
  // growing the vector would invalidate this loop.
  for (const ReinicioGlobales reinicio : ReiniciosRegistrados()) reinicio();
  return reservado;
}

}  // namespace zel
