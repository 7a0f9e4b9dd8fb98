#pragma once
// The condition tree of the generation dialog, headless: the ten condition
// nodes, each found by its data string (without regard to case, never by its
// translated caption), with its options in a fixed order; the tree files
// "nodos1.tvw" (plain mode) and "nodos2.tvw" (advanced mode) of the program
// folder; and the link between the checked options and the dialog's
// parameters (ParametrosGenerar option numbers; the criterion levels are
// AplicarParametrosGenerar's alone).
//
// A tree file is Windows-1252 text of our own:
//
//   Zelterra arbol de condiciones 1
//   Ponderación
//   <TAB>No<TAB>0
//   <TAB>Si<TAB>1
//   ...
//
// The first line is the header. A line without a leading tab is a node (its
// data string); a line with one is an option of the node above it: its
// caption, a tab and its image number (0 to 7). Blank lines and lines
// starting with ';' are skipped. A file may leave nodes out (their globals
// are then kept) or add nodes of its own (shown, never read); a known node
// may not have more options than its table row.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "generation/GenerarDialogo.h"

namespace zel {

// Images of the options, and of a node (the image of its checked option).
enum ImagenCondicion {
  IMAGEN_NO = 0,
  IMAGEN_SI = 1,
  IMAGEN_OBLIGATORIA = 2,
  IMAGEN_INDIFERENTE = 3,  // "?" of the heavy subjects
  IMAGEN_PRINCIPIO = 4,
  IMAGEN_FINAL = 5,
  IMAGEN_ALTERNAS = 6,
  IMAGEN_ABSOLUTA = 7,
  NUM_IMAGENES_CONDICION = 8
};

enum class Condicion {
  Ponderacion,
  Alternancia,
  Contiguidad,
  Preferencias,
  Prohibiciones,
  MostrarCambios,
  AsigPonderacionAlta,
  SesionesEnMitadHora,
  CambioEdificioCortes,
  MinSesionesProf
};
constexpr int NUM_CONDICIONES = 10;

struct OpcionCondicion {
  std::string texto;  // caption (Windows-1252)
  int imagen = IMAGEN_NO;
};

struct NodoCondicion {
  std::string datos;  // data string (Windows-1252)
  std::vector<OpcionCondicion> opciones;
};

using ArbolCondiciones = std::vector<NodoCondicion>;

// One row of the condition table.
struct DefinicionOpcion {
  const char* texto;  // Spanish caption
  const char* clave;  // translation key; null: the file's caption stays
  int imagen;
};
struct DefinicionCondicion {
  Condicion condicion;
  const char* datos;  // data string, also the caption key's default
  const char* clave;  // caption key
  std::vector<DefinicionOpcion> opciones;
};

// The ten rows, in the order of the enumeration.
const std::array<DefinicionCondicion, NUM_CONDICIONES>& TablaCondiciones();
const DefinicionCondicion& DefinicionDe(Condicion condicion);

// The dialog's built-in tree: exactly the ten nodes with their options.
ArbolCondiciones ArbolIncorporado();

constexpr const char* CABECERA_ARBOL = "Zelterra arbol de condiciones 1";
constexpr const char* ARCHIVO_ARBOL_NORMAL = "nodos1.tvw";
constexpr const char* ARCHIVO_ARBOL_AVANZADO = "nodos2.tvw";

// Reads a tree file's bytes; nothing on a malformed file, with the reason in
// `error`.
std::optional<ArbolCondiciones> LeerArbolCondiciones(const std::string& bytes, std::string& error);
// The bytes of a tree file holding `arbol`.
std::string EscribirArbolCondiciones(const ArbolCondiciones& arbol);

// The tree for the switch from the program folder ("nodos2.tvw" advanced,
// "nodos1.tvw" otherwise, its name matched without regard to case); the
// built-in tree when the file is missing or malformed (`error` then says
// why, empty when the file was read).
ArbolCondiciones CargarArchivoArbol(const std::string& carpeta, bool avanzado, std::string& error);

// The node of a condition in the tree: the first whose data string equals
// the condition's without regard to case; -1 when there is none.
int BuscarCondicion(const ArbolCondiciones& arbol, Condicion condicion);
// The condition a data string names, if any.
std::optional<Condicion> CondicionDeDatos(const std::string& datos);

// The option of a condition that the parameters hold (the child to check).
int OpcionDeParametros(const ParametrosGenerar& p, Condicion condicion);
// Writes a checked option into the parameters; an option out of the table's
// range changes nothing.
void PonerOpcion(ParametrosGenerar& p, Condicion condicion, int opcion);

// A node's caption: the translation of its key (default the data string) for
// a known condition, the data string for a node of its own. An option's
// caption: the translation of its table key, or the file's caption where the
// table has none (the four of "Alternancia", the "?").
std::string TextoCondicion(const NodoCondicion& nodo);
std::string TextoOpcion(const NodoCondicion& nodo, int opcion);

}  // namespace zel
