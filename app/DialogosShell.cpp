/*
 * Wraps the general-parameters form in the DialogoModal interface and hands it out through a
 * replaceable factory. The factory is looked up at each call, so one installed later takes effect
 * from the next dialog.
 */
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
    // FormCreate goes before TraducirForm, so the translation works on the form as FormCreate
    // leaves it.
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

Seam<std::unique_ptr<DialogoModal>(QWidget*)> fabricaParaGen{ParaGenPorDefecto};

}  // namespace

std::unique_ptr<DialogoModal> CrearDialogoParaGen(QWidget* principal) {
  return fabricaParaGen.get()(principal);
}

Seam<std::unique_ptr<DialogoModal>(QWidget*)>& CosturaFabricaParaGen() { return fabricaParaGen; }

}  // namespace zel
