#pragma once
// A fresh, empty program folder for one test: made below the system's
// temporary folder, recorded as DirPrograma, removed afterwards (the previous
// DirPrograma is put back). Every test that needs a program folder takes one
// of these, as a local or a fixture member:
//
//   zel::prueba::ProgramaPrueba programa;
//   programa.CopiarIdiomas();              // the language files, as shipped
//   programa.Copiar("Ayuda");              // any shipped file or folder
//   std::ofstream(programa.Ruta("Zelterra.ini")) << "...";
//
// The shipped files come from the program folder the build prepares (the
// suites depend on the target that makes it).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/Carpetas.h"

namespace zel::prueba {

class ProgramaPrueba {
 public:
  ProgramaPrueba();
  ~ProgramaPrueba();
  ProgramaPrueba(const ProgramaPrueba&) = delete;
  ProgramaPrueba& operator=(const ProgramaPrueba&) = delete;

  std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
  const std::filesystem::path& Carpeta() const { return carpeta_; }
  // The folder as DirPrograma holds it.
  std::string Texto() const { return carpeta_.string(); }

  // Copies a file or a whole folder that comes with the program into this
  // one, under the same name. False (with the reason in the test's output)
  // when the build did not prepare it.
  bool Copiar(const std::string& nombre) const;
  // Copies every language file (*.IDI and *.INI) that comes with the program.
  bool CopiarIdiomas() const;

  // The program folder the build prepares, holding the shipped files.
  static std::filesystem::path Enviada();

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
