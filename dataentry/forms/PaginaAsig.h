#pragma once
// The assignment-lines page of the data view (TabAsig): the grid DBGridAsig
// over asig.dbf, in which the planner types the lines cell by cell, and
// above it the filter bar Draw3D8 whose five boxes restrict the rows by
// subject, teacher, group, room and connection. Every change of a cell is
// read into the model at once (the line bridge's row parser); the grid has
// the shared behaviour of the data grids (ComportamientoRejilla.h) and the
// line editors (EditoresLinea.h).
//
//   EnchufarPaginaAsig(marcoDatos);  // plugs it into its tab (EnchufeAsig.h)
//   // when the tab is shown:           pagina->TabAsigShow();   (Mostrar)
//   // after the planner's page change: pagina->TrasCambio();
//   // the data view's ServiciosDatos:  pagina->Filtros(), pagina->QuitarFiltroAsig(), ...
//   // the errors list, TABLA "ASIG":   pagina->SaltoError(linea, otraPagina, item);
//
// The page keeps nothing but its boxes' texts: the filter survives page
// changes because TabAsigShow applies the boxes again.

#include <functional>
#include <memory>
#include <string>

#include "dataentry/forms/MarcoRejillas.h"
#include "dataentry/forms/PaginaEnchufada.h"
#include "model/Seams.h"
#include "platform/widgets/DataSource.h"

class QAbstractButton;
class QComboBox;
class QFrame;
class QLabel;

namespace zel {
class EditoresLinea;
class FilterDialog;
class Grid;
}  // namespace zel

class TPaginaAsig : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaAsig(zel::MarcoRejillas& marco, QWidget* parent = nullptr);
  ~TPaginaAsig() override;

  // ---- as a page of the data view ----
  void Mostrar() override { TabAsigShow(); }
  // The page-change steps of this page: the filter bar and command by the
  // state of the lines' errors and filters, and the entity titles by the
  // page's sort field.
  void TrasCambio() override;
  // Pending edits are posted when the focus leaves the page.
  void Salir() override;
  zel::Grid* Rejilla() const override { return rejilla_; }

  zel::Grid& DBGridAsig() const { return *rejilla_; }
  zel::DataSource& DataSourceAsig() { return fuente_; }
  zel::FilterDialog& wwFilterDialogAsig() const { return *dialogoFiltro_; }
  QAbstractButton* DBGridAsigIButton() const { return botonIndicador_; }
  QFrame* Draw3D8() const { return barra_; }
  zel::EditoresLinea& Editores() const { return *editores_; }

  // ---- handlers ----
  void TabAsigShow();
  void DBGridAsigEnter();
  void DBGridAsigExit();
  void DataSourceAsigDataChange();
  void DBGridAsigCellChanged();
  void CBFiltroChange();
  // Builds the filter of the five boxes and applies it to TablaActual; a
  // filter in force clears the filter dialog's criteria and disables its
  // command.
  void ConstruirFiltroAsig();

  // ---- the page's side of the data view's services ----
  zel::FiltrosAsig Filtros() const;
  // Empties the boxes, hides the filter bar, clears the filter dialog's
  // criteria and switches the table's filter off.
  void QuitarFiltroAsig();
  // Shows the filter bar again once the lines have no finding, unless the
  // filter dialog holds criteria (the two never show together).
  void MostrarFiltroAsig();
  std::string OrdenPaginaAsig() const;
  bool PaginaActualEsAsig() const;
  void PaginaActualAAsig();

  // The jump of the errors list to an assignment-line error: the filters are
  // dropped and the table renumbered in the page's order first when another
  // page was shown; then the page is shown and the cursor goes to the row at
  // position `linea` (from 0) with the column the error's ITEM names current
  // (EDIFICIO when it names none, or a hidden one).
  void SaltoError(int linea, bool otraPagina, int item = -1);

  // The filter dialog's command (MFiltroClick): set by the data view, which
  // opens the dialog through the edit commands.
  std::function<void()> onFiltro;

 private:
  void ConstruirBarra();
  void IrAEdificio();
  void RellenarCajas();
  void FiltroEnCajasAplicado();
  bool FiltradaPorCajas() const;
  QComboBox* Caja(const char* nombre, const char* etiqueta, const char* nombreEtiqueta);

  zel::MarcoRejillas& marco_;
  zel::DataSource fuente_;
  zel::Grid* rejilla_;
  QAbstractButton* botonIndicador_ = nullptr;
  zel::FilterDialog* dialogoFiltro_;
  zel::EditoresLinea* editores_;
  QFrame* barra_ = nullptr;
  QComboBox *cbAsig_ = nullptr, *cbGrup_ = nullptr, *cbProf_ = nullptr, *cbAula_ = nullptr,
            *cbConex_ = nullptr;
  bool rellenando_ = false;
  QMetaObject::Connection enfoque_;
};
