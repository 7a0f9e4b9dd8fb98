#pragma once
// The preference text the preference editor has in hand, for the wizard
// that composes one by clicking: the editor installs itself while it shows
// a grid; the wizard reads the text before it opens and hands the composed
// text back on OK. Without an editor the stand-in holds no text and takes
// none. The usual seam form (model/Seams.h): the setter returns the previous
// one, nullptr puts the stand-in back.

#include <string>

namespace zel {

class PrefEnEdicion {
 public:
  virtual ~PrefEnEdicion() = default;
  // The preference text of the grid being edited (Windows-1252).
  virtual std::string Texto() const { return {}; }
  // Applies `texto` to that grid as if the planner had typed it.
  virtual void Aplicar(const std::string& /*texto*/) {}
};

PrefEnEdicion& prefEnEdicion();
PrefEnEdicion* FijarPrefEnEdicion(PrefEnEdicion* editor);

}  // namespace zel
