#pragma once
// The find-session dialog "Buscar sesion": the characteristics of a session
// to look for (subject, teacher, group, room, a session length and a type).
// Its callers (the session panel, the session editor) copy the answers into
// the edit texts and run the search themselves (solutions/BusquedaSesion.h).
//
// The four lookups are over the list tables of the data module; their text
// is chosen from the pick list or typed, and a typed abbreviation is taken
// as the list's row of that abbreviation, whatever its letter case. The type box is offered as the
// form has always had it, but the search takes the type of the session the caller shows.

#include <QDialog>
#include <memory>

#include "solutions/BusquedaSesion.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zel {

class CajaLista;
class DataSource;
class TDataMod;

class TFormBuscarSesion : public QDialog {
  Q_OBJECT
 public:
  // Opens the list tables of `datos` that the lookups show.
  explicit TFormBuscarSesion(TDataMod& datos, QWidget* parent = nullptr);
  ~TFormBuscarSesion() override;

  // The texts of the six boxes (Windows-1252): the lookups' as their lists
  // give them, the session length as typed.
  CamposBusqueda Campos() const;

  CajaLista* wwDBLookupComboDlgNomAsg = nullptr;
  CajaLista* wwDBLookupComboDlgProfes = nullptr;
  CajaLista* wwDBLookupComboDlgGrupos = nullptr;
  CajaLista* wwDBLookupComboDlgAulas = nullptr;
  QLineEdit* EdSesion = nullptr;
  QComboBox* wwDBComboBoxTipo = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  std::unique_ptr<DataSource> nomAsg_, profes_, grupos_, aulas_;
};

// Shows the dialog modally over `padre` (translated first). On OK copies its
// answers into the edit texts (CopiarCamposBusqueda) and returns true; any
// other result leaves the edit texts alone and returns false.
bool PreguntarBusquedaSesion(TDataMod& datos, QWidget* padre);

}  // namespace zel
