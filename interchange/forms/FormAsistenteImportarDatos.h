#pragma once
// The import wizard: the planner chooses the management system whose data
// come in; for most systems it starts the system's translator with the word
// "exportar" (the system exports towards this program) and waits for it.
// Its Tag hands the choice to the import command: the index of the chosen
// entry, or -1 when the planner closed the wizard (the entry "IES 2000"
// keeps its index even then: its tables are read whatever the bridge did).
// Every entry but the first deletes the optional subject list MatIB from the
// scratch folder as step 2 begins.

#include "interchange/forms/FormAsistenteIntercambio.h"

namespace zel {

class TFormAsistenteImportarDatos : public TFormAsistenteIntercambio {
  Q_OBJECT
 public:
  explicit TFormAsistenteImportarDatos(QWidget* principal);

  int Tag() const { return tag_; }
  void BCerrarClick() override;

  // The entries of the list, in order.
  static const std::vector<EntradaAsistente>& Entradas();
  // The entry "IES 2000", whose tables are read even after BCerrar.
  static constexpr int ENTRADA_IES2000 = 6;

 protected:
  void PrepararPaso2() override;

 private:
  int tag_ = -1;
};

// The wizard as the import command's seam shows it (CosturaAsistenteImportar):
// created over the active window, translated, shown modally; returns its Tag.
int MostrarAsistenteImportar();

}  // namespace zel
