/*
 * Puts a prepared cell plan on the screen through QPainter calls. Every text, be it title, line
 * item or digit, goes through Escribir, which builds the item's font, lets AjustarTextoPantalla
 * pick a scale and line breaks for the box, and then paints background and ink with the font at
 * that scale. Trazar leaves its pen set on the painter, while Escribir and the focus frame save
 * and restore the painter's state.
 */
#include "solutions/forms/PintorCelda.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/core/Cp1252.h"

namespace zel {

// Estilo is read as a bit set, so 5 (1 + 4) gives bold and underlined. An empty name or a size
// outside 1 to 999 leaves Qt's default for that property.
QFont FuenteQt(const Fuente& fuente) {
  QFont q;
  const std::string nombre = cp1252::fieldText(fuente.Nombre, sizeof fuente.Nombre);
  if (!nombre.empty()) q.setFamily(cp1252::toUnicode(nombre));
  if (fuente.Tamano > 0 && fuente.Tamano < 1000) q.setPointSize(fuente.Tamano);
  q.setBold(fuente.Estilo & 1);
  q.setItalic(fuente.Estilo & 2);
  q.setUnderline(fuente.Estilo & 4);
  q.setStrikeOut(fuente.Estilo & 8);
  return q;
}

namespace {

// A font sized in pixels reports a point size of -1 and comes back unscaled.
QFont Escalada(const QFont& fuente, double escala) {
  QFont f = fuente;
  if (escala != 1.0 && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * escala);
  return f;
}

}  // namespace

TextoAjustado AjustarTextoPantalla(const std::string& texto, const QFont& fuente,
                                   const QRect& caja) {
  // Both callbacks measure with Escalada, the function Escribir also paints with, so line breaks
  // are chosen for the font that is really drawn.
  const MedidaAjuste medida{
      [&](double escala, const std::string& t) {
        return QFontMetricsF(Escalada(fuente, escala)).horizontalAdvance(cp1252::toUnicode(t));
      },
      [&](double escala) { return QFontMetricsF(Escalada(fuente, escala)).lineSpacing(); }};
  // A text that starts past the box's right edge keeps its place: the clip
  // hides it as before.
  const double ancho = caja.width() - 1;
  if (ancho <= 0) return TextoAjustado{1.0, {texto}, false};
  // A box lower than one line of the full-size font counts as one line high: a 10 pixel box with a
  // 16 pixel font gives 16.
  const double alto = std::max<double>(caja.height(), QFontMetricsF(fuente).height());
  TextoAjustado r = AjustarTexto(texto, ancho, alto, medida);
  // Guarantees callers at least one line to draw.
  if (r.Renglones.empty()) r.Renglones = {texto};
  return r;
}

namespace {

void Rellenar(QPainter& pintor, const Relleno& relleno) {
  pintor.fillRect(relleno.Rect, relleno.Color);
}

void Trazar(QPainter& pintor, const Trazo& trazo) {
  pintor.setPen(trazo.Color);
  pintor.drawLine(trazo.Desde, trazo.Hasta);
}

void Escribir(QPainter& pintor, const TextoPlan& texto, const ConfCelda& conf) {
  // An index outside the font array falls back to font 0, which keeps the array access below in
  // bounds.
  const int indice = texto.Fuente >= 0 && texto.Fuente < FUENTES_CONF_CELDA ? texto.Fuente : 0;
  const QFont propia = FuenteQt(conf.Fuentes[indice]);
  const TextoAjustado ajuste = AjustarTextoPantalla(texto.Texto, propia, texto.Caja);
  const QFont fuente = Escalada(propia, ajuste.Escala);
  const QFontMetrics medidas(fuente);
  pintor.save();
  // Intersecting keeps the clip the caller has already set; replacing it would let text run out of
  // the cell.
  pintor.setClipRect(texto.Caja, Qt::IntersectClip);
  if (texto.RellenarCaja) {
    pintor.fillRect(texto.Caja, texto.Fondo);
  } else {
    int y = texto.Origen.y();
    for (const std::string& renglon : ajuste.Renglones) {
      const QString cadena = cp1252::toUnicode(renglon);
      pintor.fillRect(QRect(QPoint(texto.Origen.x(), y),
                            QSize(medidas.horizontalAdvance(cadena), medidas.height())),
                      texto.Fondo);
      y += medidas.lineSpacing();
    }
  }
  pintor.setFont(fuente);
  pintor.setPen(texto.Tinta);
  // drawText takes the baseline, not the top: with the origin at 10 and an ascent of 12, the first
  // line is drawn at 22.
  int y = texto.Origen.y() + medidas.ascent();
  for (const std::string& renglon : ajuste.Renglones) {
    pintor.drawText(QPoint(texto.Origen.x(), y), cp1252::toUnicode(renglon));
    y += medidas.lineSpacing();
  }
  pintor.restore();
}

void PintarParte(QPainter& pintor, const ParteCelda& parte, const ConfCelda& conf) {
  pintor.fillRect(parte.Rect, parte.Fondo);
  if (parte.BordeSuperior) Trazar(pintor, *parte.BordeSuperior);
  for (const RenglonCelda& renglon : parte.Renglones) {
    for (const Relleno& barra : renglon.Barras) Rellenar(pintor, barra);
    for (const TextoPlan& elemento : renglon.Elementos) Escribir(pintor, elemento, conf);
  }
  if (parte.Digito) Escribir(pintor, *parte.Digito, conf);
}

}  // namespace

void PintarPlanCelda(QPainter& pintor, const PlanCelda& plan, const ConfCelda& conf) {
  if (plan.FondoTitulo) Rellenar(pintor, *plan.FondoTitulo);
  if (plan.TextoTitulo) Escribir(pintor, *plan.TextoTitulo, conf);
  for (const ParteCelda& parte : plan.Partes) PintarParte(pintor, parte, conf);
  if (plan.Corte) Trazar(pintor, *plan.Corte);
  if (plan.Foco) {
    // A dotted frame that inverts what lies under it, as a focused cell is
    // drawn: it shows on white cells and on the black of the current ring.
    pintor.save();
    QPen pluma(Qt::white);
    pluma.setStyle(Qt::DotLine);
    pintor.setPen(pluma);
    pintor.setBrush(Qt::NoBrush);
    pintor.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 50 x 20
    // frame is passed as 49 x 19.
    pintor.drawRect(plan.Foco->adjusted(0, 0, -1, -1));
    pintor.restore();
  }
}

}  // namespace zel
