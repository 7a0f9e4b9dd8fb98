#pragma once
// The data view's one provider of the windows its frame calls through
// ExtensionesMarcoDatos: the side panels of the information panel, the find
// dialog, the translation of the grids and the synchronisation of the
// solution views. The frame owns one for its whole life, installed from its
// construction to its destruction; every such window adds its override here
// and never installs a second object.

#include "dataentry/forms/ExtensionesMarcoDatos.h"

class ExtensionesMarcoDatosQt : public ExtensionesMarcoDatos {
 public:
  explicit ExtensionesMarcoDatosQt(TMarcoDatos& marco);
  ~ExtensionesMarcoDatosQt() override;
  ExtensionesMarcoDatosQt(const ExtensionesMarcoDatosQt&) = delete;
  ExtensionesMarcoDatosQt& operator=(const ExtensionesMarcoDatosQt&) = delete;

  void MostrarPanelPref(TMarcoDatos& marco) override;
  void MostrarDistriConex(TMarcoDatos& marco) override;
  void MostrarColoresNomAsg(TMarcoDatos& marco) override;
  void OcultarPaneles(TMarcoDatos& marco) override;
  void ListarAsigDeProf(TMarcoDatos& marco) override;
  void TraducirMarcoDatos(TMarcoDatos& marco) override;
  void SincronizarMarcos() override;
  void LiberarVentanas() override;

 private:
  TMarcoDatos& marco_;
  ExtensionesMarcoDatos* anteriores_;
};
