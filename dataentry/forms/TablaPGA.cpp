/*
 * Answers Qt's questions about the cross table straight from the state behind zel::PGA() and keeps
 * no copy. Qt counts rows and columns from 0 and the cross table from 1, so each position gains
 * one on the way in. Reconstruir serves a change of shape, Repintar a change of content.
 */
#include "dataentry/forms/TablaPGA.h"

#include <QColor>

#include "dataentry/CuadroPGA.h"
#include "platform/core/Cp1252.h"

namespace {

// Red sits in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor ColorDe(int32_t windows) {
  return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
}

}  // namespace

int TablaPGA::rowCount(const QModelIndex& padre) const {
  // A valid parent is a cell, and the cells of a table have no children.
  return padre.isValid() ? 0 : zel::FilasPGA();
}

int TablaPGA::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : zel::ColumnasPGA();
}

QVariant TablaPGA::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return {};
  const int fila = indice.row() + 1;
  const int columna = indice.column() + 1;
  if (papel == Qt::DisplayRole) return zel::cp1252::toUnicode(zel::TextoCeldaPGA(fila, columna));
  if (papel == Qt::BackgroundRole || papel == Qt::ForegroundRole) {
    const zel::EstadoPGA& e = zel::PGA();
    const zel::ColoresPGA colores =
        zel::ColoresCeldaPGA(fila, columna, e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
    return ColorDe(papel == Qt::BackgroundRole ? colores.fondo : colores.fuente);
  }
  if (papel == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

QVariant TablaPGA::headerData(int seccion, Qt::Orientation orientacion, int papel) const {
  if (papel != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, orientacion, papel);
  const zel::EstadoPGA& e = zel::PGA();
  const char tipo = orientacion == Qt::Horizontal ? e.EjeColumnasPGA : e.EjeFilasPGA;
  return zel::cp1252::toUnicode(zel::AbrevEjePGA(tipo, seccion + 1));
}

void TablaPGA::Reconstruir() {
  // The reset makes the views ask for the row and column counts again, which dataChanged would not
  // do.
  beginResetModel();
  endResetModel();
}

void TablaPGA::Repintar() {
  // An empty table has no first or last cell from which to form the range.
  if (rowCount() == 0 || columnCount() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
