#include "solutions/forms/PintorCelda.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/core/Cp1252.h"

namespace zel {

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

void Rellenar(QPainter& pintor, const Relleno& relleno) {
  pintor.fillRect(relleno.Rect, relleno.Color);
}

void Trazar(QPainter& pintor, const Trazo& trazo) {
  pintor.setPen(trazo.Color);
  pintor.drawLine(trazo.Desde, trazo.Hasta);
}

void Escribir(QPainter& pintor, const TextoPlan& texto, const ConfCelda& conf) {
  const int indice = texto.Fuente >= 0 && texto.Fuente < FUENTES_CONF_CELDA ? texto.Fuente : 0;
  const QFont fuente = FuenteQt(conf.Fuentes[indice]);
  const QFontMetrics medidas(fuente);
  const QString cadena = cp1252::toUnicode(texto.Texto);
  pintor.save();
  pintor.setClipRect(texto.Caja, Qt::IntersectClip);
  if (texto.RellenarCaja) {
    pintor.fillRect(texto.Caja, texto.Fondo);
  } else if (!cadena.isEmpty()) {
    pintor.fillRect(QRect(texto.Origen, QSize(medidas.horizontalAdvance(cadena), medidas.height())),
                    texto.Fondo);
  }
  pintor.setFont(fuente);
  pintor.setPen(texto.Tinta);
  pintor.drawText(texto.Origen + QPoint(0, medidas.ascent()), cadena);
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
    pintor.drawRect(plan.Foco->adjusted(0, 0, -1, -1));
    pintor.restore();
  }
}

}  // namespace zel
