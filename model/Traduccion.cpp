/*
 * Looks up texts by key in the language file and falls back to the Spanish text passed with the
 * key. The overloads all end in the five-parameter TraducirEnSeccion, which returns the text as
 * read and hands it to LlenaBuffer for the copy with real line breaks. IniIdioma is shared state
 * read at each lookup, so captions and day names keep their contents until TraducirTitulos and
 * TraducirNombresDias run again.
 */
#include "model/Traduccion.h"

#include <cstring>

#include "platform/core/Screen.h"

namespace zel {

char TextoMensaje[TAM_TEXTO_MENSAJE];
char TextoMensaje2[TAM_TEXTO_MENSAJE];
char TituloAtencion[TAM_TITULO] = "Atenci\xF3n";
char TituloAdvertencia[TAM_TITULO] = "Advertencia";
char TituloInformacion[TAM_TITULO] = "Informaci\xF3n";
IniFile* IniIdioma = nullptr;
char NombresDias[DIAS_SEMANA][TAM_NOMBRE_DIA] = {"Lunes",   "Martes", "Miercoles", "Jueves",
                                                 "Viernes", "Sabado", "Domingo"};

namespace {

const char kSeccionMensajes[] = "Otros";
constexpr std::size_t kMaxMensaje = TAM_TEXTO_MENSAJE - 1;

// Copies the text into the buffer, cut to the buffer and to 499 characters,
// with every backslash-n turned into a blank and a line break.
void LlenaBuffer(const std::string& texto, char* buffer, std::size_t capacidad) {
  // The overloads that only return text pass a null buffer with capacity 0 and leave here.
  if (buffer == nullptr || capacidad == 0) return;
  std::size_t n = texto.size();
  // One place stays free for the terminator: a day name buffer of 21 takes 20 characters.
  if (n > capacidad - 1) n = capacidad - 1;
  if (n > kMaxMensaje) n = kMaxMensaje;
  std::memcpy(buffer, texto.data(), n);
  buffer[n] = 0;
  // The pair is replaced in place, so the length stays the same: a, backslash, n, b becomes a,
  // blank, line break, b. A pair split by the cut keeps its lone backslash.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (buffer[i] == '\\' && buffer[i + 1] == 'n') {
      buffer[i] = ' ';
      buffer[i + 1] = '\n';
      ++i;
    }
  }
}

const char* const kClavesDias[DIAS_SEMANA][2] = {{"SLunes", "Lunes"},         {"SMartes", "Martes"},
                                                 {"SMiercoles", "Miercoles"}, {"SJueves", "Jueves"},
                                                 {"SViernes", "Viernes"},     {"SSabado", "Sabado"},
                                                 {"SDomingo", "Domingo"}};

}  // namespace

std::string TraducirEnSeccion(const std::string& seccion, const std::string& clave,
                              const std::string& espanol, char* buffer, std::size_t capacidad) {
  std::string valor;
  if (IniIdioma != nullptr) valor = IniIdioma->readString(seccion, clave, "");
  // A key that is present but has an empty value counts as missing.
  if (valor.empty()) valor = espanol;
  LlenaBuffer(valor, buffer, capacidad);
  return valor;
}

std::string Traducir(const std::string& clave, const std::string& espanol, char* buffer,
                     std::size_t capacidad) {
  return TraducirEnSeccion(kSeccionMensajes, clave, espanol, buffer, capacidad);
}

std::string TraducirEnSeccion(const std::string& seccion, const std::string& clave,
                              const std::string& espanol) {
  return TraducirEnSeccion(seccion, clave, espanol, nullptr, 0);
}

std::string Traducir(const std::string& clave, const std::string& espanol) {
  return TraducirEnSeccion(kSeccionMensajes, clave, espanol, nullptr, 0);
}

void TraducirTitulos() {
  Traducir("SAtencion", "Atenci\xF3n", TituloAtencion);
  Traducir("SAdvertencia", "Advertencia", TituloAdvertencia);
  Traducir("SInformacion", "Informaci\xF3n", TituloInformacion);
}

void TraducirNombresDias() {
  for (int d = 0; d < DIAS_SEMANA; ++d)
    Traducir(kClavesDias[d][0], kClavesDias[d][1], NombresDias[d]);
}

std::string NombreDia(int dia) {
  if (dia < 0 || dia >= DIAS_SEMANA) return {};
  const char* nombre = NombresDias[dia];
  // The length is bounded by the row, so a name that fills all 21 bytes without a terminator is
  // not read past its end.
  if (nombre[0] != '\0') return std::string(nombre, strnlen(nombre, TAM_NOMBRE_DIA));
  return Traducir(kClavesDias[dia][0], kClavesDias[dia][1]);
}

void MensajeMemoriaInsuficiente(const std::string& etiqueta) {
  std::string texto = Traducir("SMemoriaInsuf", "MEMORIA INSUFICIENTE ");
  // Language files lose trailing blanks; keep the tag apart from the text.
  if (!texto.empty() && texto.back() != ' ') texto += ' ';
  texto += etiqueta;
  // A local buffer leaves TextoMensaje and TextoMensaje2 as the caller had them.
  char mensaje[TAM_TEXTO_MENSAJE];
  LlenaBuffer(texto, mensaje, sizeof mensaje);
  screen().message(mensaje, TituloAtencion, Buttons::Ok, Icon::Warning);
}

}  // namespace zel
