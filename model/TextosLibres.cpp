/*
 * Manages the fixed array of free texts, in which a slot is reused rather than allocated. A text
 * is found by its cell number and the ID of its teacher, group or room. DepurarTextosLibres clears
 * those whose cell is no longer valid or has been occupied, and reports each removal to the
 * document.
 */
#include "model/TextosLibres.h"

#include <cstring>

namespace zel {

namespace {

bool OcupadaPor(const HorarioEntidad* entidades, int capacidad, int32_t indice, int celda) {
  if (indice < 0 || indice >= capacidad || entidades[indice].Ocupacion == nullptr) return false;
  return entidades[indice].Ocupacion[celda] != -1;
}

}  // namespace

bool TextoLibreEnUso(const TextoLibre& texto) {
  if (texto.Celda == -1) return false;
  for (const auto& renglon : texto.Renglones) {
    if (renglon[0] != 0) return true;
  }
  return false;
}

void LimpiaTextoLibre(TextoLibre& texto) {
  std::memset(&texto, 0, sizeof texto);
  // These follow the memset because 0 is a valid index and a valid cell; zeroes alone would name
  // real records.
  texto.Prof = texto.Grupo = texto.Aula = SIN_VALOR;
  texto.Celda = -1;
}

void TextoParaPoner(int t) {
  if (const TextoLibre* texto = t >= 0 ? PunteroTextoLibre(t) : nullptr) {
    TextoLibreActual = *texto;
  } else {
    LimpiaTextoLibre(TextoLibreActual);
  }
}

int BuscarTextoLibre(int dia, int media, const HorarioEntidad* entidades, int indice) {
  if (TextosLibres == nullptr || entidades == nullptr) return -1;
  if (entidades != Profes && entidades != Grupos && entidades != Aulas) return -1;
  // Cells run day after day, NumHoras * 2 to a day: with NumHoras 8, day 2 and media 5 give cell
  // 37.
  const int celda = dia * NumHoras * 2 + media;
  const int32_t id = entidades[indice].ID;
  for (int i = 0; i < CapTextosLibres; ++i) {
    const TextoLibre& t = TextosLibres[i];
    if (t.Celda != celda) continue;
    const int32_t duenio = entidades == Profes ? t.Prof : (entidades == Grupos ? t.Grupo : t.Aula);
    if (duenio == id) return i;
  }
  return -1;
}

// The slot isn't reserved: until the caller sets Celda and fills a line, another call returns the
// same index.
int NuevoTextoLibre() {
  if (TextosLibres == nullptr) return -1;
  for (int i = 0; i < CapTextosLibres; ++i) {
    if (!TextoLibreEnUso(TextosLibres[i])) {
      LimpiaTextoLibre(TextosLibres[i]);
      return i;
    }
  }
  return -1;
}

void DepurarTextosLibres() {
  if (TextosLibres == nullptr) return;
  const int celdas = NumDias * NumHoras * 2;
  for (int i = 0; i < CapTextosLibres; ++i) {
    TextoLibre& t = TextosLibres[i];
    if (t.Celda == -1) continue;
    bool quitar = t.Celda < -1 || t.Celda >= celdas || t.Celda >= CELDAS_SEMANA;
    if (!quitar) {
      // Runs only for a cell already found in range, because OcupadaPor indexes Ocupacion with it
      // unchecked.
      quitar = OcupadaPor(Profes, CapProfes, t.Prof, t.Celda) ||
               OcupadaPor(Grupos, CapGrupos, t.Grupo, t.Celda) ||
               OcupadaPor(Aulas, CapAulas, t.Aula, t.Celda);
    }
    if (quitar) {
      LimpiaTextoLibre(t);
      DocumentoEnCurso.SolucionCambiada();
    }
  }
}

}  // namespace zel
