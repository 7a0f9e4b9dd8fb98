#pragma once
// The errors list as the headless model sees it: rows of (text, table, line,
// item) appended in the order written and emptied before each check of all
// data. The shell installs the implementation over the errors work table;
// until it does, and in tests, an in-memory table holds the rows.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Seam.h"

namespace zel {

// Widths of the character fields of the errors table; longer texts are cut.
constexpr int ANCHO_TEXTO_ERROR = 100;
constexpr int ANCHO_TABLA_ERROR = 20;

struct FilaError {
  std::string TEXTO;  // the message
  std::string TABLA;  // "NOMASG", "ASIG", "ASIGPROF", "GRUPOS", "PROFES", "AULAS", ...
  int LINEA = -1;     // row in the table's display order from 0; -1 for a heading
  int ITEM = -1;      // column hint of the errors list; -1 for none
};

class TablaErrores {
 public:
  virtual ~TablaErrores() = default;

  // Appends one row and posts it at once (the table has no index: rows stay
  // in the order written). Texts longer than their fields are cut.
  virtual void anadir(const char* texto, const char* tabla, int linea, int item) = 0;
  // Removes every row.
  virtual void vaciar() = 0;
  // The list's grid is frozen while a validator writes its rows and
  // refreshed once at the end; tables without a grid ignore both.
  virtual void desactivarControles() {}
  virtual void activarControles() {}
};

// Rows kept in memory, cut to the widths of the real table so that tests see
// what the planner would see.
class TablaErroresEnMemoria : public TablaErrores {
 public:
  void anadir(const char* texto, const char* tabla, int linea, int item) override {
    FilaError fila;
    fila.TEXTO = cortar(texto, ANCHO_TEXTO_ERROR);
    fila.TABLA = cortar(tabla, ANCHO_TABLA_ERROR);
    fila.LINEA = linea;
    fila.ITEM = item;
    filas_.push_back(std::move(fila));
  }
  void vaciar() override { filas_.clear(); }
  const std::vector<FilaError>& filas() const { return filas_; }

 private:
  static std::string cortar(const char* texto, int ancho) {
    if (texto == nullptr) return {};
    return std::string(texto, std::min<size_t>(std::strlen(texto), ancho));
  }
  std::vector<FilaError> filas_;
};

// The in-memory table in force while no other is installed.
inline TablaErroresEnMemoria& tablaErroresEnMemoria() {
  static TablaErroresEnMemoria tabla;
  return tabla;
}

// The seam's holder, installed as every seam is (model/Seams.h).
inline Seam<TablaErrores>& CosturaTablaErrores() {
  static Seam<TablaErrores> costura{tablaErroresEnMemoria()};
  return costura;
}

// The errors table in force.
inline TablaErrores& tablaErrores() { return CosturaTablaErrores().get(); }

}  // namespace zel
