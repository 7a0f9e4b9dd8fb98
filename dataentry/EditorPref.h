#pragma once
// The preference editor without its window: the availability grids and
// preference texts of the current assignment line and of its teacher, group
// and room, as the side panel of the data view shows and edits them half
// hour by half hour. The panel (dataentry/forms/FormPref.h) only paints what
// this class holds and forwards the planner's keys and buttons to it; the
// data view's loading routines fill it from the current page.
//
// Each of the four blocks keeps:
// - the working grid: a copy of the model record's grid, kept equal to it by
//   every cell edit;
// - the preference grid: '.' everywhere with the entries of the block's
//   preference text painted on it;
// - the shown grid: what the table displays. For a teacher, group or room
//   the preference grid with every '.' cell taken from the working grid (the
//   text wins wherever it says something); for the line the combined effect
//   of everything that restricts it (CeldasPermitidasAsig), while the codes
//   typed into it go to the line's own grid.
// The line also keeps the typed grid: the codes typed into it since the last
// load, '.' elsewhere.
//
// Cells are addressed as the tables show them: data row 1 .. NumHoras is an
// hour, data column 1 .. 14 a half hour (day (c - 1) / 2, half (c - 1) % 2).
// Without half hours only the first column of each day is shown, and one
// edit sets both halves of the hour.
//
// Every change the editor makes to a model record (a typed code, an applied
// text that changes the record's code, cut, paste, the wizard's text) sets
// ArchivoModificado, so that the change is never lost without the save
// question.

#include <array>
#include <cstdint>
#include <string>

#include "model/Modelo.h"

namespace zel {

// The four blocks; their letters are the panel's names for them.
enum class ClasePref { Linea, Prof, Grup, Aula };
constexpr int NUM_CLASES_PREF = 4;
char LetraClasePref(ClasePref clase);  // 's', 'p', 'g', 'a'

// The row of the focused lines grid that the line block loads: its ASIG and
// ID, its group and teacher, and the room chosen for the block.
struct FilaLineaPref {
  std::string asig;
  int id = -1;
  std::string grup;
  std::string prof;
  std::string aula;
};

// Cell and text colours of a code, as RGB. Digits have colours only in the
// room grid; anything else, and cells without data, are silver on black.
struct ColoresPref {
  uint32_t fondo;
  uint32_t texto;
};
ColoresPref ColoresCodigoPref(char codigo, ClasePref clase);

// Width of the legend picture: none, the seven codes, codes and digits.
constexpr int LEYENDA_OCULTA = 0;
constexpr int LEYENDA_CODIGOS = 82;
constexpr int LEYENDA_DIGITOS = 186;

class EditorPref {
 public:
  EditorPref();

  // ---- shape of the tables ----
  // Whether data column c (1 .. 14) is shown with the week's shape in force.
  static bool ColumnaVisible(int columna);
  // The character index of a data cell; -1 outside the data area.
  static int IndiceCelda(int fila, int columna);

  // ---- loading ----
  // Nothing loaded: no current block, no line, the four blocks empty.
  void Reiniciar();
  // The line of the model whose id is fila.id (none: nothing), then its
  // group, teacher and room when the model knows them by these texts.
  void CargarLinea(const FilaLineaPref& fila);
  // The entity page's current row: `abrev` becomes the block's name, and
  // its text and grid are loaded when the model knows it.
  void CargarEntidad(ClasePref clase, const std::string& abrev);
  // Rebuilds the preference and shown grids and shows the loaded blocks
  // with their titles and counts.
  void CargarPreferencias();
  // The titles and count labels of the shown blocks.
  void RecontarPreferencias();

  // ---- focus ----
  // The planner entered a block's table (`rejilla`) or text box.
  void Entrar(ClasePref clase, bool rejilla);
  // The table was left: the block buttons go off.
  void SalirRejilla();
  // The block last entered; false while none.
  bool HayClaseActual() const { return hayActual_; }
  ClasePref ClaseActual() const { return actual_; }

  // ---- the active cell of each table ----
  void IrACelda(ClasePref clase, int fila, int columna);
  int FilaActiva(ClasePref clase) const { return bloques_[Num(clase)].fila; }
  int ColumnaActiva(ClasePref clase) const { return bloques_[Num(clase)].columna; }

