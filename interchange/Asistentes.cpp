#include "interchange/Asistentes.h"

namespace zel {
namespace {

int ImportarCerrado() { return -1; }
void ExportarCerrado() {}

Seam<AsistenteImportar> asistenteImportar{ImportarCerrado};
Seam<AsistenteExportar> asistenteExportar{ExportarCerrado};

}  // namespace

Seam<AsistenteImportar>& CosturaAsistenteImportar() { return asistenteImportar; }
Seam<AsistenteExportar>& CosturaAsistenteExportar() { return asistenteExportar; }

}  // namespace zel
