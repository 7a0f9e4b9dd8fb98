#pragma once
// Messages and working texts of the document and settings files, shown
// through the screen seam. Texts are Windows-1252 bytes.

#include <string>

namespace zel::almacen {

// The text of a message key in the current language (the Spanish default
// when the language file does not hold it).
std::string Texto(const char* clave, const char* porDefecto);

// An error notice: caption of errors, error icon, OK button.
void Error(const std::string& texto);
// A warning notice: caption of errors, warning icon, OK button.
void Aviso(const std::string& texto);
// A write to a work table that did not happen (a row not added, posted or
// deleted, a table not opened, filled or emptied): "No se ha podido escribir
// en la tabla <name>" and the reason, as an error notice, so a table is never
// left short in silence. Returns false, for the caller to hand on.
bool FalloEscrituraTabla(const std::string& tabla, const std::string& motivo);

// A Yes/No question with the caption of questions; true for Yes.
bool PreguntaSiNo(const std::string& texto);

// The question before deleting a name that lines still use ("SAsigUsada"),
// with the fixed caption of deletion questions, Yes/No; true for Yes.
bool ConfirmarBorradoEnUso();

// " - Trabajando . . .: <path>" in panel 0 with the hourglass, and back.
void EmpiezaTrabajo(const std::string& ruta);
void TerminaTrabajo();

}  // namespace zel::almacen
