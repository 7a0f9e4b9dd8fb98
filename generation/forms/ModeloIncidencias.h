#pragma once
// The rows of the incidents table (inciden.dbf: NASIG, TEXTO) as a
// read-only table model of one column, "Advertencias", in the order of the
// cursor it is read from (the tag NASIG: line order).

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "platform/dbf/Cursor.h"

namespace zel {

class ModeloIncidencias : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeloIncidencias(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Reads every row of `tabla` in its current order (its position is left
  // where it was).
  void Cargar(dbf::Cursor& tabla);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // NASIG of each row, in order.
  const std::vector<int>& Lineas() const { return lineas_; }

 private:
  std::vector<int> lineas_;
  std::vector<std::string> textos_;  // Windows-1252
};

}  // namespace zel
