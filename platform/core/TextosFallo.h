#pragma once
// The texts of the failures that the file and table layers report: "el
// archivo es de solo lectura", "Tabla 'asig.dbf': est\xE1 abierta". Each has a
// key of the language file and its Spanish text; the layers build their
// messages from them, so that whatever reaches the planner is in the
// program's language, with the system's own reason appended where there is
// one. The program installs its language-file lookup (CosturaTraductorFallos());
// without one the Spanish texts are used.
//
// Texts are Windows-1252 bytes.

#include <string>
#include <vector>

#include "platform/core/SafeFormat.h"
#include "platform/core/Seam.h"

namespace zel {

struct TextoDeFallo {
  const char* clave;    // key in section "Otros" of the language file
  const char* espanol;  // the text when the language file does not hold the key
};

namespace fallo {
// Files.
inline constexpr TextoDeFallo kNoSePuedeAbrir{"SFalloAbrirArchivo", "No se puede abrir el archivo"};
inline constexpr TextoDeFallo kNoSePuedeLeer{"SFalloLeerArchivo", "No se puede leer el archivo"};
inline constexpr TextoDeFallo kNoEsArchivo{"SFalloNoEsArchivo",
                                           "No es un archivo (es una carpeta o un dispositivo):"};
inline constexpr TextoDeFallo kArchivoDemasiadoGrande{"SFalloArchivoGrande",
                                                      "El archivo es demasiado grande:"};
inline constexpr TextoDeFallo kNoEsNombre{"SFalloNombreArchivo", "No es un nombre de archivo:"};
inline constexpr TextoDeFallo kSoloLectura{"SFalloSoloLectura", "Archivo de solo lectura"};
inline constexpr TextoDeFallo kNoSePuedeCrearTemporal{
    "SFalloArchivoTemporal", "No se puede crear un archivo temporal junto a"};
inline constexpr TextoDeFallo kNoSePuedeEscribir{"SFalloEscribirArchivo",
                                                 "No se puede escribir el archivo"};
inline constexpr TextoDeFallo kNoSePuedeReemplazar{"SFalloReemplazarArchivo",
                                                   "No se puede reemplazar el archivo"};
// Tables: the name of the table (and field) the message is about.
inline constexpr TextoDeFallo kTabla{"SPalabraTabla", "Tabla"};
inline constexpr TextoDeFallo kCampo{"SPalabraCampo", "campo"};
inline constexpr TextoDeFallo kTablaAbierta{"SFalloTablaAbierta", "est\xE1 abierta"};
inline constexpr TextoDeFallo kTablaCerrada{"SFalloTablaCerrada", "no est\xE1 abierta"};
inline constexpr TextoDeFallo kTablaNoExiste{"SFalloTablaNoExiste", "no existe"};
inline constexpr TextoDeFallo kTablaYaExiste{"SFalloTablaYaExiste", "ya existe una tabla"};
inline constexpr TextoDeFallo kCarpetaNoExiste{"SFalloCarpetaNoExiste", "no existe la carpeta"};
inline constexpr TextoDeFallo kNoSePuedeBorrar{"SFalloBorrarArchivo",
                                               "no se puede borrar el archivo"};
inline constexpr TextoDeFallo kNoSePuedeRenombrar{"SFalloRenombrarArchivo",
                                                  "no se puede renombrar el archivo"};
inline constexpr TextoDeFallo kNoSePuedeCopiar{"SFalloCopiarArchivo",
                                               "no se puede copiar el archivo"};
inline constexpr TextoDeFallo kEscribirTabla{"SFalloEscribirTabla", "no se puede escribir"};
inline constexpr TextoDeFallo kLeerIndices{"SFalloLeerIndices",
                                           "no se puede leer su archivo de \xEDndices"};
inline constexpr TextoDeFallo kEscribirIndices{"SFalloEscribirIndices",
                                               "no se puede escribir su archivo de \xEDndices"};
// What is wrong inside a table file (after "Tabla 'x': ").
inline constexpr TextoDeFallo kDbfCorto{"SFalloDbfCorto",
                                        "el archivo es demasiado corto para una tabla dBase"};
inline constexpr TextoDeFallo kDbfVersion{"SFalloDbfVersion",
                                          "no es una tabla dBase (byte de versi\xF3n %d)"};
inline constexpr TextoDeFallo kDbfCabeceraCorta{"SFalloDbfCabeceraCorta",
                                                "la cabecera es demasiado corta"};
inline constexpr TextoDeFallo kDbfCabeceraLarga{"SFalloDbfCabeceraLarga",
                                                "la cabecera pasa del final del archivo"};
inline constexpr TextoDeFallo kDbfDescriptorCortado{
    "SFalloDbfDescriptorCortado", "la cabecera corta la descripci\xF3n de un campo"};
inline constexpr TextoDeFallo kDbfDescriptoresAbiertos{
    "SFalloDbfDescriptoresAbiertos", "la descripci\xF3n de los campos no termina"};
inline constexpr TextoDeFallo kDbfSinCampos{"SFalloDbfSinCampos", "la tabla no tiene campos"};
inline constexpr TextoDeFallo kDbfDemasiadosCampos{"SFalloDbfDemasiadosCampos",
                                                   "la tabla tiene m\xE1s de 255 campos"};
inline constexpr TextoDeFallo kDbfRegistroCorto{
    "SFalloDbfRegistroCorto", "los registros de %d bytes no dan cabida a los campos (%d)"};
inline constexpr TextoDeFallo kDbfRegistroLargo{"SFalloDbfRegistroLargo",
                                                "un registro de m\xE1s de 65535 bytes"};
inline constexpr TextoDeFallo kDbfRegistrosCortados{
    "SFalloDbfRegistrosCortados",
    "la cabecera anuncia %d registros pero el archivo solo contiene %d"};
inline constexpr TextoDeFallo kMemoFalta{"SFalloMemoFalta", "falta el archivo de textos %s"};
inline constexpr TextoDeFallo kMemoArchivoCortado{"SFalloMemoArchivoCortado",
                                                  "el archivo de textos %s est\xE1 cortado"};
inline constexpr TextoDeFallo kMemoFuera{
    "SFalloMemoFuera", "el bloque de texto %d pasa del final del archivo de textos"};
inline constexpr TextoDeFallo kMemoCortado{"SFalloMemoCortado",
                                           "el bloque de texto %d est\xE1 cortado"};
inline constexpr TextoDeFallo kMemoImposible{"SFalloMemoImposible",
                                             "n\xFAmero de bloque de texto imposible"};
inline constexpr TextoDeFallo kMemoNoEscribible{"SFalloMemoNoEscribible",
                                                "no se puede escribir el archivo de textos"};
// What is wrong with an index of a table.
inline constexpr TextoDeFallo kIndiceSinNombre{"SFalloIndiceSinNombre",
                                               "un \xEDndice necesita un nombre"};
inline constexpr TextoDeFallo kIndiceNombreMalo{"SFalloIndiceNombreMalo",
                                                "nombre de \xEDndice no v\xE1lido '%s'"};
inline constexpr TextoDeFallo kIndiceRepetido{"SFalloIndiceRepetido",
                                              "el \xEDndice '%s' aparece dos veces"};
inline constexpr TextoDeFallo kIndiceCampo{"SFalloIndiceCampo",
                                           "el \xEDndice '%s' nombra el campo desconocido '%s'"};
inline constexpr TextoDeFallo kIndiceMemo{
    "SFalloIndiceMemo", "el \xEDndice '%s' no puede ordenar el campo de texto largo '%s'"};
inline constexpr TextoDeFallo kIndiceNoNumero{"SFalloIndiceNoNumero",
                                              "\xEDndice '%s': '%s' no es un n\xFAmero"};
// What is wrong with one field (after "Tabla 'x': campo 'y': ").
inline constexpr TextoDeFallo kCampoCaracterNombre{"SFalloCampoCaracterNombre",
                                                   "car\xE1"
                                                   "cter no v\xE1lido en el nombre"};
inline constexpr TextoDeFallo kCampoNombreVacio{"SFalloCampoNombreVacio",
                                                "nombre de campo vac\xEDo"};
inline constexpr TextoDeFallo kCampoNombreMalo{"SFalloCampoNombreMalo",
                                               "nombre de campo no v\xE1lido"};
inline constexpr TextoDeFallo kCampoRepetido{"SFalloCampoRepetido",
                                             "el nombre del campo aparece dos veces"};
inline constexpr TextoDeFallo kCampoNoExiste{"SFalloCampoNoExiste", "no existe el campo '%s'"};
inline constexpr TextoDeFallo kCampoAnchoCaracteres{
    "SFalloCampoAnchoCaracteres", "el ancho de un campo de caracteres va de 1 a 254"};
inline constexpr TextoDeFallo kCampoAnchoNumerico{"SFalloCampoAnchoNumerico",
                                                  "el ancho de un campo num\xE9rico va de 1 a %d"};
inline constexpr TextoDeFallo kCampoDecimales{"SFalloCampoDecimales",
                                              "demasiados decimales para el ancho"};
inline constexpr TextoDeFallo kCampoSoloNumericoDecimales{
    "SFalloCampoSoloNumericoDecimales", "solo los campos num\xE9ricos llevan decimales"};
inline constexpr TextoDeFallo kCampoAnchoLogico{"SFalloCampoAnchoLogico",
                                                "el ancho de un campo l\xF3gico es 1"};
inline constexpr TextoDeFallo kCampoAnchoFecha{"SFalloCampoAnchoFecha",
                                               "el ancho de un campo de fecha es 8"};
inline constexpr TextoDeFallo kCampoAnchoMemo{"SFalloCampoAnchoMemo",
                                              "el ancho de un campo de texto largo es 10"};
inline constexpr TextoDeFallo kCampoTipo{"SFalloCampoTipo", "tipo de campo no admitido '%c'"};
inline constexpr TextoDeFallo kCampoNoNumero{"SFalloCampoNoNumero", "'%s' no es un n\xFAmero"};
inline constexpr TextoDeFallo kCampoNoLogico{"SFalloCampoNoLogico",
                                             "'%s' no es un valor l\xF3gico"};
inline constexpr TextoDeFallo kCampoNoFecha{"SFalloCampoNoFecha",
                                            "'%s' no es una fecha (AAAAMMDD)"};
inline constexpr TextoDeFallo kCampoNoFinito{"SFalloCampoNoFinito", "no es un n\xFAmero finito"};
inline constexpr TextoDeFallo kCampoNoCabe{"SFalloCampoNoCabe",
                                           "el valor no cabe en %d caracteres"};
inline constexpr TextoDeFallo kCampoNoNumerico{"SFalloCampoNoNumerico",
                                               "no es un campo num\xE9rico"};
inline constexpr TextoDeFallo kFilaNoEditada{"SFalloFilaNoEditada",
                                             "la fila no se est\xE1 editando"};
// A filter the planner typed.
inline constexpr TextoDeFallo kFiltroInesperado{"SFalloFiltroInesperado", "'%s' inesperado"};
inline constexpr TextoDeFallo kFiltroFinTexto{"SFalloFiltroFinTexto", "fin del texto"};
inline constexpr TextoDeFallo kFiltroComillas{"SFalloFiltroComillas", "falta cerrar las comillas"};
inline constexpr TextoDeFallo kFiltroNumeroMalo{"SFalloFiltroNumeroMalo",
                                                "n\xFAmero incorrecto '%s'"};
inline constexpr TextoDeFallo kFiltroOperador{"SFalloFiltroOperador", "operador desconocido '%s'"};
inline constexpr TextoDeFallo kFiltroAnidado{"SFalloFiltroAnidado",
                                             "demasiados par\xE9ntesis anidados"};
inline constexpr TextoDeFallo kFiltroFaltaCampo{"SFalloFiltroFaltaCampo",
                                                "falta un nombre de campo en '%s'"};
inline constexpr TextoDeFallo kFiltroFaltaComparacion{"SFalloFiltroFaltaComparacion",
                                                      "falta una comparaci\xF3n tras '%s'"};
inline constexpr TextoDeFallo kFiltroFaltaValor{"SFalloFiltroFaltaValor",
                                                "falta un valor tras '%s'"};
inline constexpr TextoDeFallo kFiltroSoloTexto{
    "SFalloFiltroSoloTexto", "UPPER, STARTS y CONTAINS necesitan un campo de caracteres"};
inline constexpr TextoDeFallo kFiltroFaltaNumero{"SFalloFiltroFaltaNumero", "falta un n\xFAmero"};
inline constexpr TextoDeFallo kFiltroLogico{"SFalloFiltroLogico",
                                            "un campo l\xF3gico solo admite = y <>"};
inline constexpr TextoDeFallo kFiltroLogicoValor{"SFalloFiltroLogicoValor", "falta TRUE o FALSE"};
inline constexpr TextoDeFallo kFiltroMemo{"SFalloFiltroMemo",
                                          "los campos de texto largo no se pueden filtrar"};
inline constexpr TextoDeFallo kFiltroFaltaTexto{"SFalloFiltroFaltaTexto",
                                                "falta un texto entre comillas"};
}  // namespace fallo

// Every text above, for the check that the language file holds them all.
const std::vector<TextoDeFallo>& TextosDeFallo();

// The text in the program's language.
std::string Texto(const TextoDeFallo& texto);

// The text in the program's language with its placeholders filled; a
// translation whose placeholders do not match the Spanish text's gives way
// to the Spanish text (platform/core/SafeFormat.h).
template <typename... Args>
std::string Texto(const TextoDeFallo& texto, const Args&... args) {
  return safeFormat(Texto(texto), texto.espanol, args...);
}

// "Tabla 'nombre': " -- the start of every message about a table.
std::string PrefijoTabla(const std::string& tabla);

// The lookup of a key in the language file, with the Spanish text as its
// default. Its seam's holder is installed as every seam is (model/Seams.h);
// the stand-in gives the Spanish texts.
using FuncionTraductorFallos = std::string(const char* clave, const char* espanol);
using TraductorFallos = FuncionTraductorFallos*;
Seam<FuncionTraductorFallos>& CosturaTraductorFallos();

}  // namespace zel
