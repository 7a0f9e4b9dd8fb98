#pragma once
// The cross table of the data view on paper (TFormListasc): the row axis'
// abbreviations down the left, the column axis' along the top, and in each
// cell the abbreviation of the kind on neither axis. Columns that do not fit
// the page's width continue on further pages, each repeating the row labels.

#include <string>
#include <vector>

#include "printing/forms/FormListas.h"

namespace zel {

// The translated title of a pair of axes ('P', 'G', 'A').
std::string TituloCuadroPGA(char filas, char columnas);

// The first column (from 0) of each page when `columnas` columns are laid
// `porPagina` to a page (at least one per page); empty without columns.
std::vector<int> BloquesColumnasPGA(int columnas, int porPagina);

class TFormListasc : public TFormLista {
 public:
  explicit TFormListasc(QWidget* dueno);

 private:
  void PonerBloque();
  std::vector<int> bloques_;
  std::vector<report::Item*> titulos_;
  std::vector<report::Item*> celdas_;
  report::Item* etiquetaFila_ = nullptr;
  int filas_ = 0;
  int columnas_ = 0;
  int bloque_ = 0;
  int fila_ = -1;
};

}  // namespace zel
