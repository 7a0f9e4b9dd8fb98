/*
 * Makes and removes a test's program folder and copies shipped files into it. The constructor
 * points the program at the new folder and the destructor points it back, so objects that overlap
 * in time must end in reverse order of creation. Copiar and CopiarIdiomas read from Enviada, and
 * report trouble as a test failure as well as by returning false.
 */
#include "tests/support/ProgramaPrueba.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <system_error>

namespace zel::prueba {

namespace fs = std::filesystem;

ProgramaPrueba::ProgramaPrueba() : anterior_(DirPrograma) {
  // The process id and a counter keep parallel suites and the folders of one
  // test out of each other's way.
  static std::atomic<int> contador{0};
  carpeta_ = fs::temp_directory_path() /
             ("zel_programa_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
  // Process ids are reused, so a folder left by an earlier run may carry this name.
  fs::remove_all(carpeta_);
  fs::create_directories(carpeta_);
  FijarDirPrograma(carpeta_.string());
}

ProgramaPrueba::~ProgramaPrueba() {
  std::error_code error;
  // Failure goes into error instead of being thrown, since this is a destructor.
  fs::remove_all(carpeta_, error);
  DirPrograma = anterior_;
}

fs::path ProgramaPrueba::Enviada() { return fs::path(ZEL_PROGRAM_DIR); }

bool ProgramaPrueba::Copiar(const std::string& nombre) const {
  std::error_code error;
  fs::copy(Enviada() / nombre, carpeta_ / nombre,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error)
    ADD_FAILURE() << "copying " << nombre << " from the program folder: " << error.message();
  return !error;
}

bool ProgramaPrueba::CopiarIdiomas() const {
  int copiados = 0;
  std::error_code error;
  // If the folder cannot be opened, the loop is skipped and error is reported below.
  for (const fs::directory_entry& entrada : fs::directory_iterator(Enviada(), error)) {
    const std::string extension = entrada.path().extension().string();
    if (extension != ".IDI" && extension != ".INI") continue;
    if (!Copiar(entrada.path().filename().string())) return false;
    ++copiados;
  }
  if (error || copiados == 0)
    ADD_FAILURE() << "no language files in the program folder " << Enviada();
  return !error && copiados > 0;
}

}  // namespace zel::prueba
