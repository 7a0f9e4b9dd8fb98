#pragma once
// A colour sample of the side panels: a shape filled with a background
// colour in a fill style, carrying the label "Texto" in a font colour, as a
// subject or a connection will look in the timetables. Colours are Windows
// colour values (0x00BBGGRR), styles 0 .. 7.

#include <QWidget>
#include <cstdint>

class QLabel;

class MuestraColores : public QWidget {
  Q_OBJECT
 public:
  MuestraColores(const char* nombre, const char* nombreTexto, QWidget* padre);

  void FijarFondo(int32_t fondo, int estilo);
  void FijarLetra(int32_t letra);

  int32_t Fondo() const { return fondo_; }
  int Estilo() const { return estilo_; }
  int32_t Letra() const { return letra_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  QLabel* texto_;
  int32_t fondo_ = 0xFFFFFF;
  int estilo_ = 0;
  int32_t letra_ = 0;
};

// The white panel "PanelMuestra" that shows a subject's two samples side by
// side, 70 x 40 pixels each; the first shows the diagonal cross until a row
// is shown. The samples are moved into it.
QWidget* PanelMuestras(MuestraColores* muestra, MuestraColores* muestraSolido, QWidget* padre);

// Reads a colour written as a decimal text; false for an empty or bad text.
bool ColorDeTexto(const std::string& texto, int32_t& color);
