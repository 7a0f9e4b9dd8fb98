#pragma once
// The cross-table page (TabPGA): the assignment lines as a two-way table of
// teachers, groups and subjects (OvcTablePGA), the axis buttons, the two
// buttons that cycle or empty a cell and the edit strip of the selected
// cell's line. The rules live in the headless CuadroPGA
// (dataentry/CuadroPGA.h); this side shows them and turns the planner's
// presses, drags and edits into them. The page works on the model's lines;
// leaving it commits them through the frame's page commit.

#include <QPointer>
#include <array>
#include <string>

#include "dataentry/forms/PaginaEnchufada.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableView;
class TMarcoDatos;
class TablaPGA;

class TPaginaPGA : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaPGA(TMarcoDatos& marco);

  // TabPGAShow: teachers on the rows, groups on the columns, axes rebuilt
  // from the pages' tables.
  void Mostrar() override;
  void Refrescar() override {}

  // Sizes, fills and labels the table after a change of axis.
  void ConstruirTablaPGA();
  // Loads the strip from a cell and puts the active cell back on the
  // selection.
  void OvcTablePGAActiveCellChanged(int fila, int columna);
  // The axis buttons, told apart by tag (1 teachers, 2 groups, 3 subjects).
  void BFilasPGAClick(int tag);
  void BColumPGAClick(int tag);
  void BOtraAsigClick();
  void BNuevaAsigClick();
  // A press and a release over the grid, at a point of its viewport.
  void OvcTablePGAMouseDown(const QPoint& punto);
  void OvcTablePGAMouseUp(const QPoint& punto);

  // The data view's clipboard commands on the selected cell.
  void Cortar();
  void Copiar();
  void Pegar();
  void BorrarCeldas();

  QTableView* OvcTablePGA() const { return tabla_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearBotones();
  QWidget* CrearTira();
  QComboBox* CrearCombo(const char* nombre, bool editable);
  QLineEdit* CrearEdicion(const char* nombre, int longitud);
  void LlenarCombos();
  QComboBox* ComboDeClase(char tipo) const;
  void VaciarTira();
  void CargarTira(int linea);
  void EditValoresPGAEnter(QWidget* control);
  void EditValoresPGAExit(QWidget* control);
  void wwDBLookupComboDlgPGAExit(QWidget* control);
  void OvcTablePGADoneEdit();
  void MarcarModificado(QWidget* control);
  void HabilitarComandosCelda(bool habilitados);
  void PulsarEjes();
  void Repintar();

  TMarcoDatos& marco_;
  TablaPGA* modelo_ = nullptr;
  QTableView* tabla_ = nullptr;
  std::array<QAbstractButton*, 3> botonesFilas_{};
  std::array<QAbstractButton*, 3> botonesColumnas_{};
  // Subject, teacher, group, room and activity.
  QComboBox* comboAsig_ = nullptr;
  QComboBox* comboProf_ = nullptr;
  QComboBox* comboGrup_ = nullptr;
  QComboBox* comboAula_ = nullptr;
  QComboBox* comboActiv_ = nullptr;
  QComboBox* comboTipo_ = nullptr;
  QComboBox* comboNivel_ = nullptr;
  QLineEdit* edNAlum_ = nullptr;
  QLineEdit* edEdificio_ = nullptr;
  QLineEdit* edNHoras_ = nullptr;
  QLineEdit* edSesion_ = nullptr;
  QLineEdit* edNCon_ = nullptr;
  QLineEdit* edNConFlex_ = nullptr;
  QLineEdit* edSesicon_ = nullptr;
  // The text of the control the focus entered, to tell a modified exit.
  QString textoAlEntrar_;
};

// The cross-table page when it is plugged in and shown; null otherwise.
TPaginaPGA* PaginaPGAActual(const TMarcoDatos& marco);

void EnchufarPaginaPGA(TMarcoDatos& marco);
