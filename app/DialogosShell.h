#pragma once
// The dialog the main window's commands open that answers with more than a
// click: the general-parameters dialog (shown again while it refuses),
// reached through a factory installed as every seam is (model/Seams.h), so
// that tests script it. The wizards are seams of their own
// (interchange/Asistentes.h); dialogs that only need a click are targets
// of the command table (model/TablaComandos.h).

#include <memory>

#include "platform/core/Seam.h"

class QWidget;

namespace zel {

// A dialog created by a command, shown modally one or more times, and freed
// by the same command.
class DialogoModal {
 public:
  virtual ~DialogoModal() = default;
  // Shows it modally once; its modal result.
  virtual int MostrarModal() = 0;
};

// The general-parameters dialog, created and translated: results 1 applied,
// 2 cancelled, 3 refused (to be shown again). The stand-in is the real
// dialog (generation/forms/FormParaGen.h).
using FabricaParaGen = std::unique_ptr<DialogoModal> (*)(QWidget* principal);
std::unique_ptr<DialogoModal> CrearDialogoParaGen(QWidget* principal);
Seam<std::unique_ptr<DialogoModal>(QWidget*)>& CosturaFabricaParaGen();

}  // namespace zel
