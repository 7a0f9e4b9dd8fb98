#include "model/Seams.h"

#include "model/ListaEntidades.h"
#include "model/Modelo.h"
#include "model/TablaErrores.h"

namespace zel {

int DatosModificados = 0;
int RegistrosModificados = 0;
int ConexionRedistribuida = SIN_VALOR;

namespace {

ServiciosShell standInShell;
ServiciosDatos standInDatos;
ServiciosSoluc standInSoluc;
ServiciosShell* shellActual = &standInShell;
ServiciosDatos* datosActual = &standInDatos;
ServiciosSoluc* solucActual = &standInSoluc;

template <typename T>
T* Instala(T*& actual, T* nuevo, T& standIn) {
  T* anterior = actual == &standIn ? nullptr : actual;
  actual = nuevo != nullptr ? nuevo : &standIn;
  return anterior;
}

}  // namespace

// Without a shell there is no grid to refresh: empty the table in force and
// clear the flag, as the shell does.
void ServiciosShell::ReiniciarErrores() {
  tablaErrores().vaciar();
  HayErrores = 0;
}

ServiciosShell& serviciosShell() { return *shellActual; }
ServiciosShell* FijarServiciosShell(ServiciosShell* s) {
  return Instala(shellActual, s, standInShell);
}
ServiciosDatos& serviciosDatos() { return *datosActual; }
ServiciosDatos* FijarServiciosDatos(ServiciosDatos* s) {
  return Instala(datosActual, s, standInDatos);
}
ServiciosSoluc& serviciosSoluc() { return *solucActual; }
ServiciosSoluc* FijarServiciosSoluc(ServiciosSoluc* s) {
  return Instala(solucActual, s, standInSoluc);
}

void ReiniciarEstadoVistas() {
  DatosModificados = 0;
  RegistrosModificados = 0;
  ConexionRedistribuida = SIN_VALOR;
  VaciarListaEntidades();
}

}  // namespace zel
