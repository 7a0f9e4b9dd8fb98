#pragma once
// The seam between the program and its help window. Every window and many
// controls carry a help context (the property "HelpContext", a number); a
// help request hands that number to the help window in force, which shows
// the topic written for it, or the contents when no topic answers it. The
// shell installs the program's own help window; tests install a scripted
// one that records what was asked.

#include "platform/core/Seam.h"

namespace zel {

class VentanaAyuda {
 public:
  virtual ~VentanaAyuda() = default;

  // The topic of help context `contexto`; 0, or a context without topic,
  // shows the contents.
  virtual void MostrarTema(int contexto) = 0;
  // The contents page (Ayuda › Contenidos).
  virtual void MostrarContenidos() = 0;
  // The page that explains the help itself (Ayuda › Como usar la ayuda).
  virtual void MostrarComoUsar() = 0;
};

// The help window in force; until the shell installs one, a stand-in that
// shows nothing (a program without windows has nowhere to show help).
VentanaAyuda& ventanaAyuda();
Seam<VentanaAyuda>& CosturaAyuda();

}  // namespace zel
