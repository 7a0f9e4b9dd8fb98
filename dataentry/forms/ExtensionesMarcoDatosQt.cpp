#include "dataentry/forms/ExtensionesMarcoDatosQt.h"

#include "dataentry/forms/FormBuscar.h"
#include "dataentry/forms/FormColorNomAsg.h"
#include "dataentry/forms/FormDistriConex.h"
#include "dataentry/forms/PanelPrefMarco.h"

ExtensionesMarcoDatosQt::ExtensionesMarcoDatosQt(TMarcoDatos& marco)
    : marco_(marco), anteriores_(FijarExtensionesMarcoDatos(this)) {}

ExtensionesMarcoDatosQt::~ExtensionesMarcoDatosQt() { FijarExtensionesMarcoDatos(anteriores_); }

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
void ExtensionesMarcoDatosQt::TraducirMarcoDatos(TMarcoDatos& /*marco*/) {}

// The docked solution view following the data view.
void ExtensionesMarcoDatosQt::SincronizarMarcos() {}

// The windows whose life is the frame's.
void ExtensionesMarcoDatosQt::LiberarVentanas() {
  LiberarPanelPref();
  LiberarFormBuscar();
  LiberarDistriConex();
  LiberarColoresNomAsg();
}
