/*
 * Ties a test's program folder to the lifetime of an object, and adds helpers that read and write
 * whole files as bytes. The constructor saves DirPrograma before replacing it and the destructor
 * puts it back, so objects that overlap must end in reverse order of creation.
 */
#pragma once
// A fresh, empty program folder for one test: made below the system's
// temporary folder, recorded as DirPrograma, removed afterwards (the previous
// DirPrograma is put back).

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "model/Carpetas.h"

namespace zel::prueba {

class ProgramaPrueba {
 public:
  ProgramaPrueba() : anterior_(DirPrograma) {
    // The process id separates test runs and the counter separates objects within one run, whose
    // folders end in _0, _1 and so on.
    static std::atomic<int> contador{0};
    carpeta_ = std::filesystem::temp_directory_path() /
               ("zel_tablas_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    FijarDirPrograma(carpeta_.string());
  }
  ~ProgramaPrueba() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(carpeta_, error);
    DirPrograma = anterior_;
  }
  // A copy would remove the same folder a second time.
  ProgramaPrueba(const ProgramaPrueba&) = delete;
  ProgramaPrueba& operator=(const ProgramaPrueba&) = delete;

  std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
  const std::filesystem::path& Carpeta() const { return carpeta_; }

 private:
  std::string anterior_;
  std::filesystem::path carpeta_;
};

inline std::string LeerBytes(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

inline void EscribirBytes(const std::string& ruta, const std::string& bytes) {
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida << bytes;
}

}  // namespace zel::prueba
