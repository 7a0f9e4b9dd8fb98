#pragma once
// A data view built over a small school in a fresh program folder: every
// work table created empty, the errors list over errores.dbf as in the
// program, message boxes scripted, and the frame shown at a fixed size so
// the error pane can be measured.

#include <memory>

#include "dataentry/forms/MarcoDatos.h"
#include "model/TablaErrores.h"
#include "storage/TablaErroresDbf.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {

class MarcoDatosPrueba : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    errores_ = std::make_unique<TablaErroresDbf>(M().TablaErrores, M().Database);
    erroresAnteriores_ = CosturaTablaErrores().set(errores_.get());
  }

  void TearDown() override {
    marco_.reset();
    CosturaTablaErrores().set(erroresAnteriores_);
    errores_.reset();
    MarcoPrueba::TearDown();
  }

  // Builds the frame in `modo` over the school in the model.
  TMarcoDatos& Crear(int modo = 0) {
    marco_ = std::make_unique<TMarcoDatos>(nullptr, modo);
    marco_->resize(800, 541);
    marco_->show();
    return *marco_;
  }

  ScriptedScreen pantalla_;
  std::unique_ptr<TMarcoDatos> marco_;
  std::unique_ptr<TablaErroresDbf> errores_;
  TablaErrores* erroresAnteriores_ = nullptr;
};

}  // namespace zel::prueba
