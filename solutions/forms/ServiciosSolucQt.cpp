/*
 * Serves the model's requests about the solution views: it picks a view from the shared
 * ListaMarcoSoluc array or the MarcoSoluc pointer, then asks that view or edicionSoluc() to do the
 * work. Slot 0 is the default view; the slots after it count when their window is active or, for
 * synchronising, when they exist at all. Slots may be empty, so they are tested for null before
 * use.
 */
#include "solutions/forms/ServiciosSolucQt.h"

#include <QApplication>

#include "platform/dbf/Cursor.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/FormModifEstructHorario.h"
#include "solutions/forms/MarcoSoluc.h"
#include "solutions/forms/RejillaHorario.h"
#include "storage/Configuracion.h"

namespace zel {

// Slot 0 is the default, and a later slot wins when its window is active. The result is null when
// slot 0 is empty and no later slot is active, so callers must test it.
TMarcoSoluc* ServiciosSolucQt::VistaElegida() {
  TMarcoSoluc* elegida = ListaMarcoSoluc[0];
  for (int ranura = 1; ranura < MAX_MARCOS_SOLUC; ++ranura) {
    TMarcoSoluc* vista = ListaMarcoSoluc[ranura];
    if (vista != nullptr && vista->isActiveWindow()) elegida = vista;
  }
  return elegida;
}

void ServiciosSolucQt::ActualizarEstadoHorario() {
  TMarcoSoluc* vista = VistaElegida();
  // Every other view follows the timetable too: a list is refilled, a
  // timetable redrawn (a floating view kept the old cells until clicked).
  for (TMarcoSoluc* otra : ListaMarcoSoluc) {
    if (otra == nullptr || otra == vista) continue;
    if (!otra->EnPaginaHorario())
      otra->RefrescarInforme();
    else if (otra->RejillaVista != nullptr)
      otra->RejillaVista->viewport()->update();
  }
  if (vista == nullptr) return;
  std::string texto;
  // On false the previous text stays both in textoEstado_ and on the editing side.
  if (!vista->ActualizarVista(texto)) return;
  textoEstado_ = texto;
  edicionSoluc().PonerEstadoHorario(texto);
}

bool ServiciosSolucQt::HayVistaSolucion() const {
  for (TMarcoSoluc* vista : ListaMarcoSoluc)
    if (vista != nullptr) return true;
  return false;
}

void ServiciosSolucQt::PonerTextoPanelSesion(const std::string& texto) {
  edicionSoluc().PonerTextoPanelSesion(texto);
}

EleccionAula ServiciosSolucQt::SeleccionarAula(const PeticionAula& peticion) {
  return edicionSoluc().SeleccionarAula(peticion);
}

EntidadVista ServiciosSolucQt::EntidadVistaActiva() const {
  TMarcoSoluc* vista = MarcoSoluc;
  if (vista == nullptr || vista->VistaSoluc < 1 || vista->VistaSoluc > 6) return {};
  const int v = vista->VistaSoluc;
  // Values 1 and 4 give 'P', 2 and 5 give 'G', and 3 and 6 are left for 'A'; the range test above
  // keeps other values out.
  const char clase = v == 1 || v == 4 ? 'P' : v == 2 || v == 5 ? 'G' : 'A';
  return {clase, vista->FilaEntidad};
}

void ServiciosSolucQt::OrdenarEntidades(char clase, const std::string& indice) {
  if (MarcoSoluc != nullptr) MarcoSoluc->OrdenarEntidades(clase, indice);
}

int ServiciosSolucQt::MostrarEstructuraHorario() {
  QWidget* padre = QApplication::activeModalWidget();
  if (padre == nullptr) padre = QApplication::activeWindow();
  return MostrarModifEstructHorario(padre) == QDialog::Accepted ? 1 : 2;
}

namespace {

// The single-timetable page of each kind.
const char* PaginaDeClase(char clase) {
  switch (clase) {
    case 'P':
      return "TabProfe";
    case 'G':
      return "TabGrupo";
    case 'A':
      return "TabAula";
    default:
      return nullptr;
  }
}

}  // namespace

void ServiciosSolucQt::SincronizarEntidad(char clase, const std::string& abrev) {
  if (!ventanaConfiguracion().Sincro() || HayErrores != 0) return;
  for (int ranura = 1; ranura < MAX_MARCOS_SOLUC; ++ranura)
    if (ListaMarcoSoluc[ranura] != nullptr) return;
  TMarcoSoluc* vista = ListaMarcoSoluc[0];
  const char* pagina = PaginaDeClase(clase);
  if (vista == nullptr || pagina == nullptr || vista->PaginaActual() != QLatin1String(pagina))
    return;
  dbf::Cursor* tabla = vista->TablaNavegacion(clase);
  if (tabla == nullptr || !tabla->isOpen()) return;
  // The key search needs the abbreviation order; a missing key leaves the
  // view where it was.
  const dbf::Bookmark anterior = tabla->bookmark();
  // The bookmark is taken before the index changes and the search moves the cursor, so it still
  // marks the row to return to.
  if (tabla->indexName() != "ABREV" && !tabla->setIndex("ABREV")) return;
  if (!tabla->findKey(abrev)) tabla->gotoBookmark(anterior);
  // Runs after a failed search too, once the old row is restored.
  vista->DataSourceDataChange(clase);
}

}  // namespace zel
