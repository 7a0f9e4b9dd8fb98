/*
 * Adds a "Generar" menu whose one item starts the full generation by name; the document flag is
 * read at each click, so the item stays enabled even with no document open.
 */
#include "app/MenuGenerar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "generation/Generar.h"
#include "model/Modelo.h"

void AnadirMenuGenerar(QMainWindow* ventana) {
  QMenu* menu = ventana->menuBar()->addMenu(QStringLiteral("Generar"));
  menu->setObjectName("MGenerar");
  QAction* todas = menu->addAction(QStringLiteral("Generar &todo el horario"));
  todas->setObjectName("MPonerTodas");
  // The generation runs only on an open document.
  QObject::connect(todas, &QAction::triggered, menu, [] {
    if (zel::DocumentoCargado != 0) zel::EjecutarGenerar("PonerTodas");
  });
}
