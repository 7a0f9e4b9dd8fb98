#pragma once
// The items a timetable cell can show and the elements a printed page header
// can hold, as the two layout designers place them. An item or element is
// known by its kind (1 .. 21 for cells, 1 .. 10 for headers; 0 is an empty
// slot) and stored in the layout record by its code; "." marks an empty slot
// and any code the tables do not know counts as empty. Texts are
// Windows-1252 bytes.

#include <string>
#include <string_view>

#include "storage/Configuracion.h"

namespace zel {

constexpr int NUM_TIPOS_CELDA = 21;
constexpr int NUM_TIPOS_PAGINA = 10;

struct TipoElemento {
  const char* Codigo;
  const char* Boton;    // objectName of the button that places it ("" none)
  const char* Leyenda;  // the button's caption
  const char* Muestra;  // what the label shows when placed by the button
};

// Kind k is entry k - 1.
extern const TipoElemento kTiposCelda[NUM_TIPOS_CELDA];
extern const TipoElemento kTiposPagina[NUM_TIPOS_PAGINA];

// The kind of a stored code (compared without regard to case), 0 when the
// code is not in the table.
int TipoCeldaDeCodigo(std::string_view codigo);
int TipoPaginaDeCodigo(std::string_view codigo);
// The code of a kind, "." for 0 or a kind outside the table.
const char* CodigoDeTipoCelda(int tipo);
const char* CodigoDeTipoPagina(int tipo);

// Kinds of header element with a fixed behaviour in the designer.
constexpr int TIPO_PAGINA_PROGRAMA = 1;  // "ZTV": never selected, moved or deleted
constexpr int TIPO_PAGINA_CENTRO = 2;    // "Cen": resized only, never deleted

// Views are numbered 1 to 6: one teacher, one group, one room, all
// teachers, all groups, all rooms. Their layout record in the settings
// order (VistaProf, VistaGrupo, VistaAula, VistaProfes, VistaGrupos,
// VistaAulas); VistaGrupo for another number.
VistaConf VistaConfDe(int vista);

// Whether a header element kind has its button on a view: the teacher view
// offers Título, Página, Número, Abreviatura, Nombre, Departamento and Tutor;
// the group view Título, Página, Número, Abreviatura, Tur/Niv/Cur/Gru and
// Tutor; the room view Título, Página, Número, Abreviatura, Nombre and
// Tutor; the all-timetables views Título and Página.
bool BotonPaginaEnVista(int tipo, int vista);

// The placeholder a header element shows when the designer is built: the
// program label, the school's name, the title made of the planner's terms,
// "Pag: --", and the number, abbreviation, name, group, department and tutor
// texts on the views that print them ("" elsewhere).
std::string TextoElementoPagina(int tipo, int vista);

// The program label of a printed page header, as the designer previews it
// and both timetable reports print it.
inline constexpr const char* kEtiquetaPrograma = "Zelterra R12";

// The term of a view in the cell editor's title: "Profesor", "Grupo",
// "Aula", "Profesores", "Grupos", "Aulas" (translated).
std::string TerminoVista(int vista);

}  // namespace zel
