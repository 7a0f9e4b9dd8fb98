#pragma once
// The data view's pop-up menus and the availability of the edit commands.
//
// PopupMenu1 holds the edit commands of the data grids and PopupMenu2 the
// four clipboard commands of the cross table, each item named as the main
// window's Edit menu item of the same command, so a page enables a command
// in the frame, the main window's menu and the tool bar with one call. The
// commands themselves are bound by the data view's edit commands
// (ComandosMarcoDatos.h).

#include <QString>

class QMenu;
class QWidget;

// Fills both menus with their items.
void CrearElementosMenus(QMenu& popupMenu1, QMenu& popupMenu2);

// Enables or disables a command by name in the frame's menus and in the
// main window `principal` (menu items and tool buttons of that name).
void HabilitarEdicion(QWidget& marco, QWidget* principal, const QString& nombre, bool habilitado);

// Disables every edit command, before a page enables its own.
void DesactivarEdicion(QWidget& marco, QWidget* principal);
