// The six timetable grids of the solution view: painting, the current cell,
// and the mouse and key handlers they share. What a press or a release does
// to the timetable is the editing side's (EdicionSoluc.h).

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "model/ListaEntidades.h"
#include "model/Seams.h"
#include "solutions/PlanCelda.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/MarcoSoluc.h"
#include "solutions/forms/PintorCelda.h"
#include "solutions/forms/RejillaHorario.h"

namespace zel {

namespace {

// The session in the first occupancy layer of entity `entidad` at a cell;
// -1 when none (or the cell lies outside the week's grid).
int SesionEn(const HorarioEntidad* entidades, int entidad, int dia, int media) {
  // A negative entity means no row was found, so it gets the same answer as an empty cell.
  if (entidades == nullptr || entidad < 0) return -1;
  const HorarioEntidad& e = entidades[entidad];
  // Days follow one another, each with two half-hour cells per hour: with NumHoras 6, day 2 and
  // half hour 3 give 2 * 6 * 2 + 3 = 27.
  const int celda = dia * NumHoras * 2 + media;
  if (e.Ocupacion == nullptr || celda < 0 || celda >= CELDAS_SEMANA) return -1;
  return e.Ocupacion[celda];
}

// Turns a zero-based row of a list view into an entity index. The bound is the array's capacity,
// not NumListaEntidades, so callers still check the result against the number of entities.
int ListaEn(int fila) {
  return fila >= 0 && fila < CAP_LISTA_ENTIDADES ? ListaEntidades[fila] : -1;
}

}  // namespace

void TMarcoSoluc::EnlazarRejilla(RejillaHorario& rejilla) {
  rejilla.setContextMenuPolicy(Qt::DefaultContextMenu);
  // Painting names the grid it comes from, while the mouse and key handlers below work on
  // RejillaVista, whichever grid sent the event.
  rejilla.onDrawCell = [this, &rejilla](QPainter& pintor, int col, int fila, const QRect& r) {
    DibujarCelda(rejilla, pintor, col, fila, r);
  };
  rejilla.onMouseDown = [this](QMouseEvent* evento) { DrawGridMouseDown(evento); };
  rejilla.onMouseUp = [this](QMouseEvent* evento) { DrawGridMouseUp(evento); };
  rejilla.onDblClick = [this] { DrawGridDblClick(); };
  rejilla.onKeyDown = [this](QKeyEvent* evento) { return DrawGridKeyDown(evento); };
  rejilla.onKeyUp = [this](QKeyEvent* evento) { DrawGridKeyUp(evento); };
  rejilla.onContextMenu = [this, &rejilla](const QPoint& punto) {
    PopupMenuSolPopup();
    popupSol_->exec(rejilla.viewport()->mapToGlobal(punto));
  };
  // A shortcut works only through a widget that holds its action, so the grid needs the menu's
  // actions even while the menu is closed.
  for (QAction* accion : popupSol_->actions()) rejilla.addAction(accion);
}

void TMarcoSoluc::DibujarCelda(RejillaHorario& rejilla, QPainter& pintor, int col, int fila,
                               const QRect& r) {
  // Only the grid of the view is laid out for the view's fields.
  if (&rejilla != RejillaVista || ConfVista == nullptr) return;
  PintarPlanCelda(pintor, PlanificarCelda(Vista(), col, fila, r), *ConfVista);
}

// Turns a point into day, half hour, entity and session, and stores them in conf. In list views it
// also moves FilaEntidad to the row hit. A false result from the entity check comes after these
// fields have been written.
bool TMarcoSoluc::CeldaDeRaton(RejillaHorario& rejilla, ConfCelda& conf, int x, int y) {
  const auto celda = rejilla.CellAt(QPoint(x, y));
  if (!celda) return false;
  const QRect r = rejilla.CellRect(celda->Columna, celda->Fila);
  const QRect visible = rejilla.AreaVisible();
  // A cell only partly in sight is refused.
  if (r.x() + r.width() >= visible.x() + visible.width()) return false;
  if (r.y() + r.height() > visible.y() + visible.height()) return false;
  // Title cells count as the first cell beside them: columns 0 and 1 both give 0.
  const int c = std::max(celda->Columna, 1) - 1;
  const int f = std::max(celda->Fila, 1) - 1;
  // The shown hours as the grid was laid out: clamped to the day.
  const HorasMostradas horas = HorasMostradasDe(conf, NumHoras);
  const int n = NumEntidadesDeVista(VistaSoluc);
  if (EsVistaIndividual(VistaSoluc)) {
    conf.DiaActual = c;
    // Hours count from 1 in Desde and from 0 here: row 2 with Desde 3 gives f = 1 and half hour 2
    // * (1 + 3 - 1) = 6.
    conf.MediaHoraActual = 2 * (f + horas.Desde - 1);
    conf.EntidadActual = FilaEntidad;
  } else {
    // List views lay the days side by side: with 5 hours shown from hour 2, column 8 gives c = 7,
    // so day 1 and half hour 2 * (2 + 2 - 1) = 6.
    conf.DiaActual = c / horas.Cuantas();
    conf.MediaHoraActual = 2 * (c % horas.Cuantas() + horas.Desde - 1);
    int entidad = ListaEn(f);
    // A row past the last entity picks the last one; with no entities this gives -1, refused
    // below.
    if (entidad >= n) entidad = n - 1;
    conf.EntidadActual = entidad;
    FilaEntidad = entidad;
  }
  if (conf.EntidadActual < 0 || FilaEntidad >= n || FilaEntidad < 0) return false;
  conf.MediaFila = y > r.y() + r.height() / 2 ? 1 : 0;
  conf.SesionCeldaActual = SesionEn(EntidadesDeVista(VistaSoluc), conf.EntidadActual,
                                    conf.DiaActual, conf.MediaHoraActual + conf.MediaFila);
  return true;
}

// Reads the grid's current cell, not the mouse point, and refuses title cells instead of moving
// them to the first cell. The outputs count only when it returns true.
bool TMarcoSoluc::CeldaActual(int& dia, int& media, int& entidad) const {
  if (!EnPaginaHorario() || RejillaVista == nullptr || ConfVista == nullptr) return false;
  const HorasMostradas horas = HorasMostradasDe(*ConfVista, NumHoras);
  const int col = RejillaVista->Col(), fila = RejillaVista->Row();
  int hora = 0;
  if (EsVistaIndividual(VistaSoluc)) {
    dia = col - 1;
    hora = fila + horas.Desde - 2;
    entidad = FilaEntidad;
  } else {
    dia = (col - 1) / horas.Cuantas();
    hora = (col - 1) % horas.Cuantas() + horas.Desde - 1;
    entidad = ListaEn(fila - 1);
  }
  const HorarioEntidad* entidades = EntidadesDeVista(VistaSoluc);
  if (entidad < 0 || entidad >= NumEntidadesDeVista(VistaSoluc)) return false;
  if (entidades[entidad].ID == SIN_VALOR) return false;
  // Also catches the title column of a list view: with 5 hours shown, column 0 divides to day 0,
  // but its remainder of -1 puts hora just below the first shown hour.
  if (hora < horas.Desde - 1 || hora > horas.Hasta - 1) return false;
  if (dia < 0 || dia >= NumDias) return false;
  media = 2 * hora + (MediasHoras ? ConfVista->MediaFila : 0);
  return true;
}

void TMarcoSoluc::DrawGridMouseDown(QMouseEvent* evento) {
  if (EstadoArrastre == -1) {  // the press that completes a double click
    EstadoArrastre = 0;
    return;
  }
  RejillaHorario* rejilla = RejillaVista;
  const QPoint punto = evento->position().toPoint();
  if (rejilla == nullptr || ConfVista == nullptr ||
      !CeldaDeRaton(*rejilla, *ConfVista, punto.x(), punto.y())) {
    EstadoArrastre = 0;
    return;
  }
  rejilla->viewport()->update();
  serviciosSoluc().ActualizarEstadoHorario();
  int dia = 0, media = 0, entidad = 0;
  if (!CeldaActual(dia, media, entidad)) return;
  // State 1 lets the release reach Soltar. It is set before Pulsar runs, so a value Pulsar writes
  // there stands.
  EstadoArrastre = 1;
  rejilla->viewport()->setCursor(Qt::DragMoveCursor);
  edicionSoluc().Pulsar(*this, evento);
}

void TMarcoSoluc::DrawGridMouseUp(QMouseEvent* evento) {
  // Done before the early return, so the drag cursor goes even when there is nothing to drop.
  if (RejillaVista != nullptr) RejillaVista->viewport()->unsetCursor();
  if (VistaSoluc == 0 || EstadoArrastre == 0) return;
  const QPoint punto = evento->position().toPoint();
  // The cell fields move to the release point before Soltar runs; a release outside a fully
  // visible cell ends the drag without it.
  if (RejillaVista != nullptr && ConfVista != nullptr &&
      CeldaDeRaton(*RejillaVista, *ConfVista, punto.x(), punto.y()))
    edicionSoluc().Soltar(*this, evento);
  EstadoArrastre = 0;
}

void TMarcoSoluc::DrawGridDblClick() {
  edicionSoluc().Comando(*this, "MEditarClick");
  if (RejillaVista != nullptr) RejillaVista->viewport()->unsetCursor();
  // Makes the next press only reset the state, without starting a drag.
  EstadoArrastre = -1;
}

// True means the step stayed within the row and the key is used up; false leaves the key to the
// grid.
bool TMarcoSoluc::DrawGridKeyDown(QKeyEvent* evento) {
  if (!MediasHoras || ConfVista == nullptr || RejillaVista == nullptr) return false;
  // Up and Down step by half hours: upper half, lower half, next row.
  int& mitad = ConfVista->MediaFila;
  if (evento->key() == Qt::Key_Up) {
    RejillaVista->viewport()->update();
    if (mitad == 1) {
      mitad = 0;
      return true;
    }
    // Going up from an upper half enters the row above by its lower half.
    mitad = 1;
  } else if (evento->key() == Qt::Key_Down) {
    RejillaVista->viewport()->update();
    if (mitad == 0) {
      mitad = 1;
      return true;
    }
    mitad = 0;
  }
  return false;
}

void TMarcoSoluc::DrawGridKeyUp(QKeyEvent*) {
  if (RejillaVista == nullptr || ConfVista == nullptr) return;
  ConfCelda& conf = *ConfVista;
  const HorasMostradas horas = HorasMostradasDe(conf, NumHoras);
  // The cell comes from the grid's current position, with the same arithmetic as for the mouse.
  const int c = std::max(RejillaVista->Col(), 1) - 1;
  const int f = std::max(RejillaVista->Row(), 1) - 1;
  if (EsVistaIndividual(VistaSoluc)) {
    conf.DiaActual = c;
    conf.MediaHoraActual = 2 * (horas.Desde + f - 1);
    conf.EntidadActual = FilaEntidad;
  } else {
    conf.DiaActual = c / horas.Cuantas();
    conf.MediaHoraActual = 2 * (c % horas.Cuantas() + horas.Desde - 1);
    conf.EntidadActual = ListaEn(f);
    FilaEntidad = conf.EntidadActual;
  }
  const HorarioEntidad* entidades = EntidadesDeVista(VistaSoluc);
  // ListaEn may have left FilaEntidad at -1, so this test must come before the entity is read.
  if (entidades == nullptr || FilaEntidad < 0 || FilaEntidad >= NumEntidadesDeVista(VistaSoluc) ||
      entidades[FilaEntidad].ID == SIN_VALOR)
    return;
  const int media = conf.MediaHoraActual + (MediasHoras ? conf.MediaFila : 0);
  conf.SesionCeldaActual = SesionEn(entidades, conf.EntidadActual, conf.DiaActual, media);
  RejillaVista->viewport()->update();
  serviciosSoluc().ActualizarEstadoHorario();
  // Comes last, once conf holds the session of the cell reached.
  edicionSoluc().SoltarTecla(*this, media);
}

}  // namespace zel
