#pragma once
// The incidents dialog "Incidencias en la generación": the rows the placement
// search wrote into the incidents table during a run, in line order, with
// "&Imprimir" (a report of the rows, previewed) and "&Cerrar".

#include <QDialog>

#include "platform/dbf/Cursor.h"

class QTableView;

namespace zel {

class ModeloIncidencias;

class TFormIncidencias : public QDialog {
  Q_OBJECT
 public:
  // `tabla`: the incidents table, open on its tag NASIG; the caller opens it
  // before and closes it after the showing.
  explicit TFormIncidencias(dbf::Cursor& tabla, QWidget* parent = nullptr);

  ModeloIncidencias& modelo() const { return *modelo_; }
  // "&Imprimir": the main window's print command when there is one.
  void BImprimirClick();
  // The rows as the incidents listing: print settings, then the preview.
  void ImprimirLista();

 private:
  dbf::Cursor& tabla_;
  ModeloIncidencias* modelo_;
  QTableView* wwDBGrid1;
};

// Opens the incidents table of `carpeta` ("inciden.dbf", tag NASIG) and, when
// it holds at least one row, shows the dialog modally. Returns whether it was
// shown.
bool MostrarIncidenciasGeneracion(const std::string& carpeta, QWidget* parent);

}  // namespace zel
