#pragma once
// What hand editing answers of the solution-view services (model/Seams.h):
// the room-choice dialog and the session panel's description of the stored
// session. Every other service goes on to the implementation that was in
// force when this one was installed (the solution views', or the plain
// stand-in), so the two can be installed one over the other in any order
// of construction as long as they go in reverse.

#include <QPointer>

#include "model/Seams.h"

class QLabel;
class QWidget;

namespace zel {

class ServiciosEdicionQt : public ServiciosSoluc {
 public:
  // Installs itself over the implementation in force; `padre` owns the
  // room-choice dialog. Puts that implementation back when it goes.
  explicit ServiciosEdicionQt(QWidget* padre);
  ~ServiciosEdicionQt() override;
  ServiciosEdicionQt(const ServiciosEdicionQt&) = delete;
  ServiciosEdicionQt& operator=(const ServiciosEdicionQt&) = delete;

  // The label of the session panel that shows the stored session.
  void FijarEtiquetaPanel(QLabel* etiqueta) { etiqueta_ = etiqueta; }

  void ActualizarEstadoHorario() override;
  bool HayVistaSolucion() const override;
  void PonerTextoPanelSesion(const std::string& texto) override;
  EleccionAula SeleccionarAula(const PeticionAula& peticion) override;
  EntidadVista EntidadVistaActiva() const override;
  int MostrarEstructuraHorario() override;

 private:
  ServiciosSoluc& Siguiente() const;

  QWidget* padre_;
  QPointer<QLabel> etiqueta_;
  ServiciosSoluc* anterior_;
};

}  // namespace zel
