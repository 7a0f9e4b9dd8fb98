#pragma once
// The main window's two menus, MenuInicio (from start until a data view
// exists) and MenuDatos (from then on), built from one table each. Both live
// in the window's one menu bar: showing one menu shows its top menus and
// hides the other's, so the bar itself is never replaced. Every item is a
// QAction named after its component, with its caption, shortcut, help
// context (property "HelpContext") and hint (tooltip and status text); a
// click runs the item's command name through the main window's runner,
// which looks the target up in the command table (model/TablaComandos.h).

#include <QObject>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

// One row of a menu table. Texts are Windows-1252; `atajo` is a key
// sequence in Qt's portable text form; `comando` is the name the item runs
// (nullptr: the item is a submenu).
struct ElementoMenu {
  const char* padre;  // the submenu holding it; nullptr: a top menu
  const char* nombre;
  const char* texto;
  const char* atajo;
  int ayuda;  // help context, 0 none
  const char* pista;
  const char* comando;
};

const std::vector<ElementoMenu>& ElementosMenuInicio();
const std::vector<ElementoMenu>& ElementosMenuDatos();

class MenusPrincipales : public QObject {
  Q_OBJECT
 public:
  // Runs a command name; the emitter is the item or button clicked.
  using Ejecutor = std::function<void(const std::string& comando, QObject* emisor)>;

  // Builds both menus into `ventana`'s menu bar, MenuInicio shown, and
  // installs the history hook (storage/Historia.h) until it goes.
  MenusPrincipales(QMainWindow* ventana, Ejecutor ejecutor);
  ~MenusPrincipales() override;

  // MenuDatos (true) or MenuInicio (false).
  void MostrarMenuDatos(bool datos);
  bool MenuDatosMostrado() const { return menuDatos_; }
  // The Edit menu of MenuDatos, shown while the data view is the active view.
  void MostrarMenuEditar(bool visible);
  // No menu at all (the data-entry guide runs without one); MostrarMenuDatos
  // brings one back.
  void QuitarMenu();
  bool MenuQuitado() const { return quitado_; }

  // The history items of both menus from the recent list, newest first;
  // each item carries its path (data) and opens it.
  void ReconstruirHistoria();

 private:
  void Construir(const std::vector<ElementoMenu>& elementos, std::vector<QMenu*>& superiores);
  void AnadirHistoria(QMenu* menu, const char* prefijo, std::array<QAction*, 5>& items);
  void Aplicar();

  QMainWindow* ventana_;
  Ejecutor ejecutor_;
  std::vector<QMenu*> superioresInicio_;
  std::vector<QMenu*> superioresDatos_;
  QMenu* editar_ = nullptr;
  bool menuDatos_ = false;
  bool editarVisible_ = true;
  bool quitado_ = false;
  std::array<QAction*, 5> historiaInicio_{};
  std::array<QAction*, 5> historiaDatos_{};
  void (*menusHistoriaAnteriores_)() = nullptr;
};
