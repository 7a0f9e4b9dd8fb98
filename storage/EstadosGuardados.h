#pragma once
// Numbered saved states: full copies of the document beside it, named after
// it with the extensions ".Q01" to ".Q99". Files named like the document
// whose extension begins with ".Q" (any case) are listed as states; the part
// after ".Q" is the state's number when it is all digits, 0 otherwise (the
// legacy notes ".QOM" show as state 00). Only numbers 1 to 99 are states
// that can be recovered or deleted; state 00 is listed and left alone.

#include <ctime>
#include <string>
#include <vector>

namespace zel {

struct EstadoGuardado {
  int numero;         // 0 when the extension is not ".Q" and digits
  std::string ruta;   // the file as the folder listing found it
  std::time_t fecha;  // modification time
};

// The number an extension gives (".Q05" and ".q5" give 5, ".QOM" 0); -1 when
// the extension does not begin with ".Q".
int NumeroEstado(const std::string& extension);

// The states of the current document, sorted by number (and by name among
// equal numbers). Empty when the document's folder cannot be listed.
std::vector<EstadoGuardado> ListarEstados();

// The line of the states dialog: "%02d   %Y-%m-%d  %H:%M:%S" in local time.
std::string TextoEstado(const EstadoGuardado& estado);

// Saves the document as the first free state 1..99 beside it. The current
// document stays what it was, its modified flags too. With 99 states the
// message "SLimiteEstados" is shown and nothing is saved. Returns the number
// saved, or 0.
int MSalvarestadoactualClick();

// Recovers a listed state: the unsaved-changes question, the views closed
// and the work tables re-created, then the state file is read as the current
// document (it becomes ArchivoDatos) and its views shown; its first save
// asks where to go (PreguntarDestinoSalvar). Returns 1 when it was read. A state file gone since
// the listing leaves the views closed.
[[nodiscard]] int RecuperarEstado(const EstadoGuardado& estado);

// Whether `ruta` names a saved state (extension ".Q01" to ".Q99", any case).
bool EsRutaEstado(const std::string& ruta);
// The document a state belongs to: its folder and name with ".DAT" (as the
// file already on disk is written, when one differs only in case).
std::string DocumentoDeEstado(const std::string& ruta);

// Where a save of the current document goes.
enum class DestinoSalvar { Actual, Documento, Cancelado };
// The first save after a state was recovered asks whether it goes into the
// document the state belongs to or into the state itself (the one being
// edited); every other save goes where the current document is.
DestinoSalvar PreguntarDestinoSalvar();

// Deletes a listed state's file (state 00 is never deleted).
void BorrarEstado(const EstadoGuardado& estado);
// Deletes state `numero` (1..99) of the current document, or every state
// 1..99 for -1; 0 deletes nothing. Other files named like the document (its
// legacy notes among them) are kept.
void BorrarEstado(int numero);

}  // namespace zel
