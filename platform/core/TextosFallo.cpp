#include "platform/core/TextosFallo.h"

namespace zel {
namespace {

TraductorFallos traductorInstalado = nullptr;

}  // namespace

const std::vector<TextoDeFallo>& TextosDeFallo() {
  using namespace fallo;
  static const std::vector<TextoDeFallo> todos = {kNoSePuedeAbrir,
                                                  kNoSePuedeLeer,
                                                  kNoEsArchivo,
                                                  kArchivoDemasiadoGrande,
                                                  kNoEsNombre,
                                                  kSoloLectura,
                                                  kNoSePuedeCrearTemporal,
                                                  kNoSePuedeEscribir,
                                                  kNoSePuedeReemplazar,
                                                  kTabla,
                                                  kCampo,
                                                  kTablaAbierta,
                                                  kTablaCerrada,
                                                  kTablaNoExiste,
                                                  kTablaYaExiste,
                                                  kCarpetaNoExiste,
                                                  kNoSePuedeBorrar,
                                                  kNoSePuedeRenombrar,
                                                  kNoSePuedeCopiar,
                                                  kEscribirTabla,
                                                  kLeerIndices,
                                                  kEscribirIndices};
  return todos;
}

std::string Texto(const TextoDeFallo& texto) {
  if (traductorInstalado != nullptr) return traductorInstalado(texto.clave, texto.espanol);
  return texto.espanol;
}

std::string PrefijoTabla(const std::string& tabla) {
  return Texto(fallo::kTabla) + " '" + tabla + "': ";
}

TraductorFallos FijarTraductorFallos(TraductorFallos traductor) {
  const TraductorFallos anterior = traductorInstalado;
  traductorInstalado = traductor;
  return anterior;
}

}  // namespace zel
