/*
 * Carries the solution comment and the timetable notes between the model's fixed buffers and the
 * memos' strings. ParaMemo and ParaModelo convert the line breaks each way, and GuardarComentarios
 * uses both, since it compares the old and new comment as well as storing it. Notes pass through
 * the one shared buffer NotaActual: LeeNota fills it and GuardaNota stores from it, so a text that
 * is still needed must be copied out before the next read.
 */
#include "solutions/ComentariosSoluc.h"

#include <cstring>
#include <vector>

#include "model/Textos.h"

namespace zel {

namespace {

constexpr size_t kAnchoPatron = 10;  // the width of an abbreviation

std::string ParaMemo(const char* texto, size_t capacidad) {
  std::string bytes(texto, strnlen(texto, capacidad));
  std::string memo;
  memo.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\r') memo.push_back(c);
  // Only one break goes: "a\r\n\r\n" becomes "a\n".
  if (!memo.empty() && memo.back() == '\n') memo.pop_back();
  return memo;
}

std::string ParaModelo(const std::string& memo, size_t maximo) {
  std::string texto;
  for (char c : memo) {
    if (c == '\n') texto.push_back('\r');
    texto.push_back(c);
  }
  // With maximo 3, "ab\ncd" has grown to "ab\r\ncd", is cut to "ab\r" and ends as "ab".
  if (texto.size() > maximo) texto.resize(maximo);
  // A break is never cut in two.
  if (!texto.empty() && texto.back() == '\r') texto.pop_back();
  return texto;
}

std::string NotaGuardada(const HorarioEntidad* entidades, int indice) {
  LeeNota(entidades, indice);
  return std::string(NotaActual, strnlen(NotaActual, TAM_NOTA));
}

}  // namespace

void OrdenarNotas() {
  for (const HorarioEntidad* entidades : {Profes, Grupos, Aulas}) {
    const int n = CuentaEntidades(entidades);
    for (int i = 0; i < n; ++i) LeeNota(entidades, i);
  }
}

std::string ComentarioParaMemo() {
  if (ComentariosSolucion == nullptr) return {};
  return ParaMemo(ComentariosSolucion, TAM_COMENTARIOS);
}

std::string NotaParaMemo(const HorarioEntidad* entidades, int indice) {
  if (NotaActual == nullptr) return {};
  LeeNota(entidades, indice);
  return ParaMemo(NotaActual, TAM_NOTA);
}

bool GuardarComentarios(const std::string& comentario, const std::string& nota,
                        const std::string& patron, const HorarioEntidad* entidades) {
  bool cambios = false;
  if (ComentariosSolucion != nullptr) {
    const std::string nuevo = ParaModelo(comentario, MAX_CAR_COMENTARIOS);
    // Compared as the memo shows them: the memo drops a final line break,
    // which is no change of the planner's.
    cambios =
        ParaMemo(nuevo.c_str(), nuevo.size() + 1) != ParaMemo(ComentariosSolucion, TAM_COMENTARIOS);
    // Must follow the comparison, which still reads the old comment; the zeros also end a shorter
    // new text.
    std::memset(ComentariosSolucion, 0, TAM_COMENTARIOS);
    std::memcpy(ComentariosSolucion, nuevo.data(), nuevo.size());
  }
  if (NotaActual == nullptr) return cambios;
  const std::string texto = ParaModelo(nota, TAM_NOTA - 1);
  const std::string corto = patron.substr(0, kAnchoPatron);
  const int n = CuentaEntidades(entidades);
  for (int i = 0; i < n && !texto.empty(); ++i) {
    const std::string abrev = AbrevEntidad(entidades, i);
    if (abrev.empty() || CoincideComodin(corto.c_str(), abrev.c_str(), 0) == 0) continue;
    const std::string antes = NotaGuardada(entidades, i);
    // Filled again for each matching record, because reading the old note has just overwritten the
    // buffer.
    std::memset(NotaActual, 0, TAM_NOTA);
    std::memcpy(NotaActual, texto.data(), texto.size());
    GuardaNota(entidades, i);
    // Read back after storing, so what is compared is the note as it was kept.
    cambios = cambios || NotaGuardada(entidades, i) != antes;
  }
  return cambios;
}

}  // namespace zel
