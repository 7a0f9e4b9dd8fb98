#pragma once
// A spin box bound to a whole-number field of a data source's current row:
// it shows the field when the row moves and writes it (putting the row in
// edit) when the planner changes the value.

#include <QSpinBox>
#include <string>

#include "platform/widgets/DataSource.h"

namespace zel {

class SpinDatos : public QSpinBox {
  Q_OBJECT
 public:
  SpinDatos(DataSource& fuente, std::string campo, QWidget* parent = nullptr);
  // Shows the field again.
  void Recargar();

 private:
  void guardar(int valor);

  DataSource& fuente_;
  std::string campo_;
  bool cargando_ = false;
};

}  // namespace zel
