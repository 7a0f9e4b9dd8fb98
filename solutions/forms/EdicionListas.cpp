#include "solutions/forms/EdicionListas.h"

#include <QApplication>
#include <QPointer>

#include "generation/Generar.h"
#include "model/EdicionSesion.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaComandos.h"
#include "solutions/EdicionCelda.h"
#include "solutions/EditorSesion.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/MarcoSoluc.h"

namespace zel {

namespace {

void CopiarFila(TMarcoSoluc& marco) {
  const int s = marco.SesionFilaActual();
  if (s < 0) return;
  SesionCelda = s;
  TextoLibreCelda = -1;
  EscribirInfoSesion(s);
  marco.RepintarInforme();
}

// The session editor on the row's session, with no cell of a timetable.
void EditarFila(TMarcoSoluc& marco) {
  const int s = marco.SesionFilaActual();
  if (s < 0) return;
  if (!HayComando("AbrirEditorSesion")) {
    EjecutarComando("AbrirEditorSesion");  // says it is not available yet
    return;
  }
  PrepararEditorSinCelda(s);
  QPointer<QWidget> foco = QApplication::focusWidget();
  EjecutarComando("AbrirEditorSesion");
  if (foco) foco->setFocus();
  serviciosSoluc().ActualizarEstadoHorario();
  CopiarFila(marco);
}

void PonerFila(TMarcoSoluc& marco) {
  if (marco.PaginaActual() != QLatin1String("TabSinColocar")) return;
  const int s = marco.SesionFilaActual();
  if (s < 0) return;
  SesionCelda = s;
  EscribirInfoSesion(s);
  EjecutarGenerar("PonerEditada");
}

// The row's session on "Colocadas" and the lists of "Otros informes", the
// session at the current cell on any other page.
void MoverSesion(TMarcoSoluc& marco) {
  const QString pagina = marco.PaginaActual();
  int s = -1;
  if (pagina == QLatin1String("TabColocadas") || pagina == QLatin1String("TabOtros")) {
    s = marco.SesionFilaActual();
  } else {
    CeldaVista celda;
    if (!EdicionQt::CeldaDeVista(marco, celda)) return;
    s = SesionEnCeldaVista(celda);
  }
  SesionCelda = s;
  if (s < 0) return;
  // The engine moves the session the panel names: it is this one.
  SesionPanel = s;
  EscribirInfoSesion(s);
  EjecutarGenerar("MoverEditada");
}

}  // namespace

bool ComandoListas(TMarcoSoluc& marco, const std::string& accion) {
  using Orden = void (*)(TMarcoSoluc&);
  static const std::pair<const char*, Orden> ordenes[] = {{"MCopiar1Click", CopiarFila},
                                                          {"MEditar2Click", EditarFila},
                                                          {"MPonerGenerarClick", PonerFila},
                                                          {"MMoverGenerarClick", MoverSesion}};
  for (const auto& [nombre, orden] : ordenes) {
    if (accion != nombre) continue;
    orden(marco);
    return true;
  }
  return false;
}

}  // namespace zel
