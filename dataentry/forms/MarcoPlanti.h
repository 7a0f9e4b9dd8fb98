#pragma once
// The templates window: the planner chooses, creates and edits curriculum
// templates. A top bar with the template box, "Crear Plantilla" and
// "Salir"; the page "Nombres de asignaturas" (the template's subjects with a
// colour button and sample) and the page "Cursos" (a course's subjects,
// with the level and course boxes and the courses' navigator). The rules
// live in dataentry/ConfigurarPlantillas.
//
//   MostrarMarcoPlanti(ventanaPrincipal);   // "Configurar plantillas": modal, freed on closing

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "dataentry/ConfigurarPlantillas.h"

class MuestraColores;
class QComboBox;
class QMenu;
class QSplitter;
class QTabWidget;

namespace zel {
class DataSource;
class DbEdit;
class Grid;
class LookupDialogDelegate;
class Navigator;
class SearchDialog;
}  // namespace zel

class TMarcoPlanti : public QDialog {
  Q_OBJECT
 public:
  explicit TMarcoPlanti(QWidget* principal);
  ~TMarcoPlanti() override;

  // False when there is no template to show (nothing is open then).
  bool Abierto() const { return abierto_; }
  zel::ConfigurarPlantillas& Nucleo() { return nucleo_; }

  // Asks the name of a new template (Windows-1252); false when cancelled.
  // Tests replace it.
  std::function<bool(std::string& nombre)> PedirNombre;

  void cbPlantillasChange();
  void BCrearPlantillaClick();
  void TabNomAsgShow();
  void TabNomAsgEnter();
  void TabCursosShow();
  void TabCursosEnter();
  void DataSourceNomAsgPlDataChange();
  void DatSourceNivCurPlDataChange();
  void DBGridPlTitleButtonClick(zel::Grid& rejilla, const std::string& campo);
  QColor DBGridPlCalcTitleAttributes(const zel::Grid& rejilla, const std::string& campo) const;
  void DBGridPlCellChanged();
  void DBGridAsigCurPlEnter();
  void MInsertarClick();
  void MSuprimirLineaClick();
  void BColorAsigClick();
  static bool wwDBEditSesionesKeyPress(const std::string& campo, char& tecla);
  void EditNivelChange() {}
  void TraducirColumnasPlanti();

 protected:
  void done(int resultado) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearCabecera();
  QWidget* CrearPaginaNombres();
  QWidget* CrearPaginaCursos();
  zel::Grid* CrearRejilla(zel::DataSource& fuente, const char* nombre);
  void MostrarPlantilla();
  void GuardarDivisores();
  zel::Grid* RejillaActual() const;

  zel::ConfigurarPlantillas nucleo_;
  bool abierto_ = false;
  bool cerrado_ = false;
  std::unique_ptr<zel::DataSource> fuenteNombres_;
  std::unique_ptr<zel::DataSource> fuenteNombresLista_;
  std::unique_ptr<zel::DataSource> fuenteCursos_;
  std::unique_ptr<zel::DataSource> fuenteAsigCur_;
  QComboBox* plantillas_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  QSplitter* divisor1_ = nullptr;
  QSplitter* divisor2_ = nullptr;
  int posicion1_ = 0;
  int posicion2_ = 0;
  zel::Grid* rejillaNombres_ = nullptr;
  zel::Grid* rejillaAsigCur_ = nullptr;
  zel::LookupDialogDelegate* listaNombres_ = nullptr;
  zel::DbEdit* nivel_ = nullptr;
  zel::DbEdit* curso_ = nullptr;
  zel::Navigator* navegador_ = nullptr;
  zel::SearchDialog* busqueda_ = nullptr;
  MuestraColores* muestra_ = nullptr;
  MuestraColores* muestraSolido_ = nullptr;
  QMenu* menu_ = nullptr;
};

// "Configurar plantillas": opens the window modally, or says that there is
// no template; the window is freed when it closes.
void MostrarMarcoPlanti(QWidget* principal);
