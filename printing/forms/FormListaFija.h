#pragma once
// The frame of the list reports with a design of their own (the structure
// list, the list of connections, the week of one subject): A4 with 10 mm
// margins, their own fonts and positions in report pixels, a preview through
// the list reports' seam (CosturaListas) and the tag that says whether the
// planner confirmed the print settings.

#include <QFont>
#include <string>

#include "platform/report/Report.h"

class QWidget;

namespace zel {

class TFormListaFija {
 public:
  TFormListaFija(const TFormListaFija&) = delete;
  TFormListaFija& operator=(const TFormListaFija&) = delete;
  virtual ~TFormListaFija() = default;

  report::Report QR;
  // 1 when the planner confirmed the print settings (or the report asks
  // none), 0 when the planner cancelled them.
  int Tag = 1;

  const std::string& Titulo() const { return QR.title; }
  // The preview of a confirmed report; nothing when the planner cancelled.
  void Imprimir(QWidget* padre);

 protected:
  explicit TFormListaFija(report::Orientation diseno);

  // A label of `banda` in `fuente`, as wide as its text when `ancho` is 0.
  report::Item& Texto(report::Band& banda, const std::string& nombre, const std::string& texto,
                      double x, double y, const QFont& fuente, double ancho = 0);
  // A column heading in Arial 8 that must end within `hueco` pixels (where
  // the next one starts): a text too wide for it takes a smaller size, down
  // to 5 points, and is cut only when even that does not fit.
  report::Item& Encabezado(report::Band& banda, const std::string& nombre, const std::string& texto,
                           double x, double y, double hueco);
  // A field of the band's cursor in `fuente`, one line high.
  report::Item& Campo(report::Band& banda, const std::string& campo, double x, double y,
                      double ancho, const QFont& fuente);
  // Cuts every item of the bands at the right edge of the page's body, so
  // that nothing is drawn in the margin or past the paper.
  void RecortarAlPapel();
};

// Arial of `puntos` points, bold when asked: the design fonts.
QFont FuenteArial(int puntos, bool negrita = false);

}  // namespace zel
