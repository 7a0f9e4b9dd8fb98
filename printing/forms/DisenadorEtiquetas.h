#pragma once
// The layout designer shared by the cell editor and the page-header designer
// of the print selection: a sample panel (`PanelCelda`) holding ten labels,
// one per slot of the layout record, a move-and-resize handle control
// (`SizeControl1`) and the font-name and size combos (`FontCombo`,
// `FontSizeCombo`).
//
// Placing: Reservar gives the first hidden label a kind and a sample text and
// makes it wait; the next press on the panel puts its top-left corner there
// and shows it. With all ten labels in use a reservation only cancels the
// pending one. While a label waits the panel cannot be selected.
//
// Selecting: a press on a label or on the empty panel asks the form's rule
// whether it may become the handles' target and how (move and resize, or
// resize only, with a minimum size); a refused control is left alone. Handles
// at the corners and edge midpoints resize, a drag inside a movable label
// moves it, both with the left or the right button; with the 8-pixel grid
// the edges that move snap to it. Font commands act on a label target only;
// a label whose font grows grows with it, and a label that then reaches
// past the panel's edges is named in a note below the sample.
// A press outside the panel while a label waits cancels the placement.

#include <QFrame>
#include <QWidget>
#include <array>
#include <functional>

#include "printing/DisenoCelda.h"

class QComboBox;
class QFontComboBox;
class QLabel;

namespace zel {

constexpr int ETIQUETAS_DISENO = 10;

class ManijasTamano;

class DisenadorEtiquetas : public QWidget {
  Q_OBJECT
 public:
  // How a target may be handled.
  struct Politica {
    bool Aceptar = true;
    bool SoloTamano = false;
    QSize Minimo{5, 5};
    bool Borrable = true;  // controls registered as delete commands stay enabled
  };
  // The form's rule for a new target: the panel (tipo -1) or a label of a
  // kind.
  using Regla = std::function<Politica(bool esPanel, int tipo)>;

  DisenadorEtiquetas(bool rejilla8, QFrame::Shape bordeEtiquetas, QWidget* parent = nullptr);

  QFrame* Panel() const { return panel_; }
  QLabel* Etiqueta(int i) const { return etiquetas_[i]; }
  QFontComboBox* CajaFuente() const { return cajaFuente_; }
  QComboBox* CajaTamano() const { return cajaTamano_; }

  void FijarRegla(Regla regla) { regla_ = std::move(regla); }
  // A control enabled only while a label is the target (a font button); a
  // delete command is also disabled for labels the rule makes undeletable.
  void AnadirControlDeEtiqueta(QWidget* control, bool borrar = false);

  // ---- loading and reading
  void FijarTamanoPanel(int ancho, int alto);
  // The lines of a cell: the panel is the first line, and the further lines
  // are drawn below it as outlines of the same size, so that the sample is
  // as tall as the cell.
  void FijarLineas(int lineas);
  int Lineas() const { return lineas_; }
  // The note shown below the sample while a label reaches past the panel's
  // edges (its text would be printed clipped); empty when all fit.
  const QString& Aviso() const { return aviso_; }
  // Slot i shows `ranura` (visible when it is and its kind is not 0) with
  // `texto`; no control is the target afterwards.
  void CargarRanura(int i, const RanuraDiseno& ranura, const QString& texto);
  // The slot as it stands: kind, visibility, rectangle and font.
  RanuraDiseno Ranura(int i) const;
  int Tipo(int i) const { return tipos_[i]; }

  // ---- placing
  int Reservar(int tipo, const QString& muestra);  // the slot, -1 when all ten are in use
  int Esperando() const { return esperando_; }
  void ColocarEn(const QPoint& enPanel);
  void CancelarColocacion();

  // ---- the handles' target
  bool FijarObjetivo(QWidget* objetivo);  // false when refused (nothing changes)
  QWidget* Objetivo() const { return objetivo_; }
  int RanuraObjetivo() const;  // -1 for the panel or none
  const Politica& PoliticaObjetivo() const { return politica_; }
  // Hides the target label and empties its slot; the slot, or -1.
  int BorrarObjetivo();
  // Opens the font chooser on the target label.
  void FuenteDeObjetivo();

 signals:
  void colocacionTerminada();
  void objetivoCambiado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  enum class Arrastre { Nada, Mover, Redimensionar };

  void Pulsar(const QPoint& p);
  void Arrastrar(const QPoint& p);
  QWidget* ControlEn(const QPoint& p) const;
  int IndiceDe(const QWidget* w) const;
  QRect RectEnDisenador(const QWidget* w) const;
  int ManijaEn(const QPoint& p) const;
  int Ajusta(int v) const;
  void ActualizarControles();
  void ActualizarManijas();
  void AjustarTamano();
  void AplicarFuente(const QFont& fuente);
  void ActualizarAviso();

  bool rejilla8_;
  QFrame* panel_;
  std::array<QLabel*, ETIQUETAS_DISENO> etiquetas_{};
  std::array<int, ETIQUETAS_DISENO> tipos_{};
  std::array<int32_t, ETIQUETAS_DISENO> colores_{};
  ManijasTamano* manijas_;
  QFontComboBox* cajaFuente_;
  QComboBox* cajaTamano_;
  std::vector<std::pair<QWidget*, bool>> controles_;
  Regla regla_;
  Politica politica_;
  QWidget* objetivo_ = nullptr;
  int esperando_ = -1;
  int lineas_ = 1;
  QString aviso_;
  Arrastre arrastre_ = Arrastre::Nada;
  int manija_ = -1;
  QPoint inicio_;
  QRect rectInicial_;
};

}  // namespace zel
