#pragma once
// A fresh program folder with every work table created empty and a data
// module on it, for the tests of the data view's bridges. The school itself
// is built by each test (ConstructorEscuela resets the model).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dataentry/EstadoMarco.h"
#include "model/Seams.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel::prueba {

class MarcoPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReiniciarPrograma(), 1);
    programa_ = std::make_unique<ProgramaPrueba>();
    carpeta_ = programa_->Carpeta();
    ASSERT_EQ(CrearTablas(), 1);
    modulo_ = std::make_unique<TDataMod>();
    DatosModificados = RegistrosModificados = 0;
  }

  void TearDown() override {
    modulo_.reset();
    EXPECT_EQ(ReiniciarPrograma(), 1);
    programa_.reset();
  }

  TDataMod& M() { return *modulo_; }

  // Moves `tabla` to the row whose ID is `id` (record order); false when none.
  static bool IrAId(dbf::Cursor& tabla, int id) {
    for (tabla.first(); !tabla.eof(); tabla.next())
      if (tabla.fieldAsInt("ID") == id) return true;
    return false;
  }

  std::unique_ptr<ProgramaPrueba> programa_;
  std::filesystem::path carpeta_;  // the program folder
  std::unique_ptr<TDataMod> modulo_;
};

}  // namespace zel::prueba
