#pragma once
// The dialogs the main window's commands open that answer with more than a
// click: the general-parameters dialog (shown again while it refuses), the
// generation wizard (started on a mode) and the timetable-merge wizard
// (tells whether it merged). Each is reached through a factory or a hook of
// the usual seam form (model/Seams.h: the setter returns the previous one,
// nullptr puts the stand-in back), so that the wizards' own work plugs in
// when it is built and tests script them. Dialogs that only need a click
// are targets of the command table (model/TablaComandos.h).

#include <memory>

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
FabricaParaGen FijarFabricaParaGen(FabricaParaGen fabrica);
std::unique_ptr<DialogoModal> CrearDialogoParaGen(QWidget* principal);

// The generation wizard shown modally, started with `tag` 1 (every
// session), 2 (the current unplaced session) or 3 (the current session to
// move). The stand-in says in status panel 0 that it is not available yet.
using DialogoAsistenteGenerar = void (*)(QWidget* principal, int tag);
DialogoAsistenteGenerar FijarDialogoAsistenteGenerar(DialogoAsistenteGenerar dialogo);
void MostrarAsistenteGenerar(QWidget* principal, int tag);

// The timetable-merge wizard shown modally; returns its Tag: non-zero when
// it merged a second document into the model. The stand-in says it is not
// available yet and returns 0.
using DialogoFundirHorarios = int (*)(QWidget* principal);
DialogoFundirHorarios FijarDialogoFundirHorarios(DialogoFundirHorarios dialogo);
int MostrarAsistenteFundirHorarios(QWidget* principal);

}  // namespace zel
