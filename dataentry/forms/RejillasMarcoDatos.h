#pragma once
// The data view as the grids' shared behaviour and the line pages see it
// (MarcoRejillas): its current page and grid, its edit commands by name in
// its pop-up menu, the main window's menu and tool bar, its commit and its
// side panels. One per frame, created on first use and freed with it:
//
//   zel::EnlazarRejilla(*grid, RejillasDe(marco), zel::OpcionesRejilla::Lineas());

#include <QObject>

#include "dataentry/forms/MarcoRejillas.h"

class TMarcoDatos;

class RejillasMarcoDatos : public QObject, public zel::MarcoRejillas {
  Q_OBJECT
 public:
  explicit RejillasMarcoDatos(TMarcoDatos& marco);

  zel::PaginaMarco PaginaActual() const override;
  void FijarPaginaActual(zel::PaginaMarco /*pagina*/) override {}
  zel::Grid* RejillaActual() const override;
  void FijarRejillaActual(zel::Grid* rejilla) override;
  void MostrarPagina(zel::PaginaMarco pagina) override;
  void HabilitarComando(zel::ComandoDatos comando, bool habilitado) override;
  void DesactivarEdicion() override;
  void GrabarPaginaActual() override;
  void OcultarPanelesAjenos() override;
  void ActualizarPref() override;
  // The find dialog, while shown, is titled after the current column.
  void ActualizarTituloBuscar() override;

 private:
  TMarcoDatos& marco_;
};

// The frame's one instance.
zel::MarcoRejillas& RejillasDe(TMarcoDatos& marco);
