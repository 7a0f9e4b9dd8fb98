#pragma once
// The boxes the session edit dialog (TFormEditarSesion1) and the session
// panel (TFormInfoSesion) share: "Reasignar a:" with a teacher, a group and
// a room box, and the free-text box with its lines and the owner boxes
// "Poner estos textos en:". Each form keeps its own buttons and handlers and
// hooks the boxes' notices (alSalir, alCambiar ...) itself; the boxes keep
// the object names the forms' tests and language sections know them by.
//
//   auto* reasignar = new CajasReasignacion(profes, grupos, aulas, ListaAulas::Nombres,
//                                           NombresReasignacion{}, pestana);
//   PanelBuscar(reasignar->Textos(), ...);

#include <QWidget>
#include <array>
#include <memory>

#include "solutions/PanelSesion.h"
#include "solutions/PanelTextos.h"

namespace zel {

namespace dbf {
class Cursor;
}
class CajaLista;
class DataSource;

// What the room box lists: the room names, or the free rooms with their
// occupation mark (the panel's list of TablaSTOcup).
enum class ListaAulas { Nombres, Libres };

// The object names of the small "Prof:", "Grupo:", "Aula:" labels beside
// the boxes; empty names leave them out of the language file.
using NombresEtiquetas = std::array<const char*, 3>;

// The empty list a box without a data module opens on: one per set of
// boxes, so that each box still has a list object to hold.
class SinLista {
 public:
  SinLista();
  ~SinLista();
  DataSource* Fuente(DataSource* lista);

 private:
  std::unique_ptr<dbf::Cursor> tabla_;
  std::unique_ptr<DataSource> fuente_;
};

class CajasReasignacion : public QWidget {
  Q_OBJECT
 public:
  // The lists may be null (no data module): the boxes then keep an edit of
  // their own and no list.
  CajasReasignacion(DataSource* profes, DataSource* grupos, DataSource* aulas, ListaAulas tipo,
                    const NombresEtiquetas& etiquetas, QWidget* padre);
  ~CajasReasignacion() override;

  CajaLista* Profes = nullptr;  // "wwDBLookupComboDlgProfesLib"
  CajaLista* Grupos = nullptr;  // "wwDBLookupComboDlgGruposLib"
  CajaLista* Aulas = nullptr;   // "wwDBLookupComboDlgAulasLib"

  TextosReasignacion Textos() const;
  // The pick lists' titles in the program's language.
  void TraducirTitulos();

 private:
  SinLista sinLista_;
};

class CajasTextoLibre : public QWidget {
  Q_OBJECT
 public:
  // `prefijoRenglon`: the lines are named it plus 1 to RENGLONES_TEXTO_LIBRE.
  CajasTextoLibre(DataSource* textos, DataSource* profes, DataSource* grupos, DataSource* aulas,
                  const char* prefijoRenglon, const NombresEtiquetas& etiquetas, QWidget* padre);
  ~CajasTextoLibre() override;

  std::array<CajaLista*, RENGLONES_TEXTO_LIBRE> Renglon{};
  CajaLista* Profes = nullptr;  // "wwDBLookupComboDlgProfesTexto"
  CajaLista* Grupos = nullptr;  // "wwDBLookupComboDlgGruposTexto"
  CajaLista* Aulas = nullptr;   // "wwDBLookupComboDlgAulasTexto"

  RenglonesTexto Renglones() const;
  DueniosTexto Duenios() const;
  void TraducirTitulos();

 private:
  SinLista sinLista_;
};

}  // namespace zel
