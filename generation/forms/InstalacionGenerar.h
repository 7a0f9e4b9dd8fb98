#pragma once
// The generation window installed for the lifetime of this object (the main
// window's installation holds one), put back when it goes.

#include <QWidget>

#include "generation/forms/DialogoGenerarQt.h"
#include "model/Instalada.h"
#include "model/Seams.h"

namespace zel {

class InstalacionGenerar {
 public:
  // Records the installation in `registro` when given.
  InstalacionGenerar(TDataMod& datos, QWidget* ventana, CosturasInstaladas* registro = nullptr)
      : dialogo_(datos, ventana), instalada_(CosturaVentanaGenerar(), &dialogo_, registro) {}
  DialogoGenerarQt& dialogo() { return dialogo_; }

 private:
  DialogoGenerarQt dialogo_;
  Instalada<VentanaGenerar> instalada_;
};

}  // namespace zel
