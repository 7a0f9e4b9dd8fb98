/*
 * Copies the incident rows from a cursor into two parallel vectors, line numbers and texts, and
 * serves the texts to a view from that copy. Changes made to the table later show only after
 * another Cargar, whose reset signals make attached views drop what they knew.
 */
#include "generation/forms/ModeloIncidencias.h"

#include "platform/core/Cp1252.h"

namespace zel {

void ModeloIncidencias::Cargar(dbf::Cursor& tabla) {
  beginResetModel();
  lineas_.clear();
  textos_.clear();
  // A closed table gives zero rows, so loading it empties the model.
  const int filas = tabla.isOpen() ? tabla.rowCountInOrder() : 0;
  for (int i = 0; i < filas; ++i) {
    const dbf::Bookmark fila = tabla.bookmarkAt(i);
    // Skipping before either push keeps both vectors aligned: entry i of each comes from the same
    // record.
    if (fila == dbf::kNoBookmark) continue;
    lineas_.push_back(std::atoi(tabla.fieldAsStringOf(fila, "NASIG").c_str()));
    std::string texto = tabla.fieldAsStringOf(fila, "TEXTO");
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    textos_.push_back(std::move(texto));
  }
  endResetModel();
}

int ModeloIncidencias::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(textos_.size());
}

int ModeloIncidencias::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

QVariant ModeloIncidencias::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0 || index.row() < 0 ||
      index.row() >= static_cast<int>(textos_.size())) {
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return cp1252::toUnicode(textos_[static_cast<std::size_t>(index.row())]);
  return {};
}

QVariant ModeloIncidencias::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal)
    return section == 0 ? QVariant(QStringLiteral("Advertencias")) : QVariant();
  return section + 1;
}

}  // namespace zel
