/*
 * Stands between the engine and the generation form, which exists only during mostrarModal. While
 * form_ is set the calls are forwarded to the form; otherwise labels and button states are kept
 * for the next showing, times read as zero and the rest does nothing or reports failure. The
 * wizard's level works on the global parameters and reloads the form from them when there is one.
 */
#include "generation/forms/DialogoGenerarQt.h"

#include "generation/GenerarParametros.h"
#include "generation/NivelesAsistente.h"
#include "generation/VerCambios.h"
#include "generation/forms/FormIncidencias.h"
#include "generation/forms/PerfilesPesos.h"
#include "model/Seams.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {

DialogoGenerarQt::DialogoGenerarQt(TDataMod& datos, QWidget* padre)
    : datos_(datos), padre_(padre), tiempo_(FuenteTiempoSistema()) {}

DialogoGenerarQt::~DialogoGenerarQt() = default;

void DialogoGenerarQt::ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) {
  if (form_) {
    form_->ponerEtiqueta(etiqueta, texto);
  } else {
    // A later text for the same label replaces the earlier one, so only the last is replayed.
    etiquetasPendientes_[etiqueta] = texto;
  }
}

void DialogoGenerarQt::mostrarBoton(BotonGenerar boton, bool visible) {
  // Recorded even while the form is up and, unlike the labels, not cleared after the replay: the
  // next form starts with the last visibility set for each button.
  botones_[boton] = visible;
  if (form_) form_->mostrarBoton(boton, visible);
}

void DialogoGenerarQt::refrescarCuadritos() {
  if (form_) form_->refrescarCuadritos();
}

void DialogoGenerarQt::iniciarRelojSesion() {
  if (form_) form_->EmpezarRelojes();
}

void DialogoGenerarQt::pararRelojSesion() {
  if (form_) form_->relojSesion().parar();
}

double DialogoGenerarQt::tiempoSesion() {
  return form_ ? form_->relojSesion().transcurridoDias() : 0.0;
}

double DialogoGenerarQt::tiempoTotal() {
  return form_ ? form_->relojDialogo().transcurridoDias() : 0.0;
}

bool DialogoGenerarQt::leerControles(ParametrosGenerar& parametros) {
  // False tells the caller that parametros was left untouched.
  if (!form_) return false;
  form_->LeerControles(parametros);
  return true;
}

void DialogoGenerarQt::parametrosLeidos() {
  if (form_) form_->MostrarParametros();
}

void DialogoGenerarQt::mostrarModal() {
  TFormGenerar formulario(datos_, tiempo_, padre_);
  // In the language in force before its size is fixed at the first showing.
  TraducirForm(&formulario);
  // Set before the replay and the hook, so that calls coming back through this object already
  // reach the form. The replay must follow the constructor, which hides Parar and SigSes.
  form_ = &formulario;
  for (const auto& [etiqueta, texto] : etiquetasPendientes_)
    formulario.ponerEtiqueta(etiqueta, texto);
  etiquetasPendientes_.clear();
  for (const auto& [boton, visible] : botones_) formulario.mostrarBoton(boton, visible);
  if (alMostrar_) alMostrar_(formulario);
  formulario.exec();
  // Cleared while the local form still exists: calls arriving during or after its destruction find
  // no form.
  form_ = nullptr;
}

void DialogoGenerarQt::cerrar() {
  // Calls done directly, because the form's reject only acts as a press of Salir and does not end
  // the modal loop itself.
  if (form_) form_->done(QDialog::Rejected);
}

int DialogoGenerarQt::mostrarCambios() {
  ExplicacionCambios explicacion;
  return MostrarCambios(2, explicacion);
}

void DialogoGenerarQt::aplicarNivelAsistente() {
  const EleccionAsistente eleccion = serviciosShell().NivelAsistenteGenerar();
  const DatosNivelAsistente* nivel = DatosDeNivel(eleccion.nivel);
  // An unknown level changes nothing and leaves the wizard showing.
  if (nivel == nullptr) return;
  // The controls' values go into the globals first, so that what the level
  // leaves alone stays as the planner set it.
  if (form_) LeerParametrosGenerar();
  ParametrosGenerar p = ParametrosActuales();
  (void)AplicarNivelAParametros(p, eleccion);
  AplicarParametrosGenerar(p);
  TablaDatos& perfiles = datos_.TablaConfGen;
  if (!perfiles.isOpen()) (void)perfiles.Abrir();
  // Without the profiles table the dialog says there is no profile; a row
  // the open table refuses is told here.
  if (!SeleccionarOAnadirPerfil(perfiles, nivel->pesos, nivel->descripcion) && perfiles.isOpen() &&
      !perfiles.lastError().empty())
    almacen::FalloEscrituraTabla(perfiles.tableName(), perfiles.lastError());
  if (form_) {
    form_->CargarDesdeGlobales();
    form_->MostrarParametros();
  }
  // Reached also when the profile could be neither selected nor added: the level's parameters stay
  // applied.
  serviciosShell().OcultarAsistente();
}

void DialogoGenerarQt::mostrarIncidencias() {
  (void)MostrarIncidenciasGeneracion(datos_.Database.path(), padre_);
}

}  // namespace zel
