#pragma once
// Messages by key. Every text the program builds for the planner is asked for
// by a key ("SImposibleAbrir") with its Spanish text beside it; the key is
// looked up in the language file (section "Otros" unless stated) and the
// Spanish text stands when the file has none, or when there is no file.
//
// A value may hold the two characters backslash and n for a line break. In
// the buffer filled for message boxes each pair becomes a blank and a line
// break (same length); the returned string keeps the pair as read, for
// callers that use it as a caption, a status text or a list entry.
//
// Texts that come from the language file are formats the planner may have
// broken: format them with zel::safeFormat (platform/core/SafeFormat.h),
// never with printf.

#include <cstddef>
#include <string>

#include "platform/core/IniFile.h"

namespace zel {

constexpr std::size_t TAM_TEXTO_MENSAJE = 500;
constexpr std::size_t TAM_TITULO = 50;

// The shared message buffers (use one before calling Traducir again).
extern char TextoMensaje[TAM_TEXTO_MENSAJE];
extern char TextoMensaje2[TAM_TEXTO_MENSAJE];

// Captions of the message boxes: errors, questions, notices.
extern char TituloAtencion[TAM_TITULO];
extern char TituloAdvertencia[TAM_TITULO];
extern char TituloInformacion[TAM_TITULO];

// The day names, Monday first, as the planner reads them in timetables and
// messages. The settings files keep them too, but the main window replaces
// them from the language file whenever it is activated (TraducirNombresDias).
constexpr int DIAS_SEMANA = 7;
constexpr std::size_t TAM_NOMBRE_DIA = 21;
extern char NombresDias[DIAS_SEMANA][TAM_NOMBRE_DIA];

// The language file; none (nullptr) until the main window opens one. Not owned.
extern IniFile* IniIdioma;

// The text for `clave` in section "Otros" / in `seccion`, and the same text
// with line breaks in `buffer`, cut to the buffer's capacity (at most 499
// characters). Without a language file the buffer still receives the Spanish
// text, so it never holds a stale message.
std::string TraducirEnSeccion(const std::string& seccion, const std::string& clave,
                              const std::string& espanol, char* buffer, std::size_t capacidad);
std::string Traducir(const std::string& clave, const std::string& espanol, char* buffer,
                     std::size_t capacidad);
template <std::size_t N>
std::string TraducirEnSeccion(const std::string& seccion, const std::string& clave,
                              const std::string& espanol, char (&buffer)[N]) {
  return TraducirEnSeccion(seccion, clave, espanol, buffer, N);
}
template <std::size_t N>
std::string Traducir(const std::string& clave, const std::string& espanol, char (&buffer)[N]) {
  return Traducir(clave, espanol, buffer, N);
}
// Only the returned text; no buffer is written.
std::string TraducirEnSeccion(const std::string& seccion, const std::string& clave,
                              const std::string& espanol);
std::string Traducir(const std::string& clave, const std::string& espanol);

// Fills the three captions from "SAtencion", "SAdvertencia", "SInformacion"
// (the main window calls it whenever it is activated).
void TraducirTitulos();

// Fills NombresDias from "SLunes" ... "SDomingo" (defaults "Lunes" ...
// "Domingo", without accents), each cut to its 20 characters.
void TraducirNombresDias();
// The name of day `dia` (0 = Monday): NombresDias when it holds one, else the
// translation of its key; "" outside 0..6.
std::string NombreDia(int dia);

// Reports a failed allocation: "MEMORIA INSUFICIENTE " (translated) and the
// location tag, in a message box captioned TituloAtencion with the warning
// icon. The caller gives up its operation itself.
void MensajeMemoriaInsuficiente(const std::string& etiqueta);

}  // namespace zel
