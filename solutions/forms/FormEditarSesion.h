#pragma once
// The session edit dialog "Editar": one session in its context, prepared
// for placing. The "Sesión" tab shows the session, its reassignment boxes,
// the assignment lines it belongs to (its line, or every line of its
// connection) and the distribution of the connection's sessions, and steps
// to other sessions; the "Texto libre" tab edits the free text of the cell
// the dialog was opened on (disabled when it was opened from a session
// list, which has no cell). On closing through "&Cerrar" the session shown
// is the one the next paste places.
//
// The work is headless (solutions/EditorSesion.h); the session editor is
// reached through the command table under "AbrirEditorSesion"
// (RegistrarEditorSesion).

#include <QDialog>
#include <array>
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
class Grid;
class RejillaConexionQt;
class TDataMod;

class TFormEditarSesion1 : public QDialog {
  Q_OBJECT
 public:
  // `datos`: the data module whose tables the lines grid and the boxes show
  // (null: no lines and no lists).
  explicit TFormEditarSesion1(TDataMod* datos, QWidget* parent = nullptr);
  ~TFormEditarSesion1() override;

  int SesionDialogo = -1;
  int ConexionDialogo;  // the connection of the lines shown, SIN_VALOR none

  // ---- operations
  void CargarSesionEditada();
  void MostrarSesionEditada();
  void CargarTextoLibre();
  void AplicarReasignacion();
  void TitulosRejillaAsig();

  // ---- handlers
  void BCerrarClick();
  void BOtraSesionClick();
  void BOtraAsigClick();
  void BLimpiarClick();
  void BDisgregarClick();
  void BAyudaClick();
  void BOKTextosClick();
  void wwDBLookupComboDlgTextoExit(int renglon);
  void DataSourceAsigEditSesDataChange();

  // ---- components
  QTabWidget* PageControl = nullptr;
  QWidget* TabSesion = nullptr;
  QWidget* TabTextoLibre = nullptr;
  QLabel *labNomAsg = nullptr, *labProf = nullptr, *labGrup = nullptr, *labAula = nullptr;
  QLabel *labSesion = nullptr, *labTipo = nullptr, *labProfVar = nullptr, *labAulaVar = nullptr;
  QLabel *labses = nullptr, *labdh = nullptr;
  CajasReasignacion* Reasignacion = nullptr;
  CajasTextoLibre* TextoLibre = nullptr;
  CajaLista* wwDBLookupComboDlgProfesLib = nullptr;
  CajaLista* wwDBLookupComboDlgGruposLib = nullptr;
  CajaLista* wwDBLookupComboDlgAulasLib = nullptr;
  Grid* DBGridAsig = nullptr;
  RejillaConexionQt* DGConex = nullptr;
  QPushButton *BOtraSesion = nullptr, *BLimpiar = nullptr, *BBuscaSesion = nullptr;
  QPushButton *BCerrar = nullptr, *BDisgregar = nullptr, *BAyuda = nullptr;
  std::array<CajaLista*, RENGLONES_TEXTO_LIBRE> wwDBLookupComboDlgTexto{};
  CajaLista* wwDBLookupComboDlgProfesTexto = nullptr;
  CajaLista* wwDBLookupComboDlgGruposTexto = nullptr;
  CajaLista* wwDBLookupComboDlgAulasTexto = nullptr;
  QPushButton *BOKTextos = nullptr, *BCancelarTextos = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* CrearPestanaSesion();
  QWidget* CrearPestanaTexto();
  void CrearRejillaLineas(QWidget* padre);
  TextosReasignacion Cajas() const;
  TextosReasignacion Etiquetas() const;
  RenglonesTexto Renglones() const;
  DueniosTexto Duenios() const;
  void AbrirTablas();
  void MostrarRejillas(bool visibles);

  TDataMod* datos_;
  std::unique_ptr<dbf::Cursor> sinTabla_;
  std::unique_ptr<DataSource> sinFuente_;
  std::unique_ptr<DataSource> lineas_, profes_, grupos_, aulas_, textos_;
  bool cargando_ = false;  // CargandoDialogo: the lines grid is being filled
};

// The dialog of the last opening while it is open (null otherwise).
extern TFormEditarSesion1* FormEditarSesion1;

// Creates, translates and shows the dialog modally over `padre` on
// SesionCelda and TextoLibreCelda, and frees it.
void MostrarEditorSesion(TDataMod* datos, QWidget* padre);

}  // namespace zel
