// escuela-ejemplo DESCRIPCION SALIDA.DAT
//
// Writes the sample school's document from its readable description, checked
// by the model's own data checks and with its session stack built (every
// session unplaced: a generation places them). The settings file of the
// document is written beside it, as every save does.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "storage/Documento.h"
#include "storage/ParametrosGenerales.h"
#include "storage/Reinicio.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: escuela-ejemplo DESCRIPCION SALIDA.DAT\n");
    return 2;
  }
  std::ifstream archivo(argv[1], std::ios::binary);
  if (!archivo) {
    std::fprintf(stderr, "escuela-ejemplo: no se puede leer %s\n", argv[1]);
    return 1;
  }
  std::ostringstream texto;
  texto << archivo.rdbuf();

  // Start from the program's first-run state: the settings written beside
  // the document (cell layouts, hour rows, day names) are the defaults a
  // planner would get, not zeros.
  if (zel::ReiniciarPrograma() == 0) {
    std::fprintf(stderr, "escuela-ejemplo: no hay memoria para el modelo\n");
    return 1;
  }
  std::string error;
  if (!zel::CargarDescripcionEscuela(texto.str(), error) || !zel::PrepararEscuela(error)) {
    std::fprintf(stderr, "escuela-ejemplo: %s: %s\n", argv[1],
                 zel::cp1252::toUnicode(error).toStdString().c_str());
    zel::LiberaMemoria();
    return 1;
  }
  // The views show the school's whole day, as a planner's first run would
  // on this week: the first-run layouts were made for six hours.
  zel::MostrarTodasLasHoras();
  // The document's own folder stands for the program folder: nothing of the
  // machine's program folder is read or written.
  const std::filesystem::path salida = std::filesystem::absolute(argv[2]);
  zel::FijarDirPrograma(salida.parent_path().string());
  zel::DocumentoEnCurso.Nombrado(salida.string());
  const int escrito = zel::SalvarDatos(salida.string());
  zel::LiberaMemoria();
  if (escrito == 0) {
    std::fprintf(stderr, "escuela-ejemplo: no se puede escribir %s\n", salida.string().c_str());
    return 1;
  }
  return 0;
}
