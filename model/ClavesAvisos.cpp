/*
 * Shows the key build's progress and failures through the shared screen object, message buffers
 * and translated texts.
 */
#include "model/ClavesAvisos.h"

#include <string>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"

namespace zel {

void AvisoTrabajando(bool activo) {
  screen().setStatusText(0, activo ? Traducir("STrabajando", " - Trabajando . . .") : "");
  screen().setBusy(activo);
}

void AvisoMemoria(const char* lugar) { MensajeMemoriaInsuficiente(lugar); }

void AvisoDemasiadosMiembros(int c) {
  static const char* const espanol =
      "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n %d";
  // The translated pattern goes into TextoMensaje and the finished text into TextoMensaje2, so a
  // call overwrites both shared buffers.
  Traducir("SDemasAsigConect", espanol, TextoMensaje);
  const std::string texto = safeFormat(TextoMensaje, espanol, {c});
  zel::cp1252::copyToField(TextoMensaje2, sizeof TextoMensaje2, texto);
  screen().message(TextoMensaje2, TituloAtencion, Buttons::Ok, Icon::Error);
}

}  // namespace zel
