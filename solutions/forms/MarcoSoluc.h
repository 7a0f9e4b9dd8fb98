#pragma once
// The solution view: the window in which the planner looks at the placed
// timetable and corrects it. Up to ten are open at once, one per slot of
// the main window (its Tag): slot 0 docked in the main window's solution
// panel, slots 1 to 9 floating above it.
//
// A page control holds six timetable pages (one teacher, group or room;
// all teachers, groups or rooms), the lists of unplaced and placed sessions,
// a page of further reports and the comments page. The six timetable pages
// are numbered 1 to 6 (VistaSoluc); each has its own layout record, grid and
// entity kind:
//
//   1 TabProfe  DrawGridProf    one teacher   5 TabGrupos DrawGridGrupos all groups
//   2 TabGrupo  DrawGridGrup    one group     6 TabAulas  DrawGridAulas  all rooms
//   3 TabAula   DrawGridAula    one room
//   4 TabProfes DrawGridProfes  all teachers
//
// The single-timetable pages walk the view's own navigation tables over
// prof.dbf, grup.DBF and aula.DBF (the data view's order); the all-timetables
// pages show one row per entity of ListaEntidades (model/ListaEntidades.h).
// What edits the timetable (drag and drop, the popup commands, the session
// panel) is the editing side's, reached through EdicionSoluc.h.
//
// The view fields below describe the last timetable page set up, and stay as
// they are while a report or the comments page shows.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "solutions/VistaHorario.h"
#include "storage/Configuracion.h"

class QAction;
class QMenu;
class QMouseEvent;
class QKeyEvent;
class QTabWidget;
class QPlainTextEdit;
class QLineEdit;

namespace zel {

namespace dbf {
class Cursor;
}
class DataSource;
class Grid;
class Navigator;
class SearchDialog;
class TablaDatos;
class RejillaHorario;
struct VistaImpresion;

constexpr int MAX_MARCOS_SOLUC = 10;

class TMarcoSoluc : public QWidget {
  Q_OBJECT
 public:
  // Builds the view for slot `ranura` (0 .. 9) and runs its creation: the
  // navigation tables opened, the teacher page shown on its first teacher,
  // the cell state reset, the labels translated. The view is registered in
  // ListaMarcoSoluc until it is destroyed.
  TMarcoSoluc(QWidget* principal, int ranura);
  ~TMarcoSoluc() override;

  int Ranura() const { return ranura_; }

  // ---- the view fields
  HorarioEntidad* EntidadesVista = nullptr;
  int FilaEntidad = 0;
  int HorasVistas = 0;
  ConfCelda* ConfVista = nullptr;
  RejillaHorario* RejillaVista = nullptr;
  int VistaSoluc = 0;
  int NumColumnas = 0;
  int NumFilas = 0;
  int AltoFilaTitulos = 0;
  int EstadoArrastre = 0;  // 0 idle, 1 dragging, -1 ignore the next press
  std::string InformeActual;

  // The view as the headless grid code sees it.
  VistaHorario Vista() const;
  // What a timetable print takes from the view (its number, layout record,
  // entity table and current record, or its rows).
  VistaImpresion DatosImpresion() const;

  // ---- lifecycle
  void FormActivate();
  void FormDeactivate();
  // ---- pages
  void PageControlChange();
  void PageControlEnter();
  void PageControlOtrosChange();
  void PageControlOtrosEnter();
  // Shows page `nombre` ("TabProfe", ...) and sets it up, as a click on its tab.
  void MostrarPagina(const char* nombre);
  QString PaginaActual() const;       // objectName of the page shown
  QString PaginaOtrosActual() const;  // objectName of the sub-page of TabOtros
  bool EnPaginaHorario() const;       // one of the six timetable pages shows
  // ---- navigation (the navigation table's row changed)
  void DataSourceDataChange(char clase);  // 'P', 'G' or 'A'
  // ---- popups and reports
  void PopupMenuSolPopup();
  void PopupMenuSinColocarPopup();
  void PopupMenuOtrosInformesPopup();
  void DBGridSinColocarTitleButtonClick(const std::string& campo);
  QColor ColorTitulo(const std::string& campo) const;
  void MostrarSesionInforme();
  void TraducirMarcoSoluc();
  // ---- the lists, teacher reports and comments, refilled when shown
  void TabSinColocarShow();
  void TabColocadasShow();
  void TabFijasShow();
  void TabMarcadasShow();
  void TabLibresShow();
  void TabNoProhibShow();
  void TabNoPreferShow();
  void TabNoAlterShow();
  void TabInfHorProfShow();
  void TabProfDispShow();
  void TabComentShow();
  void TabComentExit();
  // Appends session s as row `contador` + 1 to the list of InformeActual.
  void AnadirSesionInforme(int s, int contador);
  // Runs the show handler of the page (or sub-page of "Otros informes") on
  // show; nothing on a timetable page.
  void MostrarPaginaInforme();
  // The session of the current row of the list on show; -1 when no list
  // shows or it has no rows.
  int SesionFilaActual() const;
  // Repaints the grid of the list named by InformeActual.
  void RepintarInforme();
  // Fills the list on show again from the model (after a run or an edit),
  // staying on the row of the same session when it is still listed.
  void RefrescarInforme();

