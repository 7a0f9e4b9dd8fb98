/*
 * Takes a print run from a view to its preview. The selection dialog changes the view's layout
 * record and yields the options, a report form is built from both, and the preview opens if the
 * form reports success. The two entry points differ in the views they accept and the form they
 * build, and return without effect for a null layout or a view outside their range. Both modal
 * steps go through the service held in the seam.
 */
#include "printing/forms/ImprimirHorarios.h"

#include <QStringList>
#include <memory>
#include <optional>

#include "platform/core/Screen.h"
#include "platform/core/Seam.h"
#include "platform/report/forms/Preview.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/InformeHorario.h"
#include "printing/InformeHorarios.h"
#include "printing/forms/FormSelecImprimir.h"
#include "printing/forms/TextoQt.h"

namespace zel {

namespace {

// Created on first use, so it is ready even when another file's static initialisation asks for it.
ServiciosImpresion& Predeterminados() {
  static ServiciosImpresion servicios;
  return servicios;
}

// The departments the selection offers on the teacher views.
QStringList Departamentos() {
  // Several records can share a department; each name is listed once and blank ones are skipped.
  QStringList r;
  for (const RegistroEntidad& x : RegistrosDeEntidades(1))
    if (!x.DEPART.empty() && !r.contains(TextoQt(x.DEPART))) r << TextoQt(x.DEPART);
  r.sort();
  return r;
}

// Runs the print selection on the view's layout; the run's options when it
// closed with OK. Pending window messages run once afterwards.
std::optional<OpcionesImpresion> Seleccion(const VistaImpresion& vista, QWidget* ventana) {
  auto dialogo = std::make_unique<TFormSelecImprimir>(vista.Vista, *vista.Conf, ventana);
  if (vista.Vista == 1 || vista.Vista == 4) dialogo->FijarDepartamentos(Departamentos());
  if (!serviciosImpresion().Seleccionar(*dialogo)) return std::nullopt;
  // Copied out because Opciones() refers into the dialog, which is destroyed before the pending
  // messages run.
  OpcionesImpresion o = dialogo->Opciones();
  dialogo.reset();
  screen().processEvents();
  return o;
}

// Puts the layout's colour setting back when the run ends, however it ends.
struct ColorGuardado {
  ConfCelda& conf;
  uint8_t enColor;
  explicit ColorGuardado(ConfCelda& c) : conf(c), enColor(c.EnColor) {}
  ~ColorGuardado() { conf.EnColor = enColor; }
};

}  // namespace

bool ServiciosImpresion::Seleccionar(TFormSelecImprimir& dialogo) {
  TraducirForm(&dialogo);
  return dialogo.exec() == QDialog::Accepted;
}

void ServiciosImpresion::VistaPrevia(report::Report& informe, QWidget* padre) {
  report::showPreview(informe, padre);
}

Seam<ServiciosImpresion>& CosturaServiciosImpresion() {
  static Seam<ServiciosImpresion> costura{Predeterminados()};
  return costura;
}

ServiciosImpresion& serviciosImpresion() { return CosturaServiciosImpresion().get(); }

void ImprimirHorariosIndividuales(const VistaImpresion& vista, QWidget* ventana) {
  if (vista.Conf == nullptr || vista.Vista < 1 || vista.Vista > 3) return;
  // Must come before Seleccion, which can store a new EnColor in the record; the destructor then
  // restores the earlier one, after a cancel too.
  ColorGuardado color(*vista.Conf);
  const std::optional<OpcionesImpresion> opciones = Seleccion(vista, ventana);
  if (!opciones) return;
  TFormHorario form(vista, *opciones);
  screen().setBusy(true);
  const bool cabe = form.PrepararInformeHorario();
  screen().setBusy(false);
  if (cabe) serviciosImpresion().VistaPrevia(form.QR(), ventana);
}

void ImprimirHorariosTodos(const VistaImpresion& vista, QWidget* ventana) {
  if (vista.Conf == nullptr || vista.Vista < 4 || vista.Vista > 6) return;
  ColorGuardado color(*vista.Conf);
  const std::optional<OpcionesImpresion> opciones = Seleccion(vista, ventana);
  if (!opciones) return;
  TFormHorarios form(vista, *opciones);
  screen().setBusy(true);
  const bool cabe = form.ConstruirCuadricula();
  screen().setBusy(false);
  // The preview is modal and uses the report inside form, which lives until this function returns.
  if (cabe) serviciosImpresion().VistaPrevia(form.QR(), ventana);
}

}  // namespace zel
