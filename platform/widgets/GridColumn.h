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

}  // namespace zel
