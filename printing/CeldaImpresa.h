#pragma once
// The printed timetable cell, shared by the two timetable reports (one
// timetable after another, and all timetables of a kind in one table).
//
// A printed cell is made of cell lines; each line is a set of report items
// made once per run: one label per used item slot of the layout, a
// background label for a line of free text and a background shape, behind
// the labels, that carries the subject's colour. A cell part is the lines
// of one half-hour: a single timetable's cell is one part; an
// all-timetables cell covers one hour, its second half-hour being a second
// part below the first when half hours are in use.
//
// Filling a part walks the day's snapshot of the printed entity layer by
// layer; each ring found is walked once, from its lowest session index, and
// every real member that starts in the part's half-hour and belongs to the
// printed entity takes the next line. A free text of the cell takes the
// lines left; a part with neither shows the empty mark (the white shape and
// the availability item "Pref").
//
// Colours come from the subject only in colour mode (EnColor without
// Borrador); otherwise cells are white with black text. Free-text lines of
// a first part and the empty mark are always black.

#include <array>
#include <span>
#include <vector>

#include "model/Modelo.h"
#include "platform/report/Band.h"
#include "storage/Configuracion.h"

namespace zel {

constexpr int CAPAS_INSTANTANEA = 10;
constexpr int MEDIAS_INSTANTANEA = 40;

// For half-hour h of the day and layer L, the session found in the printed
// entity's occupancy, -1 none. A room's occupied layers of each half-hour
// are packed from layer 0 up; a teacher or a group fills layer 0 only.
using InstantaneaDia = std::array<std::array<int, MEDIAS_INSTANTANEA>, CAPAS_INSTANTANEA>;

// The snapshot of day `dia` of entity `entidad` of `entidades` (Profes,
// Grupos or Aulas); all -1 for an entity outside the array's capacity or a
// day outside the week.
void TomarInstantaneaDia(InstantaneaDia& instantanea, const HorarioEntidad* entidades, int entidad,
                         int dia);

// The three looks of a print run.
enum class ModoImpresion { Color, BlancoNegro, Borrador };
ModoImpresion ModoDeImpresion(const ConfCelda& conf);

// The report items of one cell line; an item slot past the layout's last
// used slot has none.
struct LineaImpresa {
  std::array<report::Item*, ELEMENTOS_CELDA> Elementos{};
  report::Item* Fondo = nullptr;  // background label: a line of free text
  report::Item* Forma = nullptr;  // background shape: the subject's colour
};

// What a cell is written into and for whom: the band holding the items, the
// printed kind's layout, the view number (1 to 3 single timetables, 4 to 6
// all timetables), the printed entity and its day snapshot.
struct CeldaImpresa {
  report::Band* Banda = nullptr;
  const ConfCelda* Conf = nullptr;
  int Vista = 1;
  int Entidad = -1;
  // All timetables: the row's position in the entity list, and the list.
  int FilaLista = 0;
  std::span<const int> Lista;
  std::span<LineaImpresa> Lineas;
  const InstantaneaDia* Instantanea = nullptr;
  // All timetables: the lines of a cell's first half-hour part.
  int LineasMitad1 = 0;
};

// Results of writing one session into one line.
constexpr int CELDA_ESCRITA = 1;  // the line was written
constexpr int CELDA_AJENA = -1;   // another entity's session: nothing written
constexpr int CELDA_FIN = -2;     // stop walking this ring (refused, or the empty mark)

// One session (or -1 for the empty mark) into line `linea` of the part at
// half-hour `media` of day `dia`, in the single-timetable report.
int DibujarCeldaSesion(CeldaImpresa& celda, int sesion, int dia, int linea, int media);
// The same in the all-timetables report, for the entity at position `fila`
// of the list.
int TextoCeldaImpresa(CeldaImpresa& celda, int sesion, int dia, int fila, int linea, int media);

// Fills the part at half-hour `media` of day `dia` with lines from `desde`
// up to but not including `hasta` (the snapshot must be of that day).
// `marcaVacia` false leaves a part with nothing in it blank. Returns the
// lines written with sessions, counted from `desde`.
int LlenarParteCelda(CeldaImpresa& celda, int dia, int media, int desde, int hasta,
                     bool marcaVacia = true);

// The whole-number minutes of a duration text (its leading digits).
int MinutosDeDuracion(const char* texto, std::size_t ancho);

}  // namespace zel
