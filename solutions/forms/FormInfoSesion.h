#pragma once
// The session panel "Sesión almacenada": the planner's workbench beside the
// solution views, docked in the main window's information panel. A title
// strip shows the stored session or free text (LSesEditada) with "&Editar";
// the tab "Sesión" shows the selected session, its reassignment boxes, the
// connection grid and the buttons Limpiar, Buscar, Disgregar, Copiar,
// Quitar and Poner; the tab "Texto libre" edits the free text of the
// clicked cell. labHoras below carries the status line of the timetable.
//
// The work is headless (solutions/PanelSesion.h, PanelTextos.h,
// AulasLibresPanel.h, ConexionPanel.h); this window reads its boxes, calls
// it and loads itself again. What it needs of the active solution view (its
// page and its current cell) comes through VistaPanel.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "solutions/PanelSesion.h"
#include "solutions/PanelTextos.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace zel {

namespace dbf {
class Cursor;
}
class CajaLista;
class CajasReasignacion;
class CajasTextoLibre;
class DataSource;
class RejillaConexionQt;
class TDataMod;

// The active solution view as the panel sees it.
struct VistaPanel {
  std::function<PaginaVista()> pagina = [] { return PaginaVista::Ninguna; };
  // The view's current cell; false outside the timetable.
  std::function<bool(CeldaVista&)> celdaActual = [](CeldaVista&) { return false; };
};

class TFormInfoSesion : public QWidget {
  Q_OBJECT
 public:
  // `datos`: the data module whose list tables the boxes show (null: the
  // boxes have no lists and no free-text dictionary is kept).
  explicit TFormInfoSesion(TDataMod* datos, QWidget* parent = nullptr);
  ~TFormInfoSesion() override;

  void FijarVista(VistaPanel vista) { vista_ = std::move(vista); }

  // The lookup dialogs' titles and the line boxes' texts, translated.
  void TraducirTextosInfoSesion();
  // Loads the panel from the selection state.
  void PrepararInfoSesion();
  void MostrarSesionActual();
  void MostrarTextoLibre();

  // labHoras and LSesEditada, written from outside.
  void PonerEstadoHorario(const std::string& texto);
  void PonerTextoSesionEditada(const std::string& texto);

  // ---- handlers
  void BEditarClick();
  void BLimpiarClick();
  void BBuscaSesionClick();
  void BDisgregarClick();
  void BCopiarClick();
  void BQuitarClick();
  void BPonerClick();
  void wwDBLookupComboDlgLibChange();
  void wwDBLookupComboDlgAulasLibEnter();
  void DGConexSelectCell(int columna, int fila);
  void DGConexDblClick(int columna, int fila);
  void DBLookupComboDlgTextoExit(int renglon);
  void DBLookupComboDlgTextoDropDown();
  void BCopiarTextoClick();
  void BQuitarTextoClick();
  void BPonerTextoClick();
  void BLimpiarTextoClick();

  // ---- components
  QLabel* LSesEditada = nullptr;
  QLabel* labHoras = nullptr;
  QPushButton* BEditar = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* TabSesion = nullptr;
  QWidget* TabTextoLibre = nullptr;
  QLabel *labNomAsg = nullptr, *labProf = nullptr, *labGrup = nullptr, *labAula = nullptr;
  QLabel *labConex = nullptr, *labConexFlex = nullptr, *labses = nullptr, *labdh = nullptr;
  QLabel *labProfVar = nullptr, *labAulaVar = nullptr;
  CajasReasignacion* Reasignacion = nullptr;
  CajasTextoLibre* TextoLibre = nullptr;
  CajaLista* wwDBLookupComboDlgProfesLib = nullptr;
  CajaLista* wwDBLookupComboDlgGruposLib = nullptr;
  CajaLista* wwDBLookupComboDlgAulasLib = nullptr;
  RejillaConexionQt* DGConex = nullptr;
  QPushButton *BLimpiar = nullptr, *BBuscaSesion = nullptr, *BDisgregar = nullptr;
  QPushButton *BCopiar = nullptr, *BQuitar = nullptr, *BPoner = nullptr;
  std::array<CajaLista*, RENGLONES_TEXTO_LIBRE> DBLookupComboDlgTexto{};
  CajaLista* wwDBLookupComboDlgProfesTexto = nullptr;
  CajaLista* wwDBLookupComboDlgGruposTexto = nullptr;
  CajaLista* wwDBLookupComboDlgAulasTexto = nullptr;
  QPushButton *BCopiarTexto = nullptr, *BQuitarTexto = nullptr, *BPonerTexto = nullptr;
  QPushButton* BLimpiarTexto = nullptr;

 private:
  QWidget* CrearPestanaSesion();
  QWidget* CrearPestanaTexto();
  TextosReasignacion Cajas() const;
  TextosReasignacion Etiquetas() const;
  RenglonesTexto Renglones() const;
  DueniosTexto Duenios() const;
  void AbrirTablas();

  TDataMod* datos_;
  VistaPanel vista_;
  // What a box lists while there is no data module: a table never opened.
  std::unique_ptr<DataSource> nomAsg_, profes_, grupos_, aulas_, textos_, libres_;
  bool cargando_ = false;  // the boxes are being filled, not edited
};

// The panel, created once by the solution views (null until then); it goes
// with its owner.
extern TFormInfoSesion* FormInfoSesion;

// The panel, created when it does not exist yet: docked in `principal`'s
// information panel ("PanelInfo"), or owned by `principal` when it has
// none.
TFormInfoSesion& CrearFormInfoSesion(QWidget* principal, TDataMod* datos);

}  // namespace zel
