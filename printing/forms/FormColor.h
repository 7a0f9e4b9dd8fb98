#pragma once
// The colour dialog: how a subject or a connection is painted in the
// timetables. A background colour, a font colour (both Windows colour
// values, 0x00BBGGRR) and a fill style 0 .. 7 that only paper shows. The
// caller sets the three public fields, shows the dialog and, on OK, reads
// them back; the dialog stores nothing itself, so "Cancelar" leaves the
// caller's record alone.

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace zel {

class MuestraRelleno;

// The 26 colours both lists offer: white, black and the model's default
// subject colours, then 0xFFC0FF.
constexpr int NUM_COLORES_DIALOGO = 26;
int32_t ColorDeLista(int entrada);

class TFormColor : public QDialog {
  Q_OBJECT
 public:
  explicit TFormColor(QWidget* parent = nullptr);

  int32_t ColorFondo = 0;
  int32_t ColorFuente = 0;
  int32_t EstiloFondo = 0;

  // Shows the fields: samples, the lists' selections and the eight
  // translated styles. Runs at every activation, so a colour chosen
  // meanwhile stays. A style outside 0 .. 7 opens as 0.
  void FormActivate();

 protected:
  void showEvent(QShowEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  void PintarMuestras();
  void fcColorListFondoDblClick(QListWidgetItem* item);
  void fcColorListLetraDblClick(QListWidgetItem* item);
  void ComboBoxEstiloChange(int indice);
  void BOtrosColoresClick();

  QListWidget* listaFondo_;
  QListWidget* listaLetra_;
  QComboBox* estilo_;
  MuestraRelleno* muestra_;
  MuestraRelleno* muestraSolido_;
};

}  // namespace zel
