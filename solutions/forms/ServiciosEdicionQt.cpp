/*
 * Layers hand editing over the solution services in force. Room choice is answered here with a
 * dialog, the session text goes both to the panel label and onward, and the other calls pass
 * through Siguiente to the earlier implementation.
 */
#include "solutions/forms/ServiciosEdicionQt.h"

#include <QLabel>

#include "platform/core/Cp1252.h"
#include "solutions/forms/FormSelecAula.h"

namespace zel {

namespace {

// What answers while nothing else was installed before this one.
ServiciosSoluc& Sustituto() {
  // Built on first use and kept until the program ends, so the returned reference stays valid.
  static ServiciosSoluc sustituto;
  return sustituto;
}

}  // namespace

ServiciosEdicionQt::ServiciosEdicionQt(QWidget* padre)
    : padre_(padre), anterior_(FijarServiciosSoluc(this)) {}

ServiciosEdicionQt::~ServiciosEdicionQt() { FijarServiciosSoluc(anterior_); }

ServiciosSoluc& ServiciosEdicionQt::Siguiente() const {
  return anterior_ != nullptr ? *anterior_ : Sustituto();
}

void ServiciosEdicionQt::ActualizarEstadoHorario() { Siguiente().ActualizarEstadoHorario(); }

bool ServiciosEdicionQt::HayVistaSolucion() const { return Siguiente().HayVistaSolucion(); }

void ServiciosEdicionQt::PonerTextoPanelSesion(const std::string& texto) {
  // The QPointer turns null when the label is destroyed, so a text arriving later skips it and is
  // still forwarded.
  if (etiqueta_) etiqueta_->setText(cp1252::toUnicode(texto));
  Siguiente().PonerTextoPanelSesion(texto);
}

EleccionAula ServiciosEdicionQt::SeleccionarAula(const PeticionAula& peticion) {
  return SeleccionarAulaQt(peticion, padre_);
}

EntidadVista ServiciosEdicionQt::EntidadVistaActiva() const {
  return Siguiente().EntidadVistaActiva();
}

int ServiciosEdicionQt::MostrarEstructuraHorario() {
  return Siguiente().MostrarEstructuraHorario();
}

}  // namespace zel
