#pragma once
// The layout record as the two designers read and write it: the ten labels
// of a designer as plain values, their storing into the cell items or the
// header elements of a record, the cell options, and the two cell defaults
// of each view.

#include <optional>
#include <string>

#include "storage/Configuracion.h"

namespace zel {

// One of the ten labels of a designer. The rectangle is in pixels of the
// sample panel.
struct RanuraDiseno {
  int Tipo = 0;  // 0: empty slot
  bool Visible = false;
  int Izq = 0, Arriba = 0, Ancho = 0, Alto = 0;
  Fuente FuenteRanura{};
};

// What a designer shows for slot i of a record: its kind, its stored
// rectangle and font; visible when the code is known.
RanuraDiseno RanuraDeCelda(const ConfCelda& conf, int i);
RanuraDiseno RanuraDeCabecera(const ConfCelda& conf, int i);

// Stores slot i: a visible label gives its kind's code, rectangle and font;
// a hidden one (placed or not) the code "." and the font of the other texts,
// keeping the rectangle that was stored.
void GuardarRanuraCelda(const RanuraDiseno& ranura, int i, ConfCelda& conf);
void GuardarRanuraCabecera(const RanuraDiseno& ranura, int i, ConfCelda& conf);

// The cell editor's boxes.
struct ValoresCelda {
  int Lineas = 2;
  int AltoPanel = 24, AnchoPanel = 92;
  int Desde = 1, Hasta = 1;
  // DibujarLineas, Borrador, EnColor, AnadirComentarios, AnadirLista,
  // UnoPorHoja, AcumularGrupos, RepetirEnCadaCelda, OcultarColumnaHoras.
  uint8_t Opciones[9] = {};
  Fuente FuenteTextos{};
};
// The editor's boxes for a record (the panel at least 10 x 10: a smaller
// stored size opens as 150 x 25).
ValoresCelda ValoresDeCelda(const ConfCelda& conf);
// The message naming the box refused (a first shown hour after the last),
// or nothing when the values can be stored.
std::optional<std::string> ComprobarValoresCelda(const ValoresCelda& valores);
// Writes the boxes into the record.
void GuardarValoresCelda(const ValoresCelda& valores, ConfCelda& conf);

// The cell defaults of a view (1 .. 6): ConfCeldaPorDefecto's cell half,
// then two items side by side on one 16-pixel line (three in the room
// views): subject and teacher for groups, subject and group for teachers,
// subject, teacher and group for rooms. The small model is 40 pixels per
// item (the all-groups subject ends at 42), the large model 80.
void CeldaPorDefecto(ConfCelda& conf, int vista, bool grande);

}  // namespace zel
