#pragma once
// The data view's pop-up menus and the availability of the edit commands.
//
// PopupMenu1 holds the edit commands of the data grids and PopupMenu2 the
// four clipboard commands of the cross table, each item named as the main
// window's Edit menu item of the same command, so a page enables a command
// in the frame, the main window's menu and the tool bar with one call. The
// items of PopupMenu1 are bound by the data view's edit commands
// (ComandosMarcoDatos.h); those of PopupMenu2 run the same operations
// through the command table (model/TablaComandos.h), which says "Todav\xEDa
// no disponible" while no page has registered them.

#include <QString>

class QAction;
class QObject;
class QMenu;
class QWidget;

// Fills both menus with their items.
void CrearElementosMenus(QMenu& popupMenu1, QMenu& popupMenu2);

// Enables or disables a command by name in the frame's menus and in the
// main window `principal` (menu items and tool buttons of that name). The
// items of other views' popups that share the name (the solution views'
// Copiar) are theirs to enable and are left alone.
void HabilitarEdicion(QWidget& marco, QWidget* principal, const QString& nombre, bool habilitado);

// Whether `accion` is one of the main window's own items: in its menu bar's
// menus, its tool bars or the window itself, not in a view's popup.
bool AccionDeLaVentana(const QAction* accion, const QWidget* principal);

// Whether `ancestro` is `objeto` or one of its parents, across windows (a
// popup menu belongs to the view that made it).
bool EsAncestro(const QObject* ancestro, const QObject* objeto);

// Disables every edit command, before a page enables its own.
void DesactivarEdicion(QWidget& marco, QWidget* principal);
