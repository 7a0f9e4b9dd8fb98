#include "printing/AjusteImpreso.h"

#include <QFontMetricsF>
#include <algorithm>
#include <sstream>
#include <string>

#include "platform/report/TextMetrics.h"
#include "solutions/AjusteTexto.h"

namespace zel {

namespace {

constexpr double kSeparacion = 6;

QFont Escalada(const QFont& fuente, double escala) {
  QFont f = fuente;
  if (escala != 1.0 && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * escala);
  return f;
}

double AscensoImpreso(const QFont& fuente) {
  return QFontMetricsF(fuente, report::measuringDevice()).ascent();
}

}  // namespace

double AltoRenglonImpreso(const QFont& fuente) {
  return QFontMetricsF(fuente, report::measuringDevice()).lineSpacing();
}

void AjustarEtiqueta(report::Item& etiqueta, const QFont& fuente, double ancho, double alto) {
  etiqueta.width = std::max(0.0, ancho);
  etiqueta.height = std::max(0.0, alto);
  etiqueta.font = fuente;
  if (etiqueta.text.empty() || etiqueta.width <= 0) return;
  const MedidaAjuste medida{
      [&](double escala, const std::string& t) {
        return report::textWidth(Escalada(fuente, escala), t);
      },
      [&](double escala) { return AltoRenglonImpreso(Escalada(fuente, escala)); }};
  // A line that is alone in its box may be a little taller than the box:
  // the letters' descent is blank room.
  const double altoUtil = std::max(alto, report::textHeight(fuente));
  const TextoAjustado ajuste = AjustarTexto(etiqueta.text, ancho, altoUtil, medida);
  if (ajuste.Renglones.empty()) return;
  etiqueta.text = UnirRenglones(ajuste.Renglones);
  etiqueta.font = Escalada(fuente, ajuste.Escala);
  // A single line made smaller keeps the baseline of the full-size texts
  // beside it: drawn from the box's top it would ride above them like an
  // exponent, and a long teacher's abbreviation read as a footnote to the
  // subject before it.
  if (ajuste.Renglones.size() == 1 && ajuste.Escala < 1.0) {
    const double bajada = AscensoImpreso(fuente) - AscensoImpreso(*etiqueta.font);
    if (bajada > 0 && bajada < etiqueta.height) {
      etiqueta.top += bajada;
      etiqueta.height -= bajada;
    }
  }
}

double AnchoTextoEtiqueta(const report::Item& etiqueta) {
  const QFont f = etiqueta.font.value_or(QFont(QStringLiteral("Arial"), 10));
  double ancho = 0;
  std::istringstream in(etiqueta.text);
  std::string linea;
  while (std::getline(in, linea)) ancho = std::max(ancho, report::textWidth(f, linea));
  return ancho;
}

void FondoLegible(report::Item& etiqueta) {
  if (!etiqueta.enabled || etiqueta.text.empty()) return;
  etiqueta.width = std::min(etiqueta.width, AnchoTextoEtiqueta(etiqueta) + 2);
  etiqueta.opaque = true;
  etiqueta.background = Qt::white;
}

void SepararElementos(const std::vector<report::Item*>& elementos, double anchoPagina) {
  std::vector<report::Item*> orden;
  for (report::Item* e : elementos)
    if (e != nullptr && e->enabled && e->width > 0) orden.push_back(e);
  std::stable_sort(orden.begin(), orden.end(),
                   [](const report::Item* a, const report::Item* b) { return a->left < b->left; });
  for (std::size_t j = 0; j < orden.size(); ++j) {
    report::Item& b = *orden[j];
    for (std::size_t i = 0; i < j; ++i) {
      const report::Item& a = *orden[i];
      if (!a.enabled || a.width <= 0) continue;
      const bool mismasLineas = a.top < b.top + b.height && b.top < a.top + a.height;
      const bool encima = a.left < b.left + b.width && b.left < a.left + a.width;
      if (mismasLineas && encima) b.left = a.left + a.width + kSeparacion;
    }
    report::clipToWidth(b, anchoPagina);
  }
}

}  // namespace zel
