#pragma once
// The backup writer of the program for the generation tests: the name of the
// backup copy from the settings and the document writer. Kept apart because
// the settings header and the engine state header name the advanced-mode
// weights alike.

#include "generation/BucleGenerar.h"

namespace zel::prueba {

class CopiaDocumento : public CopiaRespaldo {
 public:
  std::string nombre() override;
  int escribir(const std::string& ruta) override;
  std::string rutaEscrita;
};

// Sets the configured name of the backup copy (ArchivoRespaldo).
void NombreRespaldoConfigurado(const std::string& nombre);

}  // namespace zel::prueba
