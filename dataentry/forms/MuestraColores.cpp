/*
 * Draws a sample of a fill style and two colours, and sets two such samples side by side on a
 * panel. The setters keep the raw Windows colour values: FijarFondo asks for a repaint that
 * paintEvent carries out, while FijarLetra passes the colour on through the label's palette.
 */
#include "dataentry/forms/MuestraColores.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <charconv>
#include <string>

#include "platform/report/Units.h"
#include "printing/EstilosRelleno.h"

MuestraColores::MuestraColores(const char* nombre, const char* nombreTexto, QWidget* padre)
    : QWidget(padre), texto_(new QLabel(QStringLiteral("Texto"), this)) {
  setObjectName(nombre);
  setMinimumSize(60, 30);
  texto_->setObjectName(nombreTexto);
  texto_->setAlignment(Qt::AlignCenter);
}

void MuestraColores::FijarFondo(int32_t fondo, int estilo) {
  fondo_ = fondo;
  estilo_ = estilo;
  update();
}

void MuestraColores::FijarLetra(int32_t letra) {
  letra_ = letra;
  QPalette p = texto_->palette();
  p.setColor(QPalette::WindowText, zel::report::fromWindowsColor(letra));
  texto_->setPalette(p);
}

void MuestraColores::resizeEvent(QResizeEvent* /*evento*/) { texto_->setGeometry(rect()); }

void MuestraColores::paintEvent(QPaintEvent* /*evento*/) {
  QPainter p(this);
  // Pattern brushes leave the gaps between their strokes unpainted, so white goes down first.
  p.fillRect(rect(), Qt::white);
  p.fillRect(rect(), QBrush(zel::report::fromWindowsColor(fondo_), zel::PincelDeEstilo(estilo_)));
  p.setPen(Qt::black);
  // A one-pixel outline reaches one pixel past the rectangle's size: at 70 x 40 the frame must be
  // 69 x 39 to keep its right and bottom edges visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QWidget* PanelMuestras(MuestraColores* muestra, MuestraColores* muestraSolido, QWidget* padre) {
  auto* panel = new QWidget(padre);
  panel->setObjectName("PanelMuestra");
  panel->setAutoFillBackground(true);
  QPalette blanco = panel->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  panel->setPalette(blanco);
  auto* dentro = new QHBoxLayout(panel);
  for (MuestraColores* m : {muestra, muestraSolido}) {
    m->setParent(panel);
    m->setFixedSize(70, 40);
    dentro->addWidget(m);
  }
  muestra->FijarFondo(0xFFFFFF, 7);
  return panel;
}

// Only spaces are trimmed and the rest must be one whole number: " 255 " gives 255, while "12a",
// "-1" and "2147483648" fail. Parsing into a wider type lets the range be tested before narrowing.
// `color` is left untouched on failure.
bool ColorDeTexto(const std::string& texto, int32_t& color) {
  std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  std::size_t fin = texto.find_last_not_of(' ') + 1;
  long long valor = 0;
  const auto [resto, error] = std::from_chars(texto.data() + inicio, texto.data() + fin, valor);
  if (error != std::errc() || resto != texto.data() + fin || valor < 0 || valor > 0x7FFFFFFF)
    return false;
  color = static_cast<int32_t>(valor);
  return true;
}
