#pragma once
// The walks over the session stack: the main loop of a full generation and
// its variants for the other modes, the review passes after a nearly complete
// full generation, the progress shown before every ring, and the finish of
// every mode with its backup copy of the document.
//
// Every walk goes from CursorGenerar down to index 0, one ring at a time, and
// hands each ring to ColocarSesion (placing walks) or to the move of one ring
// (moving walks). A failure stops the walk (EstadoGenerar 1) with the failure
// notice; the dialog's Generar button, or its timer after the pause, resumes
// it from SesionEnCurso.

#include <string>

#include "platform/core/Seam.h"

namespace zel {

// Main loop of "PonerTodas"; ends with Repasar and FinGenerar, or returns
// early on a stop or an abort.
void BucleColocarTodas();
// "PonerNoColocadas" (and review pass 1).
void ColocarNoColocadas();
// "PonerDesplazadas": the rings listed in Desplazadas.
void ColocarDesplazadas();
// "MoverNoCondic" (and review pass 2): moves placed rings that break the
// current criteria (every movable placed ring in advanced mode).
void MoverNoCondicionadas();
// "MoverMarcadas": moves every marked placed ring, fixed or not.
void MoverMarcadasGen();

// The review passes: only when at most UltimaSesion / 10 real sessions are
// unplaced; pass 1 places at depth 1 and ignores failures, pass 2 moves rings
// that break the criteria with contiguity relaxed to 1.
void Repasar();

// Progress labels and banner for the ring about to be tried.
void MostrarProgreso(int s);

// The finish of every mode: result shown, choices of unplaced sessions
// forgotten, backup copy written, only Salir offered.
void FinGenerar();

// Where the backup copy at the end of a generation goes. The document layer
// installs one (the name of the backup copy and the document writer); without
// one no copy is written.
class CopiaRespaldo {
 public:
  virtual ~CopiaRespaldo() = default;
  // The copy's file name, without folder and extension.
  virtual std::string nombre() = 0;
  // Writes a complete copy of the document to `ruta` as a backup: the
  // document's modified flags are left as they are. 1 written, 0 not.
  [[nodiscard]] virtual int escribir(const std::string& ruta) = 0;
};
// The seam's holder, installed as every seam is (model/Seams.h); the
// stand-in writes no copy.
Seam<CopiaRespaldo>& CosturaCopiaRespaldo();

// The name used for the copy: `nombre` when it is a plain file name (not
// empty, no folder separator or drive colon, not "." or ".."), else
// "RESPALDO".
std::string NombreCopiaRespaldo(const std::string& nombre);

}  // namespace zel
