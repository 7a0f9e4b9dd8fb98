#pragma once
// What the data grids' shared behaviour and the assignment page need of the
// data view around them: its current page and grid, and the commands it
// enables. The data view implements it; this base is a plain stand-in that
// keeps the current page and grid and does nothing else, for pages shown
// alone and for tests.
//
//   class TMarcoDatos : public QWidget, public zel::MarcoRejillas {
//     zel::Grid* RejillaActual() const override { return rejillaActual_; }
//     void HabilitarComando(zel::ComandoDatos c, bool on) override { ... }
//   };

#include <string>

#include "dataentry/EstadoMarco.h"

namespace zel {

class Grid;

// Commands of the data view that the grids and the assignment page switch.
// Each stands for the frame's popup item, the main menu's item and the tool
// button where there is one.
enum class ComandoDatos {
  Seleccion,      // MCortar, MCopiar, MBorrar, MEnviaraDepart; SpeedButtonCorta, SpeedButtonCopia
  Filtro,         // MFiltro of the frame and of the main window; SpeedButtonFiltro
  Buscar,         // MBuscar of the frame and of the main window; SpeedButtonBusca
  BotonFiltro,    // the main window's filter tool button alone
  SuprimirLinea,  // MSuprimirLinea (popup and main menu)
  InsertarLinea,  // MInsertarLinea
  DuplicarLinea,  // MDuplicarLinea
  ReplicarLinea,  // MReplicarLinea (popup)
};

class MarcoRejillas {
 public:
  virtual ~MarcoRejillas() = default;

  // The page shown and the data grid of that page (RejillaActual), null on
  // pages without one.
  virtual PaginaMarco PaginaActual() const { return pagina_; }
  virtual void FijarPaginaActual(PaginaMarco pagina) { pagina_ = pagina; }
  virtual Grid* RejillaActual() const { return rejilla_; }
  virtual void FijarRejillaActual(Grid* rejilla) { rejilla_ = rejilla; }

  // Makes a page the one shown (the page control switches to it, which runs
  // its page-show handler); the stand-in only records it.
  virtual void MostrarPagina(PaginaMarco pagina) { FijarPaginaActual(pagina); }

  virtual void HabilitarComando(ComandoDatos /*comando*/, bool /*habilitado*/) {}
  // Disables every edit command before a page enables its own.
  virtual void DesactivarEdicion() {}
  // Commits the current page (ordering, numbering, keys, validation).
  virtual void GrabarPaginaActual();
  // Hides the floating panels that belong to other pages (connection
  // distribution, subject colours, session panel, preference editor).
  virtual void OcultarPanelesAjenos() {}
  // The preference editor follows the current line; the find dialog's title
  // follows the current page.
  virtual void ActualizarPref() {}
  virtual void ActualizarTituloBuscar() {}

 private:
  PaginaMarco pagina_ = PaginaMarco::NomAsg;
  Grid* rejilla_ = nullptr;
};

}  // namespace zel
