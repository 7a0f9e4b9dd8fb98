#pragma once
// A fresh program folder with every work table created empty and a data
// module on it, for the tests of the data view's bridges. The school itself
// is built by each test (ConstructorEscuela resets the model).

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "dataentry/EstadoMarco.h"
#include "model/Carpetas.h"
#include "model/Seams.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"
#include "storage/TablasTrabajo.h"

namespace zel::prueba {

class MarcoPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReiniciarPrograma(), 1);
    static std::atomic<int> contador{0};
    anterior_ = DirPrograma;
    carpeta_ = std::filesystem::temp_directory_path() /
               ("zel_marco_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    FijarDirPrograma(carpeta_.string());
    ASSERT_EQ(CrearTablas(), 1);
    modulo_ = std::make_unique<TDataMod>();
    DatosModificados = RegistrosModificados = 0;
  }

  void TearDown() override {
    modulo_.reset();
    EXPECT_EQ(ReiniciarPrograma(), 1);
    std::error_code error;
    std::filesystem::remove_all(carpeta_, error);
    DirPrograma = anterior_;
  }

  TDataMod& M() { return *modulo_; }

  // Moves `tabla` to the row whose ID is `id` (record order); false when none.
  static bool IrAId(dbf::Cursor& tabla, int id) {
    for (tabla.first(); !tabla.eof(); tabla.next())
      if (tabla.fieldAsInt("ID") == id) return true;
    return false;
  }

  std::unique_ptr<TDataMod> modulo_;
  std::filesystem::path carpeta_;
  std::string anterior_;
};

}  // namespace zel::prueba
