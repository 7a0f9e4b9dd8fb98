#pragma once
// The changes dialog "Cambios": a change to the timetable shown before it is
// made. Mode 1 (a hand change) lists the explanation and the timetables it
// touches and offers "&Poner", "Poner desplazadas (&Generar)" and
// "&No poner"; mode 2 (the proposals of the advanced generation) steps
// through combinations 0..NumCombinaciones-1 with their valuation and move
// grid and offers "&Poner", "&No poner" and "&Alto". Both modes can save the
// document as a numbered state without closing.
//
// Everything the dialog shows is computed headless (generation/
// MovimientosCambios.h, generation/MiniHorario.h); the widgets only paint.
// The dialog shows record CombinacionActual and moves it while the planner
// navigates; the caller (zel::MostrarCambios) turns the modal result into
// its answer.

#include <QDialog>
#include <QString>
#include <vector>

#include "generation/VerCambios.h"

class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace zel {

class MiniHorarioQt;

class TFormVerCambios : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVerCambios(QWidget* parent = nullptr);
  ~TFormVerCambios() override;

  // Prepares the dialog for `modo` over `explicacion` (mode 1), shows it
  // modally and maximised, and returns its modal result: 1 "&Poner",
  // 2 "&No poner" or closed, 3 "&Alto", 6 "Poner desplazadas (&Generar)".
  int MostrarCambios(int modo, const ExplicacionCambios& explicacion);
  // The same preparation without showing (tests look at the dialog).
  void Preparar(int modo, const ExplicacionCambios& explicacion);

  // Rebuilds the valuation, the move grid and the mini timetables for
  // CombinacionActual.
  void Actualiza();
  void ValoracionCambios();
  // Places the mini timetables of each kind in rows across their tab.
  void FormResize();
  // The visibility of the buttons and labels of the mode.
  void FormActivate();

  // Paints cell (columna, fila) of a mini timetable.
  static void DrawGridDrawCell(const MiniHorarioQt& grid, QPainter& painter, int columna, int fila,
                               const QRect& rect);

  int modo() const { return modo_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

 private:
  void Construir();
  QWidget* ConstruirBotones();
  QWidget* ConstruirValoracion();
  QWidget* ConstruirLeyenda();
  void CrearMiniHorario(MiniHorarioQt* grid, QLabel* caption);
  void LiberarMiniHorarios();
  void CrearDeClase(const std::vector<int>& indices, int base, QScrollArea* caja);
  void Colocar(QScrollArea* caja, int clase);

  void BAnteriorClick();
  void BSiguienteClick();
  void BPrimeraClick();
  void BUltimaClick();
  void BSalvarEstadoClick();
  void Navegado();

  int modo_ = 0;
  int colocacionImposible_ = 0;
  QString captionCombinaciones_;
  QString captionActual_;

  QLabel* LCombinaciones = nullptr;
  QLabel* LActual = nullptr;
  QPushButton* BPonerDesplazadas = nullptr;
  QPushButton* BPoner = nullptr;
  QPushButton* BNoPoner = nullptr;
  QPushButton* BAlto = nullptr;
  QPushButton* BSiguiente = nullptr;
  QPushButton* BAnterior = nullptr;
  QPushButton* BPrimera = nullptr;
  QPushButton* BUltima = nullptr;
  QPushButton* BSalvarEstado = nullptr;
  QLabel* LPropuesta = nullptr;
  // Proposal row, then current-state row: gaps, gaps per teacher, 'x', 'p',
  // alternation, weighting, total.
  QLabel* propuesta_[7] = {};
  QLabel* actual_[7] = {};
  QTabWidget* PageControl1 = nullptr;
  QScrollArea* ScrollBoxProfes = nullptr;
  QScrollArea* ScrollBoxGrupos = nullptr;
  QScrollArea* ScrollBoxAulas = nullptr;
  QTableWidget* StringGridCambios = nullptr;
  QListWidget* ListBox = nullptr;

  // The mini timetables and their captions, per kind (teachers, groups,
  // rooms); as many as the combination touches.
  std::vector<MiniHorarioQt*> grids_[3];
  std::vector<QLabel*> captions_[3];
};

// The changes dialog as the engine and the hand edits reach it: each showing
// creates a TFormVerCambios over `padre`.
class VentanaCambiosQt : public VentanaCambios {
 public:
  explicit VentanaCambiosQt(QWidget* padre = nullptr) : padre_(padre) {}
  int Mostrar(int modo, const ExplicacionCambios& explicacion) override;

 private:
  QWidget* padre_;
};

}  // namespace zel
