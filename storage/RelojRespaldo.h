#pragma once
// The backup copy: while a document is loaded, a full copy of it is written
// every IntervaloRespaldo minutes into the working directory, named after
// ArchivoRespaldo (NombreCopiaRespaldo: a name that is not a plain file name
// gives "RESPALDO") with ".DAT". The main window owns one clock, starts it
// when it is created and checks it whenever the program is idle (at most one
// check a second counts).
//
// - While a generation dialog is open the copy is skipped, but the interval
//   starts again, so the next copy waits a whole interval after the skipped
//   one.
// - A copy leaves the document's modified flags as they are: the planner is
//   still asked to save the document itself.
// - A copy that cannot be written is reported once; further failures stay
//   silent until a copy succeeds again.

#include <cstdint>
#include <functional>
#include <string>

namespace zel {

// Seconds since 1 January 1970.
using FuenteTiempo = std::function<int64_t()>;
int64_t SegundosSistema();

class RelojRespaldo {
 public:
  // `ahora` gives the time (the system clock by default); `carpeta` the
  // folder of the copy (empty: the working directory at each copy).
  explicit RelojRespaldo(FuenteTiempo ahora = SegundosSistema, std::string carpeta = {});

  // Both the last check and the last copy become now.
  void IniciarRelojRespaldo();
  // The idle check; returns true when a copy was written.
  bool ComprobarRespaldo();

  // The path the next copy is written to.
  std::string RutaCopia() const;

 private:
  void AvisarConfiguracion(const std::string& error);

  FuenteTiempo ahora_;
  std::string carpeta_;
  int64_t ultimoTic_ = 0;
  int64_t ultimaCopia_ = 0;
  bool falloAvisado_ = false;
  bool falloConfiguracionAvisado_ = false;
};

// Writes a full copy of the document to `ruta` with no question and no
// message, and then its settings file beside it; the modified flags are
// left as they are. Returns 1 written, 0 not (with the reason in `error`).
// A settings file that could not be written leaves its reason in
// `errorConfiguracion` (untouched when it was written).
[[nodiscard]] int EscribirCopiaDocumento(const std::string& ruta, std::string* error,
                                         std::string* errorConfiguracion = nullptr);

}  // namespace zel
