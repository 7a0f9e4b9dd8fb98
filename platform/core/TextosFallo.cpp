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
                                                  kEscribirIndices,
                                                  kDbfCorto,
                                                  kDbfVersion,
                                                  kDbfCabeceraCorta,
                                                  kDbfCabeceraLarga,
                                                  kDbfDescriptorCortado,
                                                  kDbfDescriptoresAbiertos,
                                                  kDbfSinCampos,
                                                  kDbfDemasiadosCampos,
                                                  kDbfRegistroCorto,
                                                  kDbfRegistroLargo,
                                                  kDbfRegistrosCortados,
                                                  kMemoFalta,
                                                  kMemoArchivoCortado,
                                                  kMemoFuera,
                                                  kMemoCortado,
                                                  kMemoImposible,
                                                  kMemoNoEscribible,
                                                  kIndiceSinNombre,
                                                  kIndiceNombreMalo,
                                                  kIndiceRepetido,
                                                  kIndiceCampo,
                                                  kIndiceMemo,
                                                  kIndiceNoNumero,
                                                  kCampoCaracterNombre,
                                                  kCampoNombreVacio,
                                                  kCampoNombreMalo,
                                                  kCampoRepetido,
                                                  kCampoNoExiste,
                                                  kCampoAnchoCaracteres,
                                                  kCampoAnchoNumerico,
                                                  kCampoDecimales,
                                                  kCampoSoloNumericoDecimales,
                                                  kCampoAnchoLogico,
                                                  kCampoAnchoFecha,
                                                  kCampoAnchoMemo,
                                                  kCampoTipo,
                                                  kCampoNoNumero,
                                                  kCampoNoLogico,
                                                  kCampoNoFecha,
                                                  kCampoNoFinito,
                                                  kCampoNoCabe,
                                                  kCampoNoNumerico,
                                                  kFilaNoEditada,
                                                  kFiltroInesperado,
                                                  kFiltroFinTexto,
                                                  kFiltroComillas,
                                                  kFiltroNumeroMalo,
                                                  kFiltroOperador,
                                                  kFiltroAnidado,
                                                  kFiltroFaltaCampo,
                                                  kFiltroFaltaComparacion,
                                                  kFiltroFaltaValor,
                                                  kFiltroSoloTexto,
                                                  kFiltroFaltaNumero,
                                                  kFiltroLogico,
                                                  kFiltroLogicoValor,
                                                  kFiltroMemo,
                                                  kFiltroFaltaTexto};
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
