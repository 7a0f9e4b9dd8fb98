/*
 * Turns condition trees into bytes and back, and links their options to the fields of
 * ParametrosGenerar. All of it rests on kTabla: a node is matched to its row by data string, and
 * from there the position of an option in the row is its number, its parameter value and the way
 * to its caption key. CargarArchivoArbol feeds a file to LeerArbolCondiciones and falls back on
 * the tree built from kTabla, so its caller gets a tree in either case. Captions are translated
 * only when asked for; the tree itself keeps the texts of the file or the table.
 */
#include "generation/ArbolCondiciones.h"

#include <fstream>
#include <sstream>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"

namespace zel {

namespace {

// Every file and table text is Windows-1252: "Ponderación" is written with
// its byte 0xF3.
const std::array<DefinicionCondicion, NUM_CONDICIONES> kTabla = {{
    {Condicion::Ponderacion,
     "Ponderaci\xF3n",
     "SGenParPonder",
     {{"No", "SNo", IMAGEN_NO},
      {"Si", "SSi", IMAGEN_SI},
      {"Obligatoria", "SObl", IMAGEN_OBLIGATORIA}}},
    {Condicion::Alternancia,
     "Alternancia",
     "SGenParAltern",
     {{"No", "SNo", IMAGEN_NO},
      {"Si", "SSi", IMAGEN_SI},
      {"Obligatoria", "SObl", IMAGEN_OBLIGATORIA},
      {"Absoluta", "SAbsoluta", IMAGEN_ABSOLUTA}}},
    {Condicion::Contiguidad,
     "Contig\xFCidad",
     "SGenParContig",
     {{"No", "SNo", IMAGEN_NO},
      {"Si", "SSi", IMAGEN_SI},
      {"Obligatoria", "SObl", IMAGEN_OBLIGATORIA}}},
    {Condicion::Preferencias,
     "Preferencias",
     "SGenParPrefer",
     {{"No", "SNo", IMAGEN_NO},
      {"Si", "SSi", IMAGEN_SI},
      {"Obligatoria", "SObl", IMAGEN_OBLIGATORIA}}},
    {Condicion::Prohibiciones,
     "Prohibiciones",
     "SGenParProhib",
     {{"No", "SNo", IMAGEN_NO}, {"Si", "SSi", IMAGEN_SI}}},
    {Condicion::MostrarCambios,
     "Mostrar Cambios",
     "SGenParMostrCamb",
     {{"No", "SNo", IMAGEN_NO}, {"Si", "SSi", IMAGEN_SI}}},
    {Condicion::AsigPonderacionAlta,
     "Asig. con ponderaci\xF3n alta",
     "SGenParAsigPondeAlta",
     {{"?", nullptr, IMAGEN_INDIFERENTE},
      {"Principio", "SPrincipio", IMAGEN_PRINCIPIO},
      {"Final", "SFinal", IMAGEN_FINAL},
      {"Alternas", "SAlternas", IMAGEN_ALTERNAS}}},
    {Condicion::SesionesEnMitadHora,
     "Sesiones en mitad de una hora",
     "SGenParSesionMitadHora",
     {{"No", "SNo", IMAGEN_NO}, {"Si", "SSi", IMAGEN_SI}}},
    {Condicion::CambioEdificioCortes,
     "Cambio de edificio solo en cortes",
     "SGenParCambioEdifCortes",
     {{"No", "SNo", IMAGEN_NO}, {"Si", "SSi", IMAGEN_SI}}},
    {Condicion::MinSesionesProf,
     "M\xEDnimo de sesiones por profesor",
     "SGenMinSesProf",
     {{"No", "SNo", IMAGEN_NO}, {"Si", "SSi", IMAGEN_SI}}},
}};

// The letter stored for each option of AsigPonderacionAlta, by option number: 'F' is option 2. The
// order must stay that of the options in its kTabla row, since reading and writing the parameter
// both go through this index.
constexpr char kAlta[] = {'?', 'P', 'F', 'A'};

// Reading by lines takes off the '\n' but leaves the '\r' of a CRLF file, which would make the
// header differ and the image number unreadable.
std::string SinFinDeLinea(std::string linea) {
  while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n')) linea.pop_back();
  return linea;
}

// Accepts one or two digits with a value below NUM_IMAGENES_CONDICION: "7" and "07" give 7, "12"
// is refused. The length limit also keeps the sum from overflowing. `imagen` may already be
// changed when the answer is false.
bool LeerImagen(const std::string& texto, int& imagen) {
  if (texto.empty() || texto.size() > 2) return false;
  imagen = 0;
  for (const char c : texto) {
    if (c < '0' || c > '9') return false;
    imagen = imagen * 10 + (c - '0');
  }
  return imagen < NUM_IMAGENES_CONDICION;
}

}  // namespace

const std::array<DefinicionCondicion, NUM_CONDICIONES>& TablaCondiciones() { return kTabla; }

const DefinicionCondicion& DefinicionDe(Condicion condicion) {
  // Indexes by the enumeration value, so the rows of kTabla must stand in the order of Condicion;
  // a row out of place would answer for another condition.
  return kTabla[static_cast<std::size_t>(condicion)];
}

// Copies the Spanish captions but not the translation keys; TextoCondicion and TextoOpcion find
// those again through the data string.
ArbolCondiciones ArbolIncorporado() {
  ArbolCondiciones arbol;
  for (const DefinicionCondicion& fila : kTabla) {
    NodoCondicion nodo{fila.datos, {}};
    for (const DefinicionOpcion& opcion : fila.opciones)
      nodo.opciones.push_back({opcion.texto, opcion.imagen});
    arbol.push_back(std::move(nodo));
  }
  return arbol;
}

std::optional<Condicion> CondicionDeDatos(const std::string& datos) {
  for (const DefinicionCondicion& fila : kTabla)
    if (cp1252::equalNoCase(datos, fila.datos)) return fila.condicion;
  return std::nullopt;
}

// Works in two passes: the lines build the tree, then the finished nodes are checked, because a
// node's option count is known only once all lines are read. `error` is written only on failure,
// so a caller must not judge success by it unless it cleared it first.
std::optional<ArbolCondiciones> LeerArbolCondiciones(const std::string& bytes, std::string& error) {
  std::istringstream entrada(bytes);
  std::string linea;
  if (!std::getline(entrada, linea) || SinFinDeLinea(linea) != CABECERA_ARBOL) {
    error = "the first line is not the tree file's header";
    return std::nullopt;
  }
  ArbolCondiciones arbol;
  int numero = 1;
  while (std::getline(entrada, linea)) {
    ++numero;
    linea = SinFinDeLinea(linea);
    // Tested after the line end is gone, so a bare CRLF counts as blank. A line of spaces does
    // not: it becomes a node.
    if (linea.empty() || linea[0] == ';') continue;
    const std::string donde = "line " + std::to_string(numero) + ": ";
    if (linea[0] != '\t') {
      arbol.push_back({linea, {}});
      continue;
    }
    if (arbol.empty()) {
      error = donde + "an option before any node";
      return std::nullopt;
    }
    // The search starts behind the leading tab. In "\tNo\t0" it finds position 3: the caption is
    // the two characters from position 1, the image text is "0". A tab at position 1 means an
    // empty caption, and a further tab would fall into the image text and be refused.
    const std::size_t tab = linea.find('\t', 1);
    OpcionCondicion opcion;
    if (tab == std::string::npos || tab == 1 || !LeerImagen(linea.substr(tab + 1), opcion.imagen)) {
      error = donde + "an option needs a caption, a tab and an image from 0 to 7";
      return std::nullopt;
    }
    opcion.texto = linea.substr(1, tab - 1);
    arbol.back().opciones.push_back(std::move(opcion));
  }
  for (const NodoCondicion& nodo : arbol) {
    if (nodo.opciones.empty()) {
      error = "the node \"" + nodo.datos + "\" has no options";
      return std::nullopt;
    }
    const std::optional<Condicion> condicion = CondicionDeDatos(nodo.datos);
    // TextoOpcion uses the option's position in the file as an index into the table row, so a
    // longer node would read past the row's end. Fewer options are accepted, and nodes unknown to
    // the table have no limit.
    if (condicion && nodo.opciones.size() > DefinicionDe(*condicion).opciones.size()) {
      error = "the node \"" + nodo.datos + "\" has more options than the condition offers";
      return std::nullopt;
    }
  }
  // Reached by a file with nothing but the header, blank lines and ';' lines.
  if (arbol.empty()) {
    error = "the file holds no node";
    return std::nullopt;
  }
  return arbol;
}

std::string EscribirArbolCondiciones(const ArbolCondiciones& arbol) {
  std::string bytes = std::string(CABECERA_ARBOL) + "\n";
  for (const NodoCondicion& nodo : arbol) {
    bytes += nodo.datos + "\n";
    for (const OpcionCondicion& opcion : nodo.opciones)
      bytes += "\t" + opcion.texto + "\t" + std::to_string(opcion.imagen) + "\n";
  }
  return bytes;
}

ArbolCondiciones CargarArchivoArbol(const std::string& carpeta, bool avanzado, std::string& error) {
  const char* nombre = avanzado ? ARCHIVO_ARBOL_AVANZADO : ARCHIVO_ARBOL_NORMAL;
  error.clear();
  const std::string ruta = findFileNoCase(carpeta, nombre);
  // Binary mode hands over the bytes unchanged; the reader deals with the line ends itself.
  std::ifstream archivo(ruta, std::ios::binary);
  if (ruta.empty() || !archivo) {
    error = std::string(nombre) + " not found";
    return ArbolIncorporado();
  }
  std::ostringstream contenido;
  contenido << archivo.rdbuf();
  std::string motivo;
  std::optional<ArbolCondiciones> arbol = LeerArbolCondiciones(contenido.str(), motivo);
  if (!arbol) {
    error = std::string(nombre) + ": " + motivo;
    return ArbolIncorporado();
  }
  return std::move(*arbol);
}

// With duplicate nodes the first one wins.
int BuscarCondicion(const ArbolCondiciones& arbol, Condicion condicion) {
  const char* datos = DefinicionDe(condicion).datos;
  for (std::size_t i = 0; i < arbol.size(); ++i)
    if (cp1252::equalNoCase(arbol[i].datos, datos)) return static_cast<int>(i);
  return -1;
}

// Returns the number as the parameters hold it, without checking it against the table or against a
// file's node, which may have fewer options.
int OpcionDeParametros(const ParametrosGenerar& p, Condicion condicion) {
  switch (condicion) {
    case Condicion::Ponderacion:
      return p.ponderacion;
    case Condicion::Alternancia:
      return p.alternancia;
    case Condicion::Contiguidad:
      return p.contiguidad;
    case Condicion::Preferencias:
      return p.preferencias;
    case Condicion::Prohibiciones:
      return p.prohibiciones;
    case Condicion::MostrarCambios:
      return p.mostrarCambios;
    case Condicion::AsigPonderacionAlta:
      for (int i = 0; i < 4; ++i)
        if (kAlta[i] == p.asigPonderacionAlta) return i;
      // A letter that is not in kAlta counts as option 0, the "?".
      return 0;
    case Condicion::SesionesEnMitadHora:
      return p.sesionesEnMitadHora;
    case Condicion::CambioEdificioCortes:
      return p.cambioEdificioCortes;
    case Condicion::MinSesionesProf:
      return p.minSesionesProf;
  }
  // Reached only by a value outside the enumeration, as every case above returns.
  return -1;
}

void PonerOpcion(ParametrosGenerar& p, Condicion condicion, int opcion) {
  // This check also guards the kAlta index below: that row has four options, so 3 is the highest
  // number that gets through.
  if (opcion < 0 || opcion >= static_cast<int>(DefinicionDe(condicion).opciones.size())) return;
  switch (condicion) {
    case Condicion::Ponderacion:
      p.ponderacion = opcion;
      break;
    case Condicion::Alternancia:
      p.alternancia = opcion;
      break;
    case Condicion::Contiguidad:
      p.contiguidad = opcion;
      break;
    case Condicion::Preferencias:
      p.preferencias = opcion;
      break;
    case Condicion::Prohibiciones:
      p.prohibiciones = opcion;
      break;
    case Condicion::MostrarCambios:
      p.mostrarCambios = opcion;
      break;
    case Condicion::AsigPonderacionAlta:
      p.asigPonderacionAlta = kAlta[opcion];
      break;
    case Condicion::SesionesEnMitadHora:
      p.sesionesEnMitadHora = opcion;
      break;
    case Condicion::CambioEdificioCortes:
      p.cambioEdificioCortes = opcion;
      break;
    case Condicion::MinSesionesProf:
      p.minSesionesProf = opcion;
      break;
  }
}

std::string TextoCondicion(const NodoCondicion& nodo) {
  const std::optional<Condicion> condicion = CondicionDeDatos(nodo.datos);
  if (!condicion) return nodo.datos;
  const DefinicionCondicion& fila = DefinicionDe(*condicion);
  return Traducir(fila.clave, fila.datos);
}

// `opcion` must be a valid position in the node's own options; it is not checked here. For a known
// condition the table caption at that position replaces the file's wherever the table has a key:
// option 1 of "Ponderación" is looked up as "SSi" with "Si" as default, whatever the file calls
// it.
std::string TextoOpcion(const NodoCondicion& nodo, int opcion) {
  const std::string& propio = nodo.opciones[static_cast<std::size_t>(opcion)].texto;
  const std::optional<Condicion> condicion = CondicionDeDatos(nodo.datos);
  if (!condicion) return propio;
  const DefinicionOpcion& fila =
      DefinicionDe(*condicion).opciones[static_cast<std::size_t>(opcion)];
  return fila.clave != nullptr ? Traducir(fila.clave, fila.texto) : propio;
}

}  // namespace zel
