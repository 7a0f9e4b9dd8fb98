#pragma once
// The "Texto libre" tab of the session panel without its window: what it
// shows for the selected free text (TextoLibrePanel) and the stored one
// (TextoLibreCelda), and its buttons. A free text is five lines of 25
// characters in one cell of a teacher's, group's or room's timetable; the
// lines the planner writes are kept in the dictionary of free-text lines
// (textocel.dbf) for the boxes' pick lists.

#include <array>
#include <string>

#include "model/Modelo.h"
#include "solutions/EdicionCelda.h"

namespace zel {

class TDataMod;

using RenglonesTexto = std::array<std::string, RENGLONES_TEXTO_LIBRE>;

// The owner boxes "Poner estos textos en:" (abbreviations, Windows-1252).
struct DueniosTexto {
  std::string prof = "";
  std::string grupo = "";
  std::string aula = "";
};

struct ContenidoTextoLibre {
  bool mostrado = false;  // false: no free record left (the planner was told)
  RenglonesTexto renglones;
  DueniosTexto duenios;
  bool limpiar = false, copiar = false, poner = false, quitar = false, editar = false;
};
// Describes the stored free text; takes a fresh record as the selected text
// when none is selected or stored; fills the boxes from the selected text,
// the clicked entity (EntidadesPanel, EntidadPanel) naming the owner of its
// kind.
ContenidoTextoLibre MostrarTextoLibre();

// Writes the non-empty boxes into the selected text and the dictionary (a
// stored text whose line differs is forgotten). `datos` null: no dictionary.
void GuardarTextosCelda(const RenglonesTexto& renglones, TDataMod* datos);
// Leaving line box k (0..4): the dictionary takes the text, and the selected
// text's line k becomes it, even empty. Nothing without a selected text.
void SalirRenglon(int k, const std::string& texto, TDataMod* datos);

// The buttons.
void PanelCopiarTexto(const RenglonesTexto& renglones, TDataMod* datos);
// Deletes the free text at the view's current cell; refreshes the status line.
void PanelQuitarTexto(const CeldaVista& celda);
// Writes the boxes as a free text at the panel's clicked cell; an unknown
// owner is refused with a message and nothing is written; no owner at all
// frees the text. Refreshes the status line. False when nothing was written.
[[nodiscard]] bool PanelPonerTexto(const RenglonesTexto& renglones, const DueniosTexto& duenios,
                                   TDataMod* datos);
void PanelLimpiarTexto();

}  // namespace zel
