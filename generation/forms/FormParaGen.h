#pragma once
// The general-parameters dialog ("Parámetros generales"): the shape of the
// week, the cuts of the day, the daily limits for new teachers and seven
// options. The checks and the storing are AplicarParametrosGenerales'
// (storage/ParametrosGenerales.h); the dialog shows and collects.
//
// Modal results: 1 applied, 2 cancelled, 3 refused (shown again as typed,
// the refused box restored).

#include <QDialog>

#include "storage/ParametrosGenerales.h"

class QCheckBox;
class QSpinBox;

class TFormParaGen : public QDialog {
  Q_OBJECT
 public:
  explicit TFormParaGen(QWidget* parent = nullptr);

  // Every field from its global.
  void FormCreate();
  // Checks and applies what the planner typed; closes with 1, 2 or 3.
  void BOKClick();
  // The timetable-structure dialog, shown again while it asks; when it
  // applies, every cell layout shows the new hours and this dialog closes
  // with 1 (its own fields unapplied); otherwise this dialog stays open.
  void BEstructHorClick();

  // What the fields hold now, and filling them.
  zel::ValoresParaGen Valores() const;
  void Muestra(const zel::ValoresParaGen& valores);

  void reject() override;

 private:
  QSpinBox* Spin(const char* nombre, int minimo, int maximo);
  QCheckBox* Casilla(const char* nombre, const QString& texto);

  QSpinBox* edDias_;
  QSpinBox* edHoras_;
  QSpinBox* edCortes_[zel::NUM_CORTES];
  QSpinBox* edMaxHoras_;
  QSpinBox* edMinHoras_;
  QCheckBox* cbMediasHoras_;
  QCheckBox* cbPrGrAs_;
  QCheckBox* cbProfIndet_;
  QCheckBox* cbAulaIndet_;
  QCheckBox* cbConexFlex_;
  QCheckBox* cbMacrosPref_;
  QCheckBox* cbNoNuevos_;
};

// Shows the dialog modally until it is applied or cancelled (a refusal shows
// it again as typed). Returns 1 applied, 2 cancelled.
int MostrarParametrosGenerales(QWidget* parent = nullptr);

// The same for the New command's hook (storage/ComandosDocumento.h), over the
// active window.
int DialogoParametrosGeneralesQt();

// The command "Parámetros generales": the dialog, and when it applied, every
// view closed (with the validation off meanwhile), the work tables made
// again and a solution view opened.
void MParametrosGeneralesClick(QWidget* parent);
