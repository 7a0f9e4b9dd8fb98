#pragma once
// A plain, windowless implementation of the model's data-view services
// (model/Seams.h) that the table events of the data module call, for
// headless callers and tests: the record readers read the current row of the
// teacher, group and room tables into the model, and the table reloads
// rebuild asig.dbf and AsigProf.dbf from the model, all through the data
// view's own bridges, so each table has one writer and one reader whether a
// window is open or not. The page shown, the filter boxes and the
// "Flexible" label are plain values a caller may set.
//
// It lives with the bridges rather than in storage/: storage's events only
// need the service interface, and the bridges use the data module, so a
// stand-in in storage would make storage depend on the data view. Whoever
// runs without a window installs this one (tests through their scripted
// set).

#include <string>

#include "model/Seams.h"

namespace zel {

class DatosSinVentana : public ServiciosDatos {
 public:
  void LeerRegistroProf(int ranura) override;
  void LeerRegistroGrup(int ranura) override;
  void LeerRegistroAula(int ranura) override;
  bool CargarTablaAsig() override;
  void CargarTablaAsigProf() override;
  FiltrosAsig Filtros() const override { return filtros; }
  PaginaMarco PaginaActiva() const override { return pagina; }
  void ActivarPaginaNomAsig() override { pagina = PaginaMarco::NomAsg; }
  void MostrarPaginaDatos(PaginaMarco p) override { pagina = p; }
  std::string EtiquetaFlexible() const override { return etiquetaFlexible; }
  void PonerEtiquetaFlexible(const std::string& texto) override { etiquetaFlexible = texto; }

  FiltrosAsig filtros;
  PaginaMarco pagina = PaginaMarco::Ninguna;
  std::string etiquetaFlexible;
};

}  // namespace zel
