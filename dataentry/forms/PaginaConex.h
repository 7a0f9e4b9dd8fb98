#pragma once
// The connections page (TabConex): a navigator over the connections of the
// document (conex.dbf, one row per connection number in use) and, for the
// current one, its member lines in DBGridConex, edited like the assignment
// lines. Beside it, in the main window's information panel, the connection
// distribution panel (FormDistriConex.h) shows how the connection's sessions
// lie in its matrix. The work on the tables is the headless core's
// (dataentry/DatosConex.h).

#include <QPointer>
#include <memory>

#include "dataentry/forms/PaginaEnchufada.h"

class TMarcoDatos;
class QLabel;

namespace zel {
class DataSource;
class DbText;
class EditoresLinea;
class Grid;
class Navigator;
class SearchDialog;
}  // namespace zel

class TPaginaConex : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaConex(TMarcoDatos& marco);
  ~TPaginaConex() override;

  zel::Grid* Rejilla() const override { return grid_; }
  zel::Navigator& Navegador() const { return *navegador_; }
  QLabel& EtiquetaFlex() const { return *lFlex_; }

  // TabConexShow.
  void Mostrar() override;
  void Refrescar() override;
  // The data-change handler runs once after the planner changes page.
  void TrasCambio() override;
  // DataSourceConexDataChange.
  void DataSourceConexDataChange();
  // wwNavButton42Click ("Buscar conexión").
  void wwNavButton42Click();
  // The member lines again after the connection's matrix was rebuilt.
  void RefrescarLineas();
  void DBGridAsigEstructEnter();
  void DBGridAsigEstructExit();

 private:
  QWidget* CrearCabecera();
  void CrearNavegador();
  void CrearRejilla();

  TMarcoDatos& marco_;
  std::unique_ptr<zel::DataSource> fuente_;
  std::unique_ptr<zel::DataSource> lineas_;
  QLabel* lFlex_ = nullptr;
  zel::DbText* texto_ = nullptr;
  zel::Navigator* navegador_ = nullptr;
  zel::Grid* grid_ = nullptr;
  zel::EditoresLinea* editores_ = nullptr;
  QPointer<zel::SearchDialog> busqueda_;
  QMetaObject::Connection foco_;
};

void EnchufarPaginaConex(TMarcoDatos& marco);
