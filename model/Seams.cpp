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
Seam<ServiciosShell> shellActual{standInShell};
Seam<ServiciosDatos> datosActual{standInDatos};
Seam<ServiciosSoluc> solucActual{standInSoluc};

}  // namespace

// Without a shell there is no grid to refresh: empty the table in force and
// clear the flag, as the shell does.
void ServiciosShell::ReiniciarErrores() {
  tablaErrores().vaciar();
  HayErrores = 0;
}

Seam<ServiciosShell>& CosturaShell() { return shellActual; }
ServiciosShell& serviciosShell() { return shellActual.get(); }
Seam<ServiciosDatos>& CosturaDatos() { return datosActual; }
ServiciosDatos& serviciosDatos() { return datosActual.get(); }
Seam<ServiciosSoluc>& CosturaSoluc() { return solucActual; }
ServiciosSoluc& serviciosSoluc() { return solucActual.get(); }

void ReiniciarEstadoVistas() {
  DatosModificados = 0;
  RegistrosModificados = 0;
  ConexionRedistribuida = SIN_VALOR;
  VaciarListaEntidades();
}

}  // namespace zel