  // ---- editing ----
  // A key typed in the active cell of the current block's table: a code is
  // stored and the cursor moves on, a space cycles the cell's code in place,
  // Enter ('\r') only moves on, any other key stores '.'.
  void Teclear(char tecla);
  // The current block's text box was left with `texto` in it: the text is
  // normalised and becomes the record's preference code.
  void AplicarTexto(const std::string& texto);
  void Copiar();
  void Cortar();
  void Pegar();
  // The preference wizard closed with OK and this text in its sample box.
  void TextoAsistente(const std::string& texto);

  // ---- what the panel shows ----
  // The shown code of a cell; 0 for a cell without data.
  char Codigo(ClasePref clase, int fila, int columna) const;
  bool Visible(ClasePref clase) const { return bloques_[Num(clase)].visible; }
  const std::string& Nombre(ClasePref clase) const { return bloques_[Num(clase)].abrev; }
  const std::string& Texto(ClasePref clase) const { return bloques_[Num(clase)].texto; }
  const std::string& Titulo(ClasePref clase) const { return bloques_[Num(clase)].titulo; }
  const std::string& Recuento(ClasePref clase) const { return bloques_[Num(clase)].recuento; }
  const char* Trabajo(ClasePref clase) const { return bloques_[Num(clase)].trabajo; }
  const char* Preferencia(ClasePref clase) const { return bloques_[Num(clase)].preferencia; }
  const char* Mostrada(ClasePref clase) const { return bloques_[Num(clase)].mostrada; }
  const char* Tecleada() const { return tecleada_; }
  int AnchoLeyenda() const { return anchoLeyenda_; }
  bool BotonesHabilitados() const { return botones_; }
  bool PegarHabilitado() const { return pegar_; }
  // The model line being edited; -1 for none.
  int Linea() const { return linea_; }

 private:
  struct Bloque {
    std::string abrev;  // the line's subject, or the entity's abbreviation
    std::string texto;  // the preference text
    char trabajo[CELDAS_SEMANA];
    char preferencia[CELDAS_SEMANA];
    char mostrada[CELDAS_SEMANA];
    bool visible = false;
    std::string titulo;
    std::string recuento;
    int fila = 1;
    int columna = 1;
  };
  static int Num(ClasePref clase) { return static_cast<int>(clase); }
  Bloque& B(ClasePref clase) { return bloques_[Num(clase)]; }
  const Bloque& B(ClasePref clase) const { return bloques_[Num(clase)]; }

  // The model record behind a block: its grid and its code; null when the
  // block names nothing the model knows.
  HorarioEntidad* Entidad(ClasePref clase) const;
  char* CuadriculaModelo(ClasePref clase) const;
  char* CodigoModelo(ClasePref clase) const;
  void CargarRegistro(ClasePref clase, const char* codigo, const char* cuadricula);
  void CargarEntidadSiExiste(ClasePref clase, const std::string& abrev);
  void PrepararBloque(ClasePref clase);
  void RehacerMostradaLinea(bool desdeModelo);
  // Algorithms of a cell edit: the cell stored into the working grid and the
  // model record, and the cursor moved on.
  void GuardarCelda(int indice);
  void GuardarTrabajo(ClasePref clase);
  void Aplicar(const std::string& texto);
  void Avanzar();
  // Sets ArchivoModificado when the block's record differs from `antes`.
  void MarcarSiCambia(ClasePref clase, const std::string& antes) const;
  std::string CopiaRegistro(ClasePref clase) const;
  int RecontarEntidad(ClasePref clase, double tot);

  std::array<Bloque, NUM_CLASES_PREF> bloques_;
  char tecleada_[CELDAS_SEMANA];
  char portapapeles_[CELDAS_SEMANA];
  std::string textoPortapapeles_;
  int linea_ = -1;
  bool hayActual_ = false;
  ClasePref actual_ = ClasePref::Linea;
  int anchoLeyenda_ = LEYENDA_OCULTA;
  bool botones_ = false;
  bool pegar_ = false;
};

}  // namespace zel
