#include "app/DialogosShell.h"

#include "generation/forms/FormParaGen.h"
#include "model/TablaComandos.h"
#include "platform/core/Screen.h"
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

FabricaParaGen fabricaParaGen = nullptr;
DialogoAsistenteGenerar asistenteGenerar = nullptr;
DialogoFundirHorarios fundirHorarios = nullptr;

template <typename T>
T Instala(T& actual, T nuevo) {
  T anterior = actual;
  actual = nuevo;
  return anterior;
}

}  // namespace

FabricaParaGen FijarFabricaParaGen(FabricaParaGen fabrica) {
  return Instala(fabricaParaGen, fabrica);
}

std::unique_ptr<DialogoModal> CrearDialogoParaGen(QWidget* principal) {
  return (fabricaParaGen != nullptr ? fabricaParaGen : ParaGenPorDefecto)(principal);
}

DialogoAsistenteGenerar FijarDialogoAsistenteGenerar(DialogoAsistenteGenerar dialogo) {
  return Instala(asistenteGenerar, dialogo);
}

void MostrarAsistenteGenerar(QWidget* principal, int tag) {
  (asistenteGenerar != nullptr ? asistenteGenerar : AsistenteGenerarNoDisponible)(principal, tag);
}

DialogoFundirHorarios FijarDialogoFundirHorarios(DialogoFundirHorarios dialogo) {
  return Instala(fundirHorarios, dialogo);
}

int MostrarAsistenteFundirHorarios(QWidget* principal) {
  return (fundirHorarios != nullptr ? fundirHorarios : FundirNoDisponible)(principal);
}

}  // namespace zel
