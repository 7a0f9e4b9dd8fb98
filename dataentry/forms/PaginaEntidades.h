#pragma once
// The teachers, groups and rooms pages of the data view share one shape: at
// the top a record form of boxes bound to the page table (TablaProf,
// TablaGrup, TablaAula), a row of sort buttons ("Ordenar por:"), a navigator
// and a bulk-creation button; below, the line sub-grid of the assignment
// lines that name the current teacher, group or room.
//
// Each page describes its form (TPaginaProf, TPaginaGrup, TPaginaAula); this
// class builds it and binds the handlers. The work on the tables is the
// headless core's (dataentry/CambioEntidad.h, dataentry/OrdenEntidades.h):
// every data change of the page table refilters and renumbers the sub-grid,
// synchronises the solution view, and writes an edited row into the model,
// renaming its abbreviation everywhere.

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/forms/PaginaEnchufada.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/Navigator.h"
#include "storage/EventosModelo.h"

class TMarcoDatos;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;

namespace zel {
class DataSource;
class EditoresLinea;
class SearchDialog;
class TablaDatos;
}  // namespace zel

// One box of the record form.
struct CampoFicha {
  enum class Tipo { Texto, Departamento, Tutor };
  const char* etiqueta;  // Windows-1252
  const char* nombre;    // the box's design name
  const char* campo;
  Tipo tipo = Tipo::Texto;
};

struct BotonOrden {
  const char* nombre;
  const char* texto;
  int tag;
};

struct DescripcionPagina {
  zel::ClaseEntidad clase;
  const char* nombre;     // the page widget's objectName
  const char* fuente;     // DataSourceProf
  const char* rejilla;    // DBGridAsigProf
  const char* navegador;  // wwDBNavigator1
  const char* pistas[zel::Navigator::kBotones];
  std::vector<CampoFicha> campos;
  const char* cajaAbrev;   // wwDBEditAbrevProf
  const char* cajaNumero;  // wwDBEditNumProf
  std::vector<BotonOrden> orden;
  const char* botonAnadir;  // BAnadirProfes
  const char* textoAnadir;
  const char* busqueda;        // wwSearchDialogProf
  const char* tituloBusqueda;  // "Buscar profesor"
  std::vector<zel::GridColumn> columnasBusqueda;
};

class TPaginaEntidades : public PaginaEnchufada {
  Q_OBJECT
 public:
  TPaginaEntidades(TMarcoDatos& marco, DescripcionPagina descripcion);
  ~TPaginaEntidades() override;

  zel::Grid* Rejilla() const override { return grid_; }
  zel::DataSource& FuentePagina() const { return *fuente_; }
  zel::Navigator& Navegador() const { return *navegador_; }
  zel::ClaseEntidad Clase() const { return d_.clase; }

  // TabProfesShow (TabGruposShow, TabAulasShow).
  void Mostrar() override;
  void TrasCambio() override;
  void Refrescar() override;

  // DataSourceProfDataChange (Grup, Aula).
  void DataSourceDataChange();
  void BorrarFilaUsada();
  // BOrdenarProfClick with the button's Tag.
  void BOrdenarClick(int tag);
  // wwDBNavigatorClick and the insert buttons, before the navigator acts.
  bool NavegadorClick(zel::Navigator::Boton boton);
  // BAnadirProfesClick (Aulas, Grupo).
  void BAnadirClick();
  void DBGridAsigEstructEnter();
  void DBGridAsigEstructExit();

 protected:
  // The teachers page's list of teacher-subject lines (no-op elsewhere).
  virtual void ListarAsigDeProf() {}
  // The record form's grid of labels and boxes, for a page's own widgets.
  QGridLayout& Ficha() const { return *ficha_; }
  // Whether the page table's current row is the undetermined "*" row.
  bool FilaIndeterminada() const;

  TMarcoDatos& marco_;

 private:
  zel::DataSource& Lista(zel::TablaDatos& tabla);
  void CrearFicha();
  QHBoxLayout* CrearBotonera();
  void CrearSubRejilla();
  QWidget* Caja(const char* nombre) const;
  void EstadoFila(bool indeterminada);
  void MostrarPreferencias(bool mostrar);
  void EnfocarCaja(const char* nombre);
  void HabilitarMarco(const char* nombre, bool habilitado);
  void Buscar();
  // The search columns under the record form's labels as they stand.
  std::vector<zel::GridColumn> ColumnasBusquedaComoFicha() const;

  DescripcionPagina d_;
  std::unique_ptr<zel::DataSource> fuente_;
  std::unique_ptr<zel::DataSource> lineas_;
  std::vector<std::unique_ptr<zel::DataSource>> listas_;
  QGridLayout* ficha_ = nullptr;
  zel::Navigator* navegador_ = nullptr;
  zel::Grid* grid_ = nullptr;
  zel::EditoresLinea* editores_ = nullptr;
  QButtonGroup* botonesOrden_ = nullptr;
  QPointer<zel::SearchDialog> busqueda_;
  QMetaObject::Connection foco_;
};
