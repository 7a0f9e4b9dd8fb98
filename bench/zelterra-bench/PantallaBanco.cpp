/*
 * Turns each message box into one line on the stream, with line breaks folded into spaces by
 * simplified(), and answers at once without waiting; a question with OkCancel buttons gets Cancel,
 * as No is not among its answers.
 */
#include "bench/zelterra-bench/PantallaBanco.h"

#include "platform/core/Cp1252.h"

namespace zel {

Answer PantallaBanco::message(const std::string& text, const std::string& caption, Buttons buttons,
                              Icon) {
  const std::string texto = cp1252::toUnicode(text).simplified().toStdString();
  const std::string titulo = cp1252::toUnicode(caption).simplified().toStdString();
  mostrados_.push_back(texto);
  mensajes_ << "zelterra-bench: " << (titulo.empty() ? "" : titulo + ": ") << texto << '\n';
  if (buttons == Buttons::Ok) return Answer::Ok;
  return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
}

}  // namespace zel
