#pragma once
// Packing of one layout (ConfCelda) and of a font record into the settings
// file, and the defaults of a layout.

#include <cstdint>

#include "storage/Configuracion.h"

namespace zel::confcelda {

constexpr int TAM_IMAGEN = 704;
constexpr int TAM_FUENTE = 64;
constexpr int FUENTES_EN_DISCO = 24;
constexpr int TAM_BLOQUE = TAM_IMAGEN + FUENTES_EN_DISCO * TAM_FUENTE;  // 2240

// The order in which the fonts of a layout follow its image on disk.
extern const int kOrdenFuentes[FUENTES_EN_DISCO];

void CodificaFuente(const Fuente& f, uint8_t* p);
// A record whose colour is 0 gives the default font; any other is applied.
Fuente DecodificaFuente(const uint8_t* p);
// Applies a record to a font whatever its colour (the grid font).
Fuente DecodificaFuenteSiempre(const uint8_t* p);

void CodificaBloque(const ConfCelda& conf, uint8_t* p);
// The image replaces the record (its entity reference stays), and the fonts
// are created anew from their records.
void DecodificaBloque(const uint8_t* p, ConfCelda& conf);

}  // namespace zel::confcelda
