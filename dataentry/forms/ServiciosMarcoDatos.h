#pragma once
// The data view's side of the core's seam (ServiciosDatos) while a frame
// exists: the record readers and table reloads of the windowless version,
// plus what only a frame can answer (it is open, its current page, its
// commits, the pages it shows on the core's request).

#include "dataentry/DatosSinVentana.h"

class TMarcoDatos;

class ServiciosMarcoDatos : public zel::DatosSinVentana {
 public:
  explicit ServiciosMarcoDatos(TMarcoDatos& marco) : marco_(marco) {}

  bool MarcoDatosAbierto() const override { return true; }
  void GrabarTodo() override;
  void CrearAsigProfIndeterminados() override;
  void Renumerar() override;
  // The preference editor loaded for the current row.
  void ActualizarPref() override;
  void PaginaActualAAsig() override;
  void ActivarPaginaNomAsig() override;
  void MostrarPaginaDatos(zel::PaginaMarco pagina) override;
  void MostrarPaginaAsigProf() override;
  zel::PaginaMarco PaginaActiva() const override;
  // The assignment page's filters and sort order.
  zel::FiltrosAsig Filtros() const override;
  void QuitarFiltroAsig() override;
  std::string OrdenPaginaAsig() const override;
  // The connections page's label LFlex.
  void PonerEtiquetaFlexible(const std::string& texto) override;
  std::string EtiquetaFlexible() const override;

 private:
  TMarcoDatos& marco_;
};
