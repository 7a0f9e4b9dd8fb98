/*
 * Supplies the page set-up and the small building blocks for reports with a fixed design. A
 * derived form fills the bands of QR with labels, headings and fields, calls RecortarAlPapel once
 * they are complete, and leaves the preview to Imprimir, which obeys Tag. Positions and widths are
 * in report pixels, while the paper and its margins are in millimetres.
 */
#include "printing/forms/FormListaFija.h"

#include <algorithm>

#include "platform/report/TextMetrics.h"
#include "printing/forms/FormListas.h"

namespace zel {

namespace {

constexpr double kMargen = 10;  // millimetres, all four sides

}  // namespace

QFont FuenteArial(int puntos, bool negrita) {
  QFont fuente(QStringLiteral("Arial"), puntos);
  fuente.setBold(negrita);
  return fuente;
}

TFormListaFija::TFormListaFija(report::Orientation diseno) {
  QR.page.paperWidth = 210;
  QR.page.paperLength = 297;
  QR.page.orientation = diseno;
  QR.page.marginLeft = QR.page.marginRight = kMargen;
  QR.page.marginTop = QR.page.marginBottom = kMargen;
  QR.font = FuenteArial(8);
  QR.printWhenEmpty = false;
}

void TFormListaFija::Imprimir(QWidget* padre) {
  if (Tag != 0) CosturaListas().get().VistaPrevia(QR, padre);
}

report::Item& TFormListaFija::Texto(report::Band& banda, const std::string& nombre,
                                    const std::string& texto, double x, double y,
                                    const QFont& fuente, double ancho) {
  // The two spare pixels keep the last letter from being cut when the label takes its measured
  // width.
  const double medida = ancho > 0 ? ancho : report::textWidth(fuente, texto) + 2;
  report::Item& item = banda.addLabel(texto, x, y, medida, report::textHeight(fuente));
  item.name = nombre;
  item.font = fuente;
  return item;
}

report::Item& TFormListaFija::Encabezado(report::Band& banda, const std::string& nombre,
                                         const std::string& texto, double x, double y,
                                         double hueco) {
  QFont fuente = FuenteArial(8);
  // Tries 7, 6 and 5 points in turn and stops at the first that fits. With a gap of 50, a text
  // measuring 55 at 8 points and 47 at 7 stays at 7, since 47 + 2 is within the gap.
  for (int puntos = 7; puntos >= 5 && report::textWidth(fuente, texto) + 2 > hueco; --puntos)
    fuente = FuenteArial(puntos);
  const double ancho = std::min(report::textWidth(fuente, texto) + 2, hueco);
  // A smaller text stands on the same line as its neighbours.
  const double alto = report::textHeight(fuente);
  report::Item& item =
      banda.addLabel(texto, x, y + report::textHeight(FuenteArial(8)) - alto, ancho, alto);
  item.name = nombre;
  item.font = fuente;
  return item;
}

report::Item& TFormListaFija::Campo(report::Band& banda, const std::string& campo, double x,
                                    double y, double ancho, const QFont& fuente) {
  report::Item& item = banda.addField(campo, x, y, ancho, report::textHeight(fuente));
  item.name = "Valor" + campo;
  item.font = fuente;
  return item;
}

// Covers the page header, the detail band and each sub-detail with its footer. Items added after
// the call are not cut.
void TFormListaFija::RecortarAlPapel() {
  const double ancho = QR.page.bodyWidth();
  const auto recortar = [ancho](report::Band& banda) {
    for (const auto& item : banda.items()) report::clipToWidth(*item, ancho);
  };
  recortar(QR.pageHeader);
  recortar(QR.detail);
  for (const auto& sub : QR.subDetails()) {
    recortar(sub->band);
    recortar(sub->footer);
  }
}

}  // namespace zel
