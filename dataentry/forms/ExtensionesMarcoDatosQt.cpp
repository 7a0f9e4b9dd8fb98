#include "dataentry/forms/ExtensionesMarcoDatosQt.h"

#include "dataentry/forms/FormBuscar.h"
#include "dataentry/forms/FormColorNomAsg.h"
#include "dataentry/forms/FormDistriConex.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"

ExtensionesMarcoDatosQt::ExtensionesMarcoDatosQt(TMarcoDatos& marco)
    : marco_(marco), anteriores_(CosturaExtensionesMarcoDatos().set(this)) {}

ExtensionesMarcoDatosQt::~ExtensionesMarcoDatosQt() {
  CosturaExtensionesMarcoDatos().set(anteriores_);
}

// The preference editor.
void ExtensionesMarcoDatosQt::MostrarPanelPref(TMarcoDatos& marco) { ::MostrarPanelPref(marco); }

// The connection distribution panel.
void ExtensionesMarcoDatosQt::MostrarDistriConex(TMarcoDatos& marco) {
  ::MostrarDistriConex(marco);
}

// The subject colour panel.
void ExtensionesMarcoDatosQt::MostrarColoresNomAsg(TMarcoDatos& marco) {
  ::MostrarColoresNomAsg(marco);
}

// Every side panel hidden.
void ExtensionesMarcoDatosQt::OcultarPaneles(TMarcoDatos& /*marco*/) {
  OcultarPanelPref();
  OcultarDistriConex();
  OcultarColoresNomAsg();
}

// The current teacher's summary list.
void ExtensionesMarcoDatosQt::ListarAsigDeProf(TMarcoDatos& /*marco*/) {}

// The grid titles and the texts the form translation leaves.
void ExtensionesMarcoDatosQt::TraducirMarcoDatos(TMarcoDatos& marco) {
  ::TraducirMarcoDatos(marco);
}

// The docked solution view following the data view: the current teacher,
// group or room of its page, by abbreviation. The solution side decides
// whether the view may move (it must show the page of that kind).
void ExtensionesMarcoDatosQt::SincronizarMarcos() {
  if (!zel::ventanaConfiguracion().Sincro() || zel::HayErrores != 0 || zel::DataMod == nullptr)
    return;
  char clase = 0;
  zel::TablaDatos* tabla = nullptr;
  switch (marco_.PaginaActual()) {
    case zel::PaginaMarco::Profes:
      clase = 'P';
      tabla = &zel::DataMod->TablaProf;
      break;
    case zel::PaginaMarco::Grupos:
      clase = 'G';
      tabla = &zel::DataMod->TablaGrup;
      break;
    case zel::PaginaMarco::Aulas:
      clase = 'A';
      tabla = &zel::DataMod->TablaAula;
      break;
    default:
      return;
  }
  if (!tabla->isOpen() || tabla->isEmpty()) return;
  const std::string abrev = tabla->fieldAsString("ABREV");
  // The undetermined teacher or room has no timetable of its own.
  if (abrev == "*" && clase != 'G') return;
  zel::BanderaTemporal sincronizando(zel::DataMod->Sincronizando, 1);
  zel::serviciosSoluc().SincronizarEntidad(clase, abrev);
}

// The windows whose life is the frame's.
void ExtensionesMarcoDatosQt::LiberarVentanas() {
  LiberarPanelPref();
  LiberarFormBuscar();
  LiberarDistriConex();
  LiberarColoresNomAsg();
}
