#pragma once
// The texts of the failures that the file and table layers report: "el
// archivo es de solo lectura", "Tabla 'asig.dbf': est\xE1 abierta". Each has a
// key of the language file and its Spanish text; the layers build their
// messages from them, so that whatever reaches the planner is in the
// program's language, with the system's own reason appended where there is
// one. The program installs its language-file lookup (FijarTraductorFallos);
// without one the Spanish texts are used.
//
// Texts are Windows-1252 bytes.

#include <string>
#include <vector>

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
}  // namespace fallo

// Every text above, for the check that the language file holds them all.
const std::vector<TextoDeFallo>& TextosDeFallo();

// The text in the program's language.
std::string Texto(const TextoDeFallo& texto);

// "Tabla 'nombre': " -- the start of every message about a table.
std::string PrefijoTabla(const std::string& tabla);

// The lookup of a key in the language file, with the Spanish text as its
// default. Returns the previous one; nullptr goes back to the Spanish texts.
using TraductorFallos = std::string (*)(const char* clave, const char* espanol);
TraductorFallos FijarTraductorFallos(TraductorFallos traductor);

}  // namespace zel
