#pragma once
// The export wizard: the export tables are already written when it opens;
// the planner chooses the management system that takes them, and for most
// systems it starts the system's translator with the word "importar" (the
// system imports from this program) and waits for it. The systems that read
// the tables as they lie get the notice "Proceso terminado". With no entry
// chosen it starts nothing and waits for another program to set the flag.

#include "interchange/forms/FormAsistenteIntercambio.h"

namespace zel {

class TFormAsistenteExportar : public TFormAsistenteIntercambio {
  Q_OBJECT
 public:
  explicit TFormAsistenteExportar(QWidget* principal);

  // The entries of the list, in order.
  static const std::vector<EntradaAsistente>& Entradas();
};

// The wizard as the export command's seam shows it (CosturaAsistenteExportar):
// created over the active window, translated and shown modally.
void MostrarAsistenteExportar();

}  // namespace zel
