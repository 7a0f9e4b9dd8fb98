/*
 * Carries out the two clipboard copy commands of a solution view. ComandoPortapapeles matches the
 * action name and the view number, and Copiar then runs the dialog, collects the entity IDs in
 * table order, has the text built and converts it to Unicode for the clipboard. Database tables
 * are read through temporary TablaDatos objects, so the shared ones in DataMod keep their current
 * row.
 */
#include "solutions/forms/Portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

#include "model/Textos.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/CopiaPortapapeles.h"
#include "solutions/forms/FormSelecClip.h"
#include "solutions/forms/MarcoSoluc.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// The kind is recognised by comparing the pointer with the three global ones, so a pointer to a
// copy of the records would give null.
TablaDatos* TablaEntidades(const HorarioEntidad* entidades) {
  if (DataMod == nullptr) return nullptr;
  if (entidades == Profes) return &DataMod->TablaProf;
  if (entidades == Grupos) return &DataMod->TablaGrup;
  if (entidades == Aulas) return &DataMod->TablaAula;
  return nullptr;
}

// The ID of every row of the entity table in the data view's order, read
// through a table object of the copy's own so that the data view's row
// stays where it is. Without the table, the records in their order.
std::vector<int> IdsEnOrden(const HorarioEntidad* entidades) {
  std::vector<int> ids;
  TablaDatos* tabla = TablaEntidades(entidades);
  if (tabla != nullptr) {
    TablaDatos propia(tabla->BaseDatos(), tabla->Archivo(), tabla->IndiceInicial());
    if (propia.Abrir()) {
      // The index must be set before first() so that the rows come in the order the data view
      // shows. Its result is dropped: the reading goes on even when the index cannot be set.
      if (tabla->isOpen() && !tabla->indexName().empty()) (void)propia.setIndex(tabla->indexName());
      for (bool hay = propia.first(); hay && !propia.eof(); propia.next())
        ids.push_back(static_cast<int>(propia.fieldAsInt("ID")));
      return ids;
    }
  }
  // Reached without a table or when it does not open, giving 0 to n - 1. A table that opens but
  // has no rows has already returned an empty list.
  const int n = CuentaEntidades(entidades);
  for (int i = 0; i < n; ++i) ids.push_back(i);
  return ids;
}

// Names lose their trailing blanks, and rows left empty by that are skipped. Without the data
// module or the table the list is empty.
std::vector<std::string> Departamentos() {
  std::vector<std::string> lista;
  if (DataMod == nullptr) return lista;
  TablaDatos propia(DataMod->TablaDepart.BaseDatos(), DataMod->TablaDepart.Archivo(),
                    DataMod->TablaDepart.IndiceInicial());
  if (!propia.Abrir()) return lista;
  for (bool hay = propia.first(); hay && !propia.eof(); propia.next()) {
    std::string dep = propia.fieldAsString("DEP");
    while (!dep.empty() && dep.back() == ' ') dep.pop_back();
    if (!dep.empty()) lista.push_back(dep);
  }
  return lista;
}

void Copiar(TMarcoSoluc& marco, bool todos) {
  TFormSelecClip dialogo(marco.VistaSoluc, Departamentos(), &marco);
  TraducirForm(&dialogo);
  if (dialogo.exec() != QDialog::Accepted) return;
  const OpcionesCopia opciones = dialogo.Opciones();
  QClipboard* portapapeles = QGuiApplication::clipboard();
  // Cancelling the dialog leaves the clipboard untouched, but once accepted it is emptied even if
  // the check below then finds nothing to copy.
  portapapeles->clear();
  const VistaCopia vista{marco.VistaSoluc, marco.EntidadesVista, marco.FilaEntidad,
                         marco.ConfVista};
  if (vista.entidades == nullptr || vista.conf == nullptr || vista.actual < 0) return;
  const std::vector<int> horarios =
      SeleccionarHorarios(vista, IdsEnOrden(vista.entidades), opciones);
  const std::string texto = todos ? TextoTodosPortapapeles(vista, horarios, opciones)
                                  : TextoHorariosPortapapeles(vista, horarios, opciones);
  portapapeles->setText(cp1252::toUnicode(texto));
}

}  // namespace

// True means that the name was recognised, not that something was copied: in a view outside the
// command's range, or after a cancelled dialog, the result is still true.
bool ComandoPortapapeles(TMarcoSoluc& marco, const std::string& accion) {
  if (accion == "CopiarHorariosPortapapeles") {
    if (marco.VistaSoluc >= 1 && marco.VistaSoluc <= 3) Copiar(marco, false);
    return true;
  }
  if (accion == "CopiarHorariosTodosPortapapeles") {
    if (marco.VistaSoluc >= 4 && marco.VistaSoluc <= 6) Copiar(marco, true);
    return true;
  }
  return false;
}

}  // namespace zel
