#include "platform/core/TextosFallo.h"

namespace zel {
namespace {

std::string EnEspanol(const char* /*clave*/, const char* espanol) { return espanol; }

Seam<FuncionTraductorFallos> traductorInstalado{EnEspanol};

}  // namespace

// Hands out the holder itself by reference: installing into it changes the very object that Texto
// reads, which a copy would not.
Seam<FuncionTraductorFallos>& CosturaTraductorFallos() { return traductorInstalado; }

// The list is kept by hand, in the order of the header. A constant added there must be added here
// too, or the check against the language file will not notice that its key is missing.
const std::vector<TextoDeFallo>& TextosDeFallo() {
  using namespace fallo;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The copied entries hold only pointers to string literals, which live just as long.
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

// Placeholders come back unfilled: kDbfVersion still contains its %d. A call without further
// arguments picks this overload over the template, since a non-template wins an otherwise equal
// match; the template relies on that to fetch the translated format before filling it.
std::string Texto(const TextoDeFallo& texto) {
  return traductorInstalado.get()(texto.clave, texto.espanol);
}

// The table name is joined on and never used as a format, so a percent sign in it does no harm.
// With the Spanish texts, "asig.dbf" gives "Tabla 'asig.dbf': ", ending in a space so that the
// reason can follow directly.
std::string PrefijoTabla(const std::string& tabla) {
  return Texto(fallo::kTabla) + " '" + tabla + "': ";
}

}  // namespace zel
