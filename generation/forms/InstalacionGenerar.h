#pragma once
// The generation window installed for the lifetime of this object (the main
// window's installation holds one), put back when it goes.

#include <QWidget>

#include "generation/forms/DialogoGenerarQt.h"
#include "model/Seams.h"

namespace zel {

class InstalacionGenerar {
 public:
  InstalacionGenerar(TDataMod& datos, QWidget* ventana) : dialogo_(datos, ventana) {}
  DialogoGenerarQt& dialogo() { return dialogo_; }

 private:
  DialogoGenerarQt dialogo_;
  Instalacion<VentanaGenerar, FijarVentanaGenerar> instalada_{&dialogo_};
};

}  // namespace zel
