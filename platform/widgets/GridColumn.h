#pragma once
// One column of a data grid: the field it shows, its title (Windows-1252
// bytes; "~" starts a new title line), its width in characters and whether
// the planner may edit it or see it.
//
//   std::vector<zel::GridColumn> columnas = {
//       {"N", "N\xBA", 4, /*readOnly=*/true},
//       {"NALUM", "N\xBA~Alum", 4},
//       {"PREF", "Preferencias", 20, false, /*visible=*/false}};

#include <string>

namespace zel {

struct GridColumn {
  std::string field;
  std::string title;
  int width = 10;  // characters of the grid font
  bool readOnly = false;
  bool visible = true;
};

// The title on one line, as a list or a combo shows it: "~" breaks the
// title in the grid's header only. A column without a title shows its field.
inline std::string TituloEnUnaLinea(const GridColumn& column) {
  std::string title = column.title.empty() ? column.field : column.title;
  for (char& c : title)
    if (c == '~') c = ' ';
  return title;
}

// A form label as a column title ("&Nombre:" -> "Nombre", "A && B:" ->
// "A & B"): a search dialog offers a page's fields under the words its form
// shows, in whatever language that form is in.
inline std::string TituloDeEtiqueta(const std::string& etiqueta) {
  std::string titulo;
  for (std::size_t i = 0; i < etiqueta.size(); ++i) {
    if (etiqueta[i] == '&' && ++i == etiqueta.size()) break;  // "&&" is the sign itself
    titulo += etiqueta[i];
  }
  while (!titulo.empty() && (titulo.back() == ':' || titulo.back() == ' ')) titulo.pop_back();
  return titulo;
}

}  // namespace zel
