#include "dataentry/EditorPref.h"

#include <cctype>
#include <cstring>

#include "model/Cuadricula.h"
#include "model/Preferencias.h"
#include "model/Textos.h"

namespace zel {

namespace {

constexpr char kCiclo[] = ".pxzado";
constexpr int kTextoMaximo = 99;

bool EsCodigoComun(char c) { return c != 0 && std::strchr(kCiclo, c) != nullptr; }
bool EsDigitoAula(char c) { return c >= '1' && c <= '9'; }

bool Acepta(ClasePref clase, char c) {
  return EsCodigoComun(c) || (clase == ClasePref::Aula && EsDigitoAula(c));
}

// The code after `c` in the block's space cycle; a code outside the cycle
// (a digit in a grid other than the room's) starts it again at '.'.
char Siguiente(ClasePref clase, char c) {
  if (clase == ClasePref::Aula) {
    if (c == 'o') return '1';
    if (EsDigitoAula(c)) return c == '9' ? '.' : static_cast<char>(c + 1);
  }
  const char* p = EsCodigoComun(c) ? std::strchr(kCiclo, c) : nullptr;
  if (p == nullptr) return '.';
  return p[1] == 0 ? kCiclo[0] : p[1];
}

std::string Recortado(const char* texto, std::size_t maximo) {
  return std::string(texto, strnlen(texto, maximo));
}

// The preference code of a text, as the panel reads it (the parser upper-
// cases day letters in its argument, so it works on a copy).
void CodigoDeTexto(const std::string& texto, char* codigo) {
  char copia[TAM_TEXTO_PREF + 1] = {};
  std::memcpy(copia, texto.data(), std::min<std::size_t>(texto.size(), TAM_TEXTO_PREF));
  std::memset(codigo, 0, TAM_CODIGO_PREF);
  TextoAPref(codigo, copia);
}

std::string TextoDeCodigo(const char* codigo) {
  char texto[TAM_TEXTO_PREF + 1] = {};
  PrefATexto(codigo, texto);
  return Recortado(texto, TAM_TEXTO_PREF);
}

// Alternation is no preference of a line: every "alt", whatever its case,
// is overwritten within the part of the text the parser reads.
void QuitarAlternancia(std::string& texto) {
  const std::size_t fin = std::min<std::size_t>(texto.size(), TAM_TEXTO_PREF);
  for (std::size_t i = 0; i + 3 <= fin; ++i)
    if (std::tolower(static_cast<unsigned char>(texto[i])) == 'a' &&
        std::tolower(static_cast<unsigned char>(texto[i + 1])) == 'l' &&
        std::tolower(static_cast<unsigned char>(texto[i + 2])) == 't')
      texto.replace(i, 3, "---");
}

// Room capacities are set in the grid only: an entry whose code is a digit
// loses its day letter, its digit and its parenthesis, so the parser
// passes over it.
void QuitarCapacidades(std::string& texto) {
  for (std::size_t abre = texto.find('('); abre != std::string::npos;
       abre = texto.find('(', abre + 1)) {
    if (abre == 0 || !EsDigitoAula(texto[abre - 1])) continue;
    texto[abre] = ' ';
    texto[abre - 1] = ' ';
    if (abre >= 2 && std::isalpha(static_cast<unsigned char>(texto[abre - 2])))
      texto[abre - 2] = ' ';
  }
}

}  // namespace

char LetraClasePref(ClasePref clase) {
  static constexpr char kLetras[] = {'s', 'p', 'g', 'a'};
  return kLetras[static_cast<int>(clase)];
}

ColoresPref ColoresCodigoPref(char codigo, ClasePref clase) {
  constexpr uint32_t kNegro = 0x000000, kBlanco = 0xFFFFFF, kPlata = 0xC0C0C0;
  switch (codigo) {
    case 'p':
      return {0x808080, kBlanco};
    case 'x':
      return {0xFF0000, kBlanco};
    case 'z':
      return {0x800080, kBlanco};
    case 'a':
      return {0xFFFF00, kNegro};
    case 'd':
      return {0x00FFFF, kNegro};
    case 'o':
      return {0x000080, kBlanco};
    default:
      if (clase == ClasePref::Aula && EsDigitoAula(codigo)) return {kNegro, kBlanco};
      return {kPlata, kNegro};
  }
}

EditorPref::EditorPref() {
  std::memset(portapapeles_, '.', CELDAS_SEMANA);
  Reiniciar();
}

bool EditorPref::ColumnaVisible(int columna) {
  return columna >= 1 && columna <= NumDias * 2 && (MediasHoras != 0 || columna % 2 == 1);
}

int EditorPref::IndiceCelda(int fila, int columna) {
  if (fila < 1 || fila > NumHoras || columna < 1 || columna > NumDias * 2) return -1;
  const int dia = (columna - 1) / 2;
  const int media = (columna - 1) % 2;
  return dia * NumHoras * 2 + (fila - 1) * 2 + media;
}

void EditorPref::Reiniciar() {
  hayActual_ = false;
  linea_ = -1;
  for (Bloque& b : bloques_) {
    b.abrev.clear();
    b.texto.clear();
    std::memset(b.trabajo, '.', CELDAS_SEMANA);
    std::memset(b.preferencia, '.', CELDAS_SEMANA);
    std::memset(b.mostrada, '.', CELDAS_SEMANA);
  }
  std::memset(tecleada_, '.', CELDAS_SEMANA);
}

HorarioEntidad* EditorPref::Entidad(ClasePref clase) const {
  HorarioEntidad* entidades = clase == ClasePref::Prof   ? Profes
                              : clase == ClasePref::Grup ? Grupos
                              : clase == ClasePref::Aula ? Aulas
                                                         : nullptr;
  const std::string& abrev = B(clase).abrev;
  if (entidades == nullptr || abrev.empty()) return nullptr;
  const int indice = BuscaEntidad(entidades, abrev.c_str(), -1);
  if (indice < 0 || indice >= INDETERMINADO || indice >= CuentaEntidades(entidades)) return nullptr;
  return &entidades[indice];
}

char* EditorPref::CuadriculaModelo(ClasePref clase) const {
  if (clase == ClasePref::Linea) return linea_ >= 0 ? Lineas[linea_].Cuadricula : nullptr;
  HorarioEntidad* e = Entidad(clase);
  return e != nullptr ? e->Cuadricula : nullptr;
}

char* EditorPref::CodigoModelo(ClasePref clase) const {
  if (clase == ClasePref::Linea) return linea_ >= 0 ? Lineas[linea_].CodigoPref : nullptr;
  HorarioEntidad* e = Entidad(clase);
  return e != nullptr ? e->CodigoPref : nullptr;
}

void EditorPref::CargarRegistro(ClasePref clase, const char* codigo, const char* cuadricula) {
  Bloque& b = B(clase);
  b.texto = TextoDeCodigo(codigo);
  std::memcpy(b.trabajo, cuadricula, CeldasSemanaUsadas());
}

void EditorPref::CargarEntidad(ClasePref clase, const std::string& abrev) {
  B(clase).abrev = abrev;
  if (const HorarioEntidad* e = Entidad(clase)) CargarRegistro(clase, e->CodigoPref, e->Cuadricula);
}

// A line's group, teacher and room are named only when the model knows
// them: the undetermined teacher "*" and a room pattern leave the block empty.
void EditorPref::CargarEntidadSiExiste(ClasePref clase, const std::string& abrev) {
  B(clase).abrev = abrev;
  if (Entidad(clase) == nullptr) {
    B(clase).abrev.clear();
    return;
  }
  CargarEntidad(clase, abrev);
}

void EditorPref::CargarLinea(const FilaLineaPref& fila) {
  int indice = -1;
  for (int i = 0; i < NumLineas && indice < 0; ++i)
    if (Lineas[i].ID == fila.id) indice = i;
  if (indice < 0) return;
  linea_ = indice;
  B(ClasePref::Linea).abrev = fila.asig;
  CargarRegistro(ClasePref::Linea, Lineas[indice].CodigoPref, Lineas[indice].Cuadricula);
  CargarEntidadSiExiste(ClasePref::Grup, fila.grup);
  CargarEntidadSiExiste(ClasePref::Prof, fila.prof);
  CargarEntidadSiExiste(ClasePref::Aula, fila.aula);
}

// The line's shown grid: everything that restricts it, merged on '.' or, as
// after a cell edit, on a copy of its own grid.
void EditorPref::RehacerMostradaLinea(bool desdeModelo) {
  Bloque& b = B(ClasePref::Linea);
  if (desdeModelo && linea_ >= 0)
    std::memcpy(b.mostrada, Lineas[linea_].Cuadricula, CELDAS_SEMANA);
  else
    std::memset(b.mostrada, '.', CELDAS_SEMANA);
  if (linea_ >= 0) CeldasPermitidasAsig(Lineas[linea_], b.mostrada, COMBINA_TODO);
}

void EditorPref::PrepararBloque(ClasePref clase) {
  Bloque& b = B(clase);
  char codigo[TAM_CODIGO_PREF];
  CodigoDeTexto(b.texto, codigo);
  std::memset(b.preferencia, '.', CELDAS_SEMANA);
  PrefACuadricula(b.preferencia, codigo, 1);
  if (clase == ClasePref::Linea) {
    RehacerMostradaLinea(false);
  } else {
    std::memcpy(b.mostrada, b.preferencia, CELDAS_SEMANA);
    for (int i = 0; i < CeldasSemanaUsadas(); ++i)
      if (b.mostrada[i] == '.') b.mostrada[i] = b.trabajo[i];
  }
  b.visible = true;
}

void EditorPref::CargarPreferencias() {
  std::memset(tecleada_, '.', CELDAS_SEMANA);
  for (Bloque& b : bloques_) b.visible = false;
  for (ClasePref clase : {ClasePref::Linea, ClasePref::Grup, ClasePref::Prof, ClasePref::Aula}) {
    const std::string& abrev = B(clase).abrev;
    if (abrev.empty() || (clase != ClasePref::Linea && clase != ClasePref::Grup && abrev[0] == '*'))
      continue;
    PrepararBloque(clase);
  }
  RecontarPreferencias();
}

void EditorPref::Entrar(ClasePref clase, bool rejilla) {
  hayActual_ = true;
  actual_ = clase;
  if (rejilla) anchoLeyenda_ = LEYENDA_CODIGOS;
  if (clase == ClasePref::Aula) anchoLeyenda_ = LEYENDA_DIGITOS;
  botones_ = true;
}

void EditorPref::SalirRejilla() { botones_ = false; }

void EditorPref::IrACelda(ClasePref clase, int fila, int columna) {
  if (IndiceCelda(fila, columna) < 0 || !ColumnaVisible(columna)) return;
  B(clase).fila = fila;
  B(clase).columna = columna;
}

char EditorPref::Codigo(ClasePref clase, int fila, int columna) const {
  const int i = IndiceCelda(fila, columna);
  return i < 0 ? 0 : B(clase).mostrada[i];
}

void EditorPref::Teclear(char tecla) {
  if (!hayActual_) return;
  Bloque& b = B(actual_);
  const int i = IndiceCelda(b.fila, b.columna);
  if (i < 0) return;
  if (tecla == '\r' || tecla == '\n') {
    Avanzar();
    return;
  }
  DocumentoEnCurso.DatosModificados();
  char* destino = actual_ == ClasePref::Linea ? tecleada_ : b.mostrada;
  if (tecla == ' ') {
    destino[i] = Siguiente(actual_, destino[i]);
    GuardarCelda(i);
    return;
  }
  if (std::strchr("PXZADO", tecla) != nullptr && tecla != 0)
    tecla = static_cast<char>(std::tolower(static_cast<unsigned char>(tecla)));
  destino[i] = Acepta(actual_, tecla) ? tecla : '.';
  GuardarCelda(i);
  Avanzar();
}

// A cell the preference text decides cannot be overwritten: it shows the
// text's code again and the working grid keeps what it had.
void EditorPref::GuardarCelda(int i) {
  Bloque& b = B(actual_);
  char* editada = actual_ == ClasePref::Linea ? tecleada_ : b.mostrada;
  if (b.preferencia[i] != '.') {
    editada[i] = b.preferencia[i];
  } else {
    b.trabajo[i] = editada[i];
    if (MediasHoras == 0 && i + 1 < CELDAS_SEMANA) b.trabajo[i + 1] = editada[i];
  }
  GuardarTrabajo(actual_);
}

// The working grid copied into the model record; the line's shown grid
// follows, since every block restricts it.
void EditorPref::GuardarTrabajo(ClasePref clase) {
  if (char* modelo = CuadriculaModelo(clase))
    std::memcpy(modelo, B(clase).trabajo, CeldasSemanaUsadas());
  if (clase == ClasePref::Linea) {
    Bloque& l = B(ClasePref::Linea);
    std::memcpy(l.mostrada, l.preferencia, CELDAS_SEMANA);
    if (linea_ >= 0) CeldasPermitidasAsig(Lineas[linea_], l.mostrada, COMBINA_TODO);
  } else if (linea_ >= 0) {
    RehacerMostradaLinea(true);
  }
}

void EditorPref::Avanzar() {
  Bloque& b = B(actual_);
  const int ultima = MediasHoras != 0 ? NumDias * 2 : NumDias * 2 - 1;
  int columna = b.columna + 1;
  while (columna <= ultima && !ColumnaVisible(columna)) ++columna;
  if (columna > ultima) {
    columna = 1;
    b.fila = b.fila >= NumHoras ? 1 : b.fila + 1;
  }
  b.columna = columna;
}

std::string EditorPref::CopiaRegistro(ClasePref clase) const {
  std::string copia;
  if (const char* cuadricula = CuadriculaModelo(clase)) copia.assign(cuadricula, CELDAS_SEMANA);
  if (const char* codigo = CodigoModelo(clase)) copia.append(codigo, TAM_CODIGO_PREF);
  return copia;
}

void EditorPref::MarcarSiCambia(ClasePref clase, const std::string& antes) const {
  if (CopiaRegistro(clase) != antes) DocumentoEnCurso.DatosModificados();
}

void EditorPref::AplicarTexto(const std::string& texto) {
  botones_ = false;
  Aplicar(texto);
}

// Cut, paste and the wizard apply their text with the focus still in the
// block, so its buttons stay as they were.
void EditorPref::Aplicar(const std::string& texto) {
  if (!hayActual_) return;
  const std::string antes = CopiaRegistro(actual_);
  Bloque& b = B(actual_);
  b.texto = texto.substr(0, kTextoMaximo);
  if (actual_ == ClasePref::Linea) QuitarAlternancia(b.texto);
  if (actual_ == ClasePref::Aula) QuitarCapacidades(b.texto);
  char codigo[TAM_CODIGO_PREF];
  CodigoDeTexto(b.texto, codigo);
  b.texto = TextoDeCodigo(codigo);
  if (char* modelo = CodigoModelo(actual_)) CodigoDeTexto(b.texto, modelo);
  MarcarSiCambia(actual_, antes);
  CargarPreferencias();
}

void EditorPref::Copiar() {
  if (!hayActual_) return;
  std::memcpy(portapapeles_, B(actual_).trabajo, CELDAS_SEMANA);
  textoPortapapeles_ = B(actual_).texto;
  pegar_ = true;
}

void EditorPref::Cortar() {
  if (!hayActual_) return;
  Copiar();
  const std::string antes = CopiaRegistro(actual_);
  std::memset(B(actual_).trabajo, '.', CELDAS_SEMANA);
  GuardarTrabajo(actual_);
  MarcarSiCambia(actual_, antes);
  Aplicar("");
}

// A grid from the clipboard may come from a room: its capacity digits are
// no code of the other grids, which would refuse them, so they become '.'.
void EditorPref::Pegar() {
  if (!hayActual_) return;
  const std::string antes = CopiaRegistro(actual_);
  Bloque& b = B(actual_);
  std::memcpy(b.trabajo, portapapeles_, CELDAS_SEMANA);
  if (actual_ != ClasePref::Aula)
    for (char& c : b.trabajo)
      if (EsDigitoAula(c)) c = '.';
  GuardarTrabajo(actual_);
  MarcarSiCambia(actual_, antes);
  Aplicar(textoPortapapeles_);
}

void EditorPref::TextoAsistente(const std::string& texto) { Aplicar(texto); }

}  // namespace zel
