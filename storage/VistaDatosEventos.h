#pragma once
// A plain, windowless implementation of the model's data-view services
// (model/Seams.h) that the table events of the data module call (record
// readers and table reloads), for headless callers and tests: it reads the
// teacher, group and room rows of the data module into the model and
// rebuilds the assignment and teacher-subject tables from the model. The
// page shown and the "Flexible" label are plain values a caller may set.

#include <string>

#include "model/Seams.h"

namespace zel {

// Record readers and table reloads over the data module's tables, without a
// window. The filter boxes are plain texts a caller may set.
class DatosSinVentana : public ServiciosDatos {
 public:
  void LeerRegistroProf(int ranura) override;
  void LeerRegistroGrup(int ranura) override;
  void LeerRegistroAula(int ranura) override;
  void CargarTablaAsig() override;
  void CargarTablaAsigProf() override;
  FiltrosAsig Filtros() const override { return filtros; }
  PaginaDatos PaginaActiva() const override { return pagina; }
  std::string EtiquetaFlexible() const override { return etiquetaFlexible; }
  void PonerEtiquetaFlexible(const std::string& texto) override { etiquetaFlexible = texto; }

  FiltrosAsig filtros;
  PaginaDatos pagina = PaginaDatos::Ninguna;
  std::string etiquetaFlexible;
};

}  // namespace zel
