#pragma once
// The data view ("MarcoDatos"): the one window in which the planner edits a
// school's data page by page. The main window builds it through its factory
// (CrearVistaMarcoDatos) and docks it in PanelDat; the frame fills the page
// tables from the model (mode 0) or the model from the tables (any other
// mode) as it is built, commits the page being left, keeps the main
// window's commands in the data-entry state while it has the focus, and
// shows the validation errors under the pages.
//
// Layout: the splitter SplitErrores holds the page control PageControl
// (eleven tabs, TabNomAsg .. TabComent, in the order of PaginaMarco) above
// the errors list gridErrores. A tab shows a placeholder until its page is
// plugged in (see PaginaEnchufada.h); the comments page is the frame's own.
//
// The headless work (renumbering, commits, validation, the bridges) is the
// core's (dataentry/NucleoMarco.h); this class binds it to the widgets.
// While it exists the frame is the data view's side of the core's seams
// (ServiciosDatos) and the one instance MarcoDatos().

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "dataentry/EstadoMarco.h"
#include "model/Modelo.h"

class ExtensionesMarcoDatosQt;
class PaginaEnchufada;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;

namespace zel {
class DataSource;
class Grid;
class ServiciosDatos;
}  // namespace zel

class TMarcoDatos : public QWidget {
  Q_OBJECT
 public:
  // Builds the frame as a child of the main window `principal` (the frame
  // finds the main window's commands there by name) and fills the tables
  // in fill mode `modo`. The data module must exist.
  TMarcoDatos(QWidget* principal, int modo);
  // FormDestroy: frees the windows whose life is the frame's and closes the
  // translator table.
  ~TMarcoDatos() override;

  // ---- pages ----
  // Puts `pagina` into the tab of `cual` in place of its placeholder; the
  // frame owns it from then on.
  void EnchufarPagina(zel::PaginaMarco cual, PaginaEnchufada* pagina);
  // The page plugged into a tab (null while it holds its placeholder).
  PaginaEnchufada* Pagina(zel::PaginaMarco cual) const;
  // The tab of a page (its objectName is the page's design name).
  QWidget* Tab(zel::PaginaMarco cual) const;
  zel::PaginaMarco PaginaActual() const;
  // Makes a page current as the program does it: its tab shown even when
  // hidden, the page's show handler run; the page left is not committed.
  void MostrarPagina(zel::PaginaMarco cual);
  // Changes page as the planner does by clicking its tab: the page left is
  // committed (PageControlChanging), the new page's show handler runs, then
  // PageControlChange.
  void CambiarPagina(zel::PaginaMarco cual);

  // ---- the frame's state ----
  // The data grid of the current page; null on pages without one.
  zel::Grid* RejillaActual = nullptr;
  // The teacher, group or room array the current entity page edits.
  zel::HorarioEntidad* EntidadesPagina = nullptr;
  // Set once the frame has been translated, on its first activation.
  int TraducidoMarcoDatos = 0;

  // ---- handlers ----
  void FormActivate();
  void FormDeactivate();
  void FormClose();
  void PageControlChanging();
  void PageControlChange();
  void PageControlEnter();
  void PageControlExit();
  void Draw3D1Enter();
  void TabComentShow();
  // The data sources' update event: the row about to be written.
  void DataSourcesUpdateData();
  void gridErroresDblClick();
  void gridErroresEnter();
  void FormResize();
  void SplitErroresResize();

  // ---- operations others call ----
  void GrabarPaginaActual();
  void GrabarTodo();
  void RestaurarSubRejilla();
  int ComprobarDatos();
  void OcultarBuscar();

  // The main window's share of re-laying the panels, then the error pane:
  // opened to at least 150 pixels while errors stand (the list enabled
  // again), hidden otherwise. The panels' re-layout of the main window
  // calls it whenever errors may have changed.
  Q_INVOKABLE void AjustarPanelErrores();
  void AjustarPaneles();
  // The grid font (FuenteRejilla) on every page grid, its titles and the
  // comments memo; the main window runs it when the planner changes it.
  void AplicarFuenteRejillas();

  // ---- components others reach ----
  QTabWidget* PageControl() const { return pageControl_; }
  QSplitter* SplitErrores() const { return splitErrores_; }
  zel::Grid* GridErrores() const { return gridErrores_; }
  QPlainTextEdit* MemoComent() const { return memoComent_; }
  QMenu* PopupMenu1() const { return popupMenu1_; }
  QMenu* PopupMenu2() const { return popupMenu2_; }
  // The main window the frame is docked in (its commands are found by name).
  QWidget* Principal() const { return principal_; }
  // The height of the page section: the splitter's position.
  int PosicionSplit() const;
  void FijarPosicionSplit(int posicion);

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearComponentes();
  void CrearPaginas();
  void CrearPaginaComentarios();
  void CrearListaErrores();
  void CrearMenus();
  // The memo's text as the model keeps it: Windows-1252, lines ended by CR LF.
  std::string TextoMemoComent() const;
  void LimitarMemoComent();
  void FormCreate(int modo);
  void EstadoEntradaDatos(bool generacionPorErrores);
  void RefrescarPaginaActual(bool alEntrar);
  void TitularColumnasDeOrden(zel::PaginaMarco pagina);
  void PaginaMostrada(int indice);
  void FocoCambiado(QWidget* antes, QWidget* ahora);
  bool Contiene(const QWidget* widget) const;
  bool HayVistaFlotante() const;
  // A command of the main window by its design name (menu item, tool
  // button or panel); nothing when the main window has none yet.
  void HabilitarPrincipal(const char* nombre, bool habilitado);
  void MostrarPrincipal(const char* nombre, bool visible);

  QPointer<QWidget> principal_;
  QSplitter* splitErrores_ = nullptr;
  QTabWidget* pageControl_ = nullptr;
  std::array<QWidget*, zel::NUM_PAGINAS_MARCO> tabs_{};
  std::array<PaginaEnchufada*, zel::NUM_PAGINAS_MARCO> paginas_{};
  QPlainTextEdit* memoComent_ = nullptr;
  std::unique_ptr<zel::DataSource> fuenteErrores_;
  zel::Grid* gridErrores_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  QMenu* popupMenu2_ = nullptr;
  std::unique_ptr<zel::ServiciosDatos> servicios_;
  // Installed for the frame's whole life: the side panels, the find dialog,
  // the grids' translation and the views' synchronisation.
  std::unique_ptr<ExtensionesMarcoDatosQt> extensiones_;
  zel::ServiciosDatos* serviciosAnteriores_ = nullptr;
  // The page whose show handler ran last (the page a commit concerns).
  int paginaActual_ = 0;
  bool cambioProgramado_ = false;
  bool activo_ = false;
  bool creado_ = false;
};

// The data view while it exists; null otherwise.
TMarcoDatos* MarcoDatos();

// The main window's factory of the data view (app/FabricasVistas.h): null
// when no data module exists.
QWidget* CrearVistaMarcoDatos(QWidget* principal, int modo);
