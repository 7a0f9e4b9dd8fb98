#pragma once
// The declared fields of the data module's tables: the title each field
// shows (a "~" starts a second title line), whether it is hidden, its
// picture mask and the kind of editor a grid gives it. Grids build their
// columns from these; the data view's translation pass sets the titles and
// the hidden flags. Texts are Windows-1252 bytes.
//
//   const zel::CampoDeclarado* c = zel::CampoDeclaradoDe("TablaAsig", "NHORAS");
//   c->mascara;                                   // "*3[#,\xBD]"
//   zel::CampoDeclaradoDe("TablaAsig", "AULA1")->oculto = !UsarAulaIndet;
//   zel::RestablecerCamposDeclarados();           // back to the defaults
//
// A table object without declarations shows every field of its file, titled
// with the field's name.

#include <string>
#include <vector>

namespace zel {

enum class EditorCampo {
  Texto,            // an edit box, with the picture mask when there is one
  Giro,             // a spin box
  Casilla,          // a check box storing `marcado` / `desmarcado`
  ComboFijo,        // a combo of fixed `elementos`
  BusquedaDialogo,  // a combo that opens a pick list of another table
  BusquedaLista     // a drop-down pick list of another table
};

struct CampoDeclarado {
  std::string campo;
  std::string etiqueta;  // "" = no title of its own (the field's name is shown)
  bool oculto = false;
  std::string mascara;
  EditorCampo editor = EditorCampo::Texto;
  std::string control;  // the editor's component name, "wwDBLookupComboDlgNomAsg"
  std::string marcado, desmarcado;
  std::vector<std::string> elementos;
  // A lookup field: the value of `busquedaResultado` in the row of table
  // object `busquedaTabla` whose `busquedaClave` equals this row's `campoClave`.
  std::string busquedaTabla, busquedaClave, busquedaResultado, campoClave;
};

struct TablaDeclarada {
  std::string tabla;  // table object of the data module, "TablaAsig"
  std::vector<CampoDeclarado> campos;
};

// The declarations in force (the defaults until someone sets them).
std::vector<TablaDeclarada>& CamposDeclarados();
TablaDeclarada* CamposDe(const std::string& tabla);  // nullptr: none declared
CampoDeclarado* CampoDeclaradoDe(const std::string& tabla, const std::string& campo);
void RestablecerCamposDeclarados();

// The items of the fixed combos: TIPO (" ", "G", "B") and NIVELCON ("" and
// "1" to "20").
const std::vector<std::string>& ElementosTipoHora();
const std::vector<std::string>& ElementosNivelCon();

}  // namespace zel
