#pragma once
// A fresh program folder with every work table created empty and a data
// module on it, for the forms that show the list tables; put back and
// removed when the object goes.

#include <memory>

#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel::prueba {

class CarpetaTablas {
 public:
  CarpetaTablas() : creadas_(CrearTablas() == 1), modulo_(std::make_unique<TDataMod>()) {}
  // The data module goes before its folder.
  ~CarpetaTablas() { modulo_.reset(); }
  CarpetaTablas(const CarpetaTablas&) = delete;
  CarpetaTablas& operator=(const CarpetaTablas&) = delete;

  bool Creadas() const { return creadas_; }
  TDataMod& Modulo() { return *modulo_; }

 private:
  ProgramaPrueba programa_;
  bool creadas_ = false;
  std::unique_ptr<TDataMod> modulo_;
};

}  // namespace zel::prueba
