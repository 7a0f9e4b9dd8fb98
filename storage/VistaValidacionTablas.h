#pragma once
// What the validators need of the data view, answered from the data module's
// page tables: the rows of a page in its current order (index, range and
// filter as the grid shows them), the posting of the assignment tables and
// the data module's SinRefresco. The shell installs it with
// CosturaVistaValidacion while the data view exists.

#include "model/ValidacionVista.h"
#include "storage/ModuloDatos.h"

namespace zel {

class VistaValidacionTablas : public VistaValidacion {
 public:
  explicit VistaValidacionTablas(TDataMod& datos) : datos_(datos) {}

  // False when the page's table is closed. The current row is kept.
  [[nodiscard]] bool idsEnOrden(TablaValidada tabla, std::vector<int>& ids) override;
  // Posts a pending edit of TablaAsigEstruct and TablaAsig.
  void grabarTablasAsig() override;
  bool sinRefresco() const override { return datos_.SinRefresco != 0; }
  void fijarSinRefresco(bool valor) override { datos_.SinRefresco = valor ? 1 : 0; }

 private:
  TablaDatos& TablaDePagina(TablaValidada tabla);

  TDataMod& datos_;
};

}  // namespace zel
