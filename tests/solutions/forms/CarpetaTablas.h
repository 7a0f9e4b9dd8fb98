#pragma once
// A fresh program folder with every work table created empty and a data
// module on it, for the forms that show the list tables; put back and
// removed when the object goes.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "model/Carpetas.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"

namespace zel::prueba {

class CarpetaTablas {
 public:
  CarpetaTablas() : anterior_(DirPrograma) {
    static std::atomic<int> contador{0};
    carpeta_ = std::filesystem::temp_directory_path() /
               ("zel_edicion_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    FijarDirPrograma(carpeta_.string());
    creadas_ = CrearTablas() == 1;
    modulo_ = std::make_unique<TDataMod>();
  }
  ~CarpetaTablas() {
    modulo_.reset();
    std::error_code error;
    std::filesystem::remove_all(carpeta_, error);
    DirPrograma = anterior_;
  }
  CarpetaTablas(const CarpetaTablas&) = delete;
  CarpetaTablas& operator=(const CarpetaTablas&) = delete;

  bool Creadas() const { return creadas_; }
  TDataMod& Modulo() { return *modulo_; }

 private:
  std::string anterior_;
  std::filesystem::path carpeta_;
  bool creadas_ = false;
  std::unique_ptr<TDataMod> modulo_;
};

}  // namespace zel::prueba
