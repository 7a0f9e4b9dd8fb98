#pragma once
// A plain "Generar" menu of the main window with the full generation
// ("MPonerTodas"); it stands until the shell's own menus take the command
// over.

class QMainWindow;

void AnadirMenuGenerar(QMainWindow* ventana);
