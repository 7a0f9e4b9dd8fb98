#pragma once
// A lookup box that belongs to no record: an edit holding an abbreviation
// and a button that opens the pick list of a list table (teachers, groups,
// rooms, subject names, free-text lines). The session panel and the
// find-session dialog read the box's text; nothing is written to a table.
//
//   CajaLista prof(listaProf, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV");
//   prof.setObjectName("wwDBLookupComboDlgProfesLib");
//   prof.FijarTitulo("Lista de profesores");

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

class QLineEdit;
class QToolButton;

namespace zel {

class CajaLista : public QWidget {
  Q_OBJECT
 public:
  CajaLista(DataSource& lista, std::vector<GridColumn> columnas, std::string campo,
            QWidget* parent = nullptr);
  ~CajaLista() override;

  // The text (Windows-1252) and its setting without a change notice.
  std::string Texto() const;
  // The text as the list would have given it: trimmed, and when it names a
  // row of the list whatever its letter case, that row's own value.
  std::string TextoDeLista() const;
  void FijarTexto(const std::string& texto);
  // The title of the pick list.
  void FijarTitulo(const std::string& titulo) { titulo_ = titulo; }
  // Longest text the box takes (characters).
  void FijarLongitud(int longitud);
  // A box whose text only the list sets: no typing, no clearing by key.
  void SoloLista(bool solo);

  QLineEdit* Edit() const { return edit_; }
  QToolButton* BotonLista() const { return boton_; }

  // Opens the pick list on the row of the box's text; a choice becomes the
  // text and notifies. True when a row was chosen.
  bool AbrirLista();

  // When the edit takes the focus and before the list opens (the free-room
  // list is filled there).
  std::function<void()> alEntrar;
  // Just before the list opens, after alEntrar.
  std::function<void()> antesDeLista;
  // The edit lost the focus.
  std::function<void()> alSalir;
  // After the planner changed the text (typed and left, or chose from the list).
  std::function<void()> alCambiar;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  DataSource& lista_;
  std::vector<GridColumn> columnas_;
  std::string campo_;
  std::string titulo_;
  QLineEdit* edit_;
  QToolButton* boton_;
};

}  // namespace zel
