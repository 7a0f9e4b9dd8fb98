#include "solutions/forms/ServiciosSolucQt.h"

#include <QApplication>

#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/FormModifEstructHorario.h"
#include "solutions/forms/MarcoSoluc.h"

namespace zel {

TMarcoSoluc* ServiciosSolucQt::VistaElegida() {
  TMarcoSoluc* elegida = ListaMarcoSoluc[0];
  for (int ranura = 1; ranura < MAX_MARCOS_SOLUC; ++ranura) {
    TMarcoSoluc* vista = ListaMarcoSoluc[ranura];
    if (vista != nullptr && vista->isActiveWindow()) elegida = vista;
  }
  return elegida;
}

void ServiciosSolucQt::ActualizarEstadoHorario() {
  TMarcoSoluc* vista = VistaElegida();
  if (vista == nullptr) return;
  std::string texto;
  if (!vista->ActualizarVista(texto)) return;
  textoEstado_ = texto;
  edicionSoluc().PonerEstadoHorario(texto);
}

bool ServiciosSolucQt::HayVistaSolucion() const {
  for (TMarcoSoluc* vista : ListaMarcoSoluc)
    if (vista != nullptr) return true;
  return false;
}

void ServiciosSolucQt::PonerTextoPanelSesion(const std::string& texto) {
  edicionSoluc().PonerTextoPanelSesion(texto);
}

EleccionAula ServiciosSolucQt::SeleccionarAula(const PeticionAula& peticion) {
  return edicionSoluc().SeleccionarAula(peticion);
}

EntidadVista ServiciosSolucQt::EntidadVistaActiva() const {
  TMarcoSoluc* vista = MarcoSoluc;
  if (vista == nullptr || vista->VistaSoluc < 1 || vista->VistaSoluc > 6) return {};
  const int v = vista->VistaSoluc;
  const char clase = v == 1 || v == 4 ? 'P' : v == 2 || v == 5 ? 'G' : 'A';
  return {clase, vista->FilaEntidad};
}

void ServiciosSolucQt::OrdenarEntidades(char clase, const std::string& indice) {
  if (MarcoSoluc != nullptr) MarcoSoluc->OrdenarEntidades(clase, indice);
}

int ServiciosSolucQt::MostrarEstructuraHorario() {
  QWidget* padre = QApplication::activeModalWidget();
  if (padre == nullptr) padre = QApplication::activeWindow();
  return MostrarModifEstructHorario(padre) == QDialog::Accepted ? 1 : 2;
}

}  // namespace zel