  // ---- the grid
  // The cell of the week under a point of `rejilla`'s viewport; sets the
  // layout's current cell. False off the usable cells.
  bool CeldaDeRaton(RejillaHorario& rejilla, ConfCelda& conf, int x, int y);
  // The current cell from the grid's focused cell: day, half-hour index
  // (with its half when the week has half hours) and entity.
  bool CeldaActual(int& dia, int& media, int& entidad) const;
  // Repaints the view's grid and returns the status text of its timetable;
  // nothing (empty) on a page that is not a timetable page, where a session
  // list on show is filled again instead.
  bool ActualizarVista(std::string& texto);
  // A sort of the data view: the navigation table of kind `clase` ('P',
  // 'G', 'A') takes the index `indice`, staying on its row, and a page of all
  // timetables of that kind lists its entities again in the new order.
  void OrdenarEntidades(char clase, const std::string& indice);

  // ---- components the handlers and the tests reach
  QTabWidget* PageControl() const { return pageControl_; }
  RejillaHorario* Rejilla(int vista) const;
  dbf::Cursor* TablaNavegacion(char clase) const;
  Navigator* Navegador(char clase) const;
  QMenu* PopupMenuSol() const { return popupSol_; }

 protected:
  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearComponentes();
  void CrearPaginaIndividual(char clase);
  void CrearPaginasInformes();
  void CrearPaginaComentarios();
  void CrearMenus();
  void FormCreate();
  void AbrirTablas();
  void LimpiarEstadoCelda();
  void RegistrarComandos();
  void PrepararRejilla(RejillaHorario& rejilla, ConfCelda& conf, int vista);
  void LlenarListaEntidades(char clase);
  void AjustarVentanaPrincipal(bool activando);
  void AjustarBotonesPagina();
  void DibujarCelda(RejillaHorario& rejilla, QPainter& pintor, int col, int fila, const QRect& r);
  void EnlazarRejilla(RejillaHorario& rejilla);
  void DrawGridMouseDown(QMouseEvent* evento);
  void DrawGridMouseUp(QMouseEvent* evento);
  bool DrawGridKeyDown(QKeyEvent* evento);
  void DrawGridKeyUp(QKeyEvent* evento);
  void DrawGridDblClick();
  Grid* GridInforme(const std::string& clave) const;
  dbf::Cursor* TablaInforme(const std::string& clave) const;
  void FocoCambiado(QWidget* antes, QWidget* ahora);

  QWidget* principal_;
  int ranura_;
  bool activa_ = false;
  bool creando_ = true;
  bool navegando_ = false;       // the navigation handler is moving its table
  bool dentroDeCambio_ = false;  // the page set-up is moving the focus

  QTabWidget* pageControl_ = nullptr;
  QTabWidget* pageControlOtros_ = nullptr;
  std::array<RejillaHorario*, 7> rejillas_{};  // by view number, 1 .. 6
  QMenu* popupSol_ = nullptr;
  QMenu* popupSinColocar_ = nullptr;
  QMenu* popupOtros_ = nullptr;

  // The navigation tables and their data-aware parts, per kind (P, G, A).
  struct Navegacion {
    std::unique_ptr<TablaDatos> datos;  // over the data module's database
    std::unique_ptr<dbf::Cursor> sola;  // without a data module: never opened
    dbf::Cursor* tabla = nullptr;       // whichever of the two exists
    std::unique_ptr<DataSource> fuente;
    Navigator* navegador = nullptr;
    SearchDialog* buscar = nullptr;
  };
  Navegacion prof_, grup_, aula_;
  Navegacion& NavegacionDe(char clase);
  const Navegacion& NavegacionDe(char clase) const;

  // The report lists: key, grid and data source over the data module's table.
  struct Informe {
    std::string clave;
    std::string nombreTabla;  // the data module's component name
    dbf::Cursor* tabla = nullptr;
    std::unique_ptr<DataSource> fuente;
    Grid* rejilla = nullptr;
  };
  std::vector<Informe> informes_;
  const Informe* InformeDe(const std::string& clave) const;
  // The print command's list reports of the view: the session list of the
  // current report key and the teacher report of "Otros informes".
  void ImprimirListasd();
  void ImprimirListasE();
  std::unique_ptr<dbf::Cursor> sinTabla_;  // stands for a table the data module lacks
  void RellenarInforme(const std::string& clave, bool panelesFuera);
  void OcultarPanelesFlotantes();
  bool comentCargado_ = false;  // the comments page was loaded and not stored yet
};

// The open views by slot (null where the slot is free), and the active view.
extern TMarcoSoluc* ListaMarcoSoluc[MAX_MARCOS_SOLUC];
extern TMarcoSoluc* MarcoSoluc;
// The sort key of the report grids: the sorted table's name and field.
extern std::string OrdenInformes;
// 1 while a report table is being refilled.
extern int RellenandoInforme;

// The factory the main window creates its views with (app/FabricasVistas.h).
QWidget* CrearVistaSolucion(QWidget* principal, int ranura);

}  // namespace zel
