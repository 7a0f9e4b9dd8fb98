/*
 * Looks message texts up in the current language and shows them through screen(), turning the
 * answer into a bool where the user has to choose. EmpiezaTrabajo and TerminaTrabajo are a pair
 * sharing panel 0 and the busy state, so each start needs its end, also on the paths that fail.
 */
#include "storage/MensajesAlmacen.h"

#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"

namespace zel::almacen {

std::string Texto(const char* clave, const char* porDefecto) {
  char texto[TAM_TEXTO_MENSAJE];
  Traducir(clave, porDefecto, texto);
  return texto;
}

void Error(const std::string& texto) {
  screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Error);
}

void Aviso(const std::string& texto) {
  screen().message(texto, TituloAtencion, Buttons::Ok, Icon::Warning);
}

bool FalloEscrituraTabla(const std::string& tabla, const std::string& motivo) {
  const char* const espanol = "No se ha podido escribir en la tabla %s";
  // With the default text and tabla "prof.dbf" this gives "No se ha podido escribir en la tabla
  // prof.dbf"; a reason, when given, follows on a second line.
  std::string texto = safeFormat(Texto("SFalloTabla", espanol), espanol, {tabla});
  if (!motivo.empty()) texto += "\n" + motivo;
  Error(texto);
  return false;
}

// Any answer but Yes counts as a refusal.
bool PreguntaSiNo(const std::string& texto) {
  return screen().message(texto, TituloAdvertencia, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

bool ConfirmarBorradoEnUso() {
  const std::string pregunta =
      Traducir("SAsigUsada",
               "Hay asignaturas que usan este nombre. Si lo borra, ser\xE1 eliminado de ellas. "
               "Puede cambiar la abreviatura. \xBF"
               "Borrar?",
               TextoMensaje);
  return screen().message(TextoMensaje, "Atenci\xF3n", Buttons::YesNo, Icon::Question) ==
         Answer::Yes;
}

void EmpiezaTrabajo(const std::string& ruta) {
  screen().setStatusText(0, Texto("STrabajando", " - Trabajando . . .") + ": " + ruta);
  screen().setBusy(true);
}

void TerminaTrabajo() {
  screen().setProgress(0);
  screen().setStatusText(0, "");
  screen().setBusy(false);
}

}  // namespace zel::almacen
