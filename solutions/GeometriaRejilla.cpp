/*
 * Computes column widths and row heights for a timetable grid and converts between grid cells and
 * cells of the week. PrepararRejilla does the sizing, with text widths coming from the caller's
 * callback, while CeldaDeRejilla and RejillaDeCelda are inverse mappings for the first half of
 * each shown hour. All three take the shown hours from HorasMostradasDe, so that layout and
 * mapping agree on which hour each row or column stands for. Row 0 and column 0 hold titles, which
 * is why data indices start at 1.
 */
#include "solutions/GeometriaRejilla.h"

#include <algorithm>
#include <cstring>

namespace zel {

FormaSemana FormaSemanaActual() { return {NumDias, NumHoras, MediasHoras}; }

namespace {

int AnchoPrimeraColumna(const VistaHorario& vista, const FormaSemana& forma,
                        const MedidaFuente& fuente, int altoTitulos) {
  if (!EsVistaIndividual(vista.Vista)) {
    return altoTitulos * (EntidadesDeVista(vista.Vista) == Profes ? 15 : 4);
  }
  if (vista.Conf->OcultarColumnaHoras) return 0;
  // The starting value is a floor: with no callback or only very short labels the column still
  // comes out 20 wide, 10 plus the margin of 10.
  int ancho = 10;
  // TablaHoras has a row per half hour, so hour h reads its label from row 2h; the second test
  // stops at the table's end when the week has more hours than it holds.
  for (int h = 0; h < forma.Horas && 2 * h < FILAS_HORA; ++h) {
    const char* etiqueta = TablaHoras[2 * h].Etiqueta;
    const std::string texto(etiqueta, strnlen(etiqueta, sizeof TablaHoras[0].Etiqueta));
    if (fuente.AnchoTexto) ancho = std::max(ancho, fuente.AnchoTexto(texto));
  }
  return ancho + 10;
}

// The widest title of the data columns, plus a margin: the day names of a
// single timetable, the hour labels of an all-timetables grid.
int AnchoTitulosColumnas(const VistaHorario& vista, const FormaSemana& forma,
                         const MedidaFuente& fuente) {
  // Without a way to measure text the result is 0, which leaves the layout's own cell width in
  // force in the maximum taken by PrepararRejilla.
  if (!fuente.AnchoTexto) return 0;
  int ancho = 0;
  auto mide = [&](const char* texto, size_t capacidad) {
    ancho = std::max(ancho, fuente.AnchoTexto(std::string(texto, strnlen(texto, capacidad))));
  };
  if (EsVistaIndividual(vista.Vista)) {
    for (int d = 0; d < forma.Dias && d < DIAS_SEMANA; ++d)
      mide(NombresDias[d], sizeof NombresDias[d]);
  } else {
    for (int h = 0; h < forma.Horas && 2 * h < FILAS_HORA; ++h)
      mide(TablaHoras[2 * h].Etiqueta, sizeof TablaHoras[0].Etiqueta);
  }
  return ancho + 10;
}

}  // namespace

GeometriaRejilla PrepararRejilla(const VistaHorario& vista, const FormaSemana& forma,
                                 const MedidaFuente& fuente) {
  GeometriaRejilla g;
  // The empty geometry, with no columns or rows, is the answer for a view without a layout record
  // or entity array.
  if (vista.Conf == nullptr || EntidadesDeVista(vista.Vista) == nullptr) return g;
  const ConfCelda& conf = *vista.Conf;
  g.Horas = HorasMostradasDe(conf, forma.Horas);
  const int dias = std::max(forma.Dias, 0);
  if (EsVistaIndividual(vista.Vista)) {
    g.NumColumnas = dias + 1;
    g.NumFilas = g.Horas.Cuantas() + 1;
  } else {
    g.NumColumnas = g.Horas.Cuantas() * dias + 1;
    g.NumFilas = static_cast<int>(vista.Entidades.size()) + 1;
  }
  const int anchoCelda = conf.AnchoCelda + 20;
  // Whatever the layout says, a column is as wide as its title and a row
  // as high as one line of the grid font: a damaged layout never folds the
  // timetable away.
  g.AnchoColumnas.assign(g.NumColumnas, std::max(anchoCelda == 0 ? 100 : anchoCelda,
                                                 AnchoTitulosColumnas(vista, forma, fuente)));
  // Scales the font height by the resolution over 72: 13 at 96 per inch gives 13 * 96 / 72 = 17 in
  // integer arithmetic. A resolution of 0 or less leaves the height unscaled.
  g.AltoFilaTitulos = fuente.PuntosPorPulgada > 0
                          ? fuente.AltoPixeles * fuente.PuntosPorPulgada / 72
                          : fuente.AltoPixeles;
  g.AltoFilas.assign(
      g.NumFilas,
      std::max(conf.NumLineasCelda * conf.AltoLinea * (forma.MediasHoras + 1), g.AltoFilaTitulos));
  // The title row and the first column are set after the vectors are filled, replacing the data
  // sizes that assign gave to entry 0.
  g.AltoFilas[0] = g.AltoFilaTitulos;
  g.AnchoColumnas[0] = AnchoPrimeraColumna(vista, forma, fuente, g.AltoFilaTitulos);
  return g;
}

std::optional<CeldaSemana> CeldaDeRejilla(const VistaHorario& vista, const FormaSemana& forma,
                                          int columna, int fila) {
  if (vista.Conf == nullptr || columna < 1 || fila < 1) return std::nullopt;
  const HorasMostradas horas = HorasMostradasDe(*vista.Conf, forma.Horas);
  CeldaSemana c;
  int hora = 0;  // from 0
  if (EsVistaIndividual(vista.Vista)) {
    if (columna > forma.Dias || fila > horas.Cuantas()) return std::nullopt;
    c.Dia = columna - 1;
    // Desde counts hours from 1 and row 1 is the first shown hour, so two is taken off: with Desde
    // = 3, row 1 gives hour 2 counted from 0.
    hora = horas.Desde + fila - 2;
  } else {
    // This test also protects the division below: with no hours shown the limit is 0 and every
    // column from 1 on returns here.
    if (columna > horas.Cuantas() * forma.Dias) return std::nullopt;
    // Columns run through the shown hours of one day before the next day. With 6 hours shown from
    // hour 1, column 8 gives day 7 / 6 = 1 and hour 7 % 6 = 1, both from 0.
    c.Dia = (columna - 1) / horas.Cuantas();
    hora = (columna - 1) % horas.Cuantas() + horas.Desde - 1;
  }
  c.MediaHora = 2 * hora;
  c.Entidad = EntidadDeFila(vista, fila);
  if (c.Entidad < 0) return std::nullopt;
  return c;
}

std::optional<PosicionRejilla> RejillaDeCelda(const VistaHorario& vista, const FormaSemana& forma,
                                              const CeldaSemana& celda) {
  if (vista.Conf == nullptr || celda.Dia < 0 || celda.Dia >= forma.Dias || celda.MediaHora < 0)
    return std::nullopt;
  const HorasMostradas horas = HorasMostradasDe(*vista.Conf, forma.Horas);
  // Halving drops the half of the hour, so half hours 4 and 5 both give hour 2; with Desde = 2
  // that is shown hour 1.
  const int k = celda.MediaHora / 2 - (horas.Desde - 1);  // shown hour, from 0
  if (k < 0 || k >= horas.Cuantas()) return std::nullopt;
  if (EsVistaIndividual(vista.Vista)) {
    if (celda.Entidad != vista.FilaEntidad) return std::nullopt;
    return PosicionRejilla{celda.Dia + 1, k + 1};
  }
  const auto it = std::find(vista.Entidades.begin(), vista.Entidades.end(), celda.Entidad);
  if (it == vista.Entidades.end()) return std::nullopt;
  // Undoes the column arithmetic of CeldaDeRejilla: day 1, shown hour 1 of 6 gives 6 + 1 + 1 =
  // column 8. The row is the entity's place in the list, plus one for the titles.
  return PosicionRejilla{celda.Dia * horas.Cuantas() + k + 1,
                         static_cast<int>(it - vista.Entidades.begin()) + 1};
}

}  // namespace zel
