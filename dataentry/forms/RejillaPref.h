#pragma once
// One table of the preference editor: a heading row with the days spread
// over their two half-hour columns, a heading column with the hour numbers,
// and one coloured cell per half hour of the block's shown grid. The table
// only paints what the editor (zel::EditorPref) holds and hands it the
// planner's keys; it stores nothing itself. Arrow keys and Tab move the
// active cell, a click chooses it.

#include <QString>
#include <QWidget>

#include "dataentry/EditorPref.h"

class RejillaPref : public QWidget {
  Q_OBJECT
 public:
  RejillaPref(zel::EditorPref& editor, zel::ClasePref clase, QWidget* padre);

  zel::ClasePref Clase() const { return clase_; }
  // Sizes the table to the week's shape (hidden columns of a shorter week
  // or of whole hours, rows past the last hour); done once, at creation.
  void AjustarTamano();

  // The heading of half-hour column `columna` (1 to 14): the day's short name
  // in the planner's language ("Lu", "Mo", "Dl") spread over its two columns,
  // or whole in the one column of a day without half hours.
  static QString TextoCabecera(int columna);

  static constexpr int kAnchoCabecera = 24;
  static constexpr int kAnchoCelda = 18;
  static constexpr int kAltoFila = 17;

 signals:
  // The planner entered or left the table.
  void Entrada(zel::ClasePref clase);
  void Salida(zel::ClasePref clase);
  // A key changed the grids: every table and count may have to be redrawn.
  void Editada();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  bool focusNextPrevChild(bool siguiente) override;

 private:
  int XColumna(int columna) const;
  int ColumnaEn(int x) const;
  void Mover(int filas, int columnas);
  void PintarCabeceras(QPainter& pintor);

  zel::EditorPref& editor_;
  zel::ClasePref clase_;
};
