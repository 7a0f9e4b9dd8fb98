#pragma once
// The paper sizes the print selection offers, in millimetres. Every entry
// holds the paper as it stands in portrait, the short side as its width:
// the timetable reports take width x height as the page and never read the
// orientation, so landscape is made by swapping the two. Letter, Legal and
// Tabloid keep the names that give their long side first.

namespace zel {

struct TamanoPapel {
  const char* Nombre;  // Windows-1252; "\xD7" is the multiplication sign
  float Ancho;
  float Alto;
};

constexpr int NUM_TAMANOS_PAPEL = 43;
constexpr int PAPEL_USUARIO = 0;  // "Definido por el usuario": any size may be typed
constexpr int PAPEL_A4 = 7;
extern const TamanoPapel TamanosPapel[NUM_TAMANOS_PAPEL];

constexpr int ORIENTA_VERTICAL = 0;
constexpr int ORIENTA_HORIZONTAL = 1;

struct MedidasPapel {
  float Ancho = 0;
  float Alto = 0;
  bool operator==(const MedidasPapel&) const = default;
};

// The page of entry `indice` in an orientation: the entry's size in
// portrait, the two swapped in landscape. Nothing for an index outside the
// table.
[[nodiscard]] bool MedidasDePapel(int indice, int orienta, MedidasPapel& medidas);

// A size turned to an orientation: portrait puts the shorter side as the
// width, landscape the longer one. The two sides themselves never change, so
// a size typed by the planner survives a change of orientation.
MedidasPapel OrientarMedidas(MedidasPapel medidas, int orienta);

}  // namespace zel
