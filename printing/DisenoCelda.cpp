/*
 * Converts the stored layout record into the values an editor works on, and back. A label is read
 * with the two RanuraDe functions and stored with the matching GuardarRanura one; the cell's size,
 * hours and options go through ValoresDeCelda and GuardarValoresCelda. Storing those does not
 * check them, so ComprobarValoresCelda has to be called first. The record is the only state,
 * changed in place, and slot numbers must lie within its arrays because they are not checked.
 */
#include "printing/DisenoCelda.h"

#include <cstring>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "printing/ElementosDiseno.h"

namespace zel {

namespace {

// Clearing all five bytes removes the rest of a longer old code and supplies the closing zero,
// which strncpy does not write when it copies four characters.
void PonCodigo(char (&codigo)[5], const char* texto) {
  std::memset(codigo, 0, sizeof codigo);
  std::strncpy(codigo, texto, sizeof codigo - 1);
}

void PonRect(int32_t (&r)[4], int izq, int arriba, int der, int abajo) {
  r[0] = izq;
  r[1] = arriba;
  r[2] = der;
  r[3] = abajo;
}

// The record stores edges and the label a size: (4, 4, 44, 20) becomes left 4, top 4, width 40,
// height 16.
RanuraDiseno Ranura(int tipo, const int32_t (&r)[4], const Fuente& fuente) {
  RanuraDiseno ranura;
  ranura.Tipo = tipo;
  ranura.Visible = tipo != 0;
  ranura.Izq = r[0];
  ranura.Arriba = r[1];
  ranura.Ancho = r[2] - r[0];
  ranura.Alto = r[3] - r[1];
  ranura.FuenteRanura = fuente;
  return ranura;
}

void Guardar(const RanuraDiseno& ranura, const char* codigo, char (&destino)[5], int32_t (&rect)[4],
             Fuente& fuente, const Fuente& otrosTextos) {
  // The code is tested as well, so a visible label whose type has no code is stored as an empty
  // slot.
  if (ranura.Visible && std::strcmp(codigo, ".") != 0) {
    PonCodigo(destino, codigo);
    PonRect(rect, ranura.Izq, ranura.Arriba, ranura.Izq + ranura.Ancho,
            ranura.Arriba + ranura.Alto);
    fuente = ranura.FuenteRanura;
  } else {
    PonCodigo(destino, ".");
    fuente = otrosTextos;
  }
}

std::string Codigo(const char (&codigo)[5]) { return cp1252::fieldText(codigo, sizeof codigo); }

}  // namespace

RanuraDiseno RanuraDeCelda(const ConfCelda& conf, int i) {
  return Ranura(TipoCeldaDeCodigo(Codigo(conf.CodigosElemento[i])), conf.RectElemento[i],
                conf.Fuentes[i]);
}

// Cell items and header elements share one font array, the header's starting at 11.
// GuardarRanuraCabecera must use the same offset.
RanuraDiseno RanuraDeCabecera(const ConfCelda& conf, int i) {
  return Ranura(TipoPaginaDeCodigo(Codigo(conf.CodigosCabecera[i])), conf.RectCabecera[i],
                conf.Fuentes[11 + i]);
}

void GuardarRanuraCelda(const RanuraDiseno& ranura, int i, ConfCelda& conf) {
  Guardar(ranura, CodigoDeTipoCelda(ranura.Tipo), conf.CodigosElemento[i], conf.RectElemento[i],
          conf.Fuentes[i], conf.Fuentes[FuenteOtrosTextos]);
}

void GuardarRanuraCabecera(const RanuraDiseno& ranura, int i, ConfCelda& conf) {
  Guardar(ranura, CodigoDeTipoPagina(ranura.Tipo), conf.CodigosCabecera[i], conf.RectCabecera[i],
          conf.Fuentes[11 + i], conf.Fuentes[FuenteOtrosTextos]);
}

ValoresCelda ValoresDeCelda(const ConfCelda& c) {
  ValoresCelda v;
  v.Lineas = c.NumLineasCelda;
  // A size under 10 is replaced, not raised to 10: a height of 9 opens as 25, while 10 stays 10.
  v.AltoPanel = c.AltoLinea < 10 ? 25 : c.AltoLinea;
  v.AnchoPanel = c.AnchoCelda < 10 ? 150 : c.AnchoCelda;
  v.Desde = c.HoraDesde;
  v.Hasta = c.HoraHasta;
  // The order must match the pointer list in GuardarValoresCelda, or saving would swap options.
  const uint8_t opciones[9] = {c.DibujarLineas,     c.Borrador,           c.EnColor,
                               c.AnadirComentarios, c.AnadirLista,        c.UnoPorHoja,
                               c.AcumularGrupos,    c.RepetirEnCadaCelda, c.OcultarColumnaHoras};
  std::memcpy(v.Opciones, opciones, sizeof opciones);
  v.FuenteTextos = c.Fuentes[FuenteOtrosTextos];
  return v;
}

std::optional<std::string> ComprobarValoresCelda(const ValoresCelda& v) {
  // Equal hours pass and show a single hour.
  if (v.Desde > v.Hasta)
    return Traducir("SHorasInvertidas", "La primera hora mostrada es posterior a la \xFAltima:") +
           " \"" + Traducir("SMostrarDesdeHora", "Mostrar desde hora") + "\"";
  return std::nullopt;
}

void GuardarValoresCelda(const ValoresCelda& v, ConfCelda& c) {
  c.NumLineasCelda = v.Lineas;
  c.AltoLinea = v.AltoPanel;
  c.AnchoCelda = v.AnchoPanel;
  c.HoraDesde = v.Desde;
  c.HoraHasta = v.Hasta;
  uint8_t* const opciones[9] = {
      &c.DibujarLineas,     &c.Borrador,           &c.EnColor,
      &c.AnadirComentarios, &c.AnadirLista,        &c.UnoPorHoja,
      &c.AcumularGrupos,    &c.RepetirEnCadaCelda, &c.OcultarColumnaHoras};
  for (int k = 0; k < 9; ++k) *opciones[k] = v.Opciones[k] ? 1 : 0;
  c.Fuentes[FuenteOtrosTextos] = v.FuenteTextos;
}

void CeldaPorDefecto(ConfCelda& c, int vista, bool grande) {
  // This has to run first, since the lines below overwrite part of what it sets.
  ConfCeldaPorDefecto(c, 1, VistaConfDe(vista));
  const int paso = grande ? 84 : 44;  // right edge of the first item
  const int ancho = grande ? 80 : 40;
  const bool grupos = vista == 2 || vista == 5;
  const bool profes = vista == 1 || vista == 4;
  // Only the first item's right edge moves to 42; the second still starts at 44 + 4 = 48.
  const int finPrimero = !grande && vista == 5 ? 42 : paso;
  PonRect(c.RectElemento[0], 4, 4, finPrimero, 20);
  const int izq2 = paso + 4;
  // Small model: the second item runs from 48 to 88 and a margin of 4 makes the cell 92 wide.
  // Large model: 88 to 168, and 172.
  if (grupos) {
    PonRect(c.RectElemento[1], izq2, 4, izq2 + ancho, 20);
    PonCodigo(c.CodigosElemento[2], ".");
    c.AnchoCelda = izq2 + ancho + 4;
  } else if (profes) {
    PonCodigo(c.CodigosElemento[1], ".");
    PonRect(c.RectElemento[2], izq2, 4, izq2 + ancho, 20);
    c.AnchoCelda = izq2 + ancho + 4;
  } else {
    // Small model: the items start at 4, 48 and 92 and the cell is 136 wide; in the large model it
    // is 256.
    const int izq3 = izq2 + ancho + 4;
    PonRect(c.RectElemento[1], izq2, 4, izq2 + ancho, 20);
    PonRect(c.RectElemento[2], izq3, 4, izq3 + ancho, 20);
    c.AnchoCelda = izq3 + ancho + 4;
  }
}

}  // namespace zel
