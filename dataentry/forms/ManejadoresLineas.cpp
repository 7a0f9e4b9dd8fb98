/*
 * Gives a grid of assignment lines its columns, editors and reactions to changes. Moving to
 * another cell leads to CeldaLineaCambiada, which fills in default values; a change of data leads
 * to DatosLineaCambiados, which carries the row into the model. Both stop while DataMod is missing
 * or loading, so filling the tables sets off neither.
 */
#include "dataentry/forms/ManejadoresLineas.h"

#include <QItemSelectionModel>

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/ReglasAsig.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EditoresLinea.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"

namespace zel {

void EnlazarRejillaLineas(Grid& rejilla, MarcoRejillas& marco, EditoresLinea& editores,
                          bool principal) {
  rejilla.SetColumns(ColumnasLineas(!principal));
  rejilla.SetFixedCols(1);
  EnlazarRejilla(rejilla, marco, OpcionesRejilla::Lineas());
  editores.Enlazar(rejilla);
  // The grid is the connection's context object, so the connection ends with it; marco is held by
  // reference and has to outlive the grid. The cursor is asked for on every move, since the source
  // may have none.
  QObject::connect(rejilla.selectionModel(), &QItemSelectionModel::currentChanged, &rejilla,
                   [&marco, &rejilla, principal] {
                     if (dbf::Cursor* tabla = rejilla.source().cursor())
                       CeldaLineaCambiada(marco, *tabla, principal);
                   });
}

void EnlazarFuenteLineas(DataSource& fuente, MarcoRejillas& marco) {
  fuente.onDataChange = [&marco, &fuente](const std::string&) {
    if (dbf::Cursor* tabla = fuente.cursor()) DatosLineaCambiados(marco, *tabla);
  };
}

void DatosLineaCambiados(MarcoRejillas& marco, dbf::Cursor& tabla) {
  // The null test must come first, because the other conditions read DataMod.
  if (DataMod == nullptr || DataMod->CargandoDatos || DataMod->SinRefresco ||
      DataMod->IndiceNuevo >= 0)
    return;
  if (tabla.state() == dbf::CursorState::Insert || !tabla.isOpen() || tabla.isEmpty()) return;
  Grid* rejilla = marco.RejillaActual();
  if (rejilla == nullptr || rejilla->source().cursor() != &tabla || !tabla.modified()) return;
  const long long id = tabla.fieldAsInt("ID");
  DocumentoEnCurso.DatosModificados();
  DatosModificados = 1;
  RegistrosModificados = 1;
  LeerRegistroAsig(tabla, static_cast<int>(id));
  if (tabla.state() == dbf::CursorState::Edit) rejilla->setFocus();
}

void CeldaLineaCambiada(MarcoRejillas& marco, dbf::Cursor& tabla, bool principal) {
  if (DataMod == nullptr || DataMod->CargandoDatos) return;
  if (!tabla.isOpen()) return;
  if (Marco().TablaActual == &tabla) {
    if (principal) {
      marco.ActualizarPref();
      marco.ActualizarTituloBuscar();
    }
    if (tabla.fieldAsString("ASIG") == ".") {
      // A new line nothing has been typed into stays untouched, so that
      // leaving it (or Escape) drops it instead of writing a blank line.
      if (tabla.state() == dbf::CursorState::Insert && !tabla.modified()) return;
      // The return leaves the default sessions to a later cell move, once the placeholder is gone.
      if (Comprobado(tabla.edit(), tabla)) tabla.setFieldString("ASIG", "-");
      return;
    }
    const std::string horas = tabla.fieldAsString("NHORAS");
    // edit() comes last in the condition, so moving across a complete line does not put its row
    // into edit. A line without hours is left alone.
    if (!horas.empty() && tabla.fieldAsString("SESI").empty() && Comprobado(tabla.edit(), tabla))
      tabla.setFieldString("SESI", SesionesPorDefecto(horas));
  }
  // This also runs when another table is current, but not after the early returns above.
  if (principal) DataMod->NFilaActual = static_cast<int>(tabla.fieldAsInt("N"));
}

}  // namespace zel
