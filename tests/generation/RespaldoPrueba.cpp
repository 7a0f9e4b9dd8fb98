/*
 * Takes the backup's name from the global setting and hands the save to SalvarDatos, recording the
 * path first so that a failed save leaves it too.
 */
#include "tests/generation/RespaldoPrueba.h"

#include "model/Textos.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"

namespace zel::prueba {

std::string CopiaDocumento::nombre() { return std::string(Campo(ArchivoRespaldo)); }

int CopiaDocumento::escribir(const std::string& ruta) {
  rutaEscrita = ruta;
  return SalvarDatos(ruta);
}

void NombreRespaldoConfigurado(const std::string& nombre) { CopiaTexto(ArchivoRespaldo, nombre); }

}  // namespace zel::prueba
