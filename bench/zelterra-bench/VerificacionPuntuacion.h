#pragma once
// The benchmark's exactness check of the advanced score (--check-score):
// while it is in force, every score the advanced mode keeps while it runs --
// each proposal, and the timetable at the start of each placement, counted
// from the parts kept since the last scoring -- is compared with a whole
// count of the timetable as it stands. The kept counts are worth having only
// if they always give the whole count; this finds the run where they do not.

#include <string>

#include "generation/Avanzada.h"

namespace zel {

class VerificacionPuntuacion {
 public:
  // Installs the comparison when `activa`; otherwise does nothing.
  explicit VerificacionPuntuacion(bool activa);
  // Puts back whatever was installed before.
  ~VerificacionPuntuacion();
  VerificacionPuntuacion(const VerificacionPuntuacion&) = delete;
  VerificacionPuntuacion& operator=(const VerificacionPuntuacion&) = delete;

  bool activa() const { return activa_; }
  // Scores compared since this check was installed, and those that differed.
  int comparadas() const;
  int distintas() const;
  // The first score that differed, part by part (empty when none did).
  const std::string& primeraDistinta() const;

 private:
  bool activa_;
  ObservadorPropuestas anterior_ = nullptr;
};

}  // namespace zel
