#include "app/DialogosShell.h"

#include "generation/forms/FormParaGen.h"
#include "model/TablaComandos.h"
#include "platform/core/Screen.h"
#include "platform/core/Seam.h"
#include "platform/widgets/TraducirForm.h"

namespace zel {

namespace {

// The real general-parameters dialog: one instance shown as often as asked.
class ParaGenQt : public DialogoModal {
 public:
  explicit ParaGenQt(QWidget* principal) : dialogo_(principal) {
    dialogo_.FormCreate();
    TraducirForm(&dialogo_);
  }
  int MostrarModal() override { return dialogo_.exec(); }

 private:
  TFormParaGen dialogo_;
};

std::unique_ptr<DialogoModal> ParaGenPorDefecto(QWidget* principal) {
  return std::make_unique<ParaGenQt>(principal);
}

void AsistenteGenerarNoDisponible(QWidget*, int) { screen().setStatusText(0, TextoNoDisponible()); }

int FundirNoDisponible(QWidget*) {
  screen().setStatusText(0, TextoNoDisponible());
  return 0;
}

Seam<std::unique_ptr<DialogoModal>(QWidget*)> fabricaParaGen{ParaGenPorDefecto};
Seam<void(QWidget*, int)> asistenteGenerar{AsistenteGenerarNoDisponible};
Seam<int(QWidget*)> fundirHorarios{FundirNoDisponible};

}  // namespace

FabricaParaGen FijarFabricaParaGen(FabricaParaGen fabrica) { return fabricaParaGen.set(fabrica); }

std::unique_ptr<DialogoModal> CrearDialogoParaGen(QWidget* principal) {
  return fabricaParaGen.get()(principal);
}

DialogoAsistenteGenerar FijarDialogoAsistenteGenerar(DialogoAsistenteGenerar dialogo) {
  return asistenteGenerar.set(dialogo);
}

void MostrarAsistenteGenerar(QWidget* principal, int tag) {
  asistenteGenerar.get()(principal, tag);
}

DialogoFundirHorarios FijarDialogoFundirHorarios(DialogoFundirHorarios dialogo) {
  return fundirHorarios.set(dialogo);
}

int MostrarAsistenteFundirHorarios(QWidget* principal) { return fundirHorarios.get()(principal); }

}  // namespace zel
