#pragma once
// The data view's edit commands: the targets it registers in the command
// table (model/TablaComandos.h) with the frame as owner, which the main
// window's Edit menu, its tool buttons and their shortcuts reach while the
// data view is active, and the same operations bound to the items of the
// frame's PopupMenu1. The row work is the headless EdicionFilas
// (dataentry/EdicionFilas.h); this side picks the current grid and table,
// and switches the commands after each operation.
//
//   InstalarComandosEdicion(marco);   // once, when the frame is built
//   zel::EjecutarComandoDe(&marco, "Cortar");

#include <QObject>

#include "dataentry/EdicionFilas.h"

class TMarcoDatos;

class ComandosMarcoDatos : public QObject {
  Q_OBJECT
 public:
  explicit ComandosMarcoDatos(TMarcoDatos& marco);
  ~ComandosMarcoDatos() override;

  // The clipboard commands. Each is a dispatch on the page shown: a page
  // with a clipboard of its own joins it with its branch; every other page
  // works on the rows of its data grid.
  void Cortar();
  void Copiar();
  void Pegar();
  void BorrarCeldas();

  void InsertarLinea();
  // With `preguntar`, a subject name still in use is asked about first.
  void SuprimirLinea(bool preguntar);
  void RecuperarLinea();
  // The current line replaced by two copies, each on its own model record.
  void MDuplicarLineaClick();
  void ReplicarLinea(zel::ClaseReplica clase);
  // The filter dialog of the assignment lines.
  void FiltrarAsig();
  // Shows the find dialog (created on first use) titled after the column.
  void MBuscarClick();

  zel::EdicionFilas& Edicion() { return edicion_; }

 protected:
  // Keeps the menu shortcuts of the enabled Edit commands for the rows while
  // a grid's cell editor has the focus (the editor would take Ctrl+X as a
  // cut of its own text).
  // The grid's own pop-up menu also answers a right click on its open cell
  // editor, which would otherwise show the editor's text menu.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CortarRejilla();
  void CopiarRejilla();
  void PegarRejilla();
  void BorrarFilasRejilla();
  bool MenuDesdeEditor(QObject* objeto, QEvent* evento);
  void Registrar();
  void EnlazarMenu();
  void Habilitar(const char* nombre, bool habilitado);
  void DesactivarEdicion();
  // Repaints the current grid after its rows changed.
  void Refrescar();
  void ConexionesCambiadas();
  // On a line table no lookup editor may stay open while rows move.
  void IrAEdificio();

  TMarcoDatos& marco_;
  zel::EdicionFilas edicion_;
};

// Builds the frame's commands (a child of the frame, freed with it).
ComandosMarcoDatos& InstalarComandosEdicion(TMarcoDatos& marco);
// The frame's commands; null before InstalarComandosEdicion.
ComandosMarcoDatos* ComandosEdicionDe(const TMarcoDatos& marco);
