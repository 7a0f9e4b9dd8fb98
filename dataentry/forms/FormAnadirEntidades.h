#pragma once
// The bulk-creation dialogs of the teachers and rooms pages: a numbered
// block on the left (how many, abbreviation and name prefixes, the
// teachers' department or the rooms' building and size), the staging grid
// on the right where rows are added, corrected or deleted one by one, and
// OK, which alone writes them to the work table (see dataentry/AltaEnBloque).
//
//   TFormAnadirProfes dialogo(ventanaPrincipal);
//   bool escrito = dialogo.Ejecutar();   // modal; true when OK wrote a row
//
// The launcher of the page (AnadirEntidades) reads the work table back into
// the model afterwards.

#include <QDialog>
#include <memory>

#include "dataentry/AltaEnBloque.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace zel {
class DataSource;
class Grid;
class Navigator;
}  // namespace zel

class TFormAnadirEntidades : public QDialog {
  Q_OBJECT
 public:
  ~TFormAnadirEntidades() override;

  // Shows the dialog modally; true when it changed the work table (rows
  // written by OK, or the placeholder row deleted at opening).
  bool Ejecutar();

  void BAnadirBloqueClick();
  void BOKClick();
  // The block's department changed: the prefixes follow it.
  void wwDBLookupDepartProfChange();

  // What the last confirmation did (nothing before OK).
  const zel::ResultadoAlta& Resultado() const { return resultado_; }

 protected:
  TFormAnadirEntidades(QWidget* principal, zel::ClaseEntidad clase);

 private:
  bool EsProfesor() const { return clase_ == zel::ClaseEntidad::Profesor; }
  QWidget* CrearBloque();
  QWidget* CrearRejilla();
  QWidget* CrearBotones();
  void LlenarDepartamentos();
  void TraducirColumnasAulas();
  zel::BloqueAlta Bloque() const;

  zel::ClaseEntidad clase_;
  zel::AperturaAlta apertura_;
  zel::ResultadoAlta resultado_;
  std::unique_ptr<zel::DataSource> fuente_;
  std::unique_ptr<zel::DataSource> departamentos_;
  zel::Grid* rejilla_ = nullptr;
  QSpinBox* numero_ = nullptr;
  QComboBox* departamento_ = nullptr;
  QLineEdit* prefijoAbrev_ = nullptr;
  QLineEdit* prefijoNombre_ = nullptr;
  QLineEdit* edificio_ = nullptr;
  QSpinBox* maxAlumnos_ = nullptr;
};

class TFormAnadirProfes : public TFormAnadirEntidades {
  Q_OBJECT
 public:
  explicit TFormAnadirProfes(QWidget* principal);
};

class TFormAnadirAulas : public TFormAnadirEntidades {
  Q_OBJECT
 public:
  explicit TFormAnadirAulas(QWidget* principal);
};
