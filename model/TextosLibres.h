#pragma once
// Free texts: five short lines placed in a cell of a teacher's, group's or
// room's timetable. A record is free when its Celda is -1 or its five lines
// are empty.

#include "model/Modelo.h"

namespace zel {

bool TextoLibreEnUso(const TextoLibre& texto);
// Zeroes the record; teacher, group and room SIN_VALOR; Celda -1.
void LimpiaTextoLibre(TextoLibre& texto);
// TextoLibreActual := a copy of free text t, or an empty record when t names
// none.
void TextoParaPoner(int t);

// The free text at (dia, media) of entity `indice` of Grupos, Profes or Aulas;
// -1 when none, and for any other array.
int BuscarTextoLibre(int dia, int media, const HorarioEntidad* entidades, int indice);
// The first free record, cleared; -1 when none is free.
[[nodiscard]] int NuevoTextoLibre();
// Drops the texts whose cell lies outside the week or is taken by a session of
// the teacher, group or room (first layer) they name; sets SolucionModificada.
void DepurarTextosLibres();

}  // namespace zel
