#include "interchange/Asistentes.h"

#include "model/TablaComandos.h"
#include "platform/core/Screen.h"

namespace zel {
namespace {

// A negative entry makes the import command abandon the import.
int ImportarCerrado() { return -1; }
void ExportarCerrado() {}
void GenerarNoDisponible(int /*tag*/) { screen().setStatusText(0, TextoNoDisponible()); }
int FundirNoDisponible() {
  screen().setStatusText(0, TextoNoDisponible());
  return 0;
}

Seam<AsistenteImportar> asistenteImportar{ImportarCerrado};
Seam<AsistenteExportar> asistenteExportar{ExportarCerrado};
Seam<AsistenteGenerar> asistenteGenerar{GenerarNoDisponible};
Seam<AsistenteFundirHorarios> asistenteFundir{FundirNoDisponible};

}  // namespace

// Returned by reference, so a replacement installed here reaches later callers.
Seam<AsistenteImportar>& CosturaAsistenteImportar() { return asistenteImportar; }
Seam<AsistenteExportar>& CosturaAsistenteExportar() { return asistenteExportar; }
Seam<AsistenteGenerar>& CosturaAsistenteGenerar() { return asistenteGenerar; }
Seam<AsistenteFundirHorarios>& CosturaAsistenteFundirHorarios() { return asistenteFundir; }

}  // namespace zel
