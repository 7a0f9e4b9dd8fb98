#pragma once
// The Qt model over the cross table (dataentry/CuadroPGA.h): the heading row
// holds the column entities' abbreviations, the heading column the row
// entities', and each data cell the third-kind text of its line in the
// cell's colours. It reads the headless state on every paint, so the page
// only has to announce that the table was rebuilt or repainted.

#include <QAbstractTableModel>

class TablaPGA : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int papel) const override;

  // The axes changed: every row and column is read again.
  void Reconstruir();
  // A cell changed: every cell is painted again (the selection and the
  // active connection colour cells far from the one that changed).
  void Repintar();
};
